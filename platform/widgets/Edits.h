#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

#include <optional>

class QKeyEvent;

// The screens' edit controls. Each carries its `hint`: the name of the column
// (query field or procedure parameter stem) it is bound to.

namespace widgets
{

// A control with its hint: the control class it builds on and the hint kept
// beside it. Each control below still declares the hint as its Q_PROPERTY
// (moc reads the line in the control's own class, never in a template).
template <class Control> class Hinted : public Control
{
public:
    using Control::Control;

    QString hint() const { return m_hint; }
    void setHint(const QString &hint) { m_hint = hint; }

private:
    QString m_hint;
};

// The hint of any control (property "hint"), empty when it has none.
QString hintOf(const QObject *control);

// Characters as the database counts them (code points: a surrogate pair is
// one), and the longest start of text that holds at most `characters` of
// them without cutting a pair.
qsizetype characterCount(const QString &text);
QString leftCharacters(const QString &text, qsizetype characters);

// A line edit whose maximum length counts characters as the database does
// and never cuts one in half; what does not fit of a paste or a typed text
// is dropped, what was there stays. setMaxLength and maxLength hide
// QLineEdit's, which count UTF-16 units: call them through an Edit.
class Edit : public Hinted<QLineEdit>
{
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE setHint)
public:
    explicit Edit(QWidget *parent = nullptr);

    void setMaxLength(int characters);
    int maxLength() const { return m_maxCharacters; }

private:
    void keepWithinLimit();
    int m_maxCharacters = 32767;
    QString m_accepted; // the text as it was when it last fitted
};

// An edit of a count or a code of digits (nights, rooms): only digits can be
// typed or pasted, full-width ones come in as ASCII; its text stays text (an
// empty edit is empty, not 0), bound as an edit is.
class DigitEdit : public Edit
{
    Q_OBJECT
public:
    explicit DigitEdit(QWidget *parent = nullptr);
};

// Line edit with a fixed mask of digit places and literals, written as the
// screens write it: "9999-99-99" (date), "99:99" (time), "999-999" (zip).
// '9' and '0' are digit places; everything else is a literal. Only digits
// can be typed; the literals appear as the digits after them are typed, so
// text() is "2024-01-31" when filled and empty when nothing is typed, also
// when read through QLineEdit. setText takes "20240131" or "2024-01-31".
//
// Typing on every screen alike: a digit typed inside a filled value takes the
// place of the one there (a click or Home put the cursor there), Ctrl+A
// selects the whole value and what is typed then replaces it, and digits
// typed in a row that find no place left are a value of their own, laid in
// from the first place: a full date typed after a click anywhere is that
// date, never a mix of it and the old one.
class MaskEdit : public Hinted<QLineEdit>
{
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE setHint)
public:
    explicit MaskEdit(QWidget *parent = nullptr); // mask "9999-99-99"
    explicit MaskEdit(const QString &mask, QWidget *parent = nullptr);
    ~MaskEdit() override;

    // Keys the edit keeps whatever keys a screen holds back from its masked
    // edits: Ctrl+A, which selects the whole value.
    static bool keepsKey(const QKeyEvent &event);

    void setMask(const QString &mask);
    QString mask() const { return m_mask; }

    QString unmaskedText() const; // the typed digits only ("20240131")
    bool isEmpty() const { return unmaskedText().isEmpty(); }
    bool isComplete() const;  // every place filled
    bool isValidDate() const; // complete and, for a date mask, a real date
    // A date mask holding digits that make no date: part of one, or all of
    // them and no real day ("2026-02-30"). An empty edit holds no date at all.
    bool holdsBadDate() const;
    // A value is refused once: true the first time it is asked for the value
    // the edit holds, false for that value again; a change makes it new.
    bool refuseOnce();

    // The digits laid into the mask, as far as they go.
    QString applyMask(const QString &digits) const;
    int places() const;

    // A filled mask shows whole in the font in use: the width a screen sets
    // is a floor, raised to what the mask needs (again after a font change).
    // Hides QWidget's, which a screen reaches through a MaskEdit pointer.
    void setMinimumWidth(int width);
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void reformat();
    int filledWidth() const;
    void applyMinimumWidth();
    QString m_mask;
    int m_minimumWidth = 0;
    bool m_reformatting = false;
    QObject *m_typeOver = nullptr;
    std::optional<QString> m_refused; // the value last refused
};

// Whole numbers (or, with decimals > 0, fixed-point numbers) shown with
// thousands separators, right-aligned. An empty edit is 0. Text set by code
// is grouped at once, typed text when the edit is left. Only digits, the
// separators and a leading minus can be typed or pasted.
//
// The maximum length counts digits: separators and the sign never count, so
// the grouping never cuts a number, and a whole number never has more than
// MaxDigits digits (it is read as a 64-bit integer and never wraps). Input
// beyond either is refused whole: refusal() says why, and refused() tells
// whoever shows it.
class NumberEdit : public Hinted<QLineEdit>
{
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE setHint)
public:
    explicit NumberEdit(QWidget *parent = nullptr);

    qint64 value() const; // rounded to whole
    double valueDouble() const;
    void setValue(qint64 value);
    void setValue(double value);
    void setValue(int value) { setValue(qint64(value)); }
    void setDecimals(int decimals);
    int decimals() const { return m_decimals; }

    static constexpr int MaxDigits = 18;
    // Hide QLineEdit's (UTF-16 units of the grouped text): call them through a NumberEdit.
    void setMaxLength(int digits);
    int maxLength() const { return m_maxDigits; }
    // The digits a value may have: the maximum length, at most MaxDigits.
    int digitLimit() const;
    // Whether the shown text is a number the edit can hold (code may set any text).
    bool fits() const;
    // Why the last input was refused ("" when none was).
    QString refusal() const { return m_refusal; }

signals:
    void valueChanged();
    void refused(const QString &why);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void reformat();
    int m_decimals = 0;
    int m_maxDigits = 0; // 0: MaxDigits
    bool m_reformatting = false;
    QString m_refusal;
};

class Label : public Hinted<QLabel>
{
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE setHint)
public:
    using Hinted::Hinted;
};

// A label showing a number with thousands separators, right-aligned.
class NumberLabel : public Hinted<QLabel>
{
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE setHint)
public:
    explicit NumberLabel(QWidget *parent = nullptr);

    double valueDouble() const { return m_value; }
    qint64 value() const;
    void setValue(double value);
    void setValue(qint64 value) { setValue(double(value)); }
    void setValue(int value) { setValue(double(value)); }
    void setDecimals(int decimals);

private:
    double m_value = 0;
    int m_decimals = 0;
};

// Combo box showing names while the screen reads and writes codes. Each
// item keeps its code as item data, so QComboBox::clear() clears both.
class CodeCombo : public Hinted<QComboBox>
{
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE setHint)
public:
    explicit CodeCombo(QWidget *parent = nullptr);

    // Names and codes side by side; extra names get an empty code. Selects
    // the first item.
    void setItems(const QStringList &names, const QStringList &codes);
    void addItem(const QString &name, const QString &code);
    QStringList codes() const;
    QStringList names() const;

    QString code() const; // the current item's code, empty when none
    QString codeAt(int index) const;
    int indexOfCode(const QString &code) const; // -1 when absent
    // Selects the item of that code; an unknown code selects the first item
    // (no item when the combo is empty).
    void setCode(const QString &code);
    void selectFirst(); // the first item, or none when empty
};

class CheckBox : public Hinted<QCheckBox>
{
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE setHint)
public:
    using Hinted::Hinted;

    QString yn() const { return isChecked() ? QStringLiteral("Y") : QStringLiteral("N"); }
    void setYn(const QString &value) { setChecked(value == QLatin1String("Y")); }
};

class Memo : public Hinted<QPlainTextEdit>
{
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE setHint)
public:
    using Hinted::Hinted;
};

// Weekday name of a "yyyymmdd" (or "yyyy-mm-dd") date: "일요일" .. "토요일";
// empty for an invalid date.
QString weekdayName(const QString &date);

} // namespace widgets
