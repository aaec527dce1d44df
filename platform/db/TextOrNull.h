#pragma once

#include <QString>
#include <QVariant>

namespace db
{

// An empty text binds as NULL, as the shared server stored it; the
// statements rely on it.
inline QVariant textOrNull(const QString &s)
{
    return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s);
}

} // namespace db
