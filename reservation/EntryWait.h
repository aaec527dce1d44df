#pragma once

#include <QList>
#include <QString>

class QWidget;
namespace db
{
class Database;
}

namespace reservation
{

struct WaitParam {
    const char *name;
    QString value;
};

// Runs one waiting-list add in the caller's or its own transaction. The
// focus goes back to the first waiting field whatever the outcome; true
// when the guest was added.
bool saveWait(db::Database &db, const QString &proc, const QList<WaitParam> &params, QWidget *focus);

// A resident number on a waiting entry: digits only, and a real one.
bool badIdNo(const QString &text);

} // namespace reservation
