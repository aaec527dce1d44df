#pragma once

#include "platform/db/Database.h"

#include <QHash>
#include <QString>

namespace server::procedures
{

// Registers the hotel reservation save under `name`. Without `options` the
// call has no point, guest-type-over or condo-village parameter.
void addHotelSave(const QString &name, bool options);

// What a reservation save answered: "0000" with the new number, or its refusal.
struct BookingAnswer {
    QString code, message, rsvNo;
    bool accepted() const { return code == QLatin1String("0000"); }
};

// A new hotel reservation made by the entry's own save (PR_CAI010_01), inside
// the caller's transaction; the inputs by parameter name.
BookingAnswer createHotelReservation(db::Database &db, const QHash<QString, QString> &inputs);
// A new golf reservation made by the golf booking's save (PR_CAI020_01).
BookingAnswer createGolfReservation(db::Database &db, const QHash<QString, QString> &inputs);
// "Rooms left" of an inventory row CX020MS (alias `alias`), as the save and
// the availability check count them.
QString inventoryLeftRoomsSql(const QString &alias);

} // namespace server::procedures
