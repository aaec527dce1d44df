// The lottery's server runs over one round of 50,000 applications and
// 150,000 wishes: scoring, ranking, confirmation and transfer, each through
// its procedure call against the raw set-based statements of the same shape
// run on the bare connection. Target: each run within 1.5x.
#include "BenchKit.h"
#include "LotteryRound.h"
#include "common/ZZD000.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "server/Schema.h"
#include "server/procedures/LotteryTransfer.h"
#include "server/procedures/Members.h"
#include "server/procedures/Pricing.h"

#include <QCoreApplication>
#include <QDate>

#include <cstdio>

namespace
{

using namespace lotbench;

// Takes the application count from lotbench::applications(); every table below is sized from it.
const int Applications = applications();
// This is the number of timed runs per side on each line.
constexpr int Runs = 3;

// The last `width` digits of a whole number, zero-padded, on both engines.
QString padded(const char *expr, int width)
{
    // Builds SQL text for the last width digits of a whole number: ten zeros are put in front and
    // the tail is taken from position LENGTH + 11 - width. For I = 42 and width 7, "000000000042"
    // taken from position 2 + 11 - 7 = 6 gives "0000042". width can be at most 10.
    return QStringLiteral("SUBSTR('0000000000' || CAST(%1 AS VARCHAR(10)), LENGTH(CAST(%1 AS VARCHAR(10))) + %2)")
        .arg(QLatin1String(expr))
        .arg(11 - width);
}

void prepare(db::Database &db)
{
    db::TransactionGuard tx(db);
    // Round 1 allows three wishes and three nights at most. Its check dates run from day(0) to
    // day(StayDays - 1).
    exec(db,
         QStringLiteral("INSERT INTO CF010MS (LOT_CNT, LOT_CNT_NAME, STATUS_CODE, ACCEPT_DATE_FROM, ACCEPT_DATE_TO, "
                        "CHECK_DATE_FROM, CHECK_DATE_TO, LIMIT_NIGHTS, WISH_CNT, PUBLISH_DATE, SAME_CODE1, "
                        "SAME_CODE2, SAME_CODE3) VALUES (1, '벤치', '01', '20310101', '20310131', :F, :T, 3, 3, "
                        "'20310201', '01', '02', '03')"),
         {{QStringLiteral("F"), day(0)}, {QStringLiteral("T"), day(StayDays - 1)}});
    int key = 0;
    // Criterion k takes rank k, score 10 * k, and the period from day 01 to day 28 of month 3 * k
    // in 2030. Criterion 1 therefore covers 20300301 to 20300328.
    for (const char *code : {"01", "02", "03"}) {
        ++key;
        exec(db,
             QStringLiteral("INSERT INTO CF010DT (LOT_CNT, KEY_SEQ, LOT_CODE, LOT_RANK, LOT_SCORE, LOT_BGN_DATE, "
                            "LOT_END_DATE) VALUES (1, :K, :C, :K, :S, :B, :E)"),
             {{QStringLiteral("K"), key},
              {QStringLiteral("C"), QString::fromLatin1(code)},
              {QStringLiteral("S"), 10 * key},
              {QStringLiteral("B"),
               QStringLiteral("2030%1").arg(key * 3, 2, 10, QLatin1Char(u'0')) + QStringLiteral("01")},
              {QStringLiteral("E"),
               QStringLiteral("2030%1").arg(key * 3, 2, 10, QLatin1Char(u'0')) + QStringLiteral("28")}});
    }
    // Members 77nnnnnnn0, ten characters on both engines.
    const QString member = QStringLiteral("'77' || %1 || '0'").arg(padded("I", 7));
    exec(db, numbers(Applications) +
                 QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, COMMODITY_TYPE, "
                                "GUEST_TYPE) SELECT %1, '회원', %1, 'E', '100' FROM N")
                     .arg(member));
    // A tenth of the members stayed in a criterion's period.
    exec(db, numbers(Applications / 10) +
                 QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, UPJANG_CODE, CHECKIN_DATE, "
                                "NIGHTS, CHECKOUT_DATE, ROOM_CNT) SELECT '88' || %1, 'R', '77' || %2 || '0', '1002', "
                                "'20300310', 1, '20300311', 1 FROM N")
                     .arg(padded("I", 8), padded("I * 10", 7)));
    exec(db, numbers(Applications) +
                 QStringLiteral("INSERT INTO CF020MS (LOT_CNT, ACCEPT_NO, MEMBER_NO, MEMBER_NAME, ACCEPT_DATE, "
                                "ACCEPT_NAME) SELECT 1, I, %1, '회원', '20310101', '회원' FROM N")
                     .arg(member));
    // Three wishes each: 1 to 3 nights from a day spread over the stay. The
    // days are whole numbers on both engines (SQLite's MOD gives a real).
    const QString startDay = QStringLiteral("CAST(MOD(I * 7 + :W * 11, 27) AS INTEGER)");
    // The start day comes out 0 to 26 and nights 1 to 3, so every wish checks in and out within
    // July 2031 and the numeric sum stays a real date. For I = 5 and W = 1: MOD(46, 27) = 19 and 1
    // + MOD(6, 3) = 1, so check-in is 20310720 and checkout 20310721.
    const QString nights = QStringLiteral("CAST(1 + MOD(I + :W, 3) AS INTEGER)");
    // The same statement runs once per wish number with :W bound, giving 3 * Applications wishes
    // in all.
    for (int w = 1; w <= 3; ++w)
        exec(db,
             numbers(Applications) +
                 QStringLiteral("INSERT INTO CF020DT (LOT_CNT, ACCEPT_NO, WISH_CNT, UPJANG_CODE, ROOM_TYPE, "
                                "COMMODITY_TYPE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE) SELECT 1, I, :W, '1002', 'G', "
                                "'E', CAST(20310701 + %1 AS VARCHAR(8)), %2, CAST(20310701 + %1 + %2 AS VARCHAR(8)) "
                                "FROM N")
                     .arg(startDay, nights),
             {{QStringLiteral("W"), w}});
    // Adds the only room rate, 100000, for hotel 1002 under menu D1001 with items '01', '100',
    // 'G', '1', '1'. Members carry guest type '100' and wishes ask for room type G.
    exec(db,
         QStringLiteral("INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
                        "MENU_ITEM5, UNIT_AMT) VALUES ('1002', 'D1001', '01', '100', 'G', '1', '1', 100000)"));
    lotbench::stayDays(db, true);
    tx.commit();
}

void callRun(db::Database &db, const char *name)
{
    db::TransactionGuard tx(db);
    db::StoredProc proc(db, QString::fromLatin1(name));
    proc.setParam(QStringLiteral("ALOT_CNT"), QStringLiteral("1"));
    proc.setParam(QStringLiteral("AU_EMP_NO"), QStringLiteral("B0001"));
    proc.setParam(QStringLiteral("AU_IP"), QStringLiteral("127.0.0.1"));
    proc.execProc();
    tx.commit();
}

// "ANALYZE" runs on PostgreSQL only, as the runs do.
void rawStatements(db::Database &db, const QStringList &statements)
{
    // Runs the statements in order in one transaction. ANALYZE lines go to db.exec on PostgreSQL
    // and are dropped on other engines; every other line goes through exec.
    db::TransactionGuard tx(db);
    for (const QString &s : statements) {
        if (!s.startsWith(QLatin1String("ANALYZE")))
            exec(db, s);
        else if (db.engine() == db::Engine::Postgres)
            db.exec(s);
    }
    tx.commit();
}

// The statements of each run with its checks, locks and audit left out.
const QStringList RawScore = {
    QStringLiteral("DELETE FROM CF030MS WHERE LOT_CNT = 1"),
    QStringLiteral(
        "INSERT INTO CF030MS (LOT_CNT, ACCEPT_NO, KEY_SEQ, LOT_CODE, LOT_RANK, LOT_SCORE) SELECT M.LOT_CNT, "
        "M.ACCEPT_NO, C.KEY_SEQ, C.LOT_CODE, C.LOT_RANK, C.LOT_SCORE FROM CF020MS M JOIN (SELECT C1.KEY_SEQ, "
        "C1.LOT_CODE, C1.LOT_RANK, C1.LOT_SCORE, COALESCE(P.CHECK_DATE_FROM, C1.LOT_BGN_DATE) AS BGN_DATE, "
        "COALESCE(P.CHECK_DATE_TO, C1.LOT_END_DATE) AS END_DATE FROM CF010DT C1 LEFT JOIN CF010MS P ON "
        "CAST(P.LOT_CNT AS VARCHAR(16)) = C1.PRI_LOT_CNT WHERE C1.LOT_CNT = 1) C ON 1 = 1 WHERE "
        "M.LOT_CNT = 1 AND NOT EXISTS (SELECT 1 FROM CA010MS R WHERE R.MEMBER_NO = M.MEMBER_NO AND "
        "R.STATUS_CODE <> 'C' AND R.CHECKIN_DATE >= C.BGN_DATE AND R.CHECKIN_DATE <= C.END_DATE)"),
    QStringLiteral("UPDATE CF020MS SET LOT_SCORE = COALESCE((SELECT SUM(E.LOT_SCORE) FROM CF030MS E WHERE E.LOT_CNT = "
                   "CF020MS.LOT_CNT AND E.ACCEPT_NO = CF020MS.ACCEPT_NO), 0), LOT_RANK = NULL, LOT_SEQ = NULL WHERE "
                   "LOT_CNT = 1")};
// Ranks every application of round 1. Its rank is its best (lowest) criterion rank from the
// CF030MS rows scoring writes, or 3 when it met none. A single sequence then orders by that rank,
// score descending, accept date, number of wishes and accept number.
const QStringList RawRank = {QStringLiteral(
    "UPDATE CF020MS SET LOT_RANK = O.RANK_NO, LOT_SEQ = O.SEQ FROM (SELECT M.ACCEPT_NO, COALESCE(E.BEST, 3) AS "
    "RANK_NO, "
    "ROW_NUMBER() OVER (ORDER BY COALESCE(E.BEST, 3), M.LOT_SCORE DESC, M.ACCEPT_DATE, COALESCE(W.WISHES, 0), "
    "M.ACCEPT_NO) AS SEQ FROM CF020MS M LEFT JOIN (SELECT ACCEPT_NO, MIN(LOT_RANK) AS BEST FROM CF030MS WHERE LOT_CNT "
    "= "
    "1 GROUP BY ACCEPT_NO) E ON E.ACCEPT_NO = M.ACCEPT_NO LEFT JOIN (SELECT ACCEPT_NO, COUNT(*) AS WISHES FROM CF020DT "
    "WHERE LOT_CNT = 1 GROUP BY ACCEPT_NO) W ON W.ACCEPT_NO = M.ACCEPT_NO WHERE M.LOT_CNT = 1) O WHERE "
    "CF020MS.LOT_CNT = 1 AND CF020MS.ACCEPT_NO = O.ACCEPT_NO")};

// The confirmation's statements: what the round holds given back, then per
// wish number the wishes that can be met marked in rounds until none more
// wins, each round's winners taking their nights and writing them down.
void rawConfirm(db::Database &db)
{
    // These are the quota key columns, written with alias Q in each statement below.
    const QString keys = QStringLiteral("Q.USE_DATE, Q.UPJANG_CODE, Q.ROOM_TYPE, Q.COMMODITY_TYPE");
    // Matches a CF040MS row to the grouped row X on all four key columns.
    const QString match = QStringLiteral("CF040MS.USE_DATE = X.USE_DATE AND CF040MS.UPJANG_CODE = X.UPJANG_CODE AND "
                                         "CF040MS.ROOM_TYPE = X.ROOM_TYPE AND CF040MS.COMMODITY_TYPE = "
                                         "X.COMMODITY_TYPE");
    // Joins a wish D to one quota row per night: the use date is on or after check-in and before
    // checkout. A two-night stay from the 20th therefore meets the 20th and the 21st.
    const QString join = QStringLiteral("JOIN CF040MS Q ON Q.UPJANG_CODE = D.UPJANG_CODE AND Q.ROOM_TYPE = D.ROOM_TYPE "
                                        "AND Q.COMMODITY_TYPE = D.COMMODITY_TYPE AND Q.USE_DATE >= D.CHECKIN_DATE AND "
                                        "Q.USE_DATE < D.CHECKOUT_DATE");
    db::TransactionGuard tx(db);
    // The nights are given back first: each quota's WIN_CNT loses the nights CF041DT holds for
    // round 1. CF041DT can be emptied only after that, and the won wishes are reset to 'N' last.
    exec(db, QStringLiteral("UPDATE CF040MS SET WIN_CNT = WIN_CNT - X.N FROM (SELECT USE_DATE, UPJANG_CODE, ROOM_TYPE, "
                            "COMMODITY_TYPE, COUNT(*) AS N FROM CF041DT WHERE LOT_CNT = 1 GROUP BY USE_DATE, "
                            "UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE) X WHERE ") +
                 match);
    exec(db, QStringLiteral("DELETE FROM CF041DT WHERE LOT_CNT = 1"));
    exec(db, QStringLiteral("UPDATE CF020DT SET WIN_YN = 'N' WHERE LOT_CNT = 1 AND WIN_YN = 'Y'"));
    for (int k = 1; k <= 3; ++k) {
        // Marks wish k 'T' under four conditions. The application has no won wish. Every night has
        // a quota row (NIGHTS_FOUND = NIGHTS). Each night has a room left (FEWEST > 0). On every
        // night, the wish's queue place by LOT_SEQ fits what is left, MIN(LEFT_CNT - POS) >= 0.
        // With 2 rooms left, places 1, 2, 3 give 1, 0, -1, so the third fails there. ACCEPT_NO *
        // 100 + WISH_CNT serves as one key for the pair.
        const QString mark =
            QStringLiteral("UPDATE CF020DT SET WIN_YN = 'T' WHERE LOT_CNT = 1 AND WISH_CNT = %1 AND WIN_YN = 'N' AND "
                           "ACCEPT_NO * 100 + WISH_CNT IN (SELECT P.ACCEPT_NO * 100 + P.WISH_CNT FROM (SELECT "
                           "F.ACCEPT_NO, F.WISH_CNT, F.LEFT_CNT, ROW_NUMBER() OVER (PARTITION BY F.USE_DATE, "
                           "F.UPJANG_CODE, F.ROOM_TYPE, F.COMMODITY_TYPE ORDER BY F.LOT_SEQ, F.WISH_CNT) AS POS FROM "
                           "(SELECT D.ACCEPT_NO, D.WISH_CNT, D.NIGHTS, M.LOT_SEQ, %2, Q.USE_CNT - Q.WIN_CNT AS "
                           "LEFT_CNT, COUNT(*) OVER (PARTITION BY D.ACCEPT_NO, D.WISH_CNT) AS NIGHTS_FOUND, "
                           "MIN(Q.USE_CNT - Q.WIN_CNT) OVER (PARTITION BY D.ACCEPT_NO, D.WISH_CNT) AS FEWEST FROM "
                           "CF020DT D JOIN CF020MS M ON M.LOT_CNT = D.LOT_CNT AND M.ACCEPT_NO = D.ACCEPT_NO %3 WHERE "
                           "D.LOT_CNT = 1 AND D.WISH_CNT = %1 AND D.WIN_YN = 'N' AND NOT EXISTS (SELECT 1 FROM "
                           "CF020DT V WHERE V.LOT_CNT = 1 AND V.ACCEPT_NO = D.ACCEPT_NO AND V.WIN_YN = 'Y')) F WHERE "
                           "F.NIGHTS_FOUND = F.NIGHTS AND F.FEWEST > 0) P GROUP BY P.ACCEPT_NO, P.WISH_CNT HAVING "
                           "MIN(P.LEFT_CNT - P.POS) >= 0)")
                .arg(k)
                .arg(keys, join);
        // Selects the 'T' wishes of number k joined to their quota nights; both statements that
        // follow share it.
        const QString nights = QStringLiteral("FROM CF020DT D %1 WHERE D.LOT_CNT = 1 AND D.WIN_YN = 'T' AND "
                                              "D.WISH_CNT = %2")
                                   .arg(join)
                                   .arg(k);
        // Repeats while a pass marks anything; execSql gives the rows changed. A wish that failed
        // on one of its nights still held a queue place on its other nights. The next pass, with
        // those places free and the winners counted, can let later wishes in.
        while (db::Query(db, mark).execSql() > 0) {
            // The winners' nights are added to WIN_CNT and recorded before 'T' turns to 'Y',
            // because both statements select the 'T' rows.
            exec(db, QStringLiteral("UPDATE CF040MS SET WIN_CNT = WIN_CNT + X.N FROM (SELECT %1, COUNT(*) AS N %2 "
                                    "GROUP BY %1) X WHERE ")
                             .arg(keys, nights) +
                         match);
            exec(db, QStringLiteral("INSERT INTO CF041DT (LOT_CNT, ACCEPT_NO, WISH_CNT, USE_DATE, UPJANG_CODE, "
                                    "ROOM_TYPE, COMMODITY_TYPE) SELECT D.LOT_CNT, D.ACCEPT_NO, D.WISH_CNT, %1 %2")
                         .arg(keys, nights));
            // Turning 'T' into 'Y' also takes these applications out of every later pass and every
            // later wish number.
            exec(db, QStringLiteral("UPDATE CF020DT SET WIN_YN = 'Y' WHERE LOT_CNT = 1 AND WIN_YN = 'T'"));
        }
    }
    tx.commit();
}

// The transfer's rows in as few statements: nights priced from the calendar
// and rates, reservations from their nights, deposits, inventory.
const QStringList RawTransfer = {
    QStringLiteral("INSERT INTO CF060TM (LOT_CNT, ACCEPT_NO, WISH_CNT, SEQ) SELECT D.LOT_CNT, D.ACCEPT_NO, D.WISH_CNT, "
                   "ROW_NUMBER() OVER (ORDER BY M.LOT_SEQ, D.ACCEPT_NO, D.WISH_CNT) FROM CF020DT D JOIN CF020MS M ON "
                   "M.LOT_CNT = D.LOT_CNT AND M.ACCEPT_NO = D.ACCEPT_NO WHERE D.LOT_CNT = 1 AND D.WIN_YN = 'Y'"),
    QStringLiteral("ANALYZE CF060TM"),
    QStringLiteral("UPDATE CF060TM SET RSV_NO = '97' || SUBSTR('0000000000' || CAST(SEQ AS VARCHAR(20)), "
                   "LENGTH(CAST(SEQ AS VARCHAR(20))) + 3), KEY_SEQ = 900000000 + SEQ WHERE LOT_CNT = 1"),
    QStringLiteral("ANALYZE CF060TM"),
    QStringLiteral("INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM3, SEASON_CODE, UNIT_AMT, HALIN_RATE, USE_AMT, "
                   "MOM_OVER_YN, TAKEN_VIEW, TAKEN_EXCLUSIVE) SELECT T.RSV_NO, C.USE_DATE, D.ROOM_TYPE, C.SEASON_CODE, "
                   "(SELECT MAX(P.UNIT_AMT) FROM JB010MS P WHERE P.UPJANG_CODE = D.UPJANG_CODE AND P.MENU_CODE = "
                   "'D1001' AND P.MENU_ITEM1 = TRIM(C.SEASON_CODE) AND P.MENU_ITEM2 = B.GUEST_TYPE AND P.MENU_ITEM3 = "
                   "D.ROOM_TYPE AND P.MENU_ITEM4 = '1' AND P.MENU_ITEM5 = '1' AND P.DATE_FROM <= C.USE_DATE AND "
                   "P.DATE_TO >= C.USE_DATE), 0, 0, 'N', '00', '01' FROM CF060TM T JOIN CF020DT D ON D.LOT_CNT = "
                   "T.LOT_CNT AND D.ACCEPT_NO = T.ACCEPT_NO AND D.WISH_CNT = T.WISH_CNT JOIN CF020MS M ON M.LOT_CNT = "
                   "D.LOT_CNT AND M.ACCEPT_NO = D.ACCEPT_NO LEFT JOIN BB010MS B ON B.MEMBER_NO = M.MEMBER_NO JOIN "
                   "CX011MS C ON C.UPJANG_CODE = D.UPJANG_CODE AND C.USE_DATE >= D.CHECKIN_DATE AND C.USE_DATE < "
                   "D.CHECKOUT_DATE WHERE T.LOT_CNT = 1"),
    QStringLiteral("ANALYZE CA011DT"),
    QStringLiteral(
        "INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, ROOM_TYPE, "
        "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, USE_AMT, TOT_AMT) SELECT T.RSV_NO, 'R', "
        "M.MEMBER_NO, '100', D.UPJANG_CODE, D.ROOM_TYPE, D.CHECKIN_DATE, D.NIGHTS, D.CHECKOUT_DATE, 1, "
        "M.MEMBER_NAME, F.UNIT_AMT, S.TOT FROM CF060TM T JOIN CF020DT D ON D.LOT_CNT = T.LOT_CNT AND "
        "D.ACCEPT_NO = T.ACCEPT_NO AND D.WISH_CNT = T.WISH_CNT JOIN CF020MS M ON M.LOT_CNT = D.LOT_CNT AND "
        "M.ACCEPT_NO = D.ACCEPT_NO JOIN CA011DT F ON F.RSV_NO = T.RSV_NO AND F.USE_DATE = D.CHECKIN_DATE "
        "JOIN (SELECT RSV_NO, SUM(UNIT_AMT) AS TOT FROM CA011DT WHERE RSV_NO IN (SELECT RSV_NO FROM CF060TM WHERE "
        "LOT_CNT = 1) GROUP BY RSV_NO) S "
        "ON S.RSV_NO = T.RSV_NO WHERE T.LOT_CNT = 1"),
    // The first history version of each stay, as the entry writes it.
    QStringLiteral("INSERT INTO CA010MH (RSV_NO, STATUS_CODE, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, ROOM_TYPE, "
                   "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, USE_AMT, TOT_AMT, KEY_SEQ) SELECT "
                   "RSV_NO, STATUS_CODE, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, NIGHTS, "
                   "CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, USE_AMT, TOT_AMT, 1 FROM CA010MS WHERE RSV_NO IN (SELECT "
                   "RSV_NO FROM CF060TM WHERE LOT_CNT = 1)"),
    QStringLiteral("INSERT INTO CA011DH (RSV_NO, KEY_SEQ, USE_DATE, UPJANG_CODE, MENU_ITEM2, MENU_ITEM3, SEASON_CODE, "
                   "UNIT_AMT, HALIN_RATE, USE_AMT) SELECT D.RSV_NO, 1, D.USE_DATE, M.UPJANG_CODE, M.GUEST_TYPE, "
                   "D.MENU_ITEM3, D.SEASON_CODE, D.UNIT_AMT, D.HALIN_RATE, D.USE_AMT FROM CA011DT D, CA010MS M WHERE "
                   "M.RSV_NO = D.RSV_NO AND D.RSV_NO IN (SELECT RSV_NO FROM CF060TM WHERE LOT_CNT = 1)"),
    QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, RSV_AMT, ACCT_NO) SELECT T.KEY_SEQ, "
                   "T.RSV_NO, '115', '20310208', R.USE_AMT, '790' || T.RSV_NO || '001' FROM CF060TM T JOIN CA010MS R "
                   "ON R.RSV_NO = T.RSV_NO WHERE T.LOT_CNT = 1"),
    QStringLiteral("UPDATE CX020MS SET INVENTORY_CNT = INVENTORY_CNT + X.N FROM (SELECT F.USE_DATE, COUNT(*) AS N FROM "
                   "CA011DT F WHERE F.RSV_NO IN (SELECT RSV_NO FROM CF060TM WHERE LOT_CNT = 1) GROUP BY F.USE_DATE) X "
                   "WHERE CX020MS.USE_DATE = X.USE_DATE "
                   "AND CX020MS.UPJANG_CODE = '1002'"),
    // Each member's night counted against the member's usage days.
    QStringLiteral("INSERT INTO CD020DT (MEMBER_NO, RSV_NO, USE_DATE, UPJANG_CODE, SEASON_CODE, FREE_CODE, RSV_STAT, "
                   "IN_GUEST_TYPE) SELECT SUBSTR(M.MEMBER_NO, 1, 8), M.RSV_NO, D.USE_DATE, M.UPJANG_CODE, C.USE_CODE, "
                   "CASE WHEN D.USE_AMT = 0 THEN 'F' ELSE 'M' END, 'R', M.GUEST_TYPE FROM CA010MS M JOIN CA011DT D "
                   "ON D.RSV_NO = M.RSV_NO LEFT JOIN CX011MS C ON C.UPJANG_CODE = M.UPJANG_CODE AND C.USE_DATE = "
                   "D.USE_DATE WHERE LENGTH(TRIM(M.MEMBER_NO)) >= 8 AND M.RSV_NO IN (SELECT RSV_NO FROM CF060TM "
                   "WHERE LOT_CNT = 1)"),
    QStringLiteral(
        "UPDATE CF020DT SET RSV_NO = T.RSV_NO FROM CF060TM T WHERE T.LOT_CNT = 1 AND CF020DT.LOT_CNT = 1 AND "
        "CF020DT.ACCEPT_NO = T.ACCEPT_NO AND CF020DT.WISH_CNT = T.WISH_CNT"),
    QStringLiteral("DELETE FROM CF060TM WHERE LOT_CNT = 1")};

// Undoes a transfer, raw or called, so the next one starts alike. Only the
// transfer's own rows go (numbers "97" raw, "99" from the allocator): on a
// copy of the resort-scale database every other row is the resort's.
void undoTransfer(db::Database &db)
{
    // Removes rows whose RSV_NO starts with 97 or 99 from each of the six tables, in this order,
    // with CA010MS last.
    QStringList undo;
    for (const char *table : {"CD020DT", "CB010MS", "CA011DH", "CA010MH", "CA011DT", "CA010MS"})
        undo << QStringLiteral("DELETE FROM %1 WHERE RSV_NO LIKE '97%' OR RSV_NO LIKE '99%'").arg(QLatin1String(table));
    // Sets hotel 1002's inventory back to 0 from day(0) on, clears the wishes' reservation
    // numbers, and returns round 1 to status '05'.
    undo << QStringLiteral("UPDATE CX020MS SET INVENTORY_CNT = 0 WHERE UPJANG_CODE = '1002' AND USE_DATE >= '%1'")
                .arg(day(0))
         << QStringLiteral("UPDATE CF020DT SET RSV_NO = NULL WHERE LOT_CNT = 1")
         << QStringLiteral("UPDATE CF010MS SET STATUS_CODE = '05' WHERE LOT_CNT = 1");
    rawStatements(db, undo);
}

// The plan of the transfer's nights statement over its work tables as the
// run has them then: the won wishes numbered and analyzed, the rooms' rows
// written after the last look at their table, when it was empty.
void printTransferNightsPlan(db::Database &db)
{
    // Sets up the work tables for the plan. CF061TM is analyzed while still empty. The won wishes
    // are numbered (RawTransfer.at(0)) and given reservation numbers (at(2)), and CF060TM is
    // analyzed. CF061TM is then filled with the demand per day, hotel and room type.
    rawStatements(db, {QStringLiteral("ANALYZE CF061TM"), RawTransfer.at(0), RawTransfer.at(2),
                       QStringLiteral("ANALYZE CF060TM"),
                       QStringLiteral("INSERT INTO CF061TM (LOT_CNT, USE_DATE, UPJANG_CODE, ROOM_TYPE, DEMAND_CNT, "
                                      "ROOM_VIEW, EXCLUSIVE_CODE) SELECT 1, C.USE_DATE, D.UPJANG_CODE, D.ROOM_TYPE, "
                                      "COUNT(*), '00', '01' FROM CF060TM T JOIN CF020DT D ON D.LOT_CNT = T.LOT_CNT "
                                      "AND D.ACCEPT_NO = T.ACCEPT_NO AND D.WISH_CNT = T.WISH_CNT JOIN CX011MS C ON "
                                      "C.UPJANG_CODE = D.UPJANG_CODE AND C.USE_DATE >= D.CHECKIN_DATE AND C.USE_DATE "
                                      "< D.CHECKOUT_DATE WHERE T.LOT_CNT = 1 GROUP BY C.USE_DATE, D.UPJANG_CODE, "
                                      "D.ROOM_TYPE")});
    // Prints the plan of the procedure's own nights statement, bound to round 1, the room menu
    // code, and the employee and address that callRun uses.
    bench::printPlan(db, "lottery transfer nights", server::procedures::lotteryTransferNightsSql(),
                     {{QStringLiteral("L"), 1},
                      {QStringLiteral("MENU"), server::procedures::roomMenuCode()},
                      {QStringLiteral("EMP"), QStringLiteral("B0001")},
                      {QStringLiteral("NOW"), QStringLiteral("2031-02-01 09:00:00")},
                      {QStringLiteral("IP"), QStringLiteral("127.0.0.1")}});
    // Empties both work tables again, so no rows of round 1 stay behind.
    rawStatements(db, {QStringLiteral("DELETE FROM CF061TM WHERE LOT_CNT = 1"),
                       QStringLiteral("DELETE FROM CF060TM WHERE LOT_CNT = 1")});
}

// Opens sql and reads its column N, so callers alias their count AS N.
qint64 count(db::Database &db, const QString &sql)
{
    db::Query q(db, sql);
    q.open();
    return q.asInt(QStringLiteral("N"));
}

bool runBench(const db::ConnectionSettings &settings, const char *engine)
{
    TfrmZZD000 module(settings);
    db::Database &db = module.dbsDB;
    server::ensureSchema(db);
    // Seeds only the framework rows; prepare writes every row the runs read.
    server::seed(db, {QStringLiteral("framework")});
    prepare(db);
    // Times raw against called, Runs times each, with reset passed to timeBoth when one is given.
    // It reports the line and passes it within 1.5.
    const auto line = [&](const char *path, const std::function<void()> &raw, const std::function<void()> &called,
                          const std::function<void()> &reset = {}) {
        const bench::Figures f = bench::timeBoth(raw, called, Runs, reset);
        bench::report(path, engine, f, 1.5);
        return f.ratio() <= 1.5;
    };
    bool ok = true;
    // The lines follow the round's order. Scoring writes the scores that ranking reads. Ranking
    // writes the LOT_SEQ that confirmation queues by. Confirmation writes the 'Y' wishes that the
    // transfer books. Each line is evaluated before && ok, so every line runs.
    ok = line(
             "lottery scoring (50k applications)", [&] { rawStatements(db, RawScore); },
             [&] { callRun(db, "PR_CFI030_01"); }) &&
         ok;
    ok = line(
             "lottery ranking", [&] { rawStatements(db, RawRank); }, [&] { callRun(db, "PR_CFI030_02"); }) &&
         ok;
    ok = line(
             "lottery confirmation (150k wishes)", [&] { rawConfirm(db); }, [&] { callRun(db, "PR_CFI050_03"); }) &&
         ok;
    // Runs one more called confirmation, so the won count and the transfer start from the
    // procedure's result, whichever side timeBoth ran last.
    callRun(db, "PR_CFI050_03");
    const qint64 won = count(db, QStringLiteral("SELECT COUNT(*) AS N FROM CF020DT WHERE WIN_YN = 'Y'"));
    // Passes undoTransfer as the reset, so each transfer starts from the same confirmed wishes.
    ok = line(
             "lottery transfer", [&] { rawStatements(db, RawTransfer); }, [&] { callRun(db, "PR_CFI060_01"); },
             [&] { undoTransfer(db); }) &&
         ok;
    // Prints the plan after the transfer line, with the wishes still confirmed.
    printTransferNightsPlan(db);
    // Counts quota rows holding more won nights than USE_CNT; any such row fails the run.
    const qint64 oversold = count(db, QStringLiteral("SELECT COUNT(*) AS N FROM CF040MS WHERE WIN_CNT > USE_CNT"));
    std::printf("  %lld wishes won, %lld quota nights oversold\n", won, oversold);
    return ok && oversold == 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Runs as a console application, with no widgets, unlike the screen benchmarks.
    QCoreApplication app(argc, argv);
    server::install();
    server::setPersonalKeyText(QStringLiteral("bench installation key"));
    // Runs runBench through onFreshDatabases; the exit code is 0 when it returns true and 1
    // otherwise.
    const bool ok = bench::onFreshDatabases(QStringLiteral("lottery_runs"), runBench);
    return ok ? 0 : 1;
}
