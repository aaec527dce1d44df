#include "tests/reservation/GolfFixture.h"

#include <QAction>
#include <QMenu>

namespace
{

class GolfBookingTest : public GolfFixture
{
protected:
    QString slotStatus(const QString &day, const QString &time, const QString &course = QStringLiteral("IC"))
    {
        return scalar(QStringLiteral("SELECT STATUS_CODE FROM CX032MS WHERE USE_DATE = '%1' AND TEE_TIME = '%2' "
                                     "AND COURSE_CODE = '%3'")
                          .arg(day, time, course));
    }

    // Checks the play conditions and fills what the save needs.
    void checkAndFill(TfrmCAI010 &s)
    {
        keyOn(s.wmeComeDate, Qt::Key_F4);
        s.wmeMobileNoG->setText(QStringLiteral("010-1234-5678"));
        s.wedAcceptNameG->setText(QStringLiteral("나누리"));
        s.wedAcceptTelNoG->setText(QStringLiteral("010-1234-5678"));
    }

    // The tee sheet's row and slot column of a part-1 IC tee time.
    static int rowOf(const widgets::Grid *g, const QString &time)
    {
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->text(r, 2) == time) return r;
        return -1;
    }
};

// The client check refuses in its order, before the server is asked.
TEST_P(GolfBookingTest, CheckRefusesCountsAndDatesBeforeTheServer)
{
    auto s = open();
    searchMember(*s);
    const struct {
        int day;
        const char *time, *persons, *message, *focus;
    } cases[] = {
        {1, "0700", "5", "최대인원은 4명입니다.", "wedPersonCnt"},
        {1, "0700", "0", "인원을(를) 정확히 입력하십시오.", "wedPersonCnt"},
        {1, "0700", "x", "인원을(를) 정확히 입력하십시오.", "wedPersonCnt"},
        {-1, "0700", "1", "이전 일자는 입력할 수 없습니다.", "wmeComeDate"},
        {1, "2599", "1", "내장시간을(를) 정확히 입력하십시오.", "wmeComeTime"},
    };
    for (const auto &c : cases) {
        prompter.clear();
        fillSlot(*s, date(c.day), QString::fromLatin1(c.time), QString::fromLatin1(c.persons));
        keyOn(s->wmeComeDate, Qt::Key_F4);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QString::fromUtf8(c.message)}) << c.persons;
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.focus)) << c.message;
        EXPECT_FALSE(ownEnabled(s->panGuestG)) << "a refused check leaves the player panel shut";
    }
    // Today passes the client check and the server's; the date panel locks.
    prompter.clear();
    fillSlot(*s, date(0), QStringLiteral("1650"));
    keyOn(s->wmeComeDate, Qt::Key_F4);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_FALSE(ownEnabled(s->panComeDate));
    EXPECT_TRUE(ownEnabled(s->panGuestG));
    EXPECT_EQ(s->wedGuestNameG->text(), QStringLiteral("나누리")) << "the player defaults to the member";
}

// A checked booking is saved under a new number, takes its slot, shows in
// the list and on the sheet; the same slot is refused to the next booking.
TEST_P(GolfBookingTest, SaveTakesTheSlotAndTheNextBookingOfItIsRefused)
{
    auto s = open();
    searchMember(*s);
    fillSlot(*s, date(2), QStringLiteral("0710"), QStringLiteral("3"));
    checkAndFill(*s);
    prompter.answers = {true};
    keyOn(s->wedAcceptNameG, Qt::Key_F2);

    const QString rsvNo = s->GolfRsvNo;
    ASSERT_EQ(rsvNo.size(), 10) << prompter.texts().join(u'|').toStdString() << " canPress " << s->bbtSaveG->isVisible()
                                << s->bbtSaveG->isEnabled();
    const QString n = QString::number(rsvNo.mid(2).toLongLong());
    EXPECT_EQ(prompter.texts(QStringLiteral("info")),
              QStringList{QStringLiteral("예약번호  [") + n + QStringLiteral("]                 ")});
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("예약번호  [") + n + QStringLiteral("] 로 예약 되었습니다."));
    EXPECT_EQ(s->GolfEditStatus, QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE || PERSON_CNT || MEMBER_NO || COURSE_CODE FROM CA020MS "
                                    "WHERE RSV_NO = '%1'")
                         .arg(rsvNo)),
              QStringLiteral("RR30012345600IC"));
    EXPECT_EQ(slotStatus(date(2), QStringLiteral("0710")), QStringLiteral("RR"));
    for (QWidget *w : {s->panComeDate, s->panGuestG, s->panAcceptG, s->panRsvWayG})
        EXPECT_FALSE(ownEnabled(w)) << w->objectName().toStdString();
    ASSERT_EQ(s->rgrPreRsvG->rowCount(), 1);
    EXPECT_EQ(s->rgrPreRsvG->text(0, QStringLiteral("RSV_NO")), rsvNo);
    EXPECT_EQ(s->rgrPreRsvG->text(0, QStringLiteral("MOBILE_NO")), QStringLiteral("010-1234-5678"));
    EXPECT_GT(s->rgrPreRsvG->text(0, QStringLiteral("USE_AMT")).toLongLong(), 0) << "the green fee of the slot";
    const int row = rowOf(s->rgrTeeOff, QStringLiteral("0710"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(s->rgrTeeOff->text(row, 3), QStringLiteral("나누리"));
    EXPECT_EQ(s->rgrTeeOff->text(row, 6), rsvNo);

    // A second screen on the same slot: the server's check refuses it.
    auto other = open();
    searchMember(*other);
    fillSlot(*other, date(2), QStringLiteral("0710"));
    prompter.clear();
    keyOn(other->wmeComeDate, Qt::Key_F4);
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("예약할 수 없습니다"))) << prompter.last().toStdString();
    EXPECT_TRUE(ownEnabled(other->panComeDate));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS")), QStringLiteral("1"));
}

TEST_P(GolfBookingTest, SaveWithoutAnyChangeOnThePageIsRefused)
{
    auto s = open();
    searchMember(*s);
    fillSlot(*s, date(3), QStringLiteral("0720"));
    checkAndFill(*s);
    s->GolfChanged = false; // as on a screen where nothing of the golf page changed since it was made
    prompter.clear();
    keyOn(s->wedAcceptNameG, Qt::Key_F2);
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("변경된 데이타가 존재하지 않습니다.")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS")), QStringLiteral("0"));
}

// The stand-in: a cancel frees the slot, a change moves the booking and
// frees the old slot, and a booking needs one to four players.
TEST_P(GolfBookingTest, StandInCancelsMovesAndRefuses)
{
    const QString day = date(5);
    const QString first = book(db(), day, QStringLiteral("0600"), QStringLiteral("0012345600"));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(book(db(), day, QStringLiteral("0600"), QStringLiteral("0012345600")).isEmpty()) << "taken slot";

    db::StoredProc p(db(), QStringLiteral("PR_CAI020_01"));
    auto run = [&](const QString &status, const QString &time, const QString &persons) {
        p.clearParams();
        for (const auto &[name, value] : {std::pair{"ARSV_NO", first},
                                          {"ACOME_DATE", day},
                                          {"ACOME_TIME", time},
                                          {"ACOURSE_CODE", QStringLiteral("IC")},
                                          {"APERSON_CNT", persons},
                                          {"AGUEST_NAME", QStringLiteral("한가람")},
                                          {"AEDITSTATUS", status}})
            p.setParam(QString::fromLatin1(name), value);
        p.execProc();
        return p.asString(QStringLiteral("AMSGCODE"));
    };
    EXPECT_EQ(run(QStringLiteral("1"), QStringLiteral("0610"), QStringLiteral("0")), QStringLiteral("2003"));
    EXPECT_EQ(run(QStringLiteral("1"), QStringLiteral("0610"), QStringLiteral("5")), QStringLiteral("2003"));
    EXPECT_EQ(slotStatus(day, QStringLiteral("0610")), QStringLiteral("RP")) << "a refusal writes nothing";
    EXPECT_EQ(run(QStringLiteral("1"), QStringLiteral("0610"), QStringLiteral("2")), QStringLiteral("0000"));
    EXPECT_EQ(slotStatus(day, QStringLiteral("0600")), QStringLiteral("RP"));
    EXPECT_EQ(slotStatus(day, QStringLiteral("0610")), QStringLiteral("RR"));
    EXPECT_EQ(run(QStringLiteral("3"), QStringLiteral("0610"), QStringLiteral("2")), QStringLiteral("0000"));
    EXPECT_EQ(slotStatus(day, QStringLiteral("0610")), QStringLiteral("RP"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CA020MS WHERE RSV_NO = '%1'").arg(first)),
              QStringLiteral("RC"));
    EXPECT_EQ(run(QStringLiteral("3"), QStringLiteral("0610"), QStringLiteral("2")), QStringLiteral("2001"))
        << "a cancelled booking is not cancelled twice";
    EXPECT_FALSE(book(db(), day, QStringLiteral("0610"), QStringLiteral("0012345600")).isEmpty())
        << "the freed slot books again";
}

// A booked slot opened from the sheet is checked again and saved as a
// change: the same number, no second booking.
TEST_P(GolfBookingTest, ReservedSlotOpensItsBookingForChange)
{
    const QString day = date(6);
    const QString rsvNo = book(db(), day, QStringLiteral("0720"), QStringLiteral("0012345600"));
    ASSERT_FALSE(rsvNo.isEmpty());
    auto s = open();
    searchMember(*s);
    s->wmeTeeOffDate->setText(day);
    const int row = rowOf(s->rgrTeeOff, QStringLiteral("0720"));
    ASSERT_GE(row, 0);
    s->rgrTeeOff->setCurrentCell(row, 3);
    keyOn(s->rgrTeeOff, Qt::Key_Space);
    ASSERT_EQ(s->GolfEditStatus, QStringLiteral("1"));
    s->wedPersonCnt->setText(QStringLiteral("2"));
    checkAndFill(*s);
    prompter.clear();
    prompter.answers = {true};
    keyOn(s->wedAcceptNameG, Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList());
    const QString n = QString::number(rsvNo.mid(2).toLongLong());
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("예약번호  [") + n + QStringLiteral("] (을)를 변경하였습니다."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PERSON_CNT FROM CA020MS WHERE RSV_NO = '%1'").arg(rsvNo)),
              QStringLiteral("2"));
    EXPECT_EQ(slotStatus(day, QStringLiteral("0720")), QStringLiteral("RR"));
}

// Two workstations book the same slot at the same moment, twenty times
// over: each time exactly one booking is written.
TEST_P(GolfBookingTest, TwoWorkstationsBookingOneSlotGetOneBooking)
{
    constexpr int Rounds = 20;
    const QString day = date(7);
    for (int round = 0; round < Rounds; ++round) {
        const QString time = QStringLiteral("0600 0610 0620 0630 0640 0650 0700 0710 0720 0730 0740 0750 1100 1110 "
                                            "1120 1130 1140 1150 1200 1210")
                                 .split(u' ')
                                 .at(round);
        std::atomic<int> booked = 0;
        const QStringList errors = together(2, [&](db::Database &conn, int) {
            if (!book(conn, day, time, QStringLiteral("0012345600")).isEmpty()) ++booked;
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_EQ(booked.load(), 1) << time.toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS WHERE COME_DATE = '%1' AND COME_TIME = '%2'")
                             .arg(day, time)),
                  QStringLiteral("1"));
    }
}

// Colours of the slots: the state map for free states, the member and
// charge kinds for booked ones, the prefix rules before the marked members.
TEST_P(GolfBookingTest, SlotColoursFollowStateMemberAndChargeKind)
{
    const QString day = date(9);
    const struct {
        const char *time, *member, *charge, *slotState;
        uint bgr;
    } cases[] = {
        {"0600", "0012345600", "04", "RR", 0x0096C7ED}, // member "00", charge 04
        {"0610", "4177700500", "10", "RR", 0x00FF9DFF}, // "41" wins over the marked member
        {"0620", "7777700100", "10", "PI", 0x003399CC}, // marked member A while in play
        {"0630", "", "02", "RR", 0x008E8EFF},           // no member, charge 02
        {"0640", "0012345600", "22", "RR", 0x00FFFF00}, // charge 22 paints cyan over all
        {"0650", "", "", "RP", 0x00F2F6F6},             // free: the state's colour
        {"0700", "", "", "RB", 0x008080FF},
    };
    for (const auto &c : cases) {
        if (*c.member || *c.charge) {
            ASSERT_FALSE(book(db(), day, QString::fromLatin1(c.time), QString::fromLatin1(c.member),
                              QString::fromLatin1(c.charge))
                             .isEmpty());
        }
        db::Query q(db(), QStringLiteral("UPDATE CX032MS SET STATUS_CODE = :S WHERE USE_DATE = :D AND TEE_TIME = :T "
                                         "AND COURSE_CODE = 'IC'"));
        q.setParam(QStringLiteral("S"), QString::fromLatin1(c.slotState));
        q.setParam(QStringLiteral("D"), day);
        q.setParam(QStringLiteral("T"), QString::fromLatin1(c.time));
        q.execSql();
    }
    exec("UPDATE CA020MS SET STATUS_CODE = 'PI' WHERE COME_TIME = '0620'");
    auto s = open();
    searchMember(*s);
    s->wmeTeeOffDate->setText(day);
    for (const auto &c : cases) {
        const int row = rowOf(s->rgrTeeOff, QString::fromLatin1(c.time));
        ASSERT_GE(row, 0) << c.time;
        const QColor want(int(c.bgr & 0xFF), int((c.bgr >> 8) & 0xFF), int((c.bgr >> 16) & 0xFF));
        EXPECT_EQ(s->rgrTeeOff->cellColour(row, 3), want) << c.time;
    }
}

// The arrows move the sheet a day; the counts follow the day.
TEST_P(GolfBookingTest, ArrowsMoveTheSheetAcrossAMonthsEnd)
{
    const QString lastOfMonth = QDate(today.year() + 1, 1, 31).toString(QStringLiteral("yyyyMMdd"));
    const QString next = QDate(today.year() + 1, 2, 1).toString(QStringLiteral("yyyyMMdd"));
    ASSERT_FALSE(book(db(), next, QStringLiteral("1100"), QStringLiteral("0012345600")).isEmpty());
    auto s = open();
    searchMember(*s);
    s->wmeTeeOffDate->setText(lastOfMonth);
    s->bbtTeeOffRight->click();
    EXPECT_EQ(s->wmeTeeOffDate->unmaskedText(), next);
    EXPECT_EQ(s->rgrTeeOff->text(0, 0), next) << "the sheet of the new day";
    EXPECT_EQ(s->wnlTeeTot->value(), 62);
    EXPECT_EQ(s->wnlRsvTot->value(), 1);
    EXPECT_EQ(s->wnlBu2Ic->value(), 1);
    EXPECT_EQ(s->wnlBu1->value(), 24);
    s->bbtTeeOffLeft->click();
    EXPECT_EQ(s->wmeTeeOffDate->unmaskedText(), lastOfMonth);
    EXPECT_EQ(s->wnlRsvTot->value(), 0);
}

// A reserved slot opens its booking for change (never a new booking under
// its number); a free slot in cancel mode starts a new one; the menu is
// offered on reserved slots only.
TEST_P(GolfBookingTest, SlotDoubleClickAndMenuFollowTheSlot)
{
    const QString day = date(4);
    const QString rsvNo = book(db(), day, QStringLiteral("0630"), QStringLiteral("0012345600"));
    ASSERT_FALSE(rsvNo.isEmpty());
    exec("UPDATE CX032MS SET STATUS_CODE = 'RB', U_EMP_NO = 'D0001' WHERE TEE_TIME = '0640' AND COURSE_CODE = 'OC'");
    auto s = open();
    searchMember(*s);
    s->wmeTeeOffDate->setText(day);
    const int row = rowOf(s->rgrTeeOff, QStringLiteral("0630"));
    ASSERT_GE(row, 0);

    const auto menuShows = [&](int r, int col) {
        s->rgrTeeOff->setCurrentCell(r, col);
        s->popTeeOffPopup();
        return s->popTeeOffKeyUpdate->isVisible() && s->popTeeOffKeyCanCel->isVisible();
    };
    EXPECT_TRUE(menuShows(row, 3));
    EXPECT_FALSE(menuShows(row, 2)) << "the time column";
    EXPECT_FALSE(menuShows(row, 10)) << "the free OC slot";

    ASSERT_EQ(s->GolfEditStatus, QStringLiteral("2"));
    s->rgrTeeOff->setCurrentCell(row, 3);
    keyOn(s->rgrTeeOff, Qt::Key_Space);
    EXPECT_EQ(s->GolfRsvNo, rsvNo);
    EXPECT_EQ(s->GolfEditStatus, QStringLiteral("1"));
    EXPECT_EQ(s->wedGuestNameG->text(), QStringLiteral("손님0630"));
    EXPECT_EQ(s->wmeComeTime->unmaskedText(), QStringLiteral("0630"));
    EXPECT_EQ(s->wmeComeDate->unmaskedText(), day);

    s->GolfEditStatus = QStringLiteral("3");
    prompter.clear();
    s->rgrTeeOff->setCurrentCell(row + 1, 10); // 0640 OC, blocked
    keyOn(s->rgrTeeOff, Qt::Key_Space);
    EXPECT_TRUE(s->GolfRsvNo.isEmpty());
    EXPECT_EQ(s->GolfEditStatus, QStringLiteral("2"));
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("신규 예약 중..."));
    EXPECT_EQ(s->wcbCourseCode->code(), QStringLiteral("OC"));
    ASSERT_EQ(prompter.texts(QStringLiteral("info")).size(), 1);
    EXPECT_TRUE(prompter.last().startsWith(QStringLiteral("블럭 입력 : 데모사원 ("))) << prompter.last().toStdString();
}

NUVE_DB_TEST(GolfBookingTest);

} // namespace
