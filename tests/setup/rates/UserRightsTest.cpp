/*
 * Tests the user rights screen TfrmCXI040 and the module user list TfrmCXI041 against the rates
 * fixture's database. Setup gives R1001 and R1002 right 10 and makes G2001 an administrator with
 * right 20, so searches can filter by right and by user. The tests drive the search fields, the
 * employee picker TfrmCXH001 and grid edits, and answer confirmations through the prompter. They
 * then check ZA010MS and CZ050MS as stored.
 */
#include "framework/kit/Actions.h"
#include "framework/lookups/CXH001.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "setup/rates/CXI040.h"
#include "setup/rates/CXI041.h"
#include "tests/setup/rates/RatesFixture.h"

#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>

namespace
{

class UserRightsTest : public RatesTest
{
protected:
    void SetUp() override
    {
        RatesTest::SetUp();
        exec(QStringLiteral("UPDATE ZA010MS SET RSV_LIMIT = '10' WHERE EMP_NO IN ('R1001', 'R1002')"));
        exec(QStringLiteral("UPDATE ZA010MS SET RSV_LIMIT = '20', ADMIN_YN = 'Y' WHERE EMP_NO = 'G2001'"));
    }
    // Renders the first four columns of each row as number|name|right|admin flag, in grid order.
    static QStringList users(const widgets::Grid *grid)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << QStringList{grid->text(r, 0), grid->text(r, 1), grid->text(r, 2), grid->text(r, 3)}.join(u'|');
        return out;
    }
};
NUVE_DB_TEST(UserRightsTest);

TEST_P(UserRightsTest, ActiveUsersByNumberAndRight)
{
    TfrmCXI040 screen;
    screen.show();
    // The right filter starts with an empty code, which lists users of every right.
    EXPECT_EQ(screen.wcbRsvLimit->names(), QStringList({"전체", "일반예약", "전체예약"}));
    EXPECT_EQ(screen.wcbRsvLimit->code(), QString());
    EXPECT_FALSE(screen.bbtAdd->isVisible());
    struct Case {
        const char *what;
        QString emp, right;
        QStringList rows;
    };
    // Only active users appear, in number order. D0001 and M3001 have no right, and X9001 yields
    // no row even when typed exactly.
    const Case cases[] = {
        {"everyone active",
         QString(),
         QString(),
         {"D0001|데모사원||N", "G2001|문채원|20|Y", "M3001|오세린||N", "R1001|한예림|10|N", "R1002|서도윤|10|N"}},
        {"one right", QString(), QStringLiteral("10"), {"R1001|한예림|10|N", "R1002|서도윤|10|N"}},
        {"one user", QStringLiteral("G2001"), QString(), {"G2001|문채원|20|Y"}},
        {"a user without that right", QStringLiteral("G2001"), QStringLiteral("10"), {}},
        {"a user no longer in use", QStringLiteral("X9001"), QString(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        screen.bbtCancel->click();
        screen.wedEmp->setText(c.emp);
        screen.wcbRsvLimit->setCode(c.right);
        screen.bbtSearch->click();
        EXPECT_EQ(users(screen.rgrDetail), c.rows);
    }
    // The right column shows names for the codes it stores.
    screen.bbtCancel->click();
    screen.wedEmp->clear();
    screen.bbtSearch->click();
    // Row 1 is G2001 in number order; its stored code 20 shows through the column's delegate as
    // 전체예약.
    const QModelIndex cell = screen.rgrDetail->model()->index(1, 2); // G2001, right 20
    auto *names = static_cast<QStyledItemDelegate *>(screen.rgrDetail->itemDelegateForColumn(2));
    EXPECT_EQ(names->displayText(cell.data(Qt::EditRole), QLocale()), QStringLiteral("전체예약"));
}

TEST_P(UserRightsTest, TheEmployeeFieldNamesItsUser)
{
    TfrmCXI040 screen;
    ASSERT_TRUE(showActive(&screen));
    struct Case {
        QString typed, name;
    };
    // A known number fills in its name when focus leaves the field. An unknown one leaves the name
    // empty, and its search finds no user.
    for (const Case &c : {Case{QStringLiteral("R1001"), QStringLiteral("한예림")}, Case{QStringLiteral("Z0000"), {}}}) {
        screen.bbtCancel->click();
        screen.wedEmp->setFocus();
        screen.wedEmp->selectAll();
        QTest::keyClicks(screen.wedEmp, c.typed);
        EXPECT_EQ(screen.wlbEmp->text(), QString()) << "typing empties the name";
        screen.wcbRsvLimit->setFocus(); // leaving the field
        // Processing events lets the focus-out handling run before the name is checked.
        QApplication::processEvents();
        EXPECT_EQ(screen.wlbEmp->text(), c.name);
        screen.bbtSearch->click();
        if (c.name.isEmpty()) {
            EXPECT_EQ(screen.rgrDetail->rowCount(), 0);
        }
    }
}

TEST_P(UserRightsTest, ThePickerFillsTheFieldAndSearchesOrEmptiesIt)
{
    TfrmCXI040 screen;
    ASSERT_TRUE(showActive(&screen));
    for (const bool choose : {true, false}) {
        SCOPED_TRACE(choose);
        screen.bbtCancel->click();
        screen.wedEmp->setText(QStringLiteral("M3001"));
        // The picker opens modally. onModal acts for the user: it searches names for 서, then
        // confirms the hit or closes, and hands back the dialog's result.
        prompter.onModal = [&](QDialog &dialog) {
            auto &popup = dynamic_cast<TfrmCXH001 &>(dialog);
            EXPECT_TRUE(showActive(&popup));
            popup.wedUser->setText(QStringLiteral("서"));
            popup.bbtSearch->click();
            if (choose)
                popup.bbtOK->click();
            else
                popup.bbtClose->click();
            return popup.result();
        };
        screen.sptEmp->click();
        // Either outcome drops M3001 from the field: a pick replaces it with R1002, and a cancel
        // clears it and puts focus back on the field.
        EXPECT_EQ(screen.wedEmp->text(), choose ? QStringLiteral("R1002") : QString());
        EXPECT_EQ(screen.wlbEmp->text(), choose ? QStringLiteral("서도윤") : QString());
        // The chosen user is searched at once; a cancelled pick searches nothing.
        EXPECT_EQ(users(screen.rgrDetail), choose ? QStringList{QStringLiteral("R1002|서도윤|10|N")} : QStringList());
        if (!choose) {
            EXPECT_EQ(screen.focusWidget(), screen.wedEmp);
        }
    }
}

TEST_P(UserRightsTest, RightsAndAdministratorFlagsAreSaved)
{
    TfrmCXI040 screen;
    screen.show();
    screen.bbtSearch->click();
    ASSERT_EQ(screen.rgrDetail->rowCount(), 5);
    // D0001 gets right 20 and the admin flag, G2001 loses its flag, and M3001 is left untouched.
    screen.rgrDetail->setCurrentCell(0, 2);
    screen.rgrDetail->setValue(0, 2, QStringLiteral("20"));
    screen.rgrDetail->setValue(0, 3, QStringLiteral("Y"));
    screen.rgrDetail->post();
    screen.rgrDetail->setCurrentCell(1, 3);
    screen.rgrDetail->setValue(1, 3, QStringLiteral("N"));
    screen.rgrDetail->post();
    prompter.answers = {true};
    screen.bbtSave->click();
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // Only the edited rows get the saving user D0001 in U_EMP_NO; M3001 keeps an empty stamp and
    // an empty right.
    EXPECT_EQ(lines(QStringLiteral("SELECT EMP_NO, COALESCE(RSV_LIMIT, ''), ADMIN_YN, COALESCE(U_EMP_NO, '') FROM "
                                   "ZA010MS WHERE EMP_NO IN ('D0001', 'G2001', 'M3001') ORDER BY EMP_NO")),
              QStringList({"D0001|20|Y|D0001", "G2001|20|N|D0001", "M3001||N|"}));
}

// The module's own user list: added, changed and deleted in one save.
TEST_P(UserRightsTest, TheModuleUserListIsKeptRowByRow)
{
    // Two module users are seeded straight into CZ050MS so the screen starts with two rows.
    exec(QStringLiteral("INSERT INTO CZ050MS (EMP_NO, EMP_NAME, USE_YN, RSV_YN, CHK_YN) VALUES ('R1001', '한예림', "
                        "'Y', 'Y', 'N')"));
    exec(QStringLiteral("INSERT INTO CZ050MS (EMP_NO, EMP_NAME, USE_YN, RSV_YN, CHK_YN) VALUES ('R1002', '서도윤', "
                        "'Y', 'N', 'Y')"));
    TfrmCXI041 screen;
    screen.show();
    screen.bbtSearch->click();
    ASSERT_EQ(screen.rgrGrid->rowCount(), 2);
    EXPECT_FALSE(screen.rgrGrid->isColumnVisible(3));
    screen.rgrGrid->setCurrentCell(0, 2);
    screen.rgrGrid->setValue(0, 2, QStringLiteral("N"));
    screen.rgrGrid->post();
    screen.rgrGrid->setCurrentRow(1);
    // Two yes answers: one for the delete question and one for the save that follows.
    prompter.answers = {true, true};
    screen.bbtDelete->click();
    screen.bbtAdd->click();
    const int row = screen.rgrGrid->currentRow();
    screen.rgrGrid->setValue(row, 0, QStringLiteral("G2001"));
    screen.rgrGrid->setValue(row, 1, QStringLiteral("문채원"));
    screen.rgrGrid->post();
    screen.bbtSave->click();
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // In one save the new user gets USE_YN Y and the other flags N, R1001 keeps RSV_YN Y with
    // USE_YN now N, and the deleted R1002 is gone.
    EXPECT_EQ(lines(QStringLiteral("SELECT EMP_NO, EMP_NAME, USE_YN, RSV_YN, CHK_YN, U_EMP_NO FROM CZ050MS ORDER BY "
                                   "EMP_NO")),
              QStringList({"G2001|문채원|Y|N|N|D0001", "R1001|한예림|N|Y|N|D0001"}));

    // An employee the staff table does not have is refused by number, nothing stored.
    screen.bbtAdd->click();
    const int unknown = screen.rgrGrid->currentRow();
    screen.rgrGrid->setValue(unknown, 0, QStringLiteral("ZZ999"));
    screen.rgrGrid->setValue(unknown, 1, QStringLiteral("홍길동"));
    screen.rgrGrid->post();
    prompter.clear();
    prompter.answers = {true};
    screen.bbtSave->click();
    EXPECT_TRUE(
        prompter.texts(QStringLiteral("error")).join(u'|').contains(QStringLiteral("등록되지 않은 사번입니다: ZZ999")))
        << prompter.last().toStdString();
    // The refused save leaves no ZZ999 row in CZ050MS.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CZ050MS WHERE EMP_NO = 'ZZ999'")), QStringLiteral("0"));
}

} // namespace
