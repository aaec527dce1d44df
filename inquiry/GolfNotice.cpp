/*
 * Builds and sends golf reservation text messages. sendGolfLms goes through a replaceable sender,
 * which by default queues a row in a remote log table with the server time. golfArrivalText builds
 * the confirmation text, shortening long names by their CP949 byte length.
 */
#include "inquiry/GolfNotice.h"

#include "common/ExportXls.h"
#include "platform/db/Query.h"

namespace inquiry
{

namespace
{

void queueInLmsLog(db::Database &db, const LmsNotice &notice)
{
    db::Query q(db, QStringLiteral("INSERT INTO SMSQ_SEND_LOG@LMS (REPMSG_RECVTM, STATUS_CODE, MSG_CONTENTS, DEST_NO, "
                                   "APP_ETC1, APP_ETC2) VALUES (:NOW, '0', :MSG, :PHONE, :EMP, :RECEIVER)"));
    q.setParam(QStringLiteral("NOW"), db.serverNow());
    q.setParam(QStringLiteral("MSG"), notice.text);
    q.setParam(QStringLiteral("PHONE"), notice.phone);
    q.setParam(QStringLiteral("EMP"), notice.empNo);
    q.setParam(QStringLiteral("RECEIVER"), notice.receiver);
    q.execSql();
}

LmsSender &sender()
{
    // Function-local static, set on first use to the log insert; setGolfLmsSender replaces it, and
    // an empty sender restores the default.
    static LmsSender current = &queueInLmsLog;
    return current;
}

// The longest start of text that fits in `bytes` CP949 bytes.
QString cutToBytes(const QString &text, int bytes)
{
    QString out;
    for (const QChar c : text) {
        // Each growing prefix is encoded whole, so a two-byte character that would cross the limit
        // ends the cut.
        if (xls::encodeText(out + c).size() > bytes) break;
        out += c;
    }
    return out;
}

} // namespace

void setGolfLmsSender(LmsSender s)
{
    sender() = s ? std::move(s) : LmsSender(&queueInLmsLog);
}

void sendGolfLms(db::Database &db, const LmsNotice &notice)
{
    sender()(db, notice);
}

QString golfArrivalText(const QString &name, const QString &date8, const QString &hhmm)
{
    QString shown = name;
    // Names over 10 bytes lose their spaces and are cut to 10 bytes. date8 is yyyymmdd, month at
    // offset 4 and day at 6, and hhmm "0730" gives "07시30분".
    if (xls::encodeText(name).size() > 10) shown = cutToBytes(QString(name).remove(u' '), 10);
    return shown + QStringLiteral("님 ") + date8.mid(4, 2) + QStringLiteral("월") + date8.mid(6, 2) +
           QStringLiteral("일 ") + hhmm.left(2) + QStringLiteral("시") + hhmm.mid(2, 2) +
           QStringLiteral("분 골프예약 확정[NuveKorvelCC]");
}

} // namespace inquiry
