/*
 * Checks the printed output of three golf list screens, CAS024, CAS020 and CAS026, against the
 * shared golf fixture. Each test opens a shown screen, searches with F3 and compares grid columns.
 * It then prints with F11 into a PDF whose text printedText returns. The assertions therefore
 * check what appears on paper, including masked phone numbers and the filter line.
 */
#include "inquiry/CAS024.h"
#include "inquiry/CAS020.h"
#include "inquiry/CAS026.h"
#include "platform/widgets/Edits.h"
#include "tests/inquiry/GolfFixture.h"
#include "tests/support/PdfText.h"

#include <memory>

namespace
{

// The reservation list and its every-status twin, with their shared print.
class GolfListPrintTest : public GolfListTest
{
protected:
    // Screens are opened shown, at 1000 by 600.
    template <class Screen> std::unique_ptr<Screen> open() { return shownScreen<Screen>(1000, 600); }
    // Points the screen's PdfPath at the path printedText supplies and presses F11. printedText
    // then returns the page text.
    template <class Screen> static QString print(Screen &screen)
    {
        return printedText([&](const QString &path) {
            screen.PdfPath = path;
            press(&screen, Qt::Key_F11);
        });
    }
};

TEST_P(GolfListPrintTest, TheFullListShowsEveryStatusAndTheGuestPhone)
{
    auto screen = open<TfrmCAS024>();
    press(screen.get(), Qt::Key_F3);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // The cancelled one is listed too; the one without a slot still is not.
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("RSV_NO")),
              (QStringList{QStringLiteral("00000011"), QStringLiteral("00000012"), QStringLiteral("00000014")}));
    EXPECT_EQ(screen->rgrGrid->columnIndex(QStringLiteral("MOBILE_NO")), -1);
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("GUEST_TEL_NO")).first(), QStringLiteral("033-610-1234"));

    const QString page = print(*screen);
    EXPECT_TRUE(page.contains(QStringLiteral("골프 예약자"))) << page.toStdString();
    // On paper the phone keeps its first three digits and every other character becomes a star.
    EXPECT_TRUE(page.contains(QStringLiteral("033********"))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("610-1234")));
    EXPECT_TRUE(page.contains(QStringLiteral("취소객")));
    EXPECT_TRUE(page.contains(QStringLiteral("Id : D0001")));
}

TEST_P(GolfListPrintTest, TheReservationListPrintsItsConditionAndRowsWithoutAPhone)
{
    auto screen = open<TfrmCAS020>();
    screen->wcbCourse->setCode(QStringLiteral("IC"));
    press(screen.get(), Qt::Key_F3);
    ASSERT_EQ(screen->rgrGrid->rowCount(), 1);
    const QString page = print(*screen);
    // The expected filter line is built from the screen's own unmasked dates, so it matches
    // whatever range the fixture set.
    const QString condition = QStringLiteral("* 내장일자 : ") + screen->wmeFrom->unmaskedText() +
                              QStringLiteral(" ~ ") + screen->wmeTo->unmaskedText() + QStringLiteral(", 코스구분 : IC");
    EXPECT_TRUE(page.contains(condition)) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("박골프")));
    EXPECT_TRUE(page.contains(QStringLiteral("창가 2인"))); // the remarks line
    EXPECT_FALSE(page.contains(QStringLiteral("033*")));    // the list's statement has no guest phone
    EXPECT_FALSE(page.contains(QStringLiteral("막차")));    // OC, filtered out as on the screen
}

TEST_P(GolfListPrintTest, TheSameDayEntriesPrintTheirWindowAndAMaskedPhone)
{
    auto screen = open<TfrmCAS026>();
    press(screen.get(), Qt::Key_F3);
    ASSERT_EQ(screen->rgrGrid->rowCount(), 2);
    const QString today = daysFromToday(0);
    const QString page = print(*screen);
    EXPECT_TRUE(page.contains(QStringLiteral("골프 당일 예약 내역"))) << page.toStdString();
    // The default window spans today from 00:00 to 23:59, with both selection boxes set to all.
    EXPECT_TRUE(page.contains(QStringLiteral("* 입력일시 : ") + today + QStringLiteral("(00:00) ~ ") + today +
                              QStringLiteral("(23:59), 예약구분 : 전체, 상태 : 전체")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("033********")));
    EXPECT_FALSE(page.contains(QStringLiteral("610-1234")));
    EXPECT_TRUE(page.contains(QStringLiteral("막차")));
}

NUVE_DB_TEST(GolfListPrintTest);

} // namespace
