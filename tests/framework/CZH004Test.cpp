/*
 * Checks the keyboard and companion-widget behaviour that the TfrmCZH004 popup base gives a small
 * period form. PeriodPopup builds two mask-edited dates with weekday labels, a kind combo, and a
 * name input with two lookup buttons, then adds its own period check in front of the base confirm.
 * Each test shows the popup, drives it with key presses through the support helpers, and reads
 * back focus, dialog result, label texts and the prompts a ScriptedPrompter recorded. The prompter
 * must be created before the popup so that its messages are captured.
 */
#include "framework/bases/CZH004.h"
#include "common/Messages.h"
#include "framework/kit/Builders.h"
#include "platform/widgets/Edits.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"

#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{

using framework::FormBuilder;
using framework::make;

// A recount period popup as the calendar screens build it: a period with
// weekday labels, a name with its lookup buttons and a kind combo.
class PeriodPopup : public TfrmCZH004
{
public:
    PeriodPopup()
    {
        setObjectName(QStringLiteral("frmZTH004"));
        wmeDateFrom = make<widgets::MaskEdit>(panMain, "wmeDateFrom");
        wlbDateFrom = make<widgets::Label>(panMain, "wlbDateFrom");
        wmeDateTo = make<widgets::MaskEdit>(panMain, "wmeDateTo");
        wlbDateTo = make<widgets::Label>(panMain, "wlbDateTo");
        wcbKind = make<widgets::CodeCombo>(panMain, "wcbKind");
        // The first list holds the shown items and the second their codes; leaving the combo with
        // no selection is expected to fall back to code "1".
        wcbKind->setItems({QStringLiteral("객실"), QStringLiteral("골프")}, {QStringLiteral("1"), QStringLiteral("2")});
        wedName = make<widgets::Edit>(panMain, "wedName");
        wlbName = make<widgets::Label>(panMain, "wlbName");
        sbtName = make<QToolButton>(panMain, "sbtName");
        bbtName = make<QPushButton>(panMain, "bbtName");
        // With auto-default off, Return on this focused button does not fire it as the dialog
        // default, so Enter keeps moving on as the first test expects.
        bbtName->setAutoDefault(false);
        FormBuilder(panMain)
            .field(QStringLiteral("시작"), wmeDateFrom)
            .add(wlbDateFrom)
            .row()
            .field(QStringLiteral("종료"), wmeDateTo)
            .add(wlbDateTo)
            .row()
            .field(QStringLiteral("구분"), wcbKind)
            .row()
            .field(QStringLiteral("이름"), wedName)
            .add(wlbName)
            .add(sbtName)
            .add(bbtName);
        // The counters show which lookup button F1 pressed.
        connect(sbtName, &QToolButton::clicked, this, [this] { ++speedLookups; });
        connect(bbtName, &QPushButton::clicked, this, [this] { ++buttonLookups; });
    }
    void bbtOKClick() override
    {
        // Comparing unmasked YYYYMMDD strings orders dates correctly: "20240331" > "20240301"
        // because at the seventh character '3' > '0', so that pair counts as reversed.
        if (wmeDateFrom->unmaskedText() > wmeDateTo->unmaskedText()) {
            ShowErrorBox(QStringLiteral("일자 기간을 정확히 입력하십시오."));
            ErrFocus(wmeDateTo);
        }
        // The "reversed" case expects the popup to stay open after ErrFocus, so the base confirm
        // runs only when the period passed.
        TfrmCZH004::bbtOKClick();
    }
    widgets::MaskEdit *wmeDateFrom, *wmeDateTo;
    widgets::Label *wlbDateFrom, *wlbDateTo, *wlbName;
    widgets::CodeCombo *wcbKind;
    widgets::Edit *wedName;
    QToolButton *sbtName;
    QPushButton *bbtName;
    int speedLookups = 0;
    int buttonLookups = 0;
};

TEST(InputPopup, EnterMovesOnAndNeverConfirms)
{
    ScriptedPrompter prompter;
    PeriodPopup popup;
    ASSERT_TRUE(showActive(&popup));
    popup.wmeDateFrom->setFocus();
    popup.wmeDateFrom->setText(QStringLiteral("20240301"));
    popup.wmeDateTo->setText(QStringLiteral("20240331"));

    // Return acts like Tab here, moving focus from the start date to the end date.
    press(&popup, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), popup.wmeDateTo);
    // From the last input Enter reaches the buttons; the popup stays open.
    popup.wedName->setFocus();
    press(&popup, Qt::Key_Return);
    press(&popup, Qt::Key_Return);
    // Neither Return nor keypad Enter confirms: the result stays 0 and no prompt appears.
    press(&popup, Qt::Key_Enter);
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.result(), 0);
    EXPECT_TRUE(prompter.shown.empty());
}

TEST(InputPopup, OkRunsTheDescendantsCheckFirst)
{
    struct Case {
        const char *name;
        QString from, to;
        bool accepted;
    };
    const std::vector<Case> cases{
        {"period", QStringLiteral("20240301"), QStringLiteral("20240331"), true},
        {"reversed", QStringLiteral("20240331"), QStringLiteral("20240301"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter prompter;
        PeriodPopup popup;
        ASSERT_TRUE(showActive(&popup));
        popup.wmeDateFrom->setText(c.from);
        popup.wmeDateTo->setText(c.to);
        popup.wedName->setFocus();
        // F10 is the confirm key; it runs the overridden bbtOKClick, so the period check comes
        // before acceptance.
        press(&popup, Qt::Key_F10);
        EXPECT_EQ(popup.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(popup.isVisible(), !c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(prompter.texts(QStringLiteral("error")),
                      QStringList{QStringLiteral("일자 기간을 정확히 입력하십시오.")});
            EXPECT_EQ(QApplication::focusWidget(), popup.wmeDateTo);
        }
    }
    PeriodPopup popup;
    ASSERT_TRUE(showActive(&popup));
    popup.wedName->setFocus();
    // F12 cancels without any check, giving Rejected.
    press(&popup, Qt::Key_F12);
    EXPECT_EQ(popup.result(), QDialog::Rejected);
}

TEST(InputPopup, CompanionLabelsFollowTheirInputs)
{
    PeriodPopup popup;
    ASSERT_TRUE(showActive(&popup));
    popup.wmeDateFrom->setFocus();
    // "20240302" is a Saturday, so the label shows that weekday.
    QTest::keyClicks(popup.wmeDateFrom, QStringLiteral("20240302"));
    EXPECT_EQ(popup.wlbDateFrom->text(), QStringLiteral("토요일"));
    // An incomplete date shows no weekday.
    QTest::keyClick(popup.wmeDateFrom, Qt::Key_Backspace);
    EXPECT_EQ(popup.wlbDateFrom->text(), QString());

    // A lookup's name label is emptied when its input changes.
    popup.wlbName->setText(QStringLiteral("홍길동"));
    popup.wedName->setFocus();
    // Typing any character into the name clears the label a previous lookup filled.
    QTest::keyClicks(popup.wedName, QStringLiteral("1"));
    EXPECT_EQ(popup.wlbName->text(), QString());
}

TEST(InputPopup, F1PressesTheLookupAndCombosKeepAnItem)
{
    PeriodPopup popup;
    ASSERT_TRUE(showActive(&popup));
    popup.wedName->setFocus();
    // F1 on wedName presses sbtName when a button with that name exists.
    press(&popup, Qt::Key_F1);
    EXPECT_EQ(popup.speedLookups, 1);
    EXPECT_EQ(popup.buttonLookups, 0);
    // Once sbtName no longer carries the matching name, F1 falls back to bbtName.
    popup.sbtName->setObjectName(QStringLiteral("sbtOther"));
    press(&popup, Qt::Key_F1);
    EXPECT_EQ(popup.buttonLookups, 1);

    popup.wcbKind->setFocus();
    popup.wcbKind->setCurrentIndex(-1);
    popup.wedName->setFocus();
    EXPECT_EQ(popup.wcbKind->code(), QStringLiteral("1"));
    // The focused input takes the panel colour.
    EXPECT_EQ(popup.wedName->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xCC));
}

} // namespace
