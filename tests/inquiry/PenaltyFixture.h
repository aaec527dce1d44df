/*
 * Shared helpers for the inquiry tests. daysFromToday gives a yyyymmdd day offset from today, and
 * other fixtures use it for their dates. PenaltyTest seeds two business places, two penalty lookup
 * codes, one hotel and one golf reservation, and four penalties. Each penalty goes through
 * insertPenalty, which fills the release fields only for a released penalty.
 */
#pragma once

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Utils.h"
#include "platform/db/Query.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

#include <ostream>

// A day relative to today as yyyymmdd.
inline QString daysFromToday(int days)
{
    // Negative offsets give past days, e.g. -5 is five days ago.
    QString today, out;
    today = GetToday();
    out = AddDaysToDate(today, days);
    return out;
}

// A hotel and a golf reservation with penalties, one already released, and a
// penalty whose reservation is gone.
class PenaltyTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        shared::UserName = QStringLiteral("데모사원");
        exec(QStringLiteral("INSERT INTO DZ010MS (UPJANG_CODE) VALUES ('1001'), ('1002')"));
        exec(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('C0203', 'L1', '호텔위약'), "
                            "('C0105', 'L1', '골프위약')"));
        exec(QStringLiteral(
            "INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, NIGHTS, "
            "CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, ACCEPT_NAME) VALUES ('9900000001', 'RR', '1234567800', '1002', 'H', "
            "'20261224', 2, '20261226', 1, '김호텔', '이신청')"));
        exec(QStringLiteral("INSERT INTO CA020MS (RSV_NO, STATUS_CODE, MEMBER_NO, COME_DATE, COME_TIME, COURSE_CODE, "
                            "GUEST_NAME, ACCEPT_NAME) VALUES ('9900000002', 'RR', '7654321000', '20260715', '0730', "
                            "'IC', '박골프', '최신청')"));
        // Application dates are offset from today, so they keep their place relative to any period
        // a test measures from today.
        insertPenalty(QStringLiteral("9900000001"), daysFromToday(-5), QStringLiteral("N"));
        insertPenalty(QStringLiteral("9900000002"), daysFromToday(-3), QStringLiteral("N"));
        insertPenalty(QStringLiteral("9900000099"), daysFromToday(-2), QStringLiteral("N")); // reservation gone
        // The released penalty is the oldest one and shares its reservation with the first
        // penalty.
        insertPenalty(QStringLiteral("9900000001"), daysFromToday(-10), QStringLiteral("Y"));
    }

    void insertPenalty(const QString &rsvNo, const QString &appDate, const QString &cancelYn)
    {
        db::Query q(db(),
                    QStringLiteral("INSERT INTO CA030MS (RSV_NO, APP_DATE, LOT_CODE, CANCEL_YN, CANCEL_DATE, "
                                   "CANCEL_REMARKS, CANCEL_EMP_NO) VALUES (:RSV, :APP, 'L1', :YN, :CD, :RM, :EMP)"));
        // Only "Y" counts as released. Any other value leaves the cancel date, remarks and
        // employee as empty strings.
        const bool released = cancelYn == QLatin1String("Y");
        q.setParam(QStringLiteral("RSV"), rsvNo);
        q.setParam(QStringLiteral("APP"), appDate);
        q.setParam(QStringLiteral("YN"), cancelYn);
        q.setParam(QStringLiteral("CD"), released ? QStringLiteral("20261201") : QString());
        q.setParam(QStringLiteral("RM"), released ? QStringLiteral("소명") : QString());
        q.setParam(QStringLiteral("EMP"), released ? QStringLiteral("R1001") : QString());
        q.execSql();
    }

    ScriptedPrompter prompter;
};
