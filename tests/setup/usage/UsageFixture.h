/*
 * Test fixtures for the usage screens and procedures. UsageTest first runs the base database
 * fixture's SetUp. It then fixes the shared globals and inserts the periods, both members, the
 * main member's contract and ten days of calendar for hotel 1002. Its helpers add allowances, a
 * stay and reservations on top of that, and its static grid helpers read rows and write cells
 * through the model. UsageScreenTest also owns the one screen under test, and each open() replaces
 * the previous screen.
 */
#pragma once

#include "common/Globals.h"
#include "platform/db/Database.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/TypedGrid.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QStringList>

#include <memory>
#include <ostream>

// googletest uses a PrintTo overload when it prints values in failed assertions; a list {"a", "b"}
// shows as {a | b}.
inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '{' << list.join(QStringLiteral(" | ")).toStdString() << '}';
}

// A membership "12345678" with its main member ...00 and a family member
// ...01, the periods "2026" (C0018, from the framework seed) and "31"
// (C0038), and the family hotel's calendar of 1 to 10 March 2026:
// weekdays but the weekend of the 7th and 8th.
class UsageTest : public DbTest
{
protected:
    // The base SetUp must come first so the database exists before any insert. The globals are set
    // again for every test, so a value changed by an earlier test does not carry over.
    void SetUp() override
    {
        DbTest::SetUp();
        shared::CurrentAnnual = QStringLiteral("2026");
        shared::EmpNo = QStringLiteral("U1001");
        shared::LocalIP = QStringLiteral("10.0.0.9");
        // Two periods: 31 spans the whole of 2026 and 30 the whole of 2025, so a lookup by date
        // finds exactly one.
        exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES "
             "('C0038', '31', '31기', '20260101', '20261231'), ('C0038', '30', '30기', '20250101', '20251231')");
        // Both rows share main member 1234567800; the family member differs by guest type 002
        // against 001.
        exec("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMBER_GROUP_CODE, GUEST_TYPE, "
             "USE_DATE_TO) VALUES ('1234567800', '김회원', '1234567800', '01', '001', '99991231'), "
             "('1234567801', '김가족', '1234567800', '01', '002', '99991231')");
        // Only the main member has a contract row.
        exec("INSERT INTO AA010MS (MEMBER_NO, SALEINLOT_CNT, COMMODITY_TYPE, HOTEL_CODE, FULL_PAYMENT_CODE, DC_RATE) "
             "VALUES ('1234567800', '03', 'H', '1002', 'Y', 10)");
        // arg(d, 2, 10, '0') pads the day to two digits, so d = 7 builds 20260307 with use code
        // 02, and d = 3 builds 20260303 with use code 01.
        for (int d = 1; d <= 10; ++d) {
            const QString day = QStringLiteral("202603%1").arg(d, 2, 10, QLatin1Char('0'));
            const QString use = (d == 7 || d == 8) ? QStringLiteral("02") : QStringLiteral("01");
            db().exec(
                QStringLiteral("INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, USE_CODE) VALUES ('%1', '1002', '%2')")
                    .arg(day, use));
        }
    }
    void TearDown() override
    {
        // Pending deletes are flushed while the base fixture's database is still there, so this
        // must stay before DbTest::TearDown.
        flushDeletes();
        DbTest::TearDown();
    }

    // Allowed days of the main member for 2026: weekday 10, weekend 5, summer 3, winter 2.
    void allowances(const char *table = "CD010MS", const char *annual = "2026")
    {
        // The table name is pasted into the SQL text rather than bound, so the same four rows can
        // go into another table or year; every use count starts at 0.
        db().exec(QStringLiteral("INSERT INTO %1 (MEMBER_NO, ANNUAL, USE_CODE, HANDO_CNT, USE_CNT) VALUES "
                                 "('1234567800', '%2', '01', 10, 0), ('1234567800', '%2', '02', 5, 0), "
                                 "('1234567800', '%2', '03', 3, 0), ('1234567800', '%2', '04', 2, 0)")
                      .arg(QString::fromLatin1(table), QString::fromLatin1(annual)));
    }
    // The family member's stay of the 5th to the 8th (two weekday nights, one weekend night).
    void stay(const char *manageNo = "M1", const char *member = "1234567801", const char *in = "20260305",
              const char *out = "20260308")
    {
        // With the defaults, the nights of the 5th and 6th fall on use code 01 and the night of
        // the 7th on 02. The guest leaves on the 8th, which is not a night.
        db().exec(QStringLiteral("INSERT INTO DA010MS (UPJANG_CODE, MANAGE_NO, RSV_NO, MEMBER_NO, GUEST_NAME, "
                                 "GUEST_TYPE, ROOM_TYPE, ROOM_NO, CHECKIN_DATE, CHECKOUT_DATE, OUT_YN) VALUES "
                                 "('1002', '%1', '9900000001', '%2', '김가족', '002', 'G', '1201', '%3', '%4', 'Y')")
                      .arg(QString::fromLatin1(manageNo), QString::fromLatin1(member), QString::fromLatin1(in),
                           QString::fromLatin1(out)));
    }
    void reservation(const char *rsvNo, const char *in, const char *out, int rooms, const char *status = "R",
                     const char *checkedIn = "N", const char *guestType = "002")
    {
        // NIGHTS is always 1 whatever the dates, and the member is always 1234567801. The first
        // arg fills %1 to %5, and each chained arg fills the next lowest placeholder, so rooms = 2
        // gives an unquoted ROOM_CNT of 2.
        db().exec(
            QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, "
                           "ROOM_TYPE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, CHECKIN_YN) "
                           "VALUES ('%1', '%2', '1234567801', '%3', '1002', 'S', '%4', 1, '%5', %6, '김가족', '%7')")
                .arg(QString::fromLatin1(rsvNo), QString::fromLatin1(status), QString::fromLatin1(guestType),
                     QString::fromLatin1(in), QString::fromLatin1(out))
                .arg(rooms)
                .arg(QString::fromLatin1(checkedIn)));
    }

    // One text per column in column order, so a whole row can be compared with EXPECT_EQ and
    // printed by PrintTo.
    static QStringList rowTexts(const widgets::Grid *grid, int row)
    {
        QStringList out;
        for (int c = 0; c < grid->columnCount(); ++c)
            out << grid->text(row, c);
        return out;
    }
    static void type(widgets::Grid *grid, int row, int col, const QString &text)
    {
        // The cell is made current before its data is set, and the value goes straight into the
        // model with EditRole, as a finished edit would store it.
        grid->setCurrentCell(row, col);
        grid->model()->setData(grid->model()->index(row, col), text, Qt::EditRole);
    }
    template <widgets::ColumnEnum E> static void type(widgets::Grid *grid, int row, E col, const QString &text)
    {
        // TypedGrid<E>::index maps the enum column to its position before writing.
        type(grid, row, widgets::TypedGrid<E>::index(col), text);
    }

    // Googletest builds a new fixture for each test, so each test starts with its own scripted
    // prompter.
    ScriptedPrompter prompter;
};

// The same, with the one screen a test looks at, made `width` x 700 and shown;
// the fixture keeps it until the next one.
class UsageScreenTest : public UsageTest
{
protected:
    template <class Screen> Screen *open(int width = 1200)
    {
        auto *s = new Screen;
        // reset deletes the previously opened screen before it takes ownership of the new one.
        screen.reset(s);
        s->resize(width, 700);
        // A failed show is recorded but does not stop the test; the screen is still returned.
        EXPECT_TRUE(showActive(s));
        return s;
    }
    std::unique_ptr<QWidget> screen;
};
