/*
 * Drives the LMS send-log screen TfrmCYS050 through its date, employee and department filters
 * against the seeded test database, and checks the team report window it opens. The fixture builds
 * and shows a fresh screen before each test and destroys it before the messaging fixture is torn
 * down. The search helper fills the four filter fields, clicks search and flattens each grid row
 * into one string, so a whole result compares as a single list. The tests cover day bounds, a
 * sender listed once per staff table it appears in, code-to-name lookups, and report windows that
 * are parentless, one per click, and closable by key even when the report server cannot be
 * reached.
 */
#include "messaging/CYS050.h"
#include "common/Globals.h"
#include "platform/viewer/ReportViewer.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/peers/ReportServerPeer.h"
#include "tests/support/MessagingFixture.h"
#include "tests/support/ScreenHelpers.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace
{

class CYS050Test : public MessagingTest
{
protected:
    void SetUp() override
    {
        // Base setup runs first so the fixture's databases and prompter exist before the screen is
        // constructed and shown.
        MessagingTest::SetUp();
        screen = std::make_unique<TfrmCYS050>();
        screen->show();
    }
    void TearDown() override
    {
        // The screen goes before the base teardown, while the fixture it was built on still
        // exists.
        screen.reset();
        MessagingTest::TearDown();
    }
    // "time|department|name|mark|receiver" of every listed entry, by time.
    QStringList search(const QString &from, const QString &to, const QString &employee = QString(),
                       const QString &department = QString())
    {
        screen->wmeAppDateFrom->setText(from);
        screen->wmeAppDateTo->setText(to);
        screen->wedEmp->setText(employee);
        screen->wedDept->setText(department);
        screen->bbtSearchClick();
        QStringList out;
        const widgets::Grid *g = screen->rgrGrid;
        for (int r = 0; r < g->rowCount(); ++r)
            out << QStringList{g->text(r, 0), g->text(r, 1), g->text(r, 2), g->text(r, 3), g->text(r, 8)}.join(u'|');
        // Time leads each string in yyyy-MM-dd hh:mm:ss form, so a plain sort gives time order;
        // rows with the same time then order by department text, as the two 09:12:00 rows in the
        // two-tables test show.
        out.sort();
        return out;
    }
    std::unique_ptr<TfrmCYS050> screen;
};
NUVE_DB_TEST(CYS050Test);

TEST_P(CYS050Test, ListsTheLogOfStaffByDayDepartmentAndSender)
{
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("LMS 발송 내역"));
    // The from date defaults to today, compared without the edit mask as yyyyMMdd.
    EXPECT_EQ(screen->wmeAppDateFrom->unmaskedText(), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    EXPECT_FALSE(screen->wlbAppDateTo->text().isEmpty());

    // One day, whatever the time; a sender in neither staff table is never listed.
    EXPECT_EQ(search(QStringLiteral("20240301"), QStringLiteral("20240301")),
              (QStringList{QStringLiteral("2024-03-01 09:12:00|예약실|데모사원|성공|김하늘"),
                           QStringLiteral("2024-03-01 12:00:00|골프운영팀||성공|최지우"),
                           QStringLiteral("2024-03-01 23:59:59|골프운영팀|문채원|성공|이서윤")}));
    // With employee D0001 over two days, the entry at exactly 00:00:00 on the second day is
    // included, so the to date takes in the start of its day.
    EXPECT_EQ(search(QStringLiteral("20240301"), QStringLiteral("20240302"), QStringLiteral("D0001")),
              (QStringList{QStringLiteral("2024-03-01 09:12:00|예약실|데모사원|성공|김하늘"),
                           QStringLiteral("2024-03-02 00:00:00|예약실|데모사원|에러|박민준")}));
    // Department D200 alone over the same two days matches two entries.
    EXPECT_EQ(search(QStringLiteral("20240301"), QStringLiteral("20240302"), QString(), QStringLiteral("D200")).size(),
              2);

    // An empty day finds nothing, and the base says so.
    EXPECT_TRUE(search(QString(), QStringLiteral("20240302")).isEmpty());
    // The status line gets the base's no-results message after the empty search.
    EXPECT_EQ(screen->statusMessage(), QStringLiteral("조회할 내용이 없습니다."));
}

TEST_P(CYS050Test, ASenderInBothStaffTablesIsListedTwice)
{
    // Putting D0001 into QG010MS with work area D200 as well makes the same sender a member of two
    // staff tables, and the expected result lists the one log entry once under each department.
    db().exec(QStringLiteral("INSERT INTO QG010MS (LAB_NO, LAB_NAME, WORK_AREA) VALUES ('D0001', '데모사원', 'D200')"));
    const QStringList rows = search(QStringLiteral("20240301"), QStringLiteral("20240301"), QStringLiteral("D0001"));
    EXPECT_EQ(rows, (QStringList{QStringLiteral("2024-03-01 09:12:00|골프운영팀|데모사원|성공|김하늘"),
                                 QStringLiteral("2024-03-01 09:12:00|예약실|데모사원|성공|김하늘")}));
}

TEST_P(CYS050Test, TypedCodesShowTheirNamesAndTheReportOpensInItsOwnWindow)
{
    screen->wedDept->setText(QStringLiteral("D200"));
    // The name lookup runs on editingFinished, so the signal is emitted by hand after setText.
    emit screen->wedDept->editingFinished();
    EXPECT_EQ(screen->wlbDept->text(), QStringLiteral("골프운영팀"));
    screen->wedEmp->setText(QStringLiteral("NOBODY"));
    emit screen->wedEmp->editingFinished();
    // An unknown employee code leaves the name label empty rather than showing an error.
    EXPECT_TRUE(screen->wlbEmp->text().isEmpty());

    screen->wmeAppDateFrom->setText(QStringLiteral("20240301"));
    screen->wmeAppDateTo->setText(QStringLiteral("20240302"));
    screen->bbtTeamPrint->click();
    auto *report = qobject_cast<TfrmCYR050 *>(screen->lastReportWindow());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle(), QStringLiteral("frmCYR050"));
    // Having no parent is what lets the report outlive the screen, as checked below.
    EXPECT_EQ(report->parent(), nullptr);
    // The viewer parameters are built from the two dates, so 20240301 and 20240302 give "/rp
    // [20240301] [20240302]".
    EXPECT_EQ(report->Rdviewer401->params(), QStringLiteral("/rp [20240301] [20240302]"));
    EXPECT_TRUE(report->Rdviewer401->address().endsWith(QStringLiteral("/REPORT/예약관리/SMS부서별발송건수.mrd")));
    EXPECT_EQ(report->Rdviewer401->ZoomRatio(), 90);
    screen->bbtTeamPrint->click();
    QPointer<QWidget> first(report), second(screen->lastReportWindow());
    // Each click makes a new report window instead of reusing the earlier one.
    EXPECT_NE(second.data(), first.data()); // another window each time
    // The windows outlive the screen.
    screen.reset();
    EXPECT_FALSE(first.isNull());
    EXPECT_FALSE(second.isNull());
    // Nothing owns these windows, so the test deletes them itself.
    delete first.data();
    delete second.data();
}

// With the report server down the report window still closes on Escape and
// on F12, and the keyboard goes back to the screen it was opened from.
TEST_P(CYS050Test, TheReportWindowClosesOnEscapeAndF12WithTheServerDown)
{
    QTemporaryDir folder;
    const QString exePath = shared::ExePath;
    // ExePath is pointed at a temporary folder so the Main.ini written below is the one read; the
    // scope guard puts the old path back even if an assertion returns early.
    shared::ExePath = folder.path() + u'/';
    const auto restore = qScopeGuard([&] { shared::ExePath = exePath; });
    QFile ini(shared::ExePath + QStringLiteral("Main.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The report server is set to a port nothing listens on, so the viewer is made to fail.
    ini.write("[REPORT]\nSERVER=http://127.0.0.1:" + QByteArray::number(ReportServerPeer::closedPort()) + "\n");
    ini.close();

    ASSERT_TRUE(showActive(screen.get()));
    screen->wmeAppDateFrom->setFocus();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_F12}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        screen->bbtTeamPrint->click();
        QPointer<QWidget> report(screen->lastReportWindow());
        ASSERT_FALSE(report.isNull());
        auto *viewer = report->findChild<viewer::ReportViewer *>(QStringLiteral("Rdviewer401"));
        // Waits up to 10 seconds for the viewer to give up on the closed port.
        ASSERT_TRUE(QTest::qWaitFor([&] { return viewer->status() == viewer::ReportViewer::Status::Failed; }, 10000));
        EXPECT_TRUE(viewer->message().startsWith(QStringLiteral("리포트 서버("))) << viewer->message().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowActive(report)) << "the report window takes the keyboard";
        EXPECT_TRUE(report->isAncestorOf(QApplication::focusWidget()));

        press(report, key);
        // Deferred deletions are processed here, so the QPointer is null only if the window was
        // really freed.
        flushDeletes();
        EXPECT_TRUE(report.isNull()) << "closed and freed";
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get())) << "the keyboard goes back to the screen";
        // Focus goes back to the date field that had it before the report was opened.
        EXPECT_EQ(QApplication::focusWidget(), screen->wmeAppDateFrom);
    }
    // The failure shows only in the viewer's own message; no prompt is raised.
    EXPECT_TRUE(prompter->shown.empty());
}

} // namespace
