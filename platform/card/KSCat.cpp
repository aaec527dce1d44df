/*
 * Tells whether a process of a given name runs by scanning /proc, optionally only among processes
 * whose command line holds a scope folder, and starts the terminal program detached when none
 * does. The scope is shared state behind a mutex: setProcessScope writes it and each scan copies
 * it once before reading /proc. EnsureKSCatRunning reports a missing file or a failed start
 * through its code and message, while StartKSCatProgram drops both so the failure surfaces at the
 * next request.
 */
#include "platform/card/KSCat.h"

#include <QFileInfo>
#include <QProcess>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <mutex>

namespace card
{
namespace
{

// Guards scope between setProcessScope and the copy each scan takes, so a scan never reads it
// half-written.
std::mutex scopeGuard;
QByteArray scope;

// Whether the process's command line holds `part` (its arguments are NUL-separated).
bool commandLineHolds(const char *pid, const QByteArray &part)
{
    char path[300];
    std::snprintf(path, sizeof path, "/proc/%s/cmdline", pid);
    const int fd = ::open(path, O_RDONLY);
    if (fd < 0) return false;
    QByteArray line;
    char buffer[4096];
    ssize_t n = 0;
    // Reading stops once 64 KiB are held, so only the start of a very long command line is
    // matched.
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0 && line.size() < 65536)
        line.append(buffer, n);
    ::close(fd);
    return line.contains(part);
}

} // namespace

void setProcessScope(const QString &folder)
{
    const std::lock_guard lock(scopeGuard);
    scope = folder.toLocal8Bit();
}

bool isProcessRunning(const QString &name)
{
    QByteArray within;
    {
        const std::lock_guard lock(scopeGuard);
        within = scope;
    }
    // The kernel keeps at most 15 characters of a command name. Plain POSIX
    // calls: this scan runs on every start, before the main window shows.
    const QByteArray wanted = name.toLocal8Bit().left(15);
    DIR *proc = opendir("/proc");
    if (!proc) return false;
    bool found = false;
    while (const dirent *entry = readdir(proc)) {
        // Only the numeric entries of /proc are process directories.
        if (!std::isdigit(static_cast<unsigned char>(entry->d_name[0]))) continue;
        char path[300];
        std::snprintf(path, sizeof path, "/proc/%s/comm", entry->d_name);
        const int fd = ::open(path, O_RDONLY);
        if (fd < 0) continue; // the process ended meanwhile
        char comm[32];
        const ssize_t n = ::read(fd, comm, sizeof comm);
        ::close(fd);
        if (n <= 0) continue;
        // comm ends in a newline; trimming removes it before the exact comparison with the
        // 15-character name.
        const QByteArray text = QByteArray(comm, int(n)).trimmed();
        // The command line is read only after a name match and only when a scope is set.
        if (text == wanted && (within.isEmpty() || commandLineHolds(entry->d_name, within))) {
            found = true;
            break;
        }
    }
    closedir(proc);
    return found;
}

} // namespace card

namespace card
{

bool EnsureKSCatRunning(const QString &folder, QString &code, QString &message)
{
    static const QString program = QStringLiteral("KSCAT.exe");
    if (isProcessRunning(program)) return true;
    QString dir = folder;
    // The folder may come with or without a trailing slash; an empty folder leaves a path relative
    // to the working directory.
    if (!dir.isEmpty() && !dir.endsWith(u'/')) dir += u'/';
    const QFileInfo file(dir + program);
    if (!file.isFile()) {
        code = QStringLiteral("eFIL");
        message = QStringLiteral("KSCAT.exe 파일이 없습니다.");
        return false;
    }
    // Started detached with the program's own folder as working directory, so it keeps running
    // after this process ends.
    if (!QProcess::startDetached(file.absoluteFilePath(), {}, file.absolutePath())) {
        code = QStringLiteral("eEXE");
        message = QStringLiteral("KSNET CAT 프로그램을 실행할 수 없습니다.");
        return false;
    }
    return true;
}

} // namespace card

void StartKSCatProgram(const QString &folder, int kind)
{
    if (kind != card::KindKSCat) return;
    QString code, message;
    card::EnsureKSCatRunning(folder, code, message); // the next request reports a failure
}
