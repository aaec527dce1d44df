#pragma once

#include "platform/db/Query.h"
#include "platform/print/ReportBases.h"

#include <functional>
#include <memory>

namespace lottery::print
{

using Format = std::function<QString(const report::ReportRecord &)>;

struct Column {
    QString title;
    QString field;
    double width; // mm
    Format formatter{};
};

// A phone number as printed lists show it: three characters, then asterisks.
Format masked(const QString &field);
// yyyymmdd printed as yyyy-mm-dd.
Format date(const QString &field);

// Puts the columns' titles on the header band at `top` and their fields on
// `band`, from `left` millimetres.
void layOut(report::ReportBand &header, double top, report::ReportBand &band, const QList<Column> &columns,
            double left = 0);

} // namespace lottery::print

// A printed list of the lottery: the applications, and under each its own
// rows (wishes or score events) from a second statement, linked by a field.
class LotListPrint : public TfrmCZP002
{
    Q_OBJECT
public:
    LotListPrint(const QString &empNo, db::Database *database, const QString &name, const QString &title);

    std::unique_ptr<db::Query> qrySub;
    report::ReportData cdsSub;
    report::ReportBand *qrbSub = nullptr;

    // Reads both statements, links the rows and lays the pages out; then the
    // PDF when a path is given, the preview, or the printer.
    void Run(const QString &masterField, const QString &subField, const QString &pdfPath, bool preview);
};
