/*
 * Checks the guest-type attribute screen TfrmCXI090 and its guest-type popup TfrmCXH090 against
 * the rates seed plus the Attributes statements. The fixture runs the base seed first, then fills
 * the attribute columns of guest types 100 and 200 and adds the code rows their names come from.
 * rows() flattens the grid so a test can compare whole rows at once. Each test builds its own
 * screen, shows it and clicks Search before reading the grid, because that search is what fills
 * it.
 */
#include "framework/kit/Actions.h"
#include "platform/widgets/Grid.h"
#include "setup/rates/CXH090.h"
#include "setup/rates/CXI090.h"
#include "tests/setup/rates/RatesFixture.h"

#include <QPushButton>

namespace
{

// Guest type 100 carries all five attributes, 200 two of them, one of
// which (rate type "ZZ") names no code.
const char *const Attributes[] = {
    "UPDATE ZX010MS SET ITEM12 = '02', ITEM15 = '01', ITEM11 = 'IND' WHERE HEAD = 'Z0006' AND DETAIL = '100'",
    "UPDATE ZX010MS SET ITEM13 = 'FIT', ITEM14 = 'BAR' WHERE HEAD = 'Z0006' AND DETAIL = '100'",
    "UPDATE ZX010MS SET ITEM12 = '01', ITEM14 = 'ZZ' WHERE HEAD = 'Z0006' AND DETAIL = '200'",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0006', '01', '개인예약', 'Y')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('Z0030', 'IND', '개인고객', 'Y')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('DA007', 'FIT', '개별판매', 'Y')",
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('DA008', 'BAR', '기본요금', 'Y')",
};

class GuestTypeTest : public RatesTest
{
protected:
    void SetUp() override
    {
        RatesTest::SetUp();
        // The base seed must run first, because these UPDATEs target guest type rows it creates.
        // An UPDATE that matches no row changes nothing and does not fail.
        for (const char *sql : Attributes)
            exec(QString::fromUtf8(sql));
    }
    static QStringList rows(const widgets::Grid *grid)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            // There are twelve columns: code and name, then each of the five attributes as a code
            // followed by its name. So row 100 fills all twelve, and row 200 leaves the name after
            // ZZ empty.
            for (int c = 0; c < 12; ++c)
                cells << grid->text(r, c);
            out << cells.join(u'|');
        }
        return out;
    }
};
NUVE_DB_TEST(GuestTypeTest);

TEST_P(GuestTypeTest, EveryGuestTypeWithItsFiveAttributesAndTheirNames)
{
    TfrmCXI090 screen;
    screen.show();
    EXPECT_FALSE(screen.bbtExcel->isVisible());
    EXPECT_FALSE(screen.bbtAdd->isVisible());
    screen.bbtSearch->click();
    // Type 900 is listed although its seed row has ITEM1 'N'. Row 200 shows rate type ZZ with an
    // empty name, since no DA008 row has that code.
    EXPECT_EQ(rows(screen.rgrGrid),
              QStringList({"001|정회원||||||||||", "002|가족회원||||||||||",
                           "100|일반|02|인터넷|01|개인예약|IND|개인고객|FIT|개별판매|BAR|기본요금",
                           "200|임직원|01|전화|||||||ZZ|", "900|폐지구분||||||||||"}));
    EXPECT_EQ(screen.rgrGrid->column(2).groupTitle, QStringLiteral("예약방법"));
    EXPECT_EQ(screen.rgrGrid->column(11).groupTitle, QStringLiteral("요금유형"));
    // The code column can be edited, while the name column beside it is read-only.
    EXPECT_FALSE(screen.rgrGrid->column(2).readOnly);
    EXPECT_TRUE(screen.rgrGrid->column(3).readOnly);
}

// A double click lists the guest types; OK searches again, cancel does not.
TEST_P(GuestTypeTest, TheGuestTypePopupSearchesAgainWhenConfirmed)
{
    TfrmCXI090 screen;
    screen.show();
    screen.bbtSearch->click();
    // The false pass runs first, so the grid it checks still holds the name from the earlier
    // search. The true pass then shows that a new search picked up the second rename.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        // A different name on each pass ('일반1', then '일반2') lets a stale grid be told apart from a
        // fresh search.
        exec(QStringLiteral("UPDATE ZX010MS SET DETAIL_NAME = '일반") + (confirm ? u'2' : u'1') +
             QStringLiteral("' WHERE HEAD = 'Z0006' AND DETAIL = '100'"));
        QStringList listed;
        // The callback plays the user: it records the popup's first column, closes it with OK or
        // Close, and returns the dialog result the screen acts on.
        prompter.onModal = [&](QDialog &dialog) {
            auto &popup = dynamic_cast<TfrmCXH090 &>(dialog);
            EXPECT_TRUE(showActive(&popup));
            for (int r = 0; r < popup.rgrGrid->rowCount(); ++r)
                listed << popup.rgrGrid->text(r, 0);
            if (confirm)
                popup.bbtOK->click();
            else
                popup.bbtClose->click();
            return popup.result();
        };
        screen.rgrGridDblClick();
        EXPECT_EQ(listed, QStringList({"001", "002", "100", "200", "900"}));
        EXPECT_EQ(screen.rgrGrid->text(2, 1), confirm ? QStringLiteral("일반2") : QStringLiteral("일반"));
    }
}

// No procedure saves the attributes: an edited code is refused as the base
// refuses a failed save, and nothing is written.
TEST_P(GuestTypeTest, AnEditedCodeIsNotSaved)
{
    TfrmCXI090 screen;
    screen.show();
    screen.bbtSearch->click();
    // Selecting the cell before setting it, and posting afterwards, makes the change count as an
    // edited row when the save looks for changes.
    screen.rgrGrid->setCurrentCell(0, 2);
    screen.rgrGrid->setValue(0, 2, QStringLiteral("03"));
    screen.rgrGrid->post();
    // This answers yes to the save confirmation, so the save really runs and reaches its refusal.
    prompter.answers = {true};
    framework::runAction([&] { screen.bbtSaveClick(); });
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    const QString said = prompter.texts(QStringLiteral("error")).at(0);
    EXPECT_TRUE(said.startsWith(QStringLiteral("자료를 저장하지 못했습니다."))) << said.toStdString();
    // What the clerk can do, in the clerk's words.
    EXPECT_TRUE(said.contains(QStringLiteral("우대구분 속성은 이 화면에서 저장하지 않습니다.\r"
                                             "고친 코드는 취소(F8)로 되돌리십시오.")))
        << said.toStdString();
    EXPECT_FALSE(said.contains(QLatin1String("procedure"))) << said.toStdString();
    // COALESCE treats NULL and '' alike, so the check holds whichever way the untouched column is
    // empty.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COALESCE(ITEM12, '') FROM ZX010MS WHERE HEAD = 'Z0006' AND DETAIL = '001'")),
        QString());
}

} // namespace
