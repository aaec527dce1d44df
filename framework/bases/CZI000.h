#pragma once

#include "framework/bases/ZZI010.h"
#include "framework/kit/InputAids.h"

namespace db
{
class StoredProc;
}
namespace widgets
{
class Grid;
}

// Base of the screens that edit one record in a panel of input controls.
// No screen copies fields one by one: a control's hint names its column, so
// one call fills a panel from a query's first row and another sets every
// "A" + hint parameter of a procedure. The save itself (question,
// transaction, result check) belongs to each descendant.
class TfrmCZI000 : public TfrmZZI010
{
    Q_OBJECT
public:
    explicit TfrmCZI000(QWidget *parent = nullptr);

    // Reopens the query and fills the panel's controls from its first row;
    // the query stays open.
    void LoadPanelFromQuery(db::Query &query, QWidget *panel);
    // Sets the procedure's "A" + hint parameters from the panel's controls.
    // AU_EMP_NO, AU_IP, keys and the edit state are the descendant's.
    void BindPanelToProc(QWidget *panel, db::StoredProc &proc);
    // BindPanelToProc, then executes the procedure: no transaction, no
    // question, no result check.
    void SavePanel(QWidget *panel, db::StoredProc &proc);
    // Reopens the query, empties the grid and copies every row into it,
    // field i into column i; closes the query.
    void FillGridFromQuery(db::Query &query, widgets::Grid &grid);
    // Enables or disables every control of the panel (six levels down), and
    // optionally recolours and clears them.
    void EnablePanel(QWidget *panel, const framework::aids::PanelFlags &flags);

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void edtExit(QWidget *control) override;

    db::Query qryTemp;
    // Set by descendants when an input of the panel changes; 조회 and 취소 clear it.
    bool IsChanged = false;
    // Cleared when a save starts, set once it committed.
    bool IsSaved = false;
};
