/*
 * Builds the parts the tee-sheet prints share. `playDateName` turns an eight-character date into
 * its caption, and `TeeCounts` gathers slot totals per date and per date, part and course, which
 * `lineHead` turns into the first values of each report line. `addPlayDateBand` and
 * `TeeSheetPrint::addBands` lay out the group bands: the date first, then the part, whose key
 * `lineHead` builds. The constructor switches off the list base's own condition labels, column
 * header and summary so that only these bands print.
 */
#include "inquiry/TeeSheetPrint.h"

#include "common/Utils.h"
#include "platform/print/Report.h"

namespace inquiry
{

// Takes the year from characters 0–3, the month from 4–5 and the day from 6–7, then adds two
// spaces and the weekday from `GetWeekdayName`; the input must be yyyymmdd.
QString playDateName(const QString &date8)
{
    return date8.left(4) + QStringLiteral("년 ") + date8.mid(4, 2) + QStringLiteral("월 ") + date8.mid(6, 2) +
           QStringLiteral("일  ") + GetWeekdayName(date8);
}

// Each slot adds to its date's counts and to its (date, part, course) counts, so the date total is
// the sum over all parts and courses. `operator[]` creates a zeroed entry on first use. For
// example, three slots on a date, two of them counted, give total 3 and counted 2.
void TeeCounts::add(const QString &date, const QString &part, const QString &course, bool counted)
{
    for (Counts *c : {&m_perDate[date], &m_perCourse[{date, part, course}]}) {
        ++c->total;
        if (counted) ++c->counted;
    }
}

QVariantList TeeCounts::lineHead(const QString &date, const QString &part) const
{
    // `value()` returns a zeroed `Counts` for a missing key, so a part with no slots on "OC"
    // prints 0 and 0 rather than failing.
    const Counts day = m_perDate.value(date), ic = m_perCourse.value({date, part, IC}),
                 oc = m_perCourse.value({date, part, OC});
    // PART_KEY joins the date and the part with '|'. Part 1 on two different dates therefore forms
    // two groups, and the part band breaks at each new date as well.
    return {date, playDateName(date), day.total,  day.counted, date + u'|' + part,
            part, ic.total,           ic.counted, oc.total,    oc.counted};
}

report::ReportBand *addPlayDateBand(report::Report &report, const QString &name, const QString &caption,
                                    const QString &field)
{
    using report::ReportField;
    using report::ReportLabel;
    // Groups on USE_DATE, and forceNewPage starts each play date on its own page.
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

TeeSheetPrint::TeeSheetPrint(const QString &empNo, db::Database &database, QObject *parent)
    : TfrmCZP020(empNo, nullptr, parent), m_database(database)
{
    for (report::ReportLabel *label : {qrlSearchDuration, qrlSearch, qrlSearchSort})
        label->enabled = false;
    ColumnHeaderBand1->enabled = false;
    SummaryBand1->enabled = false;
}

void TeeSheetPrint::addBands(const QString &name, const QString &caption, const QString &field, double partWidth,
                             const QList<std::pair<QString, double>> &footer)
{
    using report::ReportField;
    using report::ReportLabel;
    // Bands in the order they group: the play date, then its parts.
    qrbDate = addPlayDateBand(*qrpReport, name, caption, field);
    qrbPart = qrpReport->addBand(report::BandKind::GroupHeader, QStringLiteral("qrbPart"), 7);
    qrbPart->groupField = QStringLiteral("PART_KEY");
    auto *part =
        qrbDetail->add<ReportField>(QStringLiteral("qrdBu"), QRectF(0, 0.5, partWidth, 5), QStringLiteral("BU_CODE"));
    // Prints "<BU_CODE>부" only on the first row of each PART_KEY run. It checks this by comparing
    // the row with the one before it, and row 0 always counts as first; every later row of the
    // part prints blank.
    part->formatter = [](const report::ReportRecord &r) {
        const int row = r.row();
        const bool first = row == 0 || r.data()->value(row - 1, QStringLiteral("PART_KEY")) !=
                                           r.data()->value(row, QStringLiteral("PART_KEY"));
        return first ? r.text(QStringLiteral("BU_CODE")) + QStringLiteral("부") : QString();
    };
    qrbPartFooter = qrpReport->addBand(report::BandKind::GroupFooter, QStringLiteral("qrbPartFooter"), 7);
    qrbPartFooter->groupField = QStringLiteral("PART_KEY");
    // Each footer item is 12 wide at its own left edge. A name ending in "CNT" becomes a field
    // bound to that column, and any other name is printed as a label whose text is the name
    // itself.
    for (int i = 0; i < footer.size(); ++i) {
        const QRectF at(footer[i].second, 1, 12, 5);
        if (footer[i].first.endsWith(QLatin1String("CNT")))
            qrbPartFooter->add<ReportField>(QStringLiteral("qrdFoot%1").arg(i), at, footer[i].first);
        else
            qrbPartFooter->add<ReportLabel>(QStringLiteral("qrlFoot%1").arg(i), at, footer[i].first);
    }
}

} // namespace inquiry
