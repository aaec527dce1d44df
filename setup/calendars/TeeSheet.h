#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The tee-off sheet as the golf day calendar lays it out: one row per tee
// time of each part, the part's two courses side by side (a course blank
// where it has no such time), each pair three cells (time, status, internet
// flag). Pair order: (IC,1), (OC,1), (IC,2), (OC,2), (IC,3),
// (OC,3); cell of a pair = 6 x (part - 1) + 3 x course + 0, 1, 2.
namespace setup::calendars
{

constexpr int Columns = 18;
using Row = QStringList; // Columns cells
using Sheet = QList<Row>;

struct Pair {
    QString course; // "IC" or "OC"
    QString part;   // "1" .. "3"
    int timeColumn() const;
    int statusColumn() const { return timeColumn() + 1; }
    int flagColumn() const { return timeColumn() + 2; }
};
// The six pairs in the order the save writes them.
const QList<Pair> &pairs();
// The pair of a course and part; nothing for any other course or part.
std::optional<Pair> pairOf(const QString &course, const QString &part);
// The pair a sheet column belongs to.
std::optional<Pair> pairAtColumn(int column);

// True for the statuses the sheet sets itself; every other status belongs to
// a booking.
bool isSheetStatus(const QString &status);

struct Slot {
    QString course, part, time, status, internet;
};

// Lays the times out for one pair: its time and status cells are emptied on
// every row and refilled from the top with "RP", appending rows as needed
// (never removing one). A time the pair had keeps its internet flag; a new
// time takes "Y" when any time of the pair was offered (the part's other
// course's times when the pair had none), else "N". A booked slot (among
// `stored`, the day's slots as the database holds them, or on the sheet when
// none are given) keeps its status and stays, in time order with the new
// times. Returns the booked slots kept, as "hh:mm".
QStringList generatePair(Sheet &sheet, const Pair &pair, const QStringList &times, const QList<Slot> &stored = {});

// A time one course holds in two parts of the sheet (parts in order).
struct Double {
    QString course, time, part, otherPart;
};
std::optional<Double> doubledTime(const Sheet &sheet);

// The sheet of a day from its slots: each part's rows are its tee times in
// order, a slot on the row of its own time.
Sheet sheetOf(const QList<Slot> &day);
// The slots a sheet holds, and the sheet laid again by time.
QList<Slot> slotsOf(const Sheet &sheet);
inline Sheet byTime(const Sheet &sheet)
{
    return sheetOf(slotsOf(sheet));
}

} // namespace setup::calendars
