#pragma once

#include <QProcess>

// A program the tests start (LibreOffice, python, pdftotext, the client
// itself) may take minutes on a busy machine: it runs as long as it needs,
// and a hung one is ended by the test program's own limit, not by a guess.
inline bool startsUp(QProcess &process)
{
    return process.waitForStarted(-1);
}

// True when the program ran to its end by itself (whatever its exit code).
inline bool runsToEnd(QProcess &process)
{
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
}
