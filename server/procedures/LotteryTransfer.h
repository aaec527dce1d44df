#pragma once

#include "platform/db/StoredProc.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace server::procedures
{

// The transfer's statement that writes the nights of the won wishes, once the
// work tables hold them (values :L the round, :MENU the room menu code, :EMP,
// :NOW and :IP the stamp): the benchmark prints its plan.
QString lotteryTransferNightsSql();

// Makes the reservations of the round's won wishes for which `wishes` holds
// (a condition over the wish D, with its bound values) as the transfer makes
// them: nights, rooms of the members' stock, history, usage days and a
// deposit request due a week after askedOn (yyyymmdd; today when empty).
// Refuses by name a stay without rooms, a calendar row or a rate; returns
// how many were made.
int bookLotteryWishes(db::ProcCall &call, qint64 lot, const QString &wishes,
                      const QList<std::pair<QString, QVariant>> &params, const QString &askedOn);

} // namespace server::procedures
