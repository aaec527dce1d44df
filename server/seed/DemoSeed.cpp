// "demo": the business of a small resort around the day the demo database is
// made, on top of every other set: a year of hotel and golf bookings (today's
// arrivals and stays, cancellations, no-shows), deposits and refunds, waiting
// entries, a weekend golf round scored and allocated, a lottery round applied,
// run, confirmed and transferred, queued messages, the counted usage days,
// and the codes the lists read. Runs go through the stand-ins themselves, so
// what they leave is what a clerk pressing the button would see (the rounds
// are in DemoRounds.cpp).
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "server/Numbers.h"
#include "server/procedures/Members.h"
#include "server/procedures/Pricing.h"
#include "server/procedures/Usage.h"
#include "server/seed/Bookings.h"
#include "server/seed/Demo.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <utility>

namespace server::seeds
{

// Formats a date as the eight-digit yyyyMMdd text that the tables keep their day columns in. For
// example, the ninth day of the third month comes out as the four-digit year followed by 0309.
// Every day parameter in this seed goes through it, and Qt gives an empty string for an invalid
// QDate.
QString demoD8(const QDate &d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

// Binds each named parameter onto one query and runs it once, handing back what execSql returns.
// With an empty parameter list the statement runs as written, which is how the fixed UPDATEs below
// call it.
int demoExec(db::Database &db, const QString &sql, const DemoParams &params)
{
    db::Query q(db, sql);
    for (const auto &[name, value] : params)
        q.setParam(name, value);
    return q.execSql();
}

// Opens a select and collects the first column of every row as text, in the order the statement
// returns them. No rows gives an empty list, which callers such as the room-type lookup meet with
// value(0, fallback).
QStringList demoColumn(db::Database &db, const QString &sql, const DemoParams &params)
{
    db::Query q(db, sql);
    for (const auto &[name, value] : params)
        q.setParam(name, value);
    QStringList out;
    for (q.open(); !q.eof(); q.next())
        out << q.asString(0);
    return out;
}

// Runs a stored procedure the way a screen does and returns every declared parameter, upper-cased,
// mapped to its value after the call. The callers' arguments are set first; the audit employee and
// IP follow. A message code that is neither empty nor "0000" throws with the procedure's own
// message. That exception carries seedDemo out before its commit.
QHash<QString, QString> demoCall(db::Database &db, const QString &name, const DemoParams &params)
{
    db::StoredProc proc(db, name);
    const QStringList declared = proc.paramNames();
    // Parameter names are compared case-insensitively, so the audit names match however the
    // procedure declares them.
    const auto has = [&](const QString &p) { return declared.contains(p, Qt::CaseInsensitive); };
    for (const auto &[param, value] : params)
        proc.setParam(param, value);
    // Set after the callers' arguments, so these two always carry the demo employee and IP. They
    // are set only when the procedure declares them, so procedures without audit parameters are
    // not handed names they lack.
    if (has(QStringLiteral("AU_EMP_NO"))) proc.setParam(QStringLiteral("AU_EMP_NO"), DemoEmp);
    if (has(QStringLiteral("AU_IP"))) proc.setParam(QStringLiteral("AU_IP"), DemoIp);
    proc.execProc();
    QHash<QString, QString> out;
    // Inputs are read back as well as outputs, keyed upper-case, so callers can look up names such
    // as AVAL27 or AMSGCODE without caring how the procedure spells them.
    for (const QString &p : declared)
        out.insert(p.toUpper(), proc.asString(p));
    // A procedure that reports no AMSGCODE at all counts as a success, as does "0000".
    const QString code = out.value(QStringLiteral("AMSGCODE"));
    if (!code.isEmpty() && code != QLatin1String("0000"))
        throw db::DbError(out.value(QStringLiteral("AMSG")), QStringLiteral("demo seed ") + name);
    return out;
}

// Lists the members whose number does not begin with 30 and who have no cancel date, ordered by
// member number. Every later step picks people by index into this list (hotel by i % 4, golf by n
// % size, and so on), so a given database always gives the same people the same stories.
// GUEST_TYPE may come back empty; each caller falls back to 201 in that case.
QList<DemoPerson> demoMembers(db::Database &db)
{
    QList<DemoPerson> people;
    db::Query q(db, QStringLiteral("SELECT MEMBER_NO, MEMBER_NAME, GUEST_TYPE FROM BB010MS "
                                   "WHERE MEMBER_NO NOT LIKE '30%' AND CANCEL_DATE IS NULL ORDER BY MEMBER_NO"));
    for (q.open(); !q.eof(); q.next())
        people << DemoPerson{q.asString(QStringLiteral("MEMBER_NO")), q.asString(QStringLiteral("MEMBER_NAME")),
                             q.asString(QStringLiteral("GUEST_TYPE"))};
    return people;
}

namespace
{

// ---- codes ----------------------------------------------------------------

void demoCodes(db::Database &db)
{
    // One row of the common-code table; item2 is a null pointer where the column should stay NULL.
    struct Code {
        const char *head, *detail, *name, *item1, *item2;
    };
    // The code rows the lists and screens read, keyed by head and detail. The names are UTF-8
    // text, while the keys and items are plain ASCII.
    static const Code rows[] = {
        {"C0001", "N", "노쇼", "Y", "Y"},          {"C0022", "01", "회원", "Y", nullptr},
        {"C0022", "02", "일반", "Y", nullptr},     {"C0022", "03", "법인", "Y", nullptr},
        {"C0022", "04", "단체", "Y", nullptr},     {"Z0011", "1", "일", "Y", nullptr},
        {"Z0011", "2", "월", "Y", nullptr},        {"Z0011", "3", "화", "Y", nullptr},
        {"Z0011", "4", "수", "Y", nullptr},        {"Z0011", "5", "목", "Y", nullptr},
        {"Z0011", "6", "금", "Y", nullptr},        {"Z0011", "7", "토", "Y", nullptr},
        {"C0105", "01", "이용실적", "Y", "10"},    {"C0105", "02", "추천", "Y", "5"},
        {"C0105", "03", "행사참가", "Y", "7"},     {"DA000", "N", "투숙", "Y", nullptr},
        {"DA000", "Y", "퇴실", "Y", nullptr},      {"B0027", "01", "골프회원", "Y", nullptr},
        {"B0027", "02", "주중회원", "Y", nullptr}, {"B0027", "03", "위임장", "Y", nullptr},
        {"B0027", "04", "판촉", "Y", nullptr},     {"B0027", "05", "의전", "Y", nullptr},
        {"B0027", "06", "일반", "Y", nullptr},     {"B0027", "07", "가망고객", "Y", nullptr},
        {"B0027", "08", "PGA", "Y", nullptr},      {"B0027", "09", "COMP", "Y", nullptr},
        {"C0105", "09", "위약제한", "Y", "20"},
    };
    // ON CONFLICT DO NOTHING keeps any row another seed set already made for the same head and
    // detail, so a second run neither fails on duplicates nor overwrites their names.
    db::Query q(db, QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) "
                                   "VALUES (:H, :D, :N, :I1, :I2) ON CONFLICT (HEAD, DETAIL) DO NOTHING"));
    // One prepared statement is rebound and executed for each row.
    for (const Code &c : rows) {
        q.setParam(QStringLiteral("H"), QString::fromLatin1(c.head));
        q.setParam(QStringLiteral("D"), QString::fromLatin1(c.detail));
        // Only the name needs fromUtf8; the head, detail and items are ASCII, so fromLatin1 reads
        // them unchanged.
        q.setParam(QStringLiteral("N"), QString::fromUtf8(c.name));
        q.setParam(QStringLiteral("I1"), QString::fromLatin1(c.item1));
        // A null item2 binds a typed null string, so the column gets NULL rather than an empty
        // text.
        q.setParam(QStringLiteral("I2"),
                   c.item2 ? QVariant(QString::fromLatin1(c.item2)) : QVariant(QMetaType(QMetaType::QString)));
        q.execSql();
    }
    // The weekend restrictions' own code, and the codes the yearly weekend score counts.
    demoExec(db, QStringLiteral("UPDATE ZX010MS SET ITEM6 = 'Y' WHERE HEAD = 'C0105' AND DETAIL = '09'"));
    demoExec(db, QStringLiteral("UPDATE ZX010MS SET ITEM9 = 'Y' WHERE HEAD = 'C0105' AND DETAIL IN ('01', '02')"));
    // The member class of each golf charge kind, which the visitor statistics count by.
    demoExec(db, QStringLiteral("UPDATE ZX010MS SET ITEM7 = CASE WHEN DETAIL IN ('10', '20') THEN '01' "
                                "WHEN DETAIL = '30' THEN '02' ELSE '06' END WHERE HEAD = 'B0003' AND DETAIL > ' ' "
                                "AND ITEM7 IS NULL"));
    // The guest group of each guest type, which the booking status counts by.
    demoExec(db, QStringLiteral("UPDATE ZX010MS SET ITEM10 = CASE WHEN DETAIL IN ('200', '209', '900') THEN '03' "
                                "WHEN DETAIL IN ('210') THEN '04' WHEN DETAIL IN ('100', '201', '205') THEN '02' "
                                "ELSE '01' END WHERE HEAD = 'Z0006' AND DETAIL > ' ' AND ITEM10 IS NULL"));
    // The calendar's weekday ("1" Sunday .. "7" Saturday).
    const QStringList days = demoColumn(db, QStringLiteral("SELECT USE_DATE FROM ZX020MS WHERE YOIL_CODE IS NULL"));
    // Only calendar days that still lack a weekday code are updated, so a day that already carries
    // one keeps it.
    db::Query yoil(db, QStringLiteral("UPDATE ZX020MS SET YOIL_CODE = :Y WHERE USE_DATE = :D"));
    for (const QString &day : days) {
        // A USE_DATE that does not parse as yyyyMMdd is skipped and its weekday stays NULL.
        const QDate d = QDate::fromString(day, QStringLiteral("yyyyMMdd"));
        if (!d.isValid()) continue;
        // Qt numbers Monday 1 through Sunday 7; % 7 + 1 turns that into Sunday "1" through
        // Saturday "7". For example, Sunday 7 gives 0 + 1 = "1", Monday 1 gives "2", and Saturday
        // 6 gives "7".
        yoil.setParam(QStringLiteral("Y"), QString::number(d.dayOfWeek() % 7 + 1));
        yoil.setParam(QStringLiteral("D"), day);
        yoil.execSql();
    }
}

// ---- hotel ----------------------------------------------------------------

// Today's arrivals and departures, guests in the house, and bookings spread
// over the year before and after today.
void demoHotel(db::Database &db, const QDate &today, const QString &now, const QList<DemoPerson> &people)
{
    // The four hotels' business codes, dealt out to people and dealers in turn by index % 4.
    static const char *const hotels[] = {"1001", "1002", "1003", "1004"};
    // Each hotel's lowest ROOM_TYPE code, used as the room type for every demo stay in that hotel.
    // "S" is used only when the select returns no row at all.
    QHash<QString, QString> types;
    for (const char *h : hotels)
        types.insert(QString::fromLatin1(h),
                     demoColumn(db, QStringLiteral("SELECT MIN(ROOM_TYPE) FROM DZ022MS WHERE UPJANG_CODE = :U"),
                                {{QStringLiteral("U"), QString::fromLatin1(h)}})
                         .value(0, QStringLiteral("S")));
    // The travel agencies book as members of the dealers' group, under their
    // own numbers, as the lists of dealer bookings read them.
    demoExec(db,
             QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, CAP_MEMBER_NO, "
                            "MEMBER_GROUP_CODE, GUEST_TYPE, GOLF_CODE, GOLF_RATE_CODE, OFFICE_TEL, USE_DATE_FROM, "
                            "USE_DATE_TO) SELECT D.MEMBER_NO, D.MEMBER_NAME, D.MEMBER_NO, D.MEMBER_NO, '23', '201', "
                            "'99', '00', D.TEL_NO, D.USE_DATE_FROM, D.USE_DATE_TO FROM BA040MS D "
                            "WHERE D.MEMBER_NO LIKE '23%' AND NOT EXISTS (SELECT 1 FROM BB010MS B "
                            "WHERE B.MEMBER_NO = D.MEMBER_NO)"));
    // The bookings added below are written by flush, and the statements after flush read CA010MS,
    // so flush must come before them.
    Reservations rsv(db, now);
    // Bookings are kept inside the first day of this year through the last day of next year.
    // book() drops a stay that would arrive earlier or leave later than that. This is why a
    // season-back stay made early in the year can simply not appear.
    const QDate first(today.year(), 1, 1);
    const QDate last(today.year() + 1, 12, 31);
    // Each person gets at most one stay around today, chosen by i % 6, plus one stay a season back
    // and one ahead.
    for (int i = 0; i < people.size(); ++i) {
        const DemoPerson &p = people[i];
        // Hotels rotate with the person's index: person 0 goes to 1001, person 5 to 1002, person 7
        // to 1004.
        const QString place = QString::fromLatin1(hotels[i % 4]);
        const QString type = types.value(place);
        // Members without a guest type book as 201, the same fallback the golf and waiting entries
        // use.
        const QString guestType = p.guestType.isEmpty() ? QStringLiteral("201") : p.guestType;
        // The arguments are the status, arrival day, nights, and whether the guest checked in and
        // out. Each booking is for one room under the person's own number and name.
        const auto book = [&](const QString &status, const QDate &in, int nights, bool inHouse, bool out) {
            // The check is on arrival and on arrival plus nights, so a stay that would run past
            // the window is dropped whole rather than shortened.
            if (in < first || in.addDays(nights) > last) return;
            rsv.add({p.no, p.name, guestType, place, type, status, in, nights, 1, inHouse, out});
        };
        // Persons with i % 6 of 4 or 5 have no stay around today. The other four cases make the
        // front desk's arrivals, in-house guests, departures and no-shows.
        switch (i % 6) {
        case 0:
            book(QStringLiteral("R"), today, 2, false, false);
            break; // arrives today
        case 1:
            // For the indices that reach this case, i is odd, so the arrival works out to two days
            // back. With three nights, such a guest is in the house and leaves tomorrow.
            book(QStringLiteral("R"), today.addDays(-1 - i % 2), 3, true, false);
            break; // in the house
        case 2:
            // Arrived two days ago for two nights, so the checkout falls today; both flags mark
            // the stay as checked in and out.
            book(QStringLiteral("R"), today.addDays(-2), 2, true, true);
            break; // left this morning
        case 3:
            // Status N with neither flag set; these rows are the no-shows that the penalty insert
            // further down picks up.
            book(QStringLiteral("N"), today.addDays(-1), 1, false, false);
            break; // no-show
        default:
            break;
        }
        // One stay a season back and one ahead, over the year around today.
        book(QStringLiteral("R"), today.addDays(-90 - (i * 37) % 240), 1 + i % 3, true, true);
        // Future stays land between 50 and 349 days ahead; every fifth person's (i % 5 == 0) is
        // cancelled. For example, i = 3 arrives 50 + 159 = 209 days ahead for 2 nights.
        book(i % 5 == 0 ? QStringLiteral("C") : QStringLiteral("R"), today.addDays(50 + (i * 53) % 300), 1 + i % 2,
             false, false);
    }
    // The travel agencies' guests of the coming weeks.
    const QStringList dealers =
        demoColumn(db, QStringLiteral("SELECT MEMBER_NO FROM BA040MS WHERE MEMBER_NO LIKE '23%' "
                                      "ORDER BY MEMBER_NO"));
    // Each travel agency gets one booking for two nights and two rooms under its own dealer
    // number. The agencies are six days apart from four days ahead, so agency 0 arrives in 4 days
    // and agency 3 in 22. The guest name is the fixed prefix numbered from 1.
    for (int i = 0; i < dealers.size(); ++i)
        rsv.add({dealers[i], QStringLiteral("여행사고객%1").arg(i + 1), QStringLiteral("201"),
                 QString::fromLatin1(hotels[i % 4]), types.value(QString::fromLatin1(hotels[i % 4])),
                 QStringLiteral("R"), today.addDays(4 + 6 * i), 2, 2, false});
    // Golf packages (a room with rounds) of the coming weeks; clear of the
    // week ahead, where the README's walk books for the first account.
    for (int i = 0; i < 4 && i < people.size(); ++i)
        rsv.add({people[i].no, people[i].name, QStringLiteral("310"), QStringLiteral("1003"),
                 types.value(QStringLiteral("1003")), QStringLiteral("R"), today.addDays(10 + 5 * i), 1, 1, false});
    // Writes every queued booking at once; the queries below and in the later steps read these
    // rows.
    rsv.flush();
    // Runs after the flush so it sees the demo bookings.
    ownersBookTheirOwnRooms(db);
    // Recounts usage nights for every booking that carries a member number, which leaves out
    // walk-in guests.
    procedures::syncUsageNights(db, QStringLiteral("SELECT RSV_NO FROM CA010MS WHERE MEMBER_NO IS NOT NULL"), {});
    // A stay was last changed when its booking was: checked in or out.
    demoExec(db,
             QStringLiteral("UPDATE DA010MS SET U_EMP_NO = :EMP, U_DATE = COALESCE((SELECT C.U_DATE FROM CA010MS C "
                            "WHERE C.RSV_NO = DA010MS.RSV_NO), :NOW) WHERE U_EMP_NO IS NULL"),
             {{QStringLiteral("EMP"), DemoEmp}, {QStringLiteral("NOW"), now}});
    // Bookings the system cancelled overnight (unpaid past their limit).
    demoExec(
        db,
        QStringLiteral("UPDATE CA010MS SET U_EMP_NO = 'SYSTEM', U_DATE = :AT WHERE STATUS_CODE = 'C' "
                       "AND CHECKIN_DATE > :D AND I_DATE < :AT"),
        {{QStringLiteral("AT"), today.addDays(-1).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:50:00")},
         {QStringLiteral("D"), demoD8(today)}});
    // Penalties of the no-shows, one released.
    demoExec(db,
             QStringLiteral("INSERT INTO CA030MS (RSV_NO, APP_DATE, LOT_CODE, CANCEL_YN) SELECT RSV_NO, "
                            "CHECKIN_DATE, '01', 'N' FROM CA010MS WHERE STATUS_CODE = 'N' AND CHECKIN_DATE >= :D"),
             {{QStringLiteral("D"), demoD8(today.addDays(-29))}});
    // The insert just above gives each no-show of the last 29 days one penalty row under lot code
    // 01. This update then releases exactly one of them, the lowest reservation number, dated
    // today with a reason and a clerk. If there were no no-shows, the subselect is NULL and
    // nothing changes.
    demoExec(db,
             QStringLiteral("UPDATE CA030MS SET CANCEL_YN = 'Y', CANCEL_DATE = :T, CANCEL_REMARKS = '사정 참작', "
                            "CANCEL_EMP_NO = 'D0001' WHERE RSV_NO = (SELECT MIN(RSV_NO) FROM CA030MS)"),
             {{QStringLiteral("T"), demoD8(today)}});
    // Every booking's first saved version, as the entry keeps it.
    demoExec(db,
             QStringLiteral(
                 "INSERT INTO CA010MH (RSV_NO, KEY_SEQ, STATUS_CODE, ACCEPT_NO, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, "
                 "ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, "
                 "MOBILE_NO, TAX_YN, ACCEPT_NAME, ACCEPT_TEL_NO, RSV_WAY, RSV_GUBUN, CHECKIN_YN, USE_AMT, TOT_AMT, "
                 "I_EMP_NO, I_DATE, U_EMP_NO, U_DATE, U_IP) SELECT C.RSV_NO, 1, 'R', C.ACCEPT_NO, C.MEMBER_NO, "
                 "C.GUEST_TYPE, C.UPJANG_CODE, C.ROOM_TYPE, C.ROOM_VIEW, C.EXCLUSIVE_CODE, C.CHECKIN_DATE, C.NIGHTS, "
                 "C.CHECKOUT_DATE, C.ROOM_CNT, C.GUEST_NAME, C.MOBILE_NO, C.TAX_YN, C.ACCEPT_NAME, C.ACCEPT_TEL_NO, "
                 "C.RSV_WAY, C.RSV_GUBUN, 'N', C.USE_AMT, C.TOT_AMT, C.I_EMP_NO, C.I_DATE, C.I_EMP_NO, C.I_DATE, "
                 "C.I_IP FROM CA010MS C WHERE NOT EXISTS (SELECT 1 FROM CA010MH H WHERE H.RSV_NO = C.RSV_NO)"));
    // The rooms those stays take, recounted as the reservations seed does.
    recountBookedRooms(db);
}

// ---- golf -----------------------------------------------------------------

// Golf bookings of every day from three months back to six weeks ahead on
// the tee sheet's slots: members and guests, one in eight cancelled, played
// rounds with their four players, companions, a change history.
void demoGolf(db::Database &db, const QDate &today, const QString &now, const QList<DemoPerson> &people)
{
    // The golf booking head rows. Every add below must give its values in exactly this column
    // order (26 of them).
    BulkInsert head(db, QStringLiteral("CA020MS"),
                    {QStringLiteral("RSV_NO"),      QStringLiteral("STATUS_CODE"),  QStringLiteral("MEMBER_NO"),
                     QStringLiteral("GUEST_TYPE"),  QStringLiteral("CHARGE_GUBUN"), QStringLiteral("RATE_GUBUN"),
                     QStringLiteral("ROUND_GUBUN"), QStringLiteral("COME_DATE"),    QStringLiteral("COME_TIME"),
                     QStringLiteral("COURSE_CODE"), QStringLiteral("GUEST_NAME"),   QStringLiteral("MOBILE_NO"),
                     QStringLiteral("PERSON_CNT"),  QStringLiteral("ACCEPT_NAME"),  QStringLiteral("ACCEPT_TEL_NO"),
                     QStringLiteral("RSV_GUBUN"),   QStringLiteral("RSV_WAY"),      QStringLiteral("REMARKS"),
                     QStringLiteral("CHECKIN_YN"),  QStringLiteral("USE_AMT"),      QStringLiteral("I_EMP_NO"),
                     QStringLiteral("I_DATE"),      QStringLiteral("I_IP"),         QStringLiteral("U_EMP_NO"),
                     QStringLiteral("U_DATE"),      QStringLiteral("U_IP")});
    // The change history: key 1 for the booking as made and key 2 for its cancellation.
    BulkInsert history(db, QStringLiteral("CA020MH"),
                       {QStringLiteral("RSV_NO"), QStringLiteral("KEY_SEQ"), QStringLiteral("STATUS_CODE"),
                        QStringLiteral("MEMBER_NO"), QStringLiteral("CHARGE_GUBUN"), QStringLiteral("RATE_GUBUN"),
                        QStringLiteral("COME_DATE"), QStringLiteral("COME_TIME"), QStringLiteral("COURSE_CODE"),
                        QStringLiteral("GUEST_NAME"), QStringLiteral("ACCEPT_NAME"), QStringLiteral("RSV_WAY"),
                        QStringLiteral("U_EMP_NO"), QStringLiteral("U_DATE")});
    // Played rounds, one row per player of a checked-in booking.
    BulkInsert rounds(db, QStringLiteral("HA010MS"),
                      {QStringLiteral("SALE_DATE"), QStringLiteral("LOCKER_NO"), QStringLiteral("LOCKER_SEQ"),
                       QStringLiteral("MEMBER_NO"), QStringLiteral("COME_NAME"), QStringLiteral("RSV_NO"),
                       QStringLiteral("COME_TIME"), QStringLiteral("COME_COURSE"), QStringLiteral("COME_SEQ"),
                       QStringLiteral("CHARGE_GUBUN"), QStringLiteral("RATE_GUBUN"), QStringLiteral("ROUND_GUBUN"),
                       QStringLiteral("GREEN_FEE"), QStringLiteral("CHECKOUT_TIME"), QStringLiteral("U_EMP_NO"),
                       QStringLiteral("U_DATE")});
    // Named companions attached to some bookings.
    BulkInsert companions(db, QStringLiteral("CA021DT"),
                          {QStringLiteral("RSV_NO"), QStringLiteral("KEY_SEQ"), QStringLiteral("GUEST_NAME"),
                           QStringLiteral("TEL_NO"), QStringLiteral("U_EMP_NO"), QStringLiteral("U_DATE")});
    // Names for non-member bookings, taken in turn by n % 6.
    static const char *const guests[] = {"문하람", "배시온", "남궁별", "진아름", "탁새봄", "편고은"};
    // Seven tee times, three early morning and four late morning; a booking's slot is taken by (n
    // + k) % 7.
    static const char *const times[] = {"0610", "0630", "0700", "0720", "1110", "1140", "1210"};
    // Counts bookings over the whole run. It drives every rotating choice (member or guest,
    // cancellation, tee time, phone, channel), so the pattern continues across days.
    int n = 0;
    // Covers 90 days back through 42 days ahead, both ends included, which is 133 days.
    for (QDate d = today.addDays(-90); d <= today.addDays(42); d = d.addDays(1)) {
        const bool played = d <= today; // today's morning rounds are out
        // Qt gives Saturday 6 and Sunday 7, so weekend days carry four bookings and weekdays two.
        const int perDay = d.dayOfWeek() >= Qt::Saturday ? 4 : 2;
        for (int k = 0; k < perDay; ++k, ++n) {
            // Each reservation number is drawn just before its booking is built, so numbers rise
            // with the day and the slot.
            const QString no = server::nextReservationNo(db);
            // Two bookings in three are members' (n % 3 of 0 or 1). With no people at all, every
            // booking is a guest's.
            const bool member = !people.isEmpty() && n % 3 != 2;
            const DemoPerson p = member ? people[n % people.size()] : DemoPerson{};
            const QString name = member ? p.name : QString::fromUtf8(guests[n % 6]);
            // One booking in eight (n % 8 == 5) is stored as cancelled, RC; all others are RR.
            const QString status = n % 8 == 5 ? QStringLiteral("RC") : QStringLiteral("RR");
            const QString time = QString::fromLatin1(times[(n + k) % 7]);
            // Even slots of a day take course IC and odd ones OC, so a weekday's two bookings use
            // both courses.
            const QString course = k % 2 ? QStringLiteral("OC") : QStringLiteral("IC");
            // A guest without a membership plays at the visitors' rate.
            const QString charge = member ? QStringLiteral("10") : QStringLiteral("99");
            // A phone number that differs per booking. For example, n = 10 gives 010-4110-2070.
            const QString mobile = QStringLiteral("010-%1-%2").arg(4100 + n % 800).arg(2000 + (n * 7) % 7000);
            // Booked days or weeks ahead, and never after today; a cancellation
            // comes between the booking and the day of play.
            const QDate bookedOn = std::min(d.addDays(-(3 + n % 20)), today.addDays(-(n % 13)));
            // The minute-of-day argument 10 * 60 + 15 asks for 10:15 on the booking day.
            const QString booked = storyStamp(bookedOn, 10 * 60 + 15, now);
            // A cancellation lands halfway from the booking to the earlier of play day and today,
            // at 14:40. For example, booked 20 days back for a round 10 days ahead gives 10 days
            // back. The max keeps the stamp from falling before the booking's own stamp when the
            // gap is zero.
            const QString cancelled = std::max(
                booked, storyStamp(bookedOn.addDays(bookedOn.daysTo(std::min(d, today)) / 2), 14 * 60 + 40, now));
            // Only past or same-day bookings that are not cancelled count as played, minus one in
            // eleven (n % 11 == 4) left as not checked in.
            const bool checkedIn = played && status == QLatin1String("RR") && n % 11 != 4;
            // The green fee the golf save stores, as the pricing quotes the slot.
            const procedures::DiscountAnswer fee =
                procedures::checkDiscount(db, {{QStringLiteral("aupjang_code"), QStringLiteral("2001")},
                                               {QStringLiteral("aupjang_seq"), QStringLiteral("99")},
                                               {QStringLiteral("agubun_code1"), course},
                                               {QStringLiteral("agubun_code4"), demoD8(d)},
                                               {QStringLiteral("agubun_code5"), time},
                                               {QStringLiteral("agubun_code6"), charge},
                                               {QStringLiteral("agubun_code7"), QStringLiteral("00")}});
            // A day before the golf calendar (early in the year) has no fee.
            if (!fee.accepted() && fee.code() != QLatin1String("2004"))
                throw db::DbError(fee.message(), QStringLiteral("demo seed ") + no);
            // The head row in the column order above. A guest has a NULL member number and the 201
            // guest type. RSV_GUBUN is 02 for members and 01 for guests, RSV_WAY cycles 01 to 03,
            // and every seventh booking has a remark. USE_AMT is the quoted amount, or 0 when the
            // day had no fee. A cancelled booking's U_DATE is its cancellation stamp.
            head.add({no,
                      status,
                      member ? QVariant(p.no) : QVariant(QMetaType(QMetaType::QString)),
                      member ? (p.guestType.isEmpty() ? QStringLiteral("201") : p.guestType) : QStringLiteral("201"),
                      charge,
                      QStringLiteral("00"),
                      QStringLiteral("18"),
                      demoD8(d),
                      time,
                      course,
                      name,
                      server::encipherPersonal(db, mobile),
                      4,
                      name,
                      server::encipherPersonal(db, mobile),
                      member ? QStringLiteral("02") : QStringLiteral("01"),
                      QStringLiteral("0%1").arg(1 + n % 3),
                      n % 7 == 0 ? QVariant(QStringLiteral("카트 요청")) : QVariant(QMetaType(QMetaType::QString)),
                      checkedIn ? QStringLiteral("Y") : QStringLiteral("N"),
                      fee.accepted() ? fee.out.value(QStringLiteral("AUse_Amt")).toLongLong() : 0,
                      DemoEmp,
                      booked,
                      DemoIp,
                      DemoEmp,
                      status == QLatin1String("RC") ? cancelled : booked,
                      DemoIp});
            // The first history entry always records status RR at the booking stamp, even for
            // bookings now cancelled.
            history.add({no, 1, QStringLiteral("RR"), member ? QVariant(p.no) : QVariant(QMetaType(QMetaType::QString)),
                         charge, QStringLiteral("00"), demoD8(d), time, course, name, name,
                         QStringLiteral("0%1").arg(1 + n % 3), DemoEmp, booked});
            // Cancelled bookings get a second entry, key 2, with status RC at the cancellation
            // stamp.
            if (status == QLatin1String("RC"))
                history.add({no, 2, status, member ? QVariant(p.no) : QVariant(QMetaType(QMetaType::QString)), charge,
                             QStringLiteral("00"), demoD8(d), time, course, name, name,
                             QStringLiteral("0%1").arg(1 + n % 3), DemoEmp, cancelled});
            // Every fourth booking gets two companions, with a phone number built from n.
            if (n % 4 == 0)
                for (int c = 1; c <= 2; ++c)
                    companions.add({no, c, QStringLiteral("동반%1").arg(c), QStringLiteral("010-7000-%1").arg(1000 + n),
                                    DemoEmp, booked});
            // A played booking gets four player rows. The locker number is the reservation
            // number's last six characters, and the player number is the locker sequence and the
            // COME_SEQ. Player 1 is the booker, at the member fee of 90000 when a member. Players
            // 2 to 4 are unnamed companions at charge kind 99 and 180000. Every player checks out
            // at 15:30.
            if (checkedIn)
                for (int player = 1; player <= 4; ++player)
                    rounds.add({demoD8(d), no.right(6), QString::number(player),
                                player == 1 && member ? QVariant(p.no) : QVariant(QMetaType(QMetaType::QString)),
                                player == 1 ? name : QStringLiteral("동반%1").arg(player), no, time, course, player,
                                player == 1 ? charge : QStringLiteral("99"), QStringLiteral("00"), QStringLiteral("18"),
                                player == 1 && member ? 90000 : 180000, QStringLiteral("1530"), DemoEmp,
                                storyStamp(d, 15 * 60 + 30, now)});
        }
    }
    // The buffered rows reach their tables here. The slot update below reads CA020MS, so these
    // flushes must come first.
    head.flush();
    history.flush();
    rounds.flush();
    // The update that follows moves only slots still in RP whose date, course and tee time match a
    // live RR booking. A cancelled booking's slot therefore keeps its status.
    companions.flush();
    // The slots those bookings hold.
    demoExec(db,
             QStringLiteral("UPDATE CX032MS SET STATUS_CODE = 'RR', U_EMP_NO = :EMP WHERE STATUS_CODE = 'RP' "
                            "AND EXISTS (SELECT 1 FROM CA020MS C WHERE C.COME_DATE = CX032MS.USE_DATE "
                            "AND C.COURSE_CODE = CX032MS.COURSE_CODE AND C.COME_TIME = CX032MS.TEE_TIME "
                            "AND C.STATUS_CODE = 'RR')"),
             {{QStringLiteral("EMP"), DemoEmp}});
}

// ---- money ----------------------------------------------------------------

// Deposits of the coming hotel and golf bookings (transfers, virtual
// accounts, card approvals; some not yet paid in), each on a day between the
// booking and today, paid by the booking's applicant from the booking's
// telephone and never more than the stay or round costs; the lottery
// winners' requests, paid in by their due day; and the refunds of cancelled
// bookings, which had paid a deposit before they were cancelled: requested,
// accepted and paid back, each less the penalty the booking was charged.
void demoMoney(db::Database &db, const QDate &today, const QString &now)
{
    // One booking as the money step needs it: number, entry and last-change days (both capped at
    // today), cost, applicant and phone, and whether a deposit row already exists.
    struct Rsv {
        QString no;
        QDate entered, cancelled;
        qint64 total;         // what the stay or the round costs
        QString payer, phone; // the applicant, as the booking holds them
        bool asked;           // a deposit was already asked for (a lottery winner's)
    };
    // Runs a booking select whose seven columns come in a fixed order: number, entry stamp, change
    // stamp, cost, applicant, phone and deposit count.
    const auto bookings = [&](const QString &sql, const DemoParams &params) {
        QList<Rsv> out;
        db::Query q(db, sql);
        for (const auto &[name, value] : params)
            q.setParam(name, value);
        for (q.open(); !q.eof(); q.next()) {
            // Reads the first ten characters of a stamp as yyyy-MM-dd. A later day is pulled back
            // to today, and an unreadable stamp also counts as today.
            const auto day = [&](int column) {
                const QDate d = QDate::fromString(q.asString(column).left(10), QStringLiteral("yyyy-MM-dd"));
                return d.isValid() ? std::min(d, today) : today;
            };
            out << Rsv{q.asString(0),
                       day(1),
                       day(2),
                       q.value(3).toLongLong(),
                       q.asString(4),
                       q.asString(5),
                       q.value(6).toLongLong() > 0};
        }
        return out;
    };
    // The booking's own amounts, applicant and telephone (as stored), and
    // whether a deposit is already asked of it.
    const QString hotelMoney = QStringLiteral(
        "SELECT RSV_NO, I_DATE, U_DATE, TOT_AMT, COALESCE(NULLIF(ACCEPT_NAME, ''), GUEST_NAME), "
        "COALESCE(NULLIF(MOBILE_NO, ''), GUEST_TEL_NO), (SELECT COUNT(*) FROM CB010MS D WHERE D.RSV_NO = "
        "CA010MS.RSV_NO) FROM CA010MS");
    // The coming hotel stays (status R) and golf rounds (RR) from today on. A round costs its
    // per-person amount times the player count. ORDER BY 1 sorts both kinds together by
    // reservation number, so the even positions chosen below mix hotel and golf.
    const QList<Rsv> upcoming = bookings(
        hotelMoney +
            QStringLiteral(" WHERE STATUS_CODE = 'R' AND CHECKIN_DATE >= :D UNION ALL SELECT RSV_NO, I_DATE, U_DATE, "
                           "USE_AMT * PERSON_CNT, COALESCE(NULLIF(ACCEPT_NAME, ''), GUEST_NAME), COALESCE(NULLIF("
                           "MOBILE_NO, ''), GUEST_TEL_NO), (SELECT COUNT(*) FROM CB010MS D WHERE D.RSV_NO = "
                           "CA020MS.RSV_NO) FROM CA020MS WHERE STATUS_CODE = 'RR' AND COME_DATE >= :D ORDER BY 1"),
        {{QStringLiteral("D"), demoD8(today)}});
    // One deposit row, never yet used (USE_YN N). The approval columns are filled only for card
    // payments.
    db::Query deposit(
        db,
        QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, IPGUM_NAME, IPGUM_PHONE, RSV_AMT, "
                       "IPGUM_YN, IPGUM_EMP_NO, USE_YN, AGREE_YN, AGREE_NO, AGREE_DATE, CARD_COMPANY_NAME, CARD_NO, "
                       "I_EMP_NO, I_DATE, I_IP, U_EMP_NO, U_DATE, U_IP) VALUES (:K, :R, :PAY, :APP, :NAME, :PHONE, "
                       ":AMT, :IN, :INEMP, 'N', :AG, :AGNO, :AGD, :CARD, :CARDNO, :EMP, :NOW, :IP, :EMP, :NOW, :IP)"));
    // Pay codes indexed by kind 0 to 3, matched position by position with payNames for the
    // refund's summary; kind 2 is the card payment.
    static const char *const pays[] = {"115", "125", "120", "110"};
    static const char *const payNames[] = {"무통장", "가상계좌", "신용카드", "현금"};
    // A typed NULL string, bound wherever a column should stay empty.
    const QVariant none(QMetaType(QMetaType::QString));
    // Rises by two with each card payment. It makes each approval number and masked card tail
    // distinct and shifts the stamp's minute.
    int card = 0;
    const auto pay = [&](const Rsv &rsv, const QDate &app, int kind, qint64 amount, bool paidIn) {
        const bool byCard = kind == 2;
        // A fresh key is drawn for every row just before it is inserted.
        deposit.setParam(QStringLiteral("K"),
                         server::nextKey(db, {QStringLiteral("CB010MS"), QStringLiteral("KEY_SEQ")}));
        deposit.setParam(QStringLiteral("R"), rsv.no);
        deposit.setParam(QStringLiteral("PAY"), QString::fromLatin1(pays[kind]));
        deposit.setParam(QStringLiteral("APP"), demoD8(app));
        deposit.setParam(QStringLiteral("NAME"), rsv.payer);
        deposit.setParam(QStringLiteral("PHONE"), rsv.phone);
        deposit.setParam(QStringLiteral("AMT"), amount);
        // Both the paid-in flag and the receiving clerk depend on paidIn; an unpaid request has no
        // clerk.
        deposit.setParam(QStringLiteral("INEMP"), paidIn ? QVariant(DemoEmp) : none);
        deposit.setParam(QStringLiteral("IN"), paidIn ? QStringLiteral("Y") : QStringLiteral("N"));
        deposit.setParam(QStringLiteral("AG"), byCard ? QVariant(QStringLiteral("Y")) : none);
        deposit.setParam(QStringLiteral("AGNO"),
                         byCard ? QVariant(QStringLiteral("3%1").arg(card, 7, 10, QChar(u'0'))) : none);
        deposit.setParam(QStringLiteral("AGD"), byCard ? QVariant(demoD8(app)) : none);
        deposit.setParam(QStringLiteral("CARD"), byCard ? QVariant(QStringLiteral("누리카드")) : none);
        // As the terminal reports it: masked.
        deposit.setParam(
            QStringLiteral("CARDNO"),
            byCard ? QVariant(server::encipherPersonal(db, QStringLiteral("9410-12**-****-%1").arg(3000 + card, 4)))
                   : none);
        // Advanced after the approval and card number are built, so the first card payment uses 0
        // and the next 2.
        if (byCard) card += 2;
        deposit.setParam(QStringLiteral("EMP"), DemoEmp);
        // The stamp falls between 11:00 and 11:49 of the application day.
        deposit.setParam(QStringLiteral("NOW"), storyStamp(app, 11 * 60 + card % 50, now));
        deposit.setParam(QStringLiteral("IP"), DemoIp);
        deposit.execSql();
    };
    // The lottery winners' requests fallen due were paid in two days before
    // their day (or on the day they were made, when that came later).
    db::Query due(db, QStringLiteral("SELECT D.KEY_SEQ, D.APP_DATE, C.I_DATE FROM CB010MS D JOIN CA010MS C ON "
                                     "C.RSV_NO = D.RSV_NO WHERE D.IPGUM_YN = 'N' AND D.APP_DATE <= :D "
                                     "ORDER BY D.KEY_SEQ"));
    // These are the requests still unpaid whose due day is today or earlier. Only those on hotel
    // bookings are included, since the query joins CA010MS.
    due.setParam(QStringLiteral("D"), demoD8(today));
    // The keys and days are collected first and updated only after the select is closed, so no
    // UPDATE runs while the cursor is open.
    QList<std::pair<qint64, QDate>> paidIn;
    for (due.open(); !due.eof(); due.next()) {
        const QDate made = QDate::fromString(due.asString(2).left(10), QStringLiteral("yyyy-MM-dd"));
        // The payment day is two days before the due day, unless the booking was made later than
        // that, and never after today. For example, due today on a booking made five days back
        // gives two days back. Made yesterday and due tomorrow gives yesterday.
        const QDate day = QDate::fromString(due.asString(1), QStringLiteral("yyyyMMdd")).addDays(-2);
        paidIn.push_back({due.value(0).toLongLong(), std::min(today, made.isValid() ? std::max(made, day) : day)});
    }
    // Closed before the updates loop below rewrites the rows this select read.
    due.close();
    // Each request becomes paid on its day. APP_DATE is moved to that day, and the stamp's minute
    // is 11:00 plus key % 50.
    for (const auto &[key, day] : paidIn)
        demoExec(db,
                 QStringLiteral("UPDATE CB010MS SET IPGUM_YN = 'Y', IPGUM_EMP_NO = :EMP, APP_DATE = :APP, "
                                "U_EMP_NO = :EMP, U_DATE = :AT, U_IP = :IP WHERE KEY_SEQ = :K"),
                 {{QStringLiteral("EMP"), DemoEmp},
                  {QStringLiteral("APP"), demoD8(day)},
                  {QStringLiteral("AT"), storyStamp(day, 11 * 60 + int(key % 50), now)},
                  {QStringLiteral("IP"), DemoIp},
                  {QStringLiteral("K"), key}});
    // A deposit of up to 200,000 won, the whole stay when it costs less.
    const auto depositFor = [](const Rsv &rsv, int i) { return std::min<qint64>(100000 + 50000 * (i % 3), rsv.total); };
    // Every second coming booking gets a deposit, skipping those already asked and those costing
    // nothing. It is dated the later of the booking's entry and i % 9 days back, with kind (i / 2)
    // % 4. Position i = 10, for example, is dated one day back at most, pays with kind 1, and
    // stays unpaid because 10 % 7 is 3.
    for (int i = 0; i < upcoming.size(); i += 2)
        if (!upcoming[i].asked && upcoming[i].total > 0)
            pay(upcoming[i], std::max(upcoming[i].entered, today.addDays(-(i % 9))), (i / 2) % 4,
                depositFor(upcoming[i], i), i % 7 != 3);

    // Bookings cancelled by a clerk this last month (not by the system, for
    // want of a deposit).
    const QList<Rsv> cancelled = bookings(
        hotelMoney + QStringLiteral(" WHERE STATUS_CODE = 'C' AND U_EMP_NO <> 'SYSTEM' AND U_DATE >= :D AND TOT_AMT "
                                    "> 0 ORDER BY RSV_NO"),
        {{QStringLiteral("D"), today.addDays(-30).toString(QStringLiteral("yyyy-MM-dd"))}});
    // Cancellation charges (pay code 213) of the first of them, each
    // registered on the day it came in: the penalty register lists them.
    db::Query penalty(
        db, QStringLiteral(
                "INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, IPGUM_NAME, RSV_AMT, IPGUM_YN, "
                "IPGUM_EMP_NO, USE_YN, PAY_GUBUN, PENULTY_GUBUN, TASK_DATE, REMARKS, IPGUM_PHONE, I_EMP_NO, "
                "I_DATE, I_IP, U_EMP_NO, U_DATE, U_IP) VALUES (:K, :R, '213', :APP, :NAME, :AMT, 'Y', :EMP, 'N', "
                ":PAY, :KIND, :APP, '취소 위약금', :PHONE, :EMP, :NOW, :IP, :EMP, :NOW, :IP)"));
    // Cancellation charges are written only for the first four cancelled bookings. Position i
    // takes the i-th kind and rate, and payment kind i % 3.
    static const char *const payKinds[] = {"예금", "현금", "신용카드"};
    static const char *const penaltyKinds[] = {"30%", "3일전", "1일전", "50%"};
    static const int penaltyRates[] = {30, 10, 20, 50};
    // One refund request per cancelled booking, all to the same bank code and account, with no
    // usage amount.
    db::Query refund(
        db, QStringLiteral("INSERT INTO CB020MS (KEY_SEQ, RSV_NO, IPGUM_INFO, APP_DATE, RSV_AMT, PENALTY_AMT, USE_AMT, "
                           "ACCEPT_YN, ACCEPT_DATE, ACCEPT_EMP_NO, BANK_CODE, ACCT_NO, DEPOSITOR, REFUND_AMT, "
                           "REFUND_YN, REFUND_DATE, REFUND_EMP_NO, I_EMP_NO, I_DATE, I_IP, U_EMP_NO, U_DATE, U_IP) "
                           "VALUES (:K, :R, :INFO, :APP, :AMT, :PEN, 0, :ACC, :ACCD, :ACCE, '088', "
                           "'110234567890', :NAME, :REF, :REFYN, :REFD, :REFE, :EMP, :MADE, :IP, :EMP, :NOW, :IP)"));
    // At most twelve cancelled bookings are given a paid deposit and a refund, in
    // reservation-number order.
    for (int i = 0; i < cancelled.size() && i < 12; ++i) {
        const Rsv &r = cancelled[i];
        // The deposit came in between the booking and its cancellation.
        const QDate paid = r.entered.addDays(r.entered.daysTo(r.cancelled) / 2);
        const int kind = i % 4;
        // The same formula as the coming bookings, indexed by position in this list, so the
        // deposit never exceeds the stay's cost.
        const qint64 amount = depositFor(r, i);
        // Always recorded as paid in, so each refund below has a deposit to return.
        pay(r, paid, kind, amount, true);
        // Raised on a day after the cancellation, the latest today.
        const QDate app = std::max(r.cancelled, today.addDays(-(i / 3)));
        // Stays 0 for bookings past the first four, so their refund is the whole deposit.
        qint64 charged = 0;
        if (i < 4) {
            // For example, a 150000 deposit at i = 1 is charged 10 percent, which is 15000.
            charged = amount * penaltyRates[i] / 100;
            // Odd positions register the charge a day after the cancellation, capped at the
            // refund's day.
            const QDate in = std::min(app, r.cancelled.addDays(i % 2));
            penalty.setParam(QStringLiteral("K"),
                             server::nextKey(db, {QStringLiteral("CB010MS"), QStringLiteral("KEY_SEQ")}));
            penalty.setParam(QStringLiteral("R"), r.no);
            penalty.setParam(QStringLiteral("NAME"), r.payer);
            penalty.setParam(QStringLiteral("PHONE"), r.phone);
            penalty.setParam(QStringLiteral("APP"), demoD8(in));
            penalty.setParam(QStringLiteral("AMT"), charged);
            penalty.setParam(QStringLiteral("PAY"), QString::fromUtf8(payKinds[i % 3]));
            penalty.setParam(QStringLiteral("KIND"), QString::fromUtf8(penaltyKinds[i]));
            penalty.setParam(QStringLiteral("EMP"), DemoEmp);
            penalty.setParam(QStringLiteral("NOW"), storyStamp(in, 13 * 60 + i, now));
            penalty.setParam(QStringLiteral("IP"), DemoIp);
            penalty.execSql();
        }
        // i % 3 spreads the refunds over the three stages, so one in three is paid back.
        const int stage = i % 3; // requested, accepted, paid back
        // Paid back two days after the request, but not after today.
        const QDate back = std::min(today, app.addDays(2));
        refund.setParam(QStringLiteral("K"),
                        server::nextKey(db, {QStringLiteral("CB020MS"), QStringLiteral("KEY_SEQ")}));
        refund.setParam(QStringLiteral("R"), r.no);
        // The paid deposits as the screen lists them.
        refund.setParam(QStringLiteral("INFO"), QStringLiteral("%1,%2,%3,%4")
                                                    .arg(paid.toString(QStringLiteral("yy.MM.dd")), r.payer)
                                                    .arg(amount)
                                                    .arg(QString::fromUtf8(payNames[kind])));
        refund.setParam(QStringLiteral("NAME"), r.payer);
        refund.setParam(QStringLiteral("APP"), demoD8(app));
        refund.setParam(QStringLiteral("AMT"), amount);
        refund.setParam(QStringLiteral("PEN"), charged);
        refund.setParam(QStringLiteral("ACC"), stage > 0 ? QStringLiteral("Y") : QStringLiteral("N"));
        refund.setParam(QStringLiteral("ACCD"), stage > 0 ? QVariant(demoD8(app)) : none);
        refund.setParam(QStringLiteral("ACCE"), stage > 0 ? QVariant(QStringLiteral("F5501")) : none);
        // The deposit less the penalty, nothing used: the refund the screen computes.
        refund.setParam(QStringLiteral("REF"), amount - charged);
        refund.setParam(QStringLiteral("REFYN"), stage == 2 ? QStringLiteral("Y") : QStringLiteral("N"));
        refund.setParam(QStringLiteral("REFD"), stage == 2 ? QVariant(demoD8(back)) : none);
        refund.setParam(QStringLiteral("REFE"), stage == 2 ? QVariant(QStringLiteral("F5501")) : none);
        refund.setParam(QStringLiteral("EMP"), DemoEmp);
        refund.setParam(QStringLiteral("MADE"), storyStamp(app, 14 * 60 + i, now));
        // The last change is the payback stamp for refunded rows and the request day for the
        // others.
        refund.setParam(QStringLiteral("NOW"), storyStamp(stage == 2 ? back : app, 15 * 60 + i, now));
        refund.setParam(QStringLiteral("IP"), DemoIp);
        refund.execSql();
    }
}

// ---- waiting lists ----------------------------------------------------------

void demoWaiting(db::Database &db, const QDate &today, const QString &now, const QList<DemoPerson> &people)
{
    // A hotel waiting entry in status W for one room. The name fills both the guest and the
    // applicant, and the enciphered mobile fills all three phone columns.
    db::Query hotel(
        db,
        QStringLiteral("INSERT INTO CC010MS (WAIT_DATE, KEY_SEQ, STATUS_CODE, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, "
                       "CHECKOUT_DATE, NIGHTS, ROOM_CNT, MEMBER_NO, GUEST_TYPE, GUEST_NAME, GUEST_TEL_NO, MOBILE_NO, "
                       "ACCEPT_NAME, ACCEPT_TEL_NO, RSV_WAY, REMARKS, I_EMP_NO, I_DATE, I_IP, U_EMP_NO, U_DATE, "
                       "U_IP) VALUES (:WD, :K, 'W', :U, :T, :IN, :OUT, :N, 1, :M, :G, :NAME, :MOB, :MOB, :NAME, "
                       ":MOB, '01', :REM, :EMP, :NOW, :IP, :EMP, :NOW, :IP)"));
    // A golf waiting entry in status RW for four players, at charge kind 10 and rate 00.
    db::Query golf(
        db, QStringLiteral("INSERT INTO CC020MS (WAIT_DATE, WAIT_SEQ, STATUS_CODE, COME_DATE, COME_TIME, COURSE_CODE, "
                           "MEMBER_NO, GUEST_TYPE, CHARGE_GUBUN, RATE_GUBUN, PERSON_CNT, GUEST_NAME, GUEST_TEL_NO, "
                           "MOBILE_NO, ACCEPT_NAME, ACCEPT_TEL_NO, RSV_WAY, REMARKS, I_EMP_NO, I_DATE, I_IP, U_EMP_NO, "
                           "U_DATE, U_IP) VALUES (:WD, :K, 'RW', :CD, :CT, :CC, :M, :G, '10', '00', 4, :NAME, :MOB, "
                           ":MOB, :NAME, :MOB, '01', :REM, :EMP, :NOW, :IP, :EMP, :NOW, :IP)"));
    // Hotel and room type are paired by i % 3.
    static const char *const places[] = {"1001", "1002", "1003"};
    static const char *const types[] = {"DX", "G", "NA"};
    // At most eight people wait, or fewer when the list is shorter.
    for (int i = 0; i < 8 && i < people.size(); ++i) {
        // Picks every fifth person, wrapping round the list; with fewer than eight people, the
        // same member can appear twice.
        const DemoPerson &p = people[(i * 5) % people.size()];
        // Asked today or up to three days back, cycling with i.
        const QDate asked = today.addDays(-(i % 4));
        // For example, i = 2 gives 010-6102-3034: the index padded to three digits, then 3000 + 17
        // * i.
        const QString mobile = QStringLiteral("010-6%1-%2").arg(100 + i, 3, 10, QChar(u'0')).arg(3000 + i * 17);
        const QDate in = today.addDays(5 + i * 3);
        const QString waitDate = demoD8(asked);
        hotel.setParam(QStringLiteral("WD"), waitDate);
        // Keys are numbered within each waiting day, so entries asked on the same day count up
        // from that day's highest key.
        hotel.setParam(QStringLiteral("K"), server::nextKey(db, {QStringLiteral("CC010MS"),
                                                                 QStringLiteral("KEY_SEQ"),
                                                                 {{QStringLiteral("WAIT_DATE"), waitDate}}}));
        hotel.setParam(QStringLiteral("U"), QString::fromLatin1(places[i % 3]));
        hotel.setParam(QStringLiteral("T"), QString::fromLatin1(types[i % 3]));
        hotel.setParam(QStringLiteral("IN"), demoD8(in));
        // Checkout is arrival plus the nights bound to N, so the two columns agree.
        hotel.setParam(QStringLiteral("OUT"), demoD8(in.addDays(1 + i % 2)));
        hotel.setParam(QStringLiteral("N"), 1 + i % 2);
        hotel.setParam(QStringLiteral("M"), p.no);
        hotel.setParam(QStringLiteral("G"), p.guestType.isEmpty() ? QStringLiteral("201") : p.guestType);
        hotel.setParam(QStringLiteral("NAME"), p.name);
        hotel.setParam(QStringLiteral("MOB"), server::encipherPersonal(db, mobile));
        hotel.setParam(QStringLiteral("REM"),
                       i % 2 ? QStringLiteral("취소 나오면 연락 요망") : QStringLiteral("주말 희망"));
        hotel.setParam(QStringLiteral("EMP"), DemoEmp);
        hotel.setParam(QStringLiteral("NOW"), storyStamp(asked, 10 * 60 + i * 7, now));
        hotel.setParam(QStringLiteral("IP"), DemoIp);
        hotel.execSql();

        // Play days run from three days ahead, two days apart: i = 0 plays in 3 days and i = 7 in
        // 17.
        const QDate play = today.addDays(3 + i * 2);
        golf.setParam(QStringLiteral("WD"), waitDate);
        // Golf keys are counted separately from the hotel's, per waiting day, in WAIT_SEQ.
        golf.setParam(QStringLiteral("K"), server::nextKey(db, {QStringLiteral("CC020MS"),
                                                                QStringLiteral("WAIT_SEQ"),
                                                                {{QStringLiteral("WAIT_DATE"), waitDate}}}));
        golf.setParam(QStringLiteral("CD"), demoD8(play));
        // Odd entries wait for 0700 on IC and even ones for 1140 on OC.
        golf.setParam(QStringLiteral("CT"), i % 2 ? QStringLiteral("0700") : QStringLiteral("1140"));
        golf.setParam(QStringLiteral("CC"), i % 2 ? QStringLiteral("IC") : QStringLiteral("OC"));
        golf.setParam(QStringLiteral("M"), p.no);
        golf.setParam(QStringLiteral("G"), p.guestType.isEmpty() ? QStringLiteral("201") : p.guestType);
        golf.setParam(QStringLiteral("NAME"), p.name);
        golf.setParam(QStringLiteral("MOB"), server::encipherPersonal(db, mobile));
        golf.setParam(QStringLiteral("REM"), QStringLiteral("오전 희망"));
        golf.setParam(QStringLiteral("EMP"), DemoEmp);
        // Stamped three minutes after the same person's hotel entry.
        golf.setParam(QStringLiteral("NOW"), storyStamp(asked, 10 * 60 + i * 7 + 3, now));
        golf.setParam(QStringLiteral("IP"), DemoIp);
        golf.execSql();
    }
}

// ---- messages and usage -----------------------------------------------------

// Notices waiting for the SMS agent and some it has sent, and the LMS
// sender's log, numbered above the rows the tables hold.
void demoMessages(db::Database &db, const QDate &today, const QString &now, const QList<DemoPerson> &people)
{
    // The queued SMS rows use message type '0' and the same callback number for all; the result
    // date is filled only when a row was sent.
    db::Query sms(db, QStringLiteral("INSERT INTO SC_TRAN@SMS (TR_NUM, TR_SENDDATE, TR_ID, TR_SENDSTAT, TR_RSLTSTAT, "
                                     "TR_MSGTYPE, TR_PHONE, TR_CALLBACK, TR_RSLTDATE, TR_MSG, TR_ETC2) "
                                     "VALUES (:N, :SEND, :EMP, :STAT, :RSLT, '0', :PHONE, '0336101000', :RDATE, "
                                     ":MSG, :NAME)"));
    // The LMS sender's log row for the same notice, at the same stamp.
    db::Query lms(db,
                  QStringLiteral("INSERT INTO SMSQ_SEND_LOG@LMS (MSG_SEQ, REPMSG_RECVTM, STATUS_CODE, MSG_CONTENTS, "
                                 "DEST_NO, APP_ETC1, APP_ETC2) VALUES (:N, :AT, :STAT, :MSG, :DEST, :EMP, :NAME)"));
    static const char *const texts[] = {
        "[예약 관리] 예약이 완료되었습니다.", "[예약 관리] 예약금 입금이 확인되었습니다.",
        "[예약 관리] 내일 골프 예약을 안내드립니다.", "[예약 관리] 내일 호텔 투숙을 안내드립니다."};
    // At most sixteen notices, one per person, in member order.
    for (int i = 0; i < 16 && i < people.size(); ++i) {
        // Spread over today and the five days before.
        const QDate d = today.addDays(-(i % 6));
        // Every fourth notice (i % 4 == 0) is still waiting, with send status 0 and result 00.
        const bool sent = i % 4 != 0;
        // Sent between 09:05 and 16:05, the hour rising with i % 8.
        const QString at = storyStamp(d, (9 + i % 8) * 60 + 5, now);
        // Keys are drawn from each table's own highest number, so the notices follow whatever rows
        // the tables already hold.
        sms.setParam(QStringLiteral("N"),
                     server::nextKey(db, {QStringLiteral("SC_TRAN@SMS"), QStringLiteral("TR_NUM")}));
        sms.setParam(QStringLiteral("SEND"), at);
        sms.setParam(QStringLiteral("STAT"), sent ? QStringLiteral("2") : QStringLiteral("0"));
        // Sent notices report result 06, except those with i % 7 == 5, which report 32.
        sms.setParam(QStringLiteral("RSLT"),
                     sent ? (i % 7 == 5 ? QStringLiteral("32") : QStringLiteral("06")) : QStringLiteral("00"));
        // For example, i = 1 gives 01091007919.
        sms.setParam(QStringLiteral("PHONE"), QStringLiteral("0109%1").arg(1000000 + i * 7919));
        sms.setParam(QStringLiteral("RDATE"), sent ? QVariant(at) : QVariant(QMetaType(QMetaType::QString)));
        sms.setParam(QStringLiteral("MSG"), QString::fromUtf8(texts[i % 4]));
        // One notice in three (i % 3 == 1) is the demo employee's; the rest carry D0001.
        sms.setParam(QStringLiteral("EMP"), i % 3 == 1 ? DemoEmp : QStringLiteral("D0001"));
        lms.setParam(QStringLiteral("N"),
                     server::nextKey(db, {QStringLiteral("SMSQ_SEND_LOG@LMS"), QStringLiteral("MSG_SEQ")}));
        lms.setParam(QStringLiteral("AT"), at);
        // The log marks sent rows 6 and waiting ones 0.
        lms.setParam(QStringLiteral("STAT"), sent ? QStringLiteral("6") : QStringLiteral("0"));
        lms.setParam(QStringLiteral("MSG"), QString::fromUtf8(texts[i % 4]));
        lms.setParam(QStringLiteral("DEST"), QStringLiteral("0109%1").arg(1000000 + i * 7919));
        lms.setParam(QStringLiteral("EMP"), i % 3 == 1 ? DemoEmp : QStringLiteral("D0001"));
        lms.setParam(QStringLiteral("NAME"), people[i].name);
        lms.execSql();
        // The name is bound just before each execution, so each row carries its own person.
        sms.setParam(QStringLiteral("NAME"), people[i].name);
        sms.execSql();
    }
}

// The members' allowed days of this year's period, then the usage run
// counting the days their stays used.
void demoUsage(db::Database &db, const QDate &today)
{
    // The usage year is the current year, used as the period code and the procedures' year
    // argument.
    const QString annual = QString::number(today.year());
    // This year's member period, from the first day of the year to the last. It is inserted only
    // when missing, so an existing period keeps its dates.
    demoExec(db,
             QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES ('C0018', :A, "
                            ":NAME, :F, :T) ON CONFLICT (HEAD, DETAIL) DO NOTHING"),
             {{QStringLiteral("A"), annual},
              {QStringLiteral("NAME"), annual + QStringLiteral("년 회원기간")},
              {QStringLiteral("F"), annual + QStringLiteral("0101")},
              {QStringLiteral("T"), annual + QStringLiteral("1231")}});
    // Main memberships without a cancel date; both NULL and empty text count as no date.
    const QStringList mains = demoColumn(
        db, QStringLiteral("SELECT MEMBER_NO FROM AA010MS WHERE COALESCE(CANCEL_DATE, '') = '' ORDER BY MEMBER_NO"));
    // Passes the four allowances, in the order day, week, sum, win, to the allowance procedure.
    const auto allow = [&](const QString &member, const QList<qint64> &days) {
        demoCall(db, QStringLiteral("PR_CDI010_01"),
                 {{QStringLiteral("AANNUAL"), annual},
                  {QStringLiteral("AMEMBER_NO"), member},
                  {QStringLiteral("AHANDO_DAY"), QString::number(days[0])},
                  {QStringLiteral("AHANDO_WEEK"), QString::number(days[1])},
                  {QStringLiteral("AHANDO_SUM"), QString::number(days[2])},
                  {QStringLiteral("AHANDO_WIN"), QString::number(days[3])}});
    };
    // Each membership's allowances are kept so they can be raised and saved again after the usage
    // run.
    QList<QList<qint64>> allowed;
    for (int i = 0; i < mains.size(); ++i) {
        // The first allowance is 20, 25 or 30 by i % 3 (the % binds before the * 5), then 10, 5
        // and 5. For example, i = 4 gives 25, 10, 5, 5.
        allowed << QList<qint64>{20 + i % 3 * 5, 10, 5, 5};
        allow(mains[i], allowed.last());
    }
    // The usage run counts the year's days against the allowances just saved.
    demoCall(db, QStringLiteral("PR_CDI013_01"), {{QStringLiteral("AANNUAL"), annual}});
    // The desk booked no member past the allowance: a membership whose stays
    // and bookings use more days of a kind was given as many.
    for (int i = 0; i < mains.size(); ++i) {
        // Read after the run, so the remaining days reflect the stays and bookings the hotel step
        // made.
        const auto usage = demoCall(db, QStringLiteral("PR_CDI012_01"),
                                    {{QStringLiteral("AMEMBER_NO"), mains[i]}, {QStringLiteral("AANNUAL"), annual}});
        bool raised = false;
        for (int k = 0; k < 4; ++k) {
            // AVAL27 to AVAL30 hold the days left for the four kinds, in the same order as the
            // allowances. The key is upper-case because demoCall upper-cases every name.
            const qint64 left = usage.value(QStringLiteral("AVAL%1").arg(27 + k)).toLongLong();
            if (left < 0) {
                // A shortfall raises the allowance by the same amount, so nothing is left below
                // zero. For example, 10 allowed with -3 left becomes 13.
                allowed[i][k] -= left;
                raised = true;
            }
        }
        // Saved again only for memberships that were short; the others keep the first values.
        if (raised) allow(mains[i], allowed[i]);
    }
}

// The desk's own records: a restriction on weekend applications, the
// booking-open schedule, the consultation log, VIP guests and a group's
// room block.
void demoDesk(db::Database &db, const QDate &today, const QString &now, const QList<DemoPerson> &people)
{
    // With fewer than four people, none of the desk records are made.
    if (people.size() < 4) return;
    // Two weekend restrictions under lot code 09, the code demoCodes gives ITEM6. They are for
    // persons 0 and 3, starting 10 and 20 days back and ending 80 days ahead.
    for (int i = 0; i < 2; ++i)
        demoCall(db, QStringLiteral("PR_CCI060_01"),
                 {{QStringLiteral("AMEMBER_NO"), people[i * 3].no},
                  {QStringLiteral("AKEY_SEQ"), QString()},
                  {QStringLiteral("ALIMIT_BGN_DATE"), demoD8(today.addDays(-10 * (i + 1)))},
                  {QStringLiteral("ALIMIT_END_DATE"), demoD8(today.addDays(80))},
                  {QStringLiteral("ACANCEL_YN"), QStringLiteral("N")},
                  {QStringLiteral("ALOT_CODE"), QStringLiteral("09")},
                  {QStringLiteral("AAPP_DATE"), demoD8(today.addDays(-10 * (i + 1)))},
                  {QStringLiteral("AREMARKS"), QStringLiteral("무단 불참")},
                  {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")}});
    // Each row gives an application code, member class, open day and open time, passed to the
    // schedule procedure in that order.
    const char *schedule[][4] = {
        {"01", "01", "30", "0900"}, {"01", "02", "28", "1000"}, {"02", "01", "21", "0900"}, {"02", "02", "14", "1000"}};
    for (const auto &row : schedule)
        demoCall(db, QStringLiteral("PR_CAI010_71"),
                 {{QStringLiteral("AAPP_CODE"), QString::fromLatin1(row[0])},
                  {QStringLiteral("AMEM_GUBUN"), QString::fromLatin1(row[1])},
                  {QStringLiteral("AOPEN_DATE"), QString::fromLatin1(row[2])},
                  {QStringLiteral("AOPEN_TIME"), QString::fromLatin1(row[3])},
                  {QStringLiteral("AUSE_YN"), QStringLiteral("Y")},
                  {QStringLiteral("AINT_RSV_YN"), QStringLiteral("Y")},
                  {QStringLiteral("AREMARKS"), QString()},
                  {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")}});
    // Standing notes on members (key 0), which the entry shows with the member.
    static const char *const memos[] = {"VIP 응대: 객실 과일 제공", "흡연 객실 불가 안내됨", "예약금 선입금 고객"};
    // Standing notes for persons 0, 2 and 4, dated today, 12 days back and 24 days back.
    for (int i = 0; i < 3; ++i)
        demoExec(
            db,
            QStringLiteral("INSERT INTO CA040DT (MEMBER_NO, KEY_SEQ, MEMBER_NAME, INPUT_DATE, INPUT_REMARK, INPUT_ID, "
                           "U_EMP_NO, U_DATE) VALUES (:M, 0, :NAME, :D, :TEXT, :EMP, :EMP, :NOW)"),
            {{QStringLiteral("M"), people[i * 2].no},
             {QStringLiteral("NAME"), people[i * 2].name},
             {QStringLiteral("D"), demoD8(today.addDays(-i * 12))},
             {QStringLiteral("TEXT"), QString::fromUtf8(memos[i])},
             {QStringLiteral("EMP"), DemoEmp},
             {QStringLiteral("NOW"), now}});
    static const char *const asks[] = {"객실 업그레이드 문의", "주말 골프 가능 여부", "예약금 환불 문의",
                                       "단체 예약 상담"};
    // A consultation with a question. The answer day, answer text and answering clerk are filled
    // only when answered.
    db::Query consult(db,
                      QStringLiteral("INSERT INTO CA040DT (MEMBER_NO, KEY_SEQ, CONSULT_CODE, MEMBER_NAME, APP_NAME, "
                                     "M_TEL1, INPUT_DATE, INPUT_REMARK, INPUT_ID, OUTPUT_DATE, OUTPUT_REMARK, "
                                     "OUTPUT_ID, U_EMP_NO, U_DATE) VALUES (:M, :K, :C, :NAME, :NAME, :TEL, :IN, "
                                     ":ASK, :EMP, :OUT, :ANSWER, :OEMP, :EMP, :NOW)"));
    // Eight consultations; the person is (i * 7) % size, so a short list repeats people.
    for (int i = 0; i < 8; ++i) {
        const DemoPerson &p = people[(i * 7) % people.size()];
        // One in three (i % 3 == 0) is left unanswered.
        const bool answered = i % 3 != 0;
        consult.setParam(QStringLiteral("M"), p.no);
        // Keys are counted per member, so a member with several consultations gets rising keys.
        consult.setParam(QStringLiteral("K"), server::nextKey(db, {QStringLiteral("CA040DT"),
                                                                   QStringLiteral("KEY_SEQ"),
                                                                   {{QStringLiteral("MEMBER_NO"), p.no}}}));
        // Consultation codes 01 to 03 cycle with i.
        consult.setParam(QStringLiteral("C"), QStringLiteral("0%1").arg(1 + i % 3));
        consult.setParam(QStringLiteral("NAME"), p.name);
        consult.setParam(QStringLiteral("TEL"), QStringLiteral("010-2%1-5500").arg(100 + i));
        // The question is asked today or up to four days back, and the answer comes the same day.
        consult.setParam(QStringLiteral("IN"), demoD8(today.addDays(-(i % 5))));
        consult.setParam(QStringLiteral("ASK"), QString::fromUtf8(asks[i % 4]));
        consult.setParam(QStringLiteral("EMP"), DemoEmp);
        consult.setParam(QStringLiteral("OUT"), answered ? QVariant(demoD8(today.addDays(-(i % 5))))
                                                         : QVariant(QMetaType(QMetaType::QString)));
        consult.setParam(QStringLiteral("ANSWER"),
                         answered ? QVariant(QStringLiteral("안내 완료")) : QVariant(QMetaType(QMetaType::QString)));
        consult.setParam(QStringLiteral("OEMP"),
                         answered ? QVariant(QStringLiteral("D0001")) : QVariant(QMetaType(QMetaType::QString)));
        consult.setParam(QStringLiteral("NOW"), now);
        consult.execSql();
    }
    // Hotel stays checking in from today through 25 days ahead, earliest first; the first three of
    // them become VIPs.
    const QStringList vips =
        demoColumn(db,
                   QStringLiteral("SELECT RSV_NO FROM CA010MS WHERE STATUS_CODE = 'R' AND CHECKIN_DATE >= :F "
                                  "AND CHECKIN_DATE <= :T ORDER BY CHECKIN_DATE, RSV_NO"),
                   {{QStringLiteral("F"), demoD8(today)}, {QStringLiteral("T"), demoD8(today.addDays(25))}});
    static const char *const titles[] = {"대표이사", "전무", "회장"};
    // Each VIP row copies the booking's guest name, dates, room type and amount, so the register
    // matches the booking. The title is the i-th of the three.
    for (int i = 0; i < vips.size() && i < 3; ++i)
        demoExec(db,
                 QStringLiteral("INSERT INTO CA060MS (SEQ_NO, RSV_NO, GREETING, VIP_NAME, VIP_PAX, COMPANY, TITLE, "
                                "CHECKIN_DATE, CHECKOUT_DATE, ROOM_TYPE, ROOM_RATE, ROOM_TREATMENT, CANCEL_YN, "
                                "I_EMP_NO, I_DATE, I_IP, U_EMP_NO, U_DATE, U_IP) SELECT :SEQ, RSV_NO, '환영합니다', "
                                "GUEST_NAME, '2', '솔봉상사(주)', :TITLE, CHECKIN_DATE, CHECKOUT_DATE, ROOM_TYPE, "
                                "USE_AMT, '과일 바구니', 'N', :EMP, :NOW, :IP, :EMP, :NOW, :IP FROM CA010MS "
                                "WHERE RSV_NO = :R"),
                 {{QStringLiteral("SEQ"), server::nextKey(db, {QStringLiteral("CA060MS"), QStringLiteral("SEQ_NO")})},
                  {QStringLiteral("TITLE"), QString::fromUtf8(titles[i])},
                  {QStringLiteral("EMP"), DemoEmp},
                  {QStringLiteral("NOW"), now},
                  {QStringLiteral("IP"), DemoIp},
                  {QStringLiteral("R"), vips[i]}});
    // Their bookings carry the mark the register is kept for.
    demoExec(db, QStringLiteral("UPDATE CA010MS SET VIP_YN = 'Y' WHERE RSV_NO IN (SELECT RSV_NO FROM CA060MS "
                                "WHERE CANCEL_YN = 'N')"));
    // The group's workshop of the coming weeks, two nights in two hotels,
    // beside its seminar; the desk confirms the inventory of both events'
    // room blocks, which the block screens then list under the event's name.
    const QDate from = today.addDays(12);
    // Makes the second event by copying the first event's member, code and contact. It runs from
    // 12 to 14 days ahead and was confirmed three days back. If the first event is missing, the
    // SELECT yields nothing and no event is made.
    demoExec(
        db,
        QStringLiteral("INSERT INTO FA010MS (EVENT_NO, MEMBER_NO, EVENT_CODE, EVENT_NAME, CUST_NAME, CUST_TEL, "
                       "CUST_MOBILE, DATE_FROM, DATE_TO, CONFIRM_DATE) SELECT '4000120002', MEMBER_NO, EVENT_CODE, "
                       "'겨울 워크숍', CUST_NAME, CUST_TEL, CUST_MOBILE, :F, :T, :CF FROM FA010MS "
                       "WHERE EVENT_NO = '4000120001'"),
        {{QStringLiteral("F"), demoD8(from)},
         {QStringLiteral("T"), demoD8(from.addDays(2))},
         {QStringLiteral("CF"), demoD8(today.addDays(-3))}});
    // Two blocks of the new event for two nights from its first day: 1001 DX with 5 rooms and 1002
    // G with 3 rooms. They are inserted only if the event row above exists.
    for (int k = 0; k < 2; ++k)
        demoExec(
            db,
            QStringLiteral("INSERT INTO FA011MS (EVENT_NO, KEY_SEQ, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, NIGHTS, "
                           "ROOM_CNT, SALE_AMT, SALE_AMT_WEEKEND, STATUS_CODE) SELECT '4000120002', :SEQ, :U, :RT, "
                           ":F, 2, :N, 120000, 150000, 'Y' FROM FA010MS WHERE EVENT_NO = '4000120002'"),
            {{QStringLiteral("SEQ"), k + 1},
             {QStringLiteral("U"), k ? QStringLiteral("1002") : QStringLiteral("1001")},
             {QStringLiteral("RT"), k ? QStringLiteral("G") : QStringLiteral("DX")},
             {QStringLiteral("F"), demoD8(from)},
             {QStringLiteral("N"), 5 - k * 2}});
    // Every active block of events held by member 4000120000, in event and key order.
    db::Query blocks(db, QStringLiteral("SELECT F.EVENT_NO, F.KEY_SEQ FROM FA011MS F JOIN FA010MS E ON E.EVENT_NO = "
                                        "F.EVENT_NO WHERE E.MEMBER_NO = '4000120000' AND F.STATUS_CODE = 'Y' "
                                        "ORDER BY F.EVENT_NO, F.KEY_SEQ"));
    // Collected and the cursor closed before any procedure call changes the rows being read.
    QList<std::pair<QString, QString>> held;
    for (blocks.open(); !blocks.eof(); blocks.next())
        held.push_back({blocks.asString(0), blocks.asString(1)});
    blocks.close();
    // Each held block is confirmed as of today through the same procedure the block screen uses.
    for (const auto &[event, seq] : held)
        demoCall(db, QStringLiteral("PR_CAI080_01"),
                 {{QStringLiteral("AEVENT_NO"), event},
                  {QStringLiteral("AKEY_SEQ"), seq},
                  {QStringLiteral("ATASK_DATE"), demoD8(today)},
                  {QStringLiteral("ACONFIRM_YN"), QStringLiteral("Y")},
                  {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")}});
}

} // namespace

// Builds the whole demo story in one transaction. The order of steps matters: later steps read
// rows the earlier ones write. Money reads the hotel and golf bookings and the lottery requests,
// usage counts the hotel stays, and the desk marks VIPs among the coming stays.
void seedDemo(db::Database &db)
{
    // The commit is the last step, so an exception from any step, such as a refused procedure in
    // demoCall, leaves before anything is committed.
    db::TransactionGuard tx(db);
    // Every stamp is taken from the database server's clock rather than the client's, so the story
    // sits around the server's day.
    const QString now = db.serverNow();
    // The server's day arrives as yyyyMMdd text; every date in the demo is counted from it.
    const QDate today = QDate::fromString(db.serverToday(), QStringLiteral("yyyyMMdd"));
    // Read once, before any booking exists, so every step indexes the same list in the same order.
    const QList<DemoPerson> people = demoMembers(db);
    demoCodes(db);
    demoHotel(db, today, now, people);
    demoGolf(db, today, now, people);
    demoWaiting(db, today, now, people);
    demoWeekend(db, today, now, people);
    demoLotteryMembers(db, today, now);
    demoLottery(db, today);
    demoMoney(db, today, now);
    demoMessages(db, today, now, people);
    demoUsage(db, today);
    demoDesk(db, today, now, people);
    tx.commit();
}

} // namespace server::seeds
