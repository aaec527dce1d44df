#include "tests/app/AppFixture.h"

#include "app/Gallery.h"
#include "app/ScreenFit.h"
#include "app/Startup.h"
#include "platform/widgets/Scale.h"
#include "server/Schema.h"

#include "platform/widgets/Grid.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

namespace
{

// Widgets that would look unlike every other screen's: a style of their own
// (a grid's, which only colours its lines, aside) or a style sheet that does
// more than colour a text.
QStringList ownLooks(QWidget *screen)
{
    static const QRegularExpression colourOnly(QStringLiteral(R"(^\s*color\s*:\s*[#\w]+\s*;?\s*$)"));
    QStringList out;
    for (QWidget *w : screen->findChildren<QWidget *>()) {
        const QString name =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (!w->styleSheet().isEmpty() && !colourOnly.match(w->styleSheet()).hasMatch())
            out << name + QStringLiteral(" has a style sheet of its own");
        bool inGrid = false;
        for (QWidget *p = w; p && p != screen && !inGrid; p = p->parentWidget())
            inGrid = qobject_cast<widgets::Grid *>(p) != nullptr;
        if (!inGrid && w->styleSheet().isEmpty() && w->style() != QApplication::style())
            out << name + QStringLiteral(" has a style of its own");
    }
    return out;
}

} // namespace

// Every registered screen, opened as a clerk opens it: a tab of the real main
// window, in the program's own font and style, at the sizes of the resort's
// displays. Run offscreen and, by the xcb test of this folder, on an X server.
class ScreensFitTest : public ScreensWindowTest
{
protected:
    void SetUp() override
    {
        ScreensWindowTest::SetUp();
        m_font = QApplication::font();
        m_scale = widgets::widthScale();
        m_style = QApplication::style()->name();
        m_look = applyApplicationLook();
        m_lookFont = QApplication::font();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        if (m_look.valid()) m_look.wait();
        QApplication::setFont(m_font);
        widgets::setWidthScale(m_scale);
        QApplication::setStyle(m_style);
    }
    void everyScreenFits(QSize size, double fontScale, bool cutsOnly);
    // The window shown at the size, in the program's font times fontScale;
    // the look's name for the failures.
    QString showAt(TfrmC0Main &w, QSize size, double fontScale);

private:
    QFont m_font, m_lookFont; // before the program's look, and its own
    widgets::WidthScale m_scale;
    QString m_style;
    std::future<void> m_look;
};

QString ScreensFitTest::showAt(TfrmC0Main &w, QSize size, double fontScale)
{
    w.ProgramCount = -1;
    w.move(0, 0);
    w.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    QFont font = m_lookFont;
    font.setPointSizeF(font.pointSizeF() * fontScale);
    QApplication::setFont(font);
    widgets::setWidthScale(widgets::widthScaleFor(font));
    w.resize(size);
    screenfit::settle(&w);
    return QStringLiteral("%1×%2 (%3, %4 pt)")
        .arg(size.width())
        .arg(size.height())
        .arg(QGuiApplication::platformName())
        .arg(font.pointSizeF());
}

// Each screen fills its tab and no more, shows every button of its bar
// inside the window, and once laid out stays still: no resize or layout pass
// follows. Nothing of its first state is cut: no shown grid title, combo text
// or edit value, no widget outside its own area. Both sizes of the resort's
// displays in the program's font, and the larger one again in a font
// a quarter larger (as a platform with a larger default font draws them). A
// failure names the screen, the window size, the font and what is out of place.
// One test a look, so that none takes minutes on a busy machine.
void ScreensFitTest::everyScreenFits(QSize size, double fontScale, bool cutsOnly)
{
    TfrmC0Main &w = mainWindow();
    QStringList ids;
    for (const QString &id : registeredProgramIds())
        if (hasScreen(id)) ids << id;
    ASSERT_FALSE(ids.isEmpty());

    const QString where = showAt(w, size, fontScale);
    // The window keeps the size it was given: no screen may hold it wider.
    EXPECT_EQ(w.size(), size) << where.toStdString();
    for (const QString &id : ids) {
        m_prompter.clear();
        const bool opened = w.OpenProgram(id, id);
        const int tab = w.pgcTabs->currentIndex();
        if (!opened || w.tabProgramId(tab) != id) {
            ADD_FAILURE() << id.toStdString() << " at " << where.toStdString()
                          << " did not open: " << m_prompter.texts().join(u'\n').toStdString();
            continue;
        }
        QWidget *screen = w.tabScreen(tab);
        QWidget *page = w.pgcTabs->widget(tab);
        const bool quiet = screenfit::settle(&w);
        QStringList faults = screenfit::cuts(screen);
        if (!cutsOnly) {
            faults += screenfit::misfits(screen, page) + ownLooks(screen);
            const QStringList moves = screenfit::movesWithin(&w, 150);
            if (!quiet) faults << QStringLiteral("it was still being laid out after 4 s");
            if (!moves.isEmpty()) faults << QStringLiteral("after it settled: ") + moves.join(QStringLiteral(", "));
        }
        if (w.size() != size) faults << QStringLiteral("the window grew to %1×%2").arg(w.width()).arg(w.height());
        EXPECT_TRUE(faults.isEmpty()) << id.toStdString() << " at " << where.toStdString() << ":\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
        w.closeProgramTab(id);
        flushDeletes();
        if (w.size() != size) w.resize(size);
    }
}

TEST_P(ScreensFitTest, EveryScreenFitsItsTabAndSettlesAt1280x800)
{
    everyScreenFits(QSize(1280, 800), 1.0, false);
}

TEST_P(ScreensFitTest, EveryScreenFitsItsTabAndSettlesAt1600x1000)
{
    everyScreenFits(QSize(1600, 1000), 1.0, false);
}

// In the larger font only what is cut counts: the layouts were made for the
// program's own font and may need more room than the tab has.
TEST_P(ScreensFitTest, NothingIsCutAt1600x1000InAFontAQuarterLarger)
{
    everyScreenFits(QSize(1600, 1000), 1.25, true);
}

// The member's reservation lists of the entry, hotel and golf, lie whole in
// view under the fields, with room for their first three rows: on a short
// display and in the larger font the fields scroll, the list stays.
TEST_P(ScreensFitTest, TheEntrysListsKeepTheirFirstRowsInView)
{
    const struct {
        QSize size;
        double fontScale;
    } looks[] = {{QSize(1280, 800), 1.0}, {QSize(1600, 1000), 1.0}, {QSize(1600, 1000), 1.25}};
    TfrmC0Main &w = mainWindow();
    for (const auto &look : looks) {
        const QString where = showAt(w, look.size, look.fontScale);
        ASSERT_TRUE(w.OpenProgram(QStringLiteral("CAI010"), QStringLiteral("CAI010")));
        QWidget *screen = w.tabScreen(w.pgcTabs->currentIndex());
        auto *pages = screen->findChild<QTabWidget *>(QStringLiteral("pgcMain"));
        ASSERT_NE(pages, nullptr);
        for (const auto &[page, list] : {std::pair{"tstHotel", "rgrPreRsv"}, {"tstGolf", "rgrPreRsvG"}}) {
            pages->setCurrentWidget(screen->findChild<QWidget *>(QString::fromLatin1(page)));
            screenfit::settle(&w);
            const auto *grid = screen->findChild<widgets::Grid *>(QString::fromLatin1(list));
            ASSERT_NE(grid, nullptr) << list;
            const QRect shown = grid->visibleRegion().boundingRect();
            const int rows = grid->verticalHeader()->defaultSectionSize();
            EXPECT_EQ(shown, grid->rect()) << list << " at " << where.toStdString() << ": " << shown.height() << " of "
                                           << grid->height() << " px in view";
            EXPECT_GE(grid->viewport()->visibleRegion().boundingRect().height(), 3 * rows)
                << list << " at " << where.toStdString() << ", rows of " << rows << " px";
        }
        w.closeProgramTab(QStringLiteral("CAI010"));
        flushDeletes();
    }
}

NUVE_DB_TEST(ScreensFitTest);

// The gallery's popups as their callers open them, on the demo's data so
// that their combos and grids hold what a clerk sees: in the program's font
// and in the larger one, no shown title, combo text or edit value is cut and
// nothing lies outside the popup or on its status bar.
class PopupsFitTest : public ScreensFitTest
{
protected:
    QStringList seeds() const override { return server::seedNames(); }
};

TEST_P(PopupsFitTest, EveryGalleryPopupShowsItsTitlesAndTextsWhole)
{
    registerAllGalleryPopups();
    ASSERT_FALSE(galleryPopups().empty());
    const QFont interface = QApplication::font();
    QFont larger = interface;
    larger.setPointSizeF(interface.pointSizeF() * 1.25);
    for (const QFont &font : {interface, larger}) {
        QApplication::setFont(font);
        widgets::setWidthScale(widgets::widthScaleFor(font));
        for (const GalleryPopup &p : galleryPopups()) {
            m_prompter.clear();
            std::unique_ptr<QWidget> popup(p.create());
            ASSERT_TRUE(popup) << p.name.toStdString();
            if (!p.searchControl.isEmpty())
                if (auto *control = popup->findChild<QWidget *>(p.searchControl))
                    control->setProperty("text", p.searchText);
            popup->show();
            screenfit::settle(popup.get());
            searchWhenEmpty(popup.get());
            screenfit::settle(popup.get());
            const QStringList faults = screenfit::cuts(popup.get());
            EXPECT_TRUE(faults.isEmpty()) << p.name.toStdString() << " at " << font.pointSizeF() << " pt:\n  "
                                          << faults.join(QStringLiteral("\n  ")).toStdString();
            popup.reset();
            flushDeletes();
        }
    }
}

NUVE_DB_TEST(PopupsFitTest);
