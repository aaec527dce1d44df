#include "inquiry/TeeSheetPrint.h"

#include "common/Utils.h"
#include "platform/print/Report.h"

namespace inquiry
{

QString playDateName(const QString &date8)
{
    return date8.left(4) + QStringLiteral("년 ") + date8.mid(4, 2) + QStringLiteral("월 ") + date8.mid(6, 2) +
           QStringLiteral("일  ") + GetWeekdayName(date8);
}

report::ReportBand *addPlayDateBand(report::Report &report, const QString &name, const QString &caption,
                                    const QString &field)
{
    using report::ReportField;
    using report::ReportLabel;
    report::ReportBand *band = report.addBand(report::BandKind::GroupHeader, QStringLiteral("qrbDate"), 8);
    band->groupField = QStringLiteral("USE_DATE");
    band->forceNewPage = true;
    band->add<ReportField>(QStringLiteral("qrdDate"), QRectF(0, 1, 70, 6), QStringLiteral("USE_DATE_NAME"));
    band->add<ReportLabel>(QStringLiteral("qrlTot"), QRectF(80, 1, 10, 6), QStringLiteral("총 :"));
    band->add<ReportField>(QStringLiteral("qrdTot"), QRectF(90, 1, 15, 6), QStringLiteral("TOT_CNT"));
    band->add<ReportLabel>(QStringLiteral("qrl") + name, QRectF(110, 1, 12, 6), caption);
    band->add<ReportField>(QStringLiteral("qrd") + name, QRectF(122, 1, 15, 6), field);
    return band;
}

} // namespace inquiry
