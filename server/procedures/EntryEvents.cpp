// Event blocks of the reservation entry: a room or tee-time block row becomes
// a reservation, and a room block's inventory is confirmed or released.
#include "platform/db/StoredProc.h"
#include "server/Numbers.h"
#include "server/ReservationHistory.h"
#include "server/procedures/GolfBooking.h"
#include "server/procedures/HotelBooking.h"
#include "server/procedures/LockOrder.h"
#include "server/procedures/Members.h"
#include "server/procedures/Pricing.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"
#include "server/procedures/Usage.h"

#include <QDate>
#include <QTime>

namespace server::procedures
{
namespace
{

// Result code each conversion reports through call.result, only after all of its writes have run.
const QString Ok = QStringLiteral("0000");

// The two conversions report through AMSGCODE/AMSG and hand back the number.
QList<db::ProcParamDecl> conversionParams(const QStringList &names)
{
    // The lists join in this order: the named inputs, the audit inputs, the edit-status input,
    // ARSV_NO as in-out (the conversions write the new reservation number to it with call.out),
    // then the answer outputs.
    return inputs(names) + auditInputs() + editStatusInput() + inOutputs({QStringLiteral("ARSV_NO")}) + answerOutputs();
}

QString entryEventsAddDays(const QString &date8, int days)
{
    // A date string that does not parse gives an invalid QDate, and its toString is empty.
    // Otherwise months and years roll over, so a check-in plus its nights gives the check-out day.
    return QDate::fromString(date8, QStringLiteral("yyyyMMdd")).addDays(days).toString(QStringLiteral("yyyyMMdd"));
}

// Takes a block row for this call: the conditional update locks it and
// succeeds only while the row has no reservation, so two workstations
// converting the same row cannot both win.
bool claimBlockRow(const db::ProcCall &call, const QString &table, const QString &extraCondition)
{
    // The SQL is built from the table name and extra condition by concatenation. Both callers pass
    // literals. The claim writes only U_DATE and leaves RSV_NO empty, so the row stays convertible
    // if the call is rolled back.
    db::Query q = call.query(QStringLiteral("UPDATE ") + table +
                             QStringLiteral(" SET U_DATE = :NOW WHERE EVENT_NO = :E AND KEY_SEQ = :K "
                                            "AND COALESCE(RSV_NO, '') = ''") +
                             extraCondition);
    q.setParam(QStringLiteral("NOW"), call.db().serverNow());
    q.setParam(QStringLiteral("E"), call.in(QStringLiteral("AEVENT_NO")).trimmed());
    q.setParam(QStringLiteral("K"), call.inInt(QStringLiteral("AKEY_SEQ")));
    // Exactly one changed row means the row exists, has no reservation and meets the extra
    // condition. Zero means it is missing, already converted, or (for rooms) not STATUS_CODE 'Y'.
    return q.execSql() == 1;
}

void setHotelRsvNo(const db::ProcCall &call, const QString &rsvNo)
{
    // Sets the block row's RSV_NO. From then on, claimBlockRow fails for this row. The affected
    // count is not checked, because the row was claimed earlier in the same call.
    db::Query q = call.query(QStringLiteral("UPDATE FA011MS SET RSV_NO = :R WHERE EVENT_NO = :E AND KEY_SEQ = :K"));
    q.setParam(QStringLiteral("R"), rsvNo);
    q.setParam(QStringLiteral("E"), call.in(QStringLiteral("AEVENT_NO")).trimmed());
    q.setParam(QStringLiteral("K"), call.inInt(QStringLiteral("AKEY_SEQ")));
    q.execSql();
}

// The way a desk books by default (the first of the entry's choices); the
// lists name a reservation's way, so a converted one needs one too.
QString defaultRsvWay(const db::ProcCall &call)
{
    // MIN picks one DETAIL among the C0017 rows flagged ITEM1 'Y'. With no such row, MIN gives
    // NULL and the string comes back empty; callers wrap it in textOrNull.
    db::Query q =
        call.query(QStringLiteral("SELECT MIN(DETAIL) AS W FROM ZX010MS WHERE HEAD = 'C0017' AND ITEM1 = 'Y'"));
    q.open();
    const QString way = q.asString(QStringLiteral("W"));
    q.close();
    return way;
}

// PR_CAI010_10: a room block row becomes one hotel reservation of the event's
// member, its nights priced at the block's weekday and weekend rates.
// Its rooms are taken from the inventory as every booking takes them.
void hotelBlockToReservation(db::ProcCall &call)
{
    // The claim comes first, before anything is read or stock taken, so a workstation that loses
    // the race stops before touching inventory.
    if (!claimBlockRow(call, QStringLiteral("FA011MS"), QStringLiteral(" AND STATUS_CODE = 'Y'")))
        refuse(QStringLiteral("9001"), QStringLiteral("이미 예약으로 확정되었거나 없는 블럭입니다."));
    // The booking is the event member's, of the member's guest type (the
    // event itself is the member of an event of its own).
    db::Query block = call.query(
        QStringLiteral("SELECT F.UPJANG_CODE, F.ROOM_TYPE, F.CHECKIN_DATE, F.NIGHTS, F.ROOM_CNT, F.SALE_AMT, "
                       "F.SALE_AMT_WEEKEND, E.MEMBER_NO, E.CUST_NAME, E.CUST_TEL, E.CUST_MOBILE, B.GUEST_TYPE "
                       "FROM FA011MS F JOIN FA010MS E ON E.EVENT_NO = F.EVENT_NO "
                       "LEFT JOIN BB010MS B ON B.MEMBER_NO = COALESCE(NULLIF(TRIM(E.MEMBER_NO), ''), E.EVENT_NO) "
                       "WHERE F.EVENT_NO = :E AND F.KEY_SEQ = :K"));
    block.setParam(QStringLiteral("E"), call.in(QStringLiteral("AEVENT_NO")).trimmed());
    block.setParam(QStringLiteral("K"), call.inInt(QStringLiteral("AKEY_SEQ")));
    block.open();
    // The join to FA010MS needs the event header; a block row without one yields no row here.
    if (block.eof()) refuse(QStringLiteral("9002"), QStringLiteral("행사 정보가 없습니다."));
    const QString checkIn = block.asString(QStringLiteral("CHECKIN_DATE")).trimmed();
    const int nights = int(block.asInt(QStringLiteral("NIGHTS")));
    const int rooms = int(block.asInt(QStringLiteral("ROOM_CNT")));
    // Requiring nights > 0 guarantees that the dates list below has at least one element for
    // dates.first() and dates.last().
    if (!QDate::fromString(checkIn, QStringLiteral("yyyyMMdd")).isValid() || nights <= 0 || rooms <= 0)
        refuse(QStringLiteral("9003"), QStringLiteral("블럭의 입실일, 박수 또는 객실수가 올바르지 않습니다."));
    const qint64 weekday = block.asInt(QStringLiteral("SALE_AMT")),
                 weekend = block.asInt(QStringLiteral("SALE_AMT_WEEKEND"));
    const QString upjang = block.asString(QStringLiteral("UPJANG_CODE")),
                  roomType = block.asString(QStringLiteral("ROOM_TYPE"));
    const QString member = block.asString(QStringLiteral("MEMBER_NO")).trimmed();
    const QString name = block.asString(QStringLiteral("CUST_NAME")), tel = block.asString(QStringLiteral("CUST_TEL")),
                  mobile = block.asString(QStringLiteral("CUST_MOBILE"));
    // Without a type of its own the event member books as a guest does.
    QString guestType = block.asString(QStringLiteral("GUEST_TYPE")).trimmed();
    // A blank or missing GUEST_TYPE, including when the LEFT JOIN finds no BB010MS row, falls back
    // to "201".
    if (guestType.isEmpty()) guestType = QStringLiteral("201");
    block.close();

    // One yyyyMMdd per night, from check-in up to the night before check-out. For example, 3
    // nights from day D gives D, D+1 and D+2.
    QStringList dates;
    for (int i = 0; i < nights; ++i)
        dates << entryEventsAddDays(checkIn, i);
    // Called with the first and last night and the room type, before the views are read and rooms
    // taken.
    lockInventory(call.db(), upjang, dates.first(), dates.last(), roomType);
    // One view for the whole stay where one has the rooms of every night.
    QList<NightRooms> wanted;
    for (const QString &date : dates)
        wanted << NightRooms{date, upjang.trimmed(), roomType.trimmed(), rooms};
    // The filter passes upjang and roomType untrimmed, while the wanted rows carry trimmed copies.
    const QString view = ViewsLeft(call.db(),
                                   QStringLiteral("WHERE S.USE_DATE >= :F AND S.USE_DATE <= :T AND S.UPJANG_CODE = "
                                                  ":U AND S.ROOM_TYPE = :RT"),
                                   {{QStringLiteral("F"), dates.first()},
                                    {QStringLiteral("T"), dates.last()},
                                    {QStringLiteral("U"), upjang},
                                    {QStringLiteral("RT"), roomType}})
                             .wholeView(wanted);
    // The night loop reads taken[i] for night i, and the reservation reads taken.first(). It
    // therefore relies on one TakenRow per date, in the order of dates.
    const QList<TakenRow> taken = takeInventoryRooms(call.db(), {upjang, roomType, view, {}, rooms}, dates);

    // The reservation number is drawn only after the stock has been taken, so a refusal while
    // taking rooms uses no number.
    const QString rsvNo = nextReservationNo(call.db());
    const QString now = call.db().serverNow();
    const QString emp = call.in(QStringLiteral("AU_EMP_NO")), ip = call.in(QStringLiteral("AU_IP"));
    // Friday and Saturday nights take the weekend rate.
    qint64 total = 0, first = 0;
    // One prepared insert is reused for every night, with its parameters bound again each time.
    db::Query night = call.query(QStringLiteral(
        "INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM3, UNIT_AMT, USE_AMT, TAKEN_VIEW, "
        "TAKEN_EXCLUSIVE, U_EMP_NO, U_DATE, U_IP) VALUES (:R, :D, :T, :A, :A, :V, :EX, :EMP, :NOW, :IP)"));
    for (int i = 0; i < nights; ++i) {
        const QDate day = QDate::fromString(checkIn, QStringLiteral("yyyyMMdd")).addDays(i);
        // QDate::dayOfWeek counts Monday as 1, so 5 and 6 are Friday and Saturday nights.
        const qint64 rate = day.dayOfWeek() == 5 || day.dayOfWeek() == 6 ? weekend : weekday;
        // Each night's rate is checked before that night's row is written.
        refuseNegativeNight(day.toString(QStringLiteral("yyyyMMdd")), rate);
        if (i == 0) first = rate;
        total += rate * rooms;
        night.setParam(QStringLiteral("R"), rsvNo);
        night.setParam(QStringLiteral("D"), day.toString(QStringLiteral("yyyyMMdd")));
        night.setParam(QStringLiteral("T"), roomType);
        // UNIT_AMT and USE_AMT both get the per-room rate of the night; only TOT multiplies by
        // rooms.
        night.setParam(QStringLiteral("A"), rate);
        night.setParam(QStringLiteral("V"), taken[i].view);
        night.setParam(QStringLiteral("EX"), taken[i].exclusive);
        night.setParam(QStringLiteral("EMP"), emp);
        night.setParam(QStringLiteral("NOW"), now);
        night.setParam(QStringLiteral("IP"), ip);
        night.execSql();
    }
    // The block's price is a set rate (RATE_CHANGE_YN): the entry's check and save keep it.
    db::Query rsv = call.query(QStringLiteral(
        "INSERT INTO CA010MS (RSV_NO, STATUS_CODE, ACCEPT_NO, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, ROOM_TYPE, "
        "ROOM_VIEW, EXCLUSIVE_CODE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, GUEST_TEL_NO, "
        "MOBILE_NO, ACCEPT_NAME, ACCEPT_TEL_NO, RSV_WAY, RATE_CHANGE_YN, USE_AMT, TOT_AMT, I_EMP_NO, I_DATE, I_IP, "
        "U_EMP_NO, U_DATE, U_IP) VALUES (:R, 'R', :EVENT, :M, :GT, :U, :T, :V, :EX, :IN, :N, :OUT, :RC, :NAME, :TEL, "
        ":MOBILE, :NAME, :ACCEPT_TEL, :WAY, 'Y', :FIRST, :TOT, :EMP, :NOW, :IP, :EMP, :NOW, :IP)"));
    // The stock of the first night, so that a copy or a change sells from it.
    rsv.setParam(QStringLiteral("V"), taken.first().view);
    rsv.setParam(QStringLiteral("EX"), taken.first().exclusive);
    rsv.setParam(QStringLiteral("R"), rsvNo);
    rsv.setParam(QStringLiteral("EVENT"), call.in(QStringLiteral("AEVENT_NO")).trimmed());
    // A blank member on the event falls back to the event number, matching the key the guest-type
    // join used.
    rsv.setParam(QStringLiteral("M"), member.isEmpty() ? call.in(QStringLiteral("AEVENT_NO")).trimmed() : member);
    rsv.setParam(QStringLiteral("U"), upjang);
    rsv.setParam(QStringLiteral("T"), roomType);
    rsv.setParam(QStringLiteral("IN"), checkIn);
    rsv.setParam(QStringLiteral("N"), nights);
    // Check-out is the day after the last night, i.e. check-in plus nights.
    rsv.setParam(QStringLiteral("OUT"), entryEventsAddDays(checkIn, nights));
    rsv.setParam(QStringLiteral("RC"), rooms);
    rsv.setParam(QStringLiteral("NAME"), name);
    rsv.setParam(QStringLiteral("TEL"), tel);
    rsv.setParam(QStringLiteral("MOBILE"), mobile);
    rsv.setParam(QStringLiteral("GT"), guestType);
    // The event's contact applies for the group (both stored enciphered alike).
    rsv.setParam(QStringLiteral("ACCEPT_TEL"), textOrNull(tel.trimmed().isEmpty() ? mobile : tel));
    rsv.setParam(QStringLiteral("WAY"), textOrNull(defaultRsvWay(call)));
    rsv.setParam(QStringLiteral("FIRST"), first);
    rsv.setParam(QStringLiteral("TOT"), total);
    rsv.setParam(QStringLiteral("EMP"), emp);
    rsv.setParam(QStringLiteral("NOW"), now);
    rsv.setParam(QStringLiteral("IP"), ip);
    rsv.execSql();
    // History is recorded only once the reservation and all its nights exist, then the usage
    // nights are synced. The block row gets its RSV_NO last.
    recordReservationHistory(call.db(), rsvNo);
    syncUsageNights(call.db(), rsvNo);
    setHotelRsvNo(call, rsvNo);
    call.out(QStringLiteral("ARSV_NO"), rsvNo);
    call.result(Ok);
}

// PR_CAI020_10: a tee-time block row becomes one golf reservation at the
// date, time and course the desk confirmed on the row, booked as the golf
// save books: open ("RR") and its slot taken in the same statement.
void golfBlockToReservation(db::ProcCall &call)
{
    const QString date = call.in(QStringLiteral("ACOME_DATE")).trimmed();
    const QString time = call.in(QStringLiteral("ACOME_TIME")).trimmed();
    // The course is trimmed and uppercased before the tee-sheet lookup, the slot take and both
    // writes.
    const QString course = call.in(QStringLiteral("ACOURSE_CODE")).trimmed().toUpper();
    // The time must be exactly four characters and a valid HHmm. "0730" passes, while "730" fails
    // the size test even though it could parse.
    if (!QDate::fromString(date, QStringLiteral("yyyyMMdd")).isValid() || time.size() != 4 ||
        !QTime::fromString(time, QStringLiteral("HHmm")).isValid() || course.isEmpty())
        refuse(QStringLiteral("9003"), QStringLiteral("내장일자, 시간, 코스를 확인하십시오."));
    // A time the tee sheet does not lay out is named so, as the entry's check names it.
    db::Query laid = call.query(
        QStringLiteral("SELECT COUNT(*) AS N FROM CX032MS WHERE USE_DATE = :D AND COURSE_CODE = :C AND TEE_TIME = :T"));
    laid.setParam(QStringLiteral("D"), date);
    laid.setParam(QStringLiteral("C"), course);
    laid.setParam(QStringLiteral("T"), time);
    laid.open();
    const bool exists = laid.asInt(QStringLiteral("N")) > 0;
    laid.close();
    // The refusal shows the date as yyyy-MM-dd and the time split as HH:mm, e.g. "0730" gives
    // 07:30.
    if (!exists)
        refuse(QStringLiteral("2004"),
               QStringLiteral("%1 %2:%3 %4 티업 시간이 없습니다.")
                   .arg(QDate::fromString(date, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyy-MM-dd")),
                        time.left(2), time.mid(2), course));
    // Tee-time rows are claimed with no extra condition, so STATUS_CODE does not matter here. The
    // claim follows the input checks and precedes the slot take.
    if (!claimBlockRow(call, QStringLiteral("FA014MS"), QString()))
        refuse(QStringLiteral("9001"), QStringLiteral("이미 예약으로 확정되었거나 없는 블럭입니다."));
    const QString now = call.db().serverNow();
    // The slot is taken with the same server time that the reservation's I_DATE and U_DATE use.
    if (!takeTeeSlot(call, {date, course, time}, now)) refuse(QStringLiteral("2005"), GolfSlotTaken);

    db::Query block = call.query(
        QStringLiteral("SELECT F.CHARGE_GUBUN, F.RATE_GUBUN, F.GREEN_FEE, F.PERSON_CNT, E.MEMBER_NO, E.CUST_NAME, "
                       "E.CUST_TEL, E.CUST_MOBILE FROM FA014MS F JOIN FA010MS E ON E.EVENT_NO = F.EVENT_NO "
                       "WHERE F.EVENT_NO = :E AND F.KEY_SEQ = :K"));
    block.setParam(QStringLiteral("E"), call.in(QStringLiteral("AEVENT_NO")).trimmed());
    block.setParam(QStringLiteral("K"), call.inInt(QStringLiteral("AKEY_SEQ")));
    block.open();
    // The block is read after the claim and the slot take, so those have already run when the
    // event header is missing.
    if (block.eof()) refuse(QStringLiteral("9002"), QStringLiteral("행사 정보가 없습니다."));
    const QString member = block.asString(QStringLiteral("MEMBER_NO")).trimmed();
    const QString rsvNo = nextReservationNo(call.db());
    db::Query rsv = call.query(QStringLiteral(
        "INSERT INTO CA020MS (RSV_NO, STATUS_CODE, ACCEPT_NO, MEMBER_NO, CHARGE_GUBUN, RATE_GUBUN, COME_DATE, "
        "COME_TIME, COURSE_CODE, GUEST_NAME, GUEST_TEL_NO, MOBILE_NO, PERSON_CNT, ACCEPT_NAME, RSV_WAY, USE_AMT, "
        "I_EMP_NO, I_DATE, I_IP, U_EMP_NO, U_DATE, U_IP) VALUES (:R, 'RR', :EVENT, :M, :CG, :RG, :D, :T, :C, :NAME, "
        ":TEL, :MOBILE, :P, :NAME, :WAY, :FEE, :EMP, :NOW, :IP, :EMP, :NOW, :IP)"));
    rsv.setParam(QStringLiteral("R"), rsvNo);
    rsv.setParam(QStringLiteral("EVENT"), call.in(QStringLiteral("AEVENT_NO")).trimmed());
    rsv.setParam(QStringLiteral("M"), member.isEmpty() ? call.in(QStringLiteral("AEVENT_NO")).trimmed() : member);
    rsv.setParam(QStringLiteral("CG"), block.asString(QStringLiteral("CHARGE_GUBUN")));
    rsv.setParam(QStringLiteral("RG"), block.asString(QStringLiteral("RATE_GUBUN")));
    rsv.setParam(QStringLiteral("D"), date);
    rsv.setParam(QStringLiteral("T"), time);
    rsv.setParam(QStringLiteral("C"), course);
    rsv.setParam(QStringLiteral("NAME"), block.asString(QStringLiteral("CUST_NAME")));
    rsv.setParam(QStringLiteral("TEL"), block.asString(QStringLiteral("CUST_TEL")));
    rsv.setParam(QStringLiteral("MOBILE"), block.asString(QStringLiteral("CUST_MOBILE")));
    // A null PERSON_CNT books 4 persons; a zero is kept as zero.
    rsv.setParam(QStringLiteral("P"),
                 block.value(QStringLiteral("PERSON_CNT")).isNull() ? 4 : block.asInt(QStringLiteral("PERSON_CNT")));
    rsv.setParam(QStringLiteral("FEE"), block.asInt(QStringLiteral("GREEN_FEE")));
    rsv.setParam(QStringLiteral("WAY"), textOrNull(defaultRsvWay(call)));
    rsv.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
    rsv.setParam(QStringLiteral("NOW"), now);
    rsv.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
    // The block is closed only after every parameter has been read from it, and before the insert
    // runs.
    block.close();
    rsv.execSql();
    recordGolfReservationHistory(call.db(), rsvNo);

    // Besides the reservation number, the row keeps the date, time and course confirmed at
    // conversion. U_DATE was already set by the claim.
    db::Query row =
        call.query(QStringLiteral("UPDATE FA014MS SET RSV_NO = :R, COME_DATE = :D, COME_TIME = :T, "
                                  "COURSE_CODE = :C, U_EMP_NO = :EMP WHERE EVENT_NO = :E AND KEY_SEQ = :K"));
    row.setParam(QStringLiteral("R"), rsvNo);
    row.setParam(QStringLiteral("D"), date);
    row.setParam(QStringLiteral("T"), time);
    row.setParam(QStringLiteral("C"), course);
    row.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
    row.setParam(QStringLiteral("E"), call.in(QStringLiteral("AEVENT_NO")).trimmed());
    row.setParam(QStringLiteral("K"), call.inInt(QStringLiteral("AKEY_SEQ")));
    row.execSql();
    call.out(QStringLiteral("ARSV_NO"), rsvNo);
    call.result(Ok);
}

// One line of the inventory log per change.
void logInventory(const db::ProcCall &call, const QString &event, qint64 seq)
{
    // KEY_SEQ is the next number within one EVENT_NO and SEQ_NO pair, so each inventory row has
    // its own log sequence.
    const qint64 key = nextKey(call.db(), {QStringLiteral("CA080MH"),
                                           QStringLiteral("KEY_SEQ"),
                                           {{QStringLiteral("EVENT_NO"), event}, {QStringLiteral("SEQ_NO"), seq}}});
    // The log line copies the current CA080MS row with INSERT ... SELECT, so it must run after the
    // change is written. When there is no row, nothing is inserted.
    db::Query log = call.query(QStringLiteral(
        "INSERT INTO CA080MH (EVENT_NO, SEQ_NO, KEY_SEQ, STATUS_CODE, CONFIRM_YN, EVENT_NAME, UPJANG_CODE, DATE_FROM, "
        "DATE_TO, ROOM_TYPE, NIGHTS, ROOM_CNT, TASK_DATE, APP_DATE, CANCEL_DATE, CANCEL_YN, SALE_AMT_WEEKDAYS, "
        "SALE_AMT_WEEKEND, SALE_AMT_TOT, RSV_NO, REMARKS, U_EMP_NO, U_DATE) "
        "SELECT EVENT_NO, SEQ_NO, :K, STATUS_CODE, CONFIRM_YN, EVENT_NAME, UPJANG_CODE, DATE_FROM, DATE_TO, ROOM_TYPE, "
        "NIGHTS, ROOM_CNT, TASK_DATE, APP_DATE, CANCEL_DATE, CANCEL_YN, SALE_AMT_WEEKDAYS, SALE_AMT_WEEKEND, "
        "SALE_AMT_TOT, RSV_NO, REMARKS, U_EMP_NO, U_DATE FROM CA080MS WHERE EVENT_NO = :E AND SEQ_NO = :S"));
    log.setParam(QStringLiteral("K"), key);
    log.setParam(QStringLiteral("E"), event);
    log.setParam(QStringLiteral("S"), seq);
    log.execSql();
}

// PR_CAI080_01: confirms the inventory of one room block row. A row already
// confirmed is refused, also when another workstation confirmed it first.
void confirmInventory(db::ProcCall &call)
{
    const QString event = call.in(QStringLiteral("AEVENT_NO")).trimmed();
    const qint64 seq = call.inInt(QStringLiteral("AKEY_SEQ"));
    const QString taskDate = call.in(QStringLiteral("ATASK_DATE")).trimmed();
    const QString now = call.db().serverNow();
    const QString emp = call.in(QStringLiteral("AU_EMP_NO"));
    const QString confirm = call.in(QStringLiteral("ACONFIRM_YN")).trimmed();
    // Only "Y" is accepted; releasing goes through PR_CAI080_02.
    if (confirm != QLatin1String("Y")) call.raise(QStringLiteral("확정 구분이 올바르지 않습니다."));

    db::Query block = call.query(QStringLiteral(
        "SELECT F.UPJANG_CODE, F.ROOM_TYPE, F.CHECKIN_DATE, F.NIGHTS, F.ROOM_CNT, F.SALE_AMT, F.SALE_AMT_WEEKEND, "
        "F.RSV_NO, E.EVENT_NAME FROM FA011MS F JOIN FA010MS E ON E.EVENT_NO = F.EVENT_NO "
        "WHERE F.EVENT_NO = :E AND F.KEY_SEQ = :S"));
    block.setParam(QStringLiteral("E"), event);
    block.setParam(QStringLiteral("S"), seq);
    block.open();
    if (block.eof()) call.raise(QStringLiteral("행사 블럭이 없습니다."));
    const QString checkIn = block.asString(QStringLiteral("CHECKIN_DATE")).trimmed();
    // NIGHTS is read as qint64 and narrowed to int only for the check-out date.
    const qint64 nights = block.asInt(QStringLiteral("NIGHTS")), rooms = block.asInt(QStringLiteral("ROOM_CNT"));
    const qint64 weekday = block.asInt(QStringLiteral("SALE_AMT")),
                 weekend = block.asInt(QStringLiteral("SALE_AMT_WEEKEND"));
    // The order here must match names index for index, because bind pairs them by position.
    // SALE_AMT_TOT is weekday × rooms × nights, with no weekend split. For example, 100000 × 2 × 3
    // gives 600000.
    const QVariantList values = {block.asString(QStringLiteral("EVENT_NAME")),
                                 block.asString(QStringLiteral("UPJANG_CODE")),
                                 checkIn,
                                 entryEventsAddDays(checkIn, int(nights)),
                                 block.asString(QStringLiteral("ROOM_TYPE")),
                                 nights,
                                 rooms,
                                 weekday,
                                 weekend,
                                 weekday * rooms * nights,
                                 block.asString(QStringLiteral("RSV_NO"))};
    block.close();

    // The conditional update takes a released row; a new row is inserted, and
    // the primary key refuses a second workstation inserting the same one.
    const QString assignments = QStringLiteral(
        "EVENT_NAME = :NAME, UPJANG_CODE = :U, DATE_FROM = :F, DATE_TO = :T, ROOM_TYPE = :RT, NIGHTS = :N, "
        "ROOM_CNT = :RC, SALE_AMT_WEEKDAYS = :WD, SALE_AMT_WEEKEND = :WE, SALE_AMT_TOT = :TOT, RSV_NO = :RSV");
    const QStringList names = {QStringLiteral("NAME"), QStringLiteral("U"),  QStringLiteral("F"),
                               QStringLiteral("T"),    QStringLiteral("RT"), QStringLiteral("N"),
                               QStringLiteral("RC"),   QStringLiteral("WD"), QStringLiteral("WE"),
                               QStringLiteral("TOT"),  QStringLiteral("RSV")};
    // Both statements use every bound name, so one lambda serves the update and the insert.
    auto bind = [&](db::Query &q) {
        for (int i = 0; i < names.size(); ++i)
            q.setParam(names[i], values[i]);
        q.setParam(QStringLiteral("E"), event);
        q.setParam(QStringLiteral("S"), seq);
        q.setParam(QStringLiteral("TASK"), taskDate);
        q.setParam(QStringLiteral("EMP"), emp);
        q.setParam(QStringLiteral("NOW"), now);
    };
    // The update matches only a row not yet confirmed, i.e. a released one. It also clears the
    // cancel marks the release set.
    db::Query update = call.query(
        QStringLiteral("UPDATE CA080MS SET STATUS_CODE = 'Y', CONFIRM_YN = 'Y', CANCEL_YN = NULL, CANCEL_DATE = NULL, "
                       "TASK_DATE = :TASK, APP_DATE = :TASK, U_EMP_NO = :EMP, U_DATE = :NOW, ") +
        assignments + QStringLiteral(" WHERE EVENT_NO = :E AND SEQ_NO = :S AND COALESCE(CONFIRM_YN, '') <> 'Y'"));
    bind(update);
    // Zero rows means either that no row exists or that it is already confirmed; the count below
    // tells the two apart.
    if (update.execSql() == 0) {
        db::Query exists =
            call.query(QStringLiteral("SELECT COUNT(*) AS N FROM CA080MS WHERE EVENT_NO = :E AND SEQ_NO = :S"));
        exists.setParam(QStringLiteral("E"), event);
        exists.setParam(QStringLiteral("S"), seq);
        exists.open();
        const bool confirmed = exists.asInt(QStringLiteral("N")) > 0;
        exists.close();
        // A row existing here is one the guarded update skipped, so it is already confirmed.
        if (confirmed) call.raise(QStringLiteral("이미 INVENTORY 확정된 블럭입니다."));
        db::Query insert = call.query(QStringLiteral(
            "INSERT INTO CA080MS (EVENT_NO, SEQ_NO, STATUS_CODE, CONFIRM_YN, EVENT_NAME, UPJANG_CODE, DATE_FROM, "
            "DATE_TO, ROOM_TYPE, NIGHTS, ROOM_CNT, TASK_DATE, APP_DATE, SALE_AMT_WEEKDAYS, SALE_AMT_WEEKEND, "
            "SALE_AMT_TOT, RSV_NO, U_EMP_NO, U_DATE) VALUES (:E, :S, 'Y', 'Y', :NAME, :U, :F, :T, :RT, :N, :RC, "
            ":TASK, :TASK, :WD, :WE, :TOT, :RSV, :EMP, :NOW)"));
        bind(insert);
        insert.execSql();
    }
    // The log runs after either the update or the insert, so it copies the confirmed row.
    logInventory(call, event, seq);
}

// PR_CAI080_02: releases a confirmed inventory row; an unconfirmed one is refused.
void releaseInventory(db::ProcCall &call)
{
    const QString event = call.in(QStringLiteral("AEVENT_NO")).trimmed();
    const qint64 seq = call.inInt(QStringLiteral("AKEY_SEQ"));
    // Only a row with CONFIRM_YN 'Y' is released. It becomes STATUS_CODE 'C', is marked cancelled
    // with today's server date, and can later be confirmed again by the guarded update.
    db::Query update = call.query(QStringLiteral(
        "UPDATE CA080MS SET CONFIRM_YN = NULL, STATUS_CODE = 'C', CANCEL_YN = 'Y', CANCEL_DATE = :TODAY, "
        "U_EMP_NO = :EMP, U_DATE = :NOW WHERE EVENT_NO = :E AND SEQ_NO = :S AND CONFIRM_YN = 'Y'"));
    update.setParam(QStringLiteral("TODAY"), call.db().serverToday());
    update.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
    update.setParam(QStringLiteral("NOW"), call.db().serverNow());
    update.setParam(QStringLiteral("E"), event);
    update.setParam(QStringLiteral("S"), seq);
    // Zero rows means the row is missing or not confirmed; both get the same message.
    if (update.execSql() == 0) call.raise(QStringLiteral("INVENTORY 확정이 되어 있지 않습니다."));
    // The log line captures the row as released.
    logInventory(call, event, seq);
}

} // namespace

void registerEntryEvents()
{
    // Each entry gives the procedure name, its parameter declarations, its handler and a table
    // list. The conversions' handlers are wrapped in answering, while the inventory handlers are
    // passed directly.
    db::procedures::add(
        {QStringLiteral("PR_CAI010_10"),
         conversionParams({QStringLiteral("AEVENT_NO"), QStringLiteral("AKEY_SEQ"), QStringLiteral("ARSVYN")}),
         answering(&hotelBlockToReservation),
         {QStringLiteral("CA080MS"), QStringLiteral("CA010MS")}});
    // The golf conversion also takes the confirmed date, time and course as inputs.
    db::procedures::add(
        {QStringLiteral("PR_CAI020_10"),
         conversionParams({QStringLiteral("AEVENT_NO"), QStringLiteral("AKEY_SEQ"), QStringLiteral("ACOME_DATE"),
                           QStringLiteral("ACOME_TIME"), QStringLiteral("ACOURSE_CODE"), QStringLiteral("ARSVYN")}),
         answering(&golfBlockToReservation),
         {QStringLiteral("CA080MS"), QStringLiteral("CA020MS")}});
    // The inventory calls declare no in-out or answer outputs; they return nothing but success or
    // a raised message.
    db::procedures::add({QStringLiteral("PR_CAI080_01"),
                         inputs({QStringLiteral("AEVENT_NO"), QStringLiteral("AKEY_SEQ"), QStringLiteral("ATASK_DATE"),
                                 QStringLiteral("ACONFIRM_YN")}) +
                             auditInputs() + editStatusInput(),
                         &confirmInventory,
                         {QStringLiteral("CA080MS")}});
    db::procedures::add(
        {QStringLiteral("PR_CAI080_02"),
         inputs({QStringLiteral("AEVENT_NO"), QStringLiteral("AKEY_SEQ")}) + auditInputs() + editStatusInput(),
         &releaseInventory,
         {QStringLiteral("CA080MS")}});
}

} // namespace server::procedures
