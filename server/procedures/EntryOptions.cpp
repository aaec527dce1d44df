#include "platform/db/StoredProc.h"
#include "server/Numbers.h"
#include "server/ReservationHistory.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <QDate>

// Options of the hotel entry: the VIP details of a reservation with the VIP
// guest register (PR_CAI010_31), and the golf package work list and bundles
// (PR_CAH042_01, PR_CAH042_02).
namespace server::procedures
{
namespace
{

// Statement parameter <- procedure parameter, for the VIP texts both tables keep.
const QList<std::pair<QString, QString>> &vipColumns()
{
    static const QList<std::pair<QString, QString>> columns = {
        {QStringLiteral("RSV_NO"), QStringLiteral("ARSV_NO")},
        {QStringLiteral("GREETING"), QStringLiteral("AGREETING")},
        {QStringLiteral("VIP_NAME"), QStringLiteral("AVIP_NAME")},
        {QStringLiteral("VIP_PAX"), QStringLiteral("AVIP_PAX")},
        {QStringLiteral("COMPANY"), QStringLiteral("ACOMPANY")},
        {QStringLiteral("TITLE"), QStringLiteral("ATITLE")},
        {QStringLiteral("CHECKIN_DATE"), QStringLiteral("ACHECKIN_DATE")},
        {QStringLiteral("CHECKOUT_DATE"), QStringLiteral("ACHECKOUT_DATE")},
        {QStringLiteral("ROOM_NO"), QStringLiteral("AROOM_NO")},
        {QStringLiteral("ROOM_TYPE"), QStringLiteral("AROOM_TYPE")},
        {QStringLiteral("ROOM_TREATMENT"), QStringLiteral("AROOM_TREATMENT")},
        {QStringLiteral("REMARKS"), QStringLiteral("AREMARKS")},
        {QStringLiteral("EMP"), QStringLiteral("AU_EMP_NO")},
        {QStringLiteral("IP"), QStringLiteral("AU_IP")}};
    return columns;
}

void bindVip(db::Query &q, const db::ProcCall &call, const QString &now)
{
    for (const auto &[column, param] : vipColumns())
        if (q.hasParam(column)) q.setParam(column, call.in(param).trimmed());
    if (q.hasParam(QStringLiteral("NOW"))) q.setParam(QStringLiteral("NOW"), now);
    if (q.hasParam(QStringLiteral("ROOM_RATE")))
        q.setParam(QStringLiteral("ROOM_RATE"), call.inInt(QStringLiteral("AROOM_RATE")));
}

// The reservation's details, written whole. The row lock this upsert takes
// orders two workstations saving the same reservation, so the register check
// after it sees the other's row.
void upsertDetails(db::ProcCall &call, const QString &now)
{
    db::Query q = call.query(QStringLiteral(
        "INSERT INTO CA050MS (RSV_NO, GREETING, VIP_NAME, VIP_PAX, COMPANY, TITLE, CHECKIN_DATE, CHECKOUT_DATE, "
        "ROOM_NO, ROOM_TYPE, ROOM_TREATMENT, REMARKS, I_EMP_NO, I_DATE, I_IP, U_EMP_NO, U_DATE, U_IP) VALUES "
        "(:RSV_NO, :GREETING, :VIP_NAME, :VIP_PAX, :COMPANY, :TITLE, :CHECKIN_DATE, :CHECKOUT_DATE, :ROOM_NO, "
        ":ROOM_TYPE, :ROOM_TREATMENT, :REMARKS, :EMP, :NOW, :IP, :EMP, :NOW, :IP) "
        "ON CONFLICT (RSV_NO) DO UPDATE SET GREETING = EXCLUDED.GREETING, VIP_NAME = EXCLUDED.VIP_NAME, "
        "VIP_PAX = EXCLUDED.VIP_PAX, COMPANY = EXCLUDED.COMPANY, TITLE = EXCLUDED.TITLE, "
        "CHECKIN_DATE = EXCLUDED.CHECKIN_DATE, CHECKOUT_DATE = EXCLUDED.CHECKOUT_DATE, ROOM_NO = EXCLUDED.ROOM_NO, "
        "ROOM_TYPE = EXCLUDED.ROOM_TYPE, ROOM_TREATMENT = EXCLUDED.ROOM_TREATMENT, REMARKS = EXCLUDED.REMARKS, "
        "U_EMP_NO = EXCLUDED.U_EMP_NO, U_DATE = EXCLUDED.U_DATE, U_IP = EXCLUDED.U_IP"));
    bindVip(q, call, now);
    q.execSql();
}

const QString RegisterSet = QStringLiteral(
    "GREETING = :GREETING, VIP_NAME = :VIP_NAME, VIP_PAX = :VIP_PAX, COMPANY = :COMPANY, TITLE = :TITLE, "
    "CHECKIN_DATE = :CHECKIN_DATE, CHECKOUT_DATE = :CHECKOUT_DATE, ROOM_NO = :ROOM_NO, ROOM_TYPE = :ROOM_TYPE, "
    "ROOM_TREATMENT = :ROOM_TREATMENT, REMARKS = :REMARKS, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP");

void insertRegister(db::ProcCall &call, const QString &now)
{
    db::Query q = call.query(QStringLiteral(
        "INSERT INTO CA060MS (SEQ_NO, RSV_NO, GREETING, VIP_NAME, VIP_PAX, COMPANY, TITLE, CHECKIN_DATE, "
        "CHECKOUT_DATE, ROOM_NO, ROOM_TYPE, ROOM_RATE, ROOM_TREATMENT, REMARKS, CANCEL_YN, I_EMP_NO, I_DATE, I_IP) "
        "VALUES (:SEQ_NO, :RSV_NO, :GREETING, :VIP_NAME, :VIP_PAX, :COMPANY, :TITLE, :CHECKIN_DATE, :CHECKOUT_DATE, "
        ":ROOM_NO, :ROOM_TYPE, :ROOM_RATE, :ROOM_TREATMENT, :REMARKS, 'N', :EMP, :NOW, :IP)"));
    bindVip(q, call, now);
    q.setParam(QStringLiteral("SEQ_NO"),
               server::nextKey(call.db(), {QStringLiteral("CA060MS"), QStringLiteral("SEQ_NO")}));
    q.execSql();
}

// The register row of a reservation (changed in place when it has one) or,
// for a register row keyed by its number, that row.
void saveRegister(db::ProcCall &call, const QString &now)
{
    const qint64 seq = call.inInt(QStringLiteral("ASEQ_NO"));
    const QString rsvNo = call.in(QStringLiteral("ARSV_NO")).trimmed();
    if (seq > 0) {
        db::Query q = call.query(QStringLiteral("UPDATE CA060MS SET ") + RegisterSet +
                                 QStringLiteral(", RSV_NO = :RSV_NO, ROOM_RATE = :ROOM_RATE WHERE SEQ_NO = :SEQ_NO"));
        bindVip(q, call, now);
        q.setParam(QStringLiteral("SEQ_NO"), seq);
        if (q.execSql() == 0) call.raise(QStringLiteral("VIP 등록 자료가 없습니다."));
        return;
    }
    if (!rsvNo.isEmpty()) {
        db::Query q = call.query(QStringLiteral("UPDATE CA060MS SET ") + RegisterSet +
                                 QStringLiteral(" WHERE RSV_NO = :RSV_NO AND COALESCE(CANCEL_YN, 'N') <> 'Y'"));
        bindVip(q, call, now);
        if (q.execSql() > 0) return;
    }
    insertRegister(call, now);
}

// The hotel booking a register row names, its row held first as every writer
// of a booking takes it; its stay and room type, empty when there is no such booking.
struct VipBooking {
    QString checkin, checkout, roomType;
};
VipBooking holdBooking(db::ProcCall &call, const QString &rsvNo)
{
    if (rsvNo.isEmpty()) return {};
    db::Query q = call.query(QStringLiteral("UPDATE CA010MS SET U_DATE = U_DATE WHERE RSV_NO = :RSV_NO "
                                            "RETURNING CHECKIN_DATE, CHECKOUT_DATE, ROOM_TYPE"));
    q.setParam(QStringLiteral("RSV_NO"), rsvNo);
    q.open();
    VipBooking b;
    if (!q.eof())
        b = {q.asString(QStringLiteral("CHECKIN_DATE")).trimmed(),
             q.asString(QStringLiteral("CHECKOUT_DATE")).trimmed(), q.asString(QStringLiteral("ROOM_TYPE")).trimmed()};
    q.close();
    return b;
}

// The booking a register row was saved under, before this save moves it.
QString registeredBooking(db::ProcCall &call)
{
    const qint64 seq = call.inInt(QStringLiteral("ASEQ_NO"));
    if (seq <= 0) return {};
    db::Query q = call.query(QStringLiteral("SELECT RSV_NO FROM CA060MS WHERE SEQ_NO = :SEQ_NO"));
    q.setParam(QStringLiteral("SEQ_NO"), seq);
    q.open();
    const QString rsvNo = q.eof() ? QString() : q.asString(QStringLiteral("RSV_NO")).trimmed();
    q.close();
    return rsvNo;
}

QString shownDate(const QString &date8)
{
    return QDate::fromString(date8, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyy-MM-dd"));
}

// A VIP stays within its booking's stay: arriving on one of its nights and
// leaving by its check-out.
void refuseOutsideStay(db::ProcCall &call, const VipBooking &booking, const QString &checkin, const QString &checkout)
{
    if (booking.checkin.isEmpty()) return;
    if (checkin < booking.checkin || checkin >= booking.checkout ||
        (!checkout.isEmpty() && checkout > booking.checkout))
        call.raise(QStringLiteral("VIP 투숙일자가 예약의 투숙기간(%1 ~ %2)을 벗어납니다.")
                       .arg(shownDate(booking.checkin), shownDate(booking.checkout)));
}

// The room type a register row names is its booking's; a row may leave it empty.
void refuseOtherRoomType(db::ProcCall &call, const VipBooking &booking, const QString &roomType)
{
    if (booking.checkin.isEmpty() || roomType.isEmpty() || roomType == booking.roomType) return;
    call.raise(QStringLiteral("VIP 객실형(%1)이 예약의 객실형(%2)과 다릅니다.").arg(roomType, booking.roomType));
}

// The booking's VIP mark follows the register: marked while the booking has
// a row there that is not cancelled. A mark that moves is a change of the
// booking, counted and recorded as its next version; the call's own booking
// is refused when another desk changed it since the version the call names.
void followVipMark(db::ProcCall &call, const QString &rsvNo, bool own, const QString &now)
{
    if (rsvNo.isEmpty()) return;
    const bool marked = vipRegistered(call, rsvNo);
    db::Query q = call.query(QStringLiteral(
        "UPDATE CA010MS SET VIP_YN = :MARK, CHANGE_SEQ = CHANGE_SEQ + 1, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
        "WHERE RSV_NO = :RSV_NO AND COALESCE(VIP_YN, 'N') <> :MARK RETURNING CHANGE_SEQ"));
    q.setParam(QStringLiteral("MARK"), marked ? QStringLiteral("Y") : QStringLiteral("N"));
    q.setParam(QStringLiteral("RSV_NO"), rsvNo);
    q.setParam(QStringLiteral("EMP"), call.in(AuditEmp).trimmed());
    q.setParam(QStringLiteral("NOW"), now);
    q.setParam(QStringLiteral("IP"), call.in(AuditIp).trimmed());
    q.open();
    if (q.eof()) return;
    const qint64 version = q.asInt(QStringLiteral("CHANGE_SEQ"));
    q.close();
    if (own && changedSince(call, version - 1)) call.raise(ChangedElsewhere);
    server::recordReservationHistory(call.db(), rsvNo);
}

// "2" new, "1" change: the reservation's details and its register row;
// "3" cancels a register row. Refusals raise, so nothing is kept.
void vipSave(db::ProcCall &call)
{
    const QString status = call.in(QStringLiteral("AEDITSTATUS"));
    if (status != QLatin1String("1") && status != QLatin1String("2") && status != QLatin1String("3"))
        call.raise(QStringLiteral("처리구분을 확인하십시오."));
    const QString now = call.db().serverNow();
    const QString rsvNo = status == QLatin1String("3") ? QString() : call.in(QStringLiteral("ARSV_NO")).trimmed();
    const QString before = registeredBooking(call);
    // Both bookings' rows in key order, before anything is written.
    VipBooking booking;
    for (const QString &no : before < rsvNo ? QStringList{before, rsvNo} : QStringList{rsvNo, before}) {
        const VipBooking held = holdBooking(call, no);
        if (no == rsvNo) booking = held;
    }
    if (status == QLatin1String("3")) {
        db::Query q = call.query(QStringLiteral(
            "UPDATE CA060MS SET CANCEL_YN = 'Y', U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP WHERE SEQ_NO = :SEQ_NO"));
        bindVip(q, call, now);
        q.setParam(QStringLiteral("SEQ_NO"), call.inInt(QStringLiteral("ASEQ_NO")));
        if (q.execSql() == 0) call.raise(QStringLiteral("VIP 등록 자료가 없습니다."));
        followVipMark(call, before, false, now);
        return;
    }
    const QString checkin = call.in(QStringLiteral("ACHECKIN_DATE")).trimmed();
    const QString checkout = call.in(QStringLiteral("ACHECKOUT_DATE")).trimmed();
    if (!isDate8(checkin)) call.raise(QStringLiteral("도착일자를 확인하십시오."));
    if (!checkout.isEmpty() && (!isDate8(checkout) || checkout < checkin))
        call.raise(QStringLiteral("출발일자를 확인하십시오."));
    refuseOutsideStay(call, booking, checkin, checkout);
    refuseOtherRoomType(call, booking, call.in(QStringLiteral("AROOM_TYPE")).trimmed());
    if (!rsvNo.isEmpty()) upsertDetails(call, now);
    saveRegister(call, now);
    if (before != rsvNo) followVipMark(call, before, false, now);
    followVipMark(call, rsvNo, true, now);
}

// The work list's parameters, the same for both calls: AGUBUN is the action,
// and ATM_GUBUN a group of the list or, to take a bundle apart, the bundle's
// package number.
QList<db::ProcParamDecl> bundleDecls()
{
    return inputs({QStringLiteral("ASEQ_NO"), QStringLiteral("AUPJANG_CODE")}) +
           inParams({{QStringLiteral("AGUBUN"), 2}, {QStringLiteral("ATM_GUBUN"), 10}}) +
           inputs({QStringLiteral("ARSV_NO"), QStringLiteral("ACHARGE_GUBUN"), QStringLiteral("ACOME_DATE"),
                   QStringLiteral("ACOME_TIME"), QStringLiteral("AGUEST_NAME"), QStringLiteral("ATEL_NO"), AuditEmp,
                   QStringLiteral("AU_DATE"), AuditIp});
}

// The work list of one employee: "M"/"MA" move a reservation in (once),
// "D" drops one row, "DA" drops the rows moved the same way or takes the
// bundle of that number apart, "TD" clears the list.
void workList(db::ProcCall &call)
{
    const QString action = call.in(QStringLiteral("AGUBUN")).trimmed();
    const QString emp = call.in(QStringLiteral("AU_EMP_NO")).trimmed();
    if (emp.isEmpty()) call.raise(QStringLiteral("사용자를 확인하십시오."));
    const auto run = [&](const QString &sql, const std::function<void(db::Query &)> &bind) {
        db::Query q = call.query(sql);
        q.setParam(QStringLiteral("EMP"), emp);
        if (bind) bind(q);
        return q.execSql();
    };
    if (action == QLatin1String("M") || action == QLatin1String("MA")) {
        const QString rsvNo = call.in(QStringLiteral("ARSV_NO")).trimmed();
        if (rsvNo.isEmpty()) call.raise(QStringLiteral("예약번호를 확인하십시오."));
        run(QStringLiteral("INSERT INTO CA022TM (SEQ_NO, U_EMP_NO, TM_GUBUN, RSV_NO, UPJANG_CODE, CHARGE_GUBUN, "
                           "COME_DATE, COME_TIME, GUEST_NAME, TEL_NO, U_DATE, U_IP) VALUES (:SEQ, :EMP, :TM, :RSV, "
                           ":UPJANG, :CHARGE, :COME_DATE, :COME_TIME, :NAME, :TEL, :NOW, :IP) "
                           "ON CONFLICT (U_EMP_NO, RSV_NO) DO NOTHING"),
            [&](db::Query &q) {
                q.setParam(QStringLiteral("SEQ"),
                           server::nextKey(call.db(), {QStringLiteral("CA022TM"), QStringLiteral("SEQ_NO")}));
                q.setParam(QStringLiteral("TM"), call.in(QStringLiteral("ATM_GUBUN")).trimmed());
                q.setParam(QStringLiteral("RSV"), rsvNo);
                q.setParam(QStringLiteral("UPJANG"), call.in(QStringLiteral("AUPJANG_CODE")));
                q.setParam(QStringLiteral("CHARGE"), call.in(QStringLiteral("ACHARGE_GUBUN")));
                q.setParam(QStringLiteral("COME_DATE"), call.in(QStringLiteral("ACOME_DATE")));
                q.setParam(QStringLiteral("COME_TIME"), call.in(QStringLiteral("ACOME_TIME")));
                q.setParam(QStringLiteral("NAME"), call.in(QStringLiteral("AGUEST_NAME")));
                q.setParam(QStringLiteral("TEL"), call.in(QStringLiteral("ATEL_NO")));
                q.setParam(QStringLiteral("NOW"), call.db().serverNow());
                q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
            });
    } else if (action == QLatin1String("D")) {
        run(QStringLiteral("DELETE FROM CA022TM WHERE U_EMP_NO = :EMP AND SEQ_NO = :SEQ"),
            [&](db::Query &q) { q.setParam(QStringLiteral("SEQ"), call.inInt(QStringLiteral("ASEQ_NO"))); });
    } else if (action == QLatin1String("DA")) {
        const QString group = call.in(QStringLiteral("ATM_GUBUN")).trimmed();
        if (group.isEmpty()) call.raise(QStringLiteral("삭제할 묶음을 확인하십시오."));
        run(QStringLiteral("DELETE FROM CA022TM WHERE U_EMP_NO = :EMP AND TM_GUBUN = :TM"),
            [&](db::Query &q) { q.setParam(QStringLiteral("TM"), group); });
        db::Query bundle = call.query(QStringLiteral("DELETE FROM CA022MS WHERE PKG_RSV_NO = :PKG"));
        bundle.setParam(QStringLiteral("PKG"), group);
        bundle.execSql();
    } else if (action == QLatin1String("TD")) {
        run(QStringLiteral("DELETE FROM CA022TM WHERE U_EMP_NO = :EMP"), {});
    } else {
        call.raise(QStringLiteral("처리구분을 확인하십시오."));
    }
}

// The employee's work list becomes one bundle under a new package number; a
// reservation already in a bundle is refused, and the list is emptied.
void makeBundle(db::ProcCall &call)
{
    const QString emp = call.in(QStringLiteral("AU_EMP_NO")).trimmed();
    db::Query count = call.query(QStringLiteral("SELECT COUNT(*) AS N FROM CA022TM WHERE U_EMP_NO = :EMP"));
    count.setParam(QStringLiteral("EMP"), emp);
    count.open();
    const qint64 rows = count.asInt(QStringLiteral("N"));
    count.close();
    if (rows == 0) call.raise(QStringLiteral("묶을 예약이 없습니다."));
    // The counter's row lock, held to the end of the transaction, orders two
    // bundlings at once: the later one sees the earlier one's rows.
    const QString pkgNo =
        server::nextCode(call.db(), {QStringLiteral("CA022MS"), QStringLiteral("PKG_RSV_NO")}, QStringLiteral("PK"), 8);
    db::Query add = call.query(QStringLiteral(
        "INSERT INTO CA022MS (PKG_RSV_NO, RSV_NO, UPJANG_CODE) SELECT :PKG, T.RSV_NO, COALESCE(T.UPJANG_CODE, '') "
        "FROM CA022TM T WHERE T.U_EMP_NO = :EMP AND NOT EXISTS (SELECT 1 FROM CA022MS M WHERE M.RSV_NO = T.RSV_NO)"));
    add.setParam(QStringLiteral("PKG"), pkgNo);
    add.setParam(QStringLiteral("EMP"), emp);
    if (add.execSql() != rows) call.raise(QStringLiteral("이미 골프PKG로 묶인 예약이 있습니다."));
    db::Query clear = call.query(QStringLiteral("DELETE FROM CA022TM WHERE U_EMP_NO = :EMP"));
    clear.setParam(QStringLiteral("EMP"), emp);
    clear.execSql();
}

} // namespace

void registerEntryOptions()
{
    db::procedures::add(
        {QStringLiteral("PR_CAI010_31"),
         inputs({QStringLiteral("ASEQ_NO"), QStringLiteral("ARSV_NO"), QStringLiteral("AGREETING"),
                 QStringLiteral("AVIP_NAME"), QStringLiteral("AVIP_PAX"), QStringLiteral("ACOMPANY"),
                 QStringLiteral("ATITLE"), QStringLiteral("ACHECKIN_DATE"), QStringLiteral("ACHECKOUT_DATE"),
                 QStringLiteral("AROOM_NO"), QStringLiteral("AROOM_TYPE"), QStringLiteral("AROOM_RATE"),
                 QStringLiteral("AROOM_TREATMENT"), QStringLiteral("AREMARKS")}) +
             auditInputs() + editStatusInput() + inputs({ChangeSeq}),
         &vipSave,
         {QStringLiteral("CA050MS"), QStringLiteral("CA060MS")}});
    db::procedures::add({QStringLiteral("PR_CAH042_01"), bundleDecls(), &workList, {QStringLiteral("CA022TM")}});
    db::procedures::add({QStringLiteral("PR_CAH042_02"), bundleDecls(), &makeBundle, {QStringLiteral("CA022TM")}});
}

} // namespace server::procedures
