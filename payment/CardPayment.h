#pragma once

#include <QString>

namespace payment
{

// What the card network answered; on a refusal only ResponseCode and Message.
struct CardPaymentResult {
    QString CompanyCode, CompanyName, IssueCode, IssueName, ApprovalNo, JoinNo, ApprovalDate, ResponseCode, Message;
    qint64 Amount = 0;
    QString CardNo;
};

// The installation's card terminal id: "Main.ini" [CARD] TERMINAL_ID beside
// the program (ten characters; one value for every workstation).
QString InstallationCardTerminalId();

// The one place a screen asks for a card approval (Approve) or cancellation:
// POS "01", the card-terminal program of the program's folder, VAT as the
// part of a VAT-inclusive total (total / 11, fraction cut off). Sets
// shared::CardTerminalId first. Blocks until the terminal program answers or
// its timeout ends. Shows nothing.
bool ApproveCardPayment(const QString &UpjangCode, const QString &OrgApprovalNo, const QString &OrgApprovalDate,
                        double Installments, double Total, bool Approve, bool Keyed, CardPaymentResult &result);

} // namespace payment
