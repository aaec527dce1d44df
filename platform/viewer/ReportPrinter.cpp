/*
 * Holds the process-wide printer for shown reports. setReportPrinter swaps it, and reportPrinter
 * falls back to a default that asks through a print dialog and then draws the PDF with
 * printDocument. setDialogRunner replaces how that dialog is run.
 */
#include "platform/viewer/ReportPrinter.h"

#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>

namespace viewer
{

namespace
{

// Null means the dialog's own exec() runs.
DialogRunner dialogRunner = nullptr;

class DialogPrinter : public ReportPrinter
{
public:
    bool print(QPdfDocument &document, const QString &title) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(title);
        // Offers a page range bounded by the document's page count.
        printer.setFromTo(1, document.pageCount());
        QPrintDialog dialog(&printer);
        const int result = dialogRunner ? dialogRunner(dialog) : dialog.exec();
        if (result != QDialog::Accepted) return false;
        return printDocument(document, printer);
    }
};

DialogPrinter defaultPrinter;
// Null: reportPrinter gives defaultPrinter.
ReportPrinter *current = nullptr;

} // namespace

ReportPrinter *setReportPrinter(ReportPrinter *printer)
{
    ReportPrinter *previous = current;
    current = printer;
    return previous;
}

void setDialogRunner(DialogRunner runner)
{
    dialogRunner = runner;
}

ReportPrinter &reportPrinter()
{
    return current ? *current : defaultPrinter;
}

bool printDocument(QPdfDocument &document, QPrinter &printer)
{
    const int pages = document.pageCount();
    if (pages <= 0) return false;
    // The dialog's page range counts from 1; 0 means all pages.
    int first = 0, last = pages - 1;
    // fromPage() 0 means the user chose no range, so every page prints.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // Example: 5 pages with a chosen range of 2 to 9 prints indexes 1 to 4.
        first = qBound(0, printer.fromPage() - 1, pages - 1);
        last = qBound(first, printer.toPage() - 1, pages - 1);
    }
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    for (int page = first; page <= last; ++page) {
        // A new sheet is started only between pages, never before the first.
        if (page > first && !printer.newPage()) return false;
        // Render at the printer's resolution so text stays sharp.
        const QSizeF points = document.pagePointSize(page);
        // PDF sizes are in points, 72 to the inch. An A4 page of 595×842 pt at 600 dpi gives about
        // 4958×7017 pixels, which is then shrunk to the printable area with its aspect kept.
        QSizeF target = points * (printer.resolution() / 72.0);
        target.scale(area.size(), Qt::KeepAspectRatio);
        const QImage image = document.render(page, target.toSize());
        if (image.isNull()) return false;
        painter.drawImage(QPointF(0, 0), image);
    }
    return painter.end();
}

} // namespace viewer
