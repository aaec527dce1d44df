/*
 * Declares an editing form on the TfrmCZI010 base that carries a member field and two mask edits,
 * and replaces the base's search, grid post, grid key, row execution and field exit handlers.
 */
#pragma once

#include "framework/bases/CZI010.h"
#include "platform/widgets/TypedGrid.h"
#include "weekend/WeekendFields.h"

namespace widgets
{
class Label;
class MaskEdit;
} // namespace widgets

// 주말 신청 제한 등록: restrictions on members for weekend golf.
class TfrmCCI060 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCCI060(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void GridAfterPost(widgets::Grid *grid, int row) override;
    void GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers) override;
    void ExecuteRow() override;
    void edtExit(QWidget *control) override;

    framework::MemberField Member;
    widgets::MaskEdit *wmeLimitDate = nullptr;
    widgets::MaskEdit *wmeAppDate = nullptr;

protected:
    void FormShow() override;

private:
    enum class Col;
    // Typed column access over the inherited rgrGrid, which the base has already built by the time
    // this member is initialised.
    widgets::TypedGrid<Col> rgrGridCols{rgrGrid};
    void checkRow(int row);
    void cellChanged(int row, int column);
    void lookupMemberCell(int row, bool force);
    void lookupCodeCell(int row, bool force);
    bool m_filling = false;
};
