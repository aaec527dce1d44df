/*
 * Registers two procedures of the reservation payment screen: PR_CAI010_05 saves a deposit row of
 * CB010MS, and PR_CAH001_01 queues an LMS text into SMSQ_SEND_LOG@LMS. depositSave checks the
 * amount, reservation, date and pay method, refuses any change to card rows and runs the shared
 * DepositChecks guards. It then inserts under a new key or updates under a CHANGE_SEQ guard.
 * bindDeposit fills the columns both statements share and enciphers the card number, expiry and
 * payer phone through encipherPersonal. Both bodies report failures through call.raise and hand
 * the row key back in AKEY_SEQ.
 */
#include "platform/db/StoredProc.h"
#include "server/Numbers.h"
#include "server/procedures/DepositChecks.h"
#include "server/procedures/Members.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <QDate>

namespace server::procedures
{
namespace
{

// An amount as a grid cell holds it: thousands separators allowed, a leading "-".
qint64 paymentAmount(const QString &text, bool &ok)
{
    // Commas are removed wherever they are, so "1,2,3" reads as 123, and a blank cell counts as 0
    // and valid. E.g. " -12,000 " becomes "-12000", which gives -12000 with ok true; "12.5" fails
    // toLongLong and leaves ok false.
    QString t = text.trimmed();
    t.remove(u',');
    if (t.isEmpty()) {
        ok = true;
        return 0;
    }
    return t.toLongLong(&ok);
}

// The deposit columns: statement parameter <- procedure parameter.
const QList<std::pair<QString, QString>> &depositColumns()
{
    // Built once on first use and shared by the insert and the update, so a column added here is
    // bound by both; each column's statement parameter must appear in both SQL texts.
    static const QList<std::pair<QString, QString>> columns = {
        {QStringLiteral("APP_DATE"), QStringLiteral("AAPP_DATE")},
        {QStringLiteral("PAY_CODE"), QStringLiteral("APAY_CODE")},
        {QStringLiteral("IPGUM_NAME"), QStringLiteral("AIPGUM_NAME")},
        {QStringLiteral("HALBU_MONTH"), QStringLiteral("AHALBU_MONTH")},
        {QStringLiteral("AGREE_YN"), QStringLiteral("AAGREE_YN")},
        {QStringLiteral("AGREE_NO"), QStringLiteral("AAGREE_NO")},
        {QStringLiteral("ORG_AGREE_NO"), QStringLiteral("AORG_AGREE_NO")},
        {QStringLiteral("CARD_COMPANY_CODE"), QStringLiteral("ACARD_COMPANY_CODE")},
        {QStringLiteral("CARD_COMPANY_NAME"), QStringLiteral("ACARD_COMPANY_NAME")},
        {QStringLiteral("ISSUE_COMPANY_CODE"), QStringLiteral("AISSUE_COMPANY_CODE")},
        {QStringLiteral("ISSUE_COMPANY_NAME"), QStringLiteral("AISSUE_COMPANY_NAME")},
        {QStringLiteral("CARD_JOIN_NO"), QStringLiteral("ACARD_JOIN_NO")},
        {QStringLiteral("AGREE_DATE"), QStringLiteral("AAGREE_DATE")},
        {QStringLiteral("AGREE_TIME"), QStringLiteral("AAGREE_TIME")},
        {QStringLiteral("EASY_YN"), QStringLiteral("AEASY_YN")},
        {QStringLiteral("TERMINAL_ID"), QStringLiteral("ATERMINAL_ID")},
        {QStringLiteral("STATUS_FLAG"), QStringLiteral("ASTATUS_FLAG")},
        {QStringLiteral("EMP"), QStringLiteral("AU_EMP_NO")},
        {QStringLiteral("IP"), QStringLiteral("AU_IP")}};
    return columns;
}

void bindDeposit(db::Query &q, const db::ProcCall &call, qint64 rsvAmt, const QString &now)
{
    // Each mapped input is trimmed before binding, so a field of blanks is stored as an empty
    // text.
    for (const auto &[column, param] : depositColumns())
        q.setParam(column, call.in(param).trimmed());
    q.setParam(QStringLiteral("RSV_AMT"), rsvAmt);
    // Anything other than exactly "Y", such as "y" or a blank, is stored as "N".
    q.setParam(QStringLiteral("IPGUM_YN"), call.in(QStringLiteral("AIPGUM_YN")) == QLatin1String("Y") ? "Y" : "N");
    // Card data and the payer's phone only ever stored enciphered.
    q.setParam(QStringLiteral("CARD_NO"), encipherPersonal(call.db(), call.in(QStringLiteral("ACARD_NO")).trimmed()));
    q.setParam(QStringLiteral("VALID_THRU"),
               encipherPersonal(call.db(), call.in(QStringLiteral("AVALID_THRU")).trimmed()));
    q.setParam(QStringLiteral("IPGUM_PHONE"),
               encipherPersonal(call.db(), call.in(QStringLiteral("AIPGUM_PHONE")).trimmed()));
    q.setParam(QStringLiteral("NOW"), now);
}

// Raised both by the check before any write and by the diagnosis after an update that matched no
// row.
const QString CardRowKept = QStringLiteral("카드 승인 또는 취소 자료는 변경하실수 없습니다.");

bool depositIsCard(const db::ProcCall &call, qint64 key)
{
    // Pay code '120' is what this file treats as a card row, here and in the update's WHERE
    // clause.
    db::Query q =
        call.query(QStringLiteral("SELECT COUNT(*) AS N FROM CB010MS WHERE KEY_SEQ = :K AND PAY_CODE = '120'"));
    q.setParam(QStringLiteral("K"), key);
    q.open();
    const bool card = q.asInt(QStringLiteral("N")) > 0;
    q.close();
    return card;
}

bool depositReceived(const db::ProcCall &call, qint64 key)
{
    // A row with IPGUM_YN 'Y' counts as confirmed received, and the update below never matches it.
    db::Query q = call.query(QStringLiteral("SELECT COUNT(*) AS N FROM CB010MS WHERE KEY_SEQ = :K AND IPGUM_YN = 'Y'"));
    q.setParam(QStringLiteral("K"), key);
    q.open();
    const bool received = q.asInt(QStringLiteral("N")) > 0;
    q.close();
    return received;
}

// A deposit row of a reservation: "2" adds it under a new key from the
// allocator, "1" changes a row whose payment is not yet confirmed and that
// no other desk changed since it was read (ACHANGE_SEQ). No amount above the
// ceiling; a negative amount cancels an approval of this booking named in
// AORG_AGREE_NO, by no more than is left of it; an unpaid request is not
// made on a cancelled booking, while money arriving after a cancel (a card
// approval) is taken. A card approval or cancellation stays as stored: it is
// never changed, and a card payment is always a new row. The key comes back
// in AKEY_SEQ. Failures raise, since
// the grid save reads no result.
void depositSave(db::ProcCall &call)
{
    const QString status = call.in(QStringLiteral("AEDITSTATUS"));
    const QString rsvNo = call.in(QStringLiteral("ARSV_NO")).trimmed();
    const QString appDate = call.in(QStringLiteral("AAPP_DATE")).trimmed();
    bool ok = false;
    // Parsed first, so a malformed amount is the first refusal the desk sees.
    const qint64 rsvAmt = paymentAmount(call.in(QStringLiteral("ARSV_AMT")), ok);
    if (!ok) call.raise(QStringLiteral("예약금을 확인하십시오."));
    if (!reservationExists(call, rsvNo)) call.raise(QStringLiteral("예약번호를 확인하십시오."));
    // Both the eight-character length and a real calendar day are required, so 20240230 or a
    // ten-character date is refused.
    if (appDate.size() != 8 || !QDate::fromString(appDate, QStringLiteral("yyyyMMdd")).isValid())
        call.raise(QStringLiteral("입금일자를 확인하십시오."));
    if (call.in(QStringLiteral("APAY_CODE")).trimmed().isEmpty())
        call.raise(QStringLiteral("입금방법을 확인하십시오."));
    // A change is refused up front both when the request names pay code 120 and when the stored
    // row already is a card row. Neither side of a card row can therefore be edited through status
    // 1.
    if (status == QLatin1String("1") && (call.in(QStringLiteral("APAY_CODE")).trimmed() == QLatin1String("120") ||
                                         depositIsCard(call, call.inInt(QStringLiteral("AKEY_SEQ")))))
        call.raise(CardRowKept);
    // A new transfer deposit asks for money; card rows may be negative (a cancellation).
    if (status == QLatin1String("2") && call.in(QStringLiteral("APAY_CODE")).trimmed() == QLatin1String("115") &&
        rsvAmt < 1)
        call.raise(QStringLiteral("예약금을 확인하십시오."));
    // Both shared guards run before any write, for adds and changes alike, with the request's own
    // key passed along.
    refuseAbsurdDepositAmount(call, rsvAmt);
    refuseCancellationBeyondApproval(call, rsvNo, call.in(QStringLiteral("AORG_AGREE_NO")).trimmed(), rsvAmt,
                                     call.inInt(QStringLiteral("AKEY_SEQ")));
    // Money counts as arrived when the payment is flagged received or the card approval flag is Y.
    // E.g. on a cancelled booking +30000 unpaid raises, +30000 with AAGREE_YN Y is saved, and
    // -30000 is never refused here.
    const bool received = call.in(QStringLiteral("AIPGUM_YN")) == QLatin1String("Y") ||
                          call.in(QStringLiteral("AAGREE_YN")).trimmed() == QLatin1String("Y");
    if (rsvAmt > 0 && !received && bookingCancelled(call, rsvNo)) call.raise(BookingCancelled);
    const QString now = call.db().serverNow();

    // For a change the key is the caller's; for an add it is replaced by the allocator's below.
    qint64 key = call.inInt(QStringLiteral("AKEY_SEQ"));
    if (status == QLatin1String("2")) {
        // The new row gets USE_YN 'N', and the same employee, time and IP go into both its I_ and
        // U_ audit columns.
        key = server::nextKey(call.db(), {QStringLiteral("CB010MS"), QStringLiteral("KEY_SEQ")});
        db::Query add = call.query(QStringLiteral(
            "INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, IPGUM_NAME, RSV_AMT, IPGUM_YN, USE_YN, CARD_NO, "
            "VALID_THRU, HALBU_MONTH, AGREE_YN, AGREE_NO, ORG_AGREE_NO, CARD_COMPANY_CODE, CARD_COMPANY_NAME, "
            "ISSUE_COMPANY_CODE, ISSUE_COMPANY_NAME, CARD_JOIN_NO, AGREE_DATE, AGREE_TIME, EASY_YN, TERMINAL_ID, "
            "STATUS_FLAG, IPGUM_PHONE, I_EMP_NO, I_DATE, I_IP, U_EMP_NO, U_DATE, U_IP) VALUES (:KEY_SEQ, :RSV_NO, "
            ":PAY_CODE, :APP_DATE, :IPGUM_NAME, :RSV_AMT, :IPGUM_YN, 'N', :CARD_NO, :VALID_THRU, :HALBU_MONTH, "
            ":AGREE_YN, :AGREE_NO, :ORG_AGREE_NO, :CARD_COMPANY_CODE, :CARD_COMPANY_NAME, :ISSUE_COMPANY_CODE, "
            ":ISSUE_COMPANY_NAME, :CARD_JOIN_NO, :AGREE_DATE, :AGREE_TIME, :EASY_YN, :TERMINAL_ID, :STATUS_FLAG, "
            ":IPGUM_PHONE, :EMP, :NOW, :IP, :EMP, :NOW, :IP)"));
        add.setParam(QStringLiteral("KEY_SEQ"), key);
        add.setParam(QStringLiteral("RSV_NO"), rsvNo);
        bindDeposit(add, call, rsvAmt, now);
        add.execSql();
    } else if (status == QLatin1String("1")) {
        // The WHERE clause holds every rule of a change at once: the same key and reservation,
        // payment not confirmed, not a card row, and the depositUnchangedSince fragment bound to
        // READ_SEQ. CHANGE_SEQ is bumped, so any other desk still holding the old value is turned
        // away.
        db::Query upd = call.query(
            QStringLiteral(
                "UPDATE CB010MS SET PAY_CODE = :PAY_CODE, APP_DATE = :APP_DATE, IPGUM_NAME = :IPGUM_NAME, RSV_AMT = "
                ":RSV_AMT, "
                "IPGUM_YN = :IPGUM_YN, CARD_NO = :CARD_NO, VALID_THRU = :VALID_THRU, HALBU_MONTH = :HALBU_MONTH, "
                "AGREE_YN = :AGREE_YN, AGREE_NO = :AGREE_NO, ORG_AGREE_NO = :ORG_AGREE_NO, "
                "CARD_COMPANY_CODE = :CARD_COMPANY_CODE, CARD_COMPANY_NAME = :CARD_COMPANY_NAME, "
                "ISSUE_COMPANY_CODE = :ISSUE_COMPANY_CODE, ISSUE_COMPANY_NAME = :ISSUE_COMPANY_NAME, "
                "CARD_JOIN_NO = :CARD_JOIN_NO, AGREE_DATE = :AGREE_DATE, AGREE_TIME = :AGREE_TIME, EASY_YN = :EASY_YN, "
                "TERMINAL_ID = :TERMINAL_ID, STATUS_FLAG = :STATUS_FLAG, IPGUM_PHONE = :IPGUM_PHONE, "
                "CHANGE_SEQ = CHANGE_SEQ + 1, U_EMP_NO = :EMP, "
                "U_DATE = :NOW, U_IP = :IP WHERE KEY_SEQ = :KEY_SEQ AND RSV_NO = :RSV_NO AND IPGUM_YN <> 'Y' "
                "AND COALESCE(PAY_CODE, ' ') <> '120'") +
            depositUnchangedSince());
        const QString readSeq = call.in(ChangeSeq).trimmed();
        upd.setParam(QStringLiteral("KEY_SEQ"), key);
        upd.setParam(QStringLiteral("RSV_NO"), rsvNo);
        upd.setParam(QStringLiteral("READ_SEQ"), readSeq);
        bindDeposit(upd, call, rsvAmt, now);
        // When no row matched, follow-up reads tell which guard stopped it, in order. A card row
        // comes first, then a change by another desk while the row is still unconfirmed; anything
        // else, a confirmed row or one not found, gets the confirmed-data message.
        if (upd.execSql() == 0) {
            if (depositIsCard(call, key)) call.raise(CardRowKept);
            if (!depositReceived(call, key) && depositChangedSince(call, key, readSeq))
                call.raise(depositChangedElsewhereText());
            call.raise(QStringLiteral("입금확인된 자료는 변경하실수 없습니다."));
        }
    } else {
        // Only "1" and "2" are handled; this procedure has no delete.
        call.raise(QStringLiteral("처리구분을 확인하십시오."));
    }
    // Written back for adds and changes alike, so the grid learns a new row's key.
    call.out(QStringLiteral("AKEY_SEQ"), QString::number(key));
}

// Queues one LMS text into the LMS agent's log. A text without a receiver
// is refused rather than logged as if it had gone out.
void lmsQueue(db::ProcCall &call)
{
    // Only the digits of the phone are kept, so "010-1234-5678" becomes eleven digits; fewer than
    // nine digits counts as no receiver.
    QString phone;
    for (const QChar c : call.in(QStringLiteral("AIPGUM_PHONE")))
        if (c.isDigit()) phone += c;
    if (phone.size() < 9) call.raise(QStringLiteral("수신자 전화번호가 없습니다."));
    const QString text = call.in(QStringLiteral("AMSG_TXT"));
    // A text of only whitespace is refused, but a text with content is queued as typed, untrimmed.
    if (text.trimmed().isEmpty()) call.raise(QStringLiteral("보낼 문자 내용이 없습니다."));
    const QString rsvNo = call.in(QStringLiteral("ARSV_NO")).trimmed();

    // The receiver's name: given, or the reservation's guest.
    QString receiver = call.in(QStringLiteral("AAPP_ETC2")).trimmed();
    // A name is looked up only when none is given and a reservation number is present. The union
    // reads both reservation tables and takes the first row returned; no match leaves the name
    // empty.
    if (receiver.isEmpty() && !rsvNo.isEmpty()) {
        db::Query q = call.query(QStringLiteral("SELECT GUEST_NAME FROM CA010MS WHERE RSV_NO = :RSV_NO UNION ALL "
                                                "SELECT GUEST_NAME FROM CA020MS WHERE RSV_NO = :RSV_NO"));
        q.setParam(QStringLiteral("RSV_NO"), rsvNo);
        q.open();
        if (!q.eof()) receiver = q.asString(QStringLiteral("GUEST_NAME"));
    }
    // The message sequence comes from the same nextKey allocator, keyed on the remote log table
    // and its MSG_SEQ.
    const qint64 seq = server::nextKey(call.db(), {QStringLiteral("SMSQ_SEND_LOG@LMS"), QStringLiteral("MSG_SEQ")});
    // The row is queued with STATUS_CODE '0'; APP_ETC1 to APP_ETC4 carry the employee, the
    // receiver's name, the reservation number and the caller's deposit key.
    db::Query add = call.query(QStringLiteral(
        "INSERT INTO SMSQ_SEND_LOG@LMS (MSG_SEQ, REPMSG_RECVTM, STATUS_CODE, MSG_CONTENTS, DEST_NO, APP_ETC1, "
        "APP_ETC2, "
        "APP_ETC3, APP_ETC4) VALUES (:SEQ, :NOW, '0', :TEXT, :PHONE, :EMP, :RECEIVER, :RSV_NO, :KEY_SEQ)"));
    add.setParam(QStringLiteral("SEQ"), seq);
    add.setParam(QStringLiteral("NOW"), call.db().serverNow());
    add.setParam(QStringLiteral("TEXT"), text);
    add.setParam(QStringLiteral("PHONE"), phone);
    add.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
    add.setParam(QStringLiteral("RECEIVER"), receiver);
    add.setParam(QStringLiteral("RSV_NO"), rsvNo);
    add.setParam(QStringLiteral("KEY_SEQ"), call.in(QStringLiteral("AKEY_SEQ")).trimmed());
    add.execSql();
    // Echoed unchanged, as the key is declared in-out and the caller reads it back.
    call.out(QStringLiteral("AKEY_SEQ"), call.in(QStringLiteral("AKEY_SEQ")));
}

} // namespace

void registerPayment()
{
    // AKEY_SEQ is in-out so depositSave can return a new row's key. ACHANGE_SEQ, declared with
    // size 20, carries the CHANGE_SEQ the desk read with the row, which the update's guard
    // compares against.
    db::procedures::add({QStringLiteral("PR_CAI010_05"),
                         inOutputs({QStringLiteral("AKEY_SEQ")}) +
                             inputs({QStringLiteral("AAPP_DATE"),
                                     QStringLiteral("APAY_CODE"),
                                     QStringLiteral("AIPGUM_NAME"),
                                     QStringLiteral("AIPGUM_YN"),
                                     QStringLiteral("ARSV_AMT"),
                                     QStringLiteral("ARSV_NO"),
                                     QStringLiteral("ACARD_NO"),
                                     QStringLiteral("AVALID_THRU"),
                                     QStringLiteral("AHALBU_MONTH"),
                                     QStringLiteral("AAGREE_YN"),
                                     QStringLiteral("AAGREE_NO"),
                                     QStringLiteral("AORG_AGREE_NO"),
                                     QStringLiteral("ACARD_COMPANY_CODE"),
                                     QStringLiteral("ACARD_COMPANY_NAME"),
                                     QStringLiteral("AISSUE_COMPANY_CODE"),
                                     QStringLiteral("AISSUE_COMPANY_NAME"),
                                     QStringLiteral("ACARD_JOIN_NO"),
                                     QStringLiteral("AAGREE_DATE"),
                                     QStringLiteral("AAGREE_TIME"),
                                     QStringLiteral("AEASY_YN"),
                                     QStringLiteral("ATERMINAL_ID")}) +
                             auditInputs() + editStatusInput() +
                             inputs({QStringLiteral("AIPGUM_PHONE"), QStringLiteral("ASTATUS_FLAG"),
                                     QStringLiteral("ASMS_GUBUN"), QStringLiteral("AMSG_TXT")}) +
                             inParams({{"ACHANGE_SEQ", 20}}),
                         &depositSave,
                         {QStringLiteral("CB010MS")}});

    // This procedure takes only the auditing employee, not the full audit set, and names the
    // remote log table besides CB010MS.
    db::procedures::add(
        {QStringLiteral("PR_CAH001_01"),
         inOutputs({QStringLiteral("AKEY_SEQ")}) +
             inputs({AuditEmp, QStringLiteral("AIPGUM_PHONE"), QStringLiteral("AACCT_NO"), QStringLiteral("ARSV_NO"),
                     QStringLiteral("AMSG_TXT"), QStringLiteral("AAPP_ETC2")}),
         &lmsQueue,
         {QStringLiteral("CB010MS"), QStringLiteral("LMS.SMSQ_SEND_LOG")}});
}

} // namespace server::procedures
