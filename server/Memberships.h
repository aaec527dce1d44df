#pragma once

#include <QString>

// A membership (AA010MS) is keyed by the member number's first eight digits,
// or by the main member's ten (the eight and "00"); every lookup finds it
// whichever form its key has.
namespace server
{

// The condition that `key` names the membership of `memberNo`, each of either
// form: `key` the column an index serves (the membership's MEMBER_NO, or a
// main member number when the membership is known first), `memberNo` an SQL
// expression.
QString membershipMatch(const QString &key, const QString &memberNo);

} // namespace server
