/*
 * Helpers that write and normalise codes, phone numbers, times, periods and dates, colour the
 * background of edit controls while they have focus, and do the discount arithmetic. Most
 * formatters give back their input unchanged when it lacks the expected shape, so raw typed text
 * can be passed straight in. The helpers in the anonymous namespace serve only the highlight and
 * discount routines.
 */
#include "common/Formats.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <cmath>

namespace
{

// qobject_cast also matches subclasses, so derived editors count as edit-like too.
bool isEditLike(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w);
}

// The field's colour while it can be typed in: a disabled field keeps the
// look of every disabled field, whichever colour it last had.
void setBase(QWidget *w, const QColor &colour)
{
    // Only the Base role of the Active and Inactive groups changes; the palette is then set on the
    // widget itself.
    QPalette palette = w->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, colour);
    w->setPalette(palette);
}

double roundOneDecimal(double value)
{
    // The value is scaled by ten, rounded to a whole number and scaled back, so 2.25 becomes 22.5,
    // then 22, then 2.2.
    return std::rint(value * 10) / 10; // default rounding mode: halves to even
}

} // namespace

QString ExpandRsvNo(const QString &s)
{
    // Longer inputs and non-digit inputs pass through unchanged; "1234" becomes "9900001234".
    if (!IsAllDigits(s) || s.size() > 8) return s;
    return QStringLiteral("99") + s.rightJustified(8, u'0');
}

QString ShortRsvNo(const QString &s)
{
    if (!IsAllDigits(s)) return s;
    // Short numbers are padded to eight digits, and a ten-digit "99..." number loses its prefix;
    // any other digit string is kept.
    if (s.size() <= 8) return s.rightJustified(8, u'0');
    if (s.size() == 10 && s.startsWith(u"99")) return s.mid(2);
    return s;
}

QString ExpandMemberNo(const QString &s)
{
    if (!IsAllDigits(s)) return s;
    // "123456" becomes "0012345600" and "12345678" becomes "1234567800".
    if (s.size() == 6) return QStringLiteral("00") + s + QStringLiteral("00");
    if (s.size() == 8) return s + QStringLiteral("00");
    return s;
}

QString FormatMemberNo(const QString &s)
{
    // "0012345600" becomes "00-123456-00"; an eight-character value is split only after its first
    // two characters.
    if (s.size() == 10) return s.left(2) + u'-' + s.mid(2, 6) + u'-' + s.mid(8);
    if (s.size() == 8) return s.left(2) + u'-' + s.mid(2);
    return s;
}

QString FormatZipCode(const QString &s)
{
    if (s.size() != 6) return s;
    return s.left(3) + u'-' + s.mid(3);
}

QString PadDigits5(const QString &s)
{
    return IsAllDigits(s) ? s.rightJustified(5, u'0') : s;
}

QString PadCode5OrEmpty(const QString &s)
{
    return IsAllDigits(s) ? s.rightJustified(5, u'0') : QString();
}

QString PadLeft(const QString &s, int length, QChar fill)
{
    // A value longer than length comes back whole.
    return s.rightJustified(length, fill); // never truncates
}

QString FormatMobileNo(const QString &s)
{
    // Count digits only: a stray leading "-" must not end up inside a group.
    QString d = KeepDigits(s);
    d.remove(u'-');
    // Up to nine digits, the input is returned as typed. For more than eleven, only the digits are
    // returned. "010-1234-5678" gives eleven digits, which are grouped again as 3-4-4.
    if (d.size() <= 9) return s;
    if (d.size() == 10) return d.left(3) + u'-' + d.mid(3, 3) + u'-' + d.mid(6);
    if (d.size() == 11) return d.left(3) + u'-' + d.mid(3, 4) + u'-' + d.mid(7);
    return d;
}

QString FormatTelNo(const QString &s)
{
    // A number that already has a dash is taken as formatted.
    if (s.contains(u'-')) return s;
    QString d = KeepDigits(s); // no "-" left to keep
    if (d.size() < 9) return s;
    // Numbers starting with "02" take a two-digit first group: "0212345678" becomes
    // "02-1234-5678". Other numbers take three digits, and lengths that fit neither rule come back
    // as bare digits.
    if (d.startsWith(u"02")) {
        if (d.size() == 9) return d.left(2) + u'-' + d.mid(2, 3) + u'-' + d.mid(5);
        if (d.size() == 10) return d.left(2) + u'-' + d.mid(2, 4) + u'-' + d.mid(6);
        return d;
    }
    if (d.size() == 10) return d.left(3) + u'-' + d.mid(3, 3) + u'-' + d.mid(6);
    if (d.size() == 11) return d.left(3) + u'-' + d.mid(3, 4) + u'-' + d.mid(7);
    return d;
}

QString FormatThousands(const QString &s)
{
    // The workstation's locale (or the one the program set as default); the
    // C locale would otherwise leave the groups out.
    QLocale locale;
    // The group separator is switched back on even when the locale's options leave it out.
    // "1234567" becomes "1,234,567" where the separator is a comma.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(SafeStrToInt64(s));
}

QString FormatHHMM(const QString &s)
{
    if (!IsValidHHMM(s)) return s;
    return s.left(2) + u':' + s.mid(2);
}

QString FormatDatePeriod(const QString &dateFrom, const QString &dateTo)
{
    return FormatPeriod(FormatDate8(dateFrom), FormatDate8(dateTo));
}

QString FormatPeriod(const QString &from, const QString &to)
{
    // With both ends set, the result is "from ~ to". With one end set, that end gets a word after
    // it. With neither, the whole-range text is returned.
    if (!from.isEmpty() && !to.isEmpty()) return from + QStringLiteral(" ~ ") + to;
    if (!to.isEmpty()) return to + QStringLiteral(" 이전");
    if (!from.isEmpty()) return from + QStringLiteral(" 이후");
    return QStringLiteral("전 체");
}

bool IsValidHHMM(const QString &s)
{
    // Both pairs must be digits: "ab30" is no time.
    if (s.size() != 4 || !IsAllDigits(s)) return false;
    return SafeStrToInt64(s.left(2)) <= 23 && SafeStrToInt64(s.mid(2)) <= 59;
}

bool IsEmailAddress(const QString &s)
{
    if (s.trimmed().isEmpty()) return false;
    const qsizetype at = s.indexOf(u'@');
    return at >= 0 && s.indexOf(u'.', at + 1) >= 0;
}

QString LikePattern(const QString &s)
{
    // Blank or whitespace-only text is returned unchanged, so it is not turned into a bare "%"
    // match.
    return s.trimmed().isEmpty() ? s : s + u'%';
}

QString DigitsLikePattern(const QString &s)
{
    return IsAllDigits(s) ? s + u'%' : s;
}

QString ReplaceAll(const QString &s, const QString &oldText, const QString &newText)
{
    // An empty oldText would make QString::replace insert newText at every position.
    if (oldText.isEmpty()) return s;
    QString result = s;
    return result.replace(oldText, newText, Qt::CaseSensitive);
}

QString FirstNonEmpty(const QString &a, const QString &b)
{
    return a.isEmpty() ? b : a;
}

QString BoolToYN(bool flag)
{
    return flag ? QStringLiteral("Y") : QStringLiteral("N");
}

QString AddDaysToDate(const QString &date8, int days)
{
    if (date8.isEmpty() || !IsValidDate8(date8)) return QString();
    const QString d = KeepDigits(date8);
    // The year, month and day come from positions 0-3, 4-5 and 6-7 of the digits; addDays then
    // handles month and year rollover.
    const QDate shifted =
        QDate(QStringView(d).left(4).toInt(), QStringView(d).mid(4, 2).toInt(), QStringView(d).mid(6, 2).toInt())
            .addDays(days);
    // Only a result that is again an eight-digit date.
    if (!shifted.isValid() || shifted.year() < 1 || shifted.year() > 9999) return QString();
    return shifted.toString(QStringLiteral("yyyyMMdd"));
}

void HighlightEdit(QWidget *control)
{
    if (control && isEditLike(control)) setBase(control, FocusColour);
}

void UnhighlightEdit(QWidget *control)
{
    // The Base colour comes from the application palette for this widget's class, not from
    // whatever colour the widget had before it was highlighted.
    if (control && isEditLike(control)) setBase(control, QApplication::palette(control).color(QPalette::Base));
}

double CalcDiscount(double amount, double part, double rate, double kind)
{
    double result = 0;
    if (kind == 1) {
        // For example, an amount of 10000 at a rate of 15 gives 8500.
        result = roundOneDecimal(amount * (100 - rate) / 100);
    } else if (kind == 2) {
        if (amount == 0) return 0;
        // A part of 2500 of an amount of 10000 is 25 percent, which gives a result of 75. The zero
        // check above keeps this from dividing by zero.
        result = 100 - roundOneDecimal(part / amount * 100);
    }
    // Results that are not finite, such as those from infinite or NaN inputs, become 0.
    return std::isfinite(result) ? result : 0;
}

QString EditStatusText(int state)
{
    static const QString texts[4] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                     QStringLiteral("3")};
    // The four texts are built once and shared by every later call.
    return state >= 0 && state < 4 ? texts[state] : QString();
}
