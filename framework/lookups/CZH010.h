#pragma once

#include "framework/bases/ZZH020.h"

#include "platform/widgets/GridColumn.h"

#include <QList>
#include <QStringList>

// Base of the code and member lookup popups: a search strip, a read-only
// grid over the popup's query, an optional information panel filled by hint
// from the current row. A descendant sets its query and parameters, then
// calls the base search; its OK copies the current row into its public
// result fields before the base OK.
class TfrmCZH010 : public TfrmZZH020
{
    Q_OBJECT
public:
    explicit TfrmCZH010(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtOKClick() override;
    void bbtCloseClick() override;
    void edtEnter(QWidget *control) override;
    void edtExit(QWidget *control) override;
    // Edits of descendants are wired to it; the base does nothing.
    virtual void edtChange(QWidget *control);
    virtual void rgrGridRowChange();

    // With index -1: focus the control and end the current action silently.
    void AbortIfNotFound(QWidget *control, int index);

    // Hidden and disabled in the base; a descendant shows it and puts controls
    // with hints on it.
    QWidget *panInfo = nullptr;
    QStringList FieldNames;  // the query's fields, taken on the first search
    bool FirstSearch = true; // until the grid's columns are bound

protected:
    // Whether the grid stands on a row.
    bool hasRow() const;
    // The current row's value of a field, trimmed; empty without a row or field.
    QString rowText(const QString &field) const;
    // Adds a search-strip caption and control in the next column.
    void addSearchField(const QString &caption, QWidget *control);
    // The grid's columns, read-only; a column without a field name shows the
    // query's field at its position (checked at the first search).
    void setGridColumns(QList<widgets::GridColumn> columns);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void edtKeyDown(QWidget *control, int key);
    void edtKeyPress(QWidget *control);
    void bindColumns();
    void showFooterPosition();
    int m_searchColumn = 0;
};
