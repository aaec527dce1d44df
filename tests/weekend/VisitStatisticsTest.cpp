/*
 * Drives two weekend statistics screens against rows inserted into the test database and reads the
 * results back from the grid, column by column. TfrmCCS061 counts golf visits by member class and
 * TfrmCCS062 counts rooms and amounts by guest type. Each test sets the period edits and clicks
 * search, then compares grid texts, with numbers() dropping thousands separators first. Error
 * messages come from the fixture's scripted prompter. The period-check test clears the prompter
 * before each case, so only that case's messages are compared.
 */
#include "platform/widgets/Edits.h"
#include "tests/support/NoRealDay.h"
#include "tests/weekend/WeekendFixture.h"
#include "weekend/CCS061.h"
#include "weekend/CCS062.h"

#include <QComboBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{

// Grid texts as numbers: thousands separators dropped, empty as is.
QStringList numbers(const QStringList &texts)
{
    // Each t is taken by value, so remove() changes only the copy and the caller's list is left as
    // it was; for example "120,000" becomes "120000" and "" stays empty.
    QStringList out;
    for (QString t : texts)
        out << t.remove(u',');
    return out;
}

// Golf visits of 2030-07-05 and 07-06 at course IC: charge kinds G1 (class
// "골프회원") and G2 ("일반"), part 1 before noon, part 2 after.
class VisitorsByClassTest : public WeekendTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the fixture's codes, members and round exist before these
        // rows are added.
        WeekendTest::SetUp();
        // Visit 9900000008 on 07-07 has no tee slot in CX032MS, and the 'NS' and 'NC' visits show
        // how statuses other than 'R' are counted.
        exec({"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM7) VALUES ('B0003', 'G1', '회원', '01'), "
              "('B0003', 'G2', '비회원', '06'), ('B0027', '01', '골프회원', NULL), ('B0027', '06', '일반', NULL), "
              "('Z0011', '6', '금', NULL)",
              "INSERT INTO ZX020MS (USE_DATE, YOIL_CODE) VALUES ('20300705', '6')",
              "INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE) VALUES "
              "('20300705', 'IC', '1', '0700', 'RR'), ('20300705', 'IC', '1', '0710', 'RR'), "
              "('20300705', 'IC', '1', '0720', 'RR'), ('20300705', 'IC', '1', '0730', 'RR'), "
              "('20300705', 'IC', '2', '1200', 'RR'), ('20300705', 'IC', '2', '1210', 'RR'), "
              "('20300706', 'IC', '1', '0700', 'RR')",
              "INSERT INTO CA020MS (RSV_NO, STATUS_CODE, MEMBER_NO, CHARGE_GUBUN, COME_DATE, COME_TIME, COURSE_CODE) "
              "VALUES ('9900000001', 'R', '1000000100', 'G1', '20300705', '0700', 'IC'), "
              "('9900000002', 'R', '1000000101', 'G1', '20300705', '0710', 'IC'), "
              "('9900000003', 'R', '2000000100', 'G2', '20300705', '0720', 'IC'), "
              "('9900000004', 'NS', '1000000102', 'G1', '20300705', '0730', 'IC'), "
              "('9900000005', 'R', '2000000100', 'G2', '20300705', '1200', 'IC'), "
              "('9900000006', 'NC', '1000000100', 'G1', '20300705', '1210', 'IC'), "
              "('9900000007', 'R', '9999999999', 'G2', '20300706', '0700', 'IC'), "
              "('9900000008', 'R', '1000000100', 'G1', '20300707', '0700', 'IC')"});
    }
};

// With the prospect number set, the 07-06 visit of 9999999999 counts as a prospect instead of
// under its G2 class. On 07-05 the expected counts are 2 members (the two 'R' G1 visits), 2
// general (the two G2 visits) and 1 no-show, and the 'NC' visit at 12:10 is in no column.
TEST_P(VisitorsByClassTest, SharesAreOfEveryVisitIncludingNoShows)
{
    TfrmCCS061 screen;
    screen.ProspectMemberNo = u"9999999999"_s;
    screen.resize(1500, 600);
    ASSERT_TRUE(showActive(&screen));
    screen.wmeFrom->setText(u"20300701"_s);
    screen.wmeTo->setText(u"20300731"_s);
    screen.bbtSearch->click();
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{});
    widgets::Grid *g = screen.rgrGrid;
    EXPECT_EQ(column(g, u"USE_DATE"_s), (QStringList{u"2030-07-05"_s, u"2030-07-06"_s, u"계"_s}))
        << "a visit without its tee-off slot is not counted";
    EXPECT_EQ(column(g, u"YOIL"_s).value(0), u"금"_s);
    EXPECT_EQ(numbers(column(g, u"C_MEMBER"_s)), (QStringList{u"2"_s, u"0"_s, u"2"_s}));
    EXPECT_EQ(numbers(column(g, u"C_GENERAL"_s)), (QStringList{u"2"_s, u"0"_s, u"2"_s}));
    EXPECT_EQ(numbers(column(g, u"C_PROSPECT"_s)), (QStringList{u"0"_s, u"1"_s, u"1"_s}));
    // C_TOTAL adds member, general and prospect but not no-shows: 2 + 2 + 0 = 4 on 07-05, 1 on
    // 07-06, and 5 in the total row.
    EXPECT_EQ(numbers(column(g, u"C_TOTAL"_s)), (QStringList{u"4"_s, u"1"_s, u"5"_s}));
    EXPECT_EQ(numbers(column(g, u"C_NS"_s)), (QStringList{u"1"_s, u"0"_s, u"1"_s}));
    // 2 of the 5 visits of 07-05 (one a no-show): 40 %, and the shares of the
    // date add up to 80; over the period 2 of 6.
    const QStringList member = column(g, u"P_MEMBER"_s), general = column(g, u"P_GENERAL"_s);
    EXPECT_DOUBLE_EQ(member.value(0).toDouble(), 40.0);
    EXPECT_DOUBLE_EQ(general.value(0).toDouble(), 40.0);
    // 2 of 6 is 33.33…, so the expected 33.3 means the share is shown rounded to one decimal.
    EXPECT_DOUBLE_EQ(member.value(2).toDouble(), 33.3);
    // The only visit of 07-06 is the prospect's, so its share is 1 of 1.
    EXPECT_DOUBLE_EQ(column(g, u"P_PROSPECT"_s).value(1).toDouble(), 100.0);

    // Part 1 only: the afternoon visit drops out.
    screen.wcbBuCode->setCode(u"1"_s);
    // Setting the part code also updates the label beside the combo.
    EXPECT_EQ(screen.wlbBuCode->text(), u"1부"_s);
    // A combo holding only the "전체" item gives the width the part combo must reach.
    QComboBox whole;
    whole.addItem(u"전체"_s);
    EXPECT_GE(screen.wcbBuCode->sizeHint().width(), whole.sizeHint().width()); // no stub beside its "전체"
    screen.bbtSearch->click();
    EXPECT_EQ(numbers(column(g, u"C_GENERAL"_s)).value(0), u"1"_s);
    // Without the 12:00 G2 visit, 07-05 part 1 has 3 counted visits plus the no-show, so general
    // is 1 of 4, which is 25.
    EXPECT_DOUBLE_EQ(column(g, u"P_GENERAL"_s).value(0).toDouble(), 25.0);
}

// With no prospect number, the G2 visit of 9999999999 on 07-06 stays under general.
TEST_P(VisitorsByClassTest, WithoutAProspectNumberTheVisitKeepsItsClass)
{
    TfrmCCS061 screen;
    screen.ProspectMemberNo.clear();
    screen.resize(1500, 600);
    ASSERT_TRUE(showActive(&screen));
    // Only the start is typed; the expected single date 07-06 shows that the end follows it.
    screen.wmeFrom->setText(u"20300706"_s);
    screen.bbtSearch->click();
    EXPECT_EQ(column(screen.rgrGrid, u"USE_DATE"_s), (QStringList{u"2030-07-06"_s, u"계"_s}))
        << "the start is carried into the end while typed";
    EXPECT_EQ(numbers(column(screen.rgrGrid, u"C_GENERAL"_s)).value(0), u"1"_s);
}

// The end of the period stands after its "~": a day there that does not
// exist is refused by the period's caption and nothing is counted.
TEST_P(VisitorsByClassTest, ADayThatDoesNotExistIsRefusedByThePeriodsCaption)
{
    TfrmCCS061 screen;
    screen.resize(1500, 600);
    ASSERT_TRUE(showActive(&screen));
    screen.wmeFrom->setText(u"20300701"_s);
    // The helper's result holds the messages shown and whether focus stayed on wmeTo. The caption
    // in the message is the period's, not the end field's.
    const LeftWithNoRealDay left = leaveWithNoRealDay(screen, "wmeTo", prompter);
    EXPECT_EQ(left.said, QStringList{u"내장일자을(를) 정확히 입력하십시오."_s});
    EXPECT_TRUE(left.keptFocus);
    // A refused period leaves the grid without rows, not even a total row.
    EXPECT_EQ(screen.rgrGrid->rowCount(), 0);
}

NUVE_DB_TEST(VisitorsByClassTest);

// No set-up of its own: each test inserts its stays beyond the fixture's data.
class RoomsByGuestTypeTest : public WeekendTest
{
};

// Stays 9800000004 ('C', 5 rooms) and 9800000005 ('N', 5 rooms) are in no count. Each stay counts
// once, on its check-in day: the second night of stay 0001 on 07-06 adds nothing there. So AMT_P1
// on 07-05 is 2 rooms × 100000 + 1 room × 120000 = 320000.
TEST_P(RoomsByGuestTypeTest, EachStayIsPricedByItsFirstNight)
{
    exec({"INSERT INTO CA010MS (RSV_NO, STATUS_CODE, GUEST_TYPE, UPJANG_CODE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, "
          "ROOM_CNT) VALUES ('9800000001', 'R', '705', '1001', '20300705', 2, '20300707', 2), "
          "('9800000002', 'U', '705', '1001', '20300705', 1, '20300706', 1), "
          "('9800000003', 'R', '701', '1002', '20300706', 1, '20300707', 1), "
          "('9800000004', 'C', '705', '1001', '20300705', 1, '20300706', 5), "
          "('9800000005', 'N', '701', '1002', '20300706', 1, '20300707', 5)",
          "INSERT INTO CA011DT (RSV_NO, USE_DATE, USE_AMT) VALUES ('9800000001', '20300705', 100000), "
          "('9800000001', '20300706', 150000), ('9800000002', '20300705', 120000), "
          "('9800000003', '20300706', 200000), ('9800000004', '20300705', 90000), "
          "('9800000005', '20300706', 90000)"});
    TfrmCCS062 screen;
    screen.resize(1500, 600);
    ASSERT_TRUE(showActive(&screen));
    screen.wmeFrom->setText(u"20300701"_s);
    screen.wmeTo->setText(u"20300731"_s);
    screen.bbtSearch->click();
    widgets::Grid *g = screen.rgrGrid;
    EXPECT_EQ(column(g, u"USE_DATE"_s), (QStringList{u"2030-07-05"_s, u"2030-07-06"_s, u"계"_s}));
    // In this data the P1 columns carry guest type 705 and the G2 columns carry type 701.
    EXPECT_EQ(numbers(column(g, u"ROOMS_P1"_s)), (QStringList{u"3"_s, u"0"_s, u"3"_s}));
    EXPECT_EQ(numbers(column(g, u"PRICE_P1"_s)), (QStringList{u"120000"_s, u"0"_s, u"120000"_s}));
    EXPECT_EQ(numbers(column(g, u"AMT_P1"_s)), (QStringList{u"320000"_s, u"0"_s, u"320000"_s}));
    EXPECT_EQ(numbers(column(g, u"AMT_G2"_s)), (QStringList{u"0"_s, u"200000"_s, u"200000"_s}));
    EXPECT_EQ(numbers(column(g, u"ROOMS_TOT"_s)), (QStringList{u"3"_s, u"1"_s, u"4"_s}));
    EXPECT_EQ(numbers(column(g, u"AMT_TOT"_s)), (QStringList{u"320000"_s, u"200000"_s, u"520000"_s}));
}

// Each bad period is refused with the message of the field at fault: a start day that does not
// exist, an end with month 13, and a start after the end.
TEST_P(RoomsByGuestTypeTest, ABadPeriodIsRefusedOnItsField)
{
    struct Case {
        const char *from, *to, *message;
    } const cases[] = {{"20300230", "20300731", "시작일자을(를) 정확히 입력하십시오."},
                       {"20300701", "20301301", "종료일자을(를) 정확히 입력하십시오."},
                       {"20300710", "20300701", "일자 기간을 정확히 입력하십시오."}};
    TfrmCCS062 screen;
    screen.resize(1500, 600);
    ASSERT_TRUE(showActive(&screen));
    for (const Case &c : cases) {
        // Cleared each round, so the comparison sees only this case's messages.
        prompter.clear();
        screen.wmeFrom->setText(QString::fromLatin1(c.from));
        screen.wmeTo->setText(QString::fromLatin1(c.to));
        screen.bbtSearch->click();
        EXPECT_EQ(prompter.texts(u"error"_s), QStringList{QString::fromUtf8(c.message)}) << c.from << ".." << c.to;
    }
}

NUVE_DB_TEST(RoomsByGuestTypeTest);

} // namespace
