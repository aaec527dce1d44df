#include "platform/widgets/Edits.h"

#include <QDate>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QValidator>

#include "platform/widgets/GridColumn.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace widgets
{

QString hintOf(const QObject *control)
{
    return control ? control->property("hint").toString() : QString();
}

// Edit ----------------------------------------------------------------------

namespace
{

// The UTF-16 units of the character starting at `at`.
qsizetype unitsAt(const QString &text, qsizetype at)
{
    return text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
}

} // namespace

qsizetype characterCount(const QString &text)
{
    qsizetype n = 0;
    for (qsizetype at = 0; at < text.size(); at += unitsAt(text, at))
        ++n;
    return n;
}

QString leftCharacters(const QString &text, qsizetype characters)
{
    qsizetype at = 0;
    for (qsizetype n = 0; n < characters && at < text.size(); ++n)
        at += unitsAt(text, at);
    return text.left(at);
}

Edit::Edit(QWidget *parent) : Hinted(parent)
{
    connect(this, &QLineEdit::textChanged, this, &Edit::keepWithinLimit);
}

void Edit::setMaxLength(int characters)
{
    m_maxCharacters = characters > 0 ? characters : 32767;
    m_accepted.clear();
    keepWithinLimit();
}

void Edit::keepWithinLimit()
{
    const QString now = QLineEdit::text();
    if (characterCount(now) <= m_maxCharacters) {
        m_accepted = now;
        return;
    }
    // What was there before stays; of what came in (typed, pasted or
    // committed by an input method) as much as fits, in whole characters.
    const QString &was = m_accepted;
    qsizetype head = 0;
    while (head < was.size() && head < now.size() && was.at(head) == now.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < was.size() - head && tail < now.size() - head &&
           was.at(was.size() - 1 - tail) == now.at(now.size() - 1 - tail))
        ++tail;
    if (head > 0 && now.at(head - 1).isHighSurrogate()) --head;
    if (tail > 0 && now.at(now.size() - tail).isLowSurrogate()) --tail;
    const QString before = now.left(head);
    const QString after = now.right(tail);
    const qsizetype room = m_maxCharacters - characterCount(before) - characterCount(after);
    QString fitted;
    qsizetype cursor = 0;
    if (room >= 0) {
        const QString added = leftCharacters(now.mid(head, now.size() - head - tail), room);
        fitted = before + added + after;
        cursor = head + added.size();
    } else { // set by code, or the limit lowered
        fitted = leftCharacters(now, m_maxCharacters);
        cursor = fitted.size();
    }
    m_accepted = fitted;
    setText(fitted);
    setCursorPosition(int(cursor));
}

// MaskEdit ------------------------------------------------------------------

namespace
{

bool isMaskPlace(QChar c)
{
    return c == QLatin1Char('9') || c == QLatin1Char('0');
}

// Digits of any script come out as ASCII: a Korean input method in its
// full-width mode types "２０２４", which is stored as "2024".
QString digitsOf(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (c.isDigit()) out += QChar(u'0' + c.digitValue());
    return out;
}

int placesOf(const QString &mask)
{
    int n = 0;
    for (QChar c : mask)
        if (isMaskPlace(c)) ++n;
    return n;
}

} // namespace

namespace
{

// Lets only digits and the mask's literals in, and lays the digits out again
// so the cursor stays after the digit just typed.
class MaskValidator : public QValidator
{
public:
    explicit MaskValidator(MaskEdit *edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString &input, int &pos) const override
    {
        const QString mask = m_edit->mask();
        int digitsBefore = 0;
        for (int i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (c.isDigit()) {
                if (i < pos) ++digitsBefore;
            } else if (!mask.contains(c)) {
                return Invalid;
            }
        }
        const QString digits = digitsOf(input);
        if (digits.size() > m_edit->places()) return Invalid;
        input = m_edit->applyMask(digits);
        pos = 0;
        for (int seen = 0; pos < input.size() && seen < digitsBefore; ++pos)
            if (input.at(pos).isDigit()) ++seen;
        return Acceptable;
    }

private:
    MaskEdit *m_edit;
};

// The digits of a filled mask keep their places, as in any masked edit: a
// digit typed before the end replaces the one at the cursor (a click or Home
// put it there), and deleting in the middle takes the digits from there to
// the end, so that none slides into the place of another ("2026-12-22" never
// becomes "2202-61-22"). At the end, typing and deleting work as usual.
//
// The digits typed in a row since the cursor was put somewhere are a run: a
// digit of the run that finds no place left shows that the clerk is typing a
// whole value, so the run is laid in anew from the first place ("20261223"
// typed on the day of "2026-12-22" is 2026-12-23, not 2026-12-20).
class TypeOver : public QObject
{
public:
    explicit TypeOver(MaskEdit *edit) : QObject(edit), m_edit(edit) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The type first: the edit gets other events while it is destroyed.
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::InputMethod && type != QEvent::MouseButtonPress &&
            type != QEvent::MouseButtonDblClick && type != QEvent::FocusIn)
            return false;
        if (watched != m_edit) return false;
        if (type != QEvent::KeyPress && type != QEvent::InputMethod) {
            m_run.clear(); // the cursor is put somewhere anew
            return false;
        }
        if (m_edit->isReadOnly()) return false;
        if (type == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Moving, deleting and shortcuts end the run; a refused letter does not.
            if (key->text().isEmpty() || !key->text().at(0).isPrint()) m_run.clear();
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
            if (key->key() == Qt::Key_Backspace) return cut(true);
            if (key->key() == Qt::Key_Delete) return cut(false);
            return typeOver(key->text());
        }
        // A Korean input method in its full-width mode commits its digits this way.
        const auto *im = static_cast<QInputMethodEvent *>(event);
        return im->preeditString().isEmpty() && im->replacementLength() == 0 && typeOver(im->commitString());
    }

private:
    QString shown() const { return m_edit->QLineEdit::text(); }

    // Keeps the text before `at`, the cursor at its end.
    void keepBefore(qsizetype at)
    {
        m_edit->setText(shown().left(at));
        m_edit->setCursorPosition(int(m_edit->QLineEdit::text().size()));
    }

    // Where the last digit of the run left the edit; anything else since
    // (code set the text, the cursor moved) ends the run.
    void runLeft(const QString &text, int cursor)
    {
        m_runText = text;
        m_runCursor = cursor;
    }

    bool typeOver(const QString &typed)
    {
        if (typed.size() != 1 || !typed.at(0).isDigit()) return false;
        const QString digit = digitsOf(typed);
        if (m_edit->hasSelectedText() || shown() != m_runText || m_edit->cursorPosition() != m_runCursor) m_run.clear();
        if (m_edit->hasSelectedText()) {
            // A selection to the end is typed anew; one in the middle is typed over.
            const int start = m_edit->selectionStart();
            if (start + m_edit->selectionLength() >= shown().size())
                keepBefore(start);
            else
                m_edit->setCursorPosition(start);
        }
        const QString text = shown();
        qsizetype at = m_edit->cursorPosition();
        while (at < text.size() && !text.at(at).isDigit())
            ++at;
        if (at >= text.size() && !m_edit->isComplete()) {
            // At the end: typed as usual.
            m_run += digit;
            const QString after = m_edit->applyMask(m_edit->unmaskedText() + digit);
            runLeft(after, int(after.size()));
            m_edit->setCursorPosition(int(text.size()));
            return false;
        }
        if (at >= text.size()) {
            // No place left: the run is a value of its own, or too long for one.
            if (m_run.size() + 1 > m_edit->places()) return true;
            m_run += digit;
            m_edit->setText(m_run);
            m_edit->setCursorPosition(int(shown().size()));
        } else {
            m_run += digit;
            m_edit->setSelection(int(at), 1);
            m_edit->insert(digit);
        }
        runLeft(shown(), m_edit->cursorPosition());
        return true;
    }

    bool cut(bool backward)
    {
        const QString text = shown();
        qsizetype from = 0;
        if (m_edit->hasSelectedText()) {
            from = m_edit->selectionStart();
        } else {
            const qsizetype cursor = m_edit->cursorPosition();
            if (backward) {
                if (cursor >= text.size()) return false; // at the end, as usual
                from = cursor;
                while (from > 0 && !text.at(from - 1).isDigit())
                    --from;
                if (from == 0) return true;
                --from;
            } else {
                from = cursor;
            }
        }
        // Only the literals left would show: nothing is left.
        if (from < text.size() && digitsOf(text.left(from)).isEmpty()) from = 0;
        if (from >= text.size()) return backward ? false : true;
        keepBefore(from);
        return true;
    }

    MaskEdit *m_edit;
    QString m_run; // the digits typed in a row
    QString m_runText;
    int m_runCursor = -1;
};

// Only digits; a full-width digit comes in as its ASCII one.
class DigitValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        for (QChar c : std::as_const(input))
            if (!c.isDigit()) return Invalid;
        input = digitsOf(input);
        return Acceptable;
    }
};

} // namespace

DigitEdit::DigitEdit(QWidget *parent) : Edit(parent)
{
    setValidator(new DigitValidator(this));
}

MaskEdit::MaskEdit(QWidget *parent) : MaskEdit(QStringLiteral("9999-99-99"), parent) {}

MaskEdit::MaskEdit(const QString &mask, QWidget *parent) : Hinted(parent), m_typeOver(new TypeOver(this))
{
    setValidator(new MaskValidator(this));
    installEventFilter(m_typeOver);
    setMask(mask);
    // setText bypasses the validator: lay out what code puts in, too.
    connect(this, &QLineEdit::textChanged, this, &MaskEdit::reformat);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (m_refused != QLineEdit::text()) m_refused.reset();
    });
}

MaskEdit::~MaskEdit()
{
    // QWidget's destructor still sends the edit events (hiding it, moving the
    // focus away), when it is no line edit any more: the filter must not see them.
    removeEventFilter(m_typeOver);
    delete m_typeOver;
}

bool MaskEdit::keepsKey(const QKeyEvent &event)
{
    return event.matches(QKeySequence::SelectAll);
}

void MaskEdit::setMask(const QString &mask)
{
    m_mask = mask;
    setMaxLength(int(mask.size()));
    reformat();
    applyMinimumWidth();
}

int MaskEdit::filledWidth() const
{
    // As QLineEdit lays its text out: frame, text margins, 2 px a side and the cursor.
    const int frame = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
    const QMargins m = textMargins();
    return fontMetrics().horizontalAdvance(applyMask(QString(places(), u'0'))) + 2 * frame + m.left() + m.right() + 5;
}

void MaskEdit::setMinimumWidth(int width)
{
    m_minimumWidth = width;
    applyMinimumWidth();
}

void MaskEdit::applyMinimumWidth()
{
    if (m_minimumWidth > 0) QLineEdit::setMinimumWidth(std::max(m_minimumWidth, filledWidth()));
    updateGeometry();
}

QSize MaskEdit::minimumSizeHint() const
{
    QSize size = QLineEdit::minimumSizeHint();
    size.setWidth(std::max(size.width(), filledWidth()));
    return size;
}

void MaskEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) applyMinimumWidth();
}

int MaskEdit::places() const
{
    return placesOf(m_mask);
}

QString MaskEdit::applyMask(const QString &digits) const
{
    QString out;
    qsizetype next = 0;
    for (QChar m : m_mask) {
        if (next >= digits.size()) break;
        out += isMaskPlace(m) ? digits.at(next++) : m;
    }
    return out;
}

void MaskEdit::reformat()
{
    if (m_reformatting) return;
    const QString shaped = applyMask(digitsOf(QLineEdit::text()).left(places()));
    if (shaped == QLineEdit::text()) return;
    m_reformatting = true;
    setText(shaped);
    m_reformatting = false;
}

QString MaskEdit::unmaskedText() const
{
    return digitsOf(text());
}

bool MaskEdit::isComplete() const
{
    return unmaskedText().size() == places();
}

bool MaskEdit::isValidDate() const
{
    if (!isComplete()) return false;
    if (places() != 8) return true;
    return QDate::fromString(unmaskedText(), QStringLiteral("yyyyMMdd")).isValid();
}

bool MaskEdit::holdsBadDate() const
{
    return places() == 8 && !isEmpty() && !isValidDate();
}

bool MaskEdit::refuseOnce()
{
    if (m_refused == QLineEdit::text()) return false;
    m_refused = QLineEdit::text();
    return true;
}

// NumberEdit ----------------------------------------------------------------

namespace
{

// The parts of a number edit's text: sign, whole digits, fraction digits;
// nullopt when it is no number as the edit writes them (separators anywhere
// in the whole part, one leading minus, a point only with decimals).
struct NumberText {
    bool negative = false;
    QString whole;
    QString fraction;
};

std::optional<NumberText> readNumberText(const QString &text, int decimals)
{
    NumberText out;
    qsizetype at = 0;
    if (at < text.size() && text.at(at) == u'-') {
        out.negative = true;
        ++at;
    }
    bool inFraction = false;
    for (; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c >= u'0' && c <= u'9')
            (inFraction ? out.fraction : out.whole) += c;
        else if (c == u',' && !inFraction)
            continue;
        else if (c == u'.' && decimals > 0 && !inFraction)
            inFraction = true;
        else
            return std::nullopt;
    }
    if (out.fraction.size() > decimals) return std::nullopt;
    return out;
}

// The whole digits without leading zeros ("" for zero).
QString significant(const QString &digits)
{
    qsizetype first = 0;
    while (first < digits.size() && digits.at(first) == u'0')
        ++first;
    return digits.mid(first);
}

QString grouped(const QString &digits)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += u',';
        out += digits.at(i);
    }
    return out.isEmpty() ? QStringLiteral("0") : out;
}

// Refuses what the edit cannot hold and says why; lays full-width digits in
// as ASCII, as a Korean input method in its full-width mode types them.
class NumberValidator : public QValidator
{
public:
    NumberValidator(NumberEdit *edit, std::function<void(const QString &)> refuse)
        : QValidator(edit), m_edit(edit), m_refuse(std::move(refuse))
    {
    }

    State validate(QString &input, int &) const override
    {
        QString ascii = input;
        for (QChar &c : ascii)
            if (c.isDigit() && (c < u'0' || c > u'9')) c = QChar(u'0' + c.digitValue());
        const std::optional<NumberText> number = readNumberText(ascii, m_edit->decimals());
        if (!number) {
            m_refuse(m_edit->decimals() > 0 ? QStringLiteral("숫자만 입력할 수 있습니다.")
                                            : QStringLiteral("숫자(정수)만 입력할 수 있습니다."));
            return Invalid;
        }
        if (significant(number->whole).size() > m_edit->digitLimit()) {
            m_refuse(QStringLiteral("%1자리 이하의 숫자만 입력할 수 있습니다.").arg(m_edit->digitLimit()));
            return Invalid;
        }
        input = ascii;
        return Acceptable;
    }

private:
    NumberEdit *m_edit;
    std::function<void(const QString &)> m_refuse;
};

} // namespace

NumberEdit::NumberEdit(QWidget *parent) : Hinted(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setDecimals(0);
    setValue(qint64(0));
    connect(this, &QLineEdit::textChanged, this, &NumberEdit::valueChanged);
    // Text put in by code shows grouped at once; typing is grouped on leaving.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!hasFocus()) reformat();
    });
    connect(this, &QLineEdit::editingFinished, this, &NumberEdit::reformat);
    // Said at the field itself, where the clerk looks while typing. Text put
    // in by code is checked too, and refused by nobody.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (m_refusal.isEmpty()) return;
        QToolTip::showText(mapToGlobal(QPoint(0, height())), m_refusal, this);
        emit refused(m_refusal);
    });
    connect(this, &QLineEdit::textEdited, this, [this] { m_refusal.clear(); });
}

void NumberEdit::setDecimals(int decimals)
{
    m_decimals = std::max(0, decimals);
    setValidator(new NumberValidator(this, [this](const QString &why) {
        if (hasFocus()) m_refusal = why;
    }));
    reformat();
}

void NumberEdit::setMaxLength(int digits)
{
    m_maxDigits = std::max(0, digits);
}

int NumberEdit::digitLimit() const
{
    return m_maxDigits > 0 ? std::min(m_maxDigits, MaxDigits) : MaxDigits;
}

bool NumberEdit::fits() const
{
    const std::optional<NumberText> number = readNumberText(QLineEdit::text(), m_decimals);
    return number && significant(number->whole).size() <= MaxDigits;
}

namespace
{

double textAsDouble(QString text)
{
    text.remove(QLatin1Char(','));
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// Beyond the 64-bit range: the nearest end, never a wrapped sign.
qint64 roundedWithinRange(double v)
{
    if (v >= 9.2e18) return std::numeric_limits<qint64>::max();
    if (v <= -9.2e18) return std::numeric_limits<qint64>::min();
    return qint64(std::llround(v));
}

} // namespace

double NumberEdit::valueDouble() const
{
    if (m_decimals == 0 && readNumberText(QLineEdit::text(), 0)) return double(value());
    return textAsDouble(QLineEdit::text());
}

qint64 NumberEdit::value() const
{
    const std::optional<NumberText> number = readNumberText(QLineEdit::text(), 0);
    if (!number) return roundedWithinRange(textAsDouble(QLineEdit::text())); // a fraction code put in
    // Read from the digits: a double would lose the last of 18 digits.
    bool ok = false;
    const qint64 v = (number->whole.isEmpty() ? QStringLiteral("0") : number->whole).toLongLong(&ok);
    if (!ok) return number->negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return number->negative ? -v : v;
}

void NumberEdit::setValue(qint64 v)
{
    QLineEdit::setText(formatThousands(v));
    if (m_decimals > 0) reformat();
}

void NumberEdit::setValue(double v)
{
    const QString format =
        m_decimals > 0 ? QStringLiteral("#,##0.") + QString(m_decimals, QLatin1Char('0')) : QStringLiteral("#,##0");
    QLineEdit::setText(formatCell(v, format));
}

void NumberEdit::reformat()
{
    if (m_reformatting) return;
    m_reformatting = true;
    if (m_decimals > 0) {
        setValue(valueDouble());
    } else if (const std::optional<NumberText> number = readNumberText(QLineEdit::text(), 0)) {
        // Grouped from the digits themselves: the display never changes the amount.
        const QString digits = significant(number->whole);
        const QString shown =
            (number->negative && !digits.isEmpty() ? QStringLiteral("-") : QString()) + grouped(digits);
        if (shown != QLineEdit::text()) QLineEdit::setText(shown);
    } else {
        setValue(roundedWithinRange(textAsDouble(QLineEdit::text())));
    }
    m_reformatting = false;
}

void NumberEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Typing replaces the shown number (a click's cursor placement comes after this).
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) selectAll();
    });
}

void NumberEdit::focusOutEvent(QFocusEvent *event)
{
    reformat();
    QLineEdit::focusOutEvent(event);
}

// Labels --------------------------------------------------------------------

NumberLabel::NumberLabel(QWidget *parent) : Hinted(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValue(0.0);
}

qint64 NumberLabel::value() const
{
    return qint64(std::llround(m_value));
}

void NumberLabel::setValue(double v)
{
    m_value = v;
    const QString format =
        m_decimals > 0 ? QStringLiteral("#,##0.") + QString(m_decimals, QLatin1Char('0')) : QStringLiteral("#,##0");
    setText(formatCell(v, format));
}

void NumberLabel::setDecimals(int decimals)
{
    m_decimals = std::max(0, decimals);
    setValue(m_value);
}

// CodeCombo -----------------------------------------------------------------

CodeCombo::CodeCombo(QWidget *parent) : Hinted(parent)
{
    // Items mostly arrive after the first show (codes read when the screen
    // opens): the width follows them, so no name is cut.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void CodeCombo::setItems(const QStringList &names, const QStringList &codes)
{
    QComboBox::clear();
    for (int i = 0; i < names.size(); ++i)
        QComboBox::addItem(names.at(i), codes.value(i));
    selectFirst();
}

void CodeCombo::addItem(const QString &name, const QString &code)
{
    QComboBox::addItem(name, code);
}

QStringList CodeCombo::codes() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out.append(codeAt(i));
    return out;
}

QStringList CodeCombo::names() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out.append(itemText(i));
    return out;
}

QString CodeCombo::code() const
{
    return codeAt(currentIndex());
}

QString CodeCombo::codeAt(int index) const
{
    return index >= 0 && index < count() ? itemData(index).toString() : QString();
}

int CodeCombo::indexOfCode(const QString &code) const
{
    for (int i = 0; i < count(); ++i)
        if (codeAt(i) == code) return i;
    return -1;
}

void CodeCombo::setCode(const QString &code)
{
    const int at = indexOfCode(code);
    if (at >= 0)
        setCurrentIndex(at);
    else
        selectFirst();
}

void CodeCombo::selectFirst()
{
    setCurrentIndex(count() > 0 ? 0 : -1);
}

// Others --------------------------------------------------------------------

QString weekdayName(const QString &date)
{
    static const char *const names[] = {"월요일", "화요일", "수요일", "목요일", "금요일", "토요일", "일요일"};
    const QString digits = digitsOf(date);
    if (digits.size() != 8) return QString();
    const QDate d = QDate::fromString(digits, QStringLiteral("yyyyMMdd"));
    return d.isValid() ? QString::fromUtf8(names[d.dayOfWeek() - 1]) : QString();
}

} // namespace widgets
