/*
 * Tests the shared screen bases through small descendants: an input screen with a key on the
 * search panel and edits at two depths under the main panel, an inquiry screen with a lookup
 * field, a date and a name, a print screen that logs its handlers, and a small main window that
 * follows the close protocol. One test writes a role into an ini under a temporary ExePath and
 * reads back the texts and widths of the status-bar panels. Tests that set shared globals such as
 * ExePath clear them again at the end. The remaining tests drive keys through press() and check
 * search and edit modes, keys of hidden or disabled buttons, focus colours, the form builder's
 * column widths, and what EnablePanel disables and clears.
 */
#include "common/Globals.h"
#include "common/Shell.h"
#include "common/WindowMessages.h"
#include "framework/bases/CZS010.h"
#include "framework/bases/ZZH020.h"
#include "framework/bases/ZZI010.h"
#include "framework/bases/ZZS010.h"
#include "framework/kit/Builders.h"
#include "framework/kit/DataGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in failure messages.
using namespace Qt::StringLiterals;
using framework::FormBuilder;
using framework::make;

namespace
{

// An input screen as the subsystems build them: a key on the search panel,
// data three levels below panMain and one seven levels below it.
class InputScreen : public TfrmZZI010
{
public:
    // wedKey goes into the search fields. wedData and wedReadOnly sit in a widget inside a group
    // box on panMain. A chain of plain widgets under the box holds wedDeep, far enough down that
    // the search and edit rules treat it differently from wedData.
    InputScreen()
    {
        setObjectName(QStringLiteral("frmCXI999"));
        wedKey = make<widgets::Edit>(panSearch, "wedKey");
        FormBuilder(searchFields).field(QStringLiteral("코드"), wedKey);

        auto *box = new QGroupBox(panMain);
        auto *inner = new QWidget(box);
        wedData = make<widgets::Edit>(inner, "wedData", "DATA");
        wedReadOnly = make<widgets::Edit>(inner, "wedReadOnly");
        wedReadOnly->setReadOnly(true);
        FormBuilder(inner).field(QStringLiteral("자료"), wedData).field(QStringLiteral("읽기"), wedReadOnly);
        auto *boxLayout = new QVBoxLayout(box);
        boxLayout->addWidget(inner);
        QWidget *parent = box;
        QWidget *chainTop = nullptr;
        // Levels 2 to 6 make five widgets, each the child of the one before. chainTop is the first
        // of them, added to the box's layout so the whole chain is laid out.
        for (int level = 2; level <= 6; ++level) {
            parent = new QWidget(parent);
            if (!chainTop) chainTop = parent;
        }
        wedDeep = make<widgets::Edit>(parent, "wedDeep"); // panMain > box > 5 panels > edit: seven levels
        boxLayout->addWidget(chainTop);
        auto *mainLayout = new QVBoxLayout(panMain);
        mainLayout->addWidget(box);
        // The button has no action of its own. The tests expect it to be disabled in search mode
        // and enabled in edit mode.
        bbtNew = addButton(QStringLiteral("bbtNew"), QStringLiteral("신규(F4)"), [] {});
    }
    // The base handler runs first and switches the screen to edit mode; the counter only shows
    // that the search ran.
    void bbtSearchClick() override
    {
        TfrmZZI010::bbtSearchClick();
        ++searches;
    }
    // After the base's save, an empty wedData is refused through ErrFocus. ErrFocus leaves the
    // handler, so ++saves runs only when wedData has text.
    void bbtSaveClick() override
    {
        TfrmZZI010::bbtSaveClick();
        if (wedData->text().isEmpty()) {
            ShowErrorBox(QStringLiteral("자료를 입력하십시오."));
            ErrFocus(wedData);
        }
        ++saves;
    }

    widgets::Edit *wedKey, *wedData, *wedReadOnly, *wedDeep;
    QPushButton *bbtNew;
    int searches = 0;
    int saves = 0;
};

TEST(ScreenBase, ProgramIdUserAndRoleInTheStatusBar)
{
    QTemporaryDir dir;
    // ExePath and the base name are set before ProgramIniPath() is used below. ExePath is cleared
    // at the end so later tests see it empty.
    shared::ExePath = dir.path() + u'/';
    setProgramBaseName(QStringLiteral("nuve_c"));
    shared::UserName = QStringLiteral("홍길동");

    struct Case {
        int type;
        QString name;
        QString shown;
        QString *code;
        QString *storedName;
    };
    // Types 1 to 3 fill the place, team or outlet globals with the code R<type> and show the kind
    // with the name. A team with no name shows nothing in panel 3. Type 7 fills no code and shows
    // nothing.
    const std::vector<Case> cases{
        {1, QStringLiteral("본관"), QStringLiteral("사업장 - 본관"), &shared::RolePlaceCode, &shared::RolePlaceName},
        {2, QString(), QString(), &shared::RoleTeamCode, &shared::RoleTeamName},
        {2, QStringLiteral("예약팀"), QStringLiteral("팀 - 예약팀"), &shared::RoleTeamCode, &shared::RoleTeamName},
        {3, QStringLiteral("라운지"), QStringLiteral("영업장 - 라운지"), &shared::RoleOutletCode,
         &shared::RoleOutletName},
        {7, QStringLiteral("무시"), QString(), nullptr, nullptr},
    };
    for (const Case &c : cases) {
        {
            // The ini is written inside its own block so that QSettings writes it out when it goes
            // out of scope, before the screen reads it.
            QSettings ini(ProgramIniPath(), QSettings::IniFormat);
            ini.clear();
            ini.setValue(QStringLiteral("Role/Type"), c.type);
            ini.setValue(QStringLiteral("Role/Code"), QStringLiteral("R%1").arg(c.type));
            ini.setValue(QStringLiteral("Role/Name"), c.name);
        }
        // Clearing the three codes keeps a value left by the previous case from passing this
        // case's check.
        shared::RolePlaceCode.clear();
        shared::RoleTeamCode.clear();
        shared::RoleOutletCode.clear();
        InputScreen screen;
        // Panel 0 shows the object name without its frm prefix: frmCAS016 gives CAS016.
        screen.setObjectName(QStringLiteral("frmCAS016"));
        screen.resize(1200, 500);
        screen.show();
        SCOPED_TRACE(c.type);
        EXPECT_EQ(screen.stbMessage->text(0), QStringLiteral("CAS016"));
        EXPECT_EQ(screen.stbMessage->text(2), QStringLiteral("사용자 : 홍길동"));
        EXPECT_EQ(screen.stbMessage->text(3), c.shown);
        if (c.code) {
            EXPECT_EQ(*c.code, QStringLiteral("R%1").arg(c.type));
            EXPECT_EQ(*c.storedName, c.name);
        } else {
            EXPECT_TRUE(shared::RolePlaceCode.isEmpty() && shared::RoleTeamCode.isEmpty() &&
                        shared::RoleOutletCode.isEmpty());
        }
        // The message panel takes what the other three and the gaps between
        // the shown panels leave, so the bar fits and the window keeps its
        // width through later layout passes.
        const int others =
            screen.stbMessage->panelWidth(0) + screen.stbMessage->panelWidth(2) + screen.stbMessage->panelWidth(3);
        // Two pixels per gap between shown panels. Four shown panels give three gaps, or 6 pixels;
        // with panel 3 empty, three panels give 4 pixels. For example, panels 0, 2 and 3 at 60,
        // 120 and 150 leave 1200 - 330 - 6 = 864 for panel 1.
        const int gaps = 2 * (c.shown.isEmpty() ? 2 : 3);
        EXPECT_EQ(screen.stbMessage->panelWidth(1), 1200 - others - gaps);
        // Repeated layout passes check that the widths hold, not just that the first layout gets
        // them right.
        for (int pass = 0; pass < 3; ++pass) {
            screen.layout()->invalidate();
            screen.layout()->activate();
        }
        EXPECT_EQ(screen.width(), 1200);
        EXPECT_EQ(screen.stbMessage->panelWidth(1), 1200 - others - gaps);
        // An empty role gives panel 3 no width at all.
        if (c.shown.isEmpty()) {
            EXPECT_EQ(screen.stbMessage->panelWidth(3), 0);
        }
    }
    shared::ExePath.clear();
}

// The panels run to the form's right edge on the screen base and on
// the grid lookup base alike, and no message, however long, makes the form
// wider or its minimum width larger: the form stays the size it was given.
TEST(ScreenBase, MessagePanelTakesTheRestAndNeverWidensTheForm)
{
    InputScreen screen;
    TfrmZZH020 popup;
    // Both bases own an stbMessage bar, and the same checks run on each.
    const struct {
        const char *base;
        QWidget *form;
        framework::StatusBar *bar;
    } cases[] = {{"screen", &screen, screen.stbMessage}, {"grid lookup", &popup, popup.stbMessage}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.base);
        c.form->resize(900, 400);
        c.form->show();
        // The form's narrowest width before the long message, which must not grow afterwards.
        const int narrowest = c.form->minimumSizeHint().width();
        EXPECT_LT(narrowest, 900);
        // Three hundred wide characters are far wider than the 900-pixel form.
        c.bar->setText(1, QString(300, u'가'));
        for (int pass = 0; pass < 3; ++pass) {
            c.form->layout()->invalidate();
            c.form->layout()->activate();
        }
        EXPECT_EQ(c.form->width(), 900);
        EXPECT_EQ(c.form->minimumSizeHint().width(), narrowest);
        // QRect::right() is left + width - 1, so the rightmost visible panel must end at the bar's
        // last pixel, width - 1.
        int right = 0;
        for (int i = 0; i < c.bar->panelCount(); ++i)
            if (c.bar->panel(i)->isVisible()) right = std::max(right, c.bar->panel(i)->geometry().right());
        EXPECT_EQ(right, c.bar->width() - 1) << "the panels end at the bar's right edge";
        EXPECT_GT(c.bar->panel(1)->width(), 400) << "the message panel takes the rest";
        c.form->hide();
    }
}

// Fields built with the form builder are as wide as what they hold, and the
// spare width of the panel lies after the last column, also when a second
// builder adds wider rows to the same grid; a column the screen stretches
// itself is filled.
TEST(FormBuilder, FieldsKeepTheirContentWidthAndTheSpareWidthGoesLast)
{
    QWidget panel;
    auto *date = make<widgets::MaskEdit>(&panel, "wmeDate");
    auto *code = make<widgets::Edit>(&panel, "wedCode");
    code->setMaxLength(3);
    auto *name = make<widgets::Edit>(&panel, "wedName");
    name->setMaxLength(50);
    auto *phone = make<widgets::Edit>(&panel, "wedPhone");
    phone->setMaxLength(20);
    auto *free = make<widgets::Edit>(&panel, "wedFree");
    FormBuilder form(&panel);
    // The first builder puts the date and the code on one row and the name on the next.
    form.field(u"일자"_s, date).field(u"코드"_s, code).row().field(u"이름"_s, name);
    // A second builder over the same grid layout adds its rows to that grid, including a code
    // field and an edit with no length limit.
    FormBuilder more(form.layout());
    more.field(u"전화"_s, phone).field(u"코드"_s, make<widgets::Edit>(&panel, "wedMore")).field(u"비고"_s, free);
    panel.resize(1400, 200);
    panel.show();
    panel.layout()->activate();
    // Widths are measured against the date font's advance of sample texts. The date fits a full
    // date but stays under twice its width, a 3-character code is narrower than the date, and a
    // 20-character phone fits a phone number yet is no wider than the 50-character name.
    const QFontMetrics fm(date->font());
    EXPECT_GE(date->width(), fm.horizontalAdvance(u"2024-01-31"_s));
    EXPECT_LT(date->width(), fm.horizontalAdvance(u"2024-01-31"_s) * 2);
    EXPECT_LT(code->width(), date->width());
    EXPECT_LE(phone->width(), name->width());
    EXPECT_GE(phone->width(), fm.horizontalAdvance(u"010-1234-5678"_s));
    // In a panel 1400 wide, no child ends past x = 1000, so the spare width stays after the last
    // column and is not spread into the fields.
    int right = 0;
    for (const QWidget *w : panel.findChildren<QWidget *>())
        right = std::max(right, w->geometry().right());
    EXPECT_LT(right, 1000) << "the spare width lies after the last column";

    QWidget stretched;
    auto *grid = new QGridLayout(&stretched);
    // With column 1 set to stretch, even a 3-character edit placed by the builder fills most of
    // the 800-wide widget.
    grid->setColumnStretch(1, 1);
    auto *wide = make<widgets::Edit>(&stretched, "wedWide");
    wide->setMaxLength(3);
    FormBuilder(grid).field(u"주소"_s, wide);
    stretched.resize(800, 100);
    stretched.show();
    grid->activate();
    EXPECT_GT(wide->width(), 600) << "the screen's own stretch column is filled";
}

TEST(ScreenBase, MissingIniShowsNoRole)
{
    QTemporaryDir dir;
    shared::ExePath = dir.path() + u'/';
    // The fresh temporary folder holds no ini, so there is no role text and the role panel has no
    // width.
    InputScreen screen;
    EXPECT_TRUE(screen.stbMessage->text(3).isEmpty());
    EXPECT_EQ(screen.stbMessage->panelWidth(3), 0);
    shared::ExePath.clear();
}

TEST(InputBase, SearchAndEditModesFollowTheAncestorRule)
{
    InputScreen screen;
    ASSERT_TRUE(showActive(&screen));

    // Search mode: only the search side works.
    EXPECT_TRUE(screen.inSearchMode());
    EXPECT_TRUE(screen.wedKey->isEnabled());
    // In search mode the data side under panMain is switched off.
    EXPECT_FALSE(ownEnabled(screen.wedData));
    EXPECT_FALSE(screen.bbtSave->isEnabled());
    EXPECT_FALSE(screen.bbtCancel->isEnabled());
    EXPECT_FALSE(screen.bbtNew->isEnabled());
    EXPECT_TRUE(screen.bbtClose->isEnabled());
    EXPECT_TRUE(ownEnabled(screen.wedDeep)); // seven levels down: the search-side rule
    EXPECT_EQ(QApplication::focusWidget(), screen.wedKey);

    // F3 searches once and enters edit mode. The key and search button go off, the data side, save
    // and New come on, and focus moves into panMain.
    press(&screen, Qt::Key_F3);
    EXPECT_EQ(screen.searches, 1);
    EXPECT_FALSE(screen.inSearchMode());
    EXPECT_TRUE(screen.wedData->isEnabled());
    EXPECT_FALSE(screen.wedKey->isEnabled());
    EXPECT_FALSE(screen.bbtSearch->isEnabled());
    EXPECT_TRUE(screen.bbtSave->isEnabled());
    EXPECT_TRUE(screen.bbtNew->isEnabled());
    EXPECT_TRUE(screen.bbtClose->isEnabled());
    // In edit mode wedDeep's own flag is off, the reverse of search mode.
    EXPECT_FALSE(ownEnabled(screen.wedDeep));
    EXPECT_TRUE(screen.panMain->isAncestorOf(QApplication::focusWidget()));

    // 조회 is disabled in edit mode: its key does nothing.
    press(&screen, Qt::Key_F3);
    EXPECT_EQ(screen.searches, 1);

    // The cancel that returns to search mode also clears an earlier status message and puts focus
    // back on the key.
    screen.ShowStatusMessage(QStringLiteral("이전 메시지"));
    press(&screen, Qt::Key_F8);
    EXPECT_TRUE(screen.inSearchMode());
    EXPECT_TRUE(screen.statusMessage().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), screen.wedKey);

    // 저장 is disabled in search mode.
    press(&screen, Qt::Key_F2);
    EXPECT_EQ(screen.saves, 0);
}

TEST(InputBase, EnterOnTheFocusedSearchButtonPressesIt)
{
    InputScreen screen;
    ASSERT_TRUE(showActive(&screen));
    // On an input screen Enter only moves onto 조회; pressed there, it searches.
    screen.wedKey->setFocus();
    press(&screen, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen.bbtSearch);
    EXPECT_EQ(screen.searches, 0);
    press(&screen, Qt::Key_Return);
    EXPECT_EQ(screen.searches, 1);
    EXPECT_FALSE(screen.inSearchMode());
    // A bar button the user has tabbed to, too.
    screen.wedData->setText(QStringLiteral("x"));
    screen.bbtSave->setFocus();
    press(&screen, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(screen.saves, 1);
}

TEST(InputBase, HiddenOrDisabledButtonsIgnoreTheirKeys)
{
    InputScreen screen;
    ASSERT_TRUE(showActive(&screen));
    // F3 enters edit mode, and the text in wedData lets F2 reach ++saves.
    press(&screen, Qt::Key_F3);
    screen.wedData->setText(QStringLiteral("x"));

    press(&screen, Qt::Key_F2);
    EXPECT_EQ(screen.saves, 1);
    // F2 is ignored while save is hidden, and also while it is shown but disabled; the count stays
    // at one.
    screen.bbtSave->hide();
    press(&screen, Qt::Key_F2);
    EXPECT_EQ(screen.saves, 1);
    screen.bbtSave->show();
    screen.bbtSave->setEnabled(false);
    press(&screen, Qt::Key_F2);
    EXPECT_EQ(screen.saves, 1);

    // With cancel hidden, F8 leaves the screen in edit mode.
    screen.bbtCancel->hide();
    press(&screen, Qt::Key_F8);
    EXPECT_FALSE(screen.inSearchMode());
}

TEST(InputBase, ErrFocusShowsTheBoxFocusesAndStopsTheHandler)
{
    ScriptedPrompter prompter;
    InputScreen screen;
    ASSERT_TRUE(showActive(&screen));
    press(&screen, Qt::Key_F3);
    screen.wedKey->setFocus(); // wherever the user was
    screen.bbtSave->setFocus();
    // wedData is empty, so the save shows the error box, which the prompter records under the kind
    // "error", and ErrFocus moves focus to wedData.
    press(&screen, Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QStringLiteral("자료를 입력하십시오.")});
    EXPECT_EQ(screen.saves, 0); // the rest of the handler did not run
    EXPECT_EQ(QApplication::focusWidget(), screen.wedData);
}

TEST(ScreenBase, EditColoursOnEnterAndLeave)
{
    InputScreen screen;
    ASSERT_TRUE(showActive(&screen));
    // In edit mode a focused edit turns InfoBk and goes back to White when focus leaves. A
    // read-only edit stays Gray even when enabled and focused.
    press(&screen, Qt::Key_F3);
    screen.wedData->setFocus();
    EXPECT_EQ(framework::backgroundColour(screen.wedData), framework::colours::InfoBk);
    screen.wedReadOnly->setEnabled(true);
    screen.wedReadOnly->setFocus();
    EXPECT_EQ(framework::backgroundColour(screen.wedData), framework::colours::White);
    EXPECT_EQ(framework::backgroundColour(screen.wedReadOnly), framework::colours::Gray);
}

// An inquiry screen with a search panel: a member field with its lookup
// buttons, a date with its weekday label, and a name.
class SearchPanelScreen : public TfrmCZS010
{
public:
    // Lays out the member edit followed by its button and, when asked, a tool button, then the
    // date with its weekday label, then the name. The tab order runs member, date, name, search,
    // which the Enter tests rely on. Each lookup button's click raises its own counter.
    explicit SearchPanelScreen(bool withSpeedButton)
    {
        setObjectName(QStringLiteral("frmCAS998"));
        wedMember = make<widgets::Edit>(panSearch, "wedMember");
        bbtMember = make<QPushButton>(panSearch, "bbtMember");
        // sbtMember stays null without the flag, and the form and connect calls below check for
        // that.
        if (withSpeedButton) sbtMember = make<QToolButton>(panSearch, "sbtMember");
        wmeDate = new widgets::MaskEdit(QStringLiteral("9999-99-99"), panSearch);
        wmeDate->setObjectName(QStringLiteral("wmeDate"));
        wlbDate = make<widgets::Label>(panSearch, "wlbDate");
        wedName = make<widgets::Edit>(panSearch, "wedName");
        FormBuilder form(searchFields);
        form.field(QStringLiteral("회원"), wedMember).add(bbtMember);
        if (sbtMember) form.add(sbtMember);
        form.row().field(QStringLiteral("일자"), wmeDate).add(wlbDate).row().field(QStringLiteral("성명"), wedName);
        connect(bbtMember, &QPushButton::clicked, this, [this] { ++bbtPressed; });
        if (sbtMember) connect(sbtMember, &QToolButton::clicked, this, [this] { ++sbtPressed; });
        setTabOrder(wedMember, wmeDate);
        setTabOrder(wmeDate, wedName);
        setTabOrder(wedName, bbtSearch);
    }
    // Only counts; the base's search handler is not called here.
    void bbtSearchClick() override { ++searches; }

    widgets::Edit *wedMember, *wedName;
    QPushButton *bbtMember;
    QToolButton *sbtMember = nullptr;
    widgets::MaskEdit *wmeDate;
    widgets::Label *wlbDate;
    int bbtPressed = 0, sbtPressed = 0, searches = 0;
};

TEST(InquiryBase, F1PressesTheLookupButtonOfTheSameName)
{
    struct Case {
        bool speedButton;
        int sbt, bbt;
    };
    // With both buttons present, F1 on wedMember presses the tool button; with only bbtMember it
    // presses that one.
    for (const Case &c : {Case{true, 1, 0}, Case{false, 0, 1}}) {
        SearchPanelScreen screen(c.speedButton);
        ASSERT_TRUE(showActive(&screen));
        screen.wedMember->setFocus();
        press(&screen, Qt::Key_F1);
        EXPECT_EQ(screen.sbtPressed, c.sbt);
        EXPECT_EQ(screen.bbtPressed, c.bbt);
        // An edit without a button of its name: nothing.
        screen.wedName->setFocus();
        press(&screen, Qt::Key_F1);
        // The total stays at 1 because wedName has no button of its name.
        EXPECT_EQ(screen.sbtPressed + screen.bbtPressed, 1);
    }
}

TEST(InquiryBase, EnterMovesOnAndPressesSearchWhenItIsNext)
{
    SearchPanelScreen screen(false);
    ASSERT_TRUE(showActive(&screen));
    screen.wedMember->setFocus();
    EXPECT_EQ(framework::backgroundColour(screen.wedMember), framework::colours::EditFocus);
    // Enter moves to the next tab stop, the date, and the member edit's colour returns to Window.
    press(&screen, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen.wmeDate);
    EXPECT_EQ(framework::backgroundColour(screen.wedMember), framework::colours::Window);
    screen.wedName->setFocus();
    // The tab stop after wedName is the search button, so Enter presses it.
    press(&screen, Qt::Key_Return);
    EXPECT_EQ(screen.searches, 1);
}

// Enter in a date that is no day: the field's message once and no search;
// Enter again on the same date moves on and presses 조회, whose own checks
// are the screen's.
TEST(InquiryBase, EnterOnADateThatIsNoneSaysItOnceAndSearchesNotOnTopOfIt)
{
    ScriptedPrompter prompter;
    SearchPanelScreen screen(false);
    // The date is made to tab straight to search, so an Enter that moves on from it searches.
    screen.setTabOrder(screen.wmeDate, screen.bbtSearch);
    ASSERT_TRUE(showActive(&screen));
    screen.wmeDate->setFocus();
    // February 30 is no day. The first Enter shows the field's message, keeps focus on the date
    // and does not search; the second Enter on the same text shows nothing more and searches.
    screen.wmeDate->setText(QStringLiteral("20260230"));
    press(&screen, Qt::Key_Return);
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("일자을(를) 정확히 입력하십시오.")});
    EXPECT_EQ(QApplication::focusWidget(), screen.wmeDate);
    EXPECT_EQ(screen.searches, 0);
    press(&screen, Qt::Key_Return);
    EXPECT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(screen.searches, 1);
}

TEST(InquiryBase, ReadOnlyEditsTakeTheFocusColourToo)
{
    // Unlike the screen base, the list screens colour a read-only edit like any other.
    SearchPanelScreen screen(false);
    ASSERT_TRUE(showActive(&screen));
    screen.wedName->setReadOnly(true);
    screen.wedName->setFocus();
    EXPECT_EQ(framework::backgroundColour(screen.wedName), framework::colours::EditFocus);
    screen.wedMember->setFocus();
    EXPECT_EQ(framework::backgroundColour(screen.wedName), framework::colours::Window);
}

TEST(InquiryBase, DateEditShowsItsWeekday)
{
    SearchPanelScreen screen(false);
    ASSERT_TRUE(showActive(&screen));
    screen.wmeDate->setText(QStringLiteral("20240101"));
    // 2024-01-01 is a Monday. An impossible 2024-02-30 clears the label.
    EXPECT_EQ(screen.wlbDate->text(), QStringLiteral("월요일"));
    screen.wmeDate->setText(QStringLiteral("20240230"));
    EXPECT_TRUE(screen.wlbDate->text().isEmpty());
}

class PrintScreen : public TfrmZZS010
{
public:
    // Each override calls the base handler first and then logs, so the log shows which keys
    // reached which handler, in order.
    void bbtSearchClick() override
    {
        TfrmZZS010::bbtSearchClick();
        log << QStringLiteral("search");
    }
    void bbtPrintClick() override
    {
        TfrmZZS010::bbtPrintClick();
        log << QStringLiteral("print");
    }
    void bbtPreviewClick() override
    {
        TfrmZZS010::bbtPreviewClick();
        log << QStringLiteral("preview");
    }
    QStringList log;
};

TEST(InquiryBase, PrintKeysFollowTheirButtons)
{
    PrintScreen screen;
    ASSERT_TRUE(showActive(&screen));
    press(&screen, Qt::Key_F3);
    press(&screen, Qt::Key_F11);
    // F11 prints and Shift+F11 previews.
    press(&screen, Qt::Key_F11, Qt::ShiftModifier);
    EXPECT_EQ(screen.log, (QStringList{QStringLiteral("search"), QStringLiteral("print"), QStringLiteral("preview")}));
    screen.log.clear();
    // With print hidden and preview disabled, neither key reaches its handler.
    screen.bbtPrint->hide();
    screen.bbtPreview->setEnabled(false);
    press(&screen, Qt::Key_F11);
    press(&screen, Qt::Key_F11, Qt::ShiftModifier);
    EXPECT_TRUE(screen.log.isEmpty());
}

// The main window as far as the close protocol goes: F12 sends the active
// tab's screen a close; WM_CLOSE_TAB_REQUEST drops the tab that asked.
class FakeMainWindow : public QWidget, public ProgramHost
{
public:
    // F12 is a window shortcut that closes the current tab's screen. The embedded screen then asks
    // back with WM_CLOSE_TAB_REQUEST, which event() handles.
    FakeMainWindow()
    {
        tabs = new QTabWidget(this);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(tabs);
        auto *closeKey = new QAction(this);
        closeKey->setShortcut(Qt::Key_F12);
        connect(closeKey, &QAction::triggered, this, [this] {
            if (QWidget *screen = tabs->currentWidget()) screen->close();
        });
        addAction(closeKey);
        // Registered as program host for the window's lifetime. The destructor unregisters it, so
        // the global does not outlive this object.
        setProgramHost(this);
    }
    ~FakeMainWindow() override { setProgramHost(nullptr); }
    bool event(QEvent *e) override
    {
        // wParam carries the asking screen's pointer. Its tab is removed, and the screen is freed
        // once control returns to the event loop.
        if (e->type() == wm::eventType(wm::WM_CLOSE_TAB_REQUEST)) {
            auto *screen = reinterpret_cast<QWidget *>( // NOLINT(performance-no-int-to-ptr)
                static_cast<wm::MessageEvent *>(e)->wParam());
            tabs->removeTab(tabs->indexOf(screen));
            screen->deleteLater();
            ++closeRequests;
            return true;
        }
        return QWidget::event(e);
    }
    // The rest of the host interface does nothing, and both connections return the same database
    // object.
    QWidget *hostWindow() override { return this; }
    bool hasMenuProgram(const QString &) const override { return false; }
    void clickMenuProgram(const QString &) override {}
    void closeProgramTab(const QString &) override {}
    void refreshTabImages() override {}
    db::Database &messagingConnection() override { return m_db; }
    db::Database &queryConnection() override { return m_db; }

    QTabWidget *tabs;
    int closeRequests = 0;

private:
    db::Database m_db{QStringLiteral("fake-main")};
};

TEST(ScreenBase, F12ClosesTheTabOfAnEmbeddedScreen)
{
    FakeMainWindow main;
    QPointer<InputScreen> screen = new InputScreen;
    main.tabs->addTab(screen, QStringLiteral("입력"));
    ASSERT_TRUE(showActive(&main));
    screen->wedKey->setFocus();
    press(&main, Qt::Key_F12);
    // flushDeletes runs the pending deleteLater, so the QPointer can be seen to be null.
    flushDeletes();
    EXPECT_EQ(main.closeRequests, 1);
    EXPECT_TRUE(screen.isNull());
    EXPECT_EQ(main.tabs->count(), 0);

    // 종료 does the same.
    screen = new InputScreen;
    main.tabs->addTab(screen, QStringLiteral("입력"));
    // The close button goes through the same request and frees the screen as well.
    screen->bbtClose->click();
    flushDeletes();
    EXPECT_TRUE(screen.isNull());
}

TEST(ScreenBase, F12ClosesAFreeWindowAndFreesIt)
{
    QPointer<InputScreen> screen = new InputScreen;
    ASSERT_TRUE(showActive(screen));
    // With no host tab around it, F12 closes the free window and frees it.
    press(screen, Qt::Key_F12);
    flushDeletes();
    EXPECT_TRUE(screen.isNull());
}

TEST(ScreenBase, ResizeRequestSetsTheSize)
{
    InputScreen screen;
    // The request's two numbers are the new width and height, 900 by 640.
    wm::MessageEvent request(wm::WM_SCREEN_RESIZE_REQUEST, 900, 640);
    QCoreApplication::sendEvent(&screen, &request);
    EXPECT_EQ(screen.size(), QSize(900, 640));
}

TEST(InquiryBase, EnablePanelDisablesAndClearsEveryKindOfControl)
{
    QWidget panel;
    auto *edit = make<widgets::Edit>(&panel, "wedName");
    edit->setText(QStringLiteral("홍길동"));
    auto *date = new widgets::MaskEdit(QStringLiteral("9999-99-99"), &panel);
    date->setText(QStringLiteral("20240101"));
    auto *number = make<widgets::NumberEdit>(&panel, "wneAmt");
    number->setValue(qint64(1500));
    auto *numberLabel = make<widgets::NumberLabel>(&panel, "wnlAmt");
    numberLabel->setValue(qint64(7));
    auto *label = make<widgets::Label>(&panel, "wlbName");
    label->setText(QStringLiteral("이름"));
    auto *caption = new QLabel(QStringLiteral("고객명"), &panel);
    auto *check = make<widgets::CheckBox>(&panel, "ckbVip");
    check->setChecked(true);
    auto *combo = make<widgets::CodeCombo>(&panel, "wcbType");
    combo->setItems({QStringLiteral("전체"), QStringLiteral("회원")}, {QString(), QStringLiteral("M")});
    combo->setCode(QStringLiteral("M"));
    auto *memo = make<widgets::Memo>(&panel, "memRemarks");
    memo->setPlainText(QStringLiteral("메모"));
    // A grid filled by hand, not bound to any data, is cleared.
    auto *memoryGrid = make<widgets::Grid>(&panel, "rgrList");
    memoryGrid->setColumns({widgets::GridColumn{}});
    memoryGrid->appendRow({QStringLiteral("x")});
    // A grid bound to a dataset shows what the dataset holds: not cleared.
    auto *boundGrid = make<widgets::Grid>(&panel, "rgrBound");
    boundGrid->setColumns({widgets::GridColumn{}});
    data::ClientDataSet dataSet;
    // The link binds boundGrid to the dataset, so EnablePanel leaves its row in place.
    framework::DataGridLink link(&dataSet, boundGrid);
    boundGrid->appendRow({QStringLiteral("y")});
    // Seven levels below the panel: out of reach.
    QWidget *parent = &panel;
    for (int level = 1; level <= 6; ++level)
        parent = new QWidget(parent);
    auto *deep = make<widgets::Edit>(parent, "wedDeep");
    deep->setText(QStringLiteral("깊이"));

    // Disables and clears every control in reach except the panel itself. labelsStay keeps the
    // plain QLabel caption, while widgets::Label and NumberLabel are still cleared.
    framework::aids::EnablePanel(&panel, {.enabled = false, .clear = true, .includeSelf = false, .labelsStay = true});
    for (QWidget *w : std::initializer_list<QWidget *>{edit, date, number, check, combo, memo, memoryGrid})
        EXPECT_FALSE(ownEnabled(w)) << w->objectName().toStdString();
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(date->isEmpty());
    EXPECT_EQ(number->value(), 0);
    EXPECT_EQ(numberLabel->value(), 0);
    EXPECT_TRUE(label->text().isEmpty());
    EXPECT_EQ(caption->text(), QStringLiteral("고객명"));
    EXPECT_FALSE(check->isChecked());
    // Clearing the combo selects its first item, index 0.
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_EQ(memoryGrid->rowCount(), 0);
    EXPECT_EQ(boundGrid->rowCount(), 1);
    EXPECT_TRUE(ownEnabled(deep));
    EXPECT_EQ(deep->text(), QStringLiteral("깊이"));

    // With only includeSelf and labelsStay given, the call enables the controls again.
    framework::aids::EnablePanel(&panel, {.includeSelf = false, .labelsStay = true});
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(memoryGrid->isEnabled());
}

} // namespace
