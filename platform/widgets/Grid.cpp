/*
 * A table view that shows a GridModel, fills in its model lazily and can lay a record out over
 * several lines, with a footer row under the cells. Until attachModel runs (on the first Show, or
 * from any accessor that needs the model), the view has no model. Attaching swaps in GroupHeader
 * for titles, IndicatorHeader for rows and GridDelegate for cells, and only then are columns laid
 * out. placeLines maps each column to a line and to the first-line column it is drawn inside;
 * visualRect, indexAt, isIndexHidden, moveCursor and both paint paths use that map. Edits are
 * tracked by row key in m_dirtyRow: leaving the row, changing another row or post() emits
 * rowPosted once for it.
 */
#include "platform/widgets/Grid.h"

#include "platform/widgets/EditColours.h"
#include "platform/widgets/Scale.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace widgets
{

namespace
{
// Minimum width of the row header that holds the current-row mark; installParts copies it onto the
// IndicatorHeader, and setFooterTitle may only raise it.
constexpr int IndicatorWidth = 30;
// Height of the footer strip, which placeFooter reserves as the viewport's bottom margin.
constexpr int FooterHeight = 20;
} // namespace

// Titles, with a band for column groups above the titles of grouped columns.
class GroupHeader : public QHeaderView
{
public:
    // The grid pointer is kept to ask for recordLines and columnUnder, which decide the height and
    // what each line of a title shows.
    explicit GroupHeader(Grid *grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid) {}

    // Set in mousePressEvent before the base handler runs, so onTitleClicked, reached through
    // sectionClicked, reads the line of this same press.
    int pressedLine = 0; // the line of the titles last pressed

    // The header shows the model the grid attaches, so the cast holds once attached; before that
    // model() can be null, hence the null checks on its result.
    GridModel *gridModel() const { return static_cast<GridModel *>(model()); }

    // Qt measures every title again after any column is resized or shown;
    // the size depends only on the titles, which are shown, the font and the
    // style (the model gives no fonts, icons or sizes for titles).
    QSize sizeHint() const override
    {
        // The shown state and the titles are gathered on every call and compared with the cached
        // ones, so Qt's costly measuring of every section runs only when one of them differs.
        const int sections = count();
        QList<bool> hidden(sections);
        QStringList titles;
        titles.reserve(sections);
        for (int i = 0; i < sections; ++i) {
            hidden[i] = isSectionHidden(i);
            titles << model()->headerData(i, orientation(), Qt::DisplayRole).toString();
        }
        if (!m_hint.isValid() || hidden != m_hidden || titles != m_titles) {
            m_hint = QHeaderView::sizeHint();
            m_hidden = hidden;
            m_titles = titles;
        }
        QSize size = m_hint;
        // The cached height is for one line of titles. For example, a measured height of 20
        // becomes 60 for three record lines, or 40 for a single line with column groups, where the
        // band sits above the titles.
        if (m_grid->recordLines() > 1)
            size.setHeight(size.height() * m_grid->recordLines());
        else if (gridModel() && gridModel()->hasColumnGroups())
            size.setHeight(size.height() * 2);
        return size;
    }

protected:
    void changeEvent(QEvent *event) override
    {
        // The titles and shown columns may be the same while the font or style has changed, so the
        // cache is dropped here to make the next sizeHint measure again.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) m_hint = QSize();
        QHeaderView::changeEvent(event);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        const int lines = m_grid->recordLines();
        pressedLine = height() > 0 ? std::clamp(int(event->position().y()) * lines / height(), 0, lines - 1) : 0;
        QHeaderView::mousePressEvent(event);
    }

    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        if (m_grid->recordLines() > 1) {
            paintLines(painter, rect, logicalIndex);
            return;
        }
        GridModel *m = gridModel();
        // No column groups, or a section beyond the model's columns: the plain title fills the
        // whole section.
        if (!m || !m->hasColumnGroups() || logicalIndex >= m->columnCount()) {
            QHeaderView::paintSection(painter, rect, logicalIndex);
            return;
        }
        const QString group = m->column(logicalIndex).groupTitle;
        if (group.isEmpty()) {
            QHeaderView::paintSection(painter, rect, logicalIndex);
            return;
        }
        // The title takes the lower half of the section and the group band the upper half; save
        // and restore keep the base painter's changes out of the band drawing.
        const int band = rect.height() / 2;
        painter->save();
        QHeaderView::paintSection(painter, rect.adjusted(0, band, 0, 0), logicalIndex);
        painter->restore();

        // The band spans the neighbours (in shown order) of the same group,
        // across hidden columns of that group.
        int first = visualIndex(logicalIndex), last = first;
        // Walks visual positions from `from` in the direction of `step`, skipping hidden columns
        // of the same group. It returns the next shown one, or -1 at the edge or at the first
        // column of another group.
        auto nextShown = [&](int from, int step) {
            for (int visual = from + step; visual >= 0 && visual < count(); visual += step) {
                const int logical = this->logicalIndex(visual);
                if (logical < 0 || m->column(logical).groupTitle != group) return -1;
                if (!isSectionHidden(logical)) return visual;
            }
            return -1;
        };
        // Widens [first, last] one shown neighbour at a time until neither side finds another
        // column of the group.
        for (int v = nextShown(first, -1); v >= 0; v = nextShown(first, -1))
            first = v;
        for (int v = nextShown(last, 1); v >= 0; v = nextShown(last, 1))
            last = v;
        // The span covers the whole group in viewport coordinates. Each section draws it clipped
        // to its own top half, so the shown sections of a group make one continuous band with the
        // title in its middle.
        const int left = sectionViewportPosition(this->logicalIndex(first));
        const int right = sectionViewportPosition(this->logicalIndex(last)) + sectionSize(this->logicalIndex(last));
        const QRect span(left, rect.top(), right - left, band);

        painter->save();
        painter->setClipRect(rect.intersected(QRect(rect.left(), rect.top(), rect.width(), band)));
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = span;
        opt.section = logicalIndex;
        opt.text = group;
        opt.textAlignment = Qt::AlignCenter;
        opt.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_Header, &opt, painter, this);
        painter->restore();
    }

private:
    // One title a line, each over the column drawn on that line.
    void paintLines(QPainter *painter, const QRect &rect, int logicalIndex) const
    {
        // Splits the section into equal bands and gives the remainder to the last: a height of 50
        // over 3 lines gives 16, 16 and 18.
        const int lines = m_grid->recordLines();
        const int band = rect.height() / lines;
        for (int line = 0; line < lines; ++line) {
            const QRect place(rect.left(), rect.top() + line * band, rect.width(),
                              line == lines - 1 ? rect.height() - line * band : band);
            // A line with no column under this slot still gets an empty title frame, so the header
            // stays tiled.
            const int col = m_grid->columnUnder(logicalIndex, line);
            QStyleOptionHeader opt;
            initStyleOption(&opt);
            // Fills in the title and its other per-section look from the column drawn on this
            // line, not from the slot's own column.
            if (col >= 0) initStyleOptionForIndex(&opt, col);
            if (col < 0) opt.text.clear();
            opt.rect = place;
            painter->save();
            painter->setClipRect(place);
            style()->drawControl(QStyle::CE_Header, &opt, painter, this);
            painter->restore();
        }
    }

    Grid *m_grid;
    // Cached by the const sizeHint; cleared on font or style change and replaced when the titles
    // or the shown set change.
    mutable QSize m_hint; // the titles' size as Qt measures it
    mutable QList<bool> m_hidden;
    mutable QStringList m_titles;
};

// The application's style, with the lines between cells in a colour of the grid's.
class LineColourStyle : public QProxyStyle
{
public:
    // An invalid colour leaves the grid lines to the base style.
    QColor colour;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // styleHint returns an int, so the colour goes back as its packed RGBA value.
        if (hint == SH_Table_GridLineColor && colour.isValid()) return int(colour.rgba());
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The indicator column: a mark at the current row.
class IndicatorHeader : public QHeaderView
{
public:
    // The grid pointer is needed to know the current row, the only section that carries the mark.
    explicit IndicatorHeader(Grid *grid) : QHeaderView(Qt::Vertical, grid), m_grid(grid) {}

    // The rows have no titles, so every section asks for the same size: one
    // is measured, not the hundred first and last rows of a long list.
    QSize sizeHint() const override
    {
        // Finds the first shown section; when every row is hidden (or there are none) the header
        // asks for no room.
        const int sections = count();
        int shown = 0;
        while (shown < sections && isSectionHidden(shown))
            ++shown;
        if (shown == sections) return QSize(0, 0);
        // One measurement stands for all rows until a font or style change clears it.
        if (!m_hint.isValid()) m_hint = sectionSizeFromContents(shown);
        return m_hint;
    }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) m_hint = QSize();
        QHeaderView::changeEvent(event);
    }

    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        painter->save();
        QHeaderView::paintSection(painter, rect, logicalIndex);
        painter->restore();
        // Only the current row gets the mark; Grid::currentChanged repaints the header's viewport
        // when the row changes.
        if (logicalIndex != m_grid->currentRow()) return;
        // A right-pointing triangle at most 8 pixels tall, and never taller than half the row,
        // centred in the section.
        const int h = std::min(8, rect.height() / 2);
        const QPoint c = rect.center();
        const QPolygon mark(
            {QPoint(c.x() - h / 2, c.y() - h / 2), QPoint(c.x() + h / 2, c.y()), QPoint(c.x() - h / 2, c.y() + h / 2)});
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(palette().color(QPalette::WindowText));
        painter->drawPolygon(mark);
        painter->restore();
    }

private:
    Grid *m_grid;
    mutable QSize m_hint; // of one untitled section, in the current font and style
};

// The footer row: a title under the indicator column, then one cell per
// shown column, kept under its column while the grid scrolls.
class GridFooter : public QWidget
{
public:
    // The footer paints its own background in the Button role, so setFooterColour changes it
    // through the palette.
    explicit GridFooter(Grid *grid) : QWidget(grid), m_grid(grid)
    {
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Button);
        // A fixed family at a pixel size, so the footer's text size does not follow the grid's
        // font.
        QFont f(QStringLiteral("굴림"));
        f.setPixelSize(12);
        setFont(f);
    }

    // One text per model column, by logical index; recalcFooters and setFooterText write them.
    // indicatorWidth is set by placeFooter to the row header's width.
    QString title;
    QStringList texts;
    int indicatorWidth = 0;
    // The last title measured and its width: a list sets the same counter title on every search.
    QString measured;
    int measuredWidth = 0;

    // The cell sits under its column's section, offset by the indicator width;
    // sectionViewportPosition follows horizontal scrolling. Hidden or unknown columns give an
    // empty rect, which paintEvent skips.
    QRect cellRect(int col) const
    {
        const QHeaderView *header = m_grid->m_header;
        if (!header || col < 0 || col >= header->count() || header->isSectionHidden(col)) return {};
        return {indicatorWidth + header->sectionViewportPosition(col), 0, header->sectionSize(col), height()};
    }

protected:
    void changeEvent(QEvent *event) override
    {
        // The measured title width belongs to the old font, so the next setFooterTitle measures
        // again.
        if (event->type() == QEvent::FontChange) measured.clear();
        QWidget::changeEvent(event);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // The title starts 2 pixels in and is not clipped, so a longer title can run past the
        // indicator area.
        const QRect titleRect(0, 0, indicatorWidth, height());
        p.setPen(Qt::black);
        p.drawText(titleRect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextDontClip, title);
        // Clipping after the title keeps cells scrolled to the left from painting over the title
        // area.
        p.setClipRect(indicatorWidth, 0, width() - indicatorWidth, height());
        for (int col = 0; col < texts.size(); ++col) {
            const QRect cell = cellRect(col);
            if (cell.isEmpty()) continue;
            const FooterCellLook &look = m_grid->column(col).footerLook;
            if (look.colour.isValid()) p.fillRect(cell, look.colour);
            paintEdge(p, cell, look.style);
            // Cells without their own text colour are drawn in blue.
            p.setPen(look.textColour.isValid() ? look.textColour : QColor(Qt::blue));
            Qt::Alignment horizontal = look.alignment & Qt::AlignHorizontal_Mask;
            // A look with no horizontal alignment takes the column's, so footer figures line up
            // with the cells above.
            if (!horizontal) horizontal = m_grid->column(col).alignment & Qt::AlignHorizontal_Mask;
            const QRect room = cell.marginsRemoved(look.margins);
            p.drawText(room, int(horizontal | Qt::AlignVCenter), texts.at(col));
        }
    }

private:
    // Draws the edge of one footer cell in the given style; Flat draws none.
    void paintEdge(QPainter &p, const QRect &cell, FooterCellStyle style) const
    {
        const QRect r = cell;
        switch (style) {
        case FooterCellStyle::Flat:
            return;
        case FooterCellStyle::Framed:
            p.setPen(m_grid->lineColour());
            // With a one-pixel pen drawRect reaches one pixel further right and down than the
            // rect, so it is shrunk by one to stay inside the cell.
            p.drawRect(r.adjusted(0, 0, -1, -1)); // the outline covers the cell's last pixels
            return;
        case FooterCellStyle::Raised:
        case FooterCellStyle::Sunken: {
            // Raised draws light top and left edges with dark bottom and right edges; Sunken swaps
            // the two colours.
            const bool raised = style == FooterCellStyle::Raised;
            const QColor light = palette().color(QPalette::Light);
            const QColor dark = palette().color(QPalette::Dark);
            p.setPen(raised ? light : dark);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(raised ? dark : light);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
            return;
        }
        }
    }

private:
    Grid *m_grid;
};

namespace
{

class GridDelegate : public QStyledItemDelegate
{
public:
    // The grid pointer supplies the line layout, the style, the selection and the text margin used
    // while painting.
    explicit GridDelegate(Grid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    // Set by Grid::setCellColour, setCellTextColour and setCellBold, called with (row, column); an
    // empty function leaves the default look.
    std::function<QColor(int, int)> background;
    std::function<QColor(int, int)> foreground;
    std::function<bool(int, int)> bold;

    // Tick boxes sit in the middle of their cell, and a click anywhere in the
    // cell (or Space) ticks, as the screens' check columns always did.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // A record of several lines is painted band by band; otherwise the cell is painted whole.
        if (m_grid->recordLines() > 1)
            paintLines(painter, option, index);
        else
            paintCell(painter, option, index);
    }

    void paintCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        // Plain cells go through the margin painter, falling back to the base paint when the grid
        // has no text margin.
        if (!isCheckCell(index)) {
            if (!paintWithMargin(painter, option, index)) QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The check state is read before the indicator feature is removed, so the style draws the
        // cell's background without Qt's own box and the box is drawn again in the middle.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QVariant state = opt.checkState;
        opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        QStyle *style = m_grid->style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, m_grid);
        QStyleOptionViewItem box = opt;
        const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth, &opt, m_grid),
                         style->pixelMetric(QStyle::PM_IndicatorHeight, &opt, m_grid));
        box.rect = QStyle::alignedRect(opt.direction, Qt::AlignCenter, size, opt.rect);
        // Focus belongs to the cell, so the box is drawn without a focus frame of its own.
        box.state = box.state & ~QStyle::State_HasFocus;
        box.state |= state.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, m_grid);
    }

    // On a check column the whole cell acts as the tick box: presses and double clicks of the left
    // button are taken so they start no edit, and the tick flips on a release inside the cell or
    // on Space or Select.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        if (!isCheckCell(index)) return QStyledItemDelegate::editorEvent(event, model, option, index);
        // A check column that is not user-checkable takes no click or key at all.
        if (!(model->flags(index) & Qt::ItemIsUserCheckable)) return false;
        bool toggle = false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        case QEvent::MouseButtonRelease:
            toggle = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
                     option.rect.contains(static_cast<QMouseEvent *>(event)->position().toPoint());
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            toggle = key == Qt::Key_Space || key == Qt::Key_Select;
            break;
        }
        default:
            return false;
        }
        if (!toggle) return false;
        const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        // Flips the state and reports whether the model took the change.
        return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

protected:
    // Colours and boldness come from the grid's callbacks for this row and column; an invalid
    // colour keeps what the base option set.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (background) {
            const QColor c = background(index.row(), index.column());
            if (c.isValid()) option->backgroundBrush = c;
        }
        if (foreground) {
            const QColor c = foreground(index.row(), index.column());
            if (c.isValid()) option->palette.setColor(QPalette::Text, c);
        }
        if (bold && bold(index.row(), index.column())) {
            option->font.setBold(true);
            // The font metrics are rebuilt from the bold font, so elision and measuring match what
            // is drawn.
            option->fontMetrics = QFontMetrics(option->font);
        }
    }

private:
    // The table paints the first line's cell over the record's whole height:
    // each line gets its part, the cells of later lines their own state.
    void paintLines(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        // The band of each line is cut from the record's rect as in GroupHeader::paintLines. A
        // place with no column gets the read-only fill. The option's selection and focus belong to
        // the slot's cell, so for other columns they are worked out again from that cell's own
        // index.
        const int lines = m_grid->recordLines();
        const QRect whole = option.rect;
        const int band = whole.height() / lines;
        const QModelIndex current = m_grid->currentIndex();
        for (int line = 0; line < lines; ++line) {
            QStyleOptionViewItem opt = option;
            opt.rect = QRect(whole.left(), whole.top() + line * band, whole.width(),
                             line == lines - 1 ? whole.height() - line * band : band);
            const int col = m_grid->columnUnder(index.column(), line);
            if (col < 0) {
                painter->fillRect(opt.rect, ReadOnlyColumnColour);
            } else if (col == index.column()) {
                paintCell(painter, opt, index);
            } else {
                const QModelIndex cell = index.siblingAtColumn(col);
                opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
                if (m_grid->selectionModel()->isSelected(cell)) opt.state |= QStyle::State_Selected;
                if (cell == current && m_grid->hasFocus()) opt.state |= QStyle::State_HasFocus;
                paintCell(painter, opt, cell);
            }
            // From the second line on, a line in the grid's line colour separates the bands, since
            // the table draws lines only between whole records.
            if (line > 0) {
                painter->save();
                painter->setPen(m_grid->lineColour());
                painter->drawLine(opt.rect.topLeft(), opt.rect.topRight());
                painter->restore();
            }
        }
    }

    // Text at the grid's margin from the edge it is aligned to; the style
    // paints the rest of the cell (background, selection, focus).
    bool paintWithMargin(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        // Returns false so the caller paints as Qt does when no margin is set.
        const int margin = m_grid->cellTextMargin();
        if (margin <= 0) return false;
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // The text is kept aside and removed from the option, so the style draws background,
        // selection and focus without text; the text is drawn below at the margin.
        const QString text = opt.text;
        opt.text.clear();
        // Selected or focused cells need the style's highlight; a plain cell only needs its
        // background.
        if (opt.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
            m_grid->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, m_grid);
        } else if (opt.backgroundBrush.style() != Qt::NoBrush) {
            // A plain cell is only its background, as the style would fill it.
            const QPointF origin = painter->brushOrigin();
            painter->setBrushOrigin(opt.rect.topLeft());
            painter->fillRect(opt.rect, opt.backgroundBrush);
            painter->setBrushOrigin(origin);
        }
        QRect room = opt.rect;
        const Qt::Alignment align = opt.displayAlignment;
        // The margin comes off the side the text is aligned to. With margin 4 and a right-aligned
        // cell spanning x 0 to 99, the text ends at 95. Centred text keeps the whole width.
        if (align & Qt::AlignRight)
            room.setRight(room.right() - margin);
        else if (!(align & Qt::AlignHCenter))
            room.setLeft(room.left() + margin);
        // The pen comes from the colour group matching the cell's state, taking the highlighted
        // text colour when the cell is selected.
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                                : QPalette::Inactive;
        const bool selected = opt.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(room, int(align), opt.fontMetrics.elidedText(text, opt.textElideMode, room.width()));
        painter->restore();
        return true;
    }

    bool isCheckCell(const QModelIndex &index) const
    {
        // A check cell is a valid index in a model column flagged as a check column.
        return index.isValid() && index.column() < m_grid->columnCount() && m_grid->column(index.column()).checkColumn;
    }

    Grid *m_grid;
};

} // namespace

// The model is built now but given to the view only by attachModel, so columns and rows can be set
// up before the view lays anything out.
Grid::Grid(QWidget *parent) : QTableView(parent), m_model(new GridModel(this))
{
    m_delegate = new GridDelegate(this);
    m_footer = new GridFooter(this);
    m_footer->hide();

    // Until the view takes its model, Qt's own headers stand in and keep
    // what is set on them; the grid's own take it over then.
    QHeaderView *titles = QTableView::horizontalHeader();
    titles->setSectionsClickable(true);
    titles->setSectionsMovable(true);
    titles->setHighlightSections(false);
    titles->setSortIndicatorShown(false);
    QHeaderView *rows = QTableView::verticalHeader();
    rows->setMinimumWidth(IndicatorWidth);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // The default row height is per record; placeLines and setRowHeight scale it by the number of
    // lines.
    rows->setDefaultSectionSize(23);
    setVerticalScrollMode(ScrollPerPixel);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed | SelectedClicked);

    // Every cell change goes through onValueChanged, which tracks the row waiting to be posted.
    connect(m_model, &GridModel::valueChanged, this, &Grid::onValueChanged);
    connect(m_model, &GridModel::columnsChanged, this, [this] {
        // setColumns sets m_settingColumns and lays the columns out once itself, so each model
        // signal in between is ignored.
        if (!m_settingColumns) applyColumns();
    });
    // Rows arrive one by one while a list loads: recalculate once afterwards.
    auto rowsChanged = [this] {
        if (!m_autoFooters || !isFooterVisible() || m_footerPending) return;
        m_footerPending = true;
        QTimer::singleShot(0, this, [this] {
            if (m_footerPending) recalcFooters();
        });
    };
    connect(m_model, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this, rowsChanged] {
        // After a reset the old current row and the dirty row's key no longer mean anything, so
        // neither is posted nor reported as left.
        m_lastRow = -1;
        m_dirtyRow = -1;
        rowsChanged();
    });
}

Grid::~Grid()
{
    // The proxy style is still the widget's style, so the grid is handed back the application
    // style before the proxy is deleted.
    if (m_lineStyle) {
        setStyle(nullptr);
        delete m_lineStyle;
    }
}

void Grid::applyColumns()
{
    // The footer keeps one text per column; placeLines runs first because slotWidth and the hidden
    // state below depend on its map.
    const QList<GridColumn> &cols = m_model->columns();
    m_footer->texts.resize(cols.size());
    placeLines();
    // attachModel calls applyColumns again once the model is set.
    if (!m_attached) return; // the view takes the columns when it takes the model
    for (int i = 0; i < cols.size(); ++i) {
        // A later line's column is drawn inside the first line's column above it.
        QTableView::setColumnHidden(i, !cols.at(i).visible || m_lineOf.at(i) > 0);
        // Only sections still at the default width, or at zero, get the computed width, so widths
        // set by a user or by code stay.
        if (m_header->sectionSize(i) == m_header->defaultSectionSize() || m_header->sectionSize(i) == 0)
            QTableView::setColumnWidth(i, slotWidth(i));
    }
    // Grouping or the number of lines may change the titles' height, so the header is fitted
    // before the geometry is redone.
    fitHeaderHeight();
    updateGeometries();
    m_footer->update();
}

void Grid::setColumns(const QList<GridColumn> &columns)
{
    // Laid out once, after the widths are in (each pass redoes the geometry).
    m_settingColumns = true;
    m_model->setColumns(columns);
    m_settingColumns = false;
    placeLines();
    if (m_attached)
        for (int i = 0; i < columns.size(); ++i)
            QTableView::setColumnWidth(i, slotWidth(i));
    applyColumns();
}

int Grid::addColumn(const GridColumn &c)
{
    // The new column is placed on its line and given its width before applyColumns lays everything
    // out.
    const int col = m_model->addColumn(c);
    placeLines();
    if (m_attached) QTableView::setColumnWidth(col, slotWidth(col));
    applyColumns();
    return col;
}

void Grid::placeLines()
{
    const QList<GridColumn> &cols = m_model->columns();
    m_lineOf.fill(0, cols.size());
    m_slotOf.fill(-1, cols.size());
    int lines = 1;
    for (int i = 0; i < cols.size(); ++i) {
        const GridColumn &c = cols.at(i);
        m_lineOf[i] = std::max(0, c.line);
        if (m_lineOf[i] == 0) {
            m_slotOf[i] = i;
            continue;
        }
        const int above = m_model->columnIndex(c.under);
        if (above < 0 || cols.at(above).line > 0) continue; // nowhere to draw it
        m_slotOf[i] = above;
        // Only shown columns with a place raise the line count, so a hidden second-line column
        // does not make records taller.
        if (c.visible) lines = std::max(lines, m_lineOf[i] + 1);
    }
    // Keeps the height of one line: a default of 20 for 1 line becomes 20 / 1 * 2 = 40 for 2
    // lines, and 40 / 2 * 1 = 20 back again.
    if (lines == m_lines) return;
    // Each line keeps the height a row had.
    QHeaderView *rows = QTableView::verticalHeader();
    rows->setDefaultSectionSize(rows->defaultSectionSize() / m_lines * lines);
    m_lines = lines;
}

int Grid::slotWidth(int col) const
{
    int width = m_model->column(col).width;
    // A zero or negative designed width is passed through scaling only, so the column is not
    // widened to fit its title.
    if (width <= 0) return scaledWidth(width); // a column kept out of sight stays so
    int title = titleWidth(col);
    // A slot is as wide as the widest shown column drawn inside it, and as wide as the widest of
    // their titles.
    if (m_lines > 1)
        for (int i = 0; i < m_model->columnCount(); ++i)
            if (m_slotOf.value(i) == col && m_model->column(i).visible) {
                width = std::max(width, m_model->column(i).width);
                title = std::max(title, titleWidth(i));
            }
    // A designed width is for the designed font; a title stays whole in any.
    return std::max(scaledWidth(width), title);
}

// The widest line of a title that may hold several, plus the style's header margin on each side;
// an empty title needs no width.
int Grid::titleWidth(int col) const
{
    const QHeaderView *titles = QTableView::horizontalHeader();
    const QFontMetrics fm = titles->fontMetrics();
    int widest = 0;
    for (const QString &line : m_model->column(col).title.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest == 0 ? 0 : widest + 2 * titles->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titles);
}

void Grid::fitHeaderHeight()
{
    // Without a height set by setHeaderHeight the header sizes itself.
    if (m_headerHeight <= 0) return;
    QHeaderView *titles = QTableView::horizontalHeader();
    // Once attached, grouped or multi-line titles may need more than the set height and get it;
    // before that only the set height is known.
    const int height = m_attached ? std::max(m_headerHeight, titles->sizeHint().height()) : m_headerHeight;
    // Nothing is redone when the height is already fixed at that value, since each change lays out
    // the view again.
    if (titles->minimumHeight() == height && titles->maximumHeight() == height) return;
    titles->setMinimumHeight(height);
    titles->setMaximumHeight(height);
    updateGeometries();
}

int Grid::columnUnder(int col, int line) const
{
    if (col < 0 || col >= m_slotOf.size() || m_slotOf.at(col) != col) return -1;
    if (line == 0) return col;
    for (int i = 0; i < m_slotOf.size(); ++i)
        if (m_slotOf.at(i) == col && m_lineOf.at(i) == line && m_model->column(i).visible) return i;
    return -1;
}

// Maps a cell to the first-line cell of its record, whose section the table knows; a column with
// no place gives an invalid index.
QModelIndex Grid::slotIndex(const QModelIndex &index) const
{
    if (m_lines <= 1 || !index.isValid()) return index;
    const int slot = m_slotOf.value(index.column(), -1);
    return slot < 0 ? QModelIndex() : index.siblingAtColumn(slot);
}

QRect Grid::visualRect(const QModelIndex &index) const
{
    if (m_lines <= 1 || !index.isValid()) return QTableView::visualRect(index);
    const QRect whole = QTableView::visualRect(slotIndex(index));
    if (whole.isEmpty()) return whole;
    const int line = m_lineOf.value(index.column());
    const int band = whole.height() / m_lines;
    return {whole.left(), whole.top() + line * band, whole.width(),
            line == m_lines - 1 ? whole.height() - line * band : band};
}

QModelIndex Grid::indexAt(const QPoint &point) const
{
    const QModelIndex at = QTableView::indexAt(point);
    if (m_lines <= 1 || !at.isValid()) return at;
    const int height = std::max(1, rowHeight(at.row()));
    const int line = std::clamp((point.y() - rowViewportPosition(at.row())) * m_lines / height, 0, m_lines - 1);
    const int col = columnUnder(at.column(), line);
    return col < 0 ? at : at.siblingAtColumn(col); // an empty place: the record's first line
}

// Later-line columns have hidden sections, so scrolling goes to the slot's cell.
void Grid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    QTableView::scrollTo(slotIndex(index), hint);
}

// A later-line cell counts as shown while it has a place and is visible, although its section is
// hidden; otherwise the table would refuse it as current or selected.
bool Grid::isIndexHidden(const QModelIndex &index) const
{
    if (m_lines > 1 && index.isValid() && m_lineOf.value(index.column()) > 0)
        return m_slotOf.value(index.column(), -1) < 0 || !m_model->column(index.column()).visible;
    return QTableView::isIndexHidden(index);
}

// On a single-line grid Tab and Backtab stay on the current row. They skip hidden columns, and
// read-only ones while the grid is editable. At either end the cursor stays where it is.
QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if ((action == MoveNext || action == MovePrevious) && current.isValid() && m_lines <= 1) {
        // Tab keeps to the row being typed, to the cells that take input, and
        // stops at its ends: it never carries the typing into another row.
        const QList<int> shown = visibleColumnsInOrder();
        const int step = action == MoveNext ? 1 : -1;
        for (qsizetype at = shown.indexOf(current.column()) + step; at >= 0 && at < shown.size(); at += step) {
            const int col = shown.at(at);
            if (!QTableView::isColumnHidden(col) && !(isEditable() && m_model->column(col).readOnly))
                return current.siblingAtColumn(col);
        }
        return current;
    }
    // On a multi-line grid a cursor on the first line moves as the table moves it; only later
    // lines need the handling below.
    if (m_lines <= 1 || !current.isValid() || m_lineOf.value(current.column()) == 0)
        return QTableView::moveCursor(action, modifiers); // the first line's columns are the table's own
    const int line = m_lineOf.value(current.column());
    const int rows = m_model->rowCount();
    // A page is the number of whole rows the viewport holds, at least one.
    const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(current.row())));
    auto toRow = [&](int row) { return current.siblingAtRow(std::clamp(row, 0, rows - 1)); };
    // Along the line: the places of the first line, in the order shown.
    auto along = [&](int step) {
        QList<int> places;
        for (const int col : visibleColumnsInOrder())
            if (m_lineOf.value(col) == 0 && !QTableView::isColumnHidden(col)) places << col;
        for (qsizetype at = places.indexOf(m_slotOf.value(current.column())) + step; at >= 0 && at < places.size();
             at += step)
            if (const int col = columnUnder(places.at(at), line); col >= 0) return current.siblingAtColumn(col);
        return current;
    };
    switch (action) {
    case MoveUp:
        return toRow(current.row() - 1);
    case MoveDown:
        return toRow(current.row() + 1);
    case MovePageUp:
        return toRow(current.row() - page);
    case MovePageDown:
        return toRow(current.row() + page);
    case MoveHome:
        // With Ctrl, Home and End go to the first and last row in the same column; without it they
        // move along the line.
        return modifiers & Qt::ControlModifier ? toRow(0) : along(-1);
    case MoveEnd:
        return modifiers & Qt::ControlModifier ? toRow(rows - 1) : along(1);
    case MoveLeft:
    case MovePrevious:
        return along(-1);
    case MoveRight:
    case MoveNext:
        return along(1);
    }
    return current;
}

void Grid::setColumnVisible(int col, bool visible)
{
    // The model signals columnsChanged, and the connected handler lays the columns out again.
    m_model->setColumnVisible(col, visible);
}

bool Grid::isColumnVisible(int col) const
{
    return m_model->column(col).visible;
}

// Before attaching, nothing can have been moved, so model order is the shown order; afterwards the
// header's visual order counts. Both filter on the model's visible flag, so later-line columns are
// included.
QList<int> Grid::visibleColumnsInOrder() const
{
    QList<int> out;
    if (!m_attached) { // nothing moved yet
        for (int col = 0; col < m_model->columnCount(); ++col)
            if (m_model->column(col).visible) out.append(col);
        return out;
    }
    for (int visual = 0; visual < m_header->count(); ++visual) {
        const int logical = m_header->logicalIndex(visual);
        if (logical >= 0 && m_model->column(logical).visible) out.append(logical);
    }
    return out;
}

// Pixels by which the columns, row header, vertical scroll bar and frames exceed the grid's width,
// or 0 when they fit. For example, 500 + 30 + 17 + 2 * 1 = 549 against a width of 520 gives 29.
int Grid::columnOverflow() const
{
    const QHeaderView *header = horizontalHeader();
    const int columns = header->length();
    const int rowHeader = verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
    const int scrollBar = verticalScrollBar()->sizeHint().width();
    return std::max(0, columns + rowHeader + scrollBar + 2 * frameWidth() - width());
}

int Grid::firstVisibleColumn() const
{
    const QList<int> cols = visibleColumnsInOrder();
    return cols.isEmpty() ? -1 : cols.first();
}

int Grid::firstEditableColumn() const
{
    // Returns -1 when the grid is not editable or every shown column is read-only.
    for (const int col : visibleColumnsInOrder())
        if (isEditable() && !m_model->column(col).readOnly) return col;
    return -1;
}

int Grid::insertRow(int row)
{
    // The row being left is posted before the new one exists, so rowPosted reaches handlers before
    // rowInserted.
    post();
    const int at = m_model->insertRow(row);
    // The new row takes the current column when there is one.
    setCurrentCell(at, currentColumn() >= 0 ? currentColumn() : firstVisibleColumn());
    emit rowInserted(at);
    return at;
}

int Grid::appendRow()
{
    return insertRow(m_model->rowCount());
}

int Grid::appendRow(const QVariantList &values)
{
    const int row = m_model->appendRow(values);
    // Adding rows moves the cursor only when there is no current cell yet.
    if (!currentIndex().isValid()) setCurrentCell(row, firstVisibleColumn());
    return row;
}

int Grid::loadRow(const QVariantList &values)
{
    const int row = m_model->loadRow(values);
    if (!currentIndex().isValid()) setCurrentCell(row, firstVisibleColumn());
    return row;
}

void Grid::setRows(const QList<QVariantList> &rows)
{
    setRows(rows.size(), [&rows](qsizetype i) { return rows.at(i); });
}

void Grid::setRows(qsizetype count, const std::function<QVariantList(qsizetype)> &rowAt)
{
    m_model->setRows(count, rowAt);
    // With no rows setCurrentCell does nothing, so the empty current row is reported here.
    if (count > 0)
        setCurrentCell(0, firstVisibleColumn());
    else
        emit currentRowChanged(-1);
}

void Grid::deleteRow(int row)
{
    if (row < 0 || row >= m_model->rowCount()) return;
    // Handlers hear of the deletion while the row still exists.
    emit beforeDeleteRow(row);
    if (state() == EditingState && currentRow() == row) {
        // Drop the doomed row's open editor without writing it back: the
        // delete must not log an edit of the row first.
        for (QWidget *child : viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisible()) closeEditor(child, QAbstractItemDelegate::RevertModelCache);
    }
    // Clearing the dirty mark keeps the deleted row from being posted by the cursor move below.
    if (m_dirtyRow == m_model->rowKey(row)) m_dirtyRow = -1;
    const int col = currentColumn();
    m_model->deleteRow(row);
    const int rows = m_model->rowCount();
    if (rows == 0) {
        m_lastRow = -1;
        emit currentRowChanged(-1);
        return;
    }
    // The cursor goes to the same row index, or to the last row when the deleted one was last, and
    // stays in its column.
    setCurrentCell(std::min(row, rows - 1), col >= 0 ? col : firstVisibleColumn());
    // The index may stay put (the next row slid into place): a new row is current all the same.
    m_lastRow = currentRow();
    emit currentRowChanged(m_lastRow);
}

void Grid::clear()
{
    m_model->clear();
    emit currentRowChanged(-1);
}

int Grid::currentRow() const
{
    // Reading the current row does not attach the model; before attaching there is no current row.
    const QModelIndex at = m_attached ? QTableView::currentIndex() : QModelIndex();
    return at.isValid() ? at.row() : -1;
}

int Grid::currentColumn() const
{
    const QModelIndex at = m_attached ? QTableView::currentIndex() : QModelIndex();
    return at.isValid() ? at.column() : -1;
}

void Grid::setCurrentRow(int row)
{
    setCurrentCell(row, currentColumn() >= 0 ? currentColumn() : firstVisibleColumn());
}

void Grid::setCurrentColumn(int col)
{
    if (currentRow() >= 0) setCurrentCell(currentRow(), col);
}

void Grid::setCurrentCell(int row, int col)
{
    // Rows out of range are ignored; a negative column becomes the first.
    if (row < 0 || row >= m_model->rowCount()) return;
    if (col < 0) col = 0;
    attachModel();
    const QModelIndex at = m_model->index(row, col);
    // In multi-select mode the current row also becomes the only selection.
    if (m_multi)
        selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        setCurrentIndex(at);
}

void Grid::setRowSelect(bool wholeRows)
{
    setSelectionBehavior(wholeRows ? SelectRows : SelectItems);
}

void Grid::setMultiSelect(bool multi)
{
    m_multi = multi;
    setSelectionMode(multi ? ExtendedSelection : SingleSelection);
    // Multi-select always selects whole rows; turning it off leaves the selection behaviour as it
    // is.
    if (multi) setSelectionBehavior(SelectRows);
}

QList<int> Grid::selectedRows() const
{
    QList<int> rows;
    if (!m_attached) return rows; // nothing selected, no current row
    // selectedIndexes gives one index per selected cell, so rows are made unique and then sorted.
    for (const QModelIndex &i : selectionModel()->selectedIndexes())
        if (!rows.contains(i.row())) rows.append(i.row());
    std::sort(rows.begin(), rows.end());
    // With nothing selected, the current row stands for the selection.
    if (rows.isEmpty() && currentRow() >= 0) rows.append(currentRow());
    return rows;
}

void Grid::setEditable(bool editable)
{
    m_model->setEditable(editable);
}

void Grid::commitEditor()
{
    if (!m_attached) return;
    // The grid opens no persistent editors: the current cell's is the one open.
    QWidget *editor = indexWidget(QTableView::currentIndex());
    if (!editor) return;
    commitData(editor);
    // NoHint, so closeEditor does not treat this as Enter and move the cursor on.
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void Grid::post()
{
    commitEditor();
    if (m_dirtyRow >= 0) {
        // The row is found again by key, since sorting or inserting may have moved it; a row gone
        // since is not posted.
        const int row = m_model->rowOfKey(m_dirtyRow);
        m_dirtyRow = -1;
        if (row >= 0) emitPosted(row);
    }
}

void Grid::setSortMark(int col, SortMark mark)
{
    m_model->setSortMark(col, mark);
}

void Grid::clearSortMarks(int exceptCol)
{
    m_model->clearSortMarks(exceptCol);
}

void Grid::setTitlesClickable(bool clickable)
{
    m_model->setTitlesClickable(clickable);
}

void Grid::sortByColumn(int col, Qt::SortOrder order)
{
    // Any open edit is posted first, then the current cell is found again by its row key after the
    // sort.
    post();
    const int col0 = currentColumn();
    const int key = currentRow() >= 0 ? m_model->rowKey(currentRow()) : -1;
    m_model->sortByColumn(col, order);
    if (key >= 0) setCurrentCell(m_model->rowOfKey(key), col0);
}

void Grid::setHeaderHeight(int height)
{
    // Designed for the designed font: the titles' own need wins when larger.
    m_headerHeight = height;
    QHeaderView *titles = QTableView::horizontalHeader();
    titles->setMinimumHeight(height);
    titles->setMaximumHeight(height);
    fitHeaderHeight();
    updateGeometries();
}

void Grid::setRowHeight(int height)
{
    QHeaderView *rows = QTableView::verticalHeader();
    // The row height is per line, so a record is that height times the lines; the minimum section
    // size is lowered when it would exceed the new height.
    rows->setDefaultSectionSize(height * m_lines); // the height of one line of a record
    rows->setMinimumSectionSize(std::min(height, rows->minimumSectionSize()));
}

void Grid::setFooterVisible(bool visible)
{
    m_footer->setVisible(visible);
    // m_footerOn is the footer's state for placeFooter and isFooterVisible, separate from the
    // widget's own visibility, which a hidden parent changes.
    m_footerOn = visible;
    updateGeometries();
    if (visible) recalcFooters();
}

bool Grid::isFooterVisible() const
{
    return m_footerOn;
}

void Grid::setFooterTitle(const QString &title)
{
    m_footer->title = title;
    // The indicator column widens for a longer title and keeps its width:
    // a list sets its title on every search and row change, and laying the
    // cells out again each time costs a small list a sixth of its search.
    if (!title.isEmpty() && title != m_footer->measured) {
        m_footer->measured = title;
        m_footer->measuredWidth = m_footer->fontMetrics().horizontalAdvance(title) + 6;
    }
    QHeaderView *rows = QTableView::verticalHeader();
    // The row header only ever widens for a title; an empty title needs no width and keeps the
    // current one.
    if (const int needed = title.isEmpty() ? 0 : m_footer->measuredWidth; needed > rows->minimumWidth()) {
        rows->setMinimumWidth(needed);
        updateGeometries();
    }
    m_footer->update();
}

QString Grid::footerTitle() const
{
    return m_footer->title;
}

void Grid::setFooterText(int col, const QString &text)
{
    // Columns outside the footer's texts are ignored.
    if (col < 0 || col >= m_footer->texts.size()) return;
    m_footer->texts[col] = text;
    m_footer->update();
}

QString Grid::footerText(int col) const
{
    return m_footer->texts.value(col);
}

void Grid::recalcFooters()
{
    // Clears the flag so a queued recalculation from rowsChanged does nothing.
    m_footerPending = false;
    const QList<GridColumn> &cols = m_model->columns();
    m_footer->texts.resize(cols.size());
    for (int i = 0; i < cols.size(); ++i) {
        switch (cols.at(i).footer) {
        case FooterKind::None:
            // Texts set by setFooterText survive recalculation for columns without a footer kind.
            break; // what the screen wrote stays
        case FooterKind::Sum:
            m_footer->texts[i] = formatThousands(m_model->columnSum(i));
            break;
        case FooterKind::Count:
            m_footer->texts[i] = formatThousands(m_model->rowCount());
            break;
        case FooterKind::Text:
            m_footer->texts[i] = cols.at(i).footerText;
            break;
        }
    }
    m_footer->update();
    emit footersCalculated();
}

void Grid::setFooterColour(const QColor &colour)
{
    // The footer fills with the Button role, so setting it there recolours the strip.
    QPalette p = m_footer->palette();
    p.setColor(QPalette::Button, colour);
    m_footer->setPalette(p);
    m_footer->update();
}

QColor Grid::footerColour() const
{
    return m_footer->palette().color(QPalette::Button);
}

void Grid::setFooterCellLook(int col, const FooterCellLook &look)
{
    if (col < 0 || col >= m_model->columnCount()) return;
    // The column is copied, given the new look and written back to the model as a whole.
    GridColumn c = m_model->column(col);
    c.footerLook = look;
    m_model->setColumn(col, c);
    m_footer->update();
}

QRect Grid::footerCellRect(int col) const
{
    if (!m_footerOn) return {};
    // Attaching makes sure the grid's header exists for cellRect to measure; the rect is moved
    // from footer into grid coordinates.
    attachModel();
    const QRect cell = m_footer->cellRect(col);
    return cell.isEmpty() ? QRect() : cell.translated(m_footer->pos());
}

void Grid::setCellTextMargin(int px)
{
    // Negative margins count as 0, which leaves cells to the style's own text painting.
    m_textMargin = std::max(0, px);
    viewport()->update();
}

void Grid::setLineColour(const QColor &colour)
{
    // The proxy style is made and installed once; later calls only change its colour. The
    // destructor uninstalls and deletes it.
    if (!m_lineStyle) {
        m_lineStyle = new LineColourStyle;
        m_lineStyle->colour = colour;
        setStyle(m_lineStyle);
    }
    m_lineStyle->colour = colour;
    viewport()->update();
    m_footer->update();
}

QColor Grid::lineColour() const
{
    if (m_lineStyle && m_lineStyle->colour.isValid()) return m_lineStyle->colour;
    // With no colour set, lines are drawn in the palette's Mid colour.
    return palette().color(QPalette::Mid);
}

void Grid::setSelectionColours(const QColor &background, const QColor &text)
{
    QPalette p = palette();
    // Active and Inactive are both set, so the selection keeps its colours when the window loses
    // focus; Disabled is left as it was.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, background);
        p.setColor(group, QPalette::HighlightedText, text);
    }
    setPalette(p);
    viewport()->update();
}

void Grid::setCellColour(ColourFn fn)
{
    m_cellColour = std::move(fn);
    // The delegate gets its own copy of the function and calls it while painting.
    static_cast<GridDelegate *>(m_delegate)->background = m_cellColour;
    viewport()->update();
}

void Grid::setCellTextColour(ColourFn fn)
{
    m_textColour = std::move(fn);
    static_cast<GridDelegate *>(m_delegate)->foreground = m_textColour;
    viewport()->update();
}

void Grid::setCellBold(CellTest fn)
{
    m_bold = std::move(fn);
    static_cast<GridDelegate *>(m_delegate)->bold = m_bold;
    viewport()->update();
}

bool Grid::cellBold(int row, int col) const
{
    return m_bold && m_bold(row, col);
}

QColor Grid::cellColour(int row, int col) const
{
    if (m_cellColour) {
        const QColor c = m_cellColour(row, col);
        if (c.isValid()) return c;
    }
    // Falls back to the read-only colour for read-only columns, then to the palette's base colour.
    if (m_model->column(col).readOnly) return ReadOnlyColumnColour;
    return palette().color(QPalette::Base);
}

void Grid::repaintCells()
{
    viewport()->update();
}

bool Grid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Qt waits a double-click interval before editing a clicked current cell;
    // a key typed meanwhile found no editor and searched the column instead,
    // moving the cursor to another row that the late editor then opened on.
    if (trigger == SelectedClicked && (editTriggers() & SelectedClicked)) {
        if (QTableView::edit(index, NoEditTriggers, event)) return true; // a tick box's click, or open already
        // Opened once the release is handled: Qt ends a release with no edit
        // under way, and an editor open then is one that no post commits.
        m_editOnRelease = index;
        return true;
    }
    return QTableView::edit(index, trigger, event);
}

void Grid::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared before the base handler, so only an edit deferred during this release is opened.
    m_editOnRelease = QPersistentModelIndex();
    QTableView::mouseReleaseEvent(event);
    const QPersistentModelIndex clicked = std::exchange(m_editOnRelease, QPersistentModelIndex());
    // The editor opens only if the clicked cell is still current once the release has been
    // handled.
    if (clicked.isValid() && clicked == currentIndex()) QTableView::edit(clicked, AllEditTriggers, nullptr);
}

void Grid::keyboardSearch(const QString &search)
{
    // An editable grid does not search as the user types, so typed keys go to editors and do not
    // move the cursor.
    if (!isEditable()) QTableView::keyboardSearch(search);
}

void Grid::keyPressEvent(QKeyEvent *event)
{
    // keyDown reaches handlers before the grid acts on the key.
    emit keyDown(event->key(), event->modifiers());
    // Down on the last row of an editable grid adds a row when insertOnDown is set, and appendRow
    // posts the row being left first; Shift and Alt keep the ordinary move.
    if (event->key() == Qt::Key_Down && m_insertOnDown && isEditable() && currentRow() == m_model->rowCount() - 1 &&
        !(event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier))) {
        appendRow();
        event->accept();
        return;
    }
    // With m_enterMoves set, Enter outside an editor moves on; inside an editor it submits, and
    // closeEditor moves on.
    if (m_enterMoves && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
        moveToNextCell();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void Grid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // A handler of the editor's commit that moved the cursor closed it then;
    // the key or click that committed it closes it again afterwards.
    if (editor && editor == m_closedEditor) return;
    m_closedEditor = editor;
    QTableView::closeEditor(editor, hint);
    // Enter in an editor submits it; moving on is the grid's part.
    if (m_enterMoves && hint == QAbstractItemDelegate::SubmitModelCache) moveToNextCell();
}

// Moves to the next shown column, or to the first shown column of the next row; at the last cell
// of the last row it stays.
void Grid::moveToNextCell()
{
    const int row = currentRow();
    if (row < 0) return;
    const QList<int> shown = visibleColumnsInOrder();
    const qsizetype at = shown.indexOf(currentColumn());
    if (at >= 0 && at + 1 < shown.size())
        setCurrentCell(row, shown.at(at + 1));
    else if (row + 1 < m_model->rowCount() && !shown.isEmpty())
        setCurrentCell(row + 1, shown.first());
}

void Grid::keyReleaseEvent(QKeyEvent *event)
{
    QTableView::keyReleaseEvent(event);
    // keyUp comes after the base handler has acted on the key.
    emit keyUp(event->key(), event->modifiers());
}

void Grid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // Later-line cells are drawn inside another column's cells, so the whole viewport is repainted
    // to move the focus and selection.
    if (m_lines > 1) viewport()->update(); // a later line's cell is not a section of the table's
    const int row = current.isValid() ? current.row() : -1;
    // Leaving the dirty row, or having no current row, posts it. Compared by key, a row that has
    // only moved is not left.
    if (m_dirtyRow >= 0 && (row < 0 || m_model->rowKey(row) != m_dirtyRow)) {
        const int posted = m_model->rowOfKey(m_dirtyRow);
        m_dirtyRow = -1;
        if (posted >= 0) emitPosted(posted);
    }
    // currentRowChanged fires only when the row differs from the last reported one;
    // currentCellChanged fires on every move.
    if (row != m_lastRow) {
        m_lastRow = row;
        QTableView::verticalHeader()->viewport()->update();
        emit currentRowChanged(row);
    }
    emit currentCellChanged(row, current.isValid() ? current.column() : -1);
}

void Grid::emitPosted(int row)
{
    // What the handlers write while they finish a row posts nothing further.
    const QScopedValueRollback inPost(m_inPost, true);
    emit rowPosted(row);
}

void Grid::onTitleClicked(int section)
{
    // On a multi-line title the clicked column is the one on the pressed line; an empty place
    // gives -1 and no signal.
    if (m_lines > 1) section = columnUnder(section, m_header->pressedLine);
    if (section >= 0 && m_model->titlesClickable()) emit titleClicked(section);
}

void Grid::onValueChanged(int row, int col)
{
    const int key = m_model->rowKey(row);
    // For example, when row key 7 is dirty and a cell of row key 9 changes, row 7 is posted first
    // and key 9 becomes the dirty one. Changes written by post handlers skip this.
    if (m_dirtyRow >= 0 && m_dirtyRow != key && !m_inPost) {
        // A cell of another row changed while the cursor stayed (a tick box
        // under the mouse, a cell written by code): the grid keeps one
        // changed row, so the one changed before is posted first, as
        // leaving it would have.
        const int before = m_model->rowOfKey(m_dirtyRow);
        m_dirtyRow = -1;
        if (before >= 0) emitPosted(before);
        row = m_model->rowOfKey(key); // the post may take an empty new row away
        if (row < 0) return;
    }
    m_dirtyRow = key;
    // Sum footers follow each edit at once; Count footers follow rows through rowsChanged.
    if (m_autoFooters && isFooterVisible() && m_model->column(col).footer == FooterKind::Sum) recalcFooters();
    emit valueChanged(row, col);
}

void Grid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // The footer and scroll range depend on the viewport's new size.
    placeFooter();
}

void Grid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Footer cells follow the header's positions, so a horizontal scroll repaints them.
    if (dx) m_footer->update();
}

void Grid::updateGeometries()
{
    // Guards against being called again from placeFooter's own geometry changes.
    if (m_inGeometry) return;
    // A grid inside a window not shown is laid out when it is shown: the
    // screens build many grids, most on pages not shown, and Qt asks again
    // after every column and title change.
    if (!isVisible() && parentWidget()) {
        m_geometryPending = true;
        return;
    }
    // A grid with no parent is laid out at once even while hidden; showEvent catches up on any
    // pending work.
    m_geometryPending = false;
    m_inGeometry = true;
    QTableView::updateGeometries();
    placeFooter();
    m_inGeometry = false;
}

bool Grid::event(QEvent *event)
{
    // The model is attached before the base handler shows the children, so the grid's own headers
    // come out with it.
    if (event->type() == QEvent::Show) attachModel();
    return QTableView::event(event);
}

void Grid::attachModel() const
{
    // The flag is set before any work so that accessors reached from installParts or applyColumns,
    // which call attachModel, return at once.
    if (m_attached) return;
    m_attached = true;
    auto *self = const_cast<Grid *>(this);
    // The grid's own headers and delegate go in before setModel, so they are the ones that take
    // the model.
    self->installParts();
    self->QTableView::setModel(m_model);
    self->applyColumns();
}

void Grid::installParts()
{
    // Settings made on Qt's headers before attaching are copied to their replacements.
    const QHeaderView *titlesBefore = QTableView::horizontalHeader();
    m_header = new GroupHeader(this);
    m_header->setSectionsClickable(true);
    m_header->setSectionsMovable(true);
    m_header->setHighlightSections(false);
    m_header->setSortIndicatorShown(false);
    m_header->setMinimumHeight(titlesBefore->minimumHeight());
    m_header->setMaximumHeight(titlesBefore->maximumHeight());
    const QHeaderView *rowsBefore = QTableView::verticalHeader();
    auto *rows = new IndicatorHeader(this);
    rows->setMinimumWidth(rowsBefore->minimumWidth());
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(rowsBefore->minimumSectionSize());
    rows->setDefaultSectionSize(rowsBefore->defaultSectionSize());
    setHorizontalHeader(m_header);
    setVerticalHeader(rows);
    setItemDelegate(m_delegate);
    // Set while the grid is shown, the new headers are not shown with it, so they are shown here.
    if (isVisible()) { // taken while being shown: the grid's children are already out
        m_header->show();
        rows->show();
    }
    connect(m_header, &QHeaderView::sectionClicked, this, &Grid::onTitleClicked);
    // Footer cells follow their columns' sizes and order, so either change repaints the footer.
    connect(m_header, &QHeaderView::sectionResized, m_footer, qOverload<>(&QWidget::update));
    connect(m_header, &QHeaderView::sectionMoved, m_footer, qOverload<>(&QWidget::update));
}

QAbstractItemModel *Grid::model() const
{
    // Each accessor attaches first, so code that reaches the view gets the grid's model, headers
    // and selection model.
    attachModel();
    return QTableView::model();
}

QItemSelectionModel *Grid::selectionModel() const
{
    attachModel();
    return QTableView::selectionModel();
}

QModelIndex Grid::currentIndex() const
{
    attachModel();
    return QTableView::currentIndex();
}

void Grid::setCurrentIndex(const QModelIndex &index)
{
    attachModel();
    QTableView::setCurrentIndex(index);
}

QHeaderView *Grid::horizontalHeader() const
{
    attachModel();
    return QTableView::horizontalHeader();
}

QHeaderView *Grid::verticalHeader() const
{
    attachModel();
    return QTableView::verticalHeader();
}

void Grid::setColumnWidth(int col, int width)
{
    attachModel();
    QTableView::setColumnWidth(col, width);
}

int Grid::columnWidth(int col) const
{
    attachModel();
    return QTableView::columnWidth(col);
}

void Grid::setColumnHidden(int col, bool hide)
{
    attachModel();
    QTableView::setColumnHidden(col, hide);
}

bool Grid::isColumnHidden(int col) const
{
    attachModel();
    return QTableView::isColumnHidden(col);
}

void Grid::selectAll()
{
    attachModel();
    QTableView::selectAll();
}

void Grid::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    // Layout held back while the grid was hidden is done now.
    if (m_geometryPending) updateGeometries();
}

// The table leaves no room under the rows, so the footer takes its height
// from the viewport's bottom and the scroll range is fitted to what is left.
void Grid::placeFooter()
{
    // The strip is reserved as a bottom margin of the viewport, and set only when it differs,
    // since each change lays out the view again.
    if (!m_footerOn) return;
    QMargins margins = viewportMargins();
    if (margins.bottom() != FooterHeight) {
        margins.setBottom(FooterHeight);
        setViewportMargins(margins);
    }
    QHeaderView *rows = QTableView::verticalHeader();
    const int room = viewport()->height();
    // The scroll range is fitted to the smaller viewport. Per pixel: rows 500 high in a viewport
    // 200 high give a range of 0 to 300. Per item: ten rows of 20 in a viewport 70 high fit 3 from
    // the bottom, so the range is 0 to 7.
    if (verticalScrollMode() == ScrollPerPixel) {
        verticalScrollBar()->setRange(0, std::max(0, rows->length() - room));
        verticalScrollBar()->setPageStep(room);
    } else {
        int fit = 0;
        for (int row = m_model->rowCount() - 1, used = 0; row >= 0; --row) {
            used += rowHeight(row);
            if (used > room) break;
            ++fit;
        }
        verticalScrollBar()->setRange(0, std::max(0, m_model->rowCount() - fit));
        verticalScrollBar()->setPageStep(std::max(1, fit));
    }

    // The headers are placed again alongside the narrowed viewport; the row header's width is the
    // left margin, or nothing when it is hidden.
    const QRect vg = viewport()->geometry();
    const int indicator = rows->isHidden() ? 0 : margins.left();
    rows->setGeometry(vg.left() - indicator, vg.top(), indicator, vg.height());
    QHeaderView *titles = QTableView::horizontalHeader();
    titles->setGeometry(vg.left(), titles->geometry().top(), vg.width(), titles->height());
    m_footer->indicatorWidth = indicator;
    // The footer starts just below the viewport, takes the indicator column as well, and is raised
    // above the view's other children.
    m_footer->setGeometry(vg.left() - indicator, vg.bottom() + 1, vg.width() + indicator, FooterHeight);
    m_footer->raise();
    m_footer->update();
}

} // namespace widgets
