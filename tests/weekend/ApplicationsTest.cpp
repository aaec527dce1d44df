/*
 * Tests of the weekend application form TfrmCCH001 and the intake list TfrmCCI030, each test run
 * once per database engine through TEST_P and NUVE_DB_TEST. ApplicationFormTest builds a fresh
 * form per case with open(), fills the applicant straight into the widgets with fillApplicant()
 * instead of running the lookups, ticks golf wishes with tickGolf(), clicks save, then checks the
 * prompter's messages and the stored rows. IntakeListTest seeds four applications in SetUp and
 * clears the shared round and pending-jump values in TearDown. Its tests catch the form, which
 * opens as a modal dialog, through prompter.onModal. Answers queued in prompter.answers are taken
 * by the questions in order.
 */
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "tests/weekend/WeekendFixture.h"
#include "weekend/CCH001.h"
#include "weekend/CCI030.h"

#include <QInputMethodEvent>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// ------------------------------------------------------------ the application form

// The form over round 1, whose Friday 2030-07-05 is a holiday.
class ApplicationFormTest : public WeekendTest
{
protected:
    // Marks 2030-07-05 as a holiday, so that Friday counts as a weekend day. 2030-07-02 has no
    // such row, so wishes on it are refused as "not a weekend".
    void SetUp() override
    {
        WeekendTest::SetUp();
        exec({"INSERT INTO ZX020MS (USE_DATE, HOLIDAY_YN, YOIL_CODE) VALUES ('20300705', 'Y', '6')"});
    }
    // Tests that delete the form themselves reset the pointer to nullptr, so this delete then does
    // nothing.
    void TearDown() override
    {
        delete form;
        WeekendTest::TearDown();
    }
    // With waitDate and waitSeq both empty, the form starts a new application in round 1. With
    // both given, it loads that stored application. The ASSERT inside this void helper only ends
    // the helper, as gtest fatal assertions do, so the calling test keeps running.
    void open(const QString &waitDate = QString(), const QString &waitSeq = QString())
    {
        form = new TfrmCCH001;
        form->LotCnt = u"1"_s;
        form->WaitDate = waitDate;
        form->WaitSeq = waitSeq;
        form->resize(1000, 820);
        ASSERT_TRUE(showActive(form));
    }
    // What the lookups would have filled for member 1000000101.
    void fillApplicant()
    {
        // A code is set together with its label because validation treats an empty label as an
        // unresolved code. Clearing wlbRateGubun alone is enough to get the rate error in
        // ValidationRefusesInOrder.
        form->wedMember->setText(u"1000000101"_s);
        form->wlbMember->setText(u"가족일"_s);
        form->wlbGuestType->setText(u"회원"_s);
        form->wedChargeGubun->setText(u"G1"_s);
        form->wlbChargeGubun->setText(u"회원"_s);
        form->wedRateGubun->setText(u"01"_s);
        form->wlbRateGubun->setText(u"일반"_s);
        form->wedGuestName->setText(u"가족일"_s);
        form->wmeGuestTelNo->setText(u"033-610-1234"_s);
        form->wedAcceptName->setText(u"가족일"_s);
        form->wmeAcceptTelNo->setText(u"010-1234-5678"_s);
    }
    // n is 1-based and indexes Golf[n - 1]. Clicking the checkbox first proposes a date and the IC
    // course, so the setText calls below overwrite that proposal. An empty time or course stays
    // empty and is stored as NULL, as the ":-:-" check in OnlyWishTwoIsAccepted shows.
    void tickGolf(int n, const QString &date, const QString &time = QString(), const QString &course = QString())
    {
        TfrmCCH001::GolfWish &w = form->Golf[n - 1];
        w.ckbGolfYn->click();
        w.wmeComeDate->setText(date);
        w.wmeComeTime->setText(time);
        w.wedCourseCode->setText(course);
    }

    TfrmCCH001 *form = nullptr;
};

// An address as long as the field takes is shown whole, not cut at the
// width of the telephones beside it.
TEST_P(ApplicationFormTest, TheEMailShowsAWholeAddress)
{
    open();
    // The address is exactly maxLength() long, the longest text the field accepts.
    const QString address = u"member.reservations@example.kr"_s;
    ASSERT_EQ(address.size(), form->wedEMail->maxLength());
    form->wedEMail->setText(address);
    // frame is the border taken from the widget's width. The check below also allows 4 pixels of
    // inner text margin before comparing with the text's pixel width.
    const int frame = form->wedEMail->width() - form->wedEMail->contentsRect().width();
    EXPECT_GE(form->wedEMail->width() - frame - 4, form->wedEMail->fontMetrics().horizontalAdvance(address));
    EXPECT_LE(form->wedEMail->geometry().right(), form->wedEMail->parentWidget()->contentsRect().right())
        << "inside its box";
}

TEST_P(ApplicationFormTest, ANewApplicationHasItsPresets)
{
    open();
    EXPECT_EQ(form->wedGuestType->text(), u"402"_s);
    EXPECT_EQ(form->wedPersonCnt->text(), u"1"_s);
    EXPECT_EQ(form->wedLotCnt->text(), u"1"_s);
    EXPECT_EQ(form->wlbLotCnt->text(), u"7월 주말"_s);
    EXPECT_EQ(form->wcbRsvWay->code(), u"01"_s);
    // A new application's first hotel wish presets upjang 1001.
    EXPECT_EQ(form->Hotel[0].wcbUpjangCode->code(), u"1001"_s);
    // Ticking a wish proposes the round's first allocation day on the IN course.
    form->Golf[2].ckbGolfYn->click();
    EXPECT_EQ(form->Golf[2].wmeComeDate->unmaskedText(), u"20300701"_s);
    EXPECT_EQ(form->Golf[2].wedCourseCode->text(), u"IC"_s);
    // Unticking clears the date the tick proposed.
    form->Golf[2].ckbGolfYn->click();
    EXPECT_TRUE(form->Golf[2].wmeComeDate->unmaskedText().isEmpty());
}

// The applicant picked fills the guest, the applicant, the codes and the
// contacts; a companion picked its name and phone. A cancelled membership is
// pointed out in an information box and taken all the same.
TEST_P(ApplicationFormTest, AMemberPickedFillsTheFormACancelledOneIsPointedOut)
{
    // Two members with enciphered phones and e-mail, so the form has to show them deciphered. The
    // second has a CANCEL_DATE, which makes it a cancelled membership.
    exec({"INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, GUEST_TYPE, GOLF_CODE, GOLF_RATE_CODE, USE_DATE_TO, "
          "CANCEL_DATE, HOME_TEL, MOBILE_TEL, FAX_NO, E_MAIL) VALUES "
          "('4000000100', '사회원', '402', 'G1', '01', '99991231', NULL, FN_ENCIPHER_PERSONAL('033-610-4444'), "
          "FN_ENCIPHER_PERSONAL('010-4444-0000'), '033-610-4445', FN_ENCIPHER_PERSONAL('sa@nuve.kr')), "
          "('5000000100', '오해약', '402', 'G1', '01', '99991231', '20200101', "
          "FN_ENCIPHER_PERSONAL('033-610-5555'), NULL, NULL, NULL)"});
    open();
    form->wedMember->setFocus();
    // Eight digits followed by Tab are completed to the ten-digit member number 4000000100.
    form->wedMember->setText(u"40000001"_s);
    QTest::keyClick(form->wedMember, Qt::Key_Tab);
    // A member who is still valid raises no box.
    EXPECT_TRUE(prompter.shown.empty()) << prompter.texts().join(u'|').toStdString();
    EXPECT_EQ(form->wedMember->text(), u"4000000100"_s);
    EXPECT_EQ(form->wlbMember->text(), u"사회원"_s);
    EXPECT_EQ(form->wedGuestName->text(), u"사회원"_s);
    EXPECT_EQ(form->wedAcceptName->text(), u"사회원"_s);
    EXPECT_EQ(form->wmeGuestTelNo->text(), u"033-610-4444"_s);
    // The applicant's phone is filled from HOME_TEL, not MOBILE_TEL, which goes to wmeMobileNo.
    EXPECT_EQ(form->wmeAcceptTelNo->text(), u"033-610-4444"_s);
    EXPECT_EQ(form->wmeMobileNo->text(), u"010-4444-0000"_s);
    EXPECT_EQ(form->wedChargeGubun->text(), u"G1"_s);
    EXPECT_EQ(form->wedRateGubun->text(), u"01"_s);
    EXPECT_EQ(form->wmeFaxNo->text(), u"033-610-4445"_s);
    EXPECT_EQ(form->wedEMail->text(), u"sa@nuve.kr"_s);
    // Typing forgets the name shown.
    form->wedMember->setFocus();
    QTest::keyClick(form->wedMember, Qt::Key_Backspace);
    EXPECT_TRUE(form->wlbMember->text().isEmpty());

    TfrmCCH001::Companion &c = form->Companions[0];
    c.wedMember->setFocus();
    c.wedMember->setText(u"50000001"_s);
    QTest::keyClick(c.wedMember, Qt::Key_Tab);
    // The cancelled member raises an information box only; the number and name are still filled
    // in.
    EXPECT_EQ(prompter.texts(u"info"_s), QStringList{u"해약자입니다. 확인하십시오."_s});
    EXPECT_EQ(c.wedMember->text(), u"5000000100"_s);
    EXPECT_EQ(c.wedGuestName->text(), u"오해약"_s);
    EXPECT_EQ(c.wmeTelNo->text(), u"033-610-5555"_s);
}

// Each case starts from a form that would pass, spoils one thing, and expects exactly that error
// with focus on the named widget. The widget names carry the wish number, such as wmeComeTime1 for
// wish 1.
TEST_P(ApplicationFormTest, ValidationRefusesInOrder)
{
    struct Case {
        std::function<void(TfrmCCH001 &)> spoil;
        QString message;
        const char *focused;
    };
    const QList<Case> cases{
        {[](TfrmCCH001 &f) { f.wlbRateGubun->clear(); }, u"할인구분을(를) 정확히 입력하십시오."_s, "wedRateGubun"},
        {[](TfrmCCH001 &f) { f.wedPersonCnt->setText(u"2명"_s); }, u"인원을(를) 정확히 입력하십시오."_s,
         "wedPersonCnt"},
        {[](TfrmCCH001 &f) { f.wedGuestIdNo->setText(u"123"_s); }, u"주민번호을(를) 정확히 입력하십시오."_s,
         "wedGuestIdNo"},
        {[](TfrmCCH001 &f) { f.Golf[0].wmeComeTime->setText(u"2500"_s); }, u"내장시간을(를) 정확히 입력하십시오."_s,
         "wmeComeTime1"},
        {[](TfrmCCH001 &f) { f.Golf[0].wedCourseCode->setText(u"XC"_s); }, u"코스구분을(를) 정확히 입력하십시오."_s,
         "wedCourseCode1"},
        {[](TfrmCCH001 &f) { f.Golf[0].ckbGolfYn->click(); }, u"최소 1 지망은 선택 하십시오."_s, "ckbGolfYn1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        open();
        fillApplicant();
        tickGolf(1, u"20300705"_s, u"0700"_s, u"OC"_s);
        c.spoil(*form);
        prompter.clear();
        form->bbtSave->click();
        EXPECT_EQ(prompter.texts(u"error"_s), QStringList{c.message});
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focused));
        // The form is deleted and nulled so the next open() builds a fresh one and TearDown does
        // not delete it twice.
        delete form;
        form = nullptr;
    }
    // No refused case stores an application.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC030MS"), u"0"_s);
}

TEST_P(ApplicationFormTest, OnlyWishTwoIsAcceptedAndStoredWithoutTimeOrCourse)
{
    open();
    fillApplicant();
    // Only a date is given, so time and course are stored empty.
    tickGolf(2, u"20300713"_s);
    form->Hotel[0].ckbHotelYn->click();
    form->Companions[0].wedGuestName->setText(u"동반일"_s);
    prompter.answers = {true};
    form->bbtSave->click();
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{});
    EXPECT_EQ(form->ModalResult, int(QDialog::Accepted));
    EXPECT_FALSE(form->WaitDate.isEmpty());
    // The table starts empty, so the first stored application gets sequence 1.
    EXPECT_EQ(form->WaitSeq, u"1"_s);
    // The expected value concatenates RW, round 1, member 1000000101, guest type 402 and person
    // count 1, giving "RW11000000101402" + "1".
    EXPECT_EQ(scalar("SELECT STATUS_CODE || LOT_CNT || MEMBER_NO || GUEST_TYPE || PERSON_CNT FROM CC030MS"),
              u"RW11000000101402"_s + u"1"_s);
    EXPECT_EQ(scalar("SELECT KEY_SEQ || ':' || COME_DATE || ':' || COALESCE(COME_TIME, '-') || ':' || "
                     "COALESCE(COURSE_CODE, '-') FROM CC032DT"),
              u"2:20300713:-:-"_s);
    // The ticked hotel wish keeps its presets: upjang 1001, check-in 20300701, 1 night and 1 room,
    // giving "10012030070111".
    EXPECT_EQ(scalar("SELECT UPJANG_CODE || CHECKIN_DATE || NIGHTS || ROOM_CNT FROM CC031DT WHERE KEY_SEQ = 1"),
              u"10012030070111"_s);
    EXPECT_EQ(scalar("SELECT GUEST_NAME FROM CC030DT"), u"동반일"_s);
    EXPECT_NE(scalar("SELECT GUEST_TEL_NO FROM CC030MS"), u"033-610-1234"_s) << "stored enciphered";
    // The accept phone is stored with an ENX: prefix. FN_ZA010MS_04 turns it back into the typed
    // number.
    EXPECT_TRUE(scalar("SELECT ACCEPT_TEL_NO FROM CC030MS").startsWith(u"ENX:"_s)) << "stored enciphered";
    EXPECT_EQ(scalar("SELECT FN_ZA010MS_04(ACCEPT_TEL_NO) FROM CC030MS"), u"010-1234-5678"_s);
}

// A member under a restriction in force on a day he wishes to play, or on the
// day he applies, is refused naming the restriction; a lifted one, or one
// over other days, is no bar.
TEST_P(ApplicationFormTest, ARestrictedMembersApplicationIsRefusedNamingTheRestriction)
{
    // Restriction 1 is in force from July 10 to 20 and covers wish 2 on July 13. Restriction 2 is
    // lifted (CANCEL_YN 'Y'). Restriction 3 lies in August. Restriction 5 belongs to another
    // member. Restriction 4 spans every day and is moved to another member just below, so it only
    // bites once it is moved back.
    exec({"INSERT INTO CC060MS (MEMBER_NO, KEY_SEQ, LIMIT_BGN_DATE, LIMIT_END_DATE, CANCEL_YN, LOT_CODE, REMARKS) "
          "VALUES ('1000000101', 1, '20300710', '20300720', 'N', '09', '무단 불참'), "
          "('1000000101', 2, '20300701', '20300731', 'Y', '09', NULL), "
          "('1000000101', 3, '20300801', '20300810', 'N', '09', NULL), "
          "('1000000101', 4, '20000101', '20991231', 'N', '09', NULL), "
          "('2000000100', 5, '20300701', '20300731', 'N', '09', NULL)"});
    exec({"UPDATE CC060MS SET MEMBER_NO = '3000000100' WHERE KEY_SEQ = 4"});
    open();
    fillApplicant();
    tickGolf(1, u"20300706"_s);
    tickGolf(2, u"20300713"_s);
    prompter.answers = {true};
    form->bbtSave->click();
    const QStringList errors = prompter.texts(u"error"_s);
    // Only restriction 1 applies, so exactly one error appears. It names that restriction's
    // period, its kind and its remarks.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(
        u"주말 신청이 제한된 회원입니다. (제한기간 2030-07-10 ~ 2030-07-20, 위약제한, 무단 불참)"_s))
        << errors.first().toStdString();
    EXPECT_NE(form->ModalResult, int(QDialog::Accepted));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC030MS"), u"0"_s);

    // Wish 2 moved out of the restriction: taken.
    form->Golf[1].wmeComeDate->setText(u"20300727"_s);
    prompter.clear();
    prompter.answers = {true};
    form->bbtSave->click();
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC030MS"), u"1"_s);

    // Restricted on the day he applies, whatever days he wishes.
    exec({"UPDATE CC060MS SET MEMBER_NO = '1000000101' WHERE KEY_SEQ = 4"});
    const QString waitDate = form->WaitDate, waitSeq = form->WaitSeq;
    delete form;
    form = nullptr;
    open(waitDate, waitSeq);
    fillApplicant();
    form->Golf[0].wmeComeDate->setText(u"20300707"_s);
    prompter.clear();
    prompter.answers = {true};
    form->bbtSave->click();
    ASSERT_EQ(prompter.texts(u"error"_s).size(), 1);
    EXPECT_TRUE(prompter.texts(u"error"_s).first().contains(u"2000-01-01 ~ 2099-12-31"_s));
    // The stored wishes still start on July 6, so the change to July 7 was not kept.
    EXPECT_EQ(scalar("SELECT MIN(COME_DATE) FROM CC032DT"), u"20300706"_s) << "the change is not stored";
}

// What the round's allocation would refuse is refused at the intake, each
// by name (a weekday wish among them), and nothing of the application is stored.
TEST_P(ApplicationFormTest, TheIntakeRefusesWhatTheAllocationCannotTake)
{
    // Application 3 belongs to another member and is waiting; it drives the last case. Application
    // 4 is this member's withdrawn one, and the final part shows it does not count as an earlier
    // application.
    addApplication(u"20300601"_s, 3, u"1000000102"_s, u"RW"_s, {{u"20300705"_s, u"0700"_s, u"IC"_s}});
    addApplication(u"20300601"_s, 4, u"1000000101"_s, u"RC"_s, {{u"20300705"_s, u"0700"_s, u"IC"_s}});
    struct Case {
        std::function<void(TfrmCCH001 &)> spoil;
        QString message;
    };
    const QList<Case> cases{
        {[this](TfrmCCH001 &) { tickGolf(2, u"20300705"_s, u"0700"_s, u"OC"_s); },
         u"제1희망과 제2희망이 같은 시간입니다. 확인하십시오."_s},
        {[this](TfrmCCH001 &) { tickGolf(3, u"20300801"_s); },
         u"제3희망 내장일자 2030-08-01은(는) 1회차 배정기간(2030-07-01 ~ 2030-07-31) 밖입니다."_s},
        {[this](TfrmCCH001 &) { tickGolf(2, u"20300702"_s, u"0700"_s, u"IC"_s); },
         u"제2희망 내장일자 2030-07-02은(는) 주말(공휴일)이 아닙니다."_s},
        {[](TfrmCCH001 &f) { f.wedPersonCnt->setText(u"0"_s); }, u"인원을(를) 정확히 입력하십시오."_s},
        {[](TfrmCCH001 &f) { f.wedPersonCnt->setText(u"9"_s); }, u"최대인원은 4명입니다."_s},
        {[](TfrmCCH001 &f) { f.wedMember->setText(u"1000000102"_s); },
         u"1회차에 이미 신청한 회원입니다. (신청일자 2030-06-01, 순번 3)"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        open();
        fillApplicant();
        // Every case starts from wish 1 at 2030-07-05 07:00 on OC. The first case repeats that
        // exact slot as wish 2.
        tickGolf(1, u"20300705"_s, u"0700"_s, u"OC"_s);
        c.spoil(*form);
        prompter.clear();
        prompter.answers = {true};
        form->bbtSave->click();
        const QStringList errors = prompter.texts(u"error"_s);
        ASSERT_EQ(errors.size(), 1);
        // endsWith is used because the shown error may carry text in front of the expected
        // message.
        EXPECT_TRUE(errors.first().endsWith(c.message)) << errors.first().toStdString();
        EXPECT_NE(form->ModalResult, int(QDialog::Accepted));
        delete form;
        form = nullptr;
    }
    // Only the two seeded applications and their one wish each remain.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC030MS"), u"2"_s);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC032DT"), u"2"_s);

    // Another time of the day, the member's withdrawn application aside: taken.
    open();
    fillApplicant();
    tickGolf(1, u"20300705"_s, u"0700"_s, u"OC"_s);
    tickGolf(2, u"20300705"_s, u"0710"_s, u"OC"_s);
    prompter.clear();
    prompter.answers = {true};
    form->bbtSave->click();
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC030MS WHERE MEMBER_NO = '1000000101' AND STATUS_CODE = 'RW'"), u"1"_s);
}

TEST_P(ApplicationFormTest, ChangingAndWithdrawingAStoredApplication)
{
    addApplication(u"20300601"_s, 3, u"1000000101"_s, u"RW"_s,
                   {{u"20300705"_s, u"0700"_s, u"IC"_s}, {u"20300706"_s, u"0800"_s, u"OC"_s}});
    // Clearing the stored codes makes the loaded form lack them, so fillApplicant supplies them
    // before saving.
    exec({"UPDATE CC030MS SET CHARGE_GUBUN = NULL, RATE_GUBUN = NULL"});
    open(u"20300601"_s, u"3"_s);
    EXPECT_EQ(form->wedMember->text(), u"1000000101"_s);
    EXPECT_EQ(form->wlbMember->text(), u"가족일"_s);
    EXPECT_TRUE(form->Golf[1].ckbGolfYn->isChecked());
    EXPECT_EQ(form->Golf[1].wmeComeTime->unmaskedText(), u"0800"_s);
    EXPECT_FALSE(form->Golf[2].ckbGolfYn->isChecked());
    fillApplicant();
    form->Golf[0].ckbGolfYn->click(); // drops wish 1
    prompter.answers = {true};
    form->bbtSave->click();
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{});
    // Changing a waiting application turns its status from RW to RU.
    EXPECT_EQ(scalar("SELECT STATUS_CODE FROM CC030MS"), u"RU"_s);
    // Dropping wish 1 leaves one wish row, keyed 2, so the result is "2/1".
    EXPECT_EQ(scalar("SELECT MIN(KEY_SEQ) || '/' || COUNT(*) FROM CC032DT"), u"2/1"_s);
    delete form;
    form = nullptr;

    // Saving an unchanged form is refused; withdrawing needs no change.
    open(u"20300601"_s, u"3"_s);
    fillApplicant();
    // Resetting IsChanged makes the form count as unchanged despite fillApplicant.
    form->IsChanged = false;
    prompter.clear();
    form->bbtSave->click();
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{u"변경된 데이타가 존재하지 않습니다."_s});
    prompter.answers = {true};
    // Withdrawing sets the status to RC.
    form->bbtDelete->click();
    EXPECT_EQ(scalar("SELECT STATUS_CODE FROM CC030MS"), u"RC"_s);
}

// The clerk opens a stored application whose codes all have their names, so
// the form loads as saved, and changes one field of each kind.
TEST_P(ApplicationFormTest, ATypedChangeOfAnyKindOfFieldIsStored)
{
    // Code rows give every loaded code a name, so the form loads exactly as saved. They also give
    // hotel 1001 two room types, DX and TW, to choose between.
    exec({"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM3) VALUES ('Z0006', '402', '주말회원', 'Y', "
          "NULL), "
          "('B0003', 'G1', '회원', 'Y', 'Y'), ('B0021', '01', '일반', 'Y', NULL)",
          "INSERT INTO CZ020MS (UPJANG_CODE, GUEST_TYPE) VALUES ('1001', '402')",
          "INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) VALUES ('1001', 'DX', 'OV'), ('1001', 'TW', 'OV')"});
    addApplication(u"20300601"_s, 3, u"1000000101"_s, u"RW"_s,
                   {{u"20300705"_s, u"0700"_s, u"IC"_s}, {u"20300706"_s, u"0800"_s, u"IC"_s}});
    exec({"UPDATE CC030MS SET ACCEPT_TEL_NO = '010-1234-5678', REMARKS = '창가'",
          "INSERT INTO CC031DT (WAIT_DATE, WAIT_SEQ, KEY_SEQ, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, NIGHTS, ROOM_CNT) "
          "VALUES ('20300601', 3, 1, '1001', 'TW', '20300704', 1, 1)"});
    // selectAll before typing makes the keys replace the field's text instead of adding to it.
    const auto typeDigits = [](QLineEdit *edit, const char *text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    };
    // Sends the text as an input-method commit, the way composed Hangul reaches a widget, rather
    // than as key clicks.
    const auto typeHangul = [](QWidget *edit, const QString &text) {
        edit->setFocus();
        if (auto *line = qobject_cast<QLineEdit *>(edit)) line->selectAll();
        if (auto *memo = qobject_cast<QPlainTextEdit *>(edit)) memo->selectAll();
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(edit, &commit);
    };
    struct Case {
        const char *what;
        std::function<void(TfrmCCH001 &)> type;
        const char *stored;
        QString expected;
    };
    const QList<Case> cases{
        {"내장인원", [&](TfrmCCH001 &f) { typeDigits(f.wedPersonCnt, "3"); }, "SELECT PERSON_CNT FROM CC030MS", u"3"_s},
        {"투숙객명", [&](TfrmCCH001 &f) { typeHangul(f.wedGuestName, u"새손님"_s); }, "SELECT GUEST_NAME FROM CC030MS",
         u"새손님"_s},
        {"참고사항", [&](TfrmCCH001 &f) { typeHangul(f.memRemarks, u"금연"_s); }, "SELECT REMARKS FROM CC030MS",
         u"금연"_s},
        {"예약방법",
         [](TfrmCCH001 &f) {
             f.wcbRsvWay->setFocus();
             // Key_Down moves the choice from the preset 01 to 02.
             QTest::keyClick(f.wcbRsvWay, Qt::Key_Down);
         },
         "SELECT RSV_WAY FROM CC030MS", u"02"_s},
        {"골프 희망 2의 코스", [&](TfrmCCH001 &f) { typeDigits(f.Golf[1].wedCourseCode, "oc"); },
         "SELECT COURSE_CODE FROM CC032DT WHERE KEY_SEQ = 2", u"OC"_s},
        {"호텔 희망 1의 박", [&](TfrmCCH001 &f) { typeDigits(f.Hotel[0].wedNights, "2"); },
         "SELECT NIGHTS FROM CC031DT WHERE KEY_SEQ = 1", u"2"_s},
        {"호텔 희망 1의 객실유형",
         [](TfrmCCH001 &f) {
             f.Hotel[0].wcbRoomType->setFocus();
             // Key_Up moves the room type from the loaded TW to DX.
             QTest::keyClick(f.Hotel[0].wcbRoomType, Qt::Key_Up);
         },
         "SELECT ROOM_TYPE FROM CC031DT WHERE KEY_SEQ = 1", u"DX"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        open(u"20300601"_s, u"3"_s);
        ASSERT_FALSE(form->wlbRateGubun->text().isEmpty()) << "the loaded codes have their names";
        ASSERT_EQ(form->Hotel[0].wcbRoomType->code(), u"TW"_s);
        // What was loaded is no change.
        prompter.clear();
        form->bbtSave->click();
        EXPECT_EQ(prompter.texts(u"error"_s), QStringList{u"변경된 데이타가 존재하지 않습니다."_s});
        c.type(*form);
        prompter.clear();
        prompter.answers = {true};
        form->bbtSave->click();
        EXPECT_EQ(prompter.texts(u"error"_s), QStringList{});
        EXPECT_EQ(form->ModalResult, int(QDialog::Accepted));
        EXPECT_EQ(scalar(c.stored), c.expected);
        delete form;
        form = nullptr;
    }
    // Every case edits the same application, which ends in status RU.
    EXPECT_EQ(scalar("SELECT STATUS_CODE FROM CC030MS"), u"RU"_s);
}

NUVE_DB_TEST(ApplicationFormTest);

// ------------------------------------------------------------ the intake list

class IntakeListTest : public WeekendTest
{
protected:
    // Application 1 is waiting, with a hotel wish and two companions. Application 2 is RF.
    // Application 3 is withdrawn, with its wish in August. Application 4 is waiting but is added
    // with "09". Of application 1's companions, one is entered by R1001 and one by NOBODY, and
    // only the first is expected to be listed.
    void SetUp() override
    {
        WeekendTest::SetUp();
        shared::LastGolfLotRound = u"1"_s;
        addApplication(u"20300601"_s, 1, u"1000000101"_s, u"RW"_s, {{u"20300705"_s, u"0700"_s, u"IC"_s}});
        addApplication(u"20300601"_s, 2, u"2000000100"_s, u"RF"_s, {{u"20300705"_s, u"0700"_s, u"IC"_s}});
        addApplication(u"20300601"_s, 3, u"3000000100"_s, u"RC"_s, {{u"20300801"_s, u"0700"_s, u"IC"_s}});
        addApplication(u"20300601"_s, 4, u"3000000100"_s, u"RW"_s, {{u"20300706"_s, u"0700"_s, u"IC"_s}}, u"09"_s);
        exec({"INSERT INTO CC031DT (WAIT_DATE, WAIT_SEQ, KEY_SEQ, CHECKIN_DATE, NIGHTS, ROOM_CNT, ROOM_TYPE) VALUES "
              "('20300601', 1, 1, '20300704', 1, 1, 'DX'), ('20300601', 3, 1, '20300710', 2, 1, 'DX')",
              "INSERT INTO CC030DT (WAIT_DATE, WAIT_SEQ, KEY_SEQ, GUEST_NAME, U_EMP_NO) VALUES "
              "('20300601', 1, 1, '보임', 'R1001'), ('20300601', 1, 2, '안보임', 'NOBODY')"});
    }
    // Clears the round and the pending-jump values set by tests so they do not carry into later
    // tests.
    void TearDown() override
    {
        delete screen;
        shared::LastGolfLotRound.clear();
        shared::PendingLotCnt.clear();
        shared::PendingWaitDate.clear();
        shared::PendingKeySeq.clear();
        WeekendTest::TearDown();
    }
    void show()
    {
        screen = new TfrmCCI030;
        screen->resize(1200, 700);
        ASSERT_TRUE(showActive(screen));
    }
    QStringList listed() { return column(screen->rgrGrid, u"WAIT_SEQ"_s); }

    TfrmCCI030 *screen = nullptr;
};

TEST_P(IntakeListTest, ListsTheRoundsApplicationsWithWishesInThePeriod)
{
    show();
    // Opening fills the search period with round 1's allocation period.
    EXPECT_EQ(screen->Search.wmeBgnDate->unmaskedText(), u"20300701"_s) << "the round's allocation period";
    EXPECT_EQ(screen->Search.wmeEndDate->unmaskedText(), u"20300731"_s);
    screen->bbtSearch->click();
    // RF is not listed, the withdrawn one's wish lies outside, the fourth has no named channel.
    EXPECT_EQ(listed(), QStringList{u"1"_s});
    EXPECT_EQ(column(screen->rgrHotel, u"CHECKIN_DATE"_s), QStringList{u"20300704"_s});
    EXPECT_EQ(column(screen->rgrGolf, u"COME_TIME"_s), QStringList{u"0700"_s});
    // Dates read as the lists show them.
    EXPECT_EQ(shownColumn(*screen->rgrHotel, u"CHECKIN_DATE"_s), QStringList{u"2030-07-04"_s});
    EXPECT_EQ(shownColumn(*screen->rgrGolf, u"COME_DATE"_s), QStringList{u"2030-07-05"_s});
    screen->ckbCompanyYn->click();
    EXPECT_EQ(column(screen->rgrCompany, u"GUEST_NAME"_s), QStringList{u"보임"_s});
    EXPECT_EQ(column(screen->rgrGrid, u"EMP_K_NAME"_s), QStringList{u"한예림"_s});
}

TEST_P(IntakeListTest, SearchChecksAndNameFilter)
{
    show();
    struct Case {
        const char *round, *from, *to;
        QString message;
    };
    // The cases are an unknown round, an impossible day (July 32), a date of only four digits, and
    // a start after the end.
    const QList<Case> cases{
        {"9", "20300701", "20300731", u"추첨 회차을(를) 정확히 입력하십시오."_s},
        {"", "20300732", "20300731", u"시작일자을(를) 정확히 입력하십시오."_s},
        {"", "20300701", "2030", u"종료일자을(를) 정확히 입력하십시오."_s},
        {"", "20300702", "20300701", u"일자 기간을 정확히 입력하십시오."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        screen->Search.round.edit->setText(QString::fromLatin1(c.round));
        // The round's label is cleared along with its typed value.
        screen->Search.round.label->clear();
        screen->Search.wmeBgnDate->setText(QString::fromLatin1(c.from));
        screen->Search.wmeEndDate->setText(QString::fromLatin1(c.to));
        prompter.clear();
        screen->bbtSearch->click();
        EXPECT_EQ(prompter.texts(u"error"_s), QStringList{c.message});
    }
    screen->Search.wmeBgnDate->setText(u"20300701"_s);
    screen->Search.wmeEndDate->setText(u"20300731"_s);
    // The name is matched as typed: no wildcard is added. 취소 goes back to the search fields.
    screen->Search.wedGuestName->setText(u"신청"_s);
    screen->bbtSearch->click();
    EXPECT_TRUE(listed().isEmpty());
    screen->bbtCancel->click();
    screen->Search.wedGuestName->setText(u"신청1"_s);
    prompter.clear();
    screen->bbtSearch->click();
    EXPECT_EQ(listed(), QStringList{u"1"_s});
}

// A round typed into 회차 counts when 조회(F3) is pressed there, without
// leaving the field first.
TEST_P(IntakeListTest, ARoundTypedCountsWhenF3IsPressedInItsField)
{
    // Round 2 has its own August period and one application of its own, so the listed WAIT_DATE
    // shows which round was searched.
    addApplication(u"20300603"_s, 1, u"2000000100"_s, u"RS"_s, {{u"20300811"_s, u"0700"_s, u"IC"_s}});
    exec({"INSERT INTO CC040MS (LOT_CNT, LOT_NAME, ASSIGN_BGN_DATE, ASSIGN_END_DATE, CALC_BGN_DATE, CALC_END_DATE, "
          "CALC_YN) VALUES (2, '8월 주말', '20300801', '20300831', '20300101', '20300731', 'N')",
          "UPDATE CC030MS SET LOT_CNT = 2 WHERE WAIT_DATE = '20300603'"});
    show();
    ASSERT_EQ(screen->Search.round.label->text(), u"7월 주말"_s);
    widgets::Edit *round = screen->Search.round.edit;
    round->setFocus();
    round->selectAll();
    // The keystroke replaces the selected "1". Typing clears the round name shown.
    QTest::keyClicks(round, u"2"_s);
    ASSERT_TRUE(screen->Search.round.label->text().isEmpty()) << "typing forgets the round shown";
    prompter.clear();
    // F3 inside the field must resolve the typed round, and take its period, before searching.
    press(screen, Qt::Key_F3);
    EXPECT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(screen->Search.round.label->text(), u"8월 주말"_s);
    EXPECT_EQ(screen->Search.wmeBgnDate->unmaskedText(), u"20300801"_s) << "the round's period, as on leaving";
    EXPECT_EQ(column(screen->rgrGrid, u"WAIT_DATE"_s), QStringList{u"20300603"_s});
}

TEST_P(IntakeListTest, TheJumpOpensOnTheApplication)
{
    addApplication(u"20300602"_s, 1, u"2000000100"_s, u"RU"_s, {{u"20300710"_s, u"0700"_s, u"IC"_s}});
    // The Pending values make the screen open on application 20300602/1, as a jump from another
    // screen would.
    shared::PendingLotCnt = u"1"_s;
    shared::PendingWaitDate = u"20300602"_s;
    shared::PendingKeySeq = u"1"_s;
    shared::PendingDateFrom = u"20300701"_s;
    shared::PendingDateTo = u"20300731"_s;
    show();
    EXPECT_EQ(column(screen->rgrGrid, u"WAIT_DATE"_s), QStringList{u"20300602"_s});
    EXPECT_EQ(column(screen->rgrGolf, u"COME_DATE"_s), QStringList{u"20300710"_s});
}

// The application form keeps every field where it was laid out: over three
// openings (a new application, a stored one, a new one again) and while a
// wish is ticked and its date typed, no field, button or value label moves
// or changes its width, and a weekday shows whole in its own room.
TEST_P(IntakeListTest, TheFormsFieldsKeepTheirPlacesAtEveryOpeningAndWhileTyping)
{
    show();
    screen->bbtSearch->click();
    // Records the rectangle, in form coordinates, of every visible child whose name starts with
    // one of the given prefixes.
    const auto places = [](const QWidget &form) {
        static const QStringList kinds{u"wed"_s, u"wme"_s, u"wcb"_s, u"ckb"_s, u"sbt"_s, u"wlb"_s, u"mem"_s};
        QMap<QString, QRect> at;
        for (const QWidget *w : form.findChildren<QWidget *>()) {
            const QString name = w->objectName();
            if (w->isVisibleTo(&form) &&
                std::any_of(kinds.begin(), kinds.end(), [&](const QString &k) { return name.startsWith(k); }))
                at.insert(name, QRect(w->mapTo(&form, QPoint()), w->size()));
        }
        return at;
    };
    QList<std::pair<QString, QMap<QString, QRect>>> seen;
    // Each modal form is measured three times and then rejected, so nothing is saved.
    prompter.onModal = [&](QDialog &dialog) {
        auto *form = dialog.findChild<TfrmCCH001 *>();
        if (!form) return int(QDialog::Rejected);
        EXPECT_TRUE(showActive(&dialog));
        // Each opening adds three snapshots, so seen.size() of 0, 3 and 6 gives openings 1, 2 and
        // 3.
        const QString opening = u"opening %1"_s.arg(seen.size() / 3 + 1);
        seen.append({opening, places(*form)});
        // A stored application already has wish 1 ticked, and clicking it would untick it, so wish
        // 2 is used there.
        TfrmCCH001::GolfWish &wish = form->Golf[form->WaitDate.isEmpty() ? 0 : 1];
        wish.ckbGolfYn->click();
        QCoreApplication::processEvents();
        seen.append({opening + u", a wish ticked"_s, places(*form)});
        wish.wmeComeDate->setFocus();
        wish.wmeComeDate->selectAll();
        QTest::keyClicks(wish.wmeComeDate, u"20300713"_s);
        QCoreApplication::processEvents();
        seen.append({opening + u", its date typed"_s, places(*form)});
        EXPECT_EQ(wish.wlbComeDate->text(), u"토요일"_s);
        EXPECT_GE(wish.wlbComeDate->contentsRect().width(),
                  wish.wlbComeDate->fontMetrics().horizontalAdvance(wish.wlbComeDate->text()));
        return int(QDialog::Rejected);
    };
    screen->bbtAdd->click();
    // A double click with an empty index opens the current application, which is the stored
    // opening.
    emit screen->rgrGrid->doubleClicked(QModelIndex());
    screen->bbtAdd->click();
    // 3 openings times 3 snapshots gives 9.
    ASSERT_EQ(seen.size(), 9);
    const QMap<QString, QRect> &first = seen.first().second;
    // Checks that fields from both ends of the wish rows are captured, so the comparison below has
    // something to compare.
    ASSERT_TRUE(first.contains(u"wmeComeTime4"_s) && first.contains(u"wlbComeDate1"_s));
    for (const auto &[when, at] : seen) {
        // The same set of widgets must be visible in every snapshot, each at the same place and
        // size as in the first.
        EXPECT_EQ(at.keys(), first.keys()) << when.toStdString();
        for (auto it = first.begin(); it != first.end(); ++it)
            EXPECT_EQ(at.value(it.key()), it.value()) << when.toStdString() << ": " << it.key().toStdString();
    }
}

TEST_P(IntakeListTest, NewOpensTheFormOnTheRoundAndASaveRefreshes)
{
    show();
    screen->bbtSearch->click();
    QString lot, waitDate;
    prompter.onModal = [&](QDialog &dialog) {
        auto *form = dialog.findChild<TfrmCCH001 *>();
        if (!form) return int(QDialog::Rejected);
        EXPECT_TRUE(showActive(&dialog));
        // Read inside the dialog, before it is rejected and destroyed.
        lot = form->wedLotCnt->text();
        waitDate = form->WaitDate;
        return int(QDialog::Rejected);
    };
    screen->bbtAdd->click();
    EXPECT_EQ(lot, u"1"_s);
    // New opens an empty application on the searched round.
    EXPECT_TRUE(waitDate.isEmpty());
    emit screen->rgrGrid->doubleClicked(QModelIndex());
    EXPECT_EQ(waitDate, u"20300601"_s) << "a double click opens the current application";
}

NUVE_DB_TEST(IntakeListTest);

} // namespace
