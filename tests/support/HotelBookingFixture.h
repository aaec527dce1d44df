#pragma once

#include "reservation/CAI010.h"
#include "reservation/EntryHotel.h"

#include "common/Globals.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "tests/support/EntryFixture.h"
#include "tests/support/NamedControl.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QDate>

#include <memory>
#include <utility>

// The family hotel (1002) with room type G in view 00: a calendar, a price
// of 100,000 a night for guest type 100 and a given number of rooms for the
// next three weeks; member "0012345600" of guest type 100.
class HotelBookingTest : public EntryDeskTest
{
protected:
    void SetUp() override
    {
        EntryDeskTest::SetUp();
        shared::RaoYn.clear();
        exec("INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) VALUES ('1002', 'G', '00')");
        exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('DA004', '00', '일반', 'Y') "
             "ON CONFLICT (HEAD, DETAIL) DO NOTHING");
        exec("INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
             "MENU_ITEM5, UNIT_AMT) VALUES ('1002', 'D1001', '01', '100', 'G', '1', '1', 100000)");
        for (int d = 0; d < 21; ++d) {
            db::Query cal(db(), QStringLiteral("INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, SEASON_CODE, USE_CODE, "
                                               "MOM_OVER_YN, HALIN_RATE) VALUES (:D, '1002', '01', '01', 'N', 0)"));
            cal.setParam(QStringLiteral("D"), date(d));
            cal.execSql();
            db::Query z(db(), QStringLiteral("INSERT INTO ZX020MS (USE_DATE) VALUES (:D)"));
            z.setParam(QStringLiteral("D"), date(d));
            z.execSql();
        }
        setRooms(5);
    }

    // Every day of the three weeks gets `rooms` sellable rooms, none booked.
    void setRooms(int rooms)
    {
        exec("DELETE FROM CX020MS");
        for (int d = 0; d < 21; ++d) {
            db::Query q(db(), QStringLiteral("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, "
                                             "EXCLUSIVE_CODE, USE_CNT) VALUES (:D, '1002', 'G', '00', '01', :N)"));
            q.setParam(QStringLiteral("D"), date(d));
            q.setParam(QStringLiteral("N"), rooms);
            q.execSql();
        }
    }

    // What a desk hands the booking procedure (PR_CAI010_01) for a new stay
    // of member "0012345600": two nights of room G from day 10, `rooms` rooms
    // for `guest`.
    void setStay(db::StoredProc &proc, const QString &rooms, const QString &guest) const
    {
        const std::pair<const char *, QString> params[] = {{"AEDITSTATUS", QStringLiteral("2")},
                                                           {"AMEMBER_NO", QStringLiteral("0012345600")},
                                                           {"AUPJANG_CODE", QStringLiteral("1002")},
                                                           {"AROOM_TYPE", QStringLiteral("G")},
                                                           {"ACHECKIN_DATE", date(10)},
                                                           {"ANIGHTS", QStringLiteral("2")},
                                                           {"AROOM_CNT", rooms},
                                                           {"AGUEST_TYPE", QStringLiteral("100")},
                                                           {"AGUEST_NAME", guest},
                                                           {"AU_EMP_NO", QStringLiteral("D0001")}};
        for (const auto &[name, value] : params)
            proc.setParam(QString::fromLatin1(name), value);
    }

    // The rooms booked in the inventory on day `d`.
    int booked(int d)
    {
        return scalar(QStringLiteral("SELECT SUM(INVENTORY_CNT) FROM CX020MS WHERE USE_DATE = '%1'").arg(date(d)))
            .toInt();
    }

    void searchMember(TfrmCAI010 &s)
    {
        typeMember(s);
        ASSERT_EQ(s.state.Member->MemberNo, QStringLiteral("0012345600"));
    }

    // The conditions of a stay at the family hotel, typed as the user does.
    void enterStay(TfrmCAI010 &s, const QString &checkin, const QString &nights,
                   const QString &rooms = QStringLiteral("1"))
    {
        named<widgets::CodeCombo>(s, "wcbUpjangCode")->setCode(QStringLiteral("1002"));
        s.hotel->RefillDependentCombo(named<widgets::CodeCombo>(s, "wcbUpjangCode"));
        named<widgets::CodeCombo>(s, "wcbRoomType")->setCode(QStringLiteral("G"));
        s.hotel->RefillDependentCombo(named<widgets::CodeCombo>(s, "wcbRoomType"));
        named<widgets::MaskEdit>(s, "wmeCheckInDate")->setText(checkin);
        named<widgets::Edit>(s, "wedNights")->setText(nights);
        named<widgets::Edit>(s, "wedRoomCnt")->setText(rooms);
        named<widgets::Edit>(s, "wedGuestType")->setFocus();
        named<widgets::Edit>(s, "wedGuestType")->setText(QStringLiteral("100"));
        named<widgets::Edit>(s, "wedNights")->setFocus();
        QCoreApplication::processEvents();
    }

    void enterGuest(TfrmCAI010 &s, const QString &applicant = QStringLiteral("김신청"))
    {
        named<widgets::Edit>(s, "wedGuestName")->setText(QStringLiteral("한손님"));
        named<widgets::Edit>(s, "wmeGuestTelNo")->setText(QStringLiteral("033-610-1234"));
        named<widgets::Edit>(s, "wmeMobileNo")->setText(QStringLiteral("010-1234-5678"));
        named<widgets::Edit>(s, "wedAcceptName")->setText(applicant);
        named<widgets::Edit>(s, "wedAcceptTelNo")->setText(QStringLiteral("010-9876-5432"));
    }

    // The canceller of a cancel, typed: the fields start empty.
    static void enterCanceller(TfrmCAI010 &s)
    {
        named<widgets::Edit>(s, "wedAcceptName")->setText(QStringLiteral("박취소"));
        named<widgets::Edit>(s, "wedAcceptTelNo")->setText(QStringLiteral("010-2222-3333"));
    }

    // A hot key; a progress window may have taken the activation offscreen.
    void key(TfrmCAI010 &s, int k)
    {
        EXPECT_TRUE(showActive(&s));
        press(&s, k);
    }

    // F2 with "yes" to the question.
    void save(TfrmCAI010 &s)
    {
        prompter.answers = {true};
        key(s, Qt::Key_F2);
    }

    // A new three-night stay from day 10, through the screen; its number.
    QString book(TfrmCAI010 &s, const QString &nights = QStringLiteral("3"))
    {
        enterStay(s, date(10), nights);
        key(s, Qt::Key_F4);
        enterGuest(s);
        save(s);
        return s.state.HotelRsvNo;
    }

    // Selects the list row of a reservation.
    void selectRow(TfrmCAI010 &s, const QString &rsvNo)
    {
        s.hotel->LoadHotelRsvList();
        for (int r = 0; r < named<widgets::Grid>(s, "rgrPreRsv")->rowCount(); ++r)
            if (named<widgets::Grid>(s, "rgrPreRsv")->text(r, QStringLiteral("RSV_NO")) == rsvNo)
                return named<widgets::Grid>(s, "rgrPreRsv")->setCurrentRow(r);
        ADD_FAILURE() << "no list row for " << rsvNo.toStdString();
    }

    ScriptedPrompter prompter;
};
