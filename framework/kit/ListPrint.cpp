/*
 * Lays out printed list tables and keeps them fitted to the page. layOutColumns adds a title label
 * on the header band and a field on the detail band for each first-line column. For a second-line
 * column it adds a caption and a field below, and formatValue applies each column's kind. It then
 * chains a FittedTable into the report's beforePrint. Before each layout pass, fit measures
 * titles, every row's value and the footers at printer resolution, then widens or shrinks the
 * first-line columns to fit between the margins. The table keeps pointers to labels and fields
 * owned by the bands.
 */
#include "framework/kit/ListPrint.h"

#include "common/Utils.h"
#include "platform/print/Report.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <memory>

namespace framework::listprint
{

using report::ReportField;
using report::ReportLabel;

namespace
{

// The value's box as the column and its kind have it.
void formatValue(ReportField &value, const Column &c)
{
    // The column's own settings are copied first, so a kind overrides only what it sets and Text
    // keeps all three.
    value.alignment = c.alignment;
    value.displayFormat = c.displayFormat;
    value.formatter = c.formatter;
    switch (c.kind) {
    case ColumnKind::Text:
        break;
    case ColumnKind::Date:
        value.formatter = dateOf(c.field);
        break;
    case ColumnKind::Masked:
        value.formatter = maskedOf(c.field);
        break;
    case ColumnKind::Money:
        value.displayFormat = QStringLiteral("#,##0");
        // Money falls through to Number, so it gets the "#,##0" format and right alignment both.
        [[fallthrough]];
    case ColumnKind::Number:
        value.alignment = Qt::AlignRight | Qt::AlignVCenter;
        break;
    }
}

} // namespace

namespace
{

// All sizes are millimetres on the band.
constexpr double LineHeight = 5;
constexpr double Gap = 1;
constexpr double Pad = 0.5; // inside a value's box, so neighbours never touch

// Widths as the printer draws them (600 dpi), in millimetres.
double textWidthMm(const QFont &font, const QString &text)
{
    // A 1×1 mono image at 23622 dots per metre (600 dpi) serves as the measuring device; it is
    // built once, on the first call.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        image.setDotsPerMeterX(23622);
        image.setDotsPerMeterY(23622);
        return image;
    }();
    // Binding the font to the image makes the metrics follow the 600 dpi device rather than the
    // screen.
    const QFontMetricsF metrics(QFont(font, &device));
    double widest = 0;
    // Text with line breaks is as wide as its widest line.
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Device pixels to millimetres: 600 pixels at 600 dpi are 25.4 mm.
    return widest * 25.4 / 600;
}

// One table's first line, fitted to the rows before each layout pass: every
// column as wide as its title and its widest value (or as designed, when
// there is room), and the whole table in a smaller type when even that
// would pass the right margin.
struct FittedTable {
    struct Fitted {
        ReportLabel *head;
        ReportField *value;
        double designed;
        std::function<QString()> footer;
    };
    QList<Fitted> columns;
    const report::ReportBand *detail = nullptr;
    double left = 0;
    double titleTop = 0;
    double titleHeight = LineHeight;
    double pointSize = 9;

    void fit(const report::Report &report) const
    {
        // A sub-detail prints rows of its own.
        const report::ReportData *data =
            detail->kind == report::BandKind::SubDetail && detail->data ? detail->data : report.data();
        // The room from the table's left edge to the right margin.
        const double available = report.pageSizeMm().width() - report.margins.left() - report.margins.right() - left;
        QList<double> need;
        double needed = 0, designed = 0, slack = 0;
        for (const Fitted &c : columns) {
            // The font is reset to pointSize on each pass, so a scale from an earlier pass never
            // compounds.
            QFont font = c.value->font;
            font.setPointSizeF(pointSize);
            double widest = c.head ? textWidthMm(font, c.head->caption) : 0;
            for (int r = 0; data && r < data->rowCount(); ++r)
                widest = std::max(widest, textWidthMm(font, c.value->textOf(report::ReportRecord(data, r))));
            if (c.footer) widest = std::max(widest, textWidthMm(font, c.footer()));
            // Padding on both sides plus 0.5 mm: a widest text of 10 mm needs 11.5 mm.
            need << widest + 2 * Pad + 0.5;
            needed += need.last();
            designed += std::max(c.designed, need.last());
            // Slack is how far the designed widths exceed the needed ones, which is what may be
            // given up without cutting text.
            slack += std::max(0.0, c.designed - need.last());
        }
        const double gaps = Gap * std::max<qsizetype>(0, columns.size() - 1);
        double scale = 1, share = 1;
        // If every column fits at its designed width, share and scale stay 1. Example: available
        // 100, gaps 2, needed 80 and slack 36 give share (100−2−80)/36 = 0.5, so each column keeps
        // its need plus half its surplus.
        if (designed + gaps > available) {
            if (needed + gaps <= available)
                share = slack > 0 ? (available - gaps - needed) / slack : 0;
            else {
                share = 0;
                // Even the needed widths do not fit, so widths and type shrink together: needed
                // 196 with 98 mm free gives scale 0.5, and 9 pt becomes 4.5 pt.
                scale = (available - gaps) / needed;
            }
        }
        double x = left;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const Fitted &c = columns.at(i);
            const double width = (need.at(i) + share * std::max(0.0, c.designed - need.at(i))) * scale;
            if (c.head) {
                c.head->geometry = QRectF(x, titleTop, width, titleHeight);
                c.head->font.setPointSizeF(pointSize * scale);
            }
            // The value keeps its vertical position and sits Pad inside its column on each side.
            c.value->geometry = QRectF(x + Pad, c.value->geometry.top(), width - 2 * Pad, LineHeight);
            c.value->font.setPointSizeF(pointSize * scale);
            x += width + Gap;
        }
    }
};

} // namespace

bool layOutColumns(report::ReportBand &header, report::ReportBand &detail, const QList<Column> &columns,
                   const Placement &at)
{
    // Shared ownership, because the beforePrint closure holds the table after this call returns.
    auto table = std::make_shared<FittedTable>();
    table->detail = &detail;
    table->left = at.left;
    table->titleTop = at.titleTop;
    qsizetype titleLines = 1;
    for (const Column &c : columns)
        if (c.line == 0) titleLines = std::max(titleLines, c.title.count(u'\n') + 1);
    table->titleHeight = LineHeight * double(titleLines);
    // The header band only ever grows here, so a taller band set earlier is kept.
    header.height = std::max(header.height, at.titleTop + table->titleHeight + 1.5);
    double x = at.left;
    double secondX = at.left;
    bool twoLines = false;
    for (int i = 0; i < columns.size(); ++i) {
        const Column &c = columns.at(i);
        // The index counts every column, so second-line columns use up numbers too.
        const QString tag = at.nameTag + QString::number(i);
        ReportField *value = nullptr;
        if (c.line == 0) {
            ReportLabel *head = nullptr;
            // A column with no title gets no label; fit then sizes it by its values and footer
            // only.
            if (!c.title.isEmpty()) {
                head = header.add<ReportLabel>(QStringLiteral("qrlHead") + tag,
                                               QRectF(x, at.titleTop, c.width, table->titleHeight), c.title);
                if (at.centreTitles) head->alignment = Qt::AlignCenter;
                head->autoSize = false;
            }
            value =
                detail.add<ReportField>(QStringLiteral("qrdField") + tag, QRectF(x, 0.5, c.width, LineHeight), c.field);
            table->columns.append({head, value, c.width, c.footer});
            // The table's type size comes from the last first-line field added.
            table->pointSize = value->font.pointSizeF();
            x += c.width + Gap;
        } else {
            twoLines = true;
            constexpr double CaptionWidth = 22;
            detail.add<ReportLabel>(QStringLiteral("qrlCaption") + tag,
                                    QRectF(secondX, 0.5 + LineHeight, CaptionWidth, LineHeight),
                                    c.title + QStringLiteral(" :"));
            value =
                detail.add<ReportField>(QStringLiteral("qrdField") + tag,
                                        QRectF(secondX + CaptionWidth, 0.5 + LineHeight, c.width, LineHeight), c.field);
            // The next caption starts after this caption, its value and two gaps.
            secondX += CaptionWidth + c.width + 2 * Gap;
        }
        formatValue(*value, c);
    }
    if (twoLines) detail.height = 2 * LineHeight + 1.5;
    if (report::Report *report = header.report()) {
        // Any earlier beforePrint is kept and run first, so several tables on one report each get
        // fitted.
        auto before = report->beforePrint;
        // Without a report on the header band nothing is registered, and the columns keep their
        // designed widths.
        report->beforePrint = [before, table, report] {
            if (before) before();
            table->fit(*report);
        };
    }
    return twoLines;
}

void layOutColumns(TfrmCZP002 &form, const QList<Column> &columns, const Placement &at)
{
    // The rule under the detail follows the detail band's new two-line height.
    if (layOutColumns(*form.ColumnHeaderBand2, *form.qrbDetail, columns, at))
        form.QRShape30->geometry.moveTop(form.qrbDetail->height - 0.2);
}

Format maskedOf(const QString &field)
{
    return [field](const report::ReportRecord &r) { return report::MaskPhone(r.text(field)); };
}

Format dateOf(const QString &field)
{
    return [field](const report::ReportRecord &r) { return FormatDate8(r.text(field)); };
}

void runListPrint(TfrmZZP010 &form, const db::Query &query, const QString &pdfPath, bool preview)
{
    // The query must be copied and opened before Prepare, which needs the rows to lay out.
    form.CopyQuery(query);
    form.OpenQuery();
    form.Prepare();
    form.deliver(pdfPath, preview);
}

void addSummary(TfrmCZP002 &form, const QString &text)
{
    // The label spans the whole body width, 1.5 mm below the band's top.
    form.SummaryBand1->add<ReportLabel>(QStringLiteral("qrlTotal"), QRectF(0, 1.5, form.BodyWidth(), 5), text);
}

} // namespace framework::listprint
