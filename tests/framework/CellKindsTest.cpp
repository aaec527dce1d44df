/*
 * Checks how each cell kind declared on a TfrmCZI010 grid judges its text when saving, and that
 * accepted text reaches the table unchanged. TfrmTST011 declares one column per kind over
 * tst_kinds and names PR_TST011_01, which kindsRegisterProcedure registers to update a row from
 * its A-prefixed parameters. CellKindsTest creates and fills the tables, shows the screen, and
 * provides the type and save helpers. Each case edits both rows and presses F2 with a scripted
 * yes. It then expects either the refusal naming the column title with nothing stored, or the
 * exact typed text in the column. F8 then drops whatever is still pending before the next case.
 */
#include "framework/bases/CZI010.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Grid.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// One field order is shared by the procedure's parameters, its UPDATE and stored(), which joins
// the fields with '|'.
const QStringList KindFields{u"ID"_s, u"DAY"_s, u"TM"_s, u"QTY"_s, u"FLAG"_s, u"GRADE"_s, u"PARENT_NO"_s, u"RATE"_s};

void kindsRegisterProcedure()
{
    QList<db::ProcParamDecl> params;
    // Each field becomes a parameter named A plus the field, e.g. ADAY for DAY; the body reads the
    // values back under the same names.
    for (const QString &f : KindFields)
        params << db::ProcParamDecl{u"A"_s + f};
    params << db::ProcParamDecl{u"AEDITSTATUS"_s};
    db::procedures::add(db::ProcDef{u"PR_TST011_01"_s, params, [](db::ProcCall &call) {
                                        db::Query q = call.query(
                                            u"UPDATE tst_kinds SET DAY = :DAY, TM = :TM, QTY = :QTY, FLAG = :FLAG, "
                                            "GRADE = :GRADE, PARENT_NO = :PARENT_NO, RATE = :RATE WHERE ID = :ID"_s);
                                        // The query's parameters use the bare field names, so :DAY
                                        // takes the value of ADAY, and :ID picks the row to
                                        // update.
                                        for (const QString &f : KindFields)
                                            q.setParam(f, call.in(u"A"_s + f));
                                        q.execSql();
                                    }});
}

// Every kind a grid column can declare, one column each.
class TfrmTST011 : public TfrmCZI010
{
public:
    TfrmTST011()
    {
        setObjectName(u"frmTST011"_s);
        using widgets::CellKind;
        // One column per kind used here: Date, Time, Number, Code with a fixed list, Code and Key
        // checked by lookup queries that bind the cell text as :key, and Decimal. ID is read-only.
        rgrGrid->setColumns({
            {.title = u"번호"_s, .fieldName = u"ID"_s, .readOnly = true},
            {.title = u"사용일자"_s, .fieldName = u"DAY"_s, .kind = CellKind::Date},
            {.title = u"시작시간"_s, .fieldName = u"TM"_s, .kind = CellKind::Time},
            {.title = u"인원"_s, .fieldName = u"QTY"_s, .kind = CellKind::Number},
            {.title = u"사용여부"_s, .fieldName = u"FLAG"_s, .kind = CellKind::Code, .codes = {u"Y"_s, u"N"_s}},
            {.title = u"등급"_s,
             .fieldName = u"GRADE"_s,
             .kind = CellKind::Code,
             .lookup = u"SELECT CODE FROM tst_grades WHERE CODE = :key"_s},
            {.title = u"예약번호"_s,
             .fieldName = u"PARENT_NO"_s,
             .kind = CellKind::Key,
             .lookup = u"SELECT PARENT_NO FROM tst_parents WHERE PARENT_NO = :key"_s},
            {.title = u"할증율"_s, .fieldName = u"RATE"_s, .kind = CellKind::Decimal},
        });
        // Rows load ordered by ID, so grid row 0 is ID 1 and row 1 is ID 2, which type, the cases
        // and stored() rely on.
        qryQuery.setSql(u"SELECT ID, DAY, TM, QTY, FLAG, GRADE, PARENT_NO, RATE FROM tst_kinds ORDER BY ID"_s);
        prcProc.setProcName(u"PR_TST011_01"_s);
    }
};

class CellKindsTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Every column is VARCHAR, so a stored value can be compared as text with exactly what was
        // typed.
        db().exec(
            u"CREATE TABLE tst_kinds (ID VARCHAR(2) PRIMARY KEY, DAY VARCHAR(20), TM VARCHAR(20), QTY VARCHAR(30), "
            "FLAG VARCHAR(20), GRADE VARCHAR(20), PARENT_NO VARCHAR(20), RATE VARCHAR(30))"_s);
        db().exec(u"CREATE TABLE tst_grades (CODE VARCHAR(2) PRIMARY KEY)"_s);
        db().exec(u"CREATE TABLE tst_parents (PARENT_NO VARCHAR(10) PRIMARY KEY)"_s);
        // Row 2 gives each case a second row with a valid change pending, while row 1 holds the
        // cell under test.
        db().exec(u"INSERT INTO tst_kinds VALUES ('1', '20260101', '0700', '2', 'Y', 'A', '9900000001', '0'), "
                  "('2', '20260102', '0800', '3', 'N', 'A', '9900000001', '0')"_s);
        db().exec(u"INSERT INTO tst_grades VALUES ('A'), ('B')"_s);
        // Grade B and parent 9900000002 exist so the accepting cases pass; C and 9900000003 do not
        // exist, so the lookups refuse them.
        db().exec(u"INSERT INTO tst_parents VALUES ('9900000001'), ('9900000002')"_s);
        kindsRegisterProcedure();
        screen = std::make_unique<TfrmTST011>();
        screen->resize(900, 400);
        ASSERT_TRUE(showActive(screen.get()));
    }
    void TearDown() override
    {
        // The screen is destroyed before the base teardown, while the database it was opened on
        // still exists.
        screen.reset();
        DbTest::TearDown();
    }
    // Both rows as stored, field by field.
    QString stored()
    {
        // Builds "SELECT ID || '|' || DAY ... FROM tst_kinds WHERE ID = " and appends each quoted
        // ID; at setup, row 1 reads 1|20260101|0700|2|Y|A|9900000001|0, and the two rows are
        // joined by '/'.
        const QString row = u"SELECT "_s + KindFields.join(u" || '|' || "_s) + u" FROM tst_kinds WHERE ID = "_s;
        return scalar(row + u"'1'"_s) + u'/' + scalar(row + u"'2'"_s);
    }
    void type(int row, const QString &field, const QString &text)
    {
        widgets::Grid *g = screen->rgrGrid;
        // The cell is made current before its value is set, so the grid has a current cell to
        // return to when a save refuses it.
        g->setCurrentCell(row, g->columnIndex(field));
        g->setValue(row, g->columnIndex(field), text);
    }
    void save()
    {
        // Adds one yes to the scripted answers, for the question the save asks.
        prompter.answers.push_back(true);
        screen->rgrGrid->setFocus();
        press(screen.get(), Qt::Key_F2);
    }

    ScriptedPrompter prompter;
    std::unique_ptr<TfrmTST011> screen;
};

TEST_P(CellKindsTest, EachKindRefusesWhatItCannotHoldByTheColumnsTitleAndStoresWhatItCan)
{
    struct Case {
        const char *field;
        const char *text;
        const char *refusedTitle; // nullptr: stored exactly
    };
    // Refused texts include impossible dates and times (February 30, hour 24, minute 60), wrong
    // formats, signs, exponents, separators, overflowing numbers, codes outside their list or
    // lookup, and quote tricks aimed at the lookup query. 20240229 is accepted because 2024 is a
    // leap year.
    const Case cases[] = {
        {"DAY", "20260230", "사용일자"},
        {"DAY", "2026-02-28", "사용일자"},
        {"DAY", "' ", "사용일자"},
        {"DAY", "202602", "사용일자"},
        {"DAY", "20240229", nullptr},
        {"TM", "%_\\;", "시작시간"},
        {"TM", "2400", "시작시간"},
        {"TM", "0960", "시작시간"},
        {"TM", "9:30", "시작시간"},
        {"TM", "2359", nullptr},
        {"QTY", "-9", "인원"},
        {"QTY", "1e3", "인원"},
        {"QTY", "1,000", "인원"},
        {"QTY", "９", "인원"}, // a full-width digit is no digit of the database's
        {"QTY", "9999999999999999999", "인원"},
        {"QTY", "120", nullptr},
        {"FLAG", "y", "사용여부"},
        {"FLAG", "-9", "사용여부"},
        {"FLAG", "N", nullptr},
        {"GRADE", "C", "등급"},
        {"GRADE", "' OR '1'='1", "등급"},
        {"GRADE", "B", nullptr},
        {"PARENT_NO", "-999999999", "예약번호"},
        {"PARENT_NO", "9900000003", "예약번호"},
        {"PARENT_NO", "9900000002", nullptr},
        {"RATE", "12a", "할증율"},
        {"RATE", "1e3", "할증율"},
        {"RATE", "1.2.3", "할증율"},
        {"RATE", ".5", "할증율"},
        {"RATE", "1,5", "할증율"},
        {"RATE", "-", "할증율"},
        {"RATE", "1234567890123456.789", "할증율"},
        {"RATE", "-2.25", nullptr},
        {"RATE", "21124.5", nullptr},
    };
    for (const Case &c : cases) {
        const QString field = QString::fromLatin1(c.field), text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.field + std::string(" = ") + c.text);
        press(screen.get(), Qt::Key_F3);
        const QString before = stored();
        // A good change on the other row goes nowhere while this one is refused.
        type(1, u"QTY"_s, u"5"_s);
        // The current row moves off each row after it is edited, so both changes are pending and
        // only the save can catch the bad text; a refusal must bring the grid back to row 0.
        screen->rgrGrid->setCurrentRow(0);
        type(0, field, text);
        screen->rgrGrid->setCurrentRow(1);
        // Only this save's prompts are compared; on refusal the single text expected is the column
        // title followed by the fixed request.
        prompter.clear();
        save();
        // A refusal stores neither row, not even row 2's valid QTY, and keeps the edits pending
        // with the bad cell current.
        if (c.refusedTitle) {
            EXPECT_EQ(prompter.texts(),
                      QStringList{QString::fromUtf8(c.refusedTitle) + u"을(를) 정확히 입력하십시오."_s});
            EXPECT_EQ(stored(), before) << "no row changes";
            EXPECT_TRUE(screen->IsModified) << "the changes stay pending";
            EXPECT_EQ(screen->rgrGrid->currentRow(), 0) << "the refused cell is shown";
            EXPECT_EQ(screen->rgrGrid->currentColumn(), screen->rgrGrid->columnIndex(field));
        } else {
            EXPECT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.last().toStdString();
            // Accepted text is stored exactly as typed: -2.25 stays -2.25 and 2359 stays 2359,
            // with nothing reformatted.
            EXPECT_EQ(scalar(u"SELECT "_s + field + u" FROM tst_kinds WHERE ID = '1'"_s), text);
        }
        // The answers are reset to a single yes for the question F8 may ask, so answers left over
        // from the save do not reach the next case.
        prompter.answers = {true};
        press(screen.get(), Qt::Key_F8); // 취소 drops what is left pending
    }
}

// Emptied DAY and PARENT_NO cells save with no error, even though empty is no date and matches no
// parent; COALESCE makes NULL and empty both read as empty.
TEST_P(CellKindsTest, AnEmptyCellIsNotChecked)
{
    press(screen.get(), Qt::Key_F3);
    type(0, u"DAY"_s, QString());
    type(0, u"PARENT_NO"_s, QString());
    screen->rgrGrid->setCurrentRow(1);
    save();
    EXPECT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(scalar(u"SELECT COALESCE(DAY, '') || COALESCE(PARENT_NO, '') FROM tst_kinds WHERE ID = '1'"_s),
              QString());
}

// Instantiates the CellKindsTest tests for each engine parameter.
NUVE_DB_TEST(CellKindsTest);

} // namespace
