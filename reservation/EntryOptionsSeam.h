#pragma once

class QWidget;
namespace framework
{
class FormBuilder;
}

namespace reservation
{

// What the hotel part asks of the options part. The option boxes are the
// options part's: made on the hotel page's panels while the page builds
// them, in the page's order, and laid out in the page's rows, as the member
// panel's usage grids are on the forecast page.
class OptionsSeam
{
public:
    virtual ~OptionsSeam() = default;

    // The page's rows that hold option boxes, in the order the page builds them.
    enum class Row { Conditions, Amounts, Guest, Applicant };
    virtual void buildBoxes(Row row, QWidget *panel) = 0;
    virtual void placeBoxes(Row row, framework::FormBuilder &layout) = 0;
    // The hotel check: the point box ticked or not, the condo-village
    // designation kept or dropped for the stay entered.
    virtual void tickPoint(bool on) = 0;
    virtual void settleVillage() = 0;
    // The mark "P" of a point reservation beside the boxes.
    virtual void showPointMark(bool on) = 0;
};

} // namespace reservation
