#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>

#include <functional>

// The row that hands one SMS to the SMS agent (its queue table SC_TRAN in
// the messaging database) and the rules every sender shares.
namespace notices
{

// How a sender's rows are numbered. Both take the number under the counter
// row's lock, above every number already in the queue, so two workstations
// never collide and the agent still sees ascending numbers.
enum class Numbering { LinkMax, Sequence };

inline const QString HotelSendHour = QStringLiteral("140000");
inline const QString GolfSendHour = QStringLiteral("100000");

// How a sender cleans the phone it was given: to its digits, or (the bulk
// sender, whose numbers are typed) with the dashes removed and nothing else
// changed, a number with anything but digits and dots then refused.
enum class PhoneForm { Digits, DashesRemoved };

struct TSmsTranRow {
    Numbering numbering = Numbering::LinkMax;
    PhoneForm phoneForm = PhoneForm::Digits;
    QString scheduledDay; // yyyymmdd; empty sends at once
    QString sendHour = HotelSendHour;
    QString phone; // stored as its phoneForm cleans it
    QString callback;
    QString message;
    QString senderTag;    // TR_ETC1: the sending screen's code
    QString receiverName; // TR_ETC2: kept whole
};

// Inserts the row on the messaging connection and commits it on its own;
// returns its TR_NUM. A phone that SendablePhone refuses is refused
// (db::DbError), as is a scheduled day that is not a real yyyymmdd day.
qint64 InsertSmsTranRow(db::Database &messagingDb, const TSmsTranRow &row);

// How a connection reaches the agent's tables: the messaging connection by
// their own names, the main connection over the database link "SMS".
enum class QueueReach { Messaging, MainLink };

// The values of one SC_TRAN row, written as given.
struct SmsTranValues {
    QString sendDate; // "yyyy-mm-dd hh:mm:ss"; empty: the database's current time
    QString empNo;
    QString phone;
    QString callback;
    QString message;
    QString senderTag;
    QString receiverName;
};

// The one writer of SC_TRAN: numbers the row from SC_SEQUENCE (never below
// the highest TR_NUM queued) and inserts it, committed with its number in a
// transaction of its own unless the caller holds one; returns its TR_NUM.
qint64 QueueSmsTran(db::Database &db, QueueReach reach, const SmsTranValues &row);

// The next number of a counter of the messaging database ("SC_SEQUENCE" for
// SC_TRAN, "S_MSG_ID" for MSG_BOX), inside the caller's transaction or one
// of its own. SC_SEQUENCE never falls behind the highest TR_NUM queued.
qint64 NextMessagingNumber(db::Database &db, const QString &counter, QueueReach reach = QueueReach::Messaging);

// "yyyy-mm-dd hh:mm:ss" of a scheduled send; empty when day or hour is not valid.
QString ScheduledSendTime(const QString &day8, const QString &hour6);

// The digits of a phone number, in order.
QString PhoneDigits(const QString &phone);
// The phone as a row stores it under the form; empty when it is no number
// (no digit, or with DashesRemoved anything left but digits and dots).
QString SendablePhone(const QString &phone, PhoneForm form);

// Bytes of a text in CP949, a line break counting two (CR LF), as the
// message boxes count them.
int SmsByteLength(const QString &text);
// The longest head of text that fits in maxBytes, never cutting a character.
QString CutToBytes(const QString &text, int maxBytes);
// The receiver's name as a text composed from it may carry it: unchanged
// below 11 bytes; from 11 bytes on without blanks and cut to 10 bytes.
QString NameForText(const QString &name);

// The carrier's result code as the result screen shows it ("" for unknown).
QString SendResultText(const QString &code);

// Callback numbers and the named hotel's room names: settings of the
// program's ini file, section [SMS], with the resort's numbers as defaults.
QString CallbackSetting(const QString &name); // CallbackMain, CallbackNamedHotel, CallbackGolf, CallbackBulkDefault
// The callback number of a facility word: "Helvo호텔" the named hotel's,
// "골프" the golf club's, any other (empty included) the main office's.
QString CallbackForFacility(const QString &facility);

inline const QString FacilityFamilyHotel = QStringLiteral("가족호텔");
inline const QString FacilityNationalHotel = QStringLiteral("국민호텔");
inline const QString FacilityYouthHostel = QStringLiteral("유스호스텔");
inline const QString FacilityNamedHotel = QStringLiteral("Helvo호텔");
inline const QString FacilityGolf = QStringLiteral("골프");

// Who looks a room type up: the deposit senders call the NA..ND rooms
// "국민호텔", the inquiry senders "가족호텔".
enum class RoomTypeReader { Deposit, Inquiry };
struct SmsRoomType {
    QString roomName;
    QString facility;
    QString callback;
};
// False for a code outside the table; `out` is then left as it was, so a
// sender keeps the previous row's values.
bool LookupSmsRoomType(const QString &code, RoomTypeReader reader, SmsRoomType &out);

// One recipient of a batch, in list order.
struct SmsRecipient {
    bool ticked = false;
    QString name;
    QString phone;
};

// What a sender's batch differs in.
struct SmsBatch {
    QString question;     // after the count: " 건을 발송하시겠습니까?"
    QString checkMessage; // blank name or phone: shown, then the batch ends
    QString summary;      // after the count: " 건 발송되었습니다"
    // Fills the row for one recipient (the phone, name and numbering are
    // set already); false ends the batch without a summary.
    std::function<bool(const SmsRecipient &, TSmsTranRow &)> compose;
    TSmsTranRow base; // numbering, scheduled day, hour, tag, callback, text
};

// The send loop: asks, queues one row per ticked recipient, stops at the
// first blank name or phone (rows queued before stay queued) and reports.
// Under PhoneForm::DashesRemoved a ticked phone that is no number is refused
// by name before the question, and nothing is sent (returns 0).
// A row that fails raises its error, followed by the count and summary of the
// rows queued before it. Returns the rows queued; -1 when the user said no.
int SendSmsBatch(db::Database &messagingDb, const QList<SmsRecipient> &recipients, const SmsBatch &batch);

} // namespace notices
