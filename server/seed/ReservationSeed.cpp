// "reservations": what the reservation entry shows about the demo members:
// past, cancelled and future hotel reservations with their nights, stays and
// charges, entitlements and their use, consultation notes, a restriction, a
// company, a gondola ticket, events, corporate allotments, the rooms each
// hotel offers and the codes the entry's combos read. Invented data, dates
// relative to the server's today.
#include "server/Numbers.h"
#include "server/procedures/Members.h"
#include "server/procedures/Pricing.h"
#include "server/procedures/Usage.h"
#include "server/seed/Bookings.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace server::seeds
{
namespace
{

// Compact yyyyMMdd form, matching how the tables store dates. Comparing two such strings therefore
// orders the dates in time, which add relies on for its calendar check.
QString d8(const QDate &d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

// A typed NULL string, bound where a column should stay NULL.
QVariant nullText()
{
    return QVariant(QMetaType(QMetaType::QString));
}

// Runs one statement that takes no parameters.
void exec(db::Database &db, const QString &sql)
{
    db::Query(db, sql).execSql();
}

// Inserts the codes the entry's combos read, each skipped if its HEAD and DETAIL already exist, so
// existing values win and a rerun inserts nothing. It then refreshes the counting windows, fills
// defaults on some guest types, and copies room rates for guest types that lack them.
void codes(db::Database &db, const QDate &today)
{
    // A nullptr field is written as NULL through the text lambda below.
    struct Code {
        const char *head, *detail, *name, *item1, *item2, *item3, *item4;
    };
    // The two C0090 rows are inserted without items. Their ITEM1..ITEM3 are set by the window
    // updates that follow.
    static const Code rows[] = {
        {"Z0006", "031", "골프회원숙박", "Y", nullptr, nullptr, nullptr},
        {"Z0006", "032", "골프회원Comp", "Y", nullptr, nullptr, nullptr},
        {"Z0006", "120", "가족호텔우대", "Y", nullptr, nullptr, nullptr},
        {"Z0006", "410", "객실우대", "Y", nullptr, nullptr, nullptr},
        {"Z0006", "412", "객실우대B", "Y", nullptr, nullptr, nullptr},
        {"Z0006", "420", "객실우대C", "Y", nullptr, nullptr, nullptr},
        {"Z0006", "500", "우대권", "Y", nullptr, nullptr, nullptr},
        {"Z0006", "701", "골프패키지", "Y", nullptr, nullptr, nullptr},
        {"Z0006", "812", "숙박권", "Y", nullptr, nullptr, nullptr},
        {"C0006", "01", "개인", "Y", nullptr, nullptr, nullptr},
        {"C0006", "02", "회원", "Y", nullptr, nullptr, nullptr},
        {"C0006", "03", "법인", "Y", nullptr, nullptr, nullptr},
        {"DA007", "FIT", "개인고객", "Y", nullptr, nullptr, nullptr},
        {"DA007", "MBR", "회원고객", "Y", nullptr, nullptr, nullptr},
        {"DA007", "CRP", "법인고객", "Y", nullptr, nullptr, nullptr},
        {"Z0030", "IND", "개인", "Y", nullptr, nullptr, nullptr},
        {"Z0030", "MEM", "회원", "Y", nullptr, nullptr, nullptr},
        {"Z0030", "COR", "법인", "Y", nullptr, nullptr, nullptr},
        {"DA008", "BAR", "기본요금", "Y", nullptr, nullptr, nullptr},
        {"DA008", "MEM", "회원요금", "Y", nullptr, nullptr, nullptr},
        {"DA008", "COR", "법인요금", "Y", nullptr, nullptr, nullptr},
        {"Z0001", "KOR", "대한민국", "Y", "01", nullptr, nullptr},
        {"Z0001", "JPN", "일본", "Y", "02", nullptr, nullptr},
        {"Z0001", "USA", "미국", "Y", "03", nullptr, nullptr},
        {"C0014", "02", "전용객실", "Y", nullptr, nullptr, nullptr},
        {"C0014", "03", "법인전용", "Y", nullptr, nullptr, nullptr},
        {"A0041", "11", "솔봉상사", "5", "5", "2", "0"},
        {"A0041", "12", "은하전자", "3", "3", "1", "1"},
        {"A0041", "13", "누리건설", "0", "4", "0", "0"},
        {"A0041", "14", "새솔제약", "2", "2", "0", "0"},
        {"A0041", "15", "한빛금융", "2", "2", "0", "0"},
        {"B0016", "01", "이용제한", "Y", nullptr, nullptr, nullptr},
        {"B0016", "02", "카드사용정지", "Y", nullptr, nullptr, nullptr},
        {"F0001", "01", "세미나", "Y", nullptr, nullptr, nullptr},
        {"F0001", "02", "웨딩", "Y", nullptr, nullptr, nullptr},
        {"DA001", "1", "정상", "Y", nullptr, nullptr, nullptr},
        {"DA001", "2", "얼리", "Y", nullptr, nullptr, nullptr},
        {"C0090", "01", "숙박권·우대권 집계기간", nullptr, nullptr, nullptr, nullptr},
        {"C0090", "02", "직원추천 집계기간", nullptr, nullptr, nullptr, nullptr},
    };
    // Prepared once, with every parameter rebound for each row.
    db::Query q(db, QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4) "
                                   "VALUES (:H, :D, :N, :I1, :I2, :I3, :I4) ON CONFLICT (HEAD, DETAIL) DO NOTHING"));
    // Maps a nullptr item to NULL and decodes the rest as UTF-8.
    auto text = [](const char *s) { return s ? QVariant(QString::fromUtf8(s)) : nullText(); };
    for (const Code &c : rows) {
        q.setParam(QStringLiteral("H"), text(c.head));
        q.setParam(QStringLiteral("D"), text(c.detail));
        q.setParam(QStringLiteral("N"), text(c.name));
        q.setParam(QStringLiteral("I1"), text(c.item1));
        q.setParam(QStringLiteral("I2"), text(c.item2));
        q.setParam(QStringLiteral("I3"), text(c.item3));
        q.setParam(QStringLiteral("I4"), text(c.item4));
        q.execSql();
    }
    // The counting windows of this season (the entry keeps its own figures when these are missing).
    const int y = today.month() == 12 ? today.year() + 1 : today.year();
    // These are updates, not inserts, so the windows are recomputed on every run even when the
    // rows already existed.
    db::Query window(db, QStringLiteral("UPDATE ZX010MS SET ITEM1 = :F, ITEM2 = :T, ITEM3 = :L "
                                        "WHERE HEAD = 'C0090' AND DETAIL = :D"));
    window.setParam(QStringLiteral("D"), QStringLiteral("01"));
    window.setParam(QStringLiteral("F"), QString::number(y - 1) + QStringLiteral("1201"));
    window.setParam(QStringLiteral("T"), QString::number(y) + QStringLiteral("1130"));
    window.setParam(QStringLiteral("L"), nullText());
    window.execSql();
    // F keeps the value bound above, so window 02 starts on the same first of December and ends on
    // the 28th of February of y, with ITEM3 set to "9".
    window.setParam(QStringLiteral("D"), QStringLiteral("02"));
    window.setParam(QStringLiteral("T"), QString::number(y) + QStringLiteral("0228"));
    window.setParam(QStringLiteral("L"), QStringLiteral("9"));
    window.execSql();
    // Fills these four items only on the six listed guest types, and only where ITEM13 is still
    // NULL, so values already set are kept.
    exec(db, QStringLiteral("UPDATE ZX010MS SET ITEM11 = 'IND', ITEM13 = 'FIT', ITEM14 = 'BAR', ITEM15 = '01' "
                            "WHERE HEAD = 'Z0006' AND DETAIL IN ('120', '410', '412', '420', '500', '812') "
                            "AND ITEM13 IS NULL"));
    // Guest types named after the price table was laid take the general
    // guest's room rates, so a stay of any of them prices.
    exec(db, QStringLiteral("INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, "
                            "MENU_ITEM4, MENU_ITEM5, DATE_FROM, DATE_TO, MENU_NAME, MENU_GUBUN_CODE, TAX_YN, "
                            "UNIT_AMT, USE_YN, U_EMP_NO, U_DATE) SELECT P.UPJANG_CODE, P.MENU_CODE, P.MENU_ITEM1, "
                            "Z.DETAIL, P.MENU_ITEM3, P.MENU_ITEM4, P.MENU_ITEM5, P.DATE_FROM, P.DATE_TO, P.MENU_NAME, "
                            "P.MENU_GUBUN_CODE, P.TAX_YN, P.UNIT_AMT, P.USE_YN, P.U_EMP_NO, P.U_DATE FROM JB010MS P "
                            "JOIN ZX010MS Z ON Z.HEAD = 'Z0006' AND Z.ITEM1 = 'Y' AND Z.DETAIL > ' ' "
                            "WHERE P.MENU_CODE = 'D1001' AND P.MENU_ITEM2 = '201' AND NOT EXISTS (SELECT 1 FROM "
                            "JB010MS X WHERE X.MENU_CODE = 'D1001' AND X.MENU_ITEM2 = Z.DETAIL)"));
}

// The rooms themselves, as many of each type, view and stock as the stock
// sells: numbered by building (its first two digits), floor (one per room
// type) and room, the members' stock first.
void roomMaster(db::Database &db)
{
    // Floor digit per place and room type. Combinations not listed here default to floor 1.
    static const QHash<QString, int> floors = {{QStringLiteral("1001DX"), 3},
                                               {QStringLiteral("1001TW"), 4},
                                               {QStringLiteral("1001S"), 5},
                                               {QStringLiteral("1002S"), 1},
                                               {QStringLiteral("1002G"), 2}};
    // New room rows go to DZ020MS, the same table the member seed put the two exclusive rooms in.
    BulkInsert rooms(db, QStringLiteral("DZ020MS"),
                     {QStringLiteral("ROOM_NO"), QStringLiteral("UPJANG_CODE"), QStringLiteral("ROOM_TYPE"),
                      QStringLiteral("ROOM_VIEW"), QStringLiteral("EXCLUSIVE_CODE")});
    // Room numbers that already exist are collected so they are not inserted again. Numbering
    // still moves past them.
    db::Query known(db, QStringLiteral("SELECT ROOM_NO FROM DZ020MS"));
    QSet<QString> taken;
    for (known.open(); !known.eof(); known.next())
        taken << known.asString(0);
    known.close();
    // One group per place, type, view and member or owner stock. MAX(USE_CNT) over all dates is
    // the most rooms that group ever sells on one day, and that many rooms are created. The ORDER
    // BY fixes numbering so that stock "01" of a type and view is numbered before stock "02" on
    // the same floor.
    db::Query q(db, QStringLiteral("SELECT UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, MAX(USE_CNT) AS N FROM "
                                   "CX020MS WHERE EXCLUSIVE_CODE IN ('01', '02') GROUP BY UPJANG_CODE, ROOM_TYPE, "
                                   "ROOM_VIEW, EXCLUSIVE_CODE ORDER BY UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, "
                                   "EXCLUSIVE_CODE"));
    // The counter is per floor prefix and shared by all views and stocks on that floor, so their
    // numbers never collide.
    QHash<QString, int> next; // per building and floor
    for (q.open(); !q.eof(); q.next()) {
        const QString place = q.asString(QStringLiteral("UPJANG_CODE")).trimmed();
        const QString type = q.asString(QStringLiteral("ROOM_TYPE")).trimmed();
        const QString view = q.asString(QStringLiteral("ROOM_VIEW")).trimmed();
        // Place "1001" uses building "11" for view "02" and "10" for other views. Place "1002"
        // uses "01". Any other place uses its last digit plus "0", so "1003" becomes "30".
        const QString building = place == QLatin1String("1001")
                                     ? (view == QLatin1String("02") ? QStringLiteral("11") : QStringLiteral("10"))
                                 : place == QLatin1String("1002") ? QStringLiteral("01")
                                                                  : place.right(1) + QStringLiteral("0");
        // Example: place 1001, type DX, view 01 gives "10" plus floor 3, which is "103".
        const QString floor = building + QString::number(floors.value(place + type, 1));
        for (qint64 k = 0; k < q.asInt(QStringLiteral("N")); ++k) {
            // The counter is zero-padded to two digits: "10301", "10302", and so on. The fifth
            // room of that floor would be "10305", which already exists as an owner's room. It is
            // skipped, but its number stays used.
            const QString no = floor + QStringLiteral("%1").arg(++next[floor], 2, 10, QChar(u'0'));
            // An existing room keeps its own row and stock; it is not rewritten with this group's
            // exclusive code.
            if (taken.contains(no)) continue;
            rooms.add({no, place, type, view, q.asString(QStringLiteral("EXCLUSIVE_CODE"))});
        }
    }
    q.close();
    rooms.flush();
}

// Rooms of each hotel by type and view, shared out between the stocks the
// bookings sell from, each room in one stock: a quarter to the room owners
// ("02"), the rest to the members ("01", with the rooms out of order and the
// arrivals the calendar gave); the general stock ("00") keeps none. Then the
// calendar dates, business dates and guest types offered.
void places(db::Database &db, const QDate &today)
{
    // Registers each place, type and view that the calendar stock sells. Existing combinations are
    // left as they are.
    exec(db, QStringLiteral("INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) "
                            "SELECT DISTINCT UPJANG_CODE, ROOM_TYPE, ROOM_VIEW FROM CX020MS WHERE 1 = 1 "
                            "ON CONFLICT (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) DO NOTHING"));
    // The member stock takes USE_CNT − USE_CNT / 4 together with the general stock's other counts.
    // Example: USE_CNT 10 gives "01" 8 rooms and "02" 10 / 4 = 2, so the two shares add back to
    // 10.
    exec(db,
         QStringLiteral(
             "INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT, DEFECT_CNT, "
             "INVENTORY_CNT, STAY_CNT, IN_TYPE_PLAN_CNT, OUT_TYPE_PLAN_CNT, INT_RSV_YN, INT_RSV_YN_MEMBER, "
             "PKG_RSV_YN) SELECT USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, '01', USE_CNT - USE_CNT / 4, "
             "DEFECT_CNT, INVENTORY_CNT, STAY_CNT, IN_TYPE_PLAN_CNT, OUT_TYPE_PLAN_CNT, INT_RSV_YN, "
             "INT_RSV_YN_MEMBER, PKG_RSV_YN FROM CX020MS WHERE EXCLUSIVE_CODE = '00' "
             "ON CONFLICT (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE) DO NOTHING"));
    // The owners' stock takes the integer quarter, with all its other counts zero. Both inserts
    // read stock "00" before the update below zeroes it; reversing the order would give both
    // shares nothing.
    exec(db,
         QStringLiteral(
             "INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT, DEFECT_CNT, "
             "INVENTORY_CNT, STAY_CNT, IN_TYPE_PLAN_CNT, OUT_TYPE_PLAN_CNT, INT_RSV_YN, INT_RSV_YN_MEMBER, "
             "PKG_RSV_YN) SELECT USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, '02', USE_CNT / 4, 0, 0, 0, 0, 0, "
             "INT_RSV_YN, INT_RSV_YN_MEMBER, PKG_RSV_YN FROM CX020MS WHERE EXCLUSIVE_CODE = '00' "
             "ON CONFLICT (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE) DO NOTHING"));
    // Only now is the general stock emptied, after both shares have been copied from it.
    exec(db, QStringLiteral("UPDATE CX020MS SET USE_CNT = 0, DEFECT_CNT = 0, INVENTORY_CNT = 0, RINVENTORY_CNT = 0, "
                            "STAY_CNT = 0, STAY_TYPE_PLAN_CNT = 0, IN_TYPE_PLAN_CNT = 0, OUT_TYPE_PLAN_CNT = 0 "
                            "WHERE EXCLUSIVE_CODE = '00'"));
    // Must follow the split, because roomMaster sizes the rooms from the "01" and "02" rows
    // created just above.
    roomMaster(db);
    // One calendar row for each date in CX011MS.
    exec(db, QStringLiteral("INSERT INTO ZX020MS (USE_DATE) SELECT DISTINCT USE_DATE FROM CX011MS WHERE 1 = 1 "
                            "ON CONFLICT (USE_DATE) DO NOTHING"));
    // Sets each hotel's business date to today. The conflict on UPJANG_CODE keeps a date that was
    // already set.
    db::Query task(db, QStringLiteral("INSERT INTO DZ010MS (UPJANG_CODE, TASK_DATE) VALUES (:U, :D) "
                                      "ON CONFLICT (UPJANG_CODE) DO NOTHING"));
    for (const char *u : {"1001", "1002", "1003", "1004"}) {
        task.setParam(QStringLiteral("U"), QString::fromLatin1(u));
        task.setParam(QStringLiteral("D"), d8(today));
        task.execSql();
    }
    // Offers the listed Z0006 guest types at every place of type "10", at display order 100, after
    // the ones seeded with 10..80. The join only yields the listed codes that exist in ZX010MS.
    exec(db, QStringLiteral("INSERT INTO CZ020MS (UPJANG_CODE, GUEST_TYPE, DISPLAY_YN, DISPLAY_SEQ) "
                            "SELECT J.UPJANG_CODE, Z.DETAIL, 'Y', 100 FROM JA010MS J, ZX010MS Z "
                            "WHERE J.UPJANG_TYPE = '10' AND Z.HEAD = 'Z0006' "
                            "AND Z.DETAIL IN ('031', '032', '120', '402', '410', '412', '420', '500', '701', '812') "
                            "ON CONFLICT (UPJANG_CODE, GUEST_TYPE) DO NOTHING"));
}

// A room type the hotel offers (the first by code).
QString roomTypeOf(db::Database &db, const QString &place)
{
    // The lowest type code registered for the hotel in DZ022MS. Every seeded booking at that hotel
    // uses this type.
    db::Query q(db, QStringLiteral("SELECT MIN(ROOM_TYPE) AS T FROM DZ022MS WHERE UPJANG_CODE = :U"));
    q.setParam(QStringLiteral("U"), place);
    q.open();
    // "S" is used only when the query returns no row.
    return q.eof() ? QStringLiteral("S") : q.asString(QStringLiteral("T"));
}

} // namespace

// Builds "yyyy-MM-dd HH:mm:ss" for the given day and minute, then caps it at now. The cap works as
// a plain string minimum because that format sorts in time order. Example: minute 990 gives
// 16:30:00. A minute past midnight rolls over, because QTime::addSecs wraps within the day.
QString storyStamp(const QDate &day, int minuteOfDay, const QString &now)
{
    const QString at =
        QDateTime(day, QTime(0, 0).addSecs(qint64(minuteOfDay) * 60)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return std::min(at, now);
}

// m_today is the date part of now. Each buffer's column list fixes the order of the values add
// supplies for that table.
Reservations::Reservations(db::Database &db, const QString &now)
    : m_db(db), m_now(now), m_today(QDate::fromString(now.left(10), QStringLiteral("yyyy-MM-dd"))),
      m_head(db, QStringLiteral("CA010MS"),
             {QStringLiteral("RSV_NO"),         QStringLiteral("STATUS_CODE"),  QStringLiteral("ACCEPT_NO"),
              QStringLiteral("MEMBER_NO"),      QStringLiteral("USER_CODE"),    QStringLiteral("GUEST_TYPE"),
              QStringLiteral("UPJANG_CODE"),    QStringLiteral("ROOM_TYPE"),    QStringLiteral("ROOM_VIEW"),
              QStringLiteral("EXCLUSIVE_CODE"), QStringLiteral("CHECKIN_DATE"), QStringLiteral("NIGHTS"),
              QStringLiteral("CHECKOUT_DATE"),  QStringLiteral("ROOM_CNT"),     QStringLiteral("GUEST_NAME"),
              QStringLiteral("GUEST_ID_NO"),    QStringLiteral("GUEST_TEL_NO"), QStringLiteral("MOBILE_NO"),
              QStringLiteral("NATION_CODE"),    QStringLiteral("TAX_YN"),       QStringLiteral("ACCEPT_NAME"),
              QStringLiteral("ACCEPT_TEL_NO"),  QStringLiteral("RSV_WAY"),      QStringLiteral("RSV_GUBUN"),
              QStringLiteral("CHECKIN_YN"),     QStringLiteral("USE_AMT"),      QStringLiteral("TOT_AMT"),
              QStringLiteral("I_EMP_NO"),       QStringLiteral("I_DATE"),       QStringLiteral("I_IP"),
              QStringLiteral("U_EMP_NO"),       QStringLiteral("U_DATE"),       QStringLiteral("U_IP")}),
      m_nights(db, QStringLiteral("CA011DT"),
               {QStringLiteral("RSV_NO"), QStringLiteral("USE_DATE"), QStringLiteral("MENU_ITEM3"),
                QStringLiteral("SEASON_CODE"), QStringLiteral("UNIT_AMT"), QStringLiteral("HALIN_RATE"),
                QStringLiteral("USE_AMT"), QStringLiteral("MOM_OVER_YN")}),
      m_stays(db, QStringLiteral("DA010MS"),
              {QStringLiteral("MANAGE_NO"), QStringLiteral("RSV_NO"), QStringLiteral("UPJANG_CODE"),
               QStringLiteral("ROOM_NO"), QStringLiteral("ROOM_TYPE"), QStringLiteral("MEMBER_NO"),
               QStringLiteral("GUEST_NAME"), QStringLiteral("GUEST_TYPE"), QStringLiteral("USER_CODE"),
               QStringLiteral("CHECKIN_DATE"), QStringLiteral("CHECKOUT_DATE"), QStringLiteral("OUT_YN")}),
      m_charges(db, QStringLiteral("DA030MS"),
                {QStringLiteral("UPJANG_CODE"), QStringLiteral("MANAGE_NO"), QStringLiteral("RSV_NO"),
                 QStringLiteral("TASK_DATE"), QStringLiteral("UNIT_AMT")})
{
    // The first and last calendar dates in yyyyMMdd. add compares stays against them as strings.
    db::Query q(db, QStringLiteral("SELECT MIN(USE_DATE) AS F, MAX(USE_DATE) AS L FROM CX011MS"));
    q.open();
    m_firstDay = q.asString(QStringLiteral("F"));
    m_lastDay = q.asString(QStringLiteral("L"));
}

// Returns the new reservation number, or an empty string when the stay was not written.
QString Reservations::add(const Booking &b)
{
    // A stay the calendar does not cover has no rate to take (early in the
    // year, the past ones): it is not written, but keeps its number, so the
    // demo's numbers are the same whatever the day it is made.
    QString no = server::nextReservationNo(m_db);
    // The last night is checkin + nights − 1. Example: a 2-night stay from day D needs both D and
    // D+1 inside the calendar. The number drawn above is spent even when this returns early.
    if (d8(b.checkin) < m_firstDay || d8(b.checkin.addDays(b.nights - 1)) > m_lastDay) return QString();
    // Mobile number built from the reservation number: middle group 3000..8999 from its last four
    // digits, last group 1000..1999 from its last three.
    const QString mobile =
        QStringLiteral("010-%1-%2").arg(3000 + no.right(4).toInt() % 6000).arg(1000 + no.right(3).toInt());
    // Priced as the entry prices the stay, so a change that keeps the stay
    // quotes what the row shows. The stock is left open: the rooms are
    // recounted from the bookings afterwards.
    const procedures::DiscountAnswer priced =
        procedures::checkDiscount(m_db, {{QStringLiteral("aupjang_code"), b.place},
                                         {QStringLiteral("aupjang_seq"), QStringLiteral("99")},
                                         {QStringLiteral("agubun_code1"), b.roomType},
                                         {QStringLiteral("agubun_code4"), d8(b.checkin)},
                                         {QStringLiteral("agubun_code5"), QString::number(b.nights)},
                                         {QStringLiteral("agubun_code6"), QString::number(b.rooms)},
                                         {QStringLiteral("agubun_code7"), QStringLiteral("1")},
                                         {QStringLiteral("agubun_code8"), b.guestType}});
    // A rejection, or a quote missing any night, throws and leaves seedReservations before its
    // commit.
    if (!priced.accepted() || priced.nights.size() != b.nights)
        throw db::DbError(priced.message(), QStringLiteral("reservation seed ") + no);
    // Example: two nights at 100000 for one room give 200000. USE_AMT below takes the first
    // night's amount, 100000.
    qint64 total = 0;
    for (const procedures::PricedNight &n : priced.nights)
        total += n.amount * b.rooms;
    // Entered on a day before the stay, no later than today; last changed
    // when its story last moved: cancelled, marked a no-show, checked in or out.
    const int seq = no.right(4).toInt();
    // Entered the day before check-in, or today if that is earlier, then 0..22 more days back.
    // Example: check-in five days ahead and seq 30 give an entry date seven days ago.
    const QDate entered = std::min(m_today, b.checkin.addDays(-1)).addDays(-(seq % 23));
    // Entry time falls between 09:00 and 17:59, and never later than now.
    const QString made = storyStamp(entered, 9 * 60 + (seq * 37) % 540, m_now);
    QString changed = made;
    if (b.status == QLatin1String("C")) {
        const QDate until = std::min(m_today, b.checkin);
        // Halfway from entry to the earlier of today and check-in, at 16:30. The max keeps it no
        // earlier than the entry stamp. Example: ten days between them puts the cancellation on
        // the fifth day.
        changed = std::max(made, storyStamp(entered.addDays(entered.daysTo(until) / 2), 16 * 60 + 30, m_now));
    } else if (b.status == QLatin1String("N")) {
        // A no-show is marked at 07:00 on the morning after check-in.
        changed = storyStamp(b.checkin.addDays(1), 7 * 60, m_now);
    } else if (b.inHouse) {
        // A checked-out stay changes at 11:00 on its check-out day; one still in house changes at
        // 15:00 on its check-in day. Every stamp is capped at now.
        changed =
            b.out ? storyStamp(b.checkin.addDays(b.nights), 11 * 60, m_now) : storyStamp(b.checkin, 15 * 60, m_now);
    }
    // ACCEPT_NO and MEMBER_NO both hold the member, or NULL for a non-member. The view is "01" at
    // 1001 and "00" elsewhere. Every booking starts in stock "01"; ownersBookTheirOwnRooms moves
    // some of them to "02". The guest ID is "800101-1" plus the number's last five digits and a
    // check digit, twelve digits before enciphering.
    m_head.add({no,
                b.status,
                b.member.isEmpty() ? nullText() : QVariant(b.member),
                b.member.isEmpty() ? nullText() : QVariant(b.member),
                QStringLiteral("1"),
                b.guestType,
                b.place,
                b.roomType,
                b.place == QLatin1String("1001") ? QStringLiteral("01") : QStringLiteral("00"),
                QStringLiteral("01"),
                d8(b.checkin),
                b.nights,
                d8(b.checkin.addDays(b.nights)),
                b.rooms,
                b.guestName,
                server::encipherPersonal(m_db, withCheckDigit(QStringLiteral("800101-1%1").arg(no.right(5)))),
                server::encipherPersonal(m_db, mobile),
                server::encipherPersonal(m_db, mobile),
                QStringLiteral("KOR"),
                QStringLiteral("Y"),
                b.guestName,
                server::encipherPersonal(m_db, mobile),
                QStringLiteral("01"),
                b.member.isEmpty() ? QStringLiteral("01") : QStringLiteral("02"),
                b.inHouse ? QStringLiteral("Y") : QStringLiteral("N"),
                priced.nights.first().amount,
                total,
                QStringLiteral("R1001"),
                made,
                QStringLiteral("10.0.0.21"),
                QStringLiteral("R1001"),
                changed,
                QStringLiteral("10.0.0.21")});
    // One row per priced night. USE_AMT is the per-room amount, and HALIN_RATE divides rateCents
    // by 100, so 1500 becomes 15.0.
    for (const procedures::PricedNight &n : priced.nights) {
        m_nights.add({no, n.date, b.roomType, n.season, n.amount, n.rateCents / 100.0, n.amount,
                      n.momOver ? QStringLiteral("Y") : QStringLiteral("N")});
    }
    // Only stays in house get a folio and nightly charges. The folio is "F" followed by the number
    // from its third character, and the room is 1000 plus the last three digits. Charges are the
    // nightly amount times the room count.
    if (b.inHouse) {
        const QString folio = QStringLiteral("F") + no.mid(2);
        m_stays.add({folio, no, b.place, QStringLiteral("%1").arg(1000 + no.right(3).toInt()), b.roomType,
                     b.member.isEmpty() ? nullText() : QVariant(b.member), b.guestName, b.guestType,
                     QStringLiteral("1"), d8(b.checkin), d8(b.checkin.addDays(b.nights)),
                     b.out ? QStringLiteral("Y") : QStringLiteral("N")});
        for (const procedures::PricedNight &n : priced.nights)
            m_charges.add({b.place, folio, no, n.date, n.amount * b.rooms});
    }
    return no;
}

// The buffers are written here, so nothing added through add is in the tables before this call.
void Reservations::flush()
{
    // Heads go first, because the usage sync below and the later repricing read CA010MS.
    m_head.flush();
    m_nights.flush();
    m_stays.flush();
    m_charges.flush();
    // The members' usage nights as every save keeps them.
    procedures::syncUsageNights(m_db, QStringLiteral("SELECT RSV_NO FROM CA010MS WHERE MEMBER_NO IS NOT NULL"), {});
    // A member's stay carries the member's name, as the front office books it.
    exec(m_db, QStringLiteral("UPDATE DA010MS SET MEMBER_NAME = (SELECT B.MEMBER_NAME FROM BB010MS B WHERE "
                              "B.MEMBER_NO = DA010MS.MEMBER_NO) WHERE MEMBER_NAME IS NULL AND MEMBER_NO IS NOT NULL"));
}

// Finds bookings at place 1002 in stock "01" whose member's main account owns an exclusive room.
// Each one is repriced in stock "02" with the member given, and its nights, charges and head are
// rewritten. An account with a NULL room drops out, because TRIM(NULL) <> '' is not true in SQL.
void ownersBookTheirOwnRooms(db::Database &db)
{
    // The entry sells an owner the owners' inventory at the family hotel only.
    struct Stay {
        QString no, member, guestType, userCode, roomType, view, checkin;
        int nights, rooms;
    };
    QList<Stay> stays;
    // The rows are read in full and the query closed before any update runs.
    db::Query q(db, QStringLiteral("SELECT C.RSV_NO, C.MEMBER_NO, C.GUEST_TYPE, C.USER_CODE, C.ROOM_TYPE, C.ROOM_VIEW, "
                                   "C.CHECKIN_DATE, C.NIGHTS, C.ROOM_CNT FROM CA010MS C JOIN BB010MS B ON B.MEMBER_NO "
                                   "= C.MEMBER_NO JOIN AA010MS A ON A.MEMBER_NO = B.MAIN_MEMBER_NO WHERE "
                                   "C.UPJANG_CODE = '1002' AND C.EXCLUSIVE_CODE = '01' AND "
                                   "TRIM(A.EXCLUSIVE_ROOM_NO) <> '' ORDER BY C.RSV_NO"));
    for (q.open(); !q.eof(); q.next())
        stays << Stay{q.asString(QStringLiteral("RSV_NO")),       q.asString(QStringLiteral("MEMBER_NO")),
                      q.asString(QStringLiteral("GUEST_TYPE")),   q.asString(QStringLiteral("USER_CODE")),
                      q.asString(QStringLiteral("ROOM_TYPE")),    q.asString(QStringLiteral("ROOM_VIEW")),
                      q.asString(QStringLiteral("CHECKIN_DATE")), int(q.asInt(QStringLiteral("NIGHTS"))),
                      int(q.asInt(QStringLiteral("ROOM_CNT")))};
    q.close();
    // Prepared once; :A sets both UNIT_AMT and USE_AMT for a night.
    db::Query night(db, QStringLiteral("UPDATE CA011DT SET SEASON_CODE = :S, UNIT_AMT = :A, USE_AMT = :A, "
                                       "HALIN_RATE = :H, MOM_OVER_YN = :M WHERE RSV_NO = :R AND USE_DATE = :D"));
    // Updates charge rows only where they exist, which means only for stays that were in house.
    db::Query charge(db, QStringLiteral("UPDATE DA030MS SET UNIT_AMT = :A WHERE RSV_NO = :R AND TASK_DATE = :D"));
    // Moves the booking into the owners' stock along with its new amounts.
    db::Query head(db, QStringLiteral("UPDATE CA010MS SET EXCLUSIVE_CODE = '02', USE_AMT = :U, TOT_AMT = :T "
                                      "WHERE RSV_NO = :R"));
    for (const Stay &s : stays) {
        const procedures::DiscountAnswer priced =
            procedures::checkDiscount(db, {{QStringLiteral("aupjang_code"), QStringLiteral("1002")},
                                           {QStringLiteral("aupjang_seq"), QStringLiteral("99")},
                                           {QStringLiteral("aaccept_no"), s.member},
                                           {QStringLiteral("agubun_code1"), s.roomType},
                                           {QStringLiteral("agubun_code2"), s.view},
                                           {QStringLiteral("agubun_code3"), QStringLiteral("02")},
                                           {QStringLiteral("agubun_code4"), s.checkin},
                                           {QStringLiteral("agubun_code5"), QString::number(s.nights)},
                                           {QStringLiteral("agubun_code6"), QString::number(s.rooms)},
                                           {QStringLiteral("agubun_code7"), s.userCode},
                                           {QStringLiteral("agubun_code8"), s.guestType}});
        // Throws as add does, so a stay that cannot be priced in the owners' stock aborts the
        // whole seed.
        if (!priced.accepted() || priced.nights.size() != s.nights)
            throw db::DbError(priced.message(), QStringLiteral("reservations seed ") + s.no);
        qint64 total = 0;
        for (const procedures::PricedNight &n : priced.nights) {
            night.setParam(QStringLiteral("S"), n.season);
            night.setParam(QStringLiteral("A"), n.amount);
            night.setParam(QStringLiteral("H"), n.rateCents / 100.0);
            night.setParam(QStringLiteral("M"), n.momOver ? QStringLiteral("Y") : QStringLiteral("N"));
            night.setParam(QStringLiteral("R"), s.no);
            night.setParam(QStringLiteral("D"), n.date);
            night.execSql();
            charge.setParam(QStringLiteral("A"), n.amount * s.rooms);
            charge.setParam(QStringLiteral("R"), s.no);
            charge.setParam(QStringLiteral("D"), n.date);
            charge.execSql();
            total += n.amount * s.rooms;
        }
        // USE_AMT takes the first repriced night's amount and TOT_AMT the sum over nights and
        // rooms, matching add.
        head.setParam(QStringLiteral("U"), priced.nights.first().amount);
        head.setParam(QStringLiteral("T"), total);
        head.setParam(QStringLiteral("R"), s.no);
        head.execSql();
    }
}

// Sets INVENTORY_CNT for every date, place, type, view and stock to the rooms booked on that night
// by bookings with status R or U. A night's TAKEN_VIEW or TAKEN_EXCLUSIVE, when set, takes the
// place of the head's view or stock. Without such bookings the count is 0, so cancellations and
// no-shows hold no rooms. It must run after ownersBookTheirOwnRooms so that moved bookings count
// in stock "02".
void recountBookedRooms(db::Database &db)
{
    exec(db, QStringLiteral("UPDATE CX020MS SET INVENTORY_CNT = COALESCE((SELECT SUM(C.ROOM_CNT) FROM CA011DT N "
                            "JOIN CA010MS C ON C.RSV_NO = N.RSV_NO WHERE N.USE_DATE = CX020MS.USE_DATE "
                            "AND C.UPJANG_CODE = CX020MS.UPJANG_CODE AND C.ROOM_TYPE = CX020MS.ROOM_TYPE "
                            "AND COALESCE(N.TAKEN_VIEW, C.ROOM_VIEW) = CX020MS.ROOM_VIEW "
                            "AND COALESCE(N.TAKEN_EXCLUSIVE, C.EXCLUSIVE_CODE) = CX020MS.EXCLUSIVE_CODE "
                            "AND C.STATUS_CODE IN ('R', 'U')), 0) WHERE 1 = 1"));
    // The arrivals the calendar invented have no booking behind them: the
    // demo's arrivals are its bookings, which the count above holds.
    exec(db, QStringLiteral("UPDATE CX020MS SET IN_TYPE_PLAN_CNT = 0 WHERE IN_TYPE_PLAN_CNT <> 0"));
}

// The order of steps matters. Codes come before places, because places reads the Z0006 codes.
// Bookings are flushed before repricing and recounting. Rooms are assigned only once the counts
// are final.
void seedReservations(db::Database &db)
{
    db::TransactionGuard tx(db);
    const QString now = db.serverNow();
    // Today is taken from the database server in yyyyMMdd form.
    const QDate today = QDate::fromString(db.serverToday(), QStringLiteral("yyyyMMdd"));
    codes(db, today);
    places(db, today);
    const QStringList hotels = {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003"),
                                QStringLiteral("1004")};
    // The room type each hotel's bookings use, looked up once per hotel.
    QHash<QString, QString> types;
    for (const QString &h : hotels)
        types.insert(h, roomTypeOf(db, h));

    struct Person {
        QString no, name, guestType;
    };
    QList<Person> people;
    {
        // Members whose numbers start with "30" get no bookings. The rest come in member-number
        // order, which decides each person's hotel and dates.
        db::Query q(db, QStringLiteral("SELECT MEMBER_NO, MEMBER_NAME, GUEST_TYPE FROM BB010MS "
                                       "WHERE MEMBER_NO NOT LIKE '30%' ORDER BY MEMBER_NO"));
        for (q.open(); !q.eof(); q.next())
            people << Person{q.asString(QStringLiteral("MEMBER_NO")), q.asString(QStringLiteral("MEMBER_NAME")),
                             q.asString(QStringLiteral("GUEST_TYPE"))};
    }
    Reservations rsv(db, now);
    QStringList future;
    // Person i books at hotel i % 4. Example for i = 0: a 2-night past stay at 1001 sixty days
    // ago, a cancellation at 1002 ten days ago, and a no-show at 1001. Then come a 1-night stay at
    // 1001 in three days, a 2-night stay for two rooms at 1002 in twenty days, and a 3-night stay
    // at 1003 in thirty-seven days.
    for (int i = 0; i < people.size(); ++i) {
        const Person &p = people[i];
        const QString &place = hotels[i % 4];
        const QString type = types.value(place);
        // Members without a guest type book as "201".
        const QString guestType = p.guestType.isEmpty() ? QStringLiteral("201") : p.guestType;
        // Past stay, a cancelled booking of last month, a no-show, and upcoming bookings.
        rsv.add({p.no, p.name, guestType, place, type, QStringLiteral("R"), today.addDays(-60 - i % 20), 2, 1, true});
        rsv.add({p.no, p.name, guestType, hotels[(i + 1) % 4], types.value(hotels[(i + 1) % 4]), QStringLiteral("C"),
                 today.addDays(-10 - i % 15), 1, 1, false});
        if (i % 3 == 0)
            rsv.add({p.no, p.name, guestType, place, type, QStringLiteral("N"), today.addDays(-25), 1, 1, false});
        for (int k = 0; k < 3; ++k)
            future << rsv.add({p.no, p.name, guestType, hotels[(i + k) % 4], types.value(hotels[(i + k) % 4]),
                               QStringLiteral("R"), today.addDays(3 + i % 10 + k * 17), 1 + (i + k) % 3, 1 + k % 2,
                               false});
    }
    // Drops the empty numbers add returns for stays it did not write, so the list holds only
    // written bookings.
    future.removeAll(QString());
    // Six walk-in guests. Each has a 2-night booking 5 + 4g days ahead and a 1-night cancellation
    // 7 + g days ago, with no member number.
    static const char *const guests[] = {"한가람", "윤슬기", "서하늘", "오누리", "강바다", "임솔비"};
    for (int g = 0; g < 6; ++g) {
        const QString name = QString::fromUtf8(guests[g]);
        rsv.add({QString(), name, QStringLiteral("201"), hotels[g % 4], types.value(hotels[g % 4]), QStringLiteral("R"),
                 today.addDays(5 + g * 4), 2, 1, false});
        rsv.add({QString(), name, QStringLiteral("201"), hotels[(g + 2) % 4], types.value(hotels[(g + 2) % 4]),
                 QStringLiteral("C"), today.addDays(-7 - g), 1, 1, false});
    }
    // Writes all buffered rows before the repricing and recount, which read them back from the
    // tables.
    rsv.flush();
    // Must precede the recount, so the recount sees the final stock of each booking.
    ownersBookTheirOwnRooms(db);
    recountBookedRooms(db);

    // Rooms assigned to the first upcoming bookings: for each of their rooms
    // one the stock sells, free on every night of the stay.
    db::Query free(db, QStringLiteral("SELECT MIN(R.ROOM_NO) AS ROOM FROM DZ020MS R JOIN CA010MS C ON C.RSV_NO = :R "
                                      "WHERE R.UPJANG_CODE = C.UPJANG_CODE AND R.ROOM_TYPE = C.ROOM_TYPE AND "
                                      "R.ROOM_VIEW = C.ROOM_VIEW AND R.EXCLUSIVE_CODE = C.EXCLUSIVE_CODE AND NOT "
                                      "EXISTS (SELECT 1 FROM DA100MS A WHERE A.ROOM_NO = R.ROOM_NO AND A.USE_DATE >= "
                                      "C.CHECKIN_DATE AND A.USE_DATE < C.CHECKOUT_DATE)"));
    // One row per night of the booking for the chosen room, stamped with the booking's entry
    // employee, time and address.
    db::Query room(db,
                   QStringLiteral("INSERT INTO DA100MS (RSV_NO, USE_DATE, ROOM_NO, UPJANG_CODE, U_EMP_NO, U_DATE, "
                                  "U_IP) SELECT C.RSV_NO, N.USE_DATE, :ROOM, C.UPJANG_CODE, C.I_EMP_NO, C.I_DATE, "
                                  "C.I_IP FROM CA010MS C JOIN CA011DT N ON N.RSV_NO = C.RSV_NO WHERE C.RSV_NO = :R"));
    db::Query count(db, QStringLiteral("SELECT ROOM_CNT FROM CA010MS WHERE RSV_NO = :R"));
    // Only the first twelve written future bookings get rooms, in the order they were booked.
    for (int i = 0; i < future.size() && i < 12; ++i) {
        count.setParam(QStringLiteral("R"), future[i]);
        count.open();
        const qint64 rooms = count.asInt(QStringLiteral("ROOM_CNT"));
        count.close();
        for (qint64 k = 0; k < rooms; ++k) {
            free.setParam(QStringLiteral("R"), future[i]);
            free.open();
            const QString found = free.asString(QStringLiteral("ROOM"));
            free.close();
            // An empty result ends assignment for this booking and leaves its remaining rooms
            // unassigned.
            if (found.isEmpty()) break;
            room.setParam(QStringLiteral("ROOM"), found);
            room.setParam(QStringLiteral("R"), future[i]);
            room.execSql();
        }
    }
    // A gondola ticket with the first upcoming booking.
    if (!future.isEmpty()) {
        db::Query gondola(db, QStringLiteral("INSERT INTO JK010MS (RSV_NO, ACCEPT_MEMBER_NO, USE_DATE, FROM_TIME, "
                                             "SALE_QTY, STATUS_CODE) SELECT :NO, RSV_NO, CHECKIN_DATE, '1030', 2, "
                                             "'R' FROM CA010MS WHERE RSV_NO = :R"));
        // The ticket takes its own number from the reservation-number sequence. ACCEPT_MEMBER_NO
        // receives the booking's RSV_NO, the use date is its check-in, FROM_TIME is '1030', and
        // the quantity is 2.
        gondola.setParam(QStringLiteral("NO"), server::nextReservationNo(db));
        gondola.setParam(QStringLiteral("R"), future.first());
        gondola.execSql();
    }

    // Entitlements of the condominium accounts, free rooms from their first year.
    exec(db, QStringLiteral("INSERT INTO CD020MS (MEMBER_NO, WEEK_CNT, WEEKEND_CNT, SUMMER_CNT, WINTER_CNT, "
                            "FREE_HELVO_CNT, FREE_FAMILY_CNT, FREE_FROM_DATE, FREE_TO_DATE) "
                            "SELECT SUBSTR(MEMBER_NO, 1, 8), 20, 10, 5, 5, 2, 2, CONTRACT_DATE, CONTRACT_DATE "
                            "FROM AA010MS WHERE 1 = 1 ON CONFLICT (MEMBER_NO) DO NOTHING"));
    // Corporate contracts of two accounts; a company name; a restriction.
    exec(db, QStringLiteral("UPDATE AA010MS SET NATION_CODE = '11' WHERE MEMBER_NO = '0010010000'"));
    // The codes '11' and '12' match the A0041 rows of the same details seeded by codes. This is
    // the account of the second condominium loop entry.
    exec(db, QStringLiteral("UPDATE AA010MS SET NATION_CODE = '12' WHERE MEMBER_NO = '0010013700'"));
    exec(db, QStringLiteral("INSERT INTO BA020MS (MEMBER_NO, JOB_CODE, COMPANY_NAME) VALUES ('001001000000', '44', "
                            "'솔봉상사(주)') ON CONFLICT (MEMBER_NO, JOB_CODE) DO NOTHING"));
    // The restriction runs from thirty days ago to ninety days ahead with card use "N". Its key
    // includes the start date, which moves with today.
    db::Query limit(db, QStringLiteral("INSERT INTO BD010MS (MEMBER_NO, LIMITE_CODE, LIMITE_TERM_FROM, LIMITE_TERM_TO, "
                                       "CARD_USE_YN) VALUES ('00100174', '01', :F, :T, 'N') "
                                       "ON CONFLICT (MEMBER_NO, LIMITE_CODE, LIMITE_TERM_FROM) DO NOTHING"));
    limit.setParam(QStringLiteral("F"), d8(today.addDays(-30)));
    limit.setParam(QStringLiteral("T"), d8(today.addDays(90)));
    limit.execSql();

    // Consultation notes of the first members.
    db::Query note(db, QStringLiteral("INSERT INTO CA040MS (APP_NO, CONSULT_DATE, KEY_SEQ, CONSULT_CODE, REMARKS, "
                                      "U_EMP_NO, U_DATE, U_IP) VALUES (:APP, :D, :SEQ, '01', :TEXT, 'R1001', :NOW, "
                                      "'10.0.0.21') ON CONFLICT (APP_NO, CONSULT_DATE, KEY_SEQ) DO NOTHING"));
    static const char *const notes[] = {"금연 객실 요청", "고층 선호, 엘리베이터 근처 희망", "유아 침대 필요"};
    // Up to six people get one note each. The dates step back five days at a time from today, and
    // the three texts cycle.
    for (int i = 0; i < people.size() && i < 6; ++i) {
        note.setParam(QStringLiteral("APP"), people[i].no);
        note.setParam(QStringLiteral("D"), d8(today.addDays(qint64(-i) * 5)));
        note.setParam(QStringLiteral("SEQ"), 1);
        note.setParam(QStringLiteral("TEXT"), QString::fromUtf8(notes[i % 3]));
        note.setParam(QStringLiteral("NOW"), now);
        note.execSql();
    }

    // Events of the event member ("40") and of the event number itself ("41").
    db::Query event(db,
                    QStringLiteral("INSERT INTO FA010MS (EVENT_NO, MEMBER_NO, EVENT_CODE, EVENT_NAME, CUST_NAME, "
                                   "CUST_TEL, CUST_MOBILE, DATE_FROM, DATE_TO, CONFIRM_DATE) VALUES (:NO, :M, :C, "
                                   ":NAME, '행사담당', :TEL, :MOBILE, :B, :E, :CF) ON CONFLICT (EVENT_NO) DO NOTHING"));
    // The first event has its own number under the event member. The second uses the member's own
    // number as its event number.
    const struct {
        const char *no, *member, *code, *name;
    } events[] = {{"4000120001", "4000120000", "01", "신년 세미나"}, {"4100230000", "4100230000", "02", "가을 웨딩"}};
    // An event runs over its room blocks, where it has any.
    db::Query blocks(db, QStringLiteral("SELECT CHECKIN_DATE, NIGHTS FROM FA011MS WHERE EVENT_NO = :NO"));
    for (const auto &e : events) {
        // Without any block the event runs from 20 to 22 days ahead.
        QDate from = today.addDays(20), to = today.addDays(22);
        blocks.setParam(QStringLiteral("NO"), QString::fromLatin1(e.no));
        bool first = true;
        // The first row sets both ends and later rows widen them. first turns false in the loop's
        // step, after each row. The end date is the latest check-out, check-in plus nights.
        // Example: blocks at D1 for 2 nights and D2 for 1 night, with D1 < D2 < D1 + 2, give D1 to
        // D1 + 2.
        for (blocks.open(); !blocks.eof(); blocks.next(), first = false) {
            const QDate in =
                QDate::fromString(blocks.asString(QStringLiteral("CHECKIN_DATE")), QStringLiteral("yyyyMMdd"));
            const QDate out = in.addDays(blocks.asInt(QStringLiteral("NIGHTS")));
            from = first ? in : std::min(from, in);
            to = first ? out : std::max(to, out);
        }
        blocks.close();
        event.setParam(QStringLiteral("NO"), QString::fromLatin1(e.no));
        event.setParam(QStringLiteral("M"), QString::fromLatin1(e.member));
        event.setParam(QStringLiteral("C"), QString::fromLatin1(e.code));
        event.setParam(QStringLiteral("NAME"), QString::fromUtf8(e.name));
        event.setParam(QStringLiteral("TEL"), server::encipherPersonal(db, QStringLiteral("02-555-0400")));
        event.setParam(QStringLiteral("MOBILE"), server::encipherPersonal(db, QStringLiteral("010-5555-0400")));
        event.setParam(QStringLiteral("B"), d8(from));
        event.setParam(QStringLiteral("E"), d8(to));
        // Confirmed five days ago.
        event.setParam(QStringLiteral("CF"), d8(today.addDays(-5)));
        event.execSql();
    }
    // Nothing in this seed is committed before this point.
    tx.commit();
}

} // namespace server::seeds
