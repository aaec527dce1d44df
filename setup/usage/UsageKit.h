#pragma once

#include <QString>
#include <QStringList>

class QToolButton;
class QWidget;

namespace db
{
class Database;
class Query;
} // namespace db
namespace widgets
{
class CodeCombo;
class Edit;
class Grid;
class Label;
} // namespace widgets

// What the members' usage screens share: the membership periods, the member
// field and the usage summary table.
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

// A member field: the typed text, the name found beside it and the button
// that forces the popup with the text last confirmed.
class MemberField
{
public:
    widgets::Edit *wedMember = nullptr;
    widgets::Label *wlbMember = nullptr;
    QToolButton *sbtMember = nullptr;
    QString MemberNo;     // the member's own number
    QString MainMemberNo; // its main member's number

    void build(QWidget *panel, const char *edit, const char *label, const char *button);
    // Typing forgets the member found.
    void typed();
    // Leaving the field while no name is shown looks its text up without a popup.
    void left();
    // The button: the remembered text, popup forced.
    void forced() { lookup(m_search, true); }
    bool found() const;
    // What a found member puts into the field: its own number by default.
    bool showMainNumber = false;

private:
    void lookup(const QString &search, bool force);
    QString m_search;
};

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
