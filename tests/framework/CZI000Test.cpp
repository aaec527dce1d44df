/*
 * Checks how the TfrmCZI000 panel base searches, loads, saves and cancels one record, using a test
 * database. ApplicationForm puts an application number in the search area, binds its panel widgets
 * to columns through the third argument of make, loads one row in bbtSearchClick and sends the
 * panel to a stored procedure inside a transaction in bbtSaveClick. registerApplicationSave
 * installs two procedures that write the row, one of which then raises a server error. The
 * PanelScreen fixture creates and seeds ZT000TM before each test, reads rows back as one joined
 * string, and runs a search by pressing Enter in the number field.
 */
#include "framework/bases/CZI000.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

using framework::FormBuilder;
using framework::make;

// Prefix of the save-failure message; the server's error text is appended to it, and the refused
// case expects exactly that joined text.
const QString CZI000SaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");

// An application form as the weekend golf screens build it on the panel
// base: a number to search, one record in the panel, a history grid, and a
// save of its own through the panel binding.
class ApplicationForm : public TfrmCZI000
{
public:
    ApplicationForm() : prcSave(framework::screenDatabase())
    {
        setObjectName(QStringLiteral("frmZTI000"));
        wedAppNo = make<widgets::Edit>(panSearch, "wedAppNo");
        FormBuilder(searchFields).field(QStringLiteral("신청번호"), wedAppNo);

        auto *layout = new QVBoxLayout(panMain);
        auto *record = new QWidget(panMain);
        layout->addWidget(record);
        // Column hints match regardless of case ("Use_Date" loads USE_DATE), and wlbUser's hint
        // matches the LAST_EMP_NO alias in the search query.
        wedGuestName = make<widgets::Edit>(record, "wedGuestName", "guest_name");
        wmeUseDate = make<widgets::MaskEdit>(record, "wmeUseDate", "Use_Date");
        ckbVip = make<widgets::CheckBox>(record, "ckbVip", "VIP_YN");
        wcbGuestType = make<widgets::CodeCombo>(record, "wcbGuestType", "guest_type");
        wcbGuestType->setItems({QStringLiteral("회원"), QStringLiteral("비회원"), QStringLiteral("직원")},
                               {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")});
        wneCnt = make<widgets::NumberEdit>(record, "wneCnt", "cnt");
        wlbUser = make<widgets::Label>(record, "wlbUser", "last_emp_no");
        FormBuilder(record)
            .field(QStringLiteral("성명"), wedGuestName)
            .field(QStringLiteral("이용일"), wmeUseDate)
            .row()
            .field(QStringLiteral("VIP"), ckbVip)
            .field(QStringLiteral("구분"), wcbGuestType)
            .row()
            .field(QStringLiteral("인원"), wneCnt)
            .field(QStringLiteral("수정자"), wlbUser);
        rgrHistory = new widgets::Grid(panMain);
        rgrHistory->setObjectName(QStringLiteral("rgrHistory"));
        // The third column is a check column, which FillGridFromQuery ticks only for "Y".
        rgrHistory->setColumns({{.title = u"일자"_s}, {.title = u"이용"_s}, {.title = u"완료"_s, .checkColumn = true}});
        layout->addWidget(rgrHistory);

        // Only a user edit of the name or a click on VIP marks the record changed; loading the
        // panel by code sets neither.
        connect(wedGuestName, &QLineEdit::textEdited, this, [this] { IsChanged = true; });
        connect(ckbVip, &QCheckBox::clicked, this, [this] { IsChanged = true; });
    }

    void bbtSearchClick() override
    {
        // The base click runs first, then the counter goes up, so searches counts only searches
        // that got past the base.
        TfrmCZI000::bbtSearchClick();
        ++searches;
        qryQuery.setSql(
            QStringLiteral("SELECT APP_NO, GUEST_NAME, USE_DATE, VIP_YN, GUEST_TYPE, CNT, U_EMP_NO AS LAST_EMP_NO "
                           "FROM ZT000TM WHERE APP_NO = :APP_NO"));
        qryQuery.setParam(QStringLiteral("APP_NO"), wedAppNo->text());
        // Loading rules the tests rely on: a null column leaves the widget's previous text, only
        // "Y" ticks the check box, an unknown code selects the first item, and text that is not a
        // number such as "12a" gives 0.
        LoadPanelFromQuery(qryQuery, panMain);
    }

    void bbtSaveClick() override
    {
        TfrmCZI000::bbtSaveClick();
        if (!IsChanged) {
            ShowErrorBox(QStringLiteral("변경된 자료가 없습니다."));
            // Abort stops the handler here, so no confirmation is asked and nothing is written.
            framework::Abort();
        }
        if (!AskYesNo(QStringLiteral("저장 하시겠습니까?"))) return;
        // Cleared before the write, so a failure leaves IsSaved false.
        IsSaved = false;
        try {
            // If commit is not reached, the guard's destructor is expected to roll back; the
            // refused case checks that the procedure's UPDATE does not survive and that no
            // transaction stays open.
            db::TransactionGuard transaction(prcSave.database());
            prcSave.setProcName(procName);
            prcSave.setParam(QStringLiteral("AAPP_NO"), wedAppNo->text());
            prcSave.setParam(QStringLiteral("AU_EMP_NO"), shared::EmpNo);
            prcSave.setParam(QStringLiteral("AEDITSTATUS"), QStringLiteral("1"));
            // SavePanel fills the remaining procedure parameters from the bound widgets; for
            // example the "saved" case stores 0 for "12a", "N" for an unticked VIP and the
            // unmasked date 20240315.
            SavePanel(panMain, prcSave);
            transaction.commit();
        } catch (const db::DbError &e) {
            ShowErrorBox(CZI000SaveFailed + e.text());
            // Rethrown after the form's own message, so a handler above shows the raw error as
            // well; the refused case therefore expects two error texts.
            throw;
        }
        IsSaved = true;
        ShowStatusMessage(QStringLiteral("자료를 저장했습니다."));
    }

    widgets::Edit *wedAppNo, *wedGuestName;
    widgets::MaskEdit *wmeUseDate;
    widgets::CheckBox *ckbVip;
    widgets::CodeCombo *wcbGuestType;
    widgets::NumberEdit *wneCnt;
    widgets::Label *wlbUser;
    widgets::Grid *rgrHistory;
    db::StoredProc prcSave;
    // Tests swap this to PR_ZT000_02 to make the server refuse the save.
    QString procName = QStringLiteral("PR_ZT000_01");
    int searches = 0;
};

void registerApplicationSave()
{
    db::ProcDef def;
    def.name = QStringLiteral("PR_ZT000_01");
    for (const char *name :
         {"AAPP_NO", "AGUEST_NAME", "AUSE_DATE", "AVIP_YN", "AGUEST_TYPE", "ACNT", "AU_EMP_NO", "AEDITSTATUS"})
        def.params.append({QString::fromLatin1(name), db::ParamDir::In});
    // Both procedures update every column of the row keyed by AAPP_NO from their In parameters.
    def.body = [](db::ProcCall &call) {
        db::Query q = call.query(
            QStringLiteral("UPDATE ZT000TM SET GUEST_NAME = :N, USE_DATE = :D, VIP_YN = :V, GUEST_TYPE = :T, CNT = :C, "
                           "U_EMP_NO = :E WHERE APP_NO = :K"));
        q.setParam(QStringLiteral("N"), call.in(QStringLiteral("AGUEST_NAME")));
        q.setParam(QStringLiteral("D"), call.in(QStringLiteral("AUSE_DATE")));
        q.setParam(QStringLiteral("V"), call.in(QStringLiteral("AVIP_YN")));
        q.setParam(QStringLiteral("T"), call.in(QStringLiteral("AGUEST_TYPE")));
        q.setParam(QStringLiteral("C"), call.in(QStringLiteral("ACNT")));
        q.setParam(QStringLiteral("E"), call.in(QStringLiteral("AU_EMP_NO")));
        q.setParam(QStringLiteral("K"), call.in(QStringLiteral("AAPP_NO")));
        q.execSql();
    };
    db::procedures::add(def);
    // The same call, refused by the server after it wrote.
    def.name = QStringLiteral("PR_ZT000_02");
    // The body is copied into the new lambda by value because def.body is replaced on the next
    // line.
    const db::ProcBody write = def.body;
    def.body = [write](db::ProcCall &call) {
        write(call);
        // The error is raised after the write, so only the rollback can restore the row.
        call.raise(QStringLiteral("ORA-20010: 배정이 끝난 신청입니다."));
    };
    db::procedures::add(def);
}

class PanelScreen : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        registerApplicationSave();
        db().exec(QStringLiteral("CREATE TABLE ZT000TM (APP_NO VARCHAR(10) PRIMARY KEY, GUEST_NAME VARCHAR(40), "
                                 "USE_DATE VARCHAR(8), VIP_YN VARCHAR(1), GUEST_TYPE VARCHAR(2), CNT VARCHAR(10), "
                                 "U_EMP_NO VARCHAR(20))"));
        resetA01();
        // A02 has null name and date, a lower-case "y", the unknown code "99" and a filled
        // employee number, which exercises each loading rule.
        db().exec(QStringLiteral("INSERT INTO ZT000TM VALUES ('A02', NULL, NULL, 'y', '99', '3', 'R1001')"));
    }
    void resetA01()
    {
        db().exec(QStringLiteral("DELETE FROM ZT000TM WHERE APP_NO = 'A01'"));
        // A01 is rewritten before each save case so that an earlier case's write does not leak
        // into the next.
        db().exec(QStringLiteral("INSERT INTO ZT000TM VALUES ('A01', '김회원', '20240315', 'Y', '20', '12a', NULL)"));
    }
    QString row(const QString &appNo)
    {
        // Nulls read as '-', so the seeded A01 reads "김회원|20240315|Y|20|12a|-".
        return testDb().scalar(QStringLiteral("SELECT COALESCE(GUEST_NAME, '-') || '|' || COALESCE(USE_DATE, '-') "
                                              "|| '|' || VIP_YN || '|' || GUEST_TYPE || '|' || CNT || '|' || "
                                              "COALESCE(U_EMP_NO, '-') FROM ZT000TM WHERE APP_NO = '%1'")
                                   .arg(appNo));
    }
    // Enter in the number, the last input before 조회, runs the search.
    void search(ApplicationForm &form, const QString &appNo)
    {
        form.wedAppNo->setFocus();
        form.wedAppNo->setText(appNo);
        press(&form, Qt::Key_Return);
    }
};

TEST_P(PanelScreen, SearchFillsThePanelByHints)
{
    ApplicationForm form;
    ASSERT_TRUE(showActive(&form));
    form.wlbUser->setText(QStringLiteral("없음"));
    search(form, QStringLiteral("A01"));

    EXPECT_EQ(form.searches, 1);
    EXPECT_FALSE(form.inSearchMode());
    EXPECT_FALSE(form.IsChanged);
    EXPECT_EQ(QApplication::focusWidget(), form.wedGuestName);
    EXPECT_EQ(form.wedGuestName->text(), QStringLiteral("김회원"));
    EXPECT_EQ(form.wmeUseDate->text(), QStringLiteral("2024-03-15"));
    EXPECT_TRUE(form.ckbVip->isChecked());
    EXPECT_EQ(form.wcbGuestType->code(), QStringLiteral("20"));
    EXPECT_EQ(form.wneCnt->value(), 0);                      // "12a" is no number
    EXPECT_EQ(form.wlbUser->text(), QStringLiteral("없음")); // a null column leaves the label

    // The next record: nulls keep the previous record's texts, "y" unticks,
    // an unknown code takes the first item.
    press(&form, Qt::Key_F8);
    search(form, QStringLiteral("A02"));
    EXPECT_EQ(form.wedGuestName->text(), QStringLiteral("김회원"));
    EXPECT_EQ(form.wmeUseDate->text(), QStringLiteral("2024-03-15"));
    EXPECT_FALSE(form.ckbVip->isChecked());
    EXPECT_EQ(form.wcbGuestType->code(), QStringLiteral("10"));
    // A02's "3" is a number, so it loads as 3.
    EXPECT_EQ(form.wneCnt->value(), 3);
    EXPECT_EQ(form.wlbUser->text(), QStringLiteral("R1001"));
}

TEST_P(PanelScreen, SaveSendsThePanelThroughTheProcedure)
{
    struct Case {
        const char *name;
        QString proc;
        bool change;
        QString stored;
        QStringList errors;
    };
    const QString unchanged = QStringLiteral("김회원|20240315|Y|20|12a|-");
    const QString refused = QStringLiteral("ORA-20010: 배정이 끝난 신청입니다.");
    const std::vector<Case> cases{
        {"saved", QStringLiteral("PR_ZT000_01"), true, QStringLiteral("Kim|20240315|N|20|0|D0001"), {}},
        {"nothing changed",
         QStringLiteral("PR_ZT000_01"),
         false,
         unchanged,
         {QStringLiteral("변경된 자료가 없습니다.")}},
        {"refused", QStringLiteral("PR_ZT000_02"), true, unchanged, {CZI000SaveFailed + refused, refused}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        resetA01();
        ScriptedPrompter prompter;
        // Answers yes to the save confirmation.
        prompter.answers = {true};
        ApplicationForm form;
        form.procName = c.proc;
        ASSERT_TRUE(showActive(&form));
        search(form, QStringLiteral("A01"));
        if (c.change) {
            form.wedGuestName->selectAll();
            QTest::keyClicks(form.wedGuestName, QStringLiteral("Kim"));
            form.ckbVip->setFocus();
            // Space toggles the seeded "Y" off, which the save stores as "N".
            QTest::keyClick(form.ckbVip, Qt::Key_Space);
        }
        // F2 runs bbtSaveClick.
        press(&form, Qt::Key_F2);
        EXPECT_EQ(row(QStringLiteral("A01")), c.stored);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), c.errors);
        EXPECT_EQ(form.IsSaved, c.errors.isEmpty());
        // No case may leave an open transaction, whether it saved, aborted or was refused.
        EXPECT_FALSE(db().inTransaction());
    }
}

TEST_P(PanelScreen, CancelAndComboExit)
{
    ApplicationForm form;
    ASSERT_TRUE(showActive(&form));
    search(form, QStringLiteral("A01"));
    form.IsChanged = true;

    // Leaving a code combo without a selection selects its first item.
    form.wcbGuestType->setFocus();
    form.wcbGuestType->setCurrentIndex(-1);
    // Leaving the combo with no selection picks its first item, code "10".
    form.wneCnt->setFocus();
    EXPECT_EQ(form.wcbGuestType->code(), QStringLiteral("10"));
    EXPECT_EQ(form.wneCnt->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xCC));

    // Cancelling back to search mode clears IsChanged.
    press(&form, Qt::Key_F8);
    EXPECT_TRUE(form.inSearchMode());
    EXPECT_FALSE(form.IsChanged);
}

TEST_P(PanelScreen, FillGridFromQueryReplacesTheRows)
{
    ApplicationForm form;
    // This row is replaced rather than kept, so only the two table rows remain.
    form.rgrHistory->appendRow({QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("Y")});
    db::Query history(db(), QStringLiteral("SELECT USE_DATE, GUEST_NAME, VIP_YN FROM ZT000TM ORDER BY APP_NO"));
    form.FillGridFromQuery(history, *form.rgrHistory);

    ASSERT_EQ(form.rgrHistory->rowCount(), 2);
    EXPECT_EQ(form.rgrHistory->text(0, 0), QStringLiteral("20240315"));
    EXPECT_EQ(form.rgrHistory->text(0, 1), QStringLiteral("김회원"));
    EXPECT_TRUE(form.rgrHistory->gridModel()->isChecked(0, 2));
    EXPECT_EQ(form.rgrHistory->text(1, 0), QString());           // null
    EXPECT_FALSE(form.rgrHistory->gridModel()->isChecked(1, 2)); // "y" is not ticked
    // The query is closed once the grid has been filled.
    EXPECT_FALSE(history.isActive());
    // Rows as read: nothing for a save to send.
    EXPECT_FALSE(form.rgrHistory->gridModel()->hasChanges());
}

NUVE_DB_TEST(PanelScreen);

} // namespace
