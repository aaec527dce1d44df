#include "app/ZZMain.h"

#include "app/RfReader.h"
#include "common/Globals.h"
#include "common/KeyboardHome.h"
#include "common/Messages.h"
#include "common/WindowMessages.h"
#include "common/ZZD000.h"
#include "framework/bases/ZZI000.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLocalSocket>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

TfrmZZMain *liveInstance = nullptr;

const char *const HintProperty = "hint";

// A tab's page: the program id it shows (the tab's hint), its screen (the
// tab's tag) and its entry in the window menu. The screen fills the page, as
// a maximised child does, but the page has no layout: a screen's minimum size
// must never become the main window's, or one wide screen would hold the
// window wider than the display for as long as it is open.
class TabPage : public QWidget
{
public:
    explicit TabPage(const QString &id) : programId(id) {}
    QString programId;
    QPointer<QWidget> screen;
    QAction *entry = nullptr;

    void embed(QWidget *s)
    {
        screen = s;
        s->setParent(this, Qt::Widget); // no border
        s->setGeometry(rect());
    }

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        QWidget::resizeEvent(e);
        if (screen) screen->setGeometry(rect());
    }
};

TabPage *pageOf(const QTabWidget *tabs, int index)
{
    return static_cast<TabPage *>(tabs->widget(index));
}

QIcon dotIcon(const QColor &color)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(color.darker(150));
    painter.setBrush(color);
    painter.drawEllipse(2, 2, 8, 8);
    return QIcon(pixmap);
}

// Moves the keyboard focus to the first field of a screen of no base of the
// framework's, else to its first control, as the Tab key presses after
// embedding do.
void focusFirstControl(QWidget *screen)
{
    QWidget *first = nullptr;
    for (QWidget *w = screen->nextInFocusChain(); w && w != screen; w = w->nextInFocusChain()) {
        if (!screen->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(screen) ||
            !w->isEnabled())
            continue;
        if (framework::isEditKind(w) && !framework::isReadOnlyEdit(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
        if (!first) first = w;
    }
    (first ? first : screen)->setFocus(Qt::TabFocusReason);
}

// A screen opened or brought back from the menu waits in its first field.
void focusOpening(QWidget *screen)
{
    if (auto *base = qobject_cast<TfrmZZI000 *>(screen))
        base->focusFirstField();
    else
        focusFirstControl(screen);
}

// The control of a screen that had the keyboard when the screen was left, if
// it can still take it; else the screen's first field.
QWidget *focusToResume(QWidget *screen)
{
    QWidget *last = screen->focusWidget();
    if (last && screen->isAncestorOf(last) && last->isEnabled() && last->isVisibleTo(screen)) return last;
    focusOpening(screen);
    return screen->focusWidget();
}

// The caption of a tab: the menu caption cut before its accelerator "(&".
QString tabCaption(const QString &caption)
{
    const int at = caption.indexOf(QStringLiteral("(&"));
    return at >= 0 ? caption.left(at) : caption;
}

} // namespace

TfrmZZMain::TfrmZZMain(const QString &caption, QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmZZMain"));
    setWindowTitle(caption);
    liveInstance = this;
    keepKeyboardHome();
    setProgramHost(this);

    imlMenuImages[0] = dotIcon(QColor(0xb0, 0xb0, 0xb0));
    imlMenuImages[1] = dotIcon(QColor(0x30, 0xb0, 0x40));

    panTabs = new QWidget(this);
    panTabs->setObjectName(QStringLiteral("panTabs"));
    auto *layout = new QVBoxLayout(panTabs);
    layout->setContentsMargins(0, 0, 0, 0);
    pgcTabs = new QTabWidget(panTabs);
    pgcTabs->setObjectName(QStringLiteral("pgcTabs"));
    pgcTabs->setDocumentMode(true);
    pgcTabs->hide();
    layout->addWidget(pgcTabs);
    setCentralWidget(panTabs);
    connect(pgcTabs, &QTabWidget::currentChanged, this, &TfrmZZMain::pgcTabsChange);

    mmuMenu = menuBar();
    mmuMenu->setObjectName(QStringLiteral("mmuMenu"));
    mmuMenuWindow = mmuMenu->addMenu(QStringLiteral("창(&W)"));
    mmuMenuWindow->setObjectName(QStringLiteral("mmuMenuWindow"));
    // Opens nothing without a tab: an empty popup can leave the other menus dead.
    mmuMenuWindow->menuAction()->setEnabled(false);
    mmuMenuWindowClose = mmuMenuWindow->addAction(QStringLiteral("종료"));
    mmuMenuWindowClose->setObjectName(QStringLiteral("mmuMenuWindowClose"));
    mmuMenuWindowClose->setShortcut(QKeySequence(Qt::Key_F12));
    // Hidden, so its shortcut never competes with a screen's own F12 button;
    // an F12 that no screen takes reaches keyPressEvent.
    mmuMenuWindowClose->setVisible(false);
    connect(mmuMenuWindowClose, &QAction::triggered, this, &TfrmZZMain::mmuMenuWindowCloseClick);

    // FormCreate
    ReadSettings();
    BuildMenus();
    setWindowTitle(windowTitle() + u'(' + shared::DBDisplayName + u')');
    openReader();
}

TfrmZZMain::~TfrmZZMain()
{
    if (programHost() == this) setProgramHost(nullptr);
    if (liveInstance == this) liveInstance = nullptr;
}

TfrmZZMain *TfrmZZMain::instance()
{
    return liveInstance;
}

void TfrmZZMain::ReadSettings()
{
    const QSettings mainIni(shared::ExePath + QStringLiteral("Main.ini"), QSettings::IniFormat);
    bool ok = false;
    const int count = mainIni.value(QStringLiteral("MAIN/PROGRAM_COUNT")).toInt(&ok);
    ProgramCount = ok ? count : 10;
    const QSettings ownIni(ProgramIniPath(), QSettings::IniFormat);
    RFPort = ownIni.value(QStringLiteral("RF15693/PORT")).toString();
}

void TfrmZZMain::BuildMenus()
{
    m_connected = frmZZD000 && frmZZD000->dbsDB.isOpen();
    if (!m_connected) return;

    db::Query &menus = frmZZD000->qryQuery;
    db::Query &programs = frmZZD000->qryQuery2;
    try {
        menus.close();
        menus.clearParams();
        menus.setSql(QStringLiteral("SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z9999' AND DETAIL = :P0"));
        menus.setParam(QStringLiteral("P0"), shared::DatabaseUser.toUpper());
        menus.open();
        shared::DBDisplayName = menus.eof() ? QString() : menus.asString(QStringLiteral("DETAIL_NAME"));
        menus.close();

        const QString projectId = ProgramBaseName().toUpper();
        menus.clearParams();
        menus.setSql(QStringLiteral("SELECT MENU_ID, MENU_NAME FROM ZA040MS\n"
                                    " WHERE PROJECT_ID = :P0 AND DISPLAY_SEQ > 0\n"
                                    " ORDER BY DISPLAY_SEQ"));
        menus.setParam(QStringLiteral("P0"), projectId);
        // Read whole first: PostgreSQL's driver cannot keep two result sets of
        // one connection open at once.
        QList<std::pair<QString, QString>> menuRows;
        for (menus.open(); !menus.eof(); menus.next())
            menuRows.append({menus.asString(QStringLiteral("MENU_ID")), menus.asString(QStringLiteral("MENU_NAME"))});
        menus.close();

        // The programs the employee may use, for all menus in one query (one per
        // menu costs a round trip each at every start): the
        // level's programs and the additions ('Y'), minus the removals ('N');
        // a program in both lists is shown once.
        programs.close();
        programs.clearParams();
        programs.setSql(QStringLiteral(
            "SELECT MENU_ID, PROGRAM_ID, PROGRAM_NAME FROM ZA050MS\n"
            " WHERE PROJECT_ID = :P0 AND DISPLAY_SEQ > 0\n"
            "   AND PROGRAM_ID IN (SELECT L.PROGRAM_ID FROM ZA130MS E, ZA140MS L\n"
            "                       WHERE E.EMP_NO = :P2 AND E.PROJECT_ID = :P0\n"
            "                         AND L.PROJECT_ID = E.PROJECT_ID AND L.PROJECT_LEVEL = E.PROJECT_LEVEL\n"
            "                      UNION ALL\n"
            "                      SELECT A.PROGRAM_ID FROM ZA150MS A\n"
            "                       WHERE A.EMP_NO = :P2 AND A.PROJECT_ID = :P0 AND A.ADD_YN = 'Y')\n"
            "   AND PROGRAM_ID NOT IN (SELECT R.PROGRAM_ID FROM ZA150MS R\n"
            "                           WHERE R.EMP_NO = :P2 AND R.PROJECT_ID = :P0 AND R.ADD_YN = 'N')\n"
            " ORDER BY MENU_ID, DISPLAY_SEQ"));
        programs.setParam(QStringLiteral("P0"), projectId);
        programs.setParam(QStringLiteral("P2"), shared::EmpNo);
        QHash<QString, QList<std::pair<QString, QString>>> programsOfMenu; // id, name in display order
        for (programs.open(); !programs.eof(); programs.next())
            programsOfMenu[programs.asString(QStringLiteral("MENU_ID"))].append(
                {programs.asString(QStringLiteral("PROGRAM_ID")), programs.asString(QStringLiteral("PROGRAM_NAME"))});
        programs.close();

        for (const auto &[menuId, menuName] : menuRows) {
            const auto rows = programsOfMenu.value(menuId);
            if (rows.isEmpty()) continue; // an empty menu is not shown
            auto *menu = new QMenu(menuName, mmuMenu);
            menu->setObjectName(QStringLiteral("mmu") + menuId);
            mmuMenu->insertMenu(mmuMenuWindow->menuAction(), menu);
            for (const auto &[programId, programName] : rows) {
                QAction *item = menu->addAction(programName);
                item->setProperty(HintProperty, programId);
                connect(item, &QAction::triggered, this, [this, item] { MenuProgramClick(item); });
            }
        }
    } catch (const db::DbError &e) {
        ShowErrorBox(e.text()); // the menus built so far stay
    }
    menus.close();
    programs.close();
}

void TfrmZZMain::MenuProgramClick(QAction *item)
{
    OpenProgram(item->text(), item->property(HintProperty).toString());
}

bool TfrmZZMain::OpenProgram(const QString &caption, const QString &programId)
{
    for (int i = 0; i < pgcTabs->count(); ++i) {
        if (pageOf(pgcTabs, i)->programId == programId) {
            pgcTabs->setCurrentIndex(i);
            pgcTabsChange();
            if (QWidget *screen = tabScreen(i)) focusOpening(screen);
            return false;
        }
    }
    if (ProgramCount >= 0 && pgcTabs->count() >= ProgramCount) {
        ShowErrorBox(QStringLiteral("최대 %1개의 프로그램만 동시에 실행할 수 있습니다.").arg(ProgramCount));
        return false;
    }
    const QString text = tabCaption(caption);
    auto *page = new TabPage(programId);
    pgcTabs->show();
    const int index = pgcTabs->addTab(page, imlMenuImages[0], text);
    pgcTabs->setCurrentIndex(index);

    QWidget *screen = nullptr;
    try {
        screen = CreateProgramForm(programId);
    } catch (const db::DbError &e) {
        ShowErrorBox(e.text());
    } catch (const std::exception &e) {
        ShowErrorBox(QString::fromUtf8(e.what()));
    }
    const int at = pgcTabs->indexOf(page);
    if (!screen || page->screen != screen) {
        // Unknown id, or the creation failed: no empty tab is left behind.
        if (screen && !page->isAncestorOf(screen)) delete screen;
        if (at >= 0) removeTab(at);
        return false;
    }
    page->entry = mmuMenuWindow->addAction(imlMenuImages[0], text);
    page->entry->setProperty(HintProperty, programId);
    QAction *entry = page->entry;
    connect(entry, &QAction::triggered, this, [this, entry] { MenuProgramClick(entry); });
    pgcTabsChange();
    return true;
}

QWidget *TfrmZZMain::CreateProgramForm(const QString &)
{
    return nullptr;
}

QWidget *TfrmZZMain::EmbedForm(QWidget *screen)
{
    auto *page = pageOf(pgcTabs, pgcTabs->count() - 1);
    page->embed(screen);
    const QWidget *before = screen->focusWidget();
    screen->show();
    // A screen whose show step put the focus somewhere keeps it there.
    const QWidget *chosen = screen->focusWidget();
    if (!chosen || chosen == before || !screen->isAncestorOf(chosen)) focusOpening(screen);
    return screen;
}

void TfrmZZMain::pgcTabsChange()
{
    mmuMenuWindow->menuAction()->setEnabled(pgcTabs->count() > 0);
    const int active = pgcTabs->currentIndex();
    for (int i = 0; i < pgcTabs->count(); ++i) {
        const QIcon &icon = imlMenuImages[i == active ? 1 : 0];
        pgcTabs->setTabIcon(i, icon);
        if (QAction *entry = pageOf(pgcTabs, i)->entry) entry->setIcon(icon);
    }
}

QWidget *TfrmZZMain::tabScreen(int index) const
{
    if (index < 0 || index >= pgcTabs->count()) return nullptr;
    return pageOf(pgcTabs, index)->screen;
}

QString TfrmZZMain::tabProgramId(int index) const
{
    if (index < 0 || index >= pgcTabs->count()) return QString();
    return pageOf(pgcTabs, index)->programId;
}

QList<QAction *> TfrmZZMain::windowEntries() const
{
    QList<QAction *> entries;
    for (QAction *action : mmuMenuWindow->actions())
        if (action != mmuMenuWindowClose) entries << action;
    return entries;
}

QList<QAction *> TfrmZZMain::programItems() const
{
    QList<QAction *> items;
    for (QAction *top : mmuMenu->actions()) {
        QMenu *menu = top->menu();
        if (!menu || menu == mmuMenuWindow) continue;
        for (QAction *item : menu->actions())
            if (!item->property(HintProperty).toString().isEmpty()) items << item;
    }
    return items;
}

bool TfrmZZMain::hasMenuProgram(const QString &programId) const
{
    for (QAction *item : programItems())
        if (item->property(HintProperty).toString() == programId) return true;
    return false;
}

void TfrmZZMain::clickMenuProgram(const QString &programId)
{
    for (QAction *item : programItems()) {
        if (item->property(HintProperty).toString() == programId) {
            item->trigger();
            return;
        }
    }
}

void TfrmZZMain::closeProgramTab(const QString &programId)
{
    for (int i = 0; i < pgcTabs->count(); ++i) {
        if (pageOf(pgcTabs, i)->programId == programId) {
            removeTab(i);
            return;
        }
    }
}

void TfrmZZMain::removeTab(int index)
{
    auto *page = pageOf(pgcTabs, index);
    delete page->entry;
    page->entry = nullptr;
    pgcTabs->removeTab(index);
    page->hide();
    // The screen may still be inside its own close handling: free it after.
    page->deleteLater();
    pgcTabs->setVisible(pgcTabs->count() > 0);
    pgcTabsChange();
    // The keyboard goes to the screen now shown, where it was left, and never
    // nowhere: no key would reach the window until a click. A box or popup
    // still up keeps it.
    if (QApplication::activeModalWidget()) return;
    if (QApplication::activeWindow() && QApplication::activeWindow() != this) return;
    QWidget *screen = tabScreen(pgcTabs->currentIndex());
    giveKeyboardBack(this, screen ? focusToResume(screen) : nullptr);
}

void TfrmZZMain::mmuMenuWindowCloseClick()
{
    const int index = pgcTabs->currentIndex();
    if (index < 0) return;
    QWidget *screen = tabScreen(index);
    if (!screen) {
        removeTab(index); // its screen is gone already: only the empty tab is left
        return;
    }
    QCloseEvent close;
    QCoreApplication::sendEvent(screen, &close);
    // A screen that posted its request instead of sending it.
    QCoreApplication::sendPostedEvents(this, wm::eventType(wm::WM_CLOSE_TAB_REQUEST));
    if (close.isAccepted()) {
        // A plain widget agrees to close without asking for its tab.
        for (int i = 0; i < pgcTabs->count(); ++i)
            if (pageOf(pgcTabs, i)->screen == screen) removeTab(i);
    }
}

void TfrmZZMain::WMCloseTabRequest(QWidget *screen)
{
    int index = pgcTabs->currentIndex();
    if (screen) {
        // Compared, never dereferenced: a stale handle matches no tab.
        index = -1;
        for (int i = 0; i < pgcTabs->count(); ++i)
            if (pageOf(pgcTabs, i)->screen == screen) index = i;
    }
    if (index >= 0) removeTab(index);
}

void TfrmZZMain::WMOpenProgramRequest(const QString &caption, const QString &programId)
{
    // Only what the employee's menu offers may be opened this way.
    if (hasMenuProgram(programId)) OpenProgram(caption, programId);
}

bool TfrmZZMain::event(QEvent *e)
{
    if (e->type() == wm::eventType(wm::WM_CLOSE_TAB_REQUEST)) {
        const auto *message = dynamic_cast<wm::MessageEvent *>(e);
        // The message carries the screen in its wParam, as the system posts it.
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        auto *screen = message ? reinterpret_cast<QWidget *>(message->wParam()) : nullptr;
        WMCloseTabRequest(screen);
        return true;
    }
    if (e->type() == wm::eventType(wm::WM_OPEN_PROGRAM_REQUEST)) {
        if (const auto *message = dynamic_cast<wm::MessageEvent *>(e))
            WMOpenProgramRequest(message->text1, message->text2);
        return true;
    }
    return QMainWindow::event(e);
}

void TfrmZZMain::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    FormResize();
}

void TfrmZZMain::FormResize()
{
    const QWidget *current = pgcTabs->currentWidget();
    if (!current) return;
    // Every page shares the page area of the tab control.
    const QSize size = current->size();
    for (int i = 0; i < pgcTabs->count(); ++i) {
        if (QWidget *screen = tabScreen(i)) {
            wm::MessageEvent message(wm::WM_SCREEN_RESIZE_REQUEST, size.width(), size.height());
            QCoreApplication::sendEvent(screen, &message);
        }
    }
}

void TfrmZZMain::closeEvent(QCloseEvent *e)
{
    for (int n = pgcTabs->count(); n > 0; --n)
        mmuMenuWindowCloseClick();
    const bool mayClose = pgcTabs->count() == 0;
    notifyLauncher();
    if (mayClose)
        e->accept();
    else
        e->ignore();
}

void TfrmZZMain::notifyLauncher()
{
    QLocalSocket socket;
    socket.connectToServer(wm::LauncherSocket);
    if (!socket.waitForConnected(500)) return; // no launcher: nothing to tell
    socket.write(QByteArray::number(wm::WM_MODULE_CLOSED_NOTIFY) + " 0 0\n");
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
}

void TfrmZZMain::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F12 && e->modifiers() == Qt::NoModifier) {
        mmuMenuWindowCloseClick();
        e->accept();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void TfrmZZMain::openReader()
{
    const QString device = RfReader::deviceName(RFPort);
    if (device.isEmpty()) return;
    m_reader = new RfReader(this);
    connect(m_reader, &RfReader::received, this, &TfrmZZMain::comRF15693RxChar);
    if (!m_reader->open(device)) {
        ShowErrorBox(QStringLiteral("RFID리더 포트(") + RfReader::displayName(RFPort) +
                     QStringLiteral(")를 열 수 없습니다.\r해당 포트를 다른 장치나 프로그램에서 사용중일 수 있습니다."));
        delete m_reader;
        m_reader = nullptr;
    }
}

void TfrmZZMain::comRF15693RxChar(const QByteArray &received)
{
    shared::RFCardCode = QString::fromLatin1(received);
    if (pgcTabs->count() == 0) {
        shared::RFCardCode.clear();
        return;
    }
    if (shared::RFCardCode.size() > 10) shared::RFCardCode.truncate(10);
    if (shared::RFCardCode.size() != 10) return;
    if (QWidget *screen = tabScreen(pgcTabs->currentIndex())) {
        wm::MessageEvent message(wm::WM_RFID_READ_NOTIFY);
        QCoreApplication::sendEvent(screen, &message);
    }
}
