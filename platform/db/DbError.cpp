#include "platform/db/DbError.h"

namespace db
{

DbError::DbError(QString text, QString where, QString nativeCode)
    : m_text(std::move(text)), m_where(std::move(where)), m_nativeCode(std::move(nativeCode)), m_utf8(m_text.toUtf8())
{
}

} // namespace db
