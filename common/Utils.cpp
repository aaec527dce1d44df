/*
 * Text, number and date conversions, registration-number checks, and three routines that count or
 * clear the ticked rows of a list. The conversions rest on local helpers that accept only ASCII
 * digits. Every date routine goes through dateOf8, which turns eight digits into a QDate, so all
 * date checks agree on what a real day is. The record routines share tickField to find the field
 * behind the grid's first column.
 */
#include "common/Utils.h"

#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Grid.h"

#include <QDate>

#include <cmath>

const std::array<QString, 7> WeekdayNames = {
    QStringLiteral("일요일"), QStringLiteral("월요일"), QStringLiteral("화요일"), QStringLiteral("수요일"),
    QStringLiteral("목요일"), QStringLiteral("금요일"), QStringLiteral("토요일"),
};

namespace
{

bool isDigit(QChar c)
{
    // A plain range test, so full-width digits and other scripts' digits never count.
    return c >= u'0' && c <= u'9';
}

// Only ASCII digits: QString's own parsers also take other scripts' digits.
bool allAsciiDigits(QStringView s)
{
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!isDigit(c)) return false;
    return true;
}

// The calendar day named by eight ASCII digits; invalid otherwise.
QDate dateOf8(const QString &digits)
{
    // QDate does the calendar check: month 13, day 31 in a 30-day month, or February 29 outside a
    // leap year all give an invalid date.
    if (digits.size() != 8 || !allAsciiDigits(digits)) return {};
    const int year = QStringView(digits).left(4).toInt();
    const int month = QStringView(digits).mid(4, 2).toInt();
    const int day = QStringView(digits).mid(6, 2).toInt();
    if (year < 1) return {}; // no year 0 in the calendar
    return QDate(year, month, day);
}

// The field a data-bound grid shows in its column 0; invalid when none.
data::Field tickField(data::ClientDataSet &dataSet, const widgets::Grid &grid)
{
    // The dataset is opened first so findField can see its fields.
    if (!dataSet.isActive()) dataSet.open();
    if (grid.columnCount() == 0) return {};
    return dataSet.findField(grid.column(0).fieldName);
}

} // namespace

qint64 ZeroIfNegative(qint64 value)
{
    return value < 0 ? 0 : value;
}

bool IsYes(const QString &s)
{
    return s == u"Y";
}

bool IsAllDigits(const QString &s)
{
    if (s.trimmed().isEmpty()) return false;
    return allAsciiDigits(s);
}

QString SafeInt64ToStr(qint64 value)
{
    return QString::number(value);
}

qint64 SafeStrToInt64(const QString &s)
{
    if (s.trimmed().isEmpty()) return 0;
    qsizetype i = 0;
    // Only blanks and tabs are skipped here, and the digit check below then refuses anything
    // trailing: " -12" gives -12, while "12 " and "+" give 0.
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    QStringView rest = QStringView(s).mid(i);
    QStringView digits = rest;
    if (!digits.isEmpty() && (digits[0] == u'-' || digits[0] == u'+')) digits = digits.mid(1);
    if (!allAsciiDigits(digits)) return 0;
    bool ok = false;
    const qint64 value = rest.toLongLong(&ok); // fails on overflow
    return ok ? value : 0;
}

double SafeStrToFloat(const QString &s)
{
    const QString t = s.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const double value = t.toDouble(&ok);
    // A text that parses to infinity or NaN also falls back to 0, so callers only ever get finite
    // numbers.
    if (!ok || !std::isfinite(value)) return 0;
    return value;
}

QString KeepDigits(const QString &s)
{
    QString result;
    result.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // Only index 0 keeps a minus, so "-12-3" becomes "-123"; separators of any kind are
        // dropped.
        if (isDigit(c) || (i == 0 && c == u'-')) result.append(c);
    }
    return result;
}

QString FormatDate8(const QString &s)
{
    const QString d = KeepDigits(s);
    // KeepDigits leaves a leading minus in place, so a "-" followed by eight digits is nine
    // characters long and comes back unchanged.
    if (!dateOf8(d).isValid()) return s;
    return d.left(4) + u'-' + d.mid(4, 2) + u'-' + d.mid(6, 2);
}

QString UnformatDate10(const QString &s)
{
    // Digits where they belong and a separator between the parts; anything
    // else would glue the wrong characters together.
    if (s.size() != 10) return s;
    static const QString separators = QStringLiteral("-/.");
    // Any of the three separators may stand at either place, mixed or not; dateOf8 still requires
    // the three parts between them to be ASCII digits once they are joined.
    if (!separators.contains(s[4]) || !separators.contains(s[7])) return s;
    const QString d = s.left(4) + s.mid(5, 2) + s.mid(8, 2);
    return dateOf8(d).isValid() ? d : s;
}

bool IsValidDate8(const QString &s)
{
    // Separators are dropped first, so the "yyyy-mm-dd" and "yyyymmdd" forms of the same day both
    // pass.
    return dateOf8(KeepDigits(s)).isValid();
}

bool IsValidDate(const QString &s)
{
    return IsValidDate8(s);
}

QString GetWeekdayName(const QString &date8)
{
    if (date8.size() != 8) return {};
    const QDate date = dateOf8(date8);
    if (!date.isValid()) return {};
    // dayOfWeek gives 1 for Monday up to 7 for Sunday, and 7 % 7 is 0, so Sunday lands on the
    // first name.
    return WeekdayNames[date.dayOfWeek() % 7];
}

bool CheckRegistrationNo(const QString &s, bool required)
{
    // Dashes and blanks fall away here, so a number written with separators is checked on its
    // digits alone.
    const QString d = KeepDigits(s);
    if (d.isEmpty()) return !required;
    if (!allAsciiDigits(d)) return false; // a leading "-" is no number
    auto digit = [&d](int i) { return d[i].unicode() - u'0'; };
    // The last digit is the check digit in both forms; the digits before it feed a weighted sum.
    const int check = digit(int(d.size()) - 1);
    if (d.size() == 13) {
        static const int weights[12] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
        int sum = 0;
        for (int i = 0; i < 12; ++i)
            sum += digit(i) * weights[i];
        // The sum is reduced modulo 11 and turned into one digit: a remainder of 1 gives 10 % 10 =
        // 0, and a remainder of 0 gives 11 % 10 = 1.
        return check == (11 - sum % 11) % 10;
    }
    if (d.size() == 10) {
        static const int weights[8] = {1, 3, 7, 1, 3, 7, 1, 3};
        int sum = 0;
        for (int i = 0; i < 8; ++i)
            sum += digit(i) * weights[i];
        const int ninth = digit(8) * 5;
        // The ninth digit is multiplied by five, and the tens and units of that product are added
        // separately: a ninth digit of 7 gives 35, which adds 3 + 5 = 8.
        sum += ninth / 10 + ninth % 10;
        return check == (10 - sum % 10) % 10;
    }
    // Any other length, such as 11 or 12 digits, is refused, even when the number is optional.
    return false;
}

QString idNoDigits(const QString &s)
{
    QString t = s.trimmed();
    QString digits;
    digits.reserve(t.size());
    // A tab or a letter inside the number stops the scan and returns the trimmed text as it
    // stands: "12a" stays "12a", while "12-34" becomes "1234".
    for (const QChar c : t) {
        if (isDigit(c))
            digits.append(c);
        else if (c != u'-' && c != u' ')
            return t;
    }
    return digits;
}

QString GetToday()
{
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

int CountCheckedRows(const widgets::Grid &grid)
{
    if (grid.columnCount() == 0) return 0;
    int count = 0;
    for (int row = 0; row < grid.rowCount(); ++row)
        if (grid.gridModel()->isChecked(row, 0)) ++count;
    return count;
}

int CountYesRecords(data::ClientDataSet &dataSet, const widgets::Grid &grid)
{
    data::Field tick = tickField(dataSet, grid);
    if (!tick.isValid()) return 0;
    // No edit state per record: an unchanged record posts nothing anyway.
    int count = 0;
    for (dataSet.first(); !dataSet.eof(); dataSet.next())
        if (IsYes(tick.asString())) ++count;
    return count;
}

void ClearYesRecords(data::ClientDataSet &dataSet, const widgets::Grid &grid)
{
    data::Field tick = tickField(dataSet, grid);
    if (!tick.isValid()) return;
    for (dataSet.first(); !dataSet.eof(); dataSet.next()) {
        if (!IsYes(tick.asString())) continue;
        // Each ticked record is edited and posted on its own, so when one post fails, the records
        // before it are already posted.
        dataSet.edit();
        tick.setValue(QStringLiteral("N"));
        dataSet.post();
    }
}
