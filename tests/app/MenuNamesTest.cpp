#include "tests/app/AppFixture.h"

#include "app/HiddenForms.h"
#include "framework/bases/ZZI000.h"

#include "platform/db/Query.h"

#include <QSet>

#include <memory>

// The seeded menu names each screen as the screen names itself, so that the
// menu item, the tab it opens and the screen's title agree.
class MenuNamesTest : public MainWindowTest
{
protected:
    struct Entry {
        QString menuId, programId, name;
    };

    // Every entry the main window can show (shown menus, shown programs), in menu order.
    std::vector<Entry> seededEntries()
    {
        db::Query q(db(), QStringLiteral("SELECT P.MENU_ID, P.PROGRAM_ID, P.PROGRAM_NAME\n"
                                         "  FROM ZA040MS M, ZA050MS P\n"
                                         " WHERE M.PROJECT_ID = :P0 AND M.DISPLAY_SEQ > 0\n"
                                         "   AND P.PROJECT_ID = M.PROJECT_ID AND P.MENU_ID = M.MENU_ID\n"
                                         "   AND P.DISPLAY_SEQ > 0\n"
                                         " ORDER BY M.DISPLAY_SEQ, P.DISPLAY_SEQ"));
        q.setParam(QStringLiteral("P0"), QStringLiteral("NUVE_C"));
        std::vector<Entry> out;
        for (q.open(); !q.eof(); q.next())
            out.push_back({q.asString(QStringLiteral("MENU_ID")), q.asString(QStringLiteral("PROGRAM_ID")),
                           q.asString(QStringLiteral("PROGRAM_NAME"))});
        q.close();
        return out;
    }
};

TEST_P(MenuNamesTest, EveryRegisteredProgramHasOneEntryWithANameOfItsOwn)
{
    QHash<QString, QStringList> menusOfProgram;
    QHash<QString, QStringList> programsOfName;
    for (const Entry &e : seededEntries()) {
        menusOfProgram[e.programId] << e.menuId;
        programsOfName[e.name] << e.programId;
        EXPECT_TRUE(isRegisteredProgramId(e.programId)) << e.programId.toStdString() << " opens nothing";
        EXPECT_FALSE(e.name.trimmed().isEmpty()) << e.programId.toStdString();
        // The tab drops an accelerator the screen's title cannot carry.
        EXPECT_FALSE(e.name.contains(QStringLiteral("(&"))) << e.programId.toStdString();
    }
    for (const QString &id : registeredProgramIds())
        EXPECT_EQ(menusOfProgram.value(id).size(), 1)
            << id.toStdString() << " in menus " << menusOfProgram.value(id).join(u',').toStdString();
    for (auto it = programsOfName.cbegin(); it != programsOfName.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1) << "one name for " << it.value().join(u',').toStdString();
}

TEST_P(MenuNamesTest, EachRegisteredScreenIsTitledWithItsMenuEntrysName)
{
    registerAllScreens();
    QStringList checked;
    for (const Entry &e : seededEntries()) {
        if (!hasScreen(e.programId)) continue;
        std::unique_ptr<QWidget> screen(createScreen(e.programId));
        ASSERT_NE(screen, nullptr) << e.programId.toStdString();
        EXPECT_EQ(screen->windowTitle().toStdString(), e.name.toStdString()) << e.programId.toStdString();
        // The status bar, exports and notices name the screen by its program id.
        if (const auto *base = qobject_cast<TfrmZZI000 *>(screen.get())) {
            EXPECT_EQ(base->programId(), e.programId);
        }
        checked << e.programId;
    }
    EXPECT_TRUE(checked.contains(QStringLiteral("SRI070"))) << checked.join(u',').toStdString();
}

// The start-up's hidden forms that exist so far are made, hidden, by their class names.
TEST_P(MenuNamesTest, TheHiddenFormsBuiltSoFarAreCreatedAtStartUp)
{
    registerAllScreens();
    const HiddenForms forms = createHiddenForms();
    QStringList made;
    for (const auto &form : forms) {
        EXPECT_FALSE(form->isVisible());
        made << QString::fromLatin1(form->metaObject()->className());
    }
    for (const char *name : {"TfrmCAH012", "TfrmCAH021", "TfrmCAH042", "TfrmCBH010", "TfrmCBI012", "TfrmCAS010",
                             "TfrmCAS028", "TfrmCGI010"})
        EXPECT_TRUE(made.contains(QString::fromLatin1(name))) << name << " in " << made.join(u',').toStdString();
}

NUVE_DB_TEST(MenuNamesTest);
