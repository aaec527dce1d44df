#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>

#include <optional>

// What the tee sheet's screen, its procedures and the yearly generation
// share about tee slots. A booking takes a tee time by date, course and time,
// in any part, so two parts of one course never hold the same time, and a
// booked time's status belongs to its reservation.
namespace server
{

// Golf reservations that hold their slot.
inline const QString LiveGolfStatuses = QStringLiteral("('RR', 'RU', 'PI', 'PO', 'NS')");

// One layout rule: course "IC"/"OC", part "1".."3", first and last tee time hhmm.
struct PartSpan {
    QString course, part, bgn, end;
};

struct PartOverlap {
    qsizetype later; // the span of the later part
    QString text;    // both parts named with their spans
};
// The first two parts of one course whose spans share a minute; nothing when
// no two do. Spans that are not hhmm are left to the caller's own checks.
std::optional<PartOverlap> overlappingParts(const QList<PartSpan> &spans);

// The live reservation on a tee time (date yyyymmdd, course, time hhmm) as
// its number and guest; empty when there is none.
QString slotBooking(db::Database &db, const QString &date, const QString &course, const QString &time);

// The refusal of a status chosen for a booked tee time, naming the booking.
QString bookedSlotText(const QString &course, const QString &part, const QString &time, const QString &booking);

} // namespace server
