#pragma once

#include "framework/bases/ZZH000.h"
#include "platform/db/Query.h"

#include <QPushButton>

#include <QGridLayout>

// Search popup: a search panel with 조회(F3) and a query on the user's connection.
class TfrmZZH010 : public TfrmZZH000
{
    Q_OBJECT
public:
    explicit TfrmZZH010(QWidget *parent = nullptr);
    ~TfrmZZH010() override;

    virtual void bbtSearchClick();

    QWidget *panSearch = nullptr;
    QPushButton *bbtSearch = nullptr;
    QGridLayout *searchFields = nullptr;
    db::Query qryQuery;
};
