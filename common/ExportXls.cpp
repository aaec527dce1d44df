#include "common/ExportXls.h"

#include "common/Messages.h"
#include "platform/db/Query.h"

#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QStringEncoder>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace
{

const QString SaveCaption = QStringLiteral("다른 이름으로 저장");
// Qt's form of the filter "Excel 파일(*.xls)|*.xls".
const QString XlsFilter = QStringLiteral("Excel 파일(*.xls)");
const QString NoFileName = QStringLiteral("저장할 파일 이름을 지정하지 않았습니다.");
const QString CannotSave = QStringLiteral("Excel 파일로 저장할 수 없습니다.");

constexpr quint16 RecBof = 0x0809;
constexpr quint16 RecLabel = 0x0204;
constexpr quint16 RecNumber = 0x0203;
constexpr quint16 RecEof = 0x000A;
// Largest record body readers of this format accept.
constexpr int MaxRecordData = 2080;

void put16(QByteArray &data, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    data.append(bytes, 2);
}

// Digits only, with at most a leading "-", or empty: the texts the grid
// writer may turn into numbers.
bool isDigitText(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'-' && i == 0) continue;
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

// The number a cell holds; an empty cell is 0.
bool cellNumber(const QVariant &value, double &number)
{
    if (!value.isValid() || value.isNull()) {
        number = 0;
        return true;
    }
    const QString text = db::variantText(value).trimmed();
    if (text.isEmpty()) {
        number = 0;
        return true;
    }
    bool ok = false;
    number = text.toDouble(&ok);
    return ok;
}

class WaitCursor
{
public:
    WaitCursor()
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_set = true;
        }
    }
    ~WaitCursor()
    {
        if (m_set) QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    bool m_set = false;
};

struct Cell {
    bool number;
    double value;
    QString text;
};

// Writes the whole file; false on any write error.
template <typename CellOf>
bool writeSheet(const QString &fileName, const QString &title, const ExportTable &table, const QList<int> &columns,
                CellOf cellOf)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    xls::BiffWriter writer(file);
    writer.writeBof();
    if (!title.isEmpty()) writer.writeLabel(0, 0, title);
    for (int i = 0; i < columns.size(); ++i)
        writer.writeLabel(2, i, table.column(columns.at(i)).title);
    const int rows = table.rowCount();
    for (int r = 0; r < rows && writer.ok(); ++r) {
        for (int i = 0; i < columns.size(); ++i) {
            const Cell cell = cellOf(r, columns.at(i));
            if (cell.number)
                writer.writeNumber(r + 3, i, cell.value);
            else
                writer.writeLabel(r + 3, i, cell.text);
        }
    }
    writer.writeEof();
    file.close();
    return writer.ok() && file.error() == QFileDevice::NoError;
}

} // namespace

namespace xls
{

QString tooManyRecordsMessage(int records)
{
    if (records <= MaxRecords) return QString();
    const QLocale locale(QLocale::Korean);
    return QStringLiteral("Excel 파일에는 %1건까지만 저장할 수 있습니다.\r조회된 자료는 %2건입니다.")
        .arg(locale.toString(MaxRecords), locale.toString(records));
}

QByteArray encodeText(const QString &text)
{
    // ICU's "CP949" is an IBM table that garbles Hangul; "windows-949" is the real one.
    QStringEncoder encoder("windows-949");
    return encoder.encode(text);
}

BiffWriter::BiffWriter(QIODevice &out) : m_out(out) {}

void BiffWriter::writeRecord(quint16 type, const QByteArray &data)
{
    if (!m_ok) return;
    QByteArray record;
    record.reserve(data.size() + 4);
    put16(record, type);
    put16(record, quint16(data.size()));
    record.append(data);
    if (m_out.write(record) != record.size()) m_ok = false;
}

bool BiffWriter::inRange(int row, int column)
{
    if (row < 0 || row > 0xFFFF || column < 0 || column > 0xFFFF) {
        m_ok = false;
        return false;
    }
    return true;
}

void BiffWriter::writeBof()
{
    QByteArray data;
    put16(data, 0);
    put16(data, 0x0010);
    put16(data, 0);
    put16(data, 0);
    writeRecord(RecBof, data);
}

void BiffWriter::writeLabel(int row, int column, const QString &text)
{
    if (!inRange(row, column)) return;
    QByteArray bytes = encodeText(text);
    if (bytes.size() > MaxRecordData - 8) {
        // Cut on a character boundary so the record stays readable.
        QString cut = text;
        while (!cut.isEmpty() && bytes.size() > MaxRecordData - 8) {
            cut.chop(1);
            bytes = encodeText(cut);
        }
    }
    QByteArray data;
    put16(data, quint16(row));
    put16(data, quint16(column));
    put16(data, 0);
    put16(data, quint16(bytes.size()));
    data.append(bytes);
    writeRecord(RecLabel, data);
}

void BiffWriter::writeNumber(int row, int column, double value)
{
    if (!inRange(row, column)) return;
    QByteArray data;
    put16(data, quint16(row));
    put16(data, quint16(column));
    put16(data, 0);
    quint64 bits;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    data.append(bytes, 8);
    writeRecord(RecNumber, data);
}

void BiffWriter::writeEof()
{
    writeRecord(RecEof, QByteArray());
}

QString forceXlsExtension(const QString &fileName)
{
    const qsizetype slash = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot > slash) {
        if (fileName.mid(dot).toLower() == QStringLiteral(".xls")) return fileName;
        return fileName.left(dot) + QStringLiteral(".xls");
    }
    return fileName + QStringLiteral(".xls");
}

} // namespace xls

QString ExportTable::text(int row, int column) const
{
    return db::variantText(value(row, column));
}

QVariant ExportRows::value(int row, int column) const
{
    const QVariantList &values = rows.at(row);
    return column < values.size() ? values.at(column) : QVariant();
}

QString ExportGridToExcel(const ExportTable *table, const QString &caption, const QString &programId,
                          QString *statusMessage, NumberCells rule)
{
    auto status = [statusMessage](const QString &text) {
        if (statusMessage) *statusMessage = text;
    };
    status(QString());
    if (!table) {
        status(QStringLiteral("조회 결과가 없습니다. 조회를 먼저 하십시오."));
        return QString();
    }
    const QString refusal = xls::tooManyRecordsMessage(table->rowCount());
    if (!refusal.isEmpty()) {
        ShowErrorBox(refusal);
        return QString();
    }
    QString fileName = AskSaveFileName(SaveCaption, programId, XlsFilter);
    if (fileName.isEmpty()) {
        status(NoFileName);
        return QString();
    }
    fileName = xls::forceXlsExtension(fileName);
    if (QFileInfo::exists(fileName) && !AskYesNo(QStringLiteral("이미 존재하는 파일입니다.\r새 내용으로 덮어쓸까요?")))
        return QString();

    QList<int> columns;
    for (int c = 0; c < table->columnCount(); ++c) {
        if (table->column(c).visible) columns.append(c);
    }
    QList<bool> rightAligned(table->columnCount());
    for (int c : columns)
        rightAligned[c] = (table->column(c).alignment & Qt::AlignRight) != 0;

    const WaitCursor wait;
    const bool written = writeSheet(fileName, caption, *table, columns, [&](int row, int column) {
        Cell cell{false, 0, table->text(row, column)};
        if (rule == NumberCells::NumericColumns) {
            const ExportColumn::Kind kind = table->column(column).kind;
            if (kind == ExportColumn::Kind::Integer || kind == ExportColumn::Kind::Float)
                cell.number = cellNumber(table->value(row, column), cell.value);
        } else if (rightAligned.at(column) && isDigitText(cell.text)) {
            cell.number = cellNumber(table->value(row, column), cell.value);
        }
        return cell;
    });
    if (!written) {
        ShowErrorBox(CannotSave);
        return QString();
    }
    return fileName;
}

void OfferToOpenExport(const QString &fileName)
{
    if (fileName.isEmpty()) return;
    if (AskYesNo(QStringLiteral("저장한 파일(") + QFileInfo(fileName).fileName() +
                 QStringLiteral(")을 Excel로 불러올까요?")))
        ShellOpen(fileName);
}

void ExportGridToXls(const ExportTable &table, const QString &title, bool askFileName, const QString &defaultFileName,
                     QString &result)
{
    const QString refusal = xls::tooManyRecordsMessage(table.rowCount());
    if (!refusal.isEmpty()) {
        result = QStringLiteral("^") + refusal;
        return;
    }
    QString name = defaultFileName;
    if (askFileName) {
        // A cancelled dialog writes nothing, even when a default name was given.
        name = AskSaveFileName(SaveCaption, defaultFileName, XlsFilter);
    }
    if (name.isEmpty()) {
        result = QStringLiteral("^") + NoFileName;
        return;
    }
    name = xls::forceXlsExtension(name);

    QList<int> columns;
    QList<bool> numeric;
    for (int c = 0; c < table.columnCount(); ++c) {
        const ExportColumn column = table.column(c);
        columns.append(c);
        const bool numericKind = column.kind == ExportColumn::Kind::Integer || column.kind == ExportColumn::Kind::Float;
        numeric.append(numericKind && !column.displayFormat.contains(u'-'));
    }
    const WaitCursor wait;
    const bool written = writeSheet(name, title, table, columns, [&](int row, int column) {
        Cell cell{false, 0, QString()};
        if (numeric.at(column)) cell.number = cellNumber(table.value(row, column), cell.value);
        if (!cell.number) cell.text = table.text(row, column);
        return cell;
    });
    result = written ? name : QStringLiteral("^") + CannotSave;
}
