#include "platform/db/Database.h"
#include "platform/db/StoredProc.h"
#include "server/Numbers.h"
#include "server/procedures/BookingMoney.h"
#include "server/procedures/Members.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <QDate>

#include <algorithm>

namespace server::procedures
{
namespace
{

const QString RefundLevel = QStringLiteral("55");

// The record's columns: statement parameter <- procedure parameter, as text.
const QList<std::pair<QString, QString>> &textColumns()
{
    static const QList<std::pair<QString, QString>> columns = {
        {QStringLiteral("IPGUM_INFO"), QStringLiteral("AIPGUM_INFO")},
        {QStringLiteral("APP_DATE"), QStringLiteral("AAPP_DATE")},
        {QStringLiteral("ACCEPT_DATE"), QStringLiteral("AACCEPT_DATE")},
        {QStringLiteral("ACCEPT_EMP_NO"), QStringLiteral("AACCEPT_EMP_NO")},
        {QStringLiteral("ACCEPT_REMARKS"), QStringLiteral("AACCEPT_REMARKS")},
        {QStringLiteral("BANK_CODE"), QStringLiteral("ABANK_CODE")},
        {QStringLiteral("ACCT_NO"), QStringLiteral("AACCT_NO")},
        {QStringLiteral("DEPOSITOR"), QStringLiteral("ADEPOSITOR")},
        {QStringLiteral("REFUND_DATE"), QStringLiteral("AREFUND_DATE")},
        {QStringLiteral("REFUND_REMARKS"), QStringLiteral("AREFUND_REMARKS")},
        {QStringLiteral("SMS_GUBUN"), QStringLiteral("ASMS_GUBUN")},
        {QStringLiteral("EMP"), QStringLiteral("AU_EMP_NO")},
        {QStringLiteral("IP"), QStringLiteral("AU_IP")}};
    return columns;
}

const QStringList &amountParams()
{
    static const QStringList names = {QStringLiteral("ARSV_AMT"), QStringLiteral("APENALTY_AMT"),
                                      QStringLiteral("AUSE_AMT")};
    return names;
}

QString refundsYn(const QString &value)
{
    return value.trimmed() == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N");
}

// An amount as a grid cell holds it: thousands separators allowed, empty is 0.
qint64 amountOf(const db::ProcCall &call, const QString &param)
{
    QString t = call.in(param).trimmed();
    t.remove(u',');
    if (t.isEmpty()) return 0;
    bool ok = false;
    const qint64 value = t.toLongLong(&ok);
    if (!ok) call.raise(QStringLiteral("금액을 확인하십시오."));
    return value;
}

QString levelOf(const db::ProcCall &call, const QString &empNo)
{
    db::Query q = call.query(
        QStringLiteral("SELECT PROJECT_LEVEL FROM ZA130MS WHERE EMP_NO = :EMP_NO AND PROJECT_ID = 'NUVE_C'"));
    q.setParam(QStringLiteral("EMP_NO"), empNo);
    q.open();
    return q.eof() ? QString() : q.asString(QStringLiteral("PROJECT_LEVEL")).trimmed();
}

// The refund the record stores: the request side's is what the deposit
// leaves after the penalty and what was used; the desk confirms the amount it
// gives. Neither is ever below zero.
qint64 refundOf(const db::ProcCall &call, bool refundDesk)
{
    const qint64 refund = refundDesk ? amountOf(call, QStringLiteral("AREFUND_AMT"))
                                     : amountOf(call, QStringLiteral("ARSV_AMT")) -
                                           amountOf(call, QStringLiteral("APENALTY_AMT")) -
                                           amountOf(call, QStringLiteral("AUSE_AMT"));
    if (refund < 0) call.raise(QStringLiteral("환불금이 0원보다 적습니다. 금액을 확인하십시오."));
    return refund;
}

// A refund gives back what a cancelled (or no-show) booking received, no
// more than its received penalty rows and its other records leave, whatever
// deposit and penalty the clerk typed. The booking is locked first, so two
// desks cannot both spend what is left.
void refuseRefundBeyondReceived(const db::ProcCall &call, const QString &rsvNo, qint64 key, qint64 refund)
{
    lockBooking(call, rsvNo);
    if (refund <= 0) return;
    if (!bookingCancelled(call, rsvNo))
        call.raise(QStringLiteral("취소되지 않은 예약입니다. 환불(%1)은 취소 또는 노쇼된 예약만 할 수 있습니다.")
                       .arg(wonText(refund)));
    const BookingMoney money = bookingMoney(call, rsvNo, key);
    if (refund <= money.refundable()) return;
    call.raise(QStringLiteral("환불금(%1)이 환불 가능 금액(%2)보다 많습니다. (받은 예약금 %3 - 받은 위약금 %4 - "
                              "이미 환불(신청)한 금액 %5)")
                   .arg(wonText(refund), wonText(std::max<qint64>(money.refundable(), 0)), wonText(money.received),
                        wonText(money.penalties), wonText(money.refunded)));
}

void bindRecord(db::Query &q, db::ProcCall &call, qint64 refund, const QString &refundEmpNo, const QString &now)
{
    for (const auto &[column, param] : textColumns())
        q.setParam(column, call.in(param).trimmed());
    for (const QString &param : amountParams())
        q.setParam(param.mid(1), amountOf(call, param));
    q.setParam(QStringLiteral("REFUND_AMT"), refund);
    q.setParam(QStringLiteral("ACCEPT_YN"), refundsYn(call.in(QStringLiteral("AACCEPT_YN"))));
    q.setParam(QStringLiteral("REFUND_YN"), refundsYn(call.in(QStringLiteral("AREFUND_YN"))));
    q.setParam(QStringLiteral("REFUND_EMP_NO"), refundEmpNo);
    q.setParam(QStringLiteral("IPGUM_PHONE"),
               encipherPersonal(call.db(), call.in(QStringLiteral("AIPGUM_PHONE")).trimmed()));
    q.setParam(QStringLiteral("NOW"), now);
}

// One penalty and refund record: "2" adds it under a new key, "1" changes it.
// Confirming a refund (REFUND_YN "Y") is the refund desk's alone (level "55"),
// whatever the client shows; a confirmed record stays as the desk left it for
// everybody else; no refund goes beyond what the booking received. The key
// comes back in AKEY_SEQ. Failures raise: the grid save reads no result.
void refundSave(db::ProcCall &call)
{
    const QString status = call.in(QStringLiteral("AEDITSTATUS")).trimmed();
    const QString rsvNo = call.in(QStringLiteral("ARSV_NO")).trimmed();
    const QString empNo = call.in(QStringLiteral("AU_EMP_NO")).trimmed();
    const QString appDate = call.in(QStringLiteral("AAPP_DATE")).trimmed();
    if (status != QLatin1String("1") && status != QLatin1String("2"))
        call.raise(QStringLiteral("처리구분을 확인하십시오."));
    if (!reservationExists(call, rsvNo)) call.raise(QStringLiteral("예약번호를 확인하십시오."));
    if (!QDate::fromString(appDate, QStringLiteral("yyyyMMdd")).isValid())
        call.raise(QStringLiteral("발생일자를 확인하십시오."));

    const bool refundDesk = levelOf(call, empNo) == RefundLevel;
    const bool confirming = refundsYn(call.in(QStringLiteral("AREFUND_YN"))) == QLatin1String("Y");
    const QString now = call.db().serverNow();
    qint64 key = call.inInt(QStringLiteral("AKEY_SEQ"));

    if (confirming && !refundDesk) call.raise(QStringLiteral("환불확정 권한이 없습니다."));
    const qint64 refund = refundOf(call, refundDesk);
    refuseRefundBeyondReceived(call, rsvNo, status == QLatin1String("1") ? key : 0, refund);
    if (status == QLatin1String("2")) {
        key = server::nextKey(call.db(), {QStringLiteral("CB020MS"), QStringLiteral("KEY_SEQ")});
        db::Query add = call.query(QStringLiteral(
            "INSERT INTO CB020MS (KEY_SEQ, RSV_NO, IPGUM_INFO, APP_DATE, RSV_AMT, PENALTY_AMT, USE_AMT, ACCEPT_YN, "
            "ACCEPT_DATE, ACCEPT_EMP_NO, ACCEPT_REMARKS, BANK_CODE, ACCT_NO, DEPOSITOR, IPGUM_PHONE, REFUND_AMT, "
            "REFUND_YN, REFUND_DATE, REFUND_EMP_NO, REFUND_REMARKS, SMS_GUBUN, I_EMP_NO, I_DATE, I_IP, U_EMP_NO, "
            "U_DATE, U_IP) VALUES (:KEY_SEQ, :RSV_NO, :IPGUM_INFO, :APP_DATE, :RSV_AMT, :PENALTY_AMT, :USE_AMT, "
            ":ACCEPT_YN, :ACCEPT_DATE, :ACCEPT_EMP_NO, :ACCEPT_REMARKS, :BANK_CODE, :ACCT_NO, :DEPOSITOR, "
            ":IPGUM_PHONE, :REFUND_AMT, :REFUND_YN, :REFUND_DATE, :REFUND_EMP_NO, :REFUND_REMARKS, :SMS_GUBUN, "
            ":EMP, :NOW, :IP, :EMP, :NOW, :IP)"));
        add.setParam(QStringLiteral("KEY_SEQ"), key);
        add.setParam(QStringLiteral("RSV_NO"), rsvNo);
        bindRecord(add, call, refund, confirming ? empNo : QString(), now);
        add.execSql();
    } else {
        // Checked and written in one statement: a record confirmed meanwhile
        // on another workstation is not overwritten by the request side.
        db::Query upd = call.query(
            QStringLiteral("UPDATE CB020MS SET IPGUM_INFO = :IPGUM_INFO, APP_DATE = :APP_DATE, RSV_AMT = :RSV_AMT, "
                           "PENALTY_AMT = :PENALTY_AMT, USE_AMT = :USE_AMT, ACCEPT_YN = :ACCEPT_YN, "
                           "ACCEPT_DATE = :ACCEPT_DATE, ACCEPT_EMP_NO = :ACCEPT_EMP_NO, "
                           "ACCEPT_REMARKS = :ACCEPT_REMARKS, BANK_CODE = :BANK_CODE, ACCT_NO = :ACCT_NO, "
                           "DEPOSITOR = :DEPOSITOR, IPGUM_PHONE = :IPGUM_PHONE, REFUND_AMT = :REFUND_AMT, "
                           "REFUND_YN = :REFUND_YN, REFUND_DATE = :REFUND_DATE, "
                           "REFUND_EMP_NO = CASE WHEN REFUND_YN = 'Y' AND CAST(:KEEP_EMP AS VARCHAR(1)) = 'Y' "
                           "THEN REFUND_EMP_NO ELSE :REFUND_EMP_NO END, REFUND_REMARKS = :REFUND_REMARKS, "
                           "SMS_GUBUN = :SMS_GUBUN, "
                           "U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
                           "WHERE KEY_SEQ = :KEY_SEQ AND RSV_NO = :RSV_NO%1")
                .arg(refundDesk ? QString() : QStringLiteral(" AND REFUND_YN <> 'Y'")));
        upd.setParam(QStringLiteral("KEY_SEQ"), key);
        upd.setParam(QStringLiteral("RSV_NO"), rsvNo);
        bindRecord(upd, call, refund, confirming ? empNo : QString(), now);
        // A confirmation saved again keeps who confirmed it first.
        upd.setParam(QStringLiteral("KEEP_EMP"), confirming ? QStringLiteral("Y") : QStringLiteral("N"));
        if (upd.execSql() == 0) {
            call.raise(refundDesk ? QStringLiteral("자료가 없습니다.")
                                  : QStringLiteral("환불확정된 자료는 변경하실수 없습니다."));
        }
    }
    call.out(QStringLiteral("AKEY_SEQ"), QString::number(key));
}

// Same body as fn_da030ms_01 of the PostgreSQL schema: a stay's charges
// from the day before its check-in to its check-out day.
QVariant stayCharges(const QVariantList &args)
{
    const QDate checkin = QDate::fromString(args.value(3).toString(), QStringLiteral("yyyyMMdd"));
    if (!checkin.isValid()) return qint64(0);
    const auto rows = db::sqlFunctionRows(
        "SELECT COALESCE(SUM(UNIT_AMT), 0) FROM DA030MS WHERE UPJANG_CODE = ? AND MANAGE_NO = ? AND RSV_NO = ? "
        "AND TASK_DATE >= ? AND TASK_DATE <= ?",
        {args.value(0).toString(), args.value(1).toString(), args.value(2).toString(),
         checkin.addDays(-1).toString(QStringLiteral("yyyyMMdd")), args.value(4).toString()});
    return rows.value(0).value(0).toLongLong();
}

} // namespace

void registerRefunds()
{
    // The in-house guest list's room charges.
    db::registerSqlFunction({QStringLiteral("FN_DA030MS_01"), 5, &stayCharges});

    db::procedures::add(
        {QStringLiteral("PR_CBI020_01"),
         inOutputs({QStringLiteral("AKEY_SEQ")}) +
             inputs(
                 {QStringLiteral("ARSV_NO"),         QStringLiteral("AIPGUM_INFO"),  QStringLiteral("AAPP_DATE"),
                  QStringLiteral("ARSV_AMT"),        QStringLiteral("APENALTY_AMT"), QStringLiteral("AUSE_AMT"),
                  QStringLiteral("AACCEPT_YN"),      QStringLiteral("AACCEPT_DATE"), QStringLiteral("AACCEPT_EMP_NO"),
                  QStringLiteral("AACCEPT_REMARKS"), QStringLiteral("ABANK_CODE"),   QStringLiteral("AACCT_NO"),
                  QStringLiteral("ADEPOSITOR"),      QStringLiteral("AIPGUM_PHONE"), QStringLiteral("AREFUND_AMT"),
                  QStringLiteral("AREFUND_YN"),      QStringLiteral("AREFUND_DATE"), QStringLiteral("AREFUND_EMP_NO"),
                  QStringLiteral("AREFUND_REMARKS"), QStringLiteral("ASMS_GUBUN")}) +
             auditInputs() + editStatusInput(),
         refundSave,
         {QStringLiteral("CB020MS")}});
}

} // namespace server::procedures
