#include "framework/kit/Builders.h"

namespace framework
{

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
    auto *label = new QLabel(caption, parentWidget());
    label->setBuddy(control);
    m_grid->addWidget(label, m_row, m_col++, Qt::AlignRight | Qt::AlignVCenter);
    m_lastCaption = label;
    return add(control, span);
}

FormBuilder &FormBuilder::add(QWidget *control, int span)
{
    m_grid->addWidget(control, m_row, m_col, 1, span);
    m_col += span;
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
