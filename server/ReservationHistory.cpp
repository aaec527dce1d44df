/*
 * Copies a reservation's current rows into its history tables as a new version. The version number
 * is computed inside the INSERT ... SELECT as one more than the highest KEY_SEQ already held for
 * that reservation number. RETURNING hands that number back so the hotel night rows can be written
 * with it. Hotel saves write master and night rows, and golf saves write only the master row.
 * Batches of new reservations write version 1 for every number the caller's query selects.
 */
#include "server/ReservationHistory.h"

#include "platform/db/Query.h"

namespace server
{

namespace
{

// Columns a version copies from CA010MS (CA010MH has these plus KEY_SEQ).
const QString HistoryColumns = QStringLiteral(
    "RSV_NO, STATUS_CODE, ACCEPT_NO, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, "
    "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, GUEST_TEL_NO, MOBILE_NO, VIP_YN, TAX_YN, "
    "ACCEPT_NAME, ACCEPT_TEL_NO, RSV_WAY, RSV_GUBUN, REMARKS, RAO_YN, CHECKIN_YN, USE_AMT, TOT_AMT, I_EMP_NO, "
    "I_DATE, U_EMP_NO, U_DATE, U_IP");

} // namespace

int recordReservationHistory(db::Database &db, const QString &rsvNo)
{
    db::TransactionGuard guard(db);
    // The version number is found by the insert itself: one statement less.
    db::Query master(db, QStringLiteral("INSERT INTO CA010MH (") + HistoryColumns +
                             QStringLiteral(", KEY_SEQ) SELECT ") + HistoryColumns +
                             QStringLiteral(", (SELECT COALESCE(MAX(H.KEY_SEQ), 0) + 1 FROM CA010MH H WHERE H.RSV_NO = "
                                            ":RSV_NO) FROM CA010MS WHERE RSV_NO = :RSV_NO RETURNING KEY_SEQ"));
    master.setParam(QStringLiteral("RSV_NO"), rsvNo);
    master.open();
    // With no CA010MS row, the SELECT inserts nothing and returns no row, so 0 is returned before
    // any night rows are written.
    const int keySeq = master.eof() ? 0 : int(master.asInt(QStringLiteral("KEY_SEQ")));
    master.close();
    if (keySeq == 0) return 0;

    // Night rows take UPJANG_CODE from the master and store its GUEST_TYPE as MENU_ITEM2.
    // MENU_ITEM3 falls back to the master's ROOM_TYPE when the night row has none.
    db::Query nights(
        db,
        QStringLiteral(
            "INSERT INTO CA011DH (RSV_NO, KEY_SEQ, USE_DATE, UPJANG_CODE, MENU_ITEM2, MENU_ITEM3, SEASON_CODE, "
            "UNIT_AMT, "
            "HALIN_RATE, USE_AMT, U_EMP_NO, U_DATE)\n"
            "SELECT D.RSV_NO, :KEY_SEQ, D.USE_DATE, M.UPJANG_CODE, M.GUEST_TYPE, COALESCE(D.MENU_ITEM3, M.ROOM_TYPE), "
            "D.SEASON_CODE, D.UNIT_AMT, D.HALIN_RATE, D.USE_AMT, D.U_EMP_NO, D.U_DATE\n"
            "  FROM CA011DT D, CA010MS M\n"
            " WHERE D.RSV_NO = :RSV_NO AND M.RSV_NO = D.RSV_NO"));
    nights.setParam(QStringLiteral("RSV_NO"), rsvNo);
    nights.setParam(QStringLiteral("KEY_SEQ"), keySeq);
    nights.execSql();
    guard.commit();
    return keySeq;
}

int recordGolfReservationHistory(db::Database &db, const QString &rsvNo)
{
    // Golf history has no detail table, and this function opens no transaction of its own.
    static const QString columns = QStringLiteral(
        "RSV_NO, STATUS_CODE, MEMBER_NO, CHARGE_GUBUN, RATE_GUBUN, COME_DATE, COME_TIME, COURSE_CODE, GUEST_NAME, "
        "ACCEPT_NAME, ACCEPT_TEL_NO, RSV_WAY, REMARKS, U_EMP_NO, U_DATE");
    db::Query q(db, QStringLiteral("INSERT INTO CA020MH (") + columns + QStringLiteral(", KEY_SEQ) SELECT ") + columns +
                        QStringLiteral(", (SELECT COALESCE(MAX(H.KEY_SEQ), 0) + 1 FROM CA020MH H WHERE H.RSV_NO = "
                                       ":RSV_NO) FROM CA020MS WHERE RSV_NO = :RSV_NO RETURNING KEY_SEQ"));
    q.setParam(QStringLiteral("RSV_NO"), rsvNo);
    q.open();
    const int keySeq = q.eof() ? 0 : int(q.asInt(QStringLiteral("KEY_SEQ")));
    q.close();
    return keySeq;
}

void recordNewReservationsHistory(db::Database &db, const QString &rsvNoSelect,
                                  const QList<std::pair<QString, QVariant>> &params)
{
    db::TransactionGuard guard(db);
    // Each new reservation gets its first version here, so KEY_SEQ is the constant 1 rather than a
    // MAX lookup.
    db::Query master(db, QStringLiteral("INSERT INTO CA010MH (") + HistoryColumns +
                             QStringLiteral(", KEY_SEQ) SELECT ") + HistoryColumns +
                             QStringLiteral(", 1 FROM CA010MS WHERE RSV_NO IN (") + rsvNoSelect + u')');
    db::Query nights(
        db, QStringLiteral("INSERT INTO CA011DH (RSV_NO, KEY_SEQ, USE_DATE, UPJANG_CODE, MENU_ITEM2, MENU_ITEM3, "
                           "SEASON_CODE, UNIT_AMT, HALIN_RATE, USE_AMT, U_EMP_NO, U_DATE)\n"
                           "SELECT D.RSV_NO, 1, D.USE_DATE, M.UPJANG_CODE, M.GUEST_TYPE, COALESCE(D.MENU_ITEM3, "
                           "M.ROOM_TYPE), D.SEASON_CODE, D.UNIT_AMT, D.HALIN_RATE, D.USE_AMT, D.U_EMP_NO, D.U_DATE\n"
                           "  FROM CA011DT D, CA010MS M\n"
                           " WHERE M.RSV_NO = D.RSV_NO AND D.RSV_NO IN (") +
                rsvNoSelect + u')');
    // Master rows are inserted before night rows. Both statements embed rsvNoSelect, so each gets
    // every parameter bound.
    for (db::Query *q : {&master, &nights}) {
        for (const auto &[name, value] : params)
            q->setParam(name, value);
        q->execSql();
    }
    guard.commit();
}

} // namespace server
