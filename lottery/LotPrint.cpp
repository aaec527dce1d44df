#include "lottery/LotPrint.h"

#include "common/Utils.h"
#include "platform/db/Query.h"
#include "platform/print/Report.h"

#include <algorithm>

using report::ReportField;
using report::ReportLabel;

namespace lottery::print
{

Format masked(const QString &field)
{
    return [field](const report::ReportRecord &r) { return report::MaskPhone(r.text(field)); };
}

Format date(const QString &field)
{
    return [field](const report::ReportRecord &r) { return FormatDate8(r.text(field)); };
}

void layOut(report::ReportBand &header, double top, report::ReportBand &band, const QList<Column> &columns, double left)
{
    header.height = std::max(header.height, top + 6.5);
    for (int i = 0; i < columns.size(); ++i) {
        const Column &c = columns.at(i);
        const QString suffix = band.objectName() + QString::number(i);
        if (!c.title.isEmpty())
            header.add<ReportLabel>(QStringLiteral("qrlHead") + suffix, QRectF(left, top, c.width - 1, 5), c.title);
        auto *field =
            band.add<ReportField>(QStringLiteral("qrdField") + suffix, QRectF(left, 0.5, c.width - 1, 5), c.field);
        field->formatter = c.formatter;
        left += c.width;
    }
}

} // namespace lottery::print

LotListPrint::LotListPrint(const QString &empNo, db::Database *database, const QString &name, const QString &title)
    : TfrmCZP002(empNo, database)
{
    setObjectName(name);
    qrlTitle->caption = title;
    if (database) qrySub = std::make_unique<db::Query>(*database);
    qrbSub = qrpReport->addBand(report::BandKind::SubDetail, QStringLiteral("qrbSub"), 5.5);
    qrbSub->printIfEmpty = true;
}

void LotListPrint::Run(const QString &masterField, const QString &subField, const QString &pdfPath, bool preview)
{
    OpenQuery();
    cdsSub.clear();
    if (qrySub) {
        qrySub->close();
        qrySub->open();
        cdsSub = report::ReportData::fromQuery(*qrySub);
        qrySub->close();
    }
    qrbSub->linkTo(&cdsSub, masterField, subField);
    Prepare();
    if (!pdfPath.isEmpty())
        ExportPdf(pdfPath);
    else if (preview)
        Preview();
    else
        Print();
}
