/*
 * Database-backed, parameterized tests of the usage-allowance runs: the recount screen TfrmCDI011,
 * the creation screen TfrmCDI012, the golf benefit screen TfrmCDI040, and the stored procedures
 * PR_CDI011_01 and PR_CDI010_01 called directly. Each test seeds tables with the fixture's exec,
 * allowances and stay helpers, opens a screen, presses F3 before F2 to run or save, and reads the
 * outcome back with scalar queries. The fixture's prompter is state shared across steps. Answers
 * queued on it confirm the question F2 asks, and the texts it records by kind are checked. A test
 * therefore clears it before each case that counts messages.
 */
#include "framework/lookups/CAH009.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "setup/usage/CDI011.h"
#include "setup/usage/CDI012.h"
#include "setup/usage/CDI040.h"
#include "tests/setup/usage/UsageFixture.h"

#include <QPushButton>

#include <latch>
#include <memory>
#include <mutex>
#include <thread>

namespace
{

// Adds nothing to UsageScreenTest; it only gives these cases their own fixture name for TEST_P and
// NUVE_DB_TEST.
class RunsTest : public UsageScreenTest
{
};

TEST_P(RunsTest, RecountOfARangeTouchesOnlyItsMainMembers)
{
    // The test inserts no CD010MS row for main member 1234567800, so the UPDATE and the checks on
    // that member rely on rows the fixture helpers put there.
    allowances();
    // Two eight-digit members, which become the preset range's ends, and a ten-digit main member
    // 9999999900 with its family member 9999999901; all four are in group '01'.
    exec("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMBER_GROUP_CODE, USE_DATE_TO) VALUES "
         "('12345678', '김회원', '1234567800', '01', '99991231'), ('99999999', '최회원', '9999999900', '01', "
         "'99991231'), ('9999999900', '최회원', '9999999900', '01', '99991231'), "
         "('9999999901', '최가족', '9999999900', '01', '99991231')");
    // Group codes '01' and '02' for the member code combo.
    exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('B0001', '01', '호텔회원'), "
         "('B0001', '02', '골프회원')");
    // The row for 9999999900 starts at a use count of 4; once the range is narrowed to end at
    // 12345678, it lies outside and must still read 4.
    exec("INSERT INTO CD010MS (MEMBER_NO, ANNUAL, USE_CODE, HANDO_CNT, USE_CNT) VALUES "
         "('9999999900', '2026', '01', 5, 4)");
    // A count left from stays since cancelled: no summer night remains.
    exec("UPDATE CD010MS SET USE_CNT = 7 WHERE MEMBER_NO = '1234567800' AND USE_CODE = '03'");
    stay();
    // A two-night stay of the family member 9999999901; a recount that reached its main member
    // 9999999900 would count this stay instead of leaving the 4.
    stay("M2", "9999999901", "20260302", "20260304");
    auto *s = open<TfrmCDI011>();
    // The group's smallest and largest eight-digit member.
    EXPECT_EQ(s->wedMemberFrom->text(), QStringLiteral("12345678"));
    EXPECT_EQ(s->wedMemberTo->text(), QStringLiteral("99999999"));
    EXPECT_EQ(s->wlbMemberTo->text(), QStringLiteral("최회원"));
    // F3 fills the period start, 20260101 here, and locks it, so only the member range stays
    // editable.
    press(s, Qt::Key_F3);
    EXPECT_EQ(s->wmeDateFrom->unmaskedText(), QStringLiteral("20260101"));
    EXPECT_FALSE(s->wmeDateFrom->isEnabled());

    // A lookup puts the main member's number into the field, which holds eight characters.
    s->wedMemberTo->setFocus();
    s->wedMemberTo->setText(QStringLiteral("1234567801"));
    EXPECT_EQ(s->wedMemberTo->text(), QStringLiteral("12345678"));
    // A name typed in place of a number clears the label at once; only leaving the field resolves
    // it back to eight digits and refills the label.
    s->wedMemberTo->setText(QStringLiteral("김가족"));
    EXPECT_TRUE(s->wlbMemberTo->text().isEmpty());
    s->wedMemberFrom->setFocus();
    EXPECT_EQ(s->wedMemberTo->text(), QStringLiteral("12345678"));
    EXPECT_EQ(s->wlbMemberTo->text(), QStringLiteral("김회원"));

    // Queues the yes that F2's confirmation question consumes.
    prompter.answers.push_back(true);
    press(s, Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("재집계가 완료되었습니다...")});
    // 1234567800's USE_CODE '01' count becomes 2 from its seeded stays. Its '03' count drops from
    // the leftover 7 to 0, so the recount recomputes counts from stays rather than adjusting the
    // stored ones.
    EXPECT_EQ(scalar("SELECT USE_CNT FROM CD010MS WHERE MEMBER_NO = '1234567800' AND USE_CODE = '01'"),
              QStringLiteral("2"));
    EXPECT_EQ(scalar("SELECT USE_CNT FROM CD010MS WHERE MEMBER_NO = '1234567800' AND USE_CODE = '03'"),
              QStringLiteral("0"));
    // Outside the range: left as it was.
    EXPECT_EQ(scalar("SELECT USE_CNT FROM CD010MS WHERE MEMBER_NO = '9999999900'"), QStringLiteral("4"));
}

// Members numbered as the demo numbers them, ten digits each: a group's range
// runs over its members' memberships by their eight digits, each end named
// by its membership's main member, and recounts.
TEST_P(RunsTest, AGroupOfTenDigitMembersPresetsTheRangeOfTheirMemberships)
{
    allowances();
    // Only ten-digit members are inserted here: 9999999900 in group '01' and its family member
    // 9999999901 in group '02'. The 12345678 end comes from what the fixture helpers seed.
    exec("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMBER_GROUP_CODE, USE_DATE_TO) VALUES "
         "('9999999900', '최회원', '9999999900', '01', '99991231'), "
         "('9999999901', '최가족', '9999999900', '02', '99991231')");
    exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('B0001', '01', '정회원'), "
         "('B0001', '02', '가족회원')");
    stay();
    auto *s = open<TfrmCDI011>();
    // Reads both ends and their name labels in one list, so each expectation compares all four at
    // once.
    const auto range = [s] {
        return QStringList{s->wedMemberFrom->text(), s->wlbMemberFrom->text(), s->wedMemberTo->text(),
                           s->wlbMemberTo->text()};
    };
    EXPECT_EQ(range(), (QStringList{QStringLiteral("12345678"), QStringLiteral("김회원"), QStringLiteral("99999999"),
                                    QStringLiteral("최회원")}));
    // Group '02' holds only the family member, so both ends become 99999999, and both labels show
    // the main member's name, not the family member's own.
    s->wcbMemberCode->setCode(QStringLiteral("02"));
    EXPECT_EQ(range(), (QStringList{QStringLiteral("99999999"), QStringLiteral("최회원"), QStringLiteral("99999999"),
                                    QStringLiteral("최회원")}));
    // Back in group '01', the range again spans 12345678 to 99999999, so the recount below reaches
    // 1234567800.
    s->wcbMemberCode->setCode(QStringLiteral("01"));
    press(s, Qt::Key_F3);
    // Assigning replaces any answers left over, where push_back would append.
    prompter.answers = {true};
    press(s, Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("재집계가 완료되었습니다...")});
    EXPECT_EQ(scalar("SELECT USE_CNT FROM CD010MS WHERE MEMBER_NO = '1234567800' AND USE_CODE = '01'"),
              QStringLiteral("2"));
}

// A range typed member by member, the last one saved without leaving its
// field: each picker is asked for its own field's text and its pick lands
// there, and every main member of the range is recounted.
TEST_P(RunsTest, ARangeTypedMemberByMemberIsRecountedWhole)
{
    allowances();
    exec("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMBER_GROUP_CODE, USE_DATE_TO) VALUES "
         "('9999999900', '최회원', '9999999900', '01', '99991231'), "
         "('9999999901', '최가족', '9999999900', '01', '99991231')");
    exec("INSERT INTO CD010MS (MEMBER_NO, ANNUAL, USE_CODE, HANDO_CNT, USE_CNT) VALUES "
         "('9999999900', '2026', '01', 5, 0)");
    stay();
    stay("M2", "9999999901", "20260302", "20260304");
    QStringList pickers;
    // Handles every modal dialog. A TfrmCAH009 picker records the search text it was opened with,
    // takes its first row and is accepted. Any other dialog returns 0 without a pick.
    prompter.onModal = [&pickers](QDialog &d) {
        d.show();
        auto *popup = dynamic_cast<TfrmCAH009 *>(&d);
        if (!popup) return 0;
        pickers << popup->wedMember->text();
        popup->rgrGrid->setCurrentRow(0);
        popup->bbtOK->click();
        d.hide();
        return d.result();
    };
    auto *s = open<TfrmCDI011>();
    press(s, Qt::Key_F3);
    s->wedMemberFrom->setFocus();
    // Tab leaves the start field, which opens the first picker with '12345678'.
    QTest::keyClicks(s->wedMemberFrom, QStringLiteral("12345678"));
    QTest::keyClick(s->wedMemberFrom, Qt::Key_Tab);
    s->wedMemberTo->setFocus();
    // The end is typed but focus stays in it, so its picker opens only when F2 runs, and its pick
    // must still land in wedMemberTo.
    QTest::keyClicks(s->wedMemberTo, QStringLiteral("99999999"));
    prompter.answers = {true};
    press(s, Qt::Key_F2);
    // The pickers in order, each with its own field's text; had the end's picker read the start
    // field, '12345678' would appear twice.
    EXPECT_EQ(pickers, (QStringList{QStringLiteral("12345678"), QStringLiteral("99999999")}));
    EXPECT_EQ((QStringList{s->wedMemberFrom->text(), s->wlbMemberFrom->text(), s->wedMemberTo->text(),
                           s->wlbMemberTo->text()}),
              (QStringList{QStringLiteral("12345678"), QStringLiteral("김회원"), QStringLiteral("99999999"),
                           QStringLiteral("최회원")}));
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("재집계가 완료되었습니다...")});
    // Both main members in the range are recounted: 1234567800 to 2, and 9999999900 from 0 to 2 by
    // its family member's two-night stay.
    EXPECT_EQ(scalar("SELECT MEMBER_NO || '=' || USE_CNT FROM CD010MS WHERE USE_CODE = '01' ORDER BY MEMBER_NO"),
              QStringLiteral("1234567800=2"));
    EXPECT_EQ(scalar("SELECT USE_CNT FROM CD010MS WHERE MEMBER_NO = '9999999900'"), QStringLiteral("2"));
}

// A recount in the period in course hands the entry each membership's
// allowances, its main members' summed under the eight digits, with the
// latest change as their stamp; an entry row that holds them stays as it is.
TEST_P(RunsTest, ARecountInThePeriodInCourseHandsTheEntryItsAllowances)
{
    // ITEM1 and ITEM2 both set to the server's today make period '9999' the one in course, so the
    // recount also writes the entry table CD020MS.
    exec(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES "
                        "('C0018', '9999', '시험', '%1', '%1')")
             .arg(db().serverToday()));
    // 1234567800 and 1234567810 share the eight digits 12345678. The 2026-04-01 row belongs to
    // period '2026', not '9999'. 5555555500 matches an entry that already holds its value, and
    // 7777777700 has no entry yet.
    exec("INSERT INTO CD010MS (MEMBER_NO, ANNUAL, USE_CODE, HANDO_CNT, USE_CNT, U_DATE) VALUES "
         "('1234567800', '9999', '01', 10, 0, '2026-01-01 00:00:00'), "
         "('1234567800', '9999', '02', 5, 0, '2026-01-01 00:00:00'), "
         "('1234567810', '9999', '01', 2, 0, '2026-02-01 00:00:00'), "
         "('1234567800', '2026', '03', 7, 0, '2026-04-01 00:00:00'), "
         "('5555555500', '9999', '04', 3, 0, '2026-03-01 00:00:00'), "
         "('7777777700', '9999', '01', 1, 0, '2026-05-01 00:00:00')");
    exec("INSERT INTO CD020MS (MEMBER_NO, WEEK_CNT, WEEKEND_CNT, SUMMER_CNT, WINTER_CNT, U_DATE) VALUES "
         "('12345678', 1, 1, 1, 1, 'old'), ('55555555', 0, 0, 0, 3, 'kept')");
    // Called without a screen, over the whole range 00000000 to 99999999.
    db::StoredProc recount(db(), QStringLiteral("PR_CDI011_01"));
    recount.setParam(QStringLiteral("AANNUAL"), QStringLiteral("9999"));
    recount.setParam(QStringLiteral("AFROM_MEMBER_NO"), QStringLiteral("00000000"));
    recount.setParam(QStringLiteral("ATO_MEMBER_NO"), QStringLiteral("99999999"));
    recount.execProc();
    // Reads one entry row as weekday/weekend/summer/winter followed by its stamp.
    const auto entry = [&](const char *key) {
        return scalar(QStringLiteral("SELECT WEEK_CNT || '/' || WEEKEND_CNT || '/' || SUMMER_CNT || '/' || WINTER_CNT "
                                     "|| ' ' || U_DATE FROM CD020MS WHERE MEMBER_NO = '%1'")
                          .arg(QLatin1String(key)));
    };
    // 12345678 gets weekday 10 + 2 = 12 from both main members and weekend 5. Its stamp is
    // 2026-02-01, the later of its period '9999' rows, because the 2026-04-01 row is of period
    // '2026'. The old 1/1/1/1 and 'old' are overwritten.
    EXPECT_EQ(entry("12345678"), QStringLiteral("12/5/0/0 2026-02-01 00:00:00"));
    // The winter 3 already equals 5555555500's USE_CODE '04' allowance, so the row and its 'kept'
    // stamp are left untouched.
    EXPECT_EQ(entry("55555555"), QStringLiteral("0/0/0/3 kept"));
    // No entry existed for 77777777, so one is created from its single weekday allowance.
    EXPECT_EQ(entry("77777777"), QStringLiteral("1/0/0/0 2026-05-01 00:00:00"));
}

TEST_P(RunsTest, RecountRangeIsChecked)
{
    exec("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, USE_DATE_TO) VALUES "
         "('9999999900', '최회원', '9999999900', '99991231')");
    auto *s = open<TfrmCDI011>();
    press(s, Qt::Key_F3);
    struct Case {
        const char *from, *to, *message;
    };
    for (const Case &c : {Case{"", "김회원", "회원번호을(를) 정확히 입력하십시오."},
                          Case{"김회원", "", "회원번호을(를) 정확히 입력하십시오."},
                          Case{"최회원", "김회원", "조회 범위를 정확히 입력하십시오."}}) {
        // Each case starts with an empty record, so the checks see only its own messages.
        prompter.clear();
        // Focusing each field before setting it, then moving focus to the combo, puts both fields
        // through their leave handling before F2 checks them.
        for (auto [edit, text] : {std::pair{s->wedMemberFrom, c.from}, std::pair{s->wedMemberTo, c.to}}) {
            edit->setFocus();
            edit->setText(QString::fromUtf8(text));
        }
        s->wcbMemberCode->setFocus();
        press(s, Qt::Key_F2);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QString::fromUtf8(c.message)}) << c.from;
        // Each case fails with its single error before any confirmation question is asked.
        EXPECT_TRUE(prompter.texts(QStringLiteral("question")).isEmpty());
    }
}

TEST_P(RunsTest, CreationAddsEachLiveMembershipOnceWithItsLastAllowance)
{
    // Seeds period '2025' allowances, the last ones the new '2026' rows take their values from.
    allowances("CD010MS", "2025");
    // 5555555500 is a live membership with no earlier allowance; 6666666600 is cancelled.
    exec("INSERT INTO AA010MS (MEMBER_NO, COMMODITY_TYPE) VALUES ('5555555500', 'E')");
    exec("INSERT INTO AA010MS (MEMBER_NO, COMMODITY_TYPE, CANCEL_DATE) VALUES ('6666666600', 'E', '20250101')");
    stay();
    auto *s = open<TfrmCDI012>();
    EXPECT_EQ(s->wcbAnnual->code(), QStringLiteral("2026"));
    press(s, Qt::Key_F3);
    EXPECT_EQ(s->wmeDateTo->unmaskedText(), QStringLiteral("20261231"));
    // Two runs, where the second must add nothing: the same eight rows and values after each.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        prompter.clear();
        prompter.answers.push_back(true);
        press(s, Qt::Key_F2);
        EXPECT_EQ(prompter.texts(QStringLiteral("info")),
                  QStringList{QStringLiteral("사용일수 생성이 완료되었습니다...")})
            << prompter.texts().join(u'|').toStdString();
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM CD010MS WHERE ANNUAL = '2026'"), QStringLiteral("8"));
        EXPECT_EQ(scalar("SELECT HANDO_CNT FROM CD010MS WHERE ANNUAL = '2026' AND MEMBER_NO = '1234567800' AND "
                         "USE_CODE = '02'"),
                  QStringLiteral("5"));
        // 5555555500 gets rows but no allowance, since it had none in 2025.
        EXPECT_EQ(scalar("SELECT SUM(HANDO_CNT) FROM CD010MS WHERE ANNUAL = '2026' AND MEMBER_NO = '5555555500'"),
                  QStringLiteral("0"));
        // The use count comes from the stays, not from the copied allowance.
        EXPECT_EQ(scalar("SELECT USE_CNT FROM CD010MS WHERE ANNUAL = '2026' AND MEMBER_NO = '1234567800' AND "
                         "USE_CODE = '01'"),
                  QStringLiteral("2"));
        // New rows carry the running user's number, U1001.
        EXPECT_EQ(scalar("SELECT U_EMP_NO FROM CD010MS WHERE ANNUAL = '2026' AND MEMBER_NO = '5555555500' AND "
                         "USE_CODE = '01'"),
                  QStringLiteral("U1001"));
    }
    // A period the code table does not know is refused, and nothing is written.
    prompter.clear();
    prompter.answers.push_back(true);
    // The combo gets an item the period table has no row for. The queued yes ensures that a
    // refusal, not a missing answer, is what stops the run.
    s->wcbAnnual->setItems({QStringLiteral("없는기수")}, {QStringLiteral("99")});
    s->wcbAnnual->setCode(QStringLiteral("99"));
    press(s, Qt::Key_F2);
    EXPECT_TRUE(prompter.texts(QStringLiteral("info")).isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CD010MS WHERE ANNUAL = '99'"), QStringLiteral("0"));
}

TEST_P(RunsTest, GolfBenefitsListTheGolfTypesAndSaveAMissingRow)
{
    // Four guest types, of which the grid lists only 031 and 032.
    exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0006', '031', '골프정회원'), "
         "('Z0006', '032', '골프주중회원'), ('Z0006', '033', '골프제외'), ('Z0006', '040', '기타')");
    // Only 031 has a benefit row; 032 must appear with zeros and be inserted on save.
    exec("INSERT INTO CD021MS (GUEST_TYPE, WEEK_CNT, WEEKEND_CNT, SUMMER_CNT, WINTER_CNT, FREE_TERM) VALUES "
         "('031', 5, 2, 1, 1, '12')");
    auto *s = open<TfrmCDI040>();
    press(s, Qt::Key_F3);
    auto *grid = s->rgrDetail;
    ASSERT_EQ(grid->rowCount(), 2);
    // Columns 7 and 8 show 0 for the free counts the insert did not set.
    EXPECT_EQ(rowTexts(grid, 0).mid(0, 9),
              (QStringList{QStringLiteral("031"), QStringLiteral("골프정회원"), QStringLiteral("5"),
                           QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("12"),
                           QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(rowTexts(grid, 1).mid(0, 7),
              (QStringList{QStringLiteral("032"), QStringLiteral("골프주중회원"), QStringLiteral("0"),
                           QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QString()}));
    // Weekday count 7 into column 2 and free count 1 into column 7 of the missing row.
    type(grid, 1, 2, QStringLiteral("7"));
    type(grid, 1, 7, QStringLiteral("1"));
    // Moving to row 0 leaves row 1 before F2 saves.
    grid->setCurrentRow(0);
    prompter.answers.push_back(true);
    press(s, Qt::Key_F2);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // The save inserts 032 as 7/1 and leaves 031's weekday 5 as it was.
    EXPECT_EQ(scalar("SELECT WEEK_CNT || '/' || FREE_HELVO_CNT FROM CD021MS WHERE GUEST_TYPE = '032'"),
              QStringLiteral("7/1"));
    EXPECT_EQ(scalar("SELECT WEEK_CNT FROM CD021MS WHERE GUEST_TYPE = '031'"), QStringLiteral("5"));
}

// The benefits are counts of days: anything else is named once by its
// column and nothing is written; a whole number is stored.
TEST_P(RunsTest, AGolfBenefitIsRefusedByItsTitleUnlessItIsAWholeNumber)
{
    exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0006', '031', '골프정회원')");
    exec("INSERT INTO CD021MS (GUEST_TYPE, WEEK_CNT, WEEKEND_CNT, SUMMER_CNT, WINTER_CNT, FREE_TERM) VALUES "
         "('031', 5, 2, 1, 1, '12')");
    // Reads the one benefit row as a slash-joined line, with NULL free counts shown as 0, to
    // compare before and after each case.
    const QString stored = QStringLiteral(
        "SELECT WEEK_CNT || '/' || WEEKEND_CNT || '/' || SUMMER_CNT || '/' || WINTER_CNT || '/' || FREE_TERM || '/' "
        "|| COALESCE(FREE_HELVO_CNT, 0) || '/' || COALESCE(FREE_FAMILY_CNT, 0) FROM CD021MS");
    struct Case {
        const char *field, *text;
        const char *title; // nullptr: stored
        const char *after;
    };
    // Letters, a negative, a quote with a blank, wildcard and escape characters, and a number
    // beyond the signed 64-bit range are each refused; only '3' is stored.
    const Case cases[] = {
        {"WEEK_CNT", "x", "주중", nullptr},
        {"WEEKEND_CNT", "-1", "주말", nullptr},
        {"FREE_TERM", "' ", "무료숙박사용기간", nullptr},
        {"FREE_HELVO_CNT", "%_\\;", "Helvo호텔", nullptr},
        {"FREE_FAMILY_CNT", "9999999999999999999", "가족호텔", nullptr},
        {"SUMMER_CNT", "3", nullptr, "5/2/3/1/12/0/0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QString before = scalar(stored);
        // A fresh screen for each case, so nothing typed in an earlier case carries over.
        auto *s = open<TfrmCDI040>();
        press(s, Qt::Key_F3);
        widgets::Grid *grid = s->rgrDetail;
        ASSERT_EQ(grid->rowCount(), 1);
        // The column is found by field name, so the cases do not depend on column order.
        const int column = grid->columnIndex(QString::fromLatin1(c.field));
        grid->setCurrentCell(0, column);
        grid->setValue(0, column, QString::fromUtf8(c.text)); // pasted whole
        prompter.clear();
        prompter.answers = {true};
        press(s, Qt::Key_F2);
        if (c.title) {
            // Exactly one message in all, naming the column's title, and the stored row unchanged.
            EXPECT_EQ(prompter.texts(),
                      QStringList{QString::fromUtf8(c.title) + QStringLiteral("을(를) 정확히 입력하십시오.")});
            EXPECT_EQ(scalar(stored), before);
        } else {
            EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
            // Only SUMMER_CNT changes: 5/2/1/1/12/0/0 becomes 5/2/3/1/12/0/0.
            EXPECT_EQ(scalar(stored), QString::fromUtf8(c.after));
        }
    }
}

TEST_P(RunsTest, GolfBasicInputSetsTheCurrentPeriodOfGolfMainMembersInOneGo)
{
    // Golf benefits of guest type 031: weekday 5, weekend 2, summer 1, winter 3.
    exec("INSERT INTO CD021MS (GUEST_TYPE, WEEK_CNT, WEEKEND_CNT, SUMMER_CNT, WINTER_CNT) VALUES "
         "('031', 5, 2, 1, 3)");
    // A golf main member of type 031 and a family member of the same membership.
    exec("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, GUEST_TYPE, USE_DATE_TO) VALUES "
         "('7777777700', '박골프', '7777777700', '031', '99991231'), "
         "('7777777701', '박가족', '7777777700', '031', '99991231')");
    const QString today = testDb().db().serverToday();
    // Period '41' replaces every period row and spans the server's current calendar year, so it is
    // the period in course.
    exec("DELETE FROM ZX010MS WHERE HEAD = 'C0018'");
    db().exec(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES "
                             "('C0018', '41', '41기', '%1', '%2')")
                  .arg(today.left(4) + QStringLiteral("0101"), today.left(4) + QStringLiteral("1231")));
    // An existing weekday row with allowance 1 and use count 6.
    exec("INSERT INTO CD010MS (MEMBER_NO, ANNUAL, USE_CODE, HANDO_CNT, USE_CNT) VALUES ('7777777700', '41', '01', 1, "
         "6)");
    auto *s = open<TfrmCDI040>();
    for (int run = 0; run < 2; ++run) {
        prompter.clear();
        s->bbt_GolfBasicInput->click();
        EXPECT_EQ(prompter.texts(QStringLiteral("info")),
                  QStringList{QStringLiteral("회원객실 실적 기초마스타가 등록되었습니다.")});
        // On both runs: four rows for the membership, the family member adding none. The weekday
        // allowance is raised to 5 while its use count 6 stays, and winter is taken as 3.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM CD010MS WHERE ANNUAL = '41'"), QStringLiteral("4"));
        EXPECT_EQ(scalar("SELECT HANDO_CNT || '/' || USE_CNT FROM CD010MS WHERE USE_CODE = '01'"),
                  QStringLiteral("5/6"));
        EXPECT_EQ(scalar("SELECT HANDO_CNT FROM CD010MS WHERE USE_CODE = '04'"), QStringLiteral("3"));
    }
    // Without a current period the run fails whole and says so.
    exec("DELETE FROM ZX010MS WHERE HEAD = 'C0018'");
    // Emptying CD010MS lets the count below show that the failed run wrote nothing.
    exec("DELETE FROM CD010MS");
    prompter.clear();
    s->bbt_GolfBasicInput->click();
    EXPECT_TRUE(prompter.texts(QStringLiteral("info")).isEmpty());
    EXPECT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CD010MS"), QStringLiteral("0"));
}

// Eight workstations save the allowances of a member who has none, and
// recount the period, all at the same moment: every save lands, and the
// member ends with one row per kind of day.
TEST_P(RunsTest, WorkstationsSavingOneMembersAllowancesAtOnceAllLand)
{
    constexpr int Workstations = 8;
    stay();
    // Each thread opens its own connection first and then waits here until all eight have, so the
    // saves start as close together as possible.
    std::latch start(Workstations);
    std::mutex guard;
    QStringList errors;
    std::vector<std::thread> threads;
    // Settings are read once on the main thread; each thread builds its own Database from them
    // instead of sharing db().
    const db::ConnectionSettings settings = db().settings();
    for (int w = 0; w < Workstations; ++w) {
        // Captures the latch, mutex and error list by reference, and w by value as each thread's
        // own number.
        threads.emplace_back([&, w] {
            try {
                db::Database ws(QStringLiteral("workstation-%1").arg(w));
                ws.setSettings(settings);
                ws.open();
                start.arrive_and_wait();
                db::TransactionGuard tx(ws);
                db::StoredProc save(ws, QStringLiteral("PR_CDI010_01"));
                // AHANDO_DAY differs per workstation, 10 to 17, so the value that landed can be
                // checked afterwards.
                for (const auto &[name, value] : {std::pair{"AANNUAL", QStringLiteral("2026")},
                                                  {"AMEMBER_NO", QStringLiteral("1234567800")},
                                                  {"AHANDO_DAY", QString::number(10 + w)},
                                                  {"AHANDO_WEEK", QStringLiteral("5")},
                                                  {"AEDITSTATUS", QStringLiteral("1")}})
                    save.setParam(QString::fromLatin1(name), value);
                save.execProc();
                // The recount runs in the same transaction, right after the save.
                db::StoredProc recount(ws, QStringLiteral("PR_CDI011_01"));
                recount.setParam(QStringLiteral("AANNUAL"), QStringLiteral("2026"));
                recount.setParam(QStringLiteral("AFROM_MEMBER_NO"), QStringLiteral("12345678"));
                recount.setParam(QStringLiteral("ATO_MEMBER_NO"), QStringLiteral("12345678"));
                recount.execProc();
                tx.commit();
            } catch (const std::exception &e) {
                // The mutex serialises the appends, since the threads share one QStringList.
                std::lock_guard lock(guard);
                errors << QString::fromUtf8(e.what());
            }
        });
    }
    // Every thread is joined before the checks read the results.
    for (std::thread &t : threads)
        t.join();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // Four rows after eight concurrent saves: one per kind of day, with no duplicates.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CD010MS WHERE MEMBER_NO = '1234567800'"), QStringLiteral("4"));
    // The weekday use count of 2 comes from stay().
    EXPECT_EQ(scalar("SELECT USE_CNT FROM CD010MS WHERE USE_CODE = '01'"), QStringLiteral("2"));
    const int weekday = scalar("SELECT HANDO_CNT FROM CD010MS WHERE USE_CODE = '01'").toInt();
    // The weekday allowance is whichever workstation's value landed, any of 10 to 17.
    EXPECT_TRUE(weekday >= 10 && weekday < 10 + Workstations) << weekday;
}

// Instantiates the TEST_P cases of RunsTest over the fixture's parameters.
NUVE_DB_TEST(RunsTest);

} // namespace
