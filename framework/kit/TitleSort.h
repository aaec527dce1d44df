#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace db
{
class Query;
}
namespace widgets
{
class Grid;
}

namespace framework
{

// The ORDER BY slot of a list's statement: its last line, as this slot last
// wrote it. A statement the screen has set anew since keeps its own last
// line: the slot goes on a new line after it.
class OrderSlot
{
public:
    // blank: what the slot line holds while no order is set.
    OrderSlot(db::Query &query, QString blank);

    void prepare();
    // An empty text puts the blank back.
    void set(const QString &text);
    // What the slot holds while no order is set, from the next prepare() on: a
    // statement's own order, so a title sort replaces it instead of adding a second.
    void setBlank(const QString &blank) { m_blank = blank; }
    const QString &blank() const { return m_blank; }

private:
    db::Query &m_query;
    QString m_blank;
    QString m_sqlWithSlot;
};

// The ORDER BY term of a column's field: its name when that is a plain
// identifier, else its 1-based position (position < 0: the column's).
QString orderTerm(const QString &field, int position, int column);

// The slot text for the order items: empty when there are none.
QString orderClause(const QStringList &sortFields);

// A screen's three parallel sort lists: order items, shown items, columns.
struct SortLists {
    QStringList &fields;
    QStringList &titles;
    QStringList &columns;
};

// What a turned direction does to the column's shown item.
enum class TurnedTitle { Kept, Replaced };

// A click on a grid column's title: refuses a fourth sorted column, asks the
// direction in the sort popup, sets the column's mark and updates the lists
// (term gives the column's order term). Returns true when the popup was
// confirmed: the caller then writes the order and reads the rows again.
bool chooseColumnSort(widgets::Grid &grid, int column, const SortLists &lists, TurnedTitle turned,
                      const std::function<QString()> &term);

} // namespace framework
