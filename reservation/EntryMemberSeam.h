#pragma once

#include <QString>

class QBoxLayout;
class QWidget;

namespace reservation
{

// What the other parts of the entry may ask of the member panel; its
// controls stay its own.
class MemberSeam
{
public:
    virtual ~MemberSeam() = default;

    virtual QString mainMemberNo() const = 0; // as the panel shows it
    // The usage grids of the member's guest type, and no other beside them.
    virtual void reloadUsage() = 0;
    // The member's guest type as the strip names it.
    virtual QString guestTypeName() const = 0;
    // The usage grids: built on the forecast page of the hotel part, laid out by it.
    virtual void buildUsageGrids(QWidget *page) = 0;
    virtual void placeUsageGrids(QBoxLayout *layout) = 0;
    // The free nights used and left: shown or not, and whether they say nothing.
    virtual void showUseDays(bool show) = 0;
    virtual bool useDaysBlank() const = 0;
    virtual void reloadGolfHotelUse() = 0;
    // The address panel, closed while a page is entered.
    virtual QWidget *addressPanel() const = 0;
};

} // namespace reservation
