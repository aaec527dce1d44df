#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QObject>
#include <QPageLayout>
#include <QRectF>
#include <QStringList>
#include <QVariant>

#include <functional>

class QDialog;
class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace db
{
class Query;
}

// A small banded report engine: bands of labels, fields and shapes laid out
// in millimetres over rows of data, counted into pages first (so "n / total"
// is known), then drawn on a printer, a preview or a PDF.
namespace report
{

// The rows a report prints: field names and values, found by name regardless of case.
class ReportData
{
public:
    ReportData() = default;
    ReportData(QStringList fieldNames, QList<QVariantList> rows);
    // The rows of an open query from its current row to the end.
    static ReportData fromQuery(db::Query &query);

    const QStringList &fieldNames() const { return m_fields; }
    int fieldIndex(const QString &name) const; // -1 when absent
    int rowCount() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    QVariant value(int row, const QString &field) const; // invalid for an unknown field
    void append(const QVariantList &row) { m_rows.append(row); }
    void clear();

private:
    QStringList m_fields;
    QList<QVariantList> m_rows;
};

// The row a band is printing; invalid for bands that print no row.
class ReportRecord
{
public:
    ReportRecord() = default;
    ReportRecord(const ReportData *data, int row) : m_data(data), m_row(row) {}
    bool isValid() const { return m_data && m_row >= 0 && m_row < m_data->rowCount(); }
    int row() const { return m_row; }
    const ReportData *data() const { return m_data; }
    QVariant value(const QString &field) const;
    QString text(const QString &field) const; // null is empty, whole numbers without ".0"

private:
    const ReportData *m_data = nullptr;
    int m_row = -1;
};

class Report;
class ReportBand;

// What an item needs while it is drawn.
struct PaintContext {
    QPainter &painter;
    double pxPerMm;
    QPointF origin; // the band's top left, in millimetres
    ReportRecord record;
    int page; // from 1
    int pageCount;
    const Report &report;

    QRectF toDevice(const QRectF &mm) const;
};

class ReportItem : public QObject
{
    Q_OBJECT
public:
    ReportItem(ReportBand *band, const QString &name, const QRectF &geometry);
    ReportBand *band() const;

    QRectF geometry; // millimetres, relative to the band
    bool enabled = true;

    virtual void paint(PaintContext &context) const = 0;
};

// Text drawn in a rectangle; auto-sized texts grow past it, others print
// smaller inside it: no text is cut. A caption's "\n" starts a new line.
class ReportText : public ReportItem
{
    Q_OBJECT
public:
    ReportText(ReportBand *band, const QString &name, const QRectF &geometry);

    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor color = Qt::black;
    bool autoSize = true;
    bool wordWrap = false;

    virtual QString text(const PaintContext &context) const = 0;
    void paint(PaintContext &context) const override;
};

class ReportLabel : public ReportText
{
    Q_OBJECT
public:
    ReportLabel(ReportBand *band, const QString &name, const QRectF &geometry, const QString &caption = QString());
    QString caption;
    QString text(const PaintContext &) const override { return caption; }
};

// A value of the current row. displayFormat "#,##0" style gives thousands
// separators (decimals after a "."); a formatter replaces all of that.
class ReportField : public ReportText
{
    Q_OBJECT
public:
    ReportField(ReportBand *band, const QString &name, const QRectF &geometry, const QString &fieldName);
    QString fieldName;
    QString displayFormat;
    std::function<QString(const ReportRecord &)> formatter;
    QString text(const PaintContext &context) const override;
    // The text it prints for a row.
    QString textOf(const ReportRecord &record) const;
};

// Page number, page count, print date and time.
class ReportSysData : public ReportText
{
    Q_OBJECT
public:
    enum class Kind { PageNumber, PageCount, PageOfCount, Date, DateTime, Title };
    ReportSysData(ReportBand *band, const QString &name, const QRectF &geometry, Kind kind);
    Kind kind;
    QString prefix;
    int dayOffset = 0; // Date: days after the print day
    QString text(const PaintContext &context) const override;
};

// Sum or count of a field over every row of the report's data.
class ReportTotal : public ReportText
{
    Q_OBJECT
public:
    enum class Kind { Sum, Count };
    ReportTotal(ReportBand *band, const QString &name, const QRectF &geometry, const QString &fieldName,
                Kind kind = Kind::Sum);
    QString fieldName;
    Kind kind;
    QString displayFormat = QStringLiteral("#,##0");
    QString text(const PaintContext &context) const override;
};

class ReportShape : public ReportItem
{
    Q_OBJECT
public:
    enum class Kind { Rectangle, HorizontalLine, VerticalLine };
    ReportShape(ReportBand *band, const QString &name, const QRectF &geometry, Kind kind);
    Kind kind;
    QColor penColor = Qt::black;
    Qt::PenStyle penStyle = Qt::SolidLine;
    double penWidthMm = 0.2;
    QColor brushColor; // invalid: not filled
    void paint(PaintContext &context) const override;
};

class ReportImage : public ReportItem
{
    Q_OBJECT
public:
    ReportImage(ReportBand *band, const QString &name, const QRectF &geometry);
    QImage image;
    void paint(PaintContext &context) const override;
};

enum class BandKind {
    Title,
    PageHeader,
    ColumnHeader,
    GroupHeader,
    Detail,
    SubDetail,
    GroupFooter,
    Summary,
    PageFooter
};

class ReportBand : public QObject
{
    Q_OBJECT
public:
    ReportBand(Report *report, BandKind kind, const QString &name, double heightMm);
    Report *report() const;

    BandKind kind;
    double height; // millimetres
    bool enabled = true;
    // Group header: starts a new page unless nothing has been printed on this one yet.
    bool forceNewPage = false;
    // Group header and footer: a new group starts where this field changes.
    QString groupField;
    // Per row, before the band is counted and again before it is drawn: may
    // set its items' texts; false leaves the band out for that row. Must
    // decide the same way every time it is asked.
    std::function<bool(ReportBand &, const ReportRecord &)> beforePrint;

    // Sub-detail: the rows of its own data printed under each master row.
    const ReportData *data = nullptr;
    std::function<QList<int>(const ReportRecord &master)> rowsFor;
    // Sub-detail: prints once with empty fields under a master row without rows.
    bool printIfEmpty = false;
    void linkTo(const ReportData *detail, const QString &masterField, const QString &detailField);

    QList<ReportItem *> items() const;
    template <typename T, typename... Args> T *add(const QString &name, const QRectF &geometry, Args &&...args)
    {
        return new T(this, name, geometry, std::forward<Args>(args)...);
    }
};

class Report : public QObject
{
    Q_OBJECT
public:
    explicit Report(QObject *parent = nullptr, const QString &name = QString());

    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QMarginsF margins{10, 10, 10, 10}; // millimetres
    // Printed in date fields; the clock of the moment prepare() ran unless fixed.
    QDateTime printTime;
    bool fixedPrintTime = false;
    // Runs at the start of every prepare().
    std::function<void()> beforePrint;

    void setData(const ReportData *data) { m_data = data; }
    const ReportData *data() const { return m_data; }

    ReportBand *addBand(BandKind kind, const QString &name, double heightMm);
    QList<ReportBand *> bands() const;
    ReportBand *band(BandKind kind) const; // the first of that kind, or null

    QSizeF pageSizeMm() const;
    QPageLayout pageLayout() const;

    // The layout pass: counts the pages (at least one, even without rows).
    int prepare();
    int pageCount() const { return m_pages.size(); }
    // Which bands land on a page (from 1), for checks and previews.
    QStringList bandsOnPage(int page) const;

    // Draws every page on a device whose page layout is already set.
    bool render(QPainter &painter, QPagedPaintDevice &device);
    bool renderTo(QPrinter &printer);
    bool exportPdf(const QString &path);
    // To the default printer (or where the printer set-up seam sends it).
    bool print();
    // A preview window, shown through the modal seam.
    void preview();

private:
    struct Placement {
        ReportBand *band;
        int row;
        double top;
    };
    struct Page {
        QList<Placement> placements;
    };
    void paintPage(QPainter &painter, double pxPerMm, int page);

    const ReportData *m_data = nullptr;
    QList<Page> m_pages;
};

// A text as it went onto a page, in millimetres from the page's top left.
struct DrawnText {
    int page;     // from 1
    QString item; // the item's object name
    QString text;
    QRectF box;   // the item's rectangle
    QRectF inked; // where the text went
    bool grows;   // auto-sized: may go past its box
    QRectF body;  // the page inside its margins
};
// Told of every text drawn while it is set (checks of a print's layout).
void setTextObserver(std::function<void(const DrawnText &)> observer);

// How print() sets up its printer; tests send it to a PDF file instead.
void setPrinterSetup(std::function<void(QPrinter &)> setup);
// How preview() shows its window; by default QDialog::exec().
void setModalRunner(std::function<int(QDialog &)> runner);

// The font every report prints in (its spaces survive text extraction).
QFont defaultFont(double pointSize = 9, bool bold = false);

// A phone number on a printed list: its first three characters, then asterisks.
QString MaskPhone(const QString &phone, int stars = 8);

// "#,##0"-style display formats: thousands separators and the decimals after ".".
QString formatNumber(const QVariant &value, const QString &displayFormat);

} // namespace report
