#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

namespace widgets
{

class Grid;

// A grid column holding codes that shows their names and edits them with a
// list of the names.
class CodeListDelegate : public QStyledItemDelegate
{
public:
    CodeListDelegate(QStringList names, QStringList codes, QObject *parent);
    QString displayText(const QVariant &value, const QLocale &locale) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    QStringList m_names;
    QStringList m_codes;
};

// Puts a code list on a grid column in place of the one it had.
void setCodeList(Grid *grid, int column, const QStringList &names, const QStringList &codes);

} // namespace widgets
