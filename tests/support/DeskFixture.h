#pragma once

#include "common/Globals.h"
#include "tests/support/TestDb.h"

#include <QDate>
#include <QStringList>

// A clerk's day at the desk: the framework, the members and the lookups
// seeded, clerk D0001 signed in, and today as the server has it.
class DeskTest : public DbTest
{
protected:
    QStringList seeds() const override
    {
        return {QStringLiteral("framework"), QStringLiteral("members"), QStringLiteral("lookups")};
    }

    void SetUp() override
    {
        DbTest::SetUp();
        shared::EmpNo = QStringLiteral("D0001");
        today = QDate::fromString(db().serverToday(), QStringLiteral("yyyyMMdd"));
    }

    // The day `days` from today, as yyyymmdd.
    QString date(int days) const { return today.addDays(days).toString(QStringLiteral("yyyyMMdd")); }

    // Member "0012345600" (나누리), its own main and head member, group 01,
    // product E, guest type 100, golf charge 10 and rate 00, valid 2020 to 2099.
    void addMember()
    {
        exec("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, CAP_MEMBER_NO, MEMBER_GROUP_CODE, "
             "COMMODITY_TYPE, GUEST_TYPE, GOLF_CODE, GOLF_RATE_CODE, USE_DATE_FROM, USE_DATE_TO) VALUES "
             "('0012345600', '나누리', '0012345600', '0012345600', '01', 'E', '100', '10', '00', '20200101', "
             "'20991231')");
    }

    QDate today;
};
