#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>

// Runs print(pdfPath) into a temporary file and reads the pages back with
// pdftotext, a reader that is not ours.
inline QString printedText(const std::function<void(const QString &)> &print)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    print(path);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput());
}
