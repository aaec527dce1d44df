/*
 * Prints three reservation list screens to PDF through printedText, then checks the title, the
 * condition line, the rows and a shared footer. The fixture seeds one reservation with a mobile
 * and a phone and records its history. It sets shared::EmpNo so the footer names the printing
 * employee, and TearDown clears it. Each test shows its screen, types a period, searches with F3
 * and prints with F11. expectFooter then checks the employee id, the disposal day seven days ahead
 * and that no phone digits are shown.
 */
#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Utils.h"
#include "inquiry/CAS011.h"
#include "inquiry/CAS013.h"
#include "inquiry/CAS016.h"
#include "platform/widgets/Edits.h"
#include "server/ReservationHistory.h"
#include "tests/support/ListFixture.h"
#include "tests/support/PdfText.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"

#include <QRegularExpression>

#include <memory>

namespace
{

// The prints of the history, the arrivals and the same-day entries: each
// shows its title, its condition line and the rows, masks any phone, and
// carries the printing employee and the disposal day.
class ListPrintsTest : public DbTest
{
protected:
    QStringList seeds() const override { return {QStringLiteral("framework"), QStringLiteral("lookups")}; }
    void SetUp() override
    {
        DbTest::SetUp();
        // The footer's "Id : R1001" comes from this value, so it must be set before any print.
        shared::EmpNo = QStringLiteral("R1001");
        db().exec(QStringLiteral(
            "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('B0001', '99', '비회원', 'Y')"));
        addReservation(db(), {.rsvNo = QStringLiteral("9900000001"),
                              .guest = QStringLiteral("홍투숙"),
                              .mobile = QStringLiteral("010-9876-5432"),
                              .uDate = QStringLiteral("2024-07-15 09:30:00")});
        // The UPDATE has no WHERE clause, so it sets the phone on every CA010MS row; only the one
        // seeded reservation exists here.
        db().exec(QStringLiteral("UPDATE CA010MS SET GUEST_TEL_NO = '02-555-7788'"));
        // The history is recorded after the phone update, so it runs on the reservation as
        // updated.
        server::recordReservationHistory(db(), QStringLiteral("9900000001"));
    }
    void TearDown() override
    {
        // Cleared so the employee number does not carry into later tests.
        shared::EmpNo.clear();
        DbTest::TearDown();
    }
    void expectFooter(const QString &text)
    {
        EXPECT_TRUE(text.contains(QStringLiteral("Id : R1001"))) << text.toStdString();
        QString today, disposal;
        today = GetToday();
        // The disposal day is today plus 7, e.g. 20240715 gives 20240722. The regex allows any
        // spacing that the -layout text puts after the label.
        disposal = AddDaysToDate(today, 7);
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("폐기일자 :\\s+") + FormatDate8(disposal))));
        // The mobile's 9876 and the phone's 7788 must appear nowhere in the printed text.
        EXPECT_FALSE(text.contains(QStringLiteral("9876")));
        EXPECT_FALSE(text.contains(QStringLiteral("7788")));
    }
    ScriptedPrompter prompter;
};

TEST_P(ListPrintsTest, HistoryPrint)
{
    TfrmCAS011 screen;
    ASSERT_TRUE(showActive(&screen));
    screen.wmeCheckDateFrom->setText(QStringLiteral("20240710"));
    screen.wmeCheckDateTo->setText(QStringLiteral("20240711"));
    press(&screen, Qt::Key_F3);
    const QString text = printedText([&] { press(&screen, Qt::Key_F11); });
    EXPECT_TRUE(text.contains(QStringLiteral("호텔예약 HISTORY"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("* 입실/유숙 : 20240710 ~ 20240711, 예약번호 : ")));
    // The history row prints the 8-digit number with a "-1" suffix.
    EXPECT_TRUE(text.contains(QStringLiteral("00000001-1")));
    expectFooter(text);
}

TEST_P(ListPrintsTest, ArrivalsPrintMasksTheMobile)
{
    TfrmCAS013 screen;
    ASSERT_TRUE(showActive(&screen));
    screen.wmeCheckDateFrom->setText(QStringLiteral("20240710"));
    screen.wmeCheckDateTo->setText(QStringLiteral("20240710"));
    press(&screen, Qt::Key_F3);
    const QString text = printedText([&] { press(&screen, Qt::Key_F11); });
    EXPECT_TRUE(text.contains(QStringLiteral("도착 예정자"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("* 입실일자 : 20240710 ~ 20240710, 호텔구분 : ")));
    EXPECT_TRUE(text.contains(QStringLiteral("투숙/신청자명 : , 예약번호 : ")));
    EXPECT_TRUE(text.contains(QStringLiteral("홍투숙")));
    // Only the mobile's first three digits stay readable.
    EXPECT_TRUE(text.contains(QStringLiteral("010********")));
    EXPECT_TRUE(text.contains(QStringLiteral("Tot : 1")));
    expectFooter(text);
}

TEST_P(ListPrintsTest, SameDayPrintMasksThePhone)
{
    TfrmCAS016 screen;
    ASSERT_TRUE(showActive(&screen));
    screen.wcbUpjangCode->selectFirst();
    // Both ends equal the day of the seeded uDate, 2024-07-15 09:30.
    screen.wmeDateFrom->setText(QStringLiteral("20240715"));
    screen.wmeDateTo->setText(QStringLiteral("20240715"));
    press(&screen, Qt::Key_F3);
    const QString text = printedText([&] { press(&screen, Qt::Key_F11); });
    EXPECT_TRUE(text.contains(QStringLiteral("호텔 당일 예약 내역"))) << text.toStdString();
    // The typed days are printed as 00:00 on the first day through 23:59 on the last.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("입력일시 : 2024-07-15 00:00\\s+~ 2024-07-15 23:59"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("입실일자 : 전 체")));
    EXPECT_TRUE(text.contains(QStringLiteral("02-********")));
    EXPECT_TRUE(text.contains(QStringLiteral("Cnt : 1")));
    expectFooter(text);
}

NUVE_DB_TEST(ListPrintsTest);

} // namespace
