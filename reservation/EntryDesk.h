#pragma once

#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QString>

#include <functional>

class QAbstractButton;
class QPushButton;
class QTabWidget;
class TfrmZZI000;
namespace db
{
class Database;
class Query;
} // namespace db

namespace reservation
{

// The reservation entry as its parts see it: the controls around the pages
// they read or switch (search entry, message line, button bar, consultation
// list), the routines every part uses, and what the screen does at a part's
// request. The screen is one; a part knows no more of it than this.
class EntryDesk
{
public:
    // `press` wires a button of the form as the form's own are wired.
    using Press = std::function<void(QAbstractButton *, std::function<void()>)>;
    EntryDesk(TfrmZZI000 &form, Press press);
    virtual ~EntryDesk() = default;
    EntryDesk(const EntryDesk &) = delete;
    EntryDesk &operator=(const EntryDesk &) = delete;

    // ---- the search entry, the dealer and the message line
    widgets::Edit *wedAccept = nullptr;
    widgets::Label *wlbAccept = nullptr;
    widgets::Edit *edtdiller = nullptr;
    QPushButton *bbtdiller = nullptr;
    widgets::Label *wlbdiller = nullptr;
    QPushButton *bbtSearch = nullptr;
    widgets::Label *wlbMsg = nullptr;
    // A transient message shows while MessageTicks runs; the one it covers returns after.
    QString PendingMessage;
    int MessageTicks = 0;

    // ---- the pages
    QTabWidget *pgcMain = nullptr;
    QWidget *tstHotel = nullptr, *tstGolf = nullptr;

    // ---- consultations and the button bar
    widgets::Grid *rgrConsult = nullptr;
    QWidget *panHotelBtn = nullptr, *panGolfBtn = nullptr;
    QPushButton *bbtRsvAmt = nullptr, *bbtCancel = nullptr;
    QPushButton *bbtAssign = nullptr, *bbtCharge = nullptr, *bbtVIP = nullptr, *sbtn_special = nullptr,
                *bbtRAO_YN = nullptr, *bbtPerson = nullptr, *bbt_GolfPkg = nullptr;

    // ---- what every part uses
    QWidget &screen() const;
    db::Database &database() const;
    // A query of a part: closed with the screen's own.
    void keepQuery(db::Query &query);
    // A click runs the handler as one action of the screen (its onClick).
    void onPress(QAbstractButton *button, std::function<void()> handler);
    // The first of the buttons that can be pressed, clicked (a hot key's).
    static void pressFirst(std::initializer_list<QPushButton *> buttons);
    bool hotelActive() const;
    bool golfActive() const;
    void EnablePanel(QWidget *control, bool enable, bool clear);
    void FillGridFromQuery(widgets::Grid *grid, db::Query &query);
    [[noreturn]] void FocusAndAbort(QWidget *control, int column = -1);
    // A field refused: the message shown, the field focused, the action ended.
    [[noreturn]] void Refuse(QWidget *control, const QString &message);
    void ShowTransientMessage(const QString &text);
    // The server's date (yyyymmdd); the workstation's while it is not connected.
    QString today() const;

    // ---- what the screen does when a part asks (the screen sets them)
    struct Requests {
        std::function<void(QWidget *)> leaveField; // a field left, as its edit would
        std::function<void()> selectRsvRow;        // the list row of the reservation the search found
        std::function<void()> reportSave;          // the status line after a save
        std::function<void()> reloadUsage;         // the member's usage figures
        std::function<void()> reloadConsults;      // the consultation notes
    } requests;

private:
    TfrmZZI000 &m_form;
    Press m_press;
};

} // namespace reservation
