/*
 * Drives viewer::ReportViewer against a local ReportServerPeer that serves generated PDFs by path.
 * OpenReport sends the request and returns with the viewer in Loading; settled() is then used to
 * wait until the viewer reaches Ready or Failed. The tests cover the request as the peer records
 * it, the Korean failure message in the lblMessage label, a newer request replacing an older one,
 * printing through the button and through viewer::printDocument, and how the ZoomRatio and
 * AutoAdjust properties set the QPdfView's zoom.
 */
#include "platform/viewer/ReportViewer.h"
#include "platform/viewer/ReportPrinter.h"
#include "tests/peers/ReportServerPeer.h"
#include "tests/support/Printers.h"
#include "tests/support/ReportViewing.h"

#include <QApplication>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using viewer::ReportViewer;

namespace
{

// The report path has non-ASCII segments; the peer's recorded path must still equal it exactly as
// written.
const QString GroupBlocks = QStringLiteral("/REPORT/예약관리/단체예약블럭현황.mrd");

} // namespace

TEST(ReportViewerTest, RequestsThePathAndHandsTheParameterStringOverUnchanged)
{
    ReportServerPeer peer;
    // Two pages are served, and the pageCount check below relies on that count.
    peer.servePdf(GroupBlocks, QStringLiteral("단체예약"), 2);
    ReportViewer viewer;

    // Characters a query string gives meaning to must arrive as written.
    const QString params = QStringLiteral("/rp [20240101][a+b&c=d][x y#z%20][홍길동]");
    viewer.OpenReport(peer.base() + GroupBlocks, params);
    // OpenReport returns before the answer arrives, which is why the status is still Loading
    // straight after the call.
    EXPECT_EQ(viewer.status(), ReportViewer::Status::Loading);
    // ASSERT, so that a timeout stops the test instead of checking a viewer that is still loading.
    ASSERT_TRUE(settled(viewer));

    ASSERT_EQ(peer.requests.size(), 1u);
    EXPECT_EQ(peer.requests[0].method, "GET");
    EXPECT_EQ(peer.requests[0].path, GroupBlocks);
    EXPECT_EQ(peer.requests[0].params, params);
    EXPECT_EQ(viewer.status(), ReportViewer::Status::Ready) << viewer.message().toStdString();
    EXPECT_EQ(viewer.pageCount(), 2);
    EXPECT_TRUE(viewer.message().isEmpty());
    // On success the message label is hidden, not merely emptied.
    EXPECT_TRUE(viewer.findChild<QLabel *>(QStringLiteral("lblMessage"))->isHidden());
}

TEST(ReportViewerTest, FailuresAreShownInTheViewersOwnMessageLine)
{
    struct Case {
        const char *name;
        int status; // 0: nothing listens on the port
        QByteArray body;
        QString expected; // the message starts with it
    };
    const Case cases[] = {
        {"missing report", 404, {}, QStringLiteral("리포트를 찾을 수 없습니다.\n") + GroupBlocks},
        {"server error", 500, "boom", QStringLiteral("리포트를 열지 못했습니다. (HTTP 500)")},
        {"not a pdf", 200, "<html>login</html>", QStringLiteral("리포트 서버의 응답이 PDF 문서가 아닙니다.")},
        {"broken pdf", 200, "%PDF-1.4 garbage", QStringLiteral("리포트 문서를 읽지 못했습니다.")},
        {"unreachable", 0, {}, QStringLiteral("리포트 서버(http://127.0.0.1:")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ReportServerPeer peer;
        // For 404 and 0 nothing is registered under the path: the first relies on the peer
        // answering 404 for an unknown path, and the second points at a port where nothing
        // listens.
        if (c.status != 404 && c.status != 0) peer.serve(GroupBlocks, c.body, c.status);
        const QString base =
            c.status == 0 ? QStringLiteral("http://127.0.0.1:%1").arg(ReportServerPeer::closedPort()) : peer.base();

        ReportViewer viewer;
        // Shown, so that the label's isVisible below is meaningful.
        viewer.show();
        // A report shown before must not stay on screen as if it were the answer.
        peer.servePdf(QStringLiteral("/ok.mrd"), QStringLiteral("old"));
        // A good report is loaded first, so each case also proves that a failure removes the
        // previous report's pages, empties the document and disables printing.
        viewer.OpenReport(peer.base() + QStringLiteral("/ok.mrd"), QStringLiteral("/rp "));
        ASSERT_TRUE(settled(viewer));
        ASSERT_EQ(viewer.status(), ReportViewer::Status::Ready);

        viewer.OpenReport(base + GroupBlocks, QStringLiteral("/rp [20240101]"));
        ASSERT_TRUE(settled(viewer));
        EXPECT_EQ(viewer.status(), ReportViewer::Status::Failed);
        // Compared with startsWith because some messages go on past the prefix, for example with
        // the report path or the server's port.
        EXPECT_TRUE(viewer.message().startsWith(c.expected)) << viewer.message().toStdString();
        // Korean and the place it concerns (server or report): the network's
        // English reason is no part of it. An unreachable server is named in
        // the first line and the second says where its address is set.
        const QStringList lines = viewer.message().split(u'\n');
        // Every failure message has exactly two lines.
        EXPECT_EQ(lines.size(), 2) << viewer.message().toStdString();
        // With the base address removed, the first line must hold no lowercase Latin letter, which
        // keeps English network error texts out of it. The line is copied first because remove()
        // changes its string.
        EXPECT_FALSE(QString(lines.first()).remove(base).contains(QRegularExpression(QStringLiteral("[a-z]"))))
            << viewer.message().toStdString();
        if (c.status == 0) {
            EXPECT_EQ(lines.first(), QStringLiteral("리포트 서버(%1)가 응답하지 않습니다.").arg(base));
            EXPECT_TRUE(lines.last().contains(QStringLiteral("Main.ini의 [REPORT] SERVER")))
                << lines.last().toStdString();
        }
        EXPECT_TRUE(viewer.findChild<QLabel *>(QStringLiteral("lblMessage"))->isVisible());
        EXPECT_EQ(viewer.pageCount(), 0);
        // The viewer's QPdfDocument is emptied as well, so the old report is not kept behind an
        // empty view.
        EXPECT_EQ(viewer.document()->pageCount(), 0);
        EXPECT_FALSE(viewer.findChild<QPushButton *>(QStringLiteral("btnPrint"))->isEnabled());
    }
}

TEST(ReportViewerTest, TheNewestRequestWinsAndADroppedOneIsNoFailure)
{
    ReportServerPeer peer;
    peer.servePdf(QStringLiteral("/a.mrd"), QStringLiteral("A"), 3);
    peer.servePdf(QStringLiteral("/b.mrd"), QStringLiteral("B"), 1);
    ReportViewer viewer;
    QStringList failures;
    // Collects every reportFailed message. It must stay empty, because a request replaced by a
    // newer one is dropped without a failure.
    QObject::connect(&viewer, &ReportViewer::reportFailed, [&](const QString &m) { failures << m; });

    viewer.OpenReport(peer.base() + QStringLiteral("/a.mrd"), QStringLiteral("/rp [1]"));
    // The second request is sent before the first is answered and takes its place.
    viewer.OpenReport(peer.base() + QStringLiteral("/b.mrd"), QStringLiteral("/rp [2]"));
    ASSERT_TRUE(settled(viewer));
    // settled() can return before the reply to the first request arrives. The wait gives that
    // reply time to land, and if it were not discarded it would replace the one-page B report with
    // the three pages of A.
    QTest::qWait(50); // a late answer to the first would land now

    EXPECT_EQ(viewer.status(), ReportViewer::Status::Ready);
    EXPECT_EQ(viewer.pageCount(), 1);
    // address() is the URL of the report now shown.
    EXPECT_EQ(viewer.address(), peer.base() + QStringLiteral("/b.mrd"));
    EXPECT_TRUE(failures.isEmpty()) << failures.join('|').toStdString();

    // After a failure the next good answer clears the message.
    viewer.OpenReport(peer.base() + QStringLiteral("/none.mrd"), QString());
    ASSERT_TRUE(settled(viewer));
    ASSERT_FALSE(viewer.message().isEmpty());
    viewer.OpenReport(peer.base() + QStringLiteral("/a.mrd"), QString());
    ASSERT_TRUE(settled(viewer));
    EXPECT_EQ(viewer.pageCount(), 3);
    EXPECT_TRUE(viewer.message().isEmpty());

    // A screen closed while its report is on the way reports nothing.
    int lateFailures = 0;
    {
        // The viewer is destroyed at the closing brace while its request is outstanding. The wait
        // after the block lets any reply arrive, and no failure may be counted for it.
        ReportViewer closing;
        QObject::connect(&closing, &ReportViewer::reportFailed, [&] { ++lateFailures; });
        closing.OpenReport(peer.base() + QStringLiteral("/a.mrd"), QString());
    }
    QTest::qWait(50);
    EXPECT_EQ(lateFailures, 0);
}

TEST(ReportViewerTest, PrintsTheShownReportThroughThePrinterAndRaisesItsPrintEvent)
{
    // printed gets one entry per print; the final check reads an entry as a title and a page
    // count.
    RecordingPrinter printer;
    ReportServerPeer peer;
    peer.servePdf(GroupBlocks, QStringLiteral("p"), 2);
    ReportViewer viewer;
    int printClicks = 0;
    QObject::connect(&viewer, &ReportViewer::PrintClick, [&] { ++printClicks; });

    // With nothing loaded, PrintReport returns false and prints nothing.
    EXPECT_FALSE(viewer.PrintReport()); // nothing shown yet
    EXPECT_TRUE(printer.printed.empty());

    viewer.OpenReport(peer.base() + GroupBlocks, QStringLiteral("/rp "));
    ASSERT_TRUE(settled(viewer));
    // The direct call prints once, which is entry 0, and does not raise PrintClick.
    EXPECT_TRUE(viewer.PrintReport());
    auto *button = viewer.findChild<QPushButton *>(QStringLiteral("btnPrint"));
    ASSERT_TRUE(button->isEnabled());
    // The button prints a second time and raises PrintClick once, so one click is counted for two
    // prints. The recorded title is the report's file name without its folder or .mrd extension.
    button->click();

    EXPECT_EQ(printClicks, 1);
    ASSERT_EQ(printer.printed.size(), 2u);
    EXPECT_EQ(printer.printed[1], std::make_pair(QStringLiteral("단체예약블럭현황"), 2));
}

TEST(ReportViewerTest, PrintDocumentPutsEveryPageOnThePrinter)
{
    QTemporaryDir dir;
    QPdfDocument source;
    // A three-page PDF written to disk, because QPdfDocument is loaded from a path here.
    QByteArray bytes = ReportServerPeer::makePdf(QStringLiteral("page"), 3);
    const QString sourcePath = dir.filePath(QStringLiteral("source.pdf"));
    QFile file(sourcePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    ASSERT_EQ(source.load(sourcePath), QPdfDocument::Error::None);

    struct Case {
        int from, to, pages;
    };
    // from 0 sets no range, so all 3 pages print. A range of 2 to 3 prints two pages. A range of 3
    // to 9 is cut at the document's last page and prints one.
    for (const Case c : {Case{0, 0, 3}, Case{2, 3, 2}, Case{3, 9, 1}}) {
        SCOPED_TRACE(c.from);
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(150);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Each case writes its own output file, named after its from value.
        const QString out = dir.filePath(QStringLiteral("out%1.pdf").arg(c.from));
        printer.setOutputFileName(out);
        if (c.from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(c.from, c.to);
        }
        ASSERT_TRUE(viewer::printDocument(source, printer));
        QPdfDocument printed;
        ASSERT_EQ(printed.load(out), QPdfDocument::Error::None);
        EXPECT_EQ(printed.pageCount(), c.pages);
    }
}

TEST(ReportViewerTest, ZoomRatioAndAutoAdjustDriveTheView)
{
    ReportViewer viewer;
    auto *view = viewer.findChild<QPdfView *>(QStringLiteral("pdfView"));
    ASSERT_TRUE(view);
    struct Case {
        int autoAdjust, ratio;
        QPdfView::ZoomMode mode;
        qreal factor;
    };
    // AutoAdjust 1 fits the page width, 2 fits the whole page, and 0 uses ZoomRatio as a
    // percentage, so 90 gives a factor of 0.9. A ratio of 0 is raised to 10, giving 0.1. A factor
    // of -1 marks the fitted modes, whose factor is not checked.
    for (const Case c :
         {Case{1, 90, QPdfView::ZoomMode::FitToWidth, -1}, Case{2, 90, QPdfView::ZoomMode::FitInView, -1},
          Case{0, 90, QPdfView::ZoomMode::Custom, 0.9}, Case{0, 0, QPdfView::ZoomMode::Custom, 0.1}}) {
        viewer.setAutoAdjust(c.autoAdjust);
        viewer.setZoomRatio(c.ratio);
        EXPECT_EQ(view->zoomMode(), c.mode);
        if (c.factor > 0) {
            EXPECT_DOUBLE_EQ(view->zoomFactor(), c.factor);
        }
    }
    // The last case leaves the stored ratio at 10, the raised value rather than 0, and AutoAdjust
    // at 0.
    EXPECT_EQ(viewer.property("ZoomRatio").toInt(), 10);
    EXPECT_EQ(viewer.property("AutoAdjust").toInt(), 0);
}

// The keyboard given to the viewer (as a report window does when it opens)
// lands on its pages, where the paging keys scroll them.
TEST(ReportViewerTest, TheKeyboardGivenToTheViewerGoesToItsPages)
{
    ReportViewer viewer;
    viewer.resize(400, 300);
    viewer.show();
    // Focus is only given inside an active window, so the test waits for activation before
    // setFocus.
    QApplication::setActiveWindow(&viewer);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    viewer.setFocus();
    // Focus set on the viewer itself ends on its pdfView child.
    EXPECT_EQ(QApplication::focusWidget(), viewer.findChild<QPdfView *>(QStringLiteral("pdfView")));
}
