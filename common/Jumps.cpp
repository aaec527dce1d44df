#include "common/Jumps.h"

#include "common/Globals.h"
#include "common/Shell.h"

namespace
{

// Closes an open tab of the target so that it opens fresh and reads the
// pending values on show, then opens it through its menu item.
// False when the user has no menu item for the target.
bool openFresh(const QString &programId, const QString &rsvNo = QString())
{
    ProgramHost *host = programHost();
    if (!host || !host->hasMenuProgram(programId)) return false;
    if (!rsvNo.isNull()) shared::PendingRsvNo = rsvNo;
    host->closeProgramTab(programId);
    host->clickMenuProgram(programId);
    host->refreshTabImages();
    return true;
}

void openWaitList(const QString &programId, const QString &waitDate, const QString &keySeq, const QString &dateFrom,
                  const QString &dateTo)
{
    if (waitDate.isEmpty() || keySeq.isEmpty()) return;
    shared::PendingWaitDate = waitDate;
    shared::PendingKeySeq = keySeq;
    shared::PendingDateFrom = dateFrom;
    shared::PendingDateTo = dateTo;
    // Without the right the values stay, so the target opened later from the
    // menu starts on that entry.
    if (!openFresh(programId)) return;
    shared::PendingWaitDate.clear();
    shared::PendingKeySeq.clear();
}

} // namespace

void OpenRsvEntry(const QString &rsvNo)
{
    if (rsvNo.isEmpty()) return;
    openFresh(QStringLiteral("CAI010"), rsvNo);
}

void OpenPenaltyRefund(const QString &rsvNo)
{
    if (rsvNo.isEmpty()) return;
    openFresh(QStringLiteral("CBI020"), rsvNo);
}

void OpenHotelWaitList(const QString &waitDate, const QString &keySeq, const QString &dateFrom, const QString &dateTo)
{
    openWaitList(QStringLiteral("CCI010"), waitDate, keySeq, dateFrom, dateTo);
}

void OpenGolfWaitList(const QString &waitDate, const QString &keySeq, const QString &dateFrom, const QString &dateTo)
{
    openWaitList(QStringLiteral("CCI020"), waitDate, keySeq, dateFrom, dateTo);
}

void OpenWeekendGolfApps(const QString &lotCnt, const QString &waitDate, const QString &keySeq, const QString &dateFrom,
                         const QString &dateTo)
{
    if (waitDate.isEmpty() || keySeq.isEmpty()) return;
    shared::PendingLotCnt = lotCnt;
    shared::PendingWaitDate = waitDate;
    shared::PendingKeySeq = keySeq;
    shared::PendingDateFrom = dateFrom;
    shared::PendingDateTo = dateTo;
    if (!openFresh(QStringLiteral("CCI030"))) return;
    shared::PendingLotCnt.clear();
    shared::PendingWaitDate.clear();
    shared::PendingKeySeq.clear();
    shared::PendingDateFrom.clear();
    shared::PendingDateTo.clear();
}

std::function<void(const QString &rsvNo)> &RateChangePopup()
{
    static std::function<void(const QString &)> popup;
    return popup;
}

DepositPopupOpener &DepositPopup()
{
    static DepositPopupOpener popup;
    return popup;
}
