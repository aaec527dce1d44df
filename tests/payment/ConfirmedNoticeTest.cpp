/*
 * Checks the deposit-notice text and room-code helpers of notices:: directly, then runs the
 * confirmed-deposit screen TfrmCBI010 over the DepositTest rows. The screen tests tick the Sms
 * cell of rows found by payer name, press SpeedButton1 and read what landed in SC_TRAN. The
 * fixture's prompter confirms every message dialog and records the callback number each one
 * showed. That record lets the tests tell which callback setting a send used.
 */
#include "notices/ConfirmedNotice.h"
#include "notices/MsgForm.h"
#include "notices/SmsTran.h"
#include "payment/CBI010.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/payment/DepositFixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QToolButton>

namespace
{

using ConfirmedNoticeCol = TfrmCBI010::Col;

TEST(DepositNoticeText, AwaitedAndReceivedDeposits)
{
    notices::DepositNotice awaited{QStringLiteral("김하늘"),   QStringLiteral("010-1"),
                                   QStringLiteral("N"),        QStringLiteral("20250305"),
                                   QStringLiteral("00000123"), QStringLiteral("12/24 2박1실  H"),
                                   QStringLiteral("50,000")};
    // Awaited (paid N): the stay date 2025-03-05 shows as 25/03/05, and the due day 02/26 is seven
    // days before it.
    EXPECT_EQ(notices::DepositNoticeText(awaited, QStringLiteral("허니문"), QDate(2024, 12, 1)),
              QStringLiteral("김하늘님 25/03/05 허니문 예약건 입금기한:02/26 오후5시까지입니다 -Nuve리조트-"));
    notices::DepositNotice received = awaited;
    received.paid = QStringLiteral("Y");
    // Received: the year 26 comes from the date passed in, the month and day come from the
    // summary's 12/24, and 50,000 loses its comma.
    EXPECT_EQ(notices::DepositNoticeText(received, QStringLiteral("허니문"), QDate(2026, 12, 14)),
              QStringLiteral("김하늘님 예약NO:00000123 26/12/24 허니문 50000원 입금확인됨 -Nuve리조트-"));
    // Over 10 bytes: without blanks, cut to 10 bytes.
    received.payer = QStringLiteral("주식회사 한빛 여행사");
    // 주식회사한 is five two-byte syllables, which is the ten-byte cut.
    EXPECT_TRUE(
        notices::DepositNoticeText(received, QString(), QDate(2026, 1, 1)).startsWith(QStringLiteral("주식회사한님 ")));
}

TEST(DepositNoticeText, RoomCodesAreReadByBytePosition)
{
    struct Case {
        QString summary, deposit, refund;
    } cases[] = {
        {QStringLiteral("12/24 2박1실  H 1234567800 200,000"), QStringLiteral("H"), QStringLiteral("1")},
        // After a typed number the summary has a blank after 박: the count is read, not a code.
        {QStringLiteral("12/24 2박 1실  H"), QStringLiteral("1실"), QStringLiteral("H")},
        {QStringLiteral("07/15 07:30 IC 7654321000"), QStringLiteral("IC"), QStringLiteral("76")},
        // Ten nights shift the refund screen's bytes: DX is read as D.
        {QStringLiteral("12/24 12박 1실  DX"), QStringLiteral("1실"), QStringLiteral("D")},
        {QString(), QString(), QString()},
    };
    // An empty summary gives empty codes for both screens.
    for (const Case &c : cases) {
        EXPECT_EQ(notices::DepositRoomCode(c.summary), c.deposit) << c.summary.toStdString();
        EXPECT_EQ(notices::RefundRoomCode(c.summary), c.refund) << c.summary.toStdString();
    }
}

class ConfirmedNoticeTest : public DepositTest
{
protected:
    void SetUp() override
    {
        DepositTest::SetUp();
        // Key 2 is 박골프's deposit, so that row has no phone.
        exec(QStringLiteral("UPDATE CB010MS SET IPGUM_PHONE = NULL WHERE KEY_SEQ = 2"));
        // Cleared so that a send can be seen to set it.
        shared::SmsFacilityName.clear();
        screen = std::make_unique<TfrmCBI010>();
        screen->resize(1400, 700);
        ASSERT_TRUE(showActive(screen.get()));
        // Searches once, so the grid holds the fixture's deposits before any test ticks a row.
        screen->bbtSearch->click();
        // Confirms every dialog as shown, noting its callback and text.
        prompter->onModal = [this](QDialog &dialog) {
            auto &form = static_cast<Tfm_MsgForm &>(dialog);
            form.show();
            // ed_cbNo holds the callback number the dialog shows, and bbt1 confirms the dialog.
            shownCallbacks << form.ed_cbNo->text();
            form.bbt1->click();
            return form.result();
        };
    }
    void tickSms(const QString &payer)
    {
        const widgets::TypedGrid<ConfirmedNoticeCol> cells(screen->rgrGrid);
        // Ticks every row with that payer, not only the first one.
        for (int r = 0; r < cells.rowCount(); ++r)
            if (cells.text(r, ConfirmedNoticeCol::IpgumName) == payer)
                cells.setValue(r, ConfirmedNoticeCol::Sms, QStringLiteral("Y"));
    }
    QStringList queued(const QString &column)
    {
        // Ordered by TR_NUM, so the list follows queue order.
        return smsColumn(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM SC_TRAN ORDER BY TR_NUM"));
    }

    std::unique_ptr<TfrmCBI010> screen;
    QStringList shownCallbacks;
};

TEST_P(ConfirmedNoticeTest, ABatchStopsAtARowWithoutPhoneKeepingWhatWasQueued)
{
    // In grid order: 무명입금, 박골프 (no phone), 김호텔.
    for (const QString &payer : {QStringLiteral("무명입금"), QStringLiteral("박골프"), QStringLiteral("김호텔")})
        tickSms(payer);
    screen->SpeedButton1->click();
    EXPECT_EQ(prompter->texts(QStringLiteral("info")), QStringList{QStringLiteral("성명과 전화번호를 확인해주세요")});
    EXPECT_EQ(queued(QStringLiteral("TR_ETC2")), QStringList{QStringLiteral("무명입금")});
    EXPECT_EQ(queued(QStringLiteral("TR_ETC1")), QStringList{QStringLiteral("CBI010")});
    // The fixture's 010-1234-5678 is stored enciphered and queued without its dashes.
    EXPECT_EQ(queued(QStringLiteral("TR_PHONE")), QStringList{QStringLiteral("01012345678")});
    // Three columns run together, ending in the clerk number D0001 that the fixture signs in with.
    EXPECT_EQ(queued(QStringLiteral("TR_SENDSTAT || TR_MSGTYPE || TR_ID")), QStringList{QStringLiteral("00D0001")});
    const QString text = queued(QStringLiteral("TR_MSG")).value(0);
    EXPECT_TRUE(text.startsWith(QStringLiteral("무명입금님 "))) << text.toStdString();
    // Each queued text ends in CR LF.
    EXPECT_TRUE(text.endsWith(QStringLiteral("-Nuve리조트-\r\n"))) << text.toStdString();
}

// No payer is told of a deposit of nothing, a negative one or one above
// what a deposit road takes: the batch stops at it, keeping what was queued
// before it (the grid runs by amount).
TEST_P(ConfirmedNoticeTest, ABatchStopsAtADepositOfNoSoundAmount)
{
    for (const qint64 amount : {qint64(0), qint64(-1000000), qint64(999999999999)}) {
        SCOPED_TRACE(amount);
        prompter->clear();
        // Clears the modified flag and cancels, so the next search reloads the grid with the new
        // amount.
        screen->IsModified = false;
        screen->bbtCancelClick();
        // Key 1 is 김호텔's deposit; the amounts are nothing, a negative sum and a twelve-digit sum.
        exec(QStringLiteral("UPDATE CB010MS SET RSV_AMT = %1 WHERE KEY_SEQ = 1").arg(amount));
        screen->bbtSearch->click();
        tickSms(QStringLiteral("무명입금"));
        tickSms(QStringLiteral("김호텔"));
        tickSms(QStringLiteral("취소객"));
        screen->SpeedButton1->click();
        EXPECT_EQ(prompter->texts(QStringLiteral("info")), QStringList{QStringLiteral("예약금을 확인해주세요")});
        const QStringList names = queued(QStringLiteral("TR_ETC2"));
        // Only 김호텔 is checked as absent; whether 무명입금 was queued depends on where the amount puts
        // it in the grid.
        EXPECT_FALSE(names.contains(QStringLiteral("김호텔"))) << names.join(u',').toStdString();
    }
}

TEST_P(ConfirmedNoticeTest, TheRoomWordAndFacilityFollowTheSummaryAndScheduledSendsAtTwoOnThatDay)
{
    tickSms(QStringLiteral("김호텔"));
    tickSms(QStringLiteral("취소객"));
    screen->ck_rsv->click();
    // Ticking ck_rsv shows the date picker, set to today.
    ASSERT_TRUE(screen->dtp_rsv->isVisible());
    EXPECT_EQ(screen->dtp_rsv->date(), QDate::currentDate());
    screen->dtp_rsv->setDate(QDate(2025, 3, 5));
    screen->SpeedButton1->click();
    const QStringList texts = queued(QStringLiteral("TR_MSG"));
    ASSERT_EQ(texts.size(), 2);
    // The expected year is today's, not the 26 of the booking's check-in.
    const QString year = QDate::currentDate().toString(QStringLiteral("yy"));
    EXPECT_EQ(texts.at(0), QStringLiteral("김호텔님 예약NO:00000123 ") + year +
                               QStringLiteral("/12/24 허니문 50000원 입금확인됨 -Nuve리조트-\r\n"));
    // The second text is 취소객's, with its own 12/20 stay and 70000.
    EXPECT_TRUE(texts.at(1).contains(QStringLiteral("/12/20 골드 70000원"))) << texts.at(1).toStdString();
    // Both confirmations show the CallbackMain setting.
    EXPECT_EQ(shownCallbacks, QStringList(2, notices::CallbackSetting(QStringLiteral("CallbackMain"))));
    EXPECT_EQ(shared::SmsFacilityName, notices::FacilityFamilyHotel);
    // Scheduled sends are queued for 14:00 on the day picked.
    EXPECT_EQ(queued(QStringLiteral("TR_SENDDATE")), QStringList(2, QStringLiteral("2025-03-05 14:00:00")));
}

TEST_P(ConfirmedNoticeTest, ClosingTheDialogEndsTheBatchSilently)
{
    tickSms(QStringLiteral("김호텔"));
    tickSms(QStringLiteral("취소객"));
    // Replaces the fixture's handler: the dialog is closed instead of confirmed.
    prompter->onModal = [](QDialog &dialog) {
        dialog.show();
        static_cast<Tfm_MsgForm &>(dialog).bbtClose->click();
        return dialog.result();
    };
    screen->SpeedButton1->click();
    EXPECT_TRUE(queued(QStringLiteral("TR_NUM")).isEmpty());
    // The only box is the check-in question of 김호텔's row (paid, guest in the
    // house), posted as the next row's tick changed it; nothing follows the dialog.
    EXPECT_EQ(prompter->texts(), QStringList{QStringLiteral("입실된 예약번호 입니다. 객실번호를 지정하시겠습니까?")});
}

TEST_P(ConfirmedNoticeTest, ARefundNoticeIsQueuedForTheRefundScreen)
{
    notices::RefundNotice refund{QStringLiteral("김하늘"), QStringLiteral("010.2222.3333"), QStringLiteral("국민은행"),
                                 20000, QStringLiteral("12/24 2박 1실  DX 1234567800")};
    EXPECT_TRUE(notices::SendRefundNotice(screen.get(), refund, std::nullopt));
    EXPECT_EQ(queued(QStringLiteral("TR_MSG")),
              QStringList{QStringLiteral("김하늘님 국민은행계좌로 20000원 환불완료 되었습니다 [Korvel리조트]\r\n")});
    // The phone 010.2222.3333 is queued as 01022223333, after the screen code CBI020.
    EXPECT_EQ(queued(QStringLiteral("TR_ETC1 || TR_PHONE")), QStringList{QStringLiteral("CBI02001022223333")});
    // A refund notice shows the CallbackNamedHotel setting, not CallbackMain.
    EXPECT_EQ(shownCallbacks, QStringList{notices::CallbackSetting(QStringLiteral("CallbackNamedHotel"))});

    // A phone of blanks counts as none; the refusal queues nothing, so the count stays at the one
    // earlier notice.
    refund.phone = QStringLiteral("  ");
    EXPECT_FALSE(notices::SendRefundNotice(screen.get(), refund, std::nullopt));
    EXPECT_EQ(prompter->texts(QStringLiteral("info")), QStringList{QStringLiteral("전화번호와 성명을 확인해주세요")});
    EXPECT_EQ(queued(QStringLiteral("TR_NUM")).size(), 1);
}

NUVE_DB_TEST(ConfirmedNoticeTest);

} // namespace
