/*
 * Keeps the deposit register in CB010MS through two stored procedures and a SQL function that
 * registerDepositRegister installs. PR_CBI010_01 (registerSave) reads the stored row with
 * readDeposit, compares it with what was sent, and then makes one of three writes: a remarks-only
 * update, a full update, or an insert under a key from nextKey. PR_CBI010_02 (transferToFolio)
 * marks a paid deposit used and copies its amount into DC030MS for an in-house room. Each update
 * of CB010MS here raises CHANGE_SEQ, which the guarded updates and the shared checks declared in
 * DepositChecks.h compare against. FN_CBI010_01 formats an amount with thousands separators.
 */
#include "platform/db/StoredProc.h"
#include "server/DepositLimit.h"
#include "server/Numbers.h"
#include "server/procedures/BookingMoney.h"
#include "server/procedures/DepositChecks.h"
#include "server/procedures/Members.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <QDate>

#include <optional>

namespace server::procedures
{
namespace
{

// Same body as fn_cbi010_01 of the PostgreSQL schema.
QVariant amountWithCommas(const QVariantList &args)
{
    // A null argument gives a null result, so the SQL function passes NULL through as NULL.
    if (args.value(0).isNull()) return {};
    const qint64 value = args.value(0).toLongLong();
    // The digits come from the magnitude, so the sign does not take part in the grouping.
    QString digits = QString::number(value < 0 ? -value : value);
    // Commas go in from the right in groups of three. For 1234567 the digits have size 7, so a
    // comma goes in at 4 ("1234,567"), then at 1 ("1,234,567"), and the loop stops at -2. For 123
    // it starts at 0 and inserts nothing.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    // The minus sign goes back in front of the grouped digits, so -1234 gives "-1,234".
    return value < 0 ? QStringLiteral("-") + digits : digits;
}

// A cancelled booking's penalty, asked of it and received like a deposit.
const QString PenaltyPayCode = QStringLiteral("213");

// A deposit row as stored, read for a change of it.
struct StoredDeposit {
    // Holds the text columns as readDeposit returned them. They are compared field by field with
    // the trimmed inputs, so they must be trimmed the same way.
    QString rsvNo, payCode, appDate, payer, phone, paid, confirmedBy, payGubun, penaltyGubun, taskDate;
    // RSV_AMT as stored. registerSave compares it with the parsed amount sent.
    qint64 amount = 0;
    // CHANGE_SEQ at the time of the read. The UPDATEs use it as the guard CHANGE_SEQ = :SEQ.
    qint64 version = 0;
    // True when USE_YN is 'Y' or a folio number is set, i.e. the deposit was moved onto a folio.
    bool used = false;
};

// Returns nullopt when no row has the key. registerSave turns that into a refusal.
std::optional<StoredDeposit> readDeposit(const db::ProcCall &call, qint64 key)
{
    db::Query q = call.query(QStringLiteral(
        "SELECT COALESCE(RSV_NO, '') AS RSV_NO, PAY_CODE, APP_DATE, TRIM(IPGUM_NAME) AS IPGUM_NAME, "
        "COALESCE(TRIM(FN_ZA010MS_04(IPGUM_PHONE)), '') AS IPGUM_PHONE, COALESCE(IPGUM_YN, 'N') AS IPGUM_YN, "
        "COALESCE(IPGUM_EMP_NO, '') AS IPGUM_EMP_NO, COALESCE(PAY_GUBUN, '') AS PAY_GUBUN, COALESCE(PENULTY_GUBUN, "
        "'') AS PENULTY_GUBUN, COALESCE(TASK_DATE, '') AS TASK_DATE, RSV_AMT, CHANGE_SEQ, CASE WHEN USE_YN = 'Y' OR "
        "FOLIO_MANAGE_NO IS NOT NULL THEN 'Y' ELSE 'N' END AS USED FROM CB010MS WHERE KEY_SEQ = :KEY_SEQ"));
    q.setParam(QStringLiteral("KEY_SEQ"), key);
    q.open();
    if (q.eof()) return std::nullopt;
    // The initializers are positional and must follow the field order of StoredDeposit: ten
    // strings, then amount, version and used.
    StoredDeposit d{q.asString(QStringLiteral("RSV_NO")).trimmed(),
                    q.asString(QStringLiteral("PAY_CODE")).trimmed(),
                    q.asString(QStringLiteral("APP_DATE")).trimmed(),
                    q.asString(QStringLiteral("IPGUM_NAME")),
                    q.asString(QStringLiteral("IPGUM_PHONE")),
                    q.asString(QStringLiteral("IPGUM_YN")),
                    q.asString(QStringLiteral("IPGUM_EMP_NO")).trimmed(),
                    q.asString(QStringLiteral("PAY_GUBUN")).trimmed(),
                    q.asString(QStringLiteral("PENULTY_GUBUN")).trimmed(),
                    q.asString(QStringLiteral("TASK_DATE")).trimmed(),
                    q.asInt(QStringLiteral("RSV_AMT")),
                    q.asInt(QStringLiteral("CHANGE_SEQ")),
                    q.asString(QStringLiteral("USED")) == QLatin1String("Y")};
    q.close();
    return d;
}

// Whether a refund record of the booking counts on its received deposits.
bool refundRestsOn(const db::ProcCall &call, const QString &rsvNo)
{
    // An empty booking number skips the query and returns false. Otherwise any CB020MS row of the
    // booking counts.
    return !rsvNo.isEmpty() && queryNumber(call, QStringLiteral("SELECT COUNT(*) AS N FROM CB020MS WHERE RSV_NO = :R"),
                                           {{QStringLiteral("R"), rsvNo}}) > 0;
}

// A register row: "2" adds it under a key from the allocator, "1" changes
// it. A received deposit keeps its amount, payer, date and booking; its
// tick stays once a refund counts on it; its confirming clerk is set by the
// tick alone. A used deposit (moved onto a folio) changes only its remarks.
// A row read before another desk changed it (ACHANGE_SEQ, its count of
// changes as read) is refused but for remarks alone, so nothing the other
// desk stored is put back. An unpaid deposit request is not made on a
// cancelled booking (a penalty, 213, is asked of just such a booking), money
// that came after a cancel is. A negative amount is a card
// cancellation, made with its approval in the deposit popup only. A deposit
// is not ticked received on a day after today. The key comes back in AKEY_SEQ.
void registerSave(db::ProcCall &call)
{
    // "1" changes an existing row and "2" adds one. Any other value is refused once the row lookup
    // has run.
    const QString status = call.in(QStringLiteral("AEDITSTATUS"));
    const QString rsvNo = call.in(QStringLiteral("ARSV_NO")).trimmed();
    const QString appDate = call.in(QStringLiteral("AAPP_DATE")).trimmed();
    const QString payCode = call.in(QStringLiteral("APAY_CODE")).trimmed();
    const QString payer = call.in(QStringLiteral("AIPGUM_NAME")).trimmed();
    const QString phone = call.in(QStringLiteral("AIPGUM_PHONE")).trimmed();
    QString amountText = call.in(QStringLiteral("ARSV_AMT")).trimmed();
    // Commas are stripped, so an amount shown formatted, such as "1,234,000", parses as 1234000.
    amountText.remove(u',');
    bool ok = true;
    // An empty amount counts as 0. Text that does not parse raises.
    const qint64 rsvAmt = amountText.isEmpty() ? 0 : amountText.toLongLong(&ok);
    if (!ok) call.raise(QStringLiteral("예약금을 확인하십시오."));
    if (!isDate8(appDate)) call.raise(QStringLiteral("입금일자를 확인하십시오."));
    if (payer.isEmpty()) call.raise(QStringLiteral("입금자를 확인하십시오."));
    if (payCode.isEmpty()) call.raise(QStringLiteral("입금방법을 확인하십시오."));
    // An empty booking number is allowed and leaves the deposit untied. A number that is given
    // must exist.
    if (!rsvNo.isEmpty() && !reservationExists(call, rsvNo)) call.raise(QStringLiteral("예약번호를 확인하십시오."));
    const QString taskDate = call.in(QStringLiteral("ATASK_DATE")).trimmed();
    if (!taskDate.isEmpty() && !isDate8(taskDate)) call.raise(QStringLiteral("등록일자를 확인하십시오."));

    // A penalty row (pay code 213) is passed to refuseOversizedPenalty. It gets the row's own key
    // only on a change and 0 on an add.
    if (call.in(QStringLiteral("APAY_CODE")).trimmed() == QLatin1String("213"))
        refuseOversizedPenalty(call, rsvNo, status == QLatin1String("1") ? call.inInt(QStringLiteral("AKEY_SEQ")) : 0,
                               rsvAmt);
    // Only an exact "Y" ticks the deposit received. Anything else stores "N".
    const bool paid = call.in(QStringLiteral("AIPGUM_YN")) == QLatin1String("Y");
    const QString paidFlag = paid ? QStringLiteral("Y") : QStringLiteral("N");
    const QString emp = call.in(QStringLiteral("AU_EMP_NO"));
    // On an add this key is replaced by the allocator's value before the insert.
    qint64 key = call.inInt(QStringLiteral("AKEY_SEQ"));
    std::optional<StoredDeposit> was;
    if (status == QLatin1String("1")) {
        // A change reads the stored row first. Every later comparison and the CHANGE_SEQ guard
        // rest on this read.
        was = readDeposit(call, key);
        if (!was) call.raise(QStringLiteral("예약금 자료가 없습니다. 다시 조회하십시오."));
    } else if (status != QLatin1String("2")) {
        call.raise(QStringLiteral("처리구분을 확인하십시오."));
    }
    // A tick records money already in the bank: a day still to come is a planned one.
    if (paid && !(was && was->paid == QLatin1String("Y")) && appDate > call.db().serverToday())
        call.raise(
            QStringLiteral("입금일자(%1)가 오늘 이후입니다. 실제 입금일자로 고친 후 입금여부를 체크하십시오.")
                .arg(QDate::fromString(appDate, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyy-MM-dd"))));
    // Binds the audit columns and remarks shared by the remarks-only update and the full write.
    const auto bindCommon = [&](db::Query &q) {
        q.setParam(QStringLiteral("REMARKS"), call.in(QStringLiteral("AREMARKS")));
        q.setParam(QStringLiteral("EMP"), emp);
        q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
        q.setParam(QStringLiteral("NOW"), call.db().serverNow());
    };

    if (was) {
        // The caller's count of changes as read (ACHANGE_SEQ). When it is empty, no comparison is
        // made.
        const QString readSeq = call.in(ChangeSeq).trimmed();
        // Compares amount, payer, date, booking and pay code. Phone and the tick are checked
        // separately.
        const bool moneyKept = was->amount == rsvAmt && was->payer == payer && was->appDate == appDate &&
                               was->rsvNo == rsvNo && was->payCode == payCode;
        // Remarks alone: whatever the row became, nothing else of it is written.
        // The penalty register's own columns; a register without them sends none.
        const auto kept = [&call](const char *param, const QString &stored) {
            // A column left empty by the caller counts as unchanged, so a register without these
            // columns never trips the comparison.
            const QString sent = call.in(QLatin1String(param)).trimmed();
            return sent.isEmpty() || sent == stored;
        };
        const bool sideKept = kept("APAY_GUBUN", was->payGubun) && kept("APENULTY_GUBUN", was->penaltyGubun) &&
                              kept("ATASK_DATE", was->taskDate);
        // When only remarks differ, this path runs before the used, paid and stale-read checks.
        // Remarks can therefore be edited on a used or received row even after another desk
        // changed it.
        if (moneyKept && sideKept && was->phone == phone && was->paid == paidFlag) {
            db::Query notes = call.query(
                QStringLiteral("UPDATE CB010MS SET REMARKS = :REMARKS, CHANGE_SEQ = CHANGE_SEQ + 1, U_EMP_NO = :EMP, "
                               "U_DATE = :NOW, U_IP = :IP WHERE KEY_SEQ = :KEY_SEQ AND CHANGE_SEQ = :SEQ"));
            notes.setParam(QStringLiteral("KEY_SEQ"), key);
            notes.setParam(QStringLiteral("SEQ"), was->version);
            bindCommon(notes);
            // Zero rows means CHANGE_SEQ moved between readDeposit and this update.
            if (notes.execSql() == 0) call.raise(depositChangedElsewhereText());
            call.out(QStringLiteral("AKEY_SEQ"), QString::number(key));
            return;
        }
        // A stale read is refused. For example, a read of "5" against a stored version of 6
        // raises.
        if (!readSeq.isEmpty() && readSeq.toLongLong() != was->version) call.raise(depositChangedElsewhereText());
        // A used deposit cannot change beyond its remarks, which the path above handles.
        if (was->used) call.raise(QStringLiteral("객실로 정산된 예약금은 변경하실 수 없습니다."));
        if (was->paid == QLatin1String("Y")) {
            // On a received row, the money fields must stay. The phone, tick and side columns may
            // still differ.
            if (!moneyKept) call.raise(QStringLiteral("입금확인된 자료는 변경하실수 없습니다."));
            // Removing the tick is refused while any refund record exists for the stored booking.
            if (!paid && refundRestsOn(call, was->rsvNo))
                call.raise(QStringLiteral("환불 자료가 있는 예약금은 입금취소할 수 없습니다."));
        }
    }
    // Payer and pay code are not part of this test, so changing only those skips the amount and
    // cancellation checks. A new row always counts as changed.
    const bool moneyChanged = !was || was->amount != rsvAmt || was->appDate != appDate || was->rsvNo != rsvNo;
    if (moneyChanged) {
        refuseAbsurdDepositAmount(call, rsvAmt);
        if (rsvAmt < 0)
            call.raise(QStringLiteral("취소(마이너스) 금액은 예약금 등록 화면에서 원승인번호와 함께 입력하십시오."));
        // An unpaid request on a cancelled booking is refused unless it is a penalty. Money
        // already received, or a zero amount, passes.
        if (!paid && rsvAmt > 0 && payCode != PenaltyPayCode && bookingCancelled(call, rsvNo))
            call.raise(BookingCancelled);
    }
    // The confirming clerk is whoever ticks; a row that stays ticked keeps its own.
    const QString confirmedBy = !paid ? QString() : (was && was->paid == QLatin1String("Y")) ? was->confirmedBy : emp;

    // Binds every column of the full write, shared by the insert and the update.
    const auto bind = [&](db::Query &q) {
        // A deposit not yet tied to a reservation keeps an empty number.
        q.setParam(QStringLiteral("RSV_NO"), rsvNo.isEmpty() ? QStringLiteral("") : rsvNo);
        q.setParam(QStringLiteral("APP_DATE"), appDate);
        q.setParam(QStringLiteral("PAY_CODE"), payCode);
        q.setParam(QStringLiteral("IPGUM_NAME"), payer);
        // The phone is stored through encipherPersonal. readDeposit gets it back through
        // FN_ZA010MS_04 for the comparison above.
        q.setParam(QStringLiteral("IPGUM_PHONE"), encipherPersonal(call.db(), phone));
        q.setParam(QStringLiteral("IPGUM_YN"), paidFlag);
        // Empty when the row is not ticked, so removing the tick also clears the confirming clerk.
        q.setParam(QStringLiteral("IPGUM_EMP_NO"), confirmedBy);
        q.setParam(QStringLiteral("RSV_AMT"), rsvAmt);
        q.setParam(QStringLiteral("PAY_GUBUN"), call.in(QStringLiteral("APAY_GUBUN")).trimmed());
        q.setParam(QStringLiteral("PENULTY_GUBUN"), call.in(QStringLiteral("APENULTY_GUBUN")).trimmed());
        // An empty task date is stored as NULL on insert, and keeps the stored value on update
        // through COALESCE.
        q.setParam(QStringLiteral("TASK_DATE"), taskDate);
        bindCommon(q);
    };

    if (!was) {
        // New rows take their key from the allocator for CB010MS.KEY_SEQ. The key supplied by the
        // caller is ignored.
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
    } else {
        // Only while the row is as just read: a desk that changed it meanwhile is not overwritten.
        db::Query upd = call.query(QStringLiteral(
            "UPDATE CB010MS SET RSV_NO = :RSV_NO, PAY_CODE = :PAY_CODE, APP_DATE = :APP_DATE, IPGUM_NAME = "
            ":IPGUM_NAME, IPGUM_PHONE = :IPGUM_PHONE, RSV_AMT = :RSV_AMT, IPGUM_YN = :IPGUM_YN, IPGUM_EMP_NO = "
            ":IPGUM_EMP_NO, PAY_GUBUN = :PAY_GUBUN, PENULTY_GUBUN = :PENULTY_GUBUN, TASK_DATE = "
            "COALESCE(NULLIF(:TASK_DATE, ''), TASK_DATE), REMARKS = :REMARKS, CHANGE_SEQ = CHANGE_SEQ + 1, U_EMP_NO = "
            ":EMP, U_DATE = :NOW, U_IP = :IP WHERE KEY_SEQ = :KEY_SEQ AND CHANGE_SEQ = :SEQ AND FOLIO_MANAGE_NO IS "
            "NULL AND USE_YN <> 'Y'"));
        // Besides the read version, the WHERE clause also refuses a row that became used after the
        // read.
        upd.setParam(QStringLiteral("KEY_SEQ"), key);
        upd.setParam(QStringLiteral("SEQ"), was->version);
        bind(upd);
        // Zero rows means the count of changes moved or the row was moved onto a folio after the
        // read. Both get the changed-elsewhere refusal.
        if (upd.execSql() == 0) call.raise(depositChangedElsewhereText());
    }
    // Adds and changes both return the key through the in-out AKEY_SEQ.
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
    // One timestamp serves both the update and the insert, so the two rows carry the same time.
    const QString now = call.db().serverNow();

    // The room must have a DA010MS stay row for this business, manage number and booking, with
    // OUT_YN 'N'.
    db::Query stay = call.query(QStringLiteral("SELECT COUNT(*) AS N FROM DA010MS WHERE UPJANG_CODE = :UPJANG AND "
                                               "MANAGE_NO = :MANAGE_NO AND RSV_NO = :RSV_NO AND OUT_YN = 'N'"));
    stay.setParam(QStringLiteral("UPJANG"), upjang);
    stay.setParam(QStringLiteral("MANAGE_NO"), manageNo);
    stay.setParam(QStringLiteral("RSV_NO"), rsvNo);
    stay.open();
    if (stay.asInt(QStringLiteral("N")) == 0) call.raise(QStringLiteral("재실 중인 객실이 아닙니다."));
    stay.close();

    // Marks the deposit used and records the folio. It matches only a received, unused row of the
    // given booking, so a second concurrent call finds nothing to update.
    db::Query take = call.query(QStringLiteral(
        "UPDATE CB010MS SET USE_YN = 'Y', FOLIO_UPJANG_CODE = :UPJANG, FOLIO_MANAGE_NO = :MANAGE_NO, CHANGE_SEQ = "
        "CHANGE_SEQ + 1, U_EMP_NO = :EMP, "
        "U_DATE = :NOW, U_IP = :IP WHERE KEY_SEQ = :KEY_SEQ AND RSV_NO = :RSV_NO AND IPGUM_YN = 'Y' AND "
        "FOLIO_MANAGE_NO IS NULL AND USE_YN <> 'Y'"));
    take.setParam(QStringLiteral("UPJANG"), upjang);
    take.setParam(QStringLiteral("MANAGE_NO"), manageNo);
    take.setParam(QStringLiteral("EMP"), emp);
    take.setParam(QStringLiteral("NOW"), now);
    take.setParam(QStringLiteral("IP"), ip);
    take.setParam(QStringLiteral("KEY_SEQ"), key);
    take.setParam(QStringLiteral("RSV_NO"), rsvNo);
    // Any count other than one raises. That covers an unpaid deposit, one already moved, a booking
    // mismatch, or a missing key.
    if (take.execSql() != 1) call.raise(QStringLiteral("입금확인되지 않았거나 이미 객실로 정산된 예약금입니다."));

    // Copies RSV_AMT from the row just taken, under pay code '210', so the folio line always
    // carries the stored amount.
    db::Query add = call.query(QStringLiteral(
        "INSERT INTO DC030MS (UPJANG_CODE, MANAGE_NO, SEQ, RSV_NO, PAY_CODE, PAY_AMT, KEY_SEQ, TASK_DATE, U_EMP_NO, "
        "U_DATE, U_IP) SELECT :UPJANG, :MANAGE_NO, :SEQ, RSV_NO, '210', RSV_AMT, KEY_SEQ, :TODAY, :EMP, :NOW, :IP "
        "FROM CB010MS WHERE KEY_SEQ = :KEY_SEQ"));
    add.setParam(QStringLiteral("UPJANG"), upjang);
    add.setParam(QStringLiteral("MANAGE_NO"), manageNo);
    // Each folio line gets a fresh SEQ from the allocator for DC030MS.
    add.setParam(QStringLiteral("SEQ"), server::nextKey(call.db(), {QStringLiteral("DC030MS"), QStringLiteral("SEQ")}));
    // The folio line is dated on the server's today, not on the deposit's date.
    add.setParam(QStringLiteral("TODAY"), call.db().serverToday());
    add.setParam(QStringLiteral("EMP"), emp);
    add.setParam(QStringLiteral("NOW"), now);
    add.setParam(QStringLiteral("IP"), ip);
    add.setParam(QStringLiteral("KEY_SEQ"), key);
    add.execSql();
}

} // namespace

// Returns a fragment starting with AND, for appending to an UPDATE's WHERE clause.
QString depositUnchangedSince()
{
    // A null or empty :READ_SEQ passes. Otherwise CHANGE_SEQ is compared as text: a stored 7
    // matches "7" but not "07".
    return QStringLiteral(" AND (COALESCE(:READ_SEQ, '') = '' OR CAST(CHANGE_SEQ AS VARCHAR(20)) = :READ_SEQ)");
}

bool depositChangedSince(const db::ProcCall &call, qint64 key, const QString &readSeq)
{
    // Without a read count there is nothing to compare, so the row counts as unchanged.
    if (readSeq.isEmpty()) return false;
    // Counts rows of the key whose CHANGE_SEQ text differs from the read. A missing row counts 0
    // and so reports no change.
    return queryNumber(call,
                       QStringLiteral("SELECT COUNT(*) AS N FROM CB010MS WHERE KEY_SEQ = :KEY_SEQ AND "
                                      "CAST(CHANGE_SEQ AS VARCHAR(20)) <> :READ_SEQ"),
                       {{QStringLiteral("KEY_SEQ"), QString::number(key)}, {QStringLiteral("READ_SEQ"), readSeq}}) > 0;
}

QString depositChangedElsewhereText()
{
    return QStringLiteral("다른 단말기에서 변경된 자료입니다. 다시 조회하십시오.");
}

void refuseAbsurdDepositAmount(const db::ProcCall &call, qint64 amount)
{
    // The bound holds both ways: an amount above the ceiling and a cancellation beyond it are both
    // refused.
    if (amount > server::DepositCeiling || amount < -server::DepositCeiling)
        call.raise(QStringLiteral("예약금은 %1을 넘을 수 없습니다.").arg(wonText(server::DepositCeiling)));
}

void refuseCancellationBeyondApproval(const db::ProcCall &call, const QString &rsvNo, const QString &orgAgreeNo,
                                      qint64 amount, qint64 ownKey)
{
    // Only negative amounts are cancellations. Zero and positive amounts return at once.
    if (amount >= 0) return;
    if (orgAgreeNo.isEmpty()) call.raise(QStringLiteral("취소할 승인의 원승인번호를 입력하십시오."));
    // Sums the booking's approved positive rows under this approval number, and the magnitudes of
    // its other negative rows naming it. The row ownKey is excluded, so re-saving a cancellation
    // does not count it twice.
    db::Query q = call.query(QStringLiteral(
        "SELECT COALESCE(SUM(CASE WHEN RSV_AMT > 0 AND AGREE_YN = 'Y' AND AGREE_NO = :ORG THEN RSV_AMT ELSE 0 END), 0) "
        "AS APPROVED, COALESCE(SUM(CASE WHEN RSV_AMT < 0 AND ORG_AGREE_NO = :ORG AND KEY_SEQ <> :OWN THEN -RSV_AMT "
        "ELSE 0 END), 0) AS CANCELLED FROM CB010MS WHERE RSV_NO = :RSV_NO"));
    q.setParam(QStringLiteral("ORG"), orgAgreeNo);
    q.setParam(QStringLiteral("OWN"), ownKey);
    q.setParam(QStringLiteral("RSV_NO"), rsvNo);
    q.open();
    const qint64 approved = q.asInt(QStringLiteral("APPROVED"));
    const qint64 cancelled = q.asInt(QStringLiteral("CANCELLED"));
    q.close();
    // A cancellation must name an approval that exists on this booking.
    if (approved == 0) call.raise(QStringLiteral("이 예약에 원승인번호 %1의 승인이 없습니다.").arg(orgAgreeNo));
    // For example, with 100000 approved and 30000 already cancelled, -80000 gives 110000 and is
    // refused, while -70000 gives exactly 100000 and is allowed.
    if (cancelled - amount > approved)
        call.raise(QStringLiteral("승인 %1 중 %2이 이미 취소되어 %3은 취소할 수 없습니다.")
                       .arg(wonText(approved), wonText(cancelled), wonText(-amount)));
}

void registerDepositRegister()
{
    // Makes FN_CBI010_01 available to SQL with one argument, computed by amountWithCommas.
    db::registerSqlFunction({QStringLiteral("FN_CBI010_01"), 1, &amountWithCommas});
    // PR_CBI010_01 takes AKEY_SEQ in and out, the deposit fields, ACHANGE_SEQ of width 20, the
    // audit inputs and the edit status. It writes CB010MS.
    db::procedures::add(
        {QStringLiteral("PR_CBI010_01"),
         inOutputs({QStringLiteral("AKEY_SEQ")}) +
             inputs({QStringLiteral("AAPP_DATE"), QStringLiteral("APAY_CODE"), QStringLiteral("AIPGUM_NAME"),
                     QStringLiteral("AIPGUM_PHONE"), QStringLiteral("AIPGUM_YN"), QStringLiteral("AIPGUM_EMP_NO"),
                     QStringLiteral("AREMARKS"), QStringLiteral("ARSV_AMT"), QStringLiteral("ARSV_NO"),
                     QStringLiteral("APAY_GUBUN"), QStringLiteral("APENULTY_GUBUN"), QStringLiteral("ATASK_DATE")}) +
             inParams({{"ACHANGE_SEQ", 20}}) + auditInputs() + editStatusInput(),
         &registerSave,
         {QStringLiteral("CB010MS")}});
    // PR_CBI010_02 takes the deposit key, booking and room identifiers with the audit inputs. It
    // writes CB010MS and DC030MS.
    db::procedures::add(
        {QStringLiteral("PR_CBI010_02"),
         inOutputs({QStringLiteral("AKEY_SEQ")}) +
             inputs({QStringLiteral("ARSV_NO"), QStringLiteral("AUPJANG_CODE"), QStringLiteral("AMANAGE_NO")}) +
             auditInputs(),
         &transferToFolio,
         {QStringLiteral("CB010MS"), QStringLiteral("DC030MS")}});
}

} // namespace server::procedures
