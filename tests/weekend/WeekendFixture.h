/*
 * Provides the database fixture that the weekend tests derive from. SetUp sets the shared employee
 * number and IP globals, then inserts the score codes, members and round 1. Helpers insert
 * applications, their golf wishes and events, with every value bound as a named parameter. Tests
 * add their own rows in SetUp or in the test body. They read grid columns through column() and
 * read or clear shown messages through prompter.
 */
#pragma once

#include "common/Globals.h"
#include "platform/db/Query.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridColumn.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QDate>
#include <QDialog>
#include <QVariant>

#include <initializer_list>

// A weekend round 1 (allocation 2030-07-01..31, scoring 2030-01-01..06-30)
// with the score codes of head C0105: "01" 10 points, "02" 5, "03" 7 (not
// scored by the round), "09" a restriction code worth 20; a family of three
// members under main member 1000000100, and a member without family.
class WeekendTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // These globals stay set for the whole test, so screens that read them see fixed values.
        shared::EmpNo = QStringLiteral("R1001");
        shared::LocalIP = QStringLiteral("10.0.0.7");
        // Code '04' has ITEM1 'N' while the other codes have 'Y'. Only '01', '02' and '09' go into
        // the round's CC040DT scores, and '09' alone has ITEM6 'Y'.
        exec({"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM6, ITEM9) VALUES "
              "('C0105', '01', '이용실적', 'Y', '10', NULL, 'Y'), ('C0105', '02', '추천', 'Y', '5', NULL, 'Y'), "
              "('C0105', '03', '행사', 'Y', '7', NULL, NULL), ('C0105', '04', '폐지코드', 'N', '1', NULL, NULL), "
              "('C0105', '09', '위약제한', 'Y', '20', 'Y', NULL)",
              "INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, GUEST_TYPE) VALUES "
              "('1000000100', '가장', '1000000100', '402'), ('1000000101', '가족일', '1000000100', '402'), "
              "('1000000102', '가족이', '1000000100', '402'), ('2000000100', '혼자', NULL, '402'), "
              "('3000000100', '남남', '3000000100', '402')",
              "INSERT INTO CC040MS (LOT_CNT, LOT_NAME, ASSIGN_BGN_DATE, ASSIGN_END_DATE, CALC_BGN_DATE, "
              "CALC_END_DATE, CALC_YN) VALUES (1, '7월 주말', '20300701', '20300731', '20300101', '20300630', 'N')",
              "INSERT INTO CC040DT (LOT_CNT, KEY_SEQ, LOT_CODE, LOT_SCORE) VALUES (1, 1, '01', 10), (1, 2, '02', 5), "
              "(1, 3, '09', 20)"});
    }

    using DbTest::exec;
    // Runs one statement, binding each named parameter before execSql. The using line above keeps
    // DbTest's own exec overloads visible, because declaring exec here would otherwise hide them.
    void exec(const QString &sql, const QList<std::pair<QString, QVariant>> &params)
    {
        db::Query q(db(), sql);
        for (const auto &[name, value] : params)
            q.setParam(name, value);
        q.execSql();
    }

    // An application of round 1 with one golf wish per (date, time, course).
    void addApplication(const QString &date, int seq, const QString &member, const QString &status,
                        const QList<std::tuple<QString, QString, QString>> &wishes, const QString &rsvWay = "01")
    {
        // The application is stored as 4 persons of guest type 402 with charge G1. The guest and
        // the applicant are both named "신청" plus the sequence, so seq 3 gives "신청3".
        exec(QStringLiteral("INSERT INTO CC030MS (WAIT_DATE, WAIT_SEQ, LOT_CNT, STATUS_CODE, MEMBER_NO, GUEST_TYPE, "
                            "CHARGE_GUBUN, RATE_GUBUN, PERSON_CNT, RSV_WAY, GUEST_NAME, ACCEPT_NAME, GUEST_TEL_NO, "
                            "U_EMP_NO, U_DATE) VALUES (:D, :S, 1, :ST, :M, '402', 'G1', '01', 4, :W, :G, :G, "
                            "'010-1111-2222', 'R1001', '2030-06-01 10:00:00')"),
             {{QStringLiteral("D"), date},
              {QStringLiteral("S"), seq},
              {QStringLiteral("ST"), status},
              {QStringLiteral("M"), member},
              {QStringLiteral("W"), rsvWay},
              {QStringLiteral("G"), QStringLiteral("신청") + QString::number(seq)}});
        // Wishes get KEY_SEQ 1, 2, … in list order. An empty time or course is bound as a null
        // string value, not as an empty string.
        int key = 0;
        for (const auto &[day, time, course] : wishes)
            exec(QStringLiteral("INSERT INTO CC032DT (WAIT_DATE, WAIT_SEQ, KEY_SEQ, COME_DATE, COME_TIME, COURSE_CODE) "
                                "VALUES (:D, :S, :K, :CD, :CT, :CC)"),
                 {{QStringLiteral("D"), date},
                  {QStringLiteral("S"), seq},
                  {QStringLiteral("K"), ++key},
                  {QStringLiteral("CD"), day},
                  {QStringLiteral("CT"), time.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(time)},
                  {QStringLiteral("CC"),
                   course.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(course)}});
    }
    void addEvent(const QString &member, int key, const QString &date, const QString &code)
    {
        // Inserts one CC050MS row for the member, binding key, date and code by name.
        exec(QStringLiteral("INSERT INTO CC050MS (MEMBER_NO, KEY_SEQ, APP_DATE, LOT_CODE) VALUES (:M, :K, :D, :C)"),
             {{QStringLiteral("M"), member},
              {QStringLiteral("K"), key},
              {QStringLiteral("D"), date},
              {QStringLiteral("C"), code}});
    }

    // Static, so tests can pass any grid; it forwards to gridColumn.
    static QStringList column(const widgets::Grid *grid, const QString &field) { return gridColumn(*grid, field); }

    // Collects the messages screens show; tests read them with texts() and reset them with
    // clear().
    ScriptedPrompter prompter;
};
