/*
 * Checks that every writer of the agent table SC_TRAN takes TR_NUM from one shared sequence: the
 * dialog's InsertSmsTranRow on the messaging connection, AgentNoticeQueue::queueSms on the main
 * connection, and SendSmsBatch. dialogRow and listRow build small rows for the two direct paths,
 * and highest reads the current MAX(TR_NUM) through the messaging connection. The first test puts
 * in a foreign row numbered 40 and runs each sender twice in turn, expecting each send to take
 * exactly the next number. The second, on PostgreSQL only, runs eight threads with their own
 * connections and expects no errors and no lost rows.
 */
#include "notices/BatchNotice.h"
#include "notices/SmsTran.h"
#include "tests/support/MessagingFixture.h"

#include <atomic>
#include <latch>
#include <thread>

namespace
{

// The agent's queue is written by the message dialog's senders on the
// messaging connection and by the lists' batch notices on the main
// connection over the link: one counter numbers them all.
class SmsQueueTest : public MessagingTest
{
protected:
    static notices::TSmsTranRow dialogRow(const QString &phone)
    {
        notices::TSmsTranRow row;
        row.numbering = notices::Numbering::Sequence;
        row.phone = phone;
        row.callback = QStringLiteral("0336102000");
        row.message = QStringLiteral("예약 확정");
        row.senderTag = QStringLiteral("CBI010");
        row.receiverName = QStringLiteral("김하늘");
        return row;
    }
    static notices::SmsRow listRow(const QString &phone)
    {
        return {QString(),
                QStringLiteral("D0001"),
                phone,
                QStringLiteral("0336102000"),
                QStringLiteral("예약 안내"),
                QStringLiteral("CAS010"),
                QStringLiteral("이서윤")};
    }
    // Read on the messaging connection, so it sees rows written through either connection.
    qint64 highest() { return smsScalar(QStringLiteral("SELECT MAX(TR_NUM) FROM SC_TRAN")).toLongLong(); }
};
NUVE_DB_TEST(SmsQueueTest);

TEST_P(SmsQueueTest, EverySenderInTurnTakesTheNextNumber)
{
    // A row another client of the agent queued under its own number.
    db().exec(QStringLiteral("INSERT INTO SMS.SC_TRAN (TR_NUM, TR_PHONE) VALUES (40, '0100')"));
    notices::AgentNoticeQueue lists;
    const notices::SmsBatch bulk{QStringLiteral(" 건 선택되었습니다"),
                                 QStringLiteral("전화번호와 성명을 확인해주세요"),
                                 QStringLiteral(" 건이 발송되었습니다"),
                                 {},
                                 dialogRow(QString())};
    const std::vector<std::pair<const char *, std::function<void(int)>>> senders{
        {"message dialog",
         [&](int i) { notices::InsertSmsTranRow(sms(), dialogRow(QStringLiteral("0101%1").arg(i))); }},
        {"list batch", [&](int i) { lists.queueSms(db(), listRow(QStringLiteral("0102%1").arg(i))); }},
        {"bulk sender",
         [&](int i) {
             // Answers yes to the batch's confirmation, so the batch is actually sent.
             prompter->answers = {true};
             notices::SendSmsBatch(sms(), {{true, QStringLiteral("박"), QStringLiteral("0103%1").arg(i)}}, bulk);
         }},
    };
    // The foreign row sets the start: six sends are expected to take 41 to 46, and with the
    // foreign row that makes the 7 distinct numbers counted below.
    qint64 expected = 40;
    for (int round = 0; round < 2; ++round)
        for (const auto &[name, send] : senders) {
            send(round);
            EXPECT_EQ(highest(), ++expected) << name << " in round " << round;
        }
    EXPECT_EQ(smsScalar(QStringLiteral("SELECT COUNT(DISTINCT TR_NUM) FROM SC_TRAN")), QStringLiteral("7"));
    // No sender may leave a transaction open on either connection.
    EXPECT_FALSE(db().inTransaction());
    EXPECT_FALSE(sms().inTransaction());
}

TEST_P(SmsQueueTest, EightWorkstationsMixingTheSendersLoseNoRow)
{
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "workstations at once are a PostgreSQL matter";
    constexpr int Workstations = 8, PerWorkstation = 30;
    db().exec(QStringLiteral("INSERT INTO SMS.SC_TRAN (TR_NUM, TR_PHONE) VALUES (100, '0100')"));
    std::latch start(Workstations);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < Workstations; ++w)
        threads.emplace_back([&, w] {
            // Each thread opens its own pair of connections under distinct names rather than
            // sharing the test's.
            db::Database main(QStringLiteral("ws-main-%1").arg(w)), messagingDb(QStringLiteral("ws-sms-%1").arg(w));
            main.setSettings(testDb().settings());
            messagingDb.setSettings(db::aliases::messaging(testDb().settings()));
            main.open();
            messagingDb.open();
            notices::AgentNoticeQueue lists;
            // The latch holds every thread until all eight are connected, so the inserts start
            // together and contend.
            start.arrive_and_wait();
            for (int i = 0; i < PerWorkstation; ++i) {
                // w*1000+i keeps phones distinct across threads, e.g. w=3, i=7 gives 0103007; the
                // distinct-phone count below depends on this.
                const QString phone = QStringLiteral("010%1").arg(w * 1000 + i);
                try {
                    // Even w+i uses the dialog path and odd uses the list path, so each thread
                    // alternates between the two connections.
                    if ((w + i) % 2 == 0)
                        notices::InsertSmsTranRow(messagingDb, dialogRow(phone));
                    else
                        lists.queueSms(main, listRow(phone));
                } catch (const db::DbError &) {
                    // Database errors are counted rather than allowed to leave the thread.
                    ++failures;
                }
            }
        });
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(failures.load(), 0);
    const int total = Workstations * PerWorkstation;
    // 8 threads times 30 rows make 240 rows above 100, each with its own phone, and the highest
    // number must then be 340.
    EXPECT_EQ(smsScalar(QStringLiteral("SELECT COUNT(*) FROM SC_TRAN WHERE TR_NUM > 100")), QString::number(total));
    EXPECT_EQ(smsScalar(QStringLiteral("SELECT COUNT(DISTINCT TR_PHONE) FROM SC_TRAN WHERE TR_NUM > 100")),
              QString::number(total));
    EXPECT_EQ(highest(), 100 + total);
}

} // namespace
