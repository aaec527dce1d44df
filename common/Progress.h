#pragma once

#include <QDialog>
#include <QElapsedTimer>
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

// A long piece of work on the GUI thread (a search, an export). Once it has
// run about a second the progress window comes up with its text and the
// count so far: rows read from the database, or the steps the work reports.
// The innermost one on a thread counts; a window someone else put up is left alone.
class LongWork
{
public:
    explicit LongWork(const QString &text, qint64 total = -1);
    ~LongWork();
    LongWork(const LongWork &) = delete;
    LongWork &operator=(const LongWork &) = delete;

    // Steps done of the total (an export's rows); the row count is used otherwise.
    static void step(qint64 done);
    // How long work runs before the window comes up (tests set 0).
    static void setDelayMs(int ms);

private:
    static void rowsRead(void *context, qint64 rows);
    void show(qint64 done);

    QString m_text;
    qint64 m_total;
    QElapsedTimer m_clock;
    qint64 m_lastPaint = -1;
    bool m_ownsBox = false;
    LongWork *m_outer;
};
