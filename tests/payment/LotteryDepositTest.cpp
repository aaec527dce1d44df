// A lottery winner's deposit request is open until the winner pays: the
// register ticks it as received. Requests an earlier database stored as used
// on a folio that never took them are opened by the upgrade.
#include "payment/CBI010.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/TypedGrid.h"
#include "server/Schema.h"
#include "tests/support/LotteryFixture.h"

#include <QFile>
#include <QPushButton>

namespace
{

using CBI010Col = TfrmCBI010::Col;

class LotteryDepositTest : public LotteryTest
{
protected:
    // A round of one winner transferred; the winner's reservation.
    QString transferOneWin()
    {
        QString lot;
        roundWithQuotas(lot);
        apply(lot, "0020000100", {{12, 3}});
        confirmRound(lot, true);
        return scalar(QStringLiteral("SELECT RSV_NO FROM CF020DT WHERE RSV_NO IS NOT NULL"));
    }
    void upgrade()
    {
        const QString path = QStringLiteral(":/server/schema/172_deposit_requests_and_blocks.sql");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        db::TransactionGuard tx(db());
        server::runScript(db(), QString::fromUtf8(file.readAll()), path);
        tx.commit();
    }
};

TEST_P(LotteryDepositTest, ATransferredWinnersDepositIsMarkedReceivedInTheRegister)
{
    const QString rsv = transferOneWin();
    ASSERT_EQ(rsv.size(), 10);
    const QString deposit = QStringLiteral("SELECT IPGUM_YN || USE_YN FROM CB010MS WHERE RSV_NO = '%1'").arg(rsv);
    EXPECT_EQ(scalar(deposit), QStringLiteral("NN")) << "asked, not used on a folio";

    TfrmCBI010 screen;
    screen.resize(1400, 700);
    ASSERT_TRUE(showActive(&screen));
    screen.wedRsvNo->setText(rsv.mid(2));
    screen.wmeAppDateFrom->setText(date(0));
    screen.wmeAppDateTo->setText(date(30));
    screen.bbtSearch->click();
    const widgets::TypedGrid<CBI010Col> cells(screen.rgrGrid);
    ASSERT_EQ(screen.rgrGrid->rowCount(), 1);
    ASSERT_EQ(cells.text(0, CBI010Col::RsvNo), rsv);
    // The request's due day is a planned one: the clerk enters the day the money came, then ticks.
    cells.setCurrentCell(0, CBI010Col::AppDate);
    screen.rgrGrid->model()->setData(cells.modelIndex(0, CBI010Col::AppDate), date(0), Qt::EditRole);
    cells.setCurrentCell(0, CBI010Col::IpgumYn);
    screen.rgrGrid->model()->setData(cells.modelIndex(0, CBI010Col::IpgumYn), Qt::Checked, Qt::CheckStateRole);
    prompter.answers = {true};
    screen.bbtSave->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(scalar(deposit), QStringLiteral("YN"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT IPGUM_EMP_NO FROM CB010MS WHERE RSV_NO = '%1'").arg(rsv)),
              QStringLiteral("D0001"));
}

// Of the requests stored as used, the transferred ones no folio took open
// again; one a folio took and a deposit of a desk booking stay as they are.
TEST_P(LotteryDepositTest, TheUpgradeOpensTransferredRequestsNoFolioTook)
{
    const QString rsv = transferOneWin();
    exec(QStringLiteral("UPDATE CB010MS SET USE_YN = 'Y'"));
    exec(QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, RSV_AMT, IPGUM_YN, USE_YN, "
                        "FOLIO_MANAGE_NO) SELECT KEY_SEQ + 100, RSV_NO, '115', APP_DATE, RSV_AMT, 'Y', 'Y', 'M0001' "
                        "FROM CB010MS"));
    exec(QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, RSV_AMT, IPGUM_YN, USE_YN) VALUES "
                        "(900, '9900000900', '115', '20270101', 5000, 'Y', 'Y')"));
    upgrade();
    const QString uses = QStringLiteral("SELECT RSV_NO || ':' || COALESCE(FOLIO_MANAGE_NO, '-') || ':' || USE_YN "
                                        "FROM CB010MS ORDER BY KEY_SEQ");
    const QString after = rsv + QStringLiteral(":-:N,") + rsv + QStringLiteral(":M0001:Y,9900000900:-:Y");
    QStringList rows;
    db::Query q(db(), uses);
    for (q.open(); !q.eof(); q.next())
        rows << q.asString(0);
    EXPECT_EQ(rows.join(u','), after);
    upgrade();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CB010MS WHERE USE_YN = 'N'")), QStringLiteral("1"))
        << "a second run changes nothing";
}

NUVE_DB_TEST(LotteryDepositTest);

} // namespace
