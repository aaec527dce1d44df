/*
 * Lays out list print columns in fixed widths: each column gets a header label and a detail field
 * at the same left edge, and maskedOf and dateOf supply formatters that read a named field of the
 * record.
 */
#include "framework/kit/PrintColumns.h"

#include "common/Utils.h"
#include "platform/print/Report.h"

namespace framework
{

PrintFormat maskedOf(const QString &field)
{
    return [field](const report::ReportRecord &r) { return report::MaskPhone(r.text(field)); };
}

PrintFormat dateOf(const QString &field)
{
    return [field](const report::ReportRecord &r) { return FormatDate8(r.text(field)); };
}

void layOutColumns(TfrmCZP002 &form, const QList<PrintColumn> &columns)
{
    double left = 0;
    for (int i = 0; i < columns.size(); ++i) {
        const PrintColumn &c = columns.at(i);
        form.ColumnHeaderBand2->add<report::ReportLabel>(QStringLiteral("qrlHead%1").arg(i),
                                                         QRectF(left, 1, c.width - 1, 5), c.title);
        auto *field = form.qrbDetail->add<report::ReportField>(QStringLiteral("qrdField%1").arg(i),
                                                               QRectF(left, 0.5, c.width - 1, 5), c.field);
        field->formatter = c.formatter;
        left += c.width;
    }
}

} // namespace framework
