#pragma once

#include <QString>

namespace db
{
class Query;
}

namespace inquiry
{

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
