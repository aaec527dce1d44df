/*
 * Exercises the VIP details popup against a test database. fill() hands a popup the values an
 * entry form would, confirm() queues a yes and clicks OK, and details() and registerRows() read
 * CA050MS and CA060MS back. The first test saves new details and then reopens them to check that a
 * second save changes the same rows. The others check that a No answer or a refused save writes
 * nothing and leaves the popup as it was.
 */
#include "reservation/CAH021.h"

#include "common/Globals.h"
#include "platform/widgets/Edits.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QPushButton>

namespace
{

// Each case below except the missing reservation appends its own reason to this prefix; the \r
// characters separate its parts.
const QString CAH021SaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");

class CAH021Test : public DbTest
{
protected:
    // A popup for reservation 9900001234 as the entry hands it: the check-out
    // date in its shown form.
    void fill(TfrmCAH021 &p, const QString &rsvNo = QStringLiteral("9900001234"))
    {
        p.RsvNo = rsvNo;
        p.GreetingName = QStringLiteral("김접대");
        p.VipName = QStringLiteral("이귀빈");
        p.CheckInDate = QStringLiteral("20261220");
        // Check-out arrives in dashed form while check-in is yyyymmdd; the stored CHECKOUT_DATE
        // must come out as 20261222.
        p.CheckOutDate = QStringLiteral("2026-12-22");
        p.RoomType = QStringLiteral("S");
    }
    // 확인 answered Yes.
    void confirm(TfrmCAH021 &p)
    {
        // The yes is queued before the click because the question is asked while the click is
        // handled.
        prompter.answers.push_back(true);
        p.bbtOK->click();
    }
    QString details(const char *column)
    {
        // The column name is pasted into the SQL text, so only fixed literals from these tests go
        // in; rows are read for 9900001234 only.
        return testDb().scalar(QStringLiteral("SELECT ") + QString::fromLatin1(column) +
                               QStringLiteral(" FROM CA050MS WHERE RSV_NO = '9900001234'"));
    }
    // Counts every CA060MS row, not only this reservation's, so a second save that added a row
    // instead of changing one would show as 2.
    int registerRows() { return testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CA060MS")).toInt(); }

    ScriptedPrompter prompter;
};

TEST_P(CAH021Test, NewDetailsAreSavedUnderTheReservationAndReopenForChange)
{
    {
        TfrmCAH021 p;
        fill(p);
        ASSERT_TRUE(showActive(&p));
        EXPECT_EQ(p.windowTitle(), QStringLiteral("VIP 등록"));
        // EditStatus is "2" when nothing is stored yet and "1" when stored details were reopened.
        EXPECT_EQ(p.EditStatus, QStringLiteral("2"));
        EXPECT_EQ(p.edtGreeting->text(), QStringLiteral("김접대"));
        EXPECT_EQ(p.lblStayDate->text(), QStringLiteral("2026-12-20 ~ 2026-12-22"));
        EXPECT_EQ(QApplication::focusWidget(), p.edtGreeting);
        p.edtPAX->setText(QStringLiteral("4"));
        p.edtCompany->setText(QStringLiteral("누베상사"));
        p.edtRemarks->setPlainText(QStringLiteral("과일 바구니"));
        confirm(p);
        EXPECT_EQ(p.result(), QDialog::Accepted);
        EXPECT_TRUE(p.isHidden());
    }
    EXPECT_EQ(details("VIP_NAME"), QStringLiteral("이귀빈"));
    EXPECT_EQ(details("CHECKIN_DATE"), QStringLiteral("20261220"));
    EXPECT_EQ(details("CHECKOUT_DATE"), QStringLiteral("20261222")) << "stored as yyyymmdd";
    EXPECT_EQ(details("REMARKS"), QStringLiteral("과일 바구니"));
    EXPECT_EQ(registerRows(), 1);

    // Opened again: the stored values win over the names handed in, and a save is a change.
    TfrmCAH021 again;
    fill(again);
    again.GreetingName = QStringLiteral("다른이름");
    ASSERT_TRUE(showActive(&again));
    EXPECT_EQ(again.EditStatus, QStringLiteral("1"));
    EXPECT_EQ(again.edtGreeting->text(), QStringLiteral("김접대"));
    EXPECT_EQ(again.edtCompany->text(), QStringLiteral("누베상사"));
    again.edtCompany->setText(QStringLiteral("누베리조트"));
    confirm(again);
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(details("COMPANY"), QStringLiteral("누베리조트"));
    EXPECT_EQ(registerRows(), 1) << "the register row is changed, not added";
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COMPANY FROM CA060MS")), QStringLiteral("누베리조트"));
}

TEST_P(CAH021Test, AnsweringNoClosesWithCancelAndWritesNothing)
{
    TfrmCAH021 p;
    fill(p);
    ASSERT_TRUE(showActive(&p));
    // A No answer to the save question.
    prompter.answers.push_back(false);
    p.bbtOK->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("question")), QStringList{QStringLiteral("저장 하시겠습니까?")});
    EXPECT_EQ(p.result(), QDialog::Rejected);
    EXPECT_EQ(registerRows(), 0);
}

// A refused save leaves the popup open with what was typed and writes nothing.
TEST_P(CAH021Test, AFailedSaveKeepsThePopupOpen)
{
    struct Case {
        const char *name;
        QString rsvNo;
        QString checkIn;
        QString error;
    };
    // The missing reservation is refused without the save-failure prefix; an arrival of 20261230
    // lies after the 2026-12-22 departure, so that case fails on the departure date.
    const Case cases[] = {
        {"no reservation", QString(), QStringLiteral("20261220"), QStringLiteral("선택된 예약번호가 없습니다.")},
        {"no arrival date", QStringLiteral("9900001234"), QString(),
         CAH021SaveFailed + QStringLiteral("도착일자를 확인하십시오.")},
        {"departure before arrival", QStringLiteral("9900001234"), QStringLiteral("20261230"),
         CAH021SaveFailed + QStringLiteral("출발일자를 확인하십시오.")},
    };
    for (const Case &c : cases) {
        prompter.clear();
        TfrmCAH021 p;
        fill(p, c.rsvNo);
        p.CheckInDate = c.checkIn;
        ASSERT_TRUE(showActive(&p));
        p.edtCompany->setText(QStringLiteral("누베상사"));
        confirm(p);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{c.error}) << c.name;
        EXPECT_TRUE(p.isVisible()) << c.name;
        EXPECT_NE(p.result(), QDialog::Accepted) << c.name;
        EXPECT_EQ(p.edtCompany->text(), QStringLiteral("누베상사")) << c.name;
        EXPECT_EQ(registerRows(), 0) << c.name;
        // No transaction is left open after the refusal, whether one was started and rolled back
        // or never begun.
        EXPECT_FALSE(db().inTransaction()) << c.name;
    }
}

NUVE_DB_TEST(CAH021Test);

} // namespace
