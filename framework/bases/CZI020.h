#pragma once

#include "framework/bases/CZI010.h"
#include "framework/bases/GridInput.h"

#include <functional>

namespace widgets
{
class Edit;
class Label;
} // namespace widgets

// Master and detail grid screen: two edited grids, each with its query, its
// procedure and its shadow grid, saved in one transaction, master first.
// SaveMode 1 (default) loads and saves the detail only; 2 adds one master
// record shown in the controls whose hints name its columns; 3 a master grid.
class TfrmCZI020 : public framework::GridInput
{
    Q_OBJECT
public:
    explicit TfrmCZI020(QWidget *parent = nullptr);
    ~TfrmCZI020() override;

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void bbtDeleteClick() override;

    void GridBeforeDelete(widgets::Grid *grid, int row) override;
    virtual void rgrMasterValueChanged() { IsModified = true; }
    virtual void rgrDetailValueChanged() { IsModified = true; }
    void GridEnter(QWidget *control) override;
    virtual void rgrDetailAfterCalcFooters() { framework::aids::formatFooters(rgrDetail); }
    // The weekday label, then the master record takes the control's value.
    void edtChange(QWidget *control) override;
    // Acts on the controls below the given one, not on itself.
    // The control itself is left alone.
    void EnablePanel(QWidget *control, framework::aids::PanelFlags flags)
    {
        flags.includeSelf = false;
        framework::aids::EnablePanel(control, flags);
    }

    virtual void SaveGridRows(widgets::Grid *grid, framework::ShadowGrid &shadow, db::StoredProc &proc);
    virtual void SaveMaster() { SaveGridRows(rgrMaster, grdMasterShadow, prcMaster); }
    virtual void SaveDetail() { SaveGridRows(rgrDetail, grdDetailShadow, prcDetail); }
    virtual void ExecMaster() { prcMaster.execProc(); }
    virtual void ExecDetail() { prcDetail.execProc(); }

    // The master record's key (SaveMode 2), given by the server on its first save.
    struct MasterKey {
        QString &value;
        widgets::Edit *edit;   // typed by the clerk
        widgets::Label *label; // the master's name beside it
        widgets::Edit *name;   // the control the name is entered in
    };
    // The save, then what the clerk sees after it: a deleted master's key is
    // forgotten and the screen starts over; a new master shows the key it
    // was given and its name. `deleted` and `created` do the screen's own
    // fields, before starting over and after the key is shown.
    void saveKeyedMaster(const MasterKey &key, const std::function<void()> &deleted = {},
                         const std::function<void()> &created = {});

    void LoadMasterPanel(const QStringList &fieldNames, db::Query &query, widgets::Grid *masterGrid);
    // Hooks the change of every control with a hint, outside the search
    // panel, to edtChange; the search does it too, for controls made after
    // the screen was shown.
    void attachMasterControls();

    widgets::Grid *activeGrid() const;

    widgets::Grid *rgrMaster = nullptr;
    widgets::Grid *rgrDetail = nullptr;
    framework::ShadowGrid grdMasterShadow;
    framework::ShadowGrid grdDetailShadow;
    db::Query qryMaster;
    db::Query qryDetail;
    db::StoredProc prcMaster;
    db::StoredProc prcDetail;

    QStringList MasterFieldNames;
    QStringList DetailFieldNames;
    int SaveMode = 1;
    int ActiveGrid = 0;
    bool MasterDeleted = false;

protected:
    void FormShow() override;
    widgets::Grid *workGrid() const override { return activeGrid(); }
    framework::ShadowGrid &shadowOf(const widgets::Grid *grid) override;

private:
    void build();
    void wireGrid(widgets::Grid *grid);
    void loadDetail();
    void loadMasterRecord();
    void loadMasterRows();
    void focusChanged(QWidget *now);

    QMetaObject::Connection m_focusConnection;
    QString *m_savingKey = nullptr; // the master key a keyed save may set
};
