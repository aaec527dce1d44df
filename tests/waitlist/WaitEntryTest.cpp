/*
 * Tests the two wait-list entry screens, TfrmCCI010 for hotel stays and TfrmCCI020 for golf, by
 * driving their widgets and checking both the messages the prompter records and the rows written
 * to CC010MS and CC020MS. Most tests open a fresh screen, fill the panel with a valid entry,
 * change one thing, and press 확인 (bbtOK) to move the panel into the grid. They then press F2 to
 * save, with the prompter answering yes. Between steps, tests change the database directly with
 * exec, or hold a row with HeldRow, to stand for work at another desk.
 */
#include "platform/db/DbError.h"
#include "tests/support/GridColumn.h"
#include "tests/support/HeldRow.h"
#include "tests/waitlist/WaitFixture.h"
#include "tests/waitlist/WaitScreens.h"
#include "waitlist/CCI010.h"
#include "waitlist/CCI020.h"

#include <QToolButton>

namespace
{

// Scans the grid's GUEST_NAME column from the top and returns the first matching row, or -1 when
// no row matches. Tests use it to find a row again after 확인 or a save may have moved it. With
// duplicate names it finds only the first.
int rowOfGuest(const widgets::Grid &grid, const QString &guest)
{
    for (int r = 0; r < grid.rowCount(); ++r)
        if (grid.text(r, QStringLiteral("GUEST_NAME")) == guest) return r;
    return -1;
}

// The entry screens of both lists.
class WaitEntryTest : public WaitListTest
{
protected:
    // F2 with "yes" to the question.
    void save(QWidget &s)
    {
        // The answer is queued before the key press because the save asks its yes/no question
        // while handling F2. Golf's cancel test queues two answers itself and presses F2 directly,
        // because that flow asks twice.
        prompter.answers = {true};
        press(&s, Qt::Key_F2);
    }
};

// Hotel fixture: opens TfrmCCI010 over a fixed search period, fills a known-good panel, and reads
// CC010MS back in key order.
class HotelWaitEntryTest : public WaitEntryTest
{
protected:
    // The hotel list searched over the three weeks.
    std::unique_ptr<TfrmCCI010> openEntry()
    {
        std::unique_ptr<TfrmCCI010> s;
        // openWaitScreen fills s through the reference. The period runs from date(0) to date(20),
        // so the entries below, ten days or fewer ahead, fall inside the list.
        openWaitScreen(s, date(0), date(20));
        return s;
    }

    // A valid new entry in the panel: check-in in ten days, guest type 201.
    void fillPanel(TfrmCCI010 &s)
    {
        // Fields are set directly rather than typed, so no keystroke handling runs. Tests that
        // need a field's own checks or lookups type into it with QTest and leave it with Tab.
        s.wcbUpjangCode->setCode(QStringLiteral("1002"));
        s.wcbRoomType->setCode(QStringLiteral("S"));
        // A check-in on date(10) with two nights gives the check-out of date(12) that the
        // new-entry test expects in CC010MS.
        s.wmeCheckInDate->setText(date(10));
        s.wedNights->setText(QStringLiteral("2"));
        s.wedRoomCnt->setText(QStringLiteral("1"));
        s.wedGuestType->setText(QStringLiteral("201"));
        s.wedGuestName->setText(QStringLiteral("홍길동"));
        s.wedGuestTelNo->setText(QStringLiteral("010-1111-2222"));
        s.wedAcceptName->setText(QStringLiteral("김신청"));
        s.wedAcceptTelNo->setText(QStringLiteral("010-3333-4444"));
    }

    // Runs SELECT <columns> FROM CC010MS ORDER BY KEY_SEQ and joins the first column of every row
    // with commas. A caller can pass one expression, often a || concatenation, and compare the
    // whole table as one string. An empty table gives an empty string. The columns text is pasted
    // into the SQL unchanged.
    QString entries(const QString &columns)
    {
        QStringList out;
        db::Query q(db(), QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM CC010MS ORDER BY KEY_SEQ"));
        for (q.open(); !q.eof(); q.next())
            out << q.asString(0);
        return out.join(u',');
    }
};

// Each case starts from its own screen and a valid panel, so exactly one field differs from a
// passing entry. The expected message therefore belongs to that field alone.
TEST_P(HotelWaitEntryTest, ThePanelChecksEachFieldInTurn)
{
    const QString nightsWrong = QStringLiteral("박수을(를) 정확히 입력하십시오.");
    const QString idWrong = QStringLiteral("주민번호을(를) 정확히 입력하십시오.");
    // One field change and the message it must produce; nightsWrong and idWrong are shared because
    // several changes to one field share a message.
    struct Case {
        const char *name;
        std::function<void(TfrmCCI010 &)> change;
        QString error; // empty: accepted
    } cases[] = {
        {"today", [&](TfrmCCI010 &s) { s.wmeCheckInDate->setText(date(0)); }, QString()},
        {"yesterday", [&](TfrmCCI010 &s) { s.wmeCheckInDate->setText(date(-1)); },
         QStringLiteral("이전 일자는 입력할 수 없습니다.")},
        {"no check-in", [](TfrmCCI010 &s) { s.wmeCheckInDate->clear(); },
         QStringLiteral("입실일자을(를) 정확히 입력하십시오.")},
        {"nights 0", [](TfrmCCI010 &s) { s.wedNights->setText(QStringLiteral("0")); }, nightsWrong},
        {"nights empty", [](TfrmCCI010 &s) { s.wedNights->clear(); }, nightsWrong},
        {"rooms 0", [](TfrmCCI010 &s) { s.wedRoomCnt->setText(QStringLiteral("0")); },
         QStringLiteral("객실수을(를) 정확히 입력하십시오.")},
        {"unknown guest type",
         [](TfrmCCI010 &s) {
             // The guest type is typed, not set, so the field's own handling of keystrokes runs.
             // selectAll comes first so 999 replaces 201 instead of being appended to it.
             s.wedGuestType->setFocus();
             s.wedGuestType->selectAll();
             QTest::keyClicks(s.wedGuestType, QStringLiteral("999"));
         },
         QStringLiteral("우대구분을(를) 정확히 입력하십시오.")},
        {"id with a dash", [](TfrmCCI010 &s) { s.wedGuestIdNo->setText(QStringLiteral("800101-1234560")); }, idWrong},
        {"id with a dash and a wrong check digit",
         [](TfrmCCI010 &s) { s.wedGuestIdNo->setText(QStringLiteral("800101-1234567")); }, idWrong},
        {"id with a letter", [](TfrmCCI010 &s) { s.wedGuestIdNo->setText(QStringLiteral("800101-123456O")); }, idWrong},
        {"id with a wrong check digit", [](TfrmCCI010 &s) { s.wedGuestIdNo->setText(QStringLiteral("8001011234567")); },
         idWrong},
        {"id right", [](TfrmCCI010 &s) { s.wedGuestIdNo->setText(QStringLiteral("8001011234560")); }, QString()},
        {"business number", [](TfrmCCI010 &s) { s.wedGuestIdNo->setText(QStringLiteral("1234567891")); }, QString()},
        {"business number, check 0", [](TfrmCCI010 &s) { s.wedGuestIdNo->setText(QStringLiteral("1234567800")); },
         QString()},
        {"no guest phone", [](TfrmCCI010 &s) { s.wedGuestTelNo->clear(); },
         QStringLiteral("투숙객연락처을(를) 정확히 입력하십시오.")},
        {"no applicant", [](TfrmCCI010 &s) { s.wedAcceptName->clear(); },
         QStringLiteral("신청자을(를) 정확히 입력하십시오.")},
        {"member not found", [](TfrmCCI010 &s) { s.wedMemberNo->setText(QStringLiteral("9999999999")); },
         QStringLiteral("회원번호을(를) 정확히 입력하십시오.")},
    };
    for (const Case &c : cases) {
        // A new screen per case keeps a row confirmed in an earlier case from showing up in row 0.
        auto s = openEntry();
        fillPanel(*s);
        c.change(*s);
        // Clears whatever opening and filling produced, so only messages from 확인 are compared.
        prompter.clear();
        s->bbtOK->click();
        const QStringList errors = prompter.texts(QStringLiteral("error"));
        if (c.error.isEmpty()) {
            EXPECT_TRUE(errors.isEmpty()) << c.name << ": " << errors.join(u'|').toStdString();
            // Row 0 holding the guest shows 확인 wrote the panel into the grid. In the refused
            // branch the same row stays blank, so a failed check writes nothing into the grid.
            EXPECT_EQ(s->rgrGrid->text(0, QStringLiteral("GUEST_NAME")), QStringLiteral("홍길동")) << c.name;
        } else {
            // Comparing with a one-element list proves only the first failing check reports; a
            // second message would fail the case.
            EXPECT_EQ(errors, QStringList{c.error}) << c.name;
            EXPECT_TRUE(s->rgrGrid->text(0, QStringLiteral("GUEST_NAME")).isEmpty()) << c.name;
        }
    }
}

// The member lookup fills a number stored with its dash as digits, which
// pass 확인 and are saved; the same number typed with its dash is refused.
TEST_P(HotelWaitEntryTest, AnIdNumberFilledByTheLookupPassesATypedDashIsRefused)
{
    // Gives member 0012345600 an identity number stored enciphered with its dash, so the lookup
    // has a dashed number to fill in.
    exec("UPDATE BB010MS SET ID_NO = FN_ENCIPHER_PERSONAL('660311-1158384') WHERE MEMBER_NO = '0012345600'");
    const struct {
        const char *name;
        std::function<void(TfrmCCI010 &)> fill;
        // Also names the expected field text: in the lookup case the digits without the dash; when
        // empty, the dashed text as typed.
        QString shown; // empty: refused
    } cases[] = {
        {"member lookup",
         [](TfrmCCI010 &s) {
             s.wedMemberNo->setFocus();
             s.wedMemberNo->setText(QStringLiteral("0012345600"));
             // Tab moves focus off the member number, which triggers the lookup; setText alone
             // would leave the guest fields untouched.
             QTest::keyClick(s.wedMemberNo, Qt::Key_Tab);
             // The member has no telephone on file.
             s.wedGuestTelNo->setText(QStringLiteral("010-1111-2222"));
             s.wedAcceptTelNo->setText(QStringLiteral("010-1111-2222"));
         },
         QStringLiteral("6603111158384")},
        {"typed",
         [](TfrmCCI010 &s) {
             s.wedGuestIdNo->setFocus();
             // Typed key by key so the field's input handling sees the dash, then Tab to leave the
             // field as a user would.
             QTest::keyClicks(s.wedGuestIdNo, QStringLiteral("660311-1158384"));
             QTest::keyClick(s.wedGuestIdNo, Qt::Key_Tab);
         },
         QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Empties CC010MS so entries() sees only the row this case saves.
        exec("DELETE FROM CC010MS");
        auto s = openEntry();
        fillPanel(*s);
        c.fill(*s);
        // The lookup case must show 6603111158384, the stored number without its dash. The typed
        // case must still show the dash, which is what 확인 then refuses.
        EXPECT_EQ(s->wedGuestIdNo->text(), c.shown.isEmpty() ? QStringLiteral("660311-1158384") : c.shown);
        prompter.clear();
        s->bbtOK->click();
        const QStringList errors = prompter.texts(QStringLiteral("error"));
        if (c.shown.isEmpty()) {
            EXPECT_EQ(errors, QStringList{QStringLiteral("주민번호을(를) 정확히 입력하십시오.")});
            EXPECT_TRUE(s->rgrGrid->text(0, QStringLiteral("GUEST_NAME")).isEmpty());
            // A refused entry never reaches the grid, so there is nothing to save for this case.
            continue;
        }
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
        save(*s);
        // The saved number is read back through FN_ZA010MS_04, the same form the enciphering test
        // compares with what was typed.
        EXPECT_EQ(entries(QStringLiteral("FN_ZA010MS_04(GUEST_ID_NO)")), c.shown);
    }
}

// A member picked in the panel books for itself: guest and applicant are the
// member, with its phones and guest type; a cancelled membership gets the
// error box and is taken all the same.
TEST_P(HotelWaitEntryTest, AMemberPickedFillsGuestAndApplicantACancelledOneIsPointedOut)
{
    // Two members with phones stored enciphered; only the second has a CANCEL_DATE, which is what
    // makes it the cancelled one.
    exec("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, GUEST_TYPE, USE_DATE_TO, CANCEL_DATE, HOME_TEL, MOBILE_TEL) "
         "VALUES ('0077777700', '칠회원', '201', '99991231', NULL, FN_ENCIPHER_PERSONAL('033-111-2222'), "
         "FN_ENCIPHER_PERSONAL('010-9999-8888')), ('0066666600', '해약회원', '201', '99991231', '20200101', "
         "FN_ENCIPHER_PERSONAL('033-333-4444'), FN_ENCIPHER_PERSONAL('010-5555-6666'))");
    const struct {
        const char *typed;
        QString number, name, tel, mobile;
        QStringList errors;
    } cases[] = {
        {"777777",
         QStringLiteral("0077777700"),
         QStringLiteral("칠회원"),
         QStringLiteral("033-111-2222"),
         QStringLiteral("010-9999-8888"),
         {}},
        {"0066666600",
         QStringLiteral("0066666600"),
         QStringLiteral("해약회원"),
         QStringLiteral("033-333-4444"),
         QStringLiteral("010-5555-6666"),
         {QStringLiteral("해약자입니다. 확인하십시오.")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        auto s = openEntry();
        // The guest type starts at 100, so the final check proves the member's 201 replaced it,
        // rather than the field happening to hold 201.
        s->wedGuestType->setText(QStringLiteral("100"));
        prompter.clear();
        s->wedMemberNo->setFocus();
        // 777777 is typed short. The expected number 0077777700 shows the lookup completes it to
        // the stored form, while 0066666600 is typed in full.
        s->wedMemberNo->setText(QString::fromLatin1(c.typed));
        QTest::keyClick(s->wedMemberNo, Qt::Key_Tab);
        // Exactly one error for the cancelled member and none for the active one. No info message
        // in either case, so the cancelled warning appears only as an error.
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), c.errors);
        EXPECT_TRUE(prompter.texts(QStringLiteral("info")).isEmpty());
        EXPECT_EQ(s->wedMemberNo->text(), c.number);
        EXPECT_EQ(s->wlbMemberName->text(), c.name);
        EXPECT_EQ(s->wedGuestName->text(), c.name);
        EXPECT_EQ(s->wedAcceptName->text(), c.name);
        EXPECT_EQ(s->wedGuestTelNo->text(), c.tel);
        EXPECT_EQ(s->wedAcceptTelNo->text(), c.tel);
        EXPECT_EQ(s->wedMobileNo->text(), c.mobile);
        EXPECT_EQ(s->wedGuestType->text(), QStringLiteral("201"));
    }
}

TEST_P(HotelWaitEntryTest, ANewEntryIsSavedAndTheListStartsAFreshRow)
{
    auto s = openEntry();
    fillPanel(*s);
    // 확인 here goes through F3, the key path, instead of clicking bbtOK.
    press(s.get(), Qt::Key_F3); // 확인 while the list is in edit mode
    save(*s);
    // Status W and check-out date(12), ten days plus two nights. RSV_WAY is 01 although fillPanel
    // never sets the channel, so 01 is what the panel starts with.
    EXPECT_EQ(
        entries(QStringLiteral("STATUS_CODE || '|' || ROOM_TYPE || '|' || CHECKIN_DATE || '|' || CHECKOUT_DATE || "
                               "'|' || GUEST_TYPE || '|' || GUEST_NAME || '|' || RSV_WAY")),
        QStringLiteral("W|S|%1|%2|201|홍길동|01").arg(date(10), date(12)));
    // After the save the grid holds the saved entry plus a fresh blank row. The cursor sits on the
    // fresh row, and the panel is reset: the guest name is empty and nights is back to 1.
    ASSERT_EQ(s->rgrGrid->rowCount(), 2);
    EXPECT_EQ(s->rgrGrid->text(0, QStringLiteral("STATUS_CODE_NAME")), QStringLiteral("대기"));
    EXPECT_EQ(s->rgrGrid->currentRow(), 1);
    EXPECT_TRUE(s->wedGuestName->text().isEmpty());
    EXPECT_EQ(s->wedNights->text(), QStringLiteral("1"));
}

TEST_P(HotelWaitEntryTest, ARowConfirmedThenCancelledBeforeItWasSavedIsNotSaved)
{
    auto s = openEntry();
    fillPanel(*s);
    // Puts the new entry into the grid as an inserted row that has never been saved.
    s->bbtOK->click();
    // One yes for the delete question that bbtDelete asks.
    prompter.answers = {true};
    s->bbtDelete->click();
    EXPECT_EQ(s->rgrGrid->text(0, QStringLiteral("STATUS_CODE_NAME")), QStringLiteral("취소"));
    save(*s);
    // A row that was inserted and then cancelled in the same session is dropped by the save rather
    // than written with a cancelled status.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CC010MS")), QStringLiteral("0"));
}

TEST_P(HotelWaitEntryTest, AChangedEntryIsSavedAndSelectedAgainThenCancelled)
{
    addHotelEntry(QStringLiteral("갑손님"), 5);
    // addHotelEntry returns the key of the entry it stored. It is kept to check which row the
    // screen reselects after saving.
    const QString key = addHotelEntry(QStringLiteral("을손님"), 8);
    auto s = openEntry();
    // Two listed entries plus the fresh row give three rows. Row 1 is the second entry, 을손님, as
    // the next check confirms.
    ASSERT_EQ(s->rgrGrid->rowCount(), 3);
    s->rgrGrid->setCurrentRow(1);
    EXPECT_EQ(s->wedGuestName->text(), QStringLiteral("을손님"));
    EXPECT_EQ(s->wlbGuestType->text(), QStringLiteral("일반"));
    s->wedRemarks->setText(QStringLiteral("창가 방"));
    s->bbtOK->click();
    save(*s);
    // In key order: the first entry keeps no remarks, shown as '-'. Only the changed second entry
    // carries the new remark.
    EXPECT_EQ(entries(QStringLiteral("COALESCE(REMARKS, '-')")), QStringLiteral("-,창가 방"));
    EXPECT_EQ(s->rgrGrid->currentRow(), 1);
    // After the save rereads the list, the cursor returns to row 1 and RememberedSeq holds that
    // entry's key.
    EXPECT_EQ(s->RememberedSeq, key);

    prompter.answers = {true};
    s->bbtDelete->click();
    save(*s);
    // The cancel is written as status C on the second entry only; the first stays W.
    EXPECT_EQ(entries(QStringLiteral("STATUS_CODE")), QStringLiteral("W,C"));
    EXPECT_EQ(s->rgrGrid->text(1, QStringLiteral("STATUS_CODE_NAME")), QStringLiteral("취소"));
    // Confirming a cancelled row says so and changes it all the same.
    prompter.clear();
    s->bbtOK->click();
    // 확인 on an already cancelled row gives an info message, not an error, and still goes ahead.
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("취소건입니다. 확인하십시오.")});
}

// An entry confirmed elsewhere since the list was read: neither a change
// nor a cancel of it is written, and the save says why instead of
// reporting it saved.
TEST_P(HotelWaitEntryTest, AnEntryConfirmedElsewhereIsNeitherChangedNorCancelled)
{
    // The two ways to touch the entry: a remark change confirmed with 확인, and a cancel that needs
    // its question answered yes.
    const std::pair<const char *, std::function<void(TfrmCCI010 &)>> edits[] = {
        {"change",
         [](TfrmCCI010 &s) {
             s.wedRemarks->setText(QStringLiteral("변경"));
             s.bbtOK->click();
         }},
        {"cancel",
         [this](TfrmCCI010 &s) {
             prompter.answers = {true};
             s.bbtDelete->click();
         }},
    };
    for (const auto &[name, edit] : edits) {
        exec("DELETE FROM CC010MS");
        addHotelEntry(QStringLiteral("갑손님"), 5);
        auto s = openEntry();
        // The row is selected first, so the screen holds it as it was read. The UPDATE after it
        // changes the database behind the screen's back.
        s->rgrGrid->setCurrentRow(0);
        exec("UPDATE CC010MS SET STATUS_CODE = 'R', RSV_NO = '9912345678'");
        prompter.clear();
        edit(*s);
        save(*s);
        const QStringList errors = prompter.texts(QStringLiteral("error"));
        // Exactly one error. It starts with the general save failure and contains the reason, so
        // the save neither reports success nor stays silent.
        ASSERT_EQ(errors.size(), 1) << name;
        EXPECT_TRUE(errors.at(0).startsWith(QStringLiteral("자료를 저장하지 못했습니다.")))
            << errors.at(0).toStdString();
        EXPECT_TRUE(errors.at(0).contains(QStringLiteral("이미 예약 확정된 대기자입니다.")))
            << errors.at(0).toStdString();
        // 'R-' shows the status is still the one set from outside and no remark was written, for
        // the change and the cancel alike.
        EXPECT_EQ(entries(QStringLiteral("STATUS_CODE || COALESCE(REMARKS, '-')")), QStringLiteral("R-")) << name;
    }
}

// A save that adds an entry, then meets a listed entry another desk holds
// through every attempt: the new row shows no key of an entry that did not
// stay and is still new; once the desk lets go the next save stores each
// entry once and lists the new one under its key.
TEST_P(HotelWaitEntryTest, ASaveThatMeetsAHeldEntryLeavesTheNewRowWithoutAKey)
{
    const QString held = addHotelEntry(QStringLiteral("을손님"), 8);
    auto s = openEntry();
    ASSERT_EQ(s->rgrGrid->rowCount(), 2);
    // Row 1 is the fresh row, so the panel filled next becomes a new entry alongside the listed
    // one.
    s->rgrGrid->setCurrentRow(1);
    fillPanel(*s);
    s->bbtOK->click();
    const int added = rowOfGuest(*s->rgrGrid, QStringLiteral("홍길동"));
    ASSERT_GE(added, 0);
    // The wait date given at 확인 is kept, to check that the failed save and the retry both leave it
    // unchanged.
    const QString waitDate = s->rgrGrid->text(added, QStringLiteral("WAIT_DATE"));
    s->rgrGrid->setCurrentRow(rowOfGuest(*s->rgrGrid, QStringLiteral("을손님")));
    s->wedRemarks->setText(QStringLiteral("창가 방"));
    s->bbtOK->click();
    // HeldRow runs an UPDATE that changes nothing on the held entry's row, and keeps it held until
    // release(). The save below meets that row and fails.
    HeldRow other(db(), {QStringLiteral("UPDATE CC010MS SET U_IP = U_IP WHERE KEY_SEQ = ") + held}, 0);
    save(*s);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{waitConflictError()});
    // Only the listed entry exists, still without a remark. Neither the insert nor the update was
    // written, so the failed save left the table as it was.
    EXPECT_EQ(entries(QStringLiteral("GUEST_NAME || COALESCE(REMARKS, '-')")), QStringLiteral("을손님-"));
    ASSERT_EQ(rowOfGuest(*s->rgrGrid, QStringLiteral("홍길동")), added);
    EXPECT_TRUE(s->rgrGrid->text(added, QStringLiteral("KEY_SEQ")).isEmpty())
        << s->rgrGrid->text(added, QStringLiteral("KEY_SEQ")).toStdString();
    EXPECT_EQ(s->rgrGrid->text(added, QStringLiteral("WAIT_DATE")), waitDate);
    // The new row keeps its Inserted state and the screen stays modified, so the next save tries
    // the insert again instead of losing it.
    EXPECT_EQ(s->rgrGrid->rowState(added), widgets::RowState::Inserted);
    EXPECT_TRUE(s->IsModified);

    other.release();
    EXPECT_TRUE(other.error().isEmpty()) << other.error().toStdString();
    prompter.clear();
    save(*s);
    ASSERT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    // The retry writes both entries once. The new entry takes the key after the held one: with
    // held "1", the expected text is "을손님창가 방1,홍길동-2".
    EXPECT_EQ(entries(QStringLiteral("GUEST_NAME || COALESCE(REMARKS, '-') || KEY_SEQ")),
              QStringLiteral("을손님창가 방%1,홍길동-%2").arg(held).arg(held.toInt() + 1));
    const int listed = rowOfGuest(*s->rgrGrid, QStringLiteral("홍길동"));
    ASSERT_GE(listed, 0);
    EXPECT_EQ(s->rgrGrid->text(listed, QStringLiteral("KEY_SEQ")), QString::number(held.toInt() + 1));
    EXPECT_EQ(s->rgrGrid->text(listed, QStringLiteral("WAIT_DATE")), waitDate);
}

TEST_P(HotelWaitEntryTest, AJumpOpensTheEntryOnItsOwnInThePeriodHandedOver)
{
    addHotelEntry(QStringLiteral("갑손님"), 5);
    const QString key = addHotelEntry(QStringLiteral("을손님"), 8);
    // The pending values stand for a jump from elsewhere. openWaitScreen is called without dates,
    // so the period and the entry come only from these values.
    shared::PendingWaitDate = waitDate();
    shared::PendingKeySeq = key;
    shared::PendingDateFrom = date(1);
    shared::PendingDateTo = date(15);
    std::unique_ptr<TfrmCCI010> s;
    ASSERT_NO_FATAL_FAILURE(openWaitScreen(s));
    // The search period starts at the handed-over date(1), not at the hotel fixture's date(0).
    EXPECT_EQ(s->wmeFrom->unmaskedText(), date(1));
    EXPECT_EQ(s->rgrGrid->text(0, QStringLiteral("GUEST_NAME")), QStringLiteral("을손님"));
    // Only the handed-over entry is listed, followed by the fresh row. The other entry, 갑손님, is
    // not shown although it lies in the period.
    EXPECT_EQ(s->rgrGrid->text(1, QStringLiteral("GUEST_NAME")), QString()); // the fresh row only
    EXPECT_EQ(s->wedGuestName->text(), QStringLiteral("을손님"));
}

// The list keeps codes and shows the names of hotel, guest type and channel;
// what 확인 writes into the row is the codes.
TEST_P(HotelWaitEntryTest, TheListShowsNamesWhereItKeepsCodes)
{
    addHotelEntry(QStringLiteral("갑손님"), 5);
    auto s = openEntry();
    ASSERT_EQ(s->rgrGrid->rowCount(), 2);
    const QStringList fields = {QStringLiteral("UPJANG_CODE"), QStringLiteral("GUEST_TYPE"), QStringLiteral("RSV_WAY")};
    // text() gives the stored code, while shownColumn gives what the grid displays. This lambda
    // collects the displayed text of the three coded columns for one row.
    const auto shownRow = [&](int row) {
        QStringList out;
        for (const QString &f : fields)
            out << shownColumn(*s->rgrGrid, f).value(row);
        return out;
    };
    EXPECT_EQ(shownRow(0), (QStringList{QStringLiteral("가족호텔"), QStringLiteral("일반"), QStringLiteral("전화")}));
    fillPanel(*s);
    s->wcbRsvWay->setCode(QStringLiteral("02"));
    s->bbtOK->click();
    // The codes written by 확인, joined: UPJANG_CODE 1002, GUEST_TYPE 201 and RSV_WAY 02 make
    // "100220102".
    EXPECT_EQ(s->rgrGrid->text(1, QStringLiteral("UPJANG_CODE")) + s->rgrGrid->text(1, QStringLiteral("GUEST_TYPE")) +
                  s->rgrGrid->text(1, QStringLiteral("RSV_WAY")),
              QStringLiteral("100220102"));
    EXPECT_EQ(shownRow(1),
              (QStringList{QStringLiteral("가족호텔"), QStringLiteral("비회원"), QStringLiteral("인터넷")}));
}

// Telephones and the identity number are stored enciphered; the list and
// the panel show them as typed.
TEST_P(HotelWaitEntryTest, PhonesAreStoredEncipheredAndShownAsTyped)
{
    auto s = openEntry();
    fillPanel(*s);
    s->wedGuestIdNo->setText(QStringLiteral("8001011234560"));
    s->wedMobileNo->setText(QStringLiteral("010-5555-6666"));
    s->bbtOK->click();
    save(*s);
    const QString columns[] = {QStringLiteral("GUEST_ID_NO"), QStringLiteral("GUEST_TEL_NO"),
                               QStringLiteral("MOBILE_NO"), QStringLiteral("ACCEPT_TEL_NO")};
    const QString typed[] = {QStringLiteral("8001011234560"), QStringLiteral("010-1111-2222"),
                             QStringLiteral("010-5555-6666"), QStringLiteral("010-3333-4444")};
    for (int i = 0; i < 4; ++i) {
        // Each enciphered column is stored with the ENX: prefix. Reading it through FN_ZA010MS_04
        // gives back exactly what was typed.
        EXPECT_TRUE(entries(columns[i]).startsWith(QLatin1String("ENX:"))) << columns[i].toStdString();
        EXPECT_EQ(entries(QStringLiteral("FN_ZA010MS_04(") + columns[i] + u')'), typed[i]);
    }

    // Reopening makes the grid and panel values come from the database rather than from the
    // widgets that were typed into.
    s = openEntry();
    ASSERT_EQ(s->rgrGrid->rowCount(), 2);
    s->rgrGrid->setCurrentRow(0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s->rgrGrid->text(0, columns[i]), typed[i]) << columns[i].toStdString();
    EXPECT_EQ(s->wedAcceptTelNo->text(), typed[3]);
    EXPECT_EQ(s->wedGuestTelNo->text(), typed[1]);
}

NUVE_DB_TEST(HotelWaitEntryTest);

// Golf fixture: same shape as the hotel one, but against TfrmCCI020 and CC020MS, with no entries()
// helper, so checks use scalar queries.
class GolfWaitEntryTest : public WaitEntryTest
{
protected:
    // The golf list searched over its own period.
    std::unique_ptr<TfrmCCI020> openEntry()
    {
        std::unique_ptr<TfrmCCI020> s;
        openWaitScreen(s);
        // Search is clicked so the list is read before the test works on the grid.
        s->bbtSearch->click();
        return s;
    }
    void fillPanel(TfrmCCI020 &s)
    {
        // A valid golf entry: arrival three days ahead at 0730 on course IC, with the same person
        // as guest and applicant.
        s.wmeComeDate->setText(date(3));
        s.wmeComeTime->setText(QStringLiteral("0730"));
        s.wedCourseCode->setText(QStringLiteral("IC"));
        s.wedGuestName->setText(QStringLiteral("박골프"));
        s.wedGuestTelNo->setText(QStringLiteral("010-5555-6666"));
        s.wedAcceptName->setText(QStringLiteral("박골프"));
        s.wedAcceptTelNo->setText(QStringLiteral("010-5555-6666"));
    }
    // 확인 on the panel, then the save.
    void confirmAndSave(TfrmCCI020 &s)
    {
        s.bbtOK->click();
        save(s);
    }
};

TEST_P(GolfWaitEntryTest, TheListShowsTheChannelsName)
{
    auto s = openEntry();
    fillPanel(*s);
    // RSV_WAY is stored as code 03 in the grid, while shownColumn shows its name, as the hotel
    // list does for its own codes.
    s->wcbRsvWay->setCode(QStringLiteral("03"));
    s->bbtOK->click();
    EXPECT_EQ(s->rgrGrid->text(0, QStringLiteral("RSV_WAY")), QStringLiteral("03"));
    EXPECT_EQ(shownColumn(*s->rgrGrid, QStringLiteral("RSV_WAY")).value(0), QStringLiteral("FAX"));
}

TEST_P(GolfWaitEntryTest, PersonsNeedOnlyDigitsAndAPastDayIsRefused)
{
    struct Case {
        const char *name;
        std::function<void(TfrmCCI020 &)> change;
        QString error;
    } cases[] = {
        {"persons 0", [](TfrmCCI020 &s) { s.wedPersonCnt->setText(QStringLiteral("0")); }, QString()},
        {"persons x", [](TfrmCCI020 &s) { s.wedPersonCnt->setText(QStringLiteral("x")); },
         QStringLiteral("인원을(를) 정확히 입력하십시오.")},
        {"yesterday", [&](TfrmCCI020 &s) { s.wmeComeDate->setText(date(-1)); },
         QStringLiteral("이전 일자는 입력할 수 없습니다.")},
        {"course", [](TfrmCCI020 &s) { s.wedCourseCode->setText(QStringLiteral("ZZ")); },
         QStringLiteral("코스구분을(를) 정확히 입력하십시오.")},
        {"id typed with a dash",
         [](TfrmCCI020 &s) {
             // As on the hotel screen, a dashed identity number typed key by key is refused at 확인,
             // while the same digits without the dash pass.
             s.wedGuestIdNo->setFocus();
             QTest::keyClicks(s.wedGuestIdNo, QStringLiteral("800101-1234560"));
             QTest::keyClick(s.wedGuestIdNo, Qt::Key_Tab);
         },
         QStringLiteral("주민번호을(를) 정확히 입력하십시오.")},
        {"id typed as digits", [](TfrmCCI020 &s) { s.wedGuestIdNo->setText(QStringLiteral("8001011234560")); },
         QString()},
    };
    for (const Case &c : cases) {
        auto s = openEntry();
        fillPanel(*s);
        c.change(*s);
        prompter.clear();
        s->bbtOK->click();
        const QStringList errors = prompter.texts(QStringLiteral("error"));
        if (c.error.isEmpty())
            EXPECT_TRUE(errors.isEmpty()) << c.name << ": " << errors.join(u'|').toStdString();
        else
            EXPECT_EQ(errors, QStringList{c.error}) << c.name;
    }
}

// The person count takes digits only, typed or pasted; so do the hotel
// entry's nights and rooms.
TEST_P(GolfWaitEntryTest, TheCountsTakeDigitsOnly)
{
    // Clears the field, types a string mixing digits with signs, letters and a space, and returns
    // what the field kept. Only the 1 and the 2 survive, giving "12".
    const auto typeInto = [](QLineEdit *field) {
        field->clear();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("-1a' %_\\;2"));
        return field->text();
    };
    auto golf = openEntry();
    EXPECT_EQ(typeInto(golf->wedPersonCnt), QStringLiteral("12"));
    std::unique_ptr<TfrmCCI010> hotel;
    // ASSERT_NO_FATAL_FAILURE stops the test if openWaitScreen fails an assertion while opening
    // the hotel screen.
    ASSERT_NO_FATAL_FAILURE(openWaitScreen(hotel, date(0), date(20)));
    EXPECT_EQ(typeInto(hotel->wedNights), QStringLiteral("12"));
    EXPECT_EQ(typeInto(hotel->wedRoomCnt), QStringLiteral("12"));
}

TEST_P(GolfWaitEntryTest, ACopyIsSavedAsANewEntry)
{
    auto s = openEntry();
    fillPanel(*s);
    confirmAndSave(*s);
    ASSERT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CC020MS")), QStringLiteral("1"));
    // The saved row learnt its key: a copy of it is a new entry, the row itself stays one.
    s->rgrGrid->setCurrentRow(0);
    // The save gave the saved row its WAIT_SEQ in the grid, without a reread. This is what lets
    // the copy be told apart from its source.
    ASSERT_FALSE(s->rgrGrid->text(0, QStringLiteral("WAIT_SEQ")).isEmpty());
    s->bbtCopy->click();
    // The copy is appended as the grid's last row, with the guest name copied and no WAIT_SEQ.
    const int copy = s->rgrGrid->rowCount() - 1;
    EXPECT_EQ(s->rgrGrid->text(copy, QStringLiteral("GUEST_NAME")), QStringLiteral("박골프"));
    EXPECT_TRUE(s->rgrGrid->text(copy, QStringLiteral("WAIT_SEQ")).isEmpty());
    s->wedGuestName->setText(QStringLiteral("최동반"));
    confirmAndSave(*s);
    // Both rows are stored with status RW. WAIT_SEQ = 2 holds the changed name, so the copy was
    // inserted under a new sequence rather than written over the original.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CC020MS WHERE STATUS_CODE = 'RW'")), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT GUEST_NAME FROM CC020MS WHERE WAIT_SEQ = 2")), QStringLiteral("최동반"));
}

TEST_P(GolfWaitEntryTest, PhonesAreStoredEncipheredAndShownAsTyped)
{
    auto s = openEntry();
    fillPanel(*s);
    s->wedAcceptTelNo->setText(QStringLiteral("02-555-0101"));
    confirmAndSave(*s);
    for (const char *column : {"GUEST_TEL_NO", "ACCEPT_TEL_NO"})
        EXPECT_TRUE(scalar(QStringLiteral("SELECT %1 FROM CC020MS").arg(QLatin1String(column)))
                        .startsWith(QLatin1String("ENX:")))
            << column;
    s = openEntry();
    ASSERT_GE(s->rgrGrid->rowCount(), 1);
    s->rgrGrid->setCurrentRow(0);
    EXPECT_EQ(s->rgrGrid->text(0, QStringLiteral("GUEST_TEL_NO")), QStringLiteral("010-5555-6666"));
    EXPECT_EQ(s->rgrGrid->text(0, QStringLiteral("ACCEPT_TEL_NO")), QStringLiteral("02-555-0101"));
    EXPECT_EQ(s->wedAcceptTelNo->text(), QStringLiteral("02-555-0101"));
}

// Saving, then changing the same row and saving again, keeps one entry: a
// listed row and a new row alike.
TEST_P(GolfWaitEntryTest, ARowChangedAgainAfterASaveStaysOneEntry)
{
    for (const bool listed : {true, false}) {
        exec("DELETE FROM CC020MS");
        auto s = openEntry();
        fillPanel(*s);
        // The listed pass saves first and reopens, so the row being changed was read from the
        // table. The other pass keeps working on the row it has just inserted.
        if (listed) {
            confirmAndSave(*s);
            s = openEntry();
            ASSERT_EQ(s->rgrGrid->rowCount(), 2);
            s->rgrGrid->setCurrentRow(0);
        }
        // Each pass saves the same row twice. The second save must update the row written by the
        // first, not insert it again, leaving one row with the later remark.
        for (const QString &remark : {QStringLiteral("첫 변경"), QStringLiteral("둘째 변경")}) {
            s->wedRemarks->setText(remark);
            confirmAndSave(*s);
        }
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{}) << listed;
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CC020MS")), QStringLiteral("1")) << listed;
        EXPECT_EQ(scalar(QStringLiteral("SELECT REMARKS FROM CC020MS")), QStringLiteral("둘째 변경")) << listed;
    }
}

// As the hotel list, for the golf list, which keeps what the save wrote
// instead of reading the list again: a failed save leaves the new row
// without a key, the next one shows the key it stored.
TEST_P(GolfWaitEntryTest, ASaveThatMeetsAHeldEntryLeavesTheNewRowWithoutAKey)
{
    auto s = openEntry();
    fillPanel(*s);
    confirmAndSave(*s);
    // The first entry's WAIT_SEQ becomes the held key, and is the base for the key the new entry
    // is expected to get.
    const QString held = scalar(QStringLiteral("SELECT WAIT_SEQ FROM CC020MS"));
    s = openEntry();
    ASSERT_EQ(s->rgrGrid->rowCount(), 2);
    s->rgrGrid->setCurrentRow(1);
    fillPanel(*s);
    s->wedGuestName->setText(QStringLiteral("최동반"));
    s->bbtOK->click();
    const int added = rowOfGuest(*s->rgrGrid, QStringLiteral("최동반"));
    ASSERT_GE(added, 0);
    const QString waitDate = s->rgrGrid->text(added, QStringLiteral("WAIT_DATE"));
    s->rgrGrid->setCurrentRow(rowOfGuest(*s->rgrGrid, QStringLiteral("박골프")));
    s->wedRemarks->setText(QStringLiteral("카트 요청"));
    s->bbtOK->click();
    // Holds the listed golf entry as in the hotel test, so the save that carries both the remark
    // and the new entry fails.
    HeldRow other(db(), {QStringLiteral("UPDATE CC020MS SET U_IP = U_IP WHERE WAIT_SEQ = ") + held}, 0);
    prompter.clear();
    save(*s);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{waitConflictError()});
    // Still one row: the new entry was not inserted, and the grid row keeps its wait date, an
    // empty WAIT_SEQ and the Inserted state.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CC020MS")), QStringLiteral("1"));
    ASSERT_EQ(rowOfGuest(*s->rgrGrid, QStringLiteral("최동반")), added);
    EXPECT_TRUE(s->rgrGrid->text(added, QStringLiteral("WAIT_SEQ")).isEmpty())
        << s->rgrGrid->text(added, QStringLiteral("WAIT_SEQ")).toStdString();
    EXPECT_EQ(s->rgrGrid->text(added, QStringLiteral("WAIT_DATE")), waitDate);
    EXPECT_EQ(s->rgrGrid->rowState(added), widgets::RowState::Inserted);

    other.release();
    EXPECT_TRUE(other.error().isEmpty()) << other.error().toStdString();
    prompter.clear();
    save(*s);
    ASSERT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    const QString stored = scalar(QStringLiteral("SELECT WAIT_DATE || '/' || WAIT_SEQ FROM CC020MS WHERE GUEST_NAME = "
                                                 "'최동반'"));
    // The retry stores the new entry under the same wait date with the next sequence. For example,
    // held "1" gives "<waitDate>/2".
    EXPECT_EQ(stored, QStringLiteral("%1/%2").arg(waitDate).arg(held.toInt() + 1));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CC020MS")), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT REMARKS FROM CC020MS WHERE WAIT_SEQ = ") + held),
              QStringLiteral("카트 요청"));
    // The grid row shows the stored date and sequence directly, since the golf screen keeps what
    // the save wrote instead of reading the list again.
    EXPECT_EQ(s->rgrGrid->text(added, QStringLiteral("WAIT_DATE")) + u'/' +
                  s->rgrGrid->text(added, QStringLiteral("WAIT_SEQ")),
              stored);
}

// A listed entry confirmed at another desk since the list was read is not
// cancelled from here: the save fails with the reason and nothing changes.
TEST_P(GolfWaitEntryTest, AnEntryConfirmedElsewhereIsNotCancelled)
{
    auto s = openEntry();
    fillPanel(*s);
    confirmAndSave(*s);
    s = openEntry();
    s->rgrGrid->setCurrentRow(0);
    // The entry is marked RR with a reservation number after the list was read, standing for a
    // confirmation at another desk.
    exec("UPDATE CC020MS SET STATUS_CODE = 'RR', RSV_NO = '9912345678'");
    prompter.clear();
    // Two yes answers, one for the delete question and one for the save question, because F2 is
    // pressed directly rather than through save().
    prompter.answers = {true, true};
    s->bbtDelete->click();
    press(s.get(), Qt::Key_F2);
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("이미 예약 확정된 대기자입니다."))) << errors.at(0).toStdString();
    // Status and reservation number are exactly as set from outside, so the failed cancel wrote
    // nothing.
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE || RSV_NO FROM CC020MS")), QStringLiteral("RR9912345678"));
}

NUVE_DB_TEST(GolfWaitEntryTest);

} // namespace
