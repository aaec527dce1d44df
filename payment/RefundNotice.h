#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>

class QWidget;

// The refund notice of the penalty and refund register: one SMS for the
// record shown, confirmed in the message dialog, numbered from the agent's
// sequence.
namespace payment
{

struct RefundNotice {
    QString summary; // the reservation summary label ("07/10 2박 1실  G ...")
    QString depositor;
    QString phone;
    QString bank;
    qint64 refundAmt = 0;
    QDate scheduledDay; // invalid: send at once
};

// The room-type code at bytes 16-17 (CP949) of the summary, trimmed.
QString RefundRoomCode(const QString &summary);
// The facility the dialog proposes a callback for; false for a code the
// refund notice does not know (the facility then stays as it was).
bool RefundFacility(const QString &roomCode, QString &facility);
// "<name>님 <bank>계좌로 <amount>원 환불완료 되었습니다 [Korvel리조트]".
QString RefundNoticeText(const QString &depositor, const QString &bank, qint64 refundAmt);

// Checks name and phone, shows the text in the message dialog and, on 확인,
// queues the row. True when a row was queued.
bool SendRefundNotice(QWidget *owner, db::Database &messagingDb, const RefundNotice &notice);

} // namespace payment
