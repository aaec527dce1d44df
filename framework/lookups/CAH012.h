#pragma once

#include "framework/lookups/CZH010.h"

namespace db
{
class Query;
}
namespace widgets
{
class CodeCombo;
}

// The guest types of a hotel shown for booking, limited to `guestType` when
// it is not empty, in the order `orderBy` gives.
void BuildGuestTypeQuery(db::Query &q, const QString &upjangCode, const QString &guestType, const QString &orderBy);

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
