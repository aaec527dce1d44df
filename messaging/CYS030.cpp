/*
 * Shows the SMS send queue SC_TRAN, read over MessagingConnection, for one employee or a
 * configured group: counts and an amount at the top, the messages in RealGrid1 below. Each inquiry
 * button builds a Filter, either a period from periodOf or sent after the server's now, and passes
 * the same Filter to fillTotals and fillList, so both read the same rows. Employee numbers are
 * checked and named over QueryConnection. Only the waiting list from Button2Click carries queue
 * numbers, so deletion works there, and it ends by reloading that list.
 */
#include "messaging/CYS030.h"

#include "common/Messages.h"
#include "common/Shell.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "messaging/SmsExport.h"
#include "notices/SmsTran.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridColumn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

using framework::make;
using framework::runAction;

namespace
{

// Price per delivered message for the amount field: 10 delivered rows show 170.
constexpr int CostPerMessage = 17;

// The staff of the picker and of 파트별집계: settings of the program's ini
// file, section [CYS030], with the resort's values as defaults.
QString screenSetting(const QString &key, const QString &fallback)
{
    // Keys are read from the [CYS030] section, e.g. 'CYS030/Department'; a missing key yields the
    // fallback.
    const QSettings ini(ProgramIniPath(), QSettings::IniFormat);
    return ini.value(QStringLiteral("CYS030/") + key, fallback).toString();
}

QStringList groupEmployees()
{
    const QString list = screenSetting(QStringLiteral("GroupEmployees"), QStringLiteral("D0001,R1001,R1002"));
    QStringList out;
    // Pieces are trimmed; 'D0001,,R1001' gives two employees, and an empty setting gives none,
    // which Button4Click treats as nothing to list.
    for (const QString &e : list.split(u',', Qt::SkipEmptyParts))
        out << e.trimmed();
    return out;
}

// "yyyy-mm-dd 00:00:00" of a day: the queue keeps its send times as text.
QString dayStart(const QDate &day)
{
    // Midnight of the day, so a 'to' of the next day's midnight closes a whole day.
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

} // namespace

// Which rows an inquiry reads: by employee or by group, and by period or
// still waiting for their send time.
struct TfrmCYS030::Filter {
    QStringList employees;
    QString from, to; // period bounds, inclusive
    QString after;    // waiting rows: send time after this
    bool valid = true;

    QString where() const
    {
        QStringList names;
        // One numbered placeholder per employee, :E0, :E1 and so on; bind uses the same names in
        // the same order. An empty list is marked invalid by Button4Click, so its 'IN ()' never
        // runs.
        for (int i = 0; i < employees.size(); ++i)
            names << QStringLiteral(":E%1").arg(i);
        QString text = QStringLiteral(" WHERE TR_ID IN (") + names.join(QStringLiteral(", ")) + u')';
        // BETWEEN includes both ends, so a row stamped exactly at the end day's midnight is
        // counted too.
        text += after.isEmpty() ? QStringLiteral(" AND TR_SENDDATE BETWEEN :ToDay AND :EndDay")
                                : QStringLiteral(" AND TR_SENDDATE > :Now");
        return text;
    }
    void bind(db::Query &q) const
    {
        for (int i = 0; i < employees.size(); ++i)
            q.setParam(QStringLiteral("E%1").arg(i), employees.at(i));
        // Binds only the parameters that the chosen where() text names.
        if (after.isEmpty()) {
            q.setParam(QStringLiteral("ToDay"), from);
            q.setParam(QStringLiteral("EndDay"), to);
        } else {
            q.setParam(QStringLiteral("Now"), after);
        }
    }
};

TfrmCYS030::TfrmCYS030(QWidget *parent) : TfrmZZI000(parent)
{
    setObjectName(QStringLiteral("frmCYS030"));
    setWindowTitle(QStringLiteral("문자 전송 결과"));
    setWindowState(windowState() | Qt::WindowMaximized);

    auto *main = new QVBoxLayout(panMain);
    auto *top = new QHBoxLayout;
    main->addLayout(top);

    auto *user = new QWidget(panMain);
    framework::FormBuilder(user)
        .field(QStringLiteral("사용자"), cb_usrNo = make<QComboBox>(user, "cb_usrNo"))
        .add(ed_usrName = make<widgets::Edit>(user, "ed_usrName"));
    // Editable: the inquiries use currentText, so a number typed without choosing from the list is
    // queried too.
    cb_usrNo->setEditable(true);
    ed_usrName->setReadOnly(true);
    top->addWidget(user);

    auto *period = new QGroupBox(QStringLiteral("검색 기간"), panMain);
    auto *periodLayout = new QGridLayout(period);
    periodLayout->addWidget(
        rbtn_between = framework::makeCaptioned<QRadioButton>(period, "rbtn_between", QStringLiteral("사용기간 검색")),
        0, 0);
    periodLayout->addWidget(
        rbtn_today = framework::makeCaptioned<QRadioButton>(period, "rbtn_today", QStringLiteral("당일 검색")), 0, 1);
    periodLayout->addWidget(
        rbtn_1month = framework::makeCaptioned<QRadioButton>(period, "rbtn_1month", QStringLiteral("1 개월 전")), 0, 2);
    periodLayout->addWidget(
        rbtn_3month = framework::makeCaptioned<QRadioButton>(period, "rbtn_3month", QStringLiteral("3 개월 전")), 0, 3);
    periodLayout->addWidget(
        rbtn_6month = framework::makeCaptioned<QRadioButton>(period, "rbtn_6month", QStringLiteral("6 개월 전")), 0, 4);
    periodLayout->addWidget(dtp_from = make<QDateEdit>(period, "dtp_from"), 1, 0, 1, 2);
    periodLayout->addWidget(dtp_to = make<QDateEdit>(period, "dtp_to"), 1, 2, 1, 2);
    rbtn_between->setChecked(true);
    for (QDateEdit *d : {dtp_from, dtp_to}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    top->addWidget(period);

    auto *kind = new QGroupBox(QStringLiteral("Rezod UMS"), panMain);
    auto *kindLayout = new QVBoxLayout(kind);
    kindLayout->addWidget(
        rbtn_sms = framework::makeCaptioned<QRadioButton>(kind, "rbtn_sms", QStringLiteral("문자 전송 결과")));
    kindLayout->addWidget(
        rbtn_fax = framework::makeCaptioned<QRadioButton>(kind, "rbtn_fax", QStringLiteral("팩스 전송 결과")));
    kindLayout->addWidget(
        rbtn_tms = framework::makeCaptioned<QRadioButton>(kind, "rbtn_tms", QStringLiteral("음성 전송 결과")));
    rbtn_sms->setChecked(true);
    // Only the SMS result can be chosen; fax and voice are shown but disabled.
    rbtn_fax->setEnabled(false);
    rbtn_tms->setEnabled(false);
    top->addWidget(kind);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(btn_rslt = framework::makeCaptioned<QPushButton>(panMain, "btn_rslt", QStringLiteral("검색")));
    buttons->addWidget(Button2 =
                           framework::makeCaptioned<QPushButton>(panMain, "Button2", QStringLiteral("예약상황조회")));
    buttons->addWidget(Button4 =
                           framework::makeCaptioned<QPushButton>(panMain, "Button4", QStringLiteral("파트별집계")));
    buttons->addWidget(bbtExcel =
                           framework::makeCaptioned<QPushButton>(panMain, "bbtExcel", QStringLiteral("To Excel")));
    top->addLayout(buttons);
    top->addStretch();

    auto *totals = new QWidget(panMain);
    framework::FormBuilder(totals)
        .field(QStringLiteral("총 건수"), ed_totalcnt = make<widgets::Edit>(totals, "ed_totalcnt"))
        .field(QStringLiteral("대기중"), ed_delaycnt = make<widgets::Edit>(totals, "ed_delaycnt"))
        .field(QStringLiteral("수신 대기"), ed_waitcnt = make<widgets::Edit>(totals, "ed_waitcnt"))
        .field(QStringLiteral("수신 완료"), ed_revcnt = make<widgets::Edit>(totals, "ed_revcnt"))
        .field(QStringLiteral("총액수"), ed_sumsms = make<widgets::Edit>(totals, "ed_sumsms"))
        .add(new QLabel(QStringLiteral("원"), totals))
        .add(CheckBox1 = framework::makeCaptioned<QCheckBox>(totals, "CheckBox1", QStringLiteral("전체 선택/해제")))
        .add(Button5 = framework::makeCaptioned<QPushButton>(totals, "Button5", QStringLiteral("삭제")))
        .stretch();
    for (widgets::Edit *e : {ed_totalcnt, ed_delaycnt, ed_waitcnt, ed_revcnt, ed_sumsms}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
    }
    // Key presses in the amount field reach eventFilter, which reformats it.
    ed_sumsms->installEventFilter(this);
    main->addWidget(totals);

    RealGrid1 = make<widgets::Grid>(panMain, "RealGrid1");
    RealGrid1Cols = widgets::TypedGrid<Column>(RealGrid1);
    // Column order must match the value order fillList builds: tick, recipient, phone, send time,
    // message, result, sender, queue number.
    RealGrid1->setColumns({
        {.title = QStringLiteral("선택/해제"),
         .fieldName = QStringLiteral("CHECK_YN"),
         .width = 60,
         .alignment = Qt::AlignCenter,
         .visible = false,
         .checkColumn = true,
         .defaultValue = QStringLiteral("N")},
        {.title = QStringLiteral("받는사람"), .fieldName = QStringLiteral("TR_ETC2"), .width = 100, .readOnly = true},
        {.title = QStringLiteral("수신번호"), .fieldName = QStringLiteral("TR_PHONE"), .width = 110, .readOnly = true},
        {.title = QStringLiteral("보낸시간"),
         .fieldName = QStringLiteral("TR_SENDDATE"),
         .width = 140,
         .readOnly = true},
        {.title = QStringLiteral("메세지"), .fieldName = QStringLiteral("TR_MSG"), .width = 300, .readOnly = true},
        {.title = QStringLiteral("전송결과"), .fieldName = QStringLiteral("RESULT"), .width = 160, .readOnly = true},
        {.title = QStringLiteral("보낸사람"), .fieldName = QStringLiteral("SENDER"), .width = 80, .readOnly = true},
        framework::hiddenColumn("tr_id", "TR_NUM", true, 60),
    });
    // Editable so the tick column can be set; the other visible columns are read-only.
    RealGrid1->setEditable(true);
    main->addWidget(RealGrid1, 1);

    auto wire = [this](QAbstractButton *sender, void (TfrmCYS030::*handler)()) {
        connect(sender, &QAbstractButton::clicked, this,
                [this, handler] { runAction([this, handler] { (this->*handler)(); }); });
    };
    wire(btn_rslt, &TfrmCYS030::btn_rsltClick);
    wire(Button2, &TfrmCYS030::Button2Click);
    wire(Button4, &TfrmCYS030::Button4Click);
    wire(Button5, &TfrmCYS030::Button5Click);
    wire(bbtExcel, &TfrmCYS030::bbtExcelClick);
    wire(CheckBox1, &TfrmCYS030::CheckBox1Click);
    connect(cb_usrNo, &QComboBox::activated, this, [this] { runAction([this] { cb_usrNoSelect(); }); });
}

void TfrmCYS030::FormShow()
{
    TfrmZZI000::FormShow();
    // Refilled on each show, so the list follows the department's current staff.
    cb_usrNo->clear();
    dtp_from->setDate(QDate::currentDate());
    dtp_to->setDate(QDate::currentDate());
    db::Database &main = QueryConnection();
    // Employees of the configured department, default '0121', whose stay code is not '02', whose
    // department has a QA160MS_DATE row covering today, and whose duty code is listed under
    // ZX010MS head 'Q008'.
    db::Query q(
        main,
        QStringLiteral(
            "SELECT A.EMP_NO FROM QA010MS A, QA160MS_DATE B, (SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = "
            "'Q008') C "
            "WHERE A.EMP_STAY_CODE <> '02' AND B.BGN_DATE <= :Today AND B.END_DATE >= :Today "
            "AND A.EMP_AFF_DEPT_CODE = B.DEPT_CODE AND A.EMP_AFF_DEPT_CODE = :Dept AND C.DETAIL = A.EMP_DUTY_CODE "
            "ORDER BY A.EMP_NO"));
    q.setParam(QStringLiteral("Today"), main.serverToday());
    q.setParam(QStringLiteral("Dept"), screenSetting(QStringLiteral("Department"), QStringLiteral("0121")));
    for (q.open(); !q.eof(); q.next())
        cb_usrNo->addItem(q.asString(0));
    // Selecting the first entry emits no activated signal, so its name stays blank until the user
    // picks an entry.
    if (cb_usrNo->count() > 0) cb_usrNo->setCurrentIndex(0);
}

bool TfrmCYS030::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the key before the edit does, so the reformatting works on the text from
    // before this key.
    if (watched == ed_sumsms && event->type() == QEvent::KeyPress) runAction([this] { ed_sumsmsKeyPress(); });
    return TfrmZZI000::eventFilter(watched, event);
}

void TfrmCYS030::cb_usrNoSelect()
{
    db::Query q(QueryConnection(), QStringLiteral("SELECT EMP_NAME FROM ZA010MS WHERE EMP_NO = :code"));
    q.setParam(QStringLiteral("code"), cb_usrNo->currentText().trimmed());
    q.open();
    ed_usrName->setText(q.eof() ? QString() : q.asString(0));
}

void TfrmCYS030::ed_sumsmsKeyPress()
{
    // Nothing inquired yet: there is no amount to format.
    bool ok = false;
    // Commas are stripped before parsing, so '1,700' reads as 1700 and is written back as '1,700'.
    const qint64 amount = ed_sumsms->text().remove(u',').toLongLong(&ok);
    if (ok) ed_sumsms->setText(widgets::formatThousands(amount));
}

void TfrmCYS030::periodOf(QString &from, QString &to) const
{
    const QDate today = QDate::currentDate();
    const QDate picked = dtp_from->date();
    QDate start = picked;
    QDate end = picked.addDays(1);
    // Today ignores the picker; the month choices reach 30, 90 or 180 days back from the picked
    // day; the period choice covers just the picked day. Example: 1 month from day D runs from
    // D−30 at midnight to D+1 at midnight.
    if (rbtn_today->isChecked()) {
        start = today;
        end = today.addDays(1);
    } else if (rbtn_1month->isChecked()) {
        start = picked.addDays(-30);
    } else if (rbtn_3month->isChecked()) {
        start = picked.addDays(-90);
    } else if (rbtn_6month->isChecked()) {
        start = picked.addDays(-180);
    }
    from = dayStart(start);
    to = dayStart(end);
}

TfrmCYS030::Filter TfrmCYS030::employeeFilter(bool waitingOnly)
{
    Filter filter;
    const QString employee = cb_usrNo->currentText().trimmed();
    // Rows of a number that is no employee are not counted (the join to the
    // employee table of the main database).
    db::Query known(QueryConnection(), QStringLiteral("SELECT COUNT(*) AS N FROM ZA010MS WHERE EMP_NO = :UsrID"));
    known.setParam(QStringLiteral("UsrID"), employee);
    known.open();
    // An unknown employee number makes the filter invalid, so the totals show zeros and the list
    // stays empty.
    filter.valid = known.asInt(QStringLiteral("N")) > 0;
    filter.employees = {employee};
    // The waiting list starts from the messaging server's clock, not the workstation's.
    if (waitingOnly)
        filter.after = MessagingConnection().serverNow();
    else
        periodOf(filter.from, filter.to);
    return filter;
}

void TfrmCYS030::fillTotals(const Filter &filter)
{
    qint64 total = 0, queued = 0, handed = 0, answered = 0, delivered = 0;
    if (filter.valid) {
        // Counts by TR_SENDSTAT '0', '1' and '2'; delivered rows are the '2' rows whose result
        // status is '6' or '06', both spellings counted.
        db::Query q(
            MessagingConnection(),
            QStringLiteral(
                "SELECT COUNT(*) AS CNT, "
                "SUM(CASE WHEN TR_SENDSTAT = '0' THEN 1 ELSE 0 END) AS QUEUED, "
                "SUM(CASE WHEN TR_SENDSTAT = '1' THEN 1 ELSE 0 END) AS HANDED, "
                "SUM(CASE WHEN TR_SENDSTAT = '2' THEN 1 ELSE 0 END) AS ANSWERED, "
                "SUM(CASE WHEN TR_SENDSTAT = '2' AND TR_RSLTSTAT IN ('6', '06') THEN 1 ELSE 0 END) AS DELIVERED "
                "FROM SC_TRAN") +
                filter.where());
        filter.bind(q);
        q.open();
        total = q.asInt(QStringLiteral("CNT"));
        queued = q.asInt(QStringLiteral("QUEUED"));
        handed = q.asInt(QStringLiteral("HANDED"));
        answered = q.asInt(QStringLiteral("ANSWERED"));
        delivered = q.asInt(QStringLiteral("DELIVERED"));
    }
    // Written unformatted; thousands separators appear only after a key press in the field.
    ed_sumsms->setText(QString::number(delivered * CostPerMessage));
    ed_totalcnt->setText(QString::number(total));
    ed_delaycnt->setText(QString::number(queued));
    ed_waitcnt->setText(QString::number(handed));
    ed_revcnt->setText(QString::number(answered));
}

void TfrmCYS030::fillList(const Filter &filter, int messageChars, bool withSender, bool withResult, bool withNumber)
{
    // Cleared first, so an invalid filter leaves an empty grid.
    RealGrid1->clear();
    if (!filter.valid) return;
    // Sender names are cached per fill, so each employee number is looked up once however many
    // rows it sent.
    QHash<QString, QString> names;
    db::Query q(
        MessagingConnection(),
        QStringLiteral("SELECT TR_NUM, TR_ETC2, TR_PHONE, TR_SENDDATE, TR_MSG, TR_RSLTSTAT, TR_ID FROM SC_TRAN") +
            filter.where() + QStringLiteral(" ORDER BY TR_SENDDATE, TR_NUM"));
    filter.bind(q);
    db::Query name(QueryConnection(), QStringLiteral("SELECT EMP_NAME FROM ZA010MS WHERE EMP_NO = :EMP"));
    QList<QVariantList> rows;
    for (q.open(); !q.eof(); q.next()) {
        const QString sender = q.asString(QStringLiteral("TR_ID"));
        if (withSender && !names.contains(sender)) {
            name.setParam(QStringLiteral("EMP"), sender);
            name.open();
            names.insert(sender, name.eof() ? QString() : name.asString(0));
            // Closed so the next sender's parameter can be set and the query reopened.
            name.close();
        }
        // The message is cut to messageChars characters; result, sender and queue number are
        // filled only when asked, empty otherwise.
        rows.push_back({QStringLiteral("N"), q.asString(QStringLiteral("TR_ETC2")),
                        q.asString(QStringLiteral("TR_PHONE")), q.asString(QStringLiteral("TR_SENDDATE")),
                        q.asString(QStringLiteral("TR_MSG")).left(messageChars),
                        withResult ? notices::SendResultText(q.asString(QStringLiteral("TR_RSLTSTAT"))) : QString(),
                        withSender ? names.value(sender) : QString(),
                        withNumber ? q.asString(QStringLiteral("TR_NUM")) : QString()});
    }
    RealGrid1->setRows(rows);
}

void TfrmCYS030::btn_rsltClick()
{
    // Period list: tick column hidden, 20 message characters, results shown, no senders or queue
    // numbers.
    RealGrid1Cols.setColumnVisible(Column::ColTick, false);
    const Filter filter = employeeFilter(false);
    fillTotals(filter);
    fillList(filter, 20, false, true, false);
}

void TfrmCYS030::Button2Click()
{
    // Waiting list: tick column shown, rows sent after now, with senders and the queue numbers
    // deletion needs.
    RealGrid1Cols.setColumnVisible(Column::ColTick, true);
    const Filter filter = employeeFilter(true);
    fillTotals(filter);
    fillList(filter, 20, true, false, true);
}

void TfrmCYS030::Button4Click()
{
    RealGrid1Cols.setColumnVisible(Column::ColTick, false);
    Filter filter;
    // Group totals over the configured list and the chosen period, with 100 message characters,
    // senders and results; no employee check is made here.
    filter.employees = groupEmployees();
    filter.valid = !filter.employees.isEmpty();
    periodOf(filter.from, filter.to);
    fillTotals(filter);
    fillList(filter, 100, true, true, false);
}

void TfrmCYS030::Button5Click()
{
    // Commits the grid's pending edit, so a tick just set counts.
    RealGrid1->post();
    int ticked = 0;
    for (int r = 0; r < RealGrid1->rowCount(); ++r)
        ticked += RealGrid1Cols.text(r, Column::ColTick) == QLatin1String("Y") ? 1 : 0;
    if (!AskYesNo(QString::number(ticked) + QStringLiteral(" 건을 삭제하시겠습니까?"))) return;
    // Only rows the agent has not taken yet can be withdrawn; the count says
    // what was deleted, not what was ticked (the lists without row numbers
    // delete nothing).
    db::Query del(MessagingConnection(),
                  QStringLiteral("DELETE FROM SC_TRAN WHERE TR_NUM = :CODE AND TR_SENDSTAT = '0'"));
    int deleted = 0;
    for (int r = 0; r < RealGrid1->rowCount(); ++r) {
        const QString number = RealGrid1Cols.text(r, Column::ColTranNo);
        if (RealGrid1Cols.text(r, Column::ColTick) != QLatin1String("Y") || number.isEmpty()) continue;
        // Each ticked row with a queue number is deleted by that number, and execSql's result is
        // added to the count.
        del.setParam(QStringLiteral("CODE"), number.toLongLong());
        deleted += del.execSql();
    }
    ShowInfo(QString::number(deleted) + QStringLiteral(" 건 삭제되었습니다"));
    // The waiting list is reloaded whichever list the deletion started from.
    RealGrid1->clear();
    Button2Click();
}

void TfrmCYS030::CheckBox1Click()
{
    // Sets every row's tick, whether or not the tick column is visible.
    const QString tick = CheckBox1->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    for (int r = 0; r < RealGrid1->rowCount(); ++r)
        RealGrid1Cols.setValue(r, Column::ColTick, tick);
}

void TfrmCYS030::bbtExcelClick()
{
    messaging::ExportSmsGrid(*this, *RealGrid1, QStringLiteral("CYS030"));
}
