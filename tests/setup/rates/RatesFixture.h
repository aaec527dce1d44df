/*
 * Shared fixture for the rates tests. RatesTest adds the rate codes on top of DbTest's seed, sets
 * the signed-in employee and workstation address, and gives each test a ScriptedPrompter. lines()
 * reads any query as joined lines for whole-row comparison, and showActive() brings a widget to
 * the front and waits for it.
 */
#pragma once

#include "common/Globals.h"
#include "platform/db/Query.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

// The codes the rate and user screens list, on top of the framework seed
// (guest types 001, 002, 100, 200; room types; hotels; users).
inline const char *const RateCodes[] = {
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('Z0006', ' ', '우대구분', 'Y')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('Z0006', '900', '폐지구분', 'N')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0012', '01', '비수기', 'Y')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0012', '02', '성수기', 'Y')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0012', '08', '옛시즌', 'N')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0002', '10', '일반예약', 'Y')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0002', '20', '전체예약', 'Y')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0002', '30', '조회전용', 'N')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0901', 'P1', '조식패키지', 'Y')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0901', 'P2', '골프패키지', 'Y')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('J0001', '11', '객실료', 'Y')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('J0001', '21', '입장료', 'Y')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('B0003', '10', '정회원', 'Y')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('B0003', '51', '패키지', 'Y')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('B0021', '00', '정상', 'Y')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('B0021', '10', '우대할인', 'Y')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0021', '01', '평일', 'Y')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0021', '02', '주말', 'Y')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0102', '1', '1부', 'Y')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0102', '2', '2부', 'Y')",
    "INSERT INTO DZ010MS (UPJANG_CODE, TASK_DATE) VALUES ('1002', '20260101')",
    "INSERT INTO DZ010MS (UPJANG_CODE, TASK_DATE) VALUES ('1003', '20260101')",
    "INSERT INTO DZ010MS (UPJANG_CODE, TASK_DATE) VALUES ('1001', '20260101')",
};

// A fresh database with the rate codes, the signed-in employee and a
// prompter that records every box.
class RatesTest : public DbTest
{
protected:
    void SetUp() override
    {
        // DbTest::SetUp runs first, because these codes go on top of its seed.
        DbTest::SetUp();
        for (const char *sql : RateCodes)
            exec(QString::fromUtf8(sql));
        // Saves stamp these two values into U_EMP_NO and U_IP, which the tests expect as D0001 and
        // 10.1.2.3. They are set before any test builds a screen.
        shared::EmpNo = QStringLiteral("D0001");
        shared::LocalIP = QStringLiteral("10.1.2.3");
    }
    // Every row of a statement, its columns joined by "|".
    QStringList lines(const QString &sql)
    {
        QStringList out;
        db::Query q(db(), sql);
        // An empty result gives an empty list. Every column is read with asString, so numbers
        // compare as text, as in "PK001|151000".
        for (q.open(); !q.eof(); q.next()) {
            QStringList cells;
            for (int c = 0; c < q.fieldNames().size(); ++c)
                cells << q.asString(c);
            out << cells.join(u'|');
        }
        return out;
    }

    // Records every box shown. Tests set answers, fileNames or onModal before an action and read
    // texts, shown or last afterwards.
    ScriptedPrompter prompter;
};

inline bool showActive(QWidget *w)
{
    // Shows and activates the widget, then waits until the window system reports it active.
    // Returns false if that does not happen within QTest's wait.
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w);
}
