/*
 * Checks that TfrmCBS022 requests its refund report with the typed period, and that it reports an
 * unreachable server in its viewer. Each test points shared::ExePath at a temporary folder holding
 * a Main.ini. Its REPORT SERVER is either a ReportServerPeer or a port with nothing listening, and
 * the test restores the path at the end.
 */
#include "payment/CBS022.h"
#include "common/Globals.h"
#include "platform/viewer/ReportViewer.h"
#include "platform/widgets/Edits.h"
#include "tests/peers/ReportServerPeer.h"
#include "tests/support/Prompter.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// The report path the peer serves, which the request must name.
const QString RefundReport = QStringLiteral("/REPORT/예약관리/예약환불내역조회.mrd");

TEST(CBS022Test, SearchSendsThePeriodAndTheTwoEmptyHiddenChoices)
{
    QTemporaryDir dir;
    const QString exePath = shared::ExePath;
    shared::ExePath = dir.path() + QLatin1Char('/');
    ReportServerPeer peer;
    {
        QFile ini(shared::ExePath + QStringLiteral("Main.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[REPORT]\nSERVER=" + peer.base().toUtf8() + "\n");
    }
    ScriptedPrompter prompter;
    // Registers the peer's answer for the report path before the screen asks for it.
    peer.servePdf(RefundReport, QStringLiteral("환불"), 1);

    TfrmCBS022 screen;
    screen.show();
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("예약환불내역조회"));
    EXPECT_FALSE(screen.wcbUpjangCode->isVisible());
    screen.wmeDateFrom->setText(QStringLiteral("20240105"));
    screen.wmeDateTo->setText(QStringLiteral("20240131"));
    screen.bbSearch->click();
    // The search completes asynchronously, so the test waits up to ten seconds for the viewer to
    // leave Loading.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return screen.Rdviewer401->status() != viewer::ReportViewer::Status::Loading; }, 10000));
    ASSERT_EQ(peer.requests.size(), 1u);
    EXPECT_EQ(peer.requests[0].path, RefundReport);
    // The two typed dates come first, followed by two empty brackets for the choices not shown.
    EXPECT_EQ(peer.requests[0].params, QStringLiteral("/rp [20240105][20240131][][]"));
    EXPECT_TRUE(prompter.shown.empty());
    shared::ExePath = exePath;
}

TEST(CBS022Test, AnUnreachableReportServerIsSaidInTheAreaBeforeTheSearch)
{
    QTemporaryDir dir;
    const QString exePath = shared::ExePath;
    shared::ExePath = dir.path() + QLatin1Char('/');
    const QString server = QStringLiteral("http://127.0.0.1:%1").arg(ReportServerPeer::closedPort());
    {
        QFile ini(shared::ExePath + QStringLiteral("Main.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[REPORT]\nSERVER=" + server.toUtf8() + "\n");
    }
    ScriptedPrompter prompter;
    TfrmCBS022 screen;
    screen.show();
    // No search is pressed here, so the message must appear on opening, within ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.Rdviewer401->message().isEmpty(); }, 10000));
    EXPECT_TRUE(screen.Rdviewer401->message().startsWith(QStringLiteral("리포트 서버(") + server +
                                                         QStringLiteral(")가 응답하지")))
        << screen.Rdviewer401->message().toStdString();
    // The failure is shown in the viewer area only, and no prompt is raised.
    EXPECT_TRUE(prompter.shown.empty());
    shared::ExePath = exePath;
}

} // namespace
