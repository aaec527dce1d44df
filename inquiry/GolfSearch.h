#pragma once

#include <QString>

namespace db
{
class Query;
}

namespace widgets
{
class CodeCombo;
}

namespace inquiry
{

// Which item of a common code marks the rows a box offers.
enum class CodeItem { Item1, Item2, Item10 };

// "전체" (no filter), then the details of the head whose item is 'Y', the
// code or the name shown. A failure is shown as the screens show it.
void fillCodeBox(widgets::CodeCombo *box, const QString &head, CodeItem item, bool showCodes);
// "전체", then the hotels this system runs (business places of type '10').
void fillHotelBox(widgets::CodeCombo *box);
// "전체", then the room types the hotel offers (details of head "DA009").
void fillRoomTypeBox(widgets::CodeCombo *box, const QString &upjangCode);

// The golf reservation lists' common FROM part: a reservation is listed when
// its day has a calendar row, its tee time a slot (tested with EXISTS, so a
// time laid out in two parts still gives one row), its last editor a user
// row and its codes their names. ":crlf" is bound by bindGolfList.
QString golfListFrom();
void bindGolfList(db::Query &query);
// Columns over golfListFrom: USE_AMT the fee per person of the day kind and
// the slot's part; PARTNER the companions; H_RSV_INFO the member's hotel
// stay on the play date.
QString golfFeeColumn();
QString golfCompanyColumns();

} // namespace inquiry
