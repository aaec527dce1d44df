#pragma once

#include "common/Globals.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "reservation/CAI010.h"
#include "reservation/EntryGolf.h"
#include "tests/support/EntryFixture.h"
#include "tests/support/NamedControl.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"
#include "tests/support/Workstations.h"

#include <QDate>
#include <QTabWidget>

#include <latch>
#include <memory>
#include <mutex>
#include <thread>

// The golf side of the reservation entry: the calendar's tee sheets of both
// years and one golf member "00123456" (charge kind 10, rate kind 00).
class GolfFixture : public EntryDeskTest
{
protected:
    QStringList seeds() const override
    {
        return {QStringLiteral("framework"), QStringLiteral("members"), QStringLiteral("calendar"),
                QStringLiteral("lookups")};
    }

    void SetUp() override
    {
        EntryDeskTest::SetUp();
        shared::LocalIP = QStringLiteral("127.0.0.1");
    }

    // Finds the member by six digits and turns to the golf page.
    void searchMember(TfrmCAI010 &s)
    {
        typeMember(s);
        s.pgcMain->setCurrentWidget(s.tstGolf);
    }

    // Play conditions of the golf page.
    void fillSlot(TfrmCAI010 &s, const QString &day, const QString &time, const QString &persons = QStringLiteral("1"))
    {
        named<widgets::MaskEdit>(s, "wmeComeDate")->setText(day);
        named<widgets::MaskEdit>(s, "wmeComeTime")->setText(time);
        named<widgets::CodeCombo>(s, "wcbCourseCode")->setCode(QStringLiteral("IC"));
        named<widgets::Edit>(s, "wedPersonCnt")->setText(persons);
        named<widgets::Edit>(s, "wedChargeGubun")->setText(QStringLiteral("10"));
        named<widgets::Edit>(s, "wedRateGubun")->setText(QStringLiteral("00"));
    }

    // Presses a key on a control, as the user does with the focus there.
    static void keyOn(QWidget *w, int key)
    {
        // A progress window of the last action may have taken the activation.
        showActive(w->window());
        w->setFocus();
        QTest::keyClick(w, Qt::Key(key));
    }

    // One golf booking written by the stand-in; its reservation number.
    QString book(db::Database &on, const QString &day, const QString &time, const QString &member,
                 const QString &charge = QStringLiteral("10"), const QString &course = QStringLiteral("IC"))
    {
        db::StoredProc p(on, QStringLiteral("PR_CAI020_01"));
        for (const auto &[name, value] : {std::pair{"ACOME_DATE", day},
                                          {"ACOME_TIME", time},
                                          {"ACOURSE_CODE", course},
                                          {"AMEMBER_NO", member},
                                          {"ACHARGE_GUBUN", charge},
                                          {"ARATE_GUBUN", QStringLiteral("00")},
                                          {"APERSON_CNT", QStringLiteral("4")},
                                          {"AGUEST_NAME", QStringLiteral("손님") + time},
                                          {"AU_EMP_NO", QStringLiteral("D0001")},
                                          {"AEDITSTATUS", QStringLiteral("2")}})
            p.setParam(QString::fromLatin1(name), value);
        p.execProc();
        return p.asString(QStringLiteral("AMSGCODE")) == QLatin1String("0000") ? p.asString(QStringLiteral("ARSV_NO"))
                                                                               : QString();
    }

    QStringList together(int workstations, const std::function<void(db::Database &, int)> &body)
    {
        return runWorkstations(db().settings(), workstations, body);
    }

    ScriptedPrompter prompter;
};
