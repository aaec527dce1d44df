#pragma once

#include "platform/print/ReportBases.h"

#include <functional>

// The column layout of the list prints: one header label and one field per column.
namespace framework
{

using PrintFormat = std::function<QString(const report::ReportRecord &)>;

struct PrintColumn {
    QString title;
    QString field;
    double width; // mm
    PrintFormat formatter{};
};

// A phone (or id) number as printed lists show it: three characters, then asterisks.
PrintFormat maskedOf(const QString &field);
// yyyymmdd printed as yyyy-mm-dd.
PrintFormat dateOf(const QString &field);
void layOutColumns(TfrmCZP002 &form, const QList<PrintColumn> &columns);

} // namespace framework
