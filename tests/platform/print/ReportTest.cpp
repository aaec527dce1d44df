/*
 * Tests the report bases and the band engine behind them by building forms, feeding them rows and
 * checking both the planned layout and the printed result. A form gets its rows through SetRows,
 * or through CopyQuery then OpenQuery, before Prepare lays its bands out into pages or ExportPdf,
 * Print or Preview produces them. bandsOnPage reports the planned band names for each page.
 * Exported PDFs are read back as text through pdftotext, so titles, footers, masking, totals and
 * row order can be checked page by page. Printer and dialog seams let printing and preview run
 * without a real printer or a modal loop.
 */
#include "platform/print/ReportBases.h"

#include "platform/db/Query.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestDb.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using report::BandKind;
using report::ReportData;
using report::ReportField;
using report::ReportLabel;

namespace
{

// pdftotext's reading of a PDF, one entry per page.
QStringList pdfPages(const QString &path)
{
    QProcess process;
    // -layout keeps columns on their lines so a row reads left to right, and "-" sends the text to
    // standard output instead of a file.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // On failure the test is marked failed and an empty list comes back, so the callers'
    // page-count asserts stop them.
    if (!runsToEnd(process) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    // Pages are split at form feeds, which pdftotext writes after each page.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    // The text after the last page's form feed is blank. Without this step a three-page PDF would
    // give four entries.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

bool hasPageNumber(const QString &page, int n, int total)
{
    // The number must stand alone between whitespace or the ends of the text. For n=1 and total=3,
    // "1 / 3" matches, but "11 / 3" does not, because the 1 before it is not whitespace.
    return page.contains(QRegularExpression(QStringLiteral("(^|\\s)%1 / %2(\\s|$)").arg(n).arg(total)));
}

// A fixed print time keeps the printed date, and the disposal date taken from it, the same on
// every run. It only applies to reports that also set fixedPrintTime.
const QDateTime PrintTime(QDate(2024, 3, 5), QTime(14, 30));

// A list as the reservation screens print theirs: headings, one line per
// reservation with the phone masked, and the total.
class TfrmTSP002 : public TfrmCZP002
{
public:
    // Builds on the landscape list base, which already supplies the title label, header,
    // column-header, detail and summary bands used here. The optional database is passed on to
    // that base.
    explicit TfrmTSP002(const QString &empNo, db::Database *database = nullptr) : TfrmCZP002(empNo, database)
    {
        // The program ID printed on each page comes from this name with its frm prefix dropped, so
        // the pages show TSP002.
        setObjectName(QStringLiteral("frmTSP002"));
        qrlTitle->caption = QStringLiteral("호텔 예약자");
        qrpReport->printTime = PrintTime;
        qrpReport->fixedPrintTime = true;
        const QStringList titles{QStringLiteral("예약번호"), QStringLiteral("회원명"), QStringLiteral("전화번호"),
                                 QStringLiteral("총요금")};
        const QStringList fields{QStringLiteral("RSV_NO"), QStringLiteral("MEMBER_NAME"),
                                 QStringLiteral("GUEST_TEL_NO"), QStringLiteral("TOT_AMT")};
        // Heading i and field i share the same x, i*45 mm, and a 40 mm width, so each title sits
        // over its column at 0, 45, 90 and 135 mm. The numbered object names let later code find a
        // field by name.
        for (int i = 0; i < titles.size(); ++i) {
            ColumnHeaderBand2->add<ReportLabel>(QStringLiteral("qrlHead%1").arg(i), QRectF(i * 45, 1, 40, 5),
                                                titles[i]);
            qrbDetail->add<ReportField>(QStringLiteral("qrdField%1").arg(i), QRectF(i * 45, 0.5, 40, 5), fields[i]);
        }
        auto *phone = qrbDetail->findChild<ReportField *>(QStringLiteral("qrdField2"));
        // The formatter replaces the field's text, so the raw phone never reaches the page; the
        // first page is expected to show 010********.
        phone->formatter = [](const report::ReportRecord &r) {
            return report::MaskPhone(r.text(QStringLiteral("GUEST_TEL_NO")));
        };
        auto *amount = qrbDetail->findChild<ReportField *>(QStringLiteral("qrdField3"));
        // Prints thousands separators with no decimals, so 30000 prints as 30,000.
        amount->displayFormat = QStringLiteral("#,##0");
        amount->alignment = Qt::AlignRight | Qt::AlignVCenter;
        SummaryBand1->add<ReportLabel>(QStringLiteral("qrlSumLabel"), QRectF(0, 1, 40, 5), QStringLiteral("합    계"));
        // At x 135 the total lines up under the amount column (3 * 45) and sums TOT_AMT over all
        // rows.
        SummaryBand1->add<report::ReportTotal>(QStringLiteral("qrlSum"), QRectF(135, 1, 40, 5),
                                               QStringLiteral("TOT_AMT"));
    }
};

// Row i gets RSV_NO made of 99 plus i padded to eight digits (i=1 gives 9900000001), a three-digit
// member number, the same phone and an amount of 1000*i.
ReportData reservations(int count)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= count; ++i)
        rows << QVariantList{QStringLiteral("99%1").arg(i, 8, 10, QChar(u'0')),
                             QStringLiteral("회원%1").arg(i, 3, 10, QChar(u'0')), QStringLiteral("010-1234-5678"),
                             1000 * i};
    return ReportData({QStringLiteral("RSV_NO"), QStringLiteral("MEMBER_NAME"), QStringLiteral("GUEST_TEL_NO"),
                       QStringLiteral("TOT_AMT")},
                      rows);
}

// Each test gets a fresh temporary folder that is removed with the fixture, and path names a file
// inside it.
class ReportTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(ReportTest, PrintedListReadsBackWithTitleRowsPagesAndFooter)
{
    TfrmTSP002 form(QStringLiteral("R1001"));
    form.qrlCondition->caption = QStringLiteral("* 입실일자 : 20240301 ~ 20240331");
    // 60 rows make three pages: 23 lines fit on page 1 and 28 on page 2, which leaves 9 lines and
    // the total for page 3.
    form.SetRows(reservations(60));
    ASSERT_TRUE(form.ExportPdf(path(QStringLiteral("list.pdf"))));
    // Exporting sets the page-total caption to the number of pages it laid out.
    EXPECT_EQ(form.qrlPageTotal->caption, QStringLiteral("3"));

    const QStringList pages = pdfPages(path(QStringLiteral("list.pdf")));
    ASSERT_EQ(pages.size(), 3);
    // Member numbers must run 1, 2, 3 and on across page breaks; after 60 rows the counter reaches
    // 61.
    int next = 1;
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p + 1);
        const QString &page = pages[p];
        EXPECT_EQ(page.contains(QStringLiteral("호텔 예약자")), p == 0) << "the title band is on the first page only";
        EXPECT_EQ(page.contains(QStringLiteral("* 입실일자 : 20240301 ~ 20240331")), p == 0);
        EXPECT_TRUE(page.contains(QStringLiteral("예약번호"))) << "column titles on every page";
        EXPECT_TRUE(hasPageNumber(page, p + 1, 3)) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("Id : R1001")));
        // pdftotext's layout may put any run of spaces between the label and the date. The
        // expected date is seven days after the fixed print time.
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("폐기일자 :\\s+2024-03-12"))))
            << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("출력일자 : 2024-03-05 14:30")));
        EXPECT_TRUE(page.contains(QStringLiteral("TSP002")));
        EXPECT_TRUE(page.contains(QStringLiteral("Tamo Korvel 리조트")));
        EXPECT_TRUE(page.contains(QStringLiteral("TAMO KORVEL RESORT")));
        EXPECT_FALSE(page.contains(QStringLiteral("1234-5678"))) << "phones are masked";
        // Every row once, in order, continuing from the previous page.
        const QRegularExpression member(QStringLiteral("회원(\\d{3})"));
        for (auto it = member.globalMatch(page); it.hasNext();)
            EXPECT_EQ(it.next().captured(1).toInt(), next++);
        // pdftotext may shrink the label's four spaces to one, so both spellings count. Only the
        // last page carries the total.
        EXPECT_EQ(page.contains(QStringLiteral("합    계")) || page.contains(QStringLiteral("합 계")), p == 2);
    }
    EXPECT_EQ(next, 61);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("010********")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("9900000001")));
    // 1000 * (1 + ... + 60) = 1000 * 1830 = 1,830,000.
    EXPECT_TRUE(pages[2].contains(QStringLiteral("1,830,000"))) << "the total of 1,000 .. 60,000";
}

TEST_F(ReportTest, ReportWithoutRowsStillPrintsOnePage)
{
    TfrmTSP002 list(QStringLiteral("R1001"));
    // This plain portrait base has no employee ID, so its footer check uses the base's English
    // company caption instead.
    TfrmZZP010 plain;
    plain.setObjectName(QStringLiteral("frmZZP010"));
    plain.qrlTitle->caption = QStringLiteral("빈 목록");
    struct Case {
        TfrmZZP010 *form;
        QString title;
        QString footer;
    };
    // Both cases hold their form through TfrmZZP010, the base the list form also derives from.
    const Case cases[] = {
        {&list, QStringLiteral("호텔 예약자"), QStringLiteral("Id : R1001")},
        {&plain, QStringLiteral("빈 목록"), QStringLiteral("NUVE KORVEL RESORT")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        const QString pdf = path(c.title + QStringLiteral(".pdf"));
        ASSERT_TRUE(c.form->ExportPdf(pdf));
        EXPECT_EQ(c.form->qrlPageTotal->caption, QStringLiteral("1"));
        const QStringList pages = pdfPages(pdf);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(pages[0].contains(c.title));
        EXPECT_TRUE(pages[0].contains(c.footer));
        EXPECT_TRUE(hasPageNumber(pages[0], 1, 1)) << pages[0].toStdString();
    }
    // Even with no rows, the summary band still lands on page 1.
    EXPECT_TRUE(list.qrpReport->bandsOnPage(1).contains(QStringLiteral("SummaryBand1")));
}

TEST_F(ReportTest, PagesBreakWhereTheBandsNoLongerFit)
{
    // Landscape A4: 178 mm between the margins and the 12 mm footer; the
    // first page loses 38 mm to the title and the column titles, later pages
    // 8 mm; a line is 6 mm and the total 8 mm.
    struct Case {
        int rows;
        int pages;
        QStringList lastPage; // bands on the last page
    };
    const QString head = QStringLiteral("ColumnHeaderBand2");
    const QString line = QStringLiteral("qrbDetail");
    const QString sum = QStringLiteral("SummaryBand1");
    // With 22 rows, page 1 uses 38 + 22*6 = 170 mm, and the 8 mm total fills the 178 mm exactly.
    // With 23 rows, 176 mm are used, so the total moves to page 2 under the column titles. Later
    // pages hold 8 + 28*6 = 176 mm of lines: 50 rows leave 27 there plus the total (178), while 51
    // rows leave 28 and push the total to page 3.
    const Case cases[] = {
        {0, 1, {QStringLiteral("qrbHeader"), head, sum}},
        {22, 1, QStringList{QStringLiteral("qrbHeader"), head} + QStringList(22, line) + QStringList{sum}},
        // The 23rd line fills page 1; the total moves on alone.
        {23, 2, {head, sum}},
        {50, 2, QStringList{head} + QStringList(27, line) + QStringList{sum}},
        {51, 3, {head, sum}},
        {52, 3, QStringList{head} + QStringList(1, line) + QStringList{sum}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows);
        TfrmTSP002 form(QStringLiteral("R1001"));
        form.SetRows(reservations(c.rows));
        // Prepare returns the page count. bandsOnPage lists band names in print order, leaves out
        // the page footer, and is empty past the last page.
        EXPECT_EQ(form.Prepare(), c.pages);
        EXPECT_EQ(form.qrpReport->bandsOnPage(c.pages), c.lastPage);
        EXPECT_TRUE(form.qrpReport->bandsOnPage(c.pages + 1).isEmpty());
    }
}

TEST_F(ReportTest, GroupsSubDetailsAndSkippedBandsShapeThePages)
{
    // Two days with two applications each. Wishes join applications on APP_NO, and applications 2
    // and 4 have none.
    const ReportData masters({QStringLiteral("DAY"), QStringLiteral("APP_NO")}, {{QStringLiteral("20240101"), 1},
                                                                                 {QStringLiteral("20240101"), 2},
                                                                                 {QStringLiteral("20240102"), 3},
                                                                                 {QStringLiteral("20240102"), 4}});
    const ReportData wishes({QStringLiteral("APP_NO"), QStringLiteral("WISH")},
                            {{1, QStringLiteral("A")}, {1, QStringLiteral("B")}, {3, QStringLiteral("C")}});
    report::Report r;
    r.setData(&masters);
    r.addBand(BandKind::Title, QStringLiteral("title"), 10);
    auto *group = r.addBand(BandKind::GroupHeader, QStringLiteral("day"), 6);
    group->groupField = QStringLiteral("DAY");
    // Each change of DAY starts a new page, so the second day begins page 2 even though it would
    // fit on page 1.
    group->forceNewPage = true;
    auto *detail = r.addBand(BandKind::Detail, QStringLiteral("app"), 6);
    // Application 2 is left out of the print.
    detail->beforePrint = [](report::ReportBand &, const report::ReportRecord &rec) {
        // Returning false skips the detail band for that record.
        return rec.text(QStringLiteral("APP_NO")) != QLatin1String("2");
    };
    auto *sub = r.addBand(BandKind::SubDetail, QStringLiteral("wish"), 5);
    sub->linkTo(&wishes, QStringLiteral("APP_NO"), QStringLiteral("APP_NO"));
    auto *dayEnd = r.addBand(BandKind::GroupFooter, QStringLiteral("dayEnd"), 5);
    dayEnd->groupField = QStringLiteral("DAY");
    r.addBand(BandKind::Summary, QStringLiteral("sum"), 5);
    r.addBand(BandKind::PageFooter, QStringLiteral("footer"), 10);

    ASSERT_EQ(r.prepare(), 2);
    // Page 1 holds the title, day one, application 1 with wishes A and B, and day one's footer.
    // Page 2 holds day two, application 3 with wish C, application 4 with no wish, the footer and
    // the summary.
    EXPECT_EQ(r.bandsOnPage(1), (QStringList{"title", "day", "app", "wish", "wish", "dayEnd"}));
    EXPECT_EQ(r.bandsOnPage(2), (QStringList{"day", "app", "wish", "app", "dayEnd", "sum"}));

    // The sub-detail prints its own rows: A, B under application 1, C under 3.
    sub->add<ReportField>(QStringLiteral("wishText"), QRectF(0, 0, 30, 5), QStringLiteral("WISH"));
    // Only these two bands have fields, so the page text is just application numbers and wishes.
    detail->add<ReportField>(QStringLiteral("appNo"), QRectF(0, 0, 30, 5), QStringLiteral("APP_NO"))->formatter =
        [](const report::ReportRecord &rec) { return QStringLiteral("APP-") + rec.text(QStringLiteral("APP_NO")); };
    ASSERT_TRUE(r.exportPdf(path(QStringLiteral("groups.pdf"))));
    const QStringList pages = pdfPages(path(QStringLiteral("groups.pdf")));
    ASSERT_EQ(pages.size(), 2);
    // simplified turns the layout's spacing and line breaks into single spaces.
    const QString page1 = pages[0].simplified();
    const QString page2 = pages[1].simplified();
    EXPECT_EQ(page1, QStringLiteral("APP-1 A B"));
    EXPECT_EQ(page2, QStringLiteral("APP-3 C APP-4"));

    // A sub-detail that prints even when its master has no rows, with empty fields.
    sub->printIfEmpty = true;
    // With printIfEmpty set, page 1 gains a third wish band, and page 2 gains one after
    // application 4, which has no wishes.
    ASSERT_EQ(r.prepare(), 2);
    EXPECT_EQ(r.bandsOnPage(1), (QStringList{"title", "day", "app", "wish", "wish", "wish", "dayEnd"}));
    EXPECT_EQ(r.bandsOnPage(2), (QStringList{"day", "app", "wish", "app", "wish", "dayEnd", "sum"}));
    ASSERT_TRUE(r.exportPdf(path(QStringLiteral("groups2.pdf"))));
    // The added wish bands carry empty fields, so page 2 reads the same as before.
    EXPECT_EQ(pdfPages(path(QStringLiteral("groups2.pdf"))).value(1).simplified(), QStringLiteral("APP-3 C APP-4"));
}

TEST_F(ReportTest, PrintAndPreviewGoThroughTheirSeams)
{
    const QString printed = path(QStringLiteral("printed.pdf"));
    // The printer seam sends Print to a PDF file instead of a real printer.
    report::setPrinterSetup([printed](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
    });
    int previewPages = -1;
    QString previewTitle;
    QSize previewSize;
    QPrintPreviewWidget::ZoomMode previewZoom = QPrintPreviewWidget::CustomZoom;
    // The runner takes the place of the dialog's modal loop. It records the preview's title, size
    // and zoom, renders the preview so pageCount counts its pages, and returns 0 without showing
    // anything.
    report::setModalRunner([&](QDialog &dialog) {
        auto *preview = dialog.findChild<QPrintPreviewWidget *>();
        // Any dialog without a preview widget is dismissed with 0 and left untouched.
        if (!preview) return 0;
        previewTitle = dialog.windowTitle();
        previewSize = dialog.size();
        previewZoom = preview->zoomMode();
        preview->updatePreview();
        previewPages = preview->pageCount();
        return 0;
    });

    TfrmTSP002 form(QStringLiteral("G2001"));
    form.SetRows(reservations(60));
    EXPECT_TRUE(form.Print());
    form.Preview();
    // Both seams are cleared before any assert, because a failing ASSERT would return early and
    // leave them set for later tests.
    report::setPrinterSetup(nullptr);
    report::setModalRunner(nullptr);

    const QStringList pages = pdfPages(printed);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(hasPageNumber(pages[1], 2, 3));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Id : G2001")));
    EXPECT_EQ(previewPages, 3);
    EXPECT_EQ(previewTitle, QStringLiteral("호텔 예약자"));
    // A whole page in view: most of the screen's height, the page fitted in.
    EXPECT_GE(previewSize.height(), QGuiApplication::primaryScreen()->availableGeometry().height() * 8 / 10);
    EXPECT_EQ(previewZoom, QPrintPreviewWidget::FitInView);
}

TEST_F(ReportTest, BasesCarryTheirNamesCaptionsAndFreeThemselvesOnClose)
{
    // Each of these forms is one of the bases, and the cases hold them all through TfrmZZP010, the
    // base they share.
    TfrmZZP010 portrait;
    TfrmZZP020 landscape;
    TfrmCZP001 list1(QStringLiteral("R1"));
    TfrmCZP002 list2(QStringLiteral("R2"));
    TfrmCZP020 list3(QStringLiteral("R3"));
    struct Case {
        TfrmZZP010 *form;
        QPageLayout::Orientation orientation;
        QString company, companyEng, programId;
        QStringList bands;
    };
    const Case cases[] = {
        {&portrait,
         QPageLayout::Portrait,
         "NuveKorvel리조트",
         "NUVE KORVEL RESORT",
         "ZZP010",
         {"qrbHeader", "qrbFooter"}},
        {&landscape,
         QPageLayout::Landscape,
         "NuveKorvel리조트",
         "NUVE KORVEL RESORT",
         "ZZP020",
         {"qrbHeader", "qrbFooter"}},
        {&list1,
         QPageLayout::Portrait,
         "Tamo Korvel 리조트",
         "TAMO KORVEL RESORT",
         "CZP001",
         {"qrbHeader", "qrbFooter", "ColumnHeaderBand1", "DetailBand1", "SummaryBand2"}},
        {&list2,
         QPageLayout::Landscape,
         "Tamo Korvel 리조트",
         "TAMO KORVEL RESORT",
         "CZP002",
         {"qrbHeader", "qrbFooter", "ColumnHeaderBand2", "qrbDetail", "SummaryBand1"}},
        {&list3,
         QPageLayout::Landscape,
         "Tamo Korvel 리조트",
         "TAMO ZUDAVIZ RESORT",
         "CZP020",
         {"qrbHeader", "qrbFooter", "ColumnHeaderBand1", "qrbDetail", "SummaryBand1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.programId.toStdString());
        EXPECT_EQ(c.form->qrpReport->orientation, c.orientation);
        EXPECT_EQ(c.form->qrlCompany->caption, c.company);
        EXPECT_EQ(c.form->qrlCompanyEng->caption, c.companyEng);
        EXPECT_EQ(c.form->qrlTitle->caption, QStringLiteral("제목"));
        EXPECT_EQ(c.form->qrsTitle->brushColor, QColor(240, 202, 166));
        EXPECT_FALSE(c.form->qriLogo->enabled);
        QStringList bands;
        // bands() gives the bands in the order the base creates them, which is the order c.bands
        // expects.
        for (auto *b : c.form->qrpReport->bands())
            bands << b->objectName();
        EXPECT_EQ(bands, c.bands);
        // Prepare fills in the program ID, so the caption is read only after this call.
        c.form->Prepare();
        EXPECT_EQ(c.form->qrlProgramID->caption, c.programId) << "named after the class when no name was set";
    }
    EXPECT_EQ(list3.qrlSearchDuration->caption, QStringLiteral("[조회기간]"));
    EXPECT_EQ(list3.qrlSearchSort->caption, QStringLiteral("[정렬순서]"));
    EXPECT_EQ(list2.qrlEmpNo->caption, QStringLiteral("Id : R2"));
    EXPECT_EQ(list1.qrlDateLabel->caption, QStringLiteral("출력일자 :"));
    EXPECT_EQ(portrait.qrlDateLabel->caption, QStringLiteral("Date :"));

    auto *named = new TfrmCZP002(QStringLiteral("R1"));
    named->setObjectName(QStringLiteral("frmCAP016"));
    // ProgramId drops the frm prefix, so frmCAP016 gives CAP016.
    EXPECT_EQ(named->ProgramId(), QStringLiteral("CAP016"));
    QPointer<TfrmCZP002> watch(named);
    {
        // The ClosePrintForm deleter runs when this scope ends.
        std::unique_ptr<TfrmZZP010, ClosePrintForm> closer(named);
    }
    // The form frees itself through a deferred delete after closing, so it is gone only once these
    // events are handled, and the QPointer then reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
}

TEST(ReportText, PhonesMaskedAndNumbersFormatted)
{
    // MaskPhone trims the text, keeps its first three characters and appends `stars` asterisks
    // whatever the length. So " 02-123-4567" gives 02- plus eight asterisks, "01" keeps both
    // characters, and empty text stays empty.
    const std::tuple<QString, int, QString> phones[] = {
        {QStringLiteral("010-1234-5678"), 8, QStringLiteral("010********")},
        {QStringLiteral("0331234567"), 7, QStringLiteral("033*******")},
        {QStringLiteral(" 02-123-4567"), 8, QStringLiteral("02-********")},
        {QStringLiteral("01"), 8, QStringLiteral("01********")},
        {QString(), 8, QString()},
    };
    for (const auto &[in, stars, out] : phones)
        EXPECT_EQ(report::MaskPhone(in, stars), out) << in.toStdString();

    // A number, or text holding one, is formatted by the pattern. "#," gives separators with no
    // decimals, rounding -1500.4 to -1,500, and "0.0" rounds 12.345 to 12.3. A null value gives
    // empty text, and text that is not a number comes back unchanged.
    const std::tuple<QVariant, QString, QString> numbers[] = {
        {1234567, QStringLiteral("#,##0"), QStringLiteral("1,234,567")},
        {-1500.4, QStringLiteral("#,"), QStringLiteral("-1,500")},
        {QStringLiteral("2500"), QStringLiteral("#,##0.00"), QStringLiteral("2,500.00")},
        {12.345, QStringLiteral("0.0"), QStringLiteral("12.3")},
        {QVariant(), QStringLiteral("#,##0"), QString()},
        {QStringLiteral("abc"), QStringLiteral("#,##0"), QStringLiteral("abc")},
    };
    for (const auto &[in, format, out] : numbers)
        EXPECT_EQ(report::formatNumber(in, format), out) << in.toString().toStdString();
}

// Runs against the test database provided by DbTest, set up by NUVE_DB_TEST like the other
// database suites.
class ReportQueryTest : public DbTest
{
};
NUVE_DB_TEST(ReportQueryTest);

TEST_P(ReportQueryTest, PrintFormRunsTheScreensStatementWithItsValues)
{
    // The screen's query uses named parameters, whose values CopyQuery carries over to the form's
    // own query.
    db::Query screen(db());
    screen.setSql(QStringLiteral(
        "SELECT EMP_NO, EMP_NAME FROM ZA010MS WHERE USE_YN = :USE_YN AND DEPT_CODE LIKE :DEPT ORDER BY EMP_NO"));
    screen.setParam(QStringLiteral("USE_YN"), QStringLiteral("Y"));
    screen.setParam(QStringLiteral("DEPT"), QStringLiteral("D1%"));

    TfrmTSP002 form(QStringLiteral("R1001"), &db());
    form.CopyQuery(screen);
    form.OpenQuery();
    // The test data is expected to give exactly three matching employees.
    ASSERT_EQ(form.cdsQuery.rowCount(), 3);
    // value finds the column by the name emp_name, matching EMP_NAME regardless of case. Row 1 is
    // the second employee by EMP_NO.
    EXPECT_EQ(form.cdsQuery.value(1, QStringLiteral("emp_name")).toString(), QStringLiteral("한예림"));

    // The detail line prints whatever fields the statement has; absent ones print empty.
    auto *name = form.qrbDetail->findChild<ReportField *>(QStringLiteral("qrdField1"));
    // Field 1 is switched to show the names. The other detail fields name columns this statement
    // lacks, so they print empty.
    name->fieldName = QStringLiteral("EMP_NAME");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("staff.pdf"));
    ASSERT_TRUE(form.ExportPdf(pdf));
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    for (const QString &shown : {QStringLiteral("데모사원"), QStringLiteral("한예림"), QStringLiteral("서도윤")})
        EXPECT_TRUE(pages[0].contains(shown)) << shown.toStdString();
    // An employee outside the filter must not be printed.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("문채원")));

    // A failing statement reaches the screen as the database's error, and the
    // hourglass does not stay behind.
    form.qryQuery->setSql(QStringLiteral("SELECT NO_SUCH_COLUMN FROM ZA010MS"));
    // qryQuery is the form's query that CopyQuery filled, so changing its text changes what
    // OpenQuery runs.
    EXPECT_THROW(form.OpenQuery(), db::DbError);
    // No override cursor may remain after the throw, and the earlier three rows must be gone from
    // cdsQuery.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(form.cdsQuery.rowCount(), 0);
}
