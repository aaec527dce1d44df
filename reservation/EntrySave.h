#pragma once

#include "reservation/EntryState.h"

#include <QString>

#include <functional>

class QLineEdit;
class QWidget;
class TMemberClass;
namespace db
{
class Database;
class StoredProc;
} // namespace db
namespace widgets
{
class Grid;
}

namespace reservation
{

class EntryDesk;
struct HotelGuest;

// The save frame of both pages' 저장(F2), and the steps they share: the
// applicant (or the canceller) checked, nothing saved without a change, the
// clerk asked; the page's procedure run in one transaction; and, once saved,
// the reservation's number told and a new reservation turned into the one
// changed. What differs (the guest's checks, the procedure's own parameters,
// what is read again after) stays the page's.
class BookingSave
{
public:
    // The page's procedure call: the parameters both pages send, then the
    // page's own, then the page's controls by hint.
    struct Call {
        QString procedure;
        QString rsvNo, acceptNo, memberNo;
        QString editStatus; // the procedure's code of the mode
        QString version;    // the version the reservation was read at (EntryState)
        QWidget *page = nullptr;
        std::function<void(db::StoredProc &)> extras;
        // What is saved with the reservation, in its transaction once the
        // procedure accepted it (the saved number and version); a failure
        // undoes the reservation too.
        std::function<void(const QString &rsvNo, const QString &version)> with;
    };
    // What the server answered: the number saved, or its refusal.
    struct Answer {
        bool saved = false;
        QString text;
        QString code;    // AMSGCODE
        QString version; // the saved reservation's version
    };

    BookingSave(EntryDesk &desk, db::Database &database);

    // The applicant's name and telephone; a refusal ends the save.
    void checkApplicant(QWidget *name, QWidget *tel) const;
    // Nothing changed is refused; a declined question ends the save.
    void confirm(bool changed, const QString &question) const;
    // The call run in its transaction; a refusal or a failure is told once,
    // the list focused, and a failure passed on as told. True when saved,
    // with the saved reservation's version; stayGone says whether the
    // refusal was of the stay or slot itself (no longer to be had), which
    // the page's conditions can change.
    bool send(const Call &call, widgets::Grid *list, QString &rsvNo, QString &version, bool *stayGone = nullptr) const;
    // A saved reservation told in the message line (a new one in a box too);
    // a new one becomes the one changed.
    void report(EditStatus &status, const QString &rsvNo) const;
    // The member's guest as the page saved it, for the lists of a guest.
    static void rememberGuest(TMemberClass &member, const HotelGuest &guest);
    // Whether the record's numbers are those of a guest so named: the person
    // the record last named. No name stands for the member, whose name the
    // check fills in.
    static bool isRememberedGuest(const TMemberClass &member, const QString &name);

    // The call alone, in its transaction, for a caller that tells the answer itself.
    static Answer run(db::Database &database, const Call &call);

private:
    EntryDesk &m_desk;
    db::Database &m_db;
};

} // namespace reservation
