#include "platform/db/StoredProc.h"
#include "server/Numbers.h"
#include "server/procedures/BookingMoney.h"
#include "server/procedures/DepositChecks.h"
#include "server/procedures/Members.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <QDate>

namespace server::procedures
{
namespace
{

// Same body as fn_cbi010_01 of the PostgreSQL schema.
QVariant amountWithCommas(const QVariantList &args)
{
    if (args.value(0).isNull()) return {};
    const qint64 value = args.value(0).toLongLong();
    QString digits = QString::number(value < 0 ? -value : value);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    return value < 0 ? QStringLiteral("-") + digits : digits;
}

// A register row: "2" adds it under a key from the allocator, "1" changes
// it. A used deposit (moved onto a folio) keeps what it was used with: only
// its remarks change, and a change of anything else is refused. A row read
// before another desk changed it (AREAD_U_DATE, its last change as read) is
// refused but for remarks alone, so nothing the other desk stored is put
// back. The key comes back in AKEY_SEQ.
void registerSave(db::ProcCall &call)
{
    const QString status = call.in(QStringLiteral("AEDITSTATUS"));
    const QString rsvNo = call.in(QStringLiteral("ARSV_NO")).trimmed();
    const QString appDate = call.in(QStringLiteral("AAPP_DATE")).trimmed();
    QString amountText = call.in(QStringLiteral("ARSV_AMT")).trimmed();
    amountText.remove(u',');
    bool ok = true;
    const qint64 rsvAmt = amountText.isEmpty() ? 0 : amountText.toLongLong(&ok);
    if (!ok) call.raise(QStringLiteral("예약금을 확인하십시오."));
    if (!isDate8(appDate)) call.raise(QStringLiteral("입금일자를 확인하십시오."));
    if (call.in(QStringLiteral("AIPGUM_NAME")).trimmed().isEmpty())
        call.raise(QStringLiteral("입금자를 확인하십시오."));
    if (call.in(QStringLiteral("APAY_CODE")).trimmed().isEmpty())
        call.raise(QStringLiteral("입금방법을 확인하십시오."));
    if (!rsvNo.isEmpty()) {
        db::Query q =
            call.query(QStringLiteral("SELECT COUNT(*) AS N FROM (SELECT RSV_NO FROM CA010MS WHERE RSV_NO = "
                                      ":RSV_NO UNION ALL SELECT RSV_NO FROM CA020MS WHERE RSV_NO = :RSV_NO) R"));
        q.setParam(QStringLiteral("RSV_NO"), rsvNo);
        q.open();
        if (q.asInt(QStringLiteral("N")) == 0) call.raise(QStringLiteral("예약번호를 확인하십시오."));
    }
    const QString taskDate = call.in(QStringLiteral("ATASK_DATE")).trimmed();
    if (!taskDate.isEmpty() && !isDate8(taskDate)) call.raise(QStringLiteral("등록일자를 확인하십시오."));

    if (call.in(QStringLiteral("APAY_CODE")).trimmed() == QLatin1String("213"))
        refuseOversizedPenalty(call, rsvNo, status == QLatin1String("1") ? call.inInt(QStringLiteral("AKEY_SEQ")) : 0,
                               rsvAmt);
    const bool paid = call.in(QStringLiteral("AIPGUM_YN")) == QLatin1String("Y");
    const QString emp = call.in(QStringLiteral("AU_EMP_NO"));
    QString confirmedBy = call.in(QStringLiteral("AIPGUM_EMP_NO")).trimmed();
    if (!paid)
        confirmedBy.clear();
    else if (confirmedBy.isEmpty())
        confirmedBy = emp;

    const auto bind = [&](db::Query &q) {
        // A deposit not yet tied to a reservation keeps an empty number.
        q.setParam(QStringLiteral("RSV_NO"), rsvNo.isEmpty() ? QStringLiteral("") : rsvNo);
        q.setParam(QStringLiteral("APP_DATE"), appDate);
        q.setParam(QStringLiteral("PAY_CODE"), call.in(QStringLiteral("APAY_CODE")).trimmed());
        q.setParam(QStringLiteral("IPGUM_NAME"), call.in(QStringLiteral("AIPGUM_NAME")).trimmed());
        q.setParam(QStringLiteral("IPGUM_PHONE"),
                   encipherPersonal(call.db(), call.in(QStringLiteral("AIPGUM_PHONE")).trimmed()));
        q.setParam(QStringLiteral("IPGUM_YN"), paid ? QStringLiteral("Y") : QStringLiteral("N"));
        q.setParam(QStringLiteral("IPGUM_EMP_NO"), confirmedBy);
        q.setParam(QStringLiteral("RSV_AMT"), rsvAmt);
        q.setParam(QStringLiteral("PAY_GUBUN"), call.in(QStringLiteral("APAY_GUBUN")).trimmed());
        q.setParam(QStringLiteral("PENULTY_GUBUN"), call.in(QStringLiteral("APENULTY_GUBUN")).trimmed());
        q.setParam(QStringLiteral("TASK_DATE"), taskDate);
        q.setParam(QStringLiteral("REMARKS"), call.in(QStringLiteral("AREMARKS")));
        q.setParam(QStringLiteral("EMP"), emp);
        q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
        q.setParam(QStringLiteral("NOW"), call.db().serverNow());
    };

    qint64 key = call.inInt(QStringLiteral("AKEY_SEQ"));
    if (status == QLatin1String("2")) {
        key = server::nextKey(call.db(), {QStringLiteral("CB010MS"), QStringLiteral("KEY_SEQ")});
        db::Query add = call.query(QStringLiteral(
            "INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, IPGUM_NAME, IPGUM_PHONE, RSV_AMT, IPGUM_YN, "
            "IPGUM_EMP_NO, USE_YN, PAY_GUBUN, PENULTY_GUBUN, TASK_DATE, REMARKS, I_EMP_NO, I_DATE, I_IP, U_EMP_NO, "
            "U_DATE, U_IP) VALUES (:KEY_SEQ, :RSV_NO, :PAY_CODE, :APP_DATE, :IPGUM_NAME, :IPGUM_PHONE, :RSV_AMT, "
            ":IPGUM_YN, :IPGUM_EMP_NO, 'N', :PAY_GUBUN, :PENULTY_GUBUN, NULLIF(:TASK_DATE, ''), :REMARKS, :EMP, :NOW, "
            ":IP, :EMP, :NOW, :IP)"));
        add.setParam(QStringLiteral("KEY_SEQ"), key);
        bind(add);
        add.execSql();
    } else if (status == QLatin1String("1")) {
        const QString readAt = call.in(QStringLiteral("AREAD_U_DATE")).trimmed();
        db::Query upd = call.query(
            QStringLiteral(
                "UPDATE CB010MS SET RSV_NO = :RSV_NO, PAY_CODE = :PAY_CODE, APP_DATE = :APP_DATE, IPGUM_NAME = "
                ":IPGUM_NAME, IPGUM_PHONE = :IPGUM_PHONE, RSV_AMT = :RSV_AMT, IPGUM_YN = :IPGUM_YN, IPGUM_EMP_NO = "
                ":IPGUM_EMP_NO, PAY_GUBUN = :PAY_GUBUN, PENULTY_GUBUN = :PENULTY_GUBUN, TASK_DATE = "
                "COALESCE(NULLIF(:TASK_DATE, ''), TASK_DATE), REMARKS = :REMARKS, U_EMP_NO = :EMP, U_DATE = :NOW, "
                "U_IP = :IP WHERE KEY_SEQ = :KEY_SEQ AND FOLIO_MANAGE_NO IS NULL AND USE_YN <> 'Y'") +
            depositUnchangedSince());
        upd.setParam(QStringLiteral("KEY_SEQ"), key);
        bind(upd);
        upd.setParam(QStringLiteral("READ_AT"), readAt);
        if (upd.execSql() == 0) {
            // Used meanwhile (or gone): only the remarks may still change.
            // Any other change is refused, never stored in part and called saved.
            db::Query notes = call.query(QStringLiteral(
                "UPDATE CB010MS SET REMARKS = :REMARKS, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
                "WHERE KEY_SEQ = :KEY_SEQ AND RSV_AMT = :RSV_AMT AND RSV_NO = :RSV_NO AND COALESCE(IPGUM_YN, 'N') = "
                ":IPGUM_YN AND APP_DATE = :APP_DATE AND PAY_CODE = :PAY_CODE AND TRIM(IPGUM_NAME) = :IPGUM_NAME AND "
                "COALESCE(TRIM(FN_ZA010MS_04(IPGUM_PHONE)), '') = :IPGUM_PHONE"));
            notes.setParam(QStringLiteral("KEY_SEQ"), key);
            notes.setParam(QStringLiteral("REMARKS"), call.in(QStringLiteral("AREMARKS")));
            notes.setParam(QStringLiteral("RSV_AMT"), rsvAmt);
            notes.setParam(QStringLiteral("RSV_NO"), rsvNo.isEmpty() ? QStringLiteral("") : rsvNo);
            notes.setParam(QStringLiteral("IPGUM_YN"), paid ? QStringLiteral("Y") : QStringLiteral("N"));
            notes.setParam(QStringLiteral("APP_DATE"), appDate);
            notes.setParam(QStringLiteral("PAY_CODE"), call.in(QStringLiteral("APAY_CODE")).trimmed());
            notes.setParam(QStringLiteral("IPGUM_NAME"), call.in(QStringLiteral("AIPGUM_NAME")).trimmed());
            notes.setParam(QStringLiteral("IPGUM_PHONE"), call.in(QStringLiteral("AIPGUM_PHONE")).trimmed());
            notes.setParam(QStringLiteral("EMP"), emp);
            notes.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
            notes.setParam(QStringLiteral("NOW"), call.db().serverNow());
            if (notes.execSql() == 0) {
                if (depositChangedSince(call, key, readAt)) call.raise(depositChangedElsewhereText());
                call.raise(QStringLiteral("객실로 정산된 예약금은 변경하실 수 없습니다."));
            }
        }
    } else {
        call.raise(QStringLiteral("처리구분을 확인하십시오."));
    }
    call.out(QStringLiteral("AKEY_SEQ"), QString::number(key));
}

// Moves a paid deposit onto the folio of an in-house room. Taking the
// deposit is one conditional update, so two workstations cannot move it
// twice; the amount comes from the stored row, not from the caller.
void transferToFolio(db::ProcCall &call)
{
    const qint64 key = call.inInt(QStringLiteral("AKEY_SEQ"));
    const QString rsvNo = call.in(QStringLiteral("ARSV_NO")).trimmed();
    const QString upjang = call.in(QStringLiteral("AUPJANG_CODE")).trimmed();
    const QString manageNo = call.in(QStringLiteral("AMANAGE_NO")).trimmed();
    const QString emp = call.in(QStringLiteral("AU_EMP_NO"));
    const QString ip = call.in(QStringLiteral("AU_IP"));
    const QString now = call.db().serverNow();

    db::Query stay = call.query(QStringLiteral("SELECT COUNT(*) AS N FROM DA010MS WHERE UPJANG_CODE = :UPJANG AND "
                                               "MANAGE_NO = :MANAGE_NO AND RSV_NO = :RSV_NO AND OUT_YN = 'N'"));
    stay.setParam(QStringLiteral("UPJANG"), upjang);
    stay.setParam(QStringLiteral("MANAGE_NO"), manageNo);
    stay.setParam(QStringLiteral("RSV_NO"), rsvNo);
    stay.open();
    if (stay.asInt(QStringLiteral("N")) == 0) call.raise(QStringLiteral("재실 중인 객실이 아닙니다."));
    stay.close();

    db::Query take = call.query(QStringLiteral(
        "UPDATE CB010MS SET USE_YN = 'Y', FOLIO_UPJANG_CODE = :UPJANG, FOLIO_MANAGE_NO = :MANAGE_NO, U_EMP_NO = :EMP, "
        "U_DATE = :NOW, U_IP = :IP WHERE KEY_SEQ = :KEY_SEQ AND RSV_NO = :RSV_NO AND IPGUM_YN = 'Y' AND "
        "FOLIO_MANAGE_NO IS NULL AND USE_YN <> 'Y'"));
    take.setParam(QStringLiteral("UPJANG"), upjang);
    take.setParam(QStringLiteral("MANAGE_NO"), manageNo);
    take.setParam(QStringLiteral("EMP"), emp);
    take.setParam(QStringLiteral("NOW"), now);
    take.setParam(QStringLiteral("IP"), ip);
    take.setParam(QStringLiteral("KEY_SEQ"), key);
    take.setParam(QStringLiteral("RSV_NO"), rsvNo);
    if (take.execSql() != 1) call.raise(QStringLiteral("입금확인되지 않았거나 이미 객실로 정산된 예약금입니다."));

    db::Query add = call.query(QStringLiteral(
        "INSERT INTO DC030MS (UPJANG_CODE, MANAGE_NO, SEQ, RSV_NO, PAY_CODE, PAY_AMT, KEY_SEQ, TASK_DATE, U_EMP_NO, "
        "U_DATE, U_IP) SELECT :UPJANG, :MANAGE_NO, :SEQ, RSV_NO, '210', RSV_AMT, KEY_SEQ, :TODAY, :EMP, :NOW, :IP "
        "FROM CB010MS WHERE KEY_SEQ = :KEY_SEQ"));
    add.setParam(QStringLiteral("UPJANG"), upjang);
    add.setParam(QStringLiteral("MANAGE_NO"), manageNo);
    add.setParam(QStringLiteral("SEQ"), server::nextKey(call.db(), {QStringLiteral("DC030MS"), QStringLiteral("SEQ")}));
    add.setParam(QStringLiteral("TODAY"), call.db().serverToday());
    add.setParam(QStringLiteral("EMP"), emp);
    add.setParam(QStringLiteral("NOW"), now);
    add.setParam(QStringLiteral("IP"), ip);
    add.setParam(QStringLiteral("KEY_SEQ"), key);
    add.execSql();
}

} // namespace

QString depositUnchangedSince()
{
    return QStringLiteral(" AND (COALESCE(:READ_AT, '') = '' OR COALESCE(U_DATE, '-') = :READ_AT)");
}

bool depositChangedSince(const db::ProcCall &call, qint64 key, const QString &readAt)
{
    if (readAt.isEmpty()) return false;
    db::Query q = call.query(QStringLiteral(
        "SELECT COUNT(*) AS N FROM CB010MS WHERE KEY_SEQ = :KEY_SEQ AND COALESCE(U_DATE, '-') <> :READ_AT"));
    q.setParam(QStringLiteral("KEY_SEQ"), key);
    q.setParam(QStringLiteral("READ_AT"), readAt);
    q.open();
    const bool changed = q.asInt(QStringLiteral("N")) > 0;
    q.close();
    return changed;
}

QString depositChangedElsewhereText()
{
    return QStringLiteral("다른 단말기에서 변경된 자료입니다. 다시 조회하십시오.");
}

void registerDepositRegister()
{
    db::registerSqlFunction({QStringLiteral("FN_CBI010_01"), 1, &amountWithCommas});
    db::procedures::add(
        {QStringLiteral("PR_CBI010_01"),
         inOutputs({QStringLiteral("AKEY_SEQ")}) +
             inputs({QStringLiteral("AAPP_DATE"), QStringLiteral("APAY_CODE"), QStringLiteral("AIPGUM_NAME"),
                     QStringLiteral("AIPGUM_PHONE"), QStringLiteral("AIPGUM_YN"), QStringLiteral("AIPGUM_EMP_NO"),
                     QStringLiteral("AREMARKS"), QStringLiteral("ARSV_AMT"), QStringLiteral("ARSV_NO"),
                     QStringLiteral("APAY_GUBUN"), QStringLiteral("APENULTY_GUBUN"), QStringLiteral("ATASK_DATE")}) +
             inParams({{"AREAD_U_DATE", 19}}) + auditInputs() + editStatusInput(),
         &registerSave,
         {QStringLiteral("CB010MS")}});
    db::procedures::add(
        {QStringLiteral("PR_CBI010_02"),
         inOutputs({QStringLiteral("AKEY_SEQ")}) +
             inputs({QStringLiteral("ARSV_NO"), QStringLiteral("AUPJANG_CODE"), QStringLiteral("AMANAGE_NO")}) +
             auditInputs(),
         &transferToFolio,
         {QStringLiteral("CB010MS"), QStringLiteral("DC030MS")}});
}

} // namespace server::procedures
