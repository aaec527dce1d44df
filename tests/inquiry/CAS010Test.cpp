/*
 * Tests the reservation list screen TfrmCAS010 with its SMS batch and printout, and the
 * cancelled-reservation list TfrmCAS017 with its LMS batch. ListTest builds the screen for each
 * test with employee R1001 set. Its helpers set the check period, search, read one grid column,
 * and tick rows by writing Y into the SMS field of cdsQuery. RecordingQueue is installed through
 * setNoticeQueue in SetUp and the previous queue restored in TearDown. It keeps each SMS row and
 * LMS call and then passes it to the base queue, so tests can check both the captured calls and
 * the agent tables. The screen subclasses route bbSearchPress through the F3 key.
 */
#include "inquiry/CAS010.h"
#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Utils.h"
#include "inquiry/CAS017.h"
#include "notices/BatchNotice.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GridColumn.h"
#include "tests/support/GridTyping.h"
#include "tests/support/ListFixture.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

namespace
{

template <class Screen> class ListTest : public DbTest
{
protected:
    QStringList seeds() const override { return {QStringLiteral("framework"), QStringLiteral("lookups")}; }
    void SetUp() override
    {
        DbTest::SetUp();
        // Set before the screen is built; the printout's "Id : R1001" and the SMS rows' TR_ID both
        // expect this number.
        shared::EmpNo = QStringLiteral("R1001");
        screen = new Screen;
        // Failing to show the screen as the active window aborts the test here, before any test
        // body runs against it.
        ASSERT_TRUE(showActive(screen));
    }
    void TearDown() override
    {
        // The screen is deleted before the database teardown that follows.
        delete screen;
        DbTest::TearDown();
    }
    void period(const QString &from, const QString &to)
    {
        screen->wmeCheckDateFrom->setText(from);
        screen->wmeCheckDateTo->setText(to);
    }
    void search()
    {
        // Cleared first so each search's messages are checked without those of earlier steps.
        prompter.clear();
        screen->bbSearchPress();
    }
    // Grid text of one column in display order; RSV_NO shows in its eight-digit form, e.g.
    // 9900000001 lists as 00000001.
    QStringList listed(const QString &field = QStringLiteral("RSV_NO")) { return gridColumn(*screen->rgrGrid, field); }
    // Rows come in the engine's order until a title is clicked: find them by number.
    void tick(const QString &rsvNo8)
    {
        // The scan stops at the first record whose stored number matches. With no match, row ends
        // at recordCount, and the assertion expects moveTo to refuse that row and names the
        // number.
        const int field = screen->cdsQuery->fieldIndex(QStringLiteral("RSV_NO"));
        int row = 0;
        while (row < screen->cdsQuery->recordCount() && screen->cdsQuery->value(row, field).toString() != rsvNo8)
            ++row;
        ASSERT_TRUE(screen->cdsQuery->moveTo(row)) << rsvNo8.toStdString();
        // The tick is written through edit, setValue and post on the dataset, not by clicking the
        // grid.
        screen->cdsQuery->edit();
        screen->cdsQuery->fieldByName(QStringLiteral("SMS")).setValue(QStringLiteral("Y"));
        screen->cdsQuery->post();
    }
    QStringList ticks()
    {
        // One SMS value per record in dataset order, so a freshly searched pair reads "N", "N".
        QStringList out;
        for (int r = 0; r < screen->cdsQuery->recordCount(); ++r)
            out << screen->cdsQuery->value(r, screen->cdsQuery->fieldIndex(QStringLiteral("SMS"))).toString();
        return out;
    }

    ScriptedPrompter prompter;
    Screen *screen = nullptr;
};

// The test screen presses 조회 through its key.
class KeyedCAS010 : public TfrmCAS010
{
public:
    // ListTest::search calls bbSearchPress on the derived type, so this one hides the base's and
    // the search goes through the F3 key.
    void bbSearchPress() { press(this, Qt::Key_F3); }
};

class CAS010Test : public ListTest<KeyedCAS010>
{
};

TEST_P(CAS010Test, AStayIsListedForEveryPeriodHoldingOneOfItsNights)
{
    addReservation(db(), {.rsvNo = QStringLiteral("9900000001"),
                          .checkin = QStringLiteral("20240710"),
                          .checkout = QStringLiteral("20240712")});
    addReservation(db(), {.rsvNo = QStringLiteral("9900000002"), .status = QStringLiteral("C")});
    struct Case {
        const char *from, *to;
        QStringList rows;
    };
    // The stay has nights on the 10th and 11th. A period of only the 12th (checkout day) or ending
    // on the 9th lists nothing, while 9th to 10th catches the first night. The status C
    // reservation appears in no case.
    for (const Case &c : std::vector<Case>{{"20240711", "20240711", {QStringLiteral("00000001")}},
                                           {"20240712", "20240712", {}},
                                           {"20240709", "20240710", {QStringLiteral("00000001")}},
                                           {"20240701", "20240709", {}}}) {
        SCOPED_TRACE(c.from);
        period(QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        search();
        EXPECT_EQ(listed(), c.rows);
    }
}

TEST_P(CAS010Test, RowsShowNamesTotalsAndOneLineRemarks)
{
    addReservation(db(), {.rsvNo = QStringLiteral("9900000001"), .roomCnt = 2}, 80000);
    addStay(db(), QStringLiteral("9900000001"), QStringLiteral("M1"), QStringLiteral("00201"));
    period(QStringLiteral("20240711"), QStringLiteral("20240711"));
    search();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 1);
    // Looks up the first row's text by field name; columns without a field name are read through
    // displayText by index below.
    const auto text = [&](const char *field) { return screen->rgrGrid->text(0, QString::fromLatin1(field)); };
    EXPECT_EQ(text("SMS"), QStringLiteral("N"));
    EXPECT_EQ(text("MOBILE_NO"), QStringLiteral("010-1111-2222"));
    EXPECT_EQ(screen->rgrGrid->displayText(0, 14), QStringLiteral("320,000"));
    EXPECT_EQ(text("ROOM_NO"), QStringLiteral("00201"));
    EXPECT_EQ(text("RSV_WAY"), QStringLiteral("전화"));
    EXPECT_EQ(text("STATUS_CODE"), QStringLiteral("예약"));
    EXPECT_EQ(text("RAO_YN"), QStringLiteral("비확정"));
    EXPECT_EQ(text("TAX_YN"), QStringLiteral("과세"));
    EXPECT_EQ(text("REMARKS"), QStringLiteral("첫줄 둘째줄"));
    EXPECT_EQ(text("U_DATE"), QStringLiteral("24/07/01 09:30, 한예림"));
    EXPECT_EQ(screen->rgrGrid->displayText(0, 11), QStringLiteral("2024-07-10"));
    // The base rate of the period's last day times the rooms.
    EXPECT_EQ(screen->rgrGridFooters.footerText(TfrmCAS010::FooterCol::BaseAmt), QStringLiteral("160,000"));
}

// Rooms assigned to a stay (룸지정) show as its room numbers in the list and
// in its Excel sheet, beside those of a stay already in the house.
TEST_P(CAS010Test, AssignedRoomsShowInTheListAndItsExcel)
{
    addReservation(db(), {.rsvNo = QStringLiteral("9900000001"), .roomCnt = 2});
    addReservation(db(), {.rsvNo = QStringLiteral("9900000002")});
    // The rooms are inserted 10306 before 10305, yet the list shows them ascending and joined by a
    // comma. They are checked on both nights of the period.
    for (const char *night : {"20240710", "20240711"})
        for (const char *room : {"10306", "10305"})
            db().exec(QStringLiteral("INSERT INTO DA100MS (RSV_NO, USE_DATE, ROOM_NO, UPJANG_CODE) VALUES "
                                     "('9900000001', '%1', '%2', '1002')")
                          .arg(QLatin1String(night), QLatin1String(room)));
    db().exec(QStringLiteral("INSERT INTO DA100MS (RSV_NO, USE_DATE, ROOM_NO, UPJANG_CODE) VALUES "
                             "('9900000002', '20240710', '00201', '1002')"));
    // Reservation 2 has an assigned room 00201 and a stay in room 00202; both appear, assigned
    // first.
    addStay(db(), QStringLiteral("9900000002"), QStringLiteral("M1"), QStringLiteral("00202"));
    period(QStringLiteral("20240710"), QStringLiteral("20240711"));
    search();
    const QStringList rooms{QStringLiteral("10305,10306"), QStringLiteral("00201,00202")};
    QStringList listedRooms;
    for (const QString &no : {QStringLiteral("00000001"), QStringLiteral("00000002")})
        listedRooms << listed(QStringLiteral("ROOM_NO")).value(listed().indexOf(no));
    EXPECT_EQ(listedRooms, rooms);

    QTemporaryDir dir;
    // The scripted file name answers the save dialog, so the sheet goes into the temporary
    // directory.
    prompter.fileNames = {dir.filePath(QStringLiteral("cas010.xls"))};
    screen->bbtExcelClick();
    // The sheet's text cells hold their text as written (ASCII here).
    QFile sheet(dir.filePath(QStringLiteral("cas010.xls")));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    // The raw file bytes are searched for the Latin-1 form of each room list; the rooms are ASCII,
    // so this matches how the sheet stores them.
    const QByteArray cells = sheet.readAll();
    for (const QString &shown : rooms)
        EXPECT_TRUE(cells.contains(shown.toLatin1())) << shown.toStdString();
}

TEST_P(CAS010Test, ShortNumberIsSearchedInItsStoredForm)
{
    addReservation(db(), {.rsvNo = QStringLiteral("9900000123")});
    addReservation(db(), {.rsvNo = QStringLiteral("9900001234")});
    period(QStringLiteral("20240710"), QStringLiteral("20240710"));
    screen->wedRsvNo->setText(QStringLiteral("123"));
    search();
    // "123" is widened to the stored ten-digit form 9900000123 and matched exactly, so 9900001234,
    // which also contains 123, is not listed.
    EXPECT_EQ(screen->qryQuery.param(QStringLiteral("RSV_NO")).toString(), QStringLiteral("9900000123"));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("00000123")});
}

TEST_P(CAS010Test, FooterTotalsCountExactlyTheListedRows)
{
    addReservation(db(),
                   {.rsvNo = QStringLiteral("9900000001"), .roomCnt = 2, .mobile = QStringLiteral("010-5555-6666")});
    addReservation(db(),
                   {.rsvNo = QStringLiteral("9900000002"), .roomCnt = 3, .mobile = QStringLiteral("010-5555-6666")});
    addReservation(db(),
                   {.rsvNo = QStringLiteral("9900000003"), .roomCnt = 7, .mobile = QStringLiteral("010-7777-8888")});
    addReservation(db(), {.rsvNo = QStringLiteral("9900000004"),
                          .roomCnt = 11,
                          .hotel = QStringLiteral("1003"),
                          .mobile = QStringLiteral("010-5555-6666")});
    period(QStringLiteral("20240710"), QStringLiteral("20240711"));
    // Typed without dashes, the number matches stored 010-5555-6666. Reservation 4 has the same
    // phone but hotel 1003, outside the default hotel 1002, so only 1 and 2 remain: 2 + 3 = 5
    // rooms.
    screen->wmeMobileNo->setText(QStringLiteral("01055556666"));
    search();
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("00000001"), QStringLiteral("00000002")}));
    EXPECT_EQ(screen->rgrGridFooters.footerText(TfrmCAS010::FooterCol::RoomCnt), QStringLiteral("5"));
    EXPECT_EQ(screen->rgrGridFooters.footerText(TfrmCAS010::FooterCol::BaseAmt), QStringLiteral("500,000"));

    // A member group matches members only; the reservations here have none.
    db().exec(
        QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('B0001', '10', '정회원', 'Y')"));
    screen->wmeMobileNo->clear();
    screen->wcbMemberCode->addItem(QStringLiteral("정회원"), QStringLiteral("10"));
    screen->wcbMemberCode->setCode(QStringLiteral("10"));
    search();
    // With no rows the footers fall back to 0 and the status line carries the empty-result
    // message.
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(screen->rgrGridFooters.footerText(TfrmCAS010::FooterCol::RoomCnt), QStringLiteral("0"));
    EXPECT_EQ(screen->statusMessage(), QStringLiteral("조회할 내용이 없습니다."));
}

TEST_P(CAS010Test, ChecksRefuseTheSearchInTheirOrder)
{
    struct Case {
        const char *name;
        std::function<void()> fill;
        QString message;
        QWidget *focus;
    };
    // The cases run in order on one screen and their state carries over. Each fill corrects the
    // fault of the case before it, e.g. the member case sets a valid period and the next clears
    // the member, so the search reaches the next check. Each case expects its own message and the
    // focus on its field.
    const std::vector<Case> cases{
        {"from-date", [&] { period(QStringLiteral("20241301"), QStringLiteral("20240101")); },
         QStringLiteral("입실일자을(를) 정확히 입력하십시오."), screen->wmeCheckDateFrom},
        {"to-date", [&] { period(QStringLiteral("20240101"), QStringLiteral("2024")); },
         QStringLiteral("입실일자을(를) 정확히 입력하십시오."), screen->wmeCheckDateTo},
        {"reversed", [&] { period(QStringLiteral("20240102"), QStringLiteral("20240101")); },
         QStringLiteral("일자 기간을 정확히 입력하십시오."), screen->wmeCheckDateFrom},
        {"member not found",
         [&] {
             period(QStringLiteral("20240101"), QStringLiteral("20240101"));
             screen->wedMember->setText(QStringLiteral("없는회원"));
             // An empty name label next to a filled member field is what this case uses to leave
             // the member unresolved.
             screen->wlbMember->clear();
         },
         QStringLiteral("회원번호을(를) 정확히 입력하십시오."), screen->wedMember},
        {"reservation number",
         [&] {
             screen->wedMember->clear();
             screen->wedRsvNo->setText(QStringLiteral("12a"));
         },
         QStringLiteral("예약번호을(를) 정확히 입력하십시오."), screen->wedRsvNo},
        {"mobile",
         [&] {
             screen->wedRsvNo->clear();
             screen->wmeMobileNo->setText(QStringLiteral("010-1234"));
         },
         QStringLiteral("투숙객전화번호을(를) 정확히 입력하십시오."), screen->wmeMobileNo},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.fill();
        search();
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{c.message});
        EXPECT_EQ(QApplication::focusWidget(), c.focus);
    }
    // No case got past its checks, so the query dataset was never opened.
    EXPECT_FALSE(screen->cdsQuery->isActive());
}

TEST_P(CAS010Test, HotelChoiceRefillsTheRoomTypes)
{
    EXPECT_EQ(screen->wcbUpjangCode->code(), QStringLiteral("1002"));
    // Hotel 1002 offers three entries, including the leading all-types entry; clearing the hotel
    // gives seven, still with that entry first.
    EXPECT_EQ(screen->wcbRoomType->count(), 3); // 전체, S, G
    screen->wcbUpjangCode->setCode(QString());
    EXPECT_EQ(screen->wcbRoomType->count(), 7);
    EXPECT_EQ(screen->wcbRoomType->itemText(0), QStringLiteral("전체"));
    screen->wmeCheckDateFrom->setText(QStringLiteral("20240105"));
    // Setting the from date also sets the to date to the same day.
    EXPECT_EQ(screen->wmeCheckDateTo->unmaskedText(), QStringLiteral("20240105"));
}

// ---- the SMS batch

class RecordingQueue : public notices::AgentNoticeQueue
{
public:
    // Every SMS row passed to queueSms, in call order, before it reaches the base queue.
    std::vector<notices::SmsRow> sms;
    // Every LMS call that got through; a thrown call is not recorded.
    std::vector<notices::LmsCall> lms;
    bool failLms = false;
    void queueSms(db::Database &db, const notices::SmsRow &row) override
    {
        sms.push_back(row);
        AgentNoticeQueue::queueSms(db, row);
    }
    void queueLms(db::Database &db, const notices::LmsCall &call) override
    {
        // Throws only when a call is already recorded, so the first call of a run succeeds and the
        // second fails. Tests clear lms first to get that split.
        if (failLms && !lms.empty()) throw db::DbError(QStringLiteral("LMS 서버 오류"), QStringLiteral("test"));
        lms.push_back(call);
        AgentNoticeQueue::queueLms(db, call);
    }
};

class CAS010SmsTest : public CAS010Test
{
protected:
    void SetUp() override
    {
        CAS010Test::SetUp();
        // The previous queue is kept so TearDown can put it back for later tests.
        previous = notices::setNoticeQueue(&queue);
        // The first guest has a malformed mobile "010-12.34". The second has room type XX and a
        // long spaced name. Both check in on 07-15, the period searched below.
        addReservation(db(), {.rsvNo = QStringLiteral("9912345678"),
                              .checkin = QStringLiteral("20240715"),
                              .checkout = QStringLiteral("20240717"),
                              .guest = QStringLiteral("홍길동"),
                              .mobile = QStringLiteral("010-12.34")});
        addReservation(db(), {.rsvNo = QStringLiteral("9912345679"),
                              .checkin = QStringLiteral("20240715"),
                              .checkout = QStringLiteral("20240716"),
                              .roomType = QStringLiteral("XX"),
                              .guest = QStringLiteral("김 수 한 무 거 북")});
        period(QStringLiteral("20240715"), QStringLiteral("20240715"));
        search();
    }
    void TearDown() override
    {
        notices::setNoticeQueue(previous);
        CAS010Test::TearDown();
    }
    // Counts rows in the SMS agent table through the test connection, seeing what the batch
    // queued.
    QString agentRows() { return testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM SC_TRAN@SMS")); }
    RecordingQueue queue;
    notices::NoticeQueue *previous = nullptr;
};

TEST_P(CAS010SmsTest, NothingTickedAsksForNoneAndSendsNone)
{
    // Even with nothing ticked, the confirmation is asked with a count of 0, and the completion
    // reports 0 sent.
    prompter.answers.push_back(true);
    screen->ck_guest->setChecked(true);
    screen->SpeedButton1->click();
    EXPECT_EQ(prompter.texts(),
              (QStringList{QStringLiteral("0 건을 발송하시겠습니까?"), QStringLiteral("0 건 발송되었습니다")}));
    EXPECT_EQ(agentRows(), QStringLiteral("0"));
}

// One row's box is ticked by a click on it, and that row alone is sent.
TEST_P(CAS010SmsTest, ARowTickedByAClickIsSentAlone)
{
    widgets::Grid &grid = *screen->rgrGrid;
    int row = -1;
    for (int r = 0; r < grid.rowCount(); ++r)
        if (grid.text(r, QStringLiteral("RSV_NO")) == QStringLiteral("12345678")) row = r;
    ASSERT_GE(row, 0);
    const int tick = grid.columnIndex(QStringLiteral("SMS"));
    // Clicks the centre of that row's tick cell in the viewport, as a user would.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(row, tick)).center());
    EXPECT_EQ(grid.text(row, tick), QStringLiteral("Y"));
    prompter.answers.push_back(true);
    screen->ck_guest->setChecked(true);
    screen->SpeedButton1->click();
    ASSERT_EQ(queue.sms.size(), 1u);
    EXPECT_EQ(prompter.texts().value(0), QStringLiteral("1 건을 발송하시겠습니까?"));
}

TEST_P(CAS010SmsTest, TickedRowSendsToGuestThenApplicantWithOneSendTime)
{
    tick(QStringLiteral("12345678"));
    screen->ck_guest->setChecked(true);
    screen->ck_accept->setChecked(true);
    // Clicking ck_rsv reveals the schedule date picker; the chosen 07-14 becomes the send date
    // with 14:00 as its time.
    screen->ck_rsv->click();
    EXPECT_TRUE(screen->dtp_rsv->isVisible());
    screen->dtp_rsv->setDate(QDate(2024, 7, 14));
    prompter.answers.push_back(true);
    screen->SpeedButton1->click();
    EXPECT_EQ(prompter.texts(),
              (QStringList{QStringLiteral("1 건을 발송하시겠습니까?"), QStringLiteral("2 건 발송되었습니다")}));
    ASSERT_EQ(queue.sms.size(), 2u);
    EXPECT_EQ(queue.sms[0].message,
              QStringLiteral("홍길동님 Korvel리조트 예약No:12345678 07월15일 2박1실 골드 예약되어있음"));
    // Only the digits of "010-12.34" are kept.
    EXPECT_EQ(queue.sms[0].phone, QStringLiteral("0101234"));
    EXPECT_EQ(queue.sms[0].screen, QStringLiteral("CAS010"));
    EXPECT_EQ(queue.sms[1].screen, QStringLiteral("CAI010"));
    EXPECT_EQ(queue.sms[1].receiverName, QStringLiteral("이신청"));
    EXPECT_EQ(
        testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM SC_TRAN@SMS WHERE TR_SENDDATE = '2024-07-14 14:00:00' "
                                       "AND TR_ID = 'R1001' AND TR_SENDSTAT = '0' AND TR_MSGTYPE = '0'")),
        QStringLiteral("2"));
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(DISTINCT TR_NUM) FROM SC_TRAN@SMS")), QStringLiteral("2"));
    // After a completed send every tick is back to N.
    EXPECT_EQ(ticks(), (QStringList{QStringLiteral("N"), QStringLiteral("N")}));
}

TEST_P(CAS010SmsTest, LongNameLosesItsBlanksInTheTextOnlyAndUnknownRoomTypeShowsItsCode)
{
    tick(QStringLiteral("12345679"));
    screen->ck_guest->setChecked(true);
    prompter.answers.push_back(true);
    screen->SpeedButton1->click();
    ASSERT_EQ(queue.sms.size(), 1u);
    // The 17-byte spaced name loses its blanks (12 bytes) and is cut to whole syllables within 10
    // bytes, leaving five syllables.
    EXPECT_TRUE(queue.sms[0].message.startsWith(QStringLiteral("김수한무거님 ")));
    EXPECT_TRUE(queue.sms[0].message.endsWith(QStringLiteral("1박1실 XX 예약되어있음")));
    // The receiver name keeps the name as stored; only the message text is shortened.
    EXPECT_EQ(queue.sms[0].receiverName, QStringLiteral("김 수 한 무 거 북"));
    // The send time is the database's clock when nothing is scheduled.
    EXPECT_EQ(queue.sms[0].sendDate.size(), 19);
}

TEST_P(CAS010SmsTest, NoClearsTicksAndAMissingPhoneStopsTheRun)
{
    tick(QStringLiteral("12345678"));
    // Answering no sends nothing and resets the ticks to N.
    prompter.answers.push_back(false);
    screen->SpeedButton1->click();
    EXPECT_EQ(ticks(), (QStringList{QStringLiteral("N"), QStringLiteral("N")}));

    // A blank applicant phone fails the applicant message, which is checked after the guest
    // message.
    db().exec(QStringLiteral("UPDATE CA010MS SET ACCEPT_TEL_NO = ' ' WHERE RSV_NO = '9912345678'"));
    search();
    tick(QStringLiteral("12345678"));
    screen->ck_guest->setChecked(true);
    screen->ck_accept->setChecked(true);
    prompter.answers.push_back(true);
    screen->SpeedButton1->click();
    EXPECT_EQ(prompter.last(), QStringLiteral("성명과 전화번호를 확인해주세요"));
    // The guest row before the stop stays queued; the ticks stay.
    EXPECT_EQ(agentRows(), QStringLiteral("1"));
    EXPECT_TRUE(ticks().contains(QStringLiteral("Y")));
}

TEST_P(CAS010SmsTest, NoticeNameShortening)
{
    // Lengths count each Hangul syllable as two bytes and a blank or ASCII letter as one. "홍 길동 님"
    // is 4×2 + 2 = 10 and fits. Adding 'a' makes 11, so the blanks go and 9 bytes remain. Seven
    // syllables (14 bytes) are cut to five, and twelve letters to ten.
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("홍 길동 님"), QStringLiteral("홍 길동 님")},     // exactly 10 bytes keeps its blanks
        {QStringLiteral("홍 길동 님a"), QStringLiteral("홍길동님a")},     // 11 bytes: blanks out
        {QStringLiteral("가나다라마바사"), QStringLiteral("가나다라마")}, // cut at whole syllables
        {QStringLiteral("abcdefghijkl"), QStringLiteral("abcdefghij")},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(notices::shortenNoticeName(in), out) << in.toStdString();
}

// ---- the printed list

QString pdfText(const QString &path)
{
    // Runs pdftotext with layout kept and "-" as output so the text arrives on standard output.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    runsToEnd(process);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_P(CAS010Test, PrintShowsTitleConditionMaskedPhoneAndFooter)
{
    addReservation(db(),
                   {.rsvNo = QStringLiteral("9900000001"), .roomCnt = 2, .mobile = QStringLiteral("010-9876-5432")});
    period(QStringLiteral("20240710"), QStringLiteral("20240711"));
    search();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cap010.pdf"));
    // Points the report's printer at a PDF file in the temporary directory. The hook is reset to
    // nullptr right after F11 so later tests get the default printer.
    report::setPrinterSetup([file](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    });
    press(screen, Qt::Key_F11);
    report::setPrinterSetup(nullptr);
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("호텔 예약자")));
    EXPECT_TRUE(text.contains(QStringLiteral("* 입실/유숙 : 20240710 ~ 20240711, 호텔구분 : 가족호텔")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Id : R1001")));
    QString today, disposal;
    today = GetToday();
    // The expected disposal date is today plus 7 days, in the report's date format.
    disposal = AddDaysToDate(today, 7);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("폐기일자 :\\s+") + FormatDate8(disposal))));
    // The mobile is printed as its first three digits with the rest masked, so "9876" must not
    // appear anywhere.
    EXPECT_TRUE(text.contains(QStringLiteral("010********")));
    EXPECT_FALSE(text.contains(QStringLiteral("9876")));
    EXPECT_TRUE(text.contains(QStringLiteral("Tot : 2")));
}

// 출력 with no printer to print on says so; the preview still opens.
TEST_P(CAS010Test, PrintWithoutAPrinterSaysSo)
{
    addReservation(db(), {.rsvNo = QStringLiteral("9900000001")});
    period(QStringLiteral("20240710"), QStringLiteral("20240711"));
    search();
    prompter.clear();
    // As Qt leaves the printer on a workstation without one: a PDF with no file.
    report::setPrinterSetup([](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString());
    });
    press(screen, Qt::Key_F11);
    report::setPrinterSetup(nullptr);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("사용할 수 있는 프린터가 없습니다.\r프린터가 연결되어 있는지 확인하십시오. "
                                         "미리보기로는 볼 수 있습니다.")});

    prompter.clear();
    bool previewed = false;
    // The runner replaces the modal loop and returns Rejected at once, so the preview opens
    // without blocking the test.
    report::setModalRunner([&previewed](QDialog &) {
        previewed = true;
        return int(QDialog::Rejected);
    });
    // Shift with F11 opens the preview, which works without a printer and shows no prompt.
    press(screen, Qt::Key_F11, Qt::ShiftModifier);
    report::setModalRunner(nullptr);
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(prompter.shown.empty());
}

NUVE_DB_TEST(CAS010Test);
NUVE_DB_TEST(CAS010SmsTest);

} // namespace

namespace
{

// ---- the system-cancelled list and its LMS batch

class CancelledList : public TfrmCAS017
{
public:
    // Routes the search through F3 like KeyedCAS010, hiding the base member when called through
    // ListTest.
    void bbSearchPress() { press(this, Qt::Key_F3); }
};

class CAS017Test : public ListTest<CancelledList>
{
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        previous = notices::setNoticeQueue(&queue);
        // Every seeded reservation is cancelled and checks in on 07-15. They differ only in who
        // stamped the cancellation and when.
        const auto cancelled = [&](const char *no, const char *emp, const char *when) {
            addReservation(db(), {.rsvNo = QString::fromLatin1(no),
                                  .checkin = QStringLiteral("20240715"),
                                  .checkout = QStringLiteral("20240716"),
                                  .status = QStringLiteral("C"),
                                  .guest = QStringLiteral("홍길동"),
                                  .uEmpNo = QString::fromLatin1(emp),
                                  .uDate = QString::fromLatin1(when)});
        };
        cancelled("9900000001", "SYSTEM", "2024-07-01 13:10:00");
        cancelled("9900000002", "SYSTEM", "2024-07-02 00:00:00");
        cancelled("9900000003", "SYSTEM", "2024-07-02 00:00:01");
        cancelled("9900000004", "R1001", "2024-07-01 10:00:00");
    }
    void TearDown() override
    {
        notices::setNoticeQueue(previous);
        ListTest::TearDown();
    }
    RecordingQueue queue;
    notices::NoticeQueue *previous = nullptr;
};

TEST_P(CAS017Test, ListsAutomaticCancellationsUpToTheToDatesMidnight)
{
    period(QStringLiteral("20240701"), QStringLiteral("20240702"));
    search();
    QStringList rows = listed();
    rows.sort();
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.last().toStdString() << screen->statusMessage().toStdString();
    // The period 07-01 to 07-02 includes the SYSTEM cancellation at 07-02 00:00:00 but not the one
    // at 00:00:01. It also leaves out the one stamped by R1001 on 07-01.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("00000001"), QStringLiteral("00000002")}));
    EXPECT_EQ(screen->rgrGridFooters.footerText(TfrmCAS010::FooterCol::RoomCnt), QStringLiteral("2"));
    // The cancelled list uses CAS010's footer column indexes and has 22 grid columns.
    EXPECT_EQ(screen->rgrGrid->columnCount(), 22);
}

TEST_P(CAS017Test, SearchShowsOnlyTheHotelAndTheCancellationPeriod)
{
    QStringList shown;
    for (const QLabel *caption : screen->panSearch->findChildren<QLabel *>())
        if (caption->isVisibleTo(screen) && !caption->objectName().startsWith(QLatin1String("wlb")))
            shown << caption->text();
    shown.sort();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("* 취소일자"), QStringLiteral("~"), QStringLiteral("호텔구분")}));
}

TEST_P(CAS017Test, LmsGoesOutInOneTransactionAndAStopUndoesTheRun)
{
    period(QStringLiteral("20240701"), QStringLiteral("20240702"));
    search();
    screen->ck_guest->setChecked(true);
    // Nothing ticked: no call, and no word of a completion.
    screen->SpeedButton2->click();
    // With nothing ticked the run stops at this one message, and no completion is reported.
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("선택된 예약번호가 없습니다.")});
    EXPECT_TRUE(queue.lms.empty());

    tick(QStringLiteral("00000001"));
    prompter.clear();
    screen->SpeedButton2->click();
    ASSERT_EQ(queue.lms.size(), 1u);
    // The call carries the full ten-digit number, while the message text shows the eight-digit
    // form.
    EXPECT_EQ(queue.lms[0].rsvNo, QStringLiteral("9900000001"));
    EXPECT_EQ(queue.lms[0].message, QStringLiteral("홍길동님 Korvel리조트 예약No:00000001 07월15일 1박1실 골드 "
                                                   "객실예약 미입금으로 자동취소[NuveKorvel리조트]."));
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM SMSQ_SEND_LOG@LMS")), QStringLiteral("1"));
    EXPECT_FALSE(db().inTransaction());
    // The ticks stay after an LMS run.
    EXPECT_TRUE(ticks().contains(QStringLiteral("Y")));

    // A failing call rolls back the calls before it.
    tick(QStringLiteral("00000002"));
    // lms is cleared, so the first ticked row's call succeeds and the second throws. The log still
    // holding one row shows the first call of this run was rolled back.
    queue.failLms = true;
    queue.lms.clear();
    prompter.clear();
    screen->SpeedButton2->click();
    // The failure message starts with the fixed save-failure text, followed by the error text.
    EXPECT_TRUE(prompter.last().startsWith(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r")));
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM SMSQ_SEND_LOG@LMS")), QStringLiteral("1"));
    EXPECT_FALSE(db().inTransaction());
}

// One row's box ticks by a click on it and unticks by Space there, in the
// list's records: the ticked row alone is sent.
TEST_P(CAS017Test, OneRowsBoxTicksByAClickAndBySpace)
{
    period(QStringLiteral("20240701"), QStringLiteral("20240702"));
    search();
    widgets::Grid &grid = *screen->rgrGrid;
    ASSERT_EQ(grid.rowCount(), 2);
    const int tick = grid.columnIndex(QStringLiteral("SMS"));
    grid.setFocus();
    clickCell(grid, 1, tick);
    EXPECT_EQ(ticks(), (QStringList{QStringLiteral("N"), QStringLiteral("Y")}));
    clickCell(grid, 0, tick);
    pressKey(Qt::Key_Space);
    // The click on row 0 ticks it and Space unticks it, leaving only row 1 ticked.
    EXPECT_EQ(ticks(), (QStringList{QStringLiteral("N"), QStringLiteral("Y")})) << "ticked, then unticked by Space";
    pressKey(Qt::Key_Space);
    pressKey(Qt::Key_Space);
    // Two more Space presses tick and untick row 0 again, so the ticks return to N, Y.
    EXPECT_EQ(ticks(), (QStringList{QStringLiteral("N"), QStringLiteral("Y")}));
    screen->ck_guest->setChecked(true);
    prompter.clear();
    screen->SpeedButton2->click();
    ASSERT_EQ(queue.lms.size(), 1u);
    // The LMS number is "99" put back in front of the eight digits shown in row 1.
    EXPECT_EQ(queue.lms[0].rsvNo, QStringLiteral("99") + grid.text(1, QStringLiteral("RSV_NO")));
}

NUVE_DB_TEST(CAS017Test);

} // namespace
