#include "server/procedures/Pricing.h"
#include "platform/db/StoredProc.h"
#include "server/procedures/Members.h"
#include "server/procedures/Procedures.h"

#include <QDate>
#include <QRegularExpression>

#include <optional>

namespace server::procedures
{
namespace
{

using db::ParamDir;

const QString RoomMenu = QStringLiteral("D1001");
const QString GreenFeeMenu = QStringLiteral("2001210001");
const QString EighteenHoles = QStringLiteral("A2");

QDate date8(const QString &s)
{
    return s.size() == 8 ? QDate::fromString(s, QStringLiteral("yyyyMMdd")) : QDate();
}

QString shown(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

bool isHHMM(const QString &s)
{
    static const QRegularExpression shape(QStringLiteral("^([01][0-9]|2[0-3])[0-5][0-9]$"));
    return shape.match(s).hasMatch();
}

// A count typed on the screen: whole, 1 to 99; 0 for anything else.
int count(const QString &s)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 99 ? n : 0;
}

struct Member {
    bool found = false;
    QString no, name, guestType, idNo, useDateTo, cancelDate;
};

class DiscountCheck
{
public:
    DiscountCheck(db::Database &db, const QHash<QString, QString> &inputs, DiscountAnswer &answer)
        : m_db(db), m_inputs(inputs), m_answer(answer)
    {
    }

    void run()
    {
        const QString upjang = in("aupjang_code");
        if (!resolveMember()) return;
        if (in("aupjang_seq") == QLatin1String("11")) return accept(QString(), 0, 0, 0, false, 0, QString());

        db::Query place = query(QStringLiteral("SELECT UPJANG_TYPE FROM JA010MS WHERE UPJANG_CODE = :U"));
        place.setParam(QStringLiteral("U"), upjang);
        place.open();
        const QString type = place.eof() ? QString() : place.asString(QStringLiteral("UPJANG_TYPE"));
        place.close();
        if (type == QLatin1String("10")) return hotel(upjang);
        if (type == QLatin1String("20")) return golf(upjang);
        refuse(QStringLiteral("2001"), QStringLiteral("업장코드를 확인하십시오."));
    }

private:
    QString in(const char *name) const { return m_inputs.value(QString::fromLatin1(name)).trimmed(); }
    db::Query query(const QString &sql) const { return db::Query(m_db, sql); }
    void out(const QString &name, const QString &value) { m_answer.out.insert(name, value); }

    void refuse(const QString &code, const QString &message)
    {
        out(QStringLiteral("ARsv_YN"), QStringLiteral("N"));
        out(QStringLiteral("AMsgCode"), code);
        out(QStringLiteral("AMsg"), message);
    }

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
    bool resolveMember()
    {
        const QString acceptNo = in("aaccept_no");
        QString memberNo = acceptNo;
        if (acceptNo.size() == 10 && acceptNo.startsWith(QLatin1String("99"))) {
            m_ownRsvNo = acceptNo;
            db::Query rsv = query(QStringLiteral("SELECT MEMBER_NO FROM CA010MS WHERE RSV_NO = :R "
                                                 "UNION ALL SELECT MEMBER_NO FROM CA020MS WHERE RSV_NO = :R"));
            rsv.setParam(QStringLiteral("R"), acceptNo);
            rsv.open();
            if (rsv.eof()) {
                refuse(QStringLiteral("2002"), QStringLiteral("예약번호를 찾을 수 없습니다."));
                return false;
            }
            memberNo = rsv.asString(QStringLiteral("MEMBER_NO")).trimmed();
        }
        if (!memberNo.isEmpty()) {
            db::Query q = query(
                QStringLiteral("SELECT MEMBER_NO, MEMBER_NAME, GUEST_TYPE, FN_ZA010MS_04(ID_NO) AS ID_NO, USE_DATE_TO, "
                               "CANCEL_DATE FROM BB010MS WHERE MEMBER_NO = :M"));
            q.setParam(QStringLiteral("M"), memberNo);
            q.open();
            if (q.eof()) {
                refuse(QStringLiteral("2002"), QStringLiteral("회원번호를 확인하십시오."));
                return false;
            }
            m_member.found = true;
            m_member.no = q.asString(QStringLiteral("MEMBER_NO"));
            m_member.name = q.asString(QStringLiteral("MEMBER_NAME"));
            m_member.guestType = q.asString(QStringLiteral("GUEST_TYPE")).trimmed();
            m_member.idNo = q.asString(QStringLiteral("ID_NO"));
            m_member.useDateTo = q.asString(QStringLiteral("USE_DATE_TO")).trimmed();
            m_member.cancelDate = q.asString(QStringLiteral("CANCEL_DATE")).trimmed();
        }
        m_guestType = in("agubun_code8");
        if (m_guestType.isEmpty()) m_guestType = m_member.found ? m_member.guestType : QStringLiteral("201");
        out(QStringLiteral("AMember_No"), m_member.no);
        out(QStringLiteral("AMember_Name"), m_member.name);
        out(QStringLiteral("AGuest_Type"), m_guestType);
        out(QStringLiteral("AId_No"), m_member.idNo);
        return true;
    }

    // A member may book only for days inside the membership.
    bool memberValidOn(const QDate &day)
    {
        if (!m_member.found) return true;
        const QString d = day.toString(QStringLiteral("yyyyMMdd"));
        if (!m_member.cancelDate.isEmpty() && m_member.cancelDate <= d) {
            refuse(QStringLiteral("2003"),
                   QStringLiteral("해약된 회원입니다. (해약일자: %1)").arg(shown(date8(m_member.cancelDate))));
            return false;
        }
        if (!m_member.useDateTo.isEmpty() && m_member.useDateTo < d) {
            refuse(QStringLiteral("2003"),
                   QStringLiteral("회원 유효기간이 지났습니다. (유효기간: %1)").arg(shown(date8(m_member.useDateTo))));
            return false;
        }
        return true;
    }

    // Every night is priced on its own season; the stay is refused as a whole
    // on the first night without a calendar row, rooms or a rate.
    void hotel(const QString &upjang)
    {
        const QString roomType = in("agubun_code1");
        const QString roomView = in("agubun_code2");
        const QString exclusive = in("agubun_code3");
        const QDate checkin = date8(in("agubun_code4"));
        const int nights = count(in("agubun_code5"));
        const int rooms = count(in("agubun_code6"));
        const QString userCode = in("agubun_code7") == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1");

        if (roomType.isEmpty()) return refuse(QStringLiteral("2001"), QStringLiteral("객실유형을 확인하십시오."));
        if (!checkin.isValid()) return refuse(QStringLiteral("2001"), QStringLiteral("입실일자를 확인하십시오."));
        if (nights == 0) return refuse(QStringLiteral("2001"), QStringLiteral("박수를 확인하십시오."));
        if (rooms == 0) return refuse(QStringLiteral("2001"), QStringLiteral("객실수를 확인하십시오."));
        if (!memberValidOn(checkin)) return;

        // The whole stay is read in one statement per table and priced
        // night by night from those rows.
        const QString from = checkin.toString(QStringLiteral("yyyyMMdd"));
        const QString last = checkin.addDays(nights - 1).toString(QStringLiteral("yyyyMMdd"));
        const StayRows stay = readStay(upjang, roomType, roomView, exclusive, userCode, from, last);

        QList<PricedNight> priced;
        qint64 total = 0;
        int momNights = 0;
        for (int i = 0; i < nights; ++i) {
            const QDate day = checkin.addDays(i);
            const QString d = day.toString(QStringLiteral("yyyyMMdd"));

            const auto calendar = stay.calendar.constFind(d);
            const QString season = calendar == stay.calendar.cend() ? QString() : calendar->season;
            if (season.isEmpty())
                return refuse(QStringLiteral("2004"),
                              QStringLiteral("%1 일자의 호텔 달력이 없어 예약할 수 없습니다.").arg(shown(day)));
            const bool momOver = calendar->momOver;

            // A reservation being changed may keep the rooms it already holds.
            const qint64 left = stay.left.value(d) + stay.own.value(d);
            if (left < rooms)
                return refuse(QStringLiteral("2005"),
                              QStringLiteral("%1 일자 %2 객실이 부족합니다. (잔여 %3실, 요청 %4실)")
                                  .arg(shown(day), roomType)
                                  .arg(qMax<qint64>(left, 0))
                                  .arg(rooms));

            // The largest amount of the rates that apply; a rate without one counts as none.
            bool found = false;
            std::optional<qint64> largest;
            for (const Rate &r : stay.rates)
                if (r.season == season && r.from <= d && r.to >= d) {
                    found = true;
                    if (r.amount && (!largest || *r.amount > *largest)) largest = r.amount;
                }
            const qint64 unit = largest.value_or(0);
            if (!found)
                return refuse(QStringLiteral("2006"),
                              QStringLiteral("%1 일자의 객실요금이 없습니다. (시즌 %2, 우대 %3, 객실 %4)")
                                  .arg(shown(day), season, m_guestType, roomType));

            // Mom Over days take their rate off the night, rounded to the won.
            const int off = momOver ? calendar->rateCents : 0;
            const qint64 amount = (unit * (10000 - off) + 5000) / 10000;
            if (momOver) ++momNights;
            priced << PricedNight{d, season, amount, off, momOver};
            total += amount * rooms;
        }
        const PricedNight &first = priced.first();
        accept(RoomMenu, first.amount, total, first.rateCents, first.momOver, momNights, QString());
        m_answer.nights = priced;
    }

    struct CalendarDay {
        QString season;
        bool momOver = false;
        int rateCents = 0;
    };
    struct Rate {
        QString season, from, to;
        std::optional<qint64> amount;
    };
    struct StayRows {
        QHash<QString, CalendarDay> calendar;
        QHash<QString, qint64> left, own;
        QList<Rate> rates;
    };

    StayRows readStay(const QString &upjang, const QString &roomType, const QString &roomView, const QString &exclusive,
                      const QString &userCode, const QString &from, const QString &last)
    {
        StayRows rows;
        db::Query calendar = query(QStringLiteral("SELECT USE_DATE, SEASON_CODE, MOM_OVER_YN, HALIN_RATE FROM CX011MS "
                                                  "WHERE UPJANG_CODE = :U AND USE_DATE >= :F AND USE_DATE <= :L"));
        calendar.setParam(QStringLiteral("U"), upjang);
        calendar.setParam(QStringLiteral("F"), from);
        calendar.setParam(QStringLiteral("L"), last);
        for (calendar.open(); !calendar.eof(); calendar.next())
            rows.calendar.insert(calendar.asString(QStringLiteral("USE_DATE")),
                                 {calendar.asString(QStringLiteral("SEASON_CODE")).trimmed(),
                                  calendar.asString(QStringLiteral("MOM_OVER_YN")) == QLatin1String("Y"),
                                  int(qRound(calendar.asFloat(QStringLiteral("HALIN_RATE")) * 100))});
        calendar.close();

        db::Query stock = query(QStringLiteral(
            "SELECT USE_DATE, SUM((USE_CNT + OUT_TYPE_PLAN_CNT) - (DEFECT_CNT + INVENTORY_CNT + RINVENTORY_CNT + "
            "STAY_CNT + STAY_TYPE_PLAN_CNT + IN_TYPE_PLAN_CNT)) AS LEFT_CNT FROM CX020MS WHERE USE_DATE >= :F AND "
            "USE_DATE <= :L AND UPJANG_CODE = :U AND ROOM_TYPE = :RT AND (ROOM_VIEW = :RV OR COALESCE(:RV, '') = '') "
            "AND (EXCLUSIVE_CODE = :EX OR COALESCE(:EX, '') = '') GROUP BY USE_DATE"));
        stock.setParam(QStringLiteral("F"), from);
        stock.setParam(QStringLiteral("L"), last);
        stock.setParam(QStringLiteral("U"), upjang);
        stock.setParam(QStringLiteral("RT"), roomType);
        stock.setParam(QStringLiteral("RV"), roomView);
        stock.setParam(QStringLiteral("EX"), exclusive);
        for (stock.open(); !stock.eof(); stock.next())
            rows.left.insert(stock.asString(QStringLiteral("USE_DATE")), stock.asInt(QStringLiteral("LEFT_CNT")));
        stock.close();

        if (!m_ownRsvNo.isEmpty()) {
            db::Query own = query(QStringLiteral(
                "SELECT D.USE_DATE, SUM(M.ROOM_CNT) AS N FROM CA011DT D JOIN CA010MS M ON M.RSV_NO = D.RSV_NO "
                "WHERE D.RSV_NO = :R AND D.USE_DATE >= :F AND D.USE_DATE <= :L AND M.STATUS_CODE IN ('R', 'U') "
                "AND M.UPJANG_CODE = :U AND M.ROOM_TYPE = :RT AND (COALESCE(D.TAKEN_VIEW, M.ROOM_VIEW) = :RV OR "
                "COALESCE(:RV, '') = '') AND (COALESCE(D.TAKEN_EXCLUSIVE, M.EXCLUSIVE_CODE) = :EX OR "
                "COALESCE(:EX, '') = '') GROUP BY D.USE_DATE"));
            own.setParam(QStringLiteral("R"), m_ownRsvNo);
            own.setParam(QStringLiteral("F"), from);
            own.setParam(QStringLiteral("L"), last);
            own.setParam(QStringLiteral("U"), upjang);
            own.setParam(QStringLiteral("RT"), roomType);
            own.setParam(QStringLiteral("RV"), roomView);
            own.setParam(QStringLiteral("EX"), exclusive);
            for (own.open(); !own.eof(); own.next())
                rows.own.insert(own.asString(QStringLiteral("USE_DATE")), own.asInt(QStringLiteral("N")));
            own.close();
        }

        db::Query price = query(QStringLiteral(
            "SELECT MENU_ITEM1, DATE_FROM, DATE_TO, UNIT_AMT FROM JB010MS WHERE UPJANG_CODE = :U AND MENU_CODE = :MENU "
            "AND MENU_ITEM2 = :GT AND MENU_ITEM3 = :RT AND MENU_ITEM4 = :USER AND MENU_ITEM5 = '1' "
            "AND COALESCE(USE_YN, 'Y') = 'Y' AND DATE_FROM <= :L AND DATE_TO >= :F"));
        price.setParam(QStringLiteral("U"), upjang);
        price.setParam(QStringLiteral("MENU"), RoomMenu);
        price.setParam(QStringLiteral("GT"), m_guestType);
        price.setParam(QStringLiteral("RT"), roomType);
        price.setParam(QStringLiteral("USER"), userCode);
        price.setParam(QStringLiteral("F"), from);
        price.setParam(QStringLiteral("L"), last);
        for (price.open(); !price.eof(); price.next())
            rows.rates << Rate{price.asString(QStringLiteral("MENU_ITEM1")),
                               price.asString(QStringLiteral("DATE_FROM")), price.asString(QStringLiteral("DATE_TO")),
                               price.isNull(QStringLiteral("UNIT_AMT"))
                                   ? std::nullopt
                                   : std::optional<qint64>(price.asInt(QStringLiteral("UNIT_AMT")))};
        price.close();
        return rows;
    }

    // One round: the slot must exist and be open (or be this reservation's
    // own), and the green fee is the 18-hole fee of the charge kind, rate
    // kind, business-day kind of the day and part of the slot.
    void golf(const QString &upjang)
    {
        const QString course = in("agubun_code1");
        const QDate day = date8(in("agubun_code4"));
        const QString time = in("agubun_code5");
        const QString charge = in("agubun_code6");
        const QString rate = in("agubun_code7");

        if (!day.isValid()) return refuse(QStringLiteral("2001"), QStringLiteral("내장일자를 확인하십시오."));
        if (!isHHMM(time)) return refuse(QStringLiteral("2001"), QStringLiteral("내장시간을 확인하십시오."));
        if (course.isEmpty()) return refuse(QStringLiteral("2001"), QStringLiteral("코스를 확인하십시오."));
        if (charge.isEmpty()) return refuse(QStringLiteral("2001"), QStringLiteral("요금구분을 확인하십시오."));
        if (rate.isEmpty()) return refuse(QStringLiteral("2001"), QStringLiteral("할인구분을 확인하십시오."));
        if (!memberValidOn(day)) return;
        const QString d = day.toString(QStringLiteral("yyyyMMdd"));

        db::Query days = query(QStringLiteral("SELECT BUSI_CODE FROM CX030MS WHERE USE_DATE = :D"));
        days.setParam(QStringLiteral("D"), d);
        days.open();
        const QString busi = days.eof() ? QString() : days.asString(QStringLiteral("BUSI_CODE")).trimmed();
        days.close();
        if (busi.isEmpty())
            return refuse(QStringLiteral("2004"), QStringLiteral("%1 일자는 골프 영업일이 아닙니다.").arg(shown(day)));

        const QString slotText = QStringLiteral("%1 %2:%3 %4").arg(shown(day), time.left(2), time.mid(2), course);
        db::Query slot = query(QStringLiteral("SELECT BU_CODE, STATUS_CODE FROM CX032MS WHERE USE_DATE = :D "
                                              "AND COURSE_CODE = :C AND TEE_TIME = :T"));
        slot.setParam(QStringLiteral("D"), d);
        slot.setParam(QStringLiteral("C"), course);
        slot.setParam(QStringLiteral("T"), time);
        slot.open();
        if (slot.eof()) return refuse(QStringLiteral("2004"), QStringLiteral("%1 티업 시간이 없습니다.").arg(slotText));
        const QString part = slot.asString(QStringLiteral("BU_CODE")).trimmed();
        const QString status = slot.asString(QStringLiteral("STATUS_CODE")).trimmed();
        slot.close();
        if (status != QLatin1String("RP") && !holdsSlot(d, course, time))
            return refuse(QStringLiteral("2005"), QStringLiteral("%1 티업 시간은 예약할 수 없습니다.").arg(slotText));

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
            return refuse(
                QStringLiteral("2006"),
                QStringLiteral("그린피가 없습니다. (요금 %1, 할인 %2, 영업 %3, %4부)").arg(charge, rate, busi, part));
        const qint64 fee = price.asInt(QStringLiteral("AMT"));
        accept(GreenFeeMenu, fee, fee, 0, false, 0, QString());
    }

    // A reservation being changed already holds its own slot.
    bool holdsSlot(const QString &d, const QString &course, const QString &time)
    {
        if (m_ownRsvNo.isEmpty()) return false;
        db::Query q = query(QStringLiteral("SELECT COUNT(*) AS N FROM CA020MS WHERE RSV_NO = :R AND COME_DATE = :D "
                                           "AND COURSE_CODE = :C AND COME_TIME = :T AND STATUS_CODE <> 'RC'"));
        q.setParam(QStringLiteral("R"), m_ownRsvNo);
        q.setParam(QStringLiteral("D"), d);
        q.setParam(QStringLiteral("C"), course);
        q.setParam(QStringLiteral("T"), time);
        q.open();
        return q.asInt(QStringLiteral("N")) > 0;
    }

    db::Database &m_db;
    const QHash<QString, QString> &m_inputs;
    DiscountAnswer &m_answer;
    Member m_member;
    QString m_guestType;
    QString m_ownRsvNo;
};

const char *const InputNames[] = {"aupjang_code", "aupjang_seq",  "aaccept_no",   "agubun_code1", "agubun_code2",
                                  "agubun_code3", "agubun_code4", "agubun_code5", "agubun_code6", "agubun_code7",
                                  "agubun_code8", "atemp_in1",    "atemp_in2"};
const char *const OutputNames[] = {"AMember_No", "AMember_Name", "AGuest_Type", "AId_No",       "AMenu_Code",
                                   "AUse_Amt",   "AHalin_Rate",  "ATot_Amt",    "AMom_Over_Yn", "ATemp_Out1",
                                   "ARsv_YN",    "AMsgCode",     "AMsg"};

void discountMain(db::ProcCall &call)
{
    QHash<QString, QString> inputs;
    for (const char *name : InputNames)
        inputs.insert(QString::fromLatin1(name), call.in(QString::fromLatin1(name)));
    const DiscountAnswer answer = checkDiscount(call.db(), inputs);
    for (auto it = answer.out.constBegin(); it != answer.out.constEnd(); ++it)
        call.out(it.key(), it.value());
}

} // namespace

DiscountAnswer checkDiscount(db::Database &db, const QHash<QString, QString> &inputs)
{
    DiscountAnswer answer;
    DiscountCheck(db, inputs, answer).run();
    return answer;
}

void registerPricing()
{
    QList<db::ProcParamDecl> params;
    for (const char *name : InputNames)
        params.push_back({QString::fromLatin1(name), ParamDir::In});
    for (const char *name : OutputNames)
        params.push_back({QString::fromLatin1(name), ParamDir::Out});
    db::procedures::add({QStringLiteral("PR_DC_MAIN"), params, &discountMain});
}

} // namespace server::procedures
