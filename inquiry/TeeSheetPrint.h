#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace report
{
class Report;
class ReportBand;
} // namespace report

// What the two tee-sheet prints share: a page per play date headed by the
// date's name and its counts, and the counts of its slots.
namespace inquiry
{

// Slots of a date or a part: all of them, and those counted (reserved or played).
struct SlotCounts {
    int total = 0, counted = 0;
    void add(bool isCounted)
    {
        ++total;
        if (isCounted) ++counted;
    }
};

// "yyyy년 mm월 dd일  <weekday>".
QString playDateName(const QString &date8);

// The date band: a new page per USE_DATE, its name (USE_DATE_NAME), "총 :"
// TOT_CNT, and the counted slots under `caption` in `field` (qrl/qrd + name).
report::ReportBand *addPlayDateBand(report::Report &report, const QString &name, const QString &caption,
                                    const QString &field);

// The bands of a part (PART_KEY): its header, whose titles are the caller's; the
// part number ("1부") on the part's first detail line, `partWidth` wide; and a
// footer of the part's counts, each item at its left: a field when its name ends
// in "CNT", else a caption.
struct PartBands {
    report::ReportBand *header = nullptr, *footer = nullptr;
};
PartBands addPartBands(report::Report &report, report::ReportBand &detail, double partWidth,
                       const QList<std::pair<QString, double>> &footer);

} // namespace inquiry
