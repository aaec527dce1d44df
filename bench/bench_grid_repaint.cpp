// One full repaint of the list grid's viewport (50,000 rows loaded, scrolled
// into the middle, as the list screens set the grid up) against painting the
// same cells directly: background, lines and each cell's text at its margin.
// In processor time. Target: at most 2x.
#include "BenchGrid.h"
#include "BenchKit.h"
#include "platform/widgets/Grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    constexpr int Rows = 50000;
    constexpr int Margin = 4;
    widgets::Grid grid;
    grid.setColumns(bench::listColumns());
    QList<QVariantList> rows;
    rows.reserve(Rows);
    for (int i = 0; i < Rows; ++i)
        rows << bench::listRow(i);
    grid.setRows(rows);
    grid.setEditable(false);
    grid.setLineColour(QColor(0xC0, 0xC0, 0xC0));
    grid.setSelectionColours(grid.palette().color(QPalette::Button), Qt::black);
    grid.setCellTextMargin(Margin);
    grid.resize(1600, 900);
    grid.show();
    QApplication::processEvents();
    grid.setCurrentCell(Rows / 2, 0);
    grid.scrollTo(grid.gridModel()->index(Rows / 2, 0));
    QApplication::processEvents();

    QWidget *viewport = grid.viewport();
    QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);

    // The cells in view, found once: the floor only paints.
    struct Cell {
        QRect rect;
        QString text;
        int alignment;
    };
    std::vector<Cell> cells;
    const int firstRow = grid.rowAt(0);
    int lastRow = grid.rowAt(viewport->height() - 1);
    if (lastRow < 0) lastRow = Rows - 1;
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = 0; c < bench::ListColumns; ++c) {
            const QRect rect = grid.visualRect(grid.gridModel()->index(r, c));
            if (!rect.intersects(viewport->rect())) continue;
            cells.push_back({rect, grid.displayText(r, c), int(grid.column(c).alignment)});
        }
    const QColor line(0xC0, 0xC0, 0xC0);

    const bench::Figures f = bench::timeBoth(
        [&] {
            QPainter p(&image);
            p.setFont(grid.font());
            p.fillRect(image.rect(), grid.palette().color(QPalette::Base));
            p.setPen(grid.palette().color(QPalette::Text));
            for (const Cell &cell : cells) {
                const QRect room = (cell.alignment & Qt::AlignRight) ? cell.rect.adjusted(0, 0, -Margin, 0)
                                                                     : cell.rect.adjusted(Margin, 0, 0, 0);
                p.drawText(room, cell.alignment, cell.text);
            }
            p.setPen(line);
            for (const Cell &cell : cells) {
                p.drawLine(cell.rect.topRight(), cell.rect.bottomRight());
                p.drawLine(cell.rect.bottomLeft(), cell.rect.bottomRight());
            }
        },
        [&] { viewport->render(&image); }, 15, {}, bench::Clock::Cpu);
    bench::report("repaint of one full viewport", "-", f, 2.0);
    std::printf("%-44s %zu cells in view\n", "", cells.size());
    return 0;
}
