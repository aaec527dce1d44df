#pragma once

#include <QString>

// Opens the deposit popup "예약금 등록" of one reservation modally, as the
// reservation entry's 예약금 and notice buttons do: the reservation number
// (stored or shown form), the guest, the check-in (golf: play) date, the
// business place and the proposed deposit. The notice preset is the shared
// SmsMode. Returns the popup's modal result.
int OpenDepositPopup(const QString &rsvNo, const QString &guestName, const QString &checkInDate,
                     const QString &upjangCode, double rsvAmt);
