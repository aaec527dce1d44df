// Lottery results: the win adjustment of single wishes. A flag turned takes
// or gives back the wish's quota nights with it, so the quotas and a later
// confirmation stay in step with the wins; after the transfer ("04") it also
// cancels or makes the wish's reservation, as the entry's cancel and the
// transfer do, so every won wish keeps its reservation.
#include "platform/db/StoredProc.h"
#include "server/procedures/HotelBooking.h"
#include "server/procedures/LotteryQuotas.h"
#include "server/procedures/LotteryRound.h"
#include "server/procedures/LotteryTransfer.h"
#include "server/procedures/ProcKit.h"

#include "server/procedures/Procedures.h"
#include <QDate>

namespace server::procedures
{
namespace
{

const QString NoWish = QStringLiteral("희망 자료가 없습니다.");
const QString BadFlag = QStringLiteral("당첨 여부는 Y 또는 N으로 입력하십시오.");
const QString LotteryResultsQuotaChanged =
    QStringLiteral("추첨 포캐스팅이 그 사이에 변경되었습니다. 다시 조회하십시오.");

// A win that would take a night beyond the lottery's rooms.
QString soldOutText(const QString &night, const QString &roomType)
{
    return QStringLiteral("%1 일자 %2 객실의 추첨객실수가 남아 있지 않아 당첨으로 바꿀 수 없습니다.")
        .arg(shownDate8(night), roomType);
}

qint64 wholeNumber(const db::ProcCall &call, const QString &param, const QString &refusal)
{
    bool ok = false;
    const qint64 n = call.in(param).trimmed().toLongLong(&ok);
    if (!ok || n <= 0) call.raise(refusal);
    return n;
}

// The reservation of a won wish, cancelled through the entry's own cancel
// (rooms and stock back, assigned rooms freed, the booker kept), and its
// deposit requests nobody paid taken back; one the desk cancelled already
// stays as it is, one checked in refuses the change.
void cancelWishBooking(db::ProcCall &call, const QString &rsvNo)
{
    db::Query r = call.query(QStringLiteral("SELECT STATUS_CODE, ACCEPT_NAME, FN_ZA010MS_04(ACCEPT_TEL_NO) AS TEL "
                                            "FROM CA010MS WHERE RSV_NO = :R"));
    r.setParam(QStringLiteral("R"), rsvNo);
    r.open();
    const bool open = !r.eof() && r.asString(QStringLiteral("STATUS_CODE")).trimmed() != QLatin1String("C") &&
                      r.asString(QStringLiteral("STATUS_CODE")).trimmed() != QLatin1String("N");
    const QHash<QString, QString> inputs = {
        {QStringLiteral("ARSV_NO"), rsvNo},
        {QStringLiteral("AACCEPT_NAME"), r.eof() ? QString() : r.asString(QStringLiteral("ACCEPT_NAME")).trimmed()},
        {QStringLiteral("AACCEPT_TEL_NO"), r.eof() ? QString() : r.asString(QStringLiteral("TEL")).trimmed()},
        {QStringLiteral("AU_EMP_NO"), call.in(QStringLiteral("AU_EMP_NO"))},
        {QStringLiteral("AU_IP"), call.in(QStringLiteral("AU_IP"))}};
    r.close();
    if (!open) return;
    const BookingAnswer answer = cancelHotelReservation(call.db(), inputs);
    if (!answer.accepted()) call.raise(QStringLiteral("예약번호 %1: %2").arg(rsvNo.mid(2), answer.message));
    db::Query asked = call.query(QStringLiteral("DELETE FROM CB010MS WHERE RSV_NO = :R AND COALESCE(IPGUM_YN, 'N') = "
                                                "'N' AND COALESCE(USE_YN, 'N') = 'N' AND FOLIO_MANAGE_NO IS NULL"));
    asked.setParam(QStringLiteral("R"), rsvNo);
    asked.execSql();
}

// PR_CFI060_03: one wish's WIN_YN. The row offers every column of the popup's
// grid; only the flag is the user's to change.
void winAdjust(db::ProcCall &call)
{
    if (call.in(QStringLiteral("AEDITSTATUS")) != QLatin1String("1")) return;
    const qint64 lot =
        wholeNumber(call, QStringLiteral("ALOT_CNT"), QStringLiteral("추첨 회차을(를) 정확히 입력하십시오."));
    const qint64 accept = wholeNumber(call, QStringLiteral("AACCEPT_NO"), NoWish);
    const qint64 wish = wholeNumber(call, QStringLiteral("AWISH_CNT"), NoWish);
    const QString flag = call.in(QStringLiteral("AWIN_YN")).trimmed().toUpper();
    if (flag != QLatin1String("Y") && flag != QLatin1String("N")) call.raise(BadFlag);

    // The round's row is held for the caller's transaction, as the runs hold
    // it: a transfer in progress makes this wait, and then finds the round
    // transferred.
    const QString now = call.db().serverNow();
    db::Query hold = call.query(
        QStringLiteral("UPDATE CF010MS SET U_DATE = :NOW WHERE LOT_CNT = :L RETURNING STATUS_CODE, PUBLISH_DATE"));
    hold.setParam(QStringLiteral("NOW"), now);
    hold.setParam(QStringLiteral("L"), lot);
    hold.open();
    if (hold.eof()) call.raise(QStringLiteral("추첨 회차을(를) 정확히 입력하십시오."));
    const bool transferred = hold.asString(QStringLiteral("STATUS_CODE")).trimmed() == QLatin1String("04");
    const QString published = hold.asString(QStringLiteral("PUBLISH_DATE")).trimmed();
    hold.close();
    // The round's row is held, so the wish's flag read here stays as read.
    db::Query wishRow = call.query(QStringLiteral("SELECT WIN_YN, ROOM_TYPE, CHECKIN_DATE, CHECKOUT_DATE, NIGHTS, "
                                                  "RSV_NO FROM CF020DT WHERE LOT_CNT = :L AND ACCEPT_NO = :A AND "
                                                  "WISH_CNT = :W"));
    wishRow.setParam(QStringLiteral("L"), lot);
    wishRow.setParam(QStringLiteral("A"), accept);
    wishRow.setParam(QStringLiteral("W"), wish);
    wishRow.open();
    if (wishRow.eof()) call.raise(NoWish);
    const bool won = wishRow.asString(QStringLiteral("WIN_YN")).trimmed() == QLatin1String("Y");
    const QString roomType = wishRow.asString(QStringLiteral("ROOM_TYPE")).trimmed();
    const QString checkinText = wishRow.asString(QStringLiteral("CHECKIN_DATE")).trimmed();
    const QString checkoutText = wishRow.asString(QStringLiteral("CHECKOUT_DATE")).trimmed();
    const QDate checkin = QDate::fromString(checkinText, QStringLiteral("yyyyMMdd"));
    const qint64 nights = wishRow.asInt(QStringLiteral("NIGHTS"));
    const QString rsvNo = wishRow.asString(QStringLiteral("RSV_NO")).trimmed();
    wishRow.close();

    const LotteryParams key = {{QStringLiteral("A"), accept}, {QStringLiteral("W"), wish}};
    if (won && flag == QLatin1String("N")) {
        // A lost win gives back its nights, and the village's with them.
        for (const LotteryQuota *t : {&HotelQuota, &VillageQuota})
            giveBackLotteryNights(call, lot, *t, QStringLiteral("ACCEPT_NO = :A AND WISH_CNT = :W"), key,
                                  LotteryResultsQuotaChanged);
    } else if (!won && flag == QLatin1String("Y")) {
        // One application holds one room a night.
        if (const QString other = lotteryWishOverlap(call, lot, accept, wish, checkinText, checkoutText, true);
            !other.isEmpty())
            call.raise(QStringLiteral("%1에 당첨된 숙박일과 겹쳐 당첨으로 바꿀 수 없습니다.").arg(other));
        // Every night needs a quota row with a room left; the first without
        // one is named. The take itself checks again, in one statement.
        db::Query left = call.query(QStringLiteral("SELECT Q.USE_DATE, Q.USE_CNT - Q.WIN_CNT AS LEFT_CNT FROM CF020DT "
                                                   "D JOIN CF040MS Q ON ") +
                                    lotteryQuotaJoin(HotelQuota) +
                                    QStringLiteral(" WHERE D.LOT_CNT = :L AND D.ACCEPT_NO = :A AND D.WISH_CNT = :W"));
        left.setParam(QStringLiteral("L"), lot);
        left.setParam(QStringLiteral("A"), accept);
        left.setParam(QStringLiteral("W"), wish);
        QHash<QString, qint64> rooms;
        for (left.open(); !left.eof(); left.next())
            rooms.insert(left.asString(QStringLiteral("USE_DATE")).trimmed(), left.asInt(QStringLiteral("LEFT_CNT")));
        left.close();
        for (qint64 n = 0; n < nights; ++n) {
            const QString night = checkin.addDays(n).toString(QStringLiteral("yyyyMMdd"));
            if (rooms.value(night, 0) <= 0) call.raise(soldOutText(night, roomType));
        }
        if (takeLotteryNights(call, lot, HotelQuota, QStringLiteral("D.ACCEPT_NO = :A AND D.WISH_CNT = :W"), key,
                              LotteryResultsQuotaChanged) != nights)
            call.raise(LotteryResultsQuotaChanged);
    }

    // A transferred win taken away lets go of its reservation first.
    const bool dropsBooking = transferred && won && flag == QLatin1String("N");
    if (dropsBooking && !rsvNo.isEmpty()) cancelWishBooking(call, rsvNo);

    // The village's flag hangs on the win.
    db::Query q = call.query(QStringLiteral("UPDATE CF020DT SET WIN_YN = :F, ") +
                             (flag == QLatin1String("N") ? QStringLiteral("RAO_YN = 'N', ") : QString()) +
                             (dropsBooking ? QStringLiteral("RSV_NO = NULL, ") : QString()) +
                             QStringLiteral("U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP WHERE LOT_CNT = :L AND "
                                            "ACCEPT_NO = :A AND WISH_CNT = :W"));
    q.setParam(QStringLiteral("F"), flag);
    q.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
    q.setParam(QStringLiteral("NOW"), now);
    q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
    q.setParam(QStringLiteral("L"), lot);
    q.setParam(QStringLiteral("A"), accept);
    q.setParam(QStringLiteral("W"), wish);
    if (q.execSql() != 1) call.raise(NoWish);

    // A win given after the transfer is booked as the transfer books it, its
    // deposit asked from today when the results are out already.
    if (transferred && !won && flag == QLatin1String("Y")) {
        const QString today = call.db().serverToday();
        if (bookLotteryWishes(call, lot, QStringLiteral("D.ACCEPT_NO = :A AND D.WISH_CNT = :W"), key,
                              qMax(published, today)) != 1)
            call.raise(NoWish);
    }
}

} // namespace

void registerLotteryResults()
{
    // The rest of the popup's row comes back as it was shown; only the flag is written.
    const QList<db::ProcParamDecl> params =
        inputs({QStringLiteral("ALOT_CNT"), QStringLiteral("AACCEPT_NO"), QStringLiteral("AWISH_CNT")}) +
        inParams({{QStringLiteral("ACOMMODITY_TYPE"), 2},
                  {QStringLiteral("AROOM_TYPE"), 4},
                  {QStringLiteral("ACHECKIN_DATE"), 8},
                  {QStringLiteral("ANIGHTS"), 0},
                  {QStringLiteral("ACHECKOUT_DATE"), 8},
                  {QStringLiteral("ARSV_NO"), 8}}) +
        inputs({QStringLiteral("AWIN_YN")}) + auditInputs() + editStatusInput();
    db::procedures::add({QStringLiteral("PR_CFI060_03"), params, &winAdjust, {QStringLiteral("CF020DT")}});
}

} // namespace server::procedures
