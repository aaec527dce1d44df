/*
 * Tests deriveGreenFees and the green-fee screen TfrmCXI081. From an 18-hole fee, deriveGreenFees
 * fills a GreenFees array with the 17-hole down to 1-hole fees and a second 9-hole fee, or refuses
 * the fee. GreenFeeTest seeds three JB010MS prices and opens the screen. Typing into FEE_A2 fills
 * the row's other fee columns, while a refused fee raises an error and brings back the cell's
 * previous fee. Saving writes each nonzero fee with its tax amounts and deletes fees at 0, and the
 * screen tests reuse the 30000 and 150000 numbers of the pure test.
 */
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "setup/rates/CXI081.h"
#include "setup/rates/RateKit.h"
#include "tests/setup/rates/RatesFixture.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace
{

using setup::rates::deriveGreenFees;
using setup::rates::GreenFees;

// Index of a hole count in the derived fees: 17 holes first, the second 9-hole price last.
constexpr int holes(int k)
{
    // holes(17) is 0, holes(9) is 8 and holes(1) is 16, so SecondNine at 17 is the entry just
    // after the 1-hole fee.
    return 17 - k;
}
constexpr int SecondNine = 17;

TEST(GreenFees, ShorterRoundsFollowTheEighteenHoleFee)
{
    struct Case {
        qint64 fee;
        bool hundreds;
        std::vector<std::pair<int, double>> expected; // index, fee
    };
    // In normal mode a k-hole fee is a share plus k times d, where d = Round((fee - 21120) / 18).
    // The shares are 18133, 9600 and 1067 for 17, 9 and 1 holes in every normal case shown. For
    // 30000 this gives 18133 + 17·493 = 26514 and 9600 + 9·493 = 14037. The second nine is (fee +
    // 21120) / 2: 25560 for 30000 and 21124.5 for 21129.
    const Case cases[] = {
        // d = Round(8880 / 18) = 493.
        {30000, false, {{holes(17), 26514}, {holes(9), 14037}, {holes(1), 1560}, {SecondNine, 25560}}},
        // d = Round(0.5) = 0, the even neighbour: every k-hole fee is its share alone.
        {21129, false, {{holes(17), 18133}, {holes(9), 9600}, {holes(1), 1067}, {SecondNine, 21124.5}}},
        // d = Round(1.5) = 2.
        {21147, false, {{holes(17), 18167}, {holes(2), 2137}}},
        // A fee kind beginning with "5": the fee's share in whole hundreds.
        {150000, true, {{holes(17), 141700}, {holes(9), 75000}, {holes(1), 8300}, {SecondNine, 75000}}},
        {21120, false, {{holes(17), 21120}, {holes(1), 21120}, {SecondNine, 21120}}},
        {0, false, {{holes(17), 0}, {holes(1), 0}, {SecondNine, 0}}},
    };
    // In hundreds mode k holes take fee·k/18 in whole hundreds: 150000/18 ≈ 8333 shows as 8300,
    // and the second nine is half the fee. A fee of exactly 21120 or 0 is accepted and copied to
    // every entry shown.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fee);
        GreenFees fees{};
        ASSERT_TRUE(deriveGreenFees(c.fee, c.hundreds, fees));
        for (const auto &[index, fee] : c.expected)
            EXPECT_DOUBLE_EQ(fees[index], fee) << "index " << index;
    }
    // Refused: any fee below 21120 except 0, negatives included. The call returns false and leaves
    // fees untouched, which the 7 still at index 0 shows.
    for (const qint64 refused : {qint64(1), qint64(20000), qint64(21119), qint64(-30000)}) {
        GreenFees fees{};
        fees.fill(7);
        EXPECT_FALSE(deriveGreenFees(refused, false, fees)) << refused;
        EXPECT_EQ(fees[0], 7) << "a refused fee derives nothing";
    }
}

// Fee kind 10 (normal) and 51 (in hundreds), weekday, first part; kind 10
// has its 18- and 9-hole fees, kind 51 only its 18-hole fee.
const char *const Fees[] = {
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_GUBUN_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
    "MENU_ITEM5, UNIT_AMT) VALUES ('2001', '2001210001', '21', '10', '00', '01', 'A2', '1', 75000)",
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_GUBUN_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
    "MENU_ITEM5, UNIT_AMT) VALUES ('2001', '2001210001', '21', '10', '00', '01', 'A9', '1', 40000)",
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_GUBUN_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
    "MENU_ITEM5, UNIT_AMT) VALUES ('2001', '2001210001', '21', '51', '10', '02', 'A2', '2', 150000)",
};

class GreenFeeTest : public RatesTest
{
protected:
    void SetUp() override
    {
        RatesTest::SetUp();
        for (const char *sql : Fees)
            exec(QString::fromUtf8(sql));
        // The screen is created only after the rows are inserted and is not searched here; each
        // test clicks Search itself.
        screen = std::make_unique<TfrmCXI081>();
        screen->show();
    }
    QString fee(int row, const char *code) const
    {
        // Fee columns are named FEE_ followed by the hole code; the text is what the grid shows,
        // so a fee a row has no price for reads as empty.
        return screen->rgrGrid->text(row, QStringLiteral("FEE_") + QString::fromLatin1(code));
    }
    void typeFee(int row, qint64 value)
    {
        // The current cell is moved to FEE_A2 before the value is set and posted, and the tests
        // read the derived columns right after the post.
        screen->rgrGrid->setCurrentCell(row, screen->rgrGrid->columnIndex(QStringLiteral("FEE_A2")));
        screen->rgrGrid->setValue(row, QStringLiteral("FEE_A2"), value);
        screen->rgrGrid->post();
    }

    std::unique_ptr<TfrmCXI081> screen;
};
NUVE_DB_TEST(GreenFeeTest);

TEST_P(GreenFeeTest, OneRowPerFeeKindDiscountDayAndPartWithTheirNames)
{
    EXPECT_EQ(screen->cmb_search_menugubun->codes(), QStringList{QStringLiteral("21")});
    EXPECT_EQ(screen->cmb_menuitem2->names(), QStringList({"전체", "정상", "우대할인"}));
    EXPECT_FALSE(screen->bbtAdd->isVisible());
    EXPECT_FALSE(screen->bbtDelete->isVisible());
    struct Case {
        QString discount, day, part;
        QStringList rows;
    };
    // Columns 0 to 7 pair each code with its name for kind, discount, day and part. Kind 51 has
    // only an 18-hole price, so its A9 and A1 cells are empty. Filtering on discount 10 keeps only
    // the 51 row, whose MENU_ITEM2 is 10, and weekday with part 2 matches neither row.
    const Case cases[] = {
        {QString(),
         QString(),
         QString(),
         {"10|정회원|00|정상|01|평일|1|1부|75000|40000|", "51|패키지|10|우대할인|02|주말|2|2부|150000||"}},
        {QStringLiteral("10"), QString(), QString(), {"51|패키지|10|우대할인|02|주말|2|2부|150000||"}},
        {QString(), QStringLiteral("01"), QStringLiteral("2"), {}},
    };
    for (const Case &c : cases) {
        screen->bbtCancel->click();
        screen->cmb_menuitem2->setCode(c.discount);
        screen->cmb_menuitem3->setCode(c.day);
        screen->cmb_menuitem5->setCode(c.part);
        screen->bbtSearch->click();
        QStringList rows;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r) {
            QStringList cells;
            for (int col = 0; col < 8; ++col)
                cells << screen->rgrGrid->text(r, col);
            cells << fee(r, "A2") << fee(r, "A9") << fee(r, "A1");
            rows << cells.join(u'|');
        }
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_P(GreenFeeTest, TypingTheEighteenHoleFeeFillsTheRowOrIsRefused)
{
    screen->bbtSearch->click();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 2);
    typeFee(0, 30000);
    EXPECT_EQ(fee(0, "Z7"), QStringLiteral("26514"));
    EXPECT_EQ(fee(0, "A9"), QStringLiteral("14037"));
    EXPECT_EQ(fee(0, "A1"), QStringLiteral("1560"));
    EXPECT_EQ(fee(0, "A0"), QStringLiteral("25560"));
    // A fee of 0 is accepted and derives 0 for the other columns.
    typeFee(1, 0); // every other column 0
    EXPECT_EQ(fee(1, "A9"), QStringLiteral("0"));
    // Row 1 is kind 51, so the derivation rounds to hundreds, giving the pure test's 141700 and
    // 8300.
    typeFee(1, 150000); // fee kind 51: in hundreds
    EXPECT_EQ(fee(1, "Z7"), QStringLiteral("141700"));
    EXPECT_EQ(fee(1, "A1"), QStringLiteral("8300"));
    EXPECT_TRUE(prompter.shown.empty());

    // 20000 is below 21120, so exactly one error is shown and row 0 keeps the fees derived from
    // 30000.
    typeFee(0, 20000);
    EXPECT_EQ(
        prompter.texts(QStringLiteral("error")),
        QStringList{QStringLiteral("골프요금은 21120원보다 크게 입력되어야 합니다..\r\n확인하시고 다시 입력하세요")});
    EXPECT_EQ(fee(0, "Z7"), QStringLiteral("26514")) << "the other columns stay as they were";
}

// A refused 18-hole fee never reaches the table: the cell takes back the fee
// the row's other columns follow, as searched or as last taken.
TEST_P(GreenFeeTest, ARefusedFeeGoesBackAndIsNeverStored)
{
    screen->bbtSearch->click();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 2);
    typeFee(0, 20000);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    // The first refusal restores the searched values, 75000 and its stored 9-hole 40000, rather
    // than anything derived.
    EXPECT_EQ(fee(0, "A2"), QStringLiteral("75000")) << "back to the stored fee";
    EXPECT_EQ(fee(0, "A9"), QStringLiteral("40000"));
    typeFee(0, 30000);
    typeFee(0, 21119);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")).size(), 2);
    EXPECT_EQ(fee(0, "A2"), QStringLiteral("30000")) << "back to the fee the row follows";
    EXPECT_EQ(fee(0, "Z7"), QStringLiteral("26514"));

    // The save's one question is answered yes. It raises no further error, and the table then
    // holds the last accepted fee with its derived 9-hole fee, neither the searched 75000/40000
    // nor either refused value.
    prompter.answers = {true};
    screen->bbtSave->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")).size(), 2) << prompter.last().toStdString();
    EXPECT_EQ(lines(QStringLiteral("SELECT MENU_ITEM4, UNIT_AMT FROM JB010MS WHERE MENU_ITEM1 = '10' AND MENU_ITEM4 "
                                   "IN ('A2', 'A9') ORDER BY MENU_ITEM4")),
              QStringList({"A2|30000", "A9|14037"}));
}

// Every fee cell is written: above 0 with the golf taxes, 0 deletes that hole's price.
TEST_P(GreenFeeTest, SavingWritesEveryHoleAndDeletesTheZeroOnes)
{
    screen->bbtSearch->click();
    typeFee(0, 30000);
    // FEE_A1 is set to 0 the same way a fee is typed, so kind 10's 1-hole price is deleted on
    // save.
    screen->rgrGrid->setCurrentCell(0, screen->rgrGrid->columnIndex(QStringLiteral("FEE_A1")));
    screen->rgrGrid->setValue(0, QStringLiteral("FEE_A1"), 0);
    screen->rgrGrid->post();
    prompter.answers = {true};
    screen->bbtSave->click();
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();

    auto count = [&](const char *kind) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM JB010MS WHERE UPJANG_CODE = '2001' AND MENU_ITEM1 = '") +
                      QString::fromLatin1(kind) + u'\'');
    };
    // Kind 10's row has 19 fee columns: A2, the 17 k-hole fees and the second nine.
    EXPECT_EQ(count("10"), QStringLiteral("18")); // 19 holes less the one at 0
    EXPECT_EQ(count("51"), QStringLiteral("1"));  // only its 18-hole fee had a value
    // The tax columns are the same for A2 at 30000 and for Z7 at 26514, so in these rows they do
    // not scale with the fee.
    EXPECT_EQ(
        lines(QStringLiteral("SELECT UNIT_AMT, EXCISE_AMT, EDU_AMT, VILLAGE_AMT, TIP_AMT, MENU_NAME, "
                             "MENU_ENG_NAME, MENU_GUBUN_CODE, COALESCE(TYPE_CODE_1, '') FROM JB010MS WHERE "
                             "MENU_ITEM1 = '10' AND MENU_ITEM4 IN ('A2', 'Z7') ORDER BY MENU_ITEM4")),
        QStringList({"30000|12000|3600|3600|0|입장료|GreenFee|21|", "26514|12000|3600|3600|0|입장료|GreenFee|21|"}));
    // NET and VAT split the fee by 11: 30000 / 11 ≈ 2727.27 is VAT and the rest, about 27272.73,
    // is net, compared within 1e-6.
    db::Query q(db(),
                QStringLiteral("SELECT NET_AMT, VAT_AMT FROM JB010MS WHERE MENU_ITEM1 = '10' AND MENU_ITEM4 = 'A2'"));
    q.open();
    EXPECT_NEAR(q.asFloat(QStringLiteral("NET_AMT")), 30000 - 30000.0 / 11, 1e-6);
    EXPECT_NEAR(q.asFloat(QStringLiteral("VAT_AMT")), 30000.0 / 11, 1e-6);
    // What the golf desk charges for this kind now.
    EXPECT_EQ(scalar(QStringLiteral("SELECT UNIT_AMT FROM JB010MS WHERE MENU_ITEM1 = '10' AND MENU_ITEM4 = 'A9'")),
              QStringLiteral("14037"));
}

} // namespace
