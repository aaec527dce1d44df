#include "reservation/CAS001.h"
#include "common/Formats.h"
#include "common/Utils.h"
#include "platform/db/StoredProc.h"
#include "reservation/EntryForecast.h"
#include "reservation/EntryGolf.h"
#include "reservation/EntryHotel.h"
#include "reservation/EntryListMenu.h"
#include "reservation/EntryMember.h"
#include "reservation/EntryOptions.h"
#include "reservation/EntryPopups.h"
#include "server/procedures/Members.h"
#include "tests/support/HotelBookingFixture.h"
#include "tests/support/NamedControl.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyleHints>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <string>

namespace
{

// Records which popups the screen opens and what it hands the consultation note.
struct RecordingPopups : reservation::EntryPopups {
    QStringList opened;
    reservation::ConsultInput consult;

    reservation::PopupResult done(const char *name)
    {
        opened << QString::fromLatin1(name);
        return {};
    }
    reservation::RoomAssignResult roomAssignment(QWidget *, const reservation::RoomAssignInput &) override
    {
        return {done("room").accepted};
    }
    reservation::PopupResult consultation(QWidget *, const reservation::ConsultInput &in) override
    {
        consult = in;
        return done("consult");
    }
    reservation::PopupResult rateChange(QWidget *, const QString &, QString &) override { return done("rate"); }
    reservation::PopupResult companions(QWidget *, const QString &) override { return done("companions"); }
    reservation::VipResult vip(QWidget *, const reservation::VipInput &) override
    {
        done("vip");
        return {};
    }
    reservation::PopupResult specialComp(QWidget *, const QString &) override { return done("comp"); }
    reservation::PackageResult package(QWidget *, const reservation::PackageInput &) override
    {
        done("package");
        return {};
    }
    reservation::VillageResult village(QWidget *, const reservation::VillageInput &) override
    {
        done("village");
        return {};
    }
    reservation::PopupResult golfPackage(QWidget *, const reservation::GolfPackageInput &) override
    {
        return done("golfPackage");
    }
};

// The pricing answers the hotel check with a notice code while it still
// allows the stay; the real procedure comes back at the end of the scope.
class PricingNotice
{
public:
    explicit PricingNotice(const QString &code) : m_saved(*db::procedures::find(QStringLiteral("PR_DC_MAIN")))
    {
        db::ProcDef def = m_saved;
        def.body = [body = m_saved.body, code](db::ProcCall &call) {
            body(call);
            if (call.in(QStringLiteral("aupjang_seq")) != QLatin1String("99")) return;
            call.out(QStringLiteral("AMsgCode"), code);
            call.out(QStringLiteral("AMsg"), QStringLiteral("알림 ") + code);
        };
        db::procedures::add(def);
    }
    ~PricingNotice() { db::procedures::add(m_saved); }

private:
    db::ProcDef m_saved;
};

// The room reservation desk on the hotel fixture, with the resort's other
// places and both exclusive codes offered.
class RoomTwinTest : public HotelBookingTest
{
protected:
    void SetUp() override
    {
        HotelBookingTest::SetUp();
        previousPopups = reservation::setPopups(&popups);
        exec("INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE) VALUES ('1004', '리조트4', '10') "
             "ON CONFLICT (UPJANG_CODE) DO NOTHING");
        exec("INSERT INTO DZ010MS (UPJANG_CODE, TASK_DATE) VALUES ('1004', '20260101') "
             "ON CONFLICT (UPJANG_CODE) DO NOTHING");
        exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0014', '01', '일반', 'Y'), "
             "('C0014', '02', '전용', 'Y') ON CONFLICT (HEAD, DETAIL) DO NOTHING");
    }

    void TearDown() override
    {
        reservation::setPopups(previousPopups);
        HotelBookingTest::TearDown();
    }

    std::unique_ptr<TfrmCAS001> openTwin()
    {
        auto screen = std::make_unique<TfrmCAS001>();
        screen->resize(1400, 900);
        EXPECT_TRUE(showActive(screen.get()));
        return screen;
    }

    // A guest with a telephone only (the desk does not ask for a mobile
    // number) and no applicant telephone: the save's own exit handling of
    // the telephone fills it.
    void enterPhoneGuest(TfrmCAI010 &s)
    {
        enterGuest(s);
        named<widgets::Edit>(s, "wmeMobileNo")->clear();
        named<widgets::Edit>(s, "wedAcceptTelNo")->clear();
    }

    QString rows() { return scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")); }

    // The entry or the desk, shown.
    std::unique_ptr<TfrmCAI010> openScreen(bool desk)
    {
        if (desk) return openTwin();
        return open();
    }

    // Searches as the desk does: the search kind chosen, the text typed, Enter.
    void searchAs(TfrmCAI010 &s, int kind, const QString &text)
    {
        s.wcbSearch->setCurrentIndex(kind);
        s.wedAccept->setFocus();
        s.wedAccept->setText(text);
        QTest::keyClick(s.wedAccept, Qt::Key_Return);
        EXPECT_TRUE(showActive(&s));
    }

    // A reservation of a guest without membership from day 10, its numbers enciphered as stored.
    void guestBooking(const QString &rsvNo, const QString &mobile, const QString &tel)
    {
        db::Query q(db(), QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, GUEST_TYPE, UPJANG_CODE, "
                                         "ROOM_TYPE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, "
                                         "MOBILE_NO, GUEST_TEL_NO, CHECKIN_YN) VALUES (:R, 'R', '201', '1002', 'G', "
                                         ":IN, 1, :OUT, 1, '손님', :M, :T, 'N')"));
        q.setParam(QStringLiteral("R"), rsvNo);
        q.setParam(QStringLiteral("IN"), date(10));
        q.setParam(QStringLiteral("OUT"), date(11));
        q.setParam(QStringLiteral("M"), server::encipherPersonal(db(), mobile));
        q.setParam(QStringLiteral("T"), server::encipherPersonal(db(), tel));
        q.execSql();
    }

    QStringList listedRsvNos(TfrmCAI010 &s)
    {
        QStringList out;
        for (int r = 0; r < named<widgets::Grid>(s, "rgrPreRsv")->rowCount(); ++r)
            out << named<widgets::Grid>(s, "rgrPreRsv")->text(r, QStringLiteral("RSV_NO"));
        return out;
    }

    RecordingPopups popups;
    reservation::EntryPopups *previousPopups = nullptr;
};

TEST_P(RoomTwinTest, GolfTabKeepsTheHotelPageWithTheGolfButtons)
{
    auto s = openTwin();
    searchMember(*s);
    ASSERT_EQ(s->pgcMain->currentWidget(), s->tstHotel);
    EXPECT_TRUE(s->bbtAssign->isVisible());
    EXPECT_FALSE(s->bbtPerson->isVisible());

    QTabBar *tabs = s->pgcMain->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(s->pgcMain->indexOf(s->tstGolf)).center());
    EXPECT_EQ(s->pgcMain->currentWidget(), s->tstHotel);
    EXPECT_FALSE(s->bbtAssign->isVisible());
    EXPECT_FALSE(s->bbtCharge->isVisible());
    EXPECT_TRUE(s->bbtPerson->isVisible());
    // The golf entry defaults were still taken.
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeComeTime")->unmaskedText(), QStringLiteral("0630"));

    // No golf reservation is picked: 동반자 says so.
    prompter.clear();
    s->bbtPerson->click();
    EXPECT_EQ(prompter.last(), QStringLiteral("선택된 예약번호가 없습니다."));

    // 취소 brings back no guest classes and leaves the entry's condo-village choice alone.
    shared::RaoYn = QStringLiteral("Y");
    key(*s, Qt::Key_F8);
    EXPECT_TRUE(s->GroupBox1->isHidden());
    EXPECT_EQ(shared::RaoYn, QStringLiteral("Y"));

    // A following search of a hotel member brings the hotel buttons back.
    searchMember(*s);
    EXPECT_TRUE(s->bbtAssign->isVisible());
    EXPECT_FALSE(s->bbtPerson->isVisible());
}

// The mobile number is optional and the telephone required, on both guest
// panels, and their captions say so.
TEST_P(RoomTwinTest, GuestCaptionsMarkTheTelephoneRequired)
{
    auto s = openTwin();
    const struct {
        QWidget *edit;
        const char *caption;
    } cases[] = {{named<widgets::Edit>(*s, "wmeMobileNo"), "  휴 대 폰"},
                 {named<widgets::Edit>(*s, "wmeGuestTelNo"), "* 연 락 처"},
                 {named<widgets::Edit>(*s, "wmeMobileNoG"), "  휴 대 폰"},
                 {named<widgets::Edit>(*s, "wmeGuestTelNoG"), "* 연 락 처"}};
    for (const auto &c : cases) {
        QString shown;
        for (const QLabel *label : s->findChildren<QLabel *>())
            if (label->buddy() == c.edit) shown = label->text();
        EXPECT_EQ(shown, QString::fromUtf8(c.caption)) << c.edit->objectName().toStdString();
    }
}

TEST_P(RoomTwinTest, PlaceChangePresetsOnlyTheDesksPlaces)
{
    auto s = openTwin();
    searchMember(*s);
    named<widgets::Edit>(*s, "wedGuestType")->setText(QStringLiteral("100"));
    named<widgets::CodeCombo>(*s, "wcbExclusiveCode")->setCode(QStringLiteral("02"));
    named<widgets::Grid>(*s, "rgrUseDay")->show();

    // 1004: nothing changes (the entry would set exclusive code 01).
    named<widgets::CodeCombo>(*s, "wcbUpjangCode")->setCode(QStringLiteral("1004"));
    s->edtChange(named<widgets::CodeCombo>(*s, "wcbUpjangCode"));
    EXPECT_EQ(named<widgets::Edit>(*s, "wedGuestType")->text(), QStringLiteral("100"));
    EXPECT_EQ(named<widgets::CodeCombo>(*s, "wcbExclusiveCode")->code(), QStringLiteral("02"));

    // 1001: room type S with the Helvo hotel's views of it, exclusive 01 and
    // guest type 402 (named) over the one entered.
    exec("INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) VALUES ('1001', 'DX', '03'), ('1001', 'S', '01'), "
         "('1001', 'S', '02')");
    exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM3) VALUES ('DA004', '01', '바다', 'Y', '1'), "
         "('DA004', '02', '산', 'Y', '2'), ('DA004', '03', '정원', 'Y', '3') ON CONFLICT (HEAD, DETAIL) DO NOTHING");
    exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('Z0006', '402', '객실판매', 'Y') "
         "ON CONFLICT (HEAD, DETAIL) DO UPDATE SET DETAIL_NAME = '객실판매'");
    exec("INSERT INTO CZ020MS (UPJANG_CODE, GUEST_TYPE, DISPLAY_YN, DISPLAY_SEQ) VALUES ('1001', '402', 'Y', 1) "
         "ON CONFLICT (UPJANG_CODE, GUEST_TYPE) DO NOTHING");
    named<widgets::CodeCombo>(*s, "wcbUpjangCode")->setCode(QStringLiteral("1001"));
    s->edtChange(named<widgets::CodeCombo>(*s, "wcbUpjangCode"));
    EXPECT_EQ(named<widgets::CodeCombo>(*s, "wcbRoomType")->code(), QStringLiteral("S"));
    EXPECT_EQ(named<widgets::CodeCombo>(*s, "wcbRoomView")->codes(), (QStringList{"01", "02"}));
    EXPECT_EQ(named<widgets::Edit>(*s, "wedGuestType")->text(), QStringLiteral("402"));
    EXPECT_EQ(named<QLabel>(*s, "wlbGuestType")->text(), QStringLiteral("객실판매"));
    EXPECT_EQ(named<widgets::CodeCombo>(*s, "wcbExclusiveCode")->code(), QStringLiteral("01"));
    EXPECT_FALSE(named<widgets::Grid>(*s, "rgrUseDay")->isVisible());

    // Leaving a Comp guest type asks for no Comp code: the desk has none.
    named<widgets::Edit>(*s, "wedGuestType")->setText(QStringLiteral("900"));
    s->edtExit(named<widgets::Edit>(*s, "wedGuestType"));
    EXPECT_FALSE(named<widgets::Edit>(*s, "wedCompType")->isVisible());
}

// The check shows the server's amounts even over changed nightly rates and
// leaves the entry's point and condo-village state alone.
TEST_P(RoomTwinTest, CheckReplacesAmountsAndTouchesNoEntryOptions)
{
    db::Query mobile(db(), QStringLiteral("UPDATE BB010MS SET MOBILE_TEL = :M WHERE MEMBER_NO = '0012345600'"));
    mobile.setParam(QStringLiteral("M"), server::encipherPersonal(db(), QStringLiteral("010-5555-6666")));
    mobile.execSql();
    auto s = openTwin();
    searchMember(*s);
    shared::RaoYn = QStringLiteral("Y"); // left by the entry in another tab
    enterStay(*s, date(10), QStringLiteral("2"));
    named<widgets::CheckBox>(*s, "ckbRateChangeYn")->setChecked(true);
    named<widgets::NumberLabel>(*s, "wnlTotAmt")->setValue(1);
    key(*s, Qt::Key_F4);
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(named<widgets::NumberLabel>(*s, "wnlTotAmt")->value(), 200000);
    EXPECT_EQ(shared::RaoYn, QStringLiteral("Y"));
    EXPECT_FALSE(s->bbtRAO_YN->isVisible());
    EXPECT_TRUE(ownEnabled(named(*s, "panGuest")));
    EXPECT_EQ(s->focusWidget(), named<widgets::Edit>(*s, "wedGuestName"));
    // The member's mobile number fills the empty field (the entry puts a blank there).
    EXPECT_EQ(named<widgets::Edit>(*s, "wmeMobileNo")->text(), QStringLiteral("010-5555-6666"));
    EXPECT_EQ(named<widgets::Edit>(*s, "wedGuestName")->text(), QStringLiteral("나누리"));
}

// Each refusal names its field, keeps the focus there and writes nothing.
TEST_P(RoomTwinTest, SaveRefusesDigitNamesAndAMissingTelephone)
{
    const struct {
        const char *name, *mobile, *tel, *message, *focus;
    } cases[] = {
        {"12345", "010-1234-5678", "033-610-1234", "숫자로만 구성된 투숙객명은 입력할 수 없습니다.", "wedGuestName"},
        {"한손님", "010-1234-5678", "", "투숙객연락처을(를) 정확히 입력하십시오.", "wmeGuestTelNo"},
    };
    auto s = openTwin();
    searchMember(*s);
    enterStay(*s, date(10), QStringLiteral("2"));
    key(*s, Qt::Key_F4);
    for (const auto &c : cases) {
        enterGuest(*s);
        named<widgets::Edit>(*s, "wedGuestName")->setText(QString::fromUtf8(c.name));
        named<widgets::Edit>(*s, "wmeMobileNo")->setText(QString::fromUtf8(c.mobile));
        named<widgets::Edit>(*s, "wmeGuestTelNo")->setText(QString::fromUtf8(c.tel));
        prompter.clear();
        save(*s);
        EXPECT_EQ(prompter.last(), QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(s->focusWidget()->objectName(), QLatin1String(c.focus)) << c.name;
        EXPECT_EQ(rows(), QStringLiteral("0"));
    }
}

TEST_P(RoomTwinTest, DeclinedSaveLeavesEverythingAsItWas)
{
    auto s = openTwin();
    searchMember(*s);
    enterStay(*s, date(10), QStringLiteral("2"));
    key(*s, Qt::Key_F4);
    enterGuest(*s);
    const QString status = s->statusMessage(), line = s->wlbMsg->text();

    prompter.clear();
    prompter.answers = {false};
    key(*s, Qt::Key_F2);
    EXPECT_EQ(prompter.last(), QStringLiteral("저장(H) 하시겠습니까?"));
    EXPECT_EQ(prompter.texts().size(), 1);
    EXPECT_EQ(s->statusMessage(), status);
    EXPECT_EQ(s->wlbMsg->text(), line);
    EXPECT_TRUE(s->state.HotelRsvNo.isEmpty());
    EXPECT_EQ(s->state.HotelEditStatus, reservation::EditStatus::New);
    EXPECT_TRUE(ownEnabled(named(*s, "panGuest")));
    EXPECT_EQ(rows(), QStringLiteral("0"));
    EXPECT_FALSE(db().inTransaction());
}

// A guest with a telephone and no mobile number is saved through the desk's
// own procedure; the VIP box opens nothing and is stored; a later change
// keeps the telephone and id readable (never enciphered twice).
TEST_P(RoomTwinTest, SaveAndChangeThroughTheDesksProcedure)
{
    auto s = openTwin();
    searchMember(*s);
    enterStay(*s, date(10), QStringLiteral("2"));
    key(*s, Qt::Key_F4);
    enterPhoneGuest(*s);
    named<widgets::Edit>(*s, "wmeMobileNo")->setText(QStringLiteral("01012345678"));
    s->edtExit(named<widgets::Edit>(*s, "wmeMobileNo"));
    EXPECT_EQ(named<widgets::Edit>(*s, "wmeMobileNo")->text(), QStringLiteral("010-1234-5678"));
    EXPECT_TRUE(named<widgets::Edit>(*s, "wedAcceptTelNo")->text().isEmpty())
        << "the mobile number is not the applicant's telephone";
    named<widgets::Edit>(*s, "wmeMobileNo")->clear();
    prompter.clear();
    named<widgets::CheckBox>(*s, "ckbVipYn")->click();
    EXPECT_TRUE(prompter.texts().isEmpty());
    EXPECT_TRUE(popups.opened.isEmpty());
    const QString status = s->statusMessage();
    save(*s);
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    const QString rsvNo = s->state.HotelRsvNo;
    ASSERT_FALSE(rsvNo.isEmpty());
    EXPECT_TRUE(s->wlbMsg->text().endsWith(QStringLiteral("로 예약 되었습니다.")));
    EXPECT_EQ(s->statusMessage(), status) << "no search follows the save";
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE || '/' || VIP_YN || '/' || MEMBER_NO || '/' || "
                                    "FN_ZA010MS_04(GUEST_TEL_NO) || '/' || FN_ZA010MS_04(ACCEPT_TEL_NO) FROM CA010MS")),
              QStringLiteral("R/Y/0012345600/033-610-1234/033-610-1234"));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT ACCEPT_TEL_NO FROM CA010MS")).startsWith(QLatin1String("ENX:")))
        << "the booker's telephone is stored enciphered";
    EXPECT_EQ(booked(10), 1);

    // Open it as a change and add a night.
    selectRow(*s, rsvNo);
    s->hotel->rgrPreRsvDblClick();
    ASSERT_EQ(s->state.HotelEditStatus, reservation::EditStatus::Change);
    EXPECT_EQ(named<widgets::Edit>(*s, "wmeGuestTelNo")->text(), QStringLiteral("033-610-1234"));
    enterStay(*s, date(10), QStringLiteral("3"));
    key(*s, Qt::Key_F4);
    save(*s);
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT FN_ZA010MS_04(GUEST_TEL_NO) || '/' || NIGHTS FROM CA010MS")),
              QStringLiteral("033-610-1234/3"));
    EXPECT_EQ(booked(12), 1);
}

// A consultation note written from the desk carries the member and applicant.
TEST_P(RoomTwinTest, ConsultationNoteCarriesTheMember)
{
    auto s = openTwin();
    searchMember(*s);
    named<widgets::Edit>(*s, "wedAcceptName")->setText(QStringLiteral("김신청"));
    s->options->popConSultClick(0);
    ASSERT_EQ(popups.opened, QStringList{QStringLiteral("consult")});
    EXPECT_EQ(KeepDigits(popups.consult.MemberNo), QStringLiteral("0012345600"));
    EXPECT_EQ(popups.consult.AppName, QStringLiteral("김신청"));
}

// The forecast brackets a count only where a type has no rooms at all (the
// entry also where it is overbooked), each column holds the type it names,
// and the rate hint quotes the member type 100 (the entry 310).
TEST_P(RoomTwinTest, ForecastBracketsOnlyEmptyTypesAndQuotesTheMemberRate)
{
    auto run = [this](const QString &sql) { db::Query(db(), sql).execSql(); };
    exec("INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) VALUES ('1002', 'DX', '00')");
    exec("INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
         "UNIT_AMT) VALUES ('1002', 'D1001', '01', '310', 'G', '1', '1', 90000)");
    exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('Z0006', '310', '골프패키지', 'Y') "
         "ON CONFLICT (HEAD, DETAIL) DO NOTHING");
    // Day 1 has no G rooms, day 2 is overbooked by one, day 3 has seven DX rooms besides.
    run(QStringLiteral("UPDATE CX020MS SET USE_CNT = 0 WHERE USE_DATE = '%1'").arg(date(1)));
    run(QStringLiteral("UPDATE CX020MS SET USE_CNT = 1, DEFECT_CNT = 2 WHERE USE_DATE = '%1'").arg(date(2)));
    run(QStringLiteral("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT) "
                       "VALUES ('%1', '1002', 'DX', '00', '01', 7)")
            .arg(date(3)));

    const struct {
        bool desk;
        int columns;
        const char *overbooked, *quoted, *notQuoted;
    } cases[] = {
        {false, 31, "[-1]", "90,000", "100,000"},
        {true, 30, "-1", "100,000", "90,000"},
    };
    for (const auto &c : cases) {
        auto s = openScreen(c.desk);
        searchMember(*s);
        named<widgets::CodeCombo>(*s, "wcbUpjangCode")->setCode(QStringLiteral("1002"));
        s->edtChange(named<widgets::CodeCombo>(*s, "wcbUpjangCode"));
        widgets::Grid *fct = s->hotel->forecast->rgrFct;
        auto row = [&](int day) {
            for (int r = 0; r < fct->rowCount(); ++r)
                if (fct->text(r, 1) == date(day)) return r;
            return -1;
        };
        auto cell = [&](int day, const char *field) {
            return fct->text(row(day), fct->columnIndex(QString::fromLatin1(field)));
        };
        EXPECT_EQ(fct->columnCount(), c.columns) << c.desk;
        EXPECT_EQ(fct->columnIndex(QStringLiteral("R_YA")) < 0, c.desk);
        EXPECT_EQ(cell(1, "R_G"), QStringLiteral("[0]")) << c.desk;
        EXPECT_EQ(cell(2, "R_G"), QString::fromLatin1(c.overbooked)) << c.desk;
        EXPECT_EQ(cell(3, "R_G"), QStringLiteral("5")) << c.desk;
        EXPECT_EQ(cell(3, "R_DX"), QStringLiteral("7")) << c.desk;
        EXPECT_EQ(cell(3, "R_TOT"), QStringLiteral("12")) << c.desk;
        for (const char *shown : {"R_G", "R_DX", "R_TOT"})
            EXPECT_TRUE(fct->isColumnVisible(fct->columnIndex(QString::fromLatin1(shown)))) << shown;
        EXPECT_EQ(fct->visibleColumnsInOrder().size(), 4) << "the date, G, DX and TOT";

        fct->setCurrentRow(row(3));
        fct->setCurrentColumn(fct->columnIndex(QStringLiteral("R_G")));
        s->hotel->forecast->ShowRateHint();
        EXPECT_TRUE(fct->toolTip().contains(QString::fromLatin1(c.quoted))) << fct->toolTip().toStdString();
        EXPECT_FALSE(fct->toolTip().contains(u' ' + QString::fromLatin1(c.notQuoted))) << c.desk;
    }
}

// The member's default room type is the product's, whatever room the
// membership records; no company name is read; "41" keeps the search kind.
TEST_P(RoomTwinTest, MemberDefaultsAndSearchKindFollowTheDesksRules)
{
    exec("INSERT INTO AA010MS (MEMBER_NO, COMMODITY_TYPE, RECOMMENDER_MEMBER_NO) VALUES ('0012345600', 'E', "
         "'02101')");
    exec("INSERT INTO DZ020MS (ROOM_NO, UPJANG_CODE, ROOM_TYPE) VALUES ('02101', '1002', 'S')");
    exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM4) VALUES ('A0004', 'E', '일반', 'Y', 'G') "
         "ON CONFLICT (HEAD, DETAIL) DO UPDATE SET ITEM4 = 'G'");
    exec("INSERT INTO BA020MS (MEMBER_NO, JOB_CODE, COMPANY_NAME) VALUES ('001234560000', '44', '누리상사')");
    const struct {
        bool desk;
        const char *roomType, *company;
        int kindAfter41;
    } cases[] = {{false, "S", "누리상사", 0}, {true, "G", "", 1}};
    for (const auto &c : cases) {
        auto s = openScreen(c.desk);
        searchMember(*s);
        EXPECT_EQ(s->state.Member->DefaultRoomType, QString::fromLatin1(c.roomType)) << c.desk;
        EXPECT_EQ(named<widgets::Label>(*s, "wlbCompanyName")->text(), QString::fromUtf8(c.company)) << c.desk;

        key(*s, Qt::Key_F8);
        s->wcbSearch->setCurrentIndex(1);
        s->wedAccept->setText(QStringLiteral("41"));
        EXPECT_EQ(s->wcbSearch->currentIndex(), c.kindAfter41) << c.desk;
    }
}

// A guest's list is read by the first known key, compared as entered: a
// mobile number "0" is a key like any other (the entry passes over it to the
// telephone).
TEST_P(RoomTwinTest, GuestListComparesTheEnteredNumbersAsTheyStand)
{
    guestBooking(QStringLiteral("9900000081"), QStringLiteral("0"), QStringLiteral("033-610-1234"));
    guestBooking(QStringLiteral("9900000082"), QStringLiteral("0"), QStringLiteral("02-555-0000"));
    guestBooking(QStringLiteral("9900000083"), QStringLiteral("010-2222-3333"), QStringLiteral("033-610-1234"));
    const struct {
        bool desk;
        QStringList listed;
    } cases[] = {
        {false, {QStringLiteral("9900000081"), QStringLiteral("9900000083")}},
        {true, {QStringLiteral("9900000081"), QStringLiteral("9900000082")}},
    };
    for (const auto &c : cases) {
        auto s = openScreen(c.desk);
        searchAs(*s, 1, QStringLiteral("81"));
        ASSERT_EQ(s->state.Member->MobileNo, QStringLiteral("0"));
        EXPECT_EQ(listedRsvNos(*s), c.listed) << c.desk;
        // The found reservation opens for change with its numbers readable.
        EXPECT_EQ(s->state.HotelEditStatus, reservation::EditStatus::Change);
        EXPECT_EQ(named<widgets::Edit>(*s, "wmeGuestTelNo")->text(), QStringLiteral("033-610-1234"));
    }
}

// Changing or cancelling from the list reads no point flag and looks for no
// gondola booking.
TEST_P(RoomTwinTest, ListChangeAndCancelAskAboutNoPointsOrGondola)
{
    auto s = openTwin();
    searchMember(*s);
    const QString rsvNo = book(*s);
    ASSERT_FALSE(rsvNo.isEmpty()) << prompter.last().toStdString();
    db::Query point(db(), QStringLiteral("UPDATE CA010MS SET MOM_OVER_YN = 'P' WHERE RSV_NO = :R"));
    point.setParam(QStringLiteral("R"), rsvNo);
    point.execSql();
    db::Query gondola(db(), QStringLiteral("INSERT INTO JK010MS (RSV_NO, ACCEPT_MEMBER_NO, USE_DATE, FROM_TIME, "
                                           "SALE_QTY, STATUS_CODE) VALUES ('9900000900', :R, :D, '1000', 2, 'R')"));
    gondola.setParam(QStringLiteral("R"), rsvNo);
    gondola.setParam(QStringLiteral("D"), date(10));
    gondola.execSql();

    selectRow(*s, rsvNo);
    prompter.clear();
    s->listMenu->popPreRsvClick(s->listMenu->popPreRsvKeyUpdate);
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.last().toStdString();
    EXPECT_TRUE(s->state.PointChoice.isEmpty());
    EXPECT_TRUE(named<QLabel>(*s, "Label67")->text().isEmpty());

    s->listMenu->popPreRsvClick(s->listMenu->popPreRsvKeyCanCel);
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("취소자명을(를) 입력하십시오.")});
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("예약번호 %1 취소 중...").arg(SafeStrToInt64(ShortRsvNo(rsvNo))));
    EXPECT_EQ(s->state.HotelEditStatus, reservation::EditStatus::Cancel);
}

// A click on the list's current row as the clerk gives it: a click on a
// selected cell starts an editor only once the double-click time is over, so
// that wait is shortened for the click and then let run.
void clickCurrentRow(widgets::Grid &list)
{
    const QRect cell = list.visualRect(list.model()->index(list.currentRow(), list.firstVisibleColumn()));
    QStyleHints *hints = QGuiApplication::styleHints();
    const int wait = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(0);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    hints->setMouseDoubleClickInterval(wait);
}

// The Menu key as the desktop hands it on: a menu asked for from the
// keyboard at the focus widget, then the key itself.
void pressMenuKey()
{
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
    QCoreApplication::sendEvent(focus, &menu);
    QTest::keyClick(focus, Qt::Key_Menu);
}

// The reservation lists are read, never typed into: a click on the current
// row opens no editor there, and the Menu key then gives the list's menu.
TEST_P(RoomTwinTest, AClickOnAListRowOpensNoEditorAndTheMenuKeyGivesTheListMenu)
{
    exec(QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, "
                        "NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, CHECKIN_YN) VALUES ('9900000701', 'R', "
                        "'0012345600', '1002', 'G', '%1', 1, '%2', 1, '한손님', 'N')")
             .arg(date(10), date(11)));
    exec(QStringLiteral("INSERT INTO CA020MS (RSV_NO, STATUS_CODE, MEMBER_NO, COME_DATE, COME_TIME, COURSE_CODE, "
                        "GUEST_NAME) VALUES ('9900000702', 'RR', '0012345600', '%1', '0710', 'IC', '한손님')")
             .arg(date(3)));
    const struct {
        bool desk;
        const char *page, *list;
    } cases[] = {{false, "tstHotel", "rgrPreRsv"}, {false, "tstGolf", "rgrPreRsvG"}, {true, "tstHotel", "rgrPreRsv"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.desk ? "CAS001 " : "CAI010 ") + c.list);
        auto s = openScreen(c.desk);
        searchMember(*s);
        s->pgcMain->setCurrentWidget(named(*s, c.page));
        auto *list = named<widgets::Grid>(*s, c.list);
        ASSERT_EQ(list->rowCount(), 1);
        list->setFocus();
        list->setCurrentRow(0);
        clickCurrentRow(*list);
        const QList<QLineEdit *> editors = list->findChildren<QLineEdit *>();
        EXPECT_TRUE(std::none_of(editors.begin(), editors.end(), [](QLineEdit *e) { return e->isVisible(); }));
        EXPECT_EQ(QApplication::focusWidget(), list);

        pressMenuKey();
        EXPECT_EQ(QApplication::activePopupWidget(), s->listMenu->popPreRsv);
        for (QAction *item :
             {s->listMenu->popPreRsvKeyUpdate, s->listMenu->popPreRsvKeyCanCel, s->listMenu->popPreRsvKeyCopy})
            EXPECT_TRUE(item->isVisible()) << item->text().toStdString();
        if (QWidget *shown = QApplication::activePopupWidget()) shown->close();
    }
}

// The pricing's notices 2004 to 2006 only inform when it still allows the
// stay: the check goes on to the server's amounts and the guest entry.
TEST_P(RoomTwinTest, PricingNoticesOnlyInform)
{
    for (const char *code : {"2004", "2005", "2006"}) {
        PricingNotice notice(QString::fromLatin1(code));
        auto s = openTwin();
        searchMember(*s);
        enterStay(*s, date(10), QStringLiteral("2"));
        prompter.clear();
        key(*s, Qt::Key_F4);
        EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("알림 ") + code});
        EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
        EXPECT_EQ(named<widgets::NumberLabel>(*s, "wnlTotAmt")->value(), 200000) << code;
        EXPECT_TRUE(ownEnabled(named(*s, "panGuest"))) << code;
        EXPECT_FALSE(ownEnabled(named(*s, "panUpjang"))) << code;
    }
}

// A golf reservation found by its number ends the search on the Hotel page
// with the golf buttons, the hotel list not yet read; 동반자 works on it.
TEST_P(RoomTwinTest, GolfReservationSearchEndsOnTheHotelPage)
{
    // 0120010000 is a golf member of the seed.
    db::Query golf(db(), QStringLiteral("INSERT INTO CA020MS (RSV_NO, STATUS_CODE, MEMBER_NO, GUEST_TYPE, COME_DATE, "
                                        "COME_TIME, COURSE_CODE, GUEST_NAME) VALUES ('9900000202', 'RR', "
                                        "'0120010000', '301', :D, '0730', 'IC', '골프인')"));
    golf.setParam(QStringLiteral("D"), date(5));
    golf.execSql();

    auto s = openTwin();
    searchAs(*s, 1, QStringLiteral("202"));
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(s->state.GolfRsvNo, QStringLiteral("9900000202"));
    EXPECT_EQ(s->pgcMain->currentWidget(), s->tstHotel);
    EXPECT_TRUE(s->bbtPerson->isVisible());
    EXPECT_FALSE(s->bbtAssign->isVisible());
    EXPECT_EQ(s->state.HotelEditStatus, reservation::EditStatus::New);
    EXPECT_TRUE(ownEnabled(named(*s, "panUpjang")));
    EXPECT_EQ(named<widgets::Grid>(*s, "rgrPreRsv")->rowCount(), 0);
    EXPECT_TRUE(s->state.HotelListStale);

    s->bbtPerson->click();
    EXPECT_EQ(popups.opened, QStringList{QStringLiteral("companions")});
}

// Each part drops the controls the desk does without: every one is there to
// be found by its name, hidden and shut.
TEST_P(RoomTwinTest, EveryPartDropsItsEntryOnlyControls)
{
    auto s = openTwin();
    for (const char *name :
         {"ckpApply",          "ckpNoTax",         "ckbRaoYn1",      "Label67",         "Label74",
          "wLabRao_YN",        "ckbRaoYn",         "wlb812TOT",      "wlb812USE",       "wlb500TOT",
          "wlb500USE",         "chkPKG",           "chkRaben",       "chkcoupon",       "Memo2",
          "sbtn_sendsmsHotel", "sbtn_sendsmsGolf", "chk_FoodChk",    "bbtSaveG",        "panRsvWayG",
          "rgrGiwonHotelUse",  "rgrGolfHotelUse",  "wlbCompanyName", "wlbGon_Use_date", "wlbGon_FROM_TIME",
          "wlbGon_SALE_QTY",   "wlbGon_Rsv_no",    "Panel10"}) {
        QWidget *control = named(*s, name);
        EXPECT_TRUE(control->isHidden()) << name;
        EXPECT_FALSE(ownEnabled(control)) << name;
    }
}

// The entry's extras are gone with their captions; the guest-type button
// looks the type up and opens no Comp entry.
TEST_P(RoomTwinTest, LayoutDropsTheEntrysExtrasWithTheirCaptions)
{
    auto s = openTwin();
    searchMember(*s);
    QStringList captions;
    QLabel *guestTypeCaption = nullptr;
    for (QLabel *label : s->findChildren<QLabel *>()) {
        if (label->isVisible()) captions << label->text();
        if (label->buddy() == named<widgets::Label>(*s, "wlbGuestTypeName")) guestTypeCaption = label;
    }
    for (const char *gone : {"상호명", "곤도라", "딜러번호", "Comp구분", "숙 박 권", "우대권 외", "P", "F"})
        EXPECT_FALSE(captions.contains(QString::fromUtf8(gone))) << gone;
    ASSERT_TRUE(guestTypeCaption);
    EXPECT_EQ(guestTypeCaption->text(), QStringLiteral("우대구분"));
    EXPECT_FALSE(named<widgets::Grid>(*s, "rgrPreRsv")
                     ->isColumnVisible(named<widgets::Grid>(*s, "rgrPreRsv")->columnIndex(QStringLiteral("RAO_YN"))));

    // A room type sold by view offers its views at any place (the entry only at the Helvo hotel).
    named<widgets::CodeCombo>(*s, "wcbRoomType")->setCode(QStringLiteral("G"));
    s->edtChange(named<widgets::CodeCombo>(*s, "wcbRoomType"));
    EXPECT_TRUE(named<widgets::CodeCombo>(*s, "wcbRoomView")->isVisible());
    EXPECT_FALSE(named<widgets::Memo>(*s, "Memo2")->isVisible());

    named<widgets::Edit>(*s, "wedGuestType")->setText(QStringLiteral("900"));
    named<QPushButton>(*s, "bbtGuestType")->click();
    EXPECT_FALSE(named<widgets::Edit>(*s, "wedCompType")->isVisible());
    EXPECT_FALSE(named<QLabel>(*s, "Label73")->isVisible());
}

// Where a click into the check-in date puts the cursor: before character `at`
// of the shown text, or right of the text (-1).
QPoint placeIn(widgets::MaskEdit &date, int at)
{
    if (at < 0) return {date.width() - 6, date.height() / 2};
    const int kept = date.cursorPosition();
    date.setCursorPosition(at);
    const int x = date.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    date.setCursorPosition(kept);
    return {x, date.height() / 2};
}

// The check-in date of the entry and of the desk takes a date typed whole
// wherever a click put the cursor, or after Ctrl+A, and the check-out follows
// it; a date that is none is kept as typed and said once when left: the
// focus comes back once, then goes, and what is typed next stays where it goes.
TEST_P(RoomTwinTest, ACheckInDateTypedWholeIsThatDateAndANoneIsSaidOnce)
{
    for (bool desk : {false, true}) {
        SCOPED_TRACE(desk ? "the desk" : "the entry");
        auto s = openScreen(desk);
        searchMember(*s);
        auto *checkIn = named<widgets::MaskEdit>(*s, "wmeCheckInDate");
        auto *nights = named<widgets::Edit>(*s, "wedNights");
        auto *rooms = named<widgets::Edit>(*s, "wedRoomCnt");
        auto click = [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); };
        nights->setText(QStringLiteral("2"));

        struct Case {
            const char *name;
            int at;         // where the click puts the cursor (-1: right of the text)
            bool selectAll; // Ctrl+A after the click
            const char *typed;
            const char *shown;
            const char *checkOut; // nullptr: a date that is none, said when left
        };
        const Case cases[] = {
            {"on the day digits", 8, false, "20261223", "2026-12-23", "2026-12-25"},
            {"on the month, typed with dashes", 5, false, "2027-01-15", "2027-01-15", "2027-01-17"},
            {"Ctrl+A", 9, true, "20270115", "2027-01-15", "2027-01-17"},
            {"right of the text", -1, false, "20270115", "2027-01-15", "2027-01-17"},
            {"on the day digits, no 13th month: not 2026-12-20", 8, false, "20261332", "2026-13-32", nullptr},
            {"before the year, no 13th month", 0, false, "20261332", "2026-13-32", nullptr},
            {"part of a date", -1, false, "202701", "2027-01", nullptr},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            checkIn->setText(QStringLiteral("20261222"));
            rooms->setFocus();
            QTest::mouseClick(checkIn, Qt::LeftButton, {}, placeIn(*checkIn, c.at));
            ASSERT_TRUE(checkIn->hasFocus());
            if (c.selectAll) QTest::keyClick(checkIn, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(checkIn, QString::fromLatin1(c.typed));
            EXPECT_EQ(checkIn->text(), QString::fromLatin1(c.shown));
            prompter.clear();
            click(nights);
            if (c.checkOut) {
                EXPECT_TRUE(prompter.shown.empty()) << prompter.last().toStdString();
                EXPECT_EQ(QApplication::focusWidget(), nights);
                EXPECT_EQ(named<widgets::Label>(*s, "wlbCheckOutDate")->text(), QString::fromLatin1(c.checkOut));
                continue;
            }
            EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("입실일을(를) 정확히 입력하십시오.")});
            EXPECT_EQ(QApplication::focusWidget(), checkIn) << "the field takes the focus back once";
            // Clicks and keys elsewhere: no box again, the focus goes where the clerk moves it.
            click(rooms);
            EXPECT_EQ(QApplication::focusWidget(), rooms);
            checkIn->setFocus();
            QTest::keyClick(checkIn, Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), checkIn);
            click(nights);
            nights->selectAll();
            press(s.get(), Qt::Key_3);
            EXPECT_EQ(nights->text(), QStringLiteral("3"));
            EXPECT_EQ(checkIn->text(), QString::fromLatin1(c.shown)) << "no key went into the date";
            EXPECT_EQ(prompter.shown.size(), 1u) << prompter.texts().join(u'|').toStdString();
            nights->setText(QStringLiteral("2"));
        }
    }
}
} // namespace

// After a save the member record holds the numbers of the guest just saved.
// On the entry and the desk alike, a check fills them only into that guest:
// another guest named on a booking keeps the empty numbers, and the save asks
// for the telephone it needs instead of storing someone else's.
TEST_P(RoomTwinTest, TheCheckFillsOnlyTheGuestTheRecordNames)
{
    for (bool desk : {false, true}) {
        SCOPED_TRACE(desk ? "desk" : "entry");
        auto s = openScreen(desk);
        searchMember(*s);
        ASSERT_FALSE(book(*s).isEmpty()) << prompter.texts().join(u'|').toStdString();
        ASSERT_EQ(s->state.Member->GuestTelNo, QStringLiteral("033-610-1234"));

        db::StoredProc p(db(), QStringLiteral("PR_CAI010_01"));
        setStay(p, QStringLiteral("1"), QStringLiteral("다른손님"));
        p.execProc();
        const QString other = p.asString(QStringLiteral("ARSV_NO"));
        ASSERT_EQ(p.asString(QStringLiteral("AMSGCODE")), QStringLiteral("0000"));
        selectRow(*s, other);
        s->listMenu->popPreRsvClick(s->listMenu->popPreRsvKeyUpdate);
        prompter.clear();
        key(*s, Qt::Key_F4);
        ASSERT_TRUE(ownEnabled(named(*s, "panGuest"))) << prompter.texts().join(u'|').toStdString();
        EXPECT_EQ(named<widgets::Edit>(*s, "wedGuestName")->text(), QStringLiteral("다른손님"));
        EXPECT_EQ(named<widgets::Edit>(*s, "wedGuestIdNo")->text() + u'/' +
                      named<widgets::Edit>(*s, "wmeGuestTelNo")->text() + u'/' +
                      named<widgets::Edit>(*s, "wmeMobileNo")->text().trimmed(),
                  QStringLiteral("//"));

        named<widgets::Edit>(*s, "wedAcceptName")->setText(QStringLiteral("김신청"));
        named<widgets::Edit>(*s, "wedAcceptTelNo")->setText(QStringLiteral("010-9876-5432"));
        prompter.clear();
        save(*s);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")),
                  QStringList{desk ? QStringLiteral("투숙객연락처을(를) 정확히 입력하십시오.")
                                   : QStringLiteral("연락처을(를) 정확히 입력하십시오.")});
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT COALESCE(GUEST_TEL_NO, '') FROM CA010MS WHERE RSV_NO = '%1'").arg(other)),
            QString());
    }
}

// A booking that names no stock the entry sells (none written, or the
// general "00") is changed and copied from the member's stock, never from
// the combo's first item, and with its own view; 신규 keeps the member's stock.
TEST_P(RoomTwinTest, ChangeCopyAndNewSellFromTheMembersStock)
{
    exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0014', '00', '일반', 'Y') "
         "ON CONFLICT (HEAD, DETAIL) DO NOTHING");
    const auto bookFor = [this](const QString &guest) {
        db::StoredProc p(db(), QStringLiteral("PR_CAI010_01"));
        setStay(p, QStringLiteral("1"), guest);
        p.execProc();
        EXPECT_EQ(p.asString(QStringLiteral("AMSGCODE")), QStringLiteral("0000"));
        return p.asString(QStringLiteral("ARSV_NO"));
    };
    const QString unnamed = bookFor(QStringLiteral("무전용"));
    const QString general = bookFor(QStringLiteral("일반재고"));
    exec(QStringLiteral("UPDATE CA010MS SET EXCLUSIVE_CODE = NULL, ROOM_VIEW = NULL WHERE RSV_NO = '%1'").arg(unnamed));
    exec(QStringLiteral("UPDATE CA010MS SET EXCLUSIVE_CODE = '00' WHERE RSV_NO = '%1'").arg(general));
    const auto stock = [](TfrmCAI010 &s) {
        return named<widgets::CodeCombo>(s, "wcbExclusiveCode")->code() + u'/' +
               named<widgets::CodeCombo>(s, "wcbRoomView")->code();
    };
    for (bool desk : {false, true}) {
        SCOPED_TRACE(desk ? "desk" : "entry");
        auto s = openScreen(desk);
        searchMember(*s);
        ASSERT_EQ(named<widgets::CodeCombo>(*s, "wcbExclusiveCode")->code(), QStringLiteral("01"));
        const struct {
            const QString &rsvNo;
            QAction *item;
        } cases[] = {{unnamed, s->listMenu->popPreRsvKeyUpdate},
                     {general, s->listMenu->popPreRsvKeyUpdate},
                     {unnamed, s->listMenu->popPreRsvKeyCopy}};
        for (const auto &c : cases) {
            selectRow(*s, c.rsvNo);
            s->listMenu->popPreRsvClick(c.item);
            EXPECT_EQ(stock(*s), QStringLiteral("01/00")) << c.rsvNo.toStdString();
        }
        // The copy saved: its row names the stock and view it lowered.
        named<widgets::MaskEdit>(*s, "wmeCheckInDate")->setText(date(14));
        key(*s, Qt::Key_F4);
        enterGuest(*s);
        save(*s);
        ASSERT_NE(s->state.HotelRsvNo, unnamed);
        EXPECT_EQ(scalar(QStringLiteral("SELECT EXCLUSIVE_CODE || '/' || ROOM_VIEW FROM CA010MS WHERE RSV_NO = '%1'")
                             .arg(s->state.HotelRsvNo)),
                  QStringLiteral("01/00"))
            << prompter.texts().join(u'|').toStdString();
        EXPECT_EQ(booked(14), desk ? 2 : 1);

        // 신규 clears the conditions, not the member's stock.
        key(*s, Qt::Key_F5);
        EXPECT_EQ(named<widgets::CodeCombo>(*s, "wcbExclusiveCode")->code(), QStringLiteral("01"));
    }
}

NUVE_DB_TEST(RoomTwinTest);
