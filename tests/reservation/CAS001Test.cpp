#include "reservation/CAS001.h"
#include "common/Utils.h"
#include "reservation/EntryPopups.h"
#include "tests/reservation/HotelBookingFixture.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace
{

// Records which popups the screen opens and what it hands the consultation note.
struct RecordingPopups : entry::EntryPopups {
    QStringList opened;
    entry::ConsultInput consult;

    entry::PopupResult done(const char *name)
    {
        opened << QString::fromLatin1(name);
        return {};
    }
    entry::PopupResult roomAssignment(QWidget *, const entry::RoomAssignInput &) override { return done("room"); }
    entry::PopupResult consultation(QWidget *, const entry::ConsultInput &in) override
    {
        consult = in;
        return done("consult");
    }
    entry::PopupResult rateChange(QWidget *, const QString &) override { return done("rate"); }
    entry::PopupResult companions(QWidget *, const QString &) override { return done("companions"); }
    entry::VipResult vip(QWidget *, const entry::VipInput &) override
    {
        done("vip");
        return {};
    }
    entry::PopupResult specialComp(QWidget *, const QString &) override { return done("comp"); }
    entry::PackageResult package(QWidget *, const entry::PackageInput &) override
    {
        done("package");
        return {};
    }
    entry::VillageResult village(QWidget *, const entry::VillageInput &) override
    {
        done("village");
        return {};
    }
    entry::PopupResult golfPackage(QWidget *, const entry::GolfPackageInput &) override { return done("golfPackage"); }
};

// The room reservation desk on the hotel fixture, with the resort's other
// places and both exclusive codes offered.
class RoomTwinTest : public HotelBookingTest
{
protected:
    void SetUp() override
    {
        HotelBookingTest::SetUp();
        previousPopups = entry::setPopups(&popups);
        exec("INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE) VALUES ('1004', '리조트4', '10') "
             "ON CONFLICT (UPJANG_CODE) DO NOTHING");
        exec("INSERT INTO DZ010MS (UPJANG_CODE, TASK_DATE) VALUES ('1004', '20260101') "
             "ON CONFLICT (UPJANG_CODE) DO NOTHING");
        exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0014', '01', '일반', 'Y'), "
             "('C0014', '02', '전용', 'Y') ON CONFLICT (HEAD, DETAIL) DO NOTHING");
    }

    void TearDown() override
    {
        entry::setPopups(previousPopups);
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
        s.wmeMobileNo->clear();
        s.wedAcceptTelNo->clear();
    }

    QString rows() { return scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")); }

    RecordingPopups popups;
    entry::EntryPopups *previousPopups = nullptr;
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
    EXPECT_EQ(s->wmeComeTime->unmaskedText(), QStringLiteral("0630"));

    // No golf reservation is picked: 동반자 says so.
    prompter.clear();
    s->bbtPerson->click();
    EXPECT_EQ(prompter.last(), QStringLiteral("선택된 예약번호가 없습니다."));

    // A following search of a hotel member brings the hotel buttons back.
    key(*s, Qt::Key_F8);
    searchMember(*s);
    EXPECT_TRUE(s->bbtAssign->isVisible());
    EXPECT_FALSE(s->bbtPerson->isVisible());
}

TEST_P(RoomTwinTest, PlaceChangePresetsOnlyTheDesksPlaces)
{
    auto s = openTwin();
    searchMember(*s);
    s->wedGuestType->setText(QStringLiteral("100"));
    s->wcbExclusiveCode->setCode(QStringLiteral("02"));
    s->rgrUseDay->show();

    // 1004: nothing changes (the entry would set exclusive code 01).
    s->wcbUpjangCode->setCode(QStringLiteral("1004"));
    s->edtChange(s->wcbUpjangCode);
    EXPECT_EQ(s->wedGuestType->text(), QStringLiteral("100"));
    EXPECT_EQ(s->wcbExclusiveCode->code(), QStringLiteral("02"));

    // 1001: room type S, exclusive 01 and guest type 402 over the one entered.
    s->wcbUpjangCode->setCode(QStringLiteral("1001"));
    s->edtChange(s->wcbUpjangCode);
    EXPECT_EQ(s->wedGuestType->text(), QStringLiteral("402"));
    EXPECT_EQ(s->wcbExclusiveCode->code(), QStringLiteral("01"));
    EXPECT_FALSE(s->rgrUseDay->isVisible());

    // Leaving a Comp guest type asks for no Comp code: the desk has none.
    s->wedGuestType->setText(QStringLiteral("900"));
    s->edtExit(s->wedGuestType);
    EXPECT_FALSE(s->wedCompType->isVisible());
}

// The check shows the server's amounts even over changed nightly rates and
// leaves the entry's point and condo-village state alone.
TEST_P(RoomTwinTest, CheckReplacesAmountsAndTouchesNoEntryOptions)
{
    auto s = openTwin();
    searchMember(*s);
    shared::RaoYn = QStringLiteral("Y"); // left by the entry in another tab
    enterStay(*s, date(10), QStringLiteral("2"));
    s->ckbRateChangeYn->setChecked(true);
    s->wnlTotAmt->setValue(1);
    key(*s, Qt::Key_F4);
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(s->wnlTotAmt->value(), 200000);
    EXPECT_EQ(shared::RaoYn, QStringLiteral("Y"));
    EXPECT_FALSE(s->bbtRAO_YN->isVisible());
    EXPECT_TRUE(ownEnabled(s->panGuest));
    EXPECT_EQ(s->focusWidget(), s->wedGuestName);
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
        s->wedGuestName->setText(QString::fromUtf8(c.name));
        s->wmeMobileNo->setText(QString::fromUtf8(c.mobile));
        s->wmeGuestTelNo->setText(QString::fromUtf8(c.tel));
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
    EXPECT_TRUE(s->HotelRsvNo.isEmpty());
    EXPECT_EQ(s->HotelEditStatus, QStringLiteral("2"));
    EXPECT_TRUE(ownEnabled(s->panGuest));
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
    s->wmeMobileNo->setText(QStringLiteral("01012345678"));
    s->edtExit(s->wmeMobileNo);
    EXPECT_EQ(s->wmeMobileNo->text(), QStringLiteral("010-1234-5678"));
    EXPECT_TRUE(s->wedAcceptTelNo->text().isEmpty()) << "the mobile number is not the applicant's telephone";
    s->wmeMobileNo->clear();
    prompter.clear();
    s->ckbVipYn->click();
    EXPECT_TRUE(prompter.texts().isEmpty());
    EXPECT_TRUE(popups.opened.isEmpty());
    const QString status = s->statusMessage();
    save(*s);
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    const QString rsvNo = s->HotelRsvNo;
    ASSERT_FALSE(rsvNo.isEmpty());
    EXPECT_TRUE(s->wlbMsg->text().endsWith(QStringLiteral("로 예약 되었습니다.")));
    EXPECT_EQ(s->statusMessage(), status) << "no search follows the save";
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE || '/' || VIP_YN || '/' || MEMBER_NO || '/' || "
                                    "FN_ZA010MS_04(GUEST_TEL_NO) || '/' || FN_ZA010MS_04(ACCEPT_TEL_NO) FROM CA010MS")),
              QStringLiteral("R/Y/0012345600/033-610-1234/033-610-1234"));
    EXPECT_EQ(booked(10), 1);

    // Open it as a change and add a night.
    selectRow(*s, rsvNo);
    s->rgrPreRsvDblClick();
    ASSERT_EQ(s->HotelEditStatus, QStringLiteral("1"));
    EXPECT_EQ(s->wmeGuestTelNo->text(), QStringLiteral("033-610-1234"));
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
    s->wedAcceptName->setText(QStringLiteral("김신청"));
    s->popConSultClick(0);
    ASSERT_EQ(popups.opened, QStringList{QStringLiteral("consult")});
    EXPECT_EQ(KeepDigits(popups.consult.MemberNo), QStringLiteral("0012345600"));
    EXPECT_EQ(popups.consult.AppName, QStringLiteral("김신청"));
}

} // namespace

NUVE_DB_TEST(RoomTwinTest);
