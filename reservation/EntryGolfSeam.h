#pragma once

#include <QString>

namespace reservation
{

// What the other parts of the entry may ask of the golf part; its controls
// stay its own.
class GolfSeam
{
public:
    virtual ~GolfSeam() = default;

    virtual QString playDate() const = 0; // yyyymmdd
    virtual QString guestName() const = 0;
    virtual QString guestMobile() const = 0;
    // The golf list of the member.
    virtual QString listedRsvNo() const = 0; // the current row's, empty without rows
    virtual void focusList() = 0;
    // The reservation's deposits, read again.
    virtual void showDepositTotals() = 0;
};

} // namespace reservation
