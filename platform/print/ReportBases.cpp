/*
 * Builds the shared print forms: the base form creates a report with a title band (a shadowed,
 * filled title box and a condition line) and a page footer (date, "page / total", program id, logo
 * and company lines), and the derived forms add condition lines, a list footer, and column-header,
 * detail and summary bands. Rows reach the report through cdsQuery, filled either by OpenQuery
 * from a query set up with CopyQuery or directly by SetRows. Prepare must run before any output
 * because it fills the program id, title and page-total captions; Print, Preview and ExportPdf
 * each call it first. All positions are millimetres within bands, derived from BodyWidth.
 */
#include "platform/print/ReportBases.h"

#include "platform/db/Query.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>

#include <stdexcept>

using report::BandKind;
using report::ReportLabel;
using report::ReportShape;
using report::ReportSysData;

namespace
{

// Width in millimetres of the title box, which is centred across the body width.
constexpr double TitleWidth = 110;
// Height in millimetres of one text line, shared by the footer, list-footer and condition labels.
constexpr double LineHeight = 4.5;

} // namespace

TfrmZZP010::TfrmZZP010(db::Database *database, QObject *parent) : QObject(parent)
{
    build(database, QPageLayout::Portrait);
}

TfrmZZP010::TfrmZZP010(db::Database *database, QObject *parent, QPageLayout::Orientation orientation) : QObject(parent)
{
    build(database, orientation);
}

TfrmZZP010::~TfrmZZP010() = default;

// The report is a QObject child of the form, so it is deleted with the form. It reads rows through
// a pointer to the cdsQuery member, so later assignments to cdsQuery by OpenQuery or SetRows reach
// the report without calling setData again. Without a database qryQuery stays null: CopyQuery and
// OpenQuery then throw, but SetRows still works.
void TfrmZZP010::build(db::Database *database, QPageLayout::Orientation orientation)
{
    qrpReport = new report::Report(this, QStringLiteral("qrpReport"));
    qrpReport->orientation = orientation;
    qrpReport->setData(&cdsQuery);
    qrpReport->beforePrint = [this] { qrpReportBeforePrint(); };
    if (database) qryQuery = std::make_unique<db::Query>(*database);

    // Taken after the orientation is set, so it follows whatever pageSizeMm reports for that
    // orientation. With a page 210 mm wide and the default 10 mm margins, width is 190 and the
    // title box starts at (190 - 110) / 2 = 40.
    const double width = BodyWidth();
    const QRectF titleBox((width - TitleWidth) / 2, 2, TitleWidth, 11);

    qrbHeader = qrpReport->addBand(BandKind::Title, QStringLiteral("qrbHeader"), 24);
    // The shadow is the title box moved 1.2 mm right and down, with pen and fill in the same grey;
    // it is added ahead of the filled title box.
    qrsTitleShadow = qrbHeader->add<ReportShape>(QStringLiteral("qrsTitleShadow"), titleBox.translated(1.2, 1.2),
                                                 ReportShape::Kind::Rectangle);
    qrsTitleShadow->brushColor = QColor(160, 160, 160);
    qrsTitleShadow->penColor = QColor(160, 160, 160);
    qrsTitle = qrbHeader->add<ReportShape>(QStringLiteral("qrsTitle"), titleBox, ReportShape::Kind::Rectangle);
    qrsTitle->brushColor = QColor(240, 202, 166);
    qrlTitle = qrbHeader->add<ReportLabel>(QStringLiteral("qrlTitle"), titleBox, QStringLiteral("제목"));
    qrlTitle->font = report::defaultFont(16, true);
    qrlTitle->alignment = Qt::AlignCenter;
    // A single space as a placeholder; callers replace the caption with their condition text.
    qrlCondition = qrbHeader->add<ReportLabel>(QStringLiteral("qrlCondition"), QRectF(0, 16, width, LineHeight),
                                               QStringLiteral(" "));

    qrbFooter = qrpReport->addBand(BandKind::PageFooter, QStringLiteral("qrbFooter"), 12);
    // The page counter sits around the middle. With width 190 the middle is 95: the number fills
    // 81 to 93 aligned right, the slash 93 to 97, the total 97 to 109 and the program id 115 to
    // 139.
    const double middle = width / 2;
    qrlDateLabel = qrbFooter->add<ReportLabel>(QStringLiteral("qrlDateLabel"), QRectF(0, 1, 14, LineHeight),
                                               QStringLiteral("Date :"));
    qrlDate = qrbFooter->add<ReportSysData>(QStringLiteral("qrlDate"), QRectF(16, 1, 40, LineHeight),
                                            ReportSysData::Kind::DateTime);
    qrlPageCurrent = qrbFooter->add<ReportSysData>(
        QStringLiteral("qrlPageCurrent"), QRectF(middle - 14, 1, 12, LineHeight), ReportSysData::Kind::PageNumber);
    qrlPageCurrent->alignment = Qt::AlignRight | Qt::AlignVCenter;
    qrlPageSlash = qrbFooter->add<ReportLabel>(QStringLiteral("qrlPageSlash"), QRectF(middle - 2, 1, 4, LineHeight),
                                               QStringLiteral("/"));
    qrlPageSlash->alignment = Qt::AlignCenter;
    // Gets no caption here; Prepare writes the page count into it after the layout pass.
    qrlPageTotal = qrbFooter->add<ReportLabel>(QStringLiteral("qrlPageTotal"), QRectF(middle + 2, 1, 12, LineHeight));
    qrlProgramID = qrbFooter->add<ReportLabel>(QStringLiteral("qrlProgramID"), QRectF(middle + 20, 1, 24, LineHeight));
    // Disabled unless a form turns it on; it sits just left of the company lines, which take the
    // last 60 mm.
    qriLogo = qrbFooter->add<report::ReportImage>(QStringLiteral("qriLogo"), QRectF(width - 72, 1, 10, 10));
    qriLogo->enabled = false;
    qrlCompany = qrbFooter->add<ReportLabel>(QStringLiteral("qrlCompany"), QRectF(width - 60, 1, 60, LineHeight),
                                             QStringLiteral("NuveKorvel리조트"));
    qrlCompany->alignment = Qt::AlignRight | Qt::AlignVCenter;
    qrlCompanyEng = qrbFooter->add<ReportLabel>(QStringLiteral("qrlCompanyEng"), QRectF(width - 60, 6, 60, LineHeight),
                                                QStringLiteral("NUVE KORVEL RESORT"));
    qrlCompanyEng->alignment = Qt::AlignRight | Qt::AlignVCenter;
}

double TfrmZZP010::BodyWidth() const
{
    return qrpReport->pageSizeMm().width() - qrpReport->margins.left() - qrpReport->margins.right();
}

void TfrmZZP010::setCompany(const QString &name, const QString &english)
{
    qrlCompany->caption = name;
    qrlCompanyEng->caption = english;
}

// Drops the first three characters of the name, so "frmCAP016" gives "CAP016"; a name of three
// characters or fewer gives an empty id.
QString TfrmZZP010::ProgramId() const
{
    QString name = objectName();
    if (name.isEmpty()) {
        // A descendant that set no name goes by its class: "TfrmCAP016" is "frmCAP016".
        name = QString::fromLatin1(metaObject()->className());
        if (name.startsWith(u'T')) name.remove(0, 1);
    }
    return name.mid(3);
}

// Copies only the SQL and the parameter values, not any rows. Parameters are cleared first so none
// left over from an earlier copy carry into the new statement.
void TfrmZZP010::CopyQuery(const db::Query &source)
{
    if (!qryQuery) throw std::logic_error("print form without a database");
    qryQuery->close();
    qryQuery->setSql(source.sql());
    qryQuery->clearParams();
    for (const QString &name : source.paramNames())
        qryQuery->setParam(name, source.param(name));
}

// cdsQuery is emptied before the query opens, so if opening throws the report has no rows rather
// than the previous ones. The scope guard restores the cursor on every way out, including an
// exception.
void TfrmZZP010::OpenQuery()
{
    if (!qryQuery) throw std::logic_error("print form without a database");
    cdsQuery.clear();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    qryQuery->close();
    qryQuery->open();
    cdsQuery = report::ReportData::fromQuery(*qryQuery);
    qryQuery->close();
}

// Bypasses the query entirely, so this works for a form built without a database.
void TfrmZZP010::SetRows(const report::ReportData &rows)
{
    cdsQuery = rows;
}

// The program id and title are set before the layout pass; the page total can only be set after
// it, from the count it returns, for example 3 pages gives the caption "3".
int TfrmZZP010::Prepare()
{
    qrlProgramID->caption = ProgramId();
    qrpReport->title = qrlTitle->caption;
    const int pages = qrpReport->prepare();
    qrlPageTotal->caption = QString::number(pages);
    return pages;
}

bool TfrmZZP010::Print()
{
    Prepare();
    return qrpReport->print();
}

void TfrmZZP010::Preview()
{
    Prepare();
    qrpReport->preview();
}

bool TfrmZZP010::ExportPdf(const QString &path)
{
    Prepare();
    return qrpReport->exportPdf(path);
}

// A non-empty PDF path wins over the preview flag; printing is the fallback. The success result of
// ExportPdf and Print is not passed on.
void TfrmZZP010::deliver(const QString &pdfPath, bool preview)
{
    if (!pdfPath.isEmpty())
        ExportPdf(pdfPath);
    else if (preview)
        Preview();
    else
        Print();
}

// deleteLater defers the deletion to the event loop, so a form can close itself from one of its
// own handlers; the report and its bands go with it as children.
void TfrmZZP010::Close()
{
    deleteLater();
}

TfrmZZP020::TfrmZZP020(db::Database *database, QObject *parent) : TfrmZZP010(database, parent, QPageLayout::Landscape)
{
}

// Adds a second footer line at 6 mm, beside the English company line on the right. The date label
// is recaptioned, and the disposal date prints the print day plus seven days.
void ListFooter::buildListFooter(TfrmZZP010 &form, const QString &empNo)
{
    report::ReportBand *footer = form.qrbFooter;
    form.qrlDateLabel->caption = QStringLiteral("출력일자 :");
    qrlEmpNo = footer->add<ReportLabel>(QStringLiteral("qrlEmpNo"), QRectF(0, 6, 30, LineHeight),
                                        QStringLiteral("Id : ") + empNo);
    qrlDisposeLabel = footer->add<ReportLabel>(QStringLiteral("qrlDisposeLabel"), QRectF(32, 6, 14, LineHeight),
                                               QStringLiteral("폐기일자 :"));
    qrlDisposeDate = footer->add<ReportSysData>(QStringLiteral("qrlDisposeDate"), QRectF(47, 6, 24, LineHeight),
                                                ReportSysData::Kind::Date);
    qrlDisposeDate->dayOffset = 7;
}

namespace
{

// A label spanning the full body width at the given top inside the title band; the caption
// defaults to a single space.
ReportLabel *conditionLine(TfrmZZP010 &form, const QString &name, double top,
                           const QString &caption = QStringLiteral(" "))
{
    return form.qrbHeader->add<ReportLabel>(name, QRectF(0, top, form.BodyWidth(), LineHeight), caption);
}

} // namespace

TfrmCZP001::TfrmCZP001(const QString &empNo, db::Database *database, QObject *parent) : TfrmZZP010(database, parent)
{
    // Raised from 24 mm so the two condition lines at 20.5 and 25 mm, the second ending at 29.5
    // mm, fit inside the band.
    qrbHeader->height = 30;
    qrlCondition1 = conditionLine(*this, QStringLiteral("qrlCondition1"), 20.5);
    qrlCondition2 = conditionLine(*this, QStringLiteral("qrlCondition2"), 25);
    // Right-aligned over the last 60 mm of the second condition line, sharing its row.
    QRLabel1 = qrbHeader->add<ReportLabel>(QStringLiteral("QRLabel1"), QRectF(BodyWidth() - 60, 25, 60, LineHeight),
                                           QStringLiteral(" "));
    QRLabel1->alignment = Qt::AlignRight | Qt::AlignVCenter;
    setCompany(QStringLiteral("Tamo Korvel 리조트"), QStringLiteral("TAMO KORVEL RESORT"));
    buildListFooter(*this, empNo);
    ColumnHeaderBand1 = qrpReport->addBand(BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 8);
    DetailBand1 = qrpReport->addBand(BandKind::Detail, QStringLiteral("DetailBand1"), 6);
    // A 0.2 mm line at 5.8 mm, so it lies along the bottom edge of the 6 mm detail band and
    // separates consecutive rows.
    QRShape1 = DetailBand1->add<ReportShape>(QStringLiteral("QRShape1"), QRectF(0, 5.8, BodyWidth(), 0.2),
                                             ReportShape::Kind::HorizontalLine);
    SummaryBand2 = qrpReport->addBand(BandKind::Summary, QStringLiteral("SummaryBand2"), 8);
}

TfrmCZP002::TfrmCZP002(const QString &empNo, db::Database *database, QObject *parent) : TfrmZZP020(database, parent)
{
    qrbHeader->height = 30;
    qrlCondition1 = conditionLine(*this, QStringLiteral("qrlCondition1"), 20.5);
    qrlCondition2 = conditionLine(*this, QStringLiteral("qrlCondition2"), 25);
    setCompany(QStringLiteral("Tamo Korvel 리조트"), QStringLiteral("TAMO KORVEL RESORT"));
    buildListFooter(*this, empNo);
    ColumnHeaderBand2 = qrpReport->addBand(BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand2"), 8);
    qrbDetail = qrpReport->addBand(BandKind::Detail, QStringLiteral("qrbDetail"), 6);
    QRShape30 = qrbDetail->add<ReportShape>(QStringLiteral("QRShape30"), QRectF(0, 5.8, BodyWidth(), 0.2),
                                            ReportShape::Kind::HorizontalLine);
    SummaryBand1 = qrpReport->addBand(BandKind::Summary, QStringLiteral("SummaryBand1"), 8);
}

TfrmCZP020::TfrmCZP020(const QString &empNo, db::Database *database, QObject *parent) : TfrmZZP020(database, parent)
{
    // Raised to 34 mm so the third condition line, at 29.5 mm plus one 4.5 mm line, ends exactly
    // at the band's bottom.
    qrbHeader->height = 34;
    qrlSearchDuration = conditionLine(*this, QStringLiteral("qrlSearchDuration"), 20.5, QStringLiteral("[조회기간]"));
    qrlSearch = conditionLine(*this, QStringLiteral("qrlSearch"), 25, QStringLiteral("[조회조건]"));
    qrlSearchSort = conditionLine(*this, QStringLiteral("qrlSearchSort"), 29.5, QStringLiteral("[정렬순서]"));
    setCompany(QStringLiteral("Tamo Korvel 리조트"), QStringLiteral("TAMO ZUDAVIZ RESORT"));
    buildListFooter(*this, empNo);
    ColumnHeaderBand1 = qrpReport->addBand(BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 8);
    qrbDetail = qrpReport->addBand(BandKind::Detail, QStringLiteral("qrbDetail"), 6);
    SummaryBand1 = qrpReport->addBand(BandKind::Summary, QStringLiteral("SummaryBand1"), 8);
}
