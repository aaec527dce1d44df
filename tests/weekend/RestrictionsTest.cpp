#include "tests/weekend/WeekendFixture.h"

#include "weekend/CCI060.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{

// One restriction of the member without family, under code "09".
class RestrictionsTest : public WeekendTest
{
protected:
    void SetUp() override
    {
        WeekendTest::SetUp();
        exec({"INSERT INTO CC060MS (MEMBER_NO, KEY_SEQ, LIMIT_BGN_DATE, LIMIT_END_DATE, CANCEL_YN, LOT_CODE, "
              "APP_DATE, REMARKS) VALUES ('2000000100', 1, '20300101', '20301231', 'N', '09', '20300101', '위약')"});
        screen = std::make_unique<TfrmCCI060>();
        screen->resize(1100, 600);
        ASSERT_TRUE(showActive(screen.get()));
    }
    void setCell(int row, const char *field, const QString &value)
    {
        widgets::Grid *g = screen->rgrGrid;
        const int column = g->columnIndex(QString::fromLatin1(field));
        g->setCurrentCell(row, column);
        g->model()->setData(g->model()->index(row, column), value, Qt::EditRole);
    }
    // A new restriction of the family's head, filled as the clerk types it.
    int addRestriction()
    {
        screen->bbtAdd->click();
        const int row = screen->rgrGrid->rowCount() - 1;
        setCell(row, "MEMBER_NO", u"1000000100"_s);
        setCell(row, "LIMIT_BGN_DATE", u"20300301"_s);
        setCell(row, "LIMIT_END_DATE", u"20300331"_s);
        setCell(row, "LOT_CODE", u"09"_s);
        setCell(row, "APP_DATE", u"20300301"_s);
        return row;
    }
    QString stored()
    {
        return scalar("SELECT COUNT(*) || MAX(MEMBER_NO) || MAX(LIMIT_BGN_DATE) || MAX(LOT_CODE) || MAX(REMARKS) "
                      "FROM CC060MS");
    }

    std::unique_ptr<TfrmCCI060> screen;
};

// A restriction's member, days and code hold a member of the register, real
// days and a restriction code: anything else is refused by the column's title
// and no restriction is written, the good change to the listed one neither.
TEST_P(RestrictionsTest, ACellItsColumnCannotHoldIsRefusedByTheColumnsTitle)
{
    struct Case {
        const char *field;
        const char *text;
        const char *title;
    };
    const Case cases[] = {
        {"MEMBER_NO", "-999999999", "회원번호"}, {"LOT_CODE", "01", "추첨코드"}, // a score code, no restriction
        {"LOT_CODE", "%_\\;", "추첨코드"},       {"LIMIT_BGN_DATE", "20300230", "제한시작일"},
        {"APP_DATE", "' ", "추첨적용일자"},      {"APP_DATE", "2030-03-01", "추첨적용일자"},
    };
    const QString before = stored();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        screen->bbtSearch->click();
        ASSERT_EQ(screen->rgrGrid->rowCount(), 1);
        setCell(0, "REMARKS", u"바뀐 사유"_s);
        const int row = addRestriction();
        setCell(row, c.field, QString::fromUtf8(c.text));
        prompter.clear();
        prompter.answers = {true};
        screen->bbtSave->click();
        EXPECT_EQ(prompter.texts(u"error"_s),
                  QStringList{QString::fromUtf8(c.title) + u"을(를) 정확히 입력하십시오."_s});
        EXPECT_EQ(stored(), before);
        prompter.answers = {true};
        screen->bbtCancel->click();
    }

    screen->bbtSearch->click();
    addRestriction();
    prompter.clear();
    prompter.answers = {true};
    screen->bbtSave->click();
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{});
    EXPECT_EQ(scalar("SELECT LIMIT_BGN_DATE || LIMIT_END_DATE || LOT_CODE || APP_DATE FROM CC060MS WHERE "
                     "MEMBER_NO = '1000000100'"),
              u"203003012030033109"_s + u"20300301"_s);
}

NUVE_DB_TEST(RestrictionsTest);

} // namespace
