#include "server/procedures/Usage.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <functional>

// Members' usage entitlements: allowed room days per membership period and
// kind of day, their usage summary and recount, and the golf members' room
// benefits per guest type.
namespace server::procedures
{
namespace
{

// The two membership kinds keep their allowances in tables of the same shape.
struct Allowances {
    QString table;      // CD010MS, CD030MS
    QString periodHead; // C0018, C0038
};
const Allowances Hotel{QStringLiteral("CD010MS"), QStringLiteral("C0018")};
const Allowances Second{QStringLiteral("CD030MS"), QStringLiteral("C0038")};

// Kinds of day in the order of the screens' columns.
const QStringList UseCodes{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04")};

struct Period {
    QString from, to;
};

Period periodOf(const db::ProcCall &call, const QString &head, const QString &annual)
{
    db::Query q =
        call.query(QStringLiteral("SELECT ITEM1, ITEM2 FROM ZX010MS WHERE HEAD = :HEAD AND DETAIL = :ANNUAL"));
    q.setParam(QStringLiteral("HEAD"), head);
    q.setParam(QStringLiteral("ANNUAL"), annual);
    q.open();
    const Period p{q.asString(QStringLiteral("ITEM1")).trimmed(), q.asString(QStringLiteral("ITEM2")).trimmed()};
    q.close();
    if (!isDate8(p.from) || !isDate8(p.to)) call.raise(QStringLiteral("기수를 확인하십시오."));
    return p;
}

// A day count typed in a grid cell: blank is 0.
qint64 dayCount(const db::ProcCall &call, const QString &name, qint64 most)
{
    const QString text = call.in(name).trimmed();
    if (text.isEmpty()) return 0;
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (!ok || n < 0 || n > most) call.raise(QStringLiteral("일수는 0에서 %1 사이로 입력하십시오.").arg(most));
    return n;
}

// The entry reads the allowance of the period in course from CD020MS (keyed
// by the first eight digits): the allowed days of a period that holds today,
// of the main members from `low` to `high`, are copied there.
void allowancesToEntry(const db::ProcCall &call, const QString &annual, const QString &low, const QString &high)
{
    const Period period = periodOf(call, Hotel.periodHead, annual);
    const QString today = call.db().serverToday();
    if (today < period.from || today > period.to) return;
    // Counted member by member in the key's order first, so that only one
    // row per member is sorted by the eight digits; a key whose counts the
    // entry already holds goes no further, and only one written reads its
    // stamps (the latest change of its allowances).
    const auto stamp = [](const char *column) {
        return QStringLiteral("(SELECT MAX(s.%1) FROM CD010MS s WHERE s.ANNUAL = :ANNUAL AND s.MEMBER_NO >= x.K AND "
                              "s.MEMBER_NO <= x.K || '99')")
            .arg(QLatin1String(column));
    };
    db::Query q = call.query(
        QStringLiteral("INSERT INTO CD020MS (MEMBER_NO, WEEK_CNT, WEEKEND_CNT, SUMMER_CNT, WINTER_CNT, U_EMP_NO, "
                       "U_DATE, U_IP)\n"
                       "SELECT x.K, x.W1, x.W2, x.W3, x.W4, ") +
        stamp("U_EMP_NO") + QStringLiteral(", ") + stamp("U_DATE") + QStringLiteral(", ") + stamp("U_IP") +
        QStringLiteral(
            "\n"
            "  FROM (SELECT SUBSTR(M, 1, 8) AS K, COALESCE(SUM(A), 0) AS W1, COALESCE(SUM(B), 0) AS W2,\n"
            "               COALESCE(SUM(C), 0) AS W3, COALESCE(SUM(D), 0) AS W4\n"
            "          FROM (SELECT MEMBER_NO AS M, SUM(HANDO_CNT) FILTER (WHERE USE_CODE = '01') AS A,\n"
            "                       SUM(HANDO_CNT) FILTER (WHERE USE_CODE = '02') AS B,\n"
            "                       SUM(HANDO_CNT) FILTER (WHERE USE_CODE = '03') AS C,\n"
            "                       SUM(HANDO_CNT) FILTER (WHERE USE_CODE = '04') AS D\n"
            "                  FROM CD010MS\n"
            "                 WHERE ANNUAL = :ANNUAL AND MEMBER_NO >= :LOW AND MEMBER_NO <= :HIGH\n"
            "                 GROUP BY MEMBER_NO) m\n"
            "         GROUP BY SUBSTR(M, 1, 8)) x\n"
            "  LEFT JOIN CD020MS e ON e.MEMBER_NO = x.K\n"
            " WHERE e.MEMBER_NO IS NULL OR e.WEEK_CNT <> x.W1 OR e.WEEKEND_CNT <> x.W2 OR e.SUMMER_CNT <> x.W3\n"
            "    OR e.WINTER_CNT <> x.W4\n"
            "ON CONFLICT (MEMBER_NO) DO UPDATE SET WEEK_CNT = excluded.WEEK_CNT, WEEKEND_CNT = excluded.WEEKEND_CNT,\n"
            "       SUMMER_CNT = excluded.SUMMER_CNT, WINTER_CNT = excluded.WINTER_CNT, U_EMP_NO = excluded.U_EMP_NO,\n"
            "       U_DATE = excluded.U_DATE, U_IP = excluded.U_IP"));
    q.setParam(QStringLiteral("ANNUAL"), annual);
    q.setParam(QStringLiteral("LOW"), low);
    q.setParam(QStringLiteral("HIGH"), high);
    q.execSql();
}

// The usage nights of the reservations m for which `where` holds: each night
// of a member's live or checked-in booking, on the kind of day of the
// hotel's calendar; a night charged nothing is a free room.
QString usageNightsInsertSql(const QString &where)
{
    return QStringLiteral(
               "INSERT INTO CD020DT (MEMBER_NO, RSV_NO, USE_DATE, UPJANG_CODE, SEASON_CODE, FREE_CODE, RSV_STAT,\n"
               "                     IN_GUEST_TYPE)\n"
               "SELECT SUBSTR(m.MEMBER_NO, 1, 8), m.RSV_NO, d.USE_DATE, m.UPJANG_CODE, c.USE_CODE,\n"
               "       CASE WHEN d.USE_AMT = 0 THEN 'F' ELSE 'M' END, CASE WHEN m.CHECKIN_YN = 'Y' THEN 'I' ELSE "
               "'R' END,\n"
               "       m.GUEST_TYPE\n"
               "  FROM CA010MS m\n"
               "  JOIN CA011DT d ON d.RSV_NO = m.RSV_NO\n"
               "  LEFT JOIN CX011MS c ON c.UPJANG_CODE = m.UPJANG_CODE AND c.USE_DATE = d.USE_DATE\n"
               " WHERE LENGTH(TRIM(m.MEMBER_NO)) >= 8 AND (m.STATUS_CODE IN ('R', 'U') OR m.CHECKIN_YN = 'Y')\n"
               "   AND ") +
           where;
}

void replaceUsageNights(db::Database &db, const QString &rows, const QString &bookings,
                        const QList<std::pair<QString, QVariant>> &params)
{
    db::Query drop(db, QStringLiteral("DELETE FROM CD020DT WHERE ") + rows);
    db::Query add(db, usageNightsInsertSql(bookings));
    for (db::Query *q : {&drop, &add}) {
        for (const auto &[name, value] : params)
            if (q->hasParam(name)) q->setParam(name, value);
        q->execSql();
    }
}

// The four allowed counts of a main member for a period, one row per kind of day.
void saveAllowances(db::ProcCall &call, const Allowances &kind)
{
    const QString annual = call.in(QStringLiteral("AANNUAL")).trimmed();
    const QString memberNo = call.in(QStringLiteral("AMEMBER_NO")).trimmed();
    if (annual.isEmpty()) call.raise(QStringLiteral("기수를 확인하십시오."));
    if (memberNo.isEmpty()) call.raise(QStringLiteral("회원번호를 확인하십시오."));
    const QStringList inputs{QStringLiteral("AHANDO_DAY"), QStringLiteral("AHANDO_WEEK"), QStringLiteral("AHANDO_SUM"),
                             QStringLiteral("AHANDO_WIN")};
    QList<qint64> counts;
    for (const QString &name : inputs)
        counts << dayCount(call, name, 99999);
    if (call.in(QStringLiteral("AEDITSTATUS")) == QLatin1String("3")) {
        db::Query del = call.query(QStringLiteral("DELETE FROM ") + kind.table +
                                   QStringLiteral(" WHERE MEMBER_NO = :MEMBER_NO AND ANNUAL = :ANNUAL"));
        del.setParam(QStringLiteral("MEMBER_NO"), memberNo);
        del.setParam(QStringLiteral("ANNUAL"), annual);
        del.execSql();
        return;
    }
    // One statement per kind of day: two workstations saving at once both land.
    db::Query up = call.query(
        QStringLiteral("INSERT INTO ") + kind.table +
        QStringLiteral(" (MEMBER_NO, ANNUAL, USE_CODE, HANDO_CNT, USE_CNT, U_EMP_NO, U_DATE, U_IP)\n"
                       "VALUES (:MEMBER_NO, :ANNUAL, :USE_CODE, :HANDO_CNT, 0, :EMP, :NOW, :IP)\n"
                       "ON CONFLICT (MEMBER_NO, ANNUAL, USE_CODE) DO UPDATE SET HANDO_CNT = excluded.HANDO_CNT,\n"
                       "       U_EMP_NO = excluded.U_EMP_NO, U_DATE = excluded.U_DATE, U_IP = excluded.U_IP"));
    const QString now = call.db().serverNow();
    for (int i = 0; i < UseCodes.size(); ++i) {
        up.setParam(QStringLiteral("MEMBER_NO"), memberNo);
        up.setParam(QStringLiteral("ANNUAL"), annual);
        up.setParam(QStringLiteral("USE_CODE"), UseCodes[i]);
        up.setParam(QStringLiteral("HANDO_CNT"), counts[i]);
        up.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
        up.setParam(QStringLiteral("NOW"), now);
        up.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
        up.execSql();
    }
    if (kind.table == Hotel.table) allowancesToEntry(call, annual, memberNo, memberNo);
}

// Room days a main member's members hold per kind of day in a period: each
// calendar night of a reservation counts its rooms.
QHash<QString, qint64> bookedDays(const db::ProcCall &call, const QString &mainMemberNo, const Period &period,
                                  const QString &statusCondition)
{
    db::Query q = call.query(QStringLiteral("SELECT c.USE_CODE, SUM(r.ROOM_CNT) AS N\n"
                                            "  FROM BB010MS b\n"
                                            "  JOIN CA010MS r ON r.MEMBER_NO = b.MEMBER_NO\n"
                                            " CROSS JOIN CX011MS c\n"
                                            " WHERE c.UPJANG_CODE = r.UPJANG_CODE\n"
                                            "   AND c.USE_DATE >= r.CHECKIN_DATE AND c.USE_DATE < r.CHECKOUT_DATE\n"
                                            "   AND b.MAIN_MEMBER_NO = :MAIN AND r.CHECKIN_YN = 'N' AND ") +
                             statusCondition +
                             QStringLiteral("\n   AND c.USE_DATE >= :DATE_FROM AND c.USE_DATE <= :DATE_TO\n"
                                            " GROUP BY c.USE_CODE"));
    q.setParam(QStringLiteral("MAIN"), mainMemberNo);
    q.setParam(QStringLiteral("DATE_FROM"), period.from);
    q.setParam(QStringLiteral("DATE_TO"), period.to);
    q.open();
    QHash<QString, qint64> out;
    for (; !q.eof(); q.next())
        out.insert(q.asString(QStringLiteral("USE_CODE")), q.asInt(QStringLiteral("N")));
    q.close();
    return out;
}

QStringList summaryOutputs()
{
    QStringList out;
    for (int i = 1; i <= 36; ++i)
        out << QStringLiteral("AVAL%1").arg(i, 2, 10, QLatin1Char('0'));
    return out;
}

// The usage summary of a member for a period as a 6 x 6 table, row by row:
// a label, the total and the four kinds of day. Nothing at all when the
// member's main member has no allowance for the period.
void usageSummary(db::ProcCall &call, const Allowances &kind)
{
    const QString memberNo = call.in(QStringLiteral("AMEMBER_NO")).trimmed();
    const QString annual = call.in(QStringLiteral("AANNUAL")).trimmed();
    const QStringList outputs = summaryOutputs();
    for (const QString &name : outputs)
        call.out(name, QString());

    db::Query m = call.query(QStringLiteral("SELECT MAIN_MEMBER_NO FROM BB010MS WHERE MEMBER_NO = :MEMBER_NO"));
    m.setParam(QStringLiteral("MEMBER_NO"), memberNo);
    m.open();
    QString main = m.eof() ? QString() : m.asString(QStringLiteral("MAIN_MEMBER_NO")).trimmed();
    m.close();
    if (main.isEmpty()) main = memberNo.left(8) + QStringLiteral("00");

    db::Query a = call.query(QStringLiteral("SELECT USE_CODE, HANDO_CNT, USE_CNT FROM ") + kind.table +
                             QStringLiteral(" WHERE MEMBER_NO = :MAIN AND ANNUAL = :ANNUAL"));
    a.setParam(QStringLiteral("MAIN"), main);
    a.setParam(QStringLiteral("ANNUAL"), annual);
    a.open();
    QHash<QString, qint64> allowed, used;
    for (; !a.eof(); a.next()) {
        allowed.insert(a.asString(QStringLiteral("USE_CODE")), a.asInt(QStringLiteral("HANDO_CNT")));
        used.insert(a.asString(QStringLiteral("USE_CODE")), a.asInt(QStringLiteral("USE_CNT")));
    }
    a.close();
    if (allowed.isEmpty()) return;

    const Period period = periodOf(call, kind.periodHead, annual);
    const QHash<QString, qint64> booked = bookedDays(call, main, period, QStringLiteral("r.STATUS_CODE IN ('R', 'U')"));
    const QHash<QString, qint64> noShow = bookedDays(call, main, period, QStringLiteral("r.STATUS_CODE = 'N'"));

    struct Row {
        QString label;
        std::function<qint64(const QString &)> count;
    };
    const QList<Row> rows{
        {QStringLiteral("규정일수"), [&](const QString &c) { return allowed.value(c); }},
        {QStringLiteral("사용일수"), [&](const QString &c) { return used.value(c); }},
        {QStringLiteral("예약일수"), [&](const QString &c) { return booked.value(c); }},
        {QStringLiteral("사용계"), [&](const QString &c) { return used.value(c) + booked.value(c); }},
        {QStringLiteral("잔여일수"),
         [&](const QString &c) { return allowed.value(c) - used.value(c) - booked.value(c); }},
        {QStringLiteral("노쇼일수"), [&](const QString &c) { return noShow.value(c); }},
    };
    for (qsizetype r = 0; r < rows.size(); ++r) {
        qint64 total = 0;
        for (const QString &code : UseCodes)
            total += rows[r].count(code);
        call.out(outputs[6 * r], rows[r].label);
        call.out(outputs[6 * r + 1], QString::number(total));
        for (int c = 0; c < UseCodes.size(); ++c)
            call.out(outputs[6 * r + 2 + c], QString::number(rows[r].count(UseCodes[c])));
    }
}

void recount(const db::ProcCall &call, const QString &annual, const QString &from8, const QString &to8)
{
    const Period period = periodOf(call, Hotel.periodHead, annual);
    db::Query q = call.query(usageRecountSql());
    q.setParam(QStringLiteral("ANNUAL"), annual);
    q.setParam(QStringLiteral("LOW"), from8 + QStringLiteral("00"));
    q.setParam(QStringLiteral("HIGH"), to8 + QStringLiteral("99"));
    q.setParam(QStringLiteral("DATE_FROM"), period.from);
    q.setParam(QStringLiteral("DATE_TO"), period.to);
    q.execSql();
    allowancesToEntry(call, annual, from8 + QStringLiteral("00"), to8 + QStringLiteral("99"));
    // The usage nights the entry counts, rebuilt from the members' bookings.
    replaceUsageNights(call.db(), QStringLiteral("MEMBER_NO >= :FROM8 AND MEMBER_NO <= :TO8"),
                       QStringLiteral("m.MEMBER_NO >= :LOW AND m.MEMBER_NO <= :HIGH"),
                       {{QStringLiteral("FROM8"), from8},
                        {QStringLiteral("TO8"), to8},
                        {QStringLiteral("LOW"), from8 + QStringLiteral("00")},
                        {QStringLiteral("HIGH"), to8 + QStringLiteral("99")}});
}

QString mainMember8(const db::ProcCall &call, const QString &name)
{
    const QString text = call.in(name).trimmed();
    if (text.size() < 8 || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        call.raise(QStringLiteral("회원번호를 확인하십시오."));
    return text.left(8);
}

void recountRange(db::ProcCall &call)
{
    const QString from = mainMember8(call, QStringLiteral("AFROM_MEMBER_NO"));
    const QString to = mainMember8(call, QStringLiteral("ATO_MEMBER_NO"));
    if (from > to) call.raise(QStringLiteral("조회 범위를 정확히 입력하십시오."));
    recount(call, call.in(QStringLiteral("AANNUAL")).trimmed(), from, to);
}

// The allowed-day rows of a period for every live membership: a new row
// takes the member's allowance of its latest earlier period, else the one the
// entry holds, else 0. Rows
// already there are kept, so a second run adds nothing; then the used days
// of the period are counted.
void createPeriod(db::ProcCall &call)
{
    const QString annual = call.in(QStringLiteral("AANNUAL")).trimmed();
    periodOf(call, Hotel.periodHead, annual);
    db::Query q = call.query(QStringLiteral(
        "INSERT INTO CD010MS (MEMBER_NO, ANNUAL, USE_CODE, HANDO_CNT, USE_CNT, U_EMP_NO, U_DATE, U_IP)\n"
        "SELECT a.MEMBER_NO, CAST(:ANNUAL AS VARCHAR(4)), k.USE_CODE,\n"
        "       COALESCE((SELECT p.HANDO_CNT FROM CD010MS p\n"
        "                  WHERE p.MEMBER_NO = a.MEMBER_NO AND p.USE_CODE = k.USE_CODE\n"
        "                    AND p.ANNUAL = (SELECT MAX(q.ANNUAL) FROM CD010MS q\n"
        "                                     WHERE q.MEMBER_NO = a.MEMBER_NO AND q.ANNUAL < CAST(:ANNUAL AS "
        "VARCHAR(4)))),\n"
        "                (SELECT CASE k.USE_CODE WHEN '01' THEN e.WEEK_CNT WHEN '02' THEN e.WEEKEND_CNT\n"
        "                                        WHEN '03' THEN e.SUMMER_CNT ELSE e.WINTER_CNT END\n"
        "                   FROM CD020MS e WHERE e.MEMBER_NO = SUBSTR(a.MEMBER_NO, 1, 8)), 0),\n"
        "       0, :EMP, :NOW, :IP\n"
        "  FROM AA010MS a\n"
        " CROSS JOIN (SELECT '01' AS USE_CODE UNION ALL SELECT '02' UNION ALL SELECT '03' UNION ALL SELECT '04') k\n"
        " WHERE COALESCE(a.CANCEL_DATE, '') = ''\n"
        "ON CONFLICT (MEMBER_NO, ANNUAL, USE_CODE) DO NOTHING"));
    q.setParam(QStringLiteral("ANNUAL"), annual);
    q.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
    q.setParam(QStringLiteral("NOW"), call.db().serverNow());
    q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
    q.execSql();
    recount(call, annual, QStringLiteral("00000000"), QStringLiteral("99999999"));
}

// A golf-member guest type's benefits; a changed row may be one the table
// does not hold yet (the screen lists every guest type with zeros).
void saveBenefits(db::ProcCall &call)
{
    const QString guestType = call.in(QStringLiteral("AGUEST_TYPE")).trimmed();
    if (guestType.isEmpty()) call.raise(QStringLiteral("우대코드를 확인하십시오."));
    if (call.in(QStringLiteral("AEDITSTATUS")) == QLatin1String("3")) {
        db::Query del = call.query(QStringLiteral("DELETE FROM CD021MS WHERE GUEST_TYPE = :GUEST_TYPE"));
        del.setParam(QStringLiteral("GUEST_TYPE"), guestType);
        del.execSql();
        return;
    }
    db::Query q = call.query(QStringLiteral(
        "INSERT INTO CD021MS (GUEST_TYPE, WEEK_CNT, WEEKEND_CNT, SUMMER_CNT, WINTER_CNT, FREE_TERM, FREE_HELVO_CNT,\n"
        "                     FREE_FAMILY_CNT, U_EMP_NO, U_DATE, U_IP)\n"
        "VALUES (:GUEST_TYPE, :WEEK, :WEEKEND, :SUMMER, :WINTER, NULLIF(:TERM, ''), :HELVO, :FAMILY, :EMP, :NOW, :IP)\n"
        "ON CONFLICT (GUEST_TYPE) DO UPDATE SET WEEK_CNT = excluded.WEEK_CNT, WEEKEND_CNT = excluded.WEEKEND_CNT,\n"
        "       SUMMER_CNT = excluded.SUMMER_CNT, WINTER_CNT = excluded.WINTER_CNT, FREE_TERM = excluded.FREE_TERM,\n"
        "       FREE_HELVO_CNT = excluded.FREE_HELVO_CNT, FREE_FAMILY_CNT = excluded.FREE_FAMILY_CNT,\n"
        "       U_EMP_NO = excluded.U_EMP_NO, U_DATE = excluded.U_DATE, U_IP = excluded.U_IP"));
    q.setParam(QStringLiteral("GUEST_TYPE"), guestType);
    q.setParam(QStringLiteral("WEEK"), dayCount(call, QStringLiteral("AWEEK_CNT"), 99));
    q.setParam(QStringLiteral("WEEKEND"), dayCount(call, QStringLiteral("AWEEKEND_CNT"), 99));
    q.setParam(QStringLiteral("SUMMER"), dayCount(call, QStringLiteral("ASUMMER_CNT"), 99));
    q.setParam(QStringLiteral("WINTER"), dayCount(call, QStringLiteral("AWINTER_CNT"), 99));
    q.setParam(QStringLiteral("TERM"), call.in(QStringLiteral("AFREE_TERM")).trimmed());
    q.setParam(QStringLiteral("HELVO"), dayCount(call, QStringLiteral("AFREE_HELVO_CNT"), 99));
    q.setParam(QStringLiteral("FAMILY"), dayCount(call, QStringLiteral("AFREE_FAMILY_CNT"), 99));
    q.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
    q.setParam(QStringLiteral("NOW"), call.db().serverNow());
    q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
    q.execSql();
}

// The room-record base master of the golf members: the current period's
// allowed days of every golf main member whose guest type has benefits, set
// to those benefits. Rows are written in place, so running it again changes
// nothing further.
void setUpGolfMembers(db::ProcCall &call)
{
    const QString today = call.db().serverToday();
    db::Query p = call.query(QStringLiteral("SELECT MIN(DETAIL) AS ANNUAL FROM ZX010MS WHERE HEAD = 'C0018' AND "
                                            "ITEM1 <= :TODAY AND ITEM2 >= :TODAY AND DETAIL > ' '"));
    p.setParam(QStringLiteral("TODAY"), today);
    p.open();
    const QString annual = p.asString(QStringLiteral("ANNUAL")).trimmed();
    p.close();
    if (annual.isEmpty()) call.raise(QStringLiteral("오늘이 속한 기수가 없습니다."));
    db::Query q = call.query(QStringLiteral(
        "INSERT INTO CD010MS (MEMBER_NO, ANNUAL, USE_CODE, HANDO_CNT, USE_CNT, U_DATE)\n"
        "SELECT b.MEMBER_NO, :ANNUAL, k.USE_CODE,\n"
        "       CASE k.USE_CODE WHEN '01' THEN g.WEEK_CNT WHEN '02' THEN g.WEEKEND_CNT\n"
        "                       WHEN '03' THEN g.SUMMER_CNT ELSE g.WINTER_CNT END, 0, :NOW\n"
        "  FROM BB010MS b\n"
        "  JOIN CD021MS g ON g.GUEST_TYPE = b.GUEST_TYPE\n"
        " CROSS JOIN (SELECT '01' AS USE_CODE UNION ALL SELECT '02' UNION ALL SELECT '03' UNION ALL SELECT '04') k\n"
        " WHERE b.MEMBER_NO = b.MAIN_MEMBER_NO AND COALESCE(b.CANCEL_DATE, '') = ''\n"
        "ON CONFLICT (MEMBER_NO, ANNUAL, USE_CODE) DO UPDATE SET HANDO_CNT = excluded.HANDO_CNT,\n"
        "       U_DATE = excluded.U_DATE"));
    q.setParam(QStringLiteral("ANNUAL"), annual);
    q.setParam(QStringLiteral("NOW"), call.db().serverNow());
    q.execSql();
    allowancesToEntry(call, annual, QStringLiteral("0000000000"), QStringLiteral("9999999999"));
}

// Same body as fn_weekday_name of the PostgreSQL schema.
QVariant weekdayName(const QVariantList &args)
{
    const QString d = args.value(0).toString();
    const QDate date = QDate::fromString(d, QStringLiteral("yyyyMMdd"));
    if (d.size() != 8 || !date.isValid()) return {};
    static const QStringList names{QStringLiteral("월요일"), QStringLiteral("화요일"), QStringLiteral("수요일"),
                                   QStringLiteral("목요일"), QStringLiteral("금요일"), QStringLiteral("토요일"),
                                   QStringLiteral("일요일")};
    return names.at(date.dayOfWeek() - 1);
}

QDate day8(const QVariant &v)
{
    const QString d = v.toString();
    return d.size() == 8 ? QDate::fromString(d, QStringLiteral("yyyyMMdd")) : QDate();
}

// Same bodies as fn_day_diff and fn_add_days of the PostgreSQL schema.
QVariant dayDiff(const QVariantList &args)
{
    const QDate a = day8(args.value(0)), b = day8(args.value(1));
    if (!a.isValid() || !b.isValid()) return {};
    return qint64(a.daysTo(b));
}

QVariant usageAddDays(const QVariantList &args)
{
    const QDate d = day8(args.value(0));
    if (!d.isValid()) return {};
    return d.addDays(args.value(1).toLongLong()).toString(QStringLiteral("yyyyMMdd"));
}

// A period code has four characters; SQLite's CD010MS still declares two for
// it (only PostgreSQL's column was widened), so the code keeps its own length.
const std::pair<QString, int> PeriodCode{QStringLiteral("AANNUAL"), 4};

// The day counts are written to HANDO_CNT, one row per kind of day.
QList<db::ProcParamDecl> allowanceParams(const Allowances &kind)
{
    const QList<db::ProcParamDecl> period =
        kind.table == Hotel.table ? inParams({PeriodCode}) : inputs({QStringLiteral("AANNUAL")});
    return period + inputs({QStringLiteral("AMEMBER_NO")}) +
           inParams({{QStringLiteral("AHANDO_DAY"), 0},
                     {QStringLiteral("AHANDO_WEEK"), 0},
                     {QStringLiteral("AHANDO_SUM"), 0},
                     {QStringLiteral("AHANDO_WIN"), 0}}) +
           auditInputs() + editStatusInput();
}

// The 36 values first, in row order, then the member and the period.
QList<db::ProcParamDecl> summaryParams()
{
    return outputs(summaryOutputs()) + inParams({{QStringLiteral("AMEMBER_NO"), 10}, PeriodCode});
}

} // namespace

// Used days of the main members of a number range, recounted from their
// members' stays: every calendar night of a stay inside the period counts
// once for the kind of day of that night. One statement over the whole
// range, and only rows whose count changes are written, so a second run
// writes nothing.
QString usageRecountSql()
{
    // One pass: each allowed-day row of the range meets its count (0 when its
    // member stayed no night of that kind) and only a row whose count differs
    // is written. The writes are the cost, so none is spent on a scratch table.
    return QStringLiteral(
        "UPDATE CD010MS SET USE_CNT = x.N\n"
        "  FROM (SELECT m.MEMBER_NO, m.USE_CODE, COALESCE(a.N, 0) AS N\n"
        "          FROM CD010MS m\n"
        "          LEFT JOIN (SELECT b.MAIN_MEMBER_NO, c.USE_CODE, COUNT(*) AS N\n"
        "                       FROM BB010MS b\n"
        "                       JOIN DA010MS d ON d.MEMBER_NO = b.MEMBER_NO\n"
        "                      CROSS JOIN CX011MS c\n"
        "                      WHERE c.UPJANG_CODE = d.UPJANG_CODE AND c.USE_DATE >= d.CHECKIN_DATE\n"
        "                        AND c.USE_DATE < d.CHECKOUT_DATE\n"
        "                        AND b.MAIN_MEMBER_NO >= :LOW AND b.MAIN_MEMBER_NO <= :HIGH\n"
        "                        AND d.CHECKIN_DATE <= :DATE_TO AND d.CHECKOUT_DATE > :DATE_FROM\n"
        "                        AND c.USE_DATE >= :DATE_FROM AND c.USE_DATE <= :DATE_TO\n"
        "                      GROUP BY b.MAIN_MEMBER_NO, c.USE_CODE) a\n"
        "            ON a.MAIN_MEMBER_NO = m.MEMBER_NO AND a.USE_CODE = m.USE_CODE\n"
        "         WHERE m.ANNUAL = :ANNUAL AND m.MEMBER_NO >= :LOW AND m.MEMBER_NO <= :HIGH) x\n"
        " WHERE CD010MS.ANNUAL = :ANNUAL AND CD010MS.MEMBER_NO = x.MEMBER_NO AND CD010MS.USE_CODE = x.USE_CODE\n"
        "   AND CD010MS.USE_CNT <> x.N");
}

void syncUsageNights(db::Database &db, const QString &rsvNo)
{
    replaceUsageNights(db, QStringLiteral("RSV_NO = :RSV_NO"), QStringLiteral("m.RSV_NO = :RSV_NO"),
                       {{QStringLiteral("RSV_NO"), rsvNo}});
}

void syncUsageNights(db::Database &db, const QString &rsvNoSelect, const QList<std::pair<QString, QVariant>> &params)
{
    replaceUsageNights(db, QStringLiteral("RSV_NO IN (") + rsvNoSelect + u')',
                       QStringLiteral("m.RSV_NO IN (") + rsvNoSelect + u')', params);
}

void registerUsage()
{
    db::registerSqlFunction({QStringLiteral("FN_WEEKDAY_NAME"), 1, &weekdayName});
    db::registerSqlFunction({QStringLiteral("FN_DAY_DIFF"), 2, &dayDiff});
    db::registerSqlFunction({QStringLiteral("FN_ADD_DAYS"), 2, &usageAddDays});
    db::procedures::add({QStringLiteral("PR_CDI010_01"),
                         allowanceParams(Hotel),
                         [](db::ProcCall &call) { saveAllowances(call, Hotel); },
                         {Hotel.table}});
    db::procedures::add({QStringLiteral("PR_CDI030_01"),
                         allowanceParams(Second),
                         [](db::ProcCall &call) { saveAllowances(call, Second); },
                         {Second.table}});
    db::procedures::add({QStringLiteral("PR_CDI012_01"),
                         summaryParams(),
                         [](db::ProcCall &call) { usageSummary(call, Hotel); },
                         {},
                         true});
    db::procedures::add({QStringLiteral("PR_CAI010_45"),
                         summaryParams(),
                         [](db::ProcCall &call) { usageSummary(call, Second); },
                         {},
                         true});
    db::procedures::add(
        {QStringLiteral("PR_CDI011_01"),
         inParams({PeriodCode, {QStringLiteral("AFROM_MEMBER_NO"), 10}, {QStringLiteral("ATO_MEMBER_NO"), 10}}),
         &recountRange});
    db::procedures::add({QStringLiteral("PR_CDI013_01"), inParams({PeriodCode}) + auditInputs(), &createPeriod});
    db::procedures::add(
        {QStringLiteral("PR_CDI040_01"),
         inputs({QStringLiteral("AGUEST_TYPE"), QStringLiteral("AWEEK_CNT"), QStringLiteral("AWEEKEND_CNT"),
                 QStringLiteral("ASUMMER_CNT"), QStringLiteral("AWINTER_CNT"), QStringLiteral("AFREE_TERM"),
                 QStringLiteral("AFREE_HELVO_CNT"), QStringLiteral("AFREE_FAMILY_CNT")}) +
             auditInputs() + editStatusInput(),
         &saveBenefits,
         {QStringLiteral("CD021MS")}});
    db::procedures::add({QStringLiteral("PR_CDI040_02"), {}, &setUpGolfMembers});
}

} // namespace server::procedures
