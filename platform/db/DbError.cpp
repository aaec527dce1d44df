#include "platform/db/DbError.h"

namespace db
{

DbError::DbError(QString text, QString where, QString nativeCode)
    : m_text(std::move(text)), m_where(std::move(where)), m_nativeCode(std::move(nativeCode)), m_utf8(m_text.toUtf8())
{
}

bool DbError::connectionLost() const
{
    return isConnectionLostError(m_nativeCode, m_text);
}

bool isConnectionLostError(const QString &nativeCode, const QString &text)
{
    // Class 08 is a connection exception; 57P01-57P03 end sessions at shutdown.
    if (nativeCode.startsWith(QLatin1String("08")) || nativeCode == QLatin1String("57P01") ||
        nativeCode == QLatin1String("57P02") || nativeCode == QLatin1String("57P03"))
        return true;
    static const char *const markers[] = {"server closed the connection", "no connection to the server",
                                          "terminating connection",       "Connection refused",
                                          "could not connect to server",  "connection to server"};
    for (const char *marker : markers)
        if (text.contains(QLatin1String(marker), Qt::CaseInsensitive)) return true;
    return false;
}

} // namespace db
