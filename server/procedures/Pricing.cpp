/*
 * Answers PR_DC_MAIN, the read-only price and availability check a booking screen makes, and gives
 * other procedures checkDiscount and SQL builders for hotel night rates and amounts. discountMain
 * copies the declared inputs into a hash. DiscountCheck resolves the acceptor to a member,
 * possibly through an existing reservation, reads the place type and branches to hotel or golf
 * pricing. Both branches end in accept, which fills the outputs, or in a refusal, which run turns
 * into ARsv_YN N with a code and message. Hotel pricing reads a whole stay in one statement and
 * prices each night; golf pricing checks one tee slot and looks up its fee.
 */
#include "server/procedures/Pricing.h"
#include "platform/db/StoredProc.h"
#include "server/procedures/GolfBooking.h"
#include "server/procedures/Members.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

namespace server::procedures
{
namespace
{

using db::ParamDir;

// The JB010MS menu code of room rates; GreenFeeMenu is that of green fees, and EighteenHoles is
// the MENU_ITEM4 value the golf fee lookup binds.
const QString RoomMenu = QStringLiteral("D1001");
const QString GreenFeeMenu = QStringLiteral("2001210001");
const QString EighteenHoles = QStringLiteral("A2");

// One row per calendar day of a stay (:F to :L) with what its pricing needs:
// the rooms left of the type (and view and exclusive code when given), the
// rooms reservation :R holds there itself, and the rates of the night.
const QString RoomsLeft = QStringLiteral(
    "SELECT COALESCE(SUM((S.USE_CNT + S.OUT_TYPE_PLAN_CNT) - (S.DEFECT_CNT + S.INVENTORY_CNT + S.RINVENTORY_CNT + "
    "S.STAY_CNT + S.STAY_TYPE_PLAN_CNT + S.IN_TYPE_PLAN_CNT)), 0) FROM CX020MS S WHERE S.USE_DATE = C.USE_DATE "
    "AND S.UPJANG_CODE = :U AND S.ROOM_TYPE = :RT AND (S.ROOM_VIEW = :RV OR COALESCE(:RV, '') = '') "
    "AND (S.EXCLUSIVE_CODE = :EX OR COALESCE(:EX, '') = '')");
// Counts the rooms of reservation :R on the night while it is in status R or U and matches the
// filters. A view or exclusive code taken per night in CA011DT overrides the reservation's own,
// and an empty :RV or :EX matches any. Added to LEFT_CNT, it lets a change reuse the rooms it
// already holds.
const QString RoomsHeld =
    QStringLiteral("SELECT COALESCE(SUM(M.ROOM_CNT), 0) FROM CA011DT D JOIN CA010MS M ON M.RSV_NO = D.RSV_NO "
                   "WHERE D.RSV_NO = :R AND D.USE_DATE = C.USE_DATE AND M.RSV_NO = :R AND M.STATUS_CODE IN ('R', 'U') "
                   "AND M.UPJANG_CODE = :U "
                   "AND M.ROOM_TYPE = :RT AND (COALESCE(D.TAKEN_VIEW, M.ROOM_VIEW) = :RV OR COALESCE(:RV, '') = '') "
                   "AND (COALESCE(D.TAKEN_EXCLUSIVE, M.EXCLUSIVE_CODE) = :EX OR COALESCE(:EX, '') = '')");
// The rooms left of the row reservation :R took a night from, its own rooms
// counted back, while the stay still names the view and stock it was booked
// with: a change keeps each night where it was taken, so a stay whose nights
// came from two views can still be changed.
const QString OwnRowLeft = QStringLiteral(
    "SELECT COALESCE(MAX((S.USE_CNT + S.OUT_TYPE_PLAN_CNT) - (S.DEFECT_CNT + S.INVENTORY_CNT + S.RINVENTORY_CNT + "
    "S.STAY_CNT + S.STAY_TYPE_PLAN_CNT + S.IN_TYPE_PLAN_CNT) + M.ROOM_CNT), 0) FROM CA011DT D JOIN CA010MS M ON "
    "M.RSV_NO = D.RSV_NO JOIN CX020MS S ON S.USE_DATE = D.USE_DATE AND S.UPJANG_CODE = M.UPJANG_CODE AND "
    "S.ROOM_TYPE = M.ROOM_TYPE AND S.ROOM_VIEW = COALESCE(D.TAKEN_VIEW, M.ROOM_VIEW) AND S.EXCLUSIVE_CODE = "
    "COALESCE(D.TAKEN_EXCLUSIVE, M.EXCLUSIVE_CODE) WHERE D.RSV_NO = :R AND D.USE_DATE = C.USE_DATE AND "
    "M.STATUS_CODE IN ('R', 'U') AND M.UPJANG_CODE = :U AND M.ROOM_TYPE = :RT AND COALESCE(M.ROOM_VIEW, '') = "
    "COALESCE(:RV, '') AND COALESCE(M.EXCLUSIVE_CODE, '') = COALESCE(:EX, '')");
// held: whether reservation :R's own rooms are counted.
QString nightsOfStay(bool held)
{
    // Without held, both own-room columns are the literal 0, so that statement binds no :R.
    // UNIT_AMT comes from a MAX subquery and is null where no rate row matches, which hotel()
    // reads as an unpriced night.
    return QStringLiteral("SELECT C.USE_DATE, C.SEASON_CODE, C.MOM_OVER_YN, C.HALIN_RATE, (") + RoomsLeft +
           QStringLiteral(") AS LEFT_CNT, ") +
           (held ? QStringLiteral("(") + RoomsHeld + QStringLiteral(")") : QStringLiteral("0")) +
           QStringLiteral(" AS OWN_CNT, ") +
           (held ? QStringLiteral("(") + OwnRowLeft + QStringLiteral(")") : QStringLiteral("0")) +
           QStringLiteral(" AS OWN_ROW_LEFT, ") +
           hotelNightRateSql(QStringLiteral(":U"), QStringLiteral(":MENU"), QStringLiteral(":GT"),
                             QStringLiteral(":RT"), QStringLiteral(":USER"), QStringLiteral("C.USE_DATE"),
                             QStringLiteral("C.SEASON_CODE")) +
           QStringLiteral(" AS UNIT_AMT FROM CX011MS C WHERE C.UPJANG_CODE = :U AND C.USE_DATE >= :F AND C.USE_DATE "
                          "<= :L");
}

QDate date8(const QString &s)
{
    // Anything not exactly eight characters gives an invalid date, as does an impossible day such
    // as 20240230.
    return s.size() == 8 ? QDate::fromString(s, QStringLiteral("yyyyMMdd")) : QDate();
}

QString shown(const QDate &d)
{
    // An invalid date gives an empty text, so a refusal never shows a made-up date.
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

bool pricingIsHHMM(const QString &s)
{
    // Accepts 0000 through 2359: 0730 and 2359 match, while 2400, 0760 and 730 do not.
    static const QRegularExpression shape(QStringLiteral("^([01][0-9]|2[0-3])[0-5][0-9]$"));
    return shape.match(s).hasMatch();
}

// A count typed on the screen: whole, 1 to 99; 0 for anything else.
int pricingCount(const QString &s)
{
    // E.g. " 3 " gives 3, while "0", "100", "2.5" and "" all give 0, which callers refuse as
    // missing.
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 99 ? n : 0;
}

// Filled from BB010MS by resolveMember; found stays false without a member number. The dates are
// yyyyMMdd texts compared as strings.
struct Member {
    bool found = false;
    QString no, name, guestType, idNo, useDateTo, cancelDate;
};

// One check's state: the inputs by name, the answer being filled, the resolved member and guest
// type, and the reservation number when an existing reservation is checked. checkDiscount builds
// one per call and runs it once.
class DiscountCheck
{
public:
    // Keeps references to the database, inputs and answer, so all three must outlive run.
    DiscountCheck(db::Database &db, const QHash<QString, QString> &inputs, DiscountAnswer &answer,
                  BookingSchedule schedule)
        : m_db(db), m_inputs(inputs), m_answer(answer), m_schedule(schedule)
    {
    }

    // A refusal answers with its code and message, and no booking.
    void run()
    {
        // Only Refusal is caught; anything else thrown passes to the caller. A refusal raised
        // after resolveMember keeps the member outputs it already wrote beside the refusal code.
        try {
            check();
        } catch (const Refusal &refused) {
            out(QStringLiteral("ARsv_YN"), QStringLiteral("N"));
            out(QStringLiteral("AMsgCode"), refused.code);
            out(QStringLiteral("AMsg"), refused.message);
        }
    }

private:
    void check()
    {
        const QString upjang = in("aupjang_code");
        resolveMember();
        // Place sequence 11 is accepted at once with an empty menu and zero amounts, though the
        // member has still been resolved and its outputs written.
        if (in("aupjang_seq") == QLatin1String("11")) return accept(QString(), 0, 0, 0, false, 0, QString());

        // The member's row brought the place's type along.
        QString type = m_placeType;
        // Without a member, the type is read straight from JA010MS; an unknown place gives an
        // empty type and the 2001 refusal below.
        if (!m_member.found) {
            db::Query place = query(QStringLiteral("SELECT UPJANG_TYPE FROM JA010MS WHERE UPJANG_CODE = :U"));
            place.setParam(QStringLiteral("U"), upjang);
            place.open();
            type = place.eof() ? QString() : place.asString(QStringLiteral("UPJANG_TYPE"));
            place.close();
        }
        // Type 10 goes to hotel pricing and type 20 to golf; any other type is refused.
        if (type == QLatin1String("10")) return hotel(upjang);
        if (type == QLatin1String("20")) return golf(upjang);
        refuse(QStringLiteral("2001"), QStringLiteral("업장코드를 확인하십시오."));
    }

    // A missing input reads as an empty text, the same as a blank one.
    QString in(const char *name) const { return m_inputs.value(QString::fromLatin1(name)).trimmed(); }
    db::Query query(const QString &sql) const { return db::Query(m_db, sql); }
    // insert replaces any earlier value of the same name, so the last write of an output wins.
    void out(const QString &name, const QString &value) { m_answer.out.insert(name, value); }

    // rateCents is a percentage in hundredths and is shown back as a percentage, so 1250 becomes
    // "12.5". A positive momNights adds message code 1001 with the count; otherwise the code is
    // 0000 with an empty message.
    void accept(const QString &menu, qint64 useAmt, qint64 totAmt, int rateCents, bool momOver, int momNights,
                const QString &spare)
    {
        out(QStringLiteral("AMenu_Code"), menu);
        out(QStringLiteral("AUse_Amt"), QString::number(useAmt));
        out(QStringLiteral("ATot_Amt"), QString::number(totAmt));
        out(QStringLiteral("AHalin_Rate"), QString::number(rateCents / 100.0));
        out(QStringLiteral("AMom_Over_Yn"), momOver ? QStringLiteral("Y") : QStringLiteral("N"));
        out(QStringLiteral("ATemp_Out1"), spare);
        out(QStringLiteral("ARsv_YN"), QStringLiteral("Y"));
        if (momNights > 0) {
            out(QStringLiteral("AMsgCode"), QStringLiteral("1001"));
            out(QStringLiteral("AMsg"), QStringLiteral("Mom Over 요금이 %1박에 적용되었습니다.").arg(momNights));
        } else {
            out(QStringLiteral("AMsgCode"), QStringLiteral("0000"));
            out(QStringLiteral("AMsg"), QString());
        }
    }

    // The acceptor is a reservation number ("99" + eight digits) when an
    // existing reservation is checked, else a member number, else empty.
    void resolveMember()
    {
        const QString acceptNo = in("aaccept_no");
        QString memberNo = acceptNo;
        // A ten-character acceptor starting with 99 is taken as a reservation number. Its member
        // number is looked up across both reservation tables, and a reservation without a member
        // leaves the number empty, so it is priced as a non-member.
        if (acceptNo.size() == 10 && acceptNo.startsWith(QLatin1String("99"))) {
            m_ownRsvNo = acceptNo;
            db::Query rsv = query(QStringLiteral("SELECT MEMBER_NO FROM CA010MS WHERE RSV_NO = :R "
                                                 "UNION ALL SELECT MEMBER_NO FROM CA020MS WHERE RSV_NO = :R"));
            rsv.setParam(QStringLiteral("R"), acceptNo);
            rsv.open();
            if (rsv.eof()) {
                refuse(QStringLiteral("2002"), QStringLiteral("예약번호를 찾을 수 없습니다."));
            }
            memberNo = rsv.asString(QStringLiteral("MEMBER_NO")).trimmed();
            rsv.close();
        }
        if (!memberNo.isEmpty()) {
            // The ID number comes back deciphered through FN_ZA010MS_04, and the place type rides
            // in the same statement so check() needs no second query for a member.
            db::Query q = query(
                QStringLiteral("SELECT MEMBER_NO, MEMBER_NAME, GUEST_TYPE, FN_ZA010MS_04(ID_NO) AS ID_NO, USE_DATE_TO, "
                               "CANCEL_DATE, (SELECT UPJANG_TYPE FROM JA010MS WHERE UPJANG_CODE = :U) AS UPJANG_TYPE "
                               "FROM BB010MS WHERE MEMBER_NO = :M"));
            q.setParam(QStringLiteral("M"), memberNo);
            q.setParam(QStringLiteral("U"), in("aupjang_code"));
            q.open();
            if (q.eof()) {
                refuse(QStringLiteral("2002"), QStringLiteral("회원번호를 확인하십시오."));
            }
            m_member.found = true;
            m_member.no = q.asString(QStringLiteral("MEMBER_NO"));
            m_member.name = q.asString(QStringLiteral("MEMBER_NAME"));
            m_member.guestType = q.asString(QStringLiteral("GUEST_TYPE")).trimmed();
            m_member.idNo = q.asString(QStringLiteral("ID_NO"));
            m_member.useDateTo = q.asString(QStringLiteral("USE_DATE_TO")).trimmed();
            m_member.cancelDate = q.asString(QStringLiteral("CANCEL_DATE")).trimmed();
            m_placeType = q.asString(QStringLiteral("UPJANG_TYPE"));
            q.close(); // closed, its prepared statement serves the next call
        }
        // An explicit guest type wins; otherwise the member's is used, and a non-member gets 201.
        m_guestType = in("agubun_code8");
        if (m_guestType.isEmpty()) m_guestType = m_member.found ? m_member.guestType : QStringLiteral("201");
        // Written even for a non-member, as empty texts, so the screen always receives all four.
        out(QStringLiteral("AMember_No"), m_member.no);
        out(QStringLiteral("AMember_Name"), m_member.name);
        out(QStringLiteral("AGuest_Type"), m_guestType);
        out(QStringLiteral("AId_No"), m_member.idNo);
    }

    // A member may book only for days inside the membership.
    void memberValidOn(const QDate &day)
    {
        if (!m_member.found) return;
        // The cancel date refuses when it falls on or before the day, the end date only when it is
        // strictly before it. E.g. useDateTo 20240331 allows 20240331 but refuses 20240401.
        const QString d = day.toString(QStringLiteral("yyyyMMdd"));
        if (!m_member.cancelDate.isEmpty() && m_member.cancelDate <= d) {
            refuse(QStringLiteral("2003"),
                   QStringLiteral("해약된 회원입니다. (해약일자: %1)").arg(shown(date8(m_member.cancelDate))));
        }
        if (!m_member.useDateTo.isEmpty() && m_member.useDateTo < d) {
            refuse(QStringLiteral("2003"),
                   QStringLiteral("회원 유효기간이 지났습니다. (유효기간: %1)").arg(shown(date8(m_member.useDateTo))));
        }
    }

    // Every night is priced on its own season; the stay is refused as a whole
    // on the first night without a calendar row, rooms or a rate. The whole
    // stay is read in one statement.
    void hotel(const QString &upjang)
    {
        // agubun_code1 to 7 carry room type, view, exclusive code, check-in, nights, rooms and
        // user code; any user code but 2 is taken as 1.
        const QString roomType = in("agubun_code1");
        const QString roomView = in("agubun_code2");
        const QString exclusive = in("agubun_code3");
        const QDate checkin = date8(in("agubun_code4"));
        const int nights = pricingCount(in("agubun_code5"));
        const int rooms = pricingCount(in("agubun_code6"));
        const QString userCode = in("agubun_code7") == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1");

        if (roomType.isEmpty()) refuse(QStringLiteral("2001"), QStringLiteral("객실유형을 확인하십시오."));
        if (!checkin.isValid()) refuse(QStringLiteral("2001"), QStringLiteral("입실일자를 확인하십시오."));
        if (nights == 0) refuse(QStringLiteral("2001"), QStringLiteral("박수를 확인하십시오."));
        if (rooms == 0) refuse(QStringLiteral("2001"), QStringLiteral("객실수를 확인하십시오."));
        // Only the check-in day is tested against the membership, not the later nights of the
        // stay.
        memberValidOn(checkin);

        // A reservation being changed may keep the rooms it already holds.
        static const QString withHeld = nightsOfStay(true), withoutHeld = nightsOfStay(false);
        // Both statements are built once per process. The held form is used only when a
        // reservation number was resolved, since only that form binds :R.
        db::Query stay = query(m_ownRsvNo.isEmpty() ? withoutHeld : withHeld);
        stay.setParam(QStringLiteral("U"), upjang);
        stay.setParam(QStringLiteral("RT"), roomType);
        stay.setParam(QStringLiteral("RV"), roomView);
        stay.setParam(QStringLiteral("EX"), exclusive);
        if (!m_ownRsvNo.isEmpty()) stay.setParam(QStringLiteral("R"), m_ownRsvNo);
        stay.setParam(QStringLiteral("MENU"), RoomMenu);
        stay.setParam(QStringLiteral("GT"), m_guestType);
        stay.setParam(QStringLiteral("USER"), userCode);
        stay.setParam(QStringLiteral("F"), checkin.toString(QStringLiteral("yyyyMMdd")));
        // The last night is check-in plus nights minus one: 20240110 for 3 nights reads 20240110
        // to 20240112.
        stay.setParam(QStringLiteral("L"), checkin.addDays(nights - 1).toString(QStringLiteral("yyyyMMdd")));
        // A default Day, with an empty season, stands for a date with no calendar row.
        struct Day {
            QString season;
            bool momOver = false;
            int rateCents = 0;
            qint64 left = 0;
            bool priced = false; // a rate applies (amounts are never null)
            qint64 unit = 0;
        };
        QHash<QString, Day> days;
        // The rate is kept in hundredths, so HALIN_RATE 12.5 gives 1250. Rooms left is the larger
        // of free stock plus the reservation's own rooms and its booked row's stock plus its
        // rooms, so a change counts its own rooms back either way.
        for (stay.open(); !stay.eof(); stay.next())
            days.insert(stay.asString(QStringLiteral("USE_DATE")),
                        {stay.asString(QStringLiteral("SEASON_CODE")).trimmed(),
                         stay.asString(QStringLiteral("MOM_OVER_YN")) == QLatin1String("Y"),
                         int(qRound(stay.asFloat(QStringLiteral("HALIN_RATE")) * 100)),
                         qMax(stay.asInt(QStringLiteral("LEFT_CNT")) + stay.asInt(QStringLiteral("OWN_CNT")),
                              stay.asInt(QStringLiteral("OWN_ROW_LEFT"))),
                         !stay.isNull(QStringLiteral("UNIT_AMT")), stay.asInt(QStringLiteral("UNIT_AMT"))});
        stay.close();

        QList<PricedNight> priced;
        qint64 total = 0;
        int momNights = 0;
        // Nights are walked in date order, so a refusal names the earliest failing night; a date
        // missing from the hash yields a default Day and the calendar refusal.
        for (int i = 0; i < nights; ++i) {
            const QDate day = checkin.addDays(i);
            const QString d = day.toString(QStringLiteral("yyyyMMdd"));
            const Day night = days.value(d);
            if (night.season.isEmpty())
                refuse(QStringLiteral("2004"),
                       QStringLiteral("%1 일자의 호텔 달력이 없어 예약할 수 없습니다.").arg(shown(day)));
            // A negative stock is shown as 0 in the message.
            if (night.left < rooms)
                refuse(QStringLiteral("2005"), QStringLiteral("%1 일자 %2 객실이 부족합니다. (잔여 %3실, 요청 %4실)")
                                                   .arg(shown(day), roomType)
                                                   .arg(qMax<qint64>(night.left, 0))
                                                   .arg(rooms));
            if (!night.priced)
                refuse(QStringLiteral("2006"),
                       QStringLiteral("%1 일자의 객실요금이 없습니다. (시즌 %2, 우대 %3, 객실 %4)")
                           .arg(shown(day), night.season, m_guestType, roomType));

            // Mom Over days take their rate off the night, rounded to the won.
            const int off = night.momOver ? night.rateCents : 0;
            // Integer rounding to the won. E.g. unit 100000 with 1250 off gives
            // (100000*8750+5000)/10000 = 87500; unit 33333 with 1000 off gives 300002000/10000 =
            // 30000.
            const qint64 amount = (night.unit * (10000 - off) + 5000) / 10000;
            if (night.momOver) ++momNights;
            priced << PricedNight{d, night.season, amount, off, night.momOver};
            // Each night counts once per room: two rooms over nights of 87500 and 90000 give
            // 355000.
            total += amount * rooms;
        }
        // nights is at least 1, so priced has a first element; the first night's amount and rate
        // are reported as the unit values.
        const PricedNight &first = priced.first();
        accept(RoomMenu, first.amount, total, first.rateCents, first.momOver, momNights, QString());
        m_answer.nights = priced;
    }

    // One round: the slot must exist and be open (or be this reservation's
    // own), and the green fee is the 18-hole fee of the charge kind, rate
    // kind, business-day kind of the day and part of the slot.
    void golf(const QString &upjang)
    {
        // agubun_code1, 4, 5, 6 and 7 carry course, play date, tee time, charge kind and rate
        // kind.
        const QString course = in("agubun_code1");
        const QDate day = date8(in("agubun_code4"));
        const QString time = in("agubun_code5");
        const QString charge = in("agubun_code6");
        const QString rate = in("agubun_code7");

        if (!day.isValid()) refuse(QStringLiteral("2001"), QStringLiteral("내장일자를 확인하십시오."));
        if (!pricingIsHHMM(time)) refuse(QStringLiteral("2001"), QStringLiteral("내장시간을 확인하십시오."));
        if (course.isEmpty()) refuse(QStringLiteral("2001"), QStringLiteral("코스를 확인하십시오."));
        if (charge.isEmpty()) refuse(QStringLiteral("2001"), QStringLiteral("요금구분을 확인하십시오."));
        if (rate.isEmpty()) refuse(QStringLiteral("2001"), QStringLiteral("할인구분을 확인하십시오."));
        memberValidOn(day);
        const QString d = day.toString(QStringLiteral("yyyyMMdd"));

        // The business-day kind of the date; no CX030MS row or an empty code means no golf that
        // day.
        db::Query days = query(QStringLiteral("SELECT BUSI_CODE FROM CX030MS WHERE USE_DATE = :D"));
        days.setParam(QStringLiteral("D"), d);
        days.open();
        const QString busi = days.eof() ? QString() : days.asString(QStringLiteral("BUSI_CODE")).trimmed();
        days.close();
        if (busi.isEmpty())
            refuse(QStringLiteral("2004"), QStringLiteral("%1 일자는 골프 영업일이 아닙니다.").arg(shown(day)));

        // E.g. day 20240510, time 0730 and course A read "2024-05-10 07:30 A".
        const QString slotText = QStringLiteral("%1 %2:%3 %4").arg(shown(day), time.left(2), time.mid(2), course);
        db::Query slot = query(QStringLiteral("SELECT BU_CODE, STATUS_CODE FROM CX032MS WHERE USE_DATE = :D "
                                              "AND COURSE_CODE = :C AND TEE_TIME = :T"));
        slot.setParam(QStringLiteral("D"), d);
        slot.setParam(QStringLiteral("C"), course);
        slot.setParam(QStringLiteral("T"), time);
        slot.open();
        if (slot.eof()) refuse(QStringLiteral("2004"), QStringLiteral("%1 티업 시간이 없습니다.").arg(slotText));
        const QString part = slot.asString(QStringLiteral("BU_CODE")).trimmed();
        const QString status = slot.asString(QStringLiteral("STATUS_CODE")).trimmed();
        slot.close();
        // A blocked slot is named as blocked, as the save names it.
        if (status != QLatin1String("RP") && !holdsSlot(d, course, time)) {
            refuseBlockedSlot(m_db, {d, course, time});
            refuse(QStringLiteral("2005"), QStringLiteral("%1 티업 시간은 예약할 수 없습니다.").arg(slotText));
        }
        // Schedule closures refuse only when the schedule is applied and the reservation does not
        // already play on that date.
        if (m_schedule == BookingSchedule::Applied && !playsOn(d)) refuseClosedBySchedule(m_db, d, charge);

        // COUNT and MAX in one row, so the lookup always returns a row; when several rates match,
        // the highest fee is taken.
        db::Query price = query(QStringLiteral(
            "SELECT COUNT(*) AS N, MAX(UNIT_AMT) AS AMT FROM JB010MS WHERE UPJANG_CODE = :U AND MENU_CODE = :MENU "
            "AND MENU_ITEM1 = :CHARGE AND MENU_ITEM2 = :RATE AND MENU_ITEM3 = :BUSI AND MENU_ITEM4 = :HOLE "
            "AND MENU_ITEM5 = :PART AND COALESCE(USE_YN, 'Y') = 'Y' AND DATE_FROM <= :D AND DATE_TO >= :D"));
        price.setParam(QStringLiteral("U"), upjang);
        price.setParam(QStringLiteral("MENU"), GreenFeeMenu);
        price.setParam(QStringLiteral("CHARGE"), charge);
        price.setParam(QStringLiteral("RATE"), rate);
        price.setParam(QStringLiteral("BUSI"), busi);
        price.setParam(QStringLiteral("HOLE"), EighteenHoles);
        price.setParam(QStringLiteral("PART"), part);
        price.setParam(QStringLiteral("D"), d);
        price.open();
        if (price.asInt(QStringLiteral("N")) == 0)
            refuse(
                QStringLiteral("2006"),
                QStringLiteral("그린피가 없습니다. (요금 %1, 할인 %2, 영업 %3, %4부)").arg(charge, rate, busi, part));
        const qint64 fee = price.asInt(QStringLiteral("AMT"));
        price.close();
        // Golf carries no discount or Mom Over, so the use and total amounts are the same fee.
        accept(GreenFeeMenu, fee, fee, 0, false, 0, QString());
    }

    // A reservation being changed that keeps its play date is no first-come
    // booking of the day.
    bool playsOn(const QString &d)
    {
        // Rows in status RC do not count, and without a reservation number every check is a
        // first-come booking.
        if (m_ownRsvNo.isEmpty()) return false;
        db::Query q = query(QStringLiteral("SELECT COUNT(*) AS N FROM CA020MS WHERE RSV_NO = :R AND COME_DATE = :D "
                                           "AND STATUS_CODE <> 'RC'"));
        q.setParam(QStringLiteral("R"), m_ownRsvNo);
        q.setParam(QStringLiteral("D"), d);
        q.open();
        const bool plays = q.asInt(QStringLiteral("N")) > 0;
        q.close();
        return plays;
    }

    // A reservation being changed already holds its own slot.
    bool holdsSlot(const QString &d, const QString &course, const QString &time)
    {
        // Matches the exact date, course and time, so a reservation moving to another slot on the
        // same day does not hold the new one.
        if (m_ownRsvNo.isEmpty()) return false;
        db::Query q = query(QStringLiteral("SELECT COUNT(*) AS N FROM CA020MS WHERE RSV_NO = :R AND COME_DATE = :D "
                                           "AND COURSE_CODE = :C AND COME_TIME = :T AND STATUS_CODE <> 'RC'"));
        q.setParam(QStringLiteral("R"), m_ownRsvNo);
        q.setParam(QStringLiteral("D"), d);
        q.setParam(QStringLiteral("C"), course);
        q.setParam(QStringLiteral("T"), time);
        q.open();
        const bool held = q.asInt(QStringLiteral("N")) > 0;
        q.close();
        return held;
    }

    db::Database &m_db;
    const QHash<QString, QString> &m_inputs;
    DiscountAnswer &m_answer;
    BookingSchedule m_schedule;
    Member m_member;
    QString m_guestType;
    // Set only when the acceptor is a reservation number; it selects the held statement and drives
    // the slot and play-date ownership checks.
    QString m_ownRsvNo;
    QString m_placeType; // read with the member
};

// Shared by discountMain and registerPricing, so the copied inputs and the declared ones are the
// same list.
const char *const PricingInputNames[] = {"aupjang_code", "aupjang_seq",  "aaccept_no",   "agubun_code1", "agubun_code2",
                                         "agubun_code3", "agubun_code4", "agubun_code5", "agubun_code6", "agubun_code7",
                                         "agubun_code8", "atemp_in1",    "atemp_in2"};
// Declared as outputs, in order, after the inputs.
const char *const OutputNames[] = {"AMember_No", "AMember_Name", "AGuest_Type", "AId_No",       "AMenu_Code",
                                   "AUse_Amt",   "AHalin_Rate",  "ATot_Amt",    "AMom_Over_Yn", "ATemp_Out1",
                                   "ARsv_YN",    "AMsgCode",     "AMsg"};

// Copies every declared input, calls checkDiscount with the booking schedule applied, and passes
// back only the outputs the check wrote.
void discountMain(db::ProcCall &call)
{
    QHash<QString, QString> inputs;
    for (const char *name : PricingInputNames)
        inputs.insert(QString::fromLatin1(name), call.in(QString::fromLatin1(name)));
    const DiscountAnswer answer = checkDiscount(call.db(), inputs, BookingSchedule::Applied);
    for (auto it = answer.out.constBegin(); it != answer.out.constEnd(); ++it)
        call.out(it.key(), it.value());
}

} // namespace

// Other procedures can call this directly with their own schedule mode; the answer is filled in
// place and returned.
DiscountAnswer checkDiscount(db::Database &db, const QHash<QString, QString> &inputs, BookingSchedule schedule)
{
    DiscountAnswer answer;
    DiscountCheck(db, inputs, answer, schedule).run();
    return answer;
}

void registerPricing()
{
    QList<db::ProcParamDecl> params;
    for (const char *name : PricingInputNames)
        params.push_back({QString::fromLatin1(name), ParamDir::In});
    for (const char *name : OutputNames)
        params.push_back({QString::fromLatin1(name), ParamDir::Out});
    // The check only reads: a search or a 확인 takes no write lock with it.
    db::procedures::add({QStringLiteral("PR_DC_MAIN"),
                         params,
                         &discountMain,
                         {QStringLiteral("DC030MS"), QStringLiteral("BB010MS")},
                         true});
}

// Pastes SQL expressions, not values, into a correlated subquery. %7, the season, is matched
// trimmed against MENU_ITEM1, and MENU_ITEM5 is fixed at '1'. MAX gives null where no rate row
// matches.
QString hotelNightRateSql(const QString &upjang, const QString &menu, const QString &guestType, const QString &roomType,
                          const QString &userCode, const QString &day, const QString &season)
{
    return QStringLiteral("(SELECT MAX(P.UNIT_AMT) FROM JB010MS P WHERE P.UPJANG_CODE = %1 AND P.MENU_CODE = %2 "
                          "AND P.MENU_ITEM1 = TRIM(%7) AND P.MENU_ITEM2 = %3 AND P.MENU_ITEM3 = %4 AND P.MENU_ITEM4 = "
                          "%5 AND P.MENU_ITEM5 = '1' AND COALESCE(P.USE_YN, 'Y') = 'Y' AND P.DATE_FROM <= %6 AND "
                          "P.DATE_TO >= %6)")
        .arg(upjang, menu, guestType, roomType, userCode, day, season);
}

QString hotelNightAmountSql(const QString &unit, const QString &momOver, const QString &halinRate)
{
    // The SQL form of the per-night formula in hotel(): the rate is scaled to hundredths and
    // rounded before it is subtracted from 10000, then 5000 is added and the sum divided by 10000.
    return QStringLiteral("((%1) * (10000 - CASE WHEN %2 = 'Y' THEN CAST(ROUND((%3) * 100) AS BIGINT) ELSE 0 END) "
                          "+ 5000) / 10000")
        .arg(unit, momOver, halinRate);
}

QString roomMenuCode()
{
    // Gives other procedures the room menu code without exposing the constant.
    return RoomMenu;
}

namespace
{
QString negativeNightText(const QString &date, qint64 amount)
{
    // The amount uses English grouping, so -12000 shows as -12,000.
    return QStringLiteral("%1 일자의 객실요금이 %2원입니다. 0원보다 작은 요금은 저장할 수 없습니다.")
        .arg(shownDate8(date), QLocale(QLocale::English).toString(amount));
}
} // namespace

void refuseNegativeNight(const QString &date, qint64 amount)
{
    // Zero passes; only a negative amount refuses, with code 2006.
    if (amount < 0) refuse(QStringLiteral("2006"), negativeNightText(date, amount));
}

QString negativeNightAmong(db::Database &db, const QString &rsvNos, const QList<std::pair<QString, QVariant>> &params)
{
    // rsvNos is pasted into IN (...) as SQL text, with its placeholders bound from params. The
    // earliest negative night, by date then reservation, gives the message; none gives an empty
    // text.
    db::Query q(db, QStringLiteral("SELECT USE_DATE, USE_AMT FROM CA011DT WHERE RSV_NO IN (") + rsvNos +
                        QStringLiteral(") AND USE_AMT < 0 ORDER BY USE_DATE, RSV_NO LIMIT 1"));
    for (const auto &[name, value] : params)
        q.setParam(name, value);
    q.open();
    const QString text = q.eof() ? QString()
                                 : negativeNightText(q.asString(QStringLiteral("USE_DATE")).trimmed(),
                                                     q.asInt(QStringLiteral("USE_AMT")));
    q.close();
    return text;
}

} // namespace server::procedures
