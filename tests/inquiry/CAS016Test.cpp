/*
 * Tests the inquiry of reservations by the time they were last changed. SetUp adds five two-room
 * reservations, each changed at a set moment by a known employee or by an unknown one. search()
 * types a date and HHMM time for each end of the window, clears the prompter, presses F3, and
 * returns the sorted last digit of each listed number. The tests check the edges of the window, a
 * window across midnight, the footers, and the refusal messages for bad input.
 */
#include "inquiry/CAS016.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/ListFixture.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"

namespace
{

class CAS016Test : public DbTest
{
protected:
    QStringList seeds() const override { return {QStringLiteral("framework"), QStringLiteral("lookups")}; }
    void SetUp() override
    {
        DbTest::SetUp();
        const auto changed = [&](const char *no, const char *when, const char *emp) {
            addReservation(db(), {.rsvNo = QString::fromLatin1(no),
                                  .roomCnt = 2,
                                  .uEmpNo = QString::fromLatin1(emp),
                                  .uDate = QString::fromLatin1(when)});
        };
        // Reservation 1 is changed at exactly 09:30:00 and reservation 2 thirty seconds later.
        // Reservation 3 is changed just before midnight and reservation 4 just after. Reservation
        // 5 is changed by an employee who does not exist.
        changed("9900000001", "2024-07-15 09:30:00", "R1001");
        changed("9900000002", "2024-07-15 09:30:30", "R1001");
        changed("9900000003", "2024-07-15 23:30:00", "R1002");
        changed("9900000004", "2024-07-16 00:30:00", "R1001");
        changed("9900000005", "2024-07-15 12:00:00", "NOBODY");
        screen = new TfrmCAS016;
        ASSERT_TRUE(showActive(screen));
    }
    void TearDown() override
    {
        delete screen;
        DbTest::TearDown();
    }
    QStringList search(const char *dateFrom, const char *timeFrom, const char *dateTo, const char *timeTo)
    {
        screen->wmeDateFrom->setText(QString::fromLatin1(dateFrom));
        screen->wmeTimeFrom->setText(QString::fromLatin1(timeFrom));
        screen->wmeDateTo->setText(QString::fromLatin1(dateTo));
        screen->wmeTimeTo->setText(QString::fromLatin1(timeTo));
        prompter.clear();
        press(screen, Qt::Key_F3);
        QStringList rows;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r)
            rows << screen->rgrGrid->text(r, QStringLiteral("RSV_NO")).right(1);
        rows.sort();
        return rows;
    }
    ScriptedPrompter prompter;
    TfrmCAS016 *screen = nullptr;
};

TEST_P(CAS016Test, WindowRunsFromSecondOneToSecondFiftyNine)
{
    // A window of 0930 to 0930 covers 09:30:01 to 09:30:59. That catches reservation 2 at 09:30:30
    // but misses reservation 1 at 09:30:00.
    EXPECT_EQ(search("20240715", "0930", "20240715", "0930"), QStringList{QStringLiteral("2")});
    // Across midnight; a change by an unknown employee is not listed.
    EXPECT_EQ(search("20240715", "2300", "20240716", "0100"), (QStringList{QStringLiteral("3"), QStringLiteral("4")}));
    // The footers show 2 rows and 4 rooms (2 rooms each).
    EXPECT_EQ(screen->rgrGridFooters.footerText(TfrmCAS016::FooterCol::RsvNo), QStringLiteral("2"));
    EXPECT_EQ(screen->rgrGridFooters.footerText(TfrmCAS016::FooterCol::RoomCnt), QStringLiteral("4"));
    // The whole day gives 1, 2 and 3. Reservation 4 falls on the next day, and reservation 5 is
    // changed by the unknown employee.
    EXPECT_EQ(search("20240715", "0000", "20240715", "2359"),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

TEST_P(CAS016Test, RefusesBadTimesAndAReversedWindow)
{
    struct Case {
        const char *timeFrom, *dateTo, *timeTo;
        QString message;
    };
    // Hour 24 and minute 60 are rejected as bad times. A window from 2300 back to 0100 on the same
    // day is rejected as reversed.
    for (const Case &c :
         std::vector<Case>{{"2400", "20240715", "2359", QStringLiteral("시간을(를) 정확히 입력하십시오.")},
                           {"0000", "20240715", "1260", QStringLiteral("시간을(를) 정확히 입력하십시오.")},
                           {"2300", "20240715", "0100", QStringLiteral("일자 기간을 정확히 입력하십시오.")}}) {
        search("20240715", c.timeFrom, c.dateTo, c.timeTo);
        // Only error-kind prompts are compared. The from-time is streamed so that a failure names
        // its case.
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{c.message}) << c.timeFrom;
    }
    // Focus returns to the from-date after a refusal; this is checked after the last case.
    EXPECT_EQ(QApplication::focusWidget(), screen->wmeDateFrom);
}

NUVE_DB_TEST(CAS016Test);

} // namespace
