/*
 * Tests the golf reservation list. OneScreenTest with the golf fixture supplies the screen, the
 * prompter, search() and the date helpers. The tests check that a malformed date or a reversed
 * period is refused and focus returns to the from-field, and that only booked reservations holding
 * a tee slot are listed, narrowed by course and name. They also check that an event's tee-time
 * block converted by the PR_CAI020_10 procedure is listed like any other booking.
 */
#include "inquiry/CAS020.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "tests/inquiry/GolfFixture.h"
#include "tests/support/ScreenFixture.h"

namespace
{

class CAS020Test : public OneScreenTest<GolfListTest, TfrmCAS020>
{
};

TEST_P(CAS020Test, ABadPeriodIsRefusedWithTheManagementDateMessage)
{
    // Month 13, day 40 is not a date, so the from-field is refused with the management-date
    // message.
    screen->wmeFrom->setText(QStringLiteral("20261340"));
    search();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("관리일자을(를) 정확히 입력하십시오.")});
    EXPECT_EQ(QApplication::focusWidget(), screen->wmeFrom);
    prompter.clear();
    // A from-date after the to-date passes the date check but fails the period check.
    screen->wmeFrom->setText(daysFromToday(2));
    screen->wmeTo->setText(daysFromToday(1));
    search();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QStringLiteral("일자 기간을 정확히 입력하십시오.")});
}

TEST_P(CAS020Test, ListsBookedReservationsWithASlotOnceEach)
{
    search();
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // Cancelled (RC) and slotless reservations stay out.
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("RSV_NO")),
              (QStringList{QStringLiteral("00000011"), QStringLiteral("00000014")}));
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("REMARKS")).first(), QStringLiteral("창가 2인"));
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("COME_TIME")),
              (QStringList{QStringLiteral("07:30"), QStringLiteral("08:00")}));
    EXPECT_TRUE(columnOf(screen->rgrGrid, QStringLiteral("U_DATE")).first().endsWith(QStringLiteral(", 한예림")));

    // The course and name filters together narrow the list to one guest.
    screen->wcbCourse->setCode(QStringLiteral("IC"));
    screen->wedName->setText(QStringLiteral("박"));
    search();
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("GUEST_NAME")), QStringList{QStringLiteral("박골프")});
}

// An event's tee-time block turned into a reservation is an open booking
// like any other: the list shows it with its status and the way it was taken.
TEST_P(CAS020Test, ListsAnEventsTeeTimeBlockTurnedIntoAReservation)
{
    const QString day = daysFromToday(1);
    // Inserts an open 10:00 slot on course IC for tomorrow, an event, and the event's block for
    // that slot. Only the statements containing :D get the day bound.
    for (const QString &sql :
         {QStringLiteral("INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE) VALUES (:D, "
                         "'IC', '1', '1000', 'RP')"),
          QStringLiteral("INSERT INTO FA010MS (EVENT_NO, MEMBER_NO, EVENT_NAME, CUST_NAME) VALUES ('4100230000', "
                         "'4100230000', '가을 웨딩', '행사담당')"),
          QStringLiteral("INSERT INTO FA014MS (EVENT_NO, KEY_SEQ, COME_DATE, COME_TIME, COURSE_CODE, CHARGE_GUBUN, "
                         "RATE_GUBUN, GREEN_FEE, STATUS_CODE) VALUES ('4100230000', 1, :D, '1000', 'IC', 'G1', '01', "
                         "150000, 'Y')")}) {
        db::Query q(db(), sql);
        if (q.hasParam(QStringLiteral("D"))) q.setParam(QStringLiteral("D"), day);
        q.execSql();
    }
    // Edit status 2 asks for the block to be turned into a reservation. A message code of 0000 is
    // the success the test requires, and AMSG explains any other code.
    db::StoredProc convert(db(), QStringLiteral("PR_CAI020_10"));
    for (const auto &[name, value] : {std::pair{"AEVENT_NO", QStringLiteral("4100230000")},
                                      {"AKEY_SEQ", QStringLiteral("1")},
                                      {"ACOME_DATE", day},
                                      {"ACOME_TIME", QStringLiteral("1000")},
                                      {"ACOURSE_CODE", QStringLiteral("IC")},
                                      {"AU_EMP_NO", QStringLiteral("R1001")},
                                      {"AEDITSTATUS", QStringLiteral("2")}})
        convert.setParam(QString::fromLatin1(name), value);
    convert.execProc();
    ASSERT_EQ(convert.asString(QStringLiteral("AMSGCODE")), QStringLiteral("0000"))
        << convert.asString(QStringLiteral("AMSG")).toStdString();
    // Dropping the first two digits gives the short form the grid shows.
    const QString rsvNo = convert.asString(QStringLiteral("ARSV_NO")).mid(2);

    screen->wedName->setText(QStringLiteral("행사담당"));
    search();
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("RSV_NO")), QStringList{rsvNo});
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("STATUS_CODE_NAME")), QStringList{QStringLiteral("예약")});
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("GUEST_NAME")), QStringList{QStringLiteral("행사담당")});
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("RSV_WAY_NAME")), QStringList{QStringLiteral("전화")});
}

NUVE_DB_TEST(CAS020Test);

} // namespace
