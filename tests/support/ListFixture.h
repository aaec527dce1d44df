/*
 * Writes list-test rows straight into the tables: a hotel reservation with one night row per
 * night, and a stay row pointing at a reservation. Reservation carries a default for each field,
 * so a test sets only what it checks. nightsOf derives the night count from the two dates, and
 * addReservation uses it both for the NIGHTS column and for the number of night rows.
 */
#pragma once

#include "platform/db/Query.h"
#include "tests/support/TestDb.h"

#include <QVariant>

// Reservations for the list tests, written field by field so a test names
// only what it cares about.
struct Reservation {
    QString rsvNo{};
    QString checkin = QStringLiteral("20240710");
    QString checkout = QStringLiteral("20240712");
    int roomCnt = 1;
    QString status = QStringLiteral("R");
    QString hotel = QStringLiteral("1002");
    QString roomType = QStringLiteral("G");
    QString guest = QStringLiteral("김투숙");
    QString mobile = QStringLiteral("010-1111-2222");
    QString accept = QStringLiteral("이신청");
    QString acceptTel = QStringLiteral("010-3333-4444");
    QString memberNo{};
    QString uEmpNo = QStringLiteral("R1001");
    QString uDate = QStringLiteral("2024-07-01 09:30:00");
};

// Whole days from check-in to check-out; with the defaults 20240710 and 20240712 this is 2.
// QDate::daysTo gives 0 when either text does not parse as yyyyMMdd, and then no night rows are
// written.
inline int nightsOf(const Reservation &r)
{
    return int(QDate::fromString(r.checkin, QStringLiteral("yyyyMMdd"))
                   .daysTo(QDate::fromString(r.checkout, QStringLiteral("yyyyMMdd"))));
}

// Writes the reservation and one night row per night at `rate`.
inline void addReservation(db::Database &db, const Reservation &r, qint64 rate = 100000)
{
    db::Query q(db,
                QStringLiteral(
                    "INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, ROOM_TYPE, "
                    "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, MOBILE_NO, ACCEPT_NAME, "
                    "ACCEPT_TEL_NO, RSV_WAY, TAX_YN, REMARKS, CHECKIN_YN, U_EMP_NO, U_DATE)\n"
                    "VALUES (:RSV_NO, :STATUS, :MEMBER_NO, '100', :HOTEL, :ROOM_TYPE, :CHECKIN, :NIGHTS, :CHECKOUT, "
                    ":ROOM_CNT, :GUEST, :MOBILE, :ACCEPT, :ACCEPT_TEL, '01', 'Y', :REMARKS, 'N', :U_EMP_NO, :U_DATE)"));
    q.setParam(QStringLiteral("RSV_NO"), r.rsvNo);
    q.setParam(QStringLiteral("STATUS"), r.status);
    // An empty member number is written as SQL NULL (a null QVariant), not as an empty text.
    q.setParam(QStringLiteral("MEMBER_NO"), r.memberNo.isEmpty() ? QVariant() : QVariant(r.memberNo));
    q.setParam(QStringLiteral("HOTEL"), r.hotel);
    q.setParam(QStringLiteral("ROOM_TYPE"), r.roomType);
    q.setParam(QStringLiteral("CHECKIN"), r.checkin);
    q.setParam(QStringLiteral("NIGHTS"), nightsOf(r));
    q.setParam(QStringLiteral("CHECKOUT"), r.checkout);
    q.setParam(QStringLiteral("ROOM_CNT"), r.roomCnt);
    q.setParam(QStringLiteral("GUEST"), r.guest);
    q.setParam(QStringLiteral("MOBILE"), r.mobile);
    q.setParam(QStringLiteral("ACCEPT"), r.accept);
    q.setParam(QStringLiteral("ACCEPT_TEL"), r.acceptTel);
    // Every reservation gets the same two-line remark, split by CR LF.
    q.setParam(QStringLiteral("REMARKS"), QStringLiteral("첫줄\r\n둘째줄"));
    q.setParam(QStringLiteral("U_EMP_NO"), r.uEmpNo);
    q.setParam(QStringLiteral("U_DATE"), r.uDate);
    q.execSql();
    // :AMT appears twice, so unit and use amount both carry `rate`; one statement is rebound for
    // each night.
    db::Query night(db, QStringLiteral("INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM3, UNIT_AMT, USE_AMT) "
                                       "VALUES (:RSV_NO, :USE_DATE, :ROOM_TYPE, :AMT, :AMT)"));
    QDate day = QDate::fromString(r.checkin, QStringLiteral("yyyyMMdd"));
    // Night dates start at check-in and advance a day at a time, e.g. 20240710 and 20240711 for
    // the defaults; the check-out day gets no row.
    for (int i = 0; i < nightsOf(r); ++i, day = day.addDays(1)) {
        night.setParam(QStringLiteral("RSV_NO"), r.rsvNo);
        night.setParam(QStringLiteral("USE_DATE"), day.toString(QStringLiteral("yyyyMMdd")));
        night.setParam(QStringLiteral("ROOM_TYPE"), r.roomType);
        night.setParam(QStringLiteral("AMT"), rate);
        night.execSql();
    }
}

// The stay is always at hotel 1002 from 20240715 to 20240717, whatever the dates of the
// reservation it names; outYn defaults to "N".
inline void addStay(db::Database &db, const QString &rsvNo, const QString &manageNo, const QString &roomNo,
                    const QString &outYn = QStringLiteral("N"))
{
    db::Query q(db,
                QStringLiteral("INSERT INTO DA010MS (UPJANG_CODE, MANAGE_NO, RSV_NO, ROOM_NO, OUT_YN, CHECKIN_DATE, "
                               "CHECKOUT_DATE) VALUES ('1002', :MANAGE_NO, :RSV_NO, :ROOM_NO, :OUT_YN, '20240715', "
                               "'20240717')"));
    q.setParam(QStringLiteral("MANAGE_NO"), manageNo);
    q.setParam(QStringLiteral("RSV_NO"), rsvNo);
    q.setParam(QStringLiteral("ROOM_NO"), roomNo);
    q.setParam(QStringLiteral("OUT_YN"), outYn);
    q.execSql();
}
