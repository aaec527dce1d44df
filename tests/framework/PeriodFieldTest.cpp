/*
 * Tests the period field mixin, a pair of masked date edits for a start and an end that
 * PeriodPanel builds and lays out ahead of one later edit. The tests cover tab order and captions,
 * the default span counted from today, and carrying a start typed in full into the end. They also
 * cover checkPeriod, which prompts an error for the first bad field and focuses it. checkPeriod
 * signals a refusal by throwing framework::SilentAbort, which check() turns into false.
 */
#include "framework/kit/PeriodField.h"
#include "common/Formats.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "platform/widgets/Edits.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// A panel with the period first and one more edit after it.
class PeriodPanel : public QWidget, public framework::PeriodField
{
public:
    PeriodPanel()
    {
        // Creates wmeFrom and wmeTo before anything else, so they precede wedAfter in the focus
        // chain.
        buildPeriodField(this);
        after = framework::make<QLineEdit>(this, "wedAfter");
        framework::FormBuilder form(new QGridLayout(this));
        // addPeriodField returns the builder, so the next field goes onto the same grid row after
        // the period's "~".
        addPeriodField(form, QStringLiteral("* 조회일자")).field(QStringLiteral("다음"), after);
    }
    using PeriodField::carryStartToEnd;
    using PeriodField::checkPeriod;
    using PeriodField::setPeriodDays;

    QLineEdit *after = nullptr;
};

class PeriodFieldTest : public ::testing::Test
{
protected:
    // The panel must be shown and active, or setFocus and QTest::keyClicks would not reach its
    // edits.
    void SetUp() override { ASSERT_TRUE(showActive(&panel)); }

    // True when the check let the period through.
    bool check()
    {
        try {
            panel.checkPeriod(QStringLiteral("시작"), QStringLiteral("종료"));
            return true;
        } catch (const framework::SilentAbort &) {
            return false;
        }
    }

    ScriptedPrompter prompter;
    PeriodPanel panel;
};

TEST_F(PeriodFieldTest, ControlsComeInTabOrderBeforeLaterOnesWithTheirCaptions)
{
    QStringList names;
    // Follows the focus chain from wmeFrom and keeps the first three widgets that take tab focus.
    for (QWidget *w = panel.wmeFrom; w && names.size() < 3; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) names << w->objectName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("wmeFrom"), QStringLiteral("wmeTo"), QStringLiteral("wedAfter")}));
    const auto *layout = qobject_cast<QGridLayout *>(panel.layout());
    ASSERT_NE(layout, nullptr);
    QStringList captions;
    // Named labels are skipped, so only the captions the form builder added are compared.
    for (int i = 0; i < layout->count(); ++i)
        if (auto *label = qobject_cast<QLabel *>(layout->itemAt(i)->widget()); label && label->objectName().isEmpty())
            captions << label->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("* 조회일자"), QStringLiteral("~"), QStringLiteral("다음")}));
}

TEST_F(PeriodFieldTest, DefaultsRunFromToday)
{
    const QString today = GetToday();
    // 30 days give today to today + 30; 0 gives a one-day period on today.
    panel.setPeriodDays(30);
    EXPECT_EQ(panel.wmeFrom->unmaskedText(), today);
    EXPECT_EQ(panel.wmeTo->unmaskedText(), AddDaysToDate(today, 30));
    panel.setPeriodDays(0);
    EXPECT_EQ(panel.wmeTo->unmaskedText(), today);
}

TEST_F(PeriodFieldTest, AStartIsCarriedIntoTheEndAsTypedNeverByLeavingIt)
{
    // Turned on before the defaults are set; setting them and merely entering and leaving the
    // start must not rewrite the end.
    panel.carryStartToEnd();
    panel.setPeriodDays(30);
    const QString end = panel.wmeTo->unmaskedText();
    // Into the start and out again, nothing typed: the end stays.
    panel.wmeFrom->setFocus();
    panel.after->setFocus();
    EXPECT_EQ(panel.wmeTo->unmaskedText(), end);

    panel.wmeTo->setText(QStringLiteral("20261231"));
    panel.wmeFrom->setFocus();
    panel.wmeFrom->clear();
    // Seven digits are not yet a date, so the end keeps 20261231; the eighth digit completes
    // 20260301, which is copied at once.
    QTest::keyClicks(panel.wmeFrom, QStringLiteral("2026030"));
    EXPECT_EQ(panel.wmeTo->unmaskedText(), QStringLiteral("20261231")); // not yet a date
    QTest::keyClicks(panel.wmeFrom, QStringLiteral("1"));
    EXPECT_EQ(panel.wmeTo->unmaskedText(), QStringLiteral("20260301"));
    panel.wmeTo->setText(QStringLiteral("20260310")); // the end typed after it stands
    panel.after->setFocus();
    EXPECT_EQ(panel.wmeTo->unmaskedText(), QStringLiteral("20260310"));
    // A day that does not exist is not carried, so the end typed earlier stays.
    panel.wmeFrom->setText(QStringLiteral("20260230")); // no such day
    EXPECT_EQ(panel.wmeTo->unmaskedText(), QStringLiteral("20260310"));
}

TEST_F(PeriodFieldTest, RefusesTheFirstFaultAndFocusesItsEdit)
{
    struct Case {
        const char *from, *to, *message, *focused;
    };
    // A null message means the period passes, no error is prompted and the focus stays on
    // wedAfter.
    const Case cases[]{
        {"20260230", "2026", "시작", "wmeFrom"}, // both bad: only the first is told
        {"20260301", "202603", "종료", "wmeTo"},
        {"20260302", "20260301", "일자 기간을 정확히 입력하십시오.", "wmeFrom"},
        {"20261231", "20270101", nullptr, "wedAfter"}, // across a year end
        {"20260301", "20260301", nullptr, "wedAfter"}, // one day
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        prompter.clear();
        // The focus is moved away first, so a focused wmeFrom or wmeTo afterwards shows that the
        // check moved it there.
        panel.after->setFocus();
        panel.wmeFrom->setText(QString::fromLatin1(c.from));
        panel.wmeTo->setText(QString::fromLatin1(c.to));
        EXPECT_EQ(check(), c.message == nullptr);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focused));
    }
}

} // namespace
