/*
 * Exercises the deposit procedure PR_CAI010_05 and the LMS batch sender against the test database.
 * SetUp stores one reservation under PaymentServerRsv, and addDeposit names it on every call,
 * passing an empty key with edit status 2 and reading back the key the procedure assigns. The
 * tests check how amounts and card data are stored, what the procedure refuses, that keys stay
 * unique under concurrent writers, and that a batch of texts is queued whole or not at all.
 */
#include "notices/LmsNotice.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "tests/support/Prompter.h"
#include "tests/support/TestDb.h"

#include <thread>

namespace
{

// Must match the RSV_NO that SetUp inserts into CA010MS; the procedure refuses deposits for a
// reservation absent there, as the second test shows.
const QString PaymentServerRsv = QStringLiteral("9900000123");

class PaymentServer : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(
            QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, NIGHTS, "
                           "CHECKOUT_DATE, ROOM_CNT, GUEST_NAME) VALUES ('9900000123', 'R', '1002', 'G', '20300105', "
                           "1, '20300106', 1, '한가온')"));
    }

    // A new deposit row through the procedure; its key.
    QString addDeposit(db::Database &on, const QString &cardNo = QString(), const QString &valid = QString())
    {
        db::StoredProc p(on, QStringLiteral("PR_CAI010_05"));
        p.setParam(QStringLiteral("AKEY_SEQ"), QString());
        p.setParam(QStringLiteral("AAPP_DATE"), QStringLiteral("20300101"));
        p.setParam(QStringLiteral("APAY_CODE"), QStringLiteral("120"));
        p.setParam(QStringLiteral("AIPGUM_NAME"), QStringLiteral("한가온"));
        p.setParam(QStringLiteral("ARSV_AMT"), QStringLiteral("100,000"));
        p.setParam(QStringLiteral("ARSV_NO"), PaymentServerRsv);
        p.setParam(QStringLiteral("ACARD_NO"), cardNo);
        p.setParam(QStringLiteral("AVALID_THRU"), valid);
        p.setParam(QStringLiteral("AEDITSTATUS"), QStringLiteral("2"));
        p.execProc();
        return p.asString(QStringLiteral("AKEY_SEQ"));
    }

    // Counts rows in the send log reached through the LMS link; both batch tests use it to see
    // what was queued.
    int logged() { return testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM SMSQ_SEND_LOG@LMS")).toInt(); }
};

TEST_P(PaymentServer, DepositRowGetsAKeyAndKeepsCardDataOnlyEnciphered)
{
    const QString key = addDeposit(db(), QStringLiteral("9410123456783456"), QStringLiteral("2812"));
    ASSERT_FALSE(key.isEmpty());
    // The amount goes in as "100,000" and is stored as the number 100000, so the procedure drops
    // the grouping comma.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT RSV_AMT FROM CB010MS WHERE KEY_SEQ = ") + key),
              QStringLiteral("100000"));
    // Both columns are read as one string, so a plain card number or expiry in either one fails
    // the checks below.
    const QString stored = testDb().scalar(QStringLiteral("SELECT CARD_NO || '|' || VALID_THRU FROM CB010MS"));
    EXPECT_FALSE(stored.contains(QStringLiteral("9410123456783456")));
    EXPECT_FALSE(stored.contains(QStringLiteral("2812")));
    // The stored card number can still be read back through FN_ZA010MS_04, which returns the
    // digits that were passed in.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT FN_ZA010MS_04(CARD_NO) FROM CB010MS")),
              QStringLiteral("9410123456783456"));
    // A second row, without card data, must get a different key.
    EXPECT_NE(addDeposit(db()), key);
}

TEST_P(PaymentServer, PaidRowCannotBeChangedAndUnknownReservationIsRefused)
{
    const QString key = addDeposit(db());
    db().exec(QStringLiteral("UPDATE CB010MS SET IPGUM_YN = 'Y'"));
    db::StoredProc p(db(), QStringLiteral("PR_CAI010_05"));
    p.setParam(QStringLiteral("AKEY_SEQ"), key);
    p.setParam(QStringLiteral("AAPP_DATE"), QStringLiteral("20300101"));
    p.setParam(QStringLiteral("APAY_CODE"), QStringLiteral("115"));
    p.setParam(QStringLiteral("ARSV_AMT"), QStringLiteral("1"));
    p.setParam(QStringLiteral("ARSV_NO"), PaymentServerRsv);
    p.setParam(QStringLiteral("AEDITSTATUS"), QStringLiteral("1"));
    // Edit status 1 with the existing key changes that row, which the procedure must refuse once
    // the row is paid.
    EXPECT_THROW(p.execProc(), db::DbError);
    // A reservation number with no CA010MS row, tried with edit status 2 as a new deposit.
    p.setParam(QStringLiteral("ARSV_NO"), QStringLiteral("9900000999"));
    p.setParam(QStringLiteral("AEDITSTATUS"), QStringLiteral("2"));
    EXPECT_THROW(p.execProc(), db::DbError);
    // Neither refused call left its pay code 115 in the row.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT PAY_CODE FROM CB010MS")), QStringLiteral("120"));
}

TEST_P(PaymentServer, KeysFromEightWorkstationsAtOnceNeverRepeat)
{
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite serialises writers";
    std::vector<std::thread> threads;
    threads.reserve(8);
    std::vector<QStringList> keys(8);
    for (int w = 0; w < 8; ++w)
        threads.emplace_back([&, w] {
            // Each worker opens its own connection so the eight insert at the same time; each
            // writes only keys[w], so the shared vector needs no lock, and the joins below end
            // every write before it is read.
            auto conn = testDb().openSecond(QStringLiteral("ws%1").arg(w));
            for (int i = 0; i < 5; ++i)
                keys[w] << addDeposit(*conn);
        });
    for (auto &t : threads)
        t.join();
    QStringList all;
    for (const auto &k : keys)
        all << k;
    all.removeDuplicates();
    // Eight workers times five deposits is 40 keys; one repeated key would leave 39 after
    // removeDuplicates, and the table count checks the stored rows the same way.
    EXPECT_EQ(all.size(), 40);
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(DISTINCT KEY_SEQ) FROM CB010MS")), QStringLiteral("40"));
}

TEST_P(PaymentServer, LmsBatchQueuesEveryTextWithItsOwnParameters)
{
    ScriptedPrompter prompter;
    notices::SendLmsByProcedure(
        db(), {{QStringLiteral("010-1234-5678"), notices::LmsMemoText(QStringLiteral("첫째\n둘째")), PaymentServerRsv,
                QStringLiteral("41"), QStringLiteral("1234567890123456")},
               {QStringLiteral("010.9876.5432"), QStringLiteral("다음"), PaymentServerRsv, QString(), QString()}});
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty());
    ASSERT_EQ(logged(), 2);
    // Ordered by MSG_SEQ so the first row read is the first text of the batch.
    db::Query q(db(),
                QStringLiteral("SELECT DEST_NO, MSG_CONTENTS, APP_ETC1, APP_ETC2, APP_ETC4 FROM SMSQ_SEND_LOG@LMS "
                               "ORDER BY MSG_SEQ"));
    q.open();
    // Hyphens here and dots in the second text are stripped from the number before queueing.
    EXPECT_EQ(q.asString(QStringLiteral("DEST_NO")), QStringLiteral("01012345678"));
    // The memo's line break is stored as CR LF, and a CR LF also ends the last line.
    EXPECT_EQ(q.asString(QStringLiteral("MSG_CONTENTS")), QStringLiteral("첫째\r\n둘째\r\n"));
    EXPECT_EQ(q.asString(QStringLiteral("APP_ETC1")), QStringLiteral("D0001"));
    EXPECT_EQ(q.asString(QStringLiteral("APP_ETC2")), QStringLiteral("한가온"));
    EXPECT_EQ(q.asString(QStringLiteral("APP_ETC4")), QStringLiteral("41"));
    q.next();
    EXPECT_EQ(q.asString(QStringLiteral("DEST_NO")), QStringLiteral("01098765432"));
    // The key of the first text does not travel into the second.
    EXPECT_EQ(q.asString(QStringLiteral("APP_ETC4")), QString());
}

TEST_P(PaymentServer, AnErrorInsideABatchQueuesNothingAndSaysWhy)
{
    ScriptedPrompter prompter;
    // The second entry has no phone number; with nothing logged, the valid first entry was rolled
    // back too, and no transaction may stay open afterwards.
    EXPECT_THROW(notices::SendLmsByProcedure(
                     db(), {{QStringLiteral("01012345678"), QStringLiteral("하나"), PaymentServerRsv, {}, {}},
                            {QString(), QStringLiteral("둘"), PaymentServerRsv, {}, {}},
                            {QStringLiteral("01012345678"), QStringLiteral("셋"), PaymentServerRsv, {}, {}}}),
                 db::DbError);
    EXPECT_EQ(logged(), 0);
    EXPECT_FALSE(db().inTransaction());
    // Exactly one error prompt is shown for the whole batch, with the procedure's reason after the
    // general save-failure text.
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_EQ(prompter.last(), QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r수신자 전화번호가 없습니다."));
}

NUVE_DB_TEST(PaymentServer);

} // namespace
