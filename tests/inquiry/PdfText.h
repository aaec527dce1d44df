#pragma once

#include "platform/print/Report.h"

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

// Prints what `print` sends to the printer into a PDF and reads its text
// back with pdftotext, a reader that is not ours.
inline QString printedText(const std::function<void()> &print)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("print.pdf"));
    report::setPrinterSetup([file](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    });
    print();
    report::setPrinterSetup(nullptr);
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
