/*
 * Fixture for the reservation and calendar tests, built on the desk fixture. SetUp seeds codes, a
 * fourth hotel, a member, room types, prices and a displayed guest type. seedBaseDay then lays
 * down one day of rooms and tee times for generation to continue from. bookRoom and bookSlot run
 * the reservation stored procedures through call and return their message code. booked and
 * slotStatus read the effect of those calls back from the tables. ProcSwap wraps a registered
 * procedure for the lifetime of one object, and expectCellSaved checks the prompter and the table
 * after a grid save.
 */
#pragma once

#include "common/Globals.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Grid.h"
#include "server/seed/Calendar.h"
#include "tests/support/DeskFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QDate>

#include <functional>
#include <ostream>

// The hotels and the course on one base day: a calendar row per hotel, the
// family hotel's G and S rooms (5 each, view 00, exclusive 01), a golf day
// with rules for (IC,1) and (OC,2) laid out from 06:00 every 10 minutes, a
// price of 100,000 a night for guest types 100 and 201, and member
// "0012345600" of guest type 100.
class CalendarTest : public DeskTest
{
protected:
    void SetUp() override
    {
        // The desk fixture must be set up first; seedCodes then runs before the inserts that sit
        // beside its codes.
        DeskTest::SetUp();
        shared::LocalIP = QStringLiteral("10.0.0.7");
        server::seeds::seedCodes(db());
        // ON CONFLICT keeps the insert from failing when a row for hotel 1004 already exists.
        exec("INSERT INTO DZ010MS (UPJANG_CODE) VALUES ('1004') ON CONFLICT (UPJANG_CODE) DO NOTHING");
        addMember();
        exec("INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) VALUES ('1002', 'G', '00'), ('1002', 'S', '00') "
             "ON CONFLICT (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) DO NOTHING");
        // Four seasons times two guest types times two room types gives 16 price rows of 100,000.
        // The values are bound, and a conflicting row is skipped rather than failing the test.
        for (const char *season : {"01", "02", "03", "04"})
            for (const char *guest : {"100", "201"})
                for (const char *type : {"G", "S"}) {
                    db::Query q(db(), QStringLiteral("INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, "
                                                     "MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT) VALUES "
                                                     "('1002', 'D1001', :S, :G, :T, '1', '1', 100000) "
                                                     "ON CONFLICT DO NOTHING"));
                    q.setParam(QStringLiteral("S"), QString::fromLatin1(season));
                    q.setParam(QStringLiteral("G"), QString::fromLatin1(guest));
                    q.setParam(QStringLiteral("T"), QString::fromLatin1(type));
                    q.execSql();
                }
        // Guest type 201 is the one marked for display at hotel 1002, first in order.
        exec("INSERT INTO CZ020MS (UPJANG_CODE, GUEST_TYPE, DISPLAY_YN, DISPLAY_SEQ) VALUES ('1002', '201', 'Y', 1) "
             "ON CONFLICT (UPJANG_CODE, GUEST_TYPE) DO NOTHING");
    }

    // QString::toInt yields 0 for text that is not a whole number, so a blank result reads as 0.
    int number(const QString &sql) { return scalar(sql).toInt(); }

    // What a save left of `text` typed into `field` of grid `g`: with a
    // `title`, refused by that column's title, nothing of `everything`
    // changed from `before` and the refused cell shown; without, stored as
    // typed, as the statement `stored` reads it back.
    void expectCellSaved(widgets::Grid *g, const QString &field, const QString &text, const char *title,
                         const char *stored, const QString &everything, const QString &before)
    {
        // A refused save must leave exactly one prompt, the column title followed by
        // EnterCorrectlyText. The everything query must return the same text as before, and the
        // grid's current column must be the refused field.
        if (title) {
            EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(title) + EnterCorrectlyText});
            EXPECT_EQ(scalar(everything), before);
            EXPECT_EQ(g->currentColumn(), g->columnIndex(field)) << "the refused cell is shown";
        } else {
            // Only prompts of kind "error" fail this branch; the last prompt is streamed into the
            // failure message to show what went wrong.
            EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
            // The stored value must match the typed text exactly, with no trimming or
            // reformatting.
            EXPECT_EQ(scalar(QString::fromLatin1(stored)), text);
        }
    }

    // Everything the generation continues from, on one day.
    void seedBaseDay(const QString &day)
    {
        // Each of the four hotels gets a calendar row on the day, with season 01, use code 01,
        // week code 1, no discount and no peak.
        for (const char *hotel : {"1001", "1002", "1003", "1004"}) {
            db::Query q(db(), QStringLiteral("INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, SEASON_CODE, USE_CODE, "
                                             "WEEK_CODE, MOM_OVER_YN, HALIN_RATE, PEAK_YN) VALUES (:D, :U, '01', "
                                             "'01', '1', 'N', 0, 'N')"));
            q.setParam(QStringLiteral("D"), day);
            q.setParam(QStringLiteral("U"), QString::fromLatin1(hotel));
            q.execSql();
        }
        // Hotel 1002 gets five rooms of each of G and S for view 00 and exclusive code 01, open to
        // internal booking.
        for (const char *type : {"G", "S"}) {
            db::Query q(db(), QStringLiteral("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, "
                                             "EXCLUSIVE_CODE, USE_CNT, INT_RSV_YN) VALUES (:D, '1002', :T, '00', "
                                             "'01', 5, 'Y')"));
            q.setParam(QStringLiteral("D"), day);
            q.setParam(QStringLiteral("T"), QString::fromLatin1(type));
            q.execSql();
        }
        // The shared calendar row may already exist for the day, so a conflict is ignored.
        db::Query calendar(db(), QStringLiteral("INSERT INTO ZX020MS (USE_DATE) VALUES (:D) ON CONFLICT (USE_DATE) DO "
                                                "NOTHING"));
        calendar.setParam(QStringLiteral("D"), day);
        calendar.execSql();
        // The golf day for business 01 runs from sunrise 0600 to sunset 1900.
        db::Query golf(db(), QStringLiteral("INSERT INTO CX030MS (USE_DATE, BUSI_CODE, USE_CODE, SUNRISE_TIME, "
                                            "SUNSET_TIME, INT_RSV_YN) VALUES (:D, '01', '01', '0600', '1900', 'Y')"));
        golf.setParam(QStringLiteral("D"), day);
        golf.execSql();
        // Rule IC part 1 spans 0600 to 0700 and rule OC part 2 spans 1100 to 1130, both with a gap
        // of 10.
        addRule(day, "IC", "1", "0600", "0700", "10");
        addRule(day, "OC", "2", "1100", "1130", "10");
        // Five slots with status RP are laid: IC part 1 at 0600, 0610 and 0620, and OC part 2 at
        // 1100 and 1110.
        for (const auto &[course, part, times] : {std::tuple{"IC", "1", QStringList{"0600", "0610", "0620"}},
                                                  std::tuple{"OC", "2", QStringList{"1100", "1110"}}})
            for (const QString &t : times)
                addSlot(day, course, part, t, "RP");
    }

    void addRule(const QString &day, const char *course, const char *part, const char *bgn, const char *end,
                 const char *gaps)
    {
        // The update employee, date and IP are fixed seed values rather than the test's globals.
        db::Query q(db(), QStringLiteral("INSERT INTO CX031MS (USE_DATE, COURSE_CODE, BU_CODE, BGN_TIME, END_TIME, "
                                         "GAP_TIME, U_EMP_NO, U_DATE, U_IP) VALUES (:D, :C, :B, :F, :T, :G, 'SEED', "
                                         "'2024-01-01 00:00:00', '127.0.0.1')"));
        q.setParam(QStringLiteral("D"), day);
        q.setParam(QStringLiteral("C"), QString::fromLatin1(course));
        q.setParam(QStringLiteral("B"), QString::fromLatin1(part));
        q.setParam(QStringLiteral("F"), QString::fromLatin1(bgn));
        q.setParam(QStringLiteral("T"), QString::fromLatin1(end));
        q.setParam(QStringLiteral("G"), QString::fromLatin1(gaps));
        q.execSql();
    }

    void addSlot(const QString &day, const QString &course, const QString &part, const QString &time,
                 const QString &status)
    {
        db::Query q(db(), QStringLiteral("INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE, "
                                         "INT_RSV_YN) VALUES (:D, :C, :B, :T, :S, 'Y')"));
        q.setParam(QStringLiteral("D"), day);
        q.setParam(QStringLiteral("C"), course);
        q.setParam(QStringLiteral("B"), part);
        q.setParam(QStringLiteral("T"), time);
        q.setParam(QStringLiteral("S"), status);
        q.execSql();
    }
    // Converts Latin-1 literals so calls such as those in seedBaseDay can pass plain strings.
    void addSlot(const QString &day, const char *course, const char *part, const QString &time, const char *status)
    {
        addSlot(day, QString::fromLatin1(course), QString::fromLatin1(part), time, QString::fromLatin1(status));
    }

    // Runs a procedure with its parameters; its outputs stay readable.
    db::StoredProc &call(db::StoredProc &proc, const QList<std::pair<QString, QString>> &params)
    {
        // Parameters left from an earlier call on the same object are cleared first. The same
        // object is returned so the caller can read outputs, as bookRoom does with asString.
        proc.clearParams();
        for (const auto &[name, value] : params)
            proc.setParam(name, value);
        proc.execProc();
        return proc;
    }

    // A hotel booking through the reservation entry's save; its result code.
    QString bookRoom(const QString &checkin, int nights, int rooms, const QString &type = QStringLiteral("G"))
    {
        db::StoredProc proc(db(), QStringLiteral("PR_CAI010_01"));
        // Edit status 2 for member 0012345600 at hotel 1002 as guest type 100. The counts go in as
        // decimal text, so nights = 3 is sent as "3".
        call(proc, {{QStringLiteral("AEDITSTATUS"), QStringLiteral("2")},
                    {QStringLiteral("AMEMBER_NO"), QStringLiteral("0012345600")},
                    {QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                    {QStringLiteral("AROOM_TYPE"), type},
                    {QStringLiteral("ACHECKIN_DATE"), checkin},
                    {QStringLiteral("ANIGHTS"), QString::number(nights)},
                    {QStringLiteral("AROOM_CNT"), QString::number(rooms)},
                    {QStringLiteral("AGUEST_TYPE"), QStringLiteral("100")},
                    {QStringLiteral("AGUEST_NAME"), QStringLiteral("손님")},
                    {QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001")}});
        return proc.asString(QStringLiteral("AMSGCODE"));
    }

    // A tee time through the reservation entry's golf save; its result code.
    QString bookSlot(const QString &day, const QString &course, const QString &time)
    {
        db::StoredProc proc(db(), QStringLiteral("PR_CAI020_01"));
        // Four players with fixed charge and rate codes. No part is passed, so the procedure must
        // settle the slot from the day, course and time.
        call(proc, {{QStringLiteral("AEDITSTATUS"), QStringLiteral("2")},
                    {QStringLiteral("ACOME_DATE"), day},
                    {QStringLiteral("ACOURSE_CODE"), course},
                    {QStringLiteral("ACOME_TIME"), time},
                    {QStringLiteral("APERSON_CNT"), QStringLiteral("4")},
                    {QStringLiteral("AGUEST_NAME"), QStringLiteral("골퍼")},
                    {QStringLiteral("ACHARGE_GUBUN"), QStringLiteral("10")},
                    {QStringLiteral("ARATE_GUBUN"), QStringLiteral("00")},
                    {QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001")}});
        return proc.asString(QStringLiteral("AMSGCODE"));
    }

    int booked(const QString &day, const QString &type = QStringLiteral("G"))
    {
        // SUM adds INVENTORY_CNT over every view and exclusive row of the day and room type. With
        // no matching rows the result is not a number and reads as 0 through number.
        return number(QStringLiteral("SELECT SUM(INVENTORY_CNT) FROM CX020MS WHERE UPJANG_CODE = '1002' AND "
                                     "USE_DATE = '%1' AND ROOM_TYPE = '%2'")
                          .arg(day, type));
    }

    QString slotStatus(const QString &day, const QString &course, const QString &part, const QString &time)
    {
        // Straight after seedBaseDay, IC part 1 at 0600 reads RP.
        return scalar(QStringLiteral("SELECT STATUS_CODE FROM CX032MS WHERE USE_DATE = '%1' AND COURSE_CODE = '%2' "
                                     "AND BU_CODE = '%3' AND TEE_TIME = '%4'")
                          .arg(day, course, part, time));
    }

    // Replaces a procedure's body for the test; the original comes back after it.
    class ProcSwap
    {
    public:
        // The name must already be registered, since find's result is dereferenced. The new body
        // receives the call together with the original body, so a test can run the original before
        // or after its own step.
        ProcSwap(const QString &name, std::function<void(db::ProcCall &, const db::ProcBody &)> body)
            : m_original(*db::procedures::find(name))
        {
            db::ProcDef def = m_original;
            const db::ProcBody original = m_original.body;
            def.body = [body, original](db::ProcCall &c) { body(c, original); };
            db::procedures::add(def);
        }
        // Registering the saved definition again restores the original body when the swap leaves
        // scope.
        ~ProcSwap() { db::procedures::add(m_original); }

    private:
        // Kept by value, so the restore does not depend on the registry's own copy.
        db::ProcDef m_original;
    };

    // Each test gets a fresh scripted prompter, which expectCellSaved reads back.
    ScriptedPrompter prompter;
};
