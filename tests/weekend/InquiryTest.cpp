/*
 * Drives the application inquiry screen TfrmCCS030 against a seeded test database and checks that
 * its list, its detail grids and the dataset prepared for printing agree on which round-1
 * applications fall in the July period and in what order. SetUp writes status names, five
 * applications with golf and hotel wishes, scores and reservation numbers. It then opens the
 * screen with round 1 and 20300701–20300731 as the search conditions. Each test clicks search,
 * picks rows through selectSeq or calls preparePrint. The screen is made per test and deleted in
 * TearDown before the base fixture's teardown.
 */
#include "platform/widgets/Edits.h"
#include "tests/weekend/WeekendFixture.h"
#include "weekend/CCS030.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{

// Applications of round 1 in every status the intake writes, each with a
// golf wish in July; one with its wish in August; events of the family of
// 1000000100 and of an unrelated member.
class ApplicationInquiryTest : public WeekendTest
{
protected:
    void SetUp() override
    {
        WeekendTest::SetUp();
        // The three status rows are deleted before they are inserted, so the insert cannot
        // duplicate keys whatever the base fixture already holds.
        exec({"DELETE FROM ZX010MS WHERE HEAD = 'C0103' AND DETAIL IN ('RW', 'RC', 'RX')",
              "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0103', 'RW', '대기', 'Y'), "
              "('C0103', 'RC', '취소', 'Y'), ('C0103', 'RX', '기타', 'Y')"});
        // Sequences 1 to 4 wish for July days inside the searched period, while sequence 5 wishes
        // for 20300805 outside it. Sequences 3 and 4 share member, day and time and differ only in
        // status, so listing 3 and not 4 turns on status alone.
        addApplication(u"20300601"_s, 1, u"1000000101"_s, u"RS"_s, {{u"20300705"_s, u"0700"_s, u"IC"_s}});
        addApplication(u"20300601"_s, 2, u"2000000100"_s, u"RF"_s, {{u"20300706"_s, u"0800"_s, u"OC"_s}});
        addApplication(u"20300601"_s, 3, u"3000000100"_s, u"RC"_s, {{u"20300712"_s, u"0900"_s, u"IC"_s}});
        addApplication(u"20300601"_s, 4, u"3000000100"_s, u"RX"_s, {{u"20300712"_s, u"0900"_s, u"IC"_s}});
        addApplication(u"20300601"_s, 5, u"3000000100"_s, u"RW"_s, {{u"20300805"_s, u"0900"_s, u"IC"_s}});
        // Sequence 1 scores 15 and sequence 2 scores 40, and 3 stays unscored, which gives the
        // print order 3, 2, 1. Sequence 1 also gets a golf reservation number and two hotel
        // wishes: 20300704 for 2 nights, overlapping July and reserved, and 20300601 for 1 night
        // with no reservation.
        exec({"UPDATE CC030MS SET LOT_SCORE = 15 WHERE WAIT_SEQ = 1",
              "UPDATE CC030MS SET LOT_SCORE = 40 WHERE WAIT_SEQ = 2",
              "UPDATE CC032DT SET RSV_NO = '9912345678' WHERE WAIT_SEQ = 1",
              "INSERT INTO CC031DT (WAIT_DATE, WAIT_SEQ, KEY_SEQ, UPJANG_CODE, CHECKIN_DATE, NIGHTS, ROOM_TYPE, "
              "ROOM_CNT, RSV_NO) VALUES ('20300601', 1, 1, '1002', '20300704', 2, 'F', 1, '9987654321'), "
              "('20300601', 1, 2, '1002', '20300601', 1, 'F', 1, NULL)"});
        screen = new TfrmCCS030;
        screen->resize(1400, 800);
        EXPECT_TRUE(showActive(screen));
        // The round's number and label are set directly, so no round lookup runs.
        screen->Search.round.edit->setText(u"1"_s);
        screen->Search.round.label->setText(u"7월 주말"_s);
        screen->Search.wmeBgnDate->setText(u"20300701"_s);
        screen->Search.wmeEndDate->setText(u"20300731"_s);
    }
    void TearDown() override
    {
        delete screen;
        WeekendTest::TearDown();
    }
    void selectSeq(int seq)
    {
        // Finds the grid row whose WAIT_SEQ shows seq and makes it current. ASSERT_GE inside this
        // void helper returns only from the helper, so the calling test goes on after the failure
        // is recorded.
        const QStringList seqs = column(screen->rgrGrid, u"WAIT_SEQ"_s);
        const int row = int(seqs.indexOf(QString::number(seq)));
        ASSERT_GE(row, 0);
        screen->rgrGrid->setCurrentRow(row);
    }
    TfrmCCS030 *screen = nullptr;
};

TEST_P(ApplicationInquiryTest, ScreenAndPrintListTheSameApplications)
{
    screen->bbtSearch->click();
    EXPECT_EQ(column(screen->rgrGrid, u"WAIT_SEQ"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}))
        << "received and confirmed both listed; another status and a wish outside the period are not";
    EXPECT_EQ(column(screen->rgrGrid, u"STATUS_NAME"_s), (QStringList{u"접수"_s, u"확정"_s, u"취소"_s}));
    const int status = screen->rgrGrid->columnIndex(u"STATUS_NAME"_s);
    // Only row 2, the RC application, takes the colour FF D2 53 on its status cell; row 0 keeps
    // another colour.
    EXPECT_EQ(screen->rgrGrid->cellColour(2, status), QColor(0xFF, 0xD2, 0x53));
    EXPECT_NE(screen->rgrGrid->cellColour(0, status), QColor(0xFF, 0xD2, 0x53));
    // 20300705, 0700 and IC become "1 : 30/07/05 07:00,IC": wish number, date as yy/mm/dd, time
    // with a colon, then the code. On screen both hotel wishes are shown, including the June one,
    // joined by two spaces.
    EXPECT_EQ(column(screen->rgrGrid, u"GOLF_WISHES"_s).value(0), u"1 : 30/07/05 07:00,IC"_s);
    EXPECT_EQ(column(screen->rgrGrid, u"HOTEL_WISHES"_s).value(0), u"1 : 30/07/04,2,F,1  2 : 30/06/01,1,F,1"_s);

    const auto print = screen->preparePrint();
    QStringList printed;
    for (int r = 0; r < print->cdsQuery.rowCount(); ++r)
        printed << db::variantText(print->cdsQuery.value(r, u"WAIT_SEQ"_s));
    EXPECT_EQ(printed, (QStringList{u"3"_s, u"2"_s, u"1"_s})) << "unscored first, as listed for allocation, then "
                                                                 "by score, highest first";
    EXPECT_EQ(print->qrlCondition->caption,
              u"회차 : 1, * 내장일자 : 2030-07-01 ~ 2030-07-31, 회원명/No : 전체, 투숙/신청자명 : 전체"_s);
    // The golf wish of the first application, beside its hotel wish that
    // overlaps the period (the June one does not).
    ASSERT_EQ(print->cdsDetail.rowCount(), 3);
    // Reservation numbers print without their first two characters, so 9912345678 becomes 12345678
    // and 9987654321 becomes 87654321.
    EXPECT_EQ(db::variantText(print->cdsDetail.value(0, u"GOLF_RSV_NO"_s)), u"12345678"_s);
    EXPECT_EQ(db::variantText(print->cdsDetail.value(0, u"CHECKIN_DATE"_s)), u"20300704"_s);
    EXPECT_EQ(db::variantText(print->cdsDetail.value(0, u"HOTEL_RSV_NO"_s)), u"87654321"_s);
    // The second detail row carries no hotel check-in date.
    EXPECT_TRUE(db::variantText(print->cdsDetail.value(1, u"CHECKIN_DATE"_s)).isEmpty());
}

TEST_P(ApplicationInquiryTest, APrintWithoutConditionsSaysAll)
{
    // Only the round is cleared. The caption must then open with the same "all" word that the
    // member and guest conditions already show.
    screen->Search.round.edit->clear();
    const auto print = screen->preparePrint();
    EXPECT_TRUE(print->qrlCondition->caption.startsWith(u"회차 : 전체, "_s))
        << print->qrlCondition->caption.toStdString();
    EXPECT_TRUE(print->qrlCondition->caption.endsWith(u"회원명/No : 전체, 투숙/신청자명 : 전체"_s));
}

TEST_P(ApplicationInquiryTest, ScoreEventsOfTheFamilyInTheScoringPeriod)
{
    // Round 1's points for code 01 become 12, so the main member's event counts 12 rather than the
    // code's own points.
    exec({"UPDATE CC040DT SET LOT_SCORE = 12 WHERE LOT_CODE = '01'"});
    addEvent(u"1000000100"_s, 1, u"20300301"_s, u"01"_s); // main member: shown
    addEvent(u"1000000102"_s, 2, u"20300302"_s, u"02"_s); // family: shown
    addEvent(u"1000000101"_s, 3, u"20300303"_s, u"03"_s); // code the round does not score
    addEvent(u"1000000101"_s, 4, u"20300701"_s, u"01"_s); // after the scoring period
    addEvent(u"2000000100"_s, 5, u"20300304"_s, u"01"_s); // another member
    screen->bbtSearch->click();
    selectSeq(1);
    // Sequence 1's applicant is 1000000101. Only the two events that are scored and fall in the
    // period are listed: the main member's 01 and the family's 02. Code 03, the July event and the
    // other member are left out.
    EXPECT_EQ(column(screen->rgrSub, u"MEMBER_NO"_s), (QStringList{u"1000000100"_s, u"1000000102"_s}));
    QStringList points = column(screen->rgrSub, u"LOT_SCORE"_s);
    ASSERT_EQ(points.size(), 2);
    // Grouping commas are removed before the text is converted to a number.
    EXPECT_DOUBLE_EQ(points[0].remove(u',').toDouble(), 12.0) << "the round's points, not the code's";
    EXPECT_DOUBLE_EQ(points[1].remove(u',').toDouble(), 5.0);
    EXPECT_EQ(column(screen->rgrGolf, u"RSV_NO"_s), QStringList{u"12345678"_s});
    EXPECT_EQ(column(screen->rgrHotel, u"RSV_NO"_s), (QStringList{u"87654321"_s, QString()}));

    // A member without a family counts alone.
    selectSeq(2);
    // Member 2000000100 has no family, so only its own event of 20300304 is listed, and it has no
    // hotel wishes.
    EXPECT_EQ(column(screen->rgrSub, u"APP_DATE"_s), QStringList{u"20300304"_s});
    EXPECT_TRUE(column(screen->rgrHotel, u"RSV_NO"_s).isEmpty());
}

TEST_P(ApplicationInquiryTest, TheNameIsAPrefixOnScreenAndAsTypedInPrint)
{
    // As a prefix, "신청" matches all three listed names on screen, while the print takes the name
    // as typed and finds none. The fuller "신청2" finds exactly one.
    screen->Search.wedGuestName->setText(u"신청"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(screen->rgrGrid->rowCount(), 3);
    EXPECT_EQ(screen->preparePrint()->cdsQuery.rowCount(), 0);
    screen->Search.wedGuestName->setText(u"신청2"_s);
    EXPECT_EQ(screen->preparePrint()->cdsQuery.rowCount(), 1);
}

// Choosing a row fills the detail, never the conditions: with 회차 left
// empty the list, the next search and the print stay over every round.
TEST_P(ApplicationInquiryTest, ChoosingARowKeepsTheConditionsAsTyped)
{
    // Round 2 gets the same July allocation period and sequence 2 is moved into it, so the three
    // listed rows span two rounds.
    exec({"INSERT INTO CC040MS (LOT_CNT, LOT_NAME, ASSIGN_BGN_DATE, ASSIGN_END_DATE, CALC_BGN_DATE, CALC_END_DATE, "
          "CALC_YN) VALUES (2, '7월 둘째', '20300701', '20300731', '20300101', '20300630', 'N')",
          "UPDATE CC030MS SET LOT_CNT = 2 WHERE WAIT_SEQ = 2"});
    screen->Search.round.edit->clear();
    screen->Search.round.label->clear();
    screen->bbtSearch->click();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 3);
    // Picking sequence 2 (round 2) and then sequence 1 (round 1) must leave the round edit empty.
    // If a selection wrote its row's round into the condition, the next search would narrow to one
    // round and list fewer than 3 rows.
    for (int seq : {2, 1}) {
        selectSeq(seq);
        EXPECT_EQ(screen->Search.round.edit->text(), QString()) << seq;
    }
    screen->bbtSearch->click();
    EXPECT_EQ(screen->rgrGrid->rowCount(), 3);
    EXPECT_TRUE(screen->preparePrint()->qrlCondition->caption.startsWith(u"회차 : 전체, "_s));
}

NUVE_DB_TEST(ApplicationInquiryTest);

} // namespace
