#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QFrame;

// The small message window put up while the GUI thread blocks on the
// database or the card terminal. It takes no input.
class TfrmCAH998 : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCAH998(QWidget *parent = nullptr);

    QFrame *panProgress;
    QLabel *wlbProgress;

    // Centres the window over the main window, else the active window, else
    // the screen.
    void centreOverActiveWindow();
};

// show: puts up a fresh window with text and paints it at once; hide: frees
// the window shown, if any (text unused).
void ShowProgressBox(const QString &text, bool show);
// The window currently shown; null when none is.
TfrmCAH998 *CurrentProgressBox();

// Shows the window for the life of the object, so no error path forgets the hide.
class ProgressScope
{
public:
    explicit ProgressScope(const QString &text) { ShowProgressBox(text, true); }
    ~ProgressScope() { ShowProgressBox(QString(), false); }
    ProgressScope(const ProgressScope &) = delete;
    ProgressScope &operator=(const ProgressScope &) = delete;
};
