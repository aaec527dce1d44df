/*
 * Holds the shared rules for queueing SMS rows into the SC_TRAN table of the messaging database:
 * phone cleanup, byte counting and cutting of text, result and callback lookups, room-type
 * mapping, row numbering and the batch send loop. SendSmsBatch checks and confirms a batch, then
 * calls InsertSmsTranRow for each recipient. InsertSmsTranRow cleans the phone and builds the send
 * time, then calls QueueSmsTran, which draws a number from NextMessagingNumber and inserts the row
 * in one transaction. Callback numbers and named room names come from the [SMS] section of the
 * program's ini file. table() decides whether the SMS tables are named directly or through the
 * main connection's database link.
 */
#include "notices/SmsTran.h"

#include "common/ExportXls.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Shell.h"
#include "platform/db/Query.h"
#include "platform/db/SavepointGuard.h"

#include <QDate>
#include <QHash>
#include <QSettings>
#include <QTime>

#include <utility>

namespace notices
{
namespace
{

// NextMessagingNumber compares the counter name with this to pick which queue table bounds the
// number; any other counter is bounded by MSG_BOX.
const QString TranCounter = QStringLiteral("SC_SEQUENCE");

// A table of the messaging database as the connection names it.
QString table(const QString &name, QueueReach reach)
{
    // Example: SC_TRAN under MainLink becomes SC_TRAN@SMS.
    return reach == QueueReach::MainLink ? name + QStringLiteral("@SMS") : name;
}

QString setting(const QString &name, const QString &fallback)
{
    // A new QSettings is built on each call, so every callback or room-name lookup goes back to
    // the file at ProgramIniPath; a key absent there yields the fallback.
    const QSettings ini(ProgramIniPath(), QSettings::IniFormat);
    return ini.value(QStringLiteral("SMS/") + name, fallback).toString();
}

} // namespace

QString PhoneDigits(const QString &phone)
{
    QString out;
    for (const QChar c : phone)
        if (c >= u'0' && c <= u'9') out += c;
    return out;
}

QString SendablePhone(const QString &phone, PhoneForm form)
{
    // With Digits the result is empty only when the input had no digit at all.
    if (form == PhoneForm::Digits) return PhoneDigits(phone);
    QString kept = phone.trimmed();
    kept.remove(u'-');
    bool digit = false;
    // Example: " 010-12.34 " gives 01012.34. "010 1234" is refused because its inner blank is
    // neither digit nor dot, and ".." is refused for having no digit.
    for (const QChar c : std::as_const(kept)) {
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c != u'.')
            return QString();
    }
    return digit ? kept : QString();
}

int SmsByteLength(const QString &text)
{
    QString crlf = text;
    // Collapsing CR LF to LF first keeps an existing CR LF from becoming CR CR LF: "a\r\nb" and
    // "a\nb" both measure as "a\r\nb".
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    // The count is the size of what xls::encodeText produces, so it follows that encoder's
    // handling of each character.
    return int(xls::encodeText(crlf).size());
}

QString CutToBytes(const QString &text, int maxBytes)
{
    QString out;
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character.
        const qsizetype len =
            (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        const QString ch = text.mid(i, len);
        // A broken surrogate's bytes depend on what is next to it (the
        // converter holds a high one back until it sees the next unit):
        // around one, the head is measured whole.
        const bool broken =
            ch.front().isSurrogate() || ch.back().isSurrogate() || (!out.isEmpty() && out.back().isSurrogate());
        // An ordinary character adds its own size. Next to a lone surrogate, the size is instead
        // how much the whole prefix grows, because the encoder measures such a unit differently
        // depending on its neighbour.
        const int size = broken ? SmsByteLength(out + ch) - bytes : SmsByteLength(ch);
        // Stops at the first character that would overflow, even when a later, smaller one would
        // fit, so the result is always a prefix of text.
        if (bytes + size > maxBytes) break;
        bytes += size;
        out += ch;
        // Skips the low half of a pair that was taken together.
        i += len - 1;
    }
    return out;
}

QString NameForText(const QString &name)
{
    // A name under 11 bytes comes back unchanged, blanks included. A longer one loses every blank
    // and is then cut to 10 bytes; if the blanks were all that made it long, the packed name comes
    // back whole.
    if (SmsByteLength(name) < 11) return name;
    QString packed = name;
    packed.remove(u' ');
    return CutToBytes(packed, 10);
}

QString SendResultText(const QString &code)
{
    static const QHash<int, QString> texts = {
        {0, QStringLiteral("수신대기")},
        {1, QStringLiteral("시스템 장애")},
        {2, QStringLiteral("인증실패, 직후 연결을 끊음")},
        {3, QStringLiteral("메시지 형식 오류")},
        {4, QStringLiteral("BIND 안됨")},
        {5, QStringLiteral("번호형식오류")},
        {6, QStringLiteral("전송성공")},
        {7, QStringLiteral("비가입자/결번/서비스정지")},
        {8, QStringLiteral("단말기Power-off")},
        {9, QStringLiteral("음영")},
        {10, QStringLiteral("단말기메시지FULL")},
        {11, QStringLiteral("(타임아웃등 11: 이통사, 14: 무선망)")},
        {14, QStringLiteral("(타임아웃등 11: 이통사, 14: 무선망)")},
        {13, QStringLiteral("번호이동관련")},
        {18, QStringLiteral("메시지중복오류")},
        {19, QStringLiteral("월송신건수초과")},
        {20, QStringLiteral("UNKNOWN")},
        {21, QStringLiteral("착신번호에러(자리수에러)")},
        {22, QStringLiteral("착신번호에러(없는 국번)")},
        {23, QStringLiteral("수신거부메시지 없음")},
        {24, QStringLiteral("21시이후광고")},
        {25, QStringLiteral("성인광고/대출광고등기타제한")},
        {40, QStringLiteral("단말기착신거부(스팸등)")},
        {70, QStringLiteral("기타오류")},
        {80, QStringLiteral("결번(이통사 Nack)")},
        {81, QStringLiteral("전송실패(정지고객등)")},
        {82, QStringLiteral("번호이동DB조회불가")},
        {83, QStringLiteral("번호이동번호")},
        {84, QStringLiteral("타임아웃(이통사)")},
        {85, QStringLiteral("전송실패(기타에러)")},
    };
    bool ok = false;
    // Codes 11 and 14 share one text. Surrounding blanks are ignored; a code that is not an
    // integer, or an integer missing from the table, gives an empty string.
    const int value = code.trimmed().toInt(&ok);
    return ok ? texts.value(value) : QString();
}

QString CallbackSetting(const QString &name)
{
    // Only these four names have built-in defaults; any other name falls back to an empty string
    // unless the ini file sets it.
    static const QHash<QString, QString> defaults = {
        {QStringLiteral("CallbackMain"), QStringLiteral("0336102000")},
        {QStringLiteral("CallbackNamedHotel"), QStringLiteral("0336101000")},
        {QStringLiteral("CallbackGolf"), QStringLiteral("0336105000")},
        {QStringLiteral("CallbackBulkDefault"), QStringLiteral("0336102000")},
    };
    return setting(name, defaults.value(name));
}

QString CallbackForFacility(const QString &facility)
{
    // Compared exactly against the facility constants, so a facility word with extra blanks gets
    // the main callback.
    if (facility == FacilityNamedHotel) return CallbackSetting(QStringLiteral("CallbackNamedHotel"));
    if (facility == FacilityGolf) return CallbackSetting(QStringLiteral("CallbackGolf"));
    return CallbackSetting(QStringLiteral("CallbackMain"));
}

bool LookupSmsRoomType(const QString &code, RoomTypeReader reader, SmsRoomType &out)
{
    static const QHash<QString, QString> familyRooms = {
        {QStringLiteral("G"), QStringLiteral("골드")},       {QStringLiteral("H"), QStringLiteral("허니문")},
        {QStringLiteral("S"), QStringLiteral("실버")},       {QStringLiteral("R"), QStringLiteral("로얄")},
        {QStringLiteral("P"), QStringLiteral("팬트하우스")}, {QStringLiteral("D"), QStringLiteral("디럭스")}};
    // The named hotel's room names are configuration; these are the defaults.
    static const QHash<QString, QString> namedRooms = {{QStringLiteral("DX"), QStringLiteral("디럭스")},
                                                       {QStringLiteral("TW"), QStringLiteral("트윈")},
                                                       {QStringLiteral("PR"), QStringLiteral("프리미어")},
                                                       {QStringLiteral("EX"), QStringLiteral("이그제큐티브")},
                                                       {QStringLiteral("JS"), QStringLiteral("주니어스위트")},
                                                       {QStringLiteral("MS"), QStringLiteral("마스터스위트")},
                                                       {QStringLiteral("FS"), QStringLiteral("패밀리스위트")},
                                                       {QStringLiteral("GS"), QStringLiteral("그랜드스위트")},
                                                       {QStringLiteral("AS"), QStringLiteral("앰배서더스위트")},
                                                       {QStringLiteral("AU"), QStringLiteral("오스카스위트")},
                                                       {QStringLiteral("TS"), QStringLiteral("테라스스위트")},
                                                       {QStringLiteral("SS"), QStringLiteral("스테이트스위트")}};
    static const QStringList nationalRooms = {QStringLiteral("NA"), QStringLiteral("NB"), QStringLiteral("NC"),
                                              QStringLiteral("ND")};
    static const QStringList youthRooms = {QStringLiteral("YA"), QStringLiteral("YB"), QStringLiteral("YC")};
    // Read before the branching, so the main callback is looked up on every call, even for codes
    // that land in another branch or are not found.
    const QString main = CallbackSetting(QStringLiteral("CallbackMain"));
    // The tables are checked in this order, each by exact code, so lowercase or padded codes fall
    // through to false.
    if (familyRooms.contains(code)) {
        out = {familyRooms.value(code), FacilityFamilyHotel, main};
    } else if (nationalRooms.contains(code)) {
        // Example: NB gives room name NB, under the national hotel for the Deposit reader and
        // under the family hotel for Inquiry.
        out = {code, reader == RoomTypeReader::Deposit ? FacilityNationalHotel : FacilityFamilyHotel, main};
    } else if (youthRooms.contains(code)) {
        out = {code, FacilityYouthHostel, main};
    } else if (namedRooms.contains(code)) {
        // The ini key RoomName_<code>, e.g. RoomName_DX, overrides the built-in name.
        out = {setting(QStringLiteral("RoomName_") + code, namedRooms.value(code)), FacilityNamedHotel,
               CallbackSetting(QStringLiteral("CallbackNamedHotel"))};
    } else if (code == QLatin1String("IC") || code == QLatin1String("OC")) {
        // Golf codes use the facility word itself as the room name.
        out = {FacilityGolf, FacilityGolf, CallbackSetting(QStringLiteral("CallbackGolf"))};
    } else {
        // Returns before any assignment, so out keeps the values it had.
        return false;
    }
    return true;
}

QString ScheduledSendTime(const QString &day8, const QString &hour6)
{
    const QDate day = QDate::fromString(day8, QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(hour6, QStringLiteral("HHmmss"));
    // The length checks also reject input of the wrong size. A valid pair gives "yyyy-MM-dd
    // HH:mm:ss"; for example, hour "140000" becomes "14:00:00".
    if (day8.size() != 8 || !day.isValid() || hour6.size() != 6 || !time.isValid()) return QString();
    return day.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + time.toString(QStringLiteral("HH:mm:ss"));
}

qint64 NextMessagingNumber(db::Database &db, const QString &counter, QueueReach reach)
{
    const QString sequence = table(QStringLiteral("SC_SEQUENCE"), reach);
    qint64 value = 0;
    db::joinTransaction(db, [&] {
        // Creates the counter row at 0 the first time a counter is used; an existing row is left
        // as it is.
        db::Query create(
            db, QStringLiteral("INSERT INTO ") + sequence +
                    QStringLiteral(" (SEQ_NAME, LAST_NO) VALUES (:NAME, 0) ON CONFLICT (SEQ_NAME) DO NOTHING"));
        create.setParam(QStringLiteral("NAME"), counter);
        create.execSql();
        // The update locks the counter row until the caller's commit; the queue's
        // highest number is read after the lock is held.
        const QString floor = counter == TranCounter ? QStringLiteral("(SELECT COALESCE(MAX(TR_NUM), 0) FROM ") +
                                                           table(QStringLiteral("SC_TRAN"), reach) + u')'
                                                     : QStringLiteral("(SELECT COALESCE(MAX(MSG_ID), 0) FROM ") +
                                                           table(QStringLiteral("MSG_BOX"), reach) + u')';
        db::Query bump(db, QStringLiteral("UPDATE ") + sequence +
                               QStringLiteral(" SET LAST_NO = LAST_NO + 1 WHERE SEQ_NAME = :NAME RETURNING LAST_NO"));
        bump.setParam(QStringLiteral("NAME"), counter);
        bump.open();
        // RETURNING yields the incremented value from the same statement.
        value = bump.asInt(QStringLiteral("LAST_NO"));
        bump.close();
        db::Query highest(db, QStringLiteral("SELECT ") + floor + QStringLiteral(" AS N"));
        highest.open();
        const qint64 top = highest.asInt(QStringLiteral("N"));
        highest.close();
        // Example: LAST_NO 5 becomes 6. If the queue already holds number 9, the result becomes 10
        // and the counter is stored as 10, so the next call gives 11. With a queue maximum of 3,
        // the 6 stands.
        if (top >= value) {
            // Rows numbered outside the counter: move it past them.
            value = top + 1;
            db::Query raise(db, QStringLiteral("UPDATE ") + sequence +
                                    QStringLiteral(" SET LAST_NO = :N WHERE SEQ_NAME = :NAME"));
            raise.setParam(QStringLiteral("N"), value);
            raise.setParam(QStringLiteral("NAME"), counter);
            raise.execSql();
        }
    });
    return value;
}

qint64 QueueSmsTran(db::Database &db, QueueReach reach, const SmsTranValues &row)
{
    qint64 number = 0;
    db::joinTransaction(db, [&] {
        // Drawing the number inside the same joinTransaction call keeps the number and its row in
        // one unit of work.
        number = NextMessagingNumber(db, TranCounter, reach);
        db::Query insert(db, QStringLiteral("INSERT INTO ") + table(QStringLiteral("SC_TRAN"), reach) +
                                 QStringLiteral(" (TR_NUM, TR_SENDDATE, TR_ID, TR_SENDSTAT, TR_MSGTYPE, TR_PHONE, "
                                                "TR_CALLBACK, TR_MSG, TR_ETC1, TR_ETC2) VALUES (:Num, :SendDate, :Id, "
                                                "'0', '0', :rcvNo, :CbNo, :Msg, :Sub, :rcvName)"));
        insert.setParam(QStringLiteral("Num"), number);
        // An empty sendDate means send now, using the database server's clock rather than the
        // workstation's.
        insert.setParam(QStringLiteral("SendDate"), row.sendDate.isEmpty() ? db.serverNow() : row.sendDate);
        insert.setParam(QStringLiteral("Id"), row.empNo);
        insert.setParam(QStringLiteral("rcvNo"), row.phone);
        insert.setParam(QStringLiteral("CbNo"), row.callback);
        insert.setParam(QStringLiteral("Msg"), row.message);
        insert.setParam(QStringLiteral("Sub"), row.senderTag);
        insert.setParam(QStringLiteral("rcvName"), row.receiverName);
        insert.execSql();
    });
    return number;
}

qint64 InsertSmsTranRow(db::Database &messagingDb, const TSmsTranRow &row)
{
    // Cleaned here rather than by the caller, so every row stores the phone as its phoneForm
    // dictates.
    const QString phone = SendablePhone(row.phone, row.phoneForm);
    if (phone.isEmpty()) throw db::DbError(QStringLiteral("No phone number: ") + row.phone, QStringLiteral("SC_TRAN"));
    QString sendDate;
    // With no scheduled day, sendHour is ignored.
    if (row.scheduledDay.isEmpty()) {
        sendDate = messagingDb.serverNow();
    } else {
        sendDate = ScheduledSendTime(row.scheduledDay, row.sendHour);
        if (sendDate.isEmpty())
            throw db::DbError(QStringLiteral("Not a send time: ") + row.scheduledDay + u' ' + row.sendHour,
                              QStringLiteral("SC_TRAN"));
    }
    // One transaction per row: the number and its row commit together, and a
    // batch that stops keeps the rows queued before.
    return QueueSmsTran(messagingDb, QueueReach::Messaging,
                        {sendDate, shared::EmpNo, phone, row.callback, row.message, row.senderTag, row.receiverName});
}

int SendSmsBatch(db::Database &messagingDb, const QList<SmsRecipient> &recipients, const SmsBatch &batch)
{
    int ticked = 0;
    QStringList notNumbers;
    for (const SmsRecipient &r : recipients) {
        // Counts every ticked recipient for the question, including ones the send loop below may
        // stop at.
        ticked += r.ticked ? 1 : 0;
        // A typed number is sent as typed or not at all, never as another number.
        if (r.ticked && batch.base.phoneForm == PhoneForm::DashesRemoved && !r.phone.trimmed().isEmpty() &&
            SendablePhone(r.phone, batch.base.phoneForm).isEmpty())
            notNumbers << r.name.trimmed() + QStringLiteral(" : ") + r.phone;
    }
    // Nothing is asked or sent while any ticked typed number is unsendable. A blank phone is not
    // listed here; it stops the loop later instead.
    if (!notNumbers.isEmpty()) {
        ShowError(QStringLiteral("전화번호가 아닌 수신자가 있어 발송하지 않았습니다.\r번호를 고치거나 선택을 "
                                 "해제한 뒤 다시 발송하십시오.\r\r") +
                  notNumbers.join(u'\r'));
        return 0;
    }
    // Declining returns -1, which callers can tell apart from 0 rows sent.
    if (!AskYesNo(QString::number(ticked) + batch.question)) return -1;
    int sent = 0;
    for (const SmsRecipient &r : recipients) {
        if (!r.ticked) continue;
        // Under the Digits form, an unsendable phone is caught only here, after the user agreed;
        // rows queued before it stay queued.
        if (r.name.trimmed().isEmpty() || SendablePhone(r.phone, batch.base.phoneForm).isEmpty()) {
            ShowInfo(batch.checkMessage);
            return sent;
        }
        TSmsTranRow row = batch.base;
        row.phone = r.phone;
        row.receiverName = r.name;
        // compose works on this recipient's copy of the base row and may change any of its fields;
        // returning false ends the batch with no summary box.
        if (batch.compose && !batch.compose(r, row)) return sent;
        try {
            InsertSmsTranRow(messagingDb, row);
        } catch (const db::DbError &e) {
            // The rows queued before stay queued and go out: say how many,
            // so that running the send again does not send them twice.
            if (sent == 0) throw;
            // Keeps the original location and native code, so callers can still tell which failure
            // occurred.
            throw db::DbError(e.text() + QStringLiteral("\r\r") + QString::number(sent) + batch.summary, e.where(),
                              e.nativeCode());
        }
        ++sent;
    }
    // Shown only when every ticked recipient was queued.
    ShowInfo(QString::number(sent) + batch.summary);
    return sent;
}

} // namespace notices
