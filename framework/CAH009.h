#pragma once

#include "framework/CZH010.h"

namespace widgets
{
class Edit;
class Label;
} // namespace widgets

// "회원조회": members and cyber members by number or name prefix.
class TfrmCAH009 : public TfrmCZH010
{
    Q_OBJECT
public:
    explicit TfrmCAH009(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtOKClick() override;

    widgets::Edit *wedMember = nullptr;
    widgets::Label *wlbTel = nullptr;
    widgets::Label *wlbAddress = nullptr;

    QString MemberNo;
    QString MemberName;
    QString MainMemberNo;
    QString MainMemberName;

protected:
    void FormShow() override;
};

// The member grid and telephone/address panel the member popups share.
void BuildMemberLookupLayout(TfrmCZH010 &popup, widgets::Label *&tel, widgets::Label *&address);
