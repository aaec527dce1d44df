#pragma once

#include "platform/db/Query.h"
#include "platform/print/ReportBases.h"

#include <memory>

namespace lottery
{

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

} // namespace lottery
