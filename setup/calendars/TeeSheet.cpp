#include "setup/calendars/TeeSheet.h"

#include <QHash>
#include <QTime>

#include <algorithm>

namespace setup::calendars
{

int Pair::timeColumn() const
{
    return 6 * (part.toInt() - 1) + (course == QLatin1String("OC") ? 3 : 0);
}

const QList<Pair> &pairs()
{
    static const QList<Pair> all = {
        {QStringLiteral("IC"), QStringLiteral("1")}, {QStringLiteral("OC"), QStringLiteral("1")},
        {QStringLiteral("IC"), QStringLiteral("2")}, {QStringLiteral("OC"), QStringLiteral("2")},
        {QStringLiteral("IC"), QStringLiteral("3")}, {QStringLiteral("OC"), QStringLiteral("3")}};
    return all;
}

std::optional<Pair> pairOf(const QString &course, const QString &part)
{
    for (const Pair &p : pairs())
        if (p.course == course && p.part == part) return p;
    return std::nullopt;
}

std::optional<QList<int>> parseGaps(const QString &text)
{
    QList<int> out;
    for (const QString &entry : text.split(u',')) {
        bool ok = false;
        const int minutes = entry.trimmed().toInt(&ok);
        if (!ok || minutes <= 0) return std::nullopt;
        out << minutes;
    }
    return out;
}

QStringList layoutTimes(const QString &first, const QString &last, const QList<int> &gaps)
{
    const QTime from = QTime::fromString(first, QStringLiteral("HHmm"));
    const QTime to = QTime::fromString(last, QStringLiteral("HHmm"));
    QStringList out;
    if (first.size() != 4 || last.size() != 4 || !from.isValid() || !to.isValid() || gaps.isEmpty()) return out;
    const int end = to.hour() * 60 + to.minute();
    int t = from.hour() * 60 + from.minute();
    for (qsizetype k = 0; t <= end; ++k) {
        out << QStringLiteral("%1%2").arg(t / 60, 2, 10, QLatin1Char('0')).arg(t % 60, 2, 10, QLatin1Char('0'));
        t += gaps.at(k % gaps.size());
    }
    return out;
}

bool isSheetStatus(const QString &status)
{
    static const QStringList own = {QStringLiteral("RP"), QStringLiteral("RB"), QStringLiteral("BA"),
                                    QStringLiteral("BB"), QStringLiteral("BS")};
    return own.contains(status);
}

namespace
{

void ensureRows(Sheet &sheet, qsizetype rows)
{
    while (sheet.size() < rows) {
        Row row;
        for (int c = 0; c < Columns; ++c)
            row << QString();
        sheet << row;
    }
}

} // namespace

QStringList generatePair(Sheet &sheet, const Pair &pair, const QStringList &times)
{
    struct Cell {
        QString time, status;
    };
    QList<Cell> booked;
    for (Row &row : sheet) {
        const QString time = row.at(pair.timeColumn()), status = row.at(pair.statusColumn());
        if (!time.isEmpty() && !status.isEmpty() && !isSheetStatus(status)) booked << Cell{time, status};
        row[pair.timeColumn()].clear();
        row[pair.statusColumn()].clear();
    }
    QList<Cell> cells;
    for (const QString &t : times)
        cells << Cell{t, QStringLiteral("RP")};
    QStringList kept;
    for (const Cell &b : booked) {
        kept << b.time.left(2) + u':' + b.time.mid(2);
        const auto at = std::find_if(cells.begin(), cells.end(), [&](const Cell &c) { return c.time == b.time; });
        if (at != cells.end())
            at->status = b.status;
        else
            cells << b;
    }
    std::stable_sort(cells.begin(), cells.end(), [](const Cell &a, const Cell &b) { return a.time < b.time; });
    ensureRows(sheet, cells.size());
    for (qsizetype k = 0; k < cells.size(); ++k) {
        sheet[k][pair.timeColumn()] = cells.at(k).time;
        sheet[k][pair.statusColumn()] = cells.at(k).status;
    }
    return kept;
}

Sheet sheetOf(const QList<Slot> &day)
{
    Sheet sheet;
    QList<Slot> sorted = day;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Slot &a, const Slot &b) { return a.time < b.time; });
    QHash<int, qsizetype> ranks;
    for (const Slot &s : sorted) {
        const std::optional<Pair> pair = pairOf(s.course, s.part);
        if (!pair) continue;
        const qsizetype rank = ranks.value(pair->timeColumn(), 0);
        ranks[pair->timeColumn()] = rank + 1;
        ensureRows(sheet, rank + 1);
        sheet[rank][pair->timeColumn()] = s.time;
        sheet[rank][pair->statusColumn()] = s.status;
        sheet[rank][pair->flagColumn()] = s.internet;
    }
    return sheet;
}

} // namespace setup::calendars
