#pragma once

class QFont;
class QWidget;

// The screens' pixel widths (grid columns, edits) were laid out for a 9-point
// font of about 6 px per Latin character and 12 px per Hangul syllable. A
// wider interface font gets every such width scaled by one factor, here, so
// that numbers and titles stay whole without touching any screen.
namespace widgets
{

inline constexpr double DesignedCharWidth = 6.0;

// How much wider than the designed font `font` writes: at least 1, so a
// narrower font never shrinks a layout.
double widthScaleFor(const QFont &font);

// The factor in force; 1 until the program sets it from its interface font.
double widthScale();
void setWidthScale(double factor);

// A designed width as real pixels. 0 and negative widths stay as they are.
int scaledWidth(int designedWidth);

// Gives a control (an edit, a label) the real width of a designed width.
void setDesignedWidth(QWidget *control, int designedWidth);

} // namespace widgets
