/*
 * Builds and queues the refund-complete text message. The room code read from the refund summary
 * picks the facility name, the user confirms the draft, and the confirmed text becomes one SMS
 * transmission row. Shared globals carry the facility name and the draft text into the
 * confirmation step.
 */
#include "payment/RefundNotice.h"

#include "common/ExportXls.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "messaging/MsgForm.h"
#include "messaging/SmsTran.h"

#include <QStringDecoder>

namespace payment
{

QString RefundRoomCode(const QString &summary)
{
    // Positions count CP949 bytes: each Hangul syllable of the summary takes two.
    const QByteArray bytes = xls::encodeText(summary);
    // The two bytes at offset 15 are decoded with the same code page and trimmed; a shorter
    // summary gives an empty or broken code, which neither list in RefundFacility matches.
    QStringDecoder decode("windows-949");
    return QString(decode(bytes.mid(15, 2))).trimmed();
}

bool RefundFacility(const QString &roomCode, QString &facility)
{
    static const QStringList family = {
        QStringLiteral("G"), QStringLiteral("H"),  QStringLiteral("S"),  QStringLiteral("R"),  QStringLiteral("P"),
        QStringLiteral("D"), QStringLiteral("NA"), QStringLiteral("NB"), QStringLiteral("NC"), QStringLiteral("ND")};
    static const QStringList named = {QStringLiteral("DX"), QStringLiteral("TW"), QStringLiteral("PR"),
                                      QStringLiteral("EX"), QStringLiteral("JS"), QStringLiteral("MS"),
                                      QStringLiteral("FS"), QStringLiteral("GS"), QStringLiteral("AS"),
                                      QStringLiteral("AU"), QStringLiteral("SS"), QStringLiteral("TS")};
    // The family list is checked before the named one; with no match, facility is left untouched
    // and false is returned.
    if (family.contains(roomCode)) {
        facility = messaging::FacilityFamilyHotel;
        return true;
    }
    if (named.contains(roomCode)) {
        facility = messaging::FacilityNamedHotel;
        return true;
    }
    return false;
}

QString RefundNoticeText(const QString &depositor, const QString &bank, qint64 refundAmt)
{
    return messaging::NameForText(depositor) + QStringLiteral("님 ") + bank + QStringLiteral("계좌로 ") +
           QString::number(refundAmt) + QStringLiteral("원 환불완료 되었습니다 [Korvel리조트]");
}

bool SendRefundNotice(QWidget *owner, db::Database &messagingDb, const RefundNotice &notice)
{
    // Both fields must hold more than whitespace, or nothing is sent.
    if (notice.depositor.trimmed().isEmpty() || notice.phone.trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("전화번호와 성명을 확인해주세요"));
        return false;
    }
    QString facility = shared::SmsFacilityName;
    // The shared facility name changes only on a match; otherwise the one already set stays.
    if (RefundFacility(RefundRoomCode(notice.summary), facility)) shared::SmsFacilityName = facility;
    shared::SmsMessageText = RefundNoticeText(notice.depositor, notice.bank, notice.refundAmt);
    QString callback, text;
    // Confirmation returns the callback number and the possibly edited text; declining ends the
    // call without a row.
    if (!messaging::ConfirmSmsMessage(owner, callback, text)) return false;

    messaging::TSmsTranRow row;
    row.numbering = messaging::Numbering::Sequence;
    // The scheduled day travels as a date, never as a locale's text.
    if (notice.scheduledDay.isValid()) row.scheduledDay = notice.scheduledDay.toString(QStringLiteral("yyyyMMdd"));
    row.sendHour = messaging::HotelSendHour;
    row.phone = notice.phone;
    row.callback = callback;
    QString message;
    // Every line ends with CRLF, the last one included.
    for (const QString &line : text.split(u'\n'))
        message += line + QStringLiteral("\r\n");
    row.message = message;
    row.senderTag = QStringLiteral("CBI020");
    row.receiverName = notice.depositor;
    messaging::InsertSmsTranRow(messagingDb, row);
    return true;
}

} // namespace payment
