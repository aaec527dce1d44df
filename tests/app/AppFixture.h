#pragma once

#include "app/C0Main.h"
#include "app/Registry.h"
#include "common/Globals.h"
#include "common/Shell.h"
#include "common/WindowMessages.h"
#include "server/Schema.h"
#include "tests/support/Prompter.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <memory>

// A screen that follows the close protocol of the embedded screens and
// records the window messages and pending values it received.
class ProbeScreen : public QWidget
{
public:
    explicit ProbeScreen(const QString &id) : programId(id)
    {
        setObjectName(QStringLiteral("frm") + id);
        auto *layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("wedFirst"));
        layout->addWidget(edit);
    }

    QString programId;
    QLineEdit *edit;
    QList<QSize> resizes;
    int rfidNotices = 0;
    int closeRequests = 0;
    bool refuseClose = false; // as a screen whose user keeps unsaved changes
    // Pending values as seen when first shown.
    QString seenRsvNo, seenLotCnt, seenWaitDate, seenKeySeq, seenDateFrom, seenDateTo;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == wm::eventType(wm::WM_SCREEN_RESIZE_REQUEST)) {
            const auto *m = static_cast<wm::MessageEvent *>(e);
            resizes << QSize(int(m->wParam()), int(m->lParam()));
            return true;
        }
        if (e->type() == wm::eventType(wm::WM_RFID_READ_NOTIFY)) {
            ++rfidNotices;
            return true;
        }
        return QWidget::event(e);
    }
    void showEvent(QShowEvent *e) override
    {
        QWidget::showEvent(e);
        if (m_shown) return;
        m_shown = true;
        seenRsvNo = shared::PendingRsvNo;
        seenLotCnt = shared::PendingLotCnt;
        seenWaitDate = shared::PendingWaitDate;
        seenKeySeq = shared::PendingKeySeq;
        seenDateFrom = shared::PendingDateFrom;
        seenDateTo = shared::PendingDateTo;
    }
    void closeEvent(QCloseEvent *e) override
    {
        ++closeRequests;
        e->ignore(); // embedded: the main window removes the tab
        if (!refuseClose) requestCloseTab(this);
    }

private:
    bool m_shown = false;
};

// Registers probe screens for program ids for the life of the object.
class ProbeScreens
{
public:
    explicit ProbeScreens(const QStringList &ids) : m_ids(ids)
    {
        for (const QString &id : ids)
            registerScreen(id, [this, id] {
                auto *s = new ProbeScreen(id);
                created << s;
                return s;
            });
    }
    ~ProbeScreens()
    {
        for (const QString &id : m_ids)
            registerScreen(id, nullptr);
    }
    ProbeScreen *last() const { return created.isEmpty() ? nullptr : created.last().data(); }
    QList<QPointer<ProbeScreen>> created;

private:
    QStringList m_ids;
};

// The program folder with its ini files, the message script and a database;
// the main window is built on demand.
class MainWindowTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        shared::ExePath = m_dir.path() + u'/';
        shared::EmpNo = QStringLiteral("D0001");
        shared::DatabaseUser.clear();
        shared::DBDisplayName.clear();
        shared::RFCardCode.clear();
        clearPending();
        setProgramBaseName(QStringLiteral("nuve_c"));
    }
    void TearDown() override
    {
        m_main.reset();
        flushDeletes();
        DbTest::TearDown();
    }

    // The main window as a clerk's display holds it: 1600×1000, asked to be
    // the active window, any number of tabs.
    TfrmC0Main &clerksWindow()
    {
        TfrmC0Main &w = mainWindow();
        w.ProgramCount = -1;
        w.resize(1600, 1000);
        w.show();
        w.activateWindow();
        return w;
    }

    static void clearPending()
    {
        shared::PendingRsvNo.clear();
        shared::PendingLotCnt.clear();
        shared::PendingWaitDate.clear();
        shared::PendingKeySeq.clear();
        shared::PendingDateFrom.clear();
        shared::PendingDateTo.clear();
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void writeIni(const QString &file, const QString &key, const QVariant &value)
    {
        QSettings ini(m_dir.filePath(file), QSettings::IniFormat);
        ini.setValue(key, value);
    }

    TfrmC0Main &mainWindow()
    {
        if (!m_main) m_main = std::make_unique<TfrmC0Main>();
        return *m_main;
    }

    // Tab captions and program ids, in tab order.
    QStringList tabCaptions()
    {
        QStringList out;
        for (int i = 0; i < mainWindow().pgcTabs->count(); ++i)
            out << mainWindow().pgcTabs->tabText(i);
        return out;
    }
    QStringList tabIds()
    {
        QStringList out;
        for (int i = 0; i < mainWindow().pgcTabs->count(); ++i)
            out << mainWindow().tabProgramId(i);
        return out;
    }
    QStringList entryIds()
    {
        QStringList out;
        for (QAction *a : mainWindow().windowEntries())
            out << a->property("hint").toString();
        return out;
    }

    QTemporaryDir m_dir;
    ScriptedPrompter m_prompter;
    std::unique_ptr<TfrmC0Main> m_main;
};

// The registered screens opened in the main window read codes, periods,
// members and rooms when they open.
class ScreensWindowTest : public MainWindowTest
{
protected:
    QStringList seeds() const override
    {
        return {QStringLiteral("framework"), QStringLiteral("members"), QStringLiteral("calendar"),
                QStringLiteral("lookups")};
    }
    void SetUp() override
    {
        MainWindowTest::SetUp();
        server::install();
    }
};
