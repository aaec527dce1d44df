#pragma once

class QWidget;
namespace framework
{
class FormBuilder;
}

namespace reservation
{

enum class EditStatus;

// What the hotel and golf parts ask of the options part. The option boxes
// are the options part's: made on the hotel page's panels while the page
// builds them, in the page's order, and laid out in the page's rows, as the
// member panel's usage grids are on the forecast page.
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

    // A booking's row going into the hotel page: the VIP popup its tick asks
    // for waits until the whole booking is in, and never comes for a load
    // that failed.
    virtual void holdVipPopup() = 0;
    virtual void releaseVipPopup() = 0;
    virtual void dropHeldVipPopup() = 0;
    // A page left for a new booking (F8, 신규): no box, mark or popup text of
    // the last booking stays.
    virtual void forgetMarks(bool golf) = 0;
    // A page entering a mode: its notice choice follows (a change 변경, a new
    // booking 예약), never a cancel's left selected.
    virtual void followMode(bool golf, EditStatus mode) = 0;
};

// Holds the VIP popup while a booking is loaded; release() lets it come.
class HeldVipPopup
{
public:
    explicit HeldVipPopup(OptionsSeam &options) : m_options(options) { m_options.holdVipPopup(); }
    ~HeldVipPopup() { m_options.dropHeldVipPopup(); }
    HeldVipPopup(const HeldVipPopup &) = delete;
    HeldVipPopup &operator=(const HeldVipPopup &) = delete;
    void release() { m_options.releaseVipPopup(); }

private:
    OptionsSeam &m_options;
};

} // namespace reservation
