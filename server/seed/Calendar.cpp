/*
 * Seeds the demo database's reference data inside one transaction: shared code rows, a hotel and
 * golf calendar covering this year and next, and the price list. seedCalendar reads the server
 * clock to fix the date range, reads the active room types and guest types back from the code
 * table, and passes them to the calendar and price writers. The hotel calendar and the hotel
 * prices walk the same room-type list, so the position each type gets in roomTypes drives both its
 * stock counts and its fallback rate. The calendar and price writers buffer rows in BulkInsert
 * objects and flush them at their end.
 */
#include "server/seed/Calendar.h"

#include "platform/db/Query.h"

#include <QDate>
#include <QSqlError>

#include <cmath>

namespace server::seeds
{

// ---- common codes -----------------------------------------------------------

void seedCodes(db::Database &db)
{
    // One code row; a null pointer is written as SQL NULL in that column.
    struct Code {
        const char *head, *detail, *name, *item1, *item2, *item3;
    };
    // Only codes the framework set does not carry (it inserts without conflict handling).
    static const Code codes[] = {
        {"C0012", "01", "비수기", "Y", nullptr, nullptr},
        {"C0012", "02", "준성수기", "Y", nullptr, nullptr},
        {"C0012", "03", "성수기", "Y", nullptr, nullptr},
        {"C0012", "04", "극성수기", "Y", nullptr, nullptr},
        {"C0020", "1", "주중", "Y", nullptr, nullptr},
        {"C0020", "2", "주말", "Y", nullptr, nullptr},
        {"C0021", "01", "평일", "Y", nullptr, nullptr},
        {"C0021", "02", "주말", "Y", nullptr, nullptr},
        {"C0102", "1", "1부", "Y", nullptr, nullptr},
        {"C0102", "2", "2부", "Y", nullptr, nullptr},
        {"C0102", "3", "3부", "Y", nullptr, nullptr},
        {"C0014", "00", "일반", "Y", nullptr, nullptr},
        {"C0014", "01", "회원전용", "Y", nullptr, nullptr},
        {"DA004", "00", "일반", "Y", nullptr, "1"},
        {"DA004", "01", "마운틴뷰", "Y", nullptr, "2"},
        {"DA004", "02", "레이크뷰", "Y", nullptr, "3"},
        {"C0019", "1", "본인", "Y", nullptr, nullptr},
        {"C0019", "2", "대여", "Y", nullptr, nullptr},
        {"Z0006", "090", "골프회원우대", "Y", nullptr, nullptr},
        {"Z0006", "101", "임직원추천", "Y", nullptr, nullptr},
        {"Z0006", "201", "비회원", "Y", nullptr, nullptr},
        {"Z0006", "209", "법인우대", "Y", nullptr, nullptr},
        {"Z0006", "402", "회원우대", "Y", nullptr, nullptr},
        {"Z0006", "210", "단체우대", "Y", nullptr, nullptr},
        {"Z0006", "900", "COMP", "Y", nullptr, nullptr},
        {"B0001", "01", "정회원", "Y", nullptr, nullptr},
        {"B0001", "02", "가족회원", "Y", nullptr, nullptr},
        {"B0001", "03", "골프회원", "Y", nullptr, nullptr},
        {"B0001", "10", "임직원", "Y", nullptr, nullptr},
        {"B0001", "23", "딜러", "Y", nullptr, nullptr},
        {"B0001", "26", "법인", "Y", nullptr, nullptr},
        {"B0001", "30", "사이버회원", "Y", nullptr, nullptr},
        {"B0001", "40", "단체", "Y", nullptr, nullptr},
        {"B0001", "41", "행사", "Y", nullptr, nullptr},
        // The group of a booking without a member: the arrivals list names it.
        {"B0001", "99", "비회원", "Y", nullptr, nullptr},
        {"A0002", "01", "1차", "Y", nullptr, nullptr},
        {"A0002", "02", "2차", "Y", nullptr, nullptr},
        {"A0002", "03", "3차", "Y", nullptr, nullptr},
        {"A0004", "01", "실버", "Y", nullptr, nullptr},
        {"A0004", "02", "골드", "Y", nullptr, nullptr},
        {"A0004", "03", "로얄", "Y", nullptr, nullptr},
        {"A0005", "P", "일시불", "Y", nullptr, nullptr},
        {"A0005", "I", "분납", "Y", nullptr, nullptr},
        {"A0006", "I", "일반", "Y", nullptr, nullptr},
        {"A0006", "E", "전용", "Y", nullptr, nullptr},
        {"A0007", "01", "개인", "Y", nullptr, nullptr},
        {"A0007", "02", "법인", "Y", nullptr, nullptr},
        {"A0008", "10", "10년", "Y", nullptr, nullptr},
        {"A0008", "20", "20년", "Y", nullptr, nullptr},
        {"A0009", "01", "신규", "Y", nullptr, nullptr},
        {"A0009", "02", "양도", "Y", nullptr, nullptr},
        {"A0010", "00", "없음", "Y", nullptr, nullptr},
        {"A0010", "04", "보증금", "Y", nullptr, nullptr},
        {"B0003", "10", "정회원", "Y", nullptr, "Y"},
        {"B0003", "20", "가족회원", "Y", nullptr, "Y"},
        {"B0003", "30", "주중회원", "Y", nullptr, "Y"},
        {"B0003", "99", "비회원", "Y", nullptr, "Y"},
        {"B0021", "00", "정상", "Y", nullptr, nullptr},
        {"B0021", "10", "우대할인", "Y", nullptr, nullptr},
        {"K0032", "01", "정규시즌권", "Y", nullptr, nullptr},
        {"K0032", "02", "주중시즌권", "Y", nullptr, nullptr},
    };
    // Prepared once and executed per row; ON CONFLICT (HEAD, DETAIL) DO NOTHING leaves any code
    // already present untouched, so running the seed again adds nothing twice.
    QSqlQuery q(db.sql());
    if (!q.prepare(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3) "
                                  "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (HEAD, DETAIL) DO NOTHING")))
        throw db::DbError(q.lastError().text(), QStringLiteral("seed codes"));
    // A null pointer becomes a typed null string variant, so the driver binds NULL for that column
    // rather than text.
    auto text = [](const char *s) {
        return s ? QVariant(QString::fromUtf8(s)) : QVariant(QMetaType(QMetaType::QString));
    };
    // Six values are bound in the column order of the INSERT; a failing row throws db::DbError out
    // of the whole seed.
    for (const Code &c : codes) {
        q.addBindValue(text(c.head));
        q.addBindValue(text(c.detail));
        q.addBindValue(text(c.name));
        q.addBindValue(text(c.item1));
        q.addBindValue(text(c.item2));
        q.addBindValue(text(c.item3));
        if (!q.exec()) throw db::DbError(q.lastError().text(), QStringLiteral("seed codes"));
    }
    // The use codes with the colour ($00BBGGRR) the usage list paints their
    // dates on: light, so the dates stay readable.
    static const char *const useCodes[][4] = {{"01", "주중", "Y", "$00F0FFF0"},
                                              {"02", "주말", "Y", "$00D7EBFF"},
                                              {"03", "하계", "N", "$00FFEBD7"},
                                              {"04", "동계", "N", "$00FFE6F5"}};
    // The head C0013 and ITEM1 'Y' are fixed in the SQL, so each entry's four strings bind in
    // order to DETAIL, DETAIL_NAME, ITEM2 and ITEM4, and ITEM3 is left unset.
    QSqlQuery use(db.sql());
    if (!use.prepare(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM4) "
                                    "VALUES ('C0013', ?, ?, 'Y', ?, ?) ON CONFLICT (HEAD, DETAIL) DO NOTHING")))
        throw db::DbError(use.lastError().text(), QStringLiteral("seed codes"));
    for (const auto &c : useCodes) {
        for (const char *value : c)
            use.addBindValue(QString::fromUtf8(value));
        if (!use.exec()) throw db::DbError(use.lastError().text(), QStringLiteral("seed codes"));
    }
}

// ---- calendars and prices ----------------------------------------------------

namespace
{

// Each of these places gets one CX011MS day row for every calendar date.
const QStringList Hotels = {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003"),
                            QStringLiteral("1004")};

// Compares month*100+day keys, so the year is ignored; when the range wraps the year end (from >
// to) a date matches either tail. For 12/24..1/1, from is 1224 and to is 101: Dec 30 (1230)
// matches, Jan 5 (105) does not.
bool between(const QDate &d, int m1, int d1, int m2, int d2)
{
    const int key = d.month() * 100 + d.day();
    const int from = m1 * 100 + d1, to = m2 * 100 + d2;
    return from <= to ? key >= from && key <= to : key >= from || key <= to;
}

// Friday and Saturday nights count as weekend nights; Sunday does not.
bool weekendNight(const QDate &d)
{
    return d.dayOfWeek() == Qt::Friday || d.dayOfWeek() == Qt::Saturday;
}

// Summer and the ski season are high; their middle weeks are peak.
QString seasonOf(const QDate &d)
{
    // Peak windows are tested before the wider high windows that contain them, and the weekend
    // test only lifts the remaining off-season days to 02, so a summer Saturday stays 03. The
    // winter window ends at 2/28, so a leap-year Feb 29 (key 229) falls through to the weekend or
    // off-season code.
    if (between(d, 7, 25, 8, 10) || between(d, 12, 24, 1, 1)) return QStringLiteral("04");
    if (between(d, 7, 1, 8, 31) || between(d, 12, 20, 2, 28)) return QStringLiteral("03");
    if (weekendNight(d)) return QStringLiteral("02");
    return QStringLiteral("01");
}

// Summer is 03 and December through February is 04, so winter use starts on Dec 1 while the ski
// high season starts only on Dec 20; outside both the code follows the Friday/Saturday weekend
// rule.
QString useCodeOf(const QDate &d)
{
    if (between(d, 7, 1, 8, 31)) return QStringLiteral("03");
    if (between(d, 12, 1, 2, 28)) return QStringLiteral("04");
    return weekendNight(d) ? QStringLiteral("02") : QStringLiteral("01");
}

// order is the type's position in the list roomTypes returns; it sets the day's room count, the
// staggering of defects and bookings, and the base rate of any code without a fixed one.
struct RoomType {
    QString hotel, code;
    int order;
};

// Active DA009 codes: DETAIL is the room-type code and ITEM9 its hotel; rows come grouped by hotel
// and then by ITEM7.
QList<RoomType> roomTypes(db::Database &db)
{
    QList<RoomType> out;
    db::Query q(db, QStringLiteral("SELECT DETAIL, ITEM7, ITEM9 FROM ZX010MS WHERE HEAD = 'DA009' AND ITEM1 = 'Y' "
                                   "ORDER BY ITEM9, ITEM7, DETAIL"));
    q.open();
    // i counts rows in query order, so the types get orders 0, 1, 2 and so on.
    for (int i = 0; !q.eof(); q.next(), ++i)
        out.push_back(
            {q.asString(QStringLiteral("ITEM9")).trimmed(), q.asString(QStringLiteral("DETAIL")).trimmed(), i});
    // The Helvo hotel also sells suites: the room desk's place defaults
    // name them there.
    if (!out.isEmpty()) out.push_back({QStringLiteral("1001"), QStringLiteral("S"), int(out.size())});
    // When no DA009 row is active the list stays empty, so no suite is added and neither the hotel
    // stock nor the room prices get any row.
    return out;
}

// Active Z0006 codes above a blank, sorted; each becomes one room price per room type, season and
// use, so codes seeded above, such as 402, are priced too.
QStringList guestTypes(db::Database &db)
{
    QStringList out;
    db::Query q(db, QStringLiteral("SELECT DETAIL FROM ZX010MS WHERE HEAD = 'Z0006' AND ITEM1 = 'Y' AND DETAIL > ' ' "
                                   "ORDER BY DETAIL"));
    q.open();
    for (; !q.eof(); q.next())
        out << q.asString(QStringLiteral("DETAIL")).trimmed();
    return out;
}

// Hotel 1001 sells two views, so each of its types gets two stock rows a day with the same counts;
// every other hotel has the single view 00.
QStringList viewsOf(const QString &hotel)
{
    return hotel == QLatin1String("1001") ? QStringList{QStringLiteral("01"), QStringLiteral("02")}
                                          : QStringList{QStringLiteral("00")};
}

// Rounds to the nearest thousand won, halves away from zero: 1,234,500 gives 1234.5, llround makes
// 1235, so 1,235,000.
qint64 roundTo1000(double v)
{
    return qint64(std::llround(v / 1000.0)) * 1000;
}

// Room rate of a stay night in won: the room's base by season, guest type and use.
qint64 roomRate(const RoomType &t, const QString &season, const QString &guestType, const QString &use)
{
    static const QHash<QString, int> bases = {{QStringLiteral("DX"), 180000}, {QStringLiteral("TW"), 220000},
                                              {QStringLiteral("S"), 120000},  {QStringLiteral("G"), 160000},
                                              {QStringLiteral("NA"), 90000},  {QStringLiteral("YA"), 40000}};
    static const QHash<QString, double> seasons = {{QStringLiteral("01"), 1.0},
                                                   {QStringLiteral("02"), 1.2},
                                                   {QStringLiteral("03"), 1.5},
                                                   {QStringLiteral("04"), 1.8}};
    static const QHash<QString, double> guests = {{QStringLiteral("001"), 0.5},  {QStringLiteral("002"), 0.6},
                                                  {QStringLiteral("090"), 0.6},  {QStringLiteral("100"), 0.5},
                                                  {QStringLiteral("101"), 0.7},  {QStringLiteral("200"), 0.7},
                                                  {QStringLiteral("201"), 1.0},  {QStringLiteral("209"), 0.8},
                                                  {QStringLiteral("210"), 0.85}, {QStringLiteral("900"), 0.0}};
    // A code without a fixed base gets 100000 + 20000 * order, e.g. 160000 at order 3; "S" hits
    // the table at 120000.
    const double base = bases.value(t.code, 100000 + 20000 * t.order);
    const double use2 = use == QLatin1String("2") ? 1.1 : 1.0;
    // Unknown seasons multiply by 1.0 and unknown guest types (such as 402) by 0.9; guest 900
    // prices every night at 0. Example: DX in season 03 for guest 201 with use 2 is 180000 * 1.5 *
    // 1.0 * 1.1 = 297000.
    return roundTo1000(base * seasons.value(season, 1.0) * guests.value(guestType, 0.9) * use2);
}

void hotelCalendar(db::Database &db, const QDate &from, const QDate &to, const QList<RoomType> &types,
                   const QString &now)
{
    // One row per date and hotel: no overflow, no discount, WEEK_CODE 2 on Friday and Saturday
    // nights, PEAK_YN Y only in season 04.
    BulkInsert days(db, QStringLiteral("CX011MS"),
                    {QStringLiteral("USE_DATE"), QStringLiteral("UPJANG_CODE"), QStringLiteral("SEASON_CODE"),
                     QStringLiteral("USE_CODE"), QStringLiteral("MOM_OVER_YN"), QStringLiteral("HALIN_RATE"),
                     QStringLiteral("WEEK_CODE"), QStringLiteral("PEAK_YN"), QStringLiteral("U_EMP_NO"),
                     QStringLiteral("U_DATE"), QStringLiteral("U_IP")});
    BulkInsert stock(db, QStringLiteral("CX020MS"),
                     {QStringLiteral("USE_DATE"), QStringLiteral("UPJANG_CODE"), QStringLiteral("ROOM_TYPE"),
                      QStringLiteral("ROOM_VIEW"), QStringLiteral("EXCLUSIVE_CODE"), QStringLiteral("USE_CNT"),
                      QStringLiteral("DEFECT_CNT"), QStringLiteral("INVENTORY_CNT"), QStringLiteral("STAY_CNT"),
                      QStringLiteral("IN_TYPE_PLAN_CNT"), QStringLiteral("OUT_TYPE_PLAN_CNT"),
                      QStringLiteral("INT_RSV_YN"), QStringLiteral("INT_RSV_YN_MEMBER"), QStringLiteral("PKG_RSV_YN")});
    const QString system = QStringLiteral("SYSTEM");
    const QString ip = QStringLiteral("127.0.0.1");
    // n is the day's index counted from the first date; it varies the stock counts from day to
    // day.
    int n = 0;
    for (QDate d = from; d <= to; d = d.addDays(1), ++n) {
        const QString date = d.toString(QStringLiteral("yyyyMMdd"));
        const QString season = seasonOf(d);
        for (const QString &hotel : Hotels)
            days.add({date, hotel, season, useCodeOf(d), QStringLiteral("N"), 0,
                      weekendNight(d) ? QStringLiteral("2") : QStringLiteral("1"),
                      season == QLatin1String("04") ? QStringLiteral("Y") : QStringLiteral("N"), system, now, ip});
        for (const RoomType &t : types) {
            for (const QString &view : viewsOf(t.hotel)) {
                // Room counts cycle 12, 16, 20, 24 with the type's order.
                const int rooms = 12 + 4 * (t.order % 4);
                // Some rooms out of order and already booked, different every day.
                const int defect = (n + t.order) % 7 == 0 ? 1 : 0;
                // Taken modulo half the rooms, so the booked count stays below half the rooms;
                // order 1 (16 rooms) on day 2 gives (10 + 3) % 8 = 5. It is written to
                // IN_TYPE_PLAN_CNT, with the inventory, stay and out-plan counts left at 0.
                const int booked = (n * 5 + t.order * 3) % (rooms / 2);
                stock.add({date, t.hotel, t.code, view, QStringLiteral("00"), rooms, defect, 0, 0, booked, 0,
                           QStringLiteral("Y"), QStringLiteral("Y"), QStringLiteral("N")});
            }
        }
    }
    // Writes the rows added above to CX011MS and CX020MS.
    days.flush();
    stock.flush();
}

void golfCalendar(db::Database &db, const QDate &from, const QDate &to, const QString &now)
{
    BulkInsert days(db, QStringLiteral("CX030MS"),
                    {QStringLiteral("USE_DATE"), QStringLiteral("BUSI_CODE"), QStringLiteral("USE_CODE"),
                     QStringLiteral("SUNRISE_TIME"), QStringLiteral("SUNSET_TIME"), QStringLiteral("INT_RSV_YN"),
                     QStringLiteral("U_EMP_NO"), QStringLiteral("U_DATE"), QStringLiteral("U_IP")});
    BulkInsert rules(db, QStringLiteral("CX031MS"),
                     {QStringLiteral("USE_DATE"), QStringLiteral("COURSE_CODE"), QStringLiteral("BU_CODE"),
                      QStringLiteral("BGN_TIME"), QStringLiteral("END_TIME"), QStringLiteral("GAP_TIME"),
                      QStringLiteral("U_EMP_NO"), QStringLiteral("U_DATE"), QStringLiteral("U_IP")});
    BulkInsert sheet(db, QStringLiteral("CX032MS"),
                     {QStringLiteral("USE_DATE"), QStringLiteral("COURSE_CODE"), QStringLiteral("BU_CODE"),
                      QStringLiteral("TEE_TIME"), QStringLiteral("STATUS_CODE"), QStringLiteral("INT_RSV_YN"),
                      QStringLiteral("U_EMP_NO"), QStringLiteral("U_DATE"), QStringLiteral("U_IP")});
    // Sunrise and sunset by month, roughly as in the mountains.
    static const char *const sunrise[] = {"0745", "0725", "0650", "0610", "0535", "0515",
                                          "0520", "0545", "0610", "0635", "0705", "0735"};
    static const char *const sunset[] = {"1735", "1805", "1830", "1900", "1925", "1950",
                                         "1950", "1925", "1845", "1800", "1725", "1715"};
    // Parts of the day: first and last tee time, ten minutes apart.
    static const char *const parts[][3] = {{"1", "0600", "0750"}, {"2", "1100", "1250"}, {"3", "1600", "1700"}};
    const QString system = QStringLiteral("SYSTEM");
    const QString ip = QStringLiteral("127.0.0.1");
    for (QDate d = from; d <= to; d = d.addDays(1)) {
        const QString date = d.toString(QStringLiteral("yyyyMMdd"));
        // The golf weekend is Saturday and Sunday (dayOfWeek 6 and 7), unlike the hotel's Friday
        // and Saturday nights; it sets BUSI_CODE 02.
        const bool weekend = d.dayOfWeek() >= Qt::Saturday;
        QString use = useCodeOf(d);
        // Golf days keep only use codes 01 and 02, so summer and winter codes fold back to the
        // golf weekday or weekend.
        if (use == QLatin1String("03") || use == QLatin1String("04"))
            use = weekend ? QStringLiteral("02") : QStringLiteral("01");
        // The sun times are indexed by month - 1, one entry per month.
        days.add({date, weekend ? QStringLiteral("02") : QStringLiteral("01"), use,
                  QString::fromLatin1(sunrise[d.month() - 1]), QString::fromLatin1(sunset[d.month() - 1]),
                  QStringLiteral("Y"), system, now, ip});
        // The tee sheet is laid out for every day of both years, so a booking
        // or a waiting entry can name any slot of the calendar.
        for (const QString &course : {QStringLiteral("IC"), QStringLiteral("OC")}) {
            for (const auto &part : parts) {
                const QString bu = QString::fromLatin1(part[0]);
                // GAP_TIME 10 matches the ten-minute step of the tee sheet below.
                rules.add({date, course, bu, QString::fromLatin1(part[1]), QString::fromLatin1(part[2]),
                           QStringLiteral("10"), system, now, ip});
                const QTime first = QTime::fromString(QString::fromLatin1(part[1]), QStringLiteral("HHmm"));
                const QTime last = QTime::fromString(QString::fromLatin1(part[2]), QStringLiteral("HHmm"));
                // Slots run from the first to the last time inclusive: parts 1 and 2 give 12 each
                // and part 3 gives 7, so 31 per course and 62 a day. Every slot starts as RP, and
                // only part 3 slots are closed to internet booking.
                for (QTime t = first; t <= last; t = t.addSecs(600))
                    sheet.add({date, course, bu, t.toString(QStringLiteral("HHmm")), QStringLiteral("RP"),
                               bu == QLatin1String("3") ? QStringLiteral("N") : QStringLiteral("Y"), system, now, ip});
            }
        }
    }
    days.flush();
    rules.flush();
    sheet.flush();
}

// The values of each rows.add in prices follow this column order.
const QStringList PriceColumns = {
    QStringLiteral("UPJANG_CODE"), QStringLiteral("MENU_CODE"),  QStringLiteral("MENU_ITEM1"),
    QStringLiteral("MENU_ITEM2"),  QStringLiteral("MENU_ITEM3"), QStringLiteral("MENU_ITEM4"),
    QStringLiteral("MENU_ITEM5"),  QStringLiteral("MENU_NAME"),  QStringLiteral("MENU_GUBUN_CODE"),
    QStringLiteral("TAX_YN"),      QStringLiteral("UNIT_AMT"),   QStringLiteral("USE_YN"),
    QStringLiteral("U_EMP_NO"),    QStringLiteral("U_DATE")};

// Room rows sit under menu D1001 with MENU_ITEM1..5 holding season, guest type, room type, use and
// 1: one row for each room type, four seasons, every guest type and two uses.
void prices(db::Database &db, const QList<RoomType> &types, const QStringList &guests, const QString &now)
{
    BulkInsert rows(db, QStringLiteral("JB010MS"), PriceColumns);
    const QString system = QStringLiteral("SYSTEM");
    const QString one = QStringLiteral("1");
    for (const RoomType &t : types)
        for (const QString &season :
             {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04")})
            for (const QString &guest : guests)
                for (const QString &use : {QStringLiteral("1"), QStringLiteral("2")})
                    rows.add({t.hotel, QStringLiteral("D1001"), season, guest, t.code, use, one,
                              QStringLiteral("객실료"), QStringLiteral("11"), QStringLiteral("Y"),
                              roomRate(t, season, guest, use), QStringLiteral("Y"), system, now});

    // Green fees: 18 holes (A2) and 9 holes (A9) by charge kind, rate kind,
    // business-day kind and part of the day.
    static const QHash<QString, int> charges = {{QStringLiteral("10"), 60000},
                                                {QStringLiteral("20"), 90000},
                                                {QStringLiteral("30"), 120000},
                                                {QStringLiteral("99"), 190000}};
    // QHash iteration order is unspecified, so the order of these rows varies while their content
    // does not.
    for (auto c = charges.constBegin(); c != charges.constEnd(); ++c)
        for (const QString &rate : {QStringLiteral("00"), QStringLiteral("10")})
            for (const QString &busi : {QStringLiteral("01"), QStringLiteral("02")})
                for (const QString &part : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
                    // Fee = charge base * 1.25 on business day 02 * 0.9 for rate 10 * 0.8 in part
                    // 3. Charge 20 on day 02 at rate 10 in part 3 gives 90000 * 1.25 * 0.9 * 0.8 =
                    // 81000.
                    double fee = c.value() * (busi == QLatin1String("02") ? 1.25 : 1.0) *
                                 (rate == QLatin1String("10") ? 0.9 : 1.0);
                    if (part == QLatin1String("3")) fee *= 0.8; // twilight
                    const qint64 eighteen = roundTo1000(fee);
                    rows.add({QStringLiteral("2001"), QStringLiteral("2001210001"), c.key(), rate, busi,
                              QStringLiteral("A2"), part, QStringLiteral("입장료"), QStringLiteral("21"),
                              QStringLiteral("Y"), eighteen, QStringLiteral("Y"), system, now});
                    // The nine-hole fee halves the already rounded eighteen-hole fee and rounds
                    // again: 81000 gives 40500, then 41000.
                    rows.add({QStringLiteral("2001"), QStringLiteral("2001210001"), c.key(), rate, busi,
                              QStringLiteral("A9"), part, QStringLiteral("입장료"), QStringLiteral("21"),
                              QStringLiteral("Y"), roundTo1000(eighteen / 2.0), QStringLiteral("Y"), system, now});
                }
    // Writes the room and green-fee rows to JB010MS together.
    rows.flush();
}

} // namespace

void seedCalendar(db::Database &db)
{
    // Every write of the seed goes through this guard and is committed only at the end; a throw
    // skips the commit.
    db::TransactionGuard tx(db);
    // The codes go in first, so guestTypes below also sees the Z0006 rows inserted here.
    seedCodes(db);
    const QString now = db.serverNow();
    // The server clock must start with a yyyy-MM-dd date; the first ten characters are read as the
    // day.
    const QDate today = QDate::fromString(now.left(10), QStringLiteral("yyyy-MM-dd"));
    // January 1 of this year to December 31 of next year: two full years of calendar and tee
    // sheet.
    const QDate from(today.year(), 1, 1);
    const QDate to(today.year() + 1, 12, 31);
    // The hotel calendar and the prices share this one list, so each type keeps the same order in
    // both.
    const QList<RoomType> types = roomTypes(db);
    hotelCalendar(db, from, to, types, now);
    golfCalendar(db, from, to, now);
    prices(db, types, guestTypes(db), now);
    tx.commit();
}

} // namespace server::seeds
