#include "platform/widgets/Scale.h"

#include <QFont>
#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace widgets
{

namespace
{

WidthScale current;
std::optional<QFont> pendingFont; // measured into `current` at the first use

const WidthScale &settled()
{
    if (pendingFont) {
        const QFont font = *pendingFont;
        pendingFont.reset();
        setWidthScale(widthScaleFor(font));
    }
    return current;
}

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
    return settled();
}

void setWidthScale(const WidthScale &scale)
{
    pendingFont.reset();
    current = scale;
    if (!(current.factor > 0)) current.factor = 1.0;
}

void setWidthScaleFor(const QFont &font)
{
    pendingFont = font;
}

int scaledWidth(int designedWidth)
{
    if (designedWidth <= 0) return designedWidth;
    const WidthScale &scale = settled();
    return int(std::ceil(designedWidth * scale.factor)) + scale.allowance;
}

void setDesignedWidth(QWidget *control, int designedWidth)
{
    control->setFixedWidth(std::max(0, scaledWidth(designedWidth)));
}

} // namespace widgets
