#pragma once

#include "framework/kit/Controls.h"
#include "framework/kit/FormFrame.h"
#include "framework/kit/StatusBar.h"
#include "platform/db/Query.h"

#include <QGridLayout>
#include <QKeySequence>
#include <QList>
#include <QPushButton>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QAction;
class QFrame;
class QKeyEvent;

namespace framework
{
// The user's connection when the data module exists, else an unconnected stand-in.
db::Database &screenDatabase();
} // namespace framework

// Base of every screen that opens in a tab: button bar with 종료(F12), main
// panel, status bar (program id, message, user, role), the screen's query,
// hidden hot keys, edit colours, and the resize and close protocol with the
// main window.
class TfrmZZI000 : public QWidget, public framework::FormFrame
{
    Q_OBJECT
public:
    explicit TfrmZZI000(QWidget *parent = nullptr);
    ~TfrmZZI000() override;

    // objectName without "frm": "frmCAI010" gives "CAI010".
    QString programId() const;

    void ShowStatusMessage(const QString &text) { stbMessage->setText(1, text); }
    void clearStatusMessage() override { ShowStatusMessage(QString()); }
    QString statusMessage() const { return stbMessage->text(1); }

    virtual void bbtCloseClick();
    virtual void edtEnter(QWidget *control);
    virtual void edtExit(QWidget *control);
    // Enter in a single-line edit: true when handled.
    virtual bool edtKeyPress(QWidget *control);
    // F1 presses the lookup button named after the edit (sbtNAME, else bbtNAME).
    virtual bool edtKeyDown(QWidget *control, int key);
    // A masked edit wmeNAME shows its weekday in the label wlbNAME.
    virtual void edtChange(QWidget *control);
    void SetEditColor(QWidget *control, const QColor &colour) { framework::SetEditColor(control, colour); }
    // Focuses the control (and the grid column when given), then aborts
    // silently; it throws, so call it inside an action (every button, hot key
    // and edit hook of the bases runs as one; see framework::runAction).
    [[noreturn]] void ErrFocus(QWidget *control, int column = -1);

    // Hooks an edit's focus, Enter, F1 and change events to the handlers
    // above. Every edit of the screen is hooked when it is first shown.
    void attachEdit(QWidget *control);
    void attachEdits(QWidget *root);

    // Where the keyboard waits when the screen is opened or brought back from
    // the menu: the first field of the search panel, else of the main panel.
    // A screen whose first stop is elsewhere says so here.
    virtual QWidget *firstField();
    // Focuses firstField(), else the first control that takes the focus.
    void focusFirstField();

    // The screen's SQL query components: all are closed when it closes.
    void registerQuery(db::Query &query) { m_queries << &query; }

    QPushButton *bbtClose = nullptr;
    framework::StatusBar *stbMessage = nullptr;
    db::Query qryQuery;

protected:
    // The frame's search panel, its rows 4 px apart.
    QWidget *createSearchPanel(QPushButton *&search, QGridLayout *&fields, std::function<void()> handler);
    // Inquiry screens press 조회 when Enter moves onto it.
    bool m_enterPressesSearch = false;
    // Focus colour of the edits: clInfoBk here, $CCFFFF on the inquiry and grid bases.
    QColor m_focusColour = framework::colours::InfoBk;
    QColor m_leaveColour = framework::colours::White;

    void FormResize();
    // Runs once, when the screen is first shown (after its descendants built
    // their controls); descendants call the inherited one first.
    virtual void FormShow() {}
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Leaving a date field that holds no real day (or part of a date) shows
    // the field's message and stays there, once for that value.
    void refuseNoRealDay(QWidget *control, Qt::FocusReason reason);
    void placeCloseKey();
    void searchButtonLast();
    void FormCreate();
    void readRole();

    QList<db::Query *> m_queries;
    bool m_shown = false;
    QAction *m_closeKey = nullptr;
};
