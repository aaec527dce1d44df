/*
 * Tests the room-assignment popup `TfrmCAH003` against a seeded test database. `SetUp` adds the
 * rooms, open reservations and held nights (DA100MS) that the scenarios start from. It also wraps
 * the stored procedure `PR_CAI010_23` so that each call is recorded in `sent` as
 * "status:room:from-to" before the original body runs; `TearDown` puts the procedure back. The
 * tests open the popup, move rooms between the free grid (`rgrMaster`) and the assigned grid
 * (`rgrDetail`), and save. They then compare the calls sent, the nights held, the prompts shown
 * and the dialog result; the deferred and concurrent cases also call `SendAssignments` or the
 * procedure directly.
 */
#include "reservation/CAH003.h"

#include "common/Globals.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "tests/reservation/PopupHelpers.h"
#include "tests/support/TestDb.h"

#include <QToolButton>

#include <latch>
#include <memory>
#include <mutex>
#include <thread>

namespace
{

using CAH003Cells = widgets::TypedGrid<TfrmCAH003::Column>;

// The reservation every popup here opens; the header label shows it as "00000201".
const QString CAH003Rsv = QStringLiteral("9900000201");
const QString Guest = QStringLiteral("한가온");
// The error the popup shows when a move would exceed the reservation's room count.
const QString TooMany = QStringLiteral("예약 객실수를 초과한 룸지정은 할 수 없습니다.");

// Hotel 1001, a two-night stay from 2025-03-10 for two DX rooms of the
// general kind, room 10201 already assigned. Room 10202 is held by another
// reservation on the second night; 10301 only on the night before check-in.
class CAH003Test : public DbTest
{
protected:
    // One stay per desk of the race below.
    static QStringList racingStays()
    {
        // Eight reservation numbers, one per racing thread, with the desk number zero-padded to
        // two digits: desk 3 gives "9900000303".
        QStringList out;
        for (int d = 0; d < 8; ++d)
            out << QStringLiteral("99000003%1").arg(d, 2, 10, QChar(u'0'));
        return out;
    }
    QStringList seeds() const override { return {QStringLiteral("framework"), QStringLiteral("entry_popups")}; }

    void SetUp() override
    {
        DbTest::SetUp();
        shared::EmpNo = QStringLiteral("D0003");
        shared::LocalIP = QStringLiteral("10.0.0.3");
        // Adds the exclusive code '00' that the popup is opened with, and does nothing if the row
        // already exists.
        exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0014', '00', '일반', 'Y') "
             "ON CONFLICT (HEAD, DETAIL) DO NOTHING");
        // Each entry is room, type and exclusive code. 10203 differs from the popup in its
        // exclusive code and 11201 in its type; every room is in hotel 1001 with view '01'.
        for (const char *room : {"10201,DX,00", "10202,DX,00", "10301,DX,00", "10302,DX,00", "10203,DX,01",
                                 "11201,TW,00", "19101,DX,00"}) {
            const QStringList f = QString::fromLatin1(room).split(u',');
            db::Query q(db(), QStringLiteral("INSERT INTO DZ020MS (ROOM_NO, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, "
                                             "EXCLUSIVE_CODE) VALUES (:R, '1001', :T, '01', :E)"));
            q.setParam(QStringLiteral("R"), f[0]);
            q.setParam(QStringLiteral("T"), f[1]);
            q.setParam(QStringLiteral("E"), f[2]);
            q.execSql();
        }
        // The stays the rooms are assigned to: the save takes an open reservation only,
        // and holds a room for the nights the stored stay has.
        for (const QString &rsv : QStringList{CAH003Rsv, QStringLiteral("9900000202"), QStringLiteral("9900000203"),
                                              QStringLiteral("9900000204")} +
                                      racingStays()) {
            // Every stay is open ('R') and starts on 20250310. The popup's reservation has two
            // nights to 20250312; the others have three nights to 20250313.
            db::Query q(db(), QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, CHECKIN_DATE, "
                                             "NIGHTS, CHECKOUT_DATE, ROOM_CNT) VALUES (:R, 'R', '1001', '20250310', "
                                             ":N, :OUT, 1)"));
            q.setParam(QStringLiteral("R"), rsv);
            // Only the popup's reservation is two nights; this decides which nights a save holds
            // for it.
            q.setParam(QStringLiteral("N"), rsv == CAH003Rsv ? 2 : 3);
            q.setParam(QStringLiteral("OUT"),
                       rsv == CAH003Rsv ? QStringLiteral("20250312") : QStringLiteral("20250313"));
            q.execSql();
        }
        // Room 10201 is held on both nights of the stay; the other three rows place holds on the
        // second night, on the night before check-in and on the check-out day.
        assign(CAH003Rsv, "10201", "20250310", Guest);
        assign(CAH003Rsv, "10201", "20250311", Guest);
        assign("9900000202", "10202", "20250311", "서하늘");
        assign("9900000203", "10301", "20250309", "오누리");
        assign("9900000204", "19101", "20250312", "강바다");

        // Every call of the assignment save, as it was sent.
        original = *db::procedures::find(QStringLiteral("PR_CAI010_23"));
        db::procedures::add({original.name, original.params, [this](db::ProcCall &call) {
                                 // For example, a new assignment of 19101 for the stay is recorded
                                 // as "2:19101:20250310-20250312".
                                 sent << call.in(QStringLiteral("AEDITSTATUS")) + u':' +
                                             call.in(QStringLiteral("AROOM_NO")) + u':' +
                                             call.in(QStringLiteral("AFROM_DATE")) + u'-' +
                                             call.in(QStringLiteral("ATO_DATE"));
                                 original.body(call);
                             }});
    }

    void TearDown() override
    {
        // Restores the unwrapped procedure so no later test records into this fixture's `sent`.
        db::procedures::add(original);
        DbTest::TearDown();
    }

    void assign(const QString &rsv, const char *room, const char *date, const QString &guest)
    {
        db::Query q(db(), QStringLiteral("INSERT INTO DA100MS (RSV_NO, USE_DATE, ROOM_NO, UPJANG_CODE, REMARKS) "
                                         "VALUES (:RSV, :D, :R, '1001', :G)"));
        q.setParam(QStringLiteral("RSV"), rsv);
        q.setParam(QStringLiteral("D"), QString::fromLatin1(date));
        q.setParam(QStringLiteral("R"), QString::fromLatin1(room));
        q.setParam(QStringLiteral("G"), guest);
        q.execSql();
    }

    std::unique_ptr<TfrmCAH003> open(bool periodChanged = false, const QString &checkIn = QStringLiteral("20250310"),
                                     const QString &checkOut = QStringLiteral("20250312"))
    {
        // The defaults describe the seeded stay: two DX rooms with exclusive code '00', 20250310
        // to 20250312.
        auto popup = std::make_unique<TfrmCAH003>();
        popup->UpjangCode = QStringLiteral("1001");
        popup->RoomType = QStringLiteral("DX");
        popup->CheckInDate = checkIn;
        popup->CheckOutDate = checkOut;
        popup->RsvNo = CAH003Rsv;
        popup->GuestName = Guest;
        popup->RoomCount = QStringLiteral("2");
        popup->ExclusiveCode = QStringLiteral("00");
        popup->PeriodChanged = periodChanged;
        // The popup must be shown and active before the tests click its buttons and press keys.
        EXPECT_TRUE(showActive(popup.get()));
        return popup;
    }

    static QStringList rooms(widgets::Grid *grid)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << CAH003Cells(grid).text(r, TfrmCAH003::Column::colRoomNo);
        return out;
    }

    static void pick(widgets::Grid *grid, const QString &room)
    {
        grid->setFocus();
        grid->clearSelection();
        // `indexOf` gives -1 for a room not in the grid, so callers pick only rooms the grid
        // lists.
        grid->setCurrentRow(int(rooms(grid).indexOf(room)));
    }

    // The nights of the reservation as "room:date:guest".
    QStringList held(const QString &rsv = CAH003Rsv)
    {
        // Sorted by room and then by date, so the expected lists can be written in a fixed order.
        db::Query q(db(), QStringLiteral("SELECT ROOM_NO, USE_DATE, REMARKS FROM DA100MS WHERE RSV_NO = :R "
                                         "ORDER BY ROOM_NO, USE_DATE"));
        q.setParam(QStringLiteral("R"), rsv);
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.asString(QStringLiteral("ROOM_NO")) + u':' + q.asString(QStringLiteral("USE_DATE")) + u':' +
                       q.asString(QStringLiteral("REMARKS"));
        return out;
    }

    void save(TfrmCAH003 &popup)
    {
        // Queues a single yes for the save's confirmation before the click.
        prompter.answers = {true};
        popup.bbtSave->click();
    }

    ScriptedPrompter prompter;
    db::ProcDef original;
    QStringList sent;
};

TEST_P(CAH003Test, ListsTheRoomsFreeOnEveryNightAndThoseAssigned)
{
    auto popup = open();
    // Only the last eight digits of the reservation number are shown, and the dates are shown with
    // dashes.
    EXPECT_EQ(popup->wlbRsvNoH->text(), QStringLiteral("00000201"));
    EXPECT_EQ(popup->wlbCheckInDateH->text(), QStringLiteral("2025-03-10"));
    EXPECT_EQ(popup->wlbCheckOutDateH->text(), QStringLiteral("2025-03-12"));
    // 10202 is taken on one night of the stay, 10203 is of another kind, 11201 of another type;
    // 10301 was held only the night before and 19101 from the check-out day on.
    EXPECT_EQ(rooms(popup->rgrMaster),
              (QStringList{QStringLiteral("10301"), QStringLiteral("10302"), QStringLiteral("19101")}));
    EXPECT_EQ(rooms(popup->rgrDetail), QStringList{QStringLiteral("10201")});
    EXPECT_EQ(CAH003Cells(popup->rgrDetail).text(0, TfrmCAH003::Column::colRemarks), Guest);
    EXPECT_EQ(CAH003Cells(popup->rgrMaster).text(0, TfrmCAH003::Column::colDongName), QStringLiteral("본관"));
    EXPECT_EQ(popup->wlbPeriod->text(), QStringLiteral("기존 룸 지정 일자 --> 2025-03-10 ~ 2025-03-12"));
    // Buildings without rooms are not offered; a building narrows the floors, a floor the list.
    EXPECT_EQ(popup->wcbDongGubunH->names(),
              (QStringList{QStringLiteral("전체"), QStringLiteral("본관"), QStringLiteral("신관")}));
    // Building code "10" narrows the floor list to all (empty code), 2 and 3; the F3 re-read after
    // floor 3 lists only rooms on that floor.
    popup->wcbDongGubunH->setCode(QStringLiteral("10"));
    EXPECT_EQ(popup->wcbFloorGubunH->codes(), (QStringList{QString(), QStringLiteral("2"), QStringLiteral("3")}));
    popup->wcbFloorGubunH->setCode(QStringLiteral("3"));
    press(popup.get(), Qt::Key_F3);
    EXPECT_EQ(rooms(popup->rgrMaster), (QStringList{QStringLiteral("10301"), QStringLiteral("10302")}));
}

TEST_P(CAH003Test, MovingAllFreeRoomsStopsAtTheRoomCount)
{
    auto popup = open();
    // One room is assigned and the count is two, so only one more fits: the last free room moves
    // and the error is shown once.
    popup->sbtAllRight->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{TooMany});
    // The last free room moved, the others stayed.
    EXPECT_EQ(rooms(popup->rgrDetail), (QStringList{QStringLiteral("10201"), QStringLiteral("19101")}));
    EXPECT_EQ(rooms(popup->rgrMaster), (QStringList{QStringLiteral("10301"), QStringLiteral("10302")}));
    save(*popup);
    // Across these tests, status 2 goes with a newly assigned room, 3 with a released one and 1
    // with a room resent for the stay.
    EXPECT_EQ(sent, QStringList{QStringLiteral("2:19101:20250310-20250312")});
    EXPECT_EQ(held(), (QStringList{QStringLiteral("10201:20250310:한가온"), QStringLiteral("10201:20250311:한가온"),
                                   QStringLiteral("19101:20250310:한가온"), QStringLiteral("19101:20250311:한가온")}));
    // A save with no error closes the popup as accepted.
    EXPECT_EQ(popup->ModalResult, int(QDialog::Accepted));
}

TEST_P(CAH003Test, WhatASaveSendsAfterMovesBackAndForth)
{
    struct Case {
        const char *what;
        std::function<void(TfrmCAH003 &)> moves;
        QStringList sent;
        QStringList held;
    } cases[] = {
        {"assign then release",
         [](TfrmCAH003 &p) {
             pick(p.rgrMaster, QStringLiteral("10302"));
             p.sbtRight->click();
             pick(p.rgrDetail, QStringLiteral("10302"));
             p.sbtLeft->click();
         },
         {},
         {QStringLiteral("10201:20250310:한가온"), QStringLiteral("10201:20250311:한가온")}},
        {"release then assign again",
         [](TfrmCAH003 &p) {
             pick(p.rgrDetail, QStringLiteral("10201"));
             p.sbtLeft->click();
             pick(p.rgrMaster, QStringLiteral("10201"));
             p.sbtRight->click();
         },
         {QStringLiteral("1:10201:20250310-20250312")},
         {QStringLiteral("10201:20250310:한가온"), QStringLiteral("10201:20250311:한가온")}},
        {"release",
         [](TfrmCAH003 &p) {
             pick(p.rgrDetail, QStringLiteral("10201"));
             press(&p, Qt::Key_Return);
         },
         {QStringLiteral("3:10201:20250310-20250312")},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        prompter.clear();
        auto popup = open();
        c.moves(*popup);
        save(*popup);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(held(), c.held);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList());
        // Back to the starting point for the next case.
        exec("DELETE FROM DA100MS WHERE RSV_NO = '9900000201'");
        assign(CAH003Rsv, "10201", "20250310", Guest);
        assign(CAH003Rsv, "10201", "20250311", Guest);
    }
}

TEST_P(CAH003Test, AChangedStayResendsEveryAssignedRoomForTheNewDates)
{
    // The stored stay moves a day later before the popup opens with the new dates and
    // `PeriodChanged` set.
    exec("UPDATE CA010MS SET CHECKIN_DATE = '20250311', CHECKOUT_DATE = '20250313' WHERE RSV_NO = '9900000201'");
    auto popup = open(true, QStringLiteral("20250311"), QStringLiteral("20250313"));
    save(*popup);
    // With no move made, the assigned room is still resent for the new dates, and its hold now
    // covers 11 and 12 instead of 10 and 11.
    EXPECT_EQ(sent, QStringList{QStringLiteral("1:10201:20250311-20250313")});
    EXPECT_EQ(held(), (QStringList{QStringLiteral("10201:20250311:한가온"), QStringLiteral("10201:20250312:한가온")}));
}

TEST_P(CAH003Test, ARereadDropsTheMovesMadeBeforeIt)
{
    auto popup = open();
    pick(popup->rgrMaster, QStringLiteral("10301"));
    popup->sbtRight->click();
    ASSERT_EQ(rooms(popup->rgrDetail).size(), 2);
    // F3 reads the rooms again from the database, so the earlier move to 10301 is lost and only
    // the later move to 10302 is sent.
    press(popup.get(), Qt::Key_F3);
    EXPECT_EQ(rooms(popup->rgrDetail), QStringList{QStringLiteral("10201")});
    pick(popup->rgrMaster, QStringLiteral("10302"));
    popup->sbtRight->click();
    save(*popup);
    EXPECT_EQ(sent, QStringList{QStringLiteral("2:10302:20250310-20250312")});
}

TEST_P(CAH003Test, WithoutAGuestNameANewlyAssignedRoomIsRefused)
{
    auto popup = open();
    // The name is cleared after the popup opens, so the move succeeds and the check happens at the
    // save.
    popup->GuestName.clear();
    pick(popup->rgrMaster, QStringLiteral("10301"));
    popup->sbtRight->click();
    save(*popup);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("투숙객명을(를) 정확히 입력하십시오.")});
    EXPECT_TRUE(sent.isEmpty());
    // The refusal puts the current cell on the Remarks column of the assigned grid, and the dialog
    // stays open.
    EXPECT_EQ(CAH003Cells(popup->rgrDetail).currentColumn(), TfrmCAH003::Column::colRemarks);
    EXPECT_EQ(popup->ModalResult, 0);
}

TEST_P(CAH003Test, ARoomOfAnotherTypeIsAssignedAfterTheWarning)
{
    auto popup = open();
    // With no type set, F3 lists rooms of every type, including the TW room 11201.
    popup->RoomType.clear(); // every type is offered
    press(popup.get(), Qt::Key_F3);
    pick(popup->rgrMaster, QStringLiteral("11201"));
    // Cleared so only the prompts from the moves below are counted.
    prompter.clear();
    popup->sbtRight->click();
    // DX is set again before the second move, so the type warning comes from 11201 alone; moving
    // 10302 then exceeds the count of two.
    popup->RoomType = QStringLiteral("DX");
    pick(popup->rgrMaster, QStringLiteral("10302"));
    popup->sbtRight->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("info")),
              QStringList{QStringLiteral("예약객실유형과 룸지정객실유형이 다름니다. 객실유형을 확인하십시오.")});
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{TooMany});
    EXPECT_EQ(rooms(popup->rgrDetail), (QStringList{QStringLiteral("10201"), QStringLiteral("11201")}));
}

// The nights held are the stored booking's, at the version the popup was
// given: a popup opened before another desk shortened the stay is refused
// and holds nothing; one that read the change holds the room for the one
// night the booking has, whatever dates it shows.
TEST_P(CAH003Test, TheStoredStayIsHeldAndAnOlderReadIsRefused)
{
    auto older = open();
    // Version "0" is the reservation's change number before the update below increments it.
    older->Version = QStringLiteral("0");
    exec("UPDATE CA010MS SET NIGHTS = 1, CHECKOUT_DATE = '20250311', CHANGE_SEQ = CHANGE_SEQ + 1 "
         "WHERE RSV_NO = '9900000201'");
    pick(older->rgrMaster, QStringLiteral("10301"));
    older->sbtRight->click();
    save(*older);
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("다른 단말기에서 변경된 예약입니다.")))
        << errors.first().toStdString();
    EXPECT_EQ(older->ModalResult, 0);
    EXPECT_EQ(held(), (QStringList{QStringLiteral("10201:20250310:한가온"), QStringLiteral("10201:20250311:한가온")}));

    prompter.clear();
    auto later = open();
    // "1" is the change number after that single increment, so this save is accepted.
    later->Version = QStringLiteral("1");
    pick(later->rgrMaster, QStringLiteral("10301"));
    later->sbtRight->click();
    save(*later);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList());
    EXPECT_EQ(held(), (QStringList{QStringLiteral("10201:20250310:한가온"), QStringLiteral("10201:20250311:한가온"),
                                   QStringLiteral("10301:20250310:한가온")}));
}

// A view-only clerk assigns and releases no room, as he saves no booking.
TEST_P(CAH003Test, AViewOnlyClerkIsRefusedAtTheSave)
{
    // Makes detail '30' of head C0002 a view-only permission.
    exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0002', '30', '조회전용', 'Y') "
         "ON CONFLICT (HEAD, DETAIL) DO NOTHING");
    // Gives the employee set in `SetUp` that permission, so the save of this popup is refused for
    // assigning and for releasing.
    exec("INSERT INTO ZA010MS (EMP_NO, EMP_NAME, DEPT_CODE, USE_YN, RSV_LIMIT) VALUES ('D0003', '조회사원', 'D100', "
         "'Y', '30')");
    for (const bool assigning : {true, false}) {
        SCOPED_TRACE(assigning ? "assign" : "release");
        prompter.clear();
        auto popup = open();
        pick(assigning ? popup->rgrMaster : popup->rgrDetail,
             assigning ? QStringLiteral("10301") : QStringLiteral("10201"));
        (assigning ? popup->sbtRight : popup->sbtLeft)->click();
        save(*popup);
        const QStringList errors = prompter.texts(QStringLiteral("error"));
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(
            errors.first().contains(QStringLiteral("예약권한이 조회전용인 사용자는 예약을 저장할 수 없습니다.")))
            << errors.first().toStdString();
        EXPECT_EQ(held(),
                  (QStringList{QStringLiteral("10201:20250310:한가온"), QStringLiteral("10201:20250311:한가온")}));
    }
}

// A stay change not yet saved: the popup defers its moves to the booking's save.
std::unique_ptr<TfrmCAH003> deferredStayChange(const QString &roomCount, const framework::ShadowGrid &pending)
{
    auto popup = std::make_unique<TfrmCAH003>();
    popup->UpjangCode = QStringLiteral("1001");
    popup->RoomType = QStringLiteral("DX");
    popup->CheckInDate = QStringLiteral("20250310");
    popup->CheckOutDate = QStringLiteral("20250313");
    popup->RsvNo = CAH003Rsv;
    popup->GuestName = Guest;
    popup->RoomCount = roomCount;
    popup->ExclusiveCode = QStringLiteral("00");
    popup->PeriodChanged = true;
    popup->Deferred = true;
    popup->Pending = pending;
    EXPECT_TRUE(showActive(popup.get()));
    return popup;
}

// For a stay change not yet saved the popup sends nothing: its moves are
// kept for the booking's save, which sends them for the stay it stored.
TEST_P(CAH003Test, ADeferredPopupKeepsItsMovesForTheBookingsSave)
{
    auto popup = deferredStayChange(QStringLiteral("2"), {});
    ASSERT_TRUE(popup->isActiveWindow());
    pick(popup->rgrMaster, QStringLiteral("10302"));
    popup->sbtRight->click();
    // The save is clicked without queuing a prompter answer.
    popup->bbtSave->click();
    EXPECT_EQ(popup->ModalResult, int(QDialog::Accepted));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(held(), (QStringList{QStringLiteral("10201:20250310:한가온"), QStringLiteral("10201:20250311:한가온")}));
    // The stored room 10201 and the newly chosen 10302 both count.
    EXPECT_EQ(popup->AssignedCount(), 2);
    EXPECT_EQ(popup->AssignedType(), QStringLiteral("DX"));

    // The booking's save stored three nights, then sends the rooms.
    exec("UPDATE CA010MS SET NIGHTS = 3, CHECKOUT_DATE = '20250313', CHANGE_SEQ = 1 WHERE RSV_NO = '9900000201'");
    TfrmCAH003::SendAssignments(db(), popup->Pending, CAH003Rsv, QStringLiteral("1"));
    // The pending calls carry no dates, yet each room is held for all three stored nights.
    EXPECT_EQ(sent, (QStringList{QStringLiteral("1:10201:-"), QStringLiteral("2:10302:-")}));
    EXPECT_EQ(held(), (QStringList{QStringLiteral("10201:20250310:한가온"), QStringLiteral("10201:20250311:한가온"),
                                   QStringLiteral("10201:20250312:한가온"), QStringLiteral("10302:20250310:한가온"),
                                   QStringLiteral("10302:20250311:한가온"), QStringLiteral("10302:20250312:한가온")}));
}

// A deferred popup opened again starts from the moves it kept, not from the
// rooms stored: the room chosen is assigned, the room let go is free, and a
// 저장 without a further move keeps the same moves for the booking's save.
TEST_P(CAH003Test, ADeferredPopupOpenedAgainShowsItsPendingChoice)
{
    auto first = deferredStayChange(QStringLiteral("1"), {});
    pick(first->rgrDetail, QStringLiteral("10201"));
    first->sbtLeft->click();
    pick(first->rgrMaster, QStringLiteral("10302"));
    first->sbtRight->click();
    first->bbtSave->click();
    ASSERT_EQ(first->ModalResult, int(QDialog::Accepted));

    // The second popup starts from the first popup's pending moves: 10302 is shown as assigned and
    // 10201 as free.
    auto second = deferredStayChange(QStringLiteral("1"), first->Pending);
    EXPECT_EQ(rooms(second->rgrDetail), QStringList{QStringLiteral("10302")});
    EXPECT_TRUE(rooms(second->rgrMaster).contains(QStringLiteral("10201")));
    EXPECT_FALSE(rooms(second->rgrMaster).contains(QStringLiteral("10302")));
    second->bbtSave->click();
    ASSERT_EQ(second->ModalResult, int(QDialog::Accepted));
    EXPECT_TRUE(sent.isEmpty());

    exec("UPDATE CA010MS SET NIGHTS = 3, CHECKOUT_DATE = '20250313', CHANGE_SEQ = 1 WHERE RSV_NO = '9900000201'");
    TfrmCAH003::SendAssignments(db(), second->Pending, CAH003Rsv, QStringLiteral("1"));
    // Only 10302 is held, for the three stored nights, and the released 10201 holds no night.
    EXPECT_EQ(held(), (QStringList{QStringLiteral("10302:20250310:한가온"), QStringLiteral("10302:20250311:한가온"),
                                   QStringLiteral("10302:20250312:한가온")}));
}

// Desks assigning the same free room to their own reservations at the same
// moment: one gets it, every other is refused, and no night is held twice.
TEST_P(CAH003Test, OnlyOneOfDesksAssigningTheSameRoomAtOnceGetsIt)
{
    db::procedures::add(original); // the recording wrapper is not for threads
    // One thread per racing reservation, eight in all.
    const int Desks = int(racingStays().size());
    // Every thread waits here after setting its parameters, so all eight calls start together.
    std::latch start(Desks);
    std::mutex guard;
    int succeeded = 0;
    QStringList failures;
    std::vector<std::thread> desks;
    for (int d = 0; d < Desks; ++d) {
        desks.emplace_back([&, d] {
            // Each thread opens its own connection with the test database's settings.
            db::Database desk(QStringLiteral("desk-%1").arg(d));
            desk.setSettings(db().settings());
            desk.open();
            db::StoredProc proc(desk, QStringLiteral("PR_CAI010_23"));
            // Every desk asks for room 10302 for its own reservation, 20250310 to 20250313, with
            // status 2.
            for (const auto &[name, value] : {std::pair{"ARSV_NO", racingStays().at(d)},
                                              {"AFROM_DATE", QStringLiteral("20250310")},
                                              {"ATO_DATE", QStringLiteral("20250313")},
                                              {"AROOM_NO", QStringLiteral("10302")},
                                              {"AREMARKS", QStringLiteral("손님%1").arg(d)},
                                              {"AEDITSTATUS", QStringLiteral("2")}})
                proc.setParam(QString::fromLatin1(name), value);
            start.arrive_and_wait();
            // `execProc` throws when the call is refused; the count and the messages are updated
            // under the mutex.
            try {
                proc.execProc();
                std::lock_guard lock(guard);
                ++succeeded;
            } catch (const std::exception &e) {
                std::lock_guard lock(guard);
                failures << QString::fromUtf8(e.what());
            }
        });
    }
    for (std::thread &t : desks)
        t.join();
    EXPECT_EQ(succeeded, 1) << failures.join(u'\n').toStdString();
    EXPECT_EQ(failures.size(), Desks - 1);
    // Each loser hears the stand-in's own refusal, never the broken unique index.
    for (const QString &failure : failures)
        EXPECT_EQ(failure, QStringLiteral("다른 예약에 지정된 객실입니다: 10302"));
    // The winner's three nights are 10, 11 and 12, all held by a single reservation.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM DA100MS WHERE ROOM_NO = '10302'")),
              QStringLiteral("3"));
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(DISTINCT RSV_NO) FROM DA100MS WHERE ROOM_NO = '10302'")),
              QStringLiteral("1"));
}

NUVE_DB_TEST(CAH003Test);

} // namespace
