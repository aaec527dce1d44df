#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace notices
{

// One SMS the clerk confirms before it is queued for the SMS agent.
struct ConfirmedSms {
    QString text, phone, name, sender;
    std::optional<QDate> scheduledDay;
    QString sendHour;
    // Set for the message dialog when given; else it keeps the one set before.
    std::optional<QString> facility;
};

// Shows the text in the message dialog; on 확인 the text and callback as
// confirmed are queued, numbered from the agent's sequence, each line ending
// with a line break. False when the dialog was closed otherwise or the insert
// failed (its error shown): the sender ends its batch there.
bool confirmAndQueue(QWidget *owner, const ConfirmedSms &sms);

// SMS notices of the deposit and refund screens: each composed text is
// shown in the message dialog, and only a confirmed text is queued for the
// SMS agent (numbered from its sequence, callback and text as confirmed).

inline const QString DepositSender = QStringLiteral("CBI010");
inline const QString RefundSender = QStringLiteral("CBI020");

// One ticked row of a deposit register.
struct DepositNotice {
    QString payer;   // 입금자
    QString phone;   // 전화번호
    QString paid;    // 입금여부 "Y" / "N"
    QString appDate; // 입금일자 yyyymmdd
    QString rsvNo;   // 예약번호, the 8-digit form
    QString rsvInfo; // 예약사항
    QString amount;  // 예약금 as the grid holds it
};

// The refund shown in the refund screen's panel.
struct RefundNotice {
    QString holder; // 예금주
    QString phone;  // 핸드폰
    QString bank;   // 환불은행
    qint64 amount = 0;
    QString rsvInfo; // the reservation summary label
};

// Room codes as the two screens read them from a summary (counted in CP949
// bytes): a deposit row's from its 7th byte on, the 3 bytes after the first
// blank there; the refund panel's bytes 16-17. Both trimmed.
QString DepositRoomCode(const QString &rsvInfo);
QString RefundRoomCode(const QString &rsvInfo);

// The texts, before the user sees them; today gives the year of a received deposit.
QString DepositNoticeText(const DepositNotice &row, const QString &roomWord, const QDate &today);
QString RefundNoticeText(const RefundNotice &refund);

// The deposit registers' batch over the ticked rows, in order: a row
// without payer or phone shows its box and ends the batch, and so does a
// dialog closed without 확인; rows queued before stay queued. A scheduled
// day sends at 14:00 that day. Returns the rows queued.
int SendDepositNotices(QWidget *owner, const QList<DepositNotice> &rows, const std::optional<QDate> &scheduledDay);

// The refund screen's one notice; false when it was not queued.
bool SendRefundNotice(QWidget *owner, const RefundNotice &refund, const std::optional<QDate> &scheduledDay);

} // namespace notices
