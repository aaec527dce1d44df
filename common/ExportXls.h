#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

class QIODevice;

// The old record-based worksheet format every list exports to: BOF, LABEL and
// NUMBER cells, EOF. Texts go out in CP949, the code page Excel reads on a
// Korean workstation.
namespace xls
{

// Rows are 16-bit and the data starts at row 3.
constexpr int MaxRecords = 65532;

// The refusal shown when a list does not fit; empty when it does.
QString tooManyRecordsMessage(int records);

// CP949 bytes of a text; characters CP949 lacks become "?".
QByteArray encodeText(const QString &text);

struct SheetCells;

// Records go to the device in large blocks: writeEof (or the destructor)
// hands over the rest.
class BiffWriter
{
public:
    explicit BiffWriter(QIODevice &out);
    ~BiffWriter();
    BiffWriter(const BiffWriter &) = delete;
    BiffWriter &operator=(const BiffWriter &) = delete;

    // The BOF, then the CODEPAGE record (949): without it a reader outside a
    // Korean workstation takes the texts for Latin-1.
    void writeBof();
    void writeLabel(int row, int column, const QString &text);
    // A label of a whole number's decimal digits, without a text in between.
    void writeLabel(int row, int column, qint64 number);
    void writeNumber(int row, int column, double value);
    void writeEof();
    void flush();

    // False once a write failed or a cell fell outside the 16-bit grid.
    bool ok() const { return m_ok; }

private:
    friend struct SheetCells;
    // Keeps its records in memory, growing as needed: a part of a sheet
    // encoded on another thread, handed to the file's writer whole.
    BiffWriter();
    char *record(quint16 type, int length); // room for the body, header written
    void makeRoom();                        // the block is full: flush, or grow in memory
    void writeLabelBytes(int row, int column, const char *bytes, int length);
    bool inRange(int row, int column);

    QIODevice *m_out; // null while kept in memory
    QByteArray m_buffer;
    char *m_block;     // m_buffer's bytes, taken again when it grows
    qsizetype m_limit; // a record may start below it: the largest one fits behind
    qsizetype m_used = 0;
    bool m_ok = true;
};

// ".xls" unless the name already ends so (in any case).
QString forceXlsExtension(const QString &fileName);

} // namespace xls

// One column of a list to export, as the grid knows it.
struct ExportColumn {
    // Data kinds as the in-memory grid declares them; Byte is numeric but
    // exported as text.
    enum class Kind { Text, Byte, Integer, Float };

    QString title;
    QString fieldName;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool visible = true;
    Kind kind = Kind::Text;
    QString displayFormat;
};

// What the export reads: columns in grid order and the rows' values. It never
// moves a cursor, so the grid's current row stays where it was.
class ExportTable
{
public:
    virtual ~ExportTable() = default;
    virtual int columnCount() const = 0;
    virtual ExportColumn column(int index) const = 0;
    virtual int rowCount() const = 0;
    virtual QVariant value(int row, int column) const = 0;
    // The row's values where the table keeps them, in column order (missing
    // ones are null), read without a copy; null when the table makes its
    // values (value() is asked then).
    virtual const QVariantList *storedRow(int) const { return nullptr; }
    // Large sheets are encoded on several threads at once: each asks value()
    // and storedRow() of its own rows while the calling thread reads the
    // columns and writes the file; nothing changes the table meanwhile. A
    // table whose reads are not safe so (a cache filled on reading, a cursor
    // moved) returns false and is read on the calling thread alone.
    virtual bool readsFromThreads() const { return true; }
    // The cell as the user reads it: the value's text (null is empty).
    QString text(int row, int column) const;
};

// A table held in memory.
class ExportRows : public ExportTable
{
public:
    QList<ExportColumn> columns;
    QList<QVariantList> rows;

    int columnCount() const override { return columns.size(); }
    ExportColumn column(int index) const override { return columns.at(index); }
    int rowCount() const override { return rows.size(); }
    QVariant value(int row, int column) const override;
    const QVariantList *storedRow(int row) const override;
};

// The writer behind a list screen's Excel button: visible columns only; a cell
// is a number when its text is digits (with at most a leading "-") and the
// column is right-aligned. table is null when nothing was searched yet.
// Returns the written file's name, empty when nothing was written; the reason
// for the status bar goes to statusMessage.
// Which cells become numbers: the list screens' rule (right-aligned digits),
// or the editable grid's (columns whose field the database types as a whole
// or floating number, whatever the alignment).
enum class NumberCells { RightAlignedDigits, NumericColumns };
QString ExportGridToExcel(const ExportTable *table, const QString &caption, const QString &programId,
                          QString *statusMessage = nullptr, NumberCells rule = NumberCells::RightAlignedDigits);

// After ExportGridToExcel wrote a file: offers to open it with the shell.
void OfferToOpenExport(const QString &fileName);

// The writer for in-memory grids: every column, hidden ones included; numeric
// kinds (not byte) without "-" in their display format are numbers. result is
// the file's name, or "^" and the message to show when nothing was written.
void ExportGridToXls(const ExportTable &table, const QString &title, bool askFileName, const QString &defaultFileName,
                     QString &result);
