#pragma once

#include "framework/CZH010.h"

namespace widgets
{
class CodeCombo;
}

// "우대구분": the guest types a hotel offers.
class TfrmCAH012 : public TfrmCZH010
{
    Q_OBJECT
public:
    explicit TfrmCAH012(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtOKClick() override;

    widgets::CodeCombo *wcbUpjangCode = nullptr;

    // Inputs: the hotel, and a guest type that limits the list when set
    // (GuestType is also a result).
    QString UpjangCode;
    QString GuestType;
    // Results.
    QString GuestTypeName;
    QString MarketSegment;
    QString MarketSegmentSe;
    QString RateType;
    QString RsvGubun;

protected:
    void FormShow() override;

private:
    void fillPlaces();
};
