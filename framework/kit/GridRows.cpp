#include "framework/kit/GridRows.h"

#include "platform/widgets/Grid.h"

#include <QEvent>
#include <QHeaderView>

namespace framework
{

namespace
{

// Measured on every resize: what the grid draws besides its rows (frame,
// titles, footer, scroll bar) is only known once it is laid out.
class RowsKept : public QObject
{
public:
    RowsKept(widgets::Grid *grid, int rows) : QObject(grid), m_grid(grid), m_rows(rows) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_grid && (type == QEvent::Resize || type == QEvent::Show || type == QEvent::FontChange ||
                                  type == QEvent::StyleChange))
            keep();
        return false;
    }

private:
    void keep()
    {
        const int chrome = m_grid->height() - m_grid->viewport()->height();
        const int wanted = chrome + m_rows * m_grid->verticalHeader()->defaultSectionSize();
        if (chrome > 0 && m_grid->minimumHeight() != wanted) m_grid->setMinimumHeight(wanted);
    }

    widgets::Grid *m_grid;
    int m_rows;
};

} // namespace

void keepRows(widgets::Grid *grid, int rows)
{
    grid->installEventFilter(new RowsKept(grid, rows));
}

} // namespace framework
