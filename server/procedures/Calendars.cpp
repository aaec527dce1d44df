// The calendars' procedures: the hotel day calendar and the room inventory
// edits, the inventory recount from the booked nights, the tee sheet's slots,
// day copy and recount, the yearly generation of all of them, and the batch
// of placeholder reservations.
//
// A tee slot whose status the reservation side set (anything but the five
// statuses the tee sheet sets itself) is never removed or reopened here:
// clearing, copying and generating leave it as it is.
#include "platform/db/StoredProc.h"
#include "server/BulkInsert.h"
#include "server/TeeSlots.h"
#include "server/procedures/HotelBooking.h"
#include "server/procedures/LockOrder.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <QDate>
#include <QTime>

namespace server::procedures
{
namespace
{

const QString Day8 = QStringLiteral("yyyyMMdd");
// The statuses the tee sheet sets; every other status belongs to a booking.
const QString SheetStatuses = QStringLiteral("('RP', 'RB', 'BA', 'BB', 'BS')");
// The statuses that block a slot: never offered on the internet.
const QStringList BlockedStatuses = {QStringLiteral("RB"), QStringLiteral("BA"), QStringLiteral("BB"),
                                     QStringLiteral("BS")};

QString calendarsYn(const QString &s)
{
    return s.trimmed().toUpper() == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N");
}

bool calendarsIsHHMM(const QString &s)
{
    return s.size() == 4 && QTime::fromString(s, QStringLiteral("HHmm")).isValid();
}

bool isCourse(const QString &s)
{
    return s == QLatin1String("IC") || s == QLatin1String("OC");
}

bool isPart(const QString &s)
{
    return s == QLatin1String("1") || s == QLatin1String("2") || s == QLatin1String("3");
}

// The audit stamps every write carries.
struct Stamp {
    QString emp, now, ip;
};

Stamp stampOf(const db::ProcCall &call)
{
    return {call.in(QStringLiteral("AU_EMP_NO")).trimmed(), call.db().serverNow(),
            call.in(QStringLiteral("AU_IP")).trimmed()};
}

void bindStamp(db::Query &q, const Stamp &s)
{
    q.setParam(QStringLiteral("EMP"), s.emp);
    q.setParam(QStringLiteral("NOW"), s.now);
    q.setParam(QStringLiteral("IP"), s.ip);
}

// A date range of a run: both real days, the first not after the last.
std::pair<QDate, QDate> rangeOf(const db::ProcCall &call, const char *fromName, const char *toName)
{
    const QString from = call.in(QString::fromLatin1(fromName)).trimmed();
    const QString to = call.in(QString::fromLatin1(toName)).trimmed();
    if (!isDate8(from) || !isDate8(to)) call.raise(QStringLiteral("일자를 확인하십시오."));
    if (from > to) call.raise(QStringLiteral("일자 기간을 정확히 입력하십시오."));
    return {QDate::fromString(from, Day8), QDate::fromString(to, Day8)};
}

// The range of one yearly generation: a run makes at most one year, which
// also keeps a mistyped end from holding one transaction open for an hour.
std::pair<QDate, QDate> yearOf(const db::ProcCall &call)
{
    const auto range = rangeOf(call, "AFROM_DATE", "ATO_DATE");
    if (range.second >= range.first.addYears(1))
        call.raise(QStringLiteral("종료일자는 시작일자로부터 1년을 넘을 수 없습니다."));
    return range;
}

QString hotelOf(const db::ProcCall &call)
{
    const QString upjang = call.in(QStringLiteral("AUPJANG_CODE")).trimmed();
    if (upjang.isEmpty()) call.raise(QStringLiteral("업장코드를 확인하십시오."));
    return upjang;
}

// ---- hotel day calendar and inventory edits ---------------------------------

// Changes one existing day of a hotel; days are only made by the generation,
// and a past day is not changed.
void hotelDaySave(db::ProcCall &call)
{
    const QString date = call.in(QStringLiteral("AUSE_DATE")).trimmed();
    if (!isDate8(date)) call.raise(QStringLiteral("관리일자를 확인하십시오."));
    if (date < call.db().serverToday()) call.raise(QStringLiteral("지난 일자는 변경할 수 없습니다."));
    const QString momOver = call.in(QStringLiteral("AMOM_OVER_YN")).trimmed().toUpper();
    if (!momOver.isEmpty() && momOver != QLatin1String("Y") && momOver != QLatin1String("N"))
        call.raise(QStringLiteral("Mom Over Yn을(를) 정확히 입력하십시오."));
    // The rate is taken off a Mom Over night's charge: more than all of it
    // would make the charge negative.
    const double rate = call.inFloat(QStringLiteral("AHALIN_RATE"));
    if (rate < 0 || rate > 100) call.raise(QStringLiteral("할증율을(를) 정확히 입력하십시오."));
    db::Query q = call.query(QStringLiteral(
        "UPDATE CX011MS SET SEASON_CODE = :SEASON, USE_CODE = :USE, MOM_OVER_YN = :MOM, HALIN_RATE = :RATE, "
        "WEEK_CODE = :WEEK, PEAK_YN = :PEAK, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
        "WHERE USE_DATE = :D AND UPJANG_CODE = :U"));
    q.setParam(QStringLiteral("SEASON"), call.in(QStringLiteral("ASEASON_CODE")).trimmed());
    q.setParam(QStringLiteral("USE"), call.in(QStringLiteral("AUSE_CODE")).trimmed());
    q.setParam(QStringLiteral("MOM"), calendarsYn(momOver));
    q.setParam(QStringLiteral("RATE"), rate);
    q.setParam(QStringLiteral("WEEK"), call.in(QStringLiteral("AWEEK_CODE")).trimmed());
    q.setParam(QStringLiteral("PEAK"), calendarsYn(call.in(QStringLiteral("APEAK_YN"))));
    q.setParam(QStringLiteral("D"), date);
    q.setParam(QStringLiteral("U"), hotelOf(call));
    bindStamp(q, stampOf(call));
    if (q.execSql() != 1) call.raise(QStringLiteral("관리일자 자료가 없습니다."));
}

// The inventory row's own settings: over-block allowance and sales channels.
// The counts belong to the bookings and the recount.
void inventorySave(db::ProcCall &call)
{
    bool ok = false;
    const qint64 block = call.in(QStringLiteral("ABLOCK_CNT")).trimmed().toLongLong(&ok);
    if (!ok || block < 0) call.raise(QStringLiteral("Over 블록을(를) 정확히 입력하십시오."));
    const qint64 internet = call.inInt(QStringLiteral("AINT_USE_CNT"));
    db::Query q = call.query(QStringLiteral(
        "UPDATE CX020MS SET BLOCK_CNT = :BLOCK, INT_RSV_YN = :INT, INT_RSV_YN_MEMBER = :INT_MEMBER, "
        "INT_USE_CNT = :INT_USE, PKG_RSV_YN = :PKG, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
        "WHERE USE_DATE = :D AND UPJANG_CODE = :U AND ROOM_TYPE = :RT AND ROOM_VIEW = :RV AND EXCLUSIVE_CODE = :EX"));
    q.setParam(QStringLiteral("BLOCK"), block);
    q.setParam(QStringLiteral("INT"), calendarsYn(call.in(QStringLiteral("AINT_RSV_YN"))));
    q.setParam(QStringLiteral("INT_MEMBER"), calendarsYn(call.in(QStringLiteral("AINT_RSV_YN_MEMBER"))));
    q.setParam(QStringLiteral("INT_USE"), qMax<qint64>(0, internet));
    q.setParam(QStringLiteral("PKG"), calendarsYn(call.in(QStringLiteral("APKG_RSV_YN"))));
    q.setParam(QStringLiteral("D"), call.in(QStringLiteral("AUSE_DATE")).trimmed());
    q.setParam(QStringLiteral("U"), hotelOf(call));
    q.setParam(QStringLiteral("RT"), call.in(QStringLiteral("AROOM_TYPE")).trimmed());
    q.setParam(QStringLiteral("RV"), call.in(QStringLiteral("AROOM_VIEW")).trimmed());
    q.setParam(QStringLiteral("EX"), call.in(QStringLiteral("AEXCLUSIVE_CODE")).trimmed());
    bindStamp(q, stampOf(call));
    if (q.execSql() != 1) call.raise(QStringLiteral("포캐스팅 자료가 없습니다."));
}

// The booked rooms of the hotel's inventory in the range, counted again from
// the nights of the open reservations, each on the row its night was taken
// from. The rows are locked first, in key order as the bookings take them, so
// a booking saved meanwhile is either counted or waits for the recount to
// commit, and neither waits on the other in a circle.
void inventoryRecount(db::ProcCall &call)
{
    const QString upjang = hotelOf(call);
    const auto [from, to] = rangeOf(call, "AFROM_DATE", "ATO_DATE");
    const QString f = from.toString(Day8), t = to.toString(Day8);
    lockInventory(call.db(), upjang, f, t);
    db::Query reset = call.query(QStringLiteral("UPDATE CX020MS SET INVENTORY_CNT = 0 WHERE UPJANG_CODE = :U "
                                                "AND USE_DATE BETWEEN :F AND :T"));
    reset.setParam(QStringLiteral("U"), upjang);
    reset.setParam(QStringLiteral("F"), f);
    reset.setParam(QStringLiteral("T"), t);
    reset.execSql();

    // The counts of the nights, written in one statement from their aggregate.
    db::Query set = call.query(QStringLiteral(
        "UPDATE CX020MS SET INVENTORY_CNT = A.ROOMS FROM (SELECT N.USE_DATE, C.ROOM_TYPE, "
        "COALESCE(N.TAKEN_VIEW, C.ROOM_VIEW) AS RV, COALESCE(N.TAKEN_EXCLUSIVE, C.EXCLUSIVE_CODE) AS EX, "
        "SUM(C.ROOM_CNT) AS ROOMS FROM CA011DT N JOIN CA010MS C ON C.RSV_NO = N.RSV_NO "
        "WHERE N.USE_DATE BETWEEN :F AND :T AND C.UPJANG_CODE = :U AND C.STATUS_CODE IN ('R', 'U') "
        "GROUP BY N.USE_DATE, C.ROOM_TYPE, COALESCE(N.TAKEN_VIEW, C.ROOM_VIEW), "
        "COALESCE(N.TAKEN_EXCLUSIVE, C.EXCLUSIVE_CODE)) A WHERE CX020MS.USE_DATE = A.USE_DATE "
        "AND CX020MS.UPJANG_CODE = :U AND CX020MS.ROOM_TYPE = A.ROOM_TYPE AND CX020MS.ROOM_VIEW = A.RV "
        "AND CX020MS.EXCLUSIVE_CODE = A.EX"));
    set.setParam(QStringLiteral("U"), upjang);
    set.setParam(QStringLiteral("F"), f);
    set.setParam(QStringLiteral("T"), t);
    set.execSql();
}

// ---- tee sheet ----------------------------------------------------------------

// One slot of the day: "4" clears the pair's slots, "1" and "2" write a slot,
// "3" removes one. A booked slot keeps its status and stays.
void teeSlotSave(db::ProcCall &call)
{
    const QString date = call.in(QStringLiteral("AUSE_DATE")).trimmed();
    const QString course = call.in(QStringLiteral("ACOURSE_CODE")).trimmed().toUpper();
    const QString part = call.in(QStringLiteral("ABU_CODE")).trimmed();
    const QString time = call.in(QStringLiteral("ATEE_TIME")).trimmed().remove(u':');
    const QString state = call.in(QStringLiteral("AEDITSTATUS")).trimmed();
    if (!isDate8(date)) call.raise(QStringLiteral("관리일자를 확인하십시오."));
    if (!isCourse(course)) call.raise(QStringLiteral("코스을(를) 정확히 입력하십시오."));
    if (!isPart(part)) call.raise(QStringLiteral("부구분을(를) 정확히 입력하십시오."));
    const Stamp stamp = stampOf(call);
    const auto bindKey = [&](db::Query &q) {
        q.setParam(QStringLiteral("D"), date);
        q.setParam(QStringLiteral("C"), course);
        q.setParam(QStringLiteral("B"), part);
    };
    // The sheet's calls clear and write the pairs in the screen's order; the
    // day's slots are held in key order first, as a booking takes them.
    lockTeeDays(call.db(), date, date);
    if (state == QLatin1String("4")) {
        db::Query q = call.query(QStringLiteral("DELETE FROM CX032MS WHERE USE_DATE = :D AND COURSE_CODE = :C AND "
                                                "BU_CODE = :B AND STATUS_CODE IN ") +
                                 SheetStatuses);
        bindKey(q);
        q.execSql();
        return;
    }
    if (!calendarsIsHHMM(time)) call.raise(QStringLiteral("시간을(를) 정확히 입력하십시오."));
    if (state == QLatin1String("3")) {
        db::Query q = call.query(QStringLiteral("DELETE FROM CX032MS WHERE USE_DATE = :D AND COURSE_CODE = :C AND "
                                                "BU_CODE = :B AND TEE_TIME = :T AND STATUS_CODE IN ") +
                                 SheetStatuses);
        bindKey(q);
        q.setParam(QStringLiteral("T"), time);
        if (q.execSql() == 0 &&
            queryNumber(call,
                        QStringLiteral("SELECT COUNT(*) AS N FROM CX032MS WHERE USE_DATE = :D AND COURSE_CODE = :C "
                                       "AND BU_CODE = :B AND TEE_TIME = :T"),
                        {{QStringLiteral("D"), date},
                         {QStringLiteral("C"), course},
                         {QStringLiteral("B"), part},
                         {QStringLiteral("T"), time}}) > 0)
            call.raise(QStringLiteral("예약된 시간은 삭제할 수 없습니다."));
        return;
    }
    if (state != QLatin1String("1") && state != QLatin1String("2"))
        call.raise(QStringLiteral("편집상태를 확인하십시오."));
    QString status = call.in(QStringLiteral("ASTATUS_CODE")).trimmed().toUpper();
    if (status.isEmpty()) status = QStringLiteral("RP");
    if (queryNumber(call, QStringLiteral("SELECT COUNT(*) AS N FROM ZX010MS WHERE HEAD = 'C0103' AND DETAIL = :S"),
                    {{QStringLiteral("S"), status}}) == 0)
        call.raise(QStringLiteral("상태을(를) 정확히 입력하십시오."));
    // A booked status belongs to the reservation that holds the slot.
    if (!SheetStatuses.contains(QStringLiteral("'%1'").arg(status)) &&
        queryNumber(call,
                    QStringLiteral("SELECT COUNT(*) AS N FROM CA020MS WHERE COME_DATE = :D AND COURSE_CODE = :C AND "
                                   "COME_TIME = :T AND STATUS_CODE IN ") +
                        LiveGolfStatuses,
                    {{QStringLiteral("D"), date}, {QStringLiteral("C"), course}, {QStringLiteral("T"), time}}) == 0)
        call.raise(QStringLiteral("예약이 없는 시간은 예약 상태로 저장할 수 없습니다. (%1 %2부 %3:%4)")
                       .arg(course, part, time.left(2), time.mid(2)));
    // A booking names a tee time by course and time: no other part of the
    // course holds it as well.
    db::Query other = call.query(QStringLiteral("SELECT BU_CODE FROM CX032MS WHERE USE_DATE = :D AND COURSE_CODE = :C "
                                                "AND TEE_TIME = :T AND BU_CODE <> :B"));
    bindKey(other);
    other.setParam(QStringLiteral("T"), time);
    other.open();
    const QString held = other.eof() ? QString() : other.asString(QStringLiteral("BU_CODE")).trimmed();
    other.close();
    if (!held.isEmpty())
        call.raise(
            QStringLiteral("%1 %2:%3 티업 시간은 이미 %4부에 있습니다.").arg(course, time.left(2), time.mid(2), held));
    // A time added to the day stays out of the course's other parts, as the
    // sheet keeps their spans apart. The sheet itself writes its pairs again
    // ("1"), each laid out from its own rule.
    if (state == QLatin1String("2")) {
        const QString inOther = timeInOtherPart(call.db(), date, course, part, time);
        if (!inOther.isEmpty()) call.raise(inOther);
    }
    // A booked slot is its reservation's: it is not blocked under it.
    if (BlockedStatuses.contains(status)) {
        db::Query current = call.query(QStringLiteral("SELECT STATUS_CODE FROM CX032MS WHERE USE_DATE = :D AND "
                                                      "COURSE_CODE = :C AND BU_CODE = :B AND TEE_TIME = :T"));
        bindKey(current);
        current.setParam(QStringLiteral("T"), time);
        current.open();
        const QString was = current.eof() ? QString() : current.asString(QStringLiteral("STATUS_CODE")).trimmed();
        current.close();
        if (!was.isEmpty() && !SheetStatuses.contains(QStringLiteral("'%1'").arg(was))) {
            const QString booking = slotBooking(call.db(), date, course, time);
            call.raise(bookedSlotText(course, part, time, booking.isEmpty() ? was : booking));
        }
    }
    db::Query q = call.query(
        QStringLiteral(
            "INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE, INT_RSV_YN, U_EMP_NO, U_DATE, "
            "U_IP) VALUES (:D, :C, :B, :T, :S, :INT, :EMP, :NOW, :IP) "
            "ON CONFLICT (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME) DO UPDATE SET "
            "STATUS_CODE = CASE WHEN CX032MS.STATUS_CODE IN ") +
        SheetStatuses +
        QStringLiteral(" THEN EXCLUDED.STATUS_CODE ELSE CX032MS.STATUS_CODE END, "
                       "INT_RSV_YN = EXCLUDED.INT_RSV_YN, U_EMP_NO = EXCLUDED.U_EMP_NO, "
                       "U_DATE = EXCLUDED.U_DATE, U_IP = EXCLUDED.U_IP"));
    bindKey(q);
    q.setParam(QStringLiteral("T"), time);
    q.setParam(QStringLiteral("S"), status);
    q.setParam(QStringLiteral("INT"), BlockedStatuses.contains(status)
                                          ? QStringLiteral("N")
                                          : calendarsYn(call.in(QStringLiteral("AINT_RSV_YN"))));
    bindStamp(q, stamp);
    q.execSql();
}

// Copies the layout rules and the slots of the source day onto a chosen day:
// the target gets every time the source's sheet shows, a slot booked on the
// source arriving open. The target's booked slots stay.
void teeDayCopy(db::ProcCall &call)
{
    const QString source = call.in(QStringLiteral("ASEL_DATE")).trimmed();
    const QString target = call.in(QStringLiteral("AUSE_DATE")).trimmed();
    if (calendarsYn(call.in(QStringLiteral("AAPP_YN"))) != QLatin1String("Y")) return;
    if (!isDate8(source) || !isDate8(target)) call.raise(QStringLiteral("관리일자를 확인하십시오."));
    if (source == target) call.raise(QStringLiteral("기준일자는 선택할 수 없습니다."));
    const Stamp stamp = stampOf(call);
    lockTeeDays(call.db(), target, target);
    const auto run = [&](const QString &sql) {
        db::Query q = call.query(sql);
        if (q.hasParam(QStringLiteral("S"))) q.setParam(QStringLiteral("S"), source);
        q.setParam(QStringLiteral("D"), target);
        if (q.hasParam(QStringLiteral("EMP"))) bindStamp(q, stamp);
        q.execSql();
    };
    run(QStringLiteral("DELETE FROM CX031MS WHERE USE_DATE = :D"));
    run(QStringLiteral("INSERT INTO CX031MS (USE_DATE, COURSE_CODE, BU_CODE, BGN_TIME, END_TIME, GAP_TIME, U_EMP_NO, "
                       "U_DATE, U_IP) SELECT :D, COURSE_CODE, BU_CODE, BGN_TIME, END_TIME, GAP_TIME, :EMP, :NOW, :IP "
                       "FROM CX031MS WHERE USE_DATE = :S"));
    run(QStringLiteral("DELETE FROM CX032MS WHERE USE_DATE = :D AND STATUS_CODE IN ") + SheetStatuses);

    QList<PartSpan> spans;
    db::Query rules =
        call.query(QStringLiteral("SELECT COURSE_CODE, BU_CODE, BGN_TIME, END_TIME FROM CX031MS WHERE USE_DATE = :S"));
    rules.setParam(QStringLiteral("S"), source);
    for (rules.open(); !rules.eof(); rules.next()) {
        const auto text = [&](const char *c) { return rules.asString(QString::fromLatin1(c)).trimmed(); };
        spans << PartSpan{text("COURSE_CODE").toUpper(), text("BU_CODE"), text("BGN_TIME"), text("END_TIME")};
    }
    rules.close();
    // Overlapping parts are not spread to other days.
    if (const auto overlap = overlappingParts(spans))
        call.raise(QStringLiteral("기준일자 ") + shownDate8(source) + QStringLiteral(": ") + overlap->text);
    db::Query onSource =
        call.query(QStringLiteral("SELECT COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE, INT_RSV_YN FROM "
                                  "CX032MS WHERE USE_DATE = :S ORDER BY COURSE_CODE, BU_CODE, TEE_TIME"));
    onSource.setParam(QStringLiteral("S"), source);
    struct Copied {
        QString course, part, time, status, internet;
    };
    QList<Copied> copied;
    for (onSource.open(); !onSource.eof(); onSource.next()) {
        const auto text = [&](const char *c) { return onSource.asString(QString::fromLatin1(c)).trimmed(); };
        QString status = text("STATUS_CODE");
        if (!SheetStatuses.contains(QStringLiteral("'%1'").arg(status))) status = QStringLiteral("RP");
        copied << Copied{text("COURSE_CODE"), text("BU_CODE"), text("TEE_TIME"), status,
                         BlockedStatuses.contains(status) ? QStringLiteral("N") : calendarsYn(text("INT_RSV_YN"))};
    }
    onSource.close();
    // A time the target keeps for a booking stays with it; in the same part
    // it takes the copied layout's internet flag, in another it stays whole.
    db::Query add = call.query(QStringLiteral(
        "INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE, INT_RSV_YN, U_EMP_NO, U_DATE, "
        "U_IP) VALUES (:D, :C, :B, :T, :ST, :INT, :EMP, :NOW, :IP) ON CONFLICT (USE_DATE, COURSE_CODE, TEE_TIME) DO "
        "UPDATE SET INT_RSV_YN = EXCLUDED.INT_RSV_YN, U_EMP_NO = EXCLUDED.U_EMP_NO, U_DATE = EXCLUDED.U_DATE, "
        "U_IP = EXCLUDED.U_IP WHERE CX032MS.BU_CODE = EXCLUDED.BU_CODE"));
    for (const Copied &c : copied) {
        add.setParam(QStringLiteral("D"), target);
        add.setParam(QStringLiteral("C"), c.course);
        add.setParam(QStringLiteral("B"), c.part);
        add.setParam(QStringLiteral("T"), c.time);
        add.setParam(QStringLiteral("ST"), c.status);
        add.setParam(QStringLiteral("INT"), c.internet);
        bindStamp(add, stamp);
        add.execSql();
    }
}

// The slots of the range set again from the golf reservations: a slot with a
// live booking is reserved, a reserved slot without one is open again.
void teeRecount(db::ProcCall &call)
{
    const auto [from, to] = rangeOf(call, "ABGN_DATE", "AEND_DATE");
    lockTeeDays(call.db(), from.toString(Day8), to.toString(Day8));
    const auto run = [&](const QString &sql) {
        db::Query q = call.query(sql);
        q.setParam(QStringLiteral("F"), from.toString(Day8));
        q.setParam(QStringLiteral("T"), to.toString(Day8));
        q.execSql();
    };
    const QString booking =
        QStringLiteral("EXISTS (SELECT 1 FROM CA020MS R WHERE R.COME_DATE = CX032MS.USE_DATE AND R.COURSE_CODE = "
                       "CX032MS.COURSE_CODE AND R.COME_TIME = CX032MS.TEE_TIME AND R.STATUS_CODE IN ") +
        LiveGolfStatuses + u')';
    run(QStringLiteral("UPDATE CX032MS SET STATUS_CODE = 'RP' WHERE USE_DATE BETWEEN :F AND :T AND STATUS_CODE = "
                       "'RR' AND NOT ") +
        booking);
    run(QStringLiteral("UPDATE CX032MS SET STATUS_CODE = 'RR' WHERE USE_DATE BETWEEN :F AND :T AND STATUS_CODE = "
                       "'RP' AND ") +
        booking);
}

// ---- yearly generation ---------------------------------------------------------

QString lastDateBefore(const db::ProcCall &call, const QString &table, const QString &where, const QString &before,
                       const QString &upjang = QString())
{
    db::Query q = call.query(QStringLiteral("SELECT MAX(USE_DATE) AS D FROM ") + table +
                             QStringLiteral(" WHERE USE_DATE < :B") + where);
    q.setParam(QStringLiteral("B"), before);
    if (!upjang.isEmpty()) q.setParam(QStringLiteral("U"), upjang);
    q.open();
    const QString d = q.asString(QStringLiteral("D")).trimmed();
    q.close();
    return d;
}

// The calendar dates the reservation entry counts nights by and the weekend
// statistics take the weekday ("1" Sunday .. "7") from; a date already
// there gets its weekday when it has none.
class CalendarDates
{
public:
    explicit CalendarDates(const db::ProcCall &call)
        : m_q(call.query(QStringLiteral("INSERT INTO ZX020MS (USE_DATE, HOLIDAY_YN, YOIL_CODE) VALUES (:D, 'N', :Y) "
                                        "ON CONFLICT (USE_DATE) DO UPDATE SET YOIL_CODE = EXCLUDED.YOIL_CODE WHERE "
                                        "ZX020MS.YOIL_CODE IS NULL")))
    {
    }
    void add(const QDate &d)
    {
        m_q.setParam(QStringLiteral("D"), d.toString(Day8));
        m_q.setParam(QStringLiteral("Y"), QString::number(d.dayOfWeek() % 7 + 1));
        m_q.execSql();
    }

private:
    db::Query m_q;
};

bool weekendDay(const QDate &d)
{
    return d.dayOfWeek() == Qt::Friday || d.dayOfWeek() == Qt::Saturday;
}

// A hotel's days: each new day takes the settings of the same weekday 52
// weeks before, or, without one, a plain weekday or weekend day. The date
// joins the calendar dates the reservation entry counts nights by.
void generateSeasons(db::ProcCall &call)
{
    const QString upjang = hotelOf(call);
    const auto [from, to] = yearOf(call);
    const Stamp stamp = stampOf(call);
    db::Query copy = call.query(QStringLiteral(
        "INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, SEASON_CODE, USE_CODE, MOM_OVER_YN, HALIN_RATE, WEEK_CODE, "
        "PEAK_YN, U_EMP_NO, U_DATE, U_IP) SELECT :D, UPJANG_CODE, SEASON_CODE, USE_CODE, MOM_OVER_YN, HALIN_RATE, "
        "WEEK_CODE, PEAK_YN, :EMP, :NOW, :IP FROM CX011MS WHERE UPJANG_CODE = :U AND USE_DATE = :PREV "
        "ON CONFLICT (USE_DATE, UPJANG_CODE) DO NOTHING"));
    db::Query plain = call.query(QStringLiteral(
        "INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, SEASON_CODE, USE_CODE, MOM_OVER_YN, HALIN_RATE, WEEK_CODE, "
        "PEAK_YN, U_EMP_NO, U_DATE, U_IP) VALUES (:D, :U, :SEASON, :USE, 'N', 0, :WEEK, 'N', :EMP, :NOW, :IP) "
        "ON CONFLICT (USE_DATE, UPJANG_CODE) DO NOTHING"));
    CalendarDates dates(call);
    for (QDate d = from; d <= to; d = d.addDays(1)) {
        dates.add(d);
        copy.setParam(QStringLiteral("D"), d.toString(Day8));
        copy.setParam(QStringLiteral("U"), upjang);
        copy.setParam(QStringLiteral("PREV"), d.addDays(-364).toString(Day8));
        bindStamp(copy, stamp);
        if (copy.execSql() == 1) continue;
        const bool weekend = weekendDay(d);
        plain.setParam(QStringLiteral("D"), d.toString(Day8));
        plain.setParam(QStringLiteral("U"), upjang);
        plain.setParam(QStringLiteral("SEASON"), weekend ? QStringLiteral("02") : QStringLiteral("01"));
        plain.setParam(QStringLiteral("USE"), weekend ? QStringLiteral("02") : QStringLiteral("01"));
        plain.setParam(QStringLiteral("WEEK"), weekend ? QStringLiteral("2") : QStringLiteral("1"));
        bindStamp(plain, stamp);
        plain.execSql();
    }
}

// A hotel's inventory: every new day gets the rooms of the hotel's last day
// before the range, with nothing booked, occupied or out of order.
void generateForecast(db::ProcCall &call)
{
    const QString upjang = hotelOf(call);
    const auto [from, to] = yearOf(call);
    const QString last = lastDateBefore(call, QStringLiteral("CX020MS"), QStringLiteral(" AND UPJANG_CODE = :U"),
                                        from.toString(Day8), upjang);
    if (last.isEmpty()) return;
    const Stamp stamp = stampOf(call);
    db::Query q = call.query(QStringLiteral(
        "INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT, BLOCK_CNT, "
        "INT_RSV_YN, INT_RSV_YN_MEMBER, INT_USE_CNT, PKG_RSV_YN, U_EMP_NO, U_DATE, U_IP) "
        "SELECT :D, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT, BLOCK_CNT, INT_RSV_YN, "
        "INT_RSV_YN_MEMBER, INT_USE_CNT, PKG_RSV_YN, :EMP, :NOW, :IP FROM CX020MS WHERE UPJANG_CODE = :U AND "
        "USE_DATE = :LAST ON CONFLICT (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE) DO NOTHING"));
    for (QDate d = from; d <= to; d = d.addDays(1)) {
        q.setParam(QStringLiteral("D"), d.toString(Day8));
        q.setParam(QStringLiteral("U"), upjang);
        q.setParam(QStringLiteral("LAST"), last);
        bindStamp(q, stamp);
        q.execSql();
    }
}

// The golf days: the day kinds by weekday, sunrise and sunset of the same day
// a year before, and the layout rules of the last golf day before the range
// with the slots they lay out, all open.
void generateGolf(db::ProcCall &call)
{
    const auto [from, to] = yearOf(call);
    const Stamp stamp = stampOf(call);
    const QString last = lastDateBefore(call, QStringLiteral("CX031MS"), QString(), from.toString(Day8));
    struct Rule {
        QString course, part, bgn, end, gaps, internet;
        QStringList times;
    };
    QList<Rule> rules;
    if (!last.isEmpty()) {
        db::Query q = call.query(QStringLiteral(
            "SELECT R.COURSE_CODE, R.BU_CODE, R.BGN_TIME, R.END_TIME, R.GAP_TIME, (SELECT MAX(S.INT_RSV_YN) FROM "
            "CX032MS S WHERE S.USE_DATE = R.USE_DATE AND S.COURSE_CODE = R.COURSE_CODE AND S.BU_CODE = R.BU_CODE) "
            "AS INT_RSV_YN FROM CX031MS R WHERE R.USE_DATE = :D ORDER BY R.COURSE_CODE, R.BU_CODE"));
        q.setParam(QStringLiteral("D"), last);
        for (q.open(); !q.eof(); q.next()) {
            Rule r{q.asString(QStringLiteral("COURSE_CODE")).trimmed(),
                   q.asString(QStringLiteral("BU_CODE")).trimmed(),
                   q.asString(QStringLiteral("BGN_TIME")).trimmed(),
                   q.asString(QStringLiteral("END_TIME")).trimmed(),
                   q.asString(QStringLiteral("GAP_TIME")).trimmed(),
                   calendarsYn(q.asString(QStringLiteral("INT_RSV_YN"))),
                   {}};
            r.times = layoutTimes(r.bgn, r.end, parseGaps(r.gaps).value_or(QList<int>()));
            rules << r;
        }
        q.close();
    }
    // Overlapping parts would lay one time out twice on every new day.
    QList<PartSpan> spans;
    for (const Rule &r : rules)
        spans << PartSpan{r.course.toUpper(), r.part, r.bgn, r.end};
    if (const auto overlap = overlappingParts(spans))
        call.raise(shownDate8(last) + QStringLiteral(": ") + overlap->text);
    db::Query day = call.query(QStringLiteral(
        "INSERT INTO CX030MS (USE_DATE, BUSI_CODE, USE_CODE, SUNRISE_TIME, SUNSET_TIME, INT_RSV_YN, U_EMP_NO, U_DATE, "
        "U_IP) VALUES (:D, :BUSI, :USE, (SELECT SUNRISE_TIME FROM CX030MS WHERE USE_DATE = :PREV), (SELECT "
        "SUNSET_TIME FROM CX030MS WHERE USE_DATE = :PREV), COALESCE((SELECT INT_RSV_YN FROM CX030MS WHERE "
        "USE_DATE = :PREV), 'N'), :EMP, :NOW, :IP) ON CONFLICT (USE_DATE) DO NOTHING"));
    BulkInsert ruleRows(call.db(), QStringLiteral("CX031MS"),
                        {QStringLiteral("USE_DATE"), QStringLiteral("COURSE_CODE"), QStringLiteral("BU_CODE"),
                         QStringLiteral("BGN_TIME"), QStringLiteral("END_TIME"), QStringLiteral("GAP_TIME"),
                         QStringLiteral("U_EMP_NO"), QStringLiteral("U_DATE"), QStringLiteral("U_IP")});
    BulkInsert slotRows(call.db(), QStringLiteral("CX032MS"),
                        {QStringLiteral("USE_DATE"), QStringLiteral("COURSE_CODE"), QStringLiteral("BU_CODE"),
                         QStringLiteral("TEE_TIME"), QStringLiteral("STATUS_CODE"), QStringLiteral("INT_RSV_YN"),
                         QStringLiteral("U_EMP_NO"), QStringLiteral("U_DATE"), QStringLiteral("U_IP")});
    CalendarDates dates(call);
    for (QDate d = from; d <= to; d = d.addDays(1)) {
        const QString date = d.toString(Day8);
        dates.add(d);
        const QString kind = d.dayOfWeek() >= Qt::Saturday ? QStringLiteral("02") : QStringLiteral("01");
        day.setParam(QStringLiteral("D"), date);
        day.setParam(QStringLiteral("BUSI"), kind);
        day.setParam(QStringLiteral("USE"), kind);
        day.setParam(QStringLiteral("PREV"), d.addYears(-1).toString(Day8));
        bindStamp(day, stamp);
        // A day the calendar already holds keeps its rules and slots.
        if (day.execSql() == 0) continue;
        for (const Rule &r : rules) {
            ruleRows.add({date, r.course, r.part, r.bgn, r.end, r.gaps, stamp.emp, stamp.now, stamp.ip});
            for (const QString &t : r.times)
                slotRows.add(
                    {date, r.course, r.part, t, QStringLiteral("RP"), r.internet, stamp.emp, stamp.now, stamp.ip});
        }
    }
    ruleRows.flush();
    slotRows.flush();
}

// ---- placeholder reservations -------------------------------------------------

// The first night that has fewer rooms left than the whole batch asks for,
// named with both counts; empty when every night has them (or the stay is
// malformed, which the entry's save refuses by itself). Only the stock the
// batch's guest buys counts, as its saves take no other. The nights' rows are
// locked first, so the counts hold for the rest of the batch.
QString batchShortage(db::ProcCall &call, int count)
{
    const QString upjang = call.in(QStringLiteral("AUPJANG_CODE")).trimmed();
    const QString roomType = call.in(QStringLiteral("AROOM_TYPE")).trimmed();
    const QString checkin = call.in(QStringLiteral("ACHECKIN_DATE")).trimmed();
    bool nightsOk = false, roomsOk = false;
    const int nights = call.in(QStringLiteral("ANIGHTS")).trimmed().toInt(&nightsOk);
    const int rooms = call.in(QStringLiteral("AROOM_CNT")).trimmed().toInt(&roomsOk);
    if (!isDate8(checkin) || !nightsOk || !roomsOk || nights < 1 || rooms < 1) return {};
    const QDate first = QDate::fromString(checkin, Day8);
    const QString last = first.addDays(nights - 1).toString(Day8);
    lockInventory(call.db(), upjang, checkin, last, roomType);
    db::Query left = call.query(
        QStringLiteral("SELECT C.USE_DATE, (SELECT COALESCE(SUM(") + inventoryLeftRoomsSql(QStringLiteral("S")) +
        QStringLiteral("), 0) FROM CX020MS S WHERE S.USE_DATE = C.USE_DATE AND S.UPJANG_CODE = C.UPJANG_CODE AND "
                       "S.ROOM_TYPE = :RT AND S.EXCLUSIVE_CODE = :EX) AS LEFT_CNT FROM CX011MS C WHERE "
                       "C.UPJANG_CODE = :U AND C.USE_DATE >= :F AND C.USE_DATE <= :L ORDER BY C.USE_DATE"));
    left.setParam(QStringLiteral("RT"), roomType);
    left.setParam(QStringLiteral("EX"), memberStockCode(call.db(), QString()));
    left.setParam(QStringLiteral("U"), upjang);
    left.setParam(QStringLiteral("F"), checkin);
    left.setParam(QStringLiteral("L"), last);
    const qint64 asked = qint64(count) * rooms;
    for (left.open(); !left.eof(); left.next()) {
        const qint64 n = left.asInt(QStringLiteral("LEFT_CNT"));
        if (n < asked)
            return QStringLiteral("%1 일자 %2 객실이 부족합니다. (잔여 %3실, 요청 %4실)")
                .arg(QDate::fromString(left.asString(QStringLiteral("USE_DATE")), Day8)
                         .toString(QStringLiteral("yyyy-MM-dd")),
                     roomType)
                .arg(qMax<qint64>(n, 0))
                .arg(asked);
    }
    return {};
}

// The batch through the reservation entry's own save, so every reservation
// takes its rooms as a booking does; the first refusal undoes the batch and
// comes back in ARemarks.
void placeholderBatch(db::ProcCall &call)
{
    bool ok = false;
    const int count = call.in(QStringLiteral("ARSV_CNT")).trimmed().toInt(&ok);
    call.out(QStringLiteral("AREMARKS"), QString());
    if (!ok || count < 1 || count > 999)
        return call.out(QStringLiteral("AREMARKS"), QStringLiteral("예약건수를 확인하십시오."));
    const QString shortage = batchShortage(call, count);
    if (!shortage.isEmpty()) return call.out(QStringLiteral("AREMARKS"), shortage);
    db::StoredProc save(call.db(), QStringLiteral("PR_CAI010_01"));
    const std::pair<const char *, const char *> inputs[] = {
        {"AUPJANG_CODE", "AUPJANG_CODE"},   {"AROOM_TYPE", "AROOM_TYPE"},
        {"ACHECKIN_DATE", "ACHECKIN_DATE"}, {"ANIGHTS", "ANIGHTS"},
        {"AROOM_CNT", "AROOM_CNT"},         {"AGUEST_TYPE", "AGUEST_TYPE"},
        {"AGUEST_NAME", "AGUEST_NAME"},     {"AACCEPT_NAME", "AGUEST_NAME"},
        {"AGUEST_TEL_NO", "AGUEST_TEL_NO"}, {"AACCEPT_TEL_NO", "AGUEST_TEL_NO"},
        {"AU_EMP_NO", "AU_EMP_NO"},         {"AU_IP", "AU_IP"}};
    for (int i = 0; i < count; ++i) {
        save.clearParams();
        for (const auto &[target, source] : inputs)
            save.setParam(QString::fromLatin1(target), call.in(QString::fromLatin1(source)).trimmed());
        save.setParam(QStringLiteral("AEDITSTATUS"), QStringLiteral("2"));
        save.setParam(QStringLiteral("ASTATUS_CODE"), QStringLiteral("R"));
        save.setParam(QStringLiteral("ARSV_NO"), QString());
        save.execProc();
        if (save.asString(QStringLiteral("AMSGCODE")) != QLatin1String("0000")) {
            // Raising undoes the reservations made so far; the caller's
            // transaction stays usable and the reason goes back as the result.
            refuse(save.asString(QStringLiteral("AMSGCODE")), save.asString(QStringLiteral("AMSG")));
        }
    }
}

} // namespace

void registerCalendars()
{
    // A day's or an inventory row's keys name the row changed, so they are as
    // long as its columns.
    db::procedures::add({QStringLiteral("PR_CXI010_01"),
                         inputs({"AUSE_DATE", "ASEASON_CODE", "AUSE_CODE", "AMOM_OVER_YN", "AHALIN_RATE", "AWEEK_CODE",
                                 "APEAK_YN", "AUPJANG_CODE"}) +
                             auditInputs() + editStatusInput(),
                         &hotelDaySave,
                         {QStringLiteral("CX011MS")}});
    db::procedures::add({QStringLiteral("PR_CXI020_01"),
                         inputs({"AUSE_DATE", "AUPJANG_CODE", "AROOM_TYPE", "AROOM_VIEW", "AEXCLUSIVE_CODE",
                                 "ABLOCK_CNT", "AINT_RSV_YN", "AINT_RSV_YN_MEMBER", "AINT_USE_CNT", "APKG_RSV_YN"}) +
                             auditInputs() + editStatusInput(),
                         &inventorySave,
                         {QStringLiteral("CX020MS")}});
    db::procedures::add({QStringLiteral("PR_CXI021_02"),
                         inParams({{"AUPJANG_CODE", 4}, {"AFROM_DATE", 8}, {"ATO_DATE", 8}}), &inventoryRecount});
    db::procedures::add({QStringLiteral("PR_CXI030_01"),
                         inParams({{"ASEL_DATE", 8}}) + inputs({"AUSE_DATE"}) + inParams({{"AAPP_YN", 1}}) +
                             auditInputs() + editStatusInput(),
                         &teeDayCopy,
                         {QStringLiteral("CX031MS"), QStringLiteral("CX032MS")}});
    // The time comes as the sheet shows it (HH:MM) and is stored without its colon.
    db::procedures::add({QStringLiteral("PR_CXI030_02"),
                         inputs({"AUSE_DATE", "ACOURSE_CODE", "ABU_CODE"}) + inParams({{"ATEE_TIME", 5}}) +
                             inputs({"ASTATUS_CODE", "AINT_RSV_YN"}) + auditInputs() + editStatusInput(),
                         &teeSlotSave,
                         {QStringLiteral("CX032MS")}});
    db::procedures::add({QStringLiteral("PR_CXI030_03"), inParams({{"ABGN_DATE", 8}, {"AEND_DATE", 8}}), &teeRecount});
    // Only the hotel's day calendar is written with the hotel asked for; the
    // forecast copies the hotel's rows it finds.
    const auto generation = [](const QString &name, const QList<db::ProcParamDecl> &hotel, const QStringList &tables,
                               db::ProcBody body) {
        db::procedures::add(
            {name, hotel + inParams({{"AFROM_DATE", 8}, {"ATO_DATE", 8}}) + auditInputs(), std::move(body), tables});
    };
    generation(QStringLiteral("PR_CXI070_01"), inputs({"AUPJANG_CODE"}), {QStringLiteral("CX011MS")}, &generateSeasons);
    generation(QStringLiteral("PR_CXI070_02"), inParams({{"AUPJANG_CODE", 4}}), {}, &generateForecast);
    generation(QStringLiteral("PR_CXI070_03"), {}, {}, &generateGolf);

    // The batch's values reach the reservations through the entry's own save;
    // one telephone is both the guest's and the booker's, held to the booker's.
    const QList<db::ProcParamDecl> batch =
        inParams({{"ARSV_CNT", 3}}) + inputs({"AUPJANG_CODE", "AROOM_TYPE", "ACHECKIN_DATE"}) +
        inParams({{"ANIGHTS", 3}, {"AROOM_CNT", 3}}) + inputs({"AGUEST_TYPE", "AGUEST_NAME"}) +
        inParams({{"AGUEST_TEL_NO", 20}}) + auditInputs() + outputs({QStringLiteral("AREMARKS")});
    db::procedures::add(
        {QStringLiteral("PR_CXI071_01"),
         batch,
         [](db::ProcCall &call) {
             // A refusal undoes the batch whole and still answers with its reason.
             undoingRefusal(
                 call, [&call] { placeholderBatch(call); },
                 [&call](const Refusal &refused) { call.out(QStringLiteral("AREMARKS"), refused.message); });
         },
         {QStringLiteral("CA010MS")}});
}

} // namespace server::procedures
