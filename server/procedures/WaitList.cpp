/*
 * Implements the hotel waiting-list save PR_CCI010_01 on CC010MS, and registerWaitList declares
 * its parameters and binds it to hotelWaitSave. AEDITSTATUS picks the path. A cancel only stamps
 * the row 'C'. An add or change first checks the stay and works out the checkout date. An add then
 * inserts a 'W' row under a fresh key sequence, and a change updates the keyed row. Both bind the
 * shared columns through waitListBindEntry. Cancel and change leave rows in 'R' alone and hand a
 * no-match to refuseWaitEntry. The key used is sent back in AWAIT_DATE_OUT/AKEY_SEQ_OUT.
 */
#include "platform/db/StoredProc.h"
#include "server/Numbers.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <QDate>

namespace server::procedures
{
namespace
{

// The entry's columns, shared by add and change: statement parameter <- procedure parameter.
void waitListBindEntry(db::Query &q, const db::ProcCall &call, const QString &checkin, const QString &checkout,
                       qint64 nights, qint64 rooms, const QString &now)
{
    // Built once, on the first call. Each placeholder here appears in both the INSERT and the
    // UPDATE below, so one binder serves both statements.
    static const QList<std::pair<QString, QString>> columns = {
        {QStringLiteral("UPJANG"), QStringLiteral("AUPJANG_CODE")},
        {QStringLiteral("ROOM_TYPE"), QStringLiteral("AROOM_TYPE")},
        {QStringLiteral("MEMBER"), QStringLiteral("AMEMBER_NO")},
        {QStringLiteral("GUEST_TYPE"), QStringLiteral("AGUEST_TYPE")},
        {QStringLiteral("NAME"), QStringLiteral("AGUEST_NAME")},
        {QStringLiteral("ID"), QStringLiteral("AGUEST_ID_NO")},
        {QStringLiteral("TEL"), QStringLiteral("AGUEST_TEL_NO")},
        {QStringLiteral("MOBILE"), QStringLiteral("AMOBILE_NO")},
        {QStringLiteral("ACCEPT_NAME"), QStringLiteral("AACCEPT_NAME")},
        {QStringLiteral("ACCEPT_TEL"), QStringLiteral("AACCEPT_TEL_NO")},
        {QStringLiteral("RSV_WAY"), QStringLiteral("ARSV_WAY")},
        {QStringLiteral("REMARKS"), QStringLiteral("AREMARKS")},
        {QStringLiteral("EMP"), QStringLiteral("AU_EMP_NO")},
        {QStringLiteral("IP"), QStringLiteral("AU_IP")}};
    // Inputs are bound as received. The personal values go in plain, and FN_ENCIPHER_PERSONAL
    // enciphers them inside the statement itself.
    for (const auto &[column, param] : columns)
        q.setParam(column, call.in(param));
    // The stay is bound from the checked and derived values, not re-read from the call.
    q.setParam(QStringLiteral("CHECKIN"), checkin);
    q.setParam(QStringLiteral("CHECKOUT"), checkout);
    q.setParam(QStringLiteral("NIGHTS"), nights);
    q.setParam(QStringLiteral("ROOMS"), rooms);
    // NOW is the database server's time, so the insert and update stamps agree with the wait date
    // taken from it.
    q.setParam(QStringLiteral("NOW"), now);
}

// Hotel waiting-list row: "2" adds (the key sequence is the next of the
// wait date), "1" changes, "3" cancels. Refusals come back in AMSGCODE/AMSG.
void hotelWaitSave(db::ProcCall &call)
{
    const QString status = call.in(QStringLiteral("AEDITSTATUS"));
    const QString checkin = call.in(QStringLiteral("ACHECKIN_DATE"));
    const qint64 nights = call.inInt(QStringLiteral("ANIGHTS"));
    const qint64 rooms = call.inInt(QStringLiteral("AROOM_CNT"));
    // Read once, so every stamp in this call, and an add's WAIT_DATE, come from the same moment.
    const QString now = call.db().serverNow();

    // A confirmed entry keeps its state: cancelling it would hide a live reservation.
    const auto refuseEntry = [&call](const QString &waitDate, qint64 keySeq) {
        // The refusal is told the table, its sequence column and the confirmed state 'R' that the
        // guards below exclude.
        refuseWaitEntry(call, QStringLiteral("CC010MS"), QStringLiteral("KEY_SEQ"), QStringLiteral("R"), waitDate,
                        keySeq);
    };
    // A cancel needs only the key. None of the stay checks below run for it, and the row is kept
    // and marked 'C'.
    if (status == QLatin1String("3")) {
        db::Query q = call.query(QStringLiteral("UPDATE CC010MS SET STATUS_CODE = 'C', U_EMP_NO = :EMP, U_DATE = :NOW, "
                                                "U_IP = :IP WHERE WAIT_DATE = :WAIT_DATE AND KEY_SEQ = :KEY_SEQ "
                                                "AND STATUS_CODE <> 'R'"));
        q.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
        q.setParam(QStringLiteral("NOW"), now);
        q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
        q.setParam(QStringLiteral("WAIT_DATE"), call.in(QStringLiteral("AWAIT_DATE")));
        q.setParam(QStringLiteral("KEY_SEQ"), call.inInt(QStringLiteral("AKEY_SEQ")));
        // Zero rows means the key matched nothing or the row is in 'R'. Working out which case it
        // was is left to refuseWaitEntry.
        if (q.execSql() == 0)
            return refuseEntry(call.in(QStringLiteral("AWAIT_DATE")), call.inInt(QStringLiteral("AKEY_SEQ")));
        return call.result(QStringLiteral("0000"), QStringLiteral("취소되었습니다."));
    }
    // These checks run before the status is told apart, so they cover add, change and any other
    // status code.
    if (!isDate8(checkin)) refuse(QStringLiteral("2002"), QStringLiteral("입실일자를 확인하십시오."));
    // Each count must lie between 1 and 999 inclusive. A zero or negative input fails here.
    if (nights < 1 || nights > 999 || rooms < 1 || rooms > 999)
        refuse(QStringLiteral("2003"), QStringLiteral("박수와 객실수를 확인하십시오."));
    if (call.in(QStringLiteral("AGUEST_NAME")).trimmed().isEmpty())
        refuse(QStringLiteral("2004"), QStringLiteral("투숙객명을 입력하십시오."));
    // Checkout is checkin plus the nights as calendar days. This rolls over month and year ends: a
    // stay starting on the last day of a month with 2 nights ends on the 2nd of the next month.
    const QString checkout =
        QDate::fromString(checkin, QStringLiteral("yyyyMMdd")).addDays(nights).toString(QStringLiteral("yyyyMMdd"));

    // For a change the key comes from the inputs. For an add both values are replaced just below.
    QString waitDate = call.in(QStringLiteral("AWAIT_DATE"));
    qint64 keySeq = call.inInt(QStringLiteral("AKEY_SEQ"));
    if (status == QLatin1String("2")) {
        // The first ten characters of the server time with the dashes removed. When the time
        // begins yyyy-MM-dd this gives the 8-digit wait date.
        waitDate = now.left(10).remove(u'-');
        keySeq = server::nextKey(
            call.db(),
            {QStringLiteral("CC010MS"), QStringLiteral("KEY_SEQ"), {{QStringLiteral("WAIT_DATE"), waitDate}}});
        // New rows start waiting ('W'). The insert and update stamps both take the same employee,
        // time and IP.
        db::Query add = call.query(QStringLiteral(
            "INSERT INTO CC010MS (WAIT_DATE, KEY_SEQ, STATUS_CODE, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, "
            "CHECKOUT_DATE, "
            "NIGHTS, ROOM_CNT, MEMBER_NO, GUEST_TYPE, GUEST_NAME, GUEST_ID_NO, GUEST_TEL_NO, MOBILE_NO, ACCEPT_NAME, "
            "ACCEPT_TEL_NO, RSV_WAY, REMARKS, I_EMP_NO, I_DATE, I_IP, U_EMP_NO, U_DATE, U_IP) VALUES (:WAIT_DATE, "
            ":KEY_SEQ, "
            "'W', :UPJANG, :ROOM_TYPE, :CHECKIN, :CHECKOUT, :NIGHTS, :ROOMS, :MEMBER, :GUEST_TYPE, :NAME, "
            "FN_ENCIPHER_PERSONAL(:ID), FN_ENCIPHER_PERSONAL(:TEL), FN_ENCIPHER_PERSONAL(:MOBILE), :ACCEPT_NAME, "
            "FN_ENCIPHER_PERSONAL(:ACCEPT_TEL), :RSV_WAY, :REMARKS, :EMP, :NOW, :IP, :EMP, :NOW, :IP)"));
        add.setParam(QStringLiteral("WAIT_DATE"), waitDate);
        add.setParam(QStringLiteral("KEY_SEQ"), keySeq);
        waitListBindEntry(add, call, checkin, checkout, nights, rooms, now);
        // The row count is not checked here. The key came from nextKey just above.
        add.execSql();
    } else if (status == QLatin1String("1")) {
        db::Query upd = call.query(QStringLiteral(
            "UPDATE CC010MS SET UPJANG_CODE = :UPJANG, ROOM_TYPE = :ROOM_TYPE, CHECKIN_DATE = :CHECKIN, CHECKOUT_DATE "
            "= :CHECKOUT, "
            "NIGHTS = :NIGHTS, ROOM_CNT = :ROOMS, MEMBER_NO = :MEMBER, GUEST_TYPE = :GUEST_TYPE, GUEST_NAME = :NAME, "
            "GUEST_ID_NO = FN_ENCIPHER_PERSONAL(:ID), GUEST_TEL_NO = FN_ENCIPHER_PERSONAL(:TEL), "
            "MOBILE_NO = FN_ENCIPHER_PERSONAL(:MOBILE), ACCEPT_NAME = :ACCEPT_NAME, "
            "ACCEPT_TEL_NO = FN_ENCIPHER_PERSONAL(:ACCEPT_TEL), "
            "RSV_WAY = :RSV_WAY, REMARKS = :REMARKS, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
            "WHERE WAIT_DATE = :WAIT_DATE AND KEY_SEQ = :KEY_SEQ AND STATUS_CODE <> 'R'"));
        upd.setParam(QStringLiteral("WAIT_DATE"), waitDate);
        upd.setParam(QStringLiteral("KEY_SEQ"), keySeq);
        waitListBindEntry(upd, call, checkin, checkout, nights, rooms, now);
        // Same guard as the cancel: a confirmed row is not overwritten, and a no-match is refused.
        if (upd.execSql() == 0) return refuseEntry(waitDate, keySeq);
    } else {
        // Any status other than "1", "2" or "3".
        refuse(QStringLiteral("2009"), QStringLiteral("처리구분을 확인하십시오."));
    }
    // For an add this returns the generated key. For a change it echoes the key that was sent.
    call.out(QStringLiteral("AWAIT_DATE_OUT"), waitDate);
    call.out(QStringLiteral("AKEY_SEQ_OUT"), keySeq);
    call.result(QStringLiteral("0000"), QStringLiteral("등록되었습니다."));
}

} // namespace

void registerWaitList()
{
    // The personal columns hold their enciphered form, which is longer: those
    // inputs are as long as a desk may type them.
    const QList<db::ProcParamDecl> params =
        inputs({QStringLiteral("AWAIT_DATE"), QStringLiteral("AKEY_SEQ"), QStringLiteral("AMEMBER_NO"),
                QStringLiteral("AGUEST_TYPE"), QStringLiteral("AUPJANG_CODE"), QStringLiteral("AROOM_TYPE"),
                QStringLiteral("ACHECKIN_DATE"), QStringLiteral("ANIGHTS"), QStringLiteral("AROOM_CNT"),
                QStringLiteral("AGUEST_NAME")}) +
        inParams({{QStringLiteral("AGUEST_ID_NO"), 20},
                  {QStringLiteral("AGUEST_TEL_NO"), 20},
                  {QStringLiteral("AMOBILE_NO"), 20}}) +
        inputs({QStringLiteral("AACCEPT_NAME")}) + inParams({{QStringLiteral("AACCEPT_TEL_NO"), 20}}) +
        inputs({QStringLiteral("ARSV_WAY"), QStringLiteral("AREMARKS")}) + auditInputs() + editStatusInput() +
        outputs({QStringLiteral("AWAIT_DATE_OUT"), QStringLiteral("AKEY_SEQ_OUT")}) + answerOutputs();
    // The body is wrapped by answering and registered under PR_CCI010_01 together with the table
    // CC010MS.
    db::procedures::add(
        {QStringLiteral("PR_CCI010_01"), params, answering(&hotelWaitSave), {QStringLiteral("CC010MS")}});
}

} // namespace server::procedures
