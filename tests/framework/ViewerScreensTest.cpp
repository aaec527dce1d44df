/*
 * Tests the report viewer screens against a ReportServerPeer that serves PDFs and records every
 * request. ViewerScreensTest points shared::ExePath at a temporary directory and writes a Main.ini
 * there, so ReportServerBase resolves to whichever server a test sets; TearDown restores the path.
 * TwoDateReport builds its bracketed parameters from its condition edits and opens GroupBlocks on
 * each search, and TfrmSRI070 requests its report as soon as it is built. FakeHost and HostWindow
 * record the close-tab messages an embedded screen sends, and settled waits for a viewer to finish
 * loading before a test checks it.
 */
#include "common/Globals.h"
#include "common/Shell.h"
#include "common/WindowMessages.h"
#include "framework/bases/CZS020.h"
#include "framework/popups/Report.h"
#include "framework/popups/SRI070.h"
#include "platform/db/DbError.h"
#include "platform/viewer/ReportPrinter.h"
#include "platform/viewer/ReportViewer.h"
#include "platform/widgets/Edits.h"
#include "tests/peers/ReportServerPeer.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ReportViewing.h"

#include <QDialog>
#include <QFile>
#include <QPdfDocument>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using viewer::ReportViewer;

namespace
{

// This is the report both served by the peer and requested by every TwoDateReport search.
const QString GroupBlocks = QStringLiteral("/REPORT/예약관리/단체예약블럭현황.mrd");

// A report screen as the inquiry screens build them: two dates and a name.
class TwoDateReport : public TfrmCZS020
{
public:
    // The object names let the tests find these edits with findChild.
    TwoDateReport()
    {
        wmeDateFrom->setObjectName(QStringLiteral("wmeDateFrom"));
        wmeDateTo->setObjectName(QStringLiteral("wmeDateTo"));
        wedGroupName->setObjectName(QStringLiteral("wedGroupName"));
        addCondition(wmeDateFrom);
        addCondition(wmeDateTo);
        addCondition(wedGroupName);
    }
    // The base search runs first, and then the parameters are rebuilt. The name is added only when
    // it is not empty, so an empty name sends two brackets, not three.
    void bbSearchClick() override
    {
        TfrmCZS020::bbSearchClick();
        QStringList values{wmeDateFrom->unmaskedText(), wmeDateTo->unmaskedText()};
        if (!wedGroupName->text().isEmpty()) values << wedGroupName->text();
        ReportParams = ReportParamString(values);
        openServerReport(GroupBlocks);
    }
    // Each edit is created with the screen as its parent, so the screen owns it.
    widgets::MaskEdit *wmeDateFrom = new widgets::MaskEdit(this);
    widgets::MaskEdit *wmeDateTo = new widgets::MaskEdit(this);
    widgets::Edit *wedGroupName = new widgets::Edit(this);
};

// The main window as far as the close protocol goes.
class HostWindow : public QWidget
{
public:
    std::vector<qintptr> closeRequests;
    std::vector<int> messages;

protected:
    // Every event at or above QEvent::User is taken to be a wm::MessageEvent. For a close-tab
    // request its wParam is kept; the tests compare that value with the screen's address.
    // Returning true consumes the message.
    bool event(QEvent *event) override
    {
        if (event->type() >= QEvent::User) {
            auto *message = static_cast<wm::MessageEvent *>(event);
            messages.push_back(message->message());
            if (message->message() == wm::WM_CLOSE_TAB_REQUEST) closeRequests.push_back(message->wParam());
            return true;
        }
        return QWidget::event(event);
    }
};

// The host registers itself for its lifetime and unregisters in its destructor, so it must outlive
// the screens it hosts. Both database connections throw a DbError.
class FakeHost : public ProgramHost
{
public:
    FakeHost() { setProgramHost(this); }
    ~FakeHost() override { setProgramHost(nullptr); }
    QWidget *hostWindow() override { return &window; }
    bool hasMenuProgram(const QString &) const override { return false; }
    void clickMenuProgram(const QString &) override {}
    void closeProgramTab(const QString &) override {}
    void refreshTabImages() override {}
    db::Database &messagingConnection() override { throw db::DbError(QStringLiteral("none"), QString()); }
    db::Database &queryConnection() override { throw db::DbError(QStringLiteral("none"), QString()); }
    HostWindow window;
};

// Points "Main.ini" beside the program at a report server for one test.
class ViewerScreensTest : public ::testing::Test
{
protected:
    // A trailing slash is needed because the Main.ini path is built by plain concatenation.
    void SetUp() override
    {
        m_exePath = shared::ExePath;
        shared::ExePath = m_dir.path() + QLatin1Char('/');
        setServer(peer.base());
    }
    void TearDown() override { shared::ExePath = m_exePath; }

    // The file is truncated on each call. A null server leaves it empty, with no [REPORT] section,
    // so the default applies. ASSERT_TRUE here only returns from this helper.
    void setServer(const QString &server)
    {
        QFile ini(shared::ExePath + QStringLiteral("Main.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (!server.isNull()) ini.write("[REPORT]\nSERVER=" + server.toUtf8() + "\n");
    }

    ReportServerPeer peer;
    ScriptedPrompter prompter;

private:
    QTemporaryDir m_dir;
    QString m_exePath;
};

} // namespace

// The count check proves that no value adds a bracket of its own. For example, "홍길동][1004" loses
// both brackets and stays as one parameter, "[홍길동1004]". An empty list still gives "/rp " with its
// trailing space, and the separator goes only between bracketed values.
TEST(ReportParamsTest, BracketsInValuesCannotAddOrShiftParameters)
{
    struct Case {
        QStringList values;
        QString separator;
        QString expected;
    };
    const Case cases[] = {
        {{}, {}, QStringLiteral("/rp ")},
        {{QStringLiteral("20240101"), QStringLiteral("20240131")}, {}, QStringLiteral("/rp [20240101][20240131]")},
        {{QStringLiteral("1001"), QString(), QStringLiteral("Y")}, {}, QStringLiteral("/rp [1001][][Y]")},
        {{QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral(" "), QStringLiteral("/rp [a] [b]")},
        // Typed text trying to close its parameter and open another.
        {{QStringLiteral("홍길동][1004"), QStringLiteral("x")}, {}, QStringLiteral("/rp [홍길동1004][x]")},
        {{QStringLiteral("[VIP]"), QStringLiteral("]]"), QStringLiteral("[")}, {}, QStringLiteral("/rp [VIP][][]")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.values.join('|').toStdString());
        const QString params = ReportParamString(c.values, c.separator);
        EXPECT_EQ(params, c.expected);
        EXPECT_EQ(params.count(QLatin1Char('[')), c.values.size());
    }
    EXPECT_EQ(ReportParamValue(QStringLiteral("a]b[c")), QStringLiteral("abc"));
    // The brackets in the from date are removed, so the "AToDATE" text it contains cannot end its
    // parameter early.
    EXPECT_EQ(TfrmSRI070::reportParams(QStringLiteral("2024]AToDATE[1"), QStringLiteral("20240101")),
              QStringLiteral("/rv  AFromDate[2024AToDATE1]AToDATE[20240101] /reditmode"));
}

// A missing section gives the default base, and a trailing slash on a configured address is
// dropped.
TEST_F(ViewerScreensTest, ReportServerBaseComesFromMainIniWithADefault)
{
    struct Case {
        QString setting; // null: no [REPORT] section
        QString expected;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("http://localhost:8080")},
        {QStringLiteral("http://report.example:8080"), QStringLiteral("http://report.example:8080")},
        {QStringLiteral("http://10.1.2.3:8080/"), QStringLiteral("http://10.1.2.3:8080")},
    };
    for (const Case &c : cases) {
        setServer(c.setting);
        EXPECT_EQ(ReportServerBase(), c.expected);
    }
}

TEST_F(ViewerScreensTest, SearchSendsTheConditionsAsBracketedParameters)
{
    TwoDateReport screen;
    screen.show();
    auto *from = screen.findChild<widgets::MaskEdit *>(QStringLiteral("wmeDateFrom"));
    auto *to = screen.findChild<widgets::MaskEdit *>(QStringLiteral("wmeDateTo"));
    auto *name = screen.findChild<widgets::Edit *>(QStringLiteral("wedGroupName"));
    auto *viewer = screen.findChild<ReportViewer *>(QStringLiteral("Rdviewer401"));
    ASSERT_TRUE(from && to && name && viewer);
    peer.servePdf(GroupBlocks, QStringLiteral("단체"), 2);
    viewer->setAutoAdjust(ReportViewer::AdjustPage);

    from->setText(QStringLiteral("2024-01-01"));
    to->setText(QStringLiteral("2024-01-31"));
    // F3 on a date edit runs the search. The unmasked dates are sent without their dashes, and the
    // empty name adds no third parameter.
    QTest::keyClick(from, Qt::Key_F3);
    ASSERT_TRUE(settled(viewer));
    ASSERT_EQ(peer.requests.size(), 1u);
    EXPECT_EQ(peer.requests[0].path, GroupBlocks);
    EXPECT_EQ(peer.requests[0].params, QStringLiteral("/rp [20240101][20240131]"));
    EXPECT_EQ(screen.ReportParams, QStringLiteral("/rp [20240101][20240131]"));
    // After loading, the screen replaces the page-fit mode set above with auto-adjust 0 and zoom
    // 90.
    EXPECT_EQ(viewer->AutoAdjust(), 0);
    EXPECT_EQ(viewer->ZoomRatio(), 90);
    EXPECT_EQ(viewer->pageCount(), 2);

    // Typed brackets stay inside their own parameter.
    name->setText(QStringLiteral("단체][2001"));
    screen.findChild<QPushButton *>(QStringLiteral("bbSearch"))->click();
    ASSERT_TRUE(settled(viewer));
    ASSERT_EQ(peer.requests.size(), 2u);
    // The typed brackets are removed, so the name stays a single third parameter.
    EXPECT_EQ(peer.requests[1].params, QStringLiteral("/rp [20240101][20240131][단체2001]"));

    // A disabled 조회 ignores its key.
    screen.bbSearch->setEnabled(false);
    QTest::keyClick(&screen, Qt::Key_F3);
    // The short wait gives a stray request time to reach the peer.
    QTest::qWait(50);
    EXPECT_EQ(peer.requests.size(), 2u);
    EXPECT_TRUE(prompter.shown.empty());
}

// An unserved path and a closed port both end in the Failed status, with the reason written in the
// viewer and no prompter box. The closed-port message starts with the server's address.
TEST_F(ViewerScreensTest, MissingReportOrUnreachableServerShowsInTheViewerNotInABox)
{
    struct Case {
        const char *name;
        bool serverUp;
        QString expected;
    };
    const Case cases[] = {
        {"missing report", true, QStringLiteral("리포트를 찾을 수 없습니다.\n") + GroupBlocks},
        {"closed port", false, QStringLiteral("리포트 서버(http://127.0.0.1:")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setServer(c.serverUp ? peer.base() : QStringLiteral("http://127.0.0.1:%1").arg(ReportServerPeer::closedPort()));
        TwoDateReport screen;
        screen.show();
        screen.wmeDateFrom->setText(QStringLiteral("20240101"));
        screen.wmeDateTo->setText(QStringLiteral("20240131"));
        QTest::keyClick(&screen, Qt::Key_F3);
        ASSERT_TRUE(settled(screen.Rdviewer401));
        EXPECT_EQ(screen.Rdviewer401->status(), ReportViewer::Status::Failed);
        EXPECT_TRUE(screen.Rdviewer401->message().startsWith(c.expected))
            << screen.Rdviewer401->message().toStdString();
        EXPECT_TRUE(prompter.shown.empty());
    }
}

// Building the screen with a fixed "today" requests the report at once with the day before as both
// dates. The cases cover a leap-year end of February, a common-year end of February and the turn
// of a year.
TEST_F(ViewerScreensTest, SRI070OpensAtOnceOnYesterdayAndSearchesTheDatesAsTyped)
{
    const QString path = QStringLiteral("/REPORT/경영정보관리/MIS(SRI070).mrd");
    peer.servePdf(path, QStringLiteral("MIS"), 1);
    struct Case {
        QDate today;
        QString yesterday;
    };
    const Case cases[] = {
        {QDate(2024, 3, 1), QStringLiteral("20240229")},
        {QDate(2023, 3, 1), QStringLiteral("20230228")},
        {QDate(2024, 1, 1), QStringLiteral("20231231")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.yesterday.toStdString());
        peer.requests.clear();
        TfrmSRI070 screen(nullptr, c.today);
        ASSERT_TRUE(settled(screen.Rdviewer401));
        ASSERT_EQ(peer.requests.size(), 1u);
        EXPECT_EQ(peer.requests[0].path, path);
        EXPECT_EQ(peer.requests[0].params, QStringLiteral("/rv  AFromDate[%1]AToDATE[%1] /reditmode").arg(c.yesterday));
        EXPECT_EQ(screen.FromDate->unmaskedText(), c.yesterday);
        // ToDate shows the ISO text with dashes, while FromDate is compared in its unmasked
        // compact form.
        EXPECT_EQ(screen.ToDate->text(),
                  QDate::fromString(c.yesterday, QStringLiteral("yyyyMMdd")).toString(Qt::ISODate));
        EXPECT_EQ(screen.Rdviewer401->status(), ReportViewer::Status::Ready);
        EXPECT_EQ(screen.Rdviewer401->ZoomRatio(), 100); // SRI070 leaves the zoom alone
    }

    TfrmSRI070 screen(nullptr, QDate(2024, 3, 1));
    ASSERT_TRUE(settled(screen.Rdviewer401));
    peer.requests.clear();
    // No check of the dates: an unfinished one goes as it stands.
    screen.FromDate->setText(QStringLiteral("20240201"));
    // The unfinished date is sent exactly as typed.
    screen.ToDate->setText(QStringLiteral("2024"));
    screen.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
    ASSERT_TRUE(settled(screen.Rdviewer401));
    ASSERT_EQ(peer.requests.size(), 1u);
    EXPECT_EQ(peer.requests[0].params, QStringLiteral("/rv  AFromDate[20240201]AToDATE[2024] /reditmode"));
}

TEST_F(ViewerScreensTest, SRI070PrintsTheShownReport)
{
    RecordingPrinter printer;
    const QString path = QStringLiteral("/REPORT/경영정보관리/MIS(SRI070).mrd");
    auto *screen = new TfrmSRI070(nullptr, QDate(2024, 3, 1));
    QPointer<TfrmSRI070> alive(screen);
    // Printing before any report has loaded records nothing.
    ASSERT_TRUE(settled(screen->Rdviewer401)); // not served: 404
    screen->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
    EXPECT_TRUE(printer.printed.empty());

    peer.servePdf(path, QStringLiteral("MIS"), 3);
    screen->BitBtn1->click();
    ASSERT_TRUE(settled(screen->Rdviewer401));
    screen->BitBtn2->click();
    ASSERT_EQ(printer.printed.size(), 1u);
    // The recorded job is the report's file name without its extension, together with its page
    // count.
    EXPECT_EQ(printer.printed[0], std::make_pair(QStringLiteral("MIS(SRI070)"), 3));
    // The viewer's own print button prints too; its event changes nothing.
    screen->Rdviewer401->findChild<QPushButton *>(QStringLiteral("btnPrint"))->click();
    EXPECT_EQ(printer.printed.size(), 2u);
    EXPECT_TRUE(prompter.shown.empty());

    // Without a replaced printer the print dialog goes through the modal seam.
    {
        // setReportPrinter returns the printer it replaces. The recording printer is put back
        // straight after the click, so later prints are counted again.
        viewer::ReportPrinter *recording = viewer::setReportPrinter(nullptr);
        QStringList dialogs;
        prompter.onModal = [&](QDialog &dialog) {
            dialogs << QString::fromLatin1(dialog.metaObject()->className());
            return int(QDialog::Rejected);
        };
        screen->BitBtn2->click();
        viewer::setReportPrinter(recording);
        EXPECT_EQ(dialogs, QStringList{QStringLiteral("QPrintDialog")});
        EXPECT_EQ(printer.printed.size(), 2u);
    }

    screen->show();
    screen->BitBtn3->click(); // a free window closes and frees itself
    // The QPointer becomes null once the deferred delete has run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 2000));
}

// Embedded in the host window, F12, close() and SRI070's close button each post a close-tab
// request whose wParam is the screen's address. The screen stays alive and visible after deferred
// deletes are flushed, because only the host removing the tab frees it.
TEST_F(ViewerScreensTest, F12AsksTheMainWindowToDropTheTabOfAnEmbeddedScreen)
{
    FakeHost host;
    host.window.resize(800, 600);
    auto *screen = new TwoDateReport;
    screen->setParent(&host.window);
    host.window.show();
    QPointer<QWidget> alive(screen);
    const QSize size = screen->size();

    // The viewer screens take no resize messages.
    wm::MessageEvent resize(wm::WM_SCREEN_RESIZE_REQUEST, 321, 123);
    QCoreApplication::sendEvent(screen, &resize);
    // The size is unchanged, which shows the resize request was ignored.
    EXPECT_EQ(screen->size(), size);

    QTest::keyClick(screen->wmeDateFrom, Qt::Key_F12);
    ASSERT_EQ(host.window.closeRequests.size(), 1u);
    EXPECT_EQ(host.window.closeRequests[0], reinterpret_cast<qintptr>(screen));

    // Closing it directly is refused the same way: only the tab's removal frees it.
    EXPECT_FALSE(screen->close());
    EXPECT_EQ(host.window.closeRequests.size(), 2u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(alive.isNull());
    EXPECT_TRUE(screen->isVisible());

    // A hidden 종료 ignores its key.
    screen->bbtClose->hide();
    QTest::keyClick(screen, Qt::Key_F12);
    EXPECT_EQ(host.window.closeRequests.size(), 2u);

    auto *report = new TfrmSRI070(&host.window, QDate(2024, 3, 1));
    report->BitBtn3->click();
    ASSERT_EQ(host.window.closeRequests.size(), 3u);
    EXPECT_EQ(host.window.closeRequests[2], reinterpret_cast<qintptr>(report));
    // The test waits for SRI070's own first load before the host goes away.
    EXPECT_TRUE(settled(report->Rdviewer401));
}

// Without a parent, each screen kind closes and frees itself on both keys, and no close-tab
// request reaches the host. The closed server keeps SRI070's first load from delaying the close.
TEST_F(ViewerScreensTest, F12AndEscapeCloseAndFreeTheScreenShownAsAWindow)
{
    FakeHost host;
    // Whatever the server says: here it does not answer.
    setServer(QStringLiteral("http://127.0.0.1:%1").arg(ReportServerPeer::closedPort()));
    const std::function<QWidget *()> screens[] = {[] { return new TwoDateReport; },
                                                  [] { return new TfrmSRI070(nullptr, QDate(2024, 3, 1)); }};
    for (const auto &make : screens) {
        for (const Qt::Key key : {Qt::Key_F12, Qt::Key_Escape}) {
            QWidget *screen = make();
            SCOPED_TRACE(screen->objectName().toStdString() + " " + QKeySequence(key).toString().toStdString());
            QPointer<QWidget> alive(screen);
            screen->show();
            QTest::keyClick(screen, key);
            EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 2000));
        }
    }
    EXPECT_TRUE(host.window.closeRequests.empty());
}

// Before any search, a TwoDateReport shows the same unreachable-server text that SRI070 shows
// after its failed load, while its status stays Empty.
TEST_F(ViewerScreensTest, BeforeItsSearchAReportScreenSaysAnUnreachableServerAsSRI070Does)
{
    const QString closed = QStringLiteral("http://127.0.0.1:%1").arg(ReportServerPeer::closedPort());
    setServer(closed);
    TfrmSRI070 opensAtOnce(nullptr, QDate(2024, 3, 1));
    ASSERT_TRUE(settled(opensAtOnce.Rdviewer401));
    const QString said = opensAtOnce.Rdviewer401->message();
    // In Korean: which server did not answer, and where its address is set.
    ASSERT_EQ(said, QStringLiteral("리포트 서버(") + closed +
                        QStringLiteral(")가 응답하지 않습니다.\n리포트 서버가 실행 중인지, Main.ini의 [REPORT] "
                                       "SERVER에 적힌 주소가 맞는지 확인하십시오."));

    TwoDateReport waiting;
    waiting.show();
    // The long timeout allows for the server check to finish before the message appears.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !waiting.Rdviewer401->message().isEmpty(); }, 10000));
    EXPECT_EQ(waiting.Rdviewer401->message(), said);
    EXPECT_EQ(waiting.Rdviewer401->status(), ReportViewer::Status::Empty);
    EXPECT_TRUE(prompter.shown.empty());

    // A reachable server leaves the area quiet and hears no request before 조회.
    setServer(peer.base());
    TwoDateReport reachable;
    reachable.show();
    // The wait gives an early check time to write a message or reach the peer; neither must
    // happen.
    QTest::qWait(200);
    EXPECT_TRUE(reachable.Rdviewer401->message().isEmpty());
    EXPECT_TRUE(peer.requests.empty());
}
