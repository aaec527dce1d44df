#include "framework/lookups/CAH014.h"
#include "tests/support/GolfFixture.h"

#include <QDialog>
#include <QToolButton>

namespace
{

class CAH014Test : public GolfFixture
{
protected:
    struct Outcome {
        int result = -1;
        QString useDate, comeTime, courseCode, status;
    };

    // Opens the picker for a day; act runs on it while it is shown.
    Outcome pick(const QString &day, const std::function<void(TfrmCAH014 &)> &act)
    {
        TfrmCAH014 popup;
        popup.UseDate = day;
        popup.ComeTime = QStringLiteral("stale");
        prompter.onModal = [&](QDialog &d) {
            d.show();
            QCoreApplication::processEvents();
            act(popup);
            return d.result();
        };
        Outcome o;
        o.result = popup.ShowModal();
        o.useDate = popup.UseDate;
        o.comeTime = popup.ComeTime;
        o.courseCode = popup.CourseCode;
        o.status = popup.statusMessage();
        return o;
    }

    static void chooseCell(TfrmCAH014 &p, int row, int col)
    {
        p.rgrGrid->setCurrentCell(row, col);
        keyOn(p.rgrGrid, Qt::Key_Space);
    }
};

// Only free ("RP", "RI") slots of the slot-text columns are chosen; the
// chosen slot's day, time and course come back with OK.
TEST_P(CAH014Test, OffersOnlyFreeSlotsOfTheSlotColumns)
{
    const QString day = date(3);
    ASSERT_FALSE(book(db(), day, QStringLiteral("0600"), QStringLiteral("0012345600")).isEmpty());
    exec("UPDATE CX032MS SET STATUS_CODE = 'RI' WHERE TEE_TIME = '1100' AND COURSE_CODE = 'OC'");
    const struct {
        int col;
        const char *time, *course; // expected; nullptr: nothing chosen
    } cases[] = {
        {4, nullptr, nullptr}, // 0600 IC, booked
        {2, nullptr, nullptr}, // a time column
        {3, nullptr, nullptr}, // a hidden status column
        {8, "0600", "OC"},     // part 1 OC, free
        {16, "1100", "OC"},    // part 2 OC, "RI"
        {24, "1600", "OC"},    // part 3 OC
        {12, "1100", "IC"},
    };
    for (const auto &c : cases) {
        const Outcome o = pick(day, [&](TfrmCAH014 &p) {
            ASSERT_GT(p.rgrGrid->rowCount(), 0);
            EXPECT_EQ(p.rgrGrid->text(0, 0), day);
            chooseCell(p, 0, c.col);
        });
        if (!c.time) {
            EXPECT_EQ(o.result, int(QDialog::Rejected)) << c.col;
            EXPECT_TRUE(o.comeTime.isEmpty()) << "emptied when shown";
            continue;
        }
        EXPECT_EQ(o.result, int(QDialog::Accepted)) << c.col;
        EXPECT_EQ(o.useDate, day);
        EXPECT_EQ(o.comeTime, QString::fromLatin1(c.time));
        EXPECT_EQ(o.courseCode, QString::fromLatin1(c.course));
    }
}

// A past day is refused first, wherever the click lands; 종료 returns nothing.
TEST_P(CAH014Test, PastDayIsRefusedAndCloseReturnsNothing)
{
    Outcome o = pick(date(-1), [](TfrmCAH014 &p) { chooseCell(p, 0, 2); });
    EXPECT_EQ(o.result, int(QDialog::Rejected));
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QStringLiteral("이전 일자는 입력할 수 없습니다.")});

    prompter.clear();
    o = pick(date(0), [](TfrmCAH014 &p) { chooseCell(p, 0, 8); });
    EXPECT_EQ(o.result, int(QDialog::Accepted)) << "today is accepted";
    EXPECT_TRUE(prompter.texts().isEmpty());

    o = pick(date(1), [](TfrmCAH014 &p) {
        p.rgrGrid->setCurrentCell(0, 8);
        keyOn(p.rgrGrid, Qt::Key_F12);
    });
    EXPECT_EQ(o.result, int(QDialog::Rejected));
    EXPECT_TRUE(o.comeTime.isEmpty());
}

// The arrows step a day and search again; a day without a sheet shows an
// empty grid and says so; a state without a colour paints white.
TEST_P(CAH014Test, DayStepsEmptyDaysAndColours)
{
    exec("UPDATE ZX010MS SET ITEM3 = NULL WHERE HEAD = 'C0103' AND DETAIL = 'RB'");
    exec("UPDATE CX032MS SET STATUS_CODE = 'RB' WHERE TEE_TIME = '0600' AND COURSE_CODE = 'OC'");
    const QString last = QDate(today.year() + 1, 12, 31).toString(QStringLiteral("yyyyMMdd"));
    const Outcome o = pick(last, [&](TfrmCAH014 &p) {
        EXPECT_EQ(p.rgrGridDrawCell(0, 8), QColor(Qt::white));
        EXPECT_EQ(p.rgrGridDrawCell(0, 4), QColor(0xF6, 0xF6, 0xF2)) << "RP's $00F2F6F6";
        EXPECT_FALSE(p.rgrGridDrawCell(0, 2).isValid()) << "times keep the grid's colour";
        p.bbtTeeOffRight->click();
        EXPECT_EQ(p.wmeUseDate->unmaskedText(), QDate(today.year() + 2, 1, 1).toString(QStringLiteral("yyyyMMdd")));
        EXPECT_EQ(p.rgrGrid->rowCount(), 0);
        p.bbtTeeOffLeft->click();
        EXPECT_EQ(p.rgrGrid->rowCount(), 12) << "one line per tee time of the longest part";
        p.bbtTeeOffRight->click();
    });
    EXPECT_EQ(o.status, QStringLiteral("조회할 내용이 없습니다."));
}

NUVE_DB_TEST(CAH014Test);

} // namespace
