/*
 * Tests the search checks and the default time window of the CAS026 same-day entry screen over the
 * golf fixture. Each failing case fills the from/to dates and times and searches. It expects
 * exactly one error message and the focus left on the field at fault.
 */
#include "inquiry/CAS026.h"
#include "platform/widgets/Edits.h"
#include "tests/inquiry/GolfFixture.h"
#include "tests/support/ScreenFixture.h"

namespace
{

class CAS026Test : public OneScreenTest<GolfListTest, TfrmCAS026>
{
};

// Each case breaks one thing: a bad start date, start time 2460 with minute 60, the impossible end
// date 20260231, a two-digit end time, and a 12:00 start after an 11:59 end on the same day. The
// last case reports the range and focuses the start date.
TEST_P(CAS026Test, WindowChecksRefuseInOrder)
{
    struct Case {
        QString from, fromTime, to, toTime, message;
        const char *focused;
    };
    const QString today = daysFromToday(0);
    const QList<Case> cases{
        {QStringLiteral("2026"), QStringLiteral("0000"), today, QStringLiteral("2359"),
         QStringLiteral("시작일자을(를) 정확히 입력하십시오."), "wmeFrom"},
        {today, QStringLiteral("2460"), today, QStringLiteral("2359"),
         QStringLiteral("시간을(를) 정확히 입력하십시오."), "wmeFromTime"},
        {today, QStringLiteral("0000"), QStringLiteral("20260231"), QStringLiteral("2359"),
         QStringLiteral("종료일자을(를) 정확히 입력하십시오."), "wmeTo"},
        {today, QStringLiteral("0000"), today, QStringLiteral("99"), QStringLiteral("시간을(를) 정확히 입력하십시오."),
         "wmeToTime"},
        {today, QStringLiteral("1200"), today, QStringLiteral("1159"),
         QStringLiteral("일자 기간을 정확히 입력하십시오."), "wmeFrom"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString() + " " + c.focused);
        // The prompter is cleared for each case so that each one sees only its own message.
        prompter.clear();
        screen->wmeFrom->setText(c.from);
        screen->wmeFromTime->setText(c.fromTime);
        screen->wmeTo->setText(c.to);
        screen->wmeToTime->setText(c.toTime);
        search();
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{c.message});
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focused));
    }
}

TEST_P(CAS026Test, TheDefaultWindowRunsFromTheFirstToTheLastSecondOfToday)
{
    search();
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // Stamped 00:00:00: outside the window; 23:59:59: inside; no slot: not listed.
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("RSV_NO")),
              (QStringList{QStringLiteral("00000011"), QStringLiteral("00000014")}));
    EXPECT_TRUE(columnOf(screen->rgrGrid, QStringLiteral("GUEST_TEL_NO")).contains(QStringLiteral("033-610-1234")));
    // Filtering on status RU leaves only the RU booking.
    screen->wcbStatus->setCode(QStringLiteral("RU"));
    search();
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("GUEST_NAME")), QStringList{QStringLiteral("막차")});
}

NUVE_DB_TEST(CAS026Test);

} // namespace
