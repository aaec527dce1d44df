#pragma once

#include "framework/bases/CZI010.h"

class QCheckBox;

namespace widgets
{
class CodeCombo;
class Edit;
} // namespace widgets

// 객실요금 등록: the room charges of one hotel, season and kind of stay as a
// list of guest type and room type lines, so that guest types without a
// price yet can be given one. Saved line by line through PR_CXH080_01.
class TfrmCXH080 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCXH080(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void wcbhotelChange();
    void chkAllClick();

    widgets::CodeCombo *wcbhotel = nullptr;
    widgets::CodeCombo *wcbseason = nullptr;
    widgets::CodeCombo *wcbrent = nullptr;
    widgets::CodeCombo *wcbRoomType = nullptr;
    widgets::Edit *wedGuestType = nullptr;
    QCheckBox *chkAll = nullptr;
};
