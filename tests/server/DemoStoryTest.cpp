// The demo database tells a story a desk could have made: its money, its
// waiting entries, its dates, its members, its events and its rooms hold
// together, on the day it is made.
#include "platform/db/StoredProc.h"
#include "server/Schema.h"
#include "tests/support/TestDb.h"

#include <QDate>

namespace
{

// Runs against a database built with the demo seeds. It checks, by queries and by calling the
// desk's own procedures, that the demo data breaks none of the rules a desk's work would keep.
class DemoStoryTest : public DbTest
{
protected:
    // Makes the fixture build its database with the seeds that server::seedNames returns.
    QStringList seeds() const override { return server::seedNames(); }

    // The first rows a statement finds, its first column as text.
    QStringList rows(const QString &sql, int most = 5)
    {
        QStringList out;
        db::Query q(db(), sql);
        // Stops after most rows, five by default, so a failing check reports a short sample
        // instead of every offending row.
        for (q.open(); !q.eof() && out.size() < most; q.next())
            out << q.asString(0);
        return out;
    }
};

// What a desk could not have done, each as the rows that do it. In the
// statements %NOW is the clock after the demo was made, %TODAY its day
// (yyyymmdd), %DAY the same as yyyy-mm-dd and %YESTERDAY the day before.
struct Impossible {
    // Printed together with the rows found when a check fails.
    const char *what;
    // A statement that returns rows only where the rule is broken. Its first column names the
    // record at fault, such as a reservation number, a member number or a date.
    const char *sql;
};

// Each entry's statement must return nothing. Dates are compared as text, which works because
// columns such as APP_DATE and CHECKIN_DATE hold yyyymmdd while I_DATE and U_DATE begin with
// yyyy-mm-dd. The deposit check, for example, uses SUBSTR and REPLACE to turn an I_DATE of
// 2027-01-10 into 20270110 before comparing. Rows with PAY_CODE 213 are treated as penalty rows:
// they are left out of what a booking received and summed as its penalty.
const Impossible Story[] = {
    {"a refund pays back other than the deposits its booking received",
     "SELECT R.RSV_NO FROM CB020MS R WHERE R.RSV_AMT <> COALESCE((SELECT SUM(D.RSV_AMT) FROM CB010MS D WHERE "
     "D.RSV_NO = R.RSV_NO AND D.IPGUM_YN = 'Y' AND D.PAY_CODE <> '213' AND D.APP_DATE <= R.APP_DATE), 0) OR "
     "R.REFUND_AMT <> R.RSV_AMT - R.PENALTY_AMT - R.USE_AMT OR R.REFUND_AMT < 0"},
    {"a refund's penalty is not its booking's penalty rows",
     "SELECT R.RSV_NO FROM CB020MS R WHERE R.PENALTY_AMT <> COALESCE((SELECT SUM(D.RSV_AMT) FROM CB010MS D WHERE "
     "D.RSV_NO = R.RSV_NO AND D.PAY_CODE = '213'), 0)"},
    {"a booking received more deposits than its stay or round costs",
     "SELECT D.RSV_NO FROM CB010MS D JOIN (SELECT RSV_NO, TOT_AMT AS TOTAL FROM CA010MS UNION ALL SELECT RSV_NO, "
     "USE_AMT * PERSON_CNT FROM CA020MS) B ON B.RSV_NO = D.RSV_NO WHERE D.IPGUM_YN = 'Y' AND D.PAY_CODE <> '213' "
     "GROUP BY D.RSV_NO, B.TOTAL HAVING SUM(D.RSV_AMT) > B.TOTAL"},
    {"a deposit's payer is not its booking's guest or applicant, or has no telephone where the booking has one",
     "SELECT D.RSV_NO FROM CB010MS D JOIN (SELECT RSV_NO, GUEST_NAME, ACCEPT_NAME, MOBILE_NO FROM CA010MS UNION ALL "
     "SELECT RSV_NO, GUEST_NAME, ACCEPT_NAME, MOBILE_NO FROM CA020MS) B ON B.RSV_NO = D.RSV_NO WHERE D.IPGUM_NAME "
     "NOT IN (B.GUEST_NAME, B.ACCEPT_NAME) OR (COALESCE(B.MOBILE_NO, '') <> '' AND COALESCE(D.IPGUM_PHONE, '') = '')"},
    {"a booking's deposit request is left open past its day beside money it received",
     "SELECT D.RSV_NO FROM CB010MS D WHERE D.IPGUM_YN = 'N' AND D.APP_DATE < '%TODAY' AND EXISTS (SELECT 1 FROM "
     "CB010MS P WHERE P.RSV_NO = D.RSV_NO AND P.IPGUM_YN = 'Y')"},
    {"a booking's refunds give back more than it received less its penalty rows, or a live booking is refunded",
     "SELECT R.RSV_NO FROM CB020MS R GROUP BY R.RSV_NO HAVING SUM(R.REFUND_AMT) > (SELECT COALESCE(SUM(CASE WHEN "
     "D.PAY_CODE = '213' THEN -D.RSV_AMT ELSE D.RSV_AMT END), 0) FROM CB010MS D WHERE D.RSV_NO = R.RSV_NO AND "
     "D.IPGUM_YN = 'Y') UNION ALL SELECT R.RSV_NO FROM CB020MS R JOIN (SELECT RSV_NO, STATUS_CODE FROM CA010MS UNION "
     "ALL SELECT RSV_NO, STATUS_CODE FROM CA020MS) B ON B.RSV_NO = R.RSV_NO WHERE R.REFUND_AMT > 0 AND "
     "B.STATUS_CODE NOT IN ('C', 'N', 'RC', 'NS')"},
    {"a deposit came in before its booking was made",
     "SELECT D.RSV_NO FROM CB010MS D JOIN (SELECT RSV_NO, I_DATE FROM CA010MS UNION ALL SELECT RSV_NO, I_DATE FROM "
     "CA020MS) B ON B.RSV_NO = D.RSV_NO WHERE D.IPGUM_YN = 'Y' AND D.APP_DATE < REPLACE(SUBSTR(B.I_DATE, 1, 10), '-', "
     "'')"},
    {"a waiting entry names a room type its hotel does not have",
     "SELECT W.UPJANG_CODE || ' ' || W.ROOM_TYPE FROM CC010MS W WHERE NOT EXISTS (SELECT 1 FROM DZ022MS T WHERE "
     "T.UPJANG_CODE = W.UPJANG_CODE AND T.ROOM_TYPE = W.ROOM_TYPE)"},
    {"a record was made or changed after the demo was",
     "SELECT 'CA010MS ' || RSV_NO FROM CA010MS WHERE I_DATE > '%NOW' OR U_DATE > '%NOW' "
     "UNION ALL SELECT 'CA010MH ' || RSV_NO FROM CA010MH WHERE I_DATE > '%NOW' OR U_DATE > '%NOW' "
     "UNION ALL SELECT 'CA020MS ' || RSV_NO FROM CA020MS WHERE I_DATE > '%NOW' OR U_DATE > '%NOW' "
     "UNION ALL SELECT 'CA020MH ' || RSV_NO FROM CA020MH WHERE U_DATE > '%NOW' "
     "UNION ALL SELECT 'CA021DT ' || RSV_NO FROM CA021DT WHERE U_DATE > '%NOW' "
     "UNION ALL SELECT 'HA010MS ' || RSV_NO FROM HA010MS WHERE U_DATE > '%NOW' "
     "UNION ALL SELECT 'DA010MS ' || RSV_NO FROM DA010MS WHERE U_DATE > '%NOW' "
     "UNION ALL SELECT 'DA100MS ' || RSV_NO FROM DA100MS WHERE U_DATE > '%NOW' "
     "UNION ALL SELECT 'CB010MS ' || RSV_NO FROM CB010MS WHERE (IPGUM_YN = 'Y' AND APP_DATE > '%TODAY') OR I_DATE > "
     "'%NOW' "
     "OR U_DATE > '%NOW' "
     "UNION ALL SELECT 'CB020MS ' || RSV_NO FROM CB020MS WHERE APP_DATE > '%TODAY' OR ACCEPT_DATE > '%TODAY' "
     "OR REFUND_DATE > '%TODAY' OR I_DATE > '%NOW' OR U_DATE > '%NOW' "
     "UNION ALL SELECT 'CC010MS ' || WAIT_DATE FROM CC010MS WHERE WAIT_DATE > '%TODAY' OR I_DATE > '%NOW' "
     "OR U_DATE > '%NOW' "
     "UNION ALL SELECT 'CC020MS ' || WAIT_DATE FROM CC020MS WHERE WAIT_DATE > '%TODAY' OR I_DATE > '%NOW' "
     "OR U_DATE > '%NOW' "
     "UNION ALL SELECT 'CC030MS ' || WAIT_DATE FROM CC030MS WHERE WAIT_DATE > '%TODAY' OR I_DATE > '%NOW' "
     "OR U_DATE > '%NOW' "
     "UNION ALL SELECT 'CC050MS ' || MEMBER_NO FROM CC050MS WHERE APP_DATE > '%TODAY' "
     "UNION ALL SELECT 'CF020MS ' || MEMBER_NO FROM CF020MS WHERE ACCEPT_DATE > '%TODAY' OR I_DATE > '%NOW' "
     "UNION ALL SELECT 'CA040DT ' || MEMBER_NO FROM CA040DT WHERE INPUT_DATE > '%TODAY' "
     "OR OUTPUT_DATE > '%TODAY' OR U_DATE > '%NOW' "
     "UNION ALL SELECT 'CA040MS ' || APP_NO FROM CA040MS WHERE CONSULT_DATE > '%TODAY' "
     "UNION ALL SELECT 'CA060MS ' || RSV_NO FROM CA060MS WHERE I_DATE > '%NOW' "
     "UNION ALL SELECT 'CA080MS ' || EVENT_NO FROM CA080MS WHERE TASK_DATE > '%TODAY' OR U_DATE > '%NOW' "
     "UNION ALL SELECT 'LMS ' || MSG_CONTENTS FROM SMSQ_SEND_LOG@LMS WHERE REPMSG_RECVTM > '%NOW' "
     "UNION ALL SELECT 'SMS ' || TR_MSG FROM SC_TRAN@SMS WHERE TR_RSLTDATE > '%NOW'"},
    {"a hotel booking last changed today was neither made, due, staying its last night nor leaving today",
     "SELECT RSV_NO FROM CA010MS WHERE U_DATE >= '%DAY' AND I_DATE < '%DAY' AND CHECKIN_DATE NOT IN "
     "('%YESTERDAY', '%TODAY') AND CHECKOUT_DATE <> '%TODAY'"},
    {"a golf booking last changed today was neither made nor played today",
     "SELECT RSV_NO FROM CA020MS WHERE U_DATE >= '%DAY' AND I_DATE < '%DAY' AND COME_DATE <> '%TODAY'"},
    {"a weekend application was filed outside its round's intake or after its scoring",
     "SELECT A.WAIT_DATE FROM CC030MS A JOIN CC040MS R ON R.LOT_CNT = A.LOT_CNT WHERE A.WAIT_DATE < "
     "R.ACCEPT_BGN_DATE OR A.WAIT_DATE > R.ACCEPT_END_DATE OR (R.CALC_YN = 'Y' AND A.WAIT_DATE > R.CALC_END_DATE)"},
    {"a lottery application was accepted outside its round's intake",
     "SELECT A.MEMBER_NO FROM CF020MS A JOIN CF010MS R ON R.LOT_CNT = A.LOT_CNT WHERE A.ACCEPT_DATE < "
     "R.ACCEPT_DATE_FROM OR A.ACCEPT_DATE > R.ACCEPT_DATE_TO"},
    {"a weekday member (charge kind 30) plays on a weekend or holiday",
     "SELECT C.RSV_NO FROM CA020MS C JOIN CX030MS D ON D.USE_DATE = C.COME_DATE WHERE C.CHARGE_GUBUN = '30' AND "
     "D.BUSI_CODE <> '01' UNION ALL SELECT H.RSV_NO FROM HA010MS H JOIN CX030MS D ON D.USE_DATE = H.SALE_DATE "
     "WHERE H.CHARGE_GUBUN = '30' AND D.BUSI_CODE <> '01' UNION ALL SELECT W.WAIT_DATE FROM CC020MS W JOIN "
     "CX030MS D ON D.USE_DATE = W.COME_DATE WHERE W.CHARGE_GUBUN = '30' AND D.BUSI_CODE <> '01'"},
    {"a lottery winner's wish is of a product the round does not offer the member",
     "SELECT M.MEMBER_NO FROM CF020DT D JOIN CF020MS M ON M.LOT_CNT = D.LOT_CNT AND M.ACCEPT_NO = D.ACCEPT_NO "
     "JOIN BB010MS B ON B.MEMBER_NO = M.MEMBER_NO WHERE D.WIN_YN = 'Y' AND (D.COMMODITY_TYPE <> B.COMMODITY_TYPE "
     "OR NOT EXISTS (SELECT 1 FROM CF040MS Q WHERE Q.UPJANG_CODE = D.UPJANG_CODE AND Q.ROOM_TYPE = D.ROOM_TYPE "
     "AND Q.COMMODITY_TYPE = D.COMMODITY_TYPE AND Q.USE_DATE = D.CHECKIN_DATE))"},
    {"an event number names another event, period or block elsewhere",
     "SELECT C.EVENT_NO FROM CA080MS C LEFT JOIN FA010MS E ON E.EVENT_NO = C.EVENT_NO LEFT JOIN FA011MS F ON "
     "F.EVENT_NO = C.EVENT_NO AND F.KEY_SEQ = C.SEQ_NO WHERE E.EVENT_NO IS NULL OR F.EVENT_NO IS NULL OR "
     "C.EVENT_NAME <> E.EVENT_NAME OR C.UPJANG_CODE <> F.UPJANG_CODE OR C.ROOM_TYPE <> F.ROOM_TYPE OR "
     "C.DATE_FROM <> F.CHECKIN_DATE OR C.NIGHTS <> F.NIGHTS OR C.ROOM_CNT <> F.ROOM_CNT "
     "UNION ALL SELECT H.EVENT_NO FROM CA080MH H JOIN FA010MS E ON E.EVENT_NO = H.EVENT_NO WHERE H.EVENT_NAME <> "
     "E.EVENT_NAME UNION ALL SELECT F.EVENT_NO FROM FA011MS F JOIN FA010MS E ON E.EVENT_NO = F.EVENT_NO WHERE "
     "F.CHECKIN_DATE < E.DATE_FROM OR F.CHECKIN_DATE >= E.DATE_TO"},
    {"a member's stay does not carry the member's name",
     "SELECT S.RSV_NO FROM DA010MS S JOIN BB010MS B ON B.MEMBER_NO = S.MEMBER_NO WHERE COALESCE(S.MEMBER_NAME, '') "
     "<> B.MEMBER_NAME"},
    {"a VIP register guest's booking has no VIP mark",
     "SELECT V.RSV_NO FROM CA060MS V JOIN CA010MS C ON C.RSV_NO = V.RSV_NO WHERE V.CANCEL_YN = 'N' AND "
     "COALESCE(C.VIP_YN, 'N') <> 'Y'"},
    {"an assigned room is not a room of the booking's hotel and type in the room master",
     "SELECT A.RSV_NO || ' ' || A.ROOM_NO FROM DA100MS A JOIN CA010MS C ON C.RSV_NO = A.RSV_NO LEFT JOIN DZ020MS R "
     "ON R.ROOM_NO = A.ROOM_NO WHERE R.ROOM_NO IS NULL OR R.UPJANG_CODE <> C.UPJANG_CODE OR R.ROOM_TYPE <> "
     "C.ROOM_TYPE"},
    {"an assigned room is not held for every night of its stay, or outside it",
     "SELECT N.RSV_NO || ' ' || A.ROOM_NO || ' ' || N.USE_DATE FROM CA011DT N JOIN (SELECT DISTINCT RSV_NO, ROOM_NO "
     "FROM DA100MS) A ON A.RSV_NO = N.RSV_NO WHERE NOT EXISTS (SELECT 1 FROM DA100MS X WHERE X.RSV_NO = N.RSV_NO "
     "AND X.ROOM_NO = A.ROOM_NO AND X.USE_DATE = N.USE_DATE) UNION ALL SELECT A.RSV_NO || ' ' || A.USE_DATE FROM "
     "DA100MS A JOIN CA010MS C ON C.RSV_NO = A.RSV_NO WHERE A.USE_DATE < C.CHECKIN_DATE OR A.USE_DATE >= "
     "C.CHECKOUT_DATE"},
};

TEST_P(DemoStoryTest, NoRecordTellsWhatNoDeskCouldHaveDone)
{
    // Taken from the server; its first ten characters must read yyyy-MM-dd for today to parse.
    const QString now = db().serverNow();
    const QDate today = QDate::fromString(now.left(10), QStringLiteral("yyyy-MM-dd"));
    // The checks find something to look at.
    for (const char *table : {"CB010MS", "CB020MS", "CC010MS", "DA100MS", "CA060MS", "CA080MS", "DA010MS"})
        ASSERT_NE(scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), QStringLiteral("0"))
            << table;
    // Winning wishes must exist, so the lottery check on winners has rows to test.
    ASSERT_NE(scalar(QStringLiteral("SELECT COUNT(*) FROM CF020DT WHERE WIN_YN = 'Y'")), QStringLiteral("0"));
    // A broken rule is reported and the loop goes on, so one run lists every rule the demo breaks.
    for (const Impossible &c : Story) {
        // None of %NOW, %TODAY, %DAY and %YESTERDAY appears inside another, so the order of the
        // replacements does not matter. For a today of 2027-01-10, %TODAY becomes 20270110, %DAY
        // becomes 2027-01-10 and %YESTERDAY becomes 20270109.
        const QString sql =
            QString::fromUtf8(c.sql)
                .replace(QStringLiteral("%NOW"), now)
                .replace(QStringLiteral("%TODAY"), today.toString(QStringLiteral("yyyyMMdd")))
                .replace(QStringLiteral("%DAY"), today.toString(QStringLiteral("yyyy-MM-dd")))
                .replace(QStringLiteral("%YESTERDAY"), today.addDays(-1).toString(QStringLiteral("yyyyMMdd")));
        // At most five offending rows are collected per rule.
        const QStringList found = rows(sql);
        // The rule's description comes first in the failure message, then the rows found.
        EXPECT_TRUE(found.isEmpty()) << c.what << ": " << found.join(QStringLiteral(", ")).toStdString();
    }
}

// Every owner's allowance covers the days the membership used and booked:
// no kind of day is left below none, as the usage summary counts them.
TEST_P(DemoStoryTest, NoOwnerHasUsedMoreDaysThanAllowed)
{
    // The first four characters of the server's day, the year the usage summary is asked for.
    const QString annual = db().serverToday().left(4);
    const QStringList owners = rows(
        QStringLiteral("SELECT MEMBER_NO FROM AA010MS WHERE COALESCE(CANCEL_DATE, '') = '' ORDER BY MEMBER_NO"), 1000);
    ASSERT_FALSE(owners.isEmpty());
    int allowed = 0;
    for (const QString &owner : owners) {
        // The usage summary of one owner for the year, read back from its AVAL outputs.
        db::StoredProc usage(db(), QStringLiteral("PR_CDI012_01"));
        usage.setParam(QStringLiteral("AMEMBER_NO"), owner);
        usage.setParam(QStringLiteral("AANNUAL"), annual);
        usage.execProc();
        // An empty AVAL25 marks an owner with no allowance; that owner is skipped and not counted.
        if (usage.asString(QStringLiteral("AVAL25")).isEmpty()) continue;
        ++allowed;
        // AVAL27 to AVAL30 are the four kinds of day: k = 0 reads AVAL27 as kind 1 and k = 3 reads
        // AVAL30 as kind 4. Each must be zero or more, and on failure AVAL25 is printed beside the
        // owner.
        for (int k = 0; k < 4; ++k)
            EXPECT_GE(usage.asString(QStringLiteral("AVAL%1").arg(27 + k)).toLongLong(), 0)
                << owner.toStdString() << " " << usage.asString(QStringLiteral("AVAL25")).toStdString() << " of kind "
                << k + 1;
    }
    // At least one owner had an allowance, so the check did look at something.
    EXPECT_GT(allowed, 0);
}

// "직전 회차 미당첨" scores only for members who won nothing in the round
// whose stays came last before the round's own: scored as the lottery desk
// scores a round still taking applications.
TEST_P(DemoStoryTest, NotDrawnLastRoundGivesNoPointsToLastRoundsWinners)
{
    // Rounds that have applications but no scores in CF030MS yet, that is, the rounds still taking
    // applications.
    const QStringList open = rows(QStringLiteral("SELECT LOT_CNT FROM CF010MS R WHERE EXISTS (SELECT 1 FROM CF020MS A "
                                                 "WHERE A.LOT_CNT = R.LOT_CNT) AND NOT EXISTS (SELECT 1 FROM CF030MS E "
                                                 "WHERE E.LOT_CNT = R.LOT_CNT)"));
    ASSERT_FALSE(open.isEmpty());
    for (const QString &lot : open) {
        // Each round is scored in a transaction of its own and committed, so its scores are in
        // CF030MS for the query below.
        db::TransactionGuard tx(db());
        db::StoredProc score(db(), QStringLiteral("PR_CFI030_01"));
        score.setParam(QStringLiteral("ALOT_CNT"), lot);
        score.setParam(QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001"));
        score.setParam(QStringLiteral("AU_IP"), QStringLiteral("127.0.0.1"));
        score.execProc();
        tx.commit();
    }
    // Finds score rows of criterion 02 for a member who won in round P, where P is the round whose
    // CHECK_DATE_TO is the latest one before the scored round's CHECK_DATE_FROM; the NOT EXISTS
    // rules out any round Q ending between them. For rounds ending 20270131 and 20270228 before a
    // round starting 20270301, only the one ending 20270228 counts.
    const QStringList scored = rows(QStringLiteral(
        "SELECT R.LOT_CNT || ' ' || M.MEMBER_NO FROM CF030MS E JOIN CF020MS M ON M.LOT_CNT = E.LOT_CNT AND "
        "M.ACCEPT_NO = E.ACCEPT_NO JOIN CF010MS R ON R.LOT_CNT = E.LOT_CNT WHERE E.LOT_CODE = '02' AND EXISTS (SELECT "
        "1 FROM CF010MS P JOIN CF020MS W ON W.LOT_CNT = P.LOT_CNT JOIN CF020DT D ON D.LOT_CNT = W.LOT_CNT AND "
        "D.ACCEPT_NO = W.ACCEPT_NO WHERE P.CHECK_DATE_TO < R.CHECK_DATE_FROM AND NOT EXISTS (SELECT 1 FROM CF010MS Q "
        "WHERE Q.CHECK_DATE_TO < R.CHECK_DATE_FROM AND Q.CHECK_DATE_TO > P.CHECK_DATE_TO) AND D.WIN_YN = 'Y' AND "
        "W.MEMBER_NO = M.MEMBER_NO)"));
    // No such row may exist.
    EXPECT_TRUE(scored.isEmpty()) << scored.join(QStringLiteral(", ")).toStdString();
    // The criterion still scores for the others.
    EXPECT_NE(scalar(QStringLiteral("SELECT COUNT(*) FROM CF030MS WHERE LOT_CODE = '02'")), QStringLiteral("0"));
}

// The golf blocks stand on tee times the sheet lays out, so the desk can
// confirm them; the weekend codes hold a restriction code, which the
// restrictions use, and codes the yearly score counts, which some members'
// events are of and others' not.
TEST_P(DemoStoryTest, GolfBlocksAndWeekendCodesStandOnWhatExists)
{
    // Blocks must exist, or the check below would pass on nothing.
    ASSERT_NE(scalar(QStringLiteral("SELECT COUNT(*) FROM FA014MS")), QStringLiteral("0"));
    // On a free slot of the sheet, or on the slot of the block's own booking.
    const QStringList offSheet = rows(QStringLiteral(
        "SELECT F.EVENT_NO || ' ' || F.KEY_SEQ FROM FA014MS F WHERE NOT EXISTS (SELECT 1 FROM CX032MS S WHERE "
        "S.USE_DATE = F.COME_DATE AND S.COURSE_CODE = F.COURSE_CODE AND S.TEE_TIME = F.COME_TIME AND (S.STATUS_CODE = "
        "'RP' OR EXISTS (SELECT 1 FROM CA020MS C WHERE C.RSV_NO = F.RSV_NO AND C.COME_DATE = S.USE_DATE AND "
        "C.COURSE_CODE = S.COURSE_CODE AND C.COME_TIME = S.TEE_TIME)))"));
    // A block fails when no slot in CX032MS matches its date, course and time, or when the
    // matching slot is neither of status RP nor taken by the block's own golf booking at that
    // date, course and time.
    EXPECT_TRUE(offSheet.isEmpty()) << offSheet.join(QStringLiteral(", ")).toStdString();
    // At least one C0105 code has ITEM6 = Y; the check below then requires every restriction in
    // CC060MS to use such a code.
    EXPECT_NE(scalar(QStringLiteral("SELECT COUNT(*) FROM ZX010MS WHERE HEAD = 'C0105' AND ITEM6 = 'Y'")),
              QStringLiteral("0"));
    // Restrictions must exist for that check to mean anything.
    ASSERT_NE(scalar(QStringLiteral("SELECT COUNT(*) FROM CC060MS")), QStringLiteral("0"));
    const QStringList notRestrictions = rows(QStringLiteral(
        "SELECT R.MEMBER_NO FROM CC060MS R WHERE NOT EXISTS (SELECT 1 FROM ZX010MS Z WHERE Z.HEAD = 'C0105' AND "
        "Z.DETAIL = R.LOT_CODE AND Z.ITEM6 = 'Y')"));
    EXPECT_TRUE(notRestrictions.isEmpty()) << notRestrictions.join(QStringLiteral(", ")).toStdString();
    // At least one event in CC050MS is of a C0105 code with ITEM9 = Y.
    EXPECT_NE(scalar(QStringLiteral("SELECT COUNT(*) FROM CC050MS E JOIN ZX010MS Z ON Z.HEAD = 'C0105' AND "
                                    "Z.DETAIL = E.LOT_CODE AND Z.ITEM9 = 'Y'")),
              QStringLiteral("0"));
}

// Instantiates the parameterized tests of the suite.
NUVE_DB_TEST(DemoStoryTest);

} // namespace
