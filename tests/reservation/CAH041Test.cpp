/*
 * Checks the dialog titled 라온채 지정유무, which asks whether a reservation gets that designation. It
 * shows the stored reservation beside the values the entry handed in, always proposes N, and
 * reports the choice through the shared RaoYnChoice and RaoYn globals. SetUp stores one
 * reservation flagged Y and sets both globals to Y. TearDown clears the globals so later tests do
 * not inherit them.
 */
#include "reservation/CAH041.h"

#include "common/Globals.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QPushButton>

namespace
{

class CAH041Test : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The stored values differ from those fill() hands in (check-in 20261220 against 20261221,
        // room S against 스위트, flag Y against N). Each field therefore shows which source it came
        // from.
        db::Query(db(), QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, ROOM_TYPE, "
                                       "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, RAO_YN) VALUES "
                                       "('9900003001', 'R', '1002', 'S', '20261220', 2, '20261222', 1, '한가람', 'Y')"))
            .execSql();
        shared::RaoYnChoice = QStringLiteral("Y");
        shared::RaoYn = QStringLiteral("Y");
    }
    void TearDown() override
    {
        shared::RaoYnChoice.clear();
        shared::RaoYn.clear();
        DbTest::TearDown();
    }
    void fill(TfrmCAH041 &p, const QString &rsvNo)
    {
        p.RsvNo = rsvNo;
        p.GuestName = QStringLiteral("한가람");
        p.CheckInDate = QStringLiteral("20261221");
        p.CheckOutDate = QStringLiteral("20261223");
        p.RoomType = QStringLiteral("스위트");
        p.CurrentRaoYn = QStringLiteral("N");
    }

    ScriptedPrompter prompter;
};

TEST_P(CAH041Test, ShowsTheStoredReservationBesideTheEntryAndAlwaysProposesN)
{
    TfrmCAH041 p;
    fill(p, QStringLiteral("9900003001"));
    ASSERT_TRUE(showActive(&p));
    EXPECT_EQ(p.windowTitle(), QStringLiteral("라온채 지정유무"));
    // EditStatus 1 marks a reservation found in CA010MS; an unknown number gives 2, as the next
    // test shows.
    EXPECT_EQ(p.EditStatus, QStringLiteral("1"));
    EXPECT_EQ(p.edtCheckin_Date->text(), QStringLiteral("20261220"));
    EXPECT_EQ(p.edtRao_Yn->text(), QStringLiteral("Y")) << "the stored flag replaces the entry's";
    EXPECT_FALSE(p.edtRsv_no->isEnabled());
    EXPECT_EQ(p.edtCheckin_Date1->text(), QStringLiteral("20261221"));
    EXPECT_EQ(p.edtRoom_Type1->text(), QStringLiteral("스위트"));
    EXPECT_TRUE(p.edtRao_Yn1->text().isEmpty());
    EXPECT_EQ(p.wcbRao_Yn->code(), QStringLiteral("N")) << "even for a designated reservation";
    EXPECT_EQ(QApplication::focusWidget(), p.wcbRao_Yn);

    // Confirming unchanged hands back "N"; nothing is written.
    p.bbtOK->click();
    // OK accepts and sets both globals to the proposed N, while the stored flag stays Y.
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_EQ(shared::RaoYnChoice, QStringLiteral("N"));
    EXPECT_EQ(shared::RaoYn, QStringLiteral("N"));
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT RAO_YN FROM CA010MS")), QStringLiteral("Y"));
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_P(CAH041Test, AnUnstoredReservationShowsNothingBeforeAndClosingKeepsTheEarlierChoice)
{
    TfrmCAH041 p;
    fill(p, QStringLiteral("9900009999"));
    ASSERT_TRUE(showActive(&p));
    EXPECT_EQ(p.EditStatus, QStringLiteral("2"));
    EXPECT_TRUE(p.edtRsv_no->text().isEmpty());
    EXPECT_EQ(p.edtRao_Yn->text(), QStringLiteral("N")) << "the entry's flag stays when nothing is stored";
    p.wcbRao_Yn->setCode(QStringLiteral("N"));
    // Escape rejects and leaves RaoYnChoice at the Y set in SetUp.
    press(&p, Qt::Key_Escape);
    EXPECT_EQ(p.result(), QDialog::Rejected);
    EXPECT_EQ(shared::RaoYnChoice, QStringLiteral("Y")) << "a choice of an earlier opening stays";
}

NUVE_DB_TEST(CAH041Test);

} // namespace
