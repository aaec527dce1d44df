/*
 * Tests TfrmCBH001, the popup that settles one deposit (the CB010MS row named by KeySeq) onto the
 * folio of an occupied room of its reservation. Settling writes a DC030MS row and links the
 * deposit to that folio. open() sets the reservation number, key and an amount before showing the
 * popup, and the room list is then filled from them. settlements() counts DC030MS rows and
 * errors() reads the error texts the prompter recorded. The last test calls the popup's stored
 * procedure PR_CBI010_02 directly from eight connections at once.
 */
#include "payment/CBH001.h"
#include "platform/db/StoredProc.h"
#include "tests/payment/DepositFixture.h"
#include "tests/support/Workstations.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace
{

class CBH001Test : public DepositTest
{
protected:
    std::unique_ptr<TfrmCBH001> open(const QString &rsvNo, const QString &keySeq = QStringLiteral("1"))
    {
        auto popup = std::make_unique<TfrmCBH001>();
        popup->RsvNo = rsvNo;
        popup->KeySeq = keySeq;
        popup->RsvAmt = QStringLiteral("50000");
        popup->show();
        return popup;
    }
    int settlements() { return scalar(QStringLiteral("SELECT COUNT(*) FROM DC030MS")).toInt(); }
    QStringList errors() { return prompter->texts(QStringLiteral("error")); }
};

TEST_P(CBH001Test, ListsTheOccupiedRoomsMainFirstWithTheDepositsTheirFoliosHold)
{
    // Only pay codes 210 and 211 add up to the existing amount shown: M0001 gets 1,230,000 + 5,000
    // = 1,235,000 and leaves out its 777 under 220, while M0002 has only a 220 row and shows no
    // amount.
    exec(QStringLiteral("INSERT INTO DC030MS (UPJANG_CODE, MANAGE_NO, SEQ, RSV_NO, PAY_CODE, PAY_AMT) VALUES "
                        "('1002', 'M0001', 1, '9900000123', '210', 1230000), ('1002', 'M0001', 2, '9900000123', "
                        "'211', 5000), ('1002', 'M0001', 3, '9900000123', '220', 777), ('1002', 'M0002', 4, "
                        "'9900000123', '220', 888)"));
    auto popup = open(QStringLiteral("9900000123"));
    EXPECT_EQ(popup->windowTitle(), QStringLiteral("입실 예약번호 입금 등록"));
    // The title shows the reservation number's last eight digits.
    EXPECT_EQ(popup->GroupBox1->title(), QStringLiteral("예약번호 00000123 메인 객실 선택"));
    ASSERT_EQ(popup->wcbRoomInfo->count(), 2); // the checked-out room is not offered
    EXPECT_EQ(popup->wcbRoomInfo->itemText(0), QStringLiteral("객실번호 : 2305 메인객실 : Y  기존금액1,235,000"));
    EXPECT_EQ(popup->wcbRoomInfo->itemText(1), QStringLiteral("객실번호 : 2101 메인객실 : N  기존금액"));
    // The main room is listed first and is chosen by default.
    EXPECT_EQ(popup->wcbRoomInfo->currentIndex(), 0);
    EXPECT_FALSE(popup->wcbUpjang->isVisible());
}

TEST_P(CBH001Test, AReservationNoLongerInHouseCannotBeConfirmed)
{
    auto popup = open(QStringLiteral("9900000200"), QStringLiteral("2"));
    // With no room to list, the status turns red and OK gives one error and no confirmation
    // question, leaving the popup open.
    EXPECT_EQ(popup->lblStatus->text(), QStringLiteral("   재실 중인 객실이 없습니다. 예약번호 확인하십시오."));
    EXPECT_TRUE(popup->lblStatus->styleSheet().contains(QStringLiteral("red")));
    popup->bbtOK->click();
    EXPECT_EQ(errors(), QStringList{QStringLiteral("선택할 객실이 없습니다.")});
    EXPECT_TRUE(prompter->texts(QStringLiteral("question")).isEmpty());
    EXPECT_TRUE(popup->isVisible());
}

TEST_P(CBH001Test, TheChosenRoomGetsTheStoredAmountOnceAndNoMeansCancel)
{
    auto declined = open(QStringLiteral("9900000123"));
    declined->bbtOK->click(); // no answer given: No
    EXPECT_EQ(declined->result(), QDialog::Rejected);
    EXPECT_EQ(settlements(), 0);

    auto popup = open(QStringLiteral("9900000123"));
    popup->RsvAmt = QStringLiteral("1"); // handed over, not used
    // Choosing the second room settles on M0002 with 50000, the deposit's stored amount, and the
    // deposit then carries that folio with USE_YN set to Y.
    popup->wcbRoomInfo->setCurrentIndex(1);
    prompter->answers = {true};
    popup->bbtOK->click();
    EXPECT_EQ(popup->result(), QDialog::Accepted);
    EXPECT_EQ(scalar(QStringLiteral("SELECT MANAGE_NO || ':' || PAY_AMT || ':' || KEY_SEQ FROM DC030MS")),
              QStringLiteral("M0002:50000:1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT FOLIO_MANAGE_NO || USE_YN FROM CB010MS WHERE KEY_SEQ = 1")),
              QStringLiteral("M0002Y"));

    // A second time it is refused, rolled back, and the popup stays without a result.
    auto again = open(QStringLiteral("9900000123"));
    prompter->answers = {true};
    prompter->clear();
    // The procedure refuses a deposit already on a folio and the save is rolled back, so the count
    // stays at 1 and the popup neither closes nor accepts.
    again->bbtOK->click();
    ASSERT_EQ(errors().size(), 1);
    EXPECT_TRUE(errors().first().startsWith(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r")));
    EXPECT_TRUE(again->isVisible());
    EXPECT_NE(again->result(), QDialog::Accepted);
    EXPECT_EQ(settlements(), 1);
}

TEST_P(CBH001Test, AnUnpaidDepositIsNotMoved)
{
    // With the deposit unpaid, OK gives an error and nothing is settled.
    exec(QStringLiteral("UPDATE CB010MS SET IPGUM_YN = 'N' WHERE KEY_SEQ = 1"));
    auto popup = open(QStringLiteral("9900000123"));
    prompter->answers = {true};
    popup->bbtOK->click();
    EXPECT_EQ(errors().size(), 1);
    EXPECT_EQ(settlements(), 0);
}

TEST_P(CBH001Test, EightWorkstationsMovingTheSameDepositMoveItOnce)
{
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite serialises writers";
    for (int round = 0; round < 5; ++round) {
        exec(QStringLiteral("DELETE FROM DC030MS"));
        exec(QStringLiteral("UPDATE CB010MS SET FOLIO_MANAGE_NO = NULL, FOLIO_UPJANG_CODE = NULL"));
        // Each round clears the settlement and the folio link, then eight transactions call the
        // procedure at once for the same deposit, odd workstations for M0001 and even ones for
        // M0002. Exactly one commits and seven are refused, whichever room wins; runWorkstations
        // returns the refusal messages, which are printed if the count differs.
        const QStringList refused = runWorkstations(testDb().settings(), 8, [](db::Database &conn, int w) {
            db::TransactionGuard tx(conn);
            db::StoredProc p(conn, QStringLiteral("PR_CBI010_02"));
            p.setParam(QStringLiteral("akey_seq"), QStringLiteral("1"));
            p.setParam(QStringLiteral("arsv_no"), QStringLiteral("9900000123"));
            p.setParam(QStringLiteral("aupjang_code"), QStringLiteral("1002"));
            p.setParam(QStringLiteral("amanage_no"), w % 2 ? QStringLiteral("M0001") : QStringLiteral("M0002"));
            p.execProc();
            tx.commit();
        });
        EXPECT_EQ(refused.size(), 7) << refused.join(u'\n').toStdString();
        EXPECT_EQ(settlements(), 1);
    }
}

NUVE_DB_TEST(CBH001Test);

} // namespace
