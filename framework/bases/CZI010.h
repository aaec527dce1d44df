#pragma once

#include "framework/bases/GridInput.h"
#include "framework/kit/GridSave.h"
#include "framework/kit/InputAids.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/GridModel.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace widgets
{
class Grid;
}

// Editable grid screen: the rows of qryQuery in rgrGrid, every change
// recorded in the shadow grid, and 저장 sending each recorded row through
// prcProc, all in one transaction. A failed save keeps every change pending.
class TfrmCZI010 : public framework::GridInput
{
    Q_OBJECT
public:
    explicit TfrmCZI010(QWidget *parent = nullptr);
    ~TfrmCZI010() override;

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void bbtDeleteClick() override;

    void GridBeforeDelete(widgets::Grid *grid, int row) override;
    virtual void rgrGridValueChanged() { IsModified = true; }
    void GridEnter(QWidget *control) override;
    virtual void rgrGridAfterCalcFooters() { framework::aids::formatFooters(rgrGrid); }
    void EnablePanel(QWidget *control, const framework::aids::PanelFlags &flags)
    {
        framework::aids::EnablePanel(control, flags);
    }

    // The overridable steps of the save, in the order they run.
    virtual void SaveGridRows(widgets::Grid *grid, framework::ShadowGrid &shadow, db::StoredProc &proc);
    virtual void SaveChanges() { SaveGridRows(rgrGrid, grdShadow, prcProc); }
    virtual void ExecuteRow() { prcProc.execProc(); }
    // After a commit of SaveChanges outside 저장: the saved changes are no longer pending.
    void ChangesSaved();

    void PrepareShadowGrid(QStringList &fieldNames, db::Query &query, framework::ShadowGrid &shadow,
                           widgets::Grid *grid)
    {
        framework::gridsave::prepareShadowGrid(fieldNames, query, shadow, grid);
    }

    widgets::Grid *rgrGrid = nullptr;
    framework::ShadowGrid grdShadow;
    db::StoredProc prcProc;
    db::Query qryTemp;

    QStringList FieldNames;

protected:
    // What the copies of this base change.
    struct Variant {
        bool addDeleteHotKeys = true;
        bool wireNavigation = true;
        bool gridInPanel = false;   // rgrGrid inside Panel1
        bool keepQueryOpen = false; // the search leaves qryQuery open
        QString nothingChanged = QStringLiteral("변경된 자료가 없습니다.");
        QString saved = QStringLiteral("자료를 저장했습니다.");
        QString deleteQuestion = QStringLiteral("자료를 삭제하시겠습니까?");
        QString cancelQuestion = QStringLiteral("변경된 자료가 있습니다. 자료를 취소하시겠습니까?");
    };
    TfrmCZI010(QWidget *parent, const Variant &variant);
    // Rows come only from the search: no 신규 or 삭제, by button or key.
    void withoutAddAndDelete();
    const Variant &variant() const { return m_variant; }
    // Excel: the grid's rows as they are now once searched, else an empty sheet.
    void exportGridToExcel();
    // The layout of panMain: rgrGrid and the panels around it.
    QVBoxLayout *mainLayout() const { return m_mainLayout; }
    widgets::Grid *workGrid() const override { return rgrGrid; }
    framework::ShadowGrid &shadowOf(const widgets::Grid *) override { return grdShadow; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void wireGrid();

    Variant m_variant;
    QVBoxLayout *m_mainLayout = nullptr;
};
