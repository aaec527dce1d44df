/*
 * The narrow view that the reservation entry's parts have of the screen. Database access, query
 * registration and button wiring are forwarded to the owning TfrmZZI000, which is held by
 * reference, so the form must outlive the desk. Page tests read pgcMain, and the remaining helpers
 * enable or clear panels, fill grids, end an action at a field, and show transient messages on
 * wlbMsg.
 */
#include "reservation/EntryDesk.h"
#include "reservation/EntryState.h"

#include "common/Messages.h"
#include "framework/bases/ZZI000.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Controls.h"
#include "framework/kit/KeyHandling.h"
#include "reservation/EntryRead.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace reservation
{

EntryDesk::EntryDesk(TfrmZZI000 &form, Press press) : m_form(form), m_press(std::move(press)) {}

QWidget &EntryDesk::screen() const
{
    return m_form;
}

db::Database &EntryDesk::database() const
{
    return m_form.qryQuery.database();
}

void EntryDesk::keepQuery(db::Query &query)
{
    m_form.registerQuery(query);
}

void EntryDesk::onPress(QAbstractButton *button, std::function<void()> handler)
{
    m_press(button, std::move(handler));
}

bool EntryDesk::hotelActive() const
{
    return pgcMain->currentWidget() == tstHotel;
}

bool EntryDesk::golfActive() const
{
    return pgcMain->currentWidget() == tstGolf;
}

void EntryDesk::pressFirst(std::initializer_list<QPushButton *> buttons)
{
    // Buttons are tried in the order given, and only the first one canPress accepts is clicked.
    // When none can be pressed, nothing happens.
    for (QPushButton *b : buttons)
        if (framework::canPress(b)) return b->click();
}

void EntryDesk::EnablePanel(QWidget *control, bool enable, bool clear)
{
    auto apply = [&](QWidget *c) {
        // Captions keep their look; a control already in that state is left
        // alone (each change is announced to every control below it).
        if (!qobject_cast<QLabel *>(c) && c->testAttribute(Qt::WA_ForceDisabled) == enable) c->setEnabled(enable);
        // Check boxes keep their state when a panel is cleared.
        if (clear && !qobject_cast<QCheckBox *>(c)) framework::ClearControl(c);
    };
    apply(control);
    framework::forEachControl(control, [&](QWidget *c) {
        // The control itself was handled above, so it is skipped. Only descendants that isWithin
        // accepts at depth 8 are changed.
        if (c != control && framework::isWithin(c, control, 8)) apply(c);
    });
}

void EntryDesk::FillGridFromQuery(widgets::Grid *grid, db::Query &query)
{
    fillGridFromQuery(grid, query);
}

void EntryDesk::FocusAndAbort(QWidget *control, int column)
{
    framework::focusAndAbort(control, column);
}

void EntryDesk::Refuse(QWidget *control, const QString &message)
{
    ShowErrorBox(message);
    // This never returns: focusAndAbort ends the current action after the message.
    framework::focusAndAbort(control, -1);
}

void EntryDesk::ShowTransientMessage(const QString &text)
{
    MessageTicks = 1;
    // An empty line is saved as a single space, so PendingMessage is never empty while a transient
    // message shows.
    PendingMessage = wlbMsg->text().isEmpty() ? QStringLiteral(" ") : wlbMsg->text();
    wlbMsg->setText(text);
}

QString EntryDesk::today() const
{
    return reservation::today(database());
}

} // namespace reservation
