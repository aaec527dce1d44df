/*
 * Runs the lookup helpers against a database seeded with the framework, members and lookups sets.
 * The helpers covered are GetCodeName, the period and last-round readers, and RsvNoExists. Most
 * tests check after each call that frmZZD000->qryQuery is inactive and that ScriptedPrompter
 * showed nothing. Most also set the output to a marker string first, which tells a helper that
 * writes an empty result from one that writes nothing. The error cases drop the views or tables a
 * helper reads.
 */
#include "common/Queries.h"
#include "common/ZZD000.h"
#include "platform/db/Query.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/TestDb.h"

#include <QDate>

namespace
{

class QueriesTest : public DbTest
{
protected:
    QStringList seeds() const override
    {
        return {QStringLiteral("framework"), QStringLiteral("members"), QStringLiteral("lookups")};
    }

    ScriptedPrompter prompter;
};

// Describes one GetCodeName call. Position i of items filters ITEM i+1, so {"", "", "Y"} asks for
// ITEM3 = 'Y', and an empty QString leaves that item unfiltered. An expected value of "" means no
// match.
struct CodeCase {
    const char *head, *detail;
    QStringList items;
    const char *expected;
};

TEST_P(QueriesTest, GetCodeNameReadsOneDetailOfAHead)
{
    // The last case sets fifteen filters, with ITEM1 = Y and ITEM15 = X, and expects no name for
    // 02.
    const CodeCase cases[] = {
        {"B0003", "10", {}, "정회원"},
        // The head's own title row has the detail " ": no length condition then.
        {"DA013", " ", {}, "무료구분"},
        {"DA013", "02", {}, "조식무료"},
        // Item filters: ITEM3 = 'Y' keeps 02, drops 09.
        {"DA013", "02", {QString(), QString(), QStringLiteral("Y")}, "조식무료"},
        {"DA013", "09", {QString(), QString(), QStringLiteral("Y")}, ""},
        {"DA013", "09", {QStringLiteral("N")}, "폐지된무료"},
        {"DA013", "77", {}, ""},
        // A filter value is bound: a quote in it is a value, not SQL.
        {"DA013", "02", {QStringLiteral("Y' OR '1'='1")}, ""},
        {"DA013",
         "02",
         {QStringLiteral("Y"), QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
          QString(), QString(), QString(), QString(), QString(), QStringLiteral("X")},
         ""},
    };
    // Starting from "stale" shows that a non-match clears the output rather than leaving it.
    for (const CodeCase &c : cases) {
        QString name = QStringLiteral("stale");
        GetCodeName(QString::fromLatin1(c.head), QString::fromLatin1(c.detail), c.items, name);
        EXPECT_EQ(name, QString::fromUtf8(c.expected)) << c.head << "/" << c.detail;
        EXPECT_FALSE(frmZZD000->qryQuery.isActive());
    }
    EXPECT_TRUE(prompter.shown.empty());
}

// A single-blank head or an empty detail is no request at all. A marker statement is planted in
// qryQuery, and both it and the output must be untouched afterwards, which shows no statement was
// set or run.
TEST_P(QueriesTest, GetCodeNameWithoutHeadOrDetailChangesNothing)
{
    for (const auto &[head, detail] : {std::pair<QString, QString>{QStringLiteral(" "), QStringLiteral("10")},
                                       {QStringLiteral("B0003"), QString()}}) {
        frmZZD000->qryQuery.setSql(QStringLiteral("SELECT 1 AS MARKER"));
        QString name = QStringLiteral("kept");
        GetCodeName(head, detail, name);
        EXPECT_EQ(name, QStringLiteral("kept"));
        EXPECT_EQ(frmZZD000->qryQuery.sql(), QStringLiteral("SELECT 1 AS MARKER")) << "no query may run";
    }
}

// After the views and then ZX010MS are dropped, the test expects db::DbError to propagate, the
// output to keep its old value and qryQuery to be closed.
TEST_P(QueriesTest, GetCodeNamePassesDatabaseErrorsOnWithTheQueryClosed)
{
    db().exec(QStringLiteral("DROP VIEW CA007VE"));
    // PostgreSQL keeps a table that views still read.
    db().exec(QStringLiteral("DROP VIEW CF001VE"));
    db().exec(QStringLiteral("DROP VIEW CF003VE"));
    db().exec(QStringLiteral("DROP TABLE ZX010MS"));
    QString name = QStringLiteral("kept");
    EXPECT_THROW(GetCodeName(QStringLiteral("B0003"), QStringLiteral("10"), name), db::DbError);
    EXPECT_EQ(name, QStringLiteral("kept"));
    EXPECT_FALSE(frmZZD000->qryQuery.isActive());
}

// One C0038 row spans the server date's whole year and one is long past. The helper must return
// the DETAIL of the row whose ITEM1 to ITEM2 range holds the server date, which is P plus the
// year. Once only the old row is left, the output becomes empty.
TEST_P(QueriesTest, CurrentAnnual2IsThePeriodHoldingTheServerDate)
{
    const QString today = db().serverToday();
    const QString year = today.left(4);
    exec(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES ('C0038', 'P") + year +
         QStringLiteral("', '이번기간', '") + year + QStringLiteral("0101', '") + year + QStringLiteral("1231')"));
    exec(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES "
                        "('C0038', 'OLD', '지난기간', '19900101', '19901231')"));
    QString annual = QStringLiteral("stale");
    GetCurrentAnnual2(annual);
    EXPECT_EQ(annual, QStringLiteral("P") + year);

    exec(QStringLiteral("DELETE FROM ZX010MS WHERE HEAD = 'C0038' AND DETAIL <> 'OLD'"));
    GetCurrentAnnual2(annual);
    EXPECT_TRUE(annual.isEmpty());
    EXPECT_FALSE(frmZZD000->qryQuery.isActive());
}

// Rounds 3, 12 and 7 are inserted out of order, and 12 is expected. Compared as text, "7" would
// sort above "12", so the result shows LOT_CNT is compared as a number.
TEST_P(QueriesTest, LastLotRoundIsTheHighestRoundAndEmptyOnAnError)
{
    QString round = QStringLiteral("stale");
    GetLastLotRound(round);
    EXPECT_TRUE(round.isEmpty()) << "no rounds yet";
    for (int n : {3, 12, 7})
        exec(QStringLiteral("INSERT INTO CF010MS (LOT_CNT, LOT_CNT_NAME) VALUES (%1, 'r')").arg(n));
    GetLastLotRound(round);
    EXPECT_EQ(round, QStringLiteral("12"));
    EXPECT_FALSE(frmZZD000->qryQuery.isActive());

    // A table that cannot be read is an error, kept silent.
    db().exec(GetParam() == db::Engine::Postgres ? QStringLiteral("DROP TABLE CF010MS CASCADE")
                                                 : QStringLiteral("DROP TABLE CF010MS"));
    GetLastLotRound(round);
    EXPECT_TRUE(round.isEmpty());
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_FALSE(frmZZD000->qryQuery.isActive());
}

// One hotel row in CA010MS and one golf row in CA020MS are inserted. The test expects 1234 and
// 00001234 to find 9900001234 and 5678 to find the golf row. Empty input, letters and leading or
// trailing blanks find nothing.
TEST_P(QueriesTest, RsvNoExistsForHotelAndGolfReservationsByTheirTypedForm)
{
    exec(QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, "
                        "ROOM_CNT) VALUES ('9900001234', 'R', '1001', '20300101', 1, '20300102', 1)"));
    exec(QStringLiteral("INSERT INTO CA020MS (RSV_NO, STATUS_CODE, COME_DATE, COME_TIME, COURSE_CODE) "
                        "VALUES ('9900005678', 'RR', '20300105', '0700', 'IC')"));
    const std::pair<const char *, bool> cases[] = {
        {"1234", true}, {"00001234", true}, {"9900001234", true}, {"5678", true},         {"9999", false},
        {"", false},    {"12a4", false},    {" 1234", false},     {"9900001234 ", false},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(RsvNoExists(QString::fromLatin1(text)), expected) << text;
    EXPECT_FALSE(frmZZD000->qryQuery.isActive());
}

// The two period queries share one statement and the two round queries one
// helper: each must still read only its own code head or table.
TEST_P(QueriesTest, PeriodAndRoundQueriesReadOnlyTheirOwnKind)
{
    const QString today = db().serverToday();
    // Each period head gets one row whose ITEM1 and ITEM2 are today and whose DETAIL is P plus the
    // head itself. A reader that picked the wrong head would therefore return the other head's
    // value.
    exec(QStringLiteral("DELETE FROM ZX010MS WHERE HEAD IN ('C0018', 'C0038')"));
    for (const char *head : {"C0018", "C0038"})
        exec(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES ('%1', 'P%1', 'x', "
                            "'%2', '%2')")
                 .arg(QLatin1String(head), today));
    // Different round numbers, 21 in CC040MS and 8 in CF010MS, tell the two round readers apart.
    exec(QStringLiteral("INSERT INTO CC040MS (LOT_CNT) VALUES (21)"));
    exec(QStringLiteral("INSERT INTO CF010MS (LOT_CNT, LOT_CNT_NAME) VALUES (8, 'r')"));
    const struct {
        const char *name;
        void (*read)(QString &);
        const char *expected;
    } cases[] = {
        {"membership period", GetCurrentAnnual, "PC0018"},
        {"second membership period", GetCurrentAnnual2, "PC0038"},
        {"weekend-golf round", GetLastGolfLotRound, "21"},
        {"member-lottery round", GetLastLotRound, "8"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString value = QStringLiteral("stale");
        c.read(value);
        EXPECT_EQ(value.toStdString(), c.expected);
        EXPECT_FALSE(frmZZD000->qryQuery.isActive());
    }
    EXPECT_TRUE(prompter.shown.empty());
}

NUVE_DB_TEST(QueriesTest);

} // namespace
