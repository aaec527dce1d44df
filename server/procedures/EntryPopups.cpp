#include "platform/db/StoredProc.h"
#include "server/Numbers.h"
#include "server/ReservationHistory.h"
#include "server/procedures/Members.h"
#include "server/procedures/Pricing.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <QDate>

// The saves of the reservation entry's popups: consultation notes, nightly
// rates, room assignments and golf companions. Every refusal raises, as the
// server's application error, so the caller's transaction rolls back whole.
namespace server::procedures
{
namespace
{

const QString Date8 = QStringLiteral("yyyyMMdd");

// The inputs, then the audit and edit-status parameters every popup save sends.
QList<db::ProcParamDecl> entryPopupsIns(const QList<std::pair<QString, int>> &inputs)
{
    return inParams(inputs) + auditInputs() + editStatusInput();
}

QString status(const db::ProcCall &call)
{
    return call.in(EditStatus);
}

// The audit columns every statement below names :EMP, :NOW and :IP.
void bindAudit(db::Query &q, const db::ProcCall &call)
{
    q.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
    q.setParam(QStringLiteral("NOW"), call.db().serverNow());
    q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
}

// A change or delete names the note's count of changes as it was read; a
// note another desk changed since is refused, not overwritten.
const QString ConsultHeld = QStringLiteral(" AND CHANGE_SEQ = :SEQ");
const QString ConsultKey = QStringLiteral(" WHERE APP_NO = :APP AND CONSULT_DATE = :D AND KEY_SEQ = :K");

// The refusal of a change or delete that found no note: one another desk
// changed since it was read, or none at all.
[[noreturn]] void refuseConsultation(db::ProcCall &call, const QString &app, const QString &date, qint64 key,
                                     const QString &missing)
{
    db::Query q = call.query(QStringLiteral("SELECT COUNT(*) AS N FROM CA040MS") + ConsultKey);
    q.setParam(QStringLiteral("APP"), app);
    q.setParam(QStringLiteral("D"), date);
    q.setParam(QStringLiteral("K"), key);
    q.open();
    const bool exists = q.asInt(QStringLiteral("N")) > 0;
    q.close();
    call.raise(exists ? QStringLiteral("다른 단말기에서 변경된 상담 내역입니다. 다시 조회하십시오.") : missing);
}

// PR_CAI010_04: "2" adds a note under the next key of its person and date,
// "1" changes it, "3" deletes it.
void consultationSave(db::ProcCall &call)
{
    const QString app = call.in(QStringLiteral("AAPP_NO")).trimmed();
    const QString date = call.in(QStringLiteral("ACONSULT_DATE"));
    if (app.isEmpty()) call.raise(QStringLiteral("상담 대상(회원번호 또는 주민번호)이 없습니다."));
    if (!QDate::fromString(date, Date8).isValid()) call.raise(QStringLiteral("상담일자를 확인하십시오."));
    const QString st = status(call);
    const QString read = call.in(ChangeSeq).trimmed();
    const QString held = read.isEmpty() ? QString() : ConsultHeld;
    if (st == QLatin1String("3")) {
        db::Query del = call.query(QStringLiteral("DELETE FROM CA040MS") + ConsultKey + held);
        del.setParam(QStringLiteral("APP"), app);
        del.setParam(QStringLiteral("D"), date);
        del.setParam(QStringLiteral("K"), call.inInt(QStringLiteral("AKEY_SEQ")));
        if (!held.isEmpty()) del.setParam(QStringLiteral("SEQ"), read.toLongLong());
        if (del.execSql() == 0)
            refuseConsultation(call, app, date, call.inInt(QStringLiteral("AKEY_SEQ")),
                               QStringLiteral("삭제할 상담 내역이 없습니다."));
        return;
    }
    qint64 key = call.inInt(QStringLiteral("AKEY_SEQ"));
    QString sql;
    if (st == QLatin1String("2")) {
        key = server::nextKey(call.db(), {QStringLiteral("CA040MS"),
                                          QStringLiteral("KEY_SEQ"),
                                          {{QStringLiteral("APP_NO"), app}, {QStringLiteral("CONSULT_DATE"), date}}});
        sql = QStringLiteral(
            "INSERT INTO CA040MS (APP_NO, CONSULT_DATE, KEY_SEQ, CONSULT_CODE, REMARKS, MEMBER_NO, MEMBER_NAME, "
            "APP_NAME, "
            "TEL1, TEL2, U_EMP_NO, U_DATE, U_IP) VALUES (:APP, :D, :K, :CODE, :REMARKS, :MEMBER, :MNAME, :ANAME, :T1, "
            ":T2, :EMP, :NOW, :IP)");
    } else if (st == QLatin1String("1")) {
        sql = QStringLiteral("UPDATE CA040MS SET CONSULT_CODE = :CODE, REMARKS = :REMARKS, MEMBER_NO = :MEMBER, "
                             "MEMBER_NAME = :MNAME, APP_NAME = :ANAME, TEL1 = :T1, TEL2 = :T2, U_EMP_NO = :EMP, "
                             "U_DATE = :NOW, U_IP = :IP, CHANGE_SEQ = CHANGE_SEQ + 1") +
              ConsultKey + held;
    } else {
        call.raise(QStringLiteral("처리구분을 확인하십시오."));
    }
    db::Query q = call.query(sql);
    q.setParam(QStringLiteral("APP"), app);
    q.setParam(QStringLiteral("D"), date);
    q.setParam(QStringLiteral("K"), key);
    for (const auto &[column, param] : {std::pair{"CODE", "ACONSULT_CODE"},
                                        {"REMARKS", "AREMARKS"},
                                        {"MEMBER", "AMEMBER_NO"},
                                        {"MNAME", "AMEMBER_NAME"},
                                        {"ANAME", "AAPP_NAME"}})
        q.setParam(QString::fromLatin1(column), call.in(QString::fromLatin1(param)));
    // Telephones are personal data: kept enciphered, as the reservations keep theirs.
    q.setParam(QStringLiteral("T1"), encipherPersonal(call.db(), call.in(QStringLiteral("ATEL1"))));
    q.setParam(QStringLiteral("T2"), encipherPersonal(call.db(), call.in(QStringLiteral("ATEL2"))));
    bindAudit(q, call);
    if (q.hasParam(QStringLiteral("SEQ"))) q.setParam(QStringLiteral("SEQ"), read.toLongLong());
    if (q.execSql() == 0) refuseConsultation(call, app, date, key, QStringLiteral("변경할 상담 내역이 없습니다."));
}

// PR_CAI010_08: the charged amount, discount rate and Mom Over flag of one
// night; the reservation is marked as rate-changed, its amounts follow its
// nights, and it is counted as changed and recorded as its next version.
void nightRateSave(db::ProcCall &call)
{
    if (status(call) != QLatin1String("1")) call.raise(QStringLiteral("요금은 변경만 할 수 있습니다."));
    try {
        refuseWithoutBookingRight(call);
    } catch (const Refusal &r) {
        call.raise(r.message);
    }
    const QString rsvNo = call.in(QStringLiteral("ARSV_NO"));
    const qint64 amount = call.inInt(QStringLiteral("AUSE_AMT"));
    const double rate = call.inFloat(QStringLiteral("AHALIN_RATE"));
    try {
        refuseNegativeNight(call.in(QStringLiteral("AUSE_DATE")).trimmed(), amount);
    } catch (const Refusal &r) {
        call.raise(r.message);
    }
    if (rate < 0 || rate > 100) call.raise(QStringLiteral("할인율을 확인하십시오."));
    const QString momOver =
        call.in(QStringLiteral("AMOM_OVER_YN")) == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N");
    // The reservation first, as every writer of it takes it.
    db::Query mark = call.query(QStringLiteral("UPDATE CA010MS SET RATE_CHANGE_YN = 'Y', CHANGE_SEQ = CHANGE_SEQ + 1 "
                                               "WHERE RSV_NO = :RSV RETURNING CHANGE_SEQ"));
    mark.setParam(QStringLiteral("RSV"), rsvNo);
    mark.open();
    if (mark.eof()) call.raise(QStringLiteral("변경할 숙박일자가 없습니다."));
    const qint64 version = mark.asInt(QStringLiteral("CHANGE_SEQ"));
    mark.close();
    if (changedSince(call, version - 1)) call.raise(ChangedElsewhere);
    db::Query q = call.query(QStringLiteral("UPDATE CA011DT SET USE_AMT = :AMT, HALIN_RATE = :RATE, MOM_OVER_YN = :MO, "
                                            "U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
                                            "WHERE RSV_NO = :RSV AND USE_DATE = :D"));
    q.setParam(QStringLiteral("AMT"), amount);
    q.setParam(QStringLiteral("RATE"), rate);
    q.setParam(QStringLiteral("MO"), momOver);
    q.setParam(QStringLiteral("RSV"), rsvNo);
    q.setParam(QStringLiteral("D"), call.in(QStringLiteral("AUSE_DATE")));
    bindAudit(q, call);
    if (q.execSql() == 0) call.raise(QStringLiteral("변경할 숙박일자가 없습니다."));
    // The reservation's amounts are its nights', as its own save writes them
    // (the first night's, and all nights for every room), stamped with this
    // change so that its version records who changed the rate and when.
    db::Query amounts = call.query(QStringLiteral(
        "UPDATE CA010MS SET USE_AMT = COALESCE((SELECT D.USE_AMT FROM CA011DT D WHERE D.RSV_NO = CA010MS.RSV_NO AND "
        "D.USE_DATE = (SELECT MIN(F.USE_DATE) FROM CA011DT F WHERE F.RSV_NO = CA010MS.RSV_NO)), 0), "
        "TOT_AMT = COALESCE((SELECT SUM(D.USE_AMT) FROM CA011DT D WHERE D.RSV_NO = CA010MS.RSV_NO), 0) * "
        "COALESCE(ROOM_CNT, 1), U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP WHERE RSV_NO = :RSV"));
    amounts.setParam(QStringLiteral("RSV"), rsvNo);
    bindAudit(amounts, call);
    amounts.execSql();
    server::recordReservationHistory(call.db(), rsvNo);
    call.out(ChangeSeq, version);
}

// PR_CAI010_23: "2" assigns a room for every night of the stay, "3" releases
// it, "1" assigns it again for the (new) stay. The stay's nights are the
// stored booking's, read at the version the popup names. The unique
// room-and-night index turns a race between two desks into a refusal of the
// later one.
void roomAssignSave(db::ProcCall &call)
{
    const QString rsvNo = call.in(QStringLiteral("ARSV_NO"));
    const QString room = call.in(QStringLiteral("AROOM_NO"));
    const QString st = status(call);
    if (st != QLatin1String("1") && st != QLatin1String("2") && st != QLatin1String("3"))
        call.raise(QStringLiteral("처리구분을 확인하십시오."));
    try {
        refuseWithoutBookingRight(call);
    } catch (const Refusal &r) {
        call.raise(r.message);
    }
    // The reservation first, as its change and cancel take it: a popup left
    // open while another desk changed or cancelled the stay must not hold
    // rooms for nights the booking no longer has.
    db::Query stay = call.query(QStringLiteral("UPDATE CA010MS SET U_DATE = U_DATE WHERE RSV_NO = :RSV RETURNING "
                                               "STATUS_CODE, CHECKIN_DATE, CHECKOUT_DATE, CHANGE_SEQ"));
    stay.setParam(QStringLiteral("RSV"), rsvNo);
    stay.open();
    const bool found = !stay.eof();
    bool open = false;
    QDate from, to;
    qint64 version = 0;
    if (found) {
        open = stay.asString(QStringLiteral("STATUS_CODE")).trimmed() != QLatin1String("C");
        from = QDate::fromString(stay.asString(QStringLiteral("CHECKIN_DATE")).trimmed(), Date8);
        to = QDate::fromString(stay.asString(QStringLiteral("CHECKOUT_DATE")).trimmed(), Date8);
        version = stay.asInt(QStringLiteral("CHANGE_SEQ"));
    }
    stay.close();
    if (st != QLatin1String("3") && !open) call.raise(QStringLiteral("취소되었거나 없는 예약입니다: ") + rsvNo);
    if (found && changedSince(call, version)) call.raise(ChangedElsewhere);

    db::Query release = call.query(QStringLiteral("DELETE FROM DA100MS WHERE RSV_NO = :RSV AND ROOM_NO = :ROOM"));
    release.setParam(QStringLiteral("RSV"), rsvNo);
    release.setParam(QStringLiteral("ROOM"), room);
    release.execSql();
    if (st == QLatin1String("3")) return;

    if (!from.isValid() || !to.isValid() || from >= to || from.daysTo(to) > 365)
        call.raise(QStringLiteral("투숙일자를 확인하십시오."));

    db::Query place = call.query(QStringLiteral("SELECT UPJANG_CODE FROM DZ020MS WHERE ROOM_NO = :ROOM"));
    place.setParam(QStringLiteral("ROOM"), room);
    place.open();
    if (place.eof()) call.raise(QStringLiteral("등록되지 않은 객실입니다: ") + room);
    const QString upjang = place.asString(QStringLiteral("UPJANG_CODE"));
    place.close();

    // Each night is taken only where no reservation holds it: a desk that
    // loses a race finds nothing inserted, not a broken unique index.
    db::Query add = call.query(QStringLiteral("INSERT INTO DA100MS (RSV_NO, USE_DATE, ROOM_NO, UPJANG_CODE, REMARKS, "
                                              "U_EMP_NO, U_DATE, U_IP) VALUES (:RSV, :D, :ROOM, :UPJANG, :REMARKS, "
                                              ":EMP, :NOW, :IP) ON CONFLICT (ROOM_NO, USE_DATE) DO NOTHING"));
    add.setParam(QStringLiteral("RSV"), rsvNo);
    add.setParam(QStringLiteral("ROOM"), room);
    add.setParam(QStringLiteral("UPJANG"), upjang);
    add.setParam(QStringLiteral("REMARKS"), call.in(QStringLiteral("AREMARKS")));
    bindAudit(add, call);
    for (QDate night = from; night < to; night = night.addDays(1)) {
        add.setParam(QStringLiteral("D"), night.toString(Date8));
        if (add.execSql() == 0) call.raise(QStringLiteral("다른 예약에 지정된 객실입니다: ") + room);
    }
}

// PR_CAI020_05: companions of a golf reservation; "2" adds under the next
// key of the reservation, "1" changes, "3" deletes; a cancelled round keeps
// its companions as they were.
void companionSave(db::ProcCall &call)
{
    const QString rsvNo = call.in(QStringLiteral("ARSV_NO"));
    const QString st = status(call);
    if (queryNumber(call, QStringLiteral("SELECT COUNT(*) AS N FROM CA020MS WHERE RSV_NO = :RSV"),
                    {{QStringLiteral("RSV"), rsvNo}}) == 0)
        call.raise(QStringLiteral("골프 예약이 없습니다: ") + rsvNo);
    // Another desk may have cancelled the round since the popup was opened.
    if (bookingCancelled(call, rsvNo)) call.raise(BookingCancelled);
    qint64 key = call.inInt(QStringLiteral("AKEY_SEQ"));
    QString sql;
    if (st == QLatin1String("2")) {
        key = server::nextKey(
            call.db(), {QStringLiteral("CA021DT"), QStringLiteral("KEY_SEQ"), {{QStringLiteral("RSV_NO"), rsvNo}}});
        sql = QStringLiteral("INSERT INTO CA021DT (RSV_NO, KEY_SEQ, MEMBER_NO, GUEST_NAME, TEL_NO, U_EMP_NO, U_DATE, "
                             "U_IP) VALUES (:RSV, :K, :MEMBER, :NAME, :TEL, :EMP, :NOW, :IP)");
    } else if (st == QLatin1String("1")) {
        sql = QStringLiteral("UPDATE CA021DT SET MEMBER_NO = :MEMBER, GUEST_NAME = :NAME, TEL_NO = :TEL, "
                             "U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP WHERE RSV_NO = :RSV AND KEY_SEQ = :K");
    } else if (st == QLatin1String("3")) {
        sql = QStringLiteral("DELETE FROM CA021DT WHERE RSV_NO = :RSV AND KEY_SEQ = :K");
    } else {
        call.raise(QStringLiteral("처리구분을 확인하십시오."));
    }
    db::Query q = call.query(sql);
    q.setParam(QStringLiteral("RSV"), rsvNo);
    q.setParam(QStringLiteral("K"), key);
    if (st != QLatin1String("3")) {
        const QString member = call.in(QStringLiteral("AMEMBER_NO")).trimmed();
        q.setParam(QStringLiteral("MEMBER"), member.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : member);
        q.setParam(QStringLiteral("NAME"), call.in(QStringLiteral("AGUEST_NAME")));
        q.setParam(QStringLiteral("TEL"), call.in(QStringLiteral("ATEL_NO")));
        bindAudit(q, call);
    }
    if (q.execSql() == 0) call.raise(QStringLiteral("동반자 자료가 없습니다."));
}

} // namespace

void registerEntryPopups()
{
    db::procedures::add({QStringLiteral("PR_CAI010_04"),
                         entryPopupsIns({{QStringLiteral("AAPP_NO"), 20},
                                         {QStringLiteral("ACONSULT_DATE"), 8},
                                         {QStringLiteral("AKEY_SEQ"), 0},
                                         {QStringLiteral("ACONSULT_CODE"), 2},
                                         {QStringLiteral("AMEMBER_NO"), 10},
                                         {QStringLiteral("AMEMBER_NAME"), 200},
                                         {QStringLiteral("AAPP_NAME"), 200},
                                         {QStringLiteral("ATEL1"), 200},
                                         {QStringLiteral("ATEL2"), 200},
                                         {QStringLiteral("AREMARKS"), 2000}}) +
                             inputs({ChangeSeq}),
                         &consultationSave});
    db::procedures::add({QStringLiteral("PR_CAI010_08"),
                         entryPopupsIns({{QStringLiteral("ARSV_NO"), 10},
                                         {QStringLiteral("AUSE_DATE"), 8},
                                         {QStringLiteral("AMOM_OVER_YN"), 1},
                                         {QStringLiteral("AHALIN_RATE"), 0},
                                         {QStringLiteral("AUSE_AMT"), 0}}) +
                             inOutputs({ChangeSeq}),
                         &nightRateSave});
    db::procedures::add({QStringLiteral("PR_CAI010_23"),
                         entryPopupsIns({{QStringLiteral("ARSV_NO"), 10},
                                         // The stay as the popup shows it; the nights held are the stored booking's.
                                         {QStringLiteral("AFROM_DATE"), 8},
                                         {QStringLiteral("ATO_DATE"), 8},
                                         {QStringLiteral("AROOM_NO"), 5},
                                         {QStringLiteral("AEXCLUSIVE_CODE"), 2},
                                         {QStringLiteral("AROOM_TYPE"), 4},
                                         {QStringLiteral("AROOM_VIEW"), 2},
                                         {QStringLiteral("AREMARKS"), 100}}) +
                             inParams({{ChangeSeq, 0}}),
                         &roomAssignSave});
    db::procedures::add({QStringLiteral("PR_CAI020_05"),
                         entryPopupsIns({{QStringLiteral("ARSV_NO"), 10},
                                         {QStringLiteral("AKEY_SEQ"), 0},
                                         {QStringLiteral("AMEMBER_NO"), 10},
                                         {QStringLiteral("AGUEST_NAME"), 30},
                                         {QStringLiteral("ATEL_NO"), 20}}),
                         &companionSave});
}

} // namespace server::procedures
