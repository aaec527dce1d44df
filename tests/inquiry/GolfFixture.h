/*
 * Seeds golf reservations for tomorrow, shared by the golf list tests. SetUp adds a lookup code,
 * one calendar day and three tee slots on that day. It then inserts four reservations through
 * addRsv, all for the same member with the same charge and rate kinds. Subclasses call this SetUp
 * first and then add their own rows. columnOf reads one grid column by field name through
 * sortedGridColumn.
 */
#pragma once

#include "tests/inquiry/PenaltyFixture.h"

#include "platform/widgets/Grid.h"
#include "tests/support/GridColumn.h"

#include <tuple>

// Golf reservations of tomorrow: one on the first part's IC 07:30 (the
// second part has an open slot of its own), one cancelled and stamped at
// midnight, one without a slot, one stamped at the last second of today.
class GolfListTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The calendar and slot rows use this day, while addRsv computes daysFromToday(1) itself.
        // Both must name the same day for reservations to meet their slots.
        const QString day = daysFromToday(1);
        // The seed has the courses and the channels, the schema the statuses.
        db().exec(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM2) VALUES "
                                 "('B0003', 'G1', '회원', 'Y')"));
        db::Query cal(db(), QStringLiteral("INSERT INTO CX030MS (USE_DATE, BUSI_CODE) VALUES (:D, '1')"));
        cal.setParam(QStringLiteral("D"), day);
        cal.execSql();
        // Each tuple is course, part, tee time and status. IC part 1 at 0730 matches reservation
        // 11 and OC 0800 matches reservations 12 and 14. No slot exists for reservation 13's IC
        // 0900.
        for (const auto &[course, part, time, status] :
             {std::tuple{"IC", "1", "0730", "RR"}, std::tuple{"IC", "2", "1200", "RP"},
              std::tuple{"OC", "1", "0800", "RR"}}) {
            db::Query slot(db(), QStringLiteral("INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, "
                                                "STATUS_CODE) VALUES (:D, :C, :B, :T, :S)"));
            slot.setParam(QStringLiteral("D"), day);
            slot.setParam(QStringLiteral("C"), QString::fromLatin1(course));
            slot.setParam(QStringLiteral("B"), QString::fromLatin1(part));
            slot.setParam(QStringLiteral("T"), QString::fromLatin1(time));
            slot.setParam(QStringLiteral("S"), QString::fromLatin1(status));
            slot.execSql();
        }
        // The stamps pair today's formatted date with a time. 00:00:00 and 23:59:59 sit on the two
        // edges of the day.
        const QString today = FormatDate8(daysFromToday(0));
        addRsv(QStringLiteral("9900000011"), QStringLiteral("RR"), QStringLiteral("0730"), QStringLiteral("IC"),
               QStringLiteral("박골프"), today + QStringLiteral(" 10:00:00"));
        addRsv(QStringLiteral("9900000012"), QStringLiteral("RC"), QStringLiteral("0800"), QStringLiteral("OC"),
               QStringLiteral("취소객"), today + QStringLiteral(" 00:00:00"));
        addRsv(QStringLiteral("9900000013"), QStringLiteral("RR"), QStringLiteral("0900"), QStringLiteral("IC"),
               QStringLiteral("슬롯없음"), today + QStringLiteral(" 11:00:00"));
        addRsv(QStringLiteral("9900000014"), QStringLiteral("RU"), QStringLiteral("0800"), QStringLiteral("OC"),
               QStringLiteral("막차"), today + QStringLiteral(" 23:59:59"));
    }
    void addRsv(const QString &rsvNo, const QString &status, const QString &time, const QString &course,
                const QString &guest, const QString &stamp)
    {
        db::Query q(
            db(),
            QStringLiteral("INSERT INTO CA020MS (RSV_NO, STATUS_CODE, MEMBER_NO, CHARGE_GUBUN, RATE_GUBUN, "
                           "COME_DATE, COME_TIME, COURSE_CODE, GUEST_NAME, MOBILE_NO, GUEST_TEL_NO, RSV_WAY, REMARKS, "
                           "U_EMP_NO, U_DATE) VALUES (:R, :S, '1234567800', 'G1', '01', :D, :T, :C, :G, :M, "
                           "'033-610-1234', '01', :REM, 'R1001', :U)"));
        q.setParam(QStringLiteral("R"), rsvNo);
        q.setParam(QStringLiteral("S"), status);
        q.setParam(QStringLiteral("D"), daysFromToday(1));
        q.setParam(QStringLiteral("T"), time);
        q.setParam(QStringLiteral("C"), course);
        q.setParam(QStringLiteral("G"), guest);
        // The last one has no mobile.
        q.setParam(QStringLiteral("M"), rsvNo.endsWith(u'4') ? QVariant() : QVariant(QStringLiteral("010-1234.5678")));
        // The remark holds a CR LF pair, so the screens get a remark that spans two lines.
        q.setParam(QStringLiteral("REM"), QStringLiteral("창가\r\n2인"));
        q.setParam(QStringLiteral("U"), stamp);
        q.execSql();
    }
    static QStringList columnOf(const widgets::Grid *grid, const QString &field)
    {
        return sortedGridColumn(*grid, field);
    }

    ScriptedPrompter prompter;
};
