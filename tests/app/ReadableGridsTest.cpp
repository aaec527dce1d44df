#include "app/Gallery.h"
#include "app/Registry.h"
#include "app/Startup.h"
#include "framework/lookups/CAH006.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Scale.h"
#include "tests/support/Prompter.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QStyle>
#include <QTemporaryDir>

namespace
{

// The program's interface font and width scale for the life of the object.
class InterfaceLook
{
public:
    InterfaceLook() : m_font(QApplication::font()), m_scale(widgets::widthScale())
    {
        const QFont font = interfaceFont();
        QApplication::setFont(font);
        widgets::setWidthScale(widgets::widthScaleFor(font));
    }
    ~InterfaceLook()
    {
        QApplication::setFont(m_font);
        widgets::setWidthScale(m_scale);
    }

private:
    QFont m_font;
    widgets::WidthScale m_scale;
};

// Texts of a grid that its column shows cut: titles, then cells, as "FIELD: text".
QStringList cutTexts(const widgets::Grid &grid, const QStringList &freeText)
{
    const int styleMargin = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    const int margin = grid.cellTextMargin() > 0 ? grid.cellTextMargin() : styleMargin;
    QStringList cut;
    for (int c : grid.visibleColumnsInOrder()) {
        const QString field = grid.column(c).fieldName;
        if (grid.horizontalHeader()->sectionSizeHint(c) > grid.columnWidth(c))
            cut << field + QStringLiteral(": ") + grid.column(c).title;
        if (freeText.contains(field)) continue;
        for (int r = 0; r < grid.rowCount(); ++r) {
            const QString text = grid.displayText(r, c);
            if (grid.fontMetrics().horizontalAdvance(text) + margin > grid.columnWidth(c))
                cut << field + QStringLiteral(": ") + text;
        }
    }
    return cut;
}

} // namespace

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
    InterfaceLook look;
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
    InterfaceLook look;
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
    InterfaceLook look;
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
