#include "framework/kit/Builders.h"
#include "framework/kit/ContentWidth.h"

#include "platform/widgets/Edits.h"

#include <QLineEdit>
#include <QSpacerItem>

#include <algorithm>

namespace framework
{

namespace
{

// One past the last grid column that holds an item.
int columnsInUse(const QGridLayout *grid)
{
    int used = 0;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, col = 0, rows = 0, cols = 0;
        grid->getItemPosition(i, &row, &col, &rows, &cols);
        used = std::max(used, col + cols);
    }
    return used;
}

// The builder's spare column: a stretching column holding one expanding
// spacer and nothing else. (An empty column takes no width in a grid layout,
// whatever its stretch.) Its item index, or -1.
int spareSpacer(const QGridLayout *grid)
{
    const int last = columnsInUse(grid) - 1;
    if (last < 0 || grid->columnStretch(last) == 0) return -1;
    int found = -1;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, col = 0, rows = 0, cols = 0;
        grid->getItemPosition(i, &row, &col, &rows, &cols);
        if (col + cols <= last) continue;
        if (!grid->itemAt(i)->spacerItem() || found >= 0) return -1;
        found = i;
    }
    return found;
}

// The spare width of a grid goes to a column after the last one in use,
// unless the screen stretches a column of its own: fields keep the width of
// what they hold instead of spreading over the panel.
void spareWidthLast(QGridLayout *grid)
{
    if (spareSpacer(grid) >= 0) return;
    const int used = columnsInUse(grid);
    for (int c = 0; c < used; ++c)
        if (grid->columnStretch(c) > 0) return;
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, used);
    grid->setColumnStretch(used, 1);
}

// The spare column moves along as fields are added.
void dropSpareColumn(QGridLayout *grid)
{
    const int at = spareSpacer(grid);
    if (at < 0) return;
    const int column = columnsInUse(grid) - 1;
    delete grid->takeAt(at);
    grid->setColumnStretch(column, 0);
}

// Characters an edit is made wide enough for: a mask's own length, a code's
// or telephone's maximum length; longer texts scroll. 0: leave it as it is.
int contentChars(const QLineEdit *edit)
{
    constexpr int MostChars = 24;
    if (const auto *mask = qobject_cast<const widgets::MaskEdit *>(edit)) return int(mask->mask().size()) + 1;
    if (qobject_cast<const widgets::NumberEdit *>(edit)) return 15;
    // An edit's own limit counts characters; the line edit's is then left open.
    const auto *limited = qobject_cast<const widgets::Edit *>(edit);
    const int maxLength = limited ? limited->maxLength() : edit->maxLength();
    if (maxLength < 32767) return std::clamp(maxLength, 3, MostChars) + 1;
    return 0;
}

} // namespace

void sizeToContent(QWidget *control)
{
    auto *edit = qobject_cast<QLineEdit *>(control);
    if (!edit || edit->minimumWidth() > 0 || edit->maximumWidth() != QWIDGETSIZE_MAX) return;
    const int chars = contentChars(edit);
    if (chars == 0) return;
    // QLineEdit asks for 17 'x' plus its margins and frame: keep those.
    const QFontMetrics fm(edit->font());
    const int width = edit->sizeHint().width() - fm.horizontalAdvance(QLatin1Char('x')) * 17 +
                      fm.horizontalAdvance(QLatin1Char('0')) * chars;
    edit->setMaximumWidth(std::max(width, edit->minimumSizeHint().width()));
}

FormBuilder::FormBuilder(QGridLayout *grid) : m_grid(grid)
{
    m_row = grid->count() > 0 ? grid->rowCount() : 0;
}

FormBuilder::FormBuilder(QWidget *panel) : m_grid(new QGridLayout(panel))
{
    m_grid->setContentsMargins(6, 6, 6, 6);
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(4);
}

QWidget *FormBuilder::parentWidget() const
{
    return m_grid->parentWidget();
}

FormBuilder &FormBuilder::field(const QString &caption, QWidget *control, int span)
{
    dropSpareColumn(m_grid);
    auto *label = new QLabel(caption, parentWidget());
    label->setBuddy(control);
    m_grid->addWidget(label, m_row, m_col++, Qt::AlignRight | Qt::AlignVCenter);
    m_lastCaption = label;
    return add(control, span);
}

FormBuilder &FormBuilder::add(QWidget *control, int span)
{
    dropSpareColumn(m_grid);
    // A column the screen stretches itself is meant to be filled. A column
    // the grid does not have yet has no stretch (and none to ask it for).
    const bool stretched = m_col < m_grid->columnCount() && m_grid->columnStretch(m_col) > 0;
    if (span == 1 && !stretched) sizeToContent(control);
    m_grid->addWidget(control, m_row, m_col, 1, span);
    m_col += span;
    spareWidthLast(m_grid);
    return *this;
}

FormBuilder &FormBuilder::row()
{
    ++m_row;
    m_col = 0;
    return *this;
}

FormBuilder &FormBuilder::stretch()
{
    m_grid->setColumnStretch(m_grid->columnCount(), 1);
    return *this;
}

} // namespace framework
