#include "inquiry/CAS120.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/inquiry/PeriodChecks.h"
#include "tests/support/GridColumn.h"
#include "tests/support/ListFixture.h"

#include <QAbstractButton>

namespace
{

// Three memberships of the corporate member "누리상사" and one of another
// company, each with an allowance of the period "34" for winter days:
// - 1111111100 (product H, 30 days, 2 recorded as used) books on a sub-number
//   a 3-night G room from today, a 1-night pair of S rooms and, not counted,
//   a cancelled stay, one at another hotel, one that began yesterday and one
//   outside the period;
// - 2222222200 (product E, 10 days) books nothing;
// - 4444444400 (product E, 10 days) books a 2-night R room, weighed as 1;
// - 3333333300 belongs to another company.
class CAS120Test : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(QStringLiteral("INSERT INTO BA010MS (MEMBER_NO, MEMBER_NAME) VALUES ('1111111100', '(주)누리상사'), "
                                 "('2222222200', '누리상사 2구좌'), ('4444444400', '누리상사 리조트'), "
                                 "('3333333300', '한빛건설')"));
        db().exec(QStringLiteral("INSERT INTO AA010MS (MEMBER_NO, COMMODITY_TYPE) VALUES ('1111111100', 'H'), "
                                 "('2222222200', 'E'), ('4444444400', 'E'), ('3333333300', 'H')"));
        db().exec(QStringLiteral("INSERT INTO CD010MS (MEMBER_NO, ANNUAL, USE_CODE, HANDO_CNT, USE_CNT) VALUES "
                                 "('1111111100', '34', '04', 30, 2), ('2222222200', '34', '04', 10, 0), "
                                 "('4444444400', '34', '04', 10, 0), ('3333333300', '34', '04', 5, 0), "
                                 "('1111111100', '34', '01', 99, 0), ('1111111100', '33', '04', 99, 0)"));
        add("9900000001", "1111111101", 0, 3, 1, "G");
        add("9900000002", "1111111100", 5, 1, 2, "S");
        add("9900000003", "1111111100", 2, 1, 1, "G", QStringLiteral("C"));
        add("9900000004", "1111111100", 2, 1, 1, "G", QStringLiteral("R"), QStringLiteral("1003"));
        add("9900000005", "1111111100", -1, 3, 1, "G");
        add("9900000006", "1111111100", 40, 1, 1, "G");
        add("9900000007", "4444444400", 3, 2, 1, "R");
        add("9900000008", "3333333300", 3, 2, 1, "G");
        screen = new TfrmCAS120;
        screen->CorporateName = QStringLiteral("누리상사");
        screen->resize(1000, 600);
        ASSERT_TRUE(showActive(screen));
    }
    void TearDown() override
    {
        delete screen;
        DbTest::TearDown();
    }
    void add(const char *rsvNo, const char *memberNo, int checkinDay, int nights, int rooms, const char *roomType,
             const QString &status = QStringLiteral("R"), const QString &hotel = QStringLiteral("1002"))
    {
        addReservation(db(), {.rsvNo = QString::fromLatin1(rsvNo),
                              .checkin = daysFromToday(checkinDay),
                              .checkout = daysFromToday(checkinDay + nights),
                              .roomCnt = rooms,
                              .status = status,
                              .hotel = hotel,
                              .roomType = QString::fromLatin1(roomType),
                              .memberNo = QString::fromLatin1(memberNo)});
    }
    QString cell(int row, const QString &field) const
    {
        return screen->rgrGrid->text(row, screen->rgrGrid->columnIndex(field));
    }
    QStringList column(const char *field) const { return gridColumn(*screen->rgrGrid, QString::fromLatin1(field)); }
    static QString dayColumn(const char *type, int daysFromNow)
    {
        return QString::fromLatin1(type) + u'_' + daysFromToday(daysFromNow).right(2);
    }

    ScriptedPrompter prompter;
    TfrmCAS120 *screen = nullptr;
};

TEST_P(CAS120Test, ShowsAllowanceUseAndRoomsPerDayOfTheCorporateMember)
{
    press(screen, Qt::Key_F3);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // Ordered by the days left: 30 - 2 - 3x1x2 - 1x2x1 = 20; 10 untouched; 10 - 2x1 (product E).
    EXPECT_EQ(column("MEMBER_NO"),
              (QStringList{QStringLiteral("1111111100"), QStringLiteral("2222222200"), QStringLiteral("4444444400")}));
    EXPECT_EQ(column("COMMODITY_TYPE"), (QStringList{QStringLiteral("H"), QStringLiteral("E"), QStringLiteral("E")}));
    EXPECT_EQ(column("HANDO_CNT"), (QStringList{QStringLiteral("30"), QStringLiteral("10"), QStringLiteral("10")}));
    // A 3-night stay counts its nights once, not once for each of its nights.
    EXPECT_EQ(column("USE_DAYS"), (QStringList{QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("2")}));
    EXPECT_EQ(column("REMAIN_DAYS"), (QStringList{QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("8")}));
    EXPECT_FALSE(screen->rgrGrid->isColumnHidden(screen->rgrGrid->columnIndex(QStringLiteral("REMAIN_DAYS"))));
    EXPECT_TRUE(screen->rgrGrid->isColumnHidden(screen->rgrGrid->columnIndex(QStringLiteral("USE_DAYS"))));
    EXPECT_EQ(screen->rgrGrid->footerText(screen->rgrGrid->columnIndex(QStringLiteral("HANDO_CNT"))),
              QStringLiteral("50"));

    // Rooms held per day: the G room each night from today, the S pair on day 5.
    for (int d : {0, 1, 2})
        EXPECT_EQ(cell(0, dayColumn("G", d)), QStringLiteral("1")) << d;
    EXPECT_EQ(cell(0, dayColumn("G", 3)), QStringLiteral("0"));
    EXPECT_EQ(cell(0, dayColumn("S", 5)), QStringLiteral("2"));
    EXPECT_EQ(cell(0, dayColumn("S", 0)), QStringLiteral("0"));
    EXPECT_EQ(cell(2, dayColumn("G", 3)), QStringLiteral("0")); // an R room is neither
}

TEST_P(CAS120Test, APeriodWithoutItsNightsLeavesTheAllowanceWhole)
{
    // The stays of the next days lie before this period; the one of day 40 after it.
    screen->wmeFrom->setText(daysFromToday(10));
    screen->wmeTo->setText(daysFromToday(20));
    press(screen, Qt::Key_F3);
    EXPECT_EQ(column("MEMBER_NO"),
              (QStringList{QStringLiteral("1111111100"), QStringLiteral("2222222200"), QStringLiteral("4444444400")}));
    EXPECT_EQ(column("HANDO_CNT"), (QStringList{QStringLiteral("30"), QStringLiteral("10"), QStringLiteral("10")}));
    EXPECT_EQ(column("REMAIN_DAYS"), (QStringList{QStringLiteral("28"), QStringLiteral("10"), QStringLiteral("10")}));
}

TEST_P(CAS120Test, TheMemberNameIsMatchedAsTextOnly)
{
    struct Case {
        QString name;
        QStringList members;
    };
    const QList<Case> cases{
        {QStringLiteral("한빛"), {QStringLiteral("3333333300")}},
        {QStringLiteral("' OR '1'='1"), {}},
        {QStringLiteral("리조트"), {QStringLiteral("4444444400")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        prompter.clear();
        screen->CorporateName = c.name;
        press(screen, Qt::Key_F3);
        EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
        EXPECT_EQ(column("MEMBER_NO"), c.members);
    }
}

TEST_P(CAS120Test, ChecksThePeriodInOrderAndHasNoPrint)
{
    expectPeriodsRefused(*screen, prompter, periodRefusals(), [&] { EXPECT_EQ(screen->rgrGrid->rowCount(), 0); });
    EXPECT_FALSE(screen->bbtPrint->isVisible());
    EXPECT_FALSE(screen->bbtPreview->isVisible());
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("법인 객실 할당 사용 현황"));
}

NUVE_DB_TEST(CAS120Test);

} // namespace
