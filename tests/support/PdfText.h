#pragma once

#include "platform/print/Report.h"
#include "tests/support/ChildProcess.h"

#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>

// The text of a PDF as pdftotext, a reader that is not ours, lays it out.
inline QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    runsToEnd(process);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Runs print(pdfPath) into a temporary file and reads the pages back.
inline QString printedText(const std::function<void(const QString &)> &print)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    print(path);
    return pdfText(path);
}

// Prints what `print` sends to the printer into a PDF and reads it back.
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
    return pdfText(file);
}
