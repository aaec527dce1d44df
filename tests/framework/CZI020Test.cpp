/*
 * Tests the master/detail screen base TfrmCZI020 through a derived screen: the master record fills
 * controls in panMaster matched by their "hint" property and mirrors into one rgrMaster row, while
 * detail rows load into rgrDetail. Two procedures stand behind the save: "M" for the master and
 * "D" for details. Each records its calls in g_sent, which keeps rolled-back calls, and in
 * tst_log, which keeps committed ones. open() builds the screen with a given SaveMode, runs an
 * optional preparation before showing it, types the lot key and searches. The tests use mode 1 for
 * details only, mode 2 for master controls plus details, mode 3 for a visible master grid, and an
 * unknown mode 7.
 */
#include "framework/bases/CZI020.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

// One procedure call: which procedure, its state and its key texts.
struct Sent {
    QString proc;
    QString status;
    QString key;   // ALOT_CNT
    QString value; // ALOT_NAME for the master, AROOM_TYPE for the detail
    // All four fields take part, so an expected list must give the key and value exactly, empty
    // where nothing was sent.
    bool operator==(const Sent &o) const
    {
        return proc == o.proc && status == o.status && key == o.key && value == o.value;
    }
};

// Lets gtest print a Sent in failure messages through argument-dependent lookup.
void PrintTo(const Sent &s, std::ostream *out)
{
    *out << "{" << s.proc.toStdString() << "," << s.status.toStdString() << "," << s.key.toStdString() << ","
         << s.value.toStdString() << "}";
}

// Points at the running fixture's vector and is null between tests.
std::vector<Sent> *g_sent = nullptr;

// Recorded in memory before the insert, so calls that are later rolled back stay in g_sent. The
// log row goes through the call's own query, inside the save's transaction.
void logCall(db::ProcCall &call, const Sent &s)
{
    if (g_sent) g_sent->push_back(s);
    db::Query log = call.query(QStringLiteral("INSERT INTO tst_log (proc, edit_status) VALUES (:proc, :st)"));
    log.setParam(QStringLiteral("proc"), s.proc);
    log.setParam(QStringLiteral("st"), s.status);
    log.execSql();
}

void czi020RegisterProcedures()
{
    // Master procedure: logged as "M" with its state, ALOT_CNT and ALOT_NAME.
    db::procedures::add(db::ProcDef{QStringLiteral("PR_TST020_01"),
                                    {{QStringLiteral("ALOT_CNT")},
                                     {QStringLiteral("ALOT_NAME")},
                                     {QStringLiteral("AUSE_YN")},
                                     {QStringLiteral("AGRADE")},
                                     {QStringLiteral("AAMOUNT")},
                                     {QStringLiteral("AU_EMP_NO")},
                                     {QStringLiteral("AU_IP")},
                                     {QStringLiteral("AEDITSTATUS")}},
                                    [](db::ProcCall &call) {
                                        logCall(call, {QStringLiteral("M"), call.in(QStringLiteral("AEDITSTATUS")),
                                                       call.in(QStringLiteral("ALOT_CNT")),
                                                       call.in(QStringLiteral("ALOT_NAME"))});
                                    }});
    // Detail procedure: logged as "D" with ALOT_CNT and AROOM_TYPE.
    db::procedures::add(db::ProcDef{QStringLiteral("PR_TST020_02"),
                                    {{QStringLiteral("ALOT_CNT")},
                                     {QStringLiteral("ASEQ")},
                                     {QStringLiteral("AROOM_TYPE")},
                                     {QStringLiteral("AQTY")},
                                     {QStringLiteral("AEDITSTATUS")}},
                                    [](db::ProcCall &call) {
                                        const QString room = call.in(QStringLiteral("AROOM_TYPE"));
                                        logCall(call, {QStringLiteral("D"), call.in(QStringLiteral("AEDITSTATUS")),
                                                       call.in(QStringLiteral("ALOT_CNT")), room});
                                        // Raised after logging, so the refused call shows in
                                        // g_sent; "refused" is the text the error box appends to
                                        // its prefix.
                                        if (room == QLatin1String("FAIL")) call.raise(QStringLiteral("refused"));
                                    }});
}

// A master record shown in controls over a list of its detail rows.
class TfrmTST020 : public TfrmCZI020
{
public:
    // SaveMode is set first, and every control and query is set up in the constructor, before the
    // screen is shown and searched.
    explicit TfrmTST020(int saveMode)
    {
        setObjectName(QStringLiteral("frmTST020"));
        SaveMode = saveMode;
        // The search input lives in panSearch, apart from the master controls.
        wedLot = new widgets::Edit(panSearch);
        wedLot->setObjectName(QStringLiteral("wedLot"));
        searchFields->addWidget(wedLot, 0, 0);

        panMaster->show();
        auto *master = new QVBoxLayout(panMaster);
        // Generic, so each call returns the concrete control type. The "hint" names the master
        // field that fills the control, in any case.
        auto make = [&](auto *control, const char *name, const char *hint) {
            control->setObjectName(QString::fromLatin1(name));
            control->setProperty("hint", QString::fromLatin1(hint));
            master->addWidget(control);
            return control;
        };
        wedLotName = make(new widgets::Edit(panMaster), "wedLotName", "lot_name");
        ckbUseYn = make(new widgets::CheckBox(panMaster), "ckbUseYn", "USE_YN");
        wcbGrade = make(new widgets::CodeCombo(panMaster), "wcbGrade", "Grade");
        // The texts display and the codes A, B and C are stored. A loaded code that is missing
        // from the list selects the first item.
        wcbGrade->setItems({QStringLiteral("일반"), QStringLiteral("우수"), QStringLiteral("최우수")},
                           {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        wneAmount = make(new widgets::NumberEdit(panMaster), "wneAmount", "AMOUNT");

        // The first detail column is read-only.
        rgrDetail->setColumns(
            {{.title = u"회차"_s, .readOnly = true}, {.title = u"순번"_s}, {.title = u"객실"_s}, {.title = u"수량"_s}});
        qryMaster.setSql(
            QStringLiteral("SELECT lot_cnt, lot_name, use_yn, grade, amount FROM tst_master WHERE lot_cnt = :lot"));
        qryDetail.setSql(
            QStringLiteral("SELECT lot_cnt, seq, room_type, qty FROM tst_detail WHERE lot_cnt = :lot ORDER BY seq"));
        prcMaster.setProcName(QStringLiteral("PR_TST020_01"));
        prcDetail.setProcName(QStringLiteral("PR_TST020_02"));
    }
    // Both queries take the lot typed into wedLot, bound before the base search runs.
    void bbtSearchClick() override
    {
        qryMaster.setParam(QStringLiteral("lot"), wedLot->text());
        qryDetail.setParam(QStringLiteral("lot"), wedLot->text());
        TfrmCZI020::bbtSearchClick();
    }

    widgets::Edit *wedLot;
    widgets::Edit *wedLotName;
    widgets::CheckBox *ckbUseYn;
    widgets::CodeCombo *wcbGrade;
    widgets::NumberEdit *wneAmount;
};

class CZI020Test : public DbTest
{
protected:
    // The screen is not built here because its SaveMode is a constructor argument; each test
    // builds it through open().
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(QStringLiteral("CREATE TABLE tst_master (lot_cnt VARCHAR(4) PRIMARY KEY, lot_name VARCHAR(40), "
                                 "use_yn VARCHAR(1), grade VARCHAR(2), amount BIGINT)"));
        db().exec(QStringLiteral("CREATE TABLE tst_detail (lot_cnt VARCHAR(4), seq INTEGER, room_type VARCHAR(4), "
                                 "qty INTEGER)"));
        db().exec(QStringLiteral("CREATE TABLE tst_log (proc VARCHAR(1), edit_status VARCHAR(1))"));
        // Lot 0002 carries the edge cases: "y" in lower case, grade Z that the combo lacks, and a
        // NULL amount. Details exist only for 0001.
        db().exec(QStringLiteral("INSERT INTO tst_master VALUES ('0001', 'Spring', 'Y', 'B', 5000), "
                                 "('0002', 'Summer', 'y', 'Z', NULL)"));
        db().exec(QStringLiteral("INSERT INTO tst_detail VALUES ('0001', 1, 'DX', 3), ('0001', 2, 'TW', 4)"));
        czi020RegisterProcedures();
        g_sent = &sent;
    }
    void TearDown() override
    {
        delete screen.data();
        g_sent = nullptr;
        DbTest::TearDown();
    }

    // prepare runs before the screen is shown, so extra columns or hints are in place before the
    // search. A failing ASSERT returns from open only, not from the calling test.
    void open(int saveMode, const QString &lot = QStringLiteral("0001"),
              const std::function<void(TfrmTST020 &)> &prepare = {})
    {
        screen = new TfrmTST020(saveMode);
        if (prepare) prepare(*screen);
        screen->resize(800, 600);
        ASSERT_TRUE(showActive(screen));
        screen->wedLot->setText(lot);
        key(Qt::Key_F3);
    }
    void key(int k) { press(screen, k); }
    void save()
    {
        prompter.answers.push_back(true);
        key(Qt::Key_F2);
    }
    // Types into a detail cell: the first key opens the editor, which then holds focus, and the
    // queued commit is flushed at the end.
    void editDetail(int row, int column, const QString &ascii)
    {
        screen->rgrDetail->setFocus();
        screen->rgrDetail->setCurrentCell(row, column);
        for (const QChar c : ascii)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Counts committed procedure calls; rolled-back ones leave no row in tst_log.
    int committed() { return testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tst_log")).toInt(); }

    ScriptedPrompter prompter;
    std::vector<Sent> sent;
    QPointer<TfrmTST020> screen;
};

// Trace for 0002: "y" is not ticked, grade Z falls to A, and the NULL amount reads 0. The master
// row holds the adjusted code, yet stays Unchanged with nothing pending.
TEST_P(CZI020Test, MasterRecordFillsTheControlsNamedByTheirHints)
{
    struct Case {
        const char *lot;
        const char *name;
        bool ticked;
        const char *grade;
        qint64 amount;
    };
    // "y" is no yes; a code the combo lacks selects its first item.
    const Case cases[] = {{"0001", "Spring", true, "B", 5000}, {"0002", "Summer", false, "A", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lot);
        delete screen.data();
        open(2, QString::fromLatin1(c.lot));
        EXPECT_EQ(screen->wedLotName->text(), QString::fromLatin1(c.name));
        EXPECT_EQ(screen->ckbUseYn->isChecked(), c.ticked);
        EXPECT_EQ(screen->wcbGrade->code(), QString::fromLatin1(c.grade));
        EXPECT_EQ(screen->wneAmount->value(), c.amount);
        ASSERT_EQ(screen->rgrMaster->rowCount(), 1);
        EXPECT_EQ(screen->rgrMaster->text(0, 3), QString::fromLatin1(c.grade)); // the combo's adjustment
        EXPECT_EQ(screen->rgrMaster->rowState(0), widgets::RowState::Unchanged);
        EXPECT_TRUE(screen->grdMasterShadow.isEmpty());
        EXPECT_FALSE(screen->IsModified);
    }
    // After the loop the screen shows lot 0002, which has no details.
    EXPECT_EQ(screen->rgrDetail->rowCount(), 0);
}

// The detail edit is made first, yet the master change is sent before it.
TEST_P(CZI020Test, MasterChangeIsSentBeforeTheDetailChanges)
{
    open(2);
    ASSERT_EQ(screen->rgrDetail->rowCount(), 2);
    EXPECT_EQ(screen->rgrDetail->rowState(0), widgets::RowState::Unchanged);
    editDetail(1, 2, QStringLiteral("PR"));
    key(Qt::Key_Up);
    screen->wedLotName->setFocus();
    screen->wedLotName->setText(QStringLiteral("Autumn"));
    save();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList());
    EXPECT_EQ(sent, (std::vector<Sent>{{"M", "1", "0001", "Autumn"}, {"D", "1", "0001", "PR"}}));
    EXPECT_EQ(committed(), 2);
    EXPECT_EQ(screen->statusMessage(), QStringLiteral("자료를 저장했습니다."));
    EXPECT_TRUE(screen->IsSaved);
}

// Focus in a master control makes the master grid the active one, so F9 deletes the master. Its
// details and controls are cleared, and the save sends a single "M" deletion with the loaded name,
// dropping the pending detail edit.
TEST_P(CZI020Test, DeletingTheLoadedMasterSendsOneDeletionAndNoDetails)
{
    open(2);
    editDetail(0, 3, QStringLiteral("9")); // pending on a detail the master takes with it
    key(Qt::Key_Down);
    screen->wedLotName->setFocus();
    EXPECT_EQ(screen->ActiveGrid, 1);
    prompter.answers.push_back(true);
    key(Qt::Key_F9);
    EXPECT_EQ(prompter.texts(QStringLiteral("question")),
              QStringList{QStringLiteral("현재 자료 및 관련된 자료를 모두 삭제하시겠습니까?")});
    EXPECT_TRUE(screen->MasterDeleted);
    EXPECT_EQ(screen->rgrDetail->rowCount(), 0);
    EXPECT_EQ(screen->wedLotName->text(), QString());
    EXPECT_FALSE(ownEnabled(screen->wedLotName));
    save();
    EXPECT_EQ(sent, (std::vector<Sent>{{"M", "3", "0001", "Spring"}}));
    EXPECT_EQ(committed(), 1);
    EXPECT_FALSE(screen->MasterDeleted);
}

// A search input whose hint names a master field is filled by the search but
// is no input of the master: typing the next key to look up is no change.
TEST_P(CZI020Test, TypingTheNextSearchKeyLeavesTheLoadedMasterAlone)
{
    // The search input carries the hint LOT_CNT, so the search fills it, but retyping it is no
    // change. The later save still sends the loaded key 0001.
    open(2, QStringLiteral("0001"), [](TfrmTST020 &s) { s.wedLot->setProperty("hint", QStringLiteral("LOT_CNT")); });
    EXPECT_EQ(screen->wedLot->text(), QStringLiteral("0001"));
    screen->wedLot->setText(QStringLiteral("0002"));
    EXPECT_FALSE(screen->IsModified);
    key(Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QStringLiteral("변경된 자료가 없습니다.")});
    // A real change still sends the record that was loaded, under its own key.
    screen->wedLotName->setText(QStringLiteral("Autumn"));
    save();
    EXPECT_EQ(sent, (std::vector<Sent>{{"M", "1", "0001", "Autumn"}}));
}

// No master for 0009: the master row starts Inserted, and the first change sends it as new with an
// empty key.
TEST_P(CZI020Test, WithoutAMasterRecordTheFirstChangeSendsANewMaster)
{
    open(2, QStringLiteral("0009"));
    EXPECT_EQ(screen->wedLotName->text(), QString());
    EXPECT_EQ(screen->rgrMaster->rowState(0), widgets::RowState::Inserted);
    EXPECT_EQ(screen->statusMessage(), QString()); // the master row counts as found
    screen->wedLotName->setText(QStringLiteral("Winter"));
    save();
    EXPECT_EQ(sent, (std::vector<Sent>{{"M", "2", "", "Winter"}}));
}

// A refused detail rolls back the master call too, and both shadows keep their pending row.
TEST_P(CZI020Test, AFailingDetailLeavesTheMasterAndTheDetailsPending)
{
    open(2);
    screen->wedLotName->setText(QStringLiteral("Autumn"));
    editDetail(0, 2, QStringLiteral("FAIL"));
    save();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\rrefused")});
    EXPECT_EQ(committed(), 0);
    EXPECT_EQ(screen->grdMasterShadow.rowCount(), 1);
    EXPECT_EQ(screen->grdDetailShadow.rowCount(), 1);
    EXPECT_FALSE(db().inTransaction());
}

// Mode 1 loads no master row. The edited detail row 0 is sent before the deletion of row 1, which
// is sent with its loaded room TW.
TEST_P(CZI020Test, DetailOnlyModeNeverTouchesTheMaster)
{
    open(1);
    EXPECT_EQ(screen->rgrMaster->rowCount(), 0);
    EXPECT_EQ(screen->wedLotName->text(), QString());
    editDetail(0, 2, QStringLiteral("SS"));
    key(Qt::Key_Down);
    // A deleted detail row follows its edit.
    screen->rgrDetail->setFocus();
    screen->rgrDetail->setCurrentRow(1);
    prompter.answers.push_back(true);
    key(Qt::Key_F9);
    save();
    EXPECT_EQ(sent, (std::vector<Sent>{{"D", "1", "0001", "SS"}, {"D", "3", "0001", "TW"}}));
}

// Mode 7 loads nothing. The save is refused with an error naming the mode, before any question and
// without opening a transaction.
TEST_P(CZI020Test, AnUnknownSaveModeRefusesToSave)
{
    open(7);
    EXPECT_EQ(screen->rgrDetail->rowCount(), 0); // loads nothing either
    screen->IsModified = true;
    prompter.answers.push_back(true);
    key(Qt::Key_F2);
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("SaveMode = 7")));
    EXPECT_TRUE(prompter.texts(QStringLiteral("question")).isEmpty());
    EXPECT_NE(screen->statusMessage(), QStringLiteral("자료를 저장했습니다."));
    EXPECT_FALSE(screen->IsSaved);
    EXPECT_FALSE(db().inTransaction());
}

// F4 appends to the detail grid when it is active. With the hidden master grid active, F4 leaves
// its single row alone.
TEST_P(CZI020Test, NewAndDeleteActOnTheGridEnteredLast)
{
    open(2);
    EXPECT_EQ(screen->ActiveGrid, 2); // the search leaves the focus in the detail
    key(Qt::Key_F4);
    EXPECT_EQ(screen->rgrDetail->rowCount(), 3);
    screen->wedLotName->setFocus();
    EXPECT_EQ(screen->ActiveGrid, 1);
    key(Qt::Key_F4); // the master grid is hidden in this mode
    EXPECT_EQ(screen->rgrMaster->rowCount(), 1);
}

// In mode 3 the master grid is visible. F9 on it asks to delete and then asks to save, sending the
// master deletion at once; both grids empty afterwards.
TEST_P(CZI020Test, AMasterGridRowDeletedIsSavedAtOnceWithoutItsDetails)
{
    open(3, QStringLiteral("0001"), [](TfrmTST020 &s) {
        s.rgrMaster->setColumns({{.title = u"회차"_s},
                                 {.title = u"이름"_s},
                                 {.title = u"사용"_s},
                                 {.title = u"등급"_s},
                                 {.title = u"금액"_s}});
        s.rgrMaster->show();
    });
    ASSERT_EQ(screen->rgrMaster->rowCount(), 1);
    EXPECT_EQ(screen->rgrMaster->text(0, 1), QStringLiteral("Spring"));
    EXPECT_EQ(screen->rgrDetail->rowCount(), 2);
    screen->rgrMaster->setFocus();
    EXPECT_EQ(screen->ActiveGrid, 1);
    prompter.answers = {true, true};
    key(Qt::Key_F9);
    EXPECT_EQ(prompter.texts(QStringLiteral("question")),
              (QStringList{QStringLiteral("현재 자료 및 관련된 자료를 모두 삭제하시겠습니까?"),
                           QStringLiteral("저장 하시겠습니까?")}));
    EXPECT_EQ(sent, (std::vector<Sent>{{"M", "3", "0001", "Spring"}}));
    EXPECT_EQ(committed(), 1);
    EXPECT_EQ(screen->rgrMaster->rowCount(), 0);
    EXPECT_EQ(screen->rgrDetail->rowCount(), 0);
}

// Yes to the cancel question clears the master controls, both grids, both shadows and RowCounter,
// and returns to search mode.
TEST_P(CZI020Test, CancelClearsBothGridsAndTheMasterControls)
{
    open(2);
    screen->wedLotName->setText(QStringLiteral("Autumn"));
    prompter.answers.push_back(true);
    key(Qt::Key_F8);
    EXPECT_EQ(prompter.texts(QStringLiteral("question")),
              QStringList{QStringLiteral("변경된 자료가 있습니다. 자료를 취소하시겠습니까?")});
    EXPECT_EQ(screen->wedLotName->text(), QString());
    EXPECT_EQ(screen->rgrMaster->rowCount(), 0);
    EXPECT_EQ(screen->rgrDetail->rowCount(), 0);
    EXPECT_TRUE(screen->grdMasterShadow.isEmpty());
    EXPECT_TRUE(screen->grdDetailShadow.isEmpty());
    EXPECT_EQ(screen->RowCounter, 0);
    EXPECT_TRUE(screen->inSearchMode());
}

NUVE_DB_TEST(CZI020Test);

} // namespace
