#pragma once

// The sheet readers open files by name, as the imports hand them over: each
// input goes to a file of this process under /dev/shm (the temporary folder
// when there is none) and is read back from there.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

namespace fuzzkit
{

inline QString sheetPath(const QString &suffix)
{
    const QString folder = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return QStringLiteral("%1/nuve-fuzz-%2.%3").arg(folder).arg(::getpid()).arg(suffix);
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace fuzzkit
