#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>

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

// The intervals of a gap text: whole minutes above 0 separated by ",";
// nothing when any entry is not one.
std::optional<QList<int>> parseGaps(const QString &text);
// The tee times hhmm a layout rule gives: from first while not after last,
// the intervals used in turn; empty for a time that is not hhmm.
QStringList layoutTimes(const QString &first, const QString &last, const QList<int> &gaps);

// The refusal, naming both parts, of a time added to a part of a course on
// a day (date yyyymmdd, time hhmm) that would make the part's span share a
// minute with another part's, as overlappingParts keeps rules apart. A
// part's span runs from its rule's first to last time, widened by any slot
// it holds outside them (and by the time added). Empty when none would.
QString timeInOtherPart(db::Database &db, const QString &date, const QString &course, const QString &part,
                        const QString &time);

// The live reservation on a tee time (date yyyymmdd, course, time hhmm) as
// its number and guest; empty when there is none.
QString slotBooking(db::Database &db, const QString &date, const QString &course, const QString &time);

// The refusal of a status chosen for a booked tee time, naming the booking.
QString bookedSlotText(const QString &course, const QString &part, const QString &time, const QString &booking);

} // namespace server
