#pragma once

#include "framework/lookups/CZH010.h"

class QGroupBox;
class QRadioButton;

namespace widgets
{
class CodeCombo;
class Edit;
class Label;
} // namespace widgets

// "회원조회": members by number or name, reservations by number or guest
// name, or the members of an exclusive room. The creator seeds wedMember,
// Kind and GuestClass, shows it modally and reads the result fields whatever
// the modal result: they are filled only when a row was confirmed.
class TfrmCAH006 : public TfrmCZH010
{
    Q_OBJECT
public:
    explicit TfrmCAH006(QWidget *parent = nullptr);

    // Search kinds of wcbSearch.
    enum { KindMember = 0, KindReservation = 1, KindRoom = 2 };

    void bbtSearchClick() override;
    void bbtOKClick() override;
    void edtChange(QWidget *control) override;
    void edtExit(QWidget *control) override;
    void rgrGridRowChange() override;
    // The background of one cell; invalid for the grid's default.
    QColor rgrGridDrawCell(int row, int col) const;

    // The kind wcbSearch shows.
    int searchKind() const;

    widgets::CodeCombo *wcbSearch = nullptr;
    widgets::Edit *wedMember = nullptr;
    QGroupBox *grbGubun = nullptr;
    QRadioButton *rbt_gubun1 = nullptr;
    QRadioButton *rbt_gubun2 = nullptr;
    QRadioButton *rbt_gubun3 = nullptr;
    QRadioButton *rbt_gubun4 = nullptr;
    widgets::Label *wlbTemp1 = nullptr;
    widgets::Label *wlbTemp2 = nullptr;

    db::Query qryMemberNo;
    db::Query qryMemberName;
    db::Query qryRsvNo;
    db::Query qryRoomNo;
    db::Query qryMemberInfo;

    // Inputs; Kind is also a result (the kind in use when a row was confirmed).
    int Kind = KindMember;
    int GuestClass = 4;

    // Results.
    QString RsvNo, GuestName, MemberNo, MemberName, MemberCode, SaleinlotCnt, CommodityType, GuestType, GuestIdNo,
        ChargeGubun, RateGubun, MainMemberNo, CapMemberNo, RoomNo, CancelDate, GuestTelNo, MobileNo, PasswordNo,
        DisplayUpjang;

protected:
    void FormShow() override;

private:
    void showMemberInfo();
};
