#pragma once

#include "notices/NoticeSettings.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

namespace data
{
class ClientDataSet;
}
namespace db
{
class Database;
}
namespace widgets
{
class Grid;
}

// The notice the reservation lists send to the guests and applicants of the
// rows ticked in their first column: the hotel list queues SMS rows, the
// arrivals and the system-cancelled lists queue LMS.
namespace notices
{

// What the room-type table gives a notice: the room's name in the text, the
// facility word and the SMS callback number.
struct NoticeRoom {
    QString roomName;
    QString facility;
    QString callback;
};

// The settings the lists' notices read; tests and the deployment may change them.
NoticeSettings &noticeSettings();

// False for a code the table does not hold.
bool lookupNoticeRoom(const QString &roomType, NoticeRoom &room);

// At most 10 CP949 bytes: unchanged; longer: blanks removed, then cut to the
// whole characters that fit in 10 bytes.
QString shortenNoticeName(const QString &name);
// The phone with every "-" and "." removed.
QString noticePhone(const QString &phone);
// name + "님 Korvel리조트 예약No:" + number + " " + mm + "월" + dd + "일" + " " +
// nights + "박" + rooms + "실 " + room name + ending.
QString noticeText(const QString &name, const QString &rsvNo8, const QString &checkinDate, const QString &nights,
                   const QString &rooms, const QString &roomName, const QString &ending);

struct SmsRow {
    QString sendDate; // "yyyy-mm-dd hh:mm:ss"; empty: the database's current time
    QString empNo;
    QString phone;
    QString callback;
    QString message;
    QString screen;
    QString receiverName;
};

struct LmsCall {
    QString phone;
    QString message;
    QString rsvNo; // the stored 10-character number
    QString empNo;
    QString screen;
};

// Where the lists hand their notices; the messaging unit takes over by
// installing its own.
class NoticeQueue
{
public:
    virtual ~NoticeQueue() = default;
    // One SMS agent row, standing by itself (no transaction).
    virtual void queueSms(db::Database &db, const SmsRow &row) = 0;
    // One LMS, inside the caller's transaction.
    virtual void queueLms(db::Database &db, const LmsCall &call) = 0;
};

// SMS: a row of SC_TRAN@SMS through the agent queue's one writer. LMS: the
// server procedure PR_CAH001_01 when the server has it, otherwise an LMS row
// of the same agent table.
class AgentNoticeQueue : public NoticeQueue
{
public:
    void queueSms(db::Database &db, const SmsRow &row) override;
    void queueLms(db::Database &db, const LmsCall &call) override;
};

NoticeQueue &noticeQueue();
// Installs a queue (null restores the agent queue); the previous one.
NoticeQueue *setNoticeQueue(NoticeQueue *queue);

// A list's batch: its dataset in the grid's order and the tick column.
struct NoticeBatch {
    data::ClientDataSet *dataSet = nullptr;
    const widgets::Grid *grid = nullptr;
    bool toGuest = false;
    bool toApplicant = false;
    QString screen;
    QString ending;
    // The stored 10-character reservation number of the current row.
    std::function<QString(const QString &rowRsvNo)> storedRsvNo;
};

// The hotel list's SMS batch; scheduledDay null sends now.
void SendSmsBatch(db::Database &db, const NoticeBatch &batch, const QDate &scheduledDay);
// The arrivals' and cancellations' LMS batch, in one transaction.
void SendLmsBatch(db::Database &db, const NoticeBatch &batch);

} // namespace notices
