#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The card unit: one credit-card approval or cancellation per request,
// sent to the card-terminal program over one loopback TCP connection.
namespace card
{

// Where the card-terminal program listens and how long a request may wait
// for its answer: "Main.ini" in the module folder, section [CARD], keys
// PORT (default 27016) and TIMEOUT in seconds (default 90).
struct Settings {
    QString host = QStringLiteral("127.0.0.1");
    quint16 port = 27016;
    int timeoutMs = 90000;
    bool trace = false; // [CARD] TRACE=1: the card log, as with a debugger attached
};
Settings readSettings(const QString &moduleFolder);

// What one request asks for.
struct RequestFields {
    bool approve = true;
    QString terminalId;
    QString cardData;
    bool keyed = false;
    qint64 total = 0;
    qint64 amount2 = 0;
    qint64 vat = 0;
    int installments = 0;    // below 2 is sent as 0 (lump sum)
    QString orgApprovalDate; // yyyymmdd, cancellations only
    QString orgApprovalNo;   // cancellations only
};

// The 456-byte request text of a credit card.
QByteArray BuildKSCatRequest(const RequestFields &fields, const QDateTime &now);

// What the reply says; approved only when it is longer than 367 bytes with
// "O" at position 41 and names its approval number.
struct Reply {
    bool approved = false;
    QString responseCode, message;
    QString approvalDate, approvalTime, approvalNo, joinNo;
    QString issueCode, issueName, companyCode, companyName;
    QString cardNo;
};
Reply ParseKSCatReply(const QByteArray &reply);

// A card number as logs and settings files may hold it: the first six and
// the last four digits, every other digit "*" (an already masked number
// stays as it is). Anything after "=" (validity) is dropped.
QString MaskCardNo(const QString &cardNo);
// The request or reply text with its card fields masked, for the card log.
QByteArray MaskedRequest(const QByteArray &request);
QByteArray MaskedReply(const QByteArray &reply);

// Messages of the failures the unit reports itself.
inline const QString NotRunningMessage =
    QStringLiteral("KSCAT 프로그램이 실행(서비스 시작)되지 않았거나, IC리더가 연결되지 않았습니다(전산실에 문의).");
inline const QString CancelledMessage = QStringLiteral("기타 오류(사용자 취소 또는 KSNET 거절 등)");
inline const QString NoApprovalNoCode = QStringLiteral("eAPN");
inline const QString NoApprovalNoMessage =
    QStringLiteral("카드 단말기의 응답에 승인번호가 없어 승인되지 않은 것으로 처리합니다.\r"
                   "승인 여부를 단말기에서 확인하십시오.");
inline const QString TimeoutCode = QStringLiteral("eTMO");
// %1: seconds waited.
inline const QString TimeoutMessage =
    QStringLiteral("카드 단말기 프로그램이 %1초 동안 응답하지 않았습니다.\r승인 여부를 단말기에서 확인하십시오.");

// The daily log: Log/<today>.log in the folder, the folder made when missing.
void WriteCardDayLog(const QString &folder, const QString &title, const QString &text);

} // namespace card

// One request's object: made with the request environment, it makes sure the
// card-terminal program runs; a failure to start it makes the request fail.
class TPOSCard
{
public:
    TPOSCard(const QString &moduleFolder, const QString &terminalId, const QString &businessDate,
             const QString &businessPlace, const QString &posNo);

    // Payment kind 0 (credit card). False when refused or not sent.
    bool RequestCreditCard(bool approve, const QString &cardData, bool keyed, qint64 total, qint64 amount2, qint64 vat,
                           int installments, const QString &orgApprovalDate, const QString &orgApprovalNo);

    // Results.
    QString ResponseCode, Message;
    QString ApprovalNo, ApprovalDate, ApprovalTime;
    QString CompanyCode, CompanyName, IssueCode, IssueName, JoinNo;
    qint64 Amount = 0;
    QString CardNo;
    QString SignFileName;

private:
    bool SendRequest();
    bool SendKSCat();
    void WriteCardLog(bool request, const QByteArray &text);
    void WriteCardDrvIni();
    void fail(const QString &code, const QString &message);

    QString m_folder, m_terminalId, m_businessDate, m_businessPlace, m_posNo;
    card::Settings m_settings;
    card::RequestFields m_fields;
    QString m_startCode, m_startMessage;
};

// The unit's request call. True when the card network approved (or
// cancelled); then every output is set. False when refused or not sent; then
// only responseCode and message are set. Writes the daily log.
struct CardApprovalResult {
    QString ApprovalDate, ApprovalNo, CompanyCode, CompanyName, IssueCode, IssueName;
    qint64 Amount = 0;
    QString JoinNo, ResponseCode, Message, SignFileName, CardNo;
};
bool RequestCardApproval(bool approve, const QString &businessDate, const QString &businessPlace, const QString &posNo,
                         const QString &cardData, bool keyed, qint64 total, qint64 amount2, qint64 vat,
                         int installments, const QString &orgApprovalDate, const QString &orgApprovalNo,
                         const QString &terminalId, const QString &moduleFolder, CardApprovalResult &result);
