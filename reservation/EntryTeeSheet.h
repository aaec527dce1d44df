#pragma once

#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QColor>
#include <QHash>
#include <QObject>

#include <functional>

class QAbstractButton;
class QAction;
class QMenu;
class QPushButton;
class QTabWidget;

namespace reservation
{

struct EntryState;

// A slot of the tee sheet: its day, course, tee time and the reservation on it.
struct TeeSlot {
    QString date, course, time, rsvNo;
};

// The tee sheet of one day, the first sub-page of the golf page: slots
// coloured by state, member kind and charge kind, the day's counts, the
// day-by-day arrows and a slot's menu. What a picked slot does is its
// owner's: the golf entry takes the slot, the screen searches its booking.
class TeeSheet : public QObject
{
public:
    TeeSheet(QObject *owner, db::Database &db, const EntryState &state);

    // ---- what the golf booking asks
    // The sheet's sub-page, opened and turned to with the golf page.
    QWidget *sheetPage() const { return tstTeeOff; }
    // The sheet's day follows the play date typed on the golf page.
    void showDate(const QString &date);
    bool isDateField(const QWidget *control) const { return control == wmeTeeOffDate; }
    bool dateValid() const;
    // The slots repainted: the play date or time marked on the sheet moved.
    void repaintSlots();
    // The day-by-day arrows, each pressed as a button of the screen (`press`).
    void wireArrows(const std::function<void(QAbstractButton *, std::function<void()>)> &press);

    QAction *popTeeOffKeyUpdate = nullptr, *popTeeOffKeyCanCel = nullptr, *popTeeOffKeyCopy = nullptr;
    // Marked members (code head "C0120"): member number to colour set "A", "B" or "C".
    QHash<QString, QString> MarkedMembers;
    // The part's own query; the screen closes it with its own.
    db::Query qryQuery;

    // A double click or the space key on the sheet: the slot under it, or
    // nullptr off a slot. Set by the golf entry.
    std::function<void(const TeeSlot *slot)> slotPicked;
    // 변경, 취소 or 복사 of the slot's menu: its booking searched, and with
    // `cancel` its cancel begun. Set by the screen.
    std::function<void(const QString &rsvNo, bool cancel)> bookingOpened;

    // The page with its date bar and grid, then the columns, counts and menu.
    void buildPage(QTabWidget *pages);
    void buildTeeSheet();
    void LoadTeeSheet();
    void LoadTeeSheetCounts();
    // The sheet and its counts of the day shown.
    void Reload();
    QColor TeeSlotColour(int row, int col) const; // invalid: the grid's own colour
    // The first block's tee time of the first row; empty on an empty sheet.
    QString FirstTeeTime() const;
    void rgrTeeOffDblClick();
    void popTeeOffPopup();
    void popTeeOffClick(QAction *item);
    void SetTeeOff(QWidget *sender);

private:
    QWidget *tstTeeOff = nullptr;
    widgets::MaskEdit *wmeTeeOffDate = nullptr;
    QPushButton *bbtTeeOffLeft = nullptr, *bbtTeeOffRight = nullptr;
    widgets::Grid *rgrTeeOff = nullptr;
    widgets::NumberLabel *wnlTeeTot = nullptr, *wnlRsvTot = nullptr, *wnlBu1 = nullptr, *wnlBu1Ic = nullptr,
                         *wnlBu1Oc = nullptr, *wnlBu2 = nullptr, *wnlBu2Ic = nullptr, *wnlBu2Oc = nullptr,
                         *wnlBu3 = nullptr, *wnlBu3Ic = nullptr, *wnlBu3Oc = nullptr;
    QMenu *popTeeOff = nullptr;
    const EntryState &state;
};

} // namespace reservation
