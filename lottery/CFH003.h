#pragma once

#include "framework/lookups/CZH010.h"

namespace widgets
{
class Edit;
}

// The member popup "회원번호/명" of the lottery intake: members with their
// contact data, product and account count.
class TfrmCFH003 : public TfrmCZH010
{
    Q_OBJECT
public:
    explicit TfrmCFH003(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtOKClick() override;

    widgets::Edit *wedMember = nullptr;

    QString MemberNo, MemberName, IdNo, MainMemberNo, GuestTelNo, FaxNo, MobileNo, EMail, ZipCode, Address1, Address2,
        MemberInfo, CommodityType, AccountCode;

protected:
    void FormShow() override;
};
