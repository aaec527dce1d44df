/*
 * Drives three weekend screens against a seeded database and checks what their grids and prompts
 * show. TfrmCCS033 scores memberships from their counted events, TfrmCCS063 reports wishes,
 * allocations and slots for each play date, and TfrmCCI070 edits and saves open schedule rows.
 * Each fixture seeds tables through exec after the base WeekendTest::SetUp. A test then fills
 * inputs, clicks a button, and reads grid columns, footers, prompter messages or scalar queries.
 * prompter.answers is filled before save and cancel clicks, which may ask for confirmation.
 */
#include "platform/widgets/Edits.h"
#include "tests/weekend/WeekendFixture.h"
#include "weekend/CCI070.h"
#include "weekend/CCS033.h"
#include "weekend/CCS063.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{

// Memberships 10000001 (a main member "00" and a family member "10") and
// 20000001 (class "20"), full paid golf memberships; one cancelled.
class MemberScoreTest : public WeekendTest
{
protected:
    void SetUp() override
    {
        WeekendTest::SetUp();
        // Only the three uncancelled C memberships qualify: 3000000100 was cancelled before the
        // reference date used below, and 4000000100 has hotel code H. BB010MS points family member
        // 1000000110 at main member 1000000100, so its events score under that key and it gets no
        // row of its own.
        exec({"INSERT INTO AA010MS (MEMBER_NO, HOTEL_CODE, FULL_PAYMENT_CODE, CANCEL_DATE) VALUES "
              "('1000000100', 'C', 'Y', NULL), ('1000000110', 'C', 'Y', NULL), ('2000000120', 'C', 'Y', NULL), "
              "('3000000100', 'C', 'Y', '20300101'), ('4000000100', 'H', 'Y', NULL)",
              "INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO) VALUES "
              "('1000000110', '가족십', '1000000100'), ('2000000120', '이십', '2000000120')"});
        // The fixture owns the screen and deletes it in TearDown.
        screen = new TfrmCCS033;
        screen->resize(1100, 700);
        EXPECT_TRUE(showActive(screen));
    }
    void TearDown() override
    {
        delete screen;
        WeekendTest::TearDown();
    }
    TfrmCCS033 *screen = nullptr;
};

TEST_P(MemberScoreTest, ScoresThreeHundredPlusTheYearsCountingEvents)
{
    addEvent(u"1000000110"_s, 1, u"20300301"_s, u"01"_s); // +10 to key 1000000100
    addEvent(u"1000000100"_s, 2, u"20300302"_s, u"03"_s); // listed, not counted (ITEM9 not Y)
    addEvent(u"1000000100"_s, 3, u"20300401"_s, u"01"_s); // on the reference date: not counted
    addEvent(u"1000000100"_s, 4, u"20291231"_s, u"01"_s); // last year
    // Only events of the reference year that fall strictly before 20300401 count. Expected scores:
    // the code-01 event adds 10 to 300, giving 310 for 1000000100, while 2000000120 has no events
    // and stays at 300, so it sorts first.
    screen->wmeBgnDate->setText(u"20300401"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(column(screen->rgrGrid, u"MEMBER_NO"_s), (QStringList{u"2000000120"_s, u"1000000100"_s}))
        << "ascending by score; cancelled and other memberships are not listed";
    EXPECT_EQ(column(screen->rgrGrid, u"LOT_SCORE"_s), (QStringList{u"300"_s, u"310"_s}));
    // Selecting the second row, 1000000100, fills rgrSub with its events. The two excluded by date
    // are absent, but the uncounted code-03 event appears.
    screen->rgrGrid->setCurrentRow(1);
    EXPECT_EQ(column(screen->rgrSub, u"APP_DATE"_s), (QStringList{u"20300301"_s, u"20300302"_s}));
    // The footer of 17 includes the code-03 event, which the 310 in the main grid leaves out.
    EXPECT_EQ(screen->rgrSub->footerText(screen->rgrSub->columnIndex(u"LOT_SCORE"_s)), u"17"_s)
        << "the event list sums every code";
}

TEST_P(MemberScoreTest, AnInvalidDateIsRefused)
{
    // February has no 30th day, so the search is refused with an error prompt.
    screen->wmeBgnDate->setText(u"20300230"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{u"시작일자을(를) 정확히 입력하십시오."_s});
}

NUVE_DB_TEST(MemberScoreTest);

class AllocationStatusTest : public WeekendTest
{
};

TEST_P(AllocationStatusTest, RatesOfWishesAndSlots)
{
    // 07-05: three wishes (one allocated, one without time), two slots; 07-06: one wish, no slot.
    addApplication(u"20300601"_s, 1, u"1000000101"_s, u"RW"_s,
                   {{u"20300705"_s, u"0700"_s, u"IC"_s},
                    {u"20300705"_s, u"1100"_s, u"IC"_s},
                    {u"20300705"_s, QString(), QString()},
                    {u"20300706"_s, u"0700"_s, u"IC"_s}},
                   u"02"_s);
    // A withdrawn application counts nowhere, nor does a date only it wished for.
    addApplication(u"20300602"_s, 2, u"2000000100"_s, u"RC"_s,
                   {{u"20300705"_s, u"0700"_s, u"IC"_s}, {u"20300708"_s, u"0700"_s, u"IC"_s}}, u"02"_s);
    // Gives the first wish of application 1 a reservation number, which marks it as allocated. It
    // also opens two slots on 07-05 and one on 07-07; no wish names 07-07, so that date is not
    // listed.
    exec({"UPDATE CC032DT SET RSV_NO = '9900000001' WHERE KEY_SEQ = 1 AND WAIT_SEQ = 1",
          "INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE) VALUES "
          "('20300705', 'IC', '1', '0700', 'RR'), ('20300705', 'IC', '2', '1100', 'RP'), "
          "('20300707', 'IC', '1', '0700', 'RP')"});
    TfrmCCS063 screen;
    screen.resize(1400, 600);
    ASSERT_TRUE(showActive(&screen));
    screen.wmeFrom->setText(u"20300701"_s);
    screen.wmeTo->setText(u"20300731"_s);
    screen.bbtSearch->click();
    EXPECT_EQ(column(screen.rgrGrid, u"USE_DATE"_s), (QStringList{u"20300705"_s, u"20300706"_s}));
    EXPECT_EQ(column(screen.rgrGrid, u"A_TOT"_s), (QStringList{u"3"_s, u"1"_s}));
    EXPECT_EQ(column(screen.rgrGrid, u"A1_INT"_s), (QStringList{u"1"_s, u"1"_s}));
    EXPECT_EQ(column(screen.rgrGrid, u"A2_INT"_s), (QStringList{u"1"_s, u"0"_s}));
    EXPECT_EQ(column(screen.rgrGrid, u"F_TOT"_s), (QStringList{u"1"_s, u"0"_s}));
    const QStringList rate = column(screen.rgrGrid, u"A_RATE"_s);
    // One allocated wish out of three gives 33.33 percent, kept to two decimals; 07-06 has none
    // allocated out of one.
    EXPECT_DOUBLE_EQ(rate.value(0).toDouble(), 33.33);
    EXPECT_DOUBLE_EQ(rate.value(1).toDouble(), 0.0);
    const QStringList slotRate = column(screen.rgrGrid, u"S_RATE"_s);
    // 50 percent is one of the two 07-05 slots.
    EXPECT_DOUBLE_EQ(slotRate.value(0).toDouble(), 50.0);
    EXPECT_TRUE(slotRate.value(1).isEmpty()) << "no slots: no rate";
    EXPECT_EQ(column(screen.rgrGrid, u"S_TOT"_s), (QStringList{u"2"_s, QString()}));
}

NUVE_DB_TEST(AllocationStatusTest);

} // namespace

namespace
{

class OpenScheduleTest : public WeekendTest
{
protected:
    void SetUp() override
    {
        WeekendTest::SetUp();
        exec(
            {"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('C0013', '01', '주중'), ('C0013', '02', '주말'), "
             "('B0027', '01', '정회원')",
             "INSERT INTO CC070MS (APP_CODE, MEM_GUBUN, OPEN_DATE, OPEN_TIME, USE_YN) VALUES ('02', '01', '14', "
             "'0900', 'Y')"});
    }
    // Fingerprint of the table: the row count followed by the largest
    // OPEN_DATE||OPEN_TIME||USE_YN. After SetUp it reads '1' + '140900Y' = '1140900Y', and any
    // added row changes the count.
    QString stored() { return scalar("SELECT COUNT(*) || MAX(OPEN_DATE || OPEN_TIME || USE_YN) FROM CC070MS"); }
};

TEST_P(OpenScheduleTest, RowsAreSavedAsTypedAndNamedOnTheNextSearch)
{
    TfrmCCI070 screen;
    screen.resize(1100, 500);
    ASSERT_TRUE(showActive(&screen));
    screen.bbtSearch->click();
    ASSERT_EQ(screen.rgrGrid->rowCount(), 1);
    EXPECT_EQ(column(screen.rgrGrid, u"MEM_GUBUN_NAME"_s), QStringList{u"정회원"_s});
    EXPECT_FALSE(screen.bbtDelete->isVisible());
    widgets::Grid *g = screen.rgrGrid;
    g->setCurrentCell(0, g->columnIndex(u"OPEN_TIME"_s));
    g->setValue(0, g->columnIndex(u"OPEN_TIME"_s), u"0930"_s);
    // post commits the cell edit into the grid row before the next action.
    g->post();
    screen.bbtAdd->click();
    const int row = g->rowCount() - 1;
    g->setCurrentCell(row, g->columnIndex(u"APP_CODE"_s));
    g->setValue(row, g->columnIndex(u"APP_CODE"_s), u"01"_s);
    g->setValue(row, g->columnIndex(u"MEM_GUBUN"_s), u"01"_s);
    g->setValue(row, g->columnIndex(u"OPEN_DATE"_s), u"07"_s);
    g->post();
    // Answers the save confirmation with yes.
    prompter.answers = {true};
    screen.bbtSave->click();
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{});
    // One string checks both the edited time and the U_EMP_NO written on save.
    EXPECT_EQ(scalar("SELECT OPEN_TIME || U_EMP_NO FROM CC070MS WHERE APP_CODE = '02'"), u"0930R1001"_s);
    EXPECT_EQ(scalar("SELECT OPEN_DATE FROM CC070MS WHERE APP_CODE = '01'"), u"07"_s);
}

// Each column holds only what it names: a code of its list, a day count, a
// time, a flag. A refusal names the column and stores no row.
TEST_P(OpenScheduleTest, AValueItsColumnCannotHoldIsRefusedByTheColumnsTitle)
{
    struct Case {
        const char *field;
        const char *text;
        const char *title;
    };
    // The cases cover a code missing from its list (05 is not a C0013 detail), a negative day
    // count, an hour of 25, a bad flag, and quote, wildcard and separator characters that must be
    // refused rather than stored.
    const Case cases[] = {
        {"MEM_GUBUN", "-9", "회원구분"}, {"APP_CODE", "05", "주중구분"},        {"OPEN_DATE", "' ", "오픈일자"},
        {"OPEN_DATE", "-1", "오픈일자"}, {"OPEN_TIME", "%_\\;", "오픈시간"},    {"OPEN_TIME", "2500", "오픈시간"},
        {"USE_YN", "x", "사용가능유무"}, {"INT_RSV_YN", ";", "인터넷가능여부"},
    };
    TfrmCCI070 screen;
    screen.resize(1100, 500);
    ASSERT_TRUE(showActive(&screen));
    const QString before = stored();
    widgets::Grid *g = screen.rgrGrid;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Searching again reloads the stored row, so each case starts from the table's contents.
        screen.bbtSearch->click();
        g->setCurrentCell(0, g->columnIndex(u"REMARKS"_s));
        g->setValue(0, g->columnIndex(u"REMARKS"_s), u"바뀐 참고"_s); // a good change waits too
        screen.bbtAdd->click();
        const int row = g->rowCount() - 1;
        g->setCurrentCell(row, g->columnIndex(u"APP_CODE"_s));
        g->setValue(row, g->columnIndex(u"APP_CODE"_s), u"01"_s);
        g->setValue(row, g->columnIndex(u"MEM_GUBUN"_s), u"01"_s);
        g->setValue(row, g->columnIndex(u"OPEN_DATE"_s), u"07"_s);
        // Overwrites one valid value with the case's bad text, so exactly one column is wrong.
        g->setValue(row, g->columnIndex(QString::fromLatin1(c.field)), QString::fromLatin1(c.text));
        g->post();
        // Clearing first keeps only this case's prompts for the check below.
        prompter.clear();
        prompter.answers = {true};
        screen.bbtSave->click();
        EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(c.title) + u"을(를) 정확히 입력하십시오."_s});
        EXPECT_EQ(stored(), before);
        // REMARKS stays empty because the valid change on row 0 is not saved either: the save is
        // all or nothing.
        EXPECT_EQ(scalar("SELECT COALESCE(REMARKS, '') FROM CC070MS"), QString());
        prompter.answers = {true};
        // Cancel drops the pending edits, confirming when asked, before the next case.
        screen.bbtCancel->click();
    }
}

NUVE_DB_TEST(OpenScheduleTest);

} // namespace
