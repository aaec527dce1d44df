#pragma once

#include <QString>

#include <functional>

// Jumps from a list row to the screen that handles it. Each goes through the
// main window's menu, so the user's rights apply; the key travels in the
// shared Pending* values that the target reads when it is shown. A jump that
// cannot be made (empty key, no menu item for the target) does nothing visible.
void OpenRsvEntry(const QString &rsvNo);
void OpenPenaltyRefund(const QString &rsvNo);
// The nightly rate popup of a stored reservation number, lent by the
// reservation entry's folder when it registers; empty until then.
std::function<void(const QString &rsvNo)> &RateChangePopup();
// The deposit popup "예약금 등록" of one reservation, lent by the deposit
// area's folder when it registers (see payment/DepositPopup.h); returns the
// popup's modal result. Empty until then.
using DepositPopupOpener = std::function<int(const QString &rsvNo, const QString &guestName, const QString &checkInDate,
                                             const QString &upjangCode, double rsvAmt)>;
DepositPopupOpener &DepositPopup();
void OpenHotelWaitList(const QString &waitDate, const QString &keySeq, const QString &dateFrom, const QString &dateTo);
void OpenGolfWaitList(const QString &waitDate, const QString &keySeq, const QString &dateFrom, const QString &dateTo);
void OpenWeekendGolfApps(const QString &lotCnt, const QString &waitDate, const QString &keySeq, const QString &dateFrom,
                         const QString &dateTo);
