#pragma once

#include "framework/bases/ZZH000.h"

class QLabel;
class QRadioButton;

// "정렬순서": the sort direction of one column title (ascending, descending
// or removed), with the current sort list shown above.
class TfrmCZH001 : public TfrmZZH000
{
    Q_OBJECT
public:
    explicit TfrmCZH001(QWidget *parent = nullptr);

    QWidget *panSort = nullptr;
    QLabel *lblSort = nullptr;
    QWidget *Panel1 = nullptr;
    QRadioButton *rdbASC = nullptr;
    QRadioButton *rdbDESC = nullptr;
    QRadioButton *rdbNONE = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
