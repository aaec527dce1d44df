#pragma once

#include <QStringList>

#include <array>

namespace db
{
class StoredProc;
} // namespace db

namespace widgets
{
class Grid;
} // namespace widgets

// What the rate and user screens share.
namespace setup::rates
{

// A price cell as whole won: blank or not a number counts as 0.
qint64 cellAmount(const widgets::Grid *grid, int row, int column);

// The split of a room charge that includes service charge and tax: net
// 100/121, service charge 10/121 and tax 11/121 of the price, unrounded.
struct RoomChargeSplit {
    double net = 0, vat = 0, tip = 0;
};
RoomChargeSplit splitRoomCharge(qint64 price);

// Green fees of a row derived from its 18-hole fee: index 0 is 17 holes down
// to index 16 for one hole, then index 17 the second 9-hole price [A0].
inline constexpr qint64 LowestGreenFee = 21120;
using GreenFees = std::array<double, 18>;
// False when the fee is refused (0 < fee < 21120).
bool deriveGreenFees(qint64 fee18, bool pricedInHundreds, GreenFees &fees);

// One menu price row as PR_JBI000_ALL takes it; parameters not named here
// are sent empty or 0.
struct MenuPrice {
    QString gubun = QStringLiteral("U");
    QString upjang, menuCode, item1, item2, item3, item4, item5;
    QString name, shortName, engName, gubunCode, typeCode1;
    double unit = 0, net = 0, vat = 0, tip = 0, excise = 0, edu = 0, village = 0;
};
// Sets every parameter of PR_JBI000_ALL on proc and runs it.
void saveMenuPrice(db::StoredProc &proc, const MenuPrice &price);

} // namespace setup::rates
