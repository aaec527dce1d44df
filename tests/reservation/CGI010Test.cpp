/*
 * Tests the VIP register screen against a database seeded with five register rows in CA060MS and
 * three bookings in CA010MS. Each test opens the form, drives it with function keys, and checks
 * both the grid and the tables. F3 lists rows and F4 adds one. save() queues a yes on the scripted
 * prompter before pressing F2, and F8 resets between cases. Errors come back as prompter texts and
 * are read by their kind. The checks cover the listed period and name filters, the column checks
 * done before sending, the stay and room-type rules, and the VIP mark kept on the booking.
 */
#include "reservation/CGI010.h"

#include "common/Formats.h"
#include "common/Utils.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/TypedGrid.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ReadableGrid.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QPushButton>

#include <tuple>

namespace
{

// Names the grid's columns so cells are reached through TypedGrid by column rather than by raw
// index.
enum class Col { Seq, RsvNo, Greeting, VipName, Pax, Company, Title, CheckIn, CheckOut, RoomNo, RoomType };
// A fresh typed view over the same grid is built at each use, so it always reflects the grid's
// current rows.
widgets::TypedGrid<Col> cgi010Cells(widgets::Grid *grid)
{
    return widgets::TypedGrid<Col>(grid);
}

// Register rows around today's arrivals: 1 on today + 30, 2 today, 3 cancelled,
// 4 beyond the period, 5 before it.
class CGI010Test : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // today anchors every seeded date, so the expected rows hold on any run day.
        today = GetToday();
        // Row 1's cancel flag is a typed null rather than "N", yet the first test still lists it,
        // so a null flag counts as not cancelled.
        add(1, "9900008001", "김접대", "이귀빈", AddDaysToDate(today, 30), QVariant(QMetaType(QMetaType::QString)));
        add(2, "9900008002", "김접대인", "박귀빈", today, QStringLiteral("N"));
        add(3, "9900008003", "김접대", "최귀빈", AddDaysToDate(today, 5), QStringLiteral("Y"));
        add(4, "9900008004", "김접대", "정귀빈", AddDaysToDate(today, 31), QStringLiteral("N"));
        add(5, "9900008005", "김접대", "한귀빈", AddDaysToDate(today, -1), QStringLiteral("N"));
        // The hotel reservations the register's rows belong to, each stay
        // holding its rows: 8009 from today + 3 for three nights.
        for (const auto &[rsvNo, in, nights] :
             {std::tuple{"9900008001", 30, 1}, std::tuple{"9900008002", 0, 1}, std::tuple{"9900008009", 3, 3}}) {
            // Every booking is status R, room type G, one room and VIP_YN N, so the later tests
            // start from an unmarked booking of type G.
            db::Query q(db(), QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, ROOM_TYPE, "
                                             "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, VIP_YN) VALUES (:R, "
                                             "'R', '1001', 'G', :IN, :N, :OUT, 1, 'N')"));
            q.setParam(QStringLiteral("R"), QString::fromLatin1(rsvNo));
            q.setParam(QStringLiteral("IN"), AddDaysToDate(today, in));
            q.setParam(QStringLiteral("N"), nights);
            // Checkout is check-in plus nights; for 9900008009 that is today + 3 to today + 6, the
            // stay the fourth test probes.
            q.setParam(QStringLiteral("OUT"), AddDaysToDate(today, in + nights));
            q.execSql();
        }
    }
    void add(int seq, const char *rsvNo, const char *greeting, const char *vip, const QString &in,
             const QVariant &cancel)
    {
        // The same :IN value fills both CHECKIN_DATE and CHECKOUT_DATE, so every seeded row leaves
        // on the day it arrives.
        db::Query q(db(), QStringLiteral("INSERT INTO CA060MS (SEQ_NO, RSV_NO, GREETING, VIP_NAME, CHECKIN_DATE, "
                                         "CHECKOUT_DATE, CANCEL_YN) VALUES (:S, :R, :G, :V, :IN, :IN, :C)"));
        q.setParam(QStringLiteral("S"), seq);
        q.setParam(QStringLiteral("R"), QString::fromLatin1(rsvNo));
        q.setParam(QStringLiteral("G"), QString::fromUtf8(greeting));
        q.setParam(QStringLiteral("V"), QString::fromUtf8(vip));
        q.setParam(QStringLiteral("IN"), in);
        q.setParam(QStringLiteral("C"), cancel);
        q.execSql();
    }
    std::unique_ptr<TfrmCGI010> open()
    {
        // The fixed size gives every test the same layout, which matters to the cut-text check of
        // the last test.
        auto s = std::make_unique<TfrmCGI010>();
        s->resize(1200, 600);
        EXPECT_TRUE(showActive(s.get()));
        return s;
    }
    QStringList seqs(TfrmCGI010 &s)
    {
        // Collects the Seq column of each grid row in display order, so an expected list also
        // checks the ordering.
        QStringList out;
        for (int r = 0; r < s.rgrGrid->rowCount(); ++r)
            out << cgi010Cells(s.rgrGrid).text(r, Col::Seq);
        return out;
    }
    void save(TfrmCGI010 &s)
    {
        // The yes is queued before F2 so the save's confirmation is answered without blocking; a
        // prompt the save never raises leaves the answer queued.
        prompter.answers.push_back(true);
        press(&s, Qt::Key_F2);
    }

    // Receives every message the form shows and answers questions from its answers queue.
    ScriptedPrompter prompter;
    QString today;
};

TEST_P(CGI010Test, ListsTheNextThirtyDaysOfUncancelledGuestsFilteredByName)
{
    auto s = open();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("VIP 고객 등록"));
    // The period defaults to today through today + 30. Row 1 sits on the last day and is listed;
    // row 4 sits one day past it and row 5 one day before, and neither is listed.
    EXPECT_EQ(s->wmeAppDateFrom->unmaskedText(), today);
    EXPECT_EQ(s->wmeAppDateTo->unmaskedText(), AddDaysToDate(today, 30));
    EXPECT_FALSE(s->wlbAppDateFrom->text().isEmpty()) << "the weekday";
    EXPECT_TRUE(s->bbtDelete->isHidden());

    struct Case {
        const char *greeting;
        const char *vip;
        QStringList rows;
    };
    // Each case gives the greeting filter, the VIP filter and the expected seqs. A name without
    // "%" matches exactly, so the longer greeting of row 2 drops out of the second case. "%"
    // widens the match, and the two filters are combined with AND, so the last case lists nothing.
    const Case cases[] = {
        {"", "", {"2", "1"}},        {"김접대", "", {"1"}}, // without "%" only that exact name
        {"김접대%", "", {"2", "1"}}, {"", "박%", {"2"}},    {"김접대", "박%", {}},
    };
    for (const Case &c : cases) {
        s->wedGuestName->setText(QString::fromUtf8(c.greeting));
        s->wedVIPName->setText(QString::fromUtf8(c.vip));
        press(s.get(), Qt::Key_F3);
        EXPECT_EQ(seqs(*s), c.rows) << c.greeting << '/' << c.vip;
        // F8 clears the screen between cases; nothing is edited here, so no answer is queued.
        press(s.get(), Qt::Key_F8);
    }
}

TEST_P(CGI010Test, ChangedAndAddedRowsAreSavedThroughTheVipProcedure)
{
    auto s = open();
    press(s.get(), Qt::Key_F3);
    // The list shows seq 2 first (arriving today) and seq 1 second, so grid row 1 below is seq 1,
    // reservation 9900008001.
    ASSERT_EQ(seqs(*s), (QStringList{"2", "1"}));

    // A change of a register row keeps the reservation's details in step.
    s->rgrGrid->setFocus();
    // The value is typed key by key into the focused editor and committed with Return, taking the
    // clerk's path rather than setValue.
    cgi010Cells(s->rgrGrid).setCurrentCell(1, Col::Company);
    for (const char c : {'A', 'C', 'M', 'E'})
        QTest::keyClick(QApplication::focusWidget(), c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    // A new guest typed at the end.
    press(s.get(), Qt::Key_F4);
    // F4 appends the new row at the end, so its index is the last one.
    const int added = s->rgrGrid->rowCount() - 1;
    cgi010Cells(s->rgrGrid).setValue(added, Col::RsvNo, QStringLiteral("9900008009"));
    cgi010Cells(s->rgrGrid).setValue(added, Col::Greeting, QStringLiteral("신규접대"));
    cgi010Cells(s->rgrGrid).setValue(added, Col::CheckIn, AddDaysToDate(today, 3));
    cgi010Cells(s->rgrGrid).setValue(added, Col::CheckOut, AddDaysToDate(today, 4));
    // The current row is moved off the new row before F2.
    s->rgrGrid->setCurrentRow(0);
    save(*s);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(s->statusMessage(), QStringLiteral("자료를 저장했습니다."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COMPANY FROM CA060MS WHERE SEQ_NO = 1")), QStringLiteral("ACME"));
    // CA050MS is not seeded, so a company there shows the save carried the register change into
    // the booking's details.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COMPANY FROM CA050MS WHERE RSV_NO = '9900008001'")),
              QStringLiteral("ACME"));
    // Five seeded rows plus the one added make six; none were lost or doubled.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA060MS")), QStringLiteral("6"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT GREETING FROM CA060MS WHERE RSV_NO = '9900008009'")),
              QStringLiteral("신규접대"));

    // A row the procedure refuses: shown, nothing kept, the change still pending.
    prompter.clear();
    // Seq 2's checkout is set to the day before its check-in of today. The save is refused with
    // the checkout message, the stored date stays today, and IsModified remains set so the edit
    // can still be corrected.
    cgi010Cells(s->rgrGrid).setValue(0, Col::CheckOut, AddDaysToDate(today, -1));
    s->rgrGrid->setCurrentRow(1);
    save(*s);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r출발일자를 확인하십시오.")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT CHECKOUT_DATE FROM CA060MS WHERE SEQ_NO = 2")), today);
    EXPECT_TRUE(s->IsModified);
}

// What the clerk types into a cell is checked by its column before anything
// is sent: a new guest's row and a change of a listed one alike.
TEST_P(CGI010Test, ACellThatDoesNotHoldWhatItsColumnHoldsIsRefusedByTheColumnsTitle)
{
    struct Case {
        Col column;
        const char *text;
        const char *title;
    };
    // Each case puts one bad text in the new row's column and names the title the message must
    // carry. The cases cover an unknown reservation, a number held only by a register row with no
    // booking, a negative count, an impossible day, text that is not a date, a date in the wrong
    // form and an overlong company.
    const Case cases[] = {
        {Col::RsvNo, "-999999999", "예약번호"}, // no such reservation
        {Col::RsvNo, "9900008004", "예약번호"}, // a register row's number, yet no reservation
        {Col::Pax, "-3", "인원"},
        {Col::CheckIn, "20260230", "도착일자"},
        {Col::CheckIn, "' OR 1=1", "도착일자"},
        {Col::CheckOut, "2026-03-01", "출발일자"},
        // Beyond the 30 characters the register keeps: refused, never cut.
        {Col::Company,
         "누베코르벨리조트앤드호스피탈리티그룹주식회사해외영업본부아시아태평양지역마케팅전략기획실장직속특별전담팀장비"
         "서실",
         "회사"},
    };
    auto s = open();
    // Count and greatest company are joined into one value, so either an insert or the company
    // change on row 0 would alter it.
    const QString before = scalar(QStringLiteral("SELECT COUNT(*) || MAX(COMPANY) FROM CA060MS"));
    const QString details = scalar(QStringLiteral("SELECT COUNT(*) FROM CA050MS"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        press(s.get(), Qt::Key_F3);
        s->rgrGrid->setCurrentRow(0);
        // A valid change is made alongside the bad cell, to show one bad cell holds back the whole
        // save.
        cgi010Cells(s->rgrGrid).setValue(0, Col::Company, QStringLiteral("ACME")); // a good change goes nowhere either
        press(s.get(), Qt::Key_F4);
        const int added = s->rgrGrid->rowCount() - 1;
        cgi010Cells(s->rgrGrid).setValue(added, Col::RsvNo, QStringLiteral("9900008009"));
        cgi010Cells(s->rgrGrid).setValue(added, Col::Greeting, QStringLiteral("신규접대"));
        cgi010Cells(s->rgrGrid).setValue(added, Col::CheckIn, AddDaysToDate(today, 3));
        // Typed, as the clerk types it.
        s->rgrGrid->model()->setData(s->rgrGrid->model()->index(added, cgi010Cells(s->rgrGrid).index(c.column)),
                                     QString::fromUtf8(c.text), Qt::EditRole);
        // Leaves the new row before saving, like the other tests.
        s->rgrGrid->setCurrentRow(1);
        prompter.clear();
        save(*s);
        // The column's message must be the only prompt text, and neither table changes.
        EXPECT_EQ(prompter.texts(),
                  QStringList{QString::fromUtf8(c.title) + QStringLiteral("을(를) 정확히 입력하십시오.")});
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || MAX(COMPANY) FROM CA060MS")), before);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA050MS")), details);
        // Edits are still pending, so a yes is queued for the question F8 raises on discarding
        // them.
        prompter.answers.push_back(true);
        press(s.get(), Qt::Key_F8);
    }
}

// A VIP row stays within its booking's stay, and the booking's VIP mark
// follows the register: marked by a row, unmarked when its last row is
// cancelled, each move a version of the booking.
TEST_P(CGI010Test, ARowOutsideItsBookingsStayIsRefusedAndTheMarkFollowsTheRegister)
{
    // Reads the booking's VIP flag and its CHANGE_SEQ together, so one check sees both the mark
    // and how many versions were made.
    const QString mark = QStringLiteral("SELECT VIP_YN || '/' || CHANGE_SEQ FROM CA010MS WHERE RSV_NO = '9900008009'");
    auto s = open();
    press(s.get(), Qt::Key_F3);
    struct Case {
        int in, out;
        bool stored;
    };
    // The stay is today + 3 to today + 6.
    for (const Case &c :
         {Case{10, 11, false}, Case{2, 4, false}, Case{6, 7, false}, Case{4, 7, false}, Case{3, 6, true}}) {
        // The cases run past the end, start before the stay, start on its checkout day, end after
        // it, and finally fit it exactly. Only the last is stored, and the loop breaks there.
        SCOPED_TRACE(c.in);
        press(s.get(), Qt::Key_F4);
        const int added = s->rgrGrid->rowCount() - 1;
        cgi010Cells(s->rgrGrid).setValue(added, Col::RsvNo, QStringLiteral("9900008009"));
        cgi010Cells(s->rgrGrid).setValue(added, Col::Greeting, QStringLiteral("신규접대"));
        cgi010Cells(s->rgrGrid).setValue(added, Col::CheckIn, AddDaysToDate(today, c.in));
        cgi010Cells(s->rgrGrid).setValue(added, Col::CheckOut, AddDaysToDate(today, c.out));
        s->rgrGrid->setCurrentRow(0);
        prompter.clear();
        save(*s);
        if (c.stored) {
            EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
            break;
        }
        // The refusal names the stay's bounds formatted by FormatDate8, and the booking stays N at
        // version 0.
        EXPECT_EQ(prompter.texts(QStringLiteral("error")),
                  QStringList{QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\rVIP 투숙일자가 예약의 "
                                             "투숙기간(%1 ~ %2)을 벗어납니다.")
                                  .arg(FormatDate8(AddDaysToDate(today, 3)), FormatDate8(AddDaysToDate(today, 6)))});
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA060MS WHERE RSV_NO = '9900008009'")),
                  QStringLiteral("0"));
        EXPECT_EQ(scalar(mark), QStringLiteral("N/0"));
        prompter.answers.push_back(true);
        press(s.get(), Qt::Key_F8);
        press(s.get(), Qt::Key_F3);
    }
    // The one stored row marks the booking Y at version 1, and history key 1 records that Y.
    EXPECT_EQ(scalar(mark), QStringLiteral("Y/1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT VIP_YN FROM CA010MH WHERE RSV_NO = '9900008009' AND KEY_SEQ = 1")),
              QStringLiteral("Y"));

    // The register row is sent straight to the procedure with edit status 3, outside the screen.
    db::StoredProc cancel(db(), QStringLiteral("PR_CAI010_31"));
    cancel.setParam(QStringLiteral("ASEQ_NO"),
                    scalar(QStringLiteral("SELECT SEQ_NO FROM CA060MS WHERE RSV_NO = '9900008009'")));
    cancel.setParam(QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001"));
    cancel.setParam(QStringLiteral("AEDITSTATUS"), QStringLiteral("3"));
    cancel.execProc();
    // With no VIP row left the mark returns to N and CHANGE_SEQ reaches 2. History then holds two
    // rows for the booking.
    EXPECT_EQ(scalar(mark), QStringLiteral("N/2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MH WHERE RSV_NO = '9900008009'")), QStringLiteral("2"));
}

// A row names its booking's room type or none: another type is refused by
// name and nothing is kept. The booking's number shows whole, in the
// interface's font, so the clerk can tell whose row it is.
TEST_P(CGI010Test, ARowOfAnotherRoomTypeThanItsBookingsIsRefusedAndTheNumberShowsWhole)
{
    // The grid is measured in the interface's font for the cut-text check.
    InterfaceLook look(QApplication::font());
    auto s = open();
    press(s.get(), Qt::Key_F3);
    // Texts that do not fit their cells, ignoring the two name columns; none may come from the
    // reservation number column.
    const QStringList cut = cutTexts(*s->rgrGrid, {QStringLiteral("GREETING"), QStringLiteral("VIP_NAME")});
    EXPECT_TRUE(cut.filter(QStringLiteral("RSV_NO")).isEmpty()) << cut.join(u'\n').toStdString();
    // DX differs from the booking's G and is refused. G and an empty type are both stored.
    for (const char *type : {"DX", "G", ""}) {
        SCOPED_TRACE(type);
        press(s.get(), Qt::Key_F4);
        const int added = s->rgrGrid->rowCount() - 1;
        cgi010Cells(s->rgrGrid).setValue(added, Col::RsvNo, QStringLiteral("9900008009"));
        cgi010Cells(s->rgrGrid).setValue(added, Col::Greeting, QStringLiteral("신규접대"));
        cgi010Cells(s->rgrGrid).setValue(added, Col::CheckIn, AddDaysToDate(today, 3));
        cgi010Cells(s->rgrGrid).setValue(added, Col::RoomType, QString::fromLatin1(type));
        s->rgrGrid->setCurrentRow(0);
        prompter.clear();
        save(*s);
        // After the refusal the pending row is discarded with a queued yes and the list is fetched
        // again, so the next case starts clean.
        if (QByteArray(type) == "DX") {
            EXPECT_EQ(prompter.texts(QStringLiteral("error")),
                      QStringList{QStringLiteral(
                          "자료를 저장하지 못했습니다.\r\r에러내용:\rVIP 객실형(DX)이 예약의 객실형(G)과 다릅니다.")});
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA060MS WHERE RSV_NO = '9900008009'")),
                      QStringLiteral("0"));
            prompter.answers.push_back(true);
            press(s.get(), Qt::Key_F8);
            press(s.get(), Qt::Key_F3);
            continue;
        }
        EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
        // Sorting by descending SEQ_NO reads the newest row, so each stored case checks its own
        // row. COALESCE makes a missing type compare as the empty string.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COALESCE(ROOM_TYPE, '') FROM CA060MS WHERE RSV_NO = '9900008009' "
                                        "ORDER BY SEQ_NO DESC")),
                  QString::fromLatin1(type));
    }
}

// Registers the parameterized fixture with the database test runner.
NUVE_DB_TEST(CGI010Test);

} // namespace
