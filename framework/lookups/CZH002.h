#pragma once

#include "framework/lookups/CZH010.h"

namespace widgets
{
class Edit;
class Label;
} // namespace widgets

// "공통코드": the details of one code head, limited by item filters.
class TfrmCZH002 : public TfrmCZH010
{
    Q_OBJECT
public:
    explicit TfrmCZH002(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtOKClick() override;
    // The head's name into its label; the shared query is closed afterwards.
    void ShowLookupName();

    widgets::Label *wlbHeadName = nullptr;
    widgets::Edit *wedHead = nullptr;

    // Filters ITEM1..ITEM15 (index 0 = ITEM1); empty entries set no condition.
    QStringList Items = QStringList(15);
    // Results.
    QString Detail;
    QString DetailName;

protected:
    void FormShow() override;
};
