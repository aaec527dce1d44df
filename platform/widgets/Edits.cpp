#include "platform/widgets/Edits.h"

#include <QDate>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTimer>
#include <QValidator>

#include "platform/widgets/GridColumn.h"

#include <algorithm>
#include <cmath>

namespace widgets
{

QString hintOf(const QObject *control)
{
    return control ? control->property("hint").toString() : QString();
}

Edit::Edit(QWidget *parent) : QLineEdit(parent) {}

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
class TypeOver : public QObject
{
public:
    explicit TypeOver(MaskEdit *edit) : QObject(edit), m_edit(edit) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_edit || m_edit->isReadOnly()) return false;
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
            if (key->key() == Qt::Key_Backspace) return cut(true);
            if (key->key() == Qt::Key_Delete) return cut(false);
            return typeOver(key->text());
        }
        // A Korean input method in its full-width mode commits its digits this way.
        if (event->type() == QEvent::InputMethod) {
            const auto *im = static_cast<QInputMethodEvent *>(event);
            return im->preeditString().isEmpty() && im->replacementLength() == 0 && typeOver(im->commitString());
        }
        return false;
    }

private:
    QString shown() const { return m_edit->QLineEdit::text(); }

    // Keeps the text before `at`, the cursor at its end.
    void keepBefore(qsizetype at)
    {
        m_edit->setText(shown().left(at));
        m_edit->setCursorPosition(int(m_edit->QLineEdit::text().size()));
    }

    bool typeOver(const QString &typed)
    {
        if (typed.size() != 1 || !typed.at(0).isDigit()) return false;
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
        if (at >= text.size()) {
            if (m_edit->isComplete()) return true; // nothing after the last place
            m_edit->setCursorPosition(int(text.size()));
            return false;
        }
        m_edit->setSelection(int(at), 1);
        m_edit->insert(digitsOf(typed));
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
};

} // namespace

MaskEdit::MaskEdit(QWidget *parent) : MaskEdit(QStringLiteral("9999-99-99"), parent) {}

MaskEdit::MaskEdit(const QString &mask, QWidget *parent) : QLineEdit(parent)
{
    setValidator(new MaskValidator(this));
    installEventFilter(new TypeOver(this));
    setMask(mask);
    // setText bypasses the validator: lay out what code puts in, too.
    connect(this, &QLineEdit::textChanged, this, &MaskEdit::reformat);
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

// NumberEdit ----------------------------------------------------------------

NumberEdit::NumberEdit(QWidget *parent) : QLineEdit(parent)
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
}

void NumberEdit::setDecimals(int decimals)
{
    m_decimals = std::max(0, decimals);
    const QString pattern =
        m_decimals > 0 ? QStringLiteral("-?[0-9,]*(\\.[0-9]{0,%1})?").arg(m_decimals) : QStringLiteral("-?[0-9,]*");
    setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
    reformat();
}

double NumberEdit::valueDouble() const
{
    QString t = QLineEdit::text();
    t.remove(QLatin1Char(','));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0.0;
}

qint64 NumberEdit::value() const
{
    return qint64(std::llround(valueDouble()));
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
    if (m_decimals == 0)
        setValue(value());
    else
        setValue(valueDouble());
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

Label::Label(QWidget *parent) : QLabel(parent) {}

Label::Label(const QString &text, QWidget *parent) : QLabel(text, parent) {}

NumberLabel::NumberLabel(QWidget *parent) : QLabel(parent)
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

CodeCombo::CodeCombo(QWidget *parent) : QComboBox(parent)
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

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent) {}

CheckBox::CheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent) {}

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent) {}

QString weekdayName(const QString &date)
{
    static const char *const names[] = {"월요일", "화요일", "수요일", "목요일", "금요일", "토요일", "일요일"};
    const QString digits = digitsOf(date);
    if (digits.size() != 8) return QString();
    const QDate d = QDate::fromString(digits, QStringLiteral("yyyyMMdd"));
    return d.isValid() ? QString::fromUtf8(names[d.dayOfWeek() - 1]) : QString();
}

} // namespace widgets
