/*
 * Turns a stored cell value into the text a column shows. A format with a comma and only digit
 * places, separators and a point gives grouped thousands with a fixed count of decimals. Any other
 * non-empty format is laid over the value's characters as a mask, and an empty format shows the
 * value's own text. withKindDefaults fills in the Date and Time masks and lengths for a column
 * declared without them, and turns the as-stored marker into an empty format so formatCell shows
 * the value unchanged.
 */
#include "platform/widgets/GridColumn.h"

#include <QRegularExpression>

#include <cmath>

namespace widgets
{

namespace
{

// "0,", "#,##0", "#,##0.00": only digit places, separators and one point.
bool isNumberFormat(const QString &format)
{
    // A format with no comma is no number format, so "0.00" or "####" takes the mask path instead.
    if (!format.contains(QLatin1Char(','))) return false;
    for (QChar c : format)
        if (c != QLatin1Char('#') && c != QLatin1Char('0') && c != QLatin1Char(',') && c != QLatin1Char('.'))
            return false;
    return true;
}

int decimalsOf(const QString &format)
{
    const int point = format.indexOf(QLatin1Char('.'));
    // Places after the point: "#,##0.00" has its point at index 5 of 8 characters, giving 8 - 5 -
    // 1 = 2; a format with no point gives 0.
    return point < 0 ? 0 : int(format.size() - point - 1);
}

bool isPlace(QChar c)
{
    return c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char('9');
}

QString applyMask(const QString &text, const QString &mask)
{
    qsizetype places = 0;
    for (QChar c : mask)
        if (isPlace(c)) ++places;
    // A text whose length differs from the mask's place count, or a mask with no places, comes
    // back unchanged, so the loop below never reads past the text.
    if (places == 0 || text.size() != places) return text;
    QString out;
    out.reserve(mask.size());
    qsizetype next = 0;
    for (QChar c : mask)
        out += isPlace(c) ? text.at(next++) : c;
    return out;
}

QString groupDigits(const QString &digits)
{
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    const qsizetype lead = digits.size() % 3;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // The first group takes the leftover digits: for "1234567" lead is 1, so commas go before
        // indexes 1 and 4, giving "1,234,567"; for "123456" lead is 0 and the first comma comes
        // before index 3.
        if (i > 0 && (i - lead) % 3 == 0) out += QLatin1Char(',');
        out += digits.at(i);
    }
    return out;
}

} // namespace

QString formatThousands(qint64 value)
{
    // Built by hand: the C locale of the test machines has no group separator.
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps the smallest qint64 in range, whose positive value no
    // qint64 can hold.
    const quint64 magnitude = negative ? quint64(0) - quint64(value) : quint64(value);
    const QString grouped = groupDigits(QString::number(magnitude));
    return negative ? QLatin1Char('-') + grouped : grouped;
}

GridColumn withKindDefaults(GridColumn column)
{
    if (column.displayFormat == asStored()) {
        column.displayFormat = QString();
        return column;
    }
    // A format or a length the screen named keeps the column exactly as declared.
    if (!column.displayFormat.isEmpty() || column.maxLength != 0) return column;
    switch (column.kind) {
    case CellKind::Date:
        column.displayFormat = QStringLiteral("####-##-##");
        column.maxLength = 8;
        break;
    case CellKind::Time:
        column.displayFormat = QStringLiteral("##:##");
        column.maxLength = 4;
        break;
    default:
        break;
    }
    return column;
}

QString formatCell(const QVariant &value, const QString &displayFormat)
{
    if (value.isNull()) return QString();
    if (displayFormat.isEmpty()) return value.toString();
    if (isNumberFormat(displayFormat)) {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        // A value that does not read as a number is shown as its plain text.
        if (!ok) return value.toString();
        const int decimals = decimalsOf(displayFormat);
        // With no decimals the number is rounded half away from zero: 1234.5 gives "1,235".
        if (decimals == 0) return formatThousands(qint64(std::llround(number)));
        const QString fixed = QString::number(std::fabs(number), 'f', decimals);
        const qsizetype point = fixed.indexOf(QLatin1Char('.'));
        QString out = groupDigits(fixed.left(point)) + fixed.mid(point);
        // The sign is added back only when a non-zero digit is left, so -0.001 with two decimals
        // shows "0.00" rather than "-0.00".
        if (number < 0 && fixed.contains(QRegularExpression(QStringLiteral("[1-9]")))) out.prepend(QLatin1Char('-'));
        return out;
    }
    return applyMask(value.toString(), displayFormat);
}

} // namespace widgets
