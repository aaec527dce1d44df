/*
 * Drives the reservation screen TfrmCAI010 from GolfFixture through its golf and hotel
 * waiting-list sub-pages, and checks the prompts it raises and the rows it writes to CC020MS and
 * CC010MS. The fixture's prompter records every message by kind and answers questions from its
 * answers list, so a test queues true before a save that asks for confirmation. fillGolfWait is
 * the shared step: it sets the play date and time, switches to the wait sub-page and only then
 * types the guest and applicant fields. The last test calls PR_CCI020_01 directly from two
 * connections at once through together().
 */
#include "reservation/EntryHotel.h"
#include "reservation/EntryTeeSheet.h"
#include "tests/support/GolfFixture.h"
#include "tests/support/NamedControl.h"

namespace
{

// Golf fixture plus one helper that puts the screen's golf page into a state ready for a wait
// registration.
class WaitEntryTest : public GolfFixture
{
protected:
    // The golf "&Wait" sub-page with a play date and the waiting guest.
    void fillGolfWait(TfrmCAI010 &s, const QString &time)
    {
        named<widgets::MaskEdit>(s, "wmeComeDate")->setText(date(6));
        named<widgets::MaskEdit>(s, "wmeComeTime")->setText(time);
        // Switching to the wait sub-page empties its six guest and applicant fields, so those are
        // filled only after this line. The date and time set above survive the switch, as the
        // stored COME_DATE and the refused time 2561 show.
        named<QTabWidget>(s, "pgcGolf")->setCurrentWidget(named(s, "tstWaitG"));
        named<widgets::Edit>(s, "wedGuestNameGW")->setText(QStringLiteral("윤서아"));
        named<widgets::Edit>(s, "wmeGuestTelNoGW")->setText(QStringLiteral("031-555-1234"));
        named<widgets::Edit>(s, "wedAcceptNameGW")->setText(QStringLiteral("윤서아"));
        named<widgets::Edit>(s, "wmeAcceptTelNoGW")->setText(QStringLiteral("031-555-1234"));
    }
};

// A golf wait without a tee time is registered with an empty time; the page
// goes back to the tee sheet and the screen's booking state stays.
TEST_P(WaitEntryTest, GolfWaitWithoutTimeIsRegistered)
{
    auto s = open();
    searchMember(*s);
    // Written before fillGolfWait, so the check below shows that entering the wait sub-page leaves
    // the remark alone.
    named<widgets::Memo>(*s, "memRemarksGW")->setPlainText(QStringLiteral("오전 희망"));
    fillGolfWait(*s, QString());
    EXPECT_EQ(named<widgets::Memo>(*s, "memRemarksGW")->toPlainText(), QStringLiteral("오전 희망"))
        << "entering keeps the remark";
    // The one queued answer accepts the confirmation question that F2 asks before registering.
    prompter.answers = {true};
    // F2 pressed in a field of the golf wait sub-page starts the registration.
    keyOn(named<widgets::Edit>(*s, "wedGuestNameGW"), Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("question")), QStringList{QStringLiteral("골프 대기등록을 하시겠습니까?")});
    EXPECT_EQ(prompter.texts(QStringLiteral("info")),
              QStringList{QStringLiteral(" 해당 고객을 대기자 등록하였습니다.")});
    EXPECT_EQ(named<QTabWidget>(*s, "pgcGolf")->currentWidget(), named(*s, "tstTeeOff"));
    // COALESCE turns the missing tee time into an empty field, so a registration without a time
    // reads RW, two bars, then the date, the member number and the remark.
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE || '|' || COALESCE(COME_TIME, '') || '|' || COME_DATE || '|' "
                                    "|| MEMBER_NO || '|' || REMARKS FROM CC020MS")),
              QStringLiteral("RW||") + date(6) + QStringLiteral("|0012345600|오전 희망"));
    // Registering a wait does not put the screen into editing a booking: the status stays New and
    // no reservation number is taken.
    EXPECT_EQ(s->state.GolfEditStatus, reservation::EditStatus::New);
    EXPECT_TRUE(s->state.GolfRsvNo.isEmpty());
}

// Refusals of the golf wait, in order, each with its field focused.
TEST_P(WaitEntryTest, GolfWaitRefusals)
{
    auto s = open();
    searchMember(*s);
    // Each case breaks exactly one field and leaves the rest at the valid values fillGolfWait
    // sets: a time of 2561, two identity numbers the screen refuses, and an empty guest telephone.
    const struct {
        const char *time, *idNo, *guestTel, *message;
    } cases[] = {
        {"2561", "", "031-555-1234", "내장시간을(를) 정확히 입력하십시오."},
        {"", "1234", "031-555-1234", "주민번호을(를) 정확히 입력하십시오."},
        {"", "800101-1234567", "031-555-1234", "주민번호을(를) 정확히 입력하십시오."},
        {"", "", "", "내장객연락처을(를) 정확히 입력하십시오."},
    };
    for (const auto &c : cases) {
        // Each pass re-enters the wait sub-page, which empties the identity and telephone fields,
        // so they are set after it.
        fillGolfWait(*s, QString::fromLatin1(c.time));
        named<widgets::Edit>(*s, "wmeGuestIdNoGW")->setText(QString::fromLatin1(c.idNo));
        named<widgets::Edit>(*s, "wmeGuestTelNoGW")->setText(QString::fromLatin1(c.guestTel));
        // Clears the previous case's message, so texts() holds only this attempt's messages.
        prompter.clear();
        keyOn(named<widgets::Edit>(*s, "wedGuestNameGW"), Qt::Key_F2);
        // Exactly one message and no confirmation question, because the refusal comes before the
        // question is asked.
        EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(c.message)}) << c.idNo;
        // Leaves the wait sub-page, so the next fillGolfWait really switches to it and empties its
        // fields again.
        named<QTabWidget>(*s, "pgcGolf")->setCurrentWidget(named(*s, "tstTeeOff"));
    }
    // None of the four refusals wrote a row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CC020MS")), QStringLiteral("0"));

    // F2 on the golf page with another sub-page shown registers nothing.
    fillGolfWait(*s, QStringLiteral("0700"));
    // The fields are valid, but the tee sheet is the sub-page shown, so F2 must do nothing.
    named<QTabWidget>(*s, "pgcGolf")->setCurrentWidget(named(*s, "tstTeeOff"));
    prompter.clear();
    // A yes is queued so that, had a question been asked, it would have been accepted and would
    // show up both as a prompt and as a row.
    prompter.answers = {true};
    keyOn(named<widgets::MaskEdit>(*s, "wmeComeDate"), Qt::Key_F2);
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CC020MS")), QStringLiteral("0"));
}

// Entering the golf wait empties its six fields; leaving the guest name
// fills an empty applicant name.
TEST_P(WaitEntryTest, EnteringTheGolfWaitEmptiesItsFields)
{
    auto s = open();
    searchMember(*s);
    fillGolfWait(*s, QString());
    // An identity number joins the five fields fillGolfWait filled, so all six are non-empty
    // before the page is left and re-entered.
    named<widgets::Edit>(*s, "wmeGuestIdNoGW")->setText(QStringLiteral("8001011234567"));
    named<QTabWidget>(*s, "pgcGolf")->setCurrentWidget(named(*s, "tstTeeOff"));
    named<QTabWidget>(*s, "pgcGolf")->setCurrentWidget(named(*s, "tstWaitG"));
    for (widgets::Edit *e : {named<widgets::Edit>(*s, "wedGuestNameGW"), named<widgets::Edit>(*s, "wmeGuestIdNoGW"),
                             named<widgets::Edit>(*s, "wmeMobileNoGW"), named<widgets::Edit>(*s, "wmeGuestTelNoGW"),
                             named<widgets::Edit>(*s, "wedAcceptNameGW"), named<widgets::Edit>(*s, "wmeAcceptTelNoGW")})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    // Entering the sub-page also puts the focus on the guest name.
    EXPECT_TRUE(named<widgets::Edit>(*s, "wedGuestNameGW")->hasFocus());
    // Latin letters are used because key clicks cannot carry Hangul; the Tab then leaves the field
    // the way a clerk would.
    QTest::keyClicks(named<widgets::Edit>(*s, "wedGuestNameGW"), QStringLiteral("Kim"));
    QTest::keyClick(named<widgets::Edit>(*s, "wedGuestNameGW"), Qt::Key_Tab);
    // The applicant name was emptied on entering, so leaving the guest name copies Kim into it.
    EXPECT_EQ(named<widgets::Edit>(*s, "wedAcceptNameGW")->text(), QStringLiteral("Kim"));
}

// The hotel wait takes the stay conditions of the page and needs no mobile.
TEST_P(WaitEntryTest, HotelWaitRegistersWithoutMobile)
{
    auto s = open();
    searchMember(*s);
    s->pgcMain->setCurrentWidget(s->tstHotel);
    named<QTabWidget>(*s, "pgcHotel")->setCurrentWidget(named(*s, "tstWait"));
    // A disabled button ignores click(), so the test stops here instead of reporting a missing
    // row.
    ASSERT_TRUE(named<QPushButton>(*s, "bbtWSave")->isEnabled());
    // Only names and telephones are entered; no mobile number is given.
    named<widgets::Edit>(*s, "wedGuestNameW")->setText(QStringLiteral("한가람"));
    named<widgets::Edit>(*s, "wmeGuestTelNoW")->setText(QStringLiteral("02-555-1234"));
    named<widgets::Edit>(*s, "wedAcceptNameW")->setText(QStringLiteral("한가람"));
    named<widgets::Edit>(*s, "wmeAcceptTelNoW")->setText(QStringLiteral("02-555-1234"));
    prompter.answers = {true};
    named<QPushButton>(*s, "bbtWSave")->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("info")),
              QStringList{QStringLiteral(" 해당 고객을 대기자 등록하였습니다.")});
    EXPECT_EQ(named<QTabWidget>(*s, "pgcHotel")->currentWidget(), named(*s, "tstForeCast"));
    // NIGHTS comes out as 1 from the stay conditions already on the page, and MOBILE_NO is empty
    // or null, which COALESCE shows as empty.
    EXPECT_EQ(scalar(QStringLiteral("SELECT GUEST_NAME || '|' || NIGHTS || '|' || COALESCE(MOBILE_NO, '') FROM "
                                    "CC010MS")),
              QStringLiteral("한가람|1|"));
    // The applicant telephone is stored not as typed but with an ENX: prefix; the database
    // function FN_ZA010MS_04 gives both stored telephones back as they were typed.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT ACCEPT_TEL_NO FROM CC010MS")).startsWith(QLatin1String("ENX:")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT FN_ZA010MS_04(GUEST_TEL_NO) || '|' || FN_ZA010MS_04(ACCEPT_TEL_NO) "
                                    "FROM CC010MS")),
              QStringLiteral("02-555-1234|02-555-1234"));
}

// Two workstations adding golf waits for the same day at once: every add
// is registered under a sequence of its own.
TEST_P(WaitEntryTest, ConcurrentGolfWaitsTakeDistinctSequences)
{
    constexpr int PerWorkstation = 5;
    std::mutex guard;
    QList<qint64> seqs;
    // together(2, ...) runs the body on two connections at once, with w as the workstation's
    // index, and returns the errors they raised.
    const QStringList errors = together(2, [&](db::Database &conn, int w) {
        db::StoredProc p(conn, QStringLiteral("PR_CCI020_01"));
        for (int i = 0; i < PerWorkstation; ++i) {
            // Parameters are cleared before each call, so no value from the previous call carries
            // over.
            p.clearParams();
            for (const auto &[name, value] : {std::pair{"ACOME_DATE", date(8)},
                                              {"AGUEST_NAME", QStringLiteral("손님%1-%2").arg(w).arg(i)},
                                              {"APERSON_CNT", QStringLiteral("2")},
                                              {"AEDITSTATUS", QStringLiteral("2")}})
                p.setParam(QString::fromLatin1(name), value);
            p.execProc();
            // seqs and the gtest expectations are shared by both threads, so each call's results
            // are recorded under the lock.
            std::lock_guard lock(guard);
            EXPECT_EQ(p.asString(QStringLiteral("AMSGCODE")), QStringLiteral("0000"));
            seqs << p.value(QStringLiteral("AWAIT_SEQ_OUT")).toLongLong();
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // Once sorted, the ten sequences (2 workstations × 5 calls) must be exactly 1 to 10: a repeat
    // or a gap means two adds collided or one was lost. This holds only if the date(8) day had no
    // golf waits before.
    std::sort(seqs.begin(), seqs.end());
    QList<qint64> expected;
    for (qint64 k = 1; k <= qint64(2) * PerWorkstation; ++k)
        expected << k;
    EXPECT_EQ(seqs, expected);
}

// Instantiates the parameterized tests of the suite.
NUVE_DB_TEST(WaitEntryTest);

} // namespace
