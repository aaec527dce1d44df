#pragma once

#include "common/Shell.h"

#include <QIcon>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;
class QTabWidget;
class RfReader;

// The tabbed main window of a module: the menu bar built from the database
// and the employee's rights, one tab per program (up to ProgramCount), each
// holding a borderless screen, the window menu kept in step with the tabs,
// and the window messages between the main window and its screens.
class TfrmZZMain : public QMainWindow, public ProgramHost
{
    Q_OBJECT
public:
    // `caption` is the window's own caption before the database user's
    // display name is appended.
    explicit TfrmZZMain(const QString &caption, QWidget *parent = nullptr);
    ~TfrmZZMain() override;

    // The live main window, nullptr when none.
    static TfrmZZMain *instance();

    // False when the menu build found no open connection: the program ends.
    bool connected() const { return m_connected; }

    QWidget *panTabs = nullptr;
    QTabWidget *pgcTabs = nullptr;
    QMenuBar *mmuMenu = nullptr;
    QMenu *mmuMenuWindow = nullptr;
    QAction *mmuMenuWindowClose = nullptr;
    QIcon imlMenuImages[2]; // 0 inactive, 1 active tab

    int ProgramCount = 10;
    QString RFPort; // as written in the ini: a COM number or a device name

    bool OpenProgram(const QString &caption, const QString &programId);
    void MenuProgramClick(QAction *item);
    void mmuMenuWindowCloseClick();
    void pgcTabsChange();

    // The screen of a tab, nullptr when it is gone.
    QWidget *tabScreen(int index) const;
    QString tabProgramId(int index) const;
    // The window-menu entries of the open tabs, in tab order.
    QList<QAction *> windowEntries() const;
    // The program items of the menu bar, in menu order.
    QList<QAction *> programItems() const;

    // ProgramHost
    QWidget *hostWindow() override { return this; }
    bool hasMenuProgram(const QString &programId) const override;
    void clickMenuProgram(const QString &programId) override;
    void closeProgramTab(const QString &programId) override;
    void refreshTabImages() override { pgcTabsChange(); }

protected:
    // The screen for a program id, embedded with EmbedForm; nullptr for an id
    // this window does not know. The module's main window supplies the registry.
    virtual QWidget *CreateProgramForm(const QString &programId);
    QWidget *EmbedForm(QWidget *screen);

    void ReadSettings();
    void BuildMenus();
    void comRF15693RxChar(const QByteArray &received);

    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void WMCloseTabRequest(QWidget *screen);
    void WMOpenProgramRequest(const QString &caption, const QString &programId);
    void FormResize();
    void removeTab(int index);
    void notifyLauncher();
    void openReader();

    bool m_connected = false;
    RfReader *m_reader = nullptr;
};
