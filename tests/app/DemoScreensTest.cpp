// The demo database as a newcomer meets it: every list screen, opened from
// the menu and searched with what it offers on opening, shows rows.
#include "tests/app/AppFixture.h"

#include "app/Gallery.h"
#include "app/ScreenFit.h"
#include "common/Formats.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "server/Schema.h"
#include "tests/support/ScreenHelpers.h"
#include "weekend/CCS061.h"
#include "weekend/CCS063.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <map>

namespace
{

// List screens that stay empty on the demo by design, and why.
const std::map<QString, const char *> EmptyByDesign = {
    {QStringLiteral("CAS051"), "one member's bookings: asks for the member number"},
    {QStringLiteral("CDI010"), "one member's allowed days: asks for the member number"},
    {QStringLiteral("CDS010"), "one member's usage: asks for the member number"},
    {QStringLiteral("CDI060"), "one member's usage history: asks for the member number"},
    {QStringLiteral("CXI050"), "lists the package sheet the clerk opens"},
    {QStringLiteral("CXI150"), "lists the package sheet the clerk opens"},
    {QStringLiteral("CFS052"), "the lottery's losers: the screen has no list of its own"},
};

// What the search ran with: the filled edits and combos, by name.
QString searchFields(QWidget *screen)
{
    // Each entry reads objectName=value, so an edit named wedName holding "A" adds "wedName=A".
    // Unnamed, empty and hidden widgets are skipped, so the failure line shows only the criteria
    // the screen actually searched with.
    QStringList out;
    for (QLineEdit *e : screen->findChildren<QLineEdit *>())
        if (!e->objectName().isEmpty() && !e->text().isEmpty() && e->isVisible())
            out << e->objectName() + u'=' + e->text();
    // Combos are listed after the edits, each by its shown text and not by any code behind it.
    for (QComboBox *c : screen->findChildren<QComboBox *>())
        if (!c->objectName().isEmpty() && !c->currentText().isEmpty() && c->isVisible())
            out << c->objectName() + u'=' + c->currentText();
    return out.join(u' ');
}

} // namespace

class DemoScreensTest : public MainWindowTest
{
protected:
    // The fixture loads every seed the server schema names, so each screen searches the whole demo
    // data.
    QStringList seeds() const override { return server::seedNames(); }
};

TEST_P(DemoScreensTest, EveryListScreenFindsRowsAfterItsDefaultSearch)
{
    shared::UserName = QStringLiteral("데모사원");
    TfrmC0Main &w = mainWindow();
    w.ProgramCount = -1;
    w.move(0, 0);
    // The window gets a fixed size and is shown before any program opens, and the test waits until
    // it is exposed; searchFields relies on isVisible, which stays false for widgets of a window
    // that was never shown.
    w.resize(1600, 1000);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QStringList empty, stale;
    // Programs are visited one at a time, and each tab is closed before the next program opens.
    // Registered ids that have no screen are skipped.
    for (const QString &id : registeredProgramIds()) {
        if (!hasScreen(id)) continue;
        // The prompter is cleared for each program, so an "empty" entry carries only the messages
        // of its own screen.
        m_prompter.clear();
        if (!w.OpenProgram(id, id)) {
            ADD_FAILURE() << id.toStdString() << " did not open";
            continue;
        }
        QWidget *screen = w.tabScreen(w.pgcTabs->currentIndex());
        screenfit::settle(&w);
        // A screen without any grid is opened and closed but never judged.
        if (!screen->findChildren<widgets::Grid *>().isEmpty()) {
            searchWhenEmpty(screen);
            const bool hasRows = gridRowsShown(screen) > 0;
            // The exemption works both ways: an exempt screen that stays empty passes, and an
            // exempt screen that now shows rows is reported as stale, so the list cannot go on
            // hiding screens that work.
            const bool exempt = EmptyByDesign.count(id) > 0;
            if (!hasRows && !exempt)
                empty << id + QStringLiteral(" [") + searchFields(screen) + QStringLiteral("] ") +
                             m_prompter.texts().join(QStringLiteral(" / "));
            if (hasRows && exempt) stale << id;
        }
        // Deferred deletes are flushed after the close, so the next screen's findChildren calls
        // never see widgets left over from this one.
        w.closeProgramTab(id);
        flushDeletes();
    }
    // Every failing screen is collected and reported once at the end, rather than the test
    // stopping at the first.
    EXPECT_TRUE(empty.isEmpty()) << "empty after their search:\n  " << empty.join(u"\n  ").toStdString();
    EXPECT_TRUE(stale.isEmpty()) << "listed as empty by design but show rows: " << stale.join(u' ').toStdString();
}

// The golf visitors of the month ahead, by member class: every visit the
// total counts has its class, so the class columns add up to it.
TEST_P(DemoScreensTest, TheVisitorsByClassNameTheClassOfEveryVisit)
{
    TfrmCCS061 screen;
    screen.resize(1500, 700);
    ASSERT_TRUE(showActive(&screen));
    screen.bbtSearch->click();
    widgets::Grid *g = screen.rgrGrid;
    // The last row is the totals row, so a grid of 5 rows has its total at index 4. The assert
    // requires at least one visit row above it.
    const int total = g->rowCount() - 1;
    ASSERT_GE(total, 1);
    ASSERT_EQ(g->text(total, QStringLiteral("USE_DATE")), QStringLiteral("계"));
    const auto count = [&](const char *field) {
        // The cells are formatted with thousands separators, so "1,234" becomes 1234 once the
        // commas are removed.
        return g->text(total, QString::fromLatin1(field)).remove(u',').toInt();
    };
    int classes = 0;
    for (const char *field :
         {"C_MEMBER", "C_WEEKDAY", "C_PROXY", "C_PROMO", "C_PROTOCOL", "C_GENERAL", "C_PROSPECT", "C_PGA", "C_COMP"})
        classes += count(field);
    EXPECT_GT(count("C_TOTAL"), 0);
    EXPECT_GT(count("C_MEMBER"), 0);
    // If C_MEMBER is 10 and C_GENERAL is 5 and every other class is 0, C_TOTAL must read 15.
    EXPECT_EQ(classes, count("C_TOTAL"));
}

// The weekend applications' channel "03" is the one the statistics count
// under FAX: the channel named FAX on the applications is counted there.
TEST_P(DemoScreensTest, TheApplicationsStatisticsCountUnderFaxTheChannelNamedFax)
{
    const QString today = db().serverToday();
    // The window runs 400 days on either side of the server's date, not the local clock, so it
    // reaches every demo application.
    const QString from = AddDaysToDate(today, -400), to = AddDaysToDate(today, 400);
    // The count joins each detail row to its master, then maps the master's RSV_WAY through code
    // group C0017 and keeps the rows whose name is FAX. It counts only details that have a
    // non-blank COME_TIME and a COME_DATE inside the window.
    db::Query wishes(db(), QStringLiteral("SELECT COUNT(*) AS N FROM CC032DT G JOIN CC030MS M ON M.WAIT_DATE = "
                                          "G.WAIT_DATE AND M.WAIT_SEQ = G.WAIT_SEQ JOIN ZX010MS Z ON Z.HEAD = "
                                          "'C0017' AND Z.DETAIL = M.RSV_WAY WHERE Z.DETAIL_NAME = 'FAX' AND "
                                          "G.COME_TIME > ' ' AND G.COME_DATE BETWEEN :F AND :T"));
    wishes.setParam(QStringLiteral("F"), from);
    wishes.setParam(QStringLiteral("T"), to);
    wishes.open();
    const int named = int(wishes.asInt(QStringLiteral("N")));
    wishes.close();
    TfrmCCS063 screen;
    screen.resize(1500, 700);
    ASSERT_TRUE(showActive(&screen));
    screen.wmeFrom->setText(from);
    screen.wmeTo->setText(to);
    screen.bbtSearch->click();
    int counted = 0;
    // The screen splits the FAX column in two, A1_FAX and A2_FAX, and both are added up over every
    // grid row.
    for (int r = 0; r < screen.rgrGrid->rowCount(); ++r)
        counted += screen.rgrGrid->text(r, QStringLiteral("A1_FAX")).remove(u',').toInt() +
                   screen.rgrGrid->text(r, QStringLiteral("A2_FAX")).remove(u',').toInt();
    // This check keeps a 0 == 0 match from passing when neither side found anything.
    EXPECT_GT(counted, 0);
    EXPECT_EQ(counted, named);
}

NUVE_DB_TEST(DemoScreensTest);
