#pragma once

#include "platform/print/Report.h"

#include <QObject>

#include <memory>

namespace db
{
class Database;
class Query;
} // namespace db

// The printed-list bases: a title band with the title and the search
// condition, a page footer with the print date, "n / total" and the program
// id. A print form is created by its screen, filled, printed or previewed
// and closed, which frees it.
class TfrmZZP010 : public QObject
{
    Q_OBJECT
public:
    // database: where qryQuery runs; null for a form fed with SetRows only.
    explicit TfrmZZP010(db::Database *database = nullptr, QObject *parent = nullptr);
    ~TfrmZZP010() override;

    report::Report *qrpReport;
    report::ReportBand *qrbHeader;
    report::ReportShape *qrsTitleShadow;
    report::ReportShape *qrsTitle;
    report::ReportLabel *qrlTitle;
    report::ReportLabel *qrlCondition;
    report::ReportBand *qrbFooter;
    report::ReportLabel *qrlDateLabel;
    report::ReportSysData *qrlDate;
    report::ReportSysData *qrlPageCurrent;
    report::ReportLabel *qrlPageSlash;
    report::ReportLabel *qrlPageTotal;
    report::ReportLabel *qrlProgramID;
    report::ReportImage *qriLogo;
    report::ReportLabel *qrlCompany;
    report::ReportLabel *qrlCompanyEng;

    std::unique_ptr<db::Query> qryQuery; // null without a database
    report::ReportData cdsQuery;

    // The form's name from its fourth character ("frmCAP016" gives "CAP016").
    QString ProgramId() const;

    // The screen's statement and parameter values, copied into qryQuery.
    void CopyQuery(const db::Query &source);
    // Reads qryQuery into cdsQuery (closing it first).
    void OpenQuery();
    void SetRows(const report::ReportData &rows);

    // Lays the report out and sets qrlPageTotal; the page count.
    int Prepare();
    bool Print();
    void Preview();
    bool ExportPdf(const QString &path);
    // The PDF when a path is given (tests, export), else the preview or the printer.
    void deliver(const QString &pdfPath, bool preview);
    // The form frees itself when closed.
    void Close();

    // The body width between the margins, in millimetres.
    double BodyWidth() const;

protected:
    TfrmZZP010(db::Database *database, QObject *parent, QPageLayout::Orientation orientation);
    // Runs before every layout pass; descendants set their texts here.
    virtual void qrpReportBeforePrint() {}
    // Second footer line of the list bases; sets the company captions.
    void setCompany(const QString &name, const QString &english);

private:
    void build(db::Database *database, QPageLayout::Orientation orientation);
};

// Closes a print form when its scope ends, also after an error:
// std::unique_ptr<TfrmCAP010, ClosePrintForm>.
struct ClosePrintForm {
    void operator()(TfrmZZP010 *form) const { form->Close(); }
};

// Landscape, otherwise the same.
class TfrmZZP020 : public TfrmZZP010
{
    Q_OBJECT
public:
    explicit TfrmZZP020(db::Database *database = nullptr, QObject *parent = nullptr);
};

// Footer of the printed lists: who printed and when the paper is to be destroyed.
class ListFooter
{
public:
    report::ReportLabel *qrlEmpNo = nullptr;         // "Id : " + employee number
    report::ReportLabel *qrlDisposeLabel = nullptr;  // "폐기일자 :"
    report::ReportSysData *qrlDisposeDate = nullptr; // print day + 7 days

protected:
    void buildListFooter(TfrmZZP010 &form, const QString &empNo);
};

class TfrmCZP001 : public TfrmZZP010, public ListFooter
{
    Q_OBJECT
public:
    explicit TfrmCZP001(const QString &empNo, db::Database *database = nullptr, QObject *parent = nullptr);

    report::ReportLabel *qrlCondition1;
    report::ReportLabel *qrlCondition2;
    report::ReportLabel *QRLabel1;
    report::ReportBand *ColumnHeaderBand1;
    report::ReportBand *DetailBand1;
    report::ReportShape *QRShape1;
    report::ReportBand *SummaryBand2;
};

class TfrmCZP002 : public TfrmZZP020, public ListFooter
{
    Q_OBJECT
public:
    explicit TfrmCZP002(const QString &empNo, db::Database *database = nullptr, QObject *parent = nullptr);

    report::ReportLabel *qrlCondition1;
    report::ReportLabel *qrlCondition2;
    report::ReportBand *ColumnHeaderBand2;
    report::ReportBand *qrbDetail;
    report::ReportShape *QRShape30;
    report::ReportBand *SummaryBand1;
};

class TfrmCZP020 : public TfrmZZP020, public ListFooter
{
    Q_OBJECT
public:
    explicit TfrmCZP020(const QString &empNo, db::Database *database = nullptr, QObject *parent = nullptr);

    report::ReportLabel *qrlSearchDuration;
    report::ReportLabel *qrlSearch;
    report::ReportLabel *qrlSearchSort;
    report::ReportBand *ColumnHeaderBand1;
    report::ReportBand *qrbDetail;
    report::ReportBand *SummaryBand1;
};
