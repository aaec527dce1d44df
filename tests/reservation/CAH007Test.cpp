/*
 * Exercises TfrmCAH007, which lists a reservation's nights from CA011DT in a grid and saves the
 * nights whose discount rate or amount changed. Typing either the rate or the amount recomputes
 * the other, and ticking Mom Over is checked against the night's CX011MS calendar row. A save
 * updates the reservation's amounts in CA010MS and records a version per night in CA010MH and
 * CA011DH. It is refused when the caller's Version is older than the stored one, and it rolls
 * every night back when any night is refused.
 */
#include "reservation/CAH007.h"

#include "common/Globals.h"
#include "platform/db/Query.h"
#include "tests/reservation/PopupHelpers.h"
#include "tests/support/TestDb.h"

#include <QPushButton>

#include <memory>

namespace
{

using CAH007Cells = widgets::TypedGrid<TfrmCAH007::Column>;

// The seeded reservation; the popup's label shows only its last eight digits, 00000101.
const QString CAH007Rsv = QStringLiteral("9900000101");
// Heading that every save error carries before the server's own message.
const QString CAH007SaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");

// One reservation of three nights at hotel 1001: 100000, 120000 and 100000
// list amounts; the second night is a Mom Over day at 20 %, the third has
// no calendar row.
class CAH007Test : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        shared::EmpNo = QStringLiteral("D0007");
        shared::LocalIP = QStringLiteral("10.0.0.7");
        // The ZA010MS row gives clerk D0007 the name the last-changed cell later shows. 20250311
        // is the Y day at 20 %, and 20250312 has no calendar row.
        exec({
            "INSERT INTO ZA010MS (EMP_NO, EMP_NAME) VALUES ('D0007', '윤하람')",
            "INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, NIGHTS, "
            "CHECKOUT_DATE, ROOM_CNT, GUEST_TYPE, GUEST_NAME) VALUES ('9900000101', 'R', '1001', 'DX', "
            "'20250310', 3, '20250313', 1, '100', '한가온')",
            "INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM3, SEASON_CODE, UNIT_AMT, HALIN_RATE, USE_AMT) "
            "VALUES ('9900000101', '20250310', 'DX', '01', 100000, 0, 100000)",
            "INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM3, SEASON_CODE, UNIT_AMT, HALIN_RATE, USE_AMT) "
            "VALUES ('9900000101', '20250311', 'DX', '01', 120000, 0, 120000)",
            "INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM3, SEASON_CODE, UNIT_AMT, HALIN_RATE, USE_AMT) "
            "VALUES ('9900000101', '20250312', 'DX', '01', 100000, 0, 100000)",
            "INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, MOM_OVER_YN, HALIN_RATE) VALUES ('20250310', '1001', "
            "'N', 0)",
            "INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, MOM_OVER_YN, HALIN_RATE) VALUES ('20250311', '1001', "
            "'Y', 20)",
        });
    }

    // RsvNo is set before showActive, since the grid is expected to be filled as soon as the popup
    // is shown.
    std::unique_ptr<TfrmCAH007> open(const QString &rsvNo = CAH007Rsv)
    {
        auto popup = std::make_unique<TfrmCAH007>();
        popup->RsvNo = rsvNo;
        EXPECT_TRUE(showActive(popup.get()));
        return popup;
    }

    QString night(const QString &date, const QString &column)
    {
        // The column name is pasted into the SQL text, so callers pass fixed column names only;
        // the reservation number and date are bound.
        db::Query q(db(), QStringLiteral("SELECT ") + column +
                              QStringLiteral(" AS V FROM CA011DT WHERE RSV_NO = :R AND USE_DATE = :D"));
        q.setParam(QStringLiteral("R"), CAH007Rsv);
        q.setParam(QStringLiteral("D"), date);
        q.open();
        return q.asString(QStringLiteral("V"));
    }

    ScriptedPrompter prompter;
};

TEST_P(CAH007Test, OpensOnTheReservationsNightsWithTheMomOverColumnEditable)
{
    auto popup = open();
    EXPECT_EQ(popup->wlbRsvNo->text(), QStringLiteral("00000101"));
    widgets::Grid *grid = popup->rgrGrid;
    const CAH007Cells cells(grid);
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(cells.text(0, TfrmCAH007::Column::colUseDate), QStringLiteral("20250310"));
    EXPECT_EQ(cells.text(0, TfrmCAH007::Column::colUpjangCode), QStringLiteral("1001"));
    // Sum of the three list amounts: 100000 + 120000 + 100000 = 320,000.
    EXPECT_EQ(cells.footerText(TfrmCAH007::Column::colStandardAmt), QStringLiteral("320,000"));
    EXPECT_FALSE(cells.column(TfrmCAH007::Column::colMomOver).readOnly);
    // The cursor opens on the rate column.
    EXPECT_EQ(cells.currentColumn(), TfrmCAH007::Column::colHalinRate);
    // Adding, deleting and cancelling are not offered in this popup.
    for (QPushButton *b : {popup->bbtAdd, popup->bbtDelete, popup->bbtCancel})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
}

TEST_P(CAH007Test, RateAndAmountFollowEachOtherAndTheSaveSendsTheChangedNights)
{
    TfrmCAH007 popup;
    popup.RsvNo = CAH007Rsv;
    // The lambda acts on the popup while exec() below runs it.
    actInHost<TfrmCAH007>(prompter, [this](TfrmCAH007 &p) {
        widgets::Grid *grid = p.rgrGrid;
        const CAH007Cells cells(grid);
        // A 15 % discount off the 100000 list amount gives 100000 × 0.85 = 85000.
        typeIntoCell(cells, 0, TfrmCAH007::Column::colHalinRate, QStringLiteral("15"));
        EXPECT_EQ(cells.text(0, TfrmCAH007::Column::colUseAmt), QStringLiteral("85000"));
        // The reverse direction: 90000 on the 120000 night is 30000 off, and 30000 / 120000 = 25
        // %.
        typeIntoCell(cells, 1, TfrmCAH007::Column::colUseAmt, QStringLiteral("90000"));
        EXPECT_EQ(cells.text(1, TfrmCAH007::Column::colHalinRate), QStringLiteral("25"));
        // 85000 + 90000 + the untouched 100000 = 275,000.
        EXPECT_EQ(cells.footerText(TfrmCAH007::Column::colUseAmt), QStringLiteral("275,000"));
        prompter.answers = {true};
        // F2 saves once the question is answered Yes.
        press(&p, Qt::Key_F2);
    });
    EXPECT_EQ(popup.exec(), QDialog::Accepted);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList());
    EXPECT_EQ(night(QStringLiteral("20250310"), QStringLiteral("USE_AMT")), QStringLiteral("85000"));
    EXPECT_EQ(night(QStringLiteral("20250310"), QStringLiteral("HALIN_RATE")).toDouble(), 15.0);
    EXPECT_EQ(night(QStringLiteral("20250311"), QStringLiteral("USE_AMT")), QStringLiteral("90000"));
    EXPECT_EQ(night(QStringLiteral("20250311"), QStringLiteral("HALIN_RATE")).toDouble(), 25.0);
    EXPECT_EQ(night(QStringLiteral("20250311"), QStringLiteral("U_EMP_NO")), QStringLiteral("D0007"));
    // The untouched night is not sent.
    EXPECT_EQ(night(QStringLiteral("20250312"), QStringLiteral("U_EMP_NO")), QString());
    // Any changed night marks the reservation's rate as changed.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT RATE_CHANGE_YN FROM CA010MS")), QStringLiteral("Y"));
    // Each night saved is a change of the reservation, recorded as a version;
    // the popup hands its caller the version the last one left.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MH")), QStringLiteral("2"));
    EXPECT_EQ(popup.Version, QStringLiteral("2"));

    // The next opening shows who changed the night last.
    auto again = open();
    // The second night now ends with the name of clerk D0007, taken from the seeded ZA010MS row.
    EXPECT_TRUE(CAH007Cells(again->rgrGrid).text(1, TfrmCAH007::Column::colUDate).endsWith(QStringLiteral(",윤하람")));
}

// The reservation's amounts follow its nights (the first night's, and every
// night for each of its two rooms), and the version each night's save records
// holds the new amounts with the clerk and the time of the change.
TEST_P(CAH007Test, TheReservationsAmountsAndItsVersionFollowTheChangedNights)
{
    // Two rooms, so the total starts at (100000 + 120000 + 100000) × 2 = 640000. The older clerk,
    // date and address are there to be seen replaced.
    exec("UPDATE CA010MS SET ROOM_CNT = 2, USE_AMT = 100000, TOT_AMT = 640000, U_EMP_NO = 'D0001', "
         "U_DATE = '2025-01-02 03:04:05', U_IP = '10.0.0.1'");
    auto popup = open();
    const CAH007Cells cells(popup->rgrGrid);
    typeIntoCell(cells, 0, TfrmCAH007::Column::colUseAmt, QStringLiteral("85000"));
    typeIntoCell(cells, 1, TfrmCAH007::Column::colUseAmt, QStringLiteral("90000"));
    prompter.clear();
    prompter.answers = {true};
    press(popup.get(), Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList());
    // USE_AMT follows the first night, and TOT_AMT becomes (85000 + 90000 + 100000) × 2 = 550000.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT USE_AMT || '/' || TOT_AMT || '/' || U_EMP_NO || '/' || U_IP "
                                             "FROM CA010MS")),
              QStringLiteral("85000/550000/D0007/10.0.0.7"));
    EXPECT_NE(testDb().scalar(QStringLiteral("SELECT U_DATE FROM CA010MS")), QStringLiteral("2025-01-02 03:04:05"));
    // The last version is the reservation as it now stands, the first the
    // reservation after the first night only.
    const QString version = QStringLiteral("SELECT USE_AMT || '/' || TOT_AMT || '/' || U_EMP_NO || '/' || U_IP || '/' "
                                           "|| CASE WHEN U_DATE = (SELECT U_DATE FROM CA010MS) THEN 'now' ELSE U_DATE "
                                           "END FROM CA010MH WHERE KEY_SEQ = %1");
    EXPECT_EQ(testDb().scalar(version.arg(2)), QStringLiteral("85000/550000/D0007/10.0.0.7/now"));
    // After the first night alone the total is (85000 + 120000 + 100000) × 2 = 610000; only the
    // presence of its time is checked.
    EXPECT_TRUE(testDb().scalar(version.arg(1)).startsWith(QStringLiteral("85000/610000/D0007/10.0.0.7/")));
    // Nights recorded with the second version: 85000 + 90000 + 100000.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT SUM(USE_AMT) FROM CA011DH WHERE KEY_SEQ = 2")),
              QStringLiteral("275000"));
}

// A caller that read the reservation before another desk changed it hands the
// popup that version: its save is refused and no night is written.
TEST_P(CAH007Test, ASaveFromTheCallersOlderReadIsRefused)
{
    // The stored change sequence is 4, while the caller below claims to have read 3.
    exec("UPDATE CA010MS SET CHANGE_SEQ = 4");
    auto popup = std::make_unique<TfrmCAH007>();
    popup->RsvNo = CAH007Rsv;
    popup->Version = QStringLiteral("3");
    ASSERT_TRUE(showActive(popup.get()));
    typeIntoCell(CAH007Cells(popup->rgrGrid), 0, TfrmCAH007::Column::colUseAmt, QStringLiteral("85000"));
    prompter.clear();
    prompter.answers = {true};
    press(popup.get(), Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{CAH007SaveFailed + QStringLiteral("다른 단말기에서 변경된 예약입니다. 다시 조회하십시오.")});
    EXPECT_EQ(night(QStringLiteral("20250310"), QStringLiteral("USE_AMT")), QStringLiteral("100000"));
    // A refused save leaves the caller's version as it was and the popup rejected.
    EXPECT_EQ(popup->Version, QStringLiteral("3"));
    EXPECT_EQ(popup->ModalResult, int(QDialog::Rejected));
}

// A discount rate is a number, a tenth allowed: any other text is refused by
// the column's title and no night is written, the good change to another
// night neither; a rate with its tenth is stored as typed.
TEST_P(CAH007Test, ARateThatIsNoNumberIsRefusedByTheColumnsTitle)
{
    // Totals of amount and rate across all nights, used to show that no night changed.
    const QString stored = QStringLiteral("SELECT SUM(USE_AMT) || '/' || SUM(HALIN_RATE) FROM CA011DT");
    const QString before = testDb().scalar(stored);
    // Cases: letters, a quote, wildcard and separator characters, a minus with trailing text, and
    // two decimal points.
    for (const char *text : {"1a", "' ", "%_\\;", "-999999999x", "12.5.1"}) {
        SCOPED_TRACE(text);
        auto popup = open();
        widgets::Grid *grid = popup->rgrGrid;
        grid->setCurrentCell(0, CAH007Cells::index(TfrmCAH007::Column::colHalinRate));
        // A valid rate on the first night shows that a bad rate elsewhere stops that night's save
        // too.
        grid->setValue(0, CAH007Cells::index(TfrmCAH007::Column::colHalinRate), QStringLiteral("10"));
        grid->setCurrentCell(2, CAH007Cells::index(TfrmCAH007::Column::colHalinRate));
        grid->setValue(2, CAH007Cells::index(TfrmCAH007::Column::colHalinRate), QString::fromLatin1(text));
        prompter.clear();
        prompter.answers = {true};
        press(popup.get(), Qt::Key_F2);
        // Exactly one message of any kind, naming the rate column's title.
        EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("할인율을(를) 정확히 입력하십시오.")});
        EXPECT_EQ(testDb().scalar(stored), before);
    }

    auto popup = open();
    widgets::Grid *grid = popup->rgrGrid;
    grid->setCurrentCell(2, CAH007Cells::index(TfrmCAH007::Column::colHalinRate));
    grid->setValue(2, CAH007Cells::index(TfrmCAH007::Column::colHalinRate), QStringLiteral("12.5"));
    prompter.clear();
    prompter.answers = {true};
    press(popup.get(), Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList());
    EXPECT_EQ(night(QStringLiteral("20250312"), QStringLiteral("HALIN_RATE")).toDouble(), 12.5);
    // A 12.5 % discount off 100000 leaves 87500.
    EXPECT_EQ(night(QStringLiteral("20250312"), QStringLiteral("USE_AMT")), QStringLiteral("87500"));
}

TEST_P(CAH007Test, TickingMomOverFollowsTheCalendarOfTheNight)
{
    // Row 0 is a calendar N day, row 1 is the Y day at 20 %, and row 2 has no calendar row.
    struct Case {
        int row;
        const char *message;
        const char *momOverAfter;
        const char *rateAfter;
    } cases[] = {
        {0, "Mom Over 기간이 아닙니다. Mom Over 기간을 확인하십시오.", "N", "0"},
        {1, "Mom Over 입니다. Mom Over을 확인하십시오.", "Y", "20"},
        {2, "Mom Over 기간이 아닙니다. Mom Over 기간을 확인하십시오.", "N", "0"}, // no calendar row
    };
    auto popup = open();
    widgets::Grid *grid = popup->rgrGrid;
    const CAH007Cells cells(grid);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        prompter.clear();
        // The tick is set on the current cell, as typing into it would be.
        cells.setCurrentCell(c.row, TfrmCAH007::Column::colMomOver);
        cells.setValue(c.row, TfrmCAH007::Column::colMomOver, QStringLiteral("Y"));
        EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QString::fromUtf8(c.message)});
        // A tick on a day that is not Mom Over is undone to N with a 0 rate. On the Y day the tick
        // stays and the rate takes the calendar's 20.
        EXPECT_EQ(cells.text(c.row, TfrmCAH007::Column::colMomOver), QString::fromLatin1(c.momOverAfter));
        EXPECT_EQ(cells.text(c.row, TfrmCAH007::Column::colHalinRate), QString::fromLatin1(c.rateAfter));
        // After each tick the cursor lands on the rate column.
        EXPECT_EQ(cells.currentColumn(), TfrmCAH007::Column::colHalinRate);
    }
    // Unticking on a Mom Over day only clears the rate; the amount is left to the user.
    prompter.clear();
    cells.setValue(1, TfrmCAH007::Column::colMomOver, QStringLiteral("N"));
    EXPECT_EQ(cells.text(1, TfrmCAH007::Column::colHalinRate), QStringLiteral("0"));
    // The amount stays at the list amount 120000 while the rate drops to 0.
    EXPECT_EQ(cells.text(1, TfrmCAH007::Column::colUseAmt), QStringLiteral("120000"));
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_P(CAH007Test, AnAmountThatIsNoWholeNumberIsRefusedAndNothingIsSaved)
{
    auto popup = open();
    // 9x0 is not a whole number.
    typeIntoCell(CAH007Cells(popup->rgrGrid), 0, TfrmCAH007::Column::colUseAmt, QStringLiteral("9x0"));
    prompter.clear();
    prompter.answers = {true};
    press(popup.get(), Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("이용금액을(를) 정확히 입력하십시오.")});
    // The cursor is put on the refused cell.
    EXPECT_EQ(CAH007Cells(popup->rgrGrid).currentColumn(), TfrmCAH007::Column::colUseAmt);
    EXPECT_EQ(night(QStringLiteral("20250310"), QStringLiteral("USE_AMT")), QStringLiteral("100000"));
    EXPECT_EQ(popup->ModalResult, int(QDialog::Rejected));
}

TEST_P(CAH007Test, CloseAfterEditsSavesNothingWithoutAsking)
{
    TfrmCAH007 popup;
    popup.RsvNo = CAH007Rsv;
    actInHost<TfrmCAH007>(prompter, [](TfrmCAH007 &p) {
        typeIntoCell(CAH007Cells(p.rgrGrid), 0, TfrmCAH007::Column::colHalinRate, QStringLiteral("50"));
        // Escape closes the popup straight away without asking any question.
        press(&p, Qt::Key_Escape);
    });
    EXPECT_EQ(popup.exec(), QDialog::Rejected);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(night(QStringLiteral("20250310"), QStringLiteral("USE_AMT")), QStringLiteral("100000"));
}

TEST_P(CAH007Test, ARefusedNightRollsBackEveryNightAndKeepsThePopupOpen)
{
    auto popup = open();
    // Two nights are changed, so the save has two nights to send.
    typeIntoCell(CAH007Cells(popup->rgrGrid), 0, TfrmCAH007::Column::colHalinRate, QStringLiteral("10"));
    typeIntoCell(CAH007Cells(popup->rgrGrid), 1, TfrmCAH007::Column::colHalinRate, QStringLiteral("10"));
    // Another desk shortened the stay: the server refuses the second night after writing the first.
    db::Query(db(), QStringLiteral("DELETE FROM CA011DT WHERE USE_DATE = '20250311'")).execSql();
    prompter.clear();
    prompter.answers = {true};
    press(popup.get(), Qt::Key_F2);
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).at(0).startsWith(CAH007SaveFailed));
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).at(0).contains(QStringLiteral("변경할 숙박일자가 없습니다.")));
    // The first night, written before the refusal, is back at its old amount.
    EXPECT_EQ(night(QStringLiteral("20250310"), QStringLiteral("USE_AMT")), QStringLiteral("100000"));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->ModalResult, int(QDialog::Rejected));
    // Both nights stay pending: the next save sends them again.
    EXPECT_EQ(popup->grdShadow.rowCount(), 2);
}

TEST_P(CAH007Test, AReservationWithoutNightsShowsAnEmptyGrid)
{
    // No nights are stored under this number.
    auto popup = open(QStringLiteral("9900000999"));
    EXPECT_EQ(popup->rgrGrid->rowCount(), 0);
    EXPECT_EQ(popup->statusMessage(), QStringLiteral("조회할 내용이 없습니다."));
}

NUVE_DB_TEST(CAH007Test);

} // namespace
