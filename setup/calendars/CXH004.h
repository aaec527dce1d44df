#pragma once

#include "framework/bases/CZI010.h"
#include "platform/widgets/TypedGrid.h"

namespace widgets
{
class Edit;
class Label;
class MaskEdit;
} // namespace widgets

// 시간추가: the slots of one golf day, added, changed or removed one by one
// through PR_CXI030_02. The caller sets UseDate and calls exec().
class TfrmCXH004 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCXH004(QWidget *parent = nullptr);

    QString UseDate;
    int exec();

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void ExecuteRow() override;
    void GridAfterPost(widgets::Grid *grid, int row) override;
    void GridBeforeInsert(widgets::Grid *grid) override;
    void rgrGridRowChange(int row);

    widgets::MaskEdit *wmeUseDate = nullptr;
    widgets::Label *wlbUseDate = nullptr;
    widgets::MaskEdit *wmeTeeTime = nullptr;
    widgets::Edit *wedBuCode = nullptr;
    widgets::Edit *wedCourseCode = nullptr;

protected:
    void FormShow() override;

private:
    // The rules a slot must meet before it is posted; the first broken one
    // shows its message on its cell and aborts.
    void checkRow(int row);
    // Refuses a save that would give the day two slots of one course at one
    // time (against the other rows shown and the day's stored slots), or a
    // new slot inside another part's span of its course.
    void checkDuplicates();
    QString m_firstStatus;

private:
    enum class CXH004Col;
    widgets::TypedGrid<CXH004Col> rgrGridCols{rgrGrid};
};
