#pragma once

#include "platform/db/Database.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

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
// A reservation cancelled by the entry's own cancel (hotel, golf), which gives
// back its rooms or tee time in the caller's transaction; inputs as above,
// ARSV_NO naming it and the canceller as applicant.
BookingAnswer cancelHotelReservation(db::Database &db, const QHash<QString, QString> &inputs);
BookingAnswer cancelGolfReservation(db::Database &db, const QHash<QString, QString> &inputs);
// The inventory row a night's rooms were taken from.
struct TakenRow {
    QString view, exclusive;
};
// The rooms a stay wants of the inventory: of the named view and exclusive
// code when both are given, else of the first row of the type, by view, of
// the named stock (the members' "01" when none is named) each night that
// still has them. A night in `held` (yyyymmdd) is offered its own row first:
// a change keeps each night where it was taken.
struct RoomsWanted {
    QString upjang, roomType, view, exclusive;
    int rooms = 0;
    QHash<QString, TakenRow> held = {};
};
// Takes the rooms of every night (yyyymmdd, in order) as every booking does,
// checking and taking in one conditional statement per row; a night short of
// rooms refuses ("2005", naming it) with nothing taken. The caller has
// locked the rows in the lock order; the rows taken come back night by night.
QList<TakenRow> takeInventoryRooms(db::Database &db, const RoomsWanted &want, const QStringList &dates);
// The rooms many stays want at once, one row per night and room type of a
// work table (USE_DATE, UPJANG_CODE, ROOM_TYPE, DEMAND_CNT, and ROOM_VIEW and
// EXCLUSIVE_CODE, which the take fills): the rows for which `where` holds,
// written over the table's own name, with its bound values; the stock
// (exclusive code) they are taken from, the members' "01" when none is
// named; rows of it for which `preferred` holds (a condition over the
// inventory row S and the demand row) are offered first.
struct RoomsDemand {
    QString table, where;
    QList<std::pair<QString, QVariant>> params;
    QString exclusive;
    QString preferred = {};
};
// Takes the rooms of every demand row as takeInventoryRooms takes a stay's:
// the first inventory row of the demand's stock, by view, that has them all, noted
// on the demand row, then all of them in one conditional statement after the
// rows are locked in key order. A night short of rooms refuses ("2005", naming
// it) with nothing taken; false when a row was sold meanwhile, and then
// nothing is taken either once the caller undoes its work.
bool takeInventoryDemand(db::Database &db, const RoomsDemand &demand);
// One night's rooms wanted of a place and room type.
struct NightRooms {
    QString date, upjang, roomType;
    qint64 rooms = 0;
};
// The rooms left in each view of one stock, night by night, read once for a
// set of nights: a stay (or stays joined by their nights) stays in one view
// where one view has the rooms of all its nights.
class ViewsLeft
{
public:
    // The inventory rows CX020MS S of `stock` (the members' "01" when empty)
    // that `rows` names: a join and a WHERE condition over S, with its bound values.
    ViewsLeft(db::Database &db, const QString &rows, const QList<std::pair<QString, QVariant>> &params,
              const QString &stock = {});
    // The first view, in view order, with the rooms of every night; empty
    // when none has them all.
    QString wholeView(const QList<NightRooms> &nights) const;

private:
    QHash<QString, QMap<QString, qint64>> m_left; // date|place|type -> view -> rooms left
};
// The stock a member's ordinary booking sells from, as the entry chooses it:
// the members' ("01"), or the corporate one ("03") for a member of a
// corporate account that holds rooms.
QString memberStockCode(db::Database &db, const QString &memberNo);
// The first view of a room type, as the entry's view list offers it; empty
// when the type has none.
QString firstRoomView(db::Database &db, const QString &upjang, const QString &roomType);

// "Rooms left" of an inventory row CX020MS (alias `alias`), as the save and
// the availability check count them.
QString inventoryLeftRoomsSql(const QString &alias);

} // namespace server::procedures
