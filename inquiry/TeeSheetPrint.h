#pragma once

#include "platform/print/ReportBases.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariantList>

#include <tuple>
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

// The tee sheet's two courses.
inline const QString IC = QStringLiteral("IC");
inline const QString OC = QStringLiteral("OC");

// The slots of a period counted per date and per date, part and course
// ("IC", "OC"): all of them, and those counted (reserved or played).
class TeeCounts
{
public:
    void add(const QString &date, const QString &part, const QString &course, bool counted);

    // A line's first ten values: USE_DATE, USE_DATE_NAME, the date's total and
    // counted slots, PART_KEY, BU_CODE, then the part's total and counted slots
    // on "IC" and on "OC".
    QVariantList lineHead(const QString &date, const QString &part) const;

private:
    struct Counts {
        int total = 0, counted = 0;
    };
    QMap<QString, Counts> m_perDate;
    QMap<std::tuple<QString, QString, QString>, Counts> m_perCourse;
};

// "yyyy년 mm월 dd일  <weekday>".
QString playDateName(const QString &date8);

// The date band: a new page per USE_DATE, its name (USE_DATE_NAME), "총 :"
// TOT_CNT, and the counted slots under `caption` in `field` (qrl/qrd + name).
report::ReportBand *addPlayDateBand(report::Report &report, const QString &name, const QString &caption,
                                    const QString &field);

// A tee-sheet print: a page per play date headed by its name and counts, a
// block per part (PART_KEY) with its number ("1부") on its first line and its
// counts in its footer; the list base's condition lines and bands are unused.
class TeeSheetPrint : public TfrmCZP020
{
    Q_OBJECT
public:
    // Reads the period (every other filter is ignored) into the report's lines.
    virtual void OpenPeriod(const QString &dateFrom, const QString &dateTo) = 0;

    report::ReportBand *qrbDate = nullptr;
    report::ReportBand *qrbPart = nullptr;
    report::ReportBand *qrbPartFooter = nullptr;

protected:
    TeeSheetPrint(const QString &empNo, db::Database &database, QObject *parent);

    // The date band (see addPlayDateBand), then the part's header, whose titles
    // are the caller's, its number `partWidth` wide, and its footer: each item
    // at its left, a field when its name ends in "CNT", else a caption.
    void addBands(const QString &name, const QString &caption, const QString &field, double partWidth,
                  const QList<std::pair<QString, double>> &footer);

    db::Database &m_database;
};

} // namespace inquiry
