/*
 * Checks the single progress window that ShowProgressBox shows, retexts and deletes, and that
 * CurrentProgressBox returns. The fixture hides the window around each test, so every test starts
 * with CurrentProgressBox null. QPointer tells a deleted window from a merely hidden one. Further
 * tests check where the window is centred, that ProgressScope hides it on both a normal and a
 * thrown exit, and that the label's own frame drawing matches a style-sheet border pixel for
 * pixel.
 */
#include "common/Progress.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

// Finds the label by its object name and returns an empty string when no window or label exists,
// so tests can compare the text without null checks.
QString shownText()
{
    TfrmCAH998 *box = CurrentProgressBox();
    if (!box) return QString();
    auto *label = box->findChild<QLabel *>(QStringLiteral("wlbProgress"));
    return label ? label->text() : QString();
}

// Every test starts and ends with no window shown.
class ProgressBox : public ::testing::Test
{
protected:
    // Passing false is the hide call, and its text is ignored then.
    void SetUp() override { ShowProgressBox(QString(), false); }
    void TearDown() override { ShowProgressBox(QString(), false); }
};

} // namespace

// The text must already be on a visible label right after the call, with no event loop run. The
// window must be a parentless, non-modal top-level window without close or min/max buttons.
TEST_F(ProgressBox, ShowPutsUpTheTextAtOnce)
{
    ShowProgressBox(QStringLiteral("예약 사항을 저장 중입니다..."), true);
    QPointer<TfrmCAH998> box = CurrentProgressBox();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(box->windowTitle(), u"메세지창");
    EXPECT_FALSE(box->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(box->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(box->parentWidget(), nullptr);
    EXPECT_TRUE(box->findChild<QFrame *>(QStringLiteral("panProgress")));
    auto *label = box->findChild<QLabel *>(QStringLiteral("wlbProgress"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), u"예약 사항을 저장 중입니다...");
    EXPECT_TRUE(label->isVisible());
}

TEST_F(ProgressBox, HideFreesTheWindowAndANewShowMakesAFreshOne)
{
    ShowProgressBox(QStringLiteral("카드 승인을 요청 중입니다..."), true);
    QPointer<TfrmCAH998> first = CurrentProgressBox();
    ASSERT_TRUE(first);

    ShowProgressBox(QStringLiteral("ignored"), false);
    EXPECT_TRUE(first.isNull()); // deleted, not merely hidden
    EXPECT_EQ(CurrentProgressBox(), nullptr);

    ShowProgressBox(QString(), false); // again, with nothing shown
    EXPECT_EQ(CurrentProgressBox(), nullptr);

    ShowProgressBox(QStringLiteral("조회 중입니다..."), true);
    ASSERT_TRUE(CurrentProgressBox());
    EXPECT_TRUE(CurrentProgressBox()->isVisible());
    EXPECT_EQ(shownText(), u"조회 중입니다...");
}

// Counting top-level widgets before and after catches a hide that creates a window and leaves it
// hidden.
TEST_F(ProgressBox, HideWithNothingShownDoesNothing)
{
    const int windows = int(QApplication::topLevelWidgets().size());
    ShowProgressBox(QStringLiteral("x"), false);
    EXPECT_EQ(CurrentProgressBox(), nullptr);
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), windows);
}

// A show while a window is shown reuses it: the pointer stays the same, the text is replaced and
// no top-level widget is added.
TEST_F(ProgressBox, ASecondShowRetextsTheShownWindow)
{
    ShowProgressBox(QStringLiteral("first"), true);
    QPointer<TfrmCAH998> box = CurrentProgressBox();
    const int windows = int(QApplication::topLevelWidgets().size());
    ShowProgressBox(QStringLiteral("second"), true);
    EXPECT_EQ(CurrentProgressBox(), box.data());
    EXPECT_EQ(shownText(), u"second");
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), windows);
    ShowProgressBox(QString(), false);
    EXPECT_TRUE(box.isNull());
}

// The box's frame centre must lie within a Manhattan distance of 4 pixels of the active window's
// centre; an offset of (2, -2) has length 4 and passes.
TEST_F(ProgressBox, CentredOverTheActiveWindow)
{
    QWidget main;
    main.setGeometry(100, 80, 900, 700);
    main.show();
    main.activateWindow();
    QApplication::setActiveWindow(&main);
    ASSERT_EQ(QApplication::activeWindow(), &main);

    ShowProgressBox(QStringLiteral("centred"), true);
    TfrmCAH998 *box = CurrentProgressBox();
    ASSERT_TRUE(box);
    const QPoint offset = box->frameGeometry().center() - main.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
}

// The popup's centre, about (750, 600), is far from the main window's, about (550, 430). Centring
// on the active popup instead of the QMainWindow would therefore fail the 4-pixel check.
TEST_F(ProgressBox, CentredOverTheMainWindowWhileAPopupIsActive)
{
    QMainWindow main;
    main.setGeometry(100, 80, 900, 700);
    main.show();
    QWidget popup;
    popup.setGeometry(600, 500, 300, 200);
    popup.show();
    popup.activateWindow();
    QApplication::setActiveWindow(&popup);
    ASSERT_EQ(QApplication::activeWindow(), &popup);

    ShowProgressBox(QStringLiteral("centred"), true);
    TfrmCAH998 *box = CurrentProgressBox();
    ASSERT_TRUE(box);
    const QPoint offset = box->frameGeometry().center() - main.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
}

// The first block leaves by reaching its end and the second by a thrown exception; both times the
// window must be deleted, not only hidden.
TEST_F(ProgressBox, ScopeHidesOnEveryWayOut)
{
    QPointer<TfrmCAH998> box;
    {
        ProgressScope progress(QStringLiteral("저장 중"));
        box = CurrentProgressBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(shownText(), u"저장 중");
    }
    EXPECT_TRUE(box.isNull());
    EXPECT_EQ(CurrentProgressBox(), nullptr);

    EXPECT_THROW(
        {
            ProgressScope progress(QStringLiteral("실패할 작업"));
            box = CurrentProgressBox();
            throw std::runtime_error("database down");
        },
        std::runtime_error);
    EXPECT_TRUE(box.isNull());
    EXPECT_EQ(CurrentProgressBox(), nullptr);
}

// The box's label draws its own frame; it must look as a 2px highlight
// border with 8px padding drawn by a style sheet would.
TEST_F(ProgressBox, LabelLooksAsAStyledBorder)
{
    ShowProgressBox(QStringLiteral("회원 기본 내역을 조회 중입니다..."), true);
    TfrmCAH998 *box = CurrentProgressBox();
    ASSERT_TRUE(box);
    QLabel *painted = box->wlbProgress;

    // The reference label sits in a parentless holder with the painted label's palette, minimum
    // size and size, so only the way the border is drawn can differ.
    QWidget holder;
    holder.setPalette(painted->palette());
    auto *styled = new QLabel(painted->text(), &holder);
    styled->setObjectName(QStringLiteral("wlbProgress"));
    styled->setAlignment(Qt::AlignCenter);
    styled->setMinimumSize(painted->minimumSize());
    styled->setStyleSheet(QStringLiteral("QLabel#wlbProgress { border: 2px solid palette(highlight); padding: 8px; }"));
    styled->resize(painted->size());
    holder.resize(painted->size());
    holder.show();
    QCoreApplication::processEvents();

    // Equal size hints and contents rects show that the painted label reserves 10 pixels on each
    // side, the 2px border plus 8px padding, just as the style sheet does.
    EXPECT_EQ(styled->sizeHint(), painted->sizeHint());
    EXPECT_EQ(styled->contentsRect(), painted->contentsRect());
    // Both grabs are converted to RGB32 so the pixel compare does not depend on the images'
    // original formats.
    const QImage want = styled->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage got = painted->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(want.size(), got.size());
    int differing = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (want.pixel(x, y) != got.pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
    // The border really is there, in the highlight colour.
    EXPECT_EQ(QColor(got.pixel(0, 0)), painted->palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(QColor(got.pixel(got.width() - 1, got.height() - 1)),
              painted->palette().color(QPalette::Active, QPalette::Highlight));
}
