#include "framework/kit/ListPrint.h"

#include "common/Utils.h"
#include "platform/print/Report.h"

#include <algorithm>

namespace framework::listprint
{

using report::ReportField;
using report::ReportLabel;

namespace
{

// The value's box as the column and its kind have it.
void formatValue(ReportField &value, const Column &c)
{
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
        [[fallthrough]];
    case ColumnKind::Number:
        value.alignment = Qt::AlignRight | Qt::AlignVCenter;
        break;
    }
}

} // namespace

bool layOutColumns(report::ReportBand &header, report::ReportBand &detail, const QList<Column> &columns,
                   const Placement &at)
{
    constexpr double LineHeight = 5;
    constexpr double Gap = 1;
    header.height = std::max(header.height, at.titleTop + LineHeight + 1.5);
    double x = at.left;
    double secondX = at.left;
    bool twoLines = false;
    for (int i = 0; i < columns.size(); ++i) {
        const Column &c = columns.at(i);
        const QString tag = at.nameTag + QString::number(i);
        ReportField *value = nullptr;
        if (c.line == 0) {
            if (!c.title.isEmpty()) {
                auto *head = header.add<ReportLabel>(QStringLiteral("qrlHead") + tag,
                                                     QRectF(x, at.titleTop, c.width, LineHeight), c.title);
                if (at.centreTitles) head->alignment = Qt::AlignCenter;
            }
            value =
                detail.add<ReportField>(QStringLiteral("qrdField") + tag, QRectF(x, 0.5, c.width, LineHeight), c.field);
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
            secondX += CaptionWidth + c.width + 2 * Gap;
        }
        formatValue(*value, c);
    }
    if (twoLines) detail.height = 2 * LineHeight + 1.5;
    return twoLines;
}

void layOutColumns(TfrmCZP002 &form, const QList<Column> &columns, const Placement &at)
{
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
    form.CopyQuery(query);
    form.OpenQuery();
    form.Prepare();
    form.deliver(pdfPath, preview);
}

void addSummary(TfrmCZP002 &form, const QString &text)
{
    form.SummaryBand1->add<ReportLabel>(QStringLiteral("qrlTotal"), QRectF(0, 1.5, form.BodyWidth(), 5), text);
}

} // namespace framework::listprint
