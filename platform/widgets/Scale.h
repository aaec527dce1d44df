#pragma once

class QFont;
class QWidget;

// The screens' pixel widths (grid columns, edits) were laid out for a font of
// about 6 px per digit or Latin letter and 12 px per Hangul syllable, with
// text 2 px from a cell's edges. A wider interface font gets every such width
// scaled alike, here, so that numbers and titles stay whole without touching
// any screen.
namespace widgets
{

inline constexpr double DesignedCharWidth = 6.0;

struct WidthScale {
    double factor = 1.0;
    int allowance = 0; // pixels added to every scaled width
};

// The scale that lets `font` write what the designed font wrote in the same
// column: the factor is at least 1, so a narrower font never shrinks a layout,
// and the allowance pays for our cells' wider text margins (3 px a side).
WidthScale widthScaleFor(const QFont &font);

// The scale in force; none (widths as designed) until the program sets it
// from its interface font.
WidthScale widthScale();
void setWidthScale(const WidthScale &scale);

// Sets widthScaleFor(font), measured at the scale's first use rather than
// now: measuring loads the font, which a start-up need not wait for before
// its first screen.
void setWidthScaleFor(const QFont &font);

// A designed width as real pixels. 0 and negative widths stay as they are.
int scaledWidth(int designedWidth);

// Gives a control (an edit, a label) the real width of a designed width.
void setDesignedWidth(QWidget *control, int designedWidth);

} // namespace widgets
