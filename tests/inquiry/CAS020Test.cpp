#include "inquiry/CAS020.h"
#include "platform/widgets/Edits.h"
#include "tests/inquiry/GolfFixture.h"

namespace
{

class CAS020Test : public GolfListTest
{
protected:
    void SetUp() override
    {
        GolfListTest::SetUp();
        screen = new TfrmCAS020;
        screen->resize(1000, 600);
        ASSERT_TRUE(showActive(screen));
    }
    void TearDown() override
    {
        delete screen;
        GolfListTest::TearDown();
    }
    void search() { press(screen, Qt::Key_F3); }

    TfrmCAS020 *screen = nullptr;
};

TEST_P(CAS020Test, ABadPeriodIsRefusedWithTheManagementDateMessage)
{
    screen->wmeFrom->setText(QStringLiteral("20261340"));
    search();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("관리일자을(를) 정확히 입력하십시오.")});
    EXPECT_EQ(QApplication::focusWidget(), screen->wmeFrom);
    prompter.clear();
    screen->wmeFrom->setText(daysFromToday(2));
    screen->wmeTo->setText(daysFromToday(1));
    search();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QStringLiteral("일자 기간을 정확히 입력하십시오.")});
}

TEST_P(CAS020Test, ListsBookedReservationsWithASlotOnceEach)
{
    search();
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // Cancelled (RC) and slotless reservations stay out; a time laid out in two parts gives one row.
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("RSV_NO")),
              (QStringList{QStringLiteral("00000011"), QStringLiteral("00000014")}));
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("REMARKS")).first(), QStringLiteral("창가 2인"));
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("COME_TIME")),
              (QStringList{QStringLiteral("07:30"), QStringLiteral("08:00")}));
    EXPECT_TRUE(columnOf(screen->rgrGrid, QStringLiteral("U_DATE")).first().endsWith(QStringLiteral(", 한예림")));

    screen->wcbCourse->setCode(QStringLiteral("IC"));
    screen->wedName->setText(QStringLiteral("박"));
    search();
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("GUEST_NAME")), QStringList{QStringLiteral("박골프")});
}

NUVE_DB_TEST(CAS020Test);

} // namespace
