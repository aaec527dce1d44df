/*
 * Searches the message send log by sender, department and a range of send days, and opens a
 * per-department count report in a window of its own. TfrmCYS050 places its search widgets and
 * grid on the base form and sets the log query; each search binds the four parameters from the
 * fields and then hands over to the base search. The picker buttons and finished edits fill the
 * name labels beside the codes. TfrmCYR050 keeps the parameter text it was built with and opens
 * the report on its first show only.
 */
#include "messaging/CYS050.h"

#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "framework/lookups/Pickers.h"
#include "framework/popups/Report.h"
#include "platform/db/TextOrNull.h"
#include "platform/viewer/ReportViewer.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QDate>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using framework::make;

namespace
{

// The log's receive time is "yyyy-mm-dd hh:mm:ss" text: its first ten
// characters are its day. Staff of both staff tables are senders.
const QString LogQuery = QStringLiteral(
    "SELECT a.REPMSG_RECVTM,\n"
    "       (SELECT AFF_DEPT_NAME FROM QA160MS WHERE AFF_DEPT_CODE = b.EMP_AFF_DEPT_CODE) AS DEPT_NAME,\n"
    "       (SELECT EMP_NAME FROM ZA010MS WHERE EMP_NO = b.EMP_NO) AS EMP_NAME,\n"
    "       CASE WHEN a.STATUS_CODE IN ('6', '1000') THEN '성공' ELSE '에러' END AS STATUS_CODE,\n"
    "       a.MSG_CONTENTS, a.DEST_NO, a.APP_ETC2, a.APP_ETC1\n"
    "FROM SMSQ_SEND_LOG@LMS a,\n"
    "     (SELECT EMP_NO, EMP_AFF_DEPT_CODE FROM QA010MS\n"
    "      UNION ALL\n"
    "      SELECT LAB_NO AS EMP_NO, WORK_AREA AS EMP_AFF_DEPT_CODE FROM QG010MS) b\n"
    "WHERE a.APP_ETC1 = b.EMP_NO\n"
    "  AND (b.EMP_AFF_DEPT_CODE = :DEPT_CODE OR :DEPT_CODE IS NULL)\n"
    "  AND (a.APP_ETC1 = :EMP_NO OR :EMP_NO IS NULL)\n"
    "  AND SUBSTR(a.REPMSG_RECVTM, 1, 10) >= :DATE_FROM\n"
    "  AND SUBSTR(a.REPMSG_RECVTM, 1, 10) <= :DATE_TO");

// Joined to ReportServerBase() in TfrmCYR050::showEvent to give the report's location.
const QString ReportPath = QStringLiteral("/REPORT/예약관리/SMS부서별발송건수.mrd");

using db::textOrNull;

// "yyyymmdd" as the log's day text "yyyy-mm-dd"; NULL for an incomplete day.
QVariant logDay(const widgets::MaskEdit *edit)
{
    const QString digits = edit->unmaskedText();
    // A NULL of string type rather than an empty string, for example when only six digits are
    // typed. Comparing the receive day with NULL is never true, so an incomplete day returns no
    // rows instead of an error.
    if (digits.size() != 8) return QVariant(QMetaType::fromType<QString>());
    // Digits 1-4, 5-6 and 7-8 become the year, month and day joined by '-'. This matches the first
    // ten characters the query cuts from the receive time.
    return digits.left(4) + u'-' + digits.mid(4, 2) + u'-' + digits.right(2);
}

} // namespace

TfrmCYS050::TfrmCYS050(QWidget *parent) : TfrmCZS010(parent)
{
    setObjectName(QStringLiteral("frmCYS050"));
    setWindowTitle(QStringLiteral("LMS 발송 내역"));
    bbtTeamPrint =
        addButton(QStringLiteral("bbtTeamPrint"), QStringLiteral("팀별발송건수"), [this] { bbtTeamPrintClick(); });

    wedEmp = make<widgets::Edit>(panSearch, "wedEmp");
    sptEmp = make<QToolButton>(panSearch, "sptEmp");
    wlbEmp = make<QLabel>(panSearch, "wlbEmp");
    wedDept = make<widgets::Edit>(panSearch, "wedDept");
    sbtDept = make<QToolButton>(panSearch, "sbtDept");
    wlbDept = make<QLabel>(panSearch, "wlbDept");
    wmeAppDateFrom = make<widgets::MaskEdit>(panSearch, "wmeAppDateFrom");
    wmeAppDateTo = make<widgets::MaskEdit>(panSearch, "wmeAppDateTo");
    wlbAppDateFrom = make<QLabel>(panSearch, "wlbAppDateFrom");
    wlbAppDateTo = make<QLabel>(panSearch, "wlbAppDateTo");
    for (QToolButton *b : {sptEmp, sbtDept})
        b->setText(QStringLiteral("..."));
    // Each field call starts a labelled entry and the add calls after it join that entry, so the
    // code edit, picker button and name label sit together.
    framework::FormBuilder(searchFields)
        .field(QStringLiteral("사용자"), wedEmp)
        .add(sptEmp)
        .add(wlbEmp)
        .field(QStringLiteral("부서"), wedDept)
        .add(sbtDept)
        .add(wlbDept)
        .field(QStringLiteral("발송일자"), wmeAppDateFrom)
        .add(wlbAppDateFrom)
        .add(new QLabel(QStringLiteral("∼"), panSearch))
        .add(wmeAppDateTo)
        .add(wlbAppDateTo)
        .stretch();

    // Each fieldName must match a column alias in LogQuery. The status column shows the query's
    // success or error label, and only the codes '6' and '1000' count as success.
    rgrGrid->setColumns({
        {.title = QStringLiteral("전송일시"), .fieldName = QStringLiteral("REPMSG_RECVTM"), .width = 140},
        {.title = QStringLiteral("부서"),
         .fieldName = QStringLiteral("DEPT_NAME"),
         .width = 100,
         .alignment = Qt::AlignCenter},
        {.title = QStringLiteral("성명"),
         .fieldName = QStringLiteral("EMP_NAME"),
         .width = 80,
         .alignment = Qt::AlignCenter},
        {.title = QStringLiteral("전송결과"), .fieldName = QStringLiteral("STATUS_CODE"), .width = 60},
        {.title = QStringLiteral("보낸 메시지"), .fieldName = QStringLiteral("MSG_CONTENTS"), .width = 360},
        {.title = QStringLiteral("전송전화번호"),
         .fieldName = QStringLiteral("DEST_NO"),
         .width = 110,
         .alignment = Qt::AlignCenter},
        framework::hiddenColumn("전송상태", "STATUS_CODE", false, 60),
        framework::hiddenColumn("전송대상자", "APP_ETC2", false, 80),
        {.title = QStringLiteral("전송대상자2"), .fieldName = QStringLiteral("APP_ETC2"), .width = 80},
    });
    FixedColumns = true;
    qryQuery.setSql(LogQuery);

    // Shared by the two code edits. When editing finishes, the trimmed code is looked up and the
    // label shows the name found; a blank code clears the label because name stays empty.
    auto lookupOnEdit = [](widgets::Edit *edit, QLabel *label, void (*lookup)(const QString &, QString &)) {
        QObject::connect(edit, &QLineEdit::editingFinished, label, [edit, label, lookup] {
            framework::runAction([&] {
                QString name;
                if (!edit->text().trimmed().isEmpty()) lookup(edit->text().trimmed(), name);
                label->setText(name);
            });
        });
    };
    lookupOnEdit(wedEmp, wlbEmp, &GetEmployeeName);
    lookupOnEdit(wedDept, wlbDept, &GetDepartmentName);
    connect(sptEmp, &QToolButton::clicked, this, [this] { framework::runAction([this] { sptEmpClick(); }); });
    connect(sbtDept, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtDeptClick(); }); });
}

void TfrmCYS050::FormShow()
{
    // The base show handling runs first. Both date fields are then reset to today on every
    // FormShow call, overwriting any range typed before.
    TfrmCZS010::FormShow();
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    wmeAppDateFrom->setText(today);
    wmeAppDateTo->setText(today);
    wlbAppDateFrom->setText(widgets::weekdayName(today));
    wlbAppDateTo->setText(widgets::weekdayName(today));
}

void TfrmCYS050::bbtSearchClick()
{
    qryQuery.setSql(LogQuery);
    qryQuery.setParam(QStringLiteral("DATE_FROM"), logDay(wmeAppDateFrom));
    qryQuery.setParam(QStringLiteral("DATE_TO"), logDay(wmeAppDateTo));
    // When these bind NULL, the query's ':X IS NULL' alternative makes that filter match every
    // row.
    qryQuery.setParam(QStringLiteral("DEPT_CODE"), textOrNull(wedDept->text().trimmed()));
    qryQuery.setParam(QStringLiteral("EMP_NO"), textOrNull(wedEmp->text().trimmed()));
    TfrmCZS010::bbtSearchClick();
}

void TfrmCYS050::sptEmpClick()
{
    QString name, number;
    SelectEmployee(name, number);
    // setText does not raise QLineEdit::editingFinished, so the lookup connected in the
    // constructor does not run; the name label is set here from the picker instead.
    wedEmp->setText(number);
    if (number.isEmpty())
        wedEmp->setFocus();
    else
        wlbEmp->setText(name);
}

void TfrmCYS050::sbtDeptClick()
{
    QString name, code;
    SelectDepartment(name, code);
    // Same pattern as the employee picker: the code goes into the edit even when empty, and only a
    // chosen department updates the label.
    wedDept->setText(code);
    if (code.isEmpty())
        wedDept->setFocus();
    else
        wlbDept->setText(name);
}

void TfrmCYS050::bbtTeamPrintClick()
{
    // Every press opens another window, which lives on after the tab closes.
    auto *report = new TfrmCYR050(
        ReportParamString({wmeAppDateFrom->unmaskedText(), wmeAppDateTo->unmaskedText()}, QStringLiteral(" ")));
    // The window has no parent, so deleting itself on close is what ends its life.
    report->setAttribute(Qt::WA_DeleteOnClose);
    m_lastReport = report;
    // Clears the pointer only while this window is still the latest one, so closing an older
    // report does not drop the pointer to a newer window.
    connect(report, &QObject::destroyed, this, [this, report] {
        if (m_lastReport == report) m_lastReport = nullptr;
    });
    report->show();
}

TfrmCYR050::TfrmCYR050(QString params, QWidget *parent) : QWidget(parent), ReportParams(std::move(params))
{
    setObjectName(QStringLiteral("frmCYR050"));
    setWindowTitle(QStringLiteral("frmCYR050"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Rdviewer401 = make<viewer::ReportViewer>(this, "Rdviewer401");
    layout->addWidget(Rdviewer401);
    resize(900, 700);
}

void TfrmCYR050::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // showEvent fires on every show, for example when a hidden window is shown again; m_shown
    // limits opening the report to the first one.
    if (m_shown) return;
    m_shown = true;
    Rdviewer401->setAutoAdjust(viewer::ReportViewer::AdjustNone);
    Rdviewer401->setZoomRatio(90);
    // The parameters are the two unmasked day texts captured at construction, so later edits to
    // the search fields do not change an open report.
    OpenReport(Rdviewer401, ReportServerBase() + ReportPath, ReportParams);
}
