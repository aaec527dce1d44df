/*
 * Turns a screen's card request into one terminal call. It reads the terminal id from the
 * program's ini file, keeps it in shared::CardTerminalId, splits the VAT out of the total, and
 * copies RequestCardApproval's answer into the caller's result.
 */
#include "payment/CardPayment.h"

#include "common/Globals.h"
#include "platform/card/KSCat.h"
#include "platform/card/VQCard.h"

#include <QSettings>

#include <cmath>

namespace payment
{

QString InstallationCardTerminalId()
{
    const QSettings ini(shared::ExePath + QStringLiteral("Main.ini"), QSettings::IniFormat);
    // A missing key gives an empty id, which ApproveCardPayment refuses; a longer value keeps only
    // its first ten characters after trimming.
    return ini.value(QStringLiteral("CARD/TERMINAL_ID")).toString().trimmed().left(10);
}

bool ApproveCardPayment(const QString &UpjangCode, const QString &OrgApprovalNo, const QString &OrgApprovalDate,
                        double Installments, double Total, bool Approve, bool Keyed, CardPaymentResult &result)
{
    shared::CardTerminalId = InstallationCardTerminalId();
    if (shared::CardTerminalId.isEmpty()) {
        result.ResponseCode = QStringLiteral("eTID");
        result.Message = QStringLiteral("카드 단말기 ID가 설정되지 않았습니다(전산실에 문의).");
        return false;
    }
    // Fractions of a won are dropped before anything is sent: a Total of 55000.7 goes out as
    // 55000, with VAT 5000.
    const auto total = qint64(std::trunc(Total));
    // Total − Total ÷ 1.1 is exactly Total ÷ 11; integer division cuts the fraction without float error.
    const qint64 vat = total / 11;
    CardApprovalResult r;
    const bool ok = RequestCardApproval(Approve, OrgApprovalDate, UpjangCode, QStringLiteral("01"), QString(), Keyed,
                                        total, 0, vat, int(std::trunc(Installments)), OrgApprovalDate, OrgApprovalNo,
                                        shared::CardTerminalId, shared::ExePath, r);
    result.ResponseCode = r.ResponseCode;
    result.Message = r.Message;
    // On a refusal, the other fields of result keep whatever they held before the call; only the
    // code and message are new.
    if (!ok) return false;
    result.CompanyCode = r.CompanyCode;
    result.CompanyName = r.CompanyName;
    result.IssueCode = r.IssueCode;
    result.IssueName = r.IssueName;
    result.ApprovalNo = r.ApprovalNo;
    result.JoinNo = r.JoinNo;
    result.ApprovalDate = r.ApprovalDate;
    result.Amount = r.Amount;
    result.CardNo = r.CardNo;
    return true;
}

} // namespace payment
