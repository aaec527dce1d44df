#include "notices/GolfNotice.h"

#include "common/ExportXls.h"
#include "notices/LmsNotice.h"
#include "platform/db/Query.h"

namespace notices
{

namespace
{

// The LMS log has one writer, the server's LMS procedure, which numbers the rows.
void queueInLmsLog(db::Database &db, const LmsNotice &notice)
{
    CallLmsProcedure(db, {notice.phone, notice.text, notice.rsvNo, {}, {}, notice.receiver}, notice.empNo);
}

LmsSender &sender()
{
    static LmsSender current = &queueInLmsLog;
    return current;
}

// The longest start of text that fits in `bytes` CP949 bytes.
QString cutToBytes(const QString &text, int bytes)
{
    QString out;
    for (const QChar c : text) {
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
    if (xls::encodeText(name).size() > 10) shown = cutToBytes(QString(name).remove(u' '), 10);
    return shown + QStringLiteral("님 ") + date8.mid(4, 2) + QStringLiteral("월") + date8.mid(6, 2) +
           QStringLiteral("일 ") + hhmm.left(2) + QStringLiteral("시") + hhmm.mid(2, 2) +
           QStringLiteral("분 골프예약 확정[NuveKorvelCC]");
}

} // namespace notices
