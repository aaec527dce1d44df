#pragma once

#include "framework/lookups/MemberField.h"

#include <QString>
#include <QStringList>

namespace db
{
class Database;
class Query;
} // namespace db
namespace widgets
{
class CodeCombo;
class Grid;
} // namespace widgets

// What the members' usage screens share: the membership periods, the member
// field's style and the usage summary table.
namespace setup::usage
{

// The periods of a code head ("C0018", "C0038"), newest first, with their
// first and last day.
struct Periods {
    QStringList codes, names, firsts, lasts;
    QString firstOf(const QString &code) const { return firsts.value(codes.indexOf(code)); }
    QString lastOf(const QString &code) const { return lasts.value(codes.indexOf(code)); }
};
// Fills the combo (names shown, codes kept) and selects `current`.
Periods loadPeriods(const QString &head, widgets::CodeCombo *combo, const QString &current);

// The usage screens' member field: a change of its text forgets the member,
// a member without a main member counts for itself, the button is out of the
// tab chain and searches the text last confirmed in the field.
inline framework::MemberFieldStyle usageMember(bool showMainNumber = false, const char *edit = "wedMember",
                                               const char *label = "wlbMember", const char *button = "sbtMember")
{
    return {.nameWidth = 120,
            .forgetWhenChanged = true,
            .showMainNumber = showMainNumber,
            .ownAsMain = true,
            .buttonSkipped = true,
            .rememberFound = true,
            .edit = edit,
            .label = label,
            .button = button};
}

// The usage summary: 6 x 6 cells, a label column, the total and the four
// kinds of day.
void buildSummaryGrid(widgets::Grid *grid);
// Runs the summary procedure for the member's own number and the period
// and puts output 6r + c into cell (r, c); the grid shows only when cell
// (0, 0) is filled. A failure clears and hides the grid and is shown.
void fillSummary(widgets::Grid *grid, db::Database &db, const QString &procName, const QString &memberNo,
                 const QString &annual);

// A list whose statement ends with its default order: a title sort takes
// the place of that order (the base adds its own order line after it).
void dropDefaultOrder(db::Query &query, const QString &defaultOrder);

// "yyyy-mm-dd" and the weekday name of a yyyymmdd day.
QString dayText(const QString &date8);

} // namespace setup::usage
