#pragma once

#include <QString>

class QDialog;
class QPdfDocument;
class QPrinter;

namespace viewer
{

// Where a shown report goes when it is printed. The default asks for a
// printer with the platform's print dialog; tests install one that records.
class ReportPrinter
{
public:
    virtual ~ReportPrinter() = default;
    // False when nothing was printed (cancelled or failed).
    virtual bool print(QPdfDocument &document, const QString &title) = 0;
};

// Replaces the printer; returns the previous one (nullptr restores the default).
ReportPrinter *setReportPrinter(ReportPrinter *printer);
ReportPrinter &reportPrinter();

// Shows the default printer's print dialog modally and gives its result;
// the program hands in its own modal seam. nullptr: the dialog's exec().
using DialogRunner = int (*)(QDialog &dialog);
void setDialogRunner(DialogRunner runner);

// Draws every page of the document on the printer, each scaled to fit the
// printable area with its aspect kept. False when the printer cannot start.
bool printDocument(QPdfDocument &document, QPrinter &printer);

} // namespace viewer
