#pragma once

#include <QList>
#include <QString>

class QLineEdit;
class QWidget;
namespace db
{
class Database;
}

namespace reservation
{

class EntryDesk;

struct WaitParam {
    const char *name;
    QString value;
};

// Runs one waiting-list add in the caller's or its own transaction. The
// focus goes back to the first waiting field whatever the outcome; true
// when the guest was added.
bool saveWait(db::Database &db, const QString &proc, const QList<WaitParam> &params, QWidget *focus);

// The waiting guest's fields of a page, in the order they are checked.
struct WaitGuestFields {
    QString guest; // what the page calls its guest (투숙객, 내장객)
    QLineEdit *guestName, *idNo, *guestTel, *acceptName, *acceptTel;
};

// Refuses the first field left empty, or a resident number that is not a
// real one (the number may be left out).
void checkWaitGuest(EntryDesk &desk, const WaitGuestFields &fields);

} // namespace reservation
