#pragma once

#include <QString>

// Process-wide values: they start empty, are set once where start-up, the
// main window and the jumps say, and are read everywhere else.
namespace shared
{

inline QString ExePath; // program folder, ending in "/"
inline QString LocalIP;
inline QString EmpNo;
inline QString UserName;
inline QString DatabaseAlias;
inline QString DatabaseUser;
inline QString DBDisplayName;

inline QString RolePlaceCode, RolePlaceName, RoleTeamCode, RoleTeamName, RoleOutletCode, RoleOutletName;
inline QString RFCardCode;
inline QString CurrentAnnual;
inline QString CurrentAnnual2;
inline QString LastGolfLotRound;

// Presets handed to a screen opened by a jump.
inline QString PendingRsvNo, PendingLotCnt, PendingWaitDate, PendingKeySeq, PendingDateFrom, PendingDateTo;

// Hand-over values of single popups.
inline QString ConsultAppNo, ConsultDate, ConsultKeySeq, ConsultCode, ConsultRemarks, ConsultEditStatus;
// The note's count of changes as its list read it: a change or delete from an
// older read is refused (empty: not checked).
inline QString ConsultVersion;
inline QString RaoYn, RaoYnChoice;
inline QString SmsMode;
inline QString CardTerminalId;
inline QString SmsMessageText, SmsFacilityName;

} // namespace shared

// The application's title, the caption of every message box.
inline const QString AppTitle = QStringLiteral("예약 관리");
