#pragma once

#include "platform/widgets/Grid.h"

#include <type_traits>

namespace widgets
{

// A scoped enum naming a grid's columns by position.
template <typename E>
concept ColumnEnum =
    std::is_enum_v<E> && !std::is_convertible_v<E, int> && std::is_same_v<std::underlying_type_t<E>, int>;

// A grid seen through the one enum that names its columns. Every member that
// takes a column takes only that enum: a column of another grid, a bare
// number or an unscoped enum does not compile, so a same-named constant can
// never pick another column. Fields named by text pass through unchanged.
// The view holds no state of its own beyond the grid it looks at.
template <ColumnEnum E> class TypedGrid
{
public:
    TypedGrid() = default;
    explicit TypedGrid(Grid *grid) : m_grid(grid) {}

    Grid *grid() const { return m_grid; }
    int rowCount() const { return m_grid->rowCount(); }

    // The grid's own int columns (signals, generic helpers) meet the enum here.
    static constexpr int index(E col) { return static_cast<int>(col); }
    static constexpr E columnAt(int col) { return static_cast<E>(col); }

    // Cells.
    QVariant value(int row, E col) const { return m_grid->value(row, index(col)); }
    QVariant value(int row, const QString &field) const { return m_grid->value(row, field); }
    QVariant value(int row, int col) const = delete;
    QString text(int row, E col) const { return m_grid->text(row, index(col)); }
    QString text(int row, const QString &field) const { return m_grid->text(row, field); }
    QString text(int row, int col) const = delete;
    QString displayText(int row, E col) const { return m_grid->displayText(row, index(col)); }
    void setValue(int row, E col, const QVariant &v) const { m_grid->setValue(row, index(col), v); }
    void setValue(int row, const QString &field, const QVariant &v) const { m_grid->setValue(row, field, v); }
    void setValue(int row, int col, const QVariant &v) const = delete;
    bool isChecked(int row, E col) const { return m_grid->gridModel()->isChecked(row, index(col)); }
    QModelIndex modelIndex(int row, E col) const { return m_grid->model()->index(row, index(col)); }

    // Columns.
    const GridColumn &column(E col) const { return m_grid->column(index(col)); }
    void setColumn(E col, const GridColumn &column) const { m_grid->gridModel()->setColumn(index(col), column); }
    void setColumnWidth(E col, int width) const { m_grid->setColumnWidth(index(col), width); }
    int columnWidth(E col) const { return m_grid->columnWidth(index(col)); }
    void setColumnHidden(E col, bool hide) const { m_grid->setColumnHidden(index(col), hide); }
    bool isColumnHidden(E col) const { return m_grid->isColumnHidden(index(col)); }
    void setColumnVisible(E col, bool visible) const { m_grid->setColumnVisible(index(col), visible); }
    bool isColumnVisible(E col) const { return m_grid->isColumnVisible(index(col)); }
    void setSortMark(E col, SortMark mark) const { m_grid->setSortMark(index(col), mark); }
    void sortByColumn(E col, Qt::SortOrder order) const { m_grid->sortByColumn(index(col), order); }

    // Current cell.
    E currentColumn() const { return columnAt(m_grid->currentColumn()); }
    void setCurrentColumn(E col) const { m_grid->setCurrentColumn(index(col)); }
    void setCurrentCell(int row, E col) const { m_grid->setCurrentCell(row, index(col)); }

    // Footer and look.
    void setFooterText(E col, const QString &text) const { m_grid->setFooterText(index(col), text); }
    QString footerText(E col) const { return m_grid->footerText(index(col)); }
    QColor cellColour(int row, E col) const { return m_grid->cellColour(row, index(col)); }
    bool cellBold(int row, E col) const { return m_grid->cellBold(row, index(col)); }

private:
    Grid *m_grid = nullptr;
};

} // namespace widgets
