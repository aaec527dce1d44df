/*
 * Exercises the refund list screen TfrmCBS021 on three refund records in CB020MS. SetUp also seeds
 * reservations, CB010MS payments and one work-table row before the screen is shown. Each test
 * fills rgrGrid by pressing F3 through search(). It then narrows the list with the screen's
 * combos, edits and radio buttons, sorts it through the title-click dialog, jumps from it through
 * a JumpHost, or prints it with F11. Printed output is checked through the PDF text and, with
 * report::setTextObserver, through where each total and caption was inked. Days are relative to
 * today, so results do not depend on the run date.
 */
#include "payment/CBS021.h"
#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Shell.h"
#include "common/Utils.h"
#include "framework/popups/CZH001.h"
#include "platform/db/Query.h"
#include "platform/print/Report.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridColumn.h"
#include "tests/support/ListFixture.h"
#include "tests/support/PdfText.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"

#include <QDialog>
#include <QRadioButton>
#include <QRegularExpression>

namespace
{

// Returns today shifted by days as yyyyMMdd, so -5 is five days ago and 0 is today.
QString cbs021DaysFromToday(int days)
{
    return QDate::currentDate().addDays(days).toString(QStringLiteral("yyyyMMdd"));
}

// Takes the jump instead of a main window.
class JumpHost : public ProgramHost
{
public:
    // Registers itself as the program host when built and unregisters when destroyed, so the
    // registration ends with the test's scope.
    JumpHost() { setProgramHost(this); }
    ~JumpHost() override { setProgramHost(nullptr); }
    QWidget *hostWindow() override { return &window; }
    // Every program counts as present on the menu, so a jump is never refused here.
    bool hasMenuProgram(const QString &) const override { return true; }
    // Records each program the screen asks to open, in order, for the test to compare.
    void clickMenuProgram(const QString &programId) override { clicked << programId; }
    void closeProgramTab(const QString &) override {}
    void refreshTabImages() override {}
    // Both connections throw, so any use of them during a jump fails loudly instead of reaching a
    // database.
    db::Database &messagingConnection() override { throw db::DbError(QStringLiteral("none"), QString()); }
    db::Database &queryConnection() override { throw db::DbError(QStringLiteral("none"), QString()); }
    QWidget window;
    QStringList clicked;
};

class CBS021Test : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The printout shows this employee number as Id : R1001.
        shared::EmpNo = QStringLiteral("R1001");
        addReservation(db(), {.rsvNo = QStringLiteral("9900000001"), .memberNo = QStringLiteral("0012345600")});
        addReservation(db(), {.rsvNo = QStringLiteral("9900000002"), .guest = QStringLiteral("박손님")});
        addReservation(db(), {.rsvNo = QStringLiteral("9900000003")});
        // 1: requested, penalty, a paid transfer. 2: refunded, no penalty,
        // no deposit. 3: kept in the work table by the accounting desk.
        record(1, "9900000001", "Y", "N", QString(), 50000, 20000, 0, "김예금");
        // The helper derives the refund amounts as 50000-20000-0=30000, 80000-0-10000=70000 and
        // 30000-5000-0=25000, which sum to the 125,000 footer. Record 2 is the only one refunded,
        // and it was refunded today.
        record(2, "9900000002", "Y", "Y", cbs021DaysFromToday(0), 80000, 0, 10000, "박예금");
        record(3, "9900000003", "Y", "N", QString(), 30000, 5000, 0, "최예금");
        // Booking 1 gets a paid code 115 transfer five days ago, which the transfer filter finds.
        db().exec(QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, RSV_AMT, IPGUM_YN, "
                                 "AGREE_NO) VALUES (1, '9900000001', '115', '") +
                  cbs021DaysFromToday(-5) + QStringLiteral("', 50000, 'Y', '')"));
        // Booking 3 gets a code 120 payment whose approval number 30001234 later shows in the
        // REFUND_DATE column.
        db().exec(QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, RSV_AMT, IPGUM_YN, "
                                 "AGREE_NO) VALUES (2, '9900000003', '120', '") +
                  cbs021DaysFromToday(-5) + QStringLiteral("', 30000, 'Y', '30001234')"));
        // This work-table row marks booking 3 as kept, which the first two radio choices include
        // or exclude.
        db().exec(QStringLiteral("INSERT INTO aaaddd (필드1) VALUES ('9900000003')"));
        screen = new TfrmCBS021;
        ASSERT_TRUE(showActive(screen));
    }
    void TearDown() override
    {
        delete screen;
        shared::EmpNo.clear();
        // The double-click jump sets PendingRsvNo, and clearing the shared globals keeps one
        // test's values out of the next.
        shared::PendingRsvNo.clear();
        DbTest::TearDown();
    }
    // The key also sets the day: APP_DATE and ACCEPT_DATE both bind :D, today minus key, so record
    // 3 is the oldest. REFUND_AMT is derived as rsv minus penalty minus used.
    void record(int key, const char *rsvNo, const char *acceptYn, const char *refundYn, const QString &refundDate,
                qint64 rsv, qint64 penalty, qint64 used, const char *depositor)
    {
        db::Query q(db(), QStringLiteral("INSERT INTO CB020MS (KEY_SEQ, RSV_NO, APP_DATE, RSV_AMT, PENALTY_AMT, "
                                         "USE_AMT, REFUND_AMT, ACCEPT_YN, ACCEPT_DATE, REFUND_YN, REFUND_DATE, "
                                         "DEPOSITOR) VALUES (:K, :R, :D, :A, :P, :U, :F, :AY, :D, :RY, :RD, :DEP)"));
        q.setParam(QStringLiteral("K"), key);
        q.setParam(QStringLiteral("R"), QString::fromLatin1(rsvNo));
        q.setParam(QStringLiteral("D"), cbs021DaysFromToday(-key));
        q.setParam(QStringLiteral("A"), rsv);
        q.setParam(QStringLiteral("P"), penalty);
        q.setParam(QStringLiteral("U"), used);
        q.setParam(QStringLiteral("F"), rsv - penalty - used);
        q.setParam(QStringLiteral("AY"), QString::fromLatin1(acceptYn));
        q.setParam(QStringLiteral("RY"), QString::fromLatin1(refundYn));
        // An empty refund day is bound as a null QVariant rather than an empty string.
        q.setParam(QStringLiteral("RD"), refundDate.isEmpty() ? QVariant() : QVariant(refundDate));
        q.setParam(QStringLiteral("DEP"), QString::fromUtf8(depositor));
        q.execSql();
    }
    // Presses F3 and returns the last digit of each row's booking number, sorted so that
    // comparisons ignore the grid's order.
    QStringList search()
    {
        press(screen, Qt::Key_F3);
        QStringList rows;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r)
            rows << screen->rgrGrid->text(r, QStringLiteral("RSV_NO")).right(1);
        rows.sort();
        return rows;
    }
    QString footer(const char *field)
    {
        return screen->rgrGrid->footerText(screen->rgrGrid->columnIndex(QString::fromLatin1(field)));
    }

    ScriptedPrompter prompter;
    TfrmCBS021 *screen = nullptr;
};

TEST_P(CBS021Test, FiltersAndListChoicesNarrowTheListAndItsSums)
{
    const QStringList all{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    // Footers sum all three records: 50000+80000+30000 gives 160,000 booked, 20000+5000 gives
    // 25,000 penalty, 10000 is used and 125,000 is refunded.
    EXPECT_EQ(search(), all);
    EXPECT_EQ(footer("RSV_AMT"), QStringLiteral("160,000"));
    EXPECT_EQ(footer("PENALTY_AMT"), QStringLiteral("25,000"));
    EXPECT_EQ(footer("USE_AMT"), QStringLiteral("10,000"));
    EXPECT_EQ(footer("REFUND_AMT"), QStringLiteral("125,000"));
    for (int r = 0; r < screen->rgrGrid->rowCount(); ++r) {
        if (screen->rgrGrid->text(r, QStringLiteral("RSV_NO")) == QLatin1String("00000001")) {
            EXPECT_EQ(screen->rgrGrid->text(r, QStringLiteral("RSV_INFO")),
                      QStringLiteral("07/10 2박 1실  G 0012345600 김투숙 예약 회원"));
        }
    }

    struct Case {
        const char *what;
        std::function<void()> choose;
        QStringList rows;
    };
    // The loop resets the combos and edits but not the radio buttons. So the radio cases must stay
    // last, and the final one returns to RadioButton3.
    const std::vector<Case> cases{
        {"transfer deposits", [&] { screen->wcbAmtGubun->setCode(QStringLiteral("115")); }, {QStringLiteral("1")}},
        {"without penalty", [&] { screen->wcbPenaltyGubun->setCode(QStringLiteral("N")); }, {QStringLiteral("2")}},
        {"refunded", [&] { screen->wcbRefundYn->setCode(QStringLiteral("Y")); }, {QStringLiteral("2")}},
        {"hotel guest name", [&] { screen->wedGuestNameS->setText(QStringLiteral("박손")); }, {QStringLiteral("2")}},
        {"depositor", [&] { screen->wedDepositor->setText(QStringLiteral("최")); }, {QStringLiteral("3")}},
        {"number", [&] { screen->wedRsvNoS->setText(QStringLiteral("1")); }, {QStringLiteral("1")}},
        {"only the kept", [&] { screen->RadioButton1->setChecked(true); }, {QStringLiteral("3")}},
        {"all but the kept",
         [&] { screen->RadioButton2->setChecked(true); },
         {QStringLiteral("1"), QStringLiteral("2")}},
        {"all again", [&] { screen->RadioButton3->setChecked(true); }, all},
    };
    for (const Case &c : cases) {
        // Returns every filter to its unfiltered state, so each case applies a single filter.
        screen->wcbAmtGubun->selectFirst();
        screen->wcbPenaltyGubun->selectFirst();
        screen->wcbRefundYn->selectFirst();
        screen->wedGuestNameS->clear();
        screen->wedDepositor->clear();
        screen->wedRsvNoS->clear();
        c.choose();
        EXPECT_EQ(search(), c.rows) << c.what;
    }
    // The list choice shows the refund day where the approval number stood.
    screen->RadioButton2->setChecked(true);
    search();
    // Record 2, refunded today, supplies the date.
    EXPECT_TRUE(
        gridColumn(*screen->rgrGrid, QStringLiteral("REFUND_DATE")).contains(FormatDate8(cbs021DaysFromToday(0))));
    screen->RadioButton3->setChecked(true);
    search();
    for (int r = 0; r < screen->rgrGrid->rowCount(); ++r) {
        if (screen->rgrGrid->text(r, QStringLiteral("RSV_NO")) == QLatin1String("00000003")) {
            EXPECT_EQ(screen->rgrGrid->text(r, QStringLiteral("REFUND_DATE")), QStringLiteral("30001234"));
        }
    }
}

TEST_P(CBS021Test, NotRefundedEmptiesTheRefundPeriodSoItCannotExcludeThem)
{
    // Setting the from day copies it into the to day. With that one-day period, only record 2,
    // refunded today, is found.
    screen->wmeRefundDateFrom->setText(cbs021DaysFromToday(0));
    EXPECT_EQ(screen->wmeRefundDateTo->unmaskedText(), cbs021DaysFromToday(0)); // the from day is copied
    EXPECT_EQ(search(), QStringList{QStringLiteral("2")});
    // Choosing not refunded clears the refund period. Otherwise the period would drop records 1
    // and 3, which have no refund day.
    screen->wcbRefundYn->setCode(QStringLiteral("N"));
    EXPECT_TRUE(screen->wmeRefundDateFrom->unmaskedText().isEmpty());
    EXPECT_TRUE(screen->wmeRefundDateTo->unmaskedText().isEmpty());
    EXPECT_EQ(search(), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    screen->wcbAcceptYn->setCode(QStringLiteral("N"));
    EXPECT_TRUE(screen->wmeAcceptDateFrom->unmaskedText().isEmpty());
}

TEST_P(CBS021Test, ATitleSortReplacesTheListsOwnOrder)
{
    search();
    const int column = screen->rgrGrid->columnIndex(QStringLiteral("RSV_NO"));
    // Last digits of the first two rows' booking numbers, read in display order.
    const auto firstTwo = [&] {
        return screen->rgrGrid->text(0, column).right(1) + screen->rgrGrid->text(1, column).right(1);
    };
    // Scripts the sort dialog to pick ascending or descending and accept, then emits the title
    // click that opens that dialog.
    const auto sortBy = [&](bool descending) {
        prompter.onModal = [descending](QDialog &dialog) {
            auto &sort = static_cast<TfrmCZH001 &>(dialog);
            (descending ? sort.rdbDESC : sort.rdbASC)->setChecked(true);
            return int(QDialog::Accepted);
        };
        emit screen->rgrGrid->titleClicked(column);
    };
    // Record 3 was raised three days ago and record 2 two days ago, so the oldest come first.
    EXPECT_EQ(firstTwo(), QStringLiteral("32")); // by the day raised
    sortBy(false);
    EXPECT_EQ(firstTwo(), QStringLiteral("12"));
    sortBy(true);
    EXPECT_EQ(firstTwo(), QStringLiteral("32"));
    // The sorts raised no message. If one had appeared, its text is printed.
    EXPECT_TRUE(prompter.shown.empty()) << prompter.last().toStdString();
    // A new search starts from the list's own order again.
    EXPECT_EQ(search().size(), 3);
}

TEST_P(CBS021Test, DoubleClickOpensTheRegisterOnTheRecord)
{
    // Declared before the jump, so the screen finds it registered as program host.
    JumpHost host;
    search();
    screen->rgrGrid->setCurrentRow(1);
    // Which record sits on row 1 depends on the list's order, so the test reads its number instead
    // of assuming one.
    const QString rsvNo = screen->rgrGrid->text(1, QStringLiteral("RSV_NO"));
    emit screen->rgrGrid->doubleClicked(screen->rgrGrid->model()->index(1, 0));
    EXPECT_EQ(host.clicked, QStringList{QStringLiteral("CBI020")});
    // The screen leaves the chosen booking number in PendingRsvNo for the opened program.
    EXPECT_EQ(shared::PendingRsvNo, rsvNo);
}

TEST_P(CBS021Test, PrintShowsTitleConditionTotalsSignOffAndFooter)
{
    search();
    // printedText runs the F11 print and returns the text of the produced PDF.
    const QString text = printedText([&] { press(screen, Qt::Key_F11); });
    EXPECT_TRUE(text.contains(QStringLiteral("환불 내역 조회/출력"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("신청일자 : "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("160,000")));
    EXPECT_TRUE(text.contains(QStringLiteral("125,000")));
    EXPECT_TRUE(text.contains(QStringLiteral("CREDIT ACCOUNT MANAGER")));
    EXPECT_TRUE(text.contains(QStringLiteral("최예금")));
    EXPECT_TRUE(text.contains(QStringLiteral("Id : R1001")));
    QString disposal;
    // The expected disposal date is today plus seven days, printed in FormatDate8 form after its
    // label.
    disposal = AddDaysToDate(cbs021DaysFromToday(0), 7);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("폐기일자 :\\s+") + FormatDate8(disposal))));
}

// Totals wider than any row print whole under their columns and apart from
// each other, as a reader of the PDF sees them.
TEST_P(CBS021Test, PrintedTotalsStandWholeAndApart)
{
    // Every record becomes 400000 booked and 40000 penalty, so the footers reach 1,200,000 and
    // 120,000 and the use footer stays 0. These totals are wider than any single row.
    db().exec(QStringLiteral("UPDATE CB020MS SET RSV_AMT = 400000, PENALTY_AMT = 40000, USE_AMT = 0, "
                             "REFUND_AMT = 360000"));
    search();
    ASSERT_EQ(footer("RSV_AMT"), QStringLiteral("1,200,000"));
    ASSERT_EQ(footer("PENALTY_AMT"), QStringLiteral("120,000"));
    QHash<QString, report::DrawnText> totals;
    // Keeps the last drawing of each report item whose name ends in Amt, with its box and its
    // inked extent.
    report::setTextObserver([&totals](const report::DrawnText &t) {
        if (t.item.endsWith(QLatin1String("Amt"))) totals.insert(t.item, t);
    });
    const QString text = printedText([&] { press(screen, Qt::Key_F11); });
    // The observer is cleared before totals goes out of scope, so later prints do not write into a
    // dead capture.
    report::setTextObserver(nullptr);
    const QStringList order = {QStringLiteral("qrlRsvAmt"), QStringLiteral("qrlPenaltyAmt"),
                               QStringLiteral("qrlUseAmt")};
    for (const QString &item : order) {
        ASSERT_TRUE(totals.contains(item)) << item.toStdString();
        const report::DrawnText &t = totals[item];
        // Ink within 0.3 of the box on both sides means the figure is neither cut off nor spilling
        // out.
        EXPECT_GE(t.inked.left(), t.box.left() - 0.3) << item.toStdString();
        EXPECT_LE(t.inked.right(), t.box.right() + 0.3) << item.toStdString();
    }
    // Neighbouring totals need at least 1.5 units between one total's ink end and the next one's
    // ink start.
    for (int i = 0; i + 1 < order.size(); ++i)
        EXPECT_GE(totals[order[i + 1]].inked.left() - totals[order[i]].inked.right(), 1.5)
            << order[i].toStdString() << " against " << order[i + 1].toStdString();
    // In the extracted text the three figures appear in column order, separated by whitespace.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("1,200,000\\s+120,000\\s+0\\s"))))
        << text.toStdString();
}

// A booking whose paid rows hold a penalty (213) and a second transfer
// beside its first: each record is listed, summed and printed once, and the
// totals are the stored records'; the pay-method filter still finds it.
TEST_P(CBS021Test, ARecordOfABookingWithAPenaltyRowIsListedSummedAndPrintedOnce)
{
    // Adds a code 213 row and a second 115 transfer to booking 1, and a 213 row to booking 3, all
    // two days ago. Bookings 1 and 3 now each have several paid rows.
    db().exec(QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, RSV_AMT, IPGUM_YN) VALUES "
                             "(3, '9900000001', '213', '%1', 20000, 'Y'), (4, '9900000001', '115', '%1', 10000, 'Y'), "
                             "(5, '9900000003', '213', '%1', 5000, 'Y')")
                  .arg(cbs021DaysFromToday(-2)));
    EXPECT_EQ(search(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // Sums the stored records directly. These are the figures the footers must match, however many
    // paid rows each booking has.
    db::Query stored(db(), QStringLiteral("SELECT SUM(RSV_AMT) AS RSV_AMT, SUM(PENALTY_AMT) AS PENALTY_AMT, "
                                          "SUM(USE_AMT) AS USE_AMT, SUM(REFUND_AMT) AS REFUND_AMT FROM CB020MS"));
    stored.open();
    for (const char *field : {"RSV_AMT", "PENALTY_AMT", "USE_AMT", "REFUND_AMT"})
        EXPECT_EQ(footer(field), FormatThousands(stored.asString(QString::fromLatin1(field)))) << field;
    stored.close();
    const QString text = printedText([&] { press(screen, Qt::Key_F11); });
    for (const char *depositor : {"김예금", "박예금", "최예금"})
        EXPECT_EQ(text.count(QString::fromUtf8(depositor)), 1) << depositor << "\n" << text.toStdString();

    screen->wcbAmtGubun->setCode(QStringLiteral("115"));
    EXPECT_EQ(search(), QStringList{QStringLiteral("1")});
    // 50,000 is record 1's stored amount, and it is not counted once per 115 row.
    EXPECT_EQ(footer("RSV_AMT"), QStringLiteral("50,000"));
}

// Each summary caption prints right over its own total, in the total's
// column and flush with its right edge, as a reader of the PDF sees them.
TEST_P(CBS021Test, EachPrintedCaptionStandsOverItsOwnTotal)
{
    search();
    QHash<QString, report::DrawnText> drawn;
    report::setTextObserver([&drawn](const report::DrawnText &t) {
        // This uses contains rather than endsWith, so the Caption items are caught along with the
        // totals.
        if (t.item.contains(QLatin1String("Amt"))) drawn.insert(t.item, t);
    });
    printedText([&] { press(screen, Qt::Key_F11); });
    report::setTextObserver(nullptr);
    const struct {
        const char *total;
        const char *caption;
    } pairs[] = {{"qrlRsvAmt", "예 약 금"},
                 {"qrlPenaltyAmt", "위 약 금"},
                 {"qrlUseAmt", "사 용 금"},
                 {"qrlRefundAmt", "환 불 금"}};
    for (const auto &p : pairs) {
        SCOPED_TRACE(p.total);
        const QString name = QString::fromLatin1(p.total);
        // A caption's item name is its total's name with Caption appended.
        ASSERT_TRUE(drawn.contains(name) && drawn.contains(name + QStringLiteral("Caption")));
        const report::DrawnText &total = drawn[name];
        const report::DrawnText &caption = drawn[name + QStringLiteral("Caption")];
        EXPECT_EQ(caption.text, QString::fromUtf8(p.caption));
        EXPECT_EQ(caption.page, total.page);
        // Over it: the line right above, not below or on another line.
        EXPECT_LE(caption.inked.bottom(), total.inked.top() + 0.3);
        EXPECT_LT(total.inked.top() - caption.inked.bottom(), 3.0);
        // In its column and ending where the total ends, not shifted beside another.
        EXPECT_GE(caption.inked.left(), total.box.left() - 0.3);
        // The right ink edges of caption and total must lie within 0.5 of each other.
        EXPECT_NEAR(caption.inked.right(), total.inked.right(), 0.5);
    }
}

// Instantiates the parameterized tests above, as in the daily sheets.
NUVE_DB_TEST(CBS021Test);

} // namespace
