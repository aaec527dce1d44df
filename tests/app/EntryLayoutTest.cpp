#include "tests/app/AppFixture.h"

#include "app/ScreenFit.h"
#include "reservation/CAI010.h"
#include "tests/support/NamedControl.h"
#include "tests/support/ScreenHelpers.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace
{

// The entry as a tab of the clerk's window on the demo data.
class EntryLayoutTest : public MainWindowTest
{
protected:
    QStringList seeds() const override { return server::seedNames(); }
    void SetUp() override
    {
        MainWindowTest::SetUp();
        server::install();
    }
};

// A room owner's search shows the exclusive code and the room view of the
// Helvo hotel side by side: each caption and combo whole and clear of the others.
TEST_P(EntryLayoutTest, AnOwnersExclusiveCodeAndRoomViewEachStandWhole)
{
    TfrmC0Main &w = clerksWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(w.OpenProgram(QStringLiteral("CAI010"), QStringLiteral("CAI010")));
    auto *entry = qobject_cast<TfrmCAI010 *>(w.tabScreen(w.pgcTabs->currentIndex()));
    ASSERT_NE(entry, nullptr);
    entry->wedAccept->setText(QStringLiteral("0010013700"));
    ASSERT_TRUE(showActive(&w));
    press(entry, Qt::Key_F3);
    screenfit::settle(&w);
    ASSERT_EQ(entry->state.Member->MemberNo, QStringLiteral("0010013700"));

    const QWidget *parts[] = {captionOf(*entry, "wcbExclusiveCode"), named(*entry, "wcbExclusiveCode"),
                              captionOf(*entry, "wcbRoomView"), named(*entry, "wcbRoomView")};
    for (const QWidget *p : parts)
        ASSERT_TRUE(p->isVisibleTo(entry)) << p->objectName().toStdString();
    const auto area = [entry](const QWidget *p) { return QRect(p->mapTo(entry, QPoint(0, 0)), p->size()); };
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            EXPECT_FALSE(area(parts[i]).intersects(area(parts[j])))
                << parts[i]->objectName().toStdString() << " / " << parts[j]->objectName().toStdString();
    EXPECT_EQ(captionOf(*entry, "wcbExclusiveCode")->text() + u'/' + captionOf(*entry, "wcbRoomView")->text(),
              QStringLiteral("전용/전망"));
    const QStringList cut = screenfit::cuts(entry).filter(QRegularExpression(QStringLiteral("Exclusive|RoomView")));
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

NUVE_DB_TEST(EntryLayoutTest);

} // namespace
