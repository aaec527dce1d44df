#include "inquiry/CAS021.h"
#include "platform/widgets/Edits.h"
#include "tests/inquiry/GolfFixture.h"
#include "tests/support/PdfText.h"
#include "tests/support/ScreenFixture.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

namespace
{

// Three changes of one reservation, one of another outside the period, and
// a header row (KEY_SEQ 0) that is never listed.
class CAS021Test : public OneScreenTest<GolfListTest, TfrmCAS021>
{
protected:
    void seedBeforeScreen() override
    {
        addChange(QStringLiteral("9900000011"), 0, QStringLiteral("RR"), daysFromToday(1));
        addChange(QStringLiteral("9900000011"), 1, QStringLiteral("RR"), daysFromToday(1));
        addChange(QStringLiteral("9900000011"), 2, QStringLiteral("RU"), daysFromToday(1));
        addChange(QStringLiteral("9900000011"), 3, QStringLiteral("RC"), daysFromToday(2));
        addChange(QStringLiteral("9900000012"), 1, QStringLiteral("RR"), daysFromToday(60));
    }
    void addChange(const QString &rsvNo, int keySeq, const QString &status, const QString &day)
    {
        db::Query q(db(), QStringLiteral("INSERT INTO CA020MH (RSV_NO, KEY_SEQ, STATUS_CODE, MEMBER_NO, CHARGE_GUBUN, "
                                         "COME_DATE, COME_TIME, COURSE_CODE, GUEST_NAME, ACCEPT_NAME, ACCEPT_TEL_NO, "
                                         "RSV_WAY, REMARKS, U_EMP_NO, U_DATE) VALUES (:R, :K, :S, '1234567800', 'G1', "
                                         ":D, '0730', 'IC', '박골프', '최신청', '010-9999-0000', '01', :REM, 'R1001', "
                                         "'2026-12-01 09:05:00')"));
        q.setParam(QStringLiteral("R"), rsvNo);
        q.setParam(QStringLiteral("K"), keySeq);
        q.setParam(QStringLiteral("S"), status);
        q.setParam(QStringLiteral("D"), day);
        q.setParam(QStringLiteral("REM"), QStringLiteral("변경\r\n요청"));
        q.execSql();
    }
};

TEST_P(CAS021Test, ListsEveryChangeAsItsOwnRow)
{
    search();
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("RSV_NO")),
              (QStringList{QStringLiteral("00000011-1"), QStringLiteral("00000011-2"), QStringLiteral("00000011-3")}));
    const int row = screen->rgrGrid->rowCount() - 1;
    EXPECT_TRUE(screen->rgrGrid->text(row, screen->rgrGrid->columnIndex(QStringLiteral("RSV_INFO")))
                    .endsWith(QStringLiteral(" 07:30,IC")));
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("U_DATE")).first(), QStringLiteral("12/01 09:05 한예림"));
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("REMARKS")).first(), QStringLiteral("변경 요청"));
    EXPECT_FALSE(screen->wcbCourse->isVisible());
}

TEST_P(CAS021Test, TheNumberTypedWithItsPrefixIsShownShortAndFilters)
{
    screen->wmeFrom->setText(daysFromToday(0));
    screen->wmeTo->setText(daysFromToday(90));
    screen->wedRsvNo->setFocus();
    screen->wedRsvNo->setText(QStringLiteral("9900000012"));
    screen->wmeFrom->setFocus(); // leaving the field shows the eight digits
    EXPECT_EQ(screen->wedRsvNo->text(), QStringLiteral("00000012"));
    search();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 1);
    EXPECT_EQ(screen->rgrGrid->text(0, 0), QStringLiteral("00000012-1"));
}

// The clerk widens the period, is back in its start and clicks into 예약번호:
// the end stays, and the change two months ahead is found.
TEST_P(CAS021Test, ClickingFromTheStartIntoTheNumberKeepsTheEnd)
{
    screen->wmeTo->setFocus();
    screen->wmeTo->clear();
    QTest::keyClicks(screen->wmeTo, daysFromToday(90));
    screen->wmeFrom->setFocus();
    QTest::mouseClick(screen->wedRsvNo, Qt::LeftButton, {}, screen->wedRsvNo->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), screen->wedRsvNo);
    EXPECT_EQ(screen->wmeFrom->unmaskedText(), daysFromToday(0));
    EXPECT_EQ(screen->wmeTo->unmaskedText(), daysFromToday(90));
    QTest::keyClicks(screen->wedRsvNo, QStringLiteral("00000012"));
    search();
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("RSV_NO")), QStringList{QStringLiteral("00000012-1")});

    // A start typed in is the end too, as on the hotel lists.
    screen->wmeFrom->setFocus();
    screen->wmeFrom->clear();
    QTest::keyClicks(screen->wmeFrom, daysFromToday(60));
    EXPECT_EQ(screen->wmeTo->unmaskedText(), daysFromToday(60));
}

TEST_P(CAS021Test, ChecksAsTheReservationListAndPrintsItsCondition)
{
    screen->wmeTo->setText(QStringLiteral("20261399"));
    search();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("관리일자을(를) 정확히 입력하십시오.")});
    prompter.clear();
    screen->wmeTo->setText(daysFromToday(30));
    screen->wedName->setText(QStringLiteral("최신")); // the applicant's name matches too
    search();
    EXPECT_EQ(screen->rgrGrid->rowCount(), 3);
    const QString page = printedText([&](const QString &path) {
        screen->PdfPath = path;
        press(screen, Qt::Key_F11);
    });
    EXPECT_TRUE(page.contains(QStringLiteral("골프예약 HISTORY"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral(", 회원명/No : , ,\\s+내장/신청자명 : 최신"))))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("00000011-3")));
}

NUVE_DB_TEST(CAS021Test);

} // namespace
