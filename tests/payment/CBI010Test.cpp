/*
 * Tests the deposit register TfrmCBI010, and the penalty register TfrmCBI012 built on it, against
 * the DepositTest data. The areas covered are searching and filters, field checks, row posting,
 * and saves refused by stored procedures for used, confirmed, future-dated or concurrently changed
 * deposits. They also include moving an in-house guest's deposit through TfrmCBH001 and the bar's
 * notice, export and card-import controls. open() replaces the screen, deleting the previous one,
 * and TearDown deletes the last. type() and tick() make the cell current before writing to the
 * model, as a clerk's edit would, so moving elsewhere later posts the row. Prompter answers are
 * used one per question, in order, so tests set them right before the action that asks.
 */
#include "payment/CBI010.h"
#include "framework/lookups/CAH017.h"
#include "payment/CBH001.h"
#include "payment/CBH010.h"
#include "payment/CBI012.h"
#include "payment/CBS010.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/payment/DepositFixture.h"
#include "tests/support/GridColumn.h"
#include "tests/support/GridTyping.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>

namespace
{

using CBI010Col = TfrmCBI010::Col;

class CBI010Test : public DepositTest
{
protected:
    void SetUp() override
    {
        DepositTest::SetUp();
        open(new TfrmCBI010);
    }
    void TearDown() override
    {
        delete screen;
        DepositTest::TearDown();
    }
    // Takes ownership of register_ and deletes the previous screen; the ASSERT_TRUE here ends only
    // this helper, so the calling test goes on even if the screen did not become active.
    void open(TfrmCBI010 *register_)
    {
        delete screen;
        screen = register_;
        screen->resize(1400, 700);
        ASSERT_TRUE(showActive(screen));
    }
    void search()
    {
        // Recorded texts are cleared first, so the checks read only this search's messages.
        prompter->clear();
        screen->bbtSearch->click();
    }
    widgets::Grid *grid() { return screen->rgrGrid; }
    widgets::TypedGrid<CBI010Col> cells() { return widgets::TypedGrid<CBI010Col>(grid()); }
    QStringList column(CBI010Col col) { return gridColumn(*grid(), cells().index(col)); }
    // Gives -1 when the payer is not listed, which tests guard with ASSERT_GE before using the
    // row.
    int rowOf(const QString &payer) { return int(column(CBI010Col::IpgumName).indexOf(payer)); }
    // The shared columns or the penalty register's own.
    template <widgets::ColumnEnum E> void type(int row, E col, const QString &text)
    {
        const widgets::TypedGrid<E> typed(grid());
        // The current cell is moved first, so the grid treats the row as the one being edited and
        // posts it when the current cell leaves it.
        typed.setCurrentCell(row, col);
        grid()->model()->setData(typed.modelIndex(row, col), text, Qt::EditRole);
    }
    void tick(int row, CBI010Col col, bool on)
    {
        cells().setCurrentCell(row, col);
        // The cell's check state is written, not text, which is what runs the register's tick
        // handling.
        grid()->model()->setData(cells().modelIndex(row, col), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    // A new row filled as staff type it.
    int newRow(const QString &rsvNo, const QString &amount, const QString &date = dayFromToday(0))
    {
        // The add button leaves the new row current, so its index is read from the grid, and each
        // cell is typed into it.
        screen->bbtAdd->click();
        const int row = grid()->currentRow();
        type(row, CBI010Col::AppDate, date);
        type(row, CBI010Col::IpgumName, QStringLiteral("새입금"));
        type(row, CBI010Col::IpgumPhone, QStringLiteral("010-2222-3333"));
        type(row, CBI010Col::RsvAmt, amount);
        type(row, CBI010Col::RsvNoView, rsvNo);
        return row;
    }
    QStringList errors() { return prompter->texts(QStringLiteral("error")); }

    TfrmCBI010 *screen = nullptr;
};

TEST_P(CBI010Test, ListsDepositsWithTheirReservationAndHidesUnpaidOnesOfCancelledReservations)
{
    search();
    // By amount; the unpaid deposit of the cancelled stay is not shown.
    EXPECT_EQ(column(CBI010Col::IpgumName), (QStringList{"무명입금", "박골프", "김호텔", "취소객"}));
    const int hotel = rowOf(QStringLiteral("김호텔"));
    // The summary text comes from the linked reservation, and the short number is its last eight
    // digits.
    EXPECT_EQ(cells().text(hotel, CBI010Col::RsvInfo), QStringLiteral("12/24 2박1실  H 1234567800 200,000"));
    EXPECT_EQ(cells().text(hotel, CBI010Col::RsvNoView), QStringLiteral("00000123"));
    EXPECT_EQ(cells().text(hotel, CBI010Col::CheckinYn), QStringLiteral("Y"));
    EXPECT_EQ(cells().text(hotel, CBI010Col::IpgumPhone), QStringLiteral("010-1234-5678"));
    EXPECT_EQ(cells().text(rowOf(QStringLiteral("박골프")), CBI010Col::RsvInfo),
              QStringLiteral("07/15 07:30 IC 7654321000"));
    // A deposit with no reservation shows both the number and the summary empty.
    const int orphan = rowOf(QStringLiteral("무명입금"));
    EXPECT_EQ(cells().text(orphan, CBI010Col::RsvNoView), QString());
    EXPECT_EQ(cells().text(orphan, CBI010Col::RsvInfo), QString());
    // The cancelled reservation's status shows as "XX"; its paid deposit stays listed while its
    // unpaid one is hidden.
    EXPECT_EQ(cells().text(rowOf(QStringLiteral("취소객")), CBI010Col::StatusCode), QStringLiteral("XX"));
}

TEST_P(CBI010Test, EachFilterNarrowsTheList)
{
    struct Case {
        const char *what;
        std::function<void(TfrmCBI010 &)> set;
        QStringList payers;
    } cases[] = {
        {"unpaid", [](TfrmCBI010 &s) { s.wcbIpGumYn->setCode(QStringLiteral("N")); }, {"무명입금", "박골프"}},
        {"payer", [](TfrmCBI010 &s) { s.wedIpgumName->setText(QStringLiteral("김")); }, {"김호텔"}},
        {"applicant", [](TfrmCBI010 &s) { s.wedGuestName->setText(QStringLiteral("최신")); }, {"박골프"}},
        {"short number", [](TfrmCBI010 &s) { s.wedRsvNo->setText(QStringLiteral("123")); }, {"김호텔"}},
        {"period", [](TfrmCBI010 &s) { s.wmeAppDateFrom->setText(dayFromToday(-2)); }, {"박골프", "김호텔"}},
    };
    // Each case opens a fresh register, so one filter's value never carries into the next; "123"
    // as the short number finds reservation 9900000123.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        open(new TfrmCBI010);
        c.set(*screen);
        search();
        EXPECT_EQ(column(CBI010Col::IpgumName), c.payers);
    }
}

TEST_P(CBI010Test, SearchRefusesBadFieldsBeforeReading)
{
    struct Case {
        QString from, to, rsvNo, message;
    } cases[] = {
        {QStringLiteral("20241340"), dayFromToday(1), QString(), QStringLiteral("입금일자을(를) 정확히 입력하십시오.")},
        {dayFromToday(0), QStringLiteral("2024"), QString(), QStringLiteral("입금일자을(를) 정확히 입력하십시오.")},
        {dayFromToday(2), dayFromToday(1), QString(), QStringLiteral("일자 기간을 정확히 입력하십시오.")},
        {dayFromToday(-9), dayFromToday(1), QStringLiteral("12a"),
         QStringLiteral("예약번호을(를) 정확히 입력하십시오.")},
    };
    // Each bad field gives exactly one message naming it, and the search stops before reading,
    // leaving the grid empty; the order of the two dates is checked only once both are valid.
    for (const Case &c : cases) {
        open(new TfrmCBI010);
        screen->wmeAppDateFrom->setText(c.from);
        screen->wmeAppDateTo->setText(c.to);
        screen->wedRsvNo->setText(c.rsvNo);
        search();
        EXPECT_EQ(errors(), QStringList{c.message});
        EXPECT_EQ(grid()->rowCount(), 0);
    }
}

TEST_P(CBI010Test, ASearchWithoutRowsLeavesOneNewRow)
{
    screen->wedIpgumName->setText(QStringLiteral("없는사람"));
    search();
    // With no match the grid still holds one blank row with its defaults, ready for entry.
    ASSERT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(cells().text(0, CBI010Col::PayCode), QStringLiteral("115"));
    EXPECT_EQ(cells().text(0, CBI010Col::IpgumYn), QStringLiteral("N"));
    EXPECT_EQ(cells().text(0, CBI010Col::RsvAmt), QStringLiteral("0"));
}

TEST_P(CBI010Test, ATypedNumberIsPaddedExpandedAndLookedUp)
{
    search();
    const int row = newRow(QStringLiteral("123"), QStringLiteral("1000"));
    // Typed "123" shows zero-padded to eight digits, 00000123, and is held as the full number
    // 9900000123; the lookup fills summary, status and check-in.
    EXPECT_EQ(cells().text(row, CBI010Col::RsvNoView), QStringLiteral("00000123"));
    EXPECT_EQ(cells().text(row, CBI010Col::RsvNo), QStringLiteral("9900000123"));
    EXPECT_EQ(cells().text(row, CBI010Col::RsvInfo), QStringLiteral("12/24 2박 1실  H"));
    EXPECT_EQ(cells().text(row, CBI010Col::StatusCode), QStringLiteral("R"));
    EXPECT_EQ(cells().text(row, CBI010Col::CheckinYn), QStringLiteral("Y"));

    type(row, CBI010Col::RsvNoView, QStringLiteral("200"));
    EXPECT_EQ(cells().text(row, CBI010Col::RsvInfo), QStringLiteral("07/15 07:30 IC"));

    // No such reservation: the three cells are cleared and the row is refused.
    type(row, CBI010Col::RsvNoView, QStringLiteral("999"));
    // The full number is still built from "999", but with no reservation found the summary and
    // check-in cells are cleared.
    EXPECT_EQ(cells().text(row, CBI010Col::RsvNo), QStringLiteral("9900000999"));
    EXPECT_EQ(cells().text(row, CBI010Col::RsvInfo), QString());
    EXPECT_EQ(cells().text(row, CBI010Col::CheckinYn), QString());
    prompter->clear();
    cells().setCurrentCell(0, CBI010Col::IpgumName); // leaving the row posts it
    EXPECT_EQ(errors(), QStringList{QStringLiteral("예약번호을(를) 정확히 입력하십시오.")});
    // Refused, the row stays current with the reservation column selected for correction.
    EXPECT_EQ(grid()->currentRow(), row);
    EXPECT_EQ(cells().currentColumn(), CBI010Col::RsvNoView);
}

TEST_P(CBI010Test, RowChecksNameTheColumnAndAnEmptyAmountSkipsTheRest)
{
    struct Case {
        const char *what;
        CBI010Col column;
        QString text;
        QStringList shown;
    } cases[] = {
        {"bad date",
         CBI010Col::AppDate,
         QStringLiteral("20241340"),
         {QStringLiteral("입금일자을(를) 정확히 입력하십시오.")}},
        {"no payer", CBI010Col::IpgumName, QString(), {QStringLiteral("입금자을(를) 정확히 입력하십시오.")}},
        {"no amount", CBI010Col::RsvAmt, QString(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        open(new TfrmCBI010);
        search();
        // Each case starts from a new row for reservation 999, which does not exist, then spoils
        // one cell; moving to row 0 posts the row.
        const int row = newRow(QStringLiteral("999"), QStringLiteral("5000"));
        type(row, c.column, c.text);
        prompter->clear();
        cells().setCurrentCell(0, CBI010Col::Remarks);
        // A bad date or missing payer is reported instead of the unknown reservation, so those
        // checks run first. With the amount emptied no error appears and the amount becomes 0, so
        // an empty amount skips every later check.
        EXPECT_EQ(errors(), c.shown);
        if (c.shown.isEmpty())
            EXPECT_EQ(cells().text(row, CBI010Col::RsvAmt), QStringLiteral("0"));
        else
            EXPECT_EQ(cells().currentColumn(), c.column);
    }
}

// A deposit's day, pay method, amount and reservation hold what they name;
// anything else is refused by the column's title before a deposit is written,
// the good change to a listed one beside it neither.
TEST_P(CBI010Test, ACellItsColumnCannotHoldIsRefusedByTheColumnsTitle)
{
    struct Case {
        CBI010Col column;
        const char *text;
        const char *title;
    };
    const Case cases[] = {
        {CBI010Col::AppDate, "20260230", "입금일자"},     {CBI010Col::AppDate, "' ", "입금일자"},
        {CBI010Col::PayCode, "999", "입금방법"},          {CBI010Col::PayCode, "%_\\;", "입금방법"},
        {CBI010Col::RsvAmt, "12a00", "예약금"},           {CBI010Col::RsvAmt, "-5000", "예약금"},
        {CBI010Col::RsvNoView, "-999999999", "예약번호"}, {CBI010Col::RsvNoView, "' ", "예약번호"},
    };
    const QString stored = QStringLiteral("SELECT CAST(COUNT(*) AS VARCHAR(20)) || '/' || CAST(SUM(RSV_AMT) AS "
                                          "VARCHAR(30)) || '/' || MAX(REMARKS) FROM CB010MS");
    // Snapshot of row count, amount total and highest remark; unchanged afterwards means neither
    // the good remark on the listed row nor the new row was written.
    const QString before = testDb().scalar(stored);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        open(new TfrmCBI010);
        search();
        // A valid remark change on a listed row goes with each bad new row, and one yes is queued
        // for the save question.
        type(rowOf(QStringLiteral("김호텔")), CBI010Col::Remarks, QStringLiteral("바뀐 참고"));
        const int row = newRow(QStringLiteral("200"), QStringLiteral("1000"));
        type(row, c.column, QString::fromUtf8(c.text));
        prompter->clear();
        prompter->answers = {true};
        screen->bbtSave->click();
        // The only text recorded is the refusal naming the column's title; the save question never
        // appeared, so the cells are checked before asking.
        EXPECT_EQ(prompter->texts(),
                  QStringList{QString::fromUtf8(c.title) + QStringLiteral("을(를) 정확히 입력하십시오.")});
        EXPECT_EQ(testDb().scalar(stored), before);
    }
}

TEST_P(CBI010Test, ANewDepositIsSavedWithAnAllocatedKeyAndItsPhoneEnciphered)
{
    search();
    // "45,000" with its separator is stored as 45000.
    const int row = newRow(QStringLiteral("200"), QStringLiteral("45,000"));
    type(row, CBI010Col::Remarks, QStringLiteral("계좌이체"));
    prompter->answers = {true};
    screen->bbtSave->click();
    ASSERT_EQ(errors(), QStringList{});
    db::Query q(db(),
                QStringLiteral("SELECT KEY_SEQ, RSV_NO, RSV_AMT, IPGUM_PHONE, FN_ZA010MS_04(IPGUM_PHONE) AS PLAIN, "
                               "REMARKS, PAY_CODE FROM CB010MS WHERE IPGUM_NAME = '새입금'"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_GT(q.asInt(QStringLiteral("KEY_SEQ")), 0);
    EXPECT_EQ(q.asString(QStringLiteral("RSV_NO")), QStringLiteral("9900000200"));
    EXPECT_EQ(q.asInt(QStringLiteral("RSV_AMT")), 45000);
    // The stored phone differs from what was typed and FN_ZA010MS_04 gives the typed text back, so
    // the phone is kept enciphered.
    EXPECT_NE(q.asString(QStringLiteral("IPGUM_PHONE")), QStringLiteral("010-2222-3333"));
    EXPECT_EQ(q.asString(QStringLiteral("PLAIN")), QStringLiteral("010-2222-3333"));
    EXPECT_EQ(q.asString(QStringLiteral("REMARKS")), QStringLiteral("계좌이체"));
    EXPECT_EQ(q.asString(QStringLiteral("PAY_CODE")), QStringLiteral("115"));
    // Saved, then read again: the new row is listed with its key.
    const int listed = rowOf(QStringLiteral("새입금"));
    ASSERT_GE(listed, 0);
    EXPECT_FALSE(cells().text(listed, CBI010Col::KeySeq).isEmpty());
}

TEST_P(CBI010Test, ConfirmingStampsTheEmployeeAndIsSaved)
{
    search();
    const int row = rowOf(QStringLiteral("박골프"));
    // Ticking stamps the signed-in employee's number and name and moves the current cell to
    // remarks; unticking clears both.
    tick(row, CBI010Col::IpgumYn, true);
    EXPECT_EQ(cells().text(row, CBI010Col::IpgumEmpNo), QStringLiteral("D0001"));
    EXPECT_EQ(cells().text(row, CBI010Col::IpgumEmpName), QStringLiteral("데모사원"));
    EXPECT_EQ(cells().currentColumn(), CBI010Col::Remarks);
    tick(row, CBI010Col::IpgumYn, false);
    EXPECT_EQ(cells().text(row, CBI010Col::IpgumEmpNo), QString());
    EXPECT_EQ(cells().text(row, CBI010Col::IpgumEmpName), QString());
    tick(row, CBI010Col::IpgumYn, true);
    prompter->answers = {true};
    screen->bbtSave->click();
    EXPECT_EQ(errors(), QStringList{});
    // KEY_SEQ 2 is the 박골프 deposit; the save stores the tick together with the stamping employee.
    EXPECT_EQ(scalar(QStringLiteral("SELECT IPGUM_YN || IPGUM_EMP_NO FROM CB010MS WHERE KEY_SEQ = 2")),
              QStringLiteral("YD0001"));
}

// Another desk changes a deposit (the entry's deposit popup, on its own
// connection) after this register read it: the register's tick of that row
// is refused by its message and stores nothing, neither the old amount nor
// the tick; read again, the tick confirms the amount now asked.
TEST_P(CBI010Test, ATickOfARowAnotherDeskChangedSinceTheReadIsRefused)
{
    search();
    int row = rowOf(QStringLiteral("박골프"));
    ASSERT_GE(row, 0);
    ASSERT_EQ(cells().text(row, CBI010Col::RsvAmt), QStringLiteral("30000"));

    // A second named connection plays the other desk. Its procedure call raises the amount to
    // 40000 and commits before the register saves.
    db::Database desk(QStringLiteral("other-desk"));
    desk.setSettings(db().settings());
    desk.open();
    {
        db::TransactionGuard tx(desk);
        db::StoredProc popup(desk, QStringLiteral("PR_CAI010_05"));
        for (const auto &[name, value] : {std::pair{"AKEY_SEQ", QStringLiteral("2")},
                                          {"AAPP_DATE", dayFromToday(-1)},
                                          {"APAY_CODE", QStringLiteral("115")},
                                          {"AIPGUM_NAME", QStringLiteral("박골프")},
                                          {"AIPGUM_YN", QStringLiteral("N")},
                                          {"ARSV_AMT", QStringLiteral("40000")},
                                          {"ARSV_NO", QStringLiteral("9900000200")},
                                          {"AU_EMP_NO", QStringLiteral("D0002")},
                                          {"AEDITSTATUS", QStringLiteral("1")}})
            popup.setParam(QString::fromLatin1(name), value);
        popup.execProc();
        tx.commit();
    }
    const QString stored = QStringLiteral("SELECT RSV_AMT || IPGUM_YN FROM CB010MS WHERE KEY_SEQ = 2");
    ASSERT_EQ(scalar(stored), QStringLiteral("40000N"));

    // The register still holds the version it read, so its tick is refused by the changed-data
    // message and the stored row stays 40000N.
    tick(row, CBI010Col::IpgumYn, true);
    prompter->answers = {true};
    screen->bbtSave->click();
    ASSERT_EQ(errors().size(), 1);
    EXPECT_TRUE(errors().first().contains(QStringLiteral("다른 단말기에서 변경된 자료입니다. 다시 조회하십시오.")))
        << errors().first().toStdString();
    EXPECT_EQ(scalar(stored), QStringLiteral("40000N"));

    // Marked unmodified before cancelling, so the refused edits are dropped; the new search reads
    // 40000, and the same tick then saves.
    screen->IsModified = false;
    screen->bbtCancelClick();
    search();
    row = rowOf(QStringLiteral("박골프"));
    EXPECT_EQ(cells().text(row, CBI010Col::RsvAmt), QStringLiteral("40000"));
    tick(row, CBI010Col::IpgumYn, true);
    prompter->answers = {true};
    screen->bbtSave->click();
    EXPECT_EQ(errors(), QStringList{});
    EXPECT_EQ(scalar(stored), QStringLiteral("40000Y"));
}

// A remark longer than the register keeps is refused by the column's title,
// never cut to fit; nothing of the row is stored.
TEST_P(CBI010Test, ARemarkLongerThanTheColumnIsRefusedByItsTitle)
{
    search();
    const int row = rowOf(QStringLiteral("박골프"));
    type(row, CBI010Col::Remarks, QString(320, u'가'));
    EXPECT_EQ(cells().text(row, CBI010Col::Remarks).size(), 320) << "not cut as typed";
    prompter->answers = {true};
    screen->bbtSave->click();
    // The refusal names the remarks column and nothing of the row is written; 300 letters then
    // fit, so the limit lies from 300 up to 319.
    EXPECT_EQ(errors(), QStringList{QStringLiteral("입금참고사항을(를) 정확히 입력하십시오.")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COALESCE(REMARKS, '-') FROM CB010MS WHERE KEY_SEQ = 2")),
              QStringLiteral("-"));

    type(row, CBI010Col::Remarks, QString(300, u'가'));
    prompter->clear();
    prompter->answers = {true};
    screen->bbtSave->click();
    EXPECT_EQ(errors(), QStringList{});
    EXPECT_EQ(scalar(QStringLiteral("SELECT LENGTH(REMARKS) FROM CB010MS WHERE KEY_SEQ = 2")), QStringLiteral("300"));
}

TEST_P(CBI010Test, ADepositAlreadyOnAFolioIsNeitherStampedNorChangedInItsAmount)
{
    // Linking deposit 5 to a folio makes it used, as its UseYn cell shows after searching.
    exec(QStringLiteral("UPDATE CB010MS SET FOLIO_UPJANG_CODE = '1002', FOLIO_MANAGE_NO = 'M0001' WHERE KEY_SEQ = 5"));
    search();
    const int row = rowOf(QStringLiteral("무명입금"));
    ASSERT_EQ(cells().text(row, CBI010Col::UseYn), QStringLiteral("Y"));
    // On a used deposit the tick stamps no employee; the amount change is still sent, refused by
    // the procedure, and 10000 stays.
    tick(row, CBI010Col::IpgumYn, true);
    EXPECT_EQ(cells().text(row, CBI010Col::IpgumEmpNo), QString());
    type(row, CBI010Col::RsvAmt, QStringLiteral("99999"));
    prompter->answers = {true};
    screen->bbtSave->click();
    ASSERT_EQ(errors().size(), 1);
    EXPECT_TRUE(errors().first().contains(QStringLiteral("객실로 정산된 예약금은 변경하실 수 없습니다.")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT RSV_AMT FROM CB010MS WHERE KEY_SEQ = 5")), QStringLiteral("10000"));
}

// A used deposit keeps all but its remarks: a tick of 입금여부 or a new payer
// is refused by its message, nothing is stored and the row stays as the
// clerk left it; new remarks alone are stored.
TEST_P(CBI010Test, AUsedDepositRefusesWhatItWillNotStoreAndKeepsTheRowAsLeft)
{
    struct Case {
        const char *name;
        std::function<void(int)> change;
        CBI010Col shown; // the cell the change leaves on screen
        const char *text;
        bool refused;
    };
    const Case cases[] = {
        {"tick", [this](int row) { tick(row, CBI010Col::IpgumYn, true); }, CBI010Col::IpgumYn, "Y", true},
        {"payer", [this](int row) { type(row, CBI010Col::IpgumName, QStringLiteral("딴사람")); }, CBI010Col::IpgumName,
         "딴사람", true},
        {"remarks", [this](int row) { type(row, CBI010Col::Remarks, QStringLiteral("정산 확인")); }, CBI010Col::Remarks,
         "정산 확인", false},
    };
    exec(QStringLiteral("UPDATE CB010MS SET FOLIO_UPJANG_CODE = '1002', FOLIO_MANAGE_NO = 'M0001' WHERE KEY_SEQ = 5"));
    const QString stored = QStringLiteral("SELECT IPGUM_YN || '|' || IPGUM_NAME || '|' || COALESCE(REMARKS, '') "
                                          "FROM CB010MS WHERE KEY_SEQ = 5");
    // Each case searches again, so the previous case's edits are gone; a refused case is cancelled
    // with IsModified cleared before the next starts.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        search();
        const int row = rowOf(QStringLiteral("무명입금"));
        ASSERT_GE(row, 0);
        ASSERT_EQ(cells().text(row, CBI010Col::UseYn), QStringLiteral("Y"));
        const QString before = scalar(stored);
        c.change(row);
        prompter->answers = {true};
        screen->bbtSave->click();
        if (c.refused) {
            EXPECT_EQ(errors().size(), 1);
            EXPECT_TRUE(errors().join(u'|').contains(QStringLiteral("객실로 정산된 예약금은 변경하실 수 없습니다.")))
                << errors().join(u'|').toStdString();
            EXPECT_EQ(scalar(stored), before);
            // After a refusal the grid keeps the clerk's change in its cell instead of going back
            // to the stored value.
            EXPECT_EQ(cells().text(row, c.shown), QString::fromUtf8(c.text));
            screen->IsModified = false;
            screen->bbtCancelClick();
        } else {
            EXPECT_EQ(errors(), QStringList{});
            // Remarks alone pass, while the tick and payer stay as stored: N and the original
            // name.
            EXPECT_EQ(scalar(stored), QStringLiteral("N|무명입금|정산 확인"));
        }
    }
}

// The register and the day sheet read one stored flag: a deposit put on a
// folio by any program is used in both, one still unused in neither.
TEST_P(CBI010Test, TheRegisterAndTheDaySheetAgreeOnWhatIsUsed)
{
    // Deposit 6 for 8000 is added paid and unused two days back, the day the sheet is read for,
    // and deposit 1 is then put on a folio.
    addDeposit(6, QStringLiteral("9900000123"), dayFromToday(-2), QStringLiteral("Y"), 8000, QStringLiteral("둘째"));
    exec(QStringLiteral("UPDATE CB010MS SET FOLIO_UPJANG_CODE = '1002', FOLIO_MANAGE_NO = 'M0001' WHERE KEY_SEQ = 1"));
    search();
    EXPECT_EQ(cells().text(rowOf(QStringLiteral("김호텔")), CBI010Col::UseYn), QStringLiteral("Y"));
    EXPECT_EQ(cells().text(rowOf(QStringLiteral("둘째")), CBI010Col::UseYn), QStringLiteral("N"));

    TfrmCBS010 sheet;
    ASSERT_TRUE(showActive(&sheet));
    sheet.wmeSearchDate->setText(dayFromToday(-2));
    sheet.bbtSearch->click();
    // The day sheet agrees with the register: 58000 is 50000 plus 8000, and only deposit 1's 50000
    // counts as used.
    EXPECT_EQ(sheet.wnlConfirmTot->value(), 58000);
    EXPECT_EQ(sheet.wnlConfirmUse->value(), 50000);
    // The flag of a deposit on a folio cannot be cleared behind its back;
    // taken off the folio, the deposit is free again.
    exec(QStringLiteral("UPDATE CB010MS SET USE_YN = 'N' WHERE KEY_SEQ = 1"));
    // Clearing USE_YN directly leaves it Y while the folio columns are set, and clearing those
    // columns turns it N, so the database ties the flag to the folio link.
    EXPECT_EQ(scalar(QStringLiteral("SELECT USE_YN FROM CB010MS WHERE KEY_SEQ = 1")), QStringLiteral("Y"));
    exec(QStringLiteral("UPDATE CB010MS SET FOLIO_UPJANG_CODE = NULL, FOLIO_MANAGE_NO = NULL WHERE KEY_SEQ = 1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT USE_YN FROM CB010MS WHERE KEY_SEQ = 1")), QStringLiteral("N"));
}

TEST_P(CBI010Test, AnInHouseGuestsPaidDepositMovesOntoTheChosenRoomAndTheGridIsReadAgain)
{
    search();
    const int row = rowOf(QStringLiteral("김호텔"));
    // An edit is needed so that leaving the row posts it and starts the check-in question for the
    // in-house reservation.
    type(row, CBI010Col::Remarks, QStringLiteral("프론트 정산"));
    QStringList rooms;
    // The modal hook stands in for the TfrmCBH001 dialog: it shows the popup, records its room
    // list and confirms the default choice.
    prompter->onModal = [&rooms](QDialog &dialog) {
        auto &popup = dynamic_cast<TfrmCBH001 &>(dialog);
        popup.show();
        for (int i = 0; i < popup.wcbRoomInfo->count(); ++i)
            rooms << popup.wcbRoomInfo->itemText(i);
        popup.bbtOK->click();
        return popup.result();
    };
    // The question, the save's, then the popup's once the row is stored.
    prompter->answers = {true, true, true};
    cells().setCurrentCell(rowOf(QStringLiteral("박골프")), CBI010Col::Remarks);
    flushDeletes();
    EXPECT_EQ(prompter->texts(QStringLiteral("question")),
              (QStringList{"입실된 예약번호 입니다. 객실번호를 지정하시겠습니까?", "저장 하시겠습니까?",
                           "예약금을 등록하시겠습니까?"}));
    EXPECT_EQ(errors(), QStringList{});
    ASSERT_EQ(rooms.size(), 2);
    EXPECT_TRUE(rooms.first().startsWith(QStringLiteral("객실번호 : 2305 메인객실 : Y")));
    // The settlement goes to M0001, the main room listed first, with pay code 210 and the
    // deposit's 50000. The grid is read again and shows the deposit used.
    EXPECT_EQ(scalar(QStringLiteral("SELECT MANAGE_NO || ':' || PAY_CODE || ':' || PAY_AMT FROM DC030MS")),
              QStringLiteral("M0001:210:50000"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT REMARKS FROM CB010MS WHERE KEY_SEQ = 1")), QStringLiteral("프론트 정산"));
    EXPECT_EQ(cells().text(rowOf(QStringLiteral("김호텔")), CBI010Col::UseYn), QStringLiteral("Y"));
}

// An in-house guest's deposit saved unpaid is ticked and saved with a
// remark: one 저장 stores the tick and the remark, then moves the deposit
// onto the chosen room, with no other desk to blame.
TEST_P(CBI010Test, AnInHouseTickMovesTheDepositInTheSameSaveAndKeepsTheRemark)
{
    addDeposit(6, QStringLiteral("9900000123"), dayFromToday(0), QStringLiteral("N"), 40000, QStringLiteral("둘째"));
    search();
    const int row = rowOf(QStringLiteral("둘째"));
    ASSERT_GE(row, 0);
    // Tick and remark form one unsaved change, and a single save asks the same three questions in
    // the same order.
    tick(row, CBI010Col::IpgumYn, true);
    type(row, CBI010Col::Remarks, QStringLiteral("프론트 정산"));
    prompter->onModal = [](QDialog &dialog) {
        auto &popup = dynamic_cast<TfrmCBH001 &>(dialog);
        popup.show();
        popup.bbtOK->click();
        return popup.result();
    };
    prompter->answers = {true, true, true};
    screen->bbtSave->click();
    flushDeletes();
    EXPECT_EQ(errors(), QStringList{});
    EXPECT_EQ(prompter->texts(QStringLiteral("question")),
              (QStringList{"입실된 예약번호 입니다. 객실번호를 지정하시겠습니까?", "저장 하시겠습니까?",
                           "예약금을 등록하시겠습니까?"}));
    // That one save stores the tick, the used flag, the stamping employee and the remark on
    // deposit 6, and settles its 40000 on M0001.
    EXPECT_EQ(scalar(QStringLiteral("SELECT IPGUM_YN || USE_YN || '|' || IPGUM_EMP_NO || '|' || REMARKS FROM CB010MS "
                                    "WHERE KEY_SEQ = 6")),
              QStringLiteral("YY|D0001|프론트 정산"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT MANAGE_NO || ':' || PAY_CODE || ':' || PAY_AMT FROM DC030MS")),
              QStringLiteral("M0001:210:40000"));
    EXPECT_EQ(cells().text(rowOf(QStringLiteral("둘째")), CBI010Col::UseYn), QStringLiteral("Y"));
}

// A remark added to a received deposit is stored and names no clerk: the
// confirming clerk is whoever ticked, and a deposit received with none on
// record keeps none. Its amount stays as received.
TEST_P(CBI010Test, AReceivedDepositTakesARemarkButNotANewAmountOrClerk)
{
    search();
    int row = rowOf(QStringLiteral("김호텔"));
    type(row, CBI010Col::RsvAmt, QStringLiteral("10000"));
    // The first answer declines the in-house room question and the second confirms the save.
    prompter->answers = {false, true};
    screen->bbtSave->click();
    ASSERT_EQ(errors().size(), 1);
    // Changing a confirmed deposit's amount is refused by the procedure's message, and 50000
    // stays.
    EXPECT_TRUE(errors().first().contains(QStringLiteral("입금확인된 자료는 변경하실수 없습니다.")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT RSV_AMT FROM CB010MS WHERE KEY_SEQ = 1")), QStringLiteral("50000"));

    screen->IsModified = false;
    screen->bbtCancelClick();
    search();
    row = rowOf(QStringLiteral("김호텔"));
    type(row, CBI010Col::Remarks, QStringLiteral("영수증 발행"));
    // A remark alone is stored; the amount stays 50000 and no employee is written, since deposit 1
    // had none on record.
    prompter->answers = {false, true};
    screen->bbtSave->click();
    EXPECT_EQ(errors(), QStringList{});
    EXPECT_EQ(scalar(QStringLiteral("SELECT RSV_AMT || '|' || COALESCE(IPGUM_EMP_NO, '') || '|' || REMARKS FROM "
                                    "CB010MS WHERE KEY_SEQ = 1")),
              QStringLiteral("50000||영수증 발행"));
}

TEST_P(CBI010Test, AnUnsavedInHouseRowIsToldToSaveFirstAndLosesItsNumber)
{
    search();
    // A new, unsaved row for in-house reservation 123 is ticked, so leaving it asks to choose a
    // room.
    const int row = newRow(QStringLiteral("123"), QStringLiteral("5000"));
    tick(row, CBI010Col::IpgumYn, true);
    prompter->answers = {true};
    prompter->clear();
    cells().setCurrentCell(0, CBI010Col::Remarks);
    // Answering yes only tells the clerk to save first; the row's reservation number is cleared
    // and no settlement is written.
    EXPECT_EQ(prompter->texts(QStringLiteral("question")),
              QStringList{QStringLiteral("입실된 예약번호 입니다. 객실번호를 지정하시겠습니까?")});
    EXPECT_EQ(prompter->texts(QStringLiteral("info")),
              QStringList{QStringLiteral("현자료를 저장 후 객실번호를 지정하십시오.")});
    EXPECT_EQ(cells().text(row, CBI010Col::RsvNoView), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM DC030MS")), QStringLiteral("0"));
}

TEST_P(CBI010Test, ThePenaltyRegisterListsCode213ByRegistrationDayAndKeepsItsOwnColumns)
{
    addDeposit(11, QStringLiteral("9900000123"), dayFromToday(-50), QStringLiteral("N"), 20000,
               QStringLiteral("위약기간내"), QStringLiteral("213"));
    addDeposit(12, QStringLiteral("9900000123"), dayFromToday(-50), QStringLiteral("N"), 15000,
               QStringLiteral("위약등록없음"), QStringLiteral("213"));
    addDeposit(13, QStringLiteral("9900000123"), dayFromToday(-50), QStringLiteral("N"), 25000,
               QStringLiteral("위약기간밖"), QStringLiteral("213"));
    // Penalty rows are picked by registration day: deposit 11, registered yesterday, is listed, as
    // is 12 with none. Deposit 13, registered long ago, is not.
    exec(QStringLiteral("UPDATE CB010MS SET TASK_DATE = '") + dayFromToday(-1) +
         QStringLiteral("' WHERE KEY_SEQ = 11"));
    exec(QStringLiteral("UPDATE CB010MS SET TASK_DATE = '20000101' WHERE KEY_SEQ = 13"));
    auto *penalty = new TfrmCBI012;
    open(penalty);
    EXPECT_EQ(penalty->windowTitle(), QStringLiteral("위약금 입금 관리"));
    EXPECT_FALSE(penalty->bbtVcnUpdate->isVisible());
    EXPECT_FALSE(penalty->wcbIpGumWay->isVisible());
    search();
    EXPECT_EQ(grid()->columnCount() - 2, 23); // and the last change as read, and the RowID
    EXPECT_EQ(column(CBI010Col::IpgumName), (QStringList{"위약기간내", "위약등록없음"}));

    const int row = rowOf(QStringLiteral("위약등록없음"));
    // The penalty register's own tail columns are typed through their own enum and stored on save.
    type(row, TfrmCBI012::TailCol::PayGubun, QStringLiteral("현금"));
    type(row, TfrmCBI012::TailCol::PenultyGubun, QStringLiteral("3일전"));
    type(row, TfrmCBI012::TailCol::TaskDate, dayFromToday(0));
    prompter->answers = {true};
    screen->bbtSave->click();
    EXPECT_EQ(errors(), QStringList{});
    EXPECT_EQ(scalar(QStringLiteral("SELECT PAY_GUBUN || PENULTY_GUBUN || TASK_DATE FROM CB010MS WHERE KEY_SEQ = 12")),
              QStringLiteral("현금3일전") + dayFromToday(0));
}

TEST_P(CBI010Test, TheDepositRegisterKeepsTheRegistrationDayItDoesNotShow)
{
    // The deposit register does not show TASK_DATE, yet saving a remark keeps the stored day.
    exec(QStringLiteral("UPDATE CB010MS SET TASK_DATE = '20200202' WHERE KEY_SEQ = 2"));
    search();
    type(rowOf(QStringLiteral("박골프")), CBI010Col::Remarks, QStringLiteral("메모"));
    prompter->answers = {true};
    screen->bbtSave->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT REMARKS || TASK_DATE FROM CB010MS WHERE KEY_SEQ = 2")),
              QStringLiteral("메모20200202"));
}

// A penalty row changed on the deposit register, which does not show the
// penalty register's own columns, keeps them: an amount changed or a tick
// stores what the clerk changed and nothing else of the row.
TEST_P(CBI010Test, APenaltyRowChangedHereKeepsThePenaltyRegistersOwnColumns)
{
    struct Case {
        const char *what;
        std::function<void(int)> change;
        const char *stored;         // RSV_AMT || IPGUM_YN as stored after the save
        std::deque<bool> answers{}; // the in-house stay asks to choose a room on a tick: not now
    };
    const Case cases[] = {
        {"amount", [this](int row) { type(row, CBI010Col::RsvAmt, QStringLiteral("4000")); }, "4000N", {true}},
        {"tick", [this](int row) { tick(row, CBI010Col::IpgumYn, true); }, "3000Y", {false, true}},
    };
    const QString stored = QStringLiteral("SELECT RSV_AMT || IPGUM_YN || '|' || COALESCE(PAY_GUBUN, '') || '|' || "
                                          "COALESCE(PENULTY_GUBUN, '') || '|' || COALESCE(TASK_DATE, '') FROM "
                                          "CB010MS WHERE KEY_SEQ = 14");
    const QString kept = QStringLiteral("|현금|3일전|") + dayFromToday(-1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh deposit 14 with its penalty columns set, read by a new
        // register.
        exec(QStringLiteral("DELETE FROM CB010MS WHERE KEY_SEQ = 14"));
        addDeposit(14, QStringLiteral("9900000123"), dayFromToday(0), QStringLiteral("N"), 3000,
                   QStringLiteral("위약고객"), QStringLiteral("213"));
        exec(QStringLiteral("UPDATE CB010MS SET PAY_GUBUN = '현금', PENULTY_GUBUN = '3일전', TASK_DATE = '") +
             dayFromToday(-1) + QStringLiteral("' WHERE KEY_SEQ = 14"));
        open(new TfrmCBI010);
        search();
        const int row = rowOf(QStringLiteral("위약고객"));
        ASSERT_GE(row, 0);
        c.change(row);
        prompter->answers = c.answers;
        screen->bbtSave->click();
        EXPECT_EQ(errors(), QStringList{});
        // Only the changed amount or tick is written; kind of payment, penalty kind and
        // registration day come back as they were set.
        EXPECT_EQ(scalar(stored), QString::fromLatin1(c.stored) + kept);
    }
    // The penalty register shows the kind of payment as it was.
    open(new TfrmCBI012);
    search();
    const int row = rowOf(QStringLiteral("위약고객"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(widgets::TypedGrid<TfrmCBI012::TailCol>(grid()).text(row, TfrmCBI012::TailCol::PayGubun),
              QStringLiteral("현금"));
}

// A tick records money already received: one whose 입금일자 is still to
// come is refused by its message, on a listed row and on a new one, and
// nothing is stored; the date corrected, the tick is stored. A planned day
// stays a deposit's date while it is not ticked.
TEST_P(CBI010Test, ATickDatedAfterTodayIsRefusedByItsDateAndStoresNothing)
{
    const QString tomorrow = dayFromToday(1);
    // The refusal quotes tomorrow's date in yyyy-MM-dd form.
    const QString refusal = QStringLiteral("입금일자(%1)가 오늘 이후입니다.")
                                .arg(QDate::currentDate().addDays(1).toString(QStringLiteral("yyyy-MM-dd")));
    const QString listed = QStringLiteral("SELECT APP_DATE || IPGUM_YN || COALESCE(IPGUM_EMP_NO, '-') FROM CB010MS "
                                          "WHERE KEY_SEQ = 2");
    const QString count = QStringLiteral("SELECT COUNT(*) FROM CB010MS");
    struct Case {
        const char *what;
        std::function<int()> row;
    };
    const Case cases[] = {
        {"listed",
         [this, &tomorrow] {
             const int row = rowOf(QStringLiteral("박골프"));
             type(row, CBI010Col::AppDate, tomorrow);
             return row;
         }},
        {"new", [this, &tomorrow] { return newRow(QStringLiteral("200"), QStringLiteral("5000"), tomorrow); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before each case, since the previous case's corrected save changes both.
        const QString before = scalar(listed), rows = scalar(count);
        open(new TfrmCBI010);
        search();
        // The row is chosen only after the search, because the listed case has to find its row in
        // the grid.
        const int row = c.row();
        tick(row, CBI010Col::IpgumYn, true);
        prompter->answers = {true};
        screen->bbtSave->click();
        ASSERT_EQ(errors().size(), 1);
        EXPECT_TRUE(errors().first().contains(refusal)) << errors().first().toStdString();
        // Neither the listed row nor the row count moved, so the new row was not inserted either.
        EXPECT_EQ(scalar(listed), before);
        EXPECT_EQ(scalar(count), rows);

        // Corrected to today, the same tick is stored.
        type(row, CBI010Col::AppDate, dayFromToday(0));
        prompter->clear();
        prompter->answers = {true};
        screen->bbtSave->click();
        EXPECT_EQ(errors(), QStringList{});
    }
    // After both cases deposit 2 holds today's date, the tick and the stamping employee, and the
    // new row is stored ticked on today.
    EXPECT_EQ(scalar(listed), dayFromToday(0) + QStringLiteral("YD0001"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT APP_DATE || IPGUM_YN FROM CB010MS WHERE IPGUM_NAME = '새입금'")),
              dayFromToday(0) + QStringLiteral("Y"));

    // Not ticked, a day to come is the planned one and is stored.
    open(new TfrmCBI010);
    search();
    newRow(QStringLiteral("200"), QStringLiteral("7000"), tomorrow);
    prompter->answers = {true};
    screen->bbtSave->click();
    EXPECT_EQ(errors(), QStringList{});
    EXPECT_EQ(scalar(QStringLiteral("SELECT APP_DATE || IPGUM_YN FROM CB010MS WHERE RSV_AMT = 7000")),
              tomorrow + QStringLiteral("N"));
}

TEST_P(CBI010Test, AChosenDealerFiltersByTheReservationsMemberAndStays)
{
    int popups = 0;
    // The hook stands in for the dealer lookup, handing back a member number and name as accepted
    // without showing anything.
    prompter->onModal = [&popups](QDialog &dialog) {
        auto &popup = dynamic_cast<TfrmCAH017 &>(dialog);
        ++popups;
        popup.MemberNo = QStringLiteral("7654321000");
        popup.MemberName = QStringLiteral("골프딜러");
        return int(QDialog::Accepted);
    };
    screen->bbtdiller->click();
    EXPECT_EQ(screen->edtdiller->text(), QStringLiteral("7654321000"));
    EXPECT_EQ(screen->wlbdiller->text(), QStringLiteral("골프딜러"));
    search();
    // The search keeps only deposits whose reservation belongs to that member.
    EXPECT_EQ(column(CBI010Col::IpgumName), QStringList{QStringLiteral("박골프")});
    // The button no longer acts, and 취소 keeps the filter.
    screen->bbtdiller->click();
    screen->bbtCancel->click();
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(screen->edtdiller->text(), QStringLiteral("7654321000"));
}

TEST_P(CBI010Test, SelectAllScheduledSendingExcelAndTheCardImportButton)
{
    search();
    // CheckBox1 marks and then unmarks the Sms column on every row at once.
    screen->CheckBox1->click();
    EXPECT_EQ(column(CBI010Col::Sms), QStringList(grid()->rowCount(), QStringLiteral("Y")));
    screen->CheckBox1->click();
    EXPECT_EQ(column(CBI010Col::Sms), QStringList(grid()->rowCount(), QStringLiteral("N")));
    // Marking notices posts no row: no row check or check-in question runs for it.
    EXPECT_EQ(errors(), QStringList{});
    EXPECT_EQ(prompter->texts(QStringLiteral("question")), QStringList{});

    EXPECT_FALSE(screen->dtp_rsv->isVisible());
    screen->ck_rsv->click();
    EXPECT_TRUE(screen->dtp_rsv->isVisible());
    // The scheduled-send date is shown only while ck_rsv is ticked, and it starts at today.
    EXPECT_EQ(screen->dtp_rsv->date(), QDate::currentDate());
    screen->ck_rsv->click();
    EXPECT_FALSE(screen->dtp_rsv->isVisible());

    // The notice controls stand in the bar's one row, beside its buttons.
    const QRect excel(screen->bbtExcel->mapTo(screen, QPoint()), screen->bbtExcel->size());
    // Each control's vertical middle must fall between the bbtExcel button's top and bottom, so
    // all of them stand in one row.
    for (QWidget *w : std::initializer_list<QWidget *>{screen->SpeedButton1, screen->CheckBox1, screen->ck_rsv}) {
        const int middle = w->mapTo(screen, w->rect().center()).y();
        EXPECT_TRUE(middle >= excel.top() && middle <= excel.bottom()) << w->objectName().toStdString();
    }

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("deposits.xls"));
    // The file name is the prompter's save answer, and the yes answers the offer to open the saved
    // file, which is then handed to the shell.
    prompter->fileNames = {file};
    prompter->answers = {true};
    screen->bbtExcel->click();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(prompter->texts(QStringLiteral("question")),
              QStringList{QStringLiteral("저장한 Excel 파일을 불러올까요?")});
    EXPECT_EQ(prompter->shellOpened, QStringList{file});

    bool opened = false;
    // The card-import button opens TfrmCBH010 modally; the hook records only the dialog's type and
    // rejects it.
    prompter->onModal = [&opened](QDialog &dialog) {
        opened = dynamic_cast<TfrmCBH010 *>(&dialog) != nullptr;
        return int(QDialog::Rejected);
    };
    screen->bbtVcnUpdate->click();
    EXPECT_TRUE(opened);
}

// Remarks typed as the clerk types them: one into a cell and Enter, the next
// left in its editor when F2 is pressed. Both are stored, with no word.
TEST_P(CBI010Test, F2WithARemarkStillInItsEditorStoresEveryRemarkTyped)
{
    search();
    const int remarks = cells().index(CBI010Col::Remarks);
    // typeIntoCell and pressKey act as the keyboard: Enter commits the first remark, and the
    // second stays in its open editor.
    typeIntoCell(*grid(), rowOf(QStringLiteral("박골프")), remarks, QStringLiteral("first"));
    pressKey(Qt::Key_Return);
    typeIntoCell(*grid(), rowOf(QStringLiteral("무명입금")), remarks, QStringLiteral("second"));
    prompter->clear();
    prompter->answers = {true};
    pressKey(Qt::Key_F2);
    // F2 saves: the only text is the save question, and the remark still in its editor is
    // committed before the rows are written.
    EXPECT_EQ(prompter->texts(), QStringList{QStringLiteral("저장 하시겠습니까?")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT REMARKS FROM CB010MS WHERE KEY_SEQ = 2")), QStringLiteral("first"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT REMARKS FROM CB010MS WHERE KEY_SEQ = 5")), QStringLiteral("second"));
}

NUVE_DB_TEST(CBI010Test);

} // namespace
