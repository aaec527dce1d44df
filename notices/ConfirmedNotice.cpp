/*
 * Composes the deposit and refund SMS texts and queues each one only after the clerk confirms it
 * in the message dialog. The senders read a room code from the reservation summary's CP949 bytes
 * and look it up to pick the room word and facility. They then build the text and hand it to
 * confirmAndQueue. confirmAndQueue passes the text and facility to the dialog through shared
 * globals, then inserts one SMS transaction row on the messaging connection. A rejected dialog or
 * a failed insert stops a deposit batch at that row.
 */
#include "notices/ConfirmedNotice.h"

#include "common/ExportXls.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Shell.h"
#include "notices/MsgForm.h"
#include "notices/SmsTran.h"
#include "platform/db/DbError.h"
#include "server/DepositLimit.h"

#include <QStringDecoder>

namespace notices
{

bool confirmAndQueue(QWidget *owner, const ConfirmedSms &sms)
{
    // These are written before the dialog opens because its FormActivate reads them; without a
    // facility, the name left by an earlier sender or lookup stays.
    shared::SmsMessageText = sms.text;
    if (sms.facility) shared::SmsFacilityName = *sms.facility;
    notices::TSmsTranRow row;
    if (!notices::ConfirmSmsMessage(owner, row.callback, row.message)) return false;
    // The memo's lines, each ending with a line break.
    QString lines = row.message;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Example: "a\r\nb" becomes "a\nb", then "a\r\nb\r\n"; a text already ending in a break gets
    // an empty last line, so it ends in two CR LFs, and a lone CR is left as it is.
    row.message = lines.split(u'\n').join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    row.numbering = notices::Numbering::Sequence;
    if (sms.scheduledDay) row.scheduledDay = sms.scheduledDay->toString(QStringLiteral("yyyyMMdd"));
    row.sendHour = sms.sendHour;
    row.phone = sms.phone;
    row.senderTag = sms.sender;
    row.receiverName = sms.name;
    try {
        notices::InsertSmsTranRow(MessagingConnection(), row);
    } catch (const db::DbError &e) {
        ShowErrorBox(e.text());
        return false;
    }
    return true;
}

namespace
{

const QString DepositCheck = QStringLiteral("성명과 전화번호를 확인해주세요");
// No guest is told of a deposit of nothing, of a negative one or of one no deposit road takes.
const QString DepositAmountCheck = QStringLiteral("예약금을 확인해주세요");
const QString RefundCheck = QStringLiteral("전화번호와 성명을 확인해주세요");

// A byte slice of a summary back as text; a cut Hangul character cannot match a code.
QString bytesAsCode(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-949");
    return QString(decoder.decode(bytes)).trimmed();
}

// The two screens' tables: the deposit registers know the youth hostel and
// golf but not TS; the refund screen calls the national hotel's rooms
// "가족호텔" and knows neither the youth hostel nor golf.
bool depositRoomType(const QString &code, notices::SmsRoomType &out)
{
    if (code == QLatin1String("TS")) return false;
    return notices::LookupSmsRoomType(code, notices::RoomTypeReader::Deposit, out);
}

bool refundRoomType(const QString &code, notices::SmsRoomType &out)
{
    static const QStringList unknown = {QStringLiteral("YA"), QStringLiteral("YB"), QStringLiteral("YC"),
                                        QStringLiteral("IC"), QStringLiteral("OC")};
    if (unknown.contains(code)) return false;
    return notices::LookupSmsRoomType(code, notices::RoomTypeReader::Inquiry, out);
}

QString plainAmount(const QString &cell)
{
    QString digits = cell.trimmed();
    digits.remove(u',');
    // Commas and outer blanks go, then the number is printed again: " 1,200,000 " gives "1200000";
    // text that is not a whole number, decimals included, gives "0".
    return QString::number(digits.toLongLong());
}

} // namespace

QString DepositRoomCode(const QString &rsvInfo)
{
    // Offsets count CP949 bytes, so a Hangul character counts two. Example: "12345 T1 GS1 x" skips
    // "12345 ", finds the blank after "T1" and returns "GS1"; with no blank the code is empty.
    const QByteArray rest = xls::encodeText(rsvInfo).mid(6);
    const qsizetype blank = rest.indexOf(' ');
    if (blank < 0) return QString();
    return bytesAsCode(rest.mid(blank + 1, 3));
}

QString RefundRoomCode(const QString &rsvInfo)
{
    // These are zero-based bytes 15 and 16; a shorter summary gives a shorter or empty code.
    return bytesAsCode(xls::encodeText(rsvInfo).mid(15, 2));
}

QString DepositNoticeText(const DepositNotice &row, const QString &roomWord, const QDate &today)
{
    const QString name = notices::NameForText(row.payer);
    // Any paid value other than exactly "Y" takes this text: the application day as yy/MM/dd and a
    // deadline seven days before it as MM/dd, with QDate carrying back across months; an appDate
    // that does not parse leaves the deadline empty.
    if (row.paid != QLatin1String("Y")) {
        const QDate day = QDate::fromString(row.appDate, QStringLiteral("yyyyMMdd"));
        return name + QStringLiteral("님 ") + row.appDate.mid(2, 2) + u'/' + row.appDate.mid(4, 2) + u'/' +
               row.appDate.mid(6, 2) + u' ' + roomWord + QStringLiteral(" 예약건 입금기한:") +
               day.addDays(-7).toString(QStringLiteral("MM/dd")) + QStringLiteral(" 오후5시까지입니다 -Nuve리조트-");
    }
    // The stay's MM/DD: the summary's first five characters, all ASCII.
    const QString stay = row.rsvInfo.left(5);
    return name + QStringLiteral("님 ") + QStringLiteral("예약NO:") + row.rsvNo + u' ' +
           today.toString(QStringLiteral("yy")) + u'/' + stay + u' ' + roomWord + u' ' + plainAmount(row.amount) +
           QStringLiteral("원 입금확인됨 -Nuve리조트-");
}

QString RefundNoticeText(const RefundNotice &refund)
{
    return notices::NameForText(refund.holder) + QStringLiteral("님 ") + refund.bank + QStringLiteral("계좌로 ") +
           QString::number(refund.amount) + QStringLiteral("원 환불완료 되었습니다 [Korvel리조트]");
}

int SendDepositNotices(QWidget *owner, const QList<DepositNotice> &rows, const std::optional<QDate> &scheduledDay)
{
    QString roomWord; // a row without a known code keeps the previous row's
    int queued = 0;
    for (const DepositNotice &row : rows) {
        notices::SmsRoomType room;
        // The lookup runs before the row checks, so a row that then stops the batch has already
        // moved the shared facility name; a first row with no known code gets an empty room word.
        if (depositRoomType(DepositRoomCode(row.rsvInfo), room)) {
            roomWord = room.roomName;
            shared::SmsFacilityName = room.facility;
        }
        if (row.payer.trimmed().isEmpty() || row.phone.trimmed().isEmpty()) {
            ShowInfoBox(DepositCheck);
            break;
        }
        const qint64 amount = plainAmount(row.amount).toLongLong();
        // An amount that does not parse counts as 0 and stops the batch here, as does one above
        // server::DepositCeiling.
        if (amount < 1 || amount > server::DepositCeiling) {
            ShowInfoBox(DepositAmountCheck);
            break;
        }
        const QString text = DepositNoticeText(row, roomWord, QDate::currentDate());
        // No facility is passed, so the dialog uses the one this row's lookup set or the last one
        // found.
        if (!notices::confirmAndQueue(owner, {.text = text,
                                              .phone = row.phone,
                                              .name = row.payer,
                                              .sender = DepositSender,
                                              .scheduledDay = scheduledDay,
                                              .sendHour = notices::HotelSendHour}))
            break;
        ++queued;
    }
    return queued;
}

bool SendRefundNotice(QWidget *owner, const RefundNotice &refund, const std::optional<QDate> &scheduledDay)
{
    if (refund.holder.trimmed().isEmpty() || refund.phone.trimmed().isEmpty()) {
        ShowInfoBox(RefundCheck);
        return false;
    }
    notices::SmsRoomType room;
    // An unknown code leaves the facility name from whatever sender ran before.
    if (refundRoomType(RefundRoomCode(refund.rsvInfo), room)) shared::SmsFacilityName = room.facility;
    return notices::confirmAndQueue(owner, {.text = RefundNoticeText(refund),
                                            .phone = refund.phone,
                                            .name = refund.holder,
                                            .sender = RefundSender,
                                            .scheduledDay = scheduledDay,
                                            .sendHour = notices::HotelSendHour});
}

} // namespace notices
