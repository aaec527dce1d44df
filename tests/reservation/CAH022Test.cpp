/*
 * Checks the screen that totals a member's comp nights. SetUp seeds two hotels' calendars with day
 * kinds and a set of comp bookings. Each test opens the screen for a member number and reads its
 * two grid rows and its remaining-nights label. The first row holds the allowance per day kind.
 * The second holds the nights used and booked, counted under the day kind of each booking's
 * check-in date. Both tests expect no prompt to be shown.
 */
#include "reservation/CAH022.h"

#include "platform/db/Query.h"
#include "platform/widgets/Grid.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QLabel>
#include <QPushButton>

namespace
{

// Comp bookings ('033') of three members in this membership year (the seed's
// period of the calendar year) and the day kinds of their check-in dates.
class CAH022Test : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Only the year part of the server date is kept, so the seeded dates fall in the current
        // year whatever day the test runs.
        year = db().serverToday().left(4);
        // The previous year, used for a booking dated before the period that must not be counted.
        const QString last = QString::number(year.toInt() - 1);
        for (const auto &[place, date, kind] : std::initializer_list<std::tuple<const char *, QString, const char *>>{
                 {"1002", year + "0301", "02"},
                 {"1002", year + "0302", "02"},
                 {"1002", year + "0710", "03"},
                 {"1002", year + "0405", "01"},
                 {"1001", year + "0406", "04"}, // only the main hotel's calendar has it
                 {"1002", year + "0407", "03"}, // both have it: the family hotel's counts
                 {"1001", year + "0407", "01"},
                 {"1002", last + "1230", "02"}}) {
            // One calendar row per tuple: hotel code, date, and the day kind in USE_CODE.
            db::Query q(db(),
                        QStringLiteral("INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, USE_CODE) VALUES (:D, :U, :K)"));
            q.setParam(QStringLiteral("D"), date);
            q.setParam(QStringLiteral("U"), QString::fromLatin1(place));
            q.setParam(QStringLiteral("K"), QString::fromLatin1(kind));
            q.execSql();
        }
        // Member 00222222 and a family number sharing its eight digits.
        booking("9900006001", "0022222200", "R", "033", year + "0301", 8);
        // This booking is under the family number ending 01 and has status U, yet it counts for
        // 0022222201. Lookups match on the first eight digits, as the expected 12 nights of kind
        // 02 (8 + 4) show.
        booking("9900006002", "0022222201", "U", "033", year + "0302", 4);
        booking("9900006003", "0022222200", "R", "033", year + "0710", 6);
        booking("9900006004", "0022222200", "C", "033", year + "0301", 5); // cancelled
        booking("9900006005", "0022222200", "R", "100", year + "0301", 3); // another guest type
        booking("9900006006", "0022222200", "R", "033", last + "1230", 5); // before the period
        // Member 00333333 booked past the allowance.
        booking("9900007001", "0033333300", "R", "033", year + "0405", 21);
        // Checks in on the day that only the main hotel's calendar lists. The expected 4 nights
        // under the fourth kind show that this date still gets kind 04, although the booking is at
        // 1002.
        booking("9900007002", "0033333300", "R", "033", year + "0406", 4);
        booking("9900007003", "0033333300", "R", "033", year + "0407", 1);
    }
    // Inserts a one-room reservation at the family hotel (1002). CHECKOUT_DATE is bound to the
    // check-in date as well, so only NIGHTS gives the stay's length.
    void booking(const char *no, const char *member, const char *status, const char *guestType, const QString &in,
                 int nights)
    {
        db::Query q(db(),
                    QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, "
                                   "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT) VALUES (:NO, :ST, :M, :GT, "
                                   "'1002', :IN, :N, :IN, 1)"));
        q.setParam(QStringLiteral("NO"), QString::fromLatin1(no));
        q.setParam(QStringLiteral("ST"), QString::fromLatin1(status));
        q.setParam(QStringLiteral("M"), QString::fromLatin1(member));
        q.setParam(QStringLiteral("GT"), QString::fromLatin1(guestType));
        q.setParam(QStringLiteral("IN"), in);
        q.setParam(QStringLiteral("N"), nights);
        q.execSql();
    }
    // Reads the first six cells of a row: the label column, the four day kinds and the total.
    static QStringList row(const widgets::Grid *grid, int r)
    {
        QStringList out;
        for (int c = 0; c < 6; ++c)
            out << grid->text(r, c);
        return out;
    }

    ScriptedPrompter prompter;
    QString year;
};

TEST_P(CAH022Test, CountsTheMembersCompNightsByDayKindAgainstTheAllowance)
{
    struct Case {
        const char *member;
        QStringList used;
        const char *remain;
    };
    // For 0022222201, kind 02 has 8 + 4 = 12 and kind 03 has 6, so 18 are used and 20 - 18 = 2
    // remain. For 0033333300, 21 + 1 + 4 = 26 are used, so 20 - 26 = -6. A member with no bookings
    // shows blanks and the full 20.
    const Case cases[] = {
        {"0011111100", {"사용및예약", "", "", "", "", ""}, "20"},
        {"0022222201", {"사용및예약", "0", "12", "6", "0", "18"}, "2"},
        {"0033333300", {"사용및예약", "21", "0", "1", "4", "26"}, "-6"},
    };
    for (const Case &c : cases) {
        TfrmCAH022 p;
        p.MemberNo = QString::fromLatin1(c.member);
        ASSERT_TRUE(showActive(&p));
        ASSERT_EQ(p.rgrGrid->rowCount(), 2) << c.member;
        // The allowance row is the same for every member.
        EXPECT_EQ(row(p.rgrGrid, 0), (QStringList{"규정일수", "0", "14", "6", "0", "20"})) << c.member;
        EXPECT_EQ(row(p.rgrGrid, 1), c.used) << c.member;
        EXPECT_EQ(p.lbl_remain->text(), QString::fromLatin1(c.remain)) << c.member;
        // After the search, focus lands on the close button.
        EXPECT_EQ(QApplication::focusWidget(), p.bbtClose) << c.member;
    }
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_P(CAH022Test, ShownModallyItOffersOnlySearchAndClose)
{
    TfrmCAH022 p;
    p.MemberNo = QStringLiteral("0022222200");
    // Runs while exec() holds its event loop. It returns -1 if F12 left the dialog open, otherwise
    // the dialog's result.
    prompter.onModal = [&](QDialog &dialog) {
        EXPECT_TRUE(showActive(&dialog));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("frmCAH022"));
        for (QPushButton *b : {p.bbtSave, p.bbtCancel, p.bbtAdd, p.bbtDelete})
            EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
        EXPECT_FALSE(p.rgrGrid->isEditable());
        // This is the same count as for 0022222201 above, since the eight-digit member part is
        // shared.
        EXPECT_EQ(p.lbl_remain->text(), QStringLiteral("2"));
        press(&p, Qt::Key_F12);
        return dialog.isVisible() ? -1 : dialog.result();
    };
    // F12 closes without accepting, so exec() reports Rejected.
    EXPECT_EQ(p.exec(), QDialog::Rejected);
}

NUVE_DB_TEST(CAH022Test);

} // namespace
