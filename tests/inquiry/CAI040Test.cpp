#include "inquiry/CAI040.h"
#include "platform/widgets/Edits.h"
#include "tests/inquiry/ConsultFixture.h"
#include "tests/support/GridTyping.h"
#include "tests/support/ScreenFixture.h"

namespace
{

enum class CAI040Col {
    CAI040MemberNo,
    CAI040KeySeq,
    CAI040ConsultCode,
    CAI040MemberName,
    InputDate = 7,
    InputRemark = 8,
    OutputDate = 10
};

class CAI040Test : public OneScreenTest<ConsultTest, TfrmCAI040>
{
protected:
    void seedBeforeScreen() override
    {
        db().exec(
            QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0016', 'A1', '예약', "
                           "'Y'), ('C0016', 'A2', '취소', 'Y'), ('C0016', 'A9', '미사용', 'N')"));
        // The members the consultations are taken from.
        db().exec(QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME) VALUES ('0012345600', '홍길동'), "
                                 "('0012345601', '홍가족'), ('0077777700', '새회원'), ('0055555500', '옛회원')"));
    }
    widgets::Grid *grid() { return screen->rgrGrid; }
    // A new row (F4) for `member`: consultation A1 of today, "새 상담"; its row.
    int addConsultation(const QString &member = QStringLiteral("0077777700"))
    {
        press(screen, Qt::Key_F4);
        const int row = grid()->currentRow();
        type(grid(), row, CAI040Col::CAI040MemberNo, member);
        type(grid(), row, CAI040Col::CAI040ConsultCode, QStringLiteral("A1"));
        type(grid(), row, CAI040Col::InputDate, daysFromToday(0));
        type(grid(), row, CAI040Col::InputRemark, QStringLiteral("새 상담"));
        return row;
    }
};

TEST_P(CAI040Test, ListsConsultationsOfTheNextMonthByCodeOnly)
{
    EXPECT_EQ(screen->wcbConsultCode->names(),
              (QStringList{QStringLiteral("전체"), QStringLiteral("예약"), QStringLiteral("취소")}));
    EXPECT_FALSE(screen->wlbTo->text().isEmpty());
    search();
    // Notes, consultations past the period and numbers not beginning with "00" stay out.
    EXPECT_EQ(columnOf(grid(), CAI040Col::InputRemark),
              (QStringList{QStringLiteral("예약문의"), QStringLiteral("취소문의")}));
    press(screen, Qt::Key_F8); // back to the search fields
    screen->wcbConsultCode->setCode(QStringLiteral("A2"));
    search();
    EXPECT_EQ(columnOf(grid(), CAI040Col::InputRemark), QStringList{QStringLiteral("취소문의")});
    press(screen, Qt::Key_F8);
    screen->wcbConsultCode->setCode(QString());
    screen->wmeTo->setText(daysFromToday(60));
    screen->wedMember->setText(QStringLiteral("0012345601"));
    search();
    EXPECT_EQ(columnOf(grid(), CAI040Col::InputRemark),
              (QStringList{QStringLiteral("먼 접수"), QStringLiteral("예약문의"), QStringLiteral("취소문의")}));
}

TEST_P(CAI040Test, ANewConsultationGetsANumberAboveZeroAndIsListedAgain)
{
    search();
    addConsultation();
    prompter.answers.push_back(true);
    press(screen, Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    press(screen, Qt::Key_F8);
    EXPECT_GT(testDb().scalar(QStringLiteral("SELECT KEY_SEQ FROM CA040DT WHERE MEMBER_NO = '0077777700'")).toInt(), 0);
    search();
    EXPECT_TRUE(columnOf(grid(), CAI040Col::InputRemark).contains(QStringLiteral("새 상담")));
}

// A consultation just saved and changed again without a new search: the
// change is stored on that consultation, twice over.
TEST_P(CAI040Test, AConsultationJustSavedCanBeChangedAgain)
{
    search();
    const int row = addConsultation();
    prompter.answers = {true};
    press(screen, Qt::Key_F2);
    ASSERT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    for (const QString &remark : {QStringLiteral("고친 상담"), QStringLiteral("다시 고친 상담")}) {
        type(grid(), row, CAI040Col::InputRemark, remark);
        prompter.clear();
        prompter.answers = {true};
        press(screen, Qt::Key_F2);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
        EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) || ':' || MAX(INPUT_REMARK) FROM CA040DT WHERE "
                                                 "MEMBER_NO = '0077777700'")),
                  QStringLiteral("1:") + remark);
    }
}

// A stored consultation's member number typed over: the save names the row
// it cannot find instead of reporting it saved, and the entry stays as it was.
TEST_P(CAI040Test, AStoredConsultationsMemberTypedOverIsRefusedByName)
{
    search();
    const int row = addConsultation();
    prompter.answers = {true};
    press(screen, Qt::Key_F2);
    ASSERT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    type(grid(), row, CAI040Col::CAI040MemberNo, QStringLiteral("0012345600"));
    prompter.clear();
    prompter.answers = {true};
    press(screen, Qt::Key_F2);
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("회원번호 0012345600 의 순번"))) << errors.at(0).toStdString();
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CA040DT WHERE MEMBER_NO = '0077777700' AND "
                                             "INPUT_REMARK = '새 상담'")),
              QStringLiteral("1"));
}

// A log brought over with entries 1 and 2 of a member: the next two
// consultations of that member are numbered 3 and 4, and another member's
// log (entry 7) goes on at 8.
TEST_P(CAI040Test, NewConsultationsAreNumberedAboveTheMembersLog)
{
    addRow(QStringLiteral("0055555500"), 1, QStringLiteral("A1"), QStringLiteral("이전"), 0, QStringLiteral("옛 1"));
    addRow(QStringLiteral("0055555500"), 2, QStringLiteral("A1"), QStringLiteral("이전"), 0, QStringLiteral("옛 2"));
    search();
    for (const QString &member :
         {QStringLiteral("0055555500"), QStringLiteral("0055555500"), QStringLiteral("0012345601")})
        addConsultation(member);
    prompter.answers.push_back(true);
    press(screen, Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CA040DT WHERE MEMBER_NO = '0055555500' AND "
                                             "INPUT_REMARK = '새 상담' AND KEY_SEQ IN (3, 4)")),
              QStringLiteral("2"));
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT KEY_SEQ FROM CA040DT WHERE MEMBER_NO = '0012345601' AND "
                                             "INPUT_REMARK = '새 상담'")),
              QStringLiteral("8"));
}

// A consultation's member, code and dates hold what they name: a member of
// the register, a code of the consultation list, a real day. Anything else is
// refused by the column's title and no row is written, the good change to a
// listed consultation beside it neither.
// 신규 with the cursor in another row's last column: the new row starts at
// its first cell that takes input, and Tab from its last such cell stays in
// it; no other row takes what is typed.
TEST_P(CAI040Test, NewAndTabKeepToTheNewRow)
{
    search();
    widgets::Grid &g = *grid();
    const int rows = g.rowCount(), handler = g.columnIndex(QStringLiteral("OUTPUT_ID"));
    const int member = g.columnIndex(QStringLiteral("MEMBER_NO"));
    const QStringList members = gridColumn(g, member);
    clickCell(g, 0, handler);
    pressKey(Qt::Key_F4);
    ASSERT_EQ(g.rowCount(), rows + 1);
    EXPECT_EQ(g.currentRow(), rows);
    EXPECT_EQ(g.currentColumn(), member);
    typeIntoCell(g, rows, handler, QStringLiteral("R1001"));
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(g.currentRow(), rows);
    EXPECT_EQ(g.text(rows, handler), QStringLiteral("R1001"));
    for (const QChar key : QStringLiteral("0010017400"))
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(g.currentRow(), rows);
    EXPECT_EQ(g.text(rows, handler), QStringLiteral("0010017400"));
    EXPECT_EQ(gridColumn(g, member).mid(0, rows), members);
}

// A member number typed into a new row brings the member's name, which is
// stored with the consultation; a number of no member brings none.
TEST_P(CAI040Test, AMemberNumberTypedIntoANewRowBringsTheMembersName)
{
    search();
    widgets::Grid &g = *grid();
    const int member = g.columnIndex(QStringLiteral("MEMBER_NO"));
    press(screen, Qt::Key_F4);
    const int row = g.currentRow();
    typeIntoCell(g, row, member, QStringLiteral("0099999900"));
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(g.text(row, QStringLiteral("MEMBER_NAME")), QString());
    typeIntoCell(g, row, member, QStringLiteral("0077777700"));
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(g.text(row, QStringLiteral("MEMBER_NAME")), QStringLiteral("새회원"));
    type(grid(), row, CAI040Col::CAI040ConsultCode, QStringLiteral("A1"));
    type(grid(), row, CAI040Col::InputDate, daysFromToday(0));
    prompter.answers = {true};
    press(screen, Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT MEMBER_NAME FROM CA040DT WHERE MEMBER_NO = '0077777700'")),
              QStringLiteral("새회원"));
}

TEST_P(CAI040Test, ACellItsColumnCannotHoldIsRefusedByTheColumnsTitle)
{
    struct Case {
        CAI040Col column;
        const char *text;
        const char *title;
    };
    const Case cases[] = {
        {CAI040Col::CAI040MemberNo, "-999999999", "회원번호"},
        {CAI040Col::CAI040MemberNo, "' ", "회원번호"},
        {CAI040Col::CAI040MemberNo, "1112345600", "회원번호"}, // listed nowhere in the member register
        {CAI040Col::CAI040ConsultCode, "Z9", "코드"},
        {CAI040Col::CAI040ConsultCode, "%_\\;", "코드"},
        {CAI040Col::InputDate, "20260230", "접수일자"},
        {CAI040Col::OutputDate, "2026-02-30", "처리일자"},
        {CAI040Col::OutputDate, "abcdefgh", "처리일자"},
        {CAI040Col::OutputDate, "20200101", "처리일자"}, // handled before it was taken
    };
    const QString stored = QStringLiteral("SELECT COUNT(*) || MAX(INPUT_REMARK) || MAX(CONSULT_CODE) FROM CA040DT");
    const QString before = testDb().scalar(stored);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        search();
        type(grid(), 0, CAI040Col::InputRemark, QStringLiteral("바뀐 상담"));
        const int row = addConsultation();
        type(grid(), row, c.column, QString::fromUtf8(c.text));
        prompter.clear();
        prompter.answers.push_back(true);
        press(screen, Qt::Key_F2);
        EXPECT_EQ(prompter.texts(),
                  QStringList{QString::fromUtf8(c.title) + QStringLiteral("을(를) 정확히 입력하십시오.")});
        EXPECT_EQ(testDb().scalar(stored), before);
        prompter.answers.push_back(true);
        press(screen, Qt::Key_F8);
    }

    // What the columns hold is stored as typed.
    search();
    press(screen, Qt::Key_F4);
    const int row = grid()->currentRow();
    type(grid(), row, CAI040Col::CAI040MemberNo, QStringLiteral("0077777700"));
    type(grid(), row, CAI040Col::CAI040ConsultCode, QStringLiteral("A2"));
    type(grid(), row, CAI040Col::InputDate, QStringLiteral("20280229"));
    type(grid(), row, CAI040Col::OutputDate, QStringLiteral("20280301"));
    type(grid(), row, CAI040Col::InputRemark, QStringLiteral("윤일 상담"));
    prompter.clear();
    prompter.answers.push_back(true);
    press(screen, Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT CONSULT_CODE || INPUT_DATE || OUTPUT_DATE FROM CA040DT WHERE "
                                             "MEMBER_NO = '0077777700'")),
              QStringLiteral("A22028022920280301"));
}

NUVE_DB_TEST(CAI040Test);

} // namespace
