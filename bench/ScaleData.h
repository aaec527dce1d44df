#pragma once

// The resort-scale database: ten years of a resort's business cut to what
// the lists and runs read (see nuve_scale.cpp). Made once by bench/nuve_scale;
// with NUVE_BENCH_SCALE set, every benchmark's fresh database starts as a copy
// of it, so each benchmark's own rows sit among a resort's.
#include <QDir>
#include <QString>

namespace bench::scale
{

// Where the SQLite files live: $NUVE_BENCH_SCALE_DIR, else ./scale.
inline QString directory()
{
    const QString dir = qEnvironmentVariable("NUVE_BENCH_SCALE_DIR");
    return dir.isEmpty() ? QDir::current().filePath(QStringLiteral("scale")) : dir;
}

inline bool wanted()
{
    return !qEnvironmentVariable("NUVE_BENCH_SCALE").isEmpty();
}

// The main file and the attached message links, as the client attaches them.
inline const QStringList &files()
{
    static const QStringList names{QStringLiteral("scale.db"), QStringLiteral("sms.db"), QStringLiteral("lms.db")};
    return names;
}

inline const QString &postgresName()
{
    static const QString name = QStringLiteral("nuve_scale");
    return name;
}

} // namespace bench::scale
