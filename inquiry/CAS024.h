#pragma once

#include "inquiry/CAS020.h"

// 골프 예약 전체 조회: the golf reservation list in every status, with the
// guest's telephone in place of the mobile.
class TfrmCAS024 : public TfrmCAS020
{
    Q_OBJECT
public:
    explicit TfrmCAS024(QWidget *parent = nullptr);

protected:
    QString selectPart() const override;
    QString statusFilter() const override { return QString(); }
};
