#include "platform/widgets/Scale.h"

#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace widgets
{

namespace
{

WidthScale current;

} // namespace

WidthScale widthScaleFor(const QFont &font)
{
    const QFontMetricsF metrics(font);
    // Digits for the numbers and codes of the narrow columns; Hangul, two
    // character cells a syllable, for the names and titles.
    const double digit = metrics.horizontalAdvance(QStringLiteral("0123456789")) / 10.0;
    const double hangul = metrics.horizontalAdvance(QStringLiteral("가나다라마바사아자차")) / 20.0;
    return {std::max(1.0, std::max(digit, hangul) / DesignedCharWidth), 2};
}

WidthScale widthScale()
{
    return current;
}

void setWidthScale(const WidthScale &scale)
{
    current = scale;
    if (!(current.factor > 0)) current.factor = 1.0;
}

int scaledWidth(int designedWidth)
{
    if (designedWidth <= 0) return designedWidth;
    return int(std::ceil(designedWidth * current.factor)) + current.allowance;
}

void setDesignedWidth(QWidget *control, int designedWidth)
{
    control->setFixedWidth(std::max(0, scaledWidth(designedWidth)));
}

} // namespace widgets
