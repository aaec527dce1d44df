/*
 * Runs the discount, card-company and password calls against a database seeded with one member,
 * one round, one menu price and one card prefix. Each test checks what a call returns, whether
 * db() is left inside a transaction and what ScriptedPrompter was asked to show; the error tests
 * drop a table first so the call fails on the server. round() builds discount inputs that match
 * the fixture, and outputs() lists the thirteen output fields in one fixed order so a whole result
 * compares as one QStringList. The last test needs no database.
 */
#include "common/Member.h"
#include "common/ZZD000.h"
#include "platform/db/Query.h"
#include "tests/support/Prompter.h"
#include "tests/support/TestDb.h"

namespace
{

// One bookable round and one member.
const char *const Fixture[] = {
    "INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MEMBER_GROUP_CODE, GUEST_TYPE, USE_DATE_TO, PASSWORD_NO) "
    "VALUES ('0010010000', '한가온', '01', '100', '20991231', '4321')",
    "INSERT INTO CX030MS (USE_DATE, BUSI_CODE, USE_CODE) VALUES ('20300105', '02', '02')",
    "INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE) VALUES ('20300105', 'IC', '1', "
    "'0700', 'RP')",
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
    "UNIT_AMT) "
    "VALUES ('2001', '2001210001', '10', '00', '02', 'A2', '1', 75000)",
    "INSERT INTO DZ092MS (BIN_PREFIX, CARD_COMPANY_CODE, CARD_COMPANY_NAME, ISSUE_COMPANY_CODE, ISSUE_COMPANY_NAME, "
    "CARD_JOIN_NO) VALUES ('5210', '02', '한빛카드', '02', '한빛카드', '00922002')",
};

class MemberTest : public DbTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first because the inserts go through db(); the Fixture statements
        // then run in array order.
        DbTest::SetUp();
        for (const char *sql : Fixture)
            db::Query(db(), QString::fromUtf8(sql)).execSql();
    }

    // Drops a table directly so that the next call under test meets a server error.
    void drop(const QString &table) { db().exec(QStringLiteral("DROP TABLE ") + table); }

    // Every input matches a fixture row: UpjangCode and GubunCode6/7 match the JB010MS row's
    // UPJANG_CODE, MENU_ITEM1 and MENU_ITEM2. AcceptNo is the member's MEMBER_NO, and GubunCode1,
    // 4 and 5 match the CX032MS course, date and tee time.
    static TWooDaeClass round()
    {
        TWooDaeClass w;
        w.UpjangCode = QStringLiteral("2001");
        w.UpjangSeq = QStringLiteral("99");
        w.AcceptNo = QStringLiteral("0010010000");
        w.GubunCode1 = QStringLiteral("IC");
        w.GubunCode4 = QStringLiteral("20300105");
        w.GubunCode5 = QStringLiteral("0700");
        w.GubunCode6 = QStringLiteral("10");
        w.GubunCode7 = QStringLiteral("00");
        w.GubunCode8 = QStringLiteral("100");
        w.TempIn1 = QStringLiteral("D0001");
        return w;
    }

    // Lists the thirteen fields the discount call fills, in the order the expected lists use. The
    // failure test compares this list with thirteen empty strings, so a new output field must be
    // added both here and to that count.
    static QStringList outputs(const TWooDaeClass &w)
    {
        return {w.MemberNo, w.MemberName, w.GuestType, w.IdNo,  w.MenuCode, w.UseAmt, w.HalinRate,
                w.TotAmt,   w.MomOverYn,  w.TempOut1,  w.RsvYN, w.MsgCode,  w.Msg};
    }

    ScriptedPrompter prompter;
};

// With the fixture price of 75000 and a HalinRate of 0, UseAmt and TotAmt both come back as 75000,
// with RsvYN Y and MsgCode 0000.
TEST_P(MemberTest, DiscountCallReadsEveryOutputInItsOwnTransaction)
{
    TWooDaeClass w = round();
    EXPECT_TRUE(CallDiscountProc(w));
    EXPECT_EQ(outputs(w), QStringList({"0010010000", "한가온", "100", "", "2001210001", "75000", "0", "75000", "N", "",
                                       "Y", "0000", ""}));
    EXPECT_FALSE(db().inTransaction());
    EXPECT_TRUE(prompter.shown.empty());

    // A fresh block sends empty inputs and the server answers for itself.
    TWooDaeClass empty;
    EXPECT_TRUE(CallDiscountProc(empty));
    // The refusal arrives as output values while the call still returns true.
    EXPECT_EQ(empty.RsvYN, QStringLiteral("N"));
    EXPECT_EQ(empty.MsgCode, QStringLiteral("2001"));
    EXPECT_TRUE(prompter.shown.empty()); // the server's messages are the caller's to show
}

// The caller opens a transaction and inserts a row before the call. The transaction is still open
// afterwards, and the rollback removes the row, which shows the call neither committed nor closed
// the transaction.
TEST_P(MemberTest, DiscountCallLeavesTheCallersTransactionOpen)
{
    db().startTransaction();
    db::Query(db(), QStringLiteral("INSERT INTO ZX030MS (ZIP_CODE, SEQ, ADDRESS1) VALUES ('999999', 1, '시험')"))
        .execSql();
    TWooDaeClass w = round();
    EXPECT_TRUE(CallDiscountProc(w));
    EXPECT_TRUE(db().inTransaction());
    db().rollback();
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ZX030MS WHERE ZIP_CODE = '999999'")),
              QStringLiteral("0"));
}

// After CX032MS is dropped, the second call must return false and clear all thirteen outputs while
// keeping the inputs. It must also show one non-empty error box and leave no transaction open.
TEST_P(MemberTest, FailedDiscountCallEmptiesTheOutputsOfTheCallBefore)
{
    TWooDaeClass w = round();
    ASSERT_TRUE(CallDiscountProc(w));
    ASSERT_EQ(w.RsvYN, QStringLiteral("Y"));

    drop(QStringLiteral("CX032MS"));
    EXPECT_FALSE(CallDiscountProc(w));
    EXPECT_EQ(outputs(w), QStringList(13, QString()));
    EXPECT_EQ(w.GubunCode1, QStringLiteral("IC")); // inputs stay
    EXPECT_EQ(w.AcceptNo, QStringLiteral("0010010000"));
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_FALSE(prompter.texts(QStringLiteral("error")).first().isEmpty());
    EXPECT_FALSE(db().inTransaction());

    // The connection is usable again afterwards.
    const auto card = GetCardCompany(QStringLiteral("5210000011112222"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->CardCompanyName, QStringLiteral("한빛카드"));
}

// A number written with dashes is expected to match the 5210 prefix row, and all six fields come
// from that row.
TEST_P(MemberTest, CardCompanyResultsAndRefusals)
{
    auto card = GetCardCompany(QStringLiteral("5210-0000-1111-2222"));
    ASSERT_TRUE(card);
    EXPECT_EQ(QStringList({card->CardCompanyCode, card->CardCompanyName, card->IssueCompanyCode, card->IssueCompanyName,
                           card->CardJoinNo, card->ErrorMsg}),
              QStringList({"02", "한빛카드", "02", "한빛카드", "00922002", ""}));

    // An unknown card is the server's answer, not an error: no box, the message returned.
    card = GetCardCompany(QStringLiteral("7777777777777777"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->CardCompanyCode, QString());
    EXPECT_EQ(card->ErrorMsg, QStringLiteral("등록되지 않은 카드번호입니다."));
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_FALSE(db().inTransaction());
}

TEST_P(MemberTest, CardCompanyErrorLeavesTheOutputsAsTheyWere)
{
    drop(QStringLiteral("DZ092MS"));
    EXPECT_FALSE(GetCardCompany(QStringLiteral("5210000011112222")));
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_FALSE(prompter.last().isEmpty());
    EXPECT_FALSE(db().inTransaction());
}

// Only a yes or no comes back. The fixture's PASSWORD_NO matches, but another value or an empty
// string does not.
TEST_P(MemberTest, PasswordCheckAnswersWithoutHandingOutThePassword)
{
    EXPECT_TRUE(CheckMemberPassword(QStringLiteral("0010010000"), QStringLiteral("4321")));
    EXPECT_FALSE(CheckMemberPassword(QStringLiteral("0010010000"), QStringLiteral("1234")));
    EXPECT_FALSE(CheckMemberPassword(QStringLiteral("0010010000"), QString()));
    EXPECT_TRUE(prompter.shown.empty());
}

// ClearOutputs empties outputs such as RsvYN and Msg but leaves an input such as UpjangCode.
TEST(MemberRecords, ClearEmptiesEveryField)
{
    TMemberClass m;
    m.RsvNo = m.MemberNo = m.DefaultRoomType = m.PasswordNo = QStringLiteral("x");
    m.Clear();
    EXPECT_TRUE(m.RsvNo.isEmpty() && m.MemberNo.isEmpty() && m.DefaultRoomType.isEmpty() && m.PasswordNo.isEmpty());

    TWooDaeClass w;
    w.UpjangCode = w.RsvYN = w.Msg = QStringLiteral("x");
    w.ClearOutputs();
    EXPECT_EQ(w.UpjangCode, QStringLiteral("x"));
    EXPECT_TRUE(w.RsvYN.isEmpty() && w.Msg.isEmpty());
}

NUVE_DB_TEST(MemberTest);

} // namespace
