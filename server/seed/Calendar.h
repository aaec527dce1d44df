#pragma once

#include "platform/db/Database.h"
#include "server/BulkInsert.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace server::seeds
{

// "calendar": hotel and golf day calendars, room inventory, tee-off slots of
// every day and the price table, for this year and the next (by the
// server's clock).
void seedCalendar(db::Database &db);
// "members": invented members, memberships, dealers, zip codes, guest types
// per place and the card-prefix table; personal columns enciphered.
void seedMembers(db::Database &db);
// "reservations": the demo members' reservations, stays, entitlements and the
// codes and rooms the reservation entry reads; after "calendar" and "members".
void seedReservations(db::Database &db);
// "demo": the demo database's business around today (bookings, money,
// waiting lists, a weekend round and lottery rounds run through the
// stand-ins, messages, codes the lists read); after every other set.
void seedDemo(db::Database &db);
// An invented identity number that passes the desk's check: the twelve
// digits given (a dash kept) and their check digit.
QString withCheckDigit(const QString &twelve);
// The common codes both sets rely on; safe to run more than once.
void seedCodes(db::Database &db);

// The bulk writer moved down to server/ so stand-ins use it too.
using server::BulkInsert;

} // namespace server::seeds
