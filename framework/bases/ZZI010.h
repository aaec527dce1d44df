#pragma once

#include "framework/bases/ZZI000.h"

namespace widgets
{
class Grid;
}

// Base of the input screens: a search panel with 조회(F3), 저장(F2) and
// 취소(F8), and the two modes: search mode (only the search fields work)
// and edit mode (only the data works).
class TfrmZZI010 : public TfrmZZI000
{
    Q_OBJECT
public:
    explicit TfrmZZI010(QWidget *parent = nullptr);

    virtual void bbtSearchClick();
    virtual void bbtSaveClick();
    virtual void bbtCancelClick();
    void SetSearchMode(bool searchMode);
    void EnterEditMode();
    bool inSearchMode() const { return m_searchMode; }

    QPushButton *bbtSave = nullptr;
    QPushButton *bbtCancel = nullptr;
    QWidget *panSearch = nullptr;
    QPushButton *bbtSearch = nullptr;
    QGridLayout *searchFields = nullptr; // where descendants lay out their search fields

protected:
    void FormShow() override;
    // Posts a grid's open row for a save: a post its checks refused (they
    // said why) ends the save there, so nothing of it is stored.
    virtual void postForSave(widgets::Grid *grid);
    // Set while a posted row's checks run; left set when they refuse it.
    bool PostRefused = false;

private:
    bool m_searchMode = true;
};
