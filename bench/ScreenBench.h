#pragma once

// The start of a benchmark of screens: offscreen, the stand-ins installed, the
// personal-data key set (unless `personalKey` is false) and a clerk signed
// in, then `body` on a fresh database of each engine (see onFreshDatabases).
#include "BenchKit.h"
#include "common/Globals.h"
#include "server/Schema.h"
#include "server/procedures/Members.h"

#include <QApplication>

namespace bench
{

inline int screensMain(int argc, char **argv, const QString &name,
                       const std::function<bool(const db::ConnectionSettings &, const char *engine)> &body,
                       const QString &empNo = QStringLiteral("R1001"), bool personalKey = true)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    server::install();
    if (personalKey) server::setPersonalKeyText(QStringLiteral("bench installation key"));
    shared::EmpNo = empNo;
    return onFreshDatabases(name, body) ? 0 : 1;
}

} // namespace bench
