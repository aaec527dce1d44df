#pragma once

#include "framework/bases/ZZH000.h"

// Small modal popup for a few inputs (typically a date range). The
// descendant validates in its own 확인 and then calls this one, which closes
// with OK. Enter only moves on: it never confirms.
class TfrmCZH004 : public TfrmZZH000
{
    Q_OBJECT
public:
    explicit TfrmCZH004(QWidget *parent = nullptr);

    void edtEnter(QWidget *control) override;
    void edtExit(QWidget *control) override;
    // Enter: the focus moves to the next control; nothing is clicked.
    virtual void edtKeyPress(QWidget *control);
    // F1 presses the lookup button named after the edit (sbtNAME, else bbtNAME).
    virtual bool edtKeyDown(QWidget *control, int key);
    // A masked edit shows its weekday in wlbNAME; any other input empties it.
    virtual void edtChange(QWidget *control);
    // Focuses the control (and the grid column when given), then aborts silently.
    [[noreturn]] void ErrFocus(QWidget *control, int column = -1);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void hookChanges();
    bool m_hooked = false;
};
