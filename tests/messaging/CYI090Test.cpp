#include "messaging/CYI090.h"
#include "framework/kit/Actions.h"
#include "messaging/CYS040.h"
#include "platform/widgets/Grid.h"
#include "tests/support/MessagingFixture.h"

namespace
{

class CYI090Test : public MessagingTest
{
protected:
    QStringList savedQueries()
    {
        QStringList out;
        db::Query q(db(), QStringLiteral("SELECT Q_CODE, CODE_NAME, USE_YN, U_EMP_NO FROM CY090MS ORDER BY Q_CODE"));
        for (q.open(); !q.eof(); q.next())
            out << q.asString(0) + u'|' + q.asString(1) + u'|' + q.asString(2) + u'|' + q.asString(3);
        return out;
    }
};
NUVE_DB_TEST(CYI090Test);

TEST_P(CYI090Test, NewQueriesAreSavedInUseAndOfferedByTheBulkSender)
{
    TfrmCYI090 screen;
    screen.show();
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("SMS 수신자 조회문 등록"));
    screen.bbtSearchClick();
    ASSERT_EQ(screen.rgrGrid->rowCount(), 2);
    EXPECT_EQ(screen.rgrGrid->text(0, 1), QStringLiteral("시험 발송 명단"));

    screen.bbtAddClick();
    const int row = screen.rgrGrid->currentRow();
    screen.rgrGrid->setValue(row, 0, QStringLiteral("Q003"));
    screen.rgrGrid->setValue(row, 1, QStringLiteral("골프운영팀"));
    screen.rgrGrid->setValue(
        row, 2, QStringLiteral("SELECT 'Y', EMP_NAME, '010-4000-0001' FROM ZA010MS WHERE DEPT_CODE = 'D200'"));
    screen.rgrGrid->setValue(row, 3, QStringLiteral("골프"));
    screen.rgrGrid->post();
    screen.rgrGrid->setCurrentRow(0);
    screen.rgrGrid->setValue(0, 1, QStringLiteral("시험 명단"));
    screen.rgrGrid->post();
    prompter->answers = {true};
    screen.bbtSaveClick();
    EXPECT_TRUE(prompter->texts(QStringLiteral("error")).isEmpty()) << prompter->last().toStdString();
    EXPECT_EQ(savedQueries(),
              (QStringList{QStringLiteral("Q001|시험 명단|Y|D0001"), QStringLiteral("Q002|예약실 직원|N|"),
                           QStringLiteral("Q003|골프운영팀|Y|D0001")}));

    TfrmCYS040 sender;
    sender.show();
    ASSERT_EQ(sender.rgrSMS->rowCount(), 2);
    sender.rgrSMS->setCurrentRow(1);
    sender.rgrSMSDblClick();
    ASSERT_EQ(sender.RealGrid1->rowCount(), 1);
    EXPECT_EQ(sender.RealGrid1->text(0, 1), QStringLiteral("문채원"));
}

TEST_P(CYI090Test, ADuplicateCodeRollsBackTheWholeSave)
{
    TfrmCYI090 screen;
    screen.show();
    screen.bbtSearchClick();
    screen.rgrGrid->setValue(1, 1, QStringLiteral("바뀐 이름"));
    screen.rgrGrid->post();
    screen.bbtAddClick();
    const int row = screen.rgrGrid->currentRow();
    screen.rgrGrid->setValue(row, 0, QStringLiteral("Q001"));
    screen.rgrGrid->setValue(row, 1, QStringLiteral("중복"));
    screen.rgrGrid->post();
    prompter->answers = {true};
    framework::runAction([&] { screen.bbtSaveClick(); }); // the failed save aborts the action
    EXPECT_EQ(prompter->texts(QStringLiteral("error")).size(), 1);
    EXPECT_EQ(savedQueries(),
              (QStringList{QStringLiteral("Q001|시험 발송 명단|Y|"), QStringLiteral("Q002|예약실 직원|N|")}));
}

} // namespace
