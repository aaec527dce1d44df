/*
 * Runs a two-level lottery list print: the base report's master rows, with the rows of a second
 * query printed under each one through a subdetail band linked by a field.
 */
#include "lottery/LotPrint.h"

#include "platform/db/Query.h"
#include "platform/print/Report.h"

namespace lottery
{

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
    // Cleared first so that a run without qrySub, or a second run, keeps no rows from before.
    cdsSub.clear();
    if (qrySub) {
        qrySub->close();
        qrySub->open();
        cdsSub = report::ReportData::fromQuery(*qrySub);
        qrySub->close();
    }
    qrbSub->linkTo(&cdsSub, masterField, subField);
    Prepare();
    deliver(pdfPath, preview);
}

} // namespace lottery
