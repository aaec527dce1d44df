/*
 * Tests the in-house stays list. SetUp sets the employee number, adds names for the N and Y values
 * of the out flag, and opens the screen with the first hotel and out-flag entries selected. stay()
 * inserts a stay with two-line remarks, and charge() inserts one day's charge. Both derive the
 * reservation number from the last two characters of the manage number, so a stay and its charges
 * share it. search() sets the period, presses F3 and returns the sorted room numbers. The tests
 * cover which stays the period takes in, which charges are summed, the hotel filter, room-number
 * entry and printing.
 */
#include "inquiry/CAS018.h"
#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Utils.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridColumn.h"
#include "tests/support/ListFixture.h"
#include "tests/support/PdfText.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"

#include <QRegularExpression>

namespace
{

class CAS018Test : public DbTest
{
protected:
    QStringList seeds() const override { return {QStringLiteral("framework"), QStringLiteral("lookups")}; }
    void SetUp() override
    {
        DbTest::SetUp();
        shared::EmpNo = QStringLiteral("R1001");
        db().exec(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('DA000', 'N', '재실')"));
        db().exec(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('DA000', 'Y', '퇴실')"));
        screen = new TfrmCAS018;
        ASSERT_TRUE(showActive(screen));
        // Initially stays of every hotel with a code are listed, and the print condition shows the
        // whole-hotels choice.
        screen->wcbUpjangCode->selectFirst();
        screen->wcbOutYn->selectFirst();
    }
    void TearDown() override
    {
        delete screen;
        // Clearing the shared employee number keeps it from leaking into later fixtures.
        shared::EmpNo.clear();
        DbTest::TearDown();
    }
    void stay(const char *manageNo, const char *roomNo, const char *in, const char *out, const char *guest = "김투숙",
              const char *hotel = "1002")
    {
        db::Query q(db(), QStringLiteral("INSERT INTO DA010MS (UPJANG_CODE, MANAGE_NO, RSV_NO, ROOM_NO, ROOM_TYPE, "
                                         "GUEST_NAME, CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, REMARKS, U_EMP_NO, U_DATE) "
                                         "VALUES (:H, :M, :R, :ROOM, 'G', :G, :I, :O, 'N', :REM, 'R1001', "
                                         "'2024-07-14 10:05:00')"));
        q.setParam(QStringLiteral("H"), QString::fromLatin1(hotel));
        q.setParam(QStringLiteral("M"), QString::fromLatin1(manageNo));
        // For example, manage number M03 gives reservation number 9900000003.
        q.setParam(QStringLiteral("R"), QStringLiteral("99000000") + QString::fromLatin1(manageNo).right(2));
        q.setParam(QStringLiteral("ROOM"), QString::fromLatin1(roomNo));
        q.setParam(QStringLiteral("G"), QString::fromUtf8(guest));
        q.setParam(QStringLiteral("I"), QString::fromLatin1(in));
        q.setParam(QStringLiteral("O"), QString::fromLatin1(out));
        // The CRLF in the remarks is expected to show in the grid as a single space.
        q.setParam(QStringLiteral("REM"), QStringLiteral("첫줄\r\n둘째줄"));
        q.execSql();
    }
    void charge(const char *manageNo, const char *day, qint64 amount)
    {
        db::Query q(db(), QStringLiteral("INSERT INTO DA030MS (UPJANG_CODE, MANAGE_NO, TASK_DATE, RSV_NO, UNIT_AMT) "
                                         "VALUES ('1002', :M, :D, :R, :A)"));
        q.setParam(QStringLiteral("M"), QString::fromLatin1(manageNo));
        q.setParam(QStringLiteral("D"), QString::fromLatin1(day));
        q.setParam(QStringLiteral("R"), QStringLiteral("99000000") + QString::fromLatin1(manageNo).right(2));
        q.setParam(QStringLiteral("A"), amount);
        q.execSql();
    }
    QStringList search(const char *from, const char *to)
    {
        screen->wmeCheckDateFrom->setText(QString::fromLatin1(from));
        screen->wmeCheckDateTo->setText(QString::fromLatin1(to));
        press(screen, Qt::Key_F3);
        return sortedGridColumn(*screen->rgrGrid, QStringLiteral("ROOM_NO"));
    }
    ScriptedPrompter prompter;
    TfrmCAS018 *screen = nullptr;
};

TEST_P(CAS018Test, StaysTouchingThePeriodWithTheirChargesSinceTheDayBefore)
{
    stay("M01", "00101", "20240712", "20240715"); // checks out on the from-day
    stay("M02", "00102", "20240716", "20240718"); // checks in the day after the to-day
    stay("M03", "00103", "20240715", "20240717");
    charge("M03", "20240714", 10000); // the day before check-in counts
    charge("M03", "20240716", 20000);
    charge("M03", "20240718", 40000); // after check-out: not
    charge("M03", "20240713", 80000); // two days before: not
    EXPECT_EQ(search("20240715", "20240715"), (QStringList{QStringLiteral("00101"), QStringLiteral("00103")}));
    EXPECT_EQ(screen->rgrGridFooters.footerText(TfrmCAS018::FooterCol::RoomNo), QStringLiteral("2"));
    for (int r = 0; r < screen->rgrGrid->rowCount(); ++r) {
        if (screen->rgrGrid->text(r, QStringLiteral("ROOM_NO")) != QLatin1String("00103")) continue;
        // Only the charge from the day before check-in (10000) and the one during the stay (20000)
        // are summed, giving 30000.
        EXPECT_EQ(screen->rgrGrid->text(r, QStringLiteral("TOT_AMT")).toLongLong(), 30000);
        EXPECT_EQ(screen->rgrGrid->text(r, QStringLiteral("REMARKS")), QStringLiteral("첫줄 둘째줄"));
        // The update time is shown as month/day hour:minute, followed by the updating employee's
        // name.
        EXPECT_EQ(screen->rgrGrid->text(r, QStringLiteral("SYS_DATE")), QStringLiteral("07/14 10:05 한예림"));
        EXPECT_EQ(screen->rgrGrid->text(r, QStringLiteral("OUT_YN_NAME")), QStringLiteral("재실"));
    }
}

TEST_P(CAS018Test, AChosenHotelListsItsOwnStaysAndAllHotelsEveryOneWithACode)
{
    stay("M01", "00101", "20240714", "20240716", "김투숙", "1002");
    stay("M02", "00102", "20240714", "20240716", "김투숙", "1001");
    // A hotel code of one blank is not listed, even when all hotels are chosen.
    stay("M03", "00103", "20240714", "20240716", "김투숙", " ");
    EXPECT_EQ(search("20240715", "20240715"), (QStringList{"00101", "00102"}));
    // The code must actually take before the filtered search is meaningful.
    screen->wcbUpjangCode->setCode(QStringLiteral("1002"));
    ASSERT_EQ(screen->wcbUpjangCode->code(), QStringLiteral("1002"));
    EXPECT_EQ(search("20240715", "20240715"), (QStringList{"00101"}));
}

TEST_P(CAS018Test, RoomNumberIsPaddedToFiveDigitsOrEmptied)
{
    stay("M01", "00101", "20240715", "20240716");
    stay("M02", "00102", "20240715", "20240716");
    struct Case {
        QString typed, kept;
        QStringList rows;
    };
    // A numeric entry is padded to five digits and filters the list. An entry containing a letter
    // is emptied, so both rooms are listed.
    for (const Case &c :
         std::vector<Case>{{QStringLiteral("101"), QStringLiteral("00101"), {QStringLiteral("00101")}},
                           {QStringLiteral("10A"), QString(), {QStringLiteral("00101"), QStringLiteral("00102")}}}) {
        // Focus moves in and then out, because padding or emptying happens when the field is left.
        screen->wedRoomNo->setFocus();
        screen->wedRoomNo->setText(c.typed);
        screen->wedRsvNo->setFocus();
        EXPECT_EQ(screen->wedRoomNo->text(), c.kept);
        EXPECT_EQ(search("20240715", "20240715"), c.rows) << c.typed.toStdString();
    }
}

TEST_P(CAS018Test, PrintShowsTitleConditionAndFooter)
{
    stay("M01", "00101", "20240715", "20240716", "박투숙");
    search("20240715", "20240715");
    // F11 prints, and printedText returns the text of what was printed.
    const QString text = printedText([&] { press(screen, Qt::Key_F11); });
    EXPECT_TRUE(text.contains(QStringLiteral("투숙자 현황"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("* 유숙일자 : 20240715 ~ 20240715, 호텔구분 : 전체")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("박투숙")));
    EXPECT_TRUE(text.contains(QStringLiteral("Id : R1001")));
    QString today, disposal;
    today = GetToday();
    // The disposal date is seven days after today, in FormatDate8's format. The regex allows any
    // spacing after the label.
    disposal = AddDaysToDate(today, 7);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("폐기일자 :\\s+") + FormatDate8(disposal))));
}

NUVE_DB_TEST(CAS018Test);

} // namespace
