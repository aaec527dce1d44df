#include "tests/faults/FaultKit.h"
#include "tests/faults/SessionKiller.h"
#include "tests/support/MessagingFixture.h"

#include "messaging/CYS040.h"
#include "platform/db/ConnectionLoss.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QPlainTextEdit>
#include <QToolButton>

#include <memory>

namespace
{

class BulkSmsFault : public MessagingTest
{
protected:
    QString queued()
    {
        return smsColumn(QStringLiteral("SELECT TR_NUM || ':' || TR_PHONE FROM SC_TRAN ORDER BY TR_NUM")).join(u',');
    }
};

// The connection goes while the third of four messages is queued: the two
// before it stay queued whole with their numbers, the third is not half
// there, the clerk is told the send failed and how many went, and once the
// server is back the rest goes out with the numbering carrying on.
TEST_P(BulkSmsFault, ALostConnectionStopsTheSendAndSaysHowManyWent)
{
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "a server session to lose is a PostgreSQL matter";
    auto screen = std::make_unique<TfrmCYS040>();
    screen->show();
    for (const char *phone : {"010-1111-1111", "010-2222-2222", "010-3333-3333", "010-4444-4444"})
        screen->RealGrid1->appendRow({QStringLiteral("Y"), QStringLiteral("고객"), QString::fromLatin1(phone)});
    screen->mm_msg->setPlainText(QStringLiteral("객실 점검 안내"));

    SessionKiller::pause(sms(), QStringLiteral("SC_TRAN"), QStringLiteral("NEW.TR_PHONE = '01033333333'"));
    {
        SessionKiller killer(testDb().settings(), sms());
        prompter->answers = {true};
        screen->SpeedButton1->click();
        ASSERT_TRUE(killer.killed());
    }
    const QStringList errors = prompter->texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1) << prompter->texts().join(u'|').toStdString();
    EXPECT_TRUE(errors.first().startsWith(db::ConnectionLostText)) << errors.first().toStdString();
    EXPECT_TRUE(errors.first().contains(QStringLiteral("2 건이 발송되었습니다"))) << errors.first().toStdString();
    expectNoDriverText(prompter->texts());

    // Read on the screen's connection, which connects again for it.
    const QStringList rows = queued().split(u',');
    ASSERT_EQ(rows.size(), 2) << queued().toStdString();
    EXPECT_TRUE(rows.at(0).endsWith(QStringLiteral(":01011111111")));
    EXPECT_TRUE(rows.at(1).endsWith(QStringLiteral(":01022222222")));
    EXPECT_EQ(smsScalar(QStringLiteral("SELECT LAST_NO FROM SC_SEQUENCE WHERE SEQ_NAME = 'SC_SEQUENCE'")),
              rows.at(1).section(u':', 0, 0));
    SessionKiller::resume(sms(), QStringLiteral("SC_TRAN"));

    prompter->clear();
    screen->RealGrid1->setValue(0, 0, QStringLiteral("N"));
    screen->RealGrid1->setValue(1, 0, QStringLiteral("N"));
    prompter->answers = {true};
    screen->SpeedButton1->click();
    EXPECT_EQ(prompter->texts(), (QStringList{QStringLiteral("2 건 선택되었습니다\r발송하시겠습니까?"),
                                              QStringLiteral("2 건이 발송되었습니다")}));
    EXPECT_EQ(smsScalar(QStringLiteral("SELECT COUNT(DISTINCT TR_PHONE) || '/' || COUNT(*) FROM SC_TRAN")),
              QStringLiteral("4/4"));
    EXPECT_EQ(smsScalar(QStringLiteral("SELECT MAX(TR_NUM) - MIN(TR_NUM) FROM SC_TRAN")), QStringLiteral("3"));
}

} // namespace

NUVE_DB_TEST(BulkSmsFault);
