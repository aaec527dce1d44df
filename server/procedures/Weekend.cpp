// Weekend and holiday golf applications: score codes, the scoring run,
// the application save, allocation, the call log, restrictions and the
// booking-open schedule.
#include "server/procedures/Weekend.h"
#include "platform/db/RowLocks.h"
#include "platform/db/StoredProc.h"
#include "server/Numbers.h"
#include "server/procedures/GolfBooking.h"
#include "server/procedures/HotelBooking.h"
#include "server/procedures/Members.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <algorithm>
#include <utility>

namespace server::procedures
{
namespace
{

using db::ParamDir;

QVariant numberOrNull(const QString &s)
{
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    return ok ? QVariant(v) : QVariant(QMetaType(QMetaType::Double));
}

// Works as numberOrNull does, but for whole numbers: "12" gives 12, while "1.5" or empty text fail
// the parse and give a null of LongLong type.
QVariant intOrNull(const QString &s)
{
    bool ok = false;
    const qint64 v = s.trimmed().toLongLong(&ok);
    return ok ? QVariant(v) : QVariant(QMetaType(QMetaType::LongLong));
}

// The days a round allocates (first, last), as yyyymmdd.
std::pair<QString, QString> allocationPeriod(const db::ProcCall &call, const QString &lot)
{
    // Reads the round's assignment bounds, both trimmed. The callers compare them with wish and
    // restriction days as plain strings, which orders correctly only while both sides are
    // yyyymmdd.
    db::Query q = call.query(QStringLiteral("SELECT ASSIGN_BGN_DATE, ASSIGN_END_DATE FROM CC040MS WHERE LOT_CNT = :L"));
    q.setParam(QStringLiteral("L"), lot);
    q.open();
    std::pair<QString, QString> period{q.asString(QStringLiteral("ASSIGN_BGN_DATE")).trimmed(),
                                       q.asString(QStringLiteral("ASSIGN_END_DATE")).trimmed()};
    q.close();
    return period;
}

// Binds the audit stamp every statement of these procedures writes.
void stamp(db::Query &q, const db::ProcCall &call, const QString &now)
{
    // The employee number and address come from the caller's inputs, while the time is passed in.
    // Every statement of one call therefore carries the same timestamp, read once from the server
    // clock.
    q.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
    q.setParam(QStringLiteral("NOW"), now);
    q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
}

// Next key of a table whose keys the allocator hands out, above every key it holds.
qint64 nextKey(const db::ProcCall &call, const QString &sequence, const QString &highestSql)
{
    // The highest key the table holds, read by highestSql, is handed to the numbering together
    // with the sequence name. Each caller's SQL returns it in a column named N through
    // COALESCE(MAX(KEY_SEQ), 0), so an empty table counts from 0.
    return server::nextNumber(call.db(), sequence, queryNumber(call, highestSql));
}

// ------------------------------------------------------------ score codes of a round

// "Y" keeps the code in the round with its points; "N" takes it out.
void scoreCodeSave(db::ProcCall &call)
{
    // The round and the code must both be present; the score and the remark may be empty.
    const QString lot = call.in(QStringLiteral("ALOT_CNT"));
    const QString code = call.in(QStringLiteral("ALOT_CODE"));
    if (lot.isEmpty() || code.isEmpty()) call.raise(QStringLiteral("회차와 기준코드를 확인하십시오."));
    const QString now = call.db().serverNow();
    // An edit status of "3" removes the code even when AUSE_YN is "Y", so a grid row deleted on
    // the screen always ends in the DELETE branch.
    const bool use = call.in(QStringLiteral("AUSE_YN")) == QLatin1String("Y") &&
                     call.in(QStringLiteral("AEDITSTATUS")) != QLatin1String("3");
    if (!use) {
        // Deleting a code that was never stored matches no row and raises nothing.
        db::Query del = call.query(QStringLiteral("DELETE FROM CC040DT WHERE LOT_CNT = :L AND LOT_CODE = :C"));
        del.setParam(QStringLiteral("L"), lot);
        del.setParam(QStringLiteral("C"), code);
        del.execSql();
        return;
    }
    // The code updates first and inserts only when no row matched. Saving an existing code
    // therefore keeps its KEY_SEQ, and only a code new to the round takes a fresh key.
    db::Query upd = call.query(QStringLiteral("UPDATE CC040DT SET LOT_SCORE = :S, REMARKS = :R, U_EMP_NO = :EMP, "
                                              "U_DATE = :NOW, U_IP = :IP WHERE LOT_CNT = :L AND LOT_CODE = :C"));
    const QVariant score = numberOrNull(call.in(QStringLiteral("ALOT_SCORE")));
    // A missing or unparsable score is stored as 0 rather than null, here and in the insert below.
    upd.setParam(QStringLiteral("S"), score.isNull() ? QVariant(0) : score);
    upd.setParam(QStringLiteral("R"), textOrNull(call.in(QStringLiteral("AREMARKS"))));
    upd.setParam(QStringLiteral("L"), lot);
    upd.setParam(QStringLiteral("C"), code);
    stamp(upd, call, now);
    // Any positive count means the round and code pair exists already. If several rows share the
    // pair, the update rewrites all of them.
    if (upd.execSql() > 0) return;
    // The key is unique over the whole table, not per round: it is taken above the table-wide
    // maximum KEY_SEQ.
    const qint64 key =
        nextKey(call, QStringLiteral("CC040DT"), QStringLiteral("SELECT COALESCE(MAX(KEY_SEQ), 0) AS N FROM CC040DT"));
    db::Query add = call.query(QStringLiteral("INSERT INTO CC040DT (LOT_CNT, KEY_SEQ, LOT_CODE, LOT_SCORE, REMARKS, "
                                              "U_EMP_NO, U_DATE, U_IP) VALUES (:L, :K, :C, :S, :R, :EMP, :NOW, :IP)"));
    add.setParam(QStringLiteral("L"), lot);
    add.setParam(QStringLiteral("K"), key);
    add.setParam(QStringLiteral("C"), code);
    add.setParam(QStringLiteral("S"), score.isNull() ? QVariant(0) : score);
    add.setParam(QStringLiteral("R"), textOrNull(call.in(QStringLiteral("AREMARKS"))));
    stamp(add, call, now);
    add.execSql();
}

// ------------------------------------------------------------ the scoring run

} // namespace

// The statements of the scoring run (docs/weekend-scoring.md), one per step.
// The benchmark runs them bare to measure what the procedure adds.
const QString &weekendScoreStatement()
{
    // The family is every member with the applicant's main member number; a
    // member without one counts alone.
    static const QString sql =
        QStringLiteral("UPDATE CC030MS SET LOT_SCORE =\n"
                       "       COALESCE((SELECT SUM(D.LOT_SCORE)\n"
                       "                   FROM BB010MS F\n"
                       "                   JOIN CC050MS E ON E.MEMBER_NO = F.MEMBER_NO\n"
                       "                   JOIN CC040DT D ON D.LOT_CNT = :LOT AND D.LOT_CODE = E.LOT_CODE\n"
                       "                  WHERE F.MAIN_MEMBER_NO = (SELECT A.MAIN_MEMBER_NO FROM BB010MS A\n"
                       "                                             WHERE A.MEMBER_NO = CC030MS.MEMBER_NO)\n"
                       "                    AND E.APP_DATE BETWEEN :BGN AND :END), 0)\n"
                       "     + COALESCE((SELECT SUM(D.LOT_SCORE)\n"
                       "                   FROM CC050MS E\n"
                       "                   JOIN CC040DT D ON D.LOT_CNT = :LOT AND D.LOT_CODE = E.LOT_CODE\n"
                       "                  WHERE E.MEMBER_NO = CC030MS.MEMBER_NO\n"
                       "                    AND E.APP_DATE BETWEEN :BGN AND :END\n"
                       "                    AND (SELECT A.MAIN_MEMBER_NO FROM BB010MS A\n"
                       "                          WHERE A.MEMBER_NO = CC030MS.MEMBER_NO) IS NULL), 0)\n"
                       "     - COALESCE((SELECT SUM(D.LOT_SCORE)\n"
                       "                   FROM CC060MS R\n"
                       "                   JOIN CC040DT D ON D.LOT_CNT = :LOT AND D.LOT_CODE = R.LOT_CODE\n"
                       "                  WHERE R.MEMBER_NO = CC030MS.MEMBER_NO\n"
                       "                    AND R.CANCEL_YN <> 'Y'\n"
                       "                    AND (R.APP_DATE IS NULL OR R.APP_DATE <= :END)\n"
                       "                    AND (R.LIMIT_BGN_DATE IS NULL OR R.LIMIT_BGN_DATE <= :ASSIGN_END)\n"
                       "                    AND (R.LIMIT_END_DATE IS NULL OR R.LIMIT_END_DATE >= :ASSIGN_BGN)), 0),\n"
                       "       U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP\n"
                       " WHERE LOT_CNT = :LOT AND STATUS_CODE <> 'RC'");
    // Built once on first use and shared by every call. Each application not withdrawn scores as
    // follows: points of every family entry dated within BGN..END, plus the applicant's own
    // entries when he has no main member number, minus his live restrictions that overlap the
    // assignment period. For example, with codes worth 5 and 3 both entered in the family and one
    // restriction of a code worth 2, the score is 5 + 3 - 2 = 6. A member whose main number is
    // null gets 0 from the first sum, because SQL equality with NULL is never true, so the second
    // sum counts him alone.
    return sql;
}

namespace
{

// Steps run in this order: validate the span, require codes, lock and stamp the round, lock its
// applications, score them, then replace the round's span log. All of them write in one call.
void scoringRun(db::ProcCall &call)
{
    // The round number is bound as given, untrimmed, in every statement below.
    const QString lot = call.in(QStringLiteral("ALOT_CNT"));
    const QString bgn = call.in(QStringLiteral("ACALC_BGN_DATE"));
    const QString end = call.in(QStringLiteral("ACALC_END_DATE"));
    // Both ends must pass isDate8, and the string comparison bgn > end orders yyyymmdd values
    // correctly. A span whose start and end are the same day is accepted.
    if (!isDate8(bgn) || !isDate8(end) || bgn > end) call.raise(QStringLiteral("산정 기간을 확인하십시오."));
    const QString now = call.db().serverNow();
    // A round with no score codes would score every application 0 minus nothing, so the run is
    // refused before anything is written.
    if (queryNumber(call, QStringLiteral("SELECT COUNT(*) AS N FROM CC040DT WHERE LOT_CNT = :L"),
                    {{QStringLiteral("L"), lot}}) == 0)
        call.raise(QStringLiteral("회차에 등록된 기준 점수 코드가 없습니다. 코드를 먼저 등록하십시오."));

    // The round's row is locked while it is scored: two runs of one round go one after the other.
    db::Query round = call.query(QStringLiteral("UPDATE CC040MS SET CALC_YN = 'Y', CALC_BGN_DATE = :BGN, "
                                                "CALC_END_DATE = :END, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
                                                "WHERE LOT_CNT = :LOT"));
    round.setParam(QStringLiteral("BGN"), bgn);
    round.setParam(QStringLiteral("END"), end);
    round.setParam(QStringLiteral("LOT"), lot);
    stamp(round, call, now);
    // The same update that records the span also takes the round's row lock. A count other than 1
    // means the round is missing, and the run raises before any application is touched.
    if (round.execSql() != 1) call.raise(QStringLiteral("회차가 없습니다. 확인하십시오."));

    // The assignment bounds are read after the round row is held, so they match the period in
    // force for this run. They bound which restrictions are subtracted.
    const auto [assignBgn, assignEnd] = allocationPeriod(call, lot);

    // The round's applications are locked in key order before the statement
    // writes them in whatever order its plan reads them.
    db::Query apps = call.query(QStringLiteral("SELECT WAIT_DATE FROM CC030MS WHERE LOT_CNT = :LOT AND STATUS_CODE "
                                               "<> 'RC' ORDER BY WAIT_DATE, WAIT_SEQ"));
    apps.setParam(QStringLiteral("LOT"), lot);
    // The ORDER BY on WAIT_DATE and WAIT_SEQ gives every caller of lockRowsInOrder the same lock
    // order over these rows. Withdrawn applications are neither locked nor scored.
    db::lockRowsInOrder(apps);

    db::Query score = call.query(weekendScoreStatement());
    score.setParam(QStringLiteral("LOT"), lot);
    score.setParam(QStringLiteral("BGN"), bgn);
    score.setParam(QStringLiteral("END"), end);
    score.setParam(QStringLiteral("ASSIGN_BGN"), assignBgn);
    score.setParam(QStringLiteral("ASSIGN_END"), assignEnd);
    stamp(score, call, now);
    // Applications with status RC keep whatever score they had, because the statement's WHERE
    // leaves them out.
    score.execSql();

    // A round scored again keeps one scored span, the last one.
    db::Query again = call.query(QStringLiteral("DELETE FROM CC041DT WHERE LOT_CNT = :LOT"));
    again.setParam(QStringLiteral("LOT"), lot);
    again.execSql();
    // The log key is table-wide, like the score code keys.
    const qint64 key =
        nextKey(call, QStringLiteral("CC041DT"), QStringLiteral("SELECT COALESCE(MAX(KEY_SEQ), 0) AS N FROM CC041DT"));
    // The log row records the span of the scoring that just ran. Because the round's earlier rows
    // were deleted above, it is the only row the round has.
    db::Query log =
        call.query(QStringLiteral("INSERT INTO CC041DT (KEY_SEQ, LOT_CNT, CLOSE_BGN_DATE, CLOSE_END_DATE, "
                                  "U_EMP_NO, U_DATE, U_IP) VALUES (:K, :LOT, :BGN, :END, :EMP, :NOW, :IP)"));
    log.setParam(QStringLiteral("K"), key);
    log.setParam(QStringLiteral("LOT"), lot);
    log.setParam(QStringLiteral("BGN"), bgn);
    log.setParam(QStringLiteral("END"), end);
    stamp(log, call, now);
    log.execSql();
}

// ------------------------------------------------------------ the application

const char *const HeaderColumns[] = {"ACCEPT_NO",   "MEMBER_NO", "GUEST_TYPE",  "CHARGE_GUBUN",
                                     "RATE_GUBUN",  "RSV_WAY",   "GUEST_NAME",  "FAX_NO",
                                     "ACCEPT_NAME", "REMARKS",   "STATUS_CODE", "LOT_CNT"};
// Each name serves both as the column and as the parameter; its input is the same name with "A" in
// front. These five go through encipherPersonal before they are bound, while every column of
// HeaderColumns is bound as given.
const char *const PersonalColumns[] = {"GUEST_ID_NO", "GUEST_TEL_NO", "MOBILE_NO", "E_MAIL", "ACCEPT_TEL_NO"};

// Binds every header parameter the insert and update of weekendApplicationSave name, PERSON_CNT
// included as a number. The key and the audit stamp are bound separately.
void bindHeader(db::Query &q, db::ProcCall &call)
{
    for (const char *c : HeaderColumns)
        q.setParam(QString::fromLatin1(c), textOrNull(call.in(QStringLiteral("A") + QString::fromLatin1(c))));
    for (const char *c : PersonalColumns)
        q.setParam(QString::fromLatin1(c),
                   textOrNull(encipherPersonal(call.db(), call.in(QStringLiteral("A") + QString::fromLatin1(c)))));
    q.setParam(QStringLiteral("PERSON_CNT"), intOrNull(call.in(QStringLiteral("APERSON_CNT"))));
}

// Identifies an application by its wait date and its sequence within that date. An empty date
// stands for an application not yet saved.
struct Key {
    QString date;
    qint64 seq = 0;
};

void bindKey(db::Query &q, const Key &k)
{
    q.setParam(QStringLiteral("WD"), k.date);
    q.setParam(QStringLiteral("WS"), k.seq);
}

// For example nth("GOLF_YN", 2) gives "AGOLF_YN2", the input name of the second golf wish.
QString nth(const char *param, int n)
{
    return QStringLiteral("A") + QString::fromLatin1(param) + QString::number(n);
}

// Writes wish or companion n: kept (changed in place, so a booked wish keeps
// its reservation number) or removed.
void writeDetail(db::ProcCall &call, const Key &k, const QString &table, int n, bool kept,
                 const QList<std::pair<QString, QVariant>> &values, const QString &now)
{
    // A wish or companion that is not kept is deleted by its KEY_SEQ n. If no row exists, nothing
    // happens.
    if (!kept) {
        db::Query del = call.query(QStringLiteral("DELETE FROM ") + table +
                                   QStringLiteral(" WHERE WAIT_DATE = :WD AND WAIT_SEQ = :WS AND KEY_SEQ = :K"));
        bindKey(del, k);
        del.setParam(QStringLiteral("K"), n);
        del.execSql();
        return;
    }
    // Each fragment ends in ", ", so the fixed audit columns can follow directly. Every value name
    // is used as column and parameter alike.
    QString sets, columns, places;
    for (const auto &v : values) {
        sets += v.first + QStringLiteral(" = :") + v.first + QStringLiteral(", ");
        columns += v.first + QStringLiteral(", ");
        places += QStringLiteral(":") + v.first + QStringLiteral(", ");
    }
    // The update and the insert use the same parameter names, so one binder serves both.
    const auto bind = [&](db::Query &q) {
        bindKey(q, k);
        q.setParam(QStringLiteral("K"), n);
        for (const auto &v : values)
            q.setParam(v.first, v.second);
        stamp(q, call, now);
    };
    db::Query upd = call.query(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets +
                               QStringLiteral("U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
                                              "WHERE WAIT_DATE = :WD AND WAIT_SEQ = :WS AND KEY_SEQ = :K"));
    bind(upd);
    // RSV_NO is never among the values. An update therefore leaves a booked wish's reservation
    // number in place, and only a missing row is inserted.
    if (upd.execSql() > 0) return;
    db::Query add = call.query(
        QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (WAIT_DATE, WAIT_SEQ, KEY_SEQ, ") + columns +
        QStringLiteral("U_EMP_NO, U_DATE, U_IP) VALUES (:WD, :WS, :K, ") + places + QStringLiteral(":EMP, :NOW, :IP)"));
    bind(add);
    add.execSql();
}

// A withdrawn application lets go of what its wishes were booked under, each
// through the entry's own cancel, so their rooms and tee times go back in
// this transaction; a booking the desk cancelled already stays as it is.
void cancelBookedWishes(db::ProcCall &call, const Key &k)
{
    // Pairs each wish table with its reservation table, the condition under which a reservation
    // still counts as live, and the entry procedure that cancels it.
    struct Kind {
        const char *wishes, *reservations, *live;
        BookingAnswer (*cancel)(db::Database &, const QHash<QString, QString> &);
    };
    // A golf reservation counts as live unless its status is RC; a hotel reservation counts as
    // live only in status R or U.
    const Kind kinds[] = {{"CC032DT", "CA020MS", "R.STATUS_CODE <> 'RC'", &cancelGolfReservation},
                          {"CC031DT", "CA010MS", "R.STATUS_CODE IN ('R', 'U')", &cancelHotelReservation}};
    // Every reservation of the wishes first, before any slot or room of them.
    for (const Kind &kind : kinds) {
        // The lock query ignores status and takes every reservation referenced by the
        // application's wishes, in RSV_NO order, across both kinds. All of them are held before
        // the first cancel runs.
        db::Query lock = call.query(QStringLiteral("SELECT RSV_NO FROM %1 WHERE RSV_NO IN (SELECT RSV_NO FROM %2 WHERE "
                                                   "WAIT_DATE = :WD AND WAIT_SEQ = :WS) ORDER BY RSV_NO")
                                        .arg(QLatin1String(kind.reservations), QLatin1String(kind.wishes)));
        bindKey(lock, k);
        db::lockRowsInOrder(lock);
    }
    // The second pass picks only the live reservations and cancels them, golf first, then hotel.
    for (const Kind &kind : kinds) {
        db::Query q = call.query(
            QStringLiteral("SELECT W.RSV_NO FROM %1 W JOIN %2 R ON R.RSV_NO = W.RSV_NO WHERE "
                           "W.WAIT_DATE = :WD AND W.WAIT_SEQ = :WS AND %3 ORDER BY W.RSV_NO")
                .arg(QLatin1String(kind.wishes), QLatin1String(kind.reservations), QLatin1String(kind.live)));
        bindKey(q, k);
        QStringList booked;
        // The numbers are collected and the cursor is closed before any cancel runs, since each
        // cancel executes its own statements on the same database.
        for (q.open(); !q.eof(); q.next())
            booked << q.asString(QStringLiteral("RSV_NO")).trimmed();
        q.close();
        for (const QString &rsvNo : booked) {
            // The applicant withdrawing is the canceller.
            const QHash<QString, QString> inputs = {
                {QStringLiteral("ARSV_NO"), rsvNo},
                {QStringLiteral("AACCEPT_NAME"), call.in(QStringLiteral("AACCEPT_NAME")).trimmed()},
                {QStringLiteral("AACCEPT_TEL_NO"), call.in(QStringLiteral("AACCEPT_TEL_NO")).trimmed()},
                {QStringLiteral("AU_EMP_NO"), call.in(QStringLiteral("AU_EMP_NO"))},
                {QStringLiteral("AU_IP"), call.in(QStringLiteral("AU_IP"))}};
            // The cancel runs inside this call's database session. A refusal from either kind
            // raises its message, so the withdrawal saved above does not stand alone.
            const BookingAnswer answer = kind.cancel(call.db(), inputs);
            if (!answer.accepted()) call.raise(answer.message);
        }
    }
}

// A wish whose booking stands is what the booking holds: a change of the
// application may not drop it or move it elsewhere (its remark is free), or
// the booking would stay with nothing left to cancel it by.
void keepBookedWishes(db::ProcCall &call, const Key &k)
{
    // Lists, for each wish table, the query for wishes whose reservation is live, the tick input
    // that must stay "Y", and the pairs of stored column and input name that must keep their
    // value.
    struct Kind {
        const char *sql, *yes;
        QList<std::pair<const char *, const char *>> held; // column, parameter
    };
    const Kind kinds[] = {
        {"SELECT W.KEY_SEQ, W.UPJANG_CODE, W.CHECKIN_DATE, W.NIGHTS, W.ROOM_TYPE, W.ROOM_CNT FROM CC031DT W JOIN "
         "CA010MS R ON R.RSV_NO = W.RSV_NO WHERE W.WAIT_DATE = :WD AND W.WAIT_SEQ = :WS AND R.STATUS_CODE IN ('R', "
         "'U')",
         "HOTEL_YN",
         {{"UPJANG_CODE", "UPJANG_CODE"},
          {"CHECKIN_DATE", "CHECKIN_DATE"},
          {"NIGHTS", "NIGHTS"},
          {"ROOM_TYPE", "ROOM_TYPE"},
          {"ROOM_CNT", "ROOM_CNT"}}},
        {"SELECT W.KEY_SEQ, W.COME_DATE, W.COME_TIME, W.COURSE_CODE FROM CC032DT W JOIN CA020MS R ON R.RSV_NO = "
         "W.RSV_NO WHERE W.WAIT_DATE = :WD AND W.WAIT_SEQ = :WS AND R.STATUS_CODE <> 'RC'",
         "GOLF_YN",
         {{"COME_DATE", "COME_DATE"}, {"COME_TIME", "COME_TIME"}, {"COURSE_CODE", "COURSE_CODE"}}}};
    // Only wishes with a live reservation are checked; open wishes may change freely.
    for (const Kind &kind : kinds) {
        db::Query q = call.query(QString::fromLatin1(kind.sql));
        bindKey(q, k);
        for (q.open(); !q.eof(); q.next()) {
            const int n = int(q.asInt(QStringLiteral("KEY_SEQ")));
            // A booked wish unticked in the input counts as dropped.
            bool kept = call.in(nth(kind.yes, n)) == QLatin1String("Y");
            // Every held column must match its numbered input under sameStoredValue. For example,
            // hotel wish 2 booked for 2 nights with ANIGHTS2 sent as "3" fails, and the call
            // raises naming wish 2. The remark is not held, so it may change.
            for (const auto &[column, param] : kind.held)
                kept = kept && sameStoredValue(q.asString(QString::fromLatin1(column)).trimmed(),
                                               call.in(nth(param, n)).trimmed());
            if (!kept)
                call.raise(
                    QStringLiteral("예약 확정된 %1지망은 변경하거나 삭제할 수 없습니다. 예약을 먼저 취소하십시오.")
                        .arg(n));
        }
        q.close();
    }
}

// A member under a restriction in force on the day he applies, or on a day
// he wishes to play, is refused, naming the restriction.
void refuseRestricted(db::ProcCall &call, const QString &member, const QStringList &days)
{
    // Reads restrictions not cancelled, where a null CANCEL_YN counts as not cancelled. Only rows
    // with both bounds take part; a restriction with an open end, which the scoring run still
    // subtracts, never refuses an application here.
    db::Query q = call.query(QStringLiteral(
        "SELECT R.LIMIT_BGN_DATE, R.LIMIT_END_DATE, R.REMARKS, Z.DETAIL_NAME FROM CC060MS R LEFT JOIN ZX010MS Z "
        "ON Z.HEAD = 'C0105' AND Z.DETAIL = R.LOT_CODE WHERE R.MEMBER_NO = :M AND COALESCE(R.CANCEL_YN, 'N') <> 'Y' "
        "AND R.LIMIT_BGN_DATE IS NOT NULL AND R.LIMIT_END_DATE IS NOT NULL ORDER BY R.LIMIT_BGN_DATE, R.KEY_SEQ"));
    q.setParam(QStringLiteral("M"), member);
    // Rows are walked in LIMIT_BGN_DATE and KEY_SEQ order, so the first restriction that covers a
    // day is the one named.
    for (q.open(); !q.eof(); q.next()) {
        const QString bgn = q.asString(QStringLiteral("LIMIT_BGN_DATE")).trimmed();
        const QString end = q.asString(QStringLiteral("LIMIT_END_DATE")).trimmed();
        // Days are compared as yyyymmdd strings with the bounds included. A restriction whose last
        // day is a wish day refuses it; one ending the day before does not.
        if (std::none_of(days.begin(), days.end(), [&](const QString &d) { return bgn <= d && d <= end; })) continue;
        QStringList why;
        // The code's detail name and the remarks are added to the message only when they are not
        // empty, joined by ", ".
        for (const char *c : {"DETAIL_NAME", "REMARKS"})
            if (const QString t = q.asString(QString::fromLatin1(c)).trimmed(); !t.isEmpty()) why << t;
        call.raise(QStringLiteral("주말 신청이 제한된 회원입니다. (제한기간 %1 ~ %2%3)")
                       .arg(shownDate8(bgn), shownDate8(end),
                            why.isEmpty() ? QString() : QStringLiteral(", ") + why.join(QStringLiteral(", "))));
    }
    q.close();
}

// A wish is for a weekend or a holiday: a weekday is booked first come
// under the schedule, never through a round.
void refuseWeekdayWish(const db::ProcCall &call, const QString &day, const QString &wish)
{
    // isWeekendOrHoliday decides. The wish prefix names the wish in the message; golfWishSave
    // passes it empty.
    if (!isWeekendOrHoliday(call.db(), day))
        call.raise(QStringLiteral("%1내장일자 %2은(는) 주말(공휴일)이 아닙니다.").arg(wish, shownDate8(day)));
}

// What the round's allocation would refuse is refused here, by name: a
// party the entry does not book, a wish outside the round's period or on a
// weekday, two wishes of one tee time, a member who applied in the round already.
void refuseUnallocatable(db::ProcCall &call, const Key &k)
{
    // The person count must parse as a whole number from 1 to 4, so "0", "5" and "x" are all
    // refused.
    bool digits = false;
    const qint64 persons = call.in(QStringLiteral("APERSON_CNT")).trimmed().toLongLong(&digits);
    if (!digits || persons < 1) call.raise(QStringLiteral("인원을(를) 정확히 입력하십시오."));
    if (persons > 4) call.raise(QStringLiteral("최대인원은 4명입니다."));

    const QString lot = call.in(QStringLiteral("ALOT_CNT")).trimmed();
    // The period check is skipped when either assignment bound is empty.
    const auto [bgn, end] = allocationPeriod(call, lot);
    // Index 0 is unused, so wish n sits at index n. An unticked wish stays empty and never equals
    // a ticked one, whose key always holds two slashes.
    QStringList wishes(5);
    for (int n = 1; n <= 4; ++n) {
        if (call.in(nth("GOLF_YN", n)) != QLatin1String("Y")) continue;
        const QString day = call.in(nth("COME_DATE", n));
        // String comparison on yyyymmdd values, bounds included. A day equal to the period's last
        // day passes.
        if (!bgn.isEmpty() && !end.isEmpty() && (day < bgn || day > end))
            call.raise(QStringLiteral("제%1희망 내장일자 %2은(는) %3회차 배정기간(%4 ~ %5) 밖입니다.")
                           .arg(QString::number(n), shownDate8(day), lot, shownDate8(bgn), shownDate8(end)));
        refuseWeekdayWish(call, day, QStringLiteral("제%1희망 ").arg(n));
        // The slot key is day, time and course. The course is upper-cased, so courses "a" and "A"
        // count as the same slot.
        wishes[n] = day + u'/' + call.in(nth("COME_TIME", n)).trimmed() + u'/' +
                    call.in(nth("COURSE_CODE", n)).trimmed().toUpper();
        // Each ticked wish is compared with the earlier ones. For example, wishes 1 and 3 at the
        // same day, time and course raise naming 1 and 3.
        for (int m = 1; m < n; ++m)
            if (wishes[m] == wishes[n])
                call.raise(QStringLiteral("제%1희망과 제%2희망이 같은 시간입니다. 확인하십시오.").arg(m).arg(n));
    }

    // Under the round's row held above, two desks see each other's application.
    db::Query other = call.query(QStringLiteral(
        "SELECT WAIT_DATE, WAIT_SEQ FROM CC030MS WHERE LOT_CNT = :L AND MEMBER_NO = :M AND STATUS_CODE <> 'RC' "
        "AND NOT (WAIT_DATE = :WD AND WAIT_SEQ = :WS) ORDER BY WAIT_DATE, WAIT_SEQ"));
    other.setParam(QStringLiteral("L"), lot);
    other.setParam(QStringLiteral("M"), call.in(QStringLiteral("AMEMBER_NO")).trimmed());
    // A new application has no key yet, so the placeholder key makes the exclusion drop no real
    // row and every other live application of the member counts. A change excludes only its own
    // row.
    bindKey(other, k.date.isEmpty() ? Key{QStringLiteral("-"), 0} : k);
    other.open();
    // Only the first other application, in wait order, is named in the message.
    if (!other.eof()) {
        const QString date = other.asString(QStringLiteral("WAIT_DATE")).trimmed();
        const QString seq = other.asString(QStringLiteral("WAIT_SEQ")).trimmed();
        other.close();
        call.raise(
            QStringLiteral("%1회차에 이미 신청한 회원입니다. (신청일자 %2, 순번 %3)").arg(lot, shownDate8(date), seq));
    }
    other.close();
}

// The whole application in one call: "RW" adds it under a new key, "RU"
// changes it, "RC" withdraws it (its rows stay, marked withdrawn).
void weekendApplicationSave(db::ProcCall &call)
{
    const QString status = call.in(QStringLiteral("ASTATUS_CODE"));
    const QString now = call.db().serverNow();
    // An empty or non-numeric AWAIT_SEQ reads as 0.
    Key k{call.in(QStringLiteral("AWAIT_DATE")), call.in(QStringLiteral("AWAIT_SEQ")).toLongLong()};
    const bool isNew = k.date.isEmpty();
    // A withdrawal needs an existing key. It skips every wish and party check and writes no wish
    // rows.
    if (status == QLatin1String("RC")) {
        if (isNew) call.raise(QStringLiteral("취소할 신청이 없습니다."));
        // The application's row first, as its allocation takes it: a wish
        // booked meanwhile is seen below and cancelled with it.
        db::Query q = call.query(QStringLiteral("UPDATE CC030MS SET STATUS_CODE = 'RC', U_EMP_NO = :EMP, "
                                                "U_DATE = :NOW, U_IP = :IP WHERE WAIT_DATE = :WD AND WAIT_SEQ = :WS"));
        bindKey(q, k);
        stamp(q, call, now);
        // The update has no status filter, so withdrawing an already withdrawn application matches
        // its row again and proceeds.
        if (q.execSql() != 1) call.raise(QStringLiteral("취소할 신청이 없습니다."));
        // This runs after the application row is held, so no allocation can book a wish of it
        // between the check and the cancels.
        cancelBookedWishes(call, k);
        return;
    }
    // Any status other than RW, RU or RC is refused before anything is written.
    if (status != QLatin1String("RW") && status != QLatin1String("RU"))
        call.raise(QStringLiteral("처리구분을 확인하십시오."));
    // The round's row is held as its deletion holds it: no application lands
    // under a round going away.
    db::Query round = call.query(QStringLiteral("UPDATE CC040MS SET LOT_CNT = LOT_CNT WHERE LOT_CNT = :L"));
    round.setParam(QStringLiteral("L"), call.in(QStringLiteral("ALOT_CNT")));
    // The round number is bound untrimmed here, while refuseUnallocatable trims it.
    if (round.execSql() == 0) call.raise(QStringLiteral("회차가 없습니다. 확인하십시오."));
    // The application day, built by removing the dashes from the first ten characters of the
    // server time, heads the list of days checked against restrictions.
    QStringList days{now.left(10).remove(u'-')};
    for (int n = 1; n <= 4; ++n) {
        if (call.in(nth("GOLF_YN", n)) != QLatin1String("Y")) continue;
        // Every ticked golf wish must carry a valid eight-digit date, and its day joins the list.
        if (!isDate8(call.in(nth("COME_DATE", n)))) call.raise(QStringLiteral("내장일자를 확인하십시오."));
        days << call.in(nth("COME_DATE", n));
    }
    // A list holding only the application day means no golf wish is ticked.
    if (days.size() == 1) call.raise(QStringLiteral("최소 1 지망은 선택 하십시오."));
    // Both refusal checks run before the header or any wish row is written.
    refuseUnallocatable(call, k);
    refuseRestricted(call, call.in(QStringLiteral("AMEMBER_NO")).trimmed(), days);

    // A new application takes the application day as its wait date and a sequence from nextDayKey,
    // counted above the highest sequence already used that day.
    if (isNew) {
        k.date = now.left(10).remove(u'-');
        const qint64 highest = queryNumber(
            call, QStringLiteral("SELECT COALESCE(MAX(WAIT_SEQ), 0) AS N FROM CC030MS WHERE WAIT_DATE = :D"),
            {{QStringLiteral("D"), k.date}});
        k.seq = server::nextDayKey(call.db(), QStringLiteral("CC030MS"), k.date, highest);
        db::Query add = call.query(QStringLiteral(
            "INSERT INTO CC030MS (WAIT_DATE, WAIT_SEQ, LOT_CNT, STATUS_CODE, ACCEPT_NO, MEMBER_NO, GUEST_TYPE, "
            "CHARGE_GUBUN, RATE_GUBUN, PERSON_CNT, RSV_WAY, GUEST_NAME, GUEST_ID_NO, GUEST_TEL_NO, MOBILE_NO, FAX_NO, "
            "E_MAIL, ACCEPT_NAME, ACCEPT_TEL_NO, REMARKS, I_EMP_NO, I_DATE, I_IP, U_EMP_NO, U_DATE, U_IP) VALUES "
            "(:WD, :WS, :LOT_CNT, :STATUS_CODE, :ACCEPT_NO, :MEMBER_NO, :GUEST_TYPE, :CHARGE_GUBUN, :RATE_GUBUN, "
            ":PERSON_CNT, :RSV_WAY, :GUEST_NAME, :GUEST_ID_NO, :GUEST_TEL_NO, :MOBILE_NO, :FAX_NO, :E_MAIL, "
            ":ACCEPT_NAME, :ACCEPT_TEL_NO, :REMARKS, :EMP, :NOW, :IP, :EMP, :NOW, :IP)"));
        bindKey(add, k);
        bindHeader(add, call);
        stamp(add, call, now);
        // The insert and update stamps carry the same employee, time and address.
        add.execSql();
    } else {
        db::Query upd = call.query(QStringLiteral(
            "UPDATE CC030MS SET LOT_CNT = :LOT_CNT, STATUS_CODE = :STATUS_CODE, ACCEPT_NO = :ACCEPT_NO, "
            "MEMBER_NO = :MEMBER_NO, GUEST_TYPE = :GUEST_TYPE, CHARGE_GUBUN = :CHARGE_GUBUN, "
            "RATE_GUBUN = :RATE_GUBUN, PERSON_CNT = :PERSON_CNT, RSV_WAY = :RSV_WAY, GUEST_NAME = :GUEST_NAME, "
            "GUEST_ID_NO = :GUEST_ID_NO, GUEST_TEL_NO = :GUEST_TEL_NO, MOBILE_NO = :MOBILE_NO, FAX_NO = :FAX_NO, "
            "E_MAIL = :E_MAIL, ACCEPT_NAME = :ACCEPT_NAME, ACCEPT_TEL_NO = :ACCEPT_TEL_NO, REMARKS = :REMARKS, "
            "U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP WHERE WAIT_DATE = :WD AND WAIT_SEQ = :WS"));
        bindKey(upd, k);
        bindHeader(upd, call);
        stamp(upd, call, now);
        // A change to a key that matches no row raises instead of inserting.
        if (upd.execSql() != 1) call.raise(QStringLiteral("변경할 신청이 없습니다."));
    }

    // The check runs before writeDetail overwrites the stored wishes, because it compares the
    // input with the booked values. A new application has nothing booked.
    if (!isNew) keepBookedWishes(call, k);
    // Golf wishes 1 to 4 take KEY_SEQ 1 to 4, and each is written or removed by its tick.
    for (int n = 1; n <= 4; ++n)
        writeDetail(call, k, QStringLiteral("CC032DT"), n, call.in(nth("GOLF_YN", n)) == QLatin1String("Y"),
                    {{QStringLiteral("COME_DATE"), textOrNull(call.in(nth("COME_DATE", n)))},
                     {QStringLiteral("COME_TIME"), textOrNull(call.in(nth("COME_TIME", n)))},
                     {QStringLiteral("COURSE_CODE"), textOrNull(call.in(nth("COURSE_CODE", n)))},
                     {QStringLiteral("REMARKS"), textOrNull(call.in(nth("GOLF_REMARKS", n)))}},
                    now);
    // Hotel wishes 1 to 3. NIGHTS and ROOM_CNT are bound as numbers, so unparsable text stores
    // null.
    for (int n = 1; n <= 3; ++n)
        writeDetail(call, k, QStringLiteral("CC031DT"), n, call.in(nth("HOTEL_YN", n)) == QLatin1String("Y"),
                    {{QStringLiteral("UPJANG_CODE"), textOrNull(call.in(nth("UPJANG_CODE", n)))},
                     {QStringLiteral("CHECKIN_DATE"), textOrNull(call.in(nth("CHECKIN_DATE", n)))},
                     {QStringLiteral("NIGHTS"), intOrNull(call.in(nth("NIGHTS", n)))},
                     {QStringLiteral("ROOM_TYPE"), textOrNull(call.in(nth("ROOM_TYPE", n)))},
                     {QStringLiteral("ROOM_CNT"), intOrNull(call.in(nth("ROOM_CNT", n)))},
                     {QStringLiteral("REMARKS"), textOrNull(call.in(nth("HOTEL_REMARKS", n)))}},
                    now);
    for (int n = 1; n <= 3; ++n) {
        // A companion row stands when either a member number or a guest name is given; otherwise
        // it is deleted.
        const bool kept = !call.in(nth("MEMBER_NO", n)).isEmpty() || !call.in(nth("GUEST_NAME", n)).isEmpty();
        writeDetail(call, k, QStringLiteral("CC030DT"), n, kept,
                    {{QStringLiteral("MEMBER_NO"), textOrNull(call.in(nth("MEMBER_NO", n)))},
                     {QStringLiteral("GUEST_NAME"), textOrNull(call.in(nth("GUEST_NAME", n)))},
                     {QStringLiteral("TEL_NO"), textOrNull(call.in(nth("TEL_NO", n)))}},
                    now);
    }
    // The key is returned for both new and changed applications, so the caller learns the key of a
    // new one.
    call.out(QStringLiteral("AWAIT_DATE"), k.date);
    call.out(QStringLiteral("AWAIT_SEQ"), QString::number(k.seq));
}

// ------------------------------------------------------------ allocation

Key keyOf(const db::ProcCall &call)
{
    // An empty or non-numeric sequence reads as 0.
    return {call.in(QStringLiteral("AWAIT_DATE")), call.in(QStringLiteral("AWAIT_SEQ")).toLongLong()};
}

// The editable columns of an application in the allocation list.
void allocationSave(db::ProcCall &call)
{
    // Only edit status "1" writes. Any other status returns without error and changes nothing.
    if (call.in(QStringLiteral("AEDITSTATUS")) != QLatin1String("1")) return;
    const QString now = call.db().serverNow();
    db::Query q = call.query(QStringLiteral(
        "UPDATE CC030MS SET GUEST_NAME = :GUEST_NAME, GUEST_ID_NO = :GUEST_ID_NO, GUEST_TEL_NO = :GUEST_TEL_NO, "
        "MOBILE_NO = :MOBILE_NO, PERSON_CNT = :PERSON_CNT, LOT_SCORE = :LOT_SCORE, REMARKS = :REMARKS, "
        "U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP WHERE WAIT_DATE = :WD AND WAIT_SEQ = :WS"));
    bindKey(q, keyOf(call));
    q.setParam(QStringLiteral("GUEST_NAME"), textOrNull(call.in(QStringLiteral("AGUEST_NAME"))));
    for (const char *c : {"GUEST_ID_NO", "GUEST_TEL_NO", "MOBILE_NO"})
        q.setParam(QString::fromLatin1(c),
                   textOrNull(encipherPersonal(call.db(), call.in(QStringLiteral("A") + QString::fromLatin1(c)))));
    q.setParam(QStringLiteral("PERSON_CNT"), intOrNull(call.in(QStringLiteral("APERSON_CNT"))));
    // Here an empty or unparsable score stores null, whereas scoreCodeSave stores 0.
    q.setParam(QStringLiteral("LOT_SCORE"), numberOrNull(call.in(QStringLiteral("ALOT_SCORE"))));
    q.setParam(QStringLiteral("REMARKS"), textOrNull(call.in(QStringLiteral("AREMARKS"))));
    stamp(q, call, now);
    // A key that matches no row raises.
    if (q.execSql() != 1) call.raise(QStringLiteral("신청 자료가 없습니다."));
}

// The application's fields a booking is made with.
struct Applicant {
    // The application's fields, every one trimmed, with the personal ones deciphered.
    QString memberNo, guestType, chargeGubun, rateGubun, guestName, guestIdNo, guestTelNo, mobileNo, acceptName,
        acceptTelNo, rsvWay, personCnt;
};

// Reads one application by its key and raises when it is missing.
Applicant applicant(db::ProcCall &call, const Key &k)
{
    db::Query q = call.query(QStringLiteral(
        "SELECT MEMBER_NO, GUEST_TYPE, CHARGE_GUBUN, RATE_GUBUN, GUEST_NAME, GUEST_ID_NO, GUEST_TEL_NO, MOBILE_NO, "
        "ACCEPT_NAME, ACCEPT_TEL_NO, RSV_WAY, PERSON_CNT FROM CC030MS WHERE WAIT_DATE = :WD AND WAIT_SEQ = :WS"));
    bindKey(q, k);
    q.open();
    if (q.eof()) call.raise(QStringLiteral("신청 자료가 없습니다."));
    const auto s = [&](const char *c) { return q.asString(QString::fromLatin1(c)).trimmed(); };
    // Personal columns are read as raw values and passed through decipherPersonal before trimming.
    const auto p = [&](const char *c) {
        return decipherPersonal(call.db(), q.value(QString::fromLatin1(c))).toString().trimmed();
    };
    // Aggregate initialisation follows the order of the struct's fields, so each value must stay
    // in its field's position.
    Applicant a{s("MEMBER_NO"),   s("GUEST_TYPE"),    s("CHARGE_GUBUN"), s("RATE_GUBUN"),
                s("GUEST_NAME"),  p("GUEST_ID_NO"),   p("GUEST_TEL_NO"), p("MOBILE_NO"),
                s("ACCEPT_NAME"), p("ACCEPT_TEL_NO"), s("RSV_WAY"),      s("PERSON_CNT")};
    q.close();
    return a;
}

// The number a wish was booked under; empty while it is open.
QString bookedNo(db::ProcCall &call, const QString &table, const Key &k, const QString &keySeq)
{
    // KEY_SEQ is bound from the input text as given.
    db::Query q = call.query(QStringLiteral("SELECT RSV_NO FROM ") + table +
                             QStringLiteral(" WHERE WAIT_DATE = :WD AND WAIT_SEQ = :WS AND KEY_SEQ = :K"));
    bindKey(q, k);
    q.setParam(QStringLiteral("K"), keySeq);
    q.open();
    // A wish row that does not exist raises rather than reading as open.
    if (q.eof()) call.raise(QStringLiteral("희망 자료가 없습니다."));
    const QString no = q.asString(QStringLiteral("RSV_NO")).trimmed();
    q.close();
    return no;
}

// Asked to book a wish that is booked already: the client read it open, and
// another workstation booked it since. Refused with `taken`, as the booking
// itself would be, rather than answered as if this call had booked it.
void refuseBookedMeanwhile(db::ProcCall &call, bool booked, const QString &taken)
{
    // The client asks for a booking by sending ARSV_YN "Y" with an empty ARSV_NO, which means it
    // last saw the wish open.
    const bool asked = call.in(QStringLiteral("ARSV_YN")) == QLatin1String("Y") &&
                       call.in(QStringLiteral("ARSV_NO")).trimmed().isEmpty();
    // A booked wish saved without that request, for example a remark edit, passes.
    if (booked && asked) call.raise(taken);
}

// The hotel refusal message, shared by the first check and by markBooked.
const QString HotelWishTaken = QStringLiteral("이미 확정된 희망입니다. 다시 조회하십시오.");

// Stores the new number on the wish unless another workstation booked it
// first (refused with `taken`), and marks the application allocated.
void markBooked(db::ProcCall &call, const QString &table, const Key &k, const QString &keySeq, const QString &rsvNo,
                const QString &now, const QString &taken)
{
    // The RSV_NO IS NULL condition makes the write conditional: of two saves that booked the same
    // wish, only the first one to reach this row stores its number.
    db::Query q = call.query(QStringLiteral("UPDATE ") + table +
                             QStringLiteral(" SET RSV_NO = :R, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
                                            "WHERE WAIT_DATE = :WD AND WAIT_SEQ = :WS AND KEY_SEQ = :K AND "
                                            "RSV_NO IS NULL"));
    bindKey(q, k);
    q.setParam(QStringLiteral("K"), keySeq);
    q.setParam(QStringLiteral("R"), rsvNo);
    stamp(q, call, now);
    // Zero rows means the wish was booked by another save since it was read. Raising lets the
    // whole save, the new booking included, roll back.
    if (q.execSql() != 1) call.raise(taken);
    // The application is set to RF on every successful booking, whatever its status was before.
    db::Query app = call.query(QStringLiteral("UPDATE CC030MS SET STATUS_CODE = 'RF', U_EMP_NO = :EMP, U_DATE = :NOW, "
                                              "U_IP = :IP WHERE WAIT_DATE = :WD AND WAIT_SEQ = :WS"));
    bindKey(app, k);
    stamp(app, call, now);
    app.execSql();
}

// Runs a reservation save of the entry screen; its refusal is raised so that
// the whole allocation rolls back and the user reads why.
QString book(db::ProcCall &call, const QString &procName, const QList<std::pair<QString, QString>> &params)
{
    // Runs the named stored procedure on this call's database.
    db::StoredProc proc(call.db(), procName);
    // Parameters the procedure does not declare are skipped, so one list with golf or hotel extras
    // serves both procedures.
    for (const auto &[name, value] : params)
        if (proc.hasParam(name)) proc.setParam(name, value);
    proc.execProc();
    // Any message code other than "0000" raises the procedure's own message.
    if (proc.asString(QStringLiteral("AMSGCODE")) != QLatin1String("0000"))
        call.raise(proc.asString(QStringLiteral("AMSG")));
    // The returned reservation number is what markBooked stores on the wish.
    return proc.asString(QStringLiteral("ARSV_NO"));
}

// Fields common to both bookings. The status and edit status are fixed values, while the audit
// inputs are passed through from the caller.
QList<std::pair<QString, QString>> bookingParams(const db::ProcCall &call, const Applicant &a)
{
    return {{QStringLiteral("AMEMBER_NO"), a.memberNo},
            {QStringLiteral("AGUEST_TYPE"), a.guestType},
            {QStringLiteral("ACHARGE_GUBUN"), a.chargeGubun},
            {QStringLiteral("ARATE_GUBUN"), a.rateGubun},
            {QStringLiteral("AGUEST_NAME"), a.guestName},
            {QStringLiteral("AGUEST_ID_NO"), a.guestIdNo},
            {QStringLiteral("AGUEST_TEL_NO"), a.guestTelNo},
            {QStringLiteral("AMOBILE_NO"), a.mobileNo},
            {QStringLiteral("AACCEPT_NAME"), a.acceptName},
            {QStringLiteral("AACCEPT_TEL_NO"), a.acceptTelNo},
            {QStringLiteral("ARSV_WAY"), a.rsvWay},
            {QStringLiteral("ASTATUS_CODE"), QStringLiteral("RR")},
            {QStringLiteral("AU_EMP_NO"), call.in(QStringLiteral("AU_EMP_NO"))},
            {QStringLiteral("AU_IP"), call.in(QStringLiteral("AU_IP"))},
            {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")}};
}

// Holds the application's row for the rest of the save, before any wish of
// it is booked, as its withdrawal takes it first; a withdrawn one is refused.
void holdApplication(db::ProcCall &call, const Key &k)
{
    // The update changes nothing but takes the row lock. Leaving out RC rows makes a withdrawn
    // application match nothing.
    db::Query q = call.query(QStringLiteral("UPDATE CC030MS SET U_DATE = U_DATE WHERE WAIT_DATE = :WD AND WAIT_SEQ = "
                                            ":WS AND STATUS_CODE <> 'RC'"));
    bindKey(q, k);
    // A withdrawn or missing application raises before any wish is read.
    if (q.execSql() != 1) call.raise(QStringLiteral("취소되었거나 없는 신청입니다. 다시 조회하십시오."));
}

// A golf wish: its fields while open; ticked 확정, it is booked through the
// entry screen's golf save (the same conditional take of the slot).
void golfWishSave(db::ProcCall &call)
{
    const Key k = keyOf(call);
    const QString keySeq = call.in(QStringLiteral("AKEY_SEQ"));
    const QString now = call.db().serverNow();
    // The application is held before the wish is read, the same order a withdrawal uses, so the
    // two serialise on that row.
    holdApplication(call, k);
    // A booked wish takes only a remark change. Its day, time and course stay as booked, even when
    // the input differs.
    if (!bookedNo(call, QStringLiteral("CC032DT"), k, keySeq).isEmpty()) {
        // Refuses a booking request for a wish already booked by another save; a plain edit
        // passes.
        refuseBookedMeanwhile(call, true, GolfSlotTaken);
        db::Query q =
            call.query(QStringLiteral("UPDATE CC032DT SET REMARKS = :REM, U_EMP_NO = :EMP, U_DATE = :NOW, "
                                      "U_IP = :IP WHERE WAIT_DATE = :WD AND WAIT_SEQ = :WS AND KEY_SEQ = :K"));
        bindKey(q, k);
        q.setParam(QStringLiteral("K"), keySeq);
        q.setParam(QStringLiteral("REM"), textOrNull(call.in(QStringLiteral("AREMARKS"))));
        stamp(q, call, now);
        q.execSql();
        return;
    }
    // The weekday check is made only on an open wish, before its fields are written.
    refuseWeekdayWish(call, call.in(QStringLiteral("ACOME_DATE")), QString());
    db::Query q = call.query(QStringLiteral("UPDATE CC032DT SET COME_DATE = :D, COME_TIME = :T, COURSE_CODE = :C, "
                                            "REMARKS = :REM, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
                                            "WHERE WAIT_DATE = :WD AND WAIT_SEQ = :WS AND KEY_SEQ = :K"));
    bindKey(q, k);
    q.setParam(QStringLiteral("K"), keySeq);
    q.setParam(QStringLiteral("D"), textOrNull(call.in(QStringLiteral("ACOME_DATE"))));
    q.setParam(QStringLiteral("T"), textOrNull(call.in(QStringLiteral("ACOME_TIME"))));
    q.setParam(QStringLiteral("C"), textOrNull(call.in(QStringLiteral("ACOURSE_CODE"))));
    q.setParam(QStringLiteral("REM"), textOrNull(call.in(QStringLiteral("AREMARKS"))));
    stamp(q, call, now);
    q.execSql();
    // Without a booking request the call ends after the field update.
    if (call.in(QStringLiteral("ARSV_YN")) != QLatin1String("Y")) return;

    // The applicant is read after the wish update, within the held row.
    const Applicant a = applicant(call, k);
    auto params = bookingParams(call, a);
    params += {{QStringLiteral("ACOME_DATE"), call.in(QStringLiteral("ACOME_DATE"))},
               {QStringLiteral("ACOME_TIME"), call.in(QStringLiteral("ACOME_TIME"))},
               {QStringLiteral("ACOURSE_CODE"), call.in(QStringLiteral("ACOURSE_CODE"))},
               {QStringLiteral("APERSON_CNT"), a.personCnt},
               {QStringLiteral("AREMARKS"), call.in(QStringLiteral("AREMARKS"))}};
    // This scoped object lives until the function returns, so it covers both the booking call and
    // markBooked.
    const ScheduleWaived roundsOwn;
    const QString rsvNo = book(call, QStringLiteral("PR_CAI020_01"), params);
    // If the wish was booked meanwhile, this raises GolfSlotTaken, and the booking made just above
    // rolls back with the call.
    markBooked(call, QStringLiteral("CC032DT"), k, keySeq, rsvNo, now, GolfSlotTaken);
}

// A hotel wish: likewise through the entry screen's hotel save.
void hotelWishSave(db::ProcCall &call)
{
    const Key k = keyOf(call);
    const QString keySeq = call.in(QStringLiteral("AKEY_SEQ"));
    const QString now = call.db().serverNow();
    holdApplication(call, k);
    // Read after the application is held, as in golfWishSave.
    const bool booked = !bookedNo(call, QStringLiteral("CC031DT"), k, keySeq).isEmpty();
    refuseBookedMeanwhile(call, booked, HotelWishTaken);
    // A booked wish updates only its remark. An open wish also updates check-in, nights, room
    // count and room type, but not UPJANG_CODE.
    db::Query q = call.query(
        booked ? QStringLiteral("UPDATE CC031DT SET REMARKS = :REM, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
                                "WHERE WAIT_DATE = :WD AND WAIT_SEQ = :WS AND KEY_SEQ = :K")
               : QStringLiteral("UPDATE CC031DT SET CHECKIN_DATE = :D, NIGHTS = :N, ROOM_CNT = :RC, "
                                "ROOM_TYPE = :RT, REMARKS = :REM, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
                                "WHERE WAIT_DATE = :WD AND WAIT_SEQ = :WS AND KEY_SEQ = :K"));
    bindKey(q, k);
    q.setParam(QStringLiteral("K"), keySeq);
    q.setParam(QStringLiteral("REM"), textOrNull(call.in(QStringLiteral("AREMARKS"))));
    if (!booked) {
        q.setParam(QStringLiteral("D"), textOrNull(call.in(QStringLiteral("ACHECKIN_DATE"))));
        q.setParam(QStringLiteral("N"), intOrNull(call.in(QStringLiteral("ANIGHTS"))));
        q.setParam(QStringLiteral("RC"), intOrNull(call.in(QStringLiteral("AROOM_CNT"))));
        // The room type is stored upper-cased and is also sent upper-cased to the booking.
        q.setParam(QStringLiteral("RT"), textOrNull(call.in(QStringLiteral("AROOM_TYPE")).toUpper()));
    }
    stamp(q, call, now);
    q.execSql();
    // A booked wish never books again, even when ARSV_YN is "Y".
    if (booked || call.in(QStringLiteral("ARSV_YN")) != QLatin1String("Y")) return;

    const Applicant a = applicant(call, k);
    const QString checkin = call.in(QStringLiteral("ACHECKIN_DATE"));
    // Unparsable nights read as 0.
    const int nights = call.in(QStringLiteral("ANIGHTS")).toInt();
    // The checkout date is the check-in date plus the nights. For example, 2 nights give a
    // checkout two days after check-in, while a check-in that is not a valid yyyyMMdd date sends
    // an empty checkout.
    const QDate in = QDate::fromString(checkin, QStringLiteral("yyyyMMdd"));
    auto params = bookingParams(call, a);
    params += {{QStringLiteral("AUPJANG_CODE"), call.in(QStringLiteral("AUPJANG_CODE"))},
               {QStringLiteral("AROOM_TYPE"), call.in(QStringLiteral("AROOM_TYPE")).toUpper()},
               {QStringLiteral("ACHECKIN_DATE"), checkin},
               {QStringLiteral("ANIGHTS"), QString::number(nights)},
               {QStringLiteral("ACHECKOUT_DATE"),
                in.isValid() ? in.addDays(nights).toString(QStringLiteral("yyyyMMdd")) : QString()},
               {QStringLiteral("AROOM_CNT"), call.in(QStringLiteral("AROOM_CNT"))},
               {QStringLiteral("AREMARKS"), call.in(QStringLiteral("AREMARKS"))}};
    // The view and stock the entry proposes to the member, as the waiting
    // list's confirmation books them.
    params += {{QStringLiteral("AROOM_VIEW"), firstRoomView(call.db(), call.in(QStringLiteral("AUPJANG_CODE")),
                                                            call.in(QStringLiteral("AROOM_TYPE")).toUpper())},
               {QStringLiteral("AEXCLUSIVE_CODE"), memberStockCode(call.db(), a.memberNo)}};
    // The booking runs under the same refusal handling as golf: a refusal raises, and markBooked
    // guards against a booking made meanwhile.
    const QString rsvNo = book(call, QStringLiteral("PR_CAI010_01"), params);
    markBooked(call, QStringLiteral("CC031DT"), k, keySeq, rsvNo, now, HotelWishTaken);
}

// A call in which a member was told the result.
void callLogSave(db::ProcCall &call)
{
    const Key k = keyOf(call);
    const QString status = call.in(QStringLiteral("AEDITSTATUS"));
    const QString now = call.db().serverNow();
    // Edit status "3" deletes the call by its key and sequence; a missing row raises nothing.
    if (status == QLatin1String("3")) {
        db::Query del =
            call.query(QStringLiteral("DELETE FROM CC033DT WHERE WAIT_DATE = :WD AND WAIT_SEQ = :WS AND KEY_SEQ = :K"));
        bindKey(del, k);
        del.setParam(QStringLiteral("K"), call.in(QStringLiteral("AKEY_SEQ")));
        del.execSql();
        return;
    }
    QString keySeq = call.in(QStringLiteral("AKEY_SEQ"));
    // A new row is inserted when the status is "2" or no sequence was sent. The sequence is
    // table-wide, not per application.
    if (status == QLatin1String("2") || keySeq.isEmpty()) {
        keySeq = QString::number(nextKey(call, QStringLiteral("CC033DT"),
                                         QStringLiteral("SELECT COALESCE(MAX(KEY_SEQ), 0) AS N FROM CC033DT")));
        db::Query add = call.query(QStringLiteral("INSERT INTO CC033DT (WAIT_DATE, WAIT_SEQ, KEY_SEQ, CONFIRM_NAME, "
                                                  "TEL_NO, REMARKS, U_EMP_NO, U_DATE, U_IP) VALUES (:WD, :WS, :K, "
                                                  ":NAME, :TEL, :REM, :EMP, :NOW, :IP)"));
        bindKey(add, k);
        add.setParam(QStringLiteral("K"), keySeq);
        add.setParam(QStringLiteral("NAME"), textOrNull(call.in(QStringLiteral("ACONFIRM_NAME"))));
        add.setParam(QStringLiteral("TEL"), textOrNull(call.in(QStringLiteral("ATEL_NO"))));
        add.setParam(QStringLiteral("REM"), textOrNull(call.in(QStringLiteral("AREMARKS"))));
        stamp(add, call, now);
        add.execSql();
        return;
    }
    // Otherwise the row is updated by its sequence, and the count of matched rows is not checked.
    db::Query upd = call.query(QStringLiteral("UPDATE CC033DT SET CONFIRM_NAME = :NAME, TEL_NO = :TEL, REMARKS = :REM, "
                                              "U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
                                              "WHERE WAIT_DATE = :WD AND WAIT_SEQ = :WS AND KEY_SEQ = :K"));
    bindKey(upd, k);
    upd.setParam(QStringLiteral("K"), keySeq);
    upd.setParam(QStringLiteral("NAME"), textOrNull(call.in(QStringLiteral("ACONFIRM_NAME"))));
    upd.setParam(QStringLiteral("TEL"), textOrNull(call.in(QStringLiteral("ATEL_NO"))));
    upd.setParam(QStringLiteral("REM"), textOrNull(call.in(QStringLiteral("AREMARKS"))));
    stamp(upd, call, now);
    upd.execSql();
}

// ------------------------------------------------------------ restrictions and schedule

void restrictionSave(db::ProcCall &call)
{
    const QString member = call.in(QStringLiteral("AMEMBER_NO"));
    const QString status = call.in(QStringLiteral("AEDITSTATUS"));
    const QString now = call.db().serverNow();
    QString keySeq = call.in(QStringLiteral("AKEY_SEQ"));
    // The member number is required, since it is half of the restriction's key.
    if (member.isEmpty()) call.raise(QStringLiteral("회원번호를 확인하십시오."));
    // The insert and the update share these bindings. The key bound is whatever keySeq holds when
    // bindRow runs, so the insert binds the new key.
    const auto bindRow = [&](db::Query &q) {
        q.setParam(QStringLiteral("M"), member);
        q.setParam(QStringLiteral("K"), keySeq);
        q.setParam(QStringLiteral("LB"), textOrNull(call.in(QStringLiteral("ALIMIT_BGN_DATE"))));
        q.setParam(QStringLiteral("LE"), textOrNull(call.in(QStringLiteral("ALIMIT_END_DATE"))));
        // Any value other than "Y" is stored as "N", so CANCEL_YN is never null for rows written
        // here.
        q.setParam(QStringLiteral("CY"), call.in(QStringLiteral("ACANCEL_YN")) == QLatin1String("Y")
                                             ? QStringLiteral("Y")
                                             : QStringLiteral("N"));
        q.setParam(QStringLiteral("C"), textOrNull(call.in(QStringLiteral("ALOT_CODE"))));
        q.setParam(QStringLiteral("AD"), textOrNull(call.in(QStringLiteral("AAPP_DATE"))));
        q.setParam(QStringLiteral("REM"), textOrNull(call.in(QStringLiteral("AREMARKS"))));
        stamp(q, call, now);
    };
    // Status "2" or an empty key inserts under a new table-wide key; any other status updates the
    // given row.
    if (status == QLatin1String("2") || keySeq.isEmpty()) {
        keySeq = QString::number(nextKey(call, QStringLiteral("CC060MS"),
                                         QStringLiteral("SELECT COALESCE(MAX(KEY_SEQ), 0) AS N FROM CC060MS")));
        db::Query add = call.query(QStringLiteral(
            "INSERT INTO CC060MS (MEMBER_NO, KEY_SEQ, LIMIT_BGN_DATE, LIMIT_END_DATE, CANCEL_YN, LOT_CODE, APP_DATE, "
            "REMARKS, U_EMP_NO, U_DATE, U_IP) VALUES (:M, :K, :LB, :LE, :CY, :C, :AD, :REM, :EMP, :NOW, :IP)"));
        bindRow(add);
        add.execSql();
    } else {
        db::Query upd = call.query(QStringLiteral(
            "UPDATE CC060MS SET LIMIT_BGN_DATE = :LB, LIMIT_END_DATE = :LE, CANCEL_YN = :CY, LOT_CODE = :C, "
            "APP_DATE = :AD, REMARKS = :REM, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
            "WHERE MEMBER_NO = :M AND KEY_SEQ = :K"));
        bindRow(upd);
        // An update that matches no row raises.
        if (upd.execSql() != 1) call.raise(QStringLiteral("변경할 제한 자료가 없습니다."));
    }
    // The key is returned, so the caller learns the key given to a new restriction.
    call.out(QStringLiteral("AKEY_SEQ"), keySeq);
}

void openScheduleSave(db::ProcCall &call)
{
    const QString now = call.db().serverNow();
    // Binds all seven schedule parameters and the stamp; both the update and the insert name every
    // one of them.
    const auto bindRow = [&](db::Query &q) {
        for (const char *c : {"APP_CODE", "MEM_GUBUN", "OPEN_DATE", "OPEN_TIME", "USE_YN", "INT_RSV_YN", "REMARKS"})
            q.setParam(QString::fromLatin1(c), textOrNull(call.in(QStringLiteral("A") + QString::fromLatin1(c))));
        stamp(q, call, now);
    };
    // Both halves of the row's key must be present.
    if (call.in(QStringLiteral("AAPP_CODE")).isEmpty() || call.in(QStringLiteral("AMEM_GUBUN")).isEmpty())
        call.raise(QStringLiteral("주중구분과 회원구분을 확인하십시오."));
    db::Query upd = call.query(
        QStringLiteral("UPDATE CC070MS SET OPEN_DATE = :OPEN_DATE, OPEN_TIME = :OPEN_TIME, USE_YN = :USE_YN, "
                       "INT_RSV_YN = :INT_RSV_YN, REMARKS = :REMARKS, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
                       "WHERE APP_CODE = :APP_CODE AND MEM_GUBUN = :MEM_GUBUN"));
    bindRow(upd);
    // An update that matched a row ends the call; only a missing pair inserts.
    if (upd.execSql() > 0) return;
    db::Query add = call.query(QStringLiteral(
        "INSERT INTO CC070MS (APP_CODE, MEM_GUBUN, OPEN_DATE, OPEN_TIME, USE_YN, INT_RSV_YN, REMARKS, U_EMP_NO, "
        "U_DATE, U_IP) VALUES (:APP_CODE, :MEM_GUBUN, :OPEN_DATE, :OPEN_TIME, :USE_YN, :INT_RSV_YN, :REMARKS, "
        ":EMP, :NOW, :IP)"));
    bindRow(add);
    add.execSql();
}

} // namespace

// Registers each procedure with its name, its declared parameters, its handler and a list of table
// names. The numbers paired with input names are their declared lengths.
void registerWeekend()
{
    // AUSE_YN says whether the code is ticked; a new row takes the next key.
    db::procedures::add({QStringLiteral("PR_CCI031_01"),
                         inputs({"ALOT_CNT"}) + inParams({{"AKEY_SEQ", 0}, {"AUSE_YN", 1}}) +
                             inputs({"ALOT_CODE", "ALOT_SCORE", "AREMARKS"}) + auditInputs() + editStatusInput(),
                         &scoreCodeSave,
                         {QStringLiteral("CC040DT")}});
    // The scoring run declares only the span and the round; its score parameters come from the
    // statement itself.
    db::procedures::add({QStringLiteral("PR_CCI031_02"),
                         inputs({"ALOT_CNT", "ACALC_BGN_DATE", "ACALC_END_DATE"}) + auditInputs(),
                         &scoringRun,
                         {QStringLiteral("CC040MS")}});

    // Personal columns hold the longer enciphered form, and the person count
    // is held to what the screen takes: those inputs keep their own lengths,
    // as do the numbered wishes and companions, named unlike their columns.
    QList<db::ProcParamDecl> app = inOutputs({QStringLiteral("AWAIT_DATE"), QStringLiteral("AWAIT_SEQ")}) +
                                   inputs({"AACCEPT_NO", "ASTATUS_CODE", "ALOT_CNT", "AMEMBER_NO", "AGUEST_TYPE",
                                           "ACHARGE_GUBUN", "ARATE_GUBUN"}) +
                                   inParams({{"APERSON_CNT", 3}}) + inputs({"ARSV_WAY", "AGUEST_NAME"}) +
                                   inParams({{"AGUEST_ID_NO", 14}, {"AMOBILE_NO", 20}, {"AGUEST_TEL_NO", 20}}) +
                                   inputs({"AFAX_NO"}) + inParams({{"AE_MAIL", 30}}) +
                                   inputs({"AREMARKS", "AACCEPT_NAME"}) + inParams({{"AACCEPT_TEL_NO", 20}});
    // Declares the numbered golf wish inputs, for example AGOLF_YN1 to AGOLF_YN4, with the lengths
    // they keep.
    for (int n = 1; n <= 4; ++n)
        for (const auto &[p, len] :
             {std::pair{"GOLF_YN", 1}, {"COME_DATE", 8}, {"COME_TIME", 4}, {"COURSE_CODE", 2}, {"GOLF_REMARKS", 200}})
            app.push_back({nth(p, n), ParamDir::In, len});
    // Hotel wishes and companions both run 1 to 3 and share this loop.
    for (int n = 1; n <= 3; ++n) {
        for (const auto &[p, len] : {std::pair{"HOTEL_YN", 1},
                                     {"UPJANG_CODE", 4},
                                     {"CHECKIN_DATE", 8},
                                     {"NIGHTS", 3},
                                     {"ROOM_TYPE", 4},
                                     {"ROOM_CNT", 3},
                                     {"HOTEL_REMARKS", 200}})
            app.push_back({nth(p, n), ParamDir::In, len});
        for (const auto &[p, len] : {std::pair{"MEMBER_NO", 10}, {"GUEST_NAME", 30}, {"TEL_NO", 20}})
            app.push_back({nth(p, n), ParamDir::In, len});
    }
    // The application save is declared with its inputs and the audit inputs but no edit status
    // input.
    db::procedures::add(
        {QStringLiteral("PR_CCI030_01"), app + auditInputs(), &weekendApplicationSave, {QStringLiteral("CC030MS")}});

    // Every allocation procedure below starts with the application key.
    const QList<db::ProcParamDecl> waitKey = inputs({"AWAIT_DATE", "AWAIT_SEQ"});
    // The allocation list save takes the personal inputs at the same lengths as the application
    // save.
    db::procedures::add(
        {QStringLiteral("PR_CCI032_01"),
         waitKey + inputs({"AGUEST_NAME"}) +
             inParams({{"AGUEST_ID_NO", 14}, {"AGUEST_TEL_NO", 20}, {"AMOBILE_NO", 20}, {"APERSON_CNT", 3}}) +
             inputs({"ALOT_SCORE", "AREMARKS"}) + auditInputs() + editStatusInput(),
         &allocationSave,
         {QStringLiteral("CC030MS")}});
    // ARSV_YN asks for the booking and ARSV_NO is the number the list shows;
    // a wish's values reach the reservation through the entry's own save.
    db::procedures::add({QStringLiteral("PR_CCI032_02"),
                         waitKey + inputs({"AKEY_SEQ"}) + inParams({{"ARSV_YN", 1}, {"ARSV_NO", 8}}) +
                             inputs({"ACHECKIN_DATE"}) + inParams({{"ANIGHTS", 3}, {"AROOM_CNT", 3}}) +
                             inputs({"AUPJANG_CODE", "AROOM_TYPE", "AREMARKS"}) + auditInputs() + editStatusInput(),
                         &hotelWishSave,
                         {QStringLiteral("CC031DT"), QStringLiteral("CA010MS")}});
    // The golf wish save declares the same booking request inputs as the hotel one.
    db::procedures::add({QStringLiteral("PR_CCI032_03"),
                         waitKey + inputs({"AKEY_SEQ"}) + inParams({{"ARSV_YN", 1}, {"ARSV_NO", 8}}) +
                             inputs({"ACOME_DATE", "ACOME_TIME", "ACOURSE_CODE", "AREMARKS"}) + auditInputs() +
                             editStatusInput(),
                         &golfWishSave,
                         {QStringLiteral("CC032DT")}});
    // The call log takes its sequence as a plain input; a new sequence is not returned.
    db::procedures::add(
        {QStringLiteral("PR_CCI032_04"),
         waitKey + inputs({"AKEY_SEQ", "ACONFIRM_NAME", "ATEL_NO", "AREMARKS"}) + auditInputs() + editStatusInput(),
         &callLogSave,
         {QStringLiteral("CC033DT")}});

    // AKEY_SEQ is declared as both input and output, so restrictionSave can return a new key.
    const QList<db::ProcParamDecl> restriction =
        inputs({"AMEMBER_NO"}) + inOutputs({QStringLiteral("AKEY_SEQ")}) +
        inputs({"ALIMIT_BGN_DATE", "ALIMIT_END_DATE", "ACANCEL_YN", "ALOT_CODE", "AAPP_DATE", "AREMARKS"});
    db::procedures::add({QStringLiteral("PR_CCI060_01"),
                         restriction + auditInputs() + editStatusInput(),
                         &restrictionSave,
                         {QStringLiteral("CC060MS")}});

    // The schedule row is keyed by AAPP_CODE and AMEM_GUBUN, both of which openScheduleSave
    // requires.
    db::procedures::add(
        {QStringLiteral("PR_CAI010_71"),
         inputs({"AAPP_CODE", "AMEM_GUBUN", "AOPEN_DATE", "AOPEN_TIME", "AUSE_YN", "AINT_RSV_YN", "AREMARKS"}) +
             auditInputs() + editStatusInput(),
         &openScheduleSave,
         {QStringLiteral("CC070MS")}});
}

} // namespace server::procedures
