#include "inquiry/CAS030.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/inquiry/PenaltyFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GridColumn.h"
#include "tests/support/ScreenFixture.h"

#include <QProcess>
#include <QTemporaryDir>

namespace
{

class CAS030Test : public OneScreenTest<PenaltyTest, TfrmCAS030>
{
protected:
    QStringList column(int col) const { return sortedGridColumn(*screen->rgrGrid, col); }
};

struct CheckCase {
    const char *name;
    QString from, to, member, memberName, rsvNo;
    QString message;
    const char *focused;
};

TEST_P(CAS030Test, SearchChecksRefuseInOrderAndFocusTheField)
{
    const QString today = daysFromToday(0);
    const QList<CheckCase> cases{
        {"bad from",
         QStringLiteral("20261399"),
         today,
         {},
         {},
         {},
         QStringLiteral("시작일자을(를) 정확히 입력하십시오."),
         "wmeFrom"},
        {"bad to",
         today,
         QStringLiteral("2026"),
         {},
         {},
         {},
         QStringLiteral("종료일자을(를) 정확히 입력하십시오."),
         "wmeTo"},
        {"reversed",
         today,
         daysFromToday(-1),
         {},
         {},
         {},
         QStringLiteral("일자 기간을 정확히 입력하십시오."),
         "wmeFrom"},
        {"member unresolved",
         today,
         today,
         QStringLiteral("99999999"),
         {},
         {},
         QStringLiteral("회원번호을(를) 정확히 입력하십시오."),
         "wedMember"},
        {"rsv no not digits",
         today,
         today,
         {},
         {},
         QStringLiteral("12a4"),
         QStringLiteral("예약번호을(를) 정확히 입력하십시오."),
         "wedRsvNo"},
    };
    for (const CheckCase &c : cases) {
        SCOPED_TRACE(c.name);
        prompter.clear();
        screen->wmeFrom->setText(c.from);
        screen->wmeTo->setText(c.to);
        screen->wedMember->setText(c.member);
        screen->wlbMember->setText(c.memberName);
        screen->wedRsvNo->setText(c.rsvNo);
        search();
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{c.message});
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focused));
    }
}

TEST_P(CAS030Test, ListsOnlyPenaltiesWithAReservationAndFiltersByPlace)
{
    screen->wmeFrom->setText(daysFromToday(-30));
    screen->wmeTo->setText(daysFromToday(0));
    search();
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // The orphan penalty (9900000099) has no reservation: not listed.
    EXPECT_EQ(column(1),
              (QStringList{QStringLiteral("00000001"), QStringLiteral("00000001"), QStringLiteral("00000002")}));
    // The kind's name comes from the head of the reservation's kind.
    EXPECT_EQ(column(5),
              (QStringList{QStringLiteral("골프위약"), QStringLiteral("호텔위약"), QStringLiteral("호텔위약")}));
    EXPECT_TRUE(column(7).contains(QStringLiteral("2026-12-01")));
    EXPECT_TRUE(column(2).contains(QStringLiteral("07/15 07:30 IC 7654321000")));
    EXPECT_TRUE(column(2).contains(QStringLiteral("12/24 2박 1실  H 1234567800")));

    screen->wcbUpjangCode->setCode(QStringLiteral("2001"));
    search();
    EXPECT_EQ(column(1), QStringList{QStringLiteral("00000002")});
    screen->wcbUpjangCode->setCode(QStringLiteral("1002"));
    search();
    EXPECT_EQ(column(1), (QStringList{QStringLiteral("00000001"), QStringLiteral("00000001")}));
    screen->wcbUpjangCode->setCode(QStringLiteral("1001"));
    search();
    EXPECT_EQ(screen->rgrGrid->rowCount(), 0);
}

TEST_P(CAS030Test, FiltersByReleaseStateNameAndShortReservationNumber)
{
    screen->wcbCancelYn->setCode(QStringLiteral("Y"));
    screen->wmeFrom->setText(daysFromToday(-30));
    screen->wmeTo->setText(daysFromToday(0));
    search();
    EXPECT_EQ(column(3), QStringList{QStringLiteral("김호텔")});
    screen->wcbCancelYn->setCode(QString());
    screen->wedGuestName->setText(QStringLiteral("최신")); // the applicant's name matches too
    search();
    EXPECT_EQ(column(3), QStringList{QStringLiteral("박골프")});
    screen->wedGuestName->clear();
    screen->wedRsvNo->setText(QStringLiteral("2"));
    search();
    EXPECT_EQ(column(3), QStringList{QStringLiteral("박골프")});
}

TEST_P(CAS030Test, PrintShowsTitleRowsAndFooter)
{
    screen->wmeFrom->setText(daysFromToday(-30));
    screen->wmeTo->setText(daysFromToday(0));
    search();
    QTemporaryDir dir;
    screen->PdfPath = dir.filePath(QStringLiteral("cap030.pdf"));
    screen->bbtPrintClick();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), screen->PdfPath, QStringLiteral("-")});
    ASSERT_TRUE(runsToEnd(text));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(page.contains(QStringLiteral("위약 해지 조회"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("해지자사번")));
    EXPECT_TRUE(page.contains(QStringLiteral("박골프")));
    EXPECT_TRUE(page.contains(QStringLiteral("Id : D0001")));
    QString dispose;
    dispose = AddDaysToDate(daysFromToday(0), 7);
    EXPECT_TRUE(page.contains(FormatDate8(dispose))) << page.toStdString();
}

NUVE_DB_TEST(CAS030Test);

} // namespace
