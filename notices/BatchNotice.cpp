/*
 * Builds and queues reservation notices from the ticked rows of a list's dataset. forEachRecipient
 * walks the rows, resolves each row's room and text, and calls a sender for the guest and then the
 * applicant. SendSmsBatch and SendLmsBatch supply senders that hand the rows to noticeQueue(),
 * which is the installed queue or else the built-in agent queue. The settings and the installed
 * queue are function-local statics shared by every caller, and each recipient also sets
 * shared::SmsFacilityName and shared::SmsMessageText.
 */
#include "notices/BatchNotice.h"

#include "common/ExportXls.h"
#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/SaveRun.h"
#include "notices/LmsNotice.h"
#include "notices/SmsTran.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SavepointGuard.h"
#include "platform/widgets/Grid.h"

#include <QApplication>
#include <QHash>

namespace notices
{

namespace
{

const QString NoRecipient = QStringLiteral("성명과 전화번호를 확인해주세요");

// Restores the cursor in its destructor, so the wait cursor ends with the block in SendLmsBatch
// whether or not the transaction threw.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Returned by reference so setNoticeQueue can replace the pointer. It starts null, which selects
// the agent queue.
NoticeQueue *&installedQueue()
{
    static NoticeQueue *queue = nullptr;
    return queue;
}

data::Field tickField(const NoticeBatch &batch)
{
    // The tick column is the grid's first column. Without a grid, any columns or a field name, the
    // dataset's first field is used.
    const QString name = batch.grid && batch.grid->columnCount() > 0 ? batch.grid->column(0).fieldName : QString();
    return name.isEmpty() ? batch.dataSet->field(0) : batch.dataSet->findField(name);
}

QString rowText(data::ClientDataSet &ds, const QString &field)
{
    const data::Field f = ds.findField(field);
    // A missing field reads as empty, which for a name or phone stops the run.
    return f.isValid() ? f.asString() : QString();
}

// One recipient of the current row: guest or applicant.
struct Recipient {
    QString name;
    QString phone;
};

// Walks the ticked rows and calls send for each recipient, guest first. A
// recipient without name or number stops the run (false).
bool forEachRecipient(
    const NoticeBatch &batch,
    const std::function<void(const Recipient &, const QString &text, const NoticeRoom &, bool guest)> &send)
{
    data::ClientDataSet &ds = *batch.dataSet;
    const data::Field tick = tickField(batch);
    // With no tick field, nothing is sent and the run still counts as complete.
    if (!tick.isValid()) return true;
    for (ds.first(); !ds.eof(); ds.next()) {
        if (!IsYes(tick.asString())) continue;
        NoticeRoom room;
        const QString roomType = rowText(ds, QStringLiteral("ROOM_TYPE"));
        if (!lookupNoticeRoom(roomType, room)) {
            // Not the previous row's room: the code itself, from the hotels' number.
            room = {roomType, QString(), noticeSettings().hotelsCallback};
        }
        shared::SmsFacilityName = room.facility;
        const QString rsvNo = ShortRsvNo(rowText(ds, QStringLiteral("RSV_NO")));
        const auto one = [&](const QString &nameField, const QString &phoneField, bool guest) {
            const Recipient r{rowText(ds, nameField).trimmed(), rowText(ds, phoneField).trimmed()};
            // Checked after trimming, so a name or number of blanks only counts as missing. On a
            // stop, the dataset cursor stays on that row and earlier recipients have already been
            // handed to send.
            if (r.name.isEmpty() || r.phone.isEmpty()) return false;
            const QString text =
                noticeText(shortenNoticeName(r.name), rsvNo.right(8), rowText(ds, QStringLiteral("CHECKIN_DATE")),
                           rowText(ds, QStringLiteral("NIGHTS")), rowText(ds, QStringLiteral("ROOM_CNT")),
                           room.roomName, batch.ending);
            shared::SmsMessageText = text;
            send(r, text, room, guest);
            return true;
        };
        // The guest goes before the applicant, and a failed guest stops the run before the same
        // row's applicant.
        if (batch.toGuest && !one(QStringLiteral("GUEST_NAME"), QStringLiteral("MOBILE_NO"), true)) return false;
        if (batch.toApplicant && !one(QStringLiteral("ACCEPT_NAME"), QStringLiteral("ACCEPT_TEL_NO"), false))
            return false;
    }
    return true;
}

} // namespace

NoticeSettings &noticeSettings()
{
    static NoticeSettings settings;
    return settings;
}

bool lookupNoticeRoom(const QString &roomType, NoticeRoom &room)
{
    static const QHash<QString, QString> familyRooms{
        {QStringLiteral("G"), QStringLiteral("골드")},       {QStringLiteral("H"), QStringLiteral("허니문")},
        {QStringLiteral("S"), QStringLiteral("실버")},       {QStringLiteral("R"), QStringLiteral("로얄")},
        {QStringLiteral("P"), QStringLiteral("팬트하우스")}, {QStringLiteral("D"), QStringLiteral("디럭스")}};
    static const QStringList national{QStringLiteral("NA"), QStringLiteral("NB"), QStringLiteral("NC"),
                                      QStringLiteral("ND")};
    static const QStringList youth{QStringLiteral("YA"), QStringLiteral("YB"), QStringLiteral("YC")};
    // Tested in the order family, national, youth, named. Only the family codes and the named set
    // turn the code into a name; the other two keep the code itself.
    static const QStringList named = QStringLiteral("DX TW PR EX JS MS FS GS AS AU TS SS").split(u' ');
    const NoticeSettings &s = noticeSettings();
    if (familyRooms.contains(roomType)) {
        room = {familyRooms.value(roomType), QStringLiteral("가족호텔"), s.hotelsCallback};
    } else if (national.contains(roomType)) {
        room = {roomType, QStringLiteral("국민호텔"), s.hotelsCallback};
    } else if (youth.contains(roomType)) {
        room = {roomType, QStringLiteral("유스호스텔"), s.hotelsCallback};
    } else if (named.contains(roomType)) {
        room = {s.namedHotelRoomName(roomType), QStringLiteral("Helvo호텔"), s.namedHotelCallback};
    } else {
        return false;
    }
    return true;
}

QString shortenNoticeName(const QString &name)
{
    constexpr int MaxBytes = 10;
    // Example, at 2 CP949 bytes per Hangul syllable: six syllables are 12 bytes, so the blanks go
    // and five syllables (10 bytes) remain. A name of at most 10 bytes keeps its blanks.
    if (xls::encodeText(name).size() <= MaxBytes) return name;
    QString packed = name;
    packed.remove(u' ');
    QString out;
    int bytes = 0;
    for (const QChar c : packed) {
        const int size = int(xls::encodeText(QString(c)).size());
        // The loop stops at the first character that does not fit, rather than skipping it and
        // trying a smaller one after it.
        if (bytes + size > MaxBytes) break; // never half a Hangul syllable
        out += c;
        bytes += size;
    }
    return out;
}

QString noticePhone(const QString &phone)
{
    QString out = phone;
    out.remove(u'-');
    out.remove(u'.');
    return out;
}

QString noticeText(const QString &name, const QString &rsvNo8, const QString &checkinDate, const QString &nights,
                   const QString &rooms, const QString &roomName, const QString &ending)
{
    // checkinDate must be yyyymmdd: characters 5-6 give the month and 7-8 the day. Nights 2 and
    // rooms 1 give '2박1실 '.
    return name + QStringLiteral("님 Korvel리조트 예약No:") + rsvNo8 + u' ' + checkinDate.mid(4, 2) +
           QStringLiteral("월") + checkinDate.mid(6, 2) + QStringLiteral("일") + u' ' + nights + QStringLiteral("박") +
           rooms + QStringLiteral("실 ") + roomName + ending;
}

void AgentNoticeQueue::queueSms(db::Database &db, const SmsRow &row)
{
    // The agent's queue has one writer and one counter, whichever screen sends.
    notices::QueueSmsTran(
        db, notices::QueueReach::MainLink,
        {row.sendDate, row.empNo, row.phone, row.callback, row.message, row.screen, row.receiverName});
}

void AgentNoticeQueue::queueLms(db::Database &db, const LmsCall &call)
{
    CallLmsProcedure(db, {call.phone, call.message, call.rsvNo}, call.empNo);
}

NoticeQueue &noticeQueue()
{
    static AgentNoticeQueue agent;
    // An installed queue always wins; the static agent queue is used only while none is installed.
    return installedQueue() ? *installedQueue() : agent;
}

NoticeQueue *setNoticeQueue(NoticeQueue *queue)
{
    NoticeQueue *previous = installedQueue();
    // Only the pointer is stored, so the caller keeps the queue alive until it is replaced or
    // cleared.
    installedQueue() = queue;
    return previous;
}

void SendSmsBatch(db::Database &db, const NoticeBatch &batch, const QDate &scheduledDay)
{
    data::ClientDataSet &ds = *batch.dataSet;
    const int ticked = CountYesRecords(ds, *batch.grid);
    // Declining also clears the ticks.
    if (!AskYesNo(QString::number(ticked) + QStringLiteral(" 건을 발송하시겠습니까?"))) {
        ClearYesRecords(ds, *batch.grid);
        return;
    }
    // A scheduled day sends at 14:00:00 that day; with no day, the time comes from db.serverNow().
    const QString sendDate = scheduledDay.isValid()
                                 ? scheduledDay.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 14:00:00")
                                 : db.serverNow();
    int sent = 0;
    const bool complete =
        forEachRecipient(batch, [&](const Recipient &r, const QString &text, const NoticeRoom &room, bool guest) {
            noticeQueue().queueSms(db, {sendDate, shared::EmpNo, noticePhone(r.phone), room.callback, text,
                                        guest ? batch.screen : QStringLiteral("CAI010"), r.name});
            ++sent;
        });
    // SMS rows queued before a stop stay queued, since each stands alone. The ticks are kept, and
    // the count sent is not shown.
    if (!complete) {
        ShowInfoBox(NoRecipient);
        return;
    }
    ClearYesRecords(ds, *batch.grid);
    ShowInfoBox(QString::number(sent) + QStringLiteral(" 건 발송되었습니다"));
}

void SendLmsBatch(db::Database &db, const NoticeBatch &batch)
{
    // Opened here because the whole batch runs in one transaction on this connection.
    if (!db.isOpen()) db.open();
    bool complete = false;
    {
        WaitCursor wait;
        try {
            // A stop undoes the calls of this run: sending it again after the
            // correction must not notify the first guests twice.
            complete = db::runTransactionIf(db, [&] {
                return forEachRecipient(batch, [&](const Recipient &r, const QString &text, const NoticeRoom &, bool) {
                    const QString rowNo = rowText(*batch.dataSet, QStringLiteral("RSV_NO"));
                    noticeQueue().queueLms(db, {noticePhone(r.phone), text,
                                                batch.storedRsvNo ? batch.storedRsvNo(rowNo) : rowNo, shared::EmpNo,
                                                batch.screen});
                });
            });
        } catch (const db::DbError &e) {
            // A database error shows the save-failure text and then hands over to
            // framework::Abort.
            ShowErrorBox(framework::saveFailedText(e.text()));
            framework::Abort();
        }
    }
    if (!complete) {
        ShowInfoBox(NoRecipient);
        return;
    }
    ShowInfoBox(QStringLiteral("문자 전송이 완료되었습니다"));
}

} // namespace notices
