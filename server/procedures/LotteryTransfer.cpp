// The lottery's transfer of the won wishes into reservations, all or
// nothing (the caller's transaction). The rules are written down in
// docs/lottery-runs.md.
#include "server/procedures/LotteryTransfer.h"

#include "platform/db/Statistics.h"
#include "platform/db/StoredProc.h"
#include "server/Numbers.h"
#include "server/ReservationHistory.h"
#include "server/procedures/HotelBooking.h"
#include "server/procedures/LotteryRound.h"
#include "server/procedures/Pricing.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"
#include "server/procedures/Usage.h"

#include <QDate>
#include <QHash>
#include <QMap>

namespace server::procedures
{
namespace
{

const QString LotteryTransferred = QStringLiteral("04");

// The members' stock of rooms.
const QString MemberStock = QStringLiteral("01");

// The deposit of a won stay is asked within a week of the results.
constexpr int DepositDays = 7;

QString transferGuestType()
{
    return QStringLiteral("COALESCE(B.GUEST_TYPE, '201')");
}

// The won wishes (T, D, M, B) of the round :L.
QString transferWonWishes()
{
    return QStringLiteral(
        "FROM CF060TM T JOIN CF020DT D ON D.LOT_CNT = T.LOT_CNT AND D.ACCEPT_NO = T.ACCEPT_NO AND D.WISH_CNT = "
        "T.WISH_CNT JOIN CF020MS M ON M.LOT_CNT = D.LOT_CNT AND M.ACCEPT_NO = D.ACCEPT_NO LEFT JOIN BB010MS B ON "
        "B.MEMBER_NO = M.MEMBER_NO");
}

// Their nights' calendar rows (C).
QString transferCalendarNights()
{
    return QStringLiteral("JOIN CX011MS C ON C.UPJANG_CODE = D.UPJANG_CODE AND C.USE_DATE >= D.CHECKIN_DATE AND "
                          "C.USE_DATE < D.CHECKOUT_DATE");
}

// A night's rate (menu code :MENU).
QString transferNightRate()
{
    return hotelNightRateSql(QStringLiteral("D.UPJANG_CODE"), QStringLiteral(":MENU"), transferGuestType(),
                             QStringLiteral("D.ROOM_TYPE"), QStringLiteral("'1'"), QStringLiteral("C.USE_DATE"),
                             QStringLiteral("C.SEASON_CODE"));
}

// A night's rooms come from one view for all the round's stays of that night,
// so stays that share a night, and the nights joined through them, stay in
// one view only when all are in the same: the first view of the members'
// stock with the rooms of every such night is noted on their demand rows
// (none where no view has them all). The take still checks each row.
void chooseWholeViews(db::ProcCall &call, qint64 lot)
{
    QList<NightRooms> nights;
    QHash<QString, int> index; // date|place|type -> night
    const auto key = [](const QString &d, const QString &u, const QString &t) { return d + u'|' + u + u'|' + t; };
    db::Query demand = call.query(
        QStringLiteral("SELECT USE_DATE, UPJANG_CODE, ROOM_TYPE, DEMAND_CNT FROM CF061TM WHERE LOT_CNT = :L ORDER BY "
                       "UPJANG_CODE, ROOM_TYPE, USE_DATE"));
    demand.setParam(QStringLiteral("L"), lot);
    for (demand.open(); !demand.eof(); demand.next()) {
        NightRooms n{demand.asString(QStringLiteral("USE_DATE")).trimmed(),
                     demand.asString(QStringLiteral("UPJANG_CODE")).trimmed(),
                     demand.asString(QStringLiteral("ROOM_TYPE")).trimmed(),
                     demand.asInt(QStringLiteral("DEMAND_CNT"))};
        index.insert(key(n.date, n.upjang, n.roomType), int(nights.size()));
        nights << n;
    }
    demand.close();
    // The nights a stay joins.
    QList<int> group(nights.size());
    for (int i = 0; i < group.size(); ++i)
        group[i] = i;
    const auto root = [&group](int i) {
        while (group[i] != i)
            i = group[i] = group[group[i]];
        return i;
    };
    // Stays of the same nights join the same nights: each kind once.
    db::Query stays = call.query(
        QStringLiteral("SELECT DISTINCT D.UPJANG_CODE, D.ROOM_TYPE, D.CHECKIN_DATE, D.NIGHTS FROM CF060TM T JOIN "
                       "CF020DT D ON D.LOT_CNT = T.LOT_CNT AND D.ACCEPT_NO = T.ACCEPT_NO AND D.WISH_CNT = T.WISH_CNT "
                       "WHERE T.LOT_CNT = :L"));
    stays.setParam(QStringLiteral("L"), lot);
    for (stays.open(); !stays.eof(); stays.next()) {
        const QString upjang = stays.asString(QStringLiteral("UPJANG_CODE")).trimmed();
        const QString type = stays.asString(QStringLiteral("ROOM_TYPE")).trimmed();
        const QDate in =
            QDate::fromString(stays.asString(QStringLiteral("CHECKIN_DATE")).trimmed(), QStringLiteral("yyyyMMdd"));
        int first = -1;
        for (qint64 d = 0; d < stays.asInt(QStringLiteral("NIGHTS")); ++d) {
            const int n = index.value(key(in.addDays(d).toString(QStringLiteral("yyyyMMdd")), upjang, type), -1);
            if (n < 0) continue;
            if (first < 0)
                first = root(n);
            else
                group[root(n)] = first;
        }
    }
    stays.close();
    // Rooms left of each view of the members' stock on the demand's nights.
    const ViewsLeft left(call.db(),
                         QStringLiteral("JOIN CF061TM K ON K.USE_DATE = S.USE_DATE AND K.UPJANG_CODE = S.UPJANG_CODE "
                                        "AND K.ROOM_TYPE = S.ROOM_TYPE WHERE K.LOT_CNT = :L"),
                         {{QStringLiteral("L"), lot}}, MemberStock);
    QHash<int, QList<int>> members;
    for (int i = 0; i < nights.size(); ++i)
        members[root(i)] << i;
    db::Query note = call.query(QStringLiteral("UPDATE CF061TM SET ROOM_VIEW = :V WHERE LOT_CNT = :L AND USE_DATE = "
                                               ":D AND UPJANG_CODE = :U AND ROOM_TYPE = :T"));
    for (const QList<int> &joined : std::as_const(members)) {
        QList<NightRooms> wanted;
        for (int n : joined)
            wanted << nights[n];
        const QString view = left.wholeView(wanted);
        if (view.isEmpty()) continue;
        for (int n : joined) {
            note.setParam(QStringLiteral("V"), view);
            note.setParam(QStringLiteral("L"), lot);
            note.setParam(QStringLiteral("D"), nights[n].date);
            note.setParam(QStringLiteral("U"), nights[n].upjang);
            note.setParam(QStringLiteral("T"), nights[n].roomType);
            note.execSql();
        }
    }
}

} // namespace

// Every won wish chosen becomes a hotel reservation as the entry's save
// makes it: the member's guest type and rates, the applicant reached on the
// mobile (else the telephone) of the application, one row per night, the rooms
// taken from the inventory, a history version, and a deposit row of the
// first night's amount with its virtual account. The numbers come from the
// allocator as one block each.
int bookLotteryWishes(db::ProcCall &call, qint64 lot, const QString &wishes,
                      const QList<std::pair<QString, QVariant>> &params, const QString &askedOn)
{
    runLotterySql(call, QStringLiteral("DELETE FROM CF060TM WHERE LOT_CNT = :L"), lot);
    runLotterySql(call, QStringLiteral("DELETE FROM CF061TM WHERE LOT_CNT = :L"), lot);
    const int won = runLotterySql(
        call,
        QStringLiteral("INSERT INTO CF060TM (LOT_CNT, ACCEPT_NO, WISH_CNT, SEQ) SELECT D.LOT_CNT, D.ACCEPT_NO, "
                       "D.WISH_CNT, ROW_NUMBER() OVER (ORDER BY M.LOT_SEQ, D.ACCEPT_NO, D.WISH_CNT) FROM CF020DT D "
                       "JOIN CF020MS M ON M.LOT_CNT = D.LOT_CNT AND M.ACCEPT_NO = D.ACCEPT_NO WHERE D.LOT_CNT = :L "
                       "AND D.WIN_YN = 'Y' AND (") +
            wishes + u')',
        lot, params);
    if (won == 0) return 0;
    // The work table is empty at rest, and so are its statistics: without
    // fresh ones the planner loops over the nights for every won wish.
    db::refreshStatistics(call.db(), {QStringLiteral("CF060TM")});

    // Each stay must have a calendar row and a rate for every night.
    const QString guestType = transferGuestType();
    const QString wonWishes = transferWonWishes();
    const QString calendarNights = transferCalendarNights();
    const QString ofRound = QStringLiteral(" WHERE T.LOT_CNT = :L");
    const QString rate = transferNightRate();
    const QList<std::pair<QString, QVariant>> menu = {{QStringLiteral("MENU"), roomMenuCode()}};
    // Names the first stay that lacks a calendar row or a rate for a night.
    const auto refuseGap = [&] {
        db::Query gap = call.query(
            QStringLiteral("SELECT D.ACCEPT_NO, D.WISH_CNT, D.CHECKIN_DATE, D.NIGHTS, COUNT(C.USE_DATE) AS DAYS, "
                           "COUNT(") +
            rate + QStringLiteral(") AS PRICED ") + wonWishes + QStringLiteral(" LEFT ") + calendarNights + ofRound +
            QStringLiteral(" GROUP BY D.ACCEPT_NO, D.WISH_CNT, D.CHECKIN_DATE, D.NIGHTS HAVING COUNT(C.USE_DATE) <> "
                           "D.NIGHTS OR COUNT(") +
            rate + QStringLiteral(") <> D.NIGHTS ORDER BY D.ACCEPT_NO"));
        gap.setParam(QStringLiteral("L"), lot);
        gap.setParam(QStringLiteral("MENU"), roomMenuCode());
        gap.open();
        if (!gap.eof())
            call.raise(QStringLiteral("접수번호 %1 의 %2희망 (%3, %4박) 에 호텔 달력 또는 객실요금이 없어 이관할 수 "
                                      "없습니다.")
                           .arg(gap.asString(QStringLiteral("ACCEPT_NO")), gap.asString(QStringLiteral("WISH_CNT")),
                                gap.asString(QStringLiteral("CHECKIN_DATE")), gap.asString(QStringLiteral("NIGHTS"))));
        gap.close();
    };

    // The rooms: per night and room type, the first inventory row by view
    // of the members' stock, which a member's booking at the desk sells
    // from, that has them all, taken in one conditional statement.
    runLotterySql(
        call,
        QStringLiteral(
            "INSERT INTO CF061TM (LOT_CNT, USE_DATE, UPJANG_CODE, ROOM_TYPE, DEMAND_CNT) SELECT CAST(:L AS INTEGER), "
            "C.USE_DATE, D.UPJANG_CODE, D.ROOM_TYPE, COUNT(*) FROM CF060TM T JOIN CF020DT D ON D.LOT_CNT = "
            "T.LOT_CNT AND D.ACCEPT_NO = T.ACCEPT_NO AND D.WISH_CNT = T.WISH_CNT JOIN CX011MS C ON C.UPJANG_CODE = "
            "D.UPJANG_CODE AND C.USE_DATE >= D.CHECKIN_DATE AND C.USE_DATE < D.CHECKOUT_DATE WHERE T.LOT_CNT = :L "
            "GROUP BY C.USE_DATE, D.UPJANG_CODE, D.ROOM_TYPE"),
        lot);
    // They are taken as every booking takes its rooms, each night first from
    // the view chosen for its stays, where one has them all.
    chooseWholeViews(call, lot);
    bool taken = false;
    try {
        taken = takeInventoryDemand(call.db(), {QStringLiteral("CF061TM"),
                                                QStringLiteral("CF061TM.LOT_CNT = :L"),
                                                {{QStringLiteral("L"), lot}},
                                                MemberStock,
                                                QStringLiteral("S.ROOM_VIEW = CF061TM.ROOM_VIEW")});
    } catch (const Refusal &r) {
        call.raise(r.message);
    }
    if (!taken) call.raise(QStringLiteral("객실이 그 사이에 예약되어 이관하지 못했습니다. 다시 실행하십시오."));

    // Numbers: one block of reservation numbers and one of deposit keys. The
    // allocator's row stays locked by this transaction after the first
    // number, so nobody takes one inside the block.
    const auto block = [&](const QString &sequence, qint64 floor) {
        const qint64 first = server::nextNumber(call.db(), sequence, floor);
        if (won > 1 && server::nextNumber(call.db(), sequence, first + won - 2) != first + won - 1)
            call.raise(QStringLiteral("번호를 받지 못했습니다. 다시 실행하십시오."));
        return first;
    };
    // Past every number held, as the entry's own allocator takes them.
    const qint64 rsvFirst = block(QStringLiteral("RSV_NO"), server::highestReservationNo(call.db()));
    if (rsvFirst + won - 1 > 99999999) call.raise(QStringLiteral("예약번호가 모두 사용되었습니다."));
    const qint64 keyFirst =
        block(QStringLiteral("CB010MS"), queryNumber(call, QStringLiteral("SELECT COALESCE(MAX(KEY_SEQ), 0) AS N "
                                                                          "FROM CB010MS")));
    const QString number = QStringLiteral("CAST(:FIRST + SEQ - 1 AS VARCHAR(20))");
    // The key is cast: PostgreSQL would take it for the type of SEQ, and a
    // deposit key past 32 bits would stop the transfer.
    runLotterySql(call,
                  QStringLiteral("UPDATE CF060TM SET RSV_NO = '99' || SUBSTR('0000000' || %1, LENGTH(%1)), KEY_SEQ = "
                                 "CAST(:KEY AS BIGINT) + SEQ - 1 WHERE LOT_CNT = :L")
                      .arg(number),
                  lot, {{QStringLiteral("FIRST"), rsvFirst}, {QStringLiteral("KEY"), keyFirst}});
    db::refreshStatistics(call.db(), {QStringLiteral("CF060TM")});

    // The nights, then the reservations from their nights.
    runLotterySql(call, lotteryTransferNightsSql(), lot, menu);
    const QString negative = negativeNightAmong(
        call.db(), QStringLiteral("SELECT RSV_NO FROM CF060TM WHERE LOT_CNT = :L"), {{QStringLiteral("L"), lot}});
    if (!negative.isEmpty()) call.raise(negative);
    // The nights just written are most of what the next statements read.
    db::refreshStatistics(call.db(), {QStringLiteral("CA011DT")});
    // A stay is made only when every night has its calendar row and a rate;
    // one left out names the first such stay and the transfer stops.
    const int made = runLotterySql(
        call,
        QStringLiteral(
            "INSERT INTO CA010MS (RSV_NO, STATUS_CODE, I_EMP_NO, I_DATE, I_IP, ACCEPT_NO, MEMBER_NO, USER_CODE, "
            "GUEST_TYPE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, "
            "ROOM_CNT, GUEST_NAME, GUEST_ID_NO, GUEST_TEL_NO, MOBILE_NO, VIP_YN, NATION_CODE, TAX_YN, ACCEPT_NAME, "
            "ACCEPT_TEL_NO, RSV_WAY, RSV_GUBUN, MARKET_SEGMENT, MARKET_SEGMENT_SE, RATE_TYPE, RSV_LIMIT, "
            "RATE_CHANGE_YN, REMARKS, AUTO_CANCEL_YN, MOM_OVER_YN, RAO_YN, USE_AMT, TOT_AMT, U_EMP_NO, U_DATE, U_IP) "
            "SELECT T.RSV_NO, 'R', :EMP, :NOW, :IP, NULL, M.MEMBER_NO, '1', ") +
            guestType +
            QStringLiteral(
                ", D.UPJANG_CODE, D.ROOM_TYPE, F.TAKEN_VIEW, F.TAKEN_EXCLUSIVE, D.CHECKIN_DATE, D.NIGHTS, "
                "D.CHECKOUT_DATE, 1, "
                "SUBSTR(M.MEMBER_NAME, 1, 30), M.ID_NO, M.GUEST_TEL_NO, M.MOBILE_NO, 'N', NULL, 'N', M.ACCEPT_NAME, "
                "COALESCE(M.MOBILE_NO, M.GUEST_TEL_NO), M.RSV_WAY, NULL, NULL, NULL, NULL, NULL, 'N', :REMARKS, "
                "'N', F.MOM_OVER_YN, D.RAO_YN, F.USE_AMT, "
                "S.TOT_AMT, :EMP, :NOW, :IP FROM CF060TM T JOIN CF020DT D ON D.LOT_CNT = T.LOT_CNT AND "
                "D.ACCEPT_NO = T.ACCEPT_NO AND D.WISH_CNT = T.WISH_CNT JOIN CF020MS M ON M.LOT_CNT = D.LOT_CNT AND "
                "M.ACCEPT_NO = D.ACCEPT_NO LEFT JOIN BB010MS B ON B.MEMBER_NO = M.MEMBER_NO JOIN CA011DT F ON "
                "F.RSV_NO = T.RSV_NO AND F.USE_DATE = D.CHECKIN_DATE JOIN (SELECT RSV_NO, SUM(USE_AMT) AS TOT_AMT, "
                "COUNT(*) AS DAYS, COUNT(UNIT_AMT) AS PRICED FROM CA011DT WHERE RSV_NO IN (SELECT RSV_NO FROM CF060TM "
                "WHERE LOT_CNT = :L) GROUP BY RSV_NO) S ON S.RSV_NO = T.RSV_NO AND S.DAYS = D.NIGHTS AND S.PRICED = "
                "D.NIGHTS WHERE T.LOT_CNT = :L"),
        lot, {{QStringLiteral("REMARKS"), QStringLiteral("추첨 %1회차 당첨").arg(lot)}});
    if (made != won) {
        refuseGap();
        call.raise(QStringLiteral("예약을 만들지 못한 희망차수가 있어 이관할 수 없습니다."));
    }
    recordNewReservationsHistory(call.db(), QStringLiteral("SELECT RSV_NO FROM CF060TM WHERE LOT_CNT = :L"),
                                 {{QStringLiteral("L"), lot}});
    syncUsageNights(call.db(), QStringLiteral("SELECT RSV_NO FROM CF060TM WHERE LOT_CNT = :L"),
                    {{QStringLiteral("L"), lot}});

    // The deposits: the first night's amount, due a week after it is asked,
    // into a virtual account of the reservation; asked, not yet used on a folio.
    QDate due = QDate::fromString(askedOn, QStringLiteral("yyyyMMdd"));
    if (!due.isValid()) due = QDate::fromString(call.db().serverToday(), QStringLiteral("yyyyMMdd"));
    runLotterySql(
        call,
        QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, IPGUM_NAME, RSV_AMT, IPGUM_YN, "
                       "USE_YN, EASY_YN, IPGUM_PHONE, ACCT_NO, I_EMP_NO, I_DATE, I_IP, U_EMP_NO, U_DATE, U_IP) "
                       "SELECT T.KEY_SEQ, T.RSV_NO, '115', :DUE, R.GUEST_NAME, R.USE_AMT, 'N', 'N', 'N', "
                       "R.MOBILE_NO, '790' || T.RSV_NO || '001', :EMP, :NOW, :IP, :EMP, :NOW, :IP FROM CF060TM T "
                       "JOIN CA010MS R ON R.RSV_NO = T.RSV_NO WHERE T.LOT_CNT = :L"),
        lot, {{QStringLiteral("DUE"), due.addDays(DepositDays).toString(QStringLiteral("yyyyMMdd"))}});

    runLotterySql(
        call,
        QStringLiteral("UPDATE CF020DT SET RSV_NO = T.RSV_NO, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP FROM "
                       "CF060TM T WHERE T.LOT_CNT = :L AND CF020DT.LOT_CNT = T.LOT_CNT AND CF020DT.ACCEPT_NO = "
                       "T.ACCEPT_NO AND CF020DT.WISH_CNT = T.WISH_CNT"),
        lot);
    runLotterySql(call, QStringLiteral("DELETE FROM CF061TM WHERE LOT_CNT = :L"), lot);
    runLotterySql(call, QStringLiteral("DELETE FROM CF060TM WHERE LOT_CNT = :L"), lot);
    return won;
}

namespace
{

// The round's won wishes, all at once, due a week after the results; the
// round is then "04".
void transferRun(db::ProcCall &call)
{
    const qint64 lot = lotteryRoundNo(call);
    if (!call.db().tryLockWork(QStringLiteral("transfer:") + QString::number(lot))) call.raise(LotteryBusy);
    holdOpenLotteryRound(call, lot, QStringLiteral("이미 예약으로 이관된 회차입니다."));
    db::Query pub = call.query(QStringLiteral("SELECT PUBLISH_DATE FROM CF010MS WHERE LOT_CNT = :L"));
    pub.setParam(QStringLiteral("L"), lot);
    pub.open();
    const QString published = pub.asString(QStringLiteral("PUBLISH_DATE")).trimmed();
    pub.close();
    if (bookLotteryWishes(call, lot, QStringLiteral("1 = 1"), {}, published) == 0)
        call.raise(QStringLiteral("당첨 확정된 희망차수가 없습니다. 추첨 확정 처리를 먼저 실행하십시오."));
    setLotteryStatus(call, lot, LotteryTransferred);
}

} // namespace

QString lotteryTransferNightsSql()
{
    const QString rate = transferNightRate();
    const QString amount =
        hotelNightAmountSql(rate, QStringLiteral("C.MOM_OVER_YN"), QStringLiteral("COALESCE(C.HALIN_RATE, 0)"));
    // The rooms' rows come last, by an outer join: they are written earlier in
    // the same transfer and have no statistics, and a plan that starts from
    // them with the calendar reads every won wish again for each night. Each
    // night has its row, counted from these same nights.
    return QStringLiteral("INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM3, SEASON_CODE, UNIT_AMT, HALIN_RATE, "
                          "USE_AMT, MOM_OVER_YN, TAKEN_VIEW, TAKEN_EXCLUSIVE, U_EMP_NO, U_DATE, U_IP) SELECT RSV_NO, "
                          "USE_DATE, ROOM_TYPE, SEASON_CODE, AMT, RATE, AMT, MOM, ROOM_VIEW, EXCLUSIVE_CODE, :EMP, "
                          ":NOW, :IP FROM (SELECT T.RSV_NO, C.USE_DATE, D.ROOM_TYPE, C.SEASON_CODE, ") +
           amount +
           QStringLiteral(" AS AMT, CASE WHEN C.MOM_OVER_YN = 'Y' THEN COALESCE(C.HALIN_RATE, 0) ELSE 0 END AS "
                          "RATE, CASE WHEN C.MOM_OVER_YN = 'Y' THEN 'Y' ELSE 'N' END AS MOM, K.ROOM_VIEW, "
                          "K.EXCLUSIVE_CODE ") +
           transferWonWishes() + u' ' + transferCalendarNights() +
           QStringLiteral(" LEFT JOIN CF061TM K ON K.LOT_CNT = T.LOT_CNT AND K.USE_DATE = C.USE_DATE AND "
                          "K.UPJANG_CODE = D.UPJANG_CODE AND K.ROOM_TYPE = D.ROOM_TYPE WHERE T.LOT_CNT = :L) N");
}

void registerLotteryTransfer()
{
    db::procedures::add({QStringLiteral("PR_CFI060_01"), lotteryRunParams(), &transferRun});
}

} // namespace server::procedures
