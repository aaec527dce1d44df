#pragma once

#include "platform/db/StoredProc.h"

#include <QDate>
#include <QString>

#include <utility>

// Small pieces the stand-ins share.
namespace server::procedures
{

// Input parameters with the length of the column each is written to (0: not limited).
inline QList<db::ProcParamDecl> inParams(const QList<std::pair<QString, int>> &inputs)
{
    QList<db::ProcParamDecl> out;
    for (const auto &[name, length] : inputs)
        out.push_back({name, db::ParamDir::In, length});
    return out;
}

// A real calendar day written yyyymmdd.
inline bool isDate8(const QString &text)
{
    return text.size() == 8 && QDate::fromString(text, QStringLiteral("yyyyMMdd")).isValid();
}

} // namespace server::procedures
