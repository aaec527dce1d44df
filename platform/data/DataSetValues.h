#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// What the client dataset's own files share: its error and how it compares
// values.
namespace data
{

// Refuses with the dataset's error (db::DbError).
[[noreturn]] void failDataSet(const QString &text);
// Null equals only null; values of different types compare as their text.
bool equalValues(const QVariant &a, const QVariant &b);
bool sameKey(const QVariantList &a, const QVariantList &b);

} // namespace data
