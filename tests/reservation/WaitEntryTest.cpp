#include "reservation/EntryHotel.h"
#include "tests/support/GolfFixture.h"

#include "reservation/EntryHotel.h"
namespace
#include "reservation/EntryHotel.h"
{
#include "reservation/EntryHotel.h"

#include "reservation/EntryHotel.h"
class WaitEntryTest : public GolfFixture
#include "reservation/EntryHotel.h"
{
#include "reservation/EntryHotel.h"
protected:
#include "reservation/EntryHotel.h"
    // The golf "&Wait" sub-page with a play date and the waiting guest.
#include "reservation/EntryHotel.h"
    void fillGolfWait(TfrmCAI010 &s, const QString &time)
#include "reservation/EntryHotel.h"
    {
#include "reservation/EntryHotel.h"
        s.golf->wmeComeDate->setText(date(6));
#include "reservation/EntryHotel.h"
        s.golf->wmeComeTime->setText(time);
#include "reservation/EntryHotel.h"
        s.golf->pgcGolf->setCurrentWidget(s.golf->tstWaitG);
#include "reservation/EntryHotel.h"
        s.golf->wedGuestNameGW->setText(QStringLiteral("윤서아"));
#include "reservation/EntryHotel.h"
        s.golf->wmeGuestTelNoGW->setText(QStringLiteral("031-555-1234"));
#include "reservation/EntryHotel.h"
        s.golf->wedAcceptNameGW->setText(QStringLiteral("윤서아"));
#include "reservation/EntryHotel.h"
        s.golf->wmeAcceptTelNoGW->setText(QStringLiteral("031-555-1234"));
#include "reservation/EntryHotel.h"
    }
#include "reservation/EntryHotel.h"
};
#include "reservation/EntryHotel.h"

#include "reservation/EntryHotel.h"
// A golf wait without a tee time is registered with an empty time; the page
#include "reservation/EntryHotel.h"
// goes back to the tee sheet and the screen's booking state stays.
#include "reservation/EntryHotel.h"
TEST_P(WaitEntryTest, GolfWaitWithoutTimeIsRegistered)
#include "reservation/EntryHotel.h"
{
#include "reservation/EntryHotel.h"
    auto s = open();
#include "reservation/EntryHotel.h"
    searchMember(*s);
#include "reservation/EntryHotel.h"
    s->golf->memRemarksGW->setPlainText(QStringLiteral("오전 희망"));
#include "reservation/EntryHotel.h"
    fillGolfWait(*s, QString());
#include "reservation/EntryHotel.h"
    EXPECT_EQ(s->golf->memRemarksGW->toPlainText(), QStringLiteral("오전 희망")) << "entering keeps the remark";
#include "reservation/EntryHotel.h"
    prompter.answers = {true};
#include "reservation/EntryHotel.h"
    keyOn(s->golf->wedGuestNameGW, Qt::Key_F2);
#include "reservation/EntryHotel.h"
    EXPECT_EQ(prompter.texts(QStringLiteral("question")), QStringList{QStringLiteral("골프 대기등록을 하시겠습니까?")});
#include "reservation/EntryHotel.h"
    EXPECT_EQ(prompter.texts(QStringLiteral("info")),
#include "reservation/EntryHotel.h"
              QStringList{QStringLiteral(" 해당 고객을 대기자 등록하였습니다.")});
#include "reservation/EntryHotel.h"
    EXPECT_EQ(s->golf->pgcGolf->currentWidget(), s->golf->tstTeeOff);
#include "reservation/EntryHotel.h"
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE || '|' || COALESCE(COME_TIME, '') || '|' || COME_DATE || '|' "
#include "reservation/EntryHotel.h"
                                    "|| MEMBER_NO || '|' || REMARKS FROM CC020MS")),
#include "reservation/EntryHotel.h"
              QStringLiteral("RW||") + date(6) + QStringLiteral("|0012345600|오전 희망"));
#include "reservation/EntryHotel.h"
    EXPECT_EQ(s->state.GolfEditStatus, QStringLiteral("2"));
#include "reservation/EntryHotel.h"
    EXPECT_TRUE(s->state.GolfRsvNo.isEmpty());
#include "reservation/EntryHotel.h"
}
#include "reservation/EntryHotel.h"

#include "reservation/EntryHotel.h"
// Refusals of the golf wait, in order, each with its field focused.
#include "reservation/EntryHotel.h"
TEST_P(WaitEntryTest, GolfWaitRefusals)
#include "reservation/EntryHotel.h"
{
#include "reservation/EntryHotel.h"
    auto s = open();
#include "reservation/EntryHotel.h"
    searchMember(*s);
#include "reservation/EntryHotel.h"
    const struct {
#include "reservation/EntryHotel.h"
        const char *time, *idNo, *guestTel, *message;
#include "reservation/EntryHotel.h"
    } cases[] = {
#include "reservation/EntryHotel.h"
        {"2561", "", "031-555-1234", "내장시간을(를) 정확히 입력하십시오."},
#include "reservation/EntryHotel.h"
        {"", "1234", "031-555-1234", "주민번호을(를) 정확히 입력하십시오."},
#include "reservation/EntryHotel.h"
        {"", "800101-1234567", "031-555-1234", "주민번호을(를) 정확히 입력하십시오."},
#include "reservation/EntryHotel.h"
        {"", "", "", "내장객연락처을(를) 정확히 입력하십시오."},
#include "reservation/EntryHotel.h"
    };
#include "reservation/EntryHotel.h"
    for (const auto &c : cases) {
#include "reservation/EntryHotel.h"
        fillGolfWait(*s, QString::fromLatin1(c.time));
#include "reservation/EntryHotel.h"
        s->golf->wmeGuestIdNoGW->setText(QString::fromLatin1(c.idNo));
#include "reservation/EntryHotel.h"
        s->golf->wmeGuestTelNoGW->setText(QString::fromLatin1(c.guestTel));
#include "reservation/EntryHotel.h"
        prompter.clear();
#include "reservation/EntryHotel.h"
        keyOn(s->golf->wedGuestNameGW, Qt::Key_F2);
#include "reservation/EntryHotel.h"
        EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(c.message)}) << c.idNo;
#include "reservation/EntryHotel.h"
        s->golf->pgcGolf->setCurrentWidget(s->golf->tstTeeOff);
#include "reservation/EntryHotel.h"
    }
#include "reservation/EntryHotel.h"
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CC020MS")), QStringLiteral("0"));
#include "reservation/EntryHotel.h"

#include "reservation/EntryHotel.h"
    // F2 on the golf page with another sub-page shown registers nothing.
#include "reservation/EntryHotel.h"
    fillGolfWait(*s, QStringLiteral("0700"));
#include "reservation/EntryHotel.h"
    s->golf->pgcGolf->setCurrentWidget(s->golf->tstTeeOff);
#include "reservation/EntryHotel.h"
    prompter.clear();
#include "reservation/EntryHotel.h"
    prompter.answers = {true};
#include "reservation/EntryHotel.h"
    keyOn(s->golf->wmeComeDate, Qt::Key_F2);
#include "reservation/EntryHotel.h"
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.last().toStdString();
#include "reservation/EntryHotel.h"
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CC020MS")), QStringLiteral("0"));
#include "reservation/EntryHotel.h"
}
#include "reservation/EntryHotel.h"

#include "reservation/EntryHotel.h"
// Entering the golf wait empties its six fields; leaving the guest name
#include "reservation/EntryHotel.h"
// fills an empty applicant name.
#include "reservation/EntryHotel.h"
TEST_P(WaitEntryTest, EnteringTheGolfWaitEmptiesItsFields)
#include "reservation/EntryHotel.h"
{
#include "reservation/EntryHotel.h"
    auto s = open();
#include "reservation/EntryHotel.h"
    searchMember(*s);
#include "reservation/EntryHotel.h"
    fillGolfWait(*s, QString());
#include "reservation/EntryHotel.h"
    s->golf->wmeGuestIdNoGW->setText(QStringLiteral("8001011234567"));
#include "reservation/EntryHotel.h"
    s->golf->pgcGolf->setCurrentWidget(s->golf->tstTeeOff);
#include "reservation/EntryHotel.h"
    s->golf->pgcGolf->setCurrentWidget(s->golf->tstWaitG);
#include "reservation/EntryHotel.h"
    for (widgets::Edit *e : {s->golf->wedGuestNameGW, s->golf->wmeGuestIdNoGW, s->golf->wmeMobileNoGW,
#include "reservation/EntryHotel.h"
                             s->golf->wmeGuestTelNoGW, s->golf->wedAcceptNameGW, s->golf->wmeAcceptTelNoGW})
#include "reservation/EntryHotel.h"
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
#include "reservation/EntryHotel.h"
    EXPECT_TRUE(s->golf->wedGuestNameGW->hasFocus());
#include "reservation/EntryHotel.h"
    QTest::keyClicks(s->golf->wedGuestNameGW, QStringLiteral("Kim"));
#include "reservation/EntryHotel.h"
    QTest::keyClick(s->golf->wedGuestNameGW, Qt::Key_Tab);
#include "reservation/EntryHotel.h"
    EXPECT_EQ(s->golf->wedAcceptNameGW->text(), QStringLiteral("Kim"));
#include "reservation/EntryHotel.h"
}
#include "reservation/EntryHotel.h"

#include "reservation/EntryHotel.h"
// The hotel wait takes the stay conditions of the page and needs no mobile.
#include "reservation/EntryHotel.h"
TEST_P(WaitEntryTest, HotelWaitRegistersWithoutMobile)
#include "reservation/EntryHotel.h"
{
#include "reservation/EntryHotel.h"
    auto s = open();
#include "reservation/EntryHotel.h"
    searchMember(*s);
#include "reservation/EntryHotel.h"
    s->pgcMain->setCurrentWidget(s->tstHotel);
#include "reservation/EntryHotel.h"
    s->hotel->pgcHotel->setCurrentWidget(s->hotel->tstWait);
#include "reservation/EntryHotel.h"
    ASSERT_TRUE(s->hotel->bbtWSave->isEnabled());
#include "reservation/EntryHotel.h"
    s->hotel->wedGuestNameW->setText(QStringLiteral("한가람"));
#include "reservation/EntryHotel.h"
    s->hotel->wmeGuestTelNoW->setText(QStringLiteral("02-555-1234"));
#include "reservation/EntryHotel.h"
    s->hotel->wedAcceptNameW->setText(QStringLiteral("한가람"));
#include "reservation/EntryHotel.h"
    s->hotel->wmeAcceptTelNoW->setText(QStringLiteral("02-555-1234"));
#include "reservation/EntryHotel.h"
    prompter.answers = {true};
#include "reservation/EntryHotel.h"
    s->hotel->bbtWSave->click();
#include "reservation/EntryHotel.h"
    EXPECT_EQ(prompter.texts(QStringLiteral("info")),
#include "reservation/EntryHotel.h"
              QStringList{QStringLiteral(" 해당 고객을 대기자 등록하였습니다.")});
#include "reservation/EntryHotel.h"
    EXPECT_EQ(s->hotel->pgcHotel->currentWidget(), s->hotel->tstForeCast);
#include "reservation/EntryHotel.h"
    EXPECT_EQ(scalar(QStringLiteral("SELECT GUEST_NAME || '|' || NIGHTS || '|' || COALESCE(MOBILE_NO, '') FROM "
#include "reservation/EntryHotel.h"
                                    "CC010MS")),
#include "reservation/EntryHotel.h"
              QStringLiteral("한가람|1|"));
#include "reservation/EntryHotel.h"
    EXPECT_TRUE(scalar(QStringLiteral("SELECT ACCEPT_TEL_NO FROM CC010MS")).startsWith(QLatin1String("ENX:")));
#include "reservation/EntryHotel.h"
    EXPECT_EQ(scalar(QStringLiteral("SELECT FN_ZA010MS_04(GUEST_TEL_NO) || '|' || FN_ZA010MS_04(ACCEPT_TEL_NO) "
#include "reservation/EntryHotel.h"
                                    "FROM CC010MS")),
#include "reservation/EntryHotel.h"
              QStringLiteral("02-555-1234|02-555-1234"));
#include "reservation/EntryHotel.h"
}
#include "reservation/EntryHotel.h"

#include "reservation/EntryHotel.h"
// Two workstations adding golf waits for the same day at once: every add
#include "reservation/EntryHotel.h"
// is registered under a sequence of its own.
#include "reservation/EntryHotel.h"
TEST_P(WaitEntryTest, ConcurrentGolfWaitsTakeDistinctSequences)
#include "reservation/EntryHotel.h"
{
#include "reservation/EntryHotel.h"
    constexpr int PerWorkstation = 5;
#include "reservation/EntryHotel.h"
    std::mutex guard;
#include "reservation/EntryHotel.h"
    QList<qint64> seqs;
#include "reservation/EntryHotel.h"
    const QStringList errors = together(2, [&](db::Database &conn, int w) {
#include "reservation/EntryHotel.h"
        db::StoredProc p(conn, QStringLiteral("PR_CCI020_01"));
#include "reservation/EntryHotel.h"
        for (int i = 0; i < PerWorkstation; ++i) {
#include "reservation/EntryHotel.h"
            p.clearParams();
#include "reservation/EntryHotel.h"
            for (const auto &[name, value] : {std::pair{"ACOME_DATE", date(8)},
#include "reservation/EntryHotel.h"
                                              {"AGUEST_NAME", QStringLiteral("손님%1-%2").arg(w).arg(i)},
#include "reservation/EntryHotel.h"
                                              {"APERSON_CNT", QStringLiteral("2")},
#include "reservation/EntryHotel.h"
                                              {"AEDITSTATUS", QStringLiteral("2")}})
#include "reservation/EntryHotel.h"
                p.setParam(QString::fromLatin1(name), value);
#include "reservation/EntryHotel.h"
            p.execProc();
#include "reservation/EntryHotel.h"
            std::lock_guard lock(guard);
#include "reservation/EntryHotel.h"
            EXPECT_EQ(p.asString(QStringLiteral("AMSGCODE")), QStringLiteral("0000"));
#include "reservation/EntryHotel.h"
            seqs << p.value(QStringLiteral("AWAIT_SEQ_OUT")).toLongLong();
#include "reservation/EntryHotel.h"
        }
#include "reservation/EntryHotel.h"
    });
#include "reservation/EntryHotel.h"
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
#include "reservation/EntryHotel.h"
    std::sort(seqs.begin(), seqs.end());
#include "reservation/EntryHotel.h"
    QList<qint64> expected;
#include "reservation/EntryHotel.h"
    for (qint64 k = 1; k <= qint64(2) * PerWorkstation; ++k)
#include "reservation/EntryHotel.h"
        expected << k;
#include "reservation/EntryHotel.h"
    EXPECT_EQ(seqs, expected);
#include "reservation/EntryHotel.h"
}
#include "reservation/EntryHotel.h"

#include "reservation/EntryHotel.h"
NUVE_DB_TEST(WaitEntryTest);
#include "reservation/EntryHotel.h"

#include "reservation/EntryHotel.h"
} // namespace
#include "reservation/EntryHotel.h"
