/*
 * Lays out printed list columns from PrintColumn tables, supplies per-record formatters for phone
 * and date fields, and runs a list form to printer, preview or PDF. LayoutColumns fills the header
 * and detail bands that RunListPrint later prints, and AddSummary adds the totals line to the
 * summary band.
 */
#include "inquiry/ListPrint.h"

#include "common/Utils.h"

namespace inquiry
{

using report::ReportField;
using report::ReportLabel;

void LayoutColumns(TfrmCZP002 &form, const QList<PrintColumn> &columns)
{
    constexpr double LineHeight = 5;
    double x = 0;
    double secondX = 0;
    bool twoLines = false;
    // Line-0 columns share one x, with the header above the value; a column with any other line
    // goes on the second detail row behind a 22 mm caption. With widths 20 and 30, headers start
    // at 0 and 21 and the next column at 52; a second-row column of width 30 moves the next one 54
    // to the right.
    for (int i = 0; i < columns.size(); ++i) {
        const PrintColumn &c = columns[i];
        ReportField *value = nullptr;
        if (c.line == 0) {
            auto *head = form.ColumnHeaderBand2->add<ReportLabel>(QStringLiteral("qrlHead%1").arg(i),
                                                                  QRectF(x, 1.5, c.width, LineHeight), c.title);
            head->alignment = Qt::AlignCenter;
            value = form.qrbDetail->add<ReportField>(QStringLiteral("qrdField%1").arg(i),
                                                     QRectF(x, 0.5, c.width, LineHeight), c.field);
            x += c.width + 1;
        } else {
            twoLines = true;
            constexpr double CaptionWidth = 22;
            form.qrbDetail->add<ReportLabel>(QStringLiteral("qrlCaption%1").arg(i),
                                             QRectF(secondX, 0.5 + LineHeight, CaptionWidth, LineHeight),
                                             c.title + QStringLiteral(" :"));
            value = form.qrbDetail->add<ReportField>(
                QStringLiteral("qrdField%1").arg(i),
                QRectF(secondX + CaptionWidth, 0.5 + LineHeight, c.width, LineHeight), c.field);
            secondX += CaptionWidth + c.width + 2;
        }
        value->alignment = c.alignment;
        value->displayFormat = c.displayFormat;
        value->formatter = c.formatter;
    }
    if (twoLines) {
        // Two rows make the detail band 11.5 mm high, and the shape is moved to 11.3, just above
        // the band's bottom edge.
        form.qrbDetail->height = 2 * LineHeight + 1.5;
        form.QRShape30->geometry.moveTop(form.qrbDetail->height - 0.2);
    }
}

std::function<QString(const report::ReportRecord &)> MaskedPhoneOf(const QString &field)
{
    // The field name is captured by value, and formatting happens for each record at print time.
    return [field](const report::ReportRecord &r) { return report::MaskPhone(r.text(field)); };
}

std::function<QString(const report::ReportRecord &)> DateOf(const QString &field)
{
    return [field](const report::ReportRecord &r) { return FormatDate8(r.text(field)); };
}

void RunListPrint(TfrmZZP010 &form, const db::Query &query, const QString &pdfPath, bool preview)
{
    // The query is copied and opened before Prepare; a non-empty PDF path takes precedence over
    // preview.
    form.CopyQuery(query);
    form.OpenQuery();
    form.Prepare();
    if (!pdfPath.isEmpty())
        form.ExportPdf(pdfPath);
    else if (preview)
        form.Preview();
    else
        form.Print();
}

void AddSummary(TfrmCZP002 &form, const QString &text)
{
    form.SummaryBand1->add<ReportLabel>(QStringLiteral("qrlTotal"), QRectF(0, 1.5, form.BodyWidth(), 5), text);
}

} // namespace inquiry
