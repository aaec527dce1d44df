/*
 * Lays out banded reports in millimetres and paints them on any paged device. ReportData holds
 * rows copied from a query. Bands are the report's QObject children and items are each band's
 * children, so creation order decides layout and paint order. prepare() walks the rows once,
 * deciding which band goes on which page at what height, and paintPage() paints each placement
 * through a PaintContext that converts millimetres to device pixels. print, preview and exportPdf
 * all end in render, which prepares afresh every time.
 */
#include "platform/print/Report.h"

#include "platform/db/Query.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace report
{

namespace
{

// Process-wide hooks set by setPrinterSetup, setModalRunner and setTextObserver; an empty one
// means the default behaviour.
std::function<void(QPrinter &)> printerSetup;
std::function<int(QDialog &)> modalRunner;
std::function<void(const DrawnText &)> textObserver;

// The widest line of a text in the painter's font, in device pixels.
double widestLine(const QFontMetricsF &metrics, const QString &text)
{
    // Each line between \n breaks is measured on its own, since the longest line decides how wide
    // the box must be.
    double widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Bands whose beforePrint is consulted while paging and asked again at paint time; title, header
// and footer bands are painted without it.
bool isDataBand(BandKind kind)
{
    return kind == BandKind::GroupHeader || kind == BandKind::Detail || kind == BandKind::SubDetail ||
           kind == BandKind::GroupFooter || kind == BandKind::Summary;
}

} // namespace

// ---------------------------------------------------------------- data

ReportData::ReportData(QStringList fieldNames, QList<QVariantList> rows)
    : m_fields(std::move(fieldNames)), m_rows(std::move(rows))
{
}

ReportData ReportData::fromQuery(db::Query &query)
{
    ReportData data;
    data.m_fields = query.fieldNames();
    // Reads from the query's current row onward without rewinding it; an inactive query gives the
    // field names and no rows.
    for (; query.isActive() && !query.eof(); query.next()) {
        QVariantList row;
        row.reserve(data.m_fields.size());
        for (int i = 0; i < data.m_fields.size(); ++i)
            row.append(query.value(i));
        data.m_rows.append(row);
    }
    return data;
}

int ReportData::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

QVariant ReportData::value(int row, const QString &field) const
{
    const int index = fieldIndex(field);
    // An unknown field, a row out of range, or a row shorter than the field list all give a null
    // QVariant.
    if (index < 0 || row < 0 || row >= m_rows.size()) return QVariant();
    const QVariantList &values = m_rows.at(row);
    return index < values.size() ? values.at(index) : QVariant();
}

void ReportData::clear()
{
    m_fields.clear();
    m_rows.clear();
}

QVariant ReportRecord::value(const QString &field) const
{
    return isValid() ? m_data->value(m_row, field) : QVariant();
}

QString ReportRecord::text(const QString &field) const
{
    return db::variantText(value(field));
}

QRectF PaintContext::toDevice(const QRectF &mm) const
{
    // The origin is added in millimetres before scaling. Example: an item at (5, 2) in a band
    // whose origin is (10, 50), at 600 dpi (23.62 px/mm), lands at about (354, 1228) px.
    const QRectF r = mm.translated(origin);
    return QRectF(r.x() * pxPerMm, r.y() * pxPerMm, r.width() * pxPerMm, r.height() * pxPerMm);
}

// ---------------------------------------------------------------- items

ReportItem::ReportItem(ReportBand *band, const QString &name, const QRectF &rect) : QObject(band), geometry(rect)
{
    setObjectName(name);
}

ReportBand *ReportItem::band() const
{
    // The constructor makes the band the item's parent, so this cast relies on that parent.
    return static_cast<ReportBand *>(parent());
}

ReportText::ReportText(ReportBand *band, const QString &name, const QRectF &rect)
    : ReportItem(band, name, rect), font(defaultFont())
{
}

void ReportText::paint(PaintContext &context) const
{
    const QString value = text(context);
    if (value.isEmpty()) return;
    QPainter &painter = context.painter;
    // Binding the font to the painter's device makes its metrics and point sizes match that
    // device's resolution.
    QFont drawn(font, painter.device());
    painter.setFont(drawn);
    painter.setPen(color);
    const QRectF box = context.toDevice(geometry);
    QRectF rect = box;
    const bool lines = value.contains(u'\n');
    // Without word wrap, text containing newlines still breaks at them; text without newlines gets
    // single-line layout.
    int flags = int(alignment) | (wordWrap ? Qt::TextWordWrap : (lines ? 0 : Qt::TextSingleLine));
    if (!wordWrap) {
        double width = widestLine(painter.fontMetrics(), value) + 1;
        // autoSize grows the box away from its anchored edge: right-aligned text widens to the
        // left, centred text both ways, anything else to the right.
        if (width > rect.width() && autoSize) {
            const double grow = width - rect.width();
            if (alignment & Qt::AlignRight)
                rect.setLeft(rect.left() - grow);
            else if (alignment & Qt::AlignHCenter)
                rect.adjust(-grow / 2, 0, grow / 2, 0);
            else
                rect.setRight(rect.right() + grow);
        }
        // A value too wide for its box prints smaller, whole, inside it.
        for (int tries = 0; width > rect.width() && tries < 8 && drawn.pointSizeF() > 1; ++tries) {
            // Each try scales the size by the remaining ratio less 2%, never below half. Example:
            // text 120 px wide in a 100 px box at 10 pt drops to about 8.17 pt and is measured
            // again, for at most eight tries, stopping once the size reaches 1 pt.
            drawn.setPointSizeF(drawn.pointSizeF() * std::max(0.5, rect.width() / width * 0.98));
            painter.setFont(drawn);
            width = widestLine(painter.fontMetrics(), value) + 1;
        }
        // Whatever still overflows after shrinking is drawn past the box, not cut off.
        flags |= Qt::TextDontClip;
    }
    QRectF inked;
    painter.drawText(rect, flags, value, &inked);
    // The observer gets the page, the item's name and text, the box and the inked rectangle in
    // page millimetres, and the printable area inside the margins.
    if (textObserver) {
        const auto toMm = [&context](const QRectF &px) {
            return QRectF(px.x() / context.pxPerMm, px.y() / context.pxPerMm, px.width() / context.pxPerMm,
                          px.height() / context.pxPerMm);
        };
        const QMarginsF &margins = context.report.margins;
        const QSizeF page = context.report.pageSizeMm();
        textObserver({context.page, objectName(), value, toMm(box), toMm(inked), autoSize,
                      QRectF(margins.left(), margins.top(), page.width() - margins.left() - margins.right(),
                             page.height() - margins.top() - margins.bottom())});
    }
}

ReportLabel::ReportLabel(ReportBand *band, const QString &name, const QRectF &rect, const QString &text)
    : ReportText(band, name, rect), caption(text)
{
}

ReportField::ReportField(ReportBand *band, const QString &name, const QRectF &rect, const QString &field)
    : ReportText(band, name, rect), fieldName(field)
{
    // A field never widens its box; an overlong value only shrinks.
    autoSize = false;
}

QString ReportField::text(const PaintContext &context) const
{
    return textOf(context.record);
}

QString ReportField::textOf(const ReportRecord &record) const
{
    // A formatter comes first, then displayFormat, then the plain text of the value.
    if (formatter) return formatter(record);
    if (!displayFormat.isEmpty()) return formatNumber(record.value(fieldName), displayFormat);
    return record.text(fieldName);
}

ReportSysData::ReportSysData(ReportBand *band, const QString &name, const QRectF &rect, Kind dataKind)
    : ReportText(band, name, rect), kind(dataKind)
{
}

QString ReportSysData::text(const PaintContext &context) const
{
    QString value;
    switch (kind) {
    case Kind::PageNumber:
        value = QString::number(context.page);
        break;
    case Kind::PageCount:
        value = QString::number(context.pageCount);
        break;
    case Kind::PageOfCount:
        value = QStringLiteral("%1 / %2").arg(context.page).arg(context.pageCount);
        break;
    case Kind::Date:
        // The date comes from printTime shifted by dayOffset days, so every page of one run shows
        // the same date.
        value = context.report.printTime.date().addDays(dayOffset).toString(QStringLiteral("yyyy-MM-dd"));
        break;
    case Kind::DateTime:
        value = context.report.printTime.toString(QStringLiteral("yyyy-MM-dd hh:mm"));
        break;
    case Kind::Title:
        value = context.report.title;
        break;
    }
    return prefix + value;
}

ReportTotal::ReportTotal(ReportBand *band, const QString &name, const QRectF &rect, const QString &field,
                         Kind totalKind)
    : ReportText(band, name, rect), fieldName(field), kind(totalKind)
{
    alignment = Qt::AlignRight | Qt::AlignVCenter;
}

QString ReportTotal::text(const PaintContext &context) const
{
    // A sub-detail band with its own data totals that data; any other band totals every row of the
    // report's data.
    const ReportData *data = band()->kind == BandKind::SubDetail && band()->data ? band()->data : context.report.data();
    // With no data at all it shows 0 in the display format.
    if (!data) return formatNumber(0, displayFormat);
    if (kind == Kind::Count) return formatNumber(data->rowCount(), displayFormat);
    double sum = 0;
    for (int r = 0; r < data->rowCount(); ++r)
        sum += data->value(r, fieldName).toDouble();
    return formatNumber(sum, displayFormat);
}

ReportShape::ReportShape(ReportBand *band, const QString &name, const QRectF &rect, Kind shapeKind)
    : ReportItem(band, name, rect), kind(shapeKind)
{
}

void ReportShape::paint(PaintContext &context) const
{
    QPainter &painter = context.painter;
    // The pen is at least one device pixel wide, so a thin line given in millimetres still shows
    // at low resolution.
    QPen pen(penColor, std::max(1.0, penWidthMm * context.pxPerMm), penStyle);
    painter.setPen(pen);
    const QRectF rect = context.toDevice(geometry);
    switch (kind) {
    case Kind::Rectangle:
        painter.setBrush(brushColor.isValid() ? QBrush(brushColor) : QBrush(Qt::NoBrush));
        painter.drawRect(rect);
        // The brush is reset so a filled rectangle leaves no fill behind for what the painter
        // draws next.
        painter.setBrush(Qt::NoBrush);
        break;
    case Kind::HorizontalLine:
        painter.drawLine(QPointF(rect.left(), rect.center().y()), QPointF(rect.right(), rect.center().y()));
        break;
    case Kind::VerticalLine:
        painter.drawLine(QPointF(rect.center().x(), rect.top()), QPointF(rect.center().x(), rect.bottom()));
        break;
    }
}

ReportImage::ReportImage(ReportBand *band, const QString &name, const QRectF &rect) : ReportItem(band, name, rect) {}

void ReportImage::paint(PaintContext &context) const
{
    if (!image.isNull()) context.painter.drawImage(context.toDevice(geometry), image);
}

// ---------------------------------------------------------------- bands

ReportBand::ReportBand(Report *owner, BandKind bandKind, const QString &name, double heightMm)
    : QObject(owner), kind(bandKind), height(heightMm)
{
    setObjectName(name);
}

Report *ReportBand::report() const
{
    return static_cast<Report *>(parent());
}

void ReportBand::linkTo(const ReportData *detail, const QString &masterField, const QString &detailField)
{
    data = detail;
    // The detail data is held by pointer and not owned; it must outlive every prepare and paint. A
    // master row matches a detail row when the two fields have the same text.
    rowsFor = [detail, masterField, detailField](const ReportRecord &master) {
        QList<int> rows;
        const QString key = master.text(masterField);
        for (int r = 0; r < detail->rowCount(); ++r) {
            if (db::variantText(detail->value(r, detailField)) == key) rows.append(r);
        }
        return rows;
    };
}

QList<ReportItem *> ReportBand::items() const
{
    QList<ReportItem *> out;
    // Items come back in child order, which is creation order, so later items paint over earlier
    // ones.
    for (QObject *child : children()) {
        if (auto *item = qobject_cast<ReportItem *>(child)) out.append(item);
    }
    return out;
}

// ---------------------------------------------------------------- report

Report::Report(QObject *parent, const QString &name) : QObject(parent)
{
    setObjectName(name);
}

ReportBand *Report::addBand(BandKind kind, const QString &name, double heightMm)
{
    return new ReportBand(this, kind, name, heightMm);
}

QList<ReportBand *> Report::bands() const
{
    QList<ReportBand *> out;
    for (QObject *child : children()) {
        if (auto *b = qobject_cast<ReportBand *>(child)) out.append(b);
    }
    return out;
}

ReportBand *Report::band(BandKind kind) const
{
    for (ReportBand *b : bands()) {
        // Returns the first band of that kind in creation order; disabled bands count here too.
        if (b->kind == kind) return b;
    }
    return nullptr;
}

QSizeF Report::pageSizeMm() const
{
    const QSizeF size = pageSize.size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? size.transposed() : size;
}

QPageLayout Report::pageLayout() const
{
    // The margins are zero because the report places everything from the paper's corner and
    // applies its own margins.
    return QPageLayout(pageSize, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

int Report::prepare()
{
    // With fixedPrintTime a printTime set beforehand is kept, so dates stay the same across
    // repeated renders.
    if (!fixedPrintTime) printTime = QDateTime::currentDateTime();
    if (beforePrint) beforePrint();

    const QList<ReportBand *> all = bands();
    auto ofKind = [&all](BandKind kind) {
        QList<ReportBand *> out;
        for (ReportBand *b : all) {
            // Disabled bands take no place and are never asked beforePrint.
            if (b->kind == kind && b->enabled) out.append(b);
        }
        return out;
    };
    const QList<ReportBand *> titles = ofKind(BandKind::Title);
    const QList<ReportBand *> pageHeaders = ofKind(BandKind::PageHeader);
    const QList<ReportBand *> columnHeaders = ofKind(BandKind::ColumnHeader);
    const QList<ReportBand *> groupHeaders = ofKind(BandKind::GroupHeader);
    const QList<ReportBand *> details = ofKind(BandKind::Detail);
    const QList<ReportBand *> subDetails = ofKind(BandKind::SubDetail);
    const QList<ReportBand *> groupFooters = ofKind(BandKind::GroupFooter);
    const QList<ReportBand *> summaries = ofKind(BandKind::Summary);
    double footerHeight = 0;
    // Every page reserves the height of all enabled page footers above the bottom margin.
    for (ReportBand *b : ofKind(BandKind::PageFooter))
        footerHeight += b->height;

    const double top = margins.top();
    const double bottom = pageSizeMm().height() - margins.bottom() - footerHeight;
    double y = top;
    bool pageHasData = false;
    m_pages.clear();

    auto startPage = [&]() {
        m_pages.append(Page());
        y = top;
        pageHasData = false;
        // Title bands go only on the first page; page and column headers start every page.
        if (m_pages.size() == 1) {
            for (ReportBand *b : titles) {
                m_pages.last().placements.append({b, -1, y});
                y += b->height;
            }
        }
        for (ReportBand *b : pageHeaders + columnHeaders) {
            m_pages.last().placements.append({b, -1, y});
            y += b->height;
        }
    };
    auto place = [&](ReportBand *b, int row) {
        // A page that holds no data band yet takes the band even if it overflows, so a band taller
        // than the page cannot keep starting new pages.
        if (y + b->height > bottom && pageHasData) startPage();
        m_pages.last().placements.append({b, row, y});
        y += b->height;
        pageHasData = true;
    };
    auto prints = [](ReportBand *b, const ReportRecord &record) {
        return !b->beforePrint || b->beforePrint(*b, record);
    };

    startPage();
    const int rows = m_data ? m_data->rowCount() : 0;
    for (int r = 0; r < rows; ++r) {
        const ReportRecord record(m_data, r);
        const ReportRecord previous(m_data, r - 1);
        for (ReportBand *b : groupHeaders) {
            // A group header prints on the first row and wherever groupField's text differs from
            // the previous row's. Example: group values A, A, B put headers before rows 0 and 2
            // and footers after rows 1 and 2.
            if (r > 0 && record.text(b->groupField) == previous.text(b->groupField)) continue;
            // forceNewPage starts a page only when the current one already holds data, so the
            // first group leaves no blank page.
            if (b->forceNewPage && pageHasData) startPage();
            if (prints(b, record)) place(b, r);
        }
        for (ReportBand *b : details) {
            if (prints(b, record)) place(b, r);
        }
        for (ReportBand *b : subDetails) {
            if (!b->data || !b->rowsFor) continue;
            QList<int> children = b->rowsFor(record);
            // With printIfEmpty the band is placed once with row -1, an empty record.
            if (children.isEmpty() && b->printIfEmpty) children.append(-1);
            for (int child : children) {
                if (prints(b, ReportRecord(b->data, child))) place(b, child);
            }
        }
        const ReportRecord following(m_data, r + 1);
        for (ReportBand *b : groupFooters) {
            if (r + 1 < rows && record.text(b->groupField) == following.text(b->groupField)) continue;
            if (prints(b, record)) place(b, r);
        }
    }
    for (ReportBand *b : summaries) {
        // Summaries get an empty record and are placed after all rows, paging like any data band.
        if (prints(b, ReportRecord())) place(b, -1);
    }
    return m_pages.size();
}

QStringList Report::bandsOnPage(int page) const
{
    QStringList out;
    if (page < 1 || page > m_pages.size()) return out;
    for (const Placement &p : m_pages.at(page - 1).placements)
        out << p.band->objectName();
    return out;
}

void Report::paintPage(QPainter &painter, double pxPerMm, int page)
{
    auto paintBand = [&](ReportBand *b, const ReportRecord &record, double bandTop) {
        // Data bands are asked beforePrint again with the same record; a band placed while paging
        // but refused here leaves its space empty.
        if (isDataBand(b->kind) && b->beforePrint && !b->beforePrint(*b, record)) return;
        PaintContext context{painter, pxPerMm, QPointF(margins.left(), bandTop), record, page, int(m_pages.size()),
                             *this};
        for (ReportItem *item : b->items()) {
            if (item->enabled) item->paint(context);
        }
    };
    for (const Placement &p : m_pages.at(page - 1).placements) {
        // Sub-detail placements hold a row of the band's own data, not of the report's.
        const ReportData *source = p.band->kind == BandKind::SubDetail ? p.band->data : m_data;
        paintBand(p.band, ReportRecord(source, p.row), p.top);
    }
    // Footers are stacked upward from the bottom margin, then painted top-down in creation order.
    double footerTop = pageSizeMm().height() - margins.bottom();
    for (ReportBand *b : bands()) {
        if (b->kind == BandKind::PageFooter && b->enabled) footerTop -= b->height;
    }
    for (ReportBand *b : bands()) {
        if (b->kind == BandKind::PageFooter && b->enabled) {
            paintBand(b, ReportRecord(), footerTop);
            footerTop += b->height;
        }
    }
}

bool Report::render(QPainter &painter, QPagedPaintDevice &device)
{
    prepare();
    // Example: a 600 dpi writer gives 600 / 25.4 ≈ 23.62 px per millimetre.
    const double pxPerMm = device.logicalDpiX() / 25.4;
    for (int page = 1; page <= pageCount(); ++page) {
        // A device that refuses a new page stops the render, which returns false.
        if (page > 1 && !device.newPage()) return false;
        paintPage(painter, pxPerMm, page);
    }
    return true;
}

bool Report::renderTo(QPrinter &printer)
{
    // Full-page mode puts the painter's origin at the paper's corner, which the report's own
    // margins assume.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout());
    printer.setDocName(title);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const bool ok = render(painter, printer);
    // The painter is ended even after a failed render; the result is true only when both succeed.
    return painter.end() && ok;
}

bool Report::exportPdf(const QString &path)
{
    QPdfWriter writer(path);
    // render reads this resolution back as logicalDpiX to scale millimetres to pixels.
    writer.setResolution(600);
    writer.setPageLayout(pageLayout());
    writer.setTitle(title);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    const bool ok = render(painter, writer);
    return painter.end() && ok;
}

bool Report::print()
{
    QPrinter printer(QPrinter::HighResolution);
    if (printerSetup) printerSetup(printer);
    // Without a printer Qt falls back to a PDF with no file to write: nothing
    // would come out. Said at the action's boundary, like any failure below
    // the screens; the preview still works.
    const bool nowhere = printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
    if (!printer.isValid() || nowhere)
        throw std::runtime_error("사용할 수 있는 프린터가 없습니다.\r"
                                 "프린터가 연결되어 있는지 확인하십시오. 미리보기로는 볼 수 있습니다.");
    return renderTo(printer);
}

void Report::preview()
{
    QPrinter printer(QPrinter::HighResolution);
    if (printerSetup) printerSetup(printer);
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout());
    QPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(title);
    // Opens showing a whole page: most of the screen's height, the page's proportions.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QSizeF page = printer.pageLayout().fullRectPoints().size();
        const int height = area.height() * 9 / 10;
        // Example: an available height of 1000 px gives 900; an A4 portrait page (595 × 842 pt)
        // makes the width 900 × 595 / 842 + 160 ≈ 796, capped at 90% of the screen's width.
        const int width = page.height() > 0 ? int(height * page.width() / page.height()) + 160 : height;
        dialog.resize(qMin(width, area.width() * 9 / 10), height);
    }
    if (auto *view = dialog.findChild<QPrintPreviewWidget *>()) view->fitInView();
    // The preview asks for its pages on every refresh; each request prepares the layout anew from
    // the report's current state.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *target) {
        QPainter painter;
        if (painter.begin(target)) {
            render(painter, *target);
            painter.end();
        }
    });
    // modalRunner, when set, runs the dialog in place of exec().
    if (modalRunner)
        modalRunner(dialog);
    else
        dialog.exec();
}

void setPrinterSetup(std::function<void(QPrinter &)> setup)
{
    printerSetup = std::move(setup);
}
void setModalRunner(std::function<int(QDialog &)> runner)
{
    modalRunner = std::move(runner);
}
void setTextObserver(std::function<void(const DrawnText &)> observer)
{
    textObserver = std::move(observer);
}

QFont defaultFont(double pointSize, bool bold)
{
    QFont font(QStringLiteral("NanumBarunGothic"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QString MaskPhone(const QString &phone, int stars)
{
    const QString trimmed = phone.trimmed();
    if (trimmed.isEmpty()) return QString();
    // Keeps the first three characters of the trimmed text and appends the given number of
    // asterisks; blank input gives an empty string.
    return trimmed.left(3) + QString(stars, u'*');
}

QString formatNumber(const QVariant &value, const QString &displayFormat)
{
    // A null or blank value prints nothing; text that is not a number comes back unchanged.
    if (value.isNull() || db::variantText(value).trimmed().isEmpty()) return QString();
    bool ok = false;
    const double number = db::variantText(value).trimmed().toDouble(&ok);
    if (!ok) return db::variantText(value);
    const qsizetype dot = displayFormat.indexOf(u'.');
    // Decimals are counted from the 0 and # signs after the first dot, and a comma anywhere turns
    // on grouping. Example: 1234.5 with "#,##0.00" gives "1,234.50".
    const int decimals =
        dot < 0 ? 0 : int(displayFormat.mid(dot + 1).count(u'0') + displayFormat.mid(dot + 1).count(u'#'));
    QLocale locale(QLocale::C);
    // The C locale keeps comma and dot as separators whatever the system locale is.
    locale.setNumberOptions(displayFormat.contains(u',') ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    return locale.toString(number, 'f', decimals);
}

} // namespace report
