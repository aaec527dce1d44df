// The README's "Trying it" walk on the demo data: book a stay for the first
// demo member, find it in the hotel list, take a deposit and cancel it.
#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Jumps.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "inquiry/CAS010.h"
#include "payment/CAH001.h"
#include "payment/CBI010.h"
#include "payment/CBI020.h"
#include "payment/DepositBank.h"
#include "payment/DepositPopup.h"
#include "platform/db/Query.h"
#include "reservation/CAI010.h"
#include "reservation/EntryGolf.h"
#include "reservation/EntryHotel.h"
#include "reservation/EntryListMenu.h"
#include "reservation/EntryLookups.h"
#include "server/Schema.h"
#include "server/procedures/Pricing.h"
#include "tests/support/NamedControl.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"
#include "waitlist/CCI011.h"
#include "waitlist/CCI021.h"

#include <QDate>
#include <QDialog>

namespace
{

class DemoWalkthroughTest : public DbTest
{
protected:
    // The same full demo seeds are loaded as in the screen tests, so member numbers such as
    // 0010010000 exist.
    QStringList seeds() const override { return server::seedNames(); }
    // A progress window may have taken the activation.
    void key(QWidget &w, int k)
    {
        // Each press first shows and activates w again, so the key still reaches w after another
        // window has taken the activation.
        EXPECT_TRUE(showActive(&w));
        press(&w, k);
    }
    // The entry shown, the member searched (F3) by its whole number.
    void searchMember(TfrmCAI010 &entry, const QString &memberNo)
    {
        entry.resize(1400, 900);
        ASSERT_TRUE(showActive(&entry));
        // wedAccept takes the member number, and F3 searches by it; the tests then read
        // entry.state.Member to see what was found.
        entry.wedAccept->setText(memberNo);
        key(entry, Qt::Key_F3);
    }
    // The day a week from today, as yyyymmdd.
    QString aWeekFromToday()
    {
        // The date comes from the server, not the local clock. QDate::addDays moves across month
        // and year ends; if serverToday were not in yyyyMMdd form, the invalid date would format
        // as an empty string.
        return QDate::fromString(db().serverToday(), QStringLiteral("yyyyMMdd"))
            .addDays(7)
            .toString(QStringLiteral("yyyyMMdd"));
    }
    // The guest and the applicant of the stay checked, as the clerk types them.
    static void fillGuest(TfrmCAI010 &entry)
    {
        named<widgets::Edit>(entry, "wedGuestName")->setText(QStringLiteral("한손님"));
        named<widgets::Edit>(entry, "wmeMobileNo")->setText(QStringLiteral("010-1234-5678"));
        named<widgets::Edit>(entry, "wedAcceptName")->setText(QStringLiteral("김신청"));
        named<widgets::Edit>(entry, "wedAcceptTelNo")->setText(QStringLiteral("010-9876-5432"));
    }
    // Two nights of a family-hotel room from the owners' inventory, password given.
    static void fillOwnersStay(TfrmCAI010 &entry, const QString &checkin)
    {
        // Each combo's code is set and its dependents are refilled before the next combo is set.
        // The room type is set only after the refill driven by the upjang code, and the
        // exclusive-code combo is refilled from the room type.
        named<widgets::CodeCombo>(entry, "wcbUpjangCode")->setCode(QStringLiteral("1002"));
        entry.hotel->RefillDependentCombo(named<widgets::CodeCombo>(entry, "wcbUpjangCode"));
        named<widgets::CodeCombo>(entry, "wcbRoomType")->setCode(QStringLiteral("G"));
        entry.hotel->RefillDependentCombo(named<widgets::CodeCombo>(entry, "wcbRoomType"));
        named<widgets::MaskEdit>(entry, "wmeCheckInDate")->setText(checkin);
        named<widgets::Edit>(entry, "wedNights")->setText(QStringLiteral("2"));
        named<widgets::Edit>(entry, "wedRoomCnt")->setText(QStringLiteral("1"));
        named<widgets::Edit>(entry, "wedPasswordNo")->setText(QStringLiteral("1000"));
        named<widgets::Edit>(entry, "wedNights")->setFocus();
    }
    // ScriptedPrompter records every message shown, and texts("error") filters them by kind. It
    // replies to the questions from answers in order, and when onModal is set it handles a modal
    // dialog in place of exec.
    ScriptedPrompter prompter;
};

TEST_P(DemoWalkthroughTest, BookFindDepositAndCancelADemoStay)
{
    // The employee and the user name are set before any screen is built; this test leaves both set
    // afterwards.
    shared::EmpNo = QStringLiteral("D0001");
    shared::UserName = QStringLiteral("데모사원");
    const QString checkin = aWeekFromToday();

    TfrmCAI010 entry;
    ASSERT_NO_FATAL_FAILURE(searchMember(entry, QStringLiteral("0010010000")));
    ASSERT_EQ(entry.state.Member->MemberNo, QStringLiteral("0010010000"));

    fillOwnersStay(entry, checkin);
    // Pending events are processed so the combo refills have applied before the exclusive code is
    // read.
    QCoreApplication::processEvents();
    // What the forecast offers is what the check sells: the room owner's inventory.
    EXPECT_EQ(named<widgets::CodeCombo>(entry, "wcbExclusiveCode")->code(), QStringLiteral("02"));
    // F4 runs the check, and F2 below runs the save. Either one reporting an error stops the test
    // with every message it showed.
    key(entry, Qt::Key_F4);
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.texts().join(u'|').toStdString();

    fillGuest(entry);
    // The save asks one question, and the single true answers it yes.
    prompter.answers = {true};
    key(entry, Qt::Key_F2);
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.texts().join(u'|').toStdString();
    // HotelRsvNo is filled only by a successful save. If it stays empty, the failure message shows
    // the prompter's texts, the entry's message label and its status line.
    const QString rsvNo = entry.state.HotelRsvNo;
    ASSERT_FALSE(rsvNo.isEmpty()) << prompter.texts().join(u'|').toStdString() << " / "
                                  << entry.wlbMsg->text().toStdString() << " / " << entry.statusMessage().toStdString();

    {
        TfrmCAS010 list;
        ASSERT_TRUE(showActive(&list));
        list.wmeCheckDateFrom->setText(checkin);
        list.wmeCheckDateTo->setText(checkin);
        // The list shows reservation numbers without their first two characters, so rsvNo.mid(2)
        // is both what is typed and what the row must show.
        list.wedRsvNo->setText(rsvNo.mid(2));
        press(&list, Qt::Key_F3);
        // A one-day check-in range together with the number must narrow the list to exactly this
        // booking.
        ASSERT_EQ(list.rgrGrid->rowCount(), 1) << prompter.texts().join(u'|').toStdString();
        EXPECT_EQ(list.rgrGrid->text(0, QStringLiteral("RSV_NO")), rsvNo.mid(2));
    }

    // 예약금: a bank deposit through the popup, reached as the running client reaches it.
    DepositPopup() = &OpenDepositPopup;
    // The handler accepts the popup either as the dialog itself or as a child of it. It selects
    // the bank tab, answers the save's question yes, clicks save and returns the popup's
    // ModalResult, as exec would. If no popup is found, the dialog is rejected.
    prompter.onModal = [&](QDialog &dialog) {
        auto *popup = qobject_cast<TfrmCAH001 *>(&dialog);
        if (!popup) popup = dialog.findChild<TfrmCAH001 *>();
        if (!popup) {
            ADD_FAILURE() << "the deposit popup did not open";
            return int(QDialog::Rejected);
        }
        dialog.show(); // as exec would: the popup presets its dates when shown
        QCoreApplication::processEvents();
        popup->pgcInput->setCurrentWidget(popup->bank->tabBank);
        prompter.answers = {true};
        popup->bank->bbtBankSave->click();
        return popup->ModalResult;
    };
    prompter.clear();
    entry.bbtRsvAmt->click();
    // The handler is cleared so a later modal dialog does not run this lambda, which captures the
    // entry by reference.
    prompter.onModal = {};
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.texts().join(u'|').toStdString();
    // The deposit is stored as exactly one CB010MS row for the new reservation.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CB010MS WHERE RSV_NO = '%1'").arg(rsvNo)),
              QStringLiteral("1"));

    // Cancel from the entry's own list.
    entry.hotel->LoadHotelRsvList();
    int row = -1;
    // If the number is listed more than once, the last matching row wins; -1 means it was never
    // listed.
    for (int r = 0; r < named<widgets::Grid>(entry, "rgrPreRsv")->rowCount(); ++r)
        if (named<widgets::Grid>(entry, "rgrPreRsv")->text(r, QStringLiteral("RSV_NO")) == rsvNo) row = r;
    ASSERT_GE(row, 0);
    named<widgets::Grid>(entry, "rgrPreRsv")->setCurrentRow(row);
    // The popup menu is prepared for the current row before its cancel item is triggered.
    entry.listMenu->popPreRsvPopup();
    entry.listMenu->popPreRsvKeyCanCel->trigger();
    // The canceller is typed: the cancel starts without one.
    named<widgets::Edit>(entry, "wedAcceptName")->setText(QStringLiteral("박취소"));
    named<widgets::Edit>(entry, "wedAcceptTelNo")->setText(QStringLiteral("010-2222-3333"));
    prompter.clear();
    // The cancelling save asks two questions, and both are answered yes.
    prompter.answers = {true, true};
    key(entry, Qt::Key_F2);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.texts().join(u'|').toStdString();
    // STATUS_CODE 'C' is the value the hotel list treats as cancelled.
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CA010MS WHERE RSV_NO = '%1'").arg(rsvNo)),
              QStringLiteral("C"));
}

// A room owner's stay booked from the owners' inventory, then made a night
// longer: 확인 shows the amounts the save then stores.
TEST_P(DemoWalkthroughTest, AnOwnersLongerStayShowsOnCheckWhatTheSaveStores)
{
    shared::EmpNo = QStringLiteral("D0001");
    const QString checkin = aWeekFromToday();

    TfrmCAI010 entry;
    ASSERT_NO_FATAL_FAILURE(searchMember(entry, QStringLiteral("0010010000")));
    fillOwnersStay(entry, checkin);
    key(entry, Qt::Key_F4);
    fillGuest(entry);
    prompter.answers = {true};
    key(entry, Qt::Key_F2);
    const QString rsvNo = entry.state.HotelRsvNo;
    ASSERT_FALSE(rsvNo.isEmpty()) << prompter.texts().join(u'|').toStdString();
    // The two-night total is read after the first save, so the longer stay's amount can be
    // compared against it.
    const qint64 twoNights = named<widgets::NumberLabel>(entry, "wnlTotAmt")->value();
    ASSERT_GT(twoNights, 0);

    entry.hotel->LoadHotelRsvList();
    for (int r = 0; r < named<widgets::Grid>(entry, "rgrPreRsv")->rowCount(); ++r)
        if (named<widgets::Grid>(entry, "rgrPreRsv")->text(r, QStringLiteral("RSV_NO")) == rsvNo)
            named<widgets::Grid>(entry, "rgrPreRsv")->setCurrentRow(r);
    // The double click opens the selected booking for a change, and the assert checks that the
    // entry switched to Change.
    entry.hotel->rgrPreRsvDblClick();
    ASSERT_EQ(entry.state.HotelEditStatus, reservation::EditStatus::Change);
    // Each field is focused before it is typed in, so typing the password moves the focus off the
    // nights, as a clerk's tab would.
    named<widgets::Edit>(entry, "wedNights")->setFocus();
    named<widgets::Edit>(entry, "wedNights")->setText(QStringLiteral("3"));
    named<widgets::Edit>(entry, "wedPasswordNo")->setFocus();
    named<widgets::Edit>(entry, "wedPasswordNo")->setText(QStringLiteral("1000"));
    prompter.clear();
    key(entry, Qt::Key_F4);
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.texts().join(u'|').toStdString();
    // The amount shown by the F4 check is captured before the save, then compared with the TOT_AMT
    // stored. For example, a check showing 300000 must store 300000, and that must exceed the
    // two-night total.
    const qint64 shown = named<widgets::NumberLabel>(entry, "wnlTotAmt")->value();
    prompter.answers = {true};
    key(entry, Qt::Key_F2);
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.texts().join(u'|').toStdString();
    const qint64 stored =
        scalar(QStringLiteral("SELECT TOT_AMT FROM CA010MS WHERE RSV_NO = '%1'").arg(rsvNo)).toLongLong();
    EXPECT_GT(stored, twoNights);
    EXPECT_EQ(shown, stored) << "two nights were " << twoNights;
}

// The demo's refunds are what the refund screen accepts: every account number
// is digits only, every refund the one its amounts give, and the desk
// confirms an accepted refund as it stands.
TEST_P(DemoWalkthroughTest, TheRefundDeskConfirmsADemoRefundAsItStands)
{
    db::Query accounts(db(), QStringLiteral("SELECT ACCT_NO FROM CB020MS"));
    accounts.open();
    int count = 0;
    // Every ACCT_NO row must be all digits. The counter proves the table is not empty, since the
    // loop's checks would pass on zero rows.
    for (; !accounts.eof(); accounts.next(), ++count)
        EXPECT_TRUE(IsAllDigits(accounts.asString(QStringLiteral("ACCT_NO"))))
            << accounts.asString(QStringLiteral("ACCT_NO")).toStdString();
    ASSERT_GT(count, 0);
    // Each refund is what its deposit leaves after the penalty and what was used.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM CB020MS WHERE REFUND_AMT <> RSV_AMT - PENALTY_AMT - USE_AMT")),
        QStringLiteral("0"));

    // The refund desk runs under its own employee and user name. Both are cleared at the end, so
    // later tests do not inherit them.
    shared::EmpNo = QStringLiteral("F5501");
    shared::UserName = QStringLiteral("윤환불");
    TfrmCBI020 screen;
    ASSERT_TRUE(showActive(&screen));
    key(screen, Qt::Key_F3);
    int row = -1;
    // The first row that is accepted but not yet refunded is chosen; the loop stops once row is
    // set.
    for (int r = 0; r < screen.rgrGrid->rowCount() && row < 0; ++r)
        if (screen.rgrGrid->text(r, QStringLiteral("accept_yn")) == QLatin1String("Y") &&
            screen.rgrGrid->text(r, QStringLiteral("refund_yn")) == QLatin1String("N"))
            row = r;
    ASSERT_GE(row, 0) << "no accepted refund in the last 30 days";
    const QString keySeq = screen.rgrGrid->text(row, QStringLiteral("key_seq"));
    screen.rgrGrid->setCurrentRow(row);
    // The chosen row's refund box is ticked, and then F3 and the F2 save must each run without an
    // error. The save's one question is answered yes.
    screen.ckbRefundYn->click();
    prompter.clear();
    key(screen, Qt::Key_F3);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.texts().join(u'|').toStdString();
    prompter.answers = {true};
    key(screen, Qt::Key_F2);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.texts().join(u'|').toStdString();
    // KEY_SEQ is compared as a number, so the grid's key_seq text goes into the query unquoted.
    EXPECT_EQ(scalar(QStringLiteral("SELECT REFUND_YN FROM CB020MS WHERE KEY_SEQ = %1").arg(keySeq)),
              QStringLiteral("Y"));
    shared::EmpNo.clear();
    shared::UserName.clear();
}

// The demo's bookings and waiting entries as they stand pass the checks the
// desk's saves run: each booking the entry lists from today on, opened for
// a change (when the list offers one) and as a copy, and each waiting entry
// the confirmation screens list. Nothing needs retyping first.
TEST_P(DemoWalkthroughTest, EveryDemoBookingAndWaitingEntryPassesTheSavesChecksAsItStands)
{
    shared::EmpNo = QStringLiteral("D0001");
    const QString today = db().serverToday();
    QStringList refused;
    // A check run as the save runs it; what it refuses is noted by its error.
    const auto check = [&](const QString &what, const std::function<void()> &run) {
        prompter.clear();
        framework::runAction(run);
        for (const QString &error : prompter.texts(QStringLiteral("error")))
            refused << what + QStringLiteral(": ") + error;
    };

    // The helper binds :TODAY and returns the RSV_NO column in query order.
    const auto numbers = [&](const char *sql) {
        db::Query q(db(), QString::fromLatin1(sql));
        q.setParam(QStringLiteral("TODAY"), today);
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.asString(QStringLiteral("RSV_NO"));
        return out;
    };
    // The bookings the entry's lists hold: a member's (of the member
    // register, a travel agency's dealer among them) or a guest's without a
    // member number, from today on and not yet arrived.
    const QStringList hotelDue =
        numbers("SELECT RSV_NO FROM CA010MS C WHERE CHECKIN_YN = 'N' AND CHECKIN_DATE >= :TODAY AND (MEMBER_NO IS "
                "NULL OR EXISTS (SELECT 1 FROM BB010MS B WHERE B.MEMBER_NO = C.MEMBER_NO AND B.CAP_MEMBER_NO > ' ')) "
                "ORDER BY RSV_NO");
    const QStringList golfDue =
        numbers("SELECT RSV_NO FROM CA020MS C WHERE COME_DATE >= :TODAY AND (MEMBER_NO IS NULL OR EXISTS (SELECT 1 "
                "FROM BB010MS B WHERE B.MEMBER_NO = C.MEMBER_NO AND B.CAP_MEMBER_NO IS NOT NULL)) ORDER BY RSV_NO");
    // Nothing else from today on is left out.
    EXPECT_EQ(numbers("SELECT RSV_NO FROM CA010MS C WHERE CHECKIN_YN = 'N' AND CHECKIN_DATE >= :TODAY AND "
                      "MEMBER_NO NOT LIKE '23%' AND NOT EXISTS (SELECT 1 FROM BB010MS B WHERE B.MEMBER_NO = "
                      "C.MEMBER_NO AND B.CAP_MEMBER_NO > ' ') UNION ALL SELECT RSV_NO FROM CA020MS C WHERE COME_DATE "
                      ">= :TODAY AND MEMBER_NO NOT LIKE '23%' AND NOT EXISTS (SELECT 1 FROM BB010MS B WHERE "
                      "B.MEMBER_NO = C.MEMBER_NO AND B.CAP_MEMBER_NO IS NOT NULL)"),
              QStringList());
    ASSERT_FALSE(hotelDue.isEmpty());
    ASSERT_FALSE(golfDue.isEmpty());
    // SQLite, the demo's own engine, searches for every holder. PostgreSQL
    // runs the same searches for the first booking of each kind only: the
    // engines differ in the queries, not in what the demo holds.
    QStringList searched = hotelDue + golfDue;
    // The CASE gives five hotel kinds and two golf kinds, so a full sample holds seven. Because
    // searched lists hotel bookings first, in RSV_NO order, the first booking of each kind is the
    // one kept.
    if (GetParam() == db::Engine::Postgres) {
        db::Query kinds(
            db(), QStringLiteral("SELECT RSV_NO, CASE WHEN MEMBER_NO IS NULL THEN 'guest' WHEN RSV_NO IN (SELECT "
                                 "RSV_NO FROM CF020DT WHERE RSV_NO IS NOT NULL) THEN 'lottery' WHEN GUEST_TYPE = "
                                 "'310' THEN 'golf package' WHEN EXISTS (SELECT 1 FROM BB010MS B JOIN AA010MS A ON "
                                 "A.MEMBER_NO = B.MAIN_MEMBER_NO WHERE B.MEMBER_NO = C.MEMBER_NO AND "
                                 "A.EXCLUSIVE_ROOM_NO IS NOT NULL) THEN 'owner' ELSE 'member' END AS KIND FROM "
                                 "CA010MS C UNION ALL SELECT RSV_NO, CASE WHEN MEMBER_NO IS NULL THEN 'golf guest' "
                                 "ELSE 'golf member' END FROM CA020MS"));
        QHash<QString, QString> kindOf;
        for (kinds.open(); !kinds.eof(); kinds.next())
            kindOf.insert(kinds.asString(QStringLiteral("RSV_NO")), kinds.asString(QStringLiteral("KIND")));
        QSet<QString> taken;
        QStringList sample;
        for (const QString &rsvNo : searched)
            if (!taken.contains(kindOf.value(rsvNo))) {
                taken.insert(kindOf.value(rsvNo));
                sample << rsvNo;
            }
        EXPECT_EQ(taken.size(), 7) << QStringList(taken.begin(), taken.end()).join(u' ').toStdString();
        searched = sample;
    }
    QSet<QString> seen;
    // One entry window serves every search, and bbtCancel clears it before each one.
    TfrmCAI010 entry;
    entry.resize(1400, 900);
    ASSERT_TRUE(showActive(&entry));
    // A Page pairs an entry tab with its list of bookings, the STATUS_CODE that list uses for
    // cancelled ("C" for hotel, "RC" for golf), and the save check to run.
    struct Page {
        QWidget *page;
        widgets::Grid *list;
        const char *cancelled;
        std::function<void()> checkSave;
    };
    const Page pages[] = {
        {entry.tstHotel, named<widgets::Grid>(entry, "rgrPreRsv"), "C", [&] { entry.hotel->CheckHotelSave(); }},
        {entry.tstGolf, named<widgets::Grid>(entry, "rgrPreRsvG"), "RC", [&] { entry.golf->CheckGolfSave(); }}};
    // One search per holder, by one of its reservation numbers; the lists
    // then show every booking of that member or guest.
    for (const QString &rsvNo : searched) {
        // One search lists all of a holder's bookings, so numbers already seen on an earlier
        // search are not searched again.
        if (seen.contains(rsvNo)) continue;
        entry.bbtCancel->click();
        // Index 1 searches by reservation number, typed without its first two characters.
        entry.wcbSearch->setCurrentIndex(1);
        entry.wedAccept->setText(rsvNo.mid(2));
        key(entry, Qt::Key_F3);
        for (const Page &p : pages) {
            entry.pgcMain->setCurrentWidget(p.page);
            for (int r = 0; r < p.list->rowCount(); ++r) {
                const QString listed = p.list->text(r, QStringLiteral("RSV_NO"));
                seen.insert(listed);
                // Every row is tried as a copy, but only rows that are not cancelled are also
                // opened for a change.
                const bool open = p.list->text(r, QStringLiteral("STATUS_CODE")) != QLatin1String(p.cancelled);
                for (QAction *item : {entry.listMenu->popPreRsvKeyUpdate, entry.listMenu->popPreRsvKeyCopy}) {
                    if (item == entry.listMenu->popPreRsvKeyUpdate && !open) continue;
                    p.list->setCurrentRow(r);
                    entry.listMenu->popPreRsvPopup();
                    item->trigger();
                    // The label reads "<number> <menu item text>", so a refusal names both the
                    // booking and the action.
                    check(listed + u' ' + item->text(), p.checkSave);
                }
            }
        }
    }
    // A number that was searched but never appeared in either list means the search missed its own
    // booking.
    QStringList unlisted;
    for (const QString &rsvNo : searched)
        if (!seen.contains(rsvNo)) unlisted << rsvNo;
    EXPECT_TRUE(unlisted.isEmpty()) << "never listed: " << unlisted.join(u' ').toStdString();

    const QString from = AddDaysToDate(today, -400), to = AddDaysToDate(today, 400);
    {
        TfrmCCI011 hotelWaits;
        ASSERT_TRUE(showActive(&hotelWaits));
        hotelWaits.wmeFrom->setText(from);
        hotelWaits.wmeTo->setText(to);
        key(hotelWaits, Qt::Key_F3);
        // The grid must hold exactly the CC010MS entries whose status is R, W or U. Each row then
        // runs the screen's after-post check as a save would.
        EXPECT_EQ(QString::number(hotelWaits.rgrDetail->rowCount()),
                  scalar(QStringLiteral("SELECT COUNT(*) FROM CC010MS WHERE STATUS_CODE IN ('R', 'W', 'U')")));
        for (int r = 0; r < hotelWaits.rgrDetail->rowCount(); ++r)
            check(QStringLiteral("CCI011 ") + hotelWaits.rgrDetail->text(r, QStringLiteral("GUEST_NAME")),
                  [&] { hotelWaits.GridAfterPost(hotelWaits.rgrDetail, r); });
    }
    {
        TfrmCCI021 golfWaits;
        ASSERT_TRUE(showActive(&golfWaits));
        golfWaits.wmeFrom->setText(from);
        golfWaits.wmeTo->setText(to);
        key(golfWaits, Qt::Key_F3);
        EXPECT_EQ(QString::number(golfWaits.rgrGrid->rowCount()),
                  scalar(QStringLiteral("SELECT COUNT(*) FROM CC020MS WHERE STATUS_CODE IN ('RR', 'RW', 'RU')")));
        for (int r = 0; r < golfWaits.rgrGrid->rowCount(); ++r)
            check(QStringLiteral("CCI021 ") + golfWaits.rgrGrid->text(r, QStringLiteral("GUEST_NAME")),
                  [&] { golfWaits.GridAfterPost(golfWaits.rgrGrid, r); });
    }
    EXPECT_TRUE(refused.isEmpty()) << refused.join(u'\n').toStdString();
    shared::EmpNo.clear();
}

// A lottery winner's stay, transferred into a reservation, is in the entry's
// list of that member as CAS010 lists it ("추첨 n회차 당첨").
TEST_P(DemoWalkthroughTest, ALotteryWinnersStayIsInTheEntrysListOfThatMember)
{
    shared::EmpNo = QStringLiteral("D0001");
    // The % in the REMARKS pattern matches any round number. Only members of commodity type E with
    // a stay from today on qualify, and the first by RSV_NO is taken.
    db::Query won(db(), QStringLiteral("SELECT C.RSV_NO, C.MEMBER_NO FROM CA010MS C "
                                       "JOIN AA010MS A ON A.MEMBER_NO = C.MEMBER_NO "
                                       "WHERE C.REMARKS LIKE '추첨 %회차 당첨' AND A.COMMODITY_TYPE = 'E' "
                                       "AND C.CHECKIN_YN = 'N' AND C.CHECKIN_DATE >= :TODAY ORDER BY C.RSV_NO"));
    won.setParam(QStringLiteral("TODAY"), db().serverToday());
    won.open();
    ASSERT_FALSE(won.eof()) << "no winner of the lottery's own members holds a stay to come";
    const QString rsvNo = won.asString(QStringLiteral("RSV_NO"));
    const QString memberNo = won.asString(QStringLiteral("MEMBER_NO"));
    won.close();

    TfrmCAI010 entry;
    ASSERT_NO_FATAL_FAILURE(searchMember(entry, memberNo));
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.texts().join(u'|').toStdString();
    // rgrPreRsv is the hotel list that the member search filled.
    const auto *list = named<widgets::Grid>(entry, "rgrPreRsv");
    QStringList listed;
    for (int r = 0; r < list->rowCount(); ++r)
        listed << list->text(r, QStringLiteral("RSV_NO"));
    EXPECT_TRUE(listed.contains(rsvNo)) << memberNo.toStdString() << " lists " << listed.join(u' ').toStdString();
    shared::EmpNo.clear();
}

// Every demo stay and round a clerk can still change quotes, for the stay or
// slot as it stands, the amount its row shows: a change that keeps them
// moves no amount. A booking whose member lapsed before it is left out (the
// check refuses the member).
TEST_P(DemoWalkthroughTest, EveryDemoBookingAClerkCanChangeQuotesTheAmountItsRowShows)
{
    const QString today = db().serverToday();
    // %1 becomes the booking's own date column. A booking is left out when its member was
    // cancelled (non-blank CANCEL_DATE) or had USE_DATE_TO before that date. A guest booking with
    // a NULL member matches no B row, so it stays in.
    const QString valid = QStringLiteral(
        "NOT EXISTS (SELECT 1 FROM BB010MS B WHERE B.MEMBER_NO = C.MEMBER_NO AND (B.CANCEL_DATE > ' ' OR "
        "B.USE_DATE_TO < %1))");
    QStringList wrong;
    int hotels = 0, rounds = 0;
    db::Query stays(db(), QStringLiteral("SELECT RSV_NO, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, "
                                         "CHECKIN_DATE, NIGHTS, ROOM_CNT, USER_CODE, GUEST_TYPE, USE_AMT, TOT_AMT "
                                         "FROM CA010MS C WHERE STATUS_CODE = 'R' AND CHECKIN_YN = 'N' AND "
                                         "CHECKIN_DATE >= :TODAY AND ") +
                              valid.arg(QStringLiteral("C.CHECKIN_DATE")) + QStringLiteral(" ORDER BY RSV_NO"));
    stays.setParam(QStringLiteral("TODAY"), today);
    struct Row {
        QHash<QString, QString> inputs;
        QString rsvNo, useAmt, totAmt;
        bool golf;
    };
    QList<Row> rows;
    for (stays.open(); !stays.eof(); stays.next()) {
        const auto v = [&](const char *c) { return stays.asString(QString::fromLatin1(c)).trimmed(); };
        // Each stay's columns become checkDiscount's inputs. The upjang sequence is fixed at 99,
        // and every value is trimmed, as the stored CHAR columns may be padded.
        rows << Row{{{QStringLiteral("aupjang_code"), v("UPJANG_CODE")},
                     {QStringLiteral("aupjang_seq"), QStringLiteral("99")},
                     {QStringLiteral("aaccept_no"), v("RSV_NO")},
                     {QStringLiteral("agubun_code1"), v("ROOM_TYPE")},
                     {QStringLiteral("agubun_code2"), v("ROOM_VIEW")},
                     {QStringLiteral("agubun_code3"), v("EXCLUSIVE_CODE")},
                     {QStringLiteral("agubun_code4"), v("CHECKIN_DATE")},
                     {QStringLiteral("agubun_code5"), v("NIGHTS")},
                     {QStringLiteral("agubun_code6"), v("ROOM_CNT")},
                     {QStringLiteral("agubun_code7"), v("USER_CODE")},
                     {QStringLiteral("agubun_code8"), v("GUEST_TYPE")}},
                    v("RSV_NO"),
                    v("USE_AMT"),
                    v("TOT_AMT"),
                    false};
    }
    stays.close();
    db::Query golf(db(),
                   QStringLiteral("SELECT RSV_NO, COURSE_CODE, COME_DATE, COME_TIME, CHARGE_GUBUN, RATE_GUBUN, "
                                  "USE_AMT FROM CA020MS C WHERE STATUS_CODE = 'RR' AND COME_DATE >= :TODAY AND ") +
                       valid.arg(QStringLiteral("C.COME_DATE")) + QStringLiteral(" ORDER BY RSV_NO"));
    golf.setParam(QStringLiteral("TODAY"), today);
    for (golf.open(); !golf.eof(); golf.next()) {
        const auto v = [&](const char *c) { return golf.asString(QString::fromLatin1(c)).trimmed(); };
        // Golf rounds are priced under upjang 2001. With no TOT_AMT selected for CA020MS, USE_AMT
        // stands for both the use and the total amount.
        rows << Row{{{QStringLiteral("aupjang_code"), QStringLiteral("2001")},
                     {QStringLiteral("aupjang_seq"), QStringLiteral("99")},
                     {QStringLiteral("aaccept_no"), v("RSV_NO")},
                     {QStringLiteral("agubun_code1"), v("COURSE_CODE")},
                     {QStringLiteral("agubun_code4"), v("COME_DATE")},
                     {QStringLiteral("agubun_code5"), v("COME_TIME")},
                     {QStringLiteral("agubun_code6"), v("CHARGE_GUBUN")},
                     {QStringLiteral("agubun_code7"), v("RATE_GUBUN")}},
                    v("RSV_NO"),
                    v("USE_AMT"),
                    v("USE_AMT"),
                    true};
    }
    golf.close();
    for (const Row &r : rows) {
        const server::procedures::DiscountAnswer quote = server::procedures::checkDiscount(db(), r.inputs);
        // The conditional picks which counter is incremented: rounds for golf rows, hotels for
        // stays.
        ++(r.golf ? rounds : hotels);
        // The comparison is textual, as "use/total"; a row of 150000/150000 must be quoted as
        // exactly "150000/150000".
        const QString quoted =
            quote.out.value(QStringLiteral("AUse_Amt")) + u'/' + quote.out.value(QStringLiteral("ATot_Amt"));
        if (!quote.accepted())
            wrong << r.rsvNo + QStringLiteral(" refused: ") + quote.message();
        else if (quoted != r.useAmt + u'/' + r.totAmt)
            wrong << r.rsvNo + QStringLiteral(" shows ") + r.useAmt + u'/' + r.totAmt + QStringLiteral(", quoted ") +
                         quoted;
    }
    // The lower bounds make sure enough demo bookings were actually quoted, so an empty wrong list
    // means something.
    EXPECT_GT(hotels, 50);
    EXPECT_GT(rounds, 20);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " of " << rows.size() << ":\n" << wrong.join(u'\n').toStdString();
}

// A travel agency's booking is its dealer's, a member of the dealers' group:
// the entry finds it by its number, opens it for a change, and its check
// quotes the amount the booking holds.
TEST_P(DemoWalkthroughTest, AnAgencysBookingOpensInTheEntryAndQuotesItsOwnAmount)
{
    shared::EmpNo = QStringLiteral("D0001");
    // The booking taken is the lowest-numbered reserved stay of a member numbered 23… under the
    // given guest name.
    const QString rsvNo = scalar(QStringLiteral("SELECT MIN(RSV_NO) FROM CA010MS WHERE MEMBER_NO LIKE '23%' AND "
                                                "GUEST_NAME = '여행사고객2' AND STATUS_CODE = 'R'"));
    ASSERT_FALSE(rsvNo.isEmpty());
    TfrmCAI010 entry;
    entry.resize(1400, 900);
    ASSERT_TRUE(showActive(&entry));
    // The same search by number as a clerk's is used, with the first two characters dropped.
    entry.wcbSearch->setCurrentIndex(1); // by reservation number
    entry.wedAccept->setText(rsvNo.mid(2));
    prompter.clear();
    key(entry, Qt::Key_F3);
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.texts().join(u'|').toStdString();
    auto *list = named<widgets::Grid>(entry, "rgrPreRsv");
    int row = -1;
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->text(r, QStringLiteral("RSV_NO")) == rsvNo) row = r;
    ASSERT_GE(row, 0) << "not in the member's list";
    list->setCurrentRow(row);
    entry.hotel->rgrPreRsvDblClick();
    ASSERT_EQ(entry.state.HotelEditStatus, reservation::EditStatus::Change);
    prompter.clear();
    key(entry, Qt::Key_F4);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.texts().join(u'|').toStdString();
    // The check's total is turned to text and compared with the stored TOT_AMT, so a change that
    // keeps the stay quotes what the booking already holds.
    EXPECT_EQ(QString::number(named<widgets::NumberLabel>(entry, "wnlTotAmt")->value()),
              scalar(QStringLiteral("SELECT TOT_AMT FROM CA010MS WHERE RSV_NO = '%1'").arg(rsvNo)));
    shared::EmpNo.clear();
}

// A deposit of a stay or round to come is not yet used: the register
// confirms one that has not come in, and the save stores it.
TEST_P(DemoWalkthroughTest, TheDepositRegisterConfirmsADepositOfAComingBooking)
{
    shared::EmpNo = QStringLiteral("D0001");
    shared::UserName = QStringLiteral("데모사원");
    const QString today = db().serverToday();
    TfrmCBI010 screen;
    screen.resize(1400, 700);
    ASSERT_TRUE(showActive(&screen));
    // The search covers applications from the last 30 days whose payment flag is N.
    screen.wmeAppDateFrom->setText(AddDaysToDate(today, -30));
    screen.wmeAppDateTo->setText(today);
    screen.wcbIpGumYn->setCode(QStringLiteral("N"));
    key(screen, Qt::Key_F3);
    const widgets::TypedGrid<TfrmCBI010::Col> cells(screen.rgrGrid);
    int row = -1;
    // For each row, its deposit's reservation is looked up, and the first row whose stay is
    // reserved and checks in from today on is taken.
    for (int r = 0; r < screen.rgrGrid->rowCount() && row < 0; ++r) {
        const QString rsvNo = scalar(QStringLiteral("SELECT RSV_NO FROM CB010MS WHERE KEY_SEQ = %1")
                                         .arg(cells.text(r, TfrmCBI010::Col::KeySeq)));
        const QString due = scalar(
            QStringLiteral("SELECT COUNT(*) FROM CA010MS WHERE RSV_NO = '%1' AND STATUS_CODE = 'R' AND CHECKIN_DATE "
                           ">= '%2'")
                .arg(rsvNo, today));
        if (due == QLatin1String("1")) row = r;
    }
    ASSERT_GE(row, 0) << "no unpaid deposit of a stay to come";
    EXPECT_EQ(cells.text(row, TfrmCBI010::Col::UseYn), QStringLiteral("N"));
    const QString keySeq = cells.text(row, TfrmCBI010::Col::KeySeq);
    // The row's paid box is ticked through the model, as a click would. This fills IpgumEmpNo with
    // the current employee, D0001.
    cells.setCurrentCell(row, TfrmCBI010::Col::IpgumYn);
    screen.rgrGrid->model()->setData(cells.modelIndex(row, TfrmCBI010::Col::IpgumYn), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(cells.text(row, TfrmCBI010::Col::IpgumEmpNo), QStringLiteral("D0001"));
    prompter.clear();
    prompter.answers = {true};
    key(screen, Qt::Key_F2);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.texts().join(u'|').toStdString();
    // The || operator joins the flag and the employee, so a stored payment reads "Y" followed by
    // "D0001".
    EXPECT_EQ(scalar(QStringLiteral("SELECT IPGUM_YN || IPGUM_EMP_NO FROM CB010MS WHERE KEY_SEQ = %1").arg(keySeq)),
              QStringLiteral("YD0001"));
    shared::EmpNo.clear();
    shared::UserName.clear();
}

// The room desk's defaults at the Helvo hotel (suite, exclusive code 01,
// guest type 402): the guest type has its name there, and a night of it
// prices in every season of the calendar to come.
TEST_P(DemoWalkthroughTest, TheRoomDesksHelvoDefaultsNameTheirGuestTypeAndPriceInEverySeason)
{
    // The guest type 402 is looked up for upjang 1001; the hit must return the same code with a
    // non-empty name.
    const reservation::GuestTypeHit hit =
        reservation::lookupGuestType(QStringLiteral("1001"), QStringLiteral("402"), false);
    EXPECT_EQ(hit.code, QStringLiteral("402"));
    EXPECT_FALSE(hit.name.isEmpty());
    // Each season from today on gives one row, carrying its earliest date in the calendar; that
    // date is priced as one night, one room, for guest type 402.
    db::Query seasons(db(), QStringLiteral("SELECT SEASON_CODE, MIN(USE_DATE) AS D FROM CX011MS WHERE UPJANG_CODE = "
                                           "'1001' AND USE_DATE >= :TODAY GROUP BY SEASON_CODE ORDER BY SEASON_CODE"));
    seasons.setParam(QStringLiteral("TODAY"), db().serverToday());
    QStringList priced;
    for (seasons.open(); !seasons.eof(); seasons.next()) {
        const QString season = seasons.asString(QStringLiteral("SEASON_CODE"));
        const server::procedures::DiscountAnswer quote = server::procedures::checkDiscount(
            db(), {{QStringLiteral("aupjang_code"), QStringLiteral("1001")},
                   {QStringLiteral("aupjang_seq"), QStringLiteral("99")},
                   {QStringLiteral("agubun_code1"), QStringLiteral("S")},
                   {QStringLiteral("agubun_code3"), QStringLiteral("01")},
                   {QStringLiteral("agubun_code4"), seasons.asString(QStringLiteral("D"))},
                   {QStringLiteral("agubun_code5"), QStringLiteral("1")},
                   {QStringLiteral("agubun_code6"), QStringLiteral("1")},
                   {QStringLiteral("agubun_code7"), QStringLiteral("1")},
                   {QStringLiteral("agubun_code8"), QStringLiteral("402")}});
        EXPECT_TRUE(quote.accepted()) << season.toStdString() << ": " << quote.message().toStdString();
        EXPECT_GT(quote.out.value(QStringLiteral("ATot_Amt")).toLongLong(), 0) << season.toStdString();
        priced << season;
    }
    // Exactly four seasons lie ahead in the demo calendar, and each of them was priced.
    EXPECT_EQ(priced.size(), 4) << priced.join(u' ').toStdString();
}

NUVE_DB_TEST(DemoWalkthroughTest);

} // namespace
