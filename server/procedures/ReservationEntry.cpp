/*
 * Registers four stored procedures that fill a member's usage-entitlement grid. Each one reads the
 * member's granted nights per kind of day from CD020MS and sums room nights from CD020DT for
 * checked-in ('I') and reserved ('R') rows of the current year and checked-in rows of the previous
 * year. It then writes six labelled rows through putRow. The procedures differ only in the guest
 * type their lambda captures.
 */
#include "platform/db/StoredProc.h"
#include "server/procedures/Procedures.h"

#include <array>

// Usage entitlements shown by the reservation entry: six rows of six cells
// (name, total, weekday, weekend, summer, winter), returned as thirty-six
// output parameters in row order, the member number declared last.
namespace server::procedures
{
namespace
{

using db::ParamDir;

constexpr int Rows = 6;
constexpr int Cells = 6;
const char *const CellNames[Cells] = {"GUBUN", "TOT", "WEEK", "WEEKEND", "SUMMER", "WINTER"};

QString outName(int row, int cell)
{
    // Cell name first, then the one-based row: outName(0, 1) gives "ATOT_1" and outName(5, 0)
    // gives "AGUBUN_6".
    return QStringLiteral("A%1_%2").arg(QLatin1String(CellNames[cell])).arg(row + 1);
}

// Room nights per kind of day 01..04 of the member's usage rows: a night
// counts the rooms of its booking.
using Seasons = std::array<qint64, 4>;

Seasons nights(db::ProcCall &call, const QString &member8, const QString &status, const QString &from,
               const QString &to, const QString &guestType)
{
    // Only FREE_CODE 'M' rows count. A usage row with no matching reservation still counts one
    // room through COALESCE.
    db::Query q =
        call.query(QStringLiteral("SELECT u.SEASON_CODE, SUM(COALESCE(r.ROOM_CNT, 1)) AS N FROM CD020DT u "
                                  "  LEFT JOIN CA010MS r ON r.RSV_NO = u.RSV_NO "
                                  " WHERE u.MEMBER_NO = :M AND u.RSV_STAT = :ST AND u.FREE_CODE = 'M' "
                                  "   AND u.USE_DATE BETWEEN :F AND :T AND (:GT = '*' OR u.IN_GUEST_TYPE = :GT) "
                                  " GROUP BY u.SEASON_CODE"));
    q.setParam(QStringLiteral("M"), member8);
    q.setParam(QStringLiteral("ST"), status);
    q.setParam(QStringLiteral("F"), from);
    q.setParam(QStringLiteral("T"), to);
    // An empty guest type is sent as '*', which the query's (:GT = '*' OR ...) test treats as
    // matching every guest type.
    q.setParam(QStringLiteral("GT"), guestType.isEmpty() ? QStringLiteral("*") : guestType);
    q.open();
    Seasons out{};
    for (; !q.eof(); q.next()) {
        // A code that does not parse becomes 0 and is dropped with any other code outside 1..4, so
        // "03" lands in index 2.
        const int season = q.asString(QStringLiteral("SEASON_CODE")).trimmed().toInt();
        if (season >= 1 && season <= 4) out[size_t(season - 1)] += q.asInt(QStringLiteral("N"));
    }
    return out;
}

void putRow(db::ProcCall &call, int row, const QString &name, const Seasons &s)
{
    call.out(outName(row, 0), name);
    // The total is the sum of the four kinds, so counts 2, 1, 0, 3 give "6".
    call.out(outName(row, 1), QString::number(s[0] + s[1] + s[2] + s[3]));
    for (int i = 0; i < 4; ++i)
        call.out(outName(row, i + 2), QString::number(s[size_t(i)]));
}

// guestType empty: every night of the entitlement; else only nights booked on that guest type.
void usage(db::ProcCall &call, const QString &guestType)
{
    // Only the first eight characters are kept, because the entitlement and usage rows are keyed
    // by that length.
    const QString member8 = call.in(QStringLiteral("AMEMBER_NO")).trimmed().left(8);
    db::Query rule = call.query(
        QStringLiteral("SELECT WEEK_CNT, WEEKEND_CNT, SUMMER_CNT, WINTER_CNT FROM CD020MS WHERE MEMBER_NO = :M"));
    rule.setParam(QStringLiteral("M"), member8);
    rule.open();
    if (member8.isEmpty() || rule.eof()) return; // no entitlement: every cell stays empty
    const Seasons granted = {rule.asInt(QStringLiteral("WEEK_CNT")), rule.asInt(QStringLiteral("WEEKEND_CNT")),
                             rule.asInt(QStringLiteral("SUMMER_CNT")), rule.asInt(QStringLiteral("WINTER_CNT"))};
    // The rule query is closed before nights opens three more queries on the same call.
    rule.close();

    const QString today = call.db().serverToday();
    const QString year = today.left(4);
    // The year is the first four characters of the server date. For year Y the ranges are
    // Y0101..Y1231, and Y-1 for the previous year's row.
    const QString lastYear = QString::number(year.toInt() - 1);
    const Seasons used = nights(call, member8, QStringLiteral("I"), year + QStringLiteral("0101"),
                                year + QStringLiteral("1231"), guestType);
    const Seasons booked = nights(call, member8, QStringLiteral("R"), year + QStringLiteral("0101"),
                                  year + QStringLiteral("1231"), guestType);
    const Seasons before = nights(call, member8, QStringLiteral("I"), lastYear + QStringLiteral("0101"),
                                  lastYear + QStringLiteral("1231"), guestType);
    Seasons left{}, taken{};
    for (size_t i = 0; i < 4; ++i) {
        taken[i] = used[i] + booked[i];
        // Nothing clamps the result, so granted 5 with 3 used and 4 booked leaves -2.
        left[i] = granted[i] - taken[i];
    }
    putRow(call, 0, QStringLiteral("규정일수"), granted);
    putRow(call, 1, QStringLiteral("사용일수"), used);
    putRow(call, 2, QStringLiteral("예약일수"), booked);
    putRow(call, 3, QStringLiteral("잔여일수"), left);
    putRow(call, 4, QStringLiteral("금년계"), taken);
    putRow(call, 5, QStringLiteral("전년사용"), before);
}

void add(const QString &name, const QString &guestType)
{
    QList<db::ProcParamDecl> params;
    // The declaration order must match the row-major names putRow writes, with AMEMBER_NO after
    // all thirty-six outputs.
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cells; ++c)
            params.push_back({outName(r, c), ParamDir::Out});
    params.push_back({QStringLiteral("AMEMBER_NO"), ParamDir::In});
    db::procedures::add(
        {name, params, [guestType](db::ProcCall &call) { usage(call, guestType); }, {QStringLiteral("BB010MS")}, true});
}

} // namespace

void registerReservationEntry()
{
    // An empty guest type counts every night. The other three count only nights booked under their
    // code.
    add(QStringLiteral("PR_CAI010_20"), QString());
    add(QStringLiteral("PR_CAI010_40"), QStringLiteral("100"));
    add(QStringLiteral("PR_CAI010_50"), QStringLiteral("209"));
    add(QStringLiteral("PR_CAI010_51"), QStringLiteral("210"));
}

} // namespace server::procedures
