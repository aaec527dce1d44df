/*
 * Tests the popup bases: key handling on TfrmZZH000, Enter on the sort dialog TfrmCZH001, widening
 * on first show, and the search key of TfrmZZH010. With a database, it also tests a grid lookup
 * built on TfrmZZH020 over the test table T_HELP, and the basic help TfrmSAH090 with ShowBasicHelp
 * and ShowLookupName. Modal runs go through ExecModal with a ScriptedPrompter hook standing in for
 * the user. The hook shows the dialog, acts, and reports -1 if the dialog is still visible,
 * otherwise its result.
 */
#include "common/ExportXls.h"
#include "framework/bases/ZZH020.h"
#include "framework/kit/Builders.h"
#include "framework/popups/CZH001.h"
#include "framework/popups/SAH090.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridColumn.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in failure messages.
using namespace Qt::StringLiterals;
using framework::FormBuilder;
using framework::make;

namespace
{

// Shows a popup through the modal seam, presses one key and reports the result
// (-1 while the popup is still open).
int pressInPopup(QDialog &dialog, int key)
{
    int result = -1;
    // Lives until ExecModal returns, so its hook answers that modal run.
    ScriptedPrompter prompter;
    prompter.onModal = [&](QDialog &d) {
        showActive(&d);
        press(&d, key);
        return d.isVisible() ? -1 : d.result();
    };
    result = ExecModal(dialog);
    // Hidden after the run so a popup left open by an ignored key does not stay visible.
    dialog.hide();
    return result;
}

TEST(PopupBase, KeysEndThePopupThroughTheirButtons)
{
    struct Case {
        const char *what;
        int key;
        bool okEnabled;
        int expected;
        // The button the user has tabbed to; none: the edit has the focus.
        QPushButton *TfrmZZH000::*focused = nullptr;
    };
    const Case cases[]{
        {"Esc cancels", Qt::Key_Escape, true, QDialog::Rejected},
        {"F12 cancels", Qt::Key_F12, true, QDialog::Rejected},
        {"F10 confirms", Qt::Key_F10, true, QDialog::Accepted},
        {"Enter confirms", Qt::Key_Return, true, QDialog::Accepted},
        {"F10 with 확인 disabled keeps it open", Qt::Key_F10, false, -1},
        {"Enter on a focused 종료 cancels", Qt::Key_Return, true, QDialog::Rejected, &TfrmZZH000::bbtClose},
        {"Enter on a focused 확인 confirms", Qt::Key_Enter, true, QDialog::Accepted, &TfrmZZH000::bbtOK},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TfrmZZH000 popup;
        auto *edit = make<widgets::Edit>(popup.panMain, "wedCode");
        FormBuilder(popup.panMain).field(QStringLiteral("코드"), edit);
        popup.bbtOK->setEnabled(c.okEnabled);
        if (c.focused) {
            ScriptedPrompter prompter;
            prompter.onModal = [&](QDialog &d) {
                showActive(&d);
                (popup.*c.focused)->setFocus(Qt::TabFocusReason);
                press(&d, c.key);
                return d.isVisible() ? -1 : d.result();
            };
            EXPECT_EQ(ExecModal(popup), c.expected);
            continue;
        }
        // In the case with 확인 disabled, F10 leaves the popup open, so -1 is expected.
        EXPECT_EQ(pressInPopup(popup, c.key), c.expected);
    }
}

TEST(PopupBase, SortDialogConfirmsByEnterOnlyFromItsRadioButtons)
{
    struct Case {
        const char *what;
        // A function rather than a widget, because the dialog is only built inside the loop.
        QWidget *(*focused)(TfrmCZH001 &);
        int expected;
    };
    const Case cases[]{
        {"Enter on a radio button confirms", [](TfrmCZH001 &d) -> QWidget * { return d.rdbDESC; }, QDialog::Accepted},
        {"Enter on 종료 cancels", [](TfrmCZH001 &d) -> QWidget * { return d.bbtClose; }, QDialog::Rejected},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TfrmCZH001 dialog;
        ScriptedPrompter prompter;
        bool okWasDefault = true;
        prompter.onModal = [&](QDialog &d) {
            showActive(&d);
            // Read once the dialog is up. It is expected false, so Enter on 종료 reaches 종료 rather
            // than being taken by a default 확인.
            okWasDefault = dialog.bbtOK->isDefault();
            c.focused(dialog)->setFocus(Qt::TabFocusReason);
            press(&d, Qt::Key_Return);
            return d.isVisible() ? -1 : d.result();
        };
        EXPECT_EQ(ExecModal(dialog), c.expected);
        EXPECT_FALSE(okWasDefault);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("정렬순서"));
    }
}

TEST(PopupBase, HiddenCloseButtonKeepsThePopupOpen)
{
    TfrmZZH000 popup;
    // With 종료 hidden, Escape has no button to end the popup through.
    popup.bbtClose->hide();
    EXPECT_EQ(pressInPopup(popup, Qt::Key_Escape), -1);
}

TEST(PopupBase, FirstShowWidensTheWindowUntilEveryColumnIsWhole)
{
    TfrmZZH000 popup;
    auto *grid = new widgets::Grid(&popup);
    ASSERT_NE(popup.layout(), nullptr);
    popup.layout()->addWidget(grid);
    // Three visible columns of 150 need 450 pixels; the hidden column of 900 must not count.
    grid->setColumns({{.title = u"회원번호"_s, .width = 150},
                      {.title = u"회원명"_s, .width = 150},
                      {.title = u"주소"_s, .width = 150},
                      {.title = u"숨김"_s, .width = 900, .visible = false}});
    popup.resize(300, 200);
    // At 300 wide, the visible columns do not fit before the first show.
    ASSERT_GT(grid->columnOverflow(), 0);
    popup.show();
    EXPECT_EQ(grid->columnOverflow(), 0) << "the hidden column asks for nothing";
    const int shownWidth = popup.width();
    popup.hide();
    // Shown a second time at 300, the window stays 300 wide: the widening happens only on the
    // first show.
    popup.resize(300, 200);
    popup.show();
    EXPECT_EQ(popup.width(), 300) << "a size the user or the screen sets later is kept";
    EXPECT_GT(shownWidth, 450);
}

TEST(PopupBase, SearchKeyRunsTheSearchOnlyWhileItsButtonWorks)
{
    struct SearchPopup : TfrmZZH010 {
        void bbtSearchClick() override
        {
            // Counts only searches that reach the override, i.e. those F3 actually starts.
            TfrmZZH010::bbtSearchClick();
            ++searches;
        }
        int searches = 0;
    } popup;
    pressInPopup(popup, Qt::Key_F3);
    EXPECT_EQ(popup.searches, 1);
    // With the search button disabled, F3 starts no search.
    popup.bbtSearch->setEnabled(false);
    pressInPopup(popup, Qt::Key_F3);
    EXPECT_EQ(popup.searches, 1);
}

// A grid lookup over a small code table.
class CodeLookup : public TfrmZZH020
{
public:
    CodeLookup()
    {
        // The status bar's first panel shows this name without its "frm" start, CZH998.
        setObjectName(QStringLiteral("frmCZH998"));
        widgets::GridColumn code, name;
        code.title = QStringLiteral("코드");
        code.fieldName = QStringLiteral("CODE");
        name.title = QStringLiteral("이름");
        name.fieldName = QStringLiteral("NAME");
        rgrGrid->setColumns({code, name});
    }
    void bbtSearchClick() override
    {
        TfrmZZH020::bbtSearchClick();
        // Names starting with filter; an empty filter lists every row, ordered by name.
        qryQuery.setSql(QStringLiteral("SELECT CODE, NAME FROM T_HELP WHERE NAME LIKE :P ORDER BY NAME"));
        qryQuery.setParam(QStringLiteral("P"), filter + u'%');
        // Closing before opening re-runs the statement with the new parameter value.
        cdsQuery->close();
        cdsQuery->open();
    }
    QString filter;
};

class PopupDbTest : public DbTest
{
protected:
    // No seed sets: each test creates T_HELP itself and fills only the rows it needs.
    QStringList seeds() const override { return {}; } // the tests make their own table
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(QStringLiteral("CREATE TABLE T_HELP (CODE VARCHAR(30), NAME VARCHAR(60))"));
    }
    void insert(const QVariant &code, const QString &name)
    {
        // Bound values, so an invalid QVariant stores NULL as the code.
        db::Query q(db(), QStringLiteral("INSERT INTO T_HELP VALUES (:C, :N)"));
        q.setParam(QStringLiteral("C"), code);
        q.setParam(QStringLiteral("N"), name);
        q.execSql();
    }
};

TEST_P(PopupDbTest, GridLookupConfirmsTheCurrentRowByEnter)
{
    insert(QStringLiteral("A1"), QStringLiteral("가"));
    insert(QStringLiteral("B2"), QStringLiteral("나"));
    CodeLookup lookup;
    EXPECT_EQ(lookup.stbMessage->text(0), QStringLiteral("CZH998"));
    // Navigation on a closed dataset does nothing.
    lookup.sbtLast->click();
    EXPECT_FALSE(lookup.cdsQuery->isActive());

    ScriptedPrompter prompter;
    QString chosen;
    prompter.onModal = [&](QDialog &d) {
        showActive(&d);
        press(&d, Qt::Key_F3);
        // After F3's search, moving to the last row by name (가, 나) makes B2 current; Enter on the
        // grid then accepts it.
        lookup.sbtLast->click();
        lookup.rgrGrid->setFocus();
        press(&d, Qt::Key_Return);
        chosen = lookup.cdsQuery->fieldByName(QStringLiteral("CODE")).asString();
        return d.result();
    };
    EXPECT_EQ(ExecModal(lookup), QDialog::Accepted);
    EXPECT_EQ(chosen, QStringLiteral("B2"));
}

TEST_P(PopupDbTest, EnterOnAnEmptyLookupOrANullRowDoesNothing)
{
    insert(QVariant(), QStringLiteral("빈코드"));
    // "없음" matches no row; "빈" matches only the row whose code is NULL. In both, Enter and a
    // double click on the grid leave the lookup open.
    for (const QString &filter : {QStringLiteral("없음"), QStringLiteral("빈")}) {
        SCOPED_TRACE(filter.toStdString());
        CodeLookup lookup;
        lookup.filter = filter;
        ScriptedPrompter prompter;
        prompter.onModal = [&](QDialog &d) {
            showActive(&d);
            press(&d, Qt::Key_F3);
            lookup.rgrGrid->setFocus();
            press(&d, Qt::Key_Return);
            QTest::mouseDClick(lookup.rgrGrid->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
            return d.isVisible() ? -1 : d.result();
        };
        EXPECT_EQ(ExecModal(lookup), -1);
    }
}

// The first row supplies the column titles and is not listed as data. :aParam takes the search
// edit's text and :param the HelpParam.
const QString HelpSql = QStringLiteral("SELECT '코드' AS CODE, '이름' AS NAME\n"
                                       "UNION ALL\n"
                                       "SELECT CODE, NAME FROM T_HELP WHERE NAME LIKE :aParam AND CODE <> :param");

// Each case stores one name of the given length and checks that both columns get the same width,
// with the window sized from it.
TEST_P(PopupDbTest, BasicHelpSizesItsColumnsToTheLongestValue)
{
    struct Case {
        QString longest;
        int columnWidth;
    };
    const std::vector<Case> cases{
        {QStringLiteral("abc"), 118},
        {QString(19, u'x'), 118},
        {QString(20, u'x'), 125},
        {QString(21, u'x'), 131},
        {QStringLiteral("가나다라마바사아자차"), 125}, // ten Hangul: twenty bytes
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.longest.toStdString());
        db().exec(QStringLiteral("DELETE FROM T_HELP"));
        insert(QStringLiteral("C1"), c.longest);
        TfrmSAH090 help;
        help.HelpSql = HelpSql;
        // "-" matches no code, so :param excludes nothing.
        help.HelpParam = QStringLiteral("-");
        help.HelpTitle = QStringLiteral("코드 선택");
        help.show();
        EXPECT_EQ(help.lbl_Help_Form->text(), QStringLiteral("코드 선택"));
        ASSERT_EQ(help.grdR_Help->columnCount(), 2);
        EXPECT_EQ(help.grdR_Help->column(0).title, QStringLiteral("코드"));
        EXPECT_EQ(help.grdR_Help->columnWidth(1), c.columnWidth);
        EXPECT_EQ(help.grdR_Help->columnWidth(0), c.columnWidth);
        // Sized to two columns plus 50.
        EXPECT_EQ(help.width(), 2 * c.columnWidth + 50); // two columns of 125: 300
        EXPECT_TRUE(help.bbtOK->isEnabled());
    }
}

TEST_P(PopupDbTest, BasicHelpWithOnlyTheTitleRowCannotConfirm)
{
    // HelpParam is left unset and the table is empty, so only the title row comes back: no data
    // rows and 확인 disabled.
    TfrmSAH090 help;
    help.HelpSql = HelpSql;
    help.show();
    EXPECT_EQ(help.grdR_Help->rowCount(), 0);
    EXPECT_EQ(help.grdR_Help->column(1).title, QStringLiteral("이름"));
    EXPECT_FALSE(help.bbtOK->isEnabled());
}

TEST_P(PopupDbTest, BasicHelpFiltersByBoundValues)
{
    insert(QStringLiteral("S1"), QStringLiteral("서울본점"));
    insert(QStringLiteral("B1"), QStringLiteral("부산지점"));
    insert(QStringLiteral("X1"), QStringLiteral("서울제외"));
    struct Case {
        QString search;
        QStringList codes;
    };
    const std::vector<Case> cases{
        {QString(), {QStringLiteral("S1"), QStringLiteral("B1")}},
        {QStringLiteral("울본"), {QStringLiteral("S1")}}, // matches in the middle
        {QStringLiteral("' OR '1'='1"), {}},              // a value, never SQL
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.search.toStdString());
        TfrmSAH090 help;
        help.HelpSql = HelpSql;
        // X1 is left out of every case's result, including the empty search that otherwise lists
        // all names.
        help.HelpParam = QStringLiteral("X1"); // :param excludes one code
        help.edtR_Help_Form->setText(c.search);
        help.show();
        const QStringList codes = sortedGridColumn(*help.grdR_Help, 0);
        QStringList expected = c.codes;
        expected.sort();
        EXPECT_EQ(codes, expected);
    }
}

TEST_P(PopupDbTest, ShowBasicHelpReturnsCodeAndName)
{
    insert(QStringLiteral("S1"), QStringLiteral("서울본점"));
    insert(QStringLiteral("B1"), QStringLiteral("부산지점"));
    struct Case {
        const char *what;
        QString search;
        int key;
        QString code, name;
    };
    const std::vector<Case> cases{
        {"Enter in the search edit takes the first row", QStringLiteral("부산"), Qt::Key_Return, QStringLiteral("B1"),
         QStringLiteral("부산지점")},
        {"cancel keeps the code and empties the name", QString(), Qt::Key_Escape, QStringLiteral("old"), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPrompter prompter;
        prompter.onModal = [&](QDialog &d) {
            auto &help = dynamic_cast<TfrmSAH090 &>(d);
            showActive(&d);
            // The search text is set while the popup is open. Enter in the edit takes the first
            // row found; Escape keeps the code as given and empties the name.
            help.edtR_Help_Form->setText(c.search);
            help.edtR_Help_Form->setFocus();
            press(&d, c.key);
            return d.result();
        };
        QString code = QStringLiteral("old");
        QString name = QStringLiteral("old");
        ShowBasicHelp(QStringLiteral("사업장"), HelpSql, code, name, QStringLiteral("-"));
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(name, c.name);
    }
}

TEST_P(PopupDbTest, CancelKeyEmptiesTheHelpGrid)
{
    insert(QStringLiteral("S1"), QStringLiteral("서울본점"));
    TfrmSAH090 help;
    help.HelpSql = HelpSql;
    help.HelpParam = QStringLiteral("-");
    ASSERT_TRUE(showActive(&help));
    ASSERT_EQ(help.grdR_Help->rowCount(), 1);
    // F8 empties the grid down to its columns and puts the focus back in the search edit.
    press(&help, Qt::Key_F8);
    EXPECT_EQ(help.grdR_Help->rowCount(), 0);
    EXPECT_EQ(help.grdR_Help->columnCount(), 0);
    EXPECT_EQ(QApplication::focusWidget(), help.edtR_Help_Form);
}

TEST_P(PopupDbTest, LookupNameFillsTheLabel)
{
    insert(QStringLiteral("S1"), QStringLiteral("서울본점"));
    QLabel label(QStringLiteral("이전"));
    // The query's column is named in lower case, "name", and the label shows its value.
    const QString sql = QStringLiteral("SELECT NAME AS name FROM T_HELP WHERE CODE = :param");
    ShowLookupName(&label, sql, QStringLiteral("S1"));
    EXPECT_EQ(label.text(), QStringLiteral("서울본점"));
    // A code without a row empties the label rather than keeping its old text.
    ShowLookupName(&label, sql, QStringLiteral("ZZ"));
    EXPECT_TRUE(label.text().isEmpty());
}

NUVE_DB_TEST(PopupDbTest);

} // namespace
