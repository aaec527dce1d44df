/*
 * Checks and lays out a golf course's tee times, held as "HHmm" text. A part (부) is a span of tee
 * times on one course, and overlappingParts decides whether two parts of the same course share a
 * time. timeInOtherPart feeds it from the day's stored part ranges and single tee times.
 * slotBooking finds a live reservation on a slot, and the text functions build the messages shown.
 */
#include "server/TeeSlots.h"

#include "platform/db/Query.h"

#include <QTime>

namespace server
{

namespace
{

bool isHHMM(const QString &s)
{
    // Both the length and QTime's parse are checked: "0630" passes, while "2460" and "630" do not.
    return s.size() == 4 && QTime::fromString(s, QStringLiteral("HHmm")).isValid();
}

QString shown(const QString &hhmm)
{
    // "0630" is shown as "06:30".
    return hhmm.left(2) + u':' + hhmm.mid(2);
}

// A single tee time stands alone.
QString shownSpan(const PartSpan &span)
{
    return span.bgn == span.end ? shown(span.bgn) : shown(span.bgn) + u'~' + shown(span.end);
}

} // namespace

std::optional<PartOverlap> overlappingParts(const QList<PartSpan> &spans)
{
    for (qsizetype i = 0; i < spans.size(); ++i)
        for (qsizetype j = i + 1; j < spans.size(); ++j) {
            const PartSpan &a = spans.at(i), &b = spans.at(j);
            // Each pair is compared once, and only across different parts of one course; spans
            // with an invalid end are not compared.
            if (a.course != b.course || a.part == b.part) continue;
            if (!isHHMM(a.bgn) || !isHHMM(a.end) || !isHHMM(b.bgn) || !isHHMM(b.end)) continue;
            // hhmm text orders as time does; both ends are tee times.
            if (a.bgn > b.end || b.bgn > a.end) continue;
            // Ends are inclusive, so part 1 at 0600~0800 and part 2 at 0800~1000 overlap. The
            // index of the part that sorts later as text is returned, and the message names the
            // other part first.
            const qsizetype later = a.part < b.part ? j : i;
            const PartSpan &first = spans.at(later == j ? i : j), &second = spans.at(later);
            return PartOverlap{later,
                               QStringLiteral("%1 %2부(%3)와 %4부(%5)의 티업 시간이 겹칩니다.")
                                   .arg(first.course, first.part, shownSpan(first), second.part, shownSpan(second))};
        }
    return std::nullopt;
}

std::optional<QList<int>> parseGaps(const QString &text)
{
    QList<int> out;
    for (const QString &entry : text.split(u',')) {
        bool ok = false;
        const int minutes = entry.trimmed().toInt(&ok);
        // Every entry must be a positive whole number: "7, 8" gives [7, 8], while empty text,
        // "7,,8" or "0" give no list.
        if (!ok || minutes <= 0) return std::nullopt;
        out << minutes;
    }
    return out;
}

QStringList layoutTimes(const QString &first, const QString &last, const QList<int> &gaps)
{
    QStringList out;
    if (!isHHMM(first) || !isHHMM(last) || gaps.isEmpty()) return out;
    const QTime from = QTime::fromString(first, QStringLiteral("HHmm"));
    const QTime to = QTime::fromString(last, QStringLiteral("HHmm"));
    const int end = to.hour() * 60 + to.minute();
    int t = from.hour() * 60 + from.minute();
    // Gaps repeat in order. Example: 0600 to 0630 with [7, 8] gives 0600, 0607, 0615, 0622, 0630.
    // A last time before the first gives an empty list.
    for (qsizetype k = 0; t <= end; ++k) {
        out << QStringLiteral("%1%2").arg(t / 60, 2, 10, QLatin1Char('0')).arg(t % 60, 2, 10, QLatin1Char('0'));
        t += gaps.at(k % gaps.size());
    }
    return out;
}

QString timeInOtherPart(db::Database &db, const QString &date, const QString &course, const QString &part,
                        const QString &time)
{
    // Each part's range runs from the earliest start to the latest end over its stored range rows
    // and its single tee times for the day.
    db::Query q(db, QStringLiteral("SELECT BU_CODE, MIN(LO) AS LO, MAX(HI) AS HI FROM (SELECT BU_CODE, BGN_TIME AS LO, "
                                   "END_TIME AS HI FROM CX031MS WHERE USE_DATE = :D AND COURSE_CODE = :C UNION ALL "
                                   "SELECT BU_CODE, TEE_TIME, TEE_TIME FROM CX032MS WHERE USE_DATE = :D AND "
                                   "COURSE_CODE = :C) S GROUP BY BU_CODE ORDER BY BU_CODE"));
    q.setParam(QStringLiteral("D"), date);
    q.setParam(QStringLiteral("C"), course);
    // The part being checked starts at the time itself and is widened by its own part's stored
    // span, compared as text, which orders as time for HHmm.
    PartSpan mine{course, part, time, time};
    QList<PartSpan> others;
    for (q.open(); !q.eof(); q.next()) {
        const PartSpan span{course, q.asString(QStringLiteral("BU_CODE")).trimmed(),
                            q.asString(QStringLiteral("LO")).trimmed(), q.asString(QStringLiteral("HI")).trimmed()};
        if (span.part != part) {
            others << span;
            continue;
        }
        // Example: own part 0600~0700 checked with time 0710 becomes 0600~0710, which then
        // overlaps a part 2 starting at 0705.
        mine.bgn = qMin(mine.bgn, span.bgn);
        mine.end = qMax(mine.end, span.end);
    }
    q.close();
    for (const PartSpan &other : others)
        if (const auto overlap = overlappingParts({mine, other})) return overlap->text;
    return {};
}

QString slotBooking(db::Database &db, const QString &date, const QString &course, const QString &time)
{
    db::Query q(db, QStringLiteral("SELECT RSV_NO, GUEST_NAME FROM CA020MS WHERE COME_DATE = :D AND COURSE_CODE = :C "
                                   "AND COME_TIME = :T AND STATUS_CODE IN ") +
                        LiveGolfStatuses + QStringLiteral(" ORDER BY RSV_NO"));
    q.setParam(QStringLiteral("D"), date);
    q.setParam(QStringLiteral("C"), course);
    q.setParam(QStringLiteral("T"), time);
    q.open();
    // Only the first live reservation by RSV_NO is named, as "number name"; the result is empty
    // when the slot is free.
    const QString booking =
        q.eof() ? QString()
                : (q.asString(QStringLiteral("RSV_NO")).trimmed() + u' ' + q.asString(QStringLiteral("GUEST_NAME")))
                      .trimmed();
    q.close();
    return booking;
}

QString bookedSlotText(const QString &course, const QString &part, const QString &time, const QString &booking)
{
    // The time is shown as "HH:MM" through shown.
    return QStringLiteral("예약된 티업 시간은 상태를 바꿀 수 없습니다. (%1 %2부 %3, 예약 %4)")
        .arg(course, part, shown(time), booking);
}

} // namespace server
