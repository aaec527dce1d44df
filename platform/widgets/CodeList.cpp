/*
 * A column delegate maps stored codes to names by position in two parallel lists: display looks
 * the code up, the editor lists the names, and the chosen index is written back as the code at
 * that index. setCodeList swaps a column's delegate for a new one.
 */
#include "platform/widgets/CodeList.h"

#include "platform/widgets/Grid.h"

#include <QComboBox>

#include <algorithm>

namespace widgets
{

CodeListDelegate::CodeListDelegate(QStringList names, QStringList codes, QObject *parent)
    : QStyledItemDelegate(parent), m_names(std::move(names)), m_codes(std::move(codes))
{
}

QString CodeListDelegate::displayText(const QVariant &value, const QLocale &) const
{
    const QString code = value.toString();
    // Empty or unknown codes show as written; with codes {"A","B"} and names {"Apple","Banana"},
    // "B" shows "Banana".
    const qsizetype at = code.isEmpty() ? -1 : m_codes.indexOf(code);
    return at >= 0 ? m_names.at(at) : code;
}

QWidget *CodeListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *combo = new QComboBox(parent);
    combo->addItems(m_names);
    return combo;
}

void CodeListDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const qsizetype at = m_codes.indexOf(index.data(Qt::EditRole).toString());
    // An unknown or empty code opens with the first name selected.
    static_cast<QComboBox *>(editor)->setCurrentIndex(int(std::max<qsizetype>(0, at)));
}

void CodeListDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // value() gives an empty code when the index is -1 or past the end of the codes.
    model->setData(index, m_codes.value(static_cast<QComboBox *>(editor)->currentIndex()), Qt::EditRole);
}

void setCodeList(Grid *grid, int column, const QStringList &names, const QStringList &codes)
{
    // The column's previous delegate is deleted; the new one is owned by the grid.
    delete grid->itemDelegateForColumn(column);
    grid->setItemDelegateForColumn(column, new CodeListDelegate(names, codes, grid));
}

} // namespace widgets
