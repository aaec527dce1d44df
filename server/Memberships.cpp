/*
 * Builds an SQL condition matching a key against both membership-number forms.
 */
#include "server/Memberships.h"

namespace server
{

QString membershipMatch(const QString &key, const QString &memberNo)
{
    return QStringLiteral("%1 IN (SUBSTR(%2, 1, 8), SUBSTR(%2, 1, 8) || '00')").arg(key, memberNo);
}

} // namespace server
