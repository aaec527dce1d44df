/*
 * Implements the tee-sheet layout: it maps pairs to columns and back, rebuilds one pair's times
 * while keeping its booked slots, finds a time one course holds in two parts, and converts between
 * a sheet and a flat slot list. generatePair edits the sheet it is given. doubledTime, sheetOf and
 * slotsOf only read a sheet or build a new one. sheetOf and slotsOf are two views of the same
 * data, which is why byTime can chain them to lay a sheet out again by time.
 */
#include "setup/calendars/TeeSheet.h"

#include <QHash>

#include <algorithm>

namespace setup::calendars
{

int Pair::timeColumn() const
{
    // Worked example: (OC, "2") gives 6 x 1 + 3 = 9 for the time, with status at 10 and flag at
    // 11.
    return 6 * (part.toInt() - 1) + (course == QLatin1String("OC") ? 3 : 0);
}

const QList<Pair> &pairs()
{
    // Built once on first call; its order is the order slotsOf emits a row's slots.
    static const QList<Pair> all = {
        {QStringLiteral("IC"), QStringLiteral("1")}, {QStringLiteral("OC"), QStringLiteral("1")},
        {QStringLiteral("IC"), QStringLiteral("2")}, {QStringLiteral("OC"), QStringLiteral("2")},
        {QStringLiteral("IC"), QStringLiteral("3")}, {QStringLiteral("OC"), QStringLiteral("3")}};
    return all;
}

std::optional<Pair> pairOf(const QString &course, const QString &part)
{
    // Linear search over the six pairs; the match is returned by value.
    for (const Pair &p : pairs())
        if (p.course == course && p.part == part) return p;
    return std::nullopt;
}

bool isSheetStatus(const QString &status)
{
    // generatePair's keep drops these statuses, so only booking statuses survive a rebuild.
    static const QStringList own = {QStringLiteral("RP"), QStringLiteral("RB"), QStringLiteral("BA"),
                                    QStringLiteral("BB"), QStringLiteral("BS")};
    return own.contains(status);
}

namespace
{

void ensureRows(Sheet &sheet, qsizetype rows)
{
    // Pads with rows of Columns empty cells so every index below Columns is valid on each row; a
    // sheet is never shortened here.
    while (sheet.size() < rows) {
        Row row;
        for (int c = 0; c < Columns; ++c)
            row << QString();
        sheet << row;
    }
}

} // namespace

std::optional<Pair> pairAtColumn(int column)
{
    if (column < 0 || column >= Columns) return std::nullopt;
    // Worked example: column 10 gives 10 % 6 = 4, which is OC, and 10 / 6 + 1 = 2, so (OC, 2),
    // whose time column is 9.
    return pairOf(column % 6 < 3 ? QStringLiteral("IC") : QStringLiteral("OC"), QString::number(column / 6 + 1));
}

namespace
{

// The internet flag a new time of the pair takes: "Y" when any time of the
// pair was offered, else as the part's other course; "N" for a part without
// any time.
QString partFlag(const Sheet &sheet, const Pair &pair, const QHash<QString, QString> &flags)
{
    // The pair's own flags decide when it has any time; the other course of the same part is
    // consulted only when the pair has none.
    if (!flags.isEmpty())
        return flags.values().contains(QStringLiteral("Y")) ? QStringLiteral("Y") : QStringLiteral("N");
    const Pair other =
        *pairOf(pair.course == QLatin1String("IC") ? QStringLiteral("OC") : QStringLiteral("IC"), pair.part);
    for (const Row &row : sheet)
        if (!row.at(other.timeColumn()).isEmpty() && row.at(other.flagColumn()) == QLatin1String("Y"))
            return QStringLiteral("Y");
    return QStringLiteral("N");
}

} // namespace

QStringList generatePair(Sheet &sheet, const Pair &pair, const QStringList &times, const QList<Slot> &stored)
{
    struct Cell {
        QString time, status;
    };
    // Each time's internet flag as the sheet shows it, or as stored for a
    // time the sheet does not show.
    QHash<QString, QString> flags;
    // Flags from the sheet are inserted first, so a time the sheet shows keeps the sheet's flag
    // over the stored one.
    for (const Row &row : sheet)
        if (!row.at(pair.timeColumn()).isEmpty()) flags.insert(row.at(pair.timeColumn()), row.at(pair.flagColumn()));
    for (const Slot &s : stored)
        if (s.course == pair.course && s.part == pair.part && !flags.contains(s.time)) flags.insert(s.time, s.internet);
    const QString newFlag = partFlag(sheet, pair, flags);
    QList<Cell> booked;
    const auto keep = [&](const QString &time, const QString &status) {
        // The first status seen for a time wins. Because stored slots are read first, and the
        // sheet only when stored is empty, the database status takes precedence.
        if (time.isEmpty() || status.isEmpty() || isSheetStatus(status)) return;
        if (std::none_of(booked.begin(), booked.end(), [&](const Cell &b) { return b.time == time; }))
            booked << Cell{time, status};
    };
    // What the database holds, when given: the sheet may have been read
    // before a slot was booked or let go.
    for (const Slot &s : stored)
        if (s.course == pair.course && s.part == pair.part) keep(s.time, s.status);
    for (Row &row : sheet) {
        // Time and status cells are emptied on every row, but flag cells are only rewritten for
        // the rows refilled below.
        if (stored.isEmpty()) keep(row.at(pair.timeColumn()), row.at(pair.statusColumn()));
        row[pair.timeColumn()].clear();
        row[pair.statusColumn()].clear();
    }
    std::stable_sort(booked.begin(), booked.end(), [](const Cell &a, const Cell &b) { return a.time < b.time; });
    QList<Cell> cells;
    for (const QString &t : times)
        cells << Cell{t, QStringLiteral("RP")};
    QStringList kept;
    for (const Cell &b : booked) {
        // Assumes four-digit hhmm times: "0705" becomes "07:05".
        kept << b.time.left(2) + u':' + b.time.mid(2);
        // Worked example: times {0700, 0710} with booked 0705 and status S give cells 0700 RP,
        // 0710 RP and 0705 S, which the sort orders as 0700, 0705, 0710. A booked time that is
        // also in times takes the booking status instead of RP.
        const auto at = std::find_if(cells.begin(), cells.end(), [&](const Cell &c) { return c.time == b.time; });
        if (at != cells.end())
            at->status = b.status;
        else
            cells << b;
    }
    // hhmm strings of equal length sort as times.
    std::stable_sort(cells.begin(), cells.end(), [](const Cell &a, const Cell &b) { return a.time < b.time; });
    ensureRows(sheet, cells.size());
    for (qsizetype k = 0; k < cells.size(); ++k) {
        sheet[k][pair.timeColumn()] = cells.at(k).time;
        sheet[k][pair.statusColumn()] = cells.at(k).status;
        sheet[k][pair.flagColumn()] = flags.value(cells.at(k).time, newFlag);
    }
    return kept;
}

std::optional<Double> doubledTime(const Sheet &sheet)
{
    // The first part seen for each course and time is recorded; a later slot with another part is
    // the double. Only the first double found is reported, and repeats within one part do not
    // count.
    QHash<QString, QString> partOf; // course and time
    for (const Slot &s : slotsOf(sheet)) {
        const QString key = s.course + u'/' + s.time;
        const auto at = partOf.constFind(key);
        if (at == partOf.constEnd()) {
            partOf.insert(key, s.part);
            continue;
        }
        if (*at != s.part) return Double{s.course, s.time, qMin(*at, s.part), qMax(*at, s.part)};
    }
    return std::nullopt;
}

Sheet sheetOf(const QList<Slot> &day)
{
    Sheet sheet;
    // Each part's times, both courses together: the row of a time.
    QHash<QString, QStringList> partTimes;
    for (const Slot &s : day)
        if (pairOf(s.course, s.part) && !partTimes[s.part].contains(s.time)) partTimes[s.part] << s.time;
    for (QStringList &times : partTimes)
        std::sort(times.begin(), times.end());
    for (const Slot &s : day) {
        const std::optional<Pair> pair = pairOf(s.course, s.part);
        // Slots of any other course or part are dropped; a second slot of the same pair and time
        // overwrites the first.
        if (!pair) continue;
        const qsizetype row = partTimes.value(s.part).indexOf(s.time);
        ensureRows(sheet, row + 1);
        sheet[row][pair->timeColumn()] = s.time;
        sheet[row][pair->statusColumn()] = s.status;
        sheet[row][pair->flagColumn()] = s.internet;
    }
    return sheet;
}

QList<Slot> slotsOf(const Sheet &sheet)
{
    QList<Slot> out;
    // Row-major and in pair order, skipping pairs whose time cell is empty.
    for (const Row &row : sheet)
        for (const Pair &p : pairs())
            if (!row.at(p.timeColumn()).isEmpty())
                out << Slot{p.course, p.part, row.at(p.timeColumn()), row.at(p.statusColumn()), row.at(p.flagColumn())};
    return out;
}

} // namespace setup::calendars
