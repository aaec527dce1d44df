/*
 * Tests framework::hints, which ties controls to data through their "hint" property. loadFromRow
 * copies a query row's columns into controls whose hint matches a column name regardless of case,
 * and bindToProc sets stored-procedure parameters from those controls, the leading "A" of a
 * parameter name aside. bindPageToProc and loadPageFromRow do the same for a page down to a given
 * depth, the latter from a grid's current row limited to a list of fields. Panel provides one
 * control of each bound kind, plus a plain label, an unhinted edit and an edit too deep to reach.
 * Procedures registered with db::procedures::add supply the parameters; the query and error tests
 * run against a test database.
 */
#include "framework/kit/HintBinding.h"
#include "framework/kit/Builders.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// A panel with one control of every bound kind, as the panel screens lay them
// out, plus a plain label and an edit seven levels down that carry hints too.
struct Panel {
    // The box is level 1 and its controls level 2, which is why depth 4 reaches them in the page
    // tests.
    Panel()
    {
        panel = std::make_unique<QWidget>();
        auto *box = new QWidget(panel.get()); // the controls sit one level below the panel
        auto *layout = new QVBoxLayout(box);
        // A null hint leaves the property unset, which is how wedNoHint is made.
        auto add = [&](QWidget *w, const char *name, const char *hint) {
            w->setObjectName(QString::fromLatin1(name));
            if (hint) w->setProperty("hint", QString::fromLatin1(hint));
            layout->addWidget(w);
        };
        add(wedName = new widgets::Edit(box), "wedName", "guest_name");
        add(wmeDate = new widgets::MaskEdit(box), "wmeDate", "use_date");
        add(ckbVip = new widgets::CheckBox(box), "ckbVip", "vip_yn");
        add(wcbType = new widgets::CodeCombo(box), "wcbType", "guest_type");
        // The captions and codes pair up by position, so code "10" is the first item, the one an
        // unknown code falls back to.
        wcbType->setItems({QStringLiteral("회원"), QStringLiteral("비회원"), QStringLiteral("직원")},
                          {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")});
        add(wneCount = new widgets::NumberEdit(box), "wneCount", "cnt");
        add(wnlAmount = new widgets::NumberLabel(box), "wnlAmount", "amount");
        add(wlbTitle = new widgets::Label(box), "wlbTitle", "title");
        add(mmoRemarks = new widgets::Memo(box), "mmoRemarks", "remarks");
        add(lblPlain = new QLabel(box), "lblPlain", "plain");
        add(wedNoHint = new widgets::Edit(box), "wedNoHint", nullptr);
        // panel > box > 5 panels > edit: seven levels below the panel.
        QWidget *parent = box;
        // Levels 2 to 6 add five widgets, so wedDeep sits at level 7 below the panel.
        for (int level = 2; level <= 6; ++level)
            parent = new QWidget(parent);
        wedDeep = new widgets::Edit(parent);
        wedDeep->setObjectName(QStringLiteral("wedDeep"));
        wedDeep->setProperty("hint", QStringLiteral("deep"));
    }

    // What the control shows, in one text per kind.
    QString shown(const QString &name) const
    {
        // The number kinds are tested first, so a number edit, which is a QLineEdit, reports its
        // value and not its formatted text. QString::number shows 1500.0 as "1500".
        QWidget *c = panel->findChild<QWidget *>(name);
        if (auto *n = qobject_cast<widgets::NumberEdit *>(c)) return QString::number(n->valueDouble());
        if (auto *n = qobject_cast<widgets::NumberLabel *>(c)) return QString::number(n->valueDouble());
        if (auto *e = qobject_cast<QLineEdit *>(c)) return e->text();
        if (auto *k = qobject_cast<QCheckBox *>(c))
            return k->isChecked() ? QStringLiteral("ticked") : QStringLiteral("unticked");
        if (auto *combo = qobject_cast<widgets::CodeCombo *>(c)) return combo->code();
        if (auto *m = qobject_cast<widgets::Memo *>(c)) return m->toPlainText();
        if (auto *l = qobject_cast<QLabel *>(c)) return l->text();
        // "?" marks a control that none of the kinds matched.
        return QStringLiteral("?");
    }

    std::unique_ptr<QWidget> panel;
    widgets::Edit *wedName, *wedNoHint, *wedDeep;
    widgets::MaskEdit *wmeDate;
    widgets::CheckBox *ckbVip;
    widgets::CodeCombo *wcbType;
    widgets::NumberEdit *wneCount;
    widgets::NumberLabel *wnlAmount;
    widgets::Label *wlbTitle;
    widgets::Memo *mmoRemarks;
    QLabel *lblPlain;
};

class HintBinding : public DbTest
{
};

TEST_P(HintBinding, ColumnValuesReachControlsByKind)
{
    struct Case {
        const char *control;
        const char *column;   // the column alias, upper-case, against a lower-case hint
        const char *value;    // SQL expression of the value
        const char *before;   // what the control shows before the load
        const char *expected; // and after it
    };
    const std::vector<Case> cases{
        {"wedName", "GUEST_NAME", "'홍길동'", "이전", "홍길동"},
        // Null and empty columns never clear what a control shows.
        {"wedName", "GUEST_NAME", "NULL", "이전", "이전"},
        {"wedName", "GUEST_NAME", "''", "이전", "이전"},
        {"wmeDate", "USE_DATE", "'20240131'", "", "2024-01-31"},
        // Only "Y" ticks.
        {"ckbVip", "VIP_YN", "'Y'", "unticked", "ticked"},
        {"ckbVip", "VIP_YN", "'y'", "ticked", "unticked"},
        {"ckbVip", "VIP_YN", "'1'", "ticked", "unticked"},
        {"wcbType", "GUEST_TYPE", "'20'", "30", "20"},
        {"wcbType", "GUEST_TYPE", "'99'", "30", "10"}, // an unknown code selects the first item
        {"wneCount", "CNT", "'1234'", "5", "1234"},
        {"wneCount", "CNT", "'12a'", "5", "0"},
        {"wnlAmount", "AMOUNT", "'1500'", "7", "1500"},
        {"wnlAmount", "AMOUNT", "'abc'", "7", "0"},
        {"wlbTitle", "TITLE", "'제목'", "이전", "제목"},
        {"mmoRemarks", "REMARKS", "'메모'", "이전", "메모"},
        // No bound kind, or too deep in the panel: untouched.
        {"lblPlain", "PLAIN", "'바뀜'", "원래", "원래"},
        {"wedDeep", "DEEP", "'바뀜'", "원래", "원래"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.control) + " <- " + c.value);
        Panel p;
        const QString name = QString::fromLatin1(c.control);
        QWidget *control = p.panel->findChild<QWidget *>(name);
        ASSERT_TRUE(control);
        const QString before = QString::fromUtf8(c.before);
        // The starting value is set through the same kind order as shown(), so each control is set
        // the way it will be read back.
        if (auto *n = qobject_cast<widgets::NumberEdit *>(control))
            n->setValue(before.toLongLong());
        else if (auto *nl = qobject_cast<widgets::NumberLabel *>(control))
            nl->setValue(before.toLongLong());
        else if (auto *e = qobject_cast<QLineEdit *>(control))
            e->setText(before);
        else if (auto *k = qobject_cast<QCheckBox *>(control))
            k->setChecked(before == QLatin1String("ticked"));
        else if (auto *combo = qobject_cast<widgets::CodeCombo *>(control))
            combo->setCode(before);
        else if (auto *m = qobject_cast<widgets::Memo *>(control))
            m->setPlainText(before);
        else if (auto *l = qobject_cast<QLabel *>(control))
            l->setText(before);
        // This confirms the starting text took, so an unchanged result cannot pass by accident.
        ASSERT_EQ(p.shown(name), before);

        // The alias is quoted upper-case while the hints are lower-case, so a match must ignore
        // case. OTHER matches no hint and must be ignored.
        db::Query q(db(), QStringLiteral("SELECT %1 AS \"%2\", 'other' AS \"OTHER\"")
                              .arg(QString::fromUtf8(c.value), QString::fromLatin1(c.column)));
        q.open();
        framework::hints::loadFromRow(p.panel.get(), q);
        EXPECT_EQ(p.shown(name), QString::fromUtf8(c.expected));
    }
}

TEST_P(HintBinding, NoRowChangesNothing)
{
    Panel p;
    p.wedName->setText(QStringLiteral("이전"));
    p.ckbVip->setChecked(true);
    // WHERE 1 = 0 yields an open query with no row, so loadFromRow has nothing to copy and both
    // controls keep their values.
    db::Query q(db(), QStringLiteral("SELECT 'x' AS GUEST_NAME, 'N' AS VIP_YN FROM ZA010MS WHERE 1 = 0"));
    q.open();
    framework::hints::loadFromRow(p.panel.get(), q);
    EXPECT_EQ(p.wedName->text(), QStringLiteral("이전"));
    EXPECT_TRUE(p.ckbVip->isChecked());
}

// A panel screen's save of an amount and a name: the amount as the number
// edit gives it, the name into a column of four characters.
void registerAmountProc()
{
    db::ProcDef def;
    def.name = QStringLiteral("PR_ZTHINT_02");
    // ANAME is declared with a length of four, which the refused-value test runs against.
    def.params = {{QStringLiteral("AAMOUNT"), db::ParamDir::In}, {QStringLiteral("ANAME"), db::ParamDir::In, 4}};
    // The body reads AAMOUNT with toLongLong, so the stored amount shows exactly what the binding
    // passed.
    def.body = [](db::ProcCall &call) {
        db::Query q = call.query(QStringLiteral("INSERT INTO ZT_AMOUNT (AMOUNT, NAME) VALUES (:A, :N)"));
        q.setParam(QStringLiteral("A"), call.in(QStringLiteral("AAMOUNT")).toLongLong());
        q.setParam(QStringLiteral("N"), call.in(QStringLiteral("ANAME")));
        q.execSql();
    };
    db::procedures::add(def);
}

// A panel laid out as the screens lay theirs: a caption beside each field.
struct AmountPanel {
    AmountPanel()
    {
        // FormBuilder puts a caption beside each field, and that caption is what the error text
        // must name.
        framework::FormBuilder(&panel)
            .field(QStringLiteral("입금금액"), wneAmount = new widgets::NumberEdit)
            .field(QStringLiteral("고객명"), wedName = new widgets::Edit);
        wneAmount->setProperty("hint", QStringLiteral("amount"));
        wedName->setProperty("hint", QStringLiteral("name"));
    }
    QWidget panel;
    widgets::NumberEdit *wneAmount;
    widgets::Edit *wedName;
};

TEST_P(HintBinding, ANumberEditSavesTheAmountAsTypedWhateverItsDisplay)
{
    registerAmountProc();
    db().exec(QStringLiteral("CREATE TABLE ZT_AMOUNT (AMOUNT BIGINT, NAME VARCHAR(4))"));
    enum How { Typed, Pasted, ByCode };
    struct Case {
        const char *what;
        int limit;
        How how;
        QString input;
        QString stored;
    };
    // 9223372036854775808 is one past the largest qint64, 9223372036854775807. The edit refuses
    // the last digit, so the 18 digits before it are stored.
    const Case cases[] = {
        {"nine digits under a limit of ten", 10, Typed, "123456789", "123456789"},
        {"code fills ten digits", 10, ByCode, "1234567890", "1234567890"},
        {"pasted with separators", 10, Pasted, "1,234,567", "1234567"},
        {"eighteen digits, beyond a double's precision", 0, Typed, "999999999999999999", "999999999999999999"},
        {"a nineteenth digit is refused, never wrapped", 0, Typed, "9223372036854775808", "922337203685477580"},
        {"a negative amount", 10, Typed, "-5000", "-5000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("DELETE FROM ZT_AMOUNT"));
        AmountPanel p;
        p.wneAmount->setMaxLength(c.limit);
        ASSERT_TRUE(showActive(&p.panel));
        if (c.how == ByCode) {
            // QLineEdit::setText is not virtual, so through this cast the text goes into the line
            // edit directly, without any NumberEdit overload.
            static_cast<QLineEdit *>(p.wneAmount)->setText(c.input);
        } else {
            p.wneAmount->setFocus();
            // Pending events run so the focus-in selection is in place before the keys arrive.
            QCoreApplication::processEvents(); // the focus-in selection
            if (c.how == Typed) {
                QTest::keyClicks(p.wneAmount, c.input);
            } else {
                QApplication::clipboard()->setText(c.input);
                QTest::keyClick(p.wneAmount, Qt::Key_V, Qt::ControlModifier);
            }
            p.wedName->setFocus(); // leaving the field groups its digits
        }
        db::StoredProc proc(db(), QStringLiteral("PR_ZTHINT_02"));
        // bindToProc runs after the edit is left, so it reads the amount as finally shown, grouped
        // or not.
        framework::hints::bindToProc(&p.panel, proc);
        proc.execProc();
        EXPECT_EQ(scalar(QStringLiteral("SELECT AMOUNT FROM ZT_AMOUNT")), c.stored);
    }
}

// Five characters into a four-character column must fail, and the message must name the field by
// its caption, 고객명, not by the column NAME. No row may be written.
TEST_P(HintBinding, ARefusedValueIsNamedByTheCaptionOfItsField)
{
    registerAmountProc();
    db().exec(QStringLiteral("CREATE TABLE ZT_AMOUNT (AMOUNT BIGINT, NAME VARCHAR(4))"));
    AmountPanel p;
    p.wedName->setText(QStringLiteral("다섯글자요"));
    db::StoredProc proc(db(), QStringLiteral("PR_ZTHINT_02"));
    framework::hints::bindToProc(&p.panel, proc);
    try {
        proc.execProc();
        FAIL() << "five characters went into four";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("고객명"))) << e.text().toStdString();
        EXPECT_FALSE(e.text().contains(QStringLiteral("NAME"))) << e.text().toStdString();
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZT_AMOUNT")), QStringLiteral("0"));

    // Four characters, one of them outside the basic plane, are four, as the database counts them.
    p.wedName->setText(QStringLiteral("한글😀🏨"));
    // The binding is repeated because the edit's text changed after the earlier bind.
    framework::hints::bindToProc(&p.panel, proc);
    EXPECT_NO_THROW(proc.execProc());
    EXPECT_EQ(scalar(QStringLiteral("SELECT NAME FROM ZT_AMOUNT")), QStringLiteral("한글😀🏨"));
}

NUVE_DB_TEST(HintBinding);

// The stand-in the binding tests call: parameters as a panel screen's procedure declares them.
void registerHintProc()
{
    db::ProcDef def;
    def.name = QStringLiteral("PR_ZTHINT_01");
    // The names are declared in mixed case, while the cases look them up in upper case, so
    // parameter names match regardless of case.
    for (const char *name : {"AGuest_Name", "AUse_Date", "AVIP_YN", "AGuest_Type", "ACNT", "AAmount", "ATitle",
                             "ARemarks", "AKeep", "ADup", "ADeep"})
        def.params.append({QString::fromLatin1(name), db::ParamDir::In});
    // The body does nothing, because these tests only bind and read parameters back.
    def.body = [](db::ProcCall &) {};
    db::procedures::add(def);
}

TEST(HintBindingParams, ControlsSetTheirParametersByKind)
{
    registerHintProc();
    struct Case {
        const char *param;
        std::function<void(Panel &)> set;
        QString expected;
    };
    const std::vector<Case> cases{
        {"AGUEST_NAME", [](Panel &p) { p.wedName->setText(QStringLiteral("홍길동")); }, QStringLiteral("홍길동")},
        // The digits of a masked edit, without its literals.
        {"AUSE_DATE", [](Panel &p) { p.wmeDate->setText(QStringLiteral("2024-01-31")); }, QStringLiteral("20240131")},
        {"AVIP_YN", [](Panel &p) { p.ckbVip->setChecked(true); }, QStringLiteral("Y")},
        {"AVIP_YN", [](Panel &p) { p.ckbVip->setChecked(false); }, QStringLiteral("N")},
        // The grey state of a tick box is "not set", though Qt counts it as checked.
        {"AVIP_YN",
         [](Panel &p) {
             p.ckbVip->setTristate(true);
             p.ckbVip->setCheckState(Qt::PartiallyChecked);
         },
         QStringLiteral("N")},
        // "guest_type" names the parameter declared "AGuest_Type".
        {"AGuest_Type", [](Panel &p) { p.wcbType->setCode(QStringLiteral("20")); }, QStringLiteral("20")},
        {"AGuest_Type", [](Panel &p) { p.wcbType->setCurrentIndex(-1); }, QString()},
        {"AGuest_Type",
         [](Panel &p) {
             p.wcbType->setEditable(true);
             p.wcbType->setCurrentIndex(-1);
             p.wcbType->setEditText(QStringLiteral("직접입력"));
         },
         QStringLiteral("직접입력")},
        {"ACNT", [](Panel &p) { p.wneCount->setValue(qint64(1234)); }, QStringLiteral("1234")},
        {"AAMOUNT", [](Panel &p) { p.wnlAmount->setValue(qint64(1500000)); }, QStringLiteral("1500000")},
        {"ATITLE", [](Panel &p) { p.wlbTitle->setText(QStringLiteral("제목")); }, QStringLiteral("제목")},
        {"AREMARKS", [](Panel &p) { p.mmoRemarks->setPlainText(QStringLiteral("메모")); }, QStringLiteral("메모")},
        // Of two controls with one hint the later wins.
        {"ADUP",
         [](Panel &p) {
             p.wedName->setProperty("hint", QStringLiteral("dup"));
             p.wedName->setText(QStringLiteral("먼저"));
             p.wedNoHint->setProperty("hint", QStringLiteral("dup"));
             p.wedNoHint->setText(QStringLiteral("나중"));
         },
         QStringLiteral("나중")},
        // No hint, a plain label, or too deep: the parameter keeps its value.
        {"AKEEP", [](Panel &p) { p.wedNoHint->setText(QStringLiteral("무시")); }, QStringLiteral("preset")},
        {"ADEEP", [](Panel &p) { p.wedDeep->setText(QStringLiteral("무시")); }, QStringLiteral("preset")},
    };
    // This database is used only to build procedures whose parameters are read. None of them is
    // executed.
    db::Database none(QStringLiteral("hint-binding-none"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.param);
        Panel p;
        c.set(p);
        // The lower-case name must still find the procedure registered in upper case.
        db::StoredProc proc(none, QStringLiteral("pr_zthint_01"));
        // The parameter under test, AKEEP and ADEEP all start as "preset", so any that the binding
        // leaves alone still read "preset".
        proc.setParam(QString::fromLatin1(c.param), QStringLiteral("preset"));
        proc.setParam(QStringLiteral("AKEEP"), QStringLiteral("preset"));
        proc.setParam(QStringLiteral("ADEEP"), QStringLiteral("preset"));
        framework::hints::bindToProc(p.panel.get(), proc);
        EXPECT_EQ(proc.asString(QString::fromLatin1(c.param)), c.expected);
    }
}

TEST(HintBindingParams, AHintWithoutParameterIsSkipped)
{
    registerHintProc();
    Panel p;
    p.lblPlain->setText(QStringLiteral("x"));
    // Neither this hint nor lblPlain's "plain" has a matching parameter. The binding must skip
    // both without throwing and leave AGuest_Name as it was.
    p.wedName->setProperty("hint", QStringLiteral("no_such_column"));
    db::Database none(QStringLiteral("hint-binding-none"));
    db::StoredProc proc(none, QStringLiteral("PR_ZTHINT_01"));
    proc.setParam(QStringLiteral("AGuest_Name"), QStringLiteral("preset"));
    EXPECT_NO_THROW(framework::hints::bindToProc(p.panel.get(), proc));
    EXPECT_EQ(proc.asString(QStringLiteral("AGUEST_NAME")), QStringLiteral("preset"));
}

// A page binds to a depth of its own: deeper fields stay out, two depths of
// one page are two walks, and a control made anew after the walk is found.
TEST(HintBindingPage, APageBindsToItsDepthAndWalksAgainWhenAControlGoes)
{
    registerHintProc();
    db::Database none(QStringLiteral("hint-binding-none"));
    Panel p;
    p.wedName->setText(QStringLiteral("홍길동"));
    p.wedDeep->setText(QStringLiteral("깊이"));
    // Each call builds a fresh procedure, so one depth's result cannot carry over into the next.
    const auto bound = [&](int depth, const char *param) {
        db::StoredProc proc(none, QStringLiteral("PR_ZTHINT_01"));
        proc.setParam(QString::fromLatin1(param), QStringLiteral("preset"));
        framework::hints::bindPageToProc(p.panel.get(), depth, proc);
        return proc.asString(QString::fromLatin1(param));
    };
    // Depth 4 reaches wedName at level 2, and depth 8 reaches wedDeep at level 7, but depth 4 does
    // not.
    EXPECT_EQ(bound(4, "AGUEST_NAME"), QStringLiteral("홍길동"));
    EXPECT_EQ(bound(8, "ADEEP"), QStringLiteral("깊이"));
    EXPECT_EQ(bound(4, "ADEEP"), QStringLiteral("preset")) << "the shallow walk is not the deep one";

    // The guest field rebuilt: the page's walk is made again and finds it.
    QWidget *box = p.wedName->parentWidget();
    // Deleting a control bound in an earlier walk makes the page walk again, so the new edit in
    // the same box is found.
    delete p.wedName;
    p.wedName = new widgets::Edit(box);
    p.wedName->setProperty("hint", QStringLiteral("guest_name"));
    p.wedName->setText(QStringLiteral("새이름"));
    EXPECT_EQ(bound(4, "AGUEST_NAME"), QStringLiteral("새이름"));
    // A hint taken away after the walk binds nothing.
    p.wedName->setProperty("hint", QString());
    // After its hint is cleared, the control no longer matches, and the parameter keeps "preset".
    EXPECT_EQ(bound(4, "AGUEST_NAME"), QStringLiteral("preset"));
}

TEST(HintBindingPage, ARowOfAListFillsThePageByItsFields)
{
    Panel p;
    widgets::Grid list;
    list.setColumns({{.title = QStringLiteral("이름"), .fieldName = QStringLiteral("GUEST_NAME")},
                     {.title = QStringLiteral("구분"), .fieldName = QStringLiteral("GUEST_TYPE")},
                     {.title = QStringLiteral("깊이"), .fieldName = QStringLiteral("DEEP")},
                     {.title = QStringLiteral("메모"), .fieldName = QStringLiteral("REMARKS")}});
    // The fields match columns regardless of case, as guest_name shows. REMARKS is absent from the
    // list, so its column is never copied.
    const QStringList fields = {QStringLiteral("guest_name"), QStringLiteral("GUEST_TYPE"), QStringLiteral("DEEP")};

    // No row: nothing changes.
    p.wcbType->setCode(QStringLiteral("20"));
    // With no rows there is no current row, so no control changes, not even wcbType's "20".
    framework::hints::loadPageFromRow(p.panel.get(), 4, list, fields);
    EXPECT_EQ(p.shown(QStringLiteral("wedName")), QString());
    EXPECT_EQ(p.shown(QStringLiteral("wcbType")), QStringLiteral("20"));

    list.setRows({{QStringLiteral("홍길동"), QStringLiteral("30"), QStringLiteral("x"), QStringLiteral("첫줄")},
                  {QStringLiteral("김철수"), QStringLiteral("99"), QStringLiteral("y"), QStringLiteral("둘째")}});

    list.setCurrentRow(0);
    framework::hints::loadPageFromRow(p.panel.get(), 4, list, fields);
    EXPECT_EQ(p.shown(QStringLiteral("wedName")), QStringLiteral("홍길동"));
    EXPECT_EQ(p.shown(QStringLiteral("wcbType")), QStringLiteral("30"));
    EXPECT_EQ(p.shown(QStringLiteral("wedDeep")), QString()) << "below the page's depth";
    EXPECT_EQ(p.shown(QStringLiteral("mmoRemarks")), QString()) << "a column not among the fields";

    // A code the combo does not have shows its first item.
    list.setCurrentRow(1);
    // Row 1 carries code "99", which the combo lacks, so it shows its first item, "10".
    framework::hints::loadPageFromRow(p.panel.get(), 4, list, fields);
    EXPECT_EQ(p.shown(QStringLiteral("wedName")), QStringLiteral("김철수"));
    EXPECT_EQ(p.shown(QStringLiteral("wcbType")), QStringLiteral("10"));
}

} // namespace
