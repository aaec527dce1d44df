#include "inquiry/CAS100.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/inquiry/PeriodChecks.h"
#include "tests/support/GridColumn.h"
#include "tests/support/PdfText.h"
#include "tests/support/ScreenFixture.h"

namespace
{

// Events around the next month: one overlapping its start, one inside, one
// after it, one of another group; blocks in use and one released.
class CAS100Test : public OneScreenTest<DbTest, TfrmCAS100>
{
protected:
    void seedBeforeScreen() override
    {
        db().exec(QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME) VALUES ('4000000100', '한빛상사'), "
                                 "('4000000200', '누리건설')"));
        addEvent(QStringLiteral("4100000001"), QStringLiteral("4000000100"), -3, 1);
        addEvent(QStringLiteral("4100000002"), QStringLiteral("4000000100"), 10, 12);
        addEvent(QStringLiteral("4100000003"), QStringLiteral("4000000100"), 31, 33);
        addEvent(QStringLiteral("4100000004"), QStringLiteral("4000000200"), 5, 6);
        addBlock(QStringLiteral("4100000001"), 1, QStringLiteral("Y"), QStringLiteral("9900000101"));
        addBlock(QStringLiteral("4100000002"), 1, QStringLiteral("Y"), QStringLiteral("9900000102"));
        addBlock(QStringLiteral("4100000002"), 2, QStringLiteral("N"), QString()); // released
        addBlock(QStringLiteral("4100000003"), 1, QStringLiteral("Y"), QString());
        addBlock(QStringLiteral("4100000004"), 1, QStringLiteral("Y"), QString());
    }
    void addEvent(const QString &eventNo, const QString &member, int from, int to)
    {
        db::Query q(db(), QStringLiteral("INSERT INTO FA010MS (EVENT_NO, MEMBER_NO, EVENT_NAME, DATE_FROM, DATE_TO, "
                                         "ACCEPT_DATE, CONFIRM_DATE, CUST_EMP_NAME, REMARKS) VALUES (:E, :M, :N, :F, "
                                         ":T, '20261101', '20261115', '김담당', '버스 2대')"));
        q.setParam(QStringLiteral("E"), eventNo);
        q.setParam(QStringLiteral("M"), member);
        q.setParam(QStringLiteral("N"), QStringLiteral("연회") + eventNo.right(1));
        q.setParam(QStringLiteral("F"), daysFromToday(from));
        q.setParam(QStringLiteral("T"), daysFromToday(to));
        q.execSql();
    }
    void addBlock(const QString &eventNo, int seq, const QString &status, const QString &rsvNo)
    {
        db::Query q(db(),
                    QStringLiteral("INSERT INTO FA011MS (EVENT_NO, KEY_SEQ, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, "
                                   "NIGHTS, ROOM_CNT, SALE_AMT, SALE_AMT_WEEKEND, STATUS_CODE, RSV_NO) VALUES "
                                   "(:E, :S, '1002', 'H', '20270105', 2, 10, 150000, 1230000, :ST, :R)"));
        q.setParam(QStringLiteral("E"), eventNo);
        q.setParam(QStringLiteral("S"), seq);
        q.setParam(QStringLiteral("ST"), status);
        q.setParam(QStringLiteral("R"), rsvNo.isEmpty() ? QVariant() : QVariant(rsvNo));
        q.execSql();
    }
    QStringList column(const char *field) const
    {
        return sortedGridColumn(*screen->rgrGrid, QString::fromLatin1(field));
    }

    ScriptedPrompter prompter;
};

TEST_P(CAS100Test, ListsTheBlocksInUseOfEventsOverlappingThePeriod)
{
    press(screen, Qt::Key_F3);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(column("EVENT_NO"),
              (QStringList{QStringLiteral("4100000001"), QStringLiteral("4100000002"), QStringLiteral("4100000004")}));
    EXPECT_EQ(column("RSV_NO"), (QStringList{QString(), QStringLiteral("00000101"), QStringLiteral("00000102")}));
    EXPECT_EQ(column("ACCEPT_DATE").first(), QStringLiteral("2026-11-01"));
    EXPECT_EQ(column("CANCEL_DATE").first(), QString());
    const int weekend = screen->rgrGrid->columnIndex(QStringLiteral("SALE_AMT_WEEKEND"));
    EXPECT_EQ(screen->rgrGrid->model()->index(0, weekend).data(Qt::DisplayRole).toString(),
              QStringLiteral("1,230,000"));

    screen->wedGroup->setText(QStringLiteral("4000000100"));
    screen->wedEvent->setText(QStringLiteral("4100000002"));
    screen->wlbGroup->setText(QStringLiteral("한빛상사")); // a name shown: no lookup on leaving
    press(screen, Qt::Key_F3);
    EXPECT_EQ(column("EVENT_NO"), QStringList{QStringLiteral("4100000002")});
}

TEST_P(CAS100Test, ChecksThePeriodInOrder)
{
    expectPeriodsRefused(*screen, prompter, periodRefusals());
}

TEST_P(CAS100Test, PrintsTheListedBlocksWithTheFooter)
{
    press(screen, Qt::Key_F3);
    const QString page = printedText([&](const QString &path) {
        screen->PdfPath = path;
        press(screen, Qt::Key_F11);
    });
    EXPECT_TRUE(page.contains(QStringLiteral("단체 예약 현황"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("누리건설")));
    EXPECT_TRUE(page.contains(QStringLiteral("1,230,000")));
    EXPECT_TRUE(page.contains(QStringLiteral("2027-01-05")));
    EXPECT_TRUE(page.contains(QStringLiteral("버스 2대")));
    EXPECT_FALSE(page.contains(QStringLiteral("연회3")));
    EXPECT_TRUE(page.contains(QStringLiteral("Id : D0001")));
}

NUVE_DB_TEST(CAS100Test);

} // namespace
