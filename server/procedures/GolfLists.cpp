/*
 * Registers two stored procedures and three SQL functions for the golf list screens. One procedure
 * releases penalty records and the other saves consultation entries and members' reservation
 * notes. The functions build text for a reservation's companions and a member's hotel stays over a
 * day, and give a round's fee. Each procedure reads inputs whose names carry an "A" prefix from
 * its ProcCall and refuses bad input through call.raise.
 */
#include "platform/db/Database.h"
#include "platform/db/StoredProc.h"
#include "server/Numbers.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

namespace server::procedures
{
namespace
{

const QString Yes = QStringLiteral("Y");

// Releases one penalty record. A record released earlier stays released:
// the update only touches rows not yet released, so a second workstation
// cannot overwrite the first release.
void penaltyRelease(db::ProcCall &call)
{
    if (call.in(QStringLiteral("AEDITSTATUS")) != QLatin1String("1")) return; // rows are only changed
    // Only exactly "Y" releases; an empty, lowercase or any other flag is saved as "N".
    const QString cancelYn = call.in(QStringLiteral("ACANCEL_YN")) == Yes ? Yes : QStringLiteral("N");
    const QString remarks = call.in(QStringLiteral("ACANCEL_REMARKS")).trimmed();
    // A release needs a reason, and remarks made only of spaces count as none once trimmed.
    if (cancelYn == Yes && remarks.isEmpty()) call.raise(QStringLiteral("해지사유를 입력하십시오."));
    db::Query q = call.query(
        QStringLiteral("UPDATE CA030MS SET CANCEL_YN = :YN, CANCEL_DATE = :CANCEL_DATE, CANCEL_REMARKS = :REMARKS, "
                       "CANCEL_EMP_NO = :EMP WHERE RSV_NO = :RSV_NO AND APP_DATE = :APP_DATE AND LOT_CODE = :LOT_CODE "
                       "AND COALESCE(CANCEL_YN, 'N') <> 'Y'"));
    // When the flag is "N", the release date and employee are bound as empty strings instead of
    // the typed values.
    const bool released = cancelYn == Yes;
    q.setParam(QStringLiteral("YN"), cancelYn);
    q.setParam(QStringLiteral("CANCEL_DATE"), released ? call.in(QStringLiteral("ACANCEL_DATE")) : QString());
    q.setParam(QStringLiteral("REMARKS"), remarks);
    q.setParam(QStringLiteral("EMP"), released ? call.in(QStringLiteral("ACANCEL_EMP_NO")) : QString());
    q.setParam(QStringLiteral("RSV_NO"), call.in(QStringLiteral("ARSV_NO")));
    q.setParam(QStringLiteral("APP_DATE"), call.in(QStringLiteral("AAPP_DATE")));
    q.setParam(QStringLiteral("LOT_CODE"), call.in(QStringLiteral("ALOT_CODE")));
    // Zero rows means either no record under these three keys or one already released, so a
    // released record also cannot be set back to "N" through this procedure.
    if (q.execSql() == 0) call.raise(QStringLiteral("이미 해지되었거나 없는 위약 자료입니다."));
}

// The entry's columns, shared by add and change.
void golfListsBindEntry(db::Query &q, const db::ProcCall &call, const QString &memberNo, qint64 keySeq)
{
    // Each column binds the parameter of the same name from the input with an "A" in front, e.g.
    // M_TEL1 from AM_TEL1; a new column has to go here, into the procedure's inputs and into both
    // the insert and the update.
    for (const char *column : {"CONSULT_CODE", "MEMBER_NAME", "APP_NAME", "M_TEL1", "M_TEL2", "INPUT_DATE",
                               "INPUT_REMARK", "INPUT_ID", "OUTPUT_DATE", "OUTPUT_REMARK", "OUTPUT_ID"}) {
        const QString name = QString::fromLatin1(column);
        q.setParam(name, call.in(u'A' + name));
    }
    q.setParam(QStringLiteral("MEMBER_NO"), memberNo);
    q.setParam(QStringLiteral("KEY_SEQ"), keySeq);
    q.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
    // U_DATE takes the database server's clock, not the workstation's.
    q.setParam(QStringLiteral("NOW"), call.db().serverNow());
}

// Consultation entries (KEY_SEQ > 0, numbered by the allocator) and the
// member's reservation note (code "00", KEY_SEQ 0, one per member).
// A change or delete that finds no entry under the member and number it
// names: the member number of a stored entry was typed over, or another desk
// removed it. Said, not passed over, so the grid never shows what is not kept.
[[noreturn]] void refuseMissingConsult(db::ProcCall &call, const QString &memberNo)
{
    call.raise(QStringLiteral("회원번호 %1 의 순번 %2 상담 내역이 없습니다. 저장된 상담의 회원번호는 바꿀 수 없으니 "
                              "다시 조회하십시오.")
                   .arg(memberNo, call.in(QStringLiteral("AKEY_SEQ")).trimmed()));
}

// Edit status "3" deletes, "2" adds and any other status changes the entry; all three need a
// member number, and delete and change find the entry by member number plus AKEY_SEQ.
void consultSave(db::ProcCall &call)
{
    const QString status = call.in(QStringLiteral("AEDITSTATUS"));
    const QString memberNo = call.in(QStringLiteral("AMEMBER_NO")).trimmed();
    if (memberNo.isEmpty()) call.raise(QStringLiteral("회원번호를 입력하십시오."));

    if (status == QLatin1String("3")) {
        db::Query q =
            call.query(QStringLiteral("DELETE FROM CA040DT WHERE MEMBER_NO = :MEMBER_NO AND KEY_SEQ = :KEY_SEQ"));
        q.setParam(QStringLiteral("MEMBER_NO"), memberNo);
        q.setParam(QStringLiteral("KEY_SEQ"), call.inInt(QStringLiteral("AKEY_SEQ")));
        // Deleting an entry that is not there is refused rather than passed over.
        if (q.execSql() == 0) refuseMissingConsult(call, memberNo);
        return;
    }
    qint64 keySeq = call.inInt(QStringLiteral("AKEY_SEQ"));
    if (status == QLatin1String("2")) {
        const bool note = call.in(QStringLiteral("ACONSULT_CODE")) == QLatin1String("00");
        // Code "00" is the note and always sits at KEY_SEQ 0; any other code takes a fresh number
        // from nextKey over this member's rows, and the AKEY_SEQ the screen sent is ignored.
        keySeq = note ? 0
                      : nextKey(call.db(), {QStringLiteral("CA040DT"),
                                            QStringLiteral("KEY_SEQ"),
                                            {{QStringLiteral("MEMBER_NO"), memberNo}}});
        db::Query exists = call.query(
            QStringLiteral("SELECT COUNT(*) AS CNT FROM CA040DT WHERE MEMBER_NO = :MEMBER_NO AND KEY_SEQ = :KEY_SEQ"));
        exists.setParam(QStringLiteral("MEMBER_NO"), memberNo);
        exists.setParam(QStringLiteral("KEY_SEQ"), keySeq);
        exists.open();
        // For a note this keeps one per member, since a second "00" finds KEY_SEQ 0 taken; for a
        // numbered entry it refuses a number that is already stored.
        if (exists.asInt(QStringLiteral("CNT")) > 0)
            call.raise(note ? QStringLiteral("이미 등록된 회원 예약 참고사항이 있습니다.")
                            : QStringLiteral("이미 등록된 상담 내역이 있습니다."));
        db::Query q = call.query(QStringLiteral(
            "INSERT INTO CA040DT (MEMBER_NO, KEY_SEQ, CONSULT_CODE, MEMBER_NAME, APP_NAME, M_TEL1, M_TEL2, INPUT_DATE, "
            "INPUT_REMARK, INPUT_ID, OUTPUT_DATE, OUTPUT_REMARK, OUTPUT_ID, U_EMP_NO, U_DATE) VALUES (:MEMBER_NO, "
            ":KEY_SEQ, :CONSULT_CODE, :MEMBER_NAME, :APP_NAME, :M_TEL1, :M_TEL2, :INPUT_DATE, :INPUT_REMARK, "
            ":INPUT_ID, :OUTPUT_DATE, :OUTPUT_REMARK, :OUTPUT_ID, :EMP, :NOW)"));
        golfListsBindEntry(q, call, memberNo, keySeq);
        q.execSql();
        // The screen keeps the new entry's key, so a later change of it finds it.
        call.out(QStringLiteral("AKEY_SEQ"), QString::number(keySeq));
        return;
    }
    // Changing the consult code does not move the entry, so an entry switched to or from "00"
    // keeps its KEY_SEQ.
    db::Query q = call.query(QStringLiteral(
        "UPDATE CA040DT SET CONSULT_CODE = :CONSULT_CODE, MEMBER_NAME = :MEMBER_NAME, APP_NAME = :APP_NAME, "
        "M_TEL1 = :M_TEL1, M_TEL2 = :M_TEL2, INPUT_DATE = :INPUT_DATE, INPUT_REMARK = :INPUT_REMARK, "
        "INPUT_ID = :INPUT_ID, OUTPUT_DATE = :OUTPUT_DATE, OUTPUT_REMARK = :OUTPUT_REMARK, OUTPUT_ID = :OUTPUT_ID, "
        "U_EMP_NO = :EMP, U_DATE = :NOW WHERE MEMBER_NO = :MEMBER_NO AND KEY_SEQ = :KEY_SEQ"));
    golfListsBindEntry(q, call, memberNo, keySeq);
    if (q.execSql() == 0) refuseMissingConsult(call, memberNo);
}

// Same bodies as fn_cai020_02 .. fn_cai020_04 of the PostgreSQL schema.
QVariant companions(const QVariantList &args)
{
    // Without a reservation number the function returns an empty QVariant rather than an empty
    // string.
    if (args.value(0).isNull()) return {};
    const auto rows = db::sqlFunctionRows("SELECT C.GUEST_NAME, B.MEMBER_NAME FROM CA021DT C "
                                          "LEFT JOIN BB010MS B ON B.MEMBER_NO = C.MEMBER_NO "
                                          "WHERE C.RSV_NO = ? ORDER BY C.KEY_SEQ",
                                          {args.value(0).toString()});
    QStringList names;
    for (const QVariantList &row : rows) {
        const QString guest = row.value(0).toString().trimmed();
        // The trimmed guest name wins; a blank guest falls back to the member name from BB010MS,
        // and is skipped when no member matched. Example: guest "A", then a blank guest whose
        // member is "B", then a blank guest with no member gives "A,B".
        const QVariant name = guest.isEmpty() ? row.value(1) : QVariant(guest);
        if (!name.isNull()) names << name.toString();
    }
    // No names gives an empty QVariant, not "".
    if (names.isEmpty()) return {};
    return names.join(u',');
}

QVariant hotelStays(const QVariantList &args)
{
    // Both the member number and the day are required.
    if (args.value(0).isNull() || args.value(1).isNull()) return {};
    const auto rows = db::sqlFunctionRows(
        "SELECT COALESCE(J.UPJANG_NAME, R.UPJANG_CODE), COALESCE(R.ROOM_TYPE, ''), R.CHECKIN_DATE, R.NIGHTS "
        "FROM CA010MS R LEFT JOIN JA010MS J ON J.UPJANG_CODE = R.UPJANG_CODE "
        "WHERE R.MEMBER_NO = ? AND R.CHECKIN_DATE <= ? AND R.CHECKOUT_DATE >= ? AND R.STATUS_CODE IN ('R', 'U') "
        "ORDER BY R.CHECKIN_DATE, R.RSV_NO",
        {args.value(0).toString(), args.value(1).toString(), args.value(1).toString()});
    QStringList stays;
    for (const QVariantList &row : rows) {
        const QString checkin = row.value(2).toString();
        // Each stay reads as the hall name (or its code), the room type, the check-in as mm/dd
        // taken from a yyyymmdd value, and the nights followed by 박; a missing room type leaves
        // two spaces in a row.
        stays << row.value(0).toString() + u' ' + row.value(1).toString() + u' ' + checkin.mid(4, 2) + u'/' +
                     checkin.mid(6, 2) + u' ' + QString::number(row.value(3).toLongLong()) + QStringLiteral("박");
    }
    if (stays.isEmpty()) return {};
    return stays.join(QStringLiteral(", "));
}

QVariant roundFee(const QVariantList &args)
{
    // A fee stored on the locker row wins; otherwise FN_CAI020_01 computes it from the charge and
    // rate kinds, the sale day's business code in CX030MS and the lowest BU_CODE of the course and
    // tee time in CX032MS.
    const auto rows = db::sqlFunctionRows(
        "SELECT COALESCE(H.GREEN_FEE, FN_CAI020_01(NULL, H.CHARGE_GUBUN, H.RATE_GUBUN, "
        "(SELECT D.BUSI_CODE FROM CX030MS D WHERE D.USE_DATE = H.SALE_DATE), NULL, "
        "(SELECT MIN(T.BU_CODE) FROM CX032MS T WHERE T.USE_DATE = H.SALE_DATE AND T.COURSE_CODE = H.COME_COURSE "
        "AND T.TEE_TIME = H.COME_TIME))) "
        "FROM HA010MS H WHERE H.SALE_DATE = ? AND H.LOCKER_NO = ? AND H.LOCKER_SEQ = ?",
        {args.value(0), args.value(1), args.value(2)});
    // With no matching row, or a fee that stays null, the invalid QVariant converts to 0, so the
    // caller sees 0 rather than NULL.
    return rows.value(0).value(0).toLongLong();
}

} // namespace

void registerGolfLists()
{
    // The penalty release reads the record's three keys and the release fields, plus the audit and
    // edit-status inputs.
    db::procedures::add({QStringLiteral("PR_CAI030_01"),
                         inputs({QStringLiteral("ARSV_NO"), QStringLiteral("AAPP_DATE"), QStringLiteral("ALOT_CODE"),
                                 QStringLiteral("ACANCEL_YN"), QStringLiteral("ACANCEL_DATE"),
                                 QStringLiteral("ACANCEL_REMARKS"), QStringLiteral("ACANCEL_EMP_NO")}) +
                             auditInputs() + editStatusInput(),
                         &penaltyRelease,
                         {QStringLiteral("CA020MS"), QStringLiteral("CA030MS")}});
    db::procedures::add(
        {QStringLiteral("PR_CAI040_01"),
         inputs({QStringLiteral("AMEMBER_NO")}) + inOutputs({QStringLiteral("AKEY_SEQ")}) +
             inputs({QStringLiteral("ACONSULT_CODE"), QStringLiteral("AMEMBER_NAME"), QStringLiteral("AAPP_NAME"),
                     QStringLiteral("AM_TEL1"), QStringLiteral("AM_TEL2"), QStringLiteral("AINPUT_DATE"),
                     QStringLiteral("AINPUT_REMARK"), QStringLiteral("AINPUT_ID"), QStringLiteral("AOUTPUT_DATE"),
                     QStringLiteral("AOUTPUT_REMARK"), QStringLiteral("AOUTPUT_ID")}) +
             auditInputs() + editStatusInput(),
         &consultSave,
         {QStringLiteral("CA040DT")}});
    // The counts are the argument numbers each function takes: reservation; member and day; sale
    // day, locker number and locker sequence.
    db::registerSqlFunction({QStringLiteral("FN_CAI020_02"), 1, &companions});
    db::registerSqlFunction({QStringLiteral("FN_CAI020_03"), 2, &hotelStays});
    db::registerSqlFunction({QStringLiteral("FN_CAI020_04"), 3, &roundFee});
}

} // namespace server::procedures
