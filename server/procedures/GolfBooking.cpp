// Golf tee-time reservations and golf waiting-list rows.
#include "server/procedures/GolfBooking.h"
#include "platform/db/StoredProc.h"
#include "server/GreenFee.h"
#include "server/Numbers.h"
#include "server/ReservationHistory.h"
#include "server/procedures/LockOrder.h"
#include "server/procedures/Members.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <QDate>

#include <optional>

namespace server::procedures
{
namespace
{

// True only for exactly four characters that Qt reads as a valid 24-hour HHmm time, so a value
// typed as "07:30" fails on its size before it is parsed.
bool golfBookingIsHHMM(const QString &s)
{
    return s.size() == 4 && QTime::fromString(s, QStringLiteral("HHmm")).isValid();
}

// Moves a slot from one status to another in one conditional statement: of
// two workstations taking it at once, only one changes the row.
bool moveSlot(db::ProcCall &call, const TeeTime &s, const QString &now, const QString &from, const QString &to)
{
    // The STATUS_CODE = :FROM condition makes this a compare-and-set. A slot that is missing, or
    // already in another status, matches no row. The function then returns false.
    db::Query q = call.query(
        QStringLiteral("UPDATE CX032MS SET STATUS_CODE = :TO, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
                       "WHERE USE_DATE = :D AND COURSE_CODE = :C AND TEE_TIME = :T AND STATUS_CODE = :FROM"));
    q.setParam(QStringLiteral("TO"), to);
    q.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
    q.setParam(QStringLiteral("NOW"), now);
    q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
    q.setParam(QStringLiteral("D"), s.date);
    q.setParam(QStringLiteral("C"), s.course);
    q.setParam(QStringLiteral("T"), s.time);
    q.setParam(QStringLiteral("FROM"), from);
    return q.execSql() == 1;
}

} // namespace

// A slot the tee sheet wrote again while the statement waited for it is a
// new row the statement no longer sees: a second statement looks once more.
bool takeTeeSlot(db::ProcCall &call, const TeeTime &slot, const QString &now)
{
    // Both attempts move the slot from free "RP" to booked "RR". The slot is taken if either
    // changes exactly one row.
    if (moveSlot(call, slot, now, QStringLiteral("RP"), QStringLiteral("RR")) ||
        moveSlot(call, slot, now, QStringLiteral("RP"), QStringLiteral("RR")))
        return true;
    // A slot the golf calendar blocked is refused as blocked, not as booked.
    refuseBlockedSlot(call.db(), slot);
    // Reached when the slot is neither free nor blocked. golfSave then refuses with GolfSlotTaken
    // under code 2005.
    return false;
}

void refuseBlockedSlot(db::Database &db, const TeeTime &slot)
{
    // Only the statuses RB, BA, BB and BS count as blocked. The shown name comes from code table
    // C0103 and falls back to the raw status code when that table has no row for it.
    db::Query q(db, QStringLiteral("SELECT COALESCE(Z.DETAIL_NAME, S.STATUS_CODE) AS DETAIL_NAME FROM CX032MS "
                                   "S LEFT JOIN ZX010MS Z ON Z.HEAD = 'C0103' AND Z.DETAIL = S.STATUS_CODE "
                                   "WHERE S.USE_DATE = :D AND S.COURSE_CODE = "
                                   ":C AND S.TEE_TIME = :T AND S.STATUS_CODE IN ('RB', 'BA', 'BB', 'BS')"));
    q.setParam(QStringLiteral("D"), slot.date);
    q.setParam(QStringLiteral("C"), slot.course);
    q.setParam(QStringLiteral("T"), slot.time);
    q.open();
    // No blocked row means an empty name, so the function returns without refusing. The caller
    // then decides how to report the slot.
    const QString blocked = q.eof() ? QString() : q.asString(QStringLiteral("DETAIL_NAME")).trimmed();
    q.close();
    if (!blocked.isEmpty())
        refuse(QStringLiteral("2005"), QStringLiteral("%1 처리된 시간입니다. 다른 시간을 선택하십시오.").arg(blocked));
}

namespace
{

// Counts the ScheduleWaived objects alive on this thread. While it is above zero, golfSave skips
// refuseClosedBySchedule. Because it is thread_local, a waiver on one thread never affects a save
// running on another.
thread_local int scheduleWaivers = 0;

} // namespace

// Each waiver adds one, so nested waivers stack. The schedule stays waived until the outermost one
// is destroyed.
ScheduleWaived::ScheduleWaived()
{
    ++scheduleWaivers;
}

// The destructor runs on any exit from the waiver's scope, so the count always returns to its
// value before that waiver.
ScheduleWaived::~ScheduleWaived()
{
    --scheduleWaivers;
}

// Saturday and Sunday are Qt's dayOfWeek 6 and 7. Any other day counts only if ZX020MS has a row
// whose trimmed HOLIDAY_YN is "Y". A day with no row is a working day.
bool isWeekendOrHoliday(db::Database &db, const QString &date)
{
    const QDate day = QDate::fromString(date, QStringLiteral("yyyyMMdd"));
    // A string that is not eight characters, or not a real day, is treated as a working day rather
    // than refused.
    if (date.size() != 8 || !day.isValid()) return false;
    if (day.dayOfWeek() >= 6) return true;
    db::Query holiday(db, QStringLiteral("SELECT HOLIDAY_YN FROM ZX020MS WHERE USE_DATE = :D"));
    holiday.setParam(QStringLiteral("D"), date);
    holiday.open();
    const bool off = !holiday.eof() && holiday.asString(QStringLiteral("HOLIDAY_YN")).trimmed() == QLatin1String("Y");
    holiday.close();
    return off;
}

namespace
{

// A schedule row in use: how many days ahead, and from what time, its class books.
struct OpenRule {
    // The class's shown name, taken from code table B0027 and falling back to the raw MEM_GUBUN.
    QString memberName;
    // How many days before the play day the class may book. It is read from OPEN_DATE as a number.
    int days = 0;
    // The HHmm time on the opening day. A value that is not four characters becomes "0000".
    QString time;
};

// The moment a rule opens `day`, as yyyymmddhhmm.
QString opensAt(const QDate &day, const OpenRule &rule)
{
    // Both parts are fixed-width digits, so comparing the strings follows time order. For example,
    // days 7 and time "0900" give the date seven days before play followed by "0900", which is 12
    // characters like nowKey.
    return day.addDays(-rule.days).toString(QStringLiteral("yyyyMMdd")) + rule.time;
}

} // namespace

// Weekend and holiday times go to the members through the rounds (day kind
// "02"), whatever the booking's class; the schedule's row of the day kind and
// the charge kind's member class ("B0003" ITEM7) says how many days ahead,
// and from what time, the rest open. A class without a row of its own waits
// for the row of the day kind that opens last.
void refuseClosedBySchedule(db::Database &db, const QString &date, const QString &chargeGubun)
{
    const QDate day = QDate::fromString(date, QStringLiteral("yyyyMMdd"));
    // An unparseable date neither opens nor refuses anything. golfSave has already checked it with
    // isDate8.
    if (date.size() != 8 || !day.isValid()) return;
    const bool weekend = isWeekendOrHoliday(db, date);
    // The day kind is "02" for weekends and holidays and "01" otherwise. It selects both the
    // schedule rows and the name shown in refusals.
    const QString app = weekend ? QStringLiteral("02") : QStringLiteral("01");

    db::Query kind(db, QStringLiteral("SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'C0013' AND DETAIL = :APP"));
    kind.setParam(QStringLiteral("APP"), app);
    kind.open();
    // The day kind's name comes from code table C0013 and falls back to the code itself.
    const QString dayName = kind.eof() ? app : kind.asString(QStringLiteral("DETAIL_NAME")).trimmed();
    kind.close();

    // OWN_YN is "Y" when the charge kind's B0003 row has ITEM7 equal to the row's MEM_GUBUN,
    // meaning the schedule row belongs to the booking's own class. Only rows with USE_YN 'Y' are
    // read.
    db::Query rules(db, QStringLiteral("SELECT S.OPEN_DATE, S.OPEN_TIME, COALESCE(M.DETAIL_NAME, S.MEM_GUBUN) AS "
                                       "MEM_NAME, CASE WHEN C.DETAIL IS NULL THEN 'N' ELSE 'Y' END AS OWN_YN FROM "
                                       "CC070MS S LEFT JOIN ZX010MS C ON C.HEAD = 'B0003' AND C.DETAIL = :CHARGE AND "
                                       "C.ITEM7 = S.MEM_GUBUN LEFT JOIN ZX010MS M ON M.HEAD = 'B0027' AND M.DETAIL = "
                                       "S.MEM_GUBUN WHERE S.APP_CODE = :APP AND S.USE_YN = 'Y'"));
    rules.setParam(QStringLiteral("CHARGE"), chargeGubun.trimmed());
    rules.setParam(QStringLiteral("APP"), app);
    std::optional<OpenRule> own, latest;
    std::optional<QString> ownName; // the class's own row, even without a day count
    // Each schedule row of the day kind goes to one of two places. It is either the class's own
    // rule, or a candidate for the latest-opening rule among the other classes.
    for (rules.open(); !rules.eof(); rules.next()) {
        bool digits = false;
        OpenRule rule{rules.asString(QStringLiteral("MEM_NAME")).trimmed(),
                      rules.asString(QStringLiteral("OPEN_DATE")).trimmed().toInt(&digits),
                      rules.asString(QStringLiteral("OPEN_TIME")).trimmed()};
        if (rule.time.size() != 4) rule.time = QStringLiteral("0000");
        // An own row sets ownName even when its OPEN_DATE is not numeric. In that case `own` stays
        // empty and no day-count refusal follows.
        if (rules.asString(QStringLiteral("OWN_YN")) == QLatin1String("Y")) {
            ownName = rule.memberName;
            if (digits) own = rule;
        } else if (digits && (!latest || opensAt(day, rule) > opensAt(day, *latest))) {
            latest = rule;
        }
    }
    rules.close();
    // When the class has a row of its own, only that row counts, even if it has no day count. The
    // latest-opening rule applies only to a class without a row.
    const std::optional<OpenRule> &rule = ownName ? own : latest;
    const QString schedule = ownName ? QStringLiteral("예약오픈일정(%1/%2)").arg(dayName, *ownName)
                                     : QStringLiteral("예약오픈일정(%1)").arg(dayName);
    const QString shownDay = day.toString(QStringLiteral("yyyy-MM-dd"));
    const QString now = db.serverNow(); // yyyy-mm-dd hh:mm:ss
    // "yyyy-mm-dd hh:mm:ss" loses its dashes and colon, so "hh:mm" becomes "hhmm". The result is
    // the same 12-character yyyymmddhhmm form as opensAt.
    const QString nowKey = now.left(10).remove(u'-') + now.mid(11, 5).remove(u':');

    if (weekend) {
        // A weekend date falls in a lottery round when that round's assignment period covers the
        // date and its publish moment is empty or still ahead. MIN picks the lowest round count
        // among those rounds.
        db::Query round(db, QStringLiteral("SELECT MIN(LOT_CNT) AS LOT_CNT FROM CC040MS WHERE ASSIGN_BGN_DATE <= :D "
                                           "AND ASSIGN_END_DATE >= :D AND (COALESCE(PUBLISH_DATE, '') = '' OR "
                                           "PUBLISH_DATE || COALESCE(PUBLISH_TIME, '0000') > :NOW)"));
        round.setParam(QStringLiteral("D"), date);
        round.setParam(QStringLiteral("NOW"), nowKey);
        round.open();
        // The aggregate returns one row even when no round matches, so eof is not checked. Only a
        // non-empty count refuses.
        const QString lot = round.asString(QStringLiteral("LOT_CNT")).trimmed();
        round.close();
        // This refusal applies to every class, with or without its own schedule row, while the
        // round is still unpublished.
        if (!lot.isEmpty())
            refuse(QStringLiteral("2008"),
                   QStringLiteral("%1: %2 티업 시간은 %3회차 주말 신청으로 배정합니다.").arg(schedule, shownDay, lot));
    }
    if (!rule) return; // no day count in use: first come
    const QString opens = opensAt(day, *rule);
    // The check is strictly before, so a booking made in the exact opening minute passes. The
    // message splits `opens` into the date, the hour and the minute.
    if (nowKey < opens)
        refuse(QStringLiteral("2008"),
               QStringLiteral("%1: %2 티업 시간은 %3 %4:%5부터 예약할 수 있습니다.")
                   .arg(schedule, shownDay, shownDate8(opens.left(8)), opens.mid(8, 2), opens.mid(10, 2)));
}

namespace
{

// This reverses takeTeeSlot, moving "RR" back to "RP". The result is ignored, so a slot no longer
// "RR" (for example, blocked since) is left as it is.
void freeSlot(db::ProcCall &call, const TeeTime &s, const QString &now)
{
    moveSlot(call, s, now, QStringLiteral("RR"), QStringLiteral("RP"));
}

// The 18-hole green fee of the slot's day and part; 0 when none is priced.
qint64 greenFee(db::ProcCall &call, const TeeTime &s)
{
    // The price is looked up from the slot and the charge and rate kinds the screen sends, not
    // from the stored booking.
    return server::greenFee(call.db(), s.date, s.course, s.time, call.in(QStringLiteral("ACHARGE_GUBUN")),
                            call.in(QStringLiteral("ARATE_GUBUN")));
}

// Returns `a` unless it is empty. golfSave uses it so that a new booking without an accept number
// takes its own reservation number.
QString FirstNonEmptyText(const QString &a, const QString &b)
{
    return a.isEmpty() ? b : a;
}

QString golfBookingYn(const QString &v)
{
    // Only an exact "Y" is kept. Lower-case "y", empty and any other value are stored as "N".
    return v == QLatin1String("Y") ? v : QStringLiteral("N");
}

// The booking's columns, shared by add and change.
void bindBooking(db::Query &q, db::ProcCall &call, const TeeTime &s, qint64 persons, qint64 fee, const QString &now)
{
    // Columns the statement does not name are skipped. The change statement has no :MEMBER_NO, so
    // the stored member stays. An empty input is bound as a typed null.
    db::Database &db = call.db();
    static const std::pair<const char *, const char *> plain[] = {
        {"ACCEPT_NO", "AACCEPT_NO"},       {"MEMBER_NO", "AMEMBER_NO"},   {"GUEST_TYPE", "AGUEST_TYPE"},
        {"CHARGE_GUBUN", "ACHARGE_GUBUN"}, {"RATE_GUBUN", "ARATE_GUBUN"}, {"GUEST_NAME", "AGUEST_NAME"},
        {"ACCEPT_NAME", "AACCEPT_NAME"},   {"RSV_GUBUN", "ARSV_GUBUN"},   {"RSV_WAY", "ARSV_WAY"},
        {"REMARKS", "AREMARKS"},           {"EMP", "AU_EMP_NO"},          {"IP", "AU_IP"}};
    for (const auto &[column, param] : plain) {
        if (!q.hasParam(QString::fromLatin1(column))) continue; // a change keeps the booking's member
        const QString v = call.in(QString::fromLatin1(param));
        q.setParam(QString::fromLatin1(column), v.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(v));
    }
    // Each column's input is named "A" followed by the column. The value is enciphered before
    // binding, and an empty result is stored as null.
    for (const char *p : {"GUEST_ID_NO", "GUEST_TEL_NO", "MOBILE_NO", "ACCEPT_TEL_NO"}) {
        const QString v = encipherPersonal(db, call.in(QStringLiteral("A") + QString::fromLatin1(p)));
        q.setParam(QString::fromLatin1(p), v.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(v));
    }
    q.setParam(QStringLiteral("VIP_YN"), golfBookingYn(call.in(QStringLiteral("AVIP_YN"))));
    q.setParam(QStringLiteral("AUTO_CANCEL_YN"), golfBookingYn(call.in(QStringLiteral("AAUTO_CANCEL_YN"))));
    q.setParam(QStringLiteral("COME_DATE"), s.date);
    q.setParam(QStringLiteral("COME_TIME"), s.time);
    q.setParam(QStringLiteral("COURSE_CODE"), s.course);
    q.setParam(QStringLiteral("PERSON_CNT"), persons);
    q.setParam(QStringLiteral("USE_AMT"), fee);
    q.setParam(QStringLiteral("NOW"), now);
}

// Golf reservation: "2" books a free slot under a new number, "1" changes a
// booking (moving it frees the old slot), "3" and "4" (a package
// cancellation with food use) cancel it and free its slot. A refusal comes
// back in AMSGCODE/AMSG before anything is written.
void golfSave(db::ProcCall &call)
{
    // The booking right is checked before anything is read or written.
    const QString status = call.in(QStringLiteral("AEDITSTATUS"));
    const QString rsvNo = call.in(QStringLiteral("ARSV_NO"));
    const QString now = call.db().serverNow();
    refuseWithoutBookingRight(call);
    const TeeTime slot{call.in(QStringLiteral("ACOME_DATE")), call.in(QStringLiteral("ACOURSE_CODE")),
                       call.in(QStringLiteral("ACOME_TIME"))};
    // ARSV_NO echoes the input, so a refusal hands back the same number. A new booking overwrites
    // it at the end.
    call.out(QStringLiteral("ARSV_NO"), rsvNo);

    TeeTime held;
    QString heldStatus;
    qint64 heldVersion = 0;
    // With no reservation number, nothing is read. heldStatus stays empty, so the booking counts
    // as not live, the same as a number with no row.
    if (!rsvNo.isEmpty()) {
        db::Query cur = call.query(QStringLiteral(
            "SELECT STATUS_CODE, COME_DATE, COURSE_CODE, COME_TIME, CHANGE_SEQ FROM CA020MS WHERE RSV_NO = :R"));
        cur.setParam(QStringLiteral("R"), rsvNo);
        // The reservation first, then its slots: the order every writer keeps.
        db::lockRowsInOrder(cur);
        cur.open();
        if (!cur.eof()) {
            heldStatus = cur.asString(QStringLiteral("STATUS_CODE")).trimmed();
            held = {cur.asString(QStringLiteral("COME_DATE")).trimmed(),
                    cur.asString(QStringLiteral("COURSE_CODE")).trimmed(),
                    cur.asString(QStringLiteral("COME_TIME")).trimmed()};
            heldVersion = cur.asInt(QStringLiteral("CHANGE_SEQ"));
        }
        cur.close();
    }
    // Live means the reservation exists and is not cancelled ("RC").
    const bool live = !heldStatus.isEmpty() && heldStatus != QLatin1String("RC");

    if (status == QLatin1String("3") || status == QLatin1String("4")) {
        if (!live) refuse(QStringLiteral("2001"), QStringLiteral("취소할 예약이 없습니다."));
        // Called with the version read under the row lock, so no other writer can change it
        // between this check and the update.
        refuseChangedSince(call, heldVersion);
        // The canceller takes the applicant's place, as a hotel cancel keeps it.
        db::Query q = call.query(
            QStringLiteral("UPDATE CA020MS SET STATUS_CODE = 'RC', CHANGE_SEQ = CHANGE_SEQ + 1, "
                           "ACCEPT_NAME = COALESCE(:NAME, ACCEPT_NAME), ACCEPT_TEL_NO = COALESCE(:TEL, ACCEPT_TEL_NO), "
                           "U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP WHERE RSV_NO = :R"));
        // An empty name or telephone is bound as null, so the COALESCE keeps the stored accept
        // name and telephone.
        const QString name = call.in(QStringLiteral("AACCEPT_NAME")).trimmed();
        const QString tel = encipherPersonal(call.db(), call.in(QStringLiteral("AACCEPT_TEL_NO")));
        q.setParam(QStringLiteral("NAME"), name.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(name));
        q.setParam(QStringLiteral("TEL"), tel.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(tel));
        q.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
        q.setParam(QStringLiteral("NOW"), now);
        q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
        q.setParam(QStringLiteral("R"), rsvNo);
        q.execSql();
        // The held slot is freed from "RR" only after the reservation is marked cancelled.
        freeSlot(call, held, now);
        // A tee-time block's booking gives its block row back to the group.
        db::Query block = call.query(QStringLiteral("UPDATE FA014MS SET RSV_NO = NULL WHERE RSV_NO = :R"));
        block.setParam(QStringLiteral("R"), rsvNo);
        block.execSql();
        recordGolfReservationHistory(call.db(), rsvNo);
        // The row was read under lock, so its version after the update is one more than the
        // version read.
        call.out(ChangeSeq, heldVersion + 1);
        return call.result(QStringLiteral("0000"), QStringLiteral("취소되었습니다."));
    }
    // Only the cancel branch precedes this check, so a cancel never validates the slot or guest
    // inputs.
    if (status != QLatin1String("1") && status != QLatin1String("2"))
        refuse(QStringLiteral("2009"), QStringLiteral("처리구분을 확인하십시오."));

    if (!isDate8(slot.date)) refuse(QStringLiteral("2002"), QStringLiteral("내장일자를 확인하십시오."));
    if (!golfBookingIsHHMM(slot.time)) refuse(QStringLiteral("2002"), QStringLiteral("내장시간을 확인하십시오."));
    if (slot.course.isEmpty()) refuse(QStringLiteral("2002"), QStringLiteral("코스를 확인하십시오."));
    bool ok = false;
    const qint64 persons = call.in(QStringLiteral("APERSON_CNT")).trimmed().toLongLong(&ok);
    // A count must parse as a whole number from 1 to 4. "5", "0" and an empty value are all
    // refused with 2003.
    if (!ok || persons < 1 || persons > 4) refuse(QStringLiteral("2003"), QStringLiteral("인원을 확인하십시오."));
    if (call.in(QStringLiteral("AGUEST_NAME")).trimmed().isEmpty())
        refuse(QStringLiteral("2004"), QStringLiteral("내장객명을 입력하십시오."));
    // A change needs a live booking. An add ignores whatever was read for the number.
    if (status == QLatin1String("1") && !live)
        refuse(QStringLiteral("2001"), QStringLiteral("변경할 예약이 없습니다."));
    if (status == QLatin1String("1")) refuseChangedSince(call, heldVersion);

    // A change that keeps its play date (a round's own booking among them)
    // is not a first-come booking of the day.
    if ((status == QLatin1String("2") || held.date != slot.date) && scheduleWaivers == 0)
        refuseClosedBySchedule(call.db(), slot.date, call.in(QStringLiteral("ACHARGE_GUBUN")));
    // An add always takes its slot. A change takes a slot only when the date, course or time
    // differs from the held one.
    const bool moves = status == QLatin1String("2") || !(held == slot);
    // A move holds two slots at once: both are taken in key order.
    if (moves && status == QLatin1String("1")) lockTeeTimes(call.db(), held, slot);
    // For a change, the new slot is taken while the old one is still held. The old slot is freed
    // only after the row is updated.
    if (moves && !takeTeeSlot(call, slot, now)) refuse(QStringLiteral("2005"), GolfSlotTaken);
    // The fee is priced for the slot being booked, after that slot has been taken.
    const qint64 fee = greenFee(call, slot);

    if (status == QLatin1String("2")) {
        // A new number is drawn only after every check and the slot take have passed.
        const QString no = nextReservationNo(call.db());
        db::Query add = call.query(QStringLiteral(
            "INSERT INTO CA020MS (RSV_NO, STATUS_CODE, ACCEPT_NO, MEMBER_NO, GUEST_TYPE, CHARGE_GUBUN, RATE_GUBUN, "
            "COME_DATE, COME_TIME, COURSE_CODE, GUEST_NAME, GUEST_ID_NO, GUEST_TEL_NO, MOBILE_NO, VIP_YN, PERSON_CNT, "
            "ACCEPT_NAME, ACCEPT_TEL_NO, RSV_GUBUN, RSV_WAY, AUTO_CANCEL_YN, REMARKS, USE_AMT, I_EMP_NO, I_DATE, "
            "I_IP, U_EMP_NO, U_DATE, U_IP) VALUES (:R, 'RR', :ACCEPT_NO, :MEMBER_NO, :GUEST_TYPE, "
            ":CHARGE_GUBUN, :RATE_GUBUN, :COME_DATE, :COME_TIME, :COURSE_CODE, :GUEST_NAME, :GUEST_ID_NO, "
            ":GUEST_TEL_NO, :MOBILE_NO, :VIP_YN, :PERSON_CNT, :ACCEPT_NAME, :ACCEPT_TEL_NO, :RSV_GUBUN, :RSV_WAY, "
            ":AUTO_CANCEL_YN, :REMARKS, :USE_AMT, :EMP, :NOW, :IP, :EMP, :NOW, :IP)"));
        add.setParam(QStringLiteral("R"), no);
        bindBooking(add, call, slot, persons, fee, now);
        // Set after bindBooking, so an empty accept number defaults to the new reservation number
        // instead of null.
        add.setParam(QStringLiteral("ACCEPT_NO"), FirstNonEmptyText(call.in(QStringLiteral("AACCEPT_NO")), no));
        add.execSql();
        recordGolfReservationHistory(call.db(), no);
        call.out(QStringLiteral("ARSV_NO"), no);
        call.out(ChangeSeq, 0);
        return call.result(QStringLiteral("0000"), QStringLiteral("예약되었습니다."));
    }

    // An empty accept number or guest type keeps its stored value through COALESCE. Other empty
    // inputs become null. STATUS_CODE is not set, so a live booking keeps its status.
    db::Query upd = call.query(QStringLiteral(
        "UPDATE CA020MS SET ACCEPT_NO = COALESCE(:ACCEPT_NO, ACCEPT_NO), CHANGE_SEQ = CHANGE_SEQ + 1, "
        "GUEST_TYPE = COALESCE(:GUEST_TYPE, GUEST_TYPE), CHARGE_GUBUN = :CHARGE_GUBUN, RATE_GUBUN = :RATE_GUBUN, "
        "COME_DATE = :COME_DATE, COME_TIME = :COME_TIME, COURSE_CODE = :COURSE_CODE, GUEST_NAME = :GUEST_NAME, "
        "GUEST_ID_NO = :GUEST_ID_NO, GUEST_TEL_NO = :GUEST_TEL_NO, MOBILE_NO = :MOBILE_NO, VIP_YN = :VIP_YN, "
        "PERSON_CNT = :PERSON_CNT, ACCEPT_NAME = :ACCEPT_NAME, ACCEPT_TEL_NO = :ACCEPT_TEL_NO, "
        "RSV_GUBUN = :RSV_GUBUN, RSV_WAY = :RSV_WAY, AUTO_CANCEL_YN = :AUTO_CANCEL_YN, REMARKS = :REMARKS, "
        "USE_AMT = :USE_AMT, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP WHERE RSV_NO = :R"));
    upd.setParam(QStringLiteral("R"), rsvNo);
    bindBooking(upd, call, slot, persons, fee, now);
    upd.execSql();
    // A change that stays on the same slot frees nothing, because no new slot was taken.
    if (moves) freeSlot(call, held, now);
    recordGolfReservationHistory(call.db(), rsvNo);
    call.out(ChangeSeq, heldVersion + 1);
    call.result(QStringLiteral("0000"), QStringLiteral("변경되었습니다."));
}

// Golf waiting-list row: "2" adds (the sequence is the next of the wait
// date, from the allocator), "1" changes, "3" cancels.
void golfWaitSave(db::ProcCall &call)
{
    const QString status = call.in(QStringLiteral("AEDITSTATUS"));
    const QString comeDate = call.in(QStringLiteral("ACOME_DATE"));
    const QString comeTime = call.in(QStringLiteral("ACOME_TIME"));
    const QString now = call.db().serverNow();
    QString waitDate = call.in(QStringLiteral("AWAIT_DATE"));
    // For an add, the input date and sequence are replaced before binding.
    qint64 waitSeq = call.inInt(QStringLiteral("AWAIT_SEQ"));

    // Every statement below names the audit columns and the wait key, so these are bound together.
    auto bindCommon = [&](db::Query &q) {
        q.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
        q.setParam(QStringLiteral("NOW"), now);
        q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
        q.setParam(QStringLiteral("WAIT_DATE"), waitDate);
        q.setParam(QStringLiteral("WAIT_SEQ"), waitSeq);
    };
    // A confirmed entry keeps its state: cancelling it would hide a live reservation.
    const auto refuseEntry = [&] {
        // Called when a change or cancel matched no row: the row is either missing or in the
        // protected status "RR".
        refuseWaitEntry(call, QStringLiteral("CC020MS"), QStringLiteral("WAIT_SEQ"), QStringLiteral("RR"), waitDate,
                        waitSeq);
    };
    if (status == QLatin1String("3")) {
        // The STATUS_CODE <> 'RR' condition leaves a confirmed entry untouched. The entry is
        // reported through refuseEntry instead.
        db::Query q =
            call.query(QStringLiteral("UPDATE CC020MS SET STATUS_CODE = 'RC', U_EMP_NO = :EMP, U_DATE = :NOW, "
                                      "U_IP = :IP WHERE WAIT_DATE = :WAIT_DATE AND WAIT_SEQ = :WAIT_SEQ "
                                      "AND STATUS_CODE <> 'RR'"));
        bindCommon(q);
        if (q.execSql() == 0) return refuseEntry();
        return call.result(QStringLiteral("0000"), QStringLiteral("취소되었습니다."));
    }
    if (!isDate8(comeDate)) refuse(QStringLiteral("2002"), QStringLiteral("내장일자를 확인하십시오."));
    // Unlike a booking, a waiting-list entry may leave the time empty. A non-empty time must still
    // be a valid HHmm time.
    if (!comeTime.isEmpty() && !golfBookingIsHHMM(comeTime))
        refuse(QStringLiteral("2002"), QStringLiteral("내장시간을 확인하십시오."));
    if (call.in(QStringLiteral("AGUEST_NAME")).trimmed().isEmpty())
        refuse(QStringLiteral("2004"), QStringLiteral("내장객명을 입력하십시오."));

    // Personal columns are bound as typed here. The statements encipher them in SQL through
    // FN_ENCIPHER_PERSONAL, not through encipherPersonal.
    static const std::pair<const char *, const char *> columns[] = {
        {"COME_TIME", "ACOME_TIME"},       {"COURSE_CODE", "ACOURSE_CODE"},
        {"ACCEPT_NO", "AACCEPT_NO"},       {"MEMBER_NO", "AMEMBER_NO"},
        {"CHARGE_GUBUN", "ACHARGE_GUBUN"}, {"RATE_GUBUN", "ARATE_GUBUN"},
        {"GUEST_NAME", "AGUEST_NAME"},     {"GUEST_ID_NO", "AGUEST_ID_NO"},
        {"GUEST_TEL_NO", "AGUEST_TEL_NO"}, {"MOBILE_NO", "AMOBILE_NO"},
        {"ACCEPT_NAME", "AACCEPT_NAME"},   {"ACCEPT_TEL_NO", "AACCEPT_TEL_NO"},
        {"RSV_WAY", "ARSV_WAY"},           {"REMARKS", "AREMARKS"}};
    auto bindEntry = [&](db::Query &q) {
        bindCommon(q);
        for (const auto &[column, param] : columns)
            q.setParam(QString::fromLatin1(column), call.in(QString::fromLatin1(param)));
        q.setParam(QStringLiteral("COME_DATE"), comeDate);
        // The person count is stored as given, with no range check.
        q.setParam(QStringLiteral("PERSON_CNT"), call.inInt(QStringLiteral("APERSON_CNT")));
    };

    if (status == QLatin1String("2")) {
        // A new entry is keyed on the server's current day, not the input wait date. Its sequence
        // is the next one under that day.
        waitDate = now.left(10).remove(u'-');
        waitSeq = server::nextKey(
            call.db(),
            {QStringLiteral("CC020MS"), QStringLiteral("WAIT_SEQ"), {{QStringLiteral("WAIT_DATE"), waitDate}}});
        db::Query add = call.query(QStringLiteral(
            "INSERT INTO CC020MS (WAIT_DATE, WAIT_SEQ, STATUS_CODE, COME_DATE, COME_TIME, COURSE_CODE, ACCEPT_NO, "
            "MEMBER_NO, CHARGE_GUBUN, RATE_GUBUN, PERSON_CNT, GUEST_NAME, GUEST_ID_NO, GUEST_TEL_NO, MOBILE_NO, "
            "ACCEPT_NAME, ACCEPT_TEL_NO, RSV_WAY, REMARKS, I_EMP_NO, I_DATE, I_IP, U_EMP_NO, U_DATE, U_IP) VALUES "
            "(:WAIT_DATE, :WAIT_SEQ, 'RW', :COME_DATE, :COME_TIME, :COURSE_CODE, :ACCEPT_NO, :MEMBER_NO, "
            ":CHARGE_GUBUN, :RATE_GUBUN, :PERSON_CNT, :GUEST_NAME, FN_ENCIPHER_PERSONAL(:GUEST_ID_NO), "
            "FN_ENCIPHER_PERSONAL(:GUEST_TEL_NO), FN_ENCIPHER_PERSONAL(:MOBILE_NO), :ACCEPT_NAME, "
            "FN_ENCIPHER_PERSONAL(:ACCEPT_TEL_NO), :RSV_WAY, :REMARKS, :EMP, :NOW, :IP, :EMP, :NOW, :IP)"));
        bindEntry(add);
        add.execSql();
    } else if (status == QLatin1String("1")) {
        db::Query upd = call.query(QStringLiteral(
            "UPDATE CC020MS SET COME_DATE = :COME_DATE, COME_TIME = :COME_TIME, COURSE_CODE = :COURSE_CODE, "
            "ACCEPT_NO = :ACCEPT_NO, MEMBER_NO = :MEMBER_NO, CHARGE_GUBUN = :CHARGE_GUBUN, RATE_GUBUN = :RATE_GUBUN, "
            "PERSON_CNT = :PERSON_CNT, GUEST_NAME = :GUEST_NAME, GUEST_ID_NO = FN_ENCIPHER_PERSONAL(:GUEST_ID_NO), "
            "GUEST_TEL_NO = FN_ENCIPHER_PERSONAL(:GUEST_TEL_NO), MOBILE_NO = FN_ENCIPHER_PERSONAL(:MOBILE_NO), "
            "ACCEPT_NAME = :ACCEPT_NAME, ACCEPT_TEL_NO = FN_ENCIPHER_PERSONAL(:ACCEPT_TEL_NO), RSV_WAY = :RSV_WAY, "
            "REMARKS = :REMARKS, U_EMP_NO = :EMP, U_DATE = :NOW, "
            "U_IP = :IP WHERE WAIT_DATE = :WAIT_DATE AND WAIT_SEQ = :WAIT_SEQ AND STATUS_CODE <> 'RR'"));
        bindEntry(upd);
        // A change whose row is missing or confirmed is refused, and the outputs are not written.
        if (upd.execSql() == 0) return refuseEntry();
    } else {
        refuse(QStringLiteral("2009"), QStringLiteral("처리구분을 확인하십시오."));
    }
    // An add returns the new key. A change echoes the key it was given.
    call.out(QStringLiteral("AWAIT_DATE_OUT"), waitDate);
    call.out(QStringLiteral("AWAIT_SEQ_OUT"), waitSeq);
    call.result(QStringLiteral("0000"), QStringLiteral("등록되었습니다."));
}

// Same body as fn_cai020_01 of the PostgreSQL schema.
QVariant greenFeeFunction(const QVariantList &args)
{
    // The five placeholders take the second through sixth arguments in order. A null fourth
    // argument defaults to 'A2'. MAX with COALESCE gives 0 when no active price row matches.
    const auto rows = db::sqlFunctionRows(
        "SELECT COALESCE(MAX(UNIT_AMT), 0) FROM JB010MS WHERE UPJANG_CODE = '2001' AND MENU_CODE = '2001210001' "
        "AND MENU_ITEM1 = ? AND MENU_ITEM2 = ? AND MENU_ITEM3 = ? AND MENU_ITEM4 = COALESCE(?, 'A2') "
        "AND MENU_ITEM5 = ? AND COALESCE(USE_YN, 'Y') = 'Y'",
        {args.value(1), args.value(2), args.value(3), args.value(4), args.value(5)});
    // The single aggregate row's first column is returned as a whole number.
    return rows.value(0).value(0).toLongLong();
}

} // namespace

void registerGolfBooking()
{
    // Telephones and identity numbers are stored enciphered: their columns
    // hold the longer enciphered form, so those inputs keep the lengths a desk
    // types. A booking's status is the save's own, whatever the screen passes.
    const QList<db::ProcParamDecl> golf =
        inOutputs({QStringLiteral("ARSV_NO")}) + inParams({{"ASTATUS_CODE", 2}}) +
        inputs({"AACCEPT_NO", "AMEMBER_NO", "AGUEST_TYPE", "ACHARGE_GUBUN", "ARATE_GUBUN", "ACOME_DATE", "ACOME_TIME",
                "ACOURSE_CODE", "AGUEST_NAME"}) +
        inParams({{"AGUEST_ID_NO", 14}, {"AGUEST_TEL_NO", 20}}) + inputs({"AVIP_YN"}) + inParams({{"AMOBILE_NO", 20}}) +
        inputs({"APERSON_CNT", "AACCEPT_NAME"}) + inParams({{"AACCEPT_TEL_NO", 20}}) +
        inputs({"ARSV_GUBUN", "ARSV_WAY", "AAUTO_CANCEL_YN", "AREMARKS"}) + auditInputs() + editStatusInput() +
        inOutputs({ChangeSeq}) + answerOutputs();
    // answering wraps golfSave, so the refusals it raises come back as AMSGCODE and AMSG.
    db::procedures::add({QStringLiteral("PR_CAI020_01"), golf, answering(&golfSave), {QStringLiteral("CA020MS")}});

    // The wait date and sequence are inputs only. The key actually used is returned through the
    // separate _OUT parameters.
    const QList<db::ProcParamDecl> wait =
        inputs({"AWAIT_DATE", "AWAIT_SEQ", "AACCEPT_NO", "AMEMBER_NO", "ACHARGE_GUBUN", "ARATE_GUBUN", "ACOME_DATE",
                "ACOME_TIME", "ACOURSE_CODE", "AGUEST_NAME"}) +
        inParams({{"AGUEST_ID_NO", 20}, {"AGUEST_TEL_NO", 20}, {"AMOBILE_NO", 20}}) +
        inputs({"APERSON_CNT", "AACCEPT_NAME"}) + inParams({{"AACCEPT_TEL_NO", 20}}) +
        inputs({"ARSV_WAY", "AREMARKS"}) + auditInputs() + editStatusInput() +
        outputs({QStringLiteral("AWAIT_DATE_OUT"), QStringLiteral("AWAIT_SEQ_OUT")}) + answerOutputs();
    db::procedures::add({QStringLiteral("PR_CCI020_01"), wait, answering(&golfWaitSave), {QStringLiteral("CC020MS")}});

    // Registers FN_CAI020_01 with six arguments, matching the positions greenFeeFunction reads.
    db::registerSqlFunction({QStringLiteral("FN_CAI020_01"), 6, &greenFeeFunction});
}

} // namespace server::procedures
