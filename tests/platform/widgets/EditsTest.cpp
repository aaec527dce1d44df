/*
 * Exercises the input controls of the widgets library, with most weight on MaskEdit. Its digit
 * masks must keep every digit in its place however the cursor arrives (code, keys, clicks, double
 * clicks, Ctrl+A or an input method), tell real days from impossible ones, and refuse leaving a
 * bad date once per value. Further tests cover whole-text selection on entry, NumberEdit's
 * separators, digit limits and refusals, Edit's character-counted limit, DigitEdit, NumberLabel,
 * CodeCombo, the hint property, weekdayName and the focus colours of installEditColours. Mouse
 * cases put the edit in an active window below another field and click at the x of a given cursor
 * position, so that the click itself brings the focus in.
 */
#include "platform/widgets/Edits.h"
#include "platform/widgets/EditColours.h"
#include "platform/widgets/SelectOnEntry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <limits>

using namespace widgets;

// Each case sets text by code and checks the shown text, the digits alone, completeness and
// validity. Non-digits in the input are dropped, digits past the mask are cut, and a literal
// appears only once a digit follows it: "2024" shows no dash, while "20240" shows "2024-0". A
// complete 99:99 or 999-999 value also counts as valid.
TEST(MaskEdit, TextWithAndWithoutLiterals)
{
    struct Case {
        const char *mask;
        const char *set;
        const char *text;
        const char *unmasked;
        bool complete;
        bool validDate;
    };
    const Case cases[] = {
        {"9999-99-99", "20240131", "2024-01-31", "20240131", true, true},
        {"9999-99-99", "2024-01-31", "2024-01-31", "20240131", true, true},
        {"9999-99-99", "", "", "", false, false},
        {"9999-99-99", "20240230", "2024-02-30", "20240230", true, false},
        {"9999-99-99", "2024", "2024", "2024", false, false},
        {"9999-99-99", "20240", "2024-0", "20240", false, false},
        {"9999-99-99", "2024013199", "2024-01-31", "20240131", true, true}, // extra digits cut
        {"9999-99-99", "2024.01.31", "2024-01-31", "20240131", true, true},
        {"99:99", "0930", "09:30", "0930", true, true},
        {"999-999", "135080", "135-080", "135080", true, true},
        // Full-width digits, as a Korean input method types them, are kept as ASCII.
        {"9999-99-99", "２０２４０１３１", "2024-01-31", "20240131", true, true},
        {"99:99", "０９３０", "09:30", "0930", true, true},
    };
    for (const Case &c : cases) {
        MaskEdit e(c.mask);
        e.setText(c.set);
        EXPECT_EQ(e.text(), QString(c.text)) << c.mask << " " << c.set;
        // Read through a QLineEdit reference, the base class holds the masked text too, so code
        // treating the control as a plain QLineEdit sees the same value.
        EXPECT_EQ(static_cast<QLineEdit &>(e).text(), QString(c.text)) << "through the base class";
        EXPECT_EQ(e.unmaskedText(), QString(c.unmasked)) << c.set;
        EXPECT_EQ(e.isComplete(), c.complete) << c.set;
        EXPECT_EQ(e.isValidDate(), c.validDate) << c.set;
        // isEmpty follows the digits rather than the shown text.
        EXPECT_EQ(e.isEmpty(), QString(c.unmasked).isEmpty()) << c.set;
    }
}

TEST(MaskEdit, TypedDigitsFillThePlacesAndLettersAreRefused)
{
    // With no argument, the mask is the date mask, as checked below.
    MaskEdit e; // "9999-99-99"
    e.show();
    // The 'x' is refused without taking a place, so the digits after it keep filling in order.
    QTest::keyClicks(&e, "2024x0131");
    EXPECT_EQ(e.text(), "2024-01-31");
    EXPECT_EQ(e.mask(), "9999-99-99");
    EXPECT_TRUE(e.isValidDate());
    QTest::keyClicks(&e, "7");
    // A full mask takes no further digit, even with the cursor at its end.
    EXPECT_EQ(e.text(), "2024-01-31"); // full: no further digit
    e.setText("");
    // insert() goes through the same filtering as typing, which turns full-width digits into
    // ASCII.
    e.insert(QStringLiteral("２０２４０２")); // as an input method commits it
    EXPECT_EQ(e.text(), "2024-02");
    EXPECT_EQ(e.unmaskedText(), "202402");
    e.setText("");
    EXPECT_EQ(e.text(), "");
    EXPECT_FALSE(e.isValidDate());

    // Backspace takes digits off; a literal left at the end goes with them.
    e.setText("20240131");
    e.setCursorPosition(int(e.text().size()));
    QTest::keyClick(&e, Qt::Key_Backspace);
    QTest::keyClick(&e, Qt::Key_Backspace);
    // Two Backspaces take "1" and then "3". The dash then left at the end goes with them:
    // "2024-01-3", then "2024-01-", which becomes "2024-01".
    EXPECT_EQ(e.text(), "2024-01");
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(e.text(), "2024-0");
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(e.text(), "2024");
    // A digit typed in the middle takes the place of the one there, cursor after it.
    e.setText("2024013");
    // In "2024-01-3", position 5 is just after the first dash. The 9 replaces the 0 there instead
    // of being inserted, so "1" and "3" keep their places.
    e.setCursorPosition(5); // after "2024-"
    QTest::keyClicks(&e, "9");
    EXPECT_EQ(e.text(), "2024-91-3");
    EXPECT_EQ(e.cursorPosition(), 6);
}

// A filled date is typed over from the cursor, wherever the click or Home put
// it, without selecting or erasing it first; literals are stepped over.
TEST(MaskEdit, TypingOverAFilledMaskReplacesItsDigitsFromTheCursor)
{
    struct Case {
        const char *name;
        const char *mask;
        const char *before;
        int cursor; // -1: Home
        const char *typed;
        const char *after;
    };
    // A cursor of -1 means Home. Positions count literals: 4 is before the first dash, so "07"
    // steps over it into the month. At 8 in "2024-01-31", "1" and "2" fill the day; the "3" finds
    // no place, so the three digits typed in a row become the whole value "123".
    const Case cases[] = {
        {"Home, a whole date", "9999-99-99", "20240131", -1, "20251224", "2025-12-24"},
        {"Home, the year only", "9999-99-99", "20240131", -1, "2026", "2026-01-31"},
        {"the month, over the literal", "9999-99-99", "20240131", 4, "07", "2024-07-31"},
        {"the last digit", "9999-99-99", "20240131", 9, "5", "2024-01-35"},
        {"on past the end: the digits in a row are a date of their own", "9999-99-99", "20240131", 8, "123", "123"},
        {"a time", "99:99", "0930", -1, "1415", "14:15"},
        {"a partial date grows at its end", "9999-99-99", "2024", -1, "202501", "2025-01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MaskEdit e(c.mask);
        e.show();
        e.setText(c.before);
        e.setFocus();
        if (c.cursor < 0)
            QTest::keyClick(&e, Qt::Key_Home);
        else
            e.setCursorPosition(c.cursor);
        QTest::keyClicks(&e, c.typed);
        EXPECT_EQ(e.text(), QString::fromLatin1(c.after));
    }

    // A click into the filled date puts the cursor there: the digits typed take its places.
    MaskEdit e;
    // Widened so that the click at x=2 lands left of the first digit. The cursor goes to 0 even
    // though it was at the end.
    e.resize(200, e.sizeHint().height());
    e.show();
    e.setText("20240131");
    e.setCursorPosition(int(e.text().size()));
    QTest::mouseClick(&e, Qt::LeftButton, {}, QPoint(2, e.height() / 2));
    ASSERT_EQ(e.cursorPosition(), 0);
    QTest::keyClicks(&e, "2025");
    EXPECT_EQ(e.text(), "2025-01-31");

    // As a Korean input method commits a full-width digit.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("１"));
    e.setCursorPosition(5);
    QCoreApplication::sendEvent(&e, &commit);
    EXPECT_EQ(e.text(), "2025-11-31");
}

namespace
{

// The x of the cursor standing before character `at` of the shown text.
int cursorX(MaskEdit &e, int at)
{
    // The cursor is moved to the position only for the query and then put back. The centre of the
    // cursor rectangle is where a click puts the cursor before that character.
    const int kept = e.cursorPosition();
    e.setCursorPosition(at);
    const int x = e.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    e.setCursorPosition(kept);
    return x;
}

// The edit shown in an active window below another field, as on a screen.
bool showBelowAnother(QWidget &window, QLineEdit *&other, MaskEdit *e)
{
    // The window owns the layout and both edits through their parents, so each case's widgets go
    // with its window.
    auto *layout = new QVBoxLayout(&window);
    other = new QLineEdit(&window);
    e->setParent(&window);
    layout->addWidget(other);
    layout->addWidget(e);
    window.resize(240, 80);
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

// A click anywhere in a filled date, then keys: the digits keep their places,
// whatever is typed, selected or deleted ("2026-12-22" never slides into
// "2202-61-22"), and a day that does not exist is no valid date.
TEST(MaskEdit, DigitsOfAClickedDateKeepTheirPlaces)
{
    struct Case {
        const char *name;
        const char *before;
        int clickAt;      // before this character of the shown text
        bool doubleClick; // selects the word under the click
        const char *keys; // digits; '<' Backspace, '>' Delete
        const char *after;
        bool realDay;
    };
    // Clicking at 6 in "2026-12-22" stands between the month's digits: "1" overwrites the "2", the
    // next "2" steps over the dash onto the day's first digit, and "5" gives "2026-11-25".
    // Backspace at 6 and Delete at 5 take everything from there on, leaving "2026". A typed digit
    // over a double-clicked month overwrites only its first digit ("12" becomes "02"). A
    // double-clicked day, which ends the text, is replaced by the digit: "2026-12-3".
    const Case cases[] = {
        {"in the year", "20261222", 2, false, "1", "2016-12-22", true},
        {"before a literal", "20261222", 4, false, "11", "2026-11-22", true},
        {"in the month, on into the day", "20261222", 6, false, "125", "2026-11-25", true},
        {"the last digit", "20261222", 9, false, "8", "2026-12-28", true},
        {"past the end: typed anew", "20261222", 10, false, "5", "5", false},
        {"a partial date is typed over, not pushed", "2026122", 1, false, "2", "2226-12-2", false},
        {"a selected month is typed over", "20261222", 6, true, "0", "2026-02-22", true},
        {"a selected day is typed anew", "20261222", 9, true, "3", "2026-12-3", false},
        {"Backspace in the middle takes the rest", "20261222", 6, false, "<", "2026", false},
        {"Backspace, then the digits again", "20261222", 6, false, "<1022", "2026-10-22", true},
        {"Delete in the middle takes the rest", "20261222", 5, false, ">", "2026", false},
        {"Delete, then the digits again", "20261222", 5, false, ">0101", "2026-01-01", true},
        {"no 30 February", "20261222", 5, false, "0230", "2026-02-30", false},
        {"no 13th month", "20261222", 5, false, "1322", "2026-13-22", false},
        {"29 February of a leap year", "20250101", 3, false, "40229", "2024-02-29", true},
        {"no 29 February otherwise", "20240229", 3, false, "5", "2025-02-29", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        QLineEdit *other = nullptr;
        auto *e = new MaskEdit(&window);
        ASSERT_TRUE(showBelowAnother(window, other, e));
        e->setText(QString::fromLatin1(c.before));
        // Focus starts in the other field, so the focus-in comes from the click and must leave the
        // cursor where it was clicked.
        other->setFocus();
        const QPoint at(cursorX(*e, c.clickAt), e->height() / 2);
        if (c.doubleClick)
            QTest::mouseDClick(e, Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(e, Qt::LeftButton, {}, at);
        ASSERT_TRUE(e->hasFocus());
        // A double click leaves a selection, so only a single click's cursor position is checked.
        if (!c.doubleClick) {
            ASSERT_EQ(e->cursorPosition(), c.clickAt);
        }
        // In the keys, '<' stands for Backspace and '>' for Delete. Each digit is sent as its own
        // key click.
        for (const char *k = c.keys; *k; ++k) {
            if (*k == '<')
                QTest::keyClick(e, Qt::Key_Backspace);
            else if (*k == '>')
                QTest::keyClick(e, Qt::Key_Delete);
            else
                QTest::keyClicks(e, QString(QLatin1Char(*k)));
        }
        EXPECT_EQ(e->text(), QString::fromLatin1(c.after));
        // Valid only for real days: no 30 February, no month 13, and 29 February only in a leap
        // year (2024 yes, 2025 no). An incomplete value is never valid.
        EXPECT_EQ(e->isValidDate(), c.realDay);
    }
}

// However the cursor came into a filled value, a whole value typed is that
// value: digits typed in a row that find no place left start it anew, and
// Ctrl+A selects all of it. What is typed is kept as typed, a day that is
// none included, never mixed with the old value into another day.
TEST(MaskEdit, AWholeDateTypedAfterAClickIsThatDate)
{
    // The way the cursor gets into the filled value before typing.
    enum Place { Click, DoubleClick, RightOfTheText, CtrlA };
    struct Case {
        const char *name;
        const char *mask;
        const char *before;
        Place place;
        int at; // before this character of the shown text, for a click
        const char *typed;
        const char *after;
    };
    // After a click at 8, "20261223" fills the day with "2" and "0". The next "2" finds no place,
    // and the digits typed in a row restart the value, ending as "2026-12-23". Typed dashes are
    // stepped over, digits past the mask are cut, and an impossible day stays as typed instead of
    // being merged with the old value.
    const Case cases[] = {
        {"a click on the day", "9999-99-99", "20261222", Click, 8, "20261223", "2026-12-23"},
        {"a click on the last digit", "9999-99-99", "20261222", Click, 9, "20270115", "2027-01-15"},
        {"a click on the month", "9999-99-99", "20261222", Click, 5, "20270115", "2027-01-15"},
        {"a click in the year", "9999-99-99", "20261222", Click, 2, "20270115", "2027-01-15"},
        {"a click before the first digit", "9999-99-99", "20261222", Click, 0, "20270115", "2027-01-15"},
        {"a click right of the text", "9999-99-99", "20261222", RightOfTheText, 0, "20270115", "2027-01-15"},
        {"typed with its dashes", "9999-99-99", "20261222", Click, 8, "2027-01-15", "2027-01-15"},
        {"Ctrl+A", "9999-99-99", "20261222", CtrlA, 0, "20270115", "2027-01-15"},
        {"a double click on the day", "9999-99-99", "20261222", DoubleClick, 9, "20270115", "2027-01-15"},
        {"more digits than places: the date and no more", "9999-99-99", "20261222", Click, 8, "2027011599",
         "2027-01-15"},
        {"a day that is none stays as typed", "9999-99-99", "20261222", Click, 8, "20261332", "2026-13-32"},
        {"part of a date stays a part", "9999-99-99", "20261222", RightOfTheText, 0, "202701", "2027-01"},
        {"a time", "99:99", "0930", Click, 3, "1415", "14:15"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        QLineEdit *other = nullptr;
        auto *e = new MaskEdit(QString::fromLatin1(c.mask), &window);
        ASSERT_TRUE(showBelowAnother(window, other, e));
        e->setText(QString::fromLatin1(c.before));
        other->setFocus();
        const int middle = e->height() / 2;
        switch (c.place) {
        case Click:
            QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(cursorX(*e, c.at), middle));
            ASSERT_EQ(e->cursorPosition(), c.at);
            break;
        case DoubleClick:
            QTest::mouseDClick(e, Qt::LeftButton, {}, QPoint(cursorX(*e, c.at), middle));
            break;
        case RightOfTheText:
            // Six pixels from the right edge is past the end of the text, so the cursor goes to
            // the end.
            QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 6, middle));
            ASSERT_EQ(e->cursorPosition(), int(e->text().size()));
            break;
        case CtrlA:
            // The click brings the focus in first; Ctrl+A then selects all of it.
            QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(cursorX(*e, 8), middle));
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            EXPECT_EQ(e->selectedText(), e->text());
            break;
        }
        ASSERT_TRUE(e->hasFocus());
        QTest::keyClicks(e, QString::fromLatin1(c.typed));
        EXPECT_EQ(e->text(), QString::fromLatin1(c.after));
    }
}

// Leaving a date that is none is refused once for that value: the field
// takes the focus back once, and the clerk can move on after that.
TEST(MaskEdit, ADateThatIsNoneIsRefusedOncePerValue)
{
    // holdsBadDate is true for a non-empty date that is no real day, a partial "202612" included.
    // An empty date is not bad, and "12" under the time mask is not bad either.
    struct Case {
        const char *mask;
        const char *text;
        bool bad;
    };
    const Case cases[] = {
        {"9999-99-99", "", false},        {"9999-99-99", "20261223", false}, {"9999-99-99", "20260230", true},
        {"9999-99-99", "20261301", true}, {"9999-99-99", "202612", true},    {"99:99", "12", false},
    };
    for (const Case &c : cases) {
        MaskEdit e(QString::fromLatin1(c.mask));
        e.setText(QString::fromLatin1(c.text));
        EXPECT_EQ(e.holdsBadDate(), c.bad) << c.mask << " " << c.text;
    }

    MaskEdit e;
    e.setText(QStringLiteral("20260230"));
    // refuseOnce answers true the first time a given bad value is left. It answers false for the
    // same value again, and true for a different value.
    EXPECT_TRUE(e.refuseOnce());
    EXPECT_FALSE(e.refuseOnce()) << "the same value again";
    e.setText(QStringLiteral("20260231"));
    EXPECT_TRUE(e.refuseOnce()) << "another value";
    // Typed away and back: a new value, though it reads as the first.
    e.setCursorPosition(int(e.text().size()));
    QTest::keyClick(&e, Qt::Key_Backspace);
    QTest::keyClicks(&e, QStringLiteral("1"));
    EXPECT_EQ(e.text(), QStringLiteral("2026-02-31"));
    EXPECT_TRUE(e.refuseOnce());
}

// However the clerk comes into a field that fills itself, its whole text is
// selected: by Tab, by a click, and by a click whose button moves before it
// is let go (which drags a selection from where the press put the caret).
TEST(SelectWholeOnEntry, TabAClickAndAMovedClickSelectTheWholeText)
{
    // Each way in must end with the whole text selected.
    enum Entry { Tab, Click, MovedClick };
    for (const Entry entry : {Tab, Click, MovedClick}) {
        SCOPED_TRACE(entry == Tab ? "Tab" : entry == Click ? "a click" : "a moved click");
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *other = new QLineEdit(&window);
        auto *field = new QLineEdit(QStringLiteral("Hae-sol Hwang"), &window);
        layout->addWidget(other);
        layout->addWidget(field);
        selectWholeOnEntry(field);
        window.resize(240, 80);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        // Inside the text, so that a move drags a selection of part of it.
        const QPoint press(field->fontMetrics().horizontalAdvance(QStringLiteral("Hae")), field->height() / 2);
        const QPoint moved = press + QPoint(3, 0);
        // The move carries the held left button, so QLineEdit treats it as a drag from where the
        // press put the caret.
        QMouseEvent move(QEvent::MouseMove, moved, field->mapToGlobal(moved), Qt::NoButton, Qt::LeftButton, {});
        switch (entry) {
        case Tab:
            QTest::keyClick(other, Qt::Key_Tab);
            break;
        case Click:
            QTest::mouseClick(field, Qt::LeftButton, {}, press);
            break;
        case MovedClick:
            QTest::mousePress(field, Qt::LeftButton, {}, press);
            // The press and its focus-in are handled before the move arrives.
            QCoreApplication::processEvents();
            QCoreApplication::sendEvent(field, &move);
            QTest::mouseRelease(field, Qt::LeftButton, {}, moved);
            break;
        }
        // Lets any work queued by the focus-in run before the selection is checked.
        QCoreApplication::processEvents();
        ASSERT_TRUE(field->hasFocus());
        EXPECT_EQ(field->selectedText(), field->text());
    }
}

TEST(NumberEdit, ThousandsSeparatorsAndValue)
{
    NumberEdit e;
    // An empty NumberEdit shows "0" and is aligned right.
    EXPECT_EQ(e.text(), "0");
    EXPECT_EQ(e.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    e.setValue(qint64(1234567));
    EXPECT_EQ(e.text(), "1,234,567");
    EXPECT_EQ(e.value(), 1234567);
    e.setValue(-5);
    EXPECT_EQ(e.text(), "-5");
    EXPECT_EQ(e.value(), -5);

    e.clear();
    e.show();
    QApplication::setActiveWindow(&e);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    e.setFocus();
    QCoreApplication::processEvents();
    // The focus-in selection covers the shown "0", so the first digit replaces it instead of
    // giving "098...". Separators appear only once Return is pressed.
    QTest::keyClicks(&e, "98a76543"); // replaces the "0" shown on entry
    EXPECT_EQ(e.text(), "9876543");   // the letter was refused
    QTest::keyClick(&e, Qt::Key_Return);
    EXPECT_EQ(e.text(), "9,876,543");
    EXPECT_EQ(e.value(), 9876543);
    EXPECT_DOUBLE_EQ(e.valueDouble(), 9876543.0);
    e.clearFocus();

    e.clear();
    // After clear() the edit shows "0" again, and its value is 0.
    EXPECT_EQ(e.value(), 0); // an empty edit is 0
    EXPECT_EQ(e.text(), "0");
    // Text set through the base class is formatted as well.
    static_cast<QLineEdit &>(e).setText("1500"); // as generic panel code does
    EXPECT_EQ(e.text(), "1,500");
    EXPECT_EQ(e.value(), 1500);

    e.setDecimals(2);
    // With two decimals, the value is shown with two fraction digits.
    e.setValue(1234.5);
    EXPECT_EQ(e.text(), "1,234.50");
    EXPECT_DOUBLE_EQ(e.valueDouble(), 1234.5);
}

namespace
{

// Shows the edit as the active window with the focus, as a clerk types into it.
bool focusEdit(QLineEdit &e)
{
    e.show();
    QApplication::setActiveWindow(&e);
    // Returns false without focusing, so the caller's ASSERT stops the case.
    if (!QTest::qWaitForWindowActive(&e)) return false;
    e.setFocus();
    QCoreApplication::processEvents(); // the focus-in selection
    return true;
}

void pasteInto(QLineEdit &e, const QString &text)
{
    // Pastes through the system clipboard and Ctrl+V, replacing whatever the clipboard held.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

TEST(NumberEdit, LimitsCountDigitsAndNothingIsCutOrWrapped)
{
    enum How { Typed, Pasted, ByCode };
    struct Case {
        const char *what;
        int limit; // 0: none
        How how;
        QString input;
        QString shown; // after leaving the edit
        qint64 value;
        bool refused;
    };
    const QString full = QStringLiteral("１２３");
    // The limit counts digits only, not a sign or separators; 0 means no limit. With any limit at
    // most 18 digits are taken, because eighteen nines fit in qint64 while 9223372036854775808 is
    // one past its maximum. Typed excess digits are dropped one at a time, keeping what fits, and
    // a refusal is raised. A paste breaking any rule is refused whole and leaves "0". Text set by
    // code is not limited: twenty digits are shown grouped with their value held at the qint64
    // maximum, and 1500.7 rounds to 1501.
    const Case cases[] = {
        {"nine digits under a limit of ten", 10, Typed, "123456789", "123,456,789", 123456789, false},
        {"ten digits under a limit of ten", 10, Typed, "1234567890", "1,234,567,890", 1234567890, false},
        {"an eleventh digit is refused", 10, Typed, "12345678901", "1,234,567,890", 1234567890, true},
        {"code fills past the separators", 10, ByCode, "1234567890", "1,234,567,890", 1234567890, false},
        {"the sign does not count", 3, Typed, "-123", "-123", -123, false},
        {"typed separators do not count", 4, Typed, "1,234", "1,234", 1234, false},
        {"eighteen digits are exact", 0, Typed, "999999999999999999", "999,999,999,999,999,999", 999999999999999999LL,
         false},
        {"a nineteenth digit is refused", 0, Typed, "9223372036854775808", "922,337,203,685,477,580",
         922337203685477580LL, true},
        {"a limit above eighteen is eighteen", 25, Typed, "1234567890123456789", "123,456,789,012,345,678",
         123456789012345678LL, true},
        {"pasted with separators", 10, Pasted, "1,234,567", "1,234,567", 1234567, false},
        {"pasted full-width digits", 10, Pasted, full, "123", 123, false},
        {"pasted letters are refused whole", 10, Pasted, "12a", "0", 0, true},
        {"pasted nineteen digits are refused whole", 0, Pasted, "1234567890123456789", "0", 0, true},
        {"pasted past the limit is refused whole", 10, Pasted, "12,345,678,901", "0", 0, true},
        // Code may put in any text: it is never read with a wrapped sign.
        {"code puts in twenty digits", 0, ByCode, "12345678901234567890", "12,345,678,901,234,567,890",
         std::numeric_limits<qint64>::max(), false},
        {"code puts in a fraction", 0, ByCode, "1500.7", "1,501", 1501, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        NumberEdit e;
        e.setMaxLength(c.limit);
        // Records every refused signal; refusal() below must hold text exactly when something was
        // rejected.
        QSignalSpy refusals(&e, &NumberEdit::refused);
        if (c.how == ByCode) {
            static_cast<QLineEdit &>(e).setText(c.input);
        } else {
            ASSERT_TRUE(focusEdit(e));
            if (c.how == Typed)
                QTest::keyClicks(&e, c.input);
            else
                pasteInto(e, c.input);
            // Leaving the edit is what formats the typed digits.
            e.clearFocus();
        }
        EXPECT_EQ(e.text(), c.shown);
        EXPECT_EQ(e.value(), c.value);
        EXPECT_EQ(!refusals.isEmpty(), c.refused);
        EXPECT_EQ(!e.refusal().isEmpty(), c.refused);
    }
}

TEST(Edit, LimitCountsCharactersAndNeverSplitsOne)
{
    struct Case {
        const char *what;
        int limit;
        QString before;
        int cursor;
        QString pasted;
        QString after;
    };
    const QString emoji = QStringLiteral("한글😀🏨");
    // The limit counts characters, a surrogate pair as one. Under limit 3, "한글😀🏨" keeps the two
    // Hangul syllables and the first emoji. With one character of room, the whole pair goes in.
    // Pasting at 1 into "가나" under limit 4 leaves room for two, so "한글" goes in before "나".
    const Case cases[] = {
        {"an emoji is one character", 3, "", 0, emoji, QStringLiteral("한글😀")},
        {"one character of room takes a whole pair", 2, "가", 1, QStringLiteral("😀나"), QStringLiteral("가😀")},
        {"what was there stays", 4, "가나", 1, emoji, QStringLiteral("가한글나")},
        {"a full edit takes nothing", 2, "😀😀", 2, QStringLiteral("가"), QStringLiteral("😀😀")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Edit e;
        e.setMaxLength(c.limit);
        e.setText(c.before);
        ASSERT_TRUE(focusEdit(e));
        // Focusing may select the text; with nothing selected, the paste inserts at the cursor
        // instead of replacing it.
        e.deselect();
        e.setCursorPosition(c.cursor);
        pasteInto(e, c.pasted);
        EXPECT_EQ(e.text(), c.after);
        // The last code unit is never the first half of a pair.
        EXPECT_FALSE(e.text().back().isHighSurrogate());
    }

    // Text put in by code, and an input method's commit, are held to the limit too.
    Edit e;
    e.setMaxLength(3);
    // Text set by code is cut to the limit, and an input method's commit is too. maxLength() still
    // reports the character count that was set.
    e.setText(emoji);
    EXPECT_EQ(e.text(), QStringLiteral("한글😀"));
    e.clear();
    QInputMethodEvent commit;
    commit.setCommitString(emoji);
    QCoreApplication::sendEvent(&e, &commit);
    EXPECT_EQ(e.text(), QStringLiteral("한글😀"));
    EXPECT_EQ(e.maxLength(), 3);
    // leftCharacters takes the first n characters, counting a pair once.
    EXPECT_EQ(leftCharacters(QStringLiteral("😀😀"), 1), QStringLiteral("😀"));
}

TEST(DigitEdit, TakesDigitsOnly)
{
    DigitEdit e;
    e.setMaxLength(3);
    ASSERT_TRUE(focusEdit(e));
    // The 'a' is dropped. A pasted "x" is refused and leaves "12". In "３4", the full-width 3
    // becomes ASCII and fills the last place, and the 4 is cut, so this edit cuts a paste that
    // runs past the limit.
    QTest::keyClicks(&e, "1a2");
    EXPECT_EQ(e.text(), "12");
    pasteInto(e, QStringLiteral("x"));
    EXPECT_EQ(e.text(), "12");
    pasteInto(e, QStringLiteral("３4"));
    EXPECT_EQ(e.text(), "123"); // full-width as ASCII, and no more than the limit
    e.clear();
    // Unlike NumberEdit, a cleared DigitEdit shows nothing rather than "0".
    EXPECT_EQ(e.text(), ""); // empty stays empty, not 0
}

TEST(NumberLabel, ShowsWholeNumbersBeyond32Bits)
{
    NumberLabel l;
    EXPECT_EQ(l.text(), "0");
    // A value above 32 bits is grouped and read back whole.
    l.setValue(qint64(12345678901LL));
    EXPECT_EQ(l.text(), "12,345,678,901");
    EXPECT_EQ(l.value(), 12345678901LL);
    l.setValue(-1500);
    EXPECT_EQ(l.text(), "-1,500");
}

TEST(CodeCombo, CodesBesideNames)
{
    CodeCombo c;
    // Codes shorter than names leave the later items with an empty code, so the third item's code
    // is "". The first item is selected.
    c.setItems({"객실", "골프", "기타"}, {"R", "G"});
    EXPECT_EQ(c.currentIndex(), 0);
    EXPECT_EQ(c.code(), "R");
    EXPECT_EQ(c.codes(), QStringList({"R", "G", ""}));
    EXPECT_EQ(c.names(), QStringList({"객실", "골프", "기타"}));

    struct Case {
        const char *code;
        int index;
        const char *shown;
    };
    const Case cases[] = {
        {"G", 1, "골프"},
        {"R", 0, "객실"},
        {"X", 0, "객실"}, // unknown code: the first item
        {"", 2, "기타"},  // the item without a code
    };
    // Each case starts from index 1, so an index merely left in place cannot pass. An unknown code
    // selects the first item, and an empty code selects the item that has none.
    for (const Case &k : cases) {
        c.setCurrentIndex(1);
        c.setCode(k.code);
        EXPECT_EQ(c.currentIndex(), k.index) << k.code;
        EXPECT_EQ(c.currentText(), QString(k.shown)) << k.code;
    }

    c.clear();
    EXPECT_EQ(c.code(), "");
    c.setCode("R");
    // With no items, setCode finds nothing and the index stays -1. addItem(name, code) adds an
    // item with its own code.
    EXPECT_EQ(c.currentIndex(), -1); // nothing to select
    c.addItem("전체", "%");
    c.setCode("%");
    EXPECT_EQ(c.code(), "%");
}

TEST(EditHints, EveryControlCarriesItsHint)
{
    Edit edit;
    MaskEdit mask;
    NumberEdit number;
    Label label;
    NumberLabel numberLabel;
    CodeCombo combo;
    CheckBox check;
    Memo memo;
    QObject *controls[] = {&edit, &mask, &number, &label, &numberLabel, &combo, &check, &memo};
    for (QObject *control : controls) {
        // setProperty returns true only for a declared property rather than a dynamic one, so this
        // proves each control declares "hint".
        EXPECT_TRUE(control->setProperty("hint", "RSV_NO")) << control->metaObject()->className();
        EXPECT_EQ(hintOf(control), "RSV_NO");
    }
    edit.setHint("GUEST_NAME");
    EXPECT_EQ(hintOf(&edit), "GUEST_NAME");
    QWidget plain;
    // hintOf gives an empty string for a widget without a hint and for nullptr.
    EXPECT_EQ(hintOf(&plain), "");
    EXPECT_EQ(hintOf(nullptr), "");

    check.setYn("Y");
    EXPECT_TRUE(check.isChecked());
    // Only "Y" checks the box: a lower-case "y" leaves it unchecked, and yn() then reads "N".
    check.setYn("y");
    EXPECT_EQ(check.yn(), "N");
}

TEST(Weekday, NamesOfDates)
{
    // Dates are accepted with or without dashes. An impossible day, an empty string or a partial
    // date gives an empty name.
    const std::pair<const char *, const char *> cases[] = {
        {"20240101", "월요일"}, {"2024-01-07", "일요일"}, {"20240106", "토요일"}, {"20240230", ""}, {"", ""},
        {"202401", ""},
    };
    for (const auto &[date, name] : cases)
        EXPECT_EQ(weekdayName(date), QString(name)) << date;
}

TEST(EditColours, FocusedEditIsColouredAndGivesItBackOnLeaving)
{
    QWidget root;
    auto *layout = new QVBoxLayout(&root);
    auto *first = new Edit;
    auto *date = new MaskEdit;
    auto *locked = new Edit;
    locked->setReadOnly(true);
    QPalette grey = locked->palette();
    grey.setColor(QPalette::Base, Qt::gray);
    locked->setPalette(grey);
    auto *combo = new CodeCombo;
    combo->setItems({"객실", "골프"}, {"R", "G"});
    for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(date), static_cast<QWidget *>(locked),
                       static_cast<QWidget *>(combo)})
        layout->addWidget(w);
    // Installed on the root, the colours reach every editable child, including one added
    // afterwards.
    installEditColours(&root);
    // The base colour before any focus, which each edit must get back when it loses focus.
    const QColor normal = first->palette().color(QPalette::Base);
    auto *late = new NumberEdit; // added after the colours were installed
    layout->addWidget(late);
    root.show();
    QApplication::setActiveWindow(&root);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&root));

    const QColor focused(0xFF, 0xFF, 0xCC); // $CCFFFF, blue-green-red
    first->setFocus();
    EXPECT_EQ(first->palette().color(QPalette::Base), focused);
    date->setFocus();
    EXPECT_EQ(first->palette().color(QPalette::Base), normal);
    EXPECT_EQ(date->palette().color(QPalette::Base), focused);
    locked->setFocus();
    // A read-only edit keeps its own palette when focused.
    EXPECT_EQ(locked->palette().color(QPalette::Base), QColor(Qt::gray));
    late->setFocus();
    EXPECT_EQ(late->palette().color(QPalette::Base), focused);

    // A code combo left without a choice falls back to its first item.
    const QColor button = combo->palette().color(QPalette::Button);
    combo->setFocus();
    EXPECT_EQ(combo->palette().color(QPalette::Base), focused);
    // Combos get the focus colour in their Button role too.
    EXPECT_EQ(combo->palette().color(QPalette::Button), focused); // what a closed combo paints its field with
    combo->setCurrentIndex(-1);
    first->setFocus();
    // A combo left with no choice returns to its first item on losing focus and gets both of its
    // colours back.
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->palette().color(QPalette::Base), normal);
    EXPECT_EQ(combo->palette().color(QPalette::Button), button);
}

TEST(EditColours, ScreenBasesMayChooseTheirColour)
{
    QWidget root;
    auto *layout = new QVBoxLayout(&root);
    auto *a = new Edit;
    auto *b = new Edit;
    layout->addWidget(a);
    layout->addWidget(b);
    const QColor infoBk(0xFF, 0xFF, 0xE1);
    // The second argument chooses the focus colour. An edit without focus keeps its own base
    // colour.
    installEditColours(&root, infoBk);
    root.show();
    QApplication::setActiveWindow(&root);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&root));
    b->setFocus();
    EXPECT_EQ(b->palette().color(QPalette::Base), infoBk);
    EXPECT_NE(a->palette().color(QPalette::Base), infoBk);
}
