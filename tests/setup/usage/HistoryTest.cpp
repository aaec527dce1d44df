/*
 * Tests the usage history screen TfrmCDS010. SetUp seeds allowances, code names and colours, stays
 * M1 to M6 with their charges, and three reservations, and then shows the screen. search enters
 * the member, leaves the field, sets the period from 20260301 to 20260331 and presses F3. Results
 * are read back by field name through column.
 */
#include "platform/widgets/Edits.h"
#include "setup/usage/CDS010.h"
#include "tests/setup/usage/UsageFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GridColumn.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace
{

class HistoryTest : public UsageTest
{
protected:
    void SetUp() override
    {
        UsageTest::SetUp();
        allowances();
        // Code-table names: DA001 '2' is shown in CHECKIN_VIEW, and C0019 '1' is shown as
        // USER_CODE_NAME.
        exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('DA001', '2', '조기입실'), "
             "('C0019', '1', '본인')");
        // The colours are written in two notations: '$00FFE6F5' and a plain decimal.
        exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM4) VALUES "
             "('C0013', '01', '주중', 'Y', '$00FFE6F5'), ('C0013', '02', '주말', 'Y', '65280')");
        // Only five rows are listed, in check-in order: M4, the "N" reservation, M1, M3 and
        // reservation 9900000010. M5 and M6 do not appear.
        stay("M1", "1234567801", "20260305", "20260308");
        stay("M3", "1234567800", "20260309", "20260309"); // a day's stay
        stay("M4", "1234567801", "20260302", "20260303");
        exec("UPDATE DA010MS SET CHECKIN_TYPE = '2', USER_CODE = '1' WHERE MANAGE_NO = 'M4'");
        stay("M5", "1234567801", "20260306", "20260307");
        exec("UPDATE DA010MS SET GUEST_TYPE = '999' WHERE MANAGE_NO = 'M5'"); // no guest-type name
        stay("M6", "1234567801", "20260320", "20260321");                     // no calendar day
        // Charges on the day before check-in or on the check-out day are left out, except before
        // an early check-in. So M1 gives 50000 + 50000 + 60000 = 160000, and M4 (early) gives
        // 30000 + 30000 = 60000, counted from the 1st.
        const char *charges[][3] = {
            {"M1", "20260304", "9"},     {"M1", "20260305", "50000"}, {"M1", "20260306", "50000"},
            {"M1", "20260307", "60000"}, {"M1", "20260308", "9"},     {"M3", "20260309", "40000"},
            {"M4", "20260301", "30000"}, {"M4", "20260302", "30000"}, {"M4", "20260303", "9"}};
        for (const auto &c : charges)
            db().exec(QStringLiteral("INSERT INTO DA030MS (UPJANG_CODE, MANAGE_NO, TASK_DATE, RSV_NO, UNIT_AMT) "
                                     "VALUES ('1002', '%1', '%2', '9900000001', %3)")
                          .arg(QString::fromLatin1(c[0]), QString::fromLatin1(c[1]), QString::fromLatin1(c[2])));
        // A pending reservation with two rooms and two nights charged at 100000 each. It is listed
        // with 200000, ROOM_CNT 2 and RSV_NO shown as its last eight digits.
        reservation("9900000010", "20260309", "20260311", 2);
        exec("INSERT INTO CA011DT (RSV_NO, USE_DATE, USE_AMT) VALUES ('9900000010', '20260309', 100000), "
             "('9900000010', '20260310', 100000)");
        reservation("9900000011", "20260304", "20260305", 1, "N");
        reservation("9900000012", "20260305", "20260306", 1, "R", "Y"); // arrived: listed by its stay only
        // The screen is created only after all the data is seeded.
        screen.reset(new TfrmCDS010);
        screen->resize(1400, 800);
        ASSERT_TRUE(showActive(screen.get()));
    }
    void TearDown() override
    {
        screen.reset();
        UsageTest::TearDown();
    }
    void search(const QString &member)
    {
        screen->wedMember->setFocus();
        screen->wedMember->setText(member);
        screen->wcbAnnual->setFocus();
        screen->wmeDateFrom->setText(QStringLiteral("20260301"));
        screen->wmeDateTo->setText(QStringLiteral("20260331"));
        press(screen.get(), Qt::Key_F3);
    }
    // Returns the named field's value for every row of the result grid, top to bottom.
    QStringList column(const char *field) const { return gridColumn(*screen->rgrGrid, QString::fromLatin1(field)); }
    std::unique_ptr<TfrmCDS010> screen;
};

TEST_P(HistoryTest, ListsTheMembershipsStaysAndPendingReservations)
{
    // Before any search, the "from" date stands at the start of the period.
    EXPECT_EQ(screen->wmeDateFrom->unmaskedText(), QStringLiteral("20260101")); // the period's range
    search(QStringLiteral("1234567801"));
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(column("STATUS_NAME"), (QStringList{QStringLiteral("입실"), QStringLiteral("N/S"), QStringLiteral("입실"),
                                                  QStringLiteral("입실"), QStringLiteral("예약")}));
    EXPECT_EQ(column("CHECKIN_VIEW"),
              (QStringList{QStringLiteral("2026-03-02,조기입실"), QStringLiteral("2026-03-04"),
                           QStringLiteral("2026-03-05"), QStringLiteral("2026-03-09"), QStringLiteral("2026-03-09")}));
    EXPECT_EQ(column("NIGHTS"), (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("3"),
                                             QStringLiteral("1"), QStringLiteral("2")}));
    // Early check-in from the day before; a day's stay on its own day.
    EXPECT_EQ(column("ROOM_AMT"), (QStringList{QStringLiteral("60000"), QStringLiteral("0"), QStringLiteral("160000"),
                                               QStringLiteral("40000"), QStringLiteral("200000")}));
    // text holds the raw 160000, while displayText adds the thousands separator.
    EXPECT_EQ(screen->rgrGrid->displayText(2, screen->rgrGrid->columnIndex(QStringLiteral("ROOM_AMT"))),
              QStringLiteral("160,000"));
    EXPECT_EQ(column("ROOM_CNT"), (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                                               QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(column("MEMBER_NO")[3], QStringLiteral("1234567800"));
    EXPECT_EQ(column("RSV_NO")[4], QStringLiteral("00000010"));
    EXPECT_EQ(column("USER_CODE_NAME")[0], QStringLiteral("본인"));
    // The check-in painted by its kind of day, as the code table keeps its
    // colours ($00BBGGRR).
    auto *grid = screen->rgrGrid;
    // '$00FFE6F5' read as $00BBGGRR gives blue FF, green E6 and red F5. Column 5 of rows 0 and 4
    // gets that colour; column 4 does not.
    const QColor weekday(0xF5, 0xE6, 0xFF);
    EXPECT_EQ(grid->cellColour(0, 5), weekday);
    EXPECT_EQ(grid->cellColour(4, 5), weekday);
    EXPECT_NE(grid->cellColour(0, 4), weekday);
    ASSERT_TRUE(screen->rgrUseDay->isVisible());
    EXPECT_EQ(screen->rgrUseDay->text(0, 1), QStringLiteral("20"));
}

// Each case breaks one field: a short "from" date, a short "to" date, a reversed period, or an
// empty member. Each must show exactly the message for that field.
TEST_P(HistoryTest, ChecksItsFieldsInOrder)
{
    struct Case {
        const char *from, *to, *member, *message;
    };
    for (const Case &c : {Case{"2026", "20260331", "1234567801", "입실일자을(를) 정확히 입력하십시오."},
                          Case{"20260301", "202603", "1234567801", "입실일자을(를) 정확히 입력하십시오."},
                          Case{"20260331", "20260301", "1234567801", "일자 기간을 정확히 입력하십시오."},
                          Case{"20260301", "20260331", "", "회원번호을(를) 정확히 입력하십시오."}}) {
        prompter.clear();
        // The dates first: the last case's refusal left the focus in one,
        // which would refuse its old value when left.
        screen->wmeDateFrom->setText(QString::fromLatin1(c.from));
        screen->wmeDateTo->setText(QString::fromLatin1(c.to));
        screen->wedMember->setFocus();
        screen->wedMember->setText(QString::fromLatin1(c.member));
        screen->wcbAnnual->setFocus();
        press(screen.get(), Qt::Key_F3);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QString::fromUtf8(c.message)}) << c.from;
    }
}

// F11 prints to PrintPdfPath. pdftotext -layout turns the PDF into text on stdout, which must hold
// the title, the formatted amount and the user id.
TEST_P(HistoryTest, PrintsTheListWithItsCondition)
{
    search(QStringLiteral("1234567801"));
    QTemporaryDir dir;
    screen->PrintPdfPath = dir.filePath(QStringLiteral("cdp010.pdf"));
    press(screen.get(), Qt::Key_F11);
    ASSERT_TRUE(QFileInfo::exists(screen->PrintPdfPath));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), screen->PrintPdfPath, QStringLiteral("-")});
    ASSERT_TRUE(runsToEnd(text));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("회원 사용 실적 조회"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("160,000"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Id : U1001"))) << out.toStdString();
}

NUVE_DB_TEST(HistoryTest);

} // namespace
