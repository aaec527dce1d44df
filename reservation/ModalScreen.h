#pragma once

#include <QDialog>
#include <QPointer>

class TfrmZZI000;

namespace reservation
{

// A tab screen shown as a modal popup: the caller creates the screen, sets
// its public fields, calls exec() and frees it. The screen sits in a dialog
// run through the ExecModal seam; Esc, F12 and the close box go through the
// screen's own 종료 handler, which ends the popup with finish().
class ModalScreen
{
public:
    explicit ModalScreen(TfrmZZI000 &screen);
    ModalScreen(const ModalScreen &) = delete;
    ModalScreen &operator=(const ModalScreen &) = delete;

    // Shows the screen modally; the code given to finish(), Rejected by default.
    int exec();
    // Ends the popup with a result; a screen shown on its own just hides.
    void finish(int result);
    // The dialog while exec() runs, else null.
    QDialog *host() const { return m_host; }

private:
    TfrmZZI000 &m_screen;
    QPointer<QDialog> m_host;
};

} // namespace reservation
