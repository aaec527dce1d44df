/*
 * Tests the member-note screen (TfrmCAI041) against ConsultTest data. A search can filter by
 * member number, remark or member name. Eight digits such as 00123456 list both 0012345600 and
 * 0012345601, while a full ten-digit member lets F4 start a note filled with that member. Such a
 * note has code "00", today as its start, 99991231 as its end and the name from the member label.
 * F2 stores it with KEY_SEQ 0 and employee D0001, and a second note for the same member is
 * refused. The tests also check that F8 clears the search fields, and that impossible or overlong
 * dates are refused by the column's title with nothing written.
 */
#include "inquiry/CAI041.h"
#include "platform/widgets/Edits.h"
#include "tests/inquiry/ConsultFixture.h"
#include "tests/support/ScreenFixture.h"

namespace
{

// Only the columns these tests touch are listed. TypedGrid maps each enumerator to its grid
// column.
enum class CAI041Col {
    CAI041MemberNo,
    CAI041KeySeq,
    CAI041ConsultCode,
    CAI041MemberName,
    StartDate = 7,
    EndDate = 8,
    Remark = 9,
    Changer = 13
};

class CAI041Test : public OneScreenTest<ConsultTest, TfrmCAI041>
{
protected:
    widgets::Grid *grid() { return screen->rgrGrid; }
    // A new TypedGrid view over the same grid is built on every call.
    widgets::TypedGrid<CAI041Col> cells() { return widgets::TypedGrid<CAI041Col>(grid()); }
    // The new member 0055555500 (신회원) searched and a new note started (F4)
    // on the first row.
    void startNewMembersNote(int &row)
    {
        screen->wedMember->setText(QStringLiteral("0055555500"));
        // The label is set directly instead of being found by leaving the field. The new note's
        // member name is taken from this text.
        screen->wlbMember->setText(QStringLiteral("신회원"));
        search();
        press(screen, Qt::Key_F4);
        row = grid()->currentRow();
        // The member has no notes yet, so the new note is expected to be the first row.
        ASSERT_EQ(row, 0);
    }
};

TEST_P(CAI041Test, EightDigitsFindEveryMemberSharingThemAndNamelessNotesNever)
{
    screen->wedMember->setText(QStringLiteral("00123456"));
    search();
    EXPECT_EQ(columnOf(grid(), CAI041Col::CAI041MemberNo),
              (QStringList{QStringLiteral("0012345600"), QStringLiteral("0012345601")}));
    // The Changer column shows the same person for both members' notes.
    EXPECT_EQ(columnOf(grid(), CAI041Col::Changer), (QStringList{QStringLiteral("한예림"), QStringLiteral("한예림")}));
    press(screen, Qt::Key_F8); // back to the search fields, which it empties
    screen->wedRemark->setText(QStringLiteral("조용"));
    search();
    EXPECT_EQ(columnOf(grid(), CAI041Col::CAI041MemberName), QStringList{QStringLiteral("홍가족")});
    press(screen, Qt::Key_F8);
    // F8 emptied the member field, so this search goes by name alone. "다른" finds only 0099999900.
    screen->wedMemberName->setText(QStringLiteral("다른"));
    search();
    EXPECT_EQ(columnOf(grid(), CAI041Col::CAI041MemberNo), QStringList{QStringLiteral("0099999900")});
}

TEST_P(CAI041Test, ANewNoteOfATenDigitMemberIsFilledAndSavedAsTheNote)
{
    int row = -1;
    ASSERT_NO_FATAL_FAILURE(startNewMembersNote(row));
    EXPECT_EQ(cells().text(row, CAI041Col::CAI041MemberNo), QStringLiteral("0055555500"));
    EXPECT_EQ(cells().text(row, CAI041Col::CAI041ConsultCode), QStringLiteral("00"));
    EXPECT_EQ(cells().text(row, CAI041Col::CAI041MemberName), QStringLiteral("신회원"));
    EXPECT_EQ(cells().text(row, CAI041Col::StartDate), daysFromToday(0));
    // A new note for a ten-digit member runs to 99991231 unless changed.
    EXPECT_EQ(cells().text(row, CAI041Col::EndDate), QStringLiteral("99991231"));
    type(grid(), row, CAI041Col::Remark, QStringLiteral("고층 선호"));
    prompter.answers.push_back(true);
    press(screen, Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    db::Query q(db(), QStringLiteral("SELECT KEY_SEQ, CONSULT_CODE, INPUT_DATE, OUTPUT_DATE, INPUT_REMARK, U_EMP_NO "
                                     "FROM CA040DT WHERE MEMBER_NO = '0055555500'"));
    q.open();
    ASSERT_FALSE(q.eof());
    // Notes are stored with KEY_SEQ 0, the key that the duplicate and date tests read back.
    EXPECT_EQ(q.asInt(QStringLiteral("KEY_SEQ")), 0);
    EXPECT_EQ(q.asString(QStringLiteral("CONSULT_CODE")), QStringLiteral("00"));
    EXPECT_EQ(q.asString(QStringLiteral("INPUT_DATE")), daysFromToday(0));
    EXPECT_EQ(q.asString(QStringLiteral("OUTPUT_DATE")), QStringLiteral("99991231"));
    EXPECT_EQ(q.asString(QStringLiteral("INPUT_REMARK")), QStringLiteral("고층 선호"));
    EXPECT_EQ(q.asString(QStringLiteral("U_EMP_NO")), QStringLiteral("D0001"));
}

TEST_P(CAI041Test, ATypedTenDigitMemberIsFoundOnLeavingTheFieldAndFillsTheNewNote)
{
    // The member row is inserted here so that the lookup on leaving the member field can find it.
    db::Query(db(), QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, USE_DATE_TO) "
                                   "VALUES ('0055555500', '신회원', '0055555500', '99991231')"))
        .execSql();
    screen->wedMember->setFocus();
    screen->wedMember->setText(QStringLiteral("0055555500"));
    // Moving focus away from the member field is what runs the lookup that fills wlbMember.
    screen->wedMemberName->setFocus();
    ASSERT_EQ(screen->wlbMember->text(), QStringLiteral("신회원"));
    search();
    press(screen, Qt::Key_F4);
    const int row = grid()->currentRow();
    ASSERT_EQ(row, 0);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(cells().text(row, CAI041Col::CAI041MemberNo), QStringLiteral("0055555500"));
    EXPECT_EQ(cells().text(row, CAI041Col::CAI041ConsultCode), QStringLiteral("00"));
    EXPECT_EQ(cells().text(row, CAI041Col::CAI041MemberName), QStringLiteral("신회원"));
    EXPECT_EQ(cells().text(row, CAI041Col::EndDate), QStringLiteral("99991231"));
}

TEST_P(CAI041Test, ASecondNoteOfTheSameMemberIsRefused)
{
    screen->wedMember->setText(QStringLiteral("0012345600"));
    screen->wlbMember->setText(QStringLiteral("홍길동"));
    search();
    press(screen, Qt::Key_F4);
    // Member 0012345600 already has a KEY_SEQ 0 note, so this second note must fail with one error
    // and leave the stored remark untouched.
    type(grid(), grid()->currentRow(), CAI041Col::Remark, QStringLiteral("둘째 메모"));
    prompter.answers.push_back(true);
    press(screen, Qt::Key_F2);
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT INPUT_REMARK FROM CA040DT WHERE MEMBER_NO = '0012345600' AND "
                                             "KEY_SEQ = 0")),
              QStringLiteral("창가 객실 선호"));
}

TEST_P(CAI041Test, WithoutATenDigitMemberTheNewRowStartsEmptyAndCancelClearsTheSearch)
{
    // Eight digits do not name a single member, so the new row gets no member number and no end
    // date.
    screen->wedMember->setText(QStringLiteral("00123456"));
    screen->wedMemberName->setText(QStringLiteral("홍"));
    search();
    press(screen, Qt::Key_F4);
    const int row = grid()->currentRow();
    EXPECT_TRUE(cells().text(row, CAI041Col::CAI041MemberNo).isEmpty());
    EXPECT_TRUE(cells().text(row, CAI041Col::EndDate).isEmpty());
    // F8 may ask before discarding the unsaved row, so a yes is queued.
    prompter.answers.push_back(true);
    press(screen, Qt::Key_F8);
    EXPECT_TRUE(screen->wedMember->text().isEmpty());
    EXPECT_TRUE(screen->wedMemberName->text().isEmpty());
}

// An impossible day typed into a note's dates is refused by the column's
// title before anything is sent, in any form it is typed.
TEST_P(CAI041Test, AnImpossibleDateIsRefusedByTheColumnsTitle)
{
    screen->wedMember->setText(QStringLiteral("0012345600"));
    screen->wlbMember->setText(QStringLiteral("홍길동"));
    const QString before = testDb().scalar(
        QStringLiteral("SELECT INPUT_DATE || OUTPUT_DATE || INPUT_REMARK FROM CA040DT WHERE MEMBER_NO = '0012345600' "
                       "AND KEY_SEQ = 0"));
    // The cases are February 30 in both typed forms, month 13, and 99999999 as an end date.
    const std::pair<CAI041Col, const char *> cases[] = {{CAI041Col::StartDate, "20260230"},
                                                        {CAI041Col::StartDate, "2026-02-30"},
                                                        {CAI041Col::StartDate, "20261301"},
                                                        {CAI041Col::EndDate, "99999999"}};
    for (const auto &[column, text] : cases) {
        SCOPED_TRACE(text);
        search();
        // The row is looked up by member number after every search rather than assumed.
        const int row = gridColumn(cells(), CAI041Col::CAI041MemberNo).indexOf(QStringLiteral("0012345600"));
        ASSERT_GE(row, 0);
        cells().setCurrentCell(row, CAI041Col::Remark);
        type(grid(), row, CAI041Col::Remark, QStringLiteral("바뀐 메모"));
        // The remark is changed as well, so a refused save would otherwise have had something to
        // write.
        type(grid(), row, column, QString::fromLatin1(text));
        prompter.clear();
        prompter.answers.push_back(true);
        press(screen, Qt::Key_F2);
        EXPECT_EQ(prompter.texts(),
                  QStringList{cells().column(column).title + QStringLiteral("을(를) 정확히 입력하십시오.")});
        EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT INPUT_DATE || OUTPUT_DATE || INPUT_REMARK FROM CA040DT "
                                                 "WHERE MEMBER_NO = '0012345600' AND KEY_SEQ = 0")),
                  before);
        prompter.answers.push_back(true);
        // F8 empties the search fields, so the member number is typed again for the next case's
        // search.
        press(screen, Qt::Key_F8);
        screen->wedMember->setText(QStringLiteral("0012345600"));
    }
    EXPECT_EQ(cells().column(CAI041Col::StartDate).title, QStringLiteral("시작일자"));
}

TEST_P(CAI041Test, ATooLongStartDateIsRefusedByItsTitleAndNothingIsStored)
{
    int row = -1;
    ASSERT_NO_FATAL_FAILURE(startNewMembersNote(row));
    // A 300-character start date must be refused with the column title 시작일자 rather than the field
    // name INPUT_DATE, and the row count must stay as it was.
    type(grid(), row, CAI041Col::StartDate, QString(300, u'1'));
    type(grid(), row, CAI041Col::Remark, QStringLiteral("고층 선호"));
    const QString before = testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CA040DT"));
    prompter.answers.push_back(true);
    press(screen, Qt::Key_F2);
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("시작일자"))) << errors.at(0).toStdString();
    EXPECT_FALSE(errors.at(0).contains(QStringLiteral("INPUT_DATE"))) << errors.at(0).toStdString();
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CA040DT")), before);
}

NUVE_DB_TEST(CAI041Test);

} // namespace
