#include "app/Gallery.h"
#include "app/Registry.h"
#include "app/Startup.h"
#include "framework/lookups/CAH006.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/Prompter.h"
#include "tests/support/ReadableGrid.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTemporaryDir>

class ReadableGridsTest : public DbTest
{
protected:
    QStringList seeds() const override { return {QStringLiteral("framework"), QStringLiteral("members")}; }
    ScriptedPrompter prompter;
};

// The member popup after a search by name, in the program's own font: no
// member number or title is cut (addresses are free text, cut by design).
TEST_P(ReadableGridsTest, MemberPopupShowsEveryNumberAndTitleWhole)
{
    InterfaceLook look(interfaceFont());
    TfrmCAH006 popup;
    popup.Kind = TfrmCAH006::KindMember;
    popup.wedMember->setText(QStringLiteral("김"));
    popup.show();
    QApplication::processEvents();
    ASSERT_GT(popup.rgrGrid->rowCount(), 1) << prompter.texts().join(u'\n').toStdString();
    const QStringList cut = cutTexts(*popup.rgrGrid, {QStringLiteral("ADDRESS")});
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

// The screen review draws what the user sees: the popup's picture holds the
// whole grid, however many columns it has.
TEST_P(ReadableGridsTest, GalleryDrawsAPopupWithEveryColumnInView)
{
    InterfaceLook look(interfaceFont());
    QTemporaryDir dir;
    TfrmCAH006 popup;
    popup.wedMember->setText(QStringLiteral("김"));
    const QString png = dir.filePath(QStringLiteral("CAH006.png"));
    ASSERT_EQ(renderWidget(&popup, png), QString());
    const QImage picture(png);
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(popup.rgrGrid->viewport()->width(), popup.rgrGrid->horizontalHeader()->length());
    EXPECT_GE(picture.width(), popup.width());
    EXPECT_GT(popup.rgrGrid->rowCount(), 1);
}

// Every registered screen and gallery popup gets its picture; none is
// skipped for an error.
TEST_P(ReadableGridsTest, GalleryDrawsEveryRegisteredScreenAndPopup)
{
    InterfaceLook look(interfaceFont());
    registerAllScreens();
    registerAllGalleryPopups();
    QStringList expected;
    for (const QString &id : registeredProgramIds()) {
        if (!hasScreen(id)) continue;
        expected << id;
        // The entry screen's golf page with its tee sheet is a picture of its own.
        if (id == QLatin1String("CAI010")) expected << QStringLiteral("CAI010-golf");
    }
    for (const GalleryPopup &p : galleryPopups())
        expected << p.name;
    ASSERT_TRUE(expected.contains(QStringLiteral("TfrmCAH006")));
    QTemporaryDir dir;
    EXPECT_EQ(renderGallery(dir.path()), expected);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")).filter(QStringLiteral(": ")), QStringList())
        << "a screen or popup failed";
    for (const QString &name : expected)
        EXPECT_FALSE(QImage(dir.filePath(name + QStringLiteral(".png"))).isNull()) << name.toStdString();
}

NUVE_DB_TEST(ReadableGridsTest);
