/*
 * Shows, for corporate members whose name matches a configured part, their room allowance, the
 * days used and left, and the G and S rooms held on each day number of a period. cas120Columns
 * lays out five member columns and 62 day columns whose names the SQL builders repeat.
 * LiveReservations is the shared FROM and WHERE for usage, which weights whole reservations, and
 * for nights, which spreads reservation nights over the day columns. cas120Statement joins both to
 * members and allowances, and bbtSearchClick checks the period, binds the four parameters and lets
 * the base run the query.
 */
#include "inquiry/CAS120.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Alignments.h"
#include "framework/kit/Builders.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QSettings>

namespace
{

using framework::align::Right;

// Two-digit day text: 7 gives "07" and 31 gives "31".
QString day(int d)
{
    return QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
}

QList<widgets::GridColumn> cas120Columns()
{
    QList<widgets::GridColumn> out{
        {.title = QStringLiteral("회원번호"), .fieldName = QStringLiteral("MEMBER_NO"), .width = 85},
        {.title = QStringLiteral("구분"), .fieldName = QStringLiteral("COMMODITY_TYPE"), .width = 40},
        {.title = QStringLiteral("맘수"),
         .fieldName = QStringLiteral("HANDO_CNT"),
         .width = 50,
         .alignment = Right,
         .footer = widgets::FooterKind::Sum},
        {.title = QStringLiteral("사용일수"),
         .fieldName = QStringLiteral("USE_DAYS"),
         .width = 70,
         .alignment = Right,
         .visible = false},
        {.title = QStringLiteral("잔여일수"),
         .fieldName = QStringLiteral("REMAIN_DAYS"),
         .width = 70,
         .alignment = Right},
    };
    // 31 days times the two room types gives 62 columns, G_01, S_01 through S_31, each pair under
    // its day's header. These names must match the aliases built in nights and cas120Statement.
    for (int d = 1; d <= 31; ++d) {
        for (const char *type : {"G", "S"}) {
            out.push_back({.title = QString::fromLatin1(type),
                           .fieldName = QString::fromLatin1(type) + u'_' + day(d),
                           .width = 28,
                           .alignment = Right,
                           .groupTitle = day(d)});
        }
    }
    return out;
}

// The corporate member's live reservations at the family hotel that start
// today or later, as joined to their memberships.
const QString LiveReservations =
    QStringLiteral("FROM CA010MS a\n"
                   "   JOIN AA010MS c ON SUBSTR(c.MEMBER_NO, 1, 8) = SUBSTR(a.MEMBER_NO, 1, 8)\n"
                   "%1"
                   "  WHERE a.STATUS_CODE IN ('R', 'U') AND a.UPJANG_CODE = '1002' AND a.CHECKIN_DATE >= :today\n"
                   "    AND SUBSTR(a.MEMBER_NO, 1, 8) IN (SELECT SUBSTR(x.MEMBER_NO, 1, 8) FROM BA010MS x\n"
                   "                                       WHERE x.MEMBER_NAME LIKE :member_name)\n");

// Each reservation with a night in the period counts its nights x rooms x
// the room type's weight once, however many of its nights fall inside.
QString usage()
{
    // An E commodity weighs 1 for any room type; otherwise S weighs 1, G 2, R 3 and any other type
    // 0. A G reservation of 2 nights and 3 rooms adds 2 x 3 x 2 = 12, with its full nights counted
    // even when only one of them falls in the period.
    return QStringLiteral(
               "(SELECT SUBSTR(a.MEMBER_NO, 1, 8) AS MEMBER8,\n"
               "        SUM(a.NIGHTS * a.ROOM_CNT * CASE WHEN c.COMMODITY_TYPE = 'E' THEN 1 WHEN a.ROOM_TYPE = 'S' "
               "THEN 1\n"
               "                                         WHEN a.ROOM_TYPE = 'G' THEN 2 WHEN a.ROOM_TYPE = 'R' THEN 3 "
               "ELSE 0 END) AS USED\n  ") +
           LiveReservations.arg(QString()) +
           QStringLiteral("    AND EXISTS (SELECT 1 FROM CA011DT b WHERE b.RSV_NO = a.RSV_NO\n"
                          "                AND b.USE_DATE >= :date_from AND b.USE_DATE <= :date_to)\n"
                          "  GROUP BY SUBSTR(a.MEMBER_NO, 1, 8)) u");
}

// Rooms of type G and S held on each day of the month, from the nights in the period.
QString nights()
{
    QStringList sums;
    // Each sum picks nights by characters 7 and 8 of the yyyymmdd use date, so in a period
    // spanning two months the nights on the same day number add into one column.
    for (int d = 1; d <= 31; ++d)
        for (const char *type : {"G", "S"})
            sums << QStringLiteral("SUM(CASE WHEN a.ROOM_TYPE = '%1' AND SUBSTR(b.USE_DATE, 7, 2) = '%2' "
                                   "THEN a.ROOM_CNT ELSE 0 END) AS %1_%2")
                        .arg(QString::fromLatin1(type), day(d));
    // The %1 slot of LiveReservations takes the join to the nightly rows here, while usage leaves
    // it empty and tests those rows with EXISTS instead.
    return QStringLiteral("(SELECT SUBSTR(a.MEMBER_NO, 1, 8) AS MEMBER8,\n        ") +
           sums.join(QStringLiteral(",\n        ")) + QStringLiteral("\n  ") +
           LiveReservations.arg(QStringLiteral("   JOIN CA011DT b ON b.RSV_NO = a.RSV_NO\n")) +
           QStringLiteral("    AND b.USE_DATE >= :date_from AND b.USE_DATE <= :date_to\n"
                          "  GROUP BY SUBSTR(a.MEMBER_NO, 1, 8)) n");
}

QString cas120Statement()
{
    // Only members with an allowance row or some usage survive the WHERE. Remaining days are the
    // allowance less the recorded use less the period's usage: 20 - 5 - 12 gives 3.
    QStringList days;
    // COALESCE turns a member with no nights in the period into zeros rather than NULLs.
    for (int d = 1; d <= 31; ++d)
        for (const char *type : {"G", "S"})
            days << QStringLiteral("COALESCE(n.%1_%2, 0) AS %1_%2").arg(QString::fromLatin1(type), day(d));
    // The allowance of the period "34" for kind of day "04"; the days recorded
    // as used plus the reservations of the period.
    // Wrapped so that the order and the title sort name result columns only.
    return QStringLiteral(
               "SELECT * FROM (\nSELECT m.MEMBER_NO, c.COMMODITY_TYPE, COALESCE(q.HANDO_CNT, 0) AS HANDO_CNT,\n"
               "       COALESCE(q.USE_CNT, 0) + COALESCE(u.USED, 0) AS USE_DAYS,\n"
               "       COALESCE(q.HANDO_CNT, 0) - COALESCE(q.USE_CNT, 0) - COALESCE(u.USED, 0) AS "
               "REMAIN_DAYS,\n       ") +
           days.join(QStringLiteral(", ")) +
           QStringLiteral("\nFROM BA010MS m\n"
                          "LEFT JOIN AA010MS c ON SUBSTR(c.MEMBER_NO, 1, 8) = SUBSTR(m.MEMBER_NO, 1, 8)\n"
                          "LEFT JOIN CD010MS q ON SUBSTR(q.MEMBER_NO, 1, 8) = SUBSTR(m.MEMBER_NO, 1, 8)\n"
                          "                   AND q.ANNUAL = '34' AND q.USE_CODE = '04'\n"
                          "LEFT JOIN ") +
           usage() + QStringLiteral(" ON u.MEMBER8 = SUBSTR(m.MEMBER_NO, 1, 8)\nLEFT JOIN ") + nights() +
           QStringLiteral(
               " ON n.MEMBER8 = SUBSTR(m.MEMBER_NO, 1, 8)\n"
               "WHERE m.MEMBER_NAME LIKE :member_name AND (q.MEMBER_NO IS NOT NULL OR u.MEMBER8 IS NOT NULL)) x");
}

} // namespace

TfrmCAS120::TfrmCAS120(QWidget *parent) : TfrmCZS010(parent)
{
    using framework::make;
    setObjectName(QStringLiteral("frmCAS120"));
    setWindowTitle(QStringLiteral("법인 객실 할당 사용 현황"));
    // Main.ini is read from the executable's folder; a missing key gives an empty name.
    const QSettings ini(shared::ExePath + QStringLiteral("Main.ini"), QSettings::IniFormat);
    CorporateName = ini.value(QStringLiteral("CAS120/MEMBER_NAME")).toString().trimmed();
    // The period widgets are built on panSearch before the form row places them.
    buildPeriodField(panSearch);
    framework::FormBuilder form(searchFields);
    addPeriodField(form, QStringLiteral("* 조회일자")).stretch();
    rgrGrid->setColumns(cas120Columns());
    // The base may not create both buttons, hence the null check.
    for (QWidget *w : {static_cast<QWidget *>(bbtPrint), static_cast<QWidget *>(bbtPreview)})
        if (w) w->hide();
}

void TfrmCAS120::FormShow()
{
    TfrmCZS010::FormShow();
    // The thirty-day period is set after the base show has run.
    setPeriodDays(30);
}

void TfrmCAS120::bbtSearchClick()
{
    // The unmasked digit texts are what get bound as :date_from and :date_to below.
    const QString from = wmeFrom->unmaskedText(), to = wmeTo->unmaskedText();
    checkPeriod(QStringLiteral("시작일자을(를) 정확히 입력하십시오."),
                QStringLiteral("종료일자을(를) 정확히 입력하십시오."));

    // The last line is the ORDER BY slot the title sort replaces.
    qryQuery.setSql(cas120Statement() + QStringLiteral("\nORDER BY REMAIN_DAYS DESC, MEMBER_NO"));
    QString today;
    today = GetToday();
    // Check-in dates compared with today as the same yyyymmdd text.
    qryQuery.setParam(QStringLiteral("today"), today);
    qryQuery.setParam(QStringLiteral("date_from"), from);
    qryQuery.setParam(QStringLiteral("date_to"), to);
    // Wrapped in % on both sides for a part match; an empty name gives '%%', which matches any
    // non-null member name.
    qryQuery.setParam(QStringLiteral("member_name"), u'%' + CorporateName + u'%');
    TfrmCZS010::bbtSearchClick();
    // Recalculated after the base search has loaded the rows, so the sum covers the new result.
    rgrGrid->recalcFooters(); // the allowance total
}
