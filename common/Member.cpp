/*
 * Calls stored procedures on the data module's shared procedure object for the discount, the card
 * company and the member password check. Each public call hands a lambda to runShared. runShared
 * connects, retrying once, then lets the body set parameters, execute and read outputs, and clears
 * the parameters whether the body finished or threw. A caller's outputs are set only when the
 * whole call succeeded. A failure shows the error text, if there is any, and leaves cleared
 * outputs, no value or false.
 */
#include "common/Member.h"

#include "common/Messages.h"
#include "common/ZZD000.h"

#include <exception>

namespace
{

QString errorText(const std::exception &e)
{
    // For database errors, the error's own text is used in preference to what().
    if (const auto *dbError = dynamic_cast<const db::DbError *>(&e)) return dbError->text();
    return QString::fromUtf8(e.what());
}

bool connected()
{
    // One more attempt is made when the first connection attempt fails.
    return frmZZD000->ConnectDatabase() || frmZZD000->ConnectDatabase();
}

// Runs one call on the shared procedure; the call is all or nothing itself
// and takes a write lock only when its procedure writes. An error shows its text.
template <typename Body> bool runShared(Body body)
{
    if (!connected()) return false;
    db::StoredProc &proc = frmZZD000->prcProc;
    try {
        body(proc);
        // The parameters are cleared on both paths, so the next call on the shared object starts
        // with none left over.
        proc.clearParams();
        return true;
    } catch (const std::exception &e) {
        proc.clearParams();
        const QString text = errorText(e);
        // An exception with empty text fails silently.
        if (!text.isEmpty()) ShowErrorMsg(text);
        return false;
    }
}

} // namespace

void TWooDaeClass::ClearOutputs()
{
    MemberNo.clear();
    MemberName.clear();
    GuestType.clear();
    IdNo.clear();
    MenuCode.clear();
    UseAmt.clear();
    HalinRate.clear();
    TotAmt.clear();
    MomOverYn.clear();
    TempOut1.clear();
    RsvYN.clear();
    MsgCode.clear();
    Msg.clear();
}

bool CallDiscountProc(TWooDaeClass &w)
{
    // The outputs are gathered in a copy while the inputs are still read from w. w is replaced
    // only after every read has succeeded.
    TWooDaeClass result = w;
    const bool ran = runShared([&](db::StoredProc &proc) {
        proc.setProcName(QStringLiteral("PR_DC_MAIN"));
        proc.setParam(QStringLiteral("aupjang_code"), w.UpjangCode);
        proc.setParam(QStringLiteral("aupjang_seq"), w.UpjangSeq);
        proc.setParam(QStringLiteral("aaccept_no"), w.AcceptNo);
        proc.setParam(QStringLiteral("agubun_code1"), w.GubunCode1);
        proc.setParam(QStringLiteral("agubun_code2"), w.GubunCode2);
        proc.setParam(QStringLiteral("agubun_code3"), w.GubunCode3);
        proc.setParam(QStringLiteral("agubun_code4"), w.GubunCode4);
        proc.setParam(QStringLiteral("agubun_code5"), w.GubunCode5);
        proc.setParam(QStringLiteral("agubun_code6"), w.GubunCode6);
        proc.setParam(QStringLiteral("agubun_code7"), w.GubunCode7);
        proc.setParam(QStringLiteral("agubun_code8"), w.GubunCode8);
        proc.setParam(QStringLiteral("atemp_in1"), w.TempIn1);
        proc.setParam(QStringLiteral("atemp_in2"), w.TempIn2);
        proc.execProc();
        // Read everything before touching the block: a failed read leaves nothing half copied.
        result.MemberNo = proc.asString(QStringLiteral("AMember_No"));
        result.MemberName = proc.asString(QStringLiteral("AMember_Name"));
        result.GuestType = proc.asString(QStringLiteral("AGuest_Type"));
        result.IdNo = proc.asString(QStringLiteral("AId_No"));
        result.MenuCode = proc.asString(QStringLiteral("AMenu_Code"));
        result.UseAmt = proc.asString(QStringLiteral("AUse_Amt"));
        result.HalinRate = proc.asString(QStringLiteral("AHalin_Rate"));
        result.TotAmt = proc.asString(QStringLiteral("ATot_Amt"));
        result.MomOverYn = proc.asString(QStringLiteral("AMom_Over_Yn"));
        result.TempOut1 = proc.asString(QStringLiteral("ATemp_Out1"));
        result.RsvYN = proc.asString(QStringLiteral("ARsv_YN"));
        result.MsgCode = proc.asString(QStringLiteral("AMsgCode"));
        result.Msg = proc.asString(QStringLiteral("AMsg"));
    });
    if (ran)
        w = result;
    else
        w.ClearOutputs();
    return ran;
}

std::optional<CardCompany> GetCardCompany(const QString &cardNo)
{
    CardCompany out;
    const bool ran = runShared([&](db::StoredProc &proc) {
        proc.setProcName(QStringLiteral("PR_DZM000_92"));
        proc.setParam(QStringLiteral("ACard_No"), cardNo);
        proc.execProc();
        // ErrorMsg is whatever the procedure returned, and it is copied even on a successful run;
        // the caller must check it separately from the nullopt case.
        out.CardCompanyCode = proc.asString(QStringLiteral("ACard_Company_Code"));
        out.CardCompanyName = proc.asString(QStringLiteral("ACard_Company_Name"));
        out.IssueCompanyCode = proc.asString(QStringLiteral("AIssue_Company_Code"));
        out.IssueCompanyName = proc.asString(QStringLiteral("AIssue_Company_Name"));
        out.CardJoinNo = proc.asString(QStringLiteral("ACard_Join_No"));
        out.ErrorMsg = proc.asString(QStringLiteral("AError_Msg"));
    });
    if (!ran) return std::nullopt;
    return out;
}

bool CheckMemberPassword(const QString &memberNo, const QString &password)
{
    bool match = false;
    runShared([&](db::StoredProc &proc) {
        proc.setProcName(QStringLiteral("PR_MEMBER_PWD_CHECK"));
        proc.setParam(QStringLiteral("AMEMBER_NO"), memberNo);
        proc.setParam(QStringLiteral("APASSWORD"), password);
        proc.execProc();
        // Only an exact "Y" counts as a match, so a failed call, a connection failure or any other
        // answer gives false.
        match = proc.asString(QStringLiteral("AMATCH_YN")) == QLatin1String("Y");
    });
    return match;
}
