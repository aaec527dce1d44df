/*
 * Tests the deposit register's rule that a penalty row on a booking that is not cancelled may not
 * exceed what that booking received. Each case deletes the pay-code 213 rows and may seed an
 * earlier received penalty row. It then reopens and searches the register, adds a row by writing
 * into the grid model, and saves with the prompter answering yes. Each case compares the error
 * texts and the CB010MS row count. A final case changes the amount of an existing penalty row that
 * was asked for but not received.
 */
#include "payment/CBI012.h"
#include "platform/widgets/Grid.h"
#include "tests/payment/DepositFixture.h"
#include "tests/support/GridColumn.h"

namespace
{

using CBI012Col = TfrmCBI010::Col;

class CBI012Test : public DepositTest
{
protected:
    void SetUp() override
    {
        DepositTest::SetUp();
        // Each test starts on a register that is already shown and searched, so `bbtAdd` and the
        // grid rows are ready.
        open();
    }
    // A fresh register, searched.
    void open()
    {
        // Deleting the previous screen first lets `open` be called again mid-test; on the first
        // call `screen` is still null, and deleting null does nothing.
        delete screen;
        screen = new TfrmCBI012;
        screen->resize(1400, 700);
        ASSERT_TRUE(showActive(screen));
        // Earlier prompts are dropped, so what the prompter records starts with this screen's
        // search.
        prompter->clear();
        screen->bbtSearch->click();
    }
    void TearDown() override
    {
        delete screen;
        DepositTest::TearDown();
    }
    widgets::TypedGrid<CBI012Col> cells() { return widgets::TypedGrid<CBI012Col>(screen->rgrGrid); }
    // The cell is made current before the `EditRole` write, so the screen handles the value as
    // typing into that cell.
    void type(int row, CBI012Col col, const QString &text)
    {
        cells().setCurrentCell(row, col);
        screen->rgrGrid->model()->setData(cells().modelIndex(row, col), text, Qt::EditRole);
    }
    // Setting `Qt::Checked` on `IpgumYn` marks the new row as received, which the cancelled-stay
    // case needs.
    void tick(int row)
    {
        cells().setCurrentCell(row, CBI012Col::IpgumYn);
        screen->rgrGrid->model()->setData(cells().modelIndex(row, CBI012Col::IpgumYn), Qt::Checked, Qt::CheckStateRole);
    }

    TfrmCBI012 *screen = nullptr;
};

// A penalty comes out of what a live booking paid in: a penalty row above
// that, new or changed, is refused by its cause and nothing is stored. A
// cancelled booking's penalty may exceed its deposit (the rest is paid in).
TEST_P(CBI012Test, APenaltyOnALiveBookingAboveWhatItReceivedIsRefusedByItsCause)
{
    // The in-house stay 123 received 50,000; the golf round 200 nothing; the
    // cancelled stay 300 received 70,000.
    struct Case {
        const char *what;
        const char *rsvNo;
        const char *amount;
        qint64 penaltyReceived; // an earlier penalty row of the booking, received
        bool received;
        QString refused; // empty: stored
    };
    // Earlier rows and the typed amount add up: 30,000 + 30,000 = 60,000 is over 50,000 and
    // refused, while 20,000 + 30,000 = 50,000 is stored, so equality is allowed.
    const Case cases[] = {
        {"five million on a live stay", "123", "5000000", 0, false,
         QStringLiteral("취소되지 않은 예약의 위약금(5,000,000원)은 받은 예약금(50,000원)보다 많을 수 없습니다.")},
        {"a live round that received nothing", "200", "10000", 0, false,
         QStringLiteral("취소되지 않은 예약의 위약금(10,000원)은 받은 예약금(0원)보다 많을 수 없습니다.")},
        {"with an earlier penalty above it", "123", "30000", 30000, false,
         QStringLiteral("취소되지 않은 예약의 위약금(60,000원)은 받은 예약금(50,000원)보다 많을 수 없습니다.")},
        {"within a live stay's deposit", "123", "30000", 20000, false, QString()},
        {"a cancelled stay's penalty above its deposit", "300", "100000", 0, true, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("DELETE FROM CB010MS WHERE PAY_CODE = '213'"));
        // The seeded row gets key 20 and the booking number "99000" plus the number padded to five
        // digits, e.g. "123" gives "9900000123"; it is marked received ("Y") and dated yesterday.
        if (c.penaltyReceived)
            addDeposit(20, QStringLiteral("99000") + QString::fromLatin1(c.rsvNo).rightJustified(5, u'0'),
                       dayFromToday(-1), QStringLiteral("Y"), c.penaltyReceived, QStringLiteral("위약입금"),
                       QStringLiteral("213"));
        const QString before = scalar(QStringLiteral("SELECT COUNT(*) FROM CB010MS"));
        open();
        screen->bbtAdd->click();
        const int row = screen->rgrGrid->currentRow();
        type(row, CBI012Col::AppDate, dayFromToday(0));
        type(row, CBI012Col::IpgumName, QStringLiteral("위약입금"));
        type(row, CBI012Col::RsvAmt, QString::fromLatin1(c.amount));
        type(row, CBI012Col::RsvNoView, QString::fromLatin1(c.rsvNo));
        if (c.received) tick(row);
        // The save asks a yes/no question first; the prepared answer lets it go on to the checks.
        prompter->answers = {true};
        // Only the errors raised by this save are counted.
        prompter->clear();
        screen->bbtSave->click();
        const QStringList errors = prompter->texts(QStringLiteral("error"));
        if (c.refused.isEmpty()) {
            EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CB010MS")), QString::number(before.toInt() + 1));
        } else {
            ASSERT_EQ(errors.size(), 1);
            EXPECT_TRUE(errors[0].contains(c.refused)) << errors[0].toStdString();
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CB010MS")), before);
        }
    }

    // A penalty asked of the live stay, changed to more than it received.
    exec(QStringLiteral("DELETE FROM CB010MS WHERE PAY_CODE = '213'"));
    addDeposit(21, QStringLiteral("9900000123"), dayFromToday(0), QStringLiteral("N"), 30000,
               QStringLiteral("위약입금"), QStringLiteral("213"));
    open();
    // The seeded row is found by the text "21" in the `KeySeq` column rather than by position.
    const int row = int(gridColumn(*screen->rgrGrid, cells().index(CBI012Col::KeySeq)).indexOf(QStringLiteral("21")));
    ASSERT_GE(row, 0);
    // One won over the 50,000 received; the message names 50,001, so the changed amount replaces
    // the row's 30,000 rather than adding to it.
    type(row, CBI012Col::RsvAmt, QStringLiteral("50001"));
    prompter->answers = {true};
    screen->bbtSave->click();
    const QStringList errors = prompter->texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("위약금(50,001원)은 받은 예약금(50,000원)")))
        << errors[0].toStdString();
    // The refused change leaves the stored amount as seeded.
    EXPECT_EQ(scalar(QStringLiteral("SELECT RSV_AMT FROM CB010MS WHERE KEY_SEQ = 21")), QStringLiteral("30000"));
}

NUVE_DB_TEST(CBI012Test);

} // namespace
