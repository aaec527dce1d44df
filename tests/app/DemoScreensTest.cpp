// The demo database as a newcomer meets it: every list screen, opened from
// the menu and searched with what it offers on opening, shows rows.
#include "tests/app/AppFixture.h"

#include "app/Gallery.h"
#include "app/ScreenFit.h"
#include "platform/widgets/Grid.h"
#include "server/Schema.h"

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
    QStringList out;
    for (QLineEdit *e : screen->findChildren<QLineEdit *>())
        if (!e->objectName().isEmpty() && !e->text().isEmpty() && e->isVisible())
            out << e->objectName() + u'=' + e->text();
    for (QComboBox *c : screen->findChildren<QComboBox *>())
        if (!c->objectName().isEmpty() && !c->currentText().isEmpty() && c->isVisible())
            out << c->objectName() + u'=' + c->currentText();
    return out.join(u' ');
}

} // namespace

class DemoScreensTest : public MainWindowTest
{
protected:
    QStringList seeds() const override { return server::seedNames(); }
};

TEST_P(DemoScreensTest, EveryListScreenFindsRowsAfterItsDefaultSearch)
{
    shared::UserName = QStringLiteral("데모사원");
    TfrmC0Main &w = mainWindow();
    w.ProgramCount = -1;
    w.move(0, 0);
    w.resize(1600, 1000);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QStringList empty, stale;
    for (const QString &id : registeredProgramIds()) {
        if (!hasScreen(id)) continue;
        m_prompter.clear();
        if (!w.OpenProgram(id, id)) {
            ADD_FAILURE() << id.toStdString() << " did not open";
            continue;
        }
        QWidget *screen = w.tabScreen(w.pgcTabs->currentIndex());
        screenfit::settle(&w);
        if (!screen->findChildren<widgets::Grid *>().isEmpty()) {
            searchWhenEmpty(screen);
            const bool hasRows = gridRowsShown(screen) > 0;
            const bool exempt = EmptyByDesign.count(id) > 0;
            if (!hasRows && !exempt)
                empty << id + QStringLiteral(" [") + searchFields(screen) + QStringLiteral("] ") +
                             m_prompter.texts().join(QStringLiteral(" / "));
            if (hasRows && exempt) stale << id;
        }
        w.closeProgramTab(id);
        flushDeletes();
    }
    EXPECT_TRUE(empty.isEmpty()) << "empty after their search:\n  " << empty.join(u"\n  ").toStdString();
    EXPECT_TRUE(stale.isEmpty()) << "listed as empty by design but show rows: " << stale.join(u' ').toStdString();
}

NUVE_DB_TEST(DemoScreensTest);
