#pragma once

#include <QString>

#include <optional>

// What LookupMemberOrRsv hands back: the member, guest or reservation chosen.
struct MemberOrRsv {
    QString RsvNo;
    QString GuestName;
    QString MemberNo;
    QString MemberName;
    QString MemberCode;
    QString SaleinlotCnt;
    QString CommodityType;
    QString GuestType;
    QString GuestIdNo;
    QString ChargeGubun;
    QString RateGubun;
    QString MainMemberNo;
    QString CapMemberNo;
    QString RoomNo;
    QString CancelDate;
    QString GuestTelNo;
    QString MobileNo;
    QString PasswordNo;
    QString DisplayUpjang;
};

// The member, guest or reservation the reservation screens have chosen: the
// nineteen fields of a lookup, then the screens' own.
class TMemberClass : public MemberOrRsv
{
public:
    QString RoomTypeSource;
    QString DefaultUpjangCode;
    QString DefaultRoomType;

    void Clear() { *this = TMemberClass(); }
};

// The parameter block of PR_DC_MAIN in the procedure's order: thirteen
// inputs, then thirteen outputs.
class TWooDaeClass
{
public:
    // inputs
    QString UpjangCode;
    QString UpjangSeq;
    QString AcceptNo;
    QString GubunCode1;
    QString GubunCode2;
    QString GubunCode3;
    QString GubunCode4;
    QString GubunCode5;
    QString GubunCode6;
    QString GubunCode7;
    QString GubunCode8;
    QString TempIn1;
    QString TempIn2;
    // outputs
    QString MemberNo;
    QString MemberName;
    QString GuestType;
    QString IdNo;
    QString MenuCode;
    QString UseAmt;
    QString HalinRate;
    QString TotAmt;
    QString MomOverYn;
    QString TempOut1;
    QString RsvYN;
    QString MsgCode;
    QString Msg;

    void Clear() { *this = TWooDaeClass(); }
    void ClearOutputs();
};

// Runs PR_DC_MAIN on the data module's connection, in a transaction of its
// own when none is active. A failed call shows the error text (when there is
// one), empties the outputs so that no earlier amounts or "Y" survive, and
// returns false; the caller interprets the codes of a call that ran.
bool CallDiscountProc(TWooDaeClass &block);

// What PR_DZM000_92 says of a card number.
struct CardCompany {
    QString CardCompanyCode;
    QString CardCompanyName;
    QString IssueCompanyCode;
    QString IssueCompanyName;
    QString CardJoinNo;
    QString ErrorMsg;
};

// Runs PR_DZM000_92 for a card number, in a transaction of its own when none
// is active. On an error nothing comes back (the caller's fields stay as they
// were) and the error text is shown.
std::optional<CardCompany> GetCardCompany(const QString &cardNo);

// Whether the typed password is the member's; the comparison runs on the
// server. A member without a password matches only an empty entry. A failed
// call shows its error and counts as no match.
bool CheckMemberPassword(const QString &memberNo, const QString &password);
