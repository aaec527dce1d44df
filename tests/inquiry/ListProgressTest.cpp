// A long search and a long export put up the progress window with a count,
// and take it down when done.
#include "common/Globals.h"
#include "common/Progress.h"
#include "inquiry/CAS010.h"
#include "platform/db/Database.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/ListFixture.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>

namespace
{

// Records the text of every progress window shown.
class ProgressWatch : public QObject
{
public:
    // Installing the filter on the application routes every object's Show event here. The
    // destructor removes it, so a watch scoped in a block stops recording at the block's end.
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<TfrmCAH998 *>(watched)) shown << box->wlbProgress->text();
        // Returning false lets the event reach the widget as usual.
        return false;
    }
};

class ListProgressTest : public DbTest
{
protected:
    QStringList seeds() const override { return {QStringLiteral("framework"), QStringLiteral("lookups")}; }
    void SetUp() override
    {
        DbTest::SetUp();
        shared::EmpNo = QStringLiteral("R1001");
        // All 600 inserts run in one transaction and are committed together.
        db::TransactionGuard tx(db());
        for (int i = 0; i < Rows; ++i)
            addReservation(db(), {.rsvNo = QStringLiteral("99%1").arg(i + 1, 8, 10, QChar(u'0'))});
        tx.commit();
    }
    void TearDown() override
    {
        // The test lowers the delay to 0, so this resets it to 1000 ms before the base teardown.
        LongWork::setDelayMs(1000);
        DbTest::TearDown();
    }

    static constexpr int Rows = 600;
    ScriptedPrompter prompter;
};

TEST_P(ListProgressTest, LongSearchAndExportShowTheirCountAndCloseTheWindow)
{
    TfrmCAS010 list;
    ASSERT_TRUE(showActive(&list));
    list.wmeCheckDateFrom->setText(QStringLiteral("20240710"));
    list.wmeCheckDateTo->setText(QStringLiteral("20240710"));

    {
        // A quick search puts up nothing.
        ProgressWatch watch;
        press(&list, Qt::Key_F3);
        ASSERT_EQ(list.rgrGrid->rowCount(), Rows);
        EXPECT_TRUE(watch.shown.isEmpty());
    }

    // A delay of 0 lets the progress window appear during the search and the export below, unlike
    // the first search.
    LongWork::setDelayMs(0);
    {
        ProgressWatch watch;
        ASSERT_TRUE(showActive(&list));
        press(&list, Qt::Key_F3);
        ASSERT_EQ(list.rgrGrid->rowCount(), Rows);
        ASSERT_EQ(watch.shown.size(), 1);
        EXPECT_EQ(watch.shown[0], QStringLiteral("자료를 조회 중 입니다...\n128건"));
        EXPECT_EQ(CurrentProgressBox(), nullptr);
    }
    {
        // The question to open the file comes once the window is gone.
        struct Asking : ScriptedPrompter {
            QStringList windowAtQuestion;
            bool yesNo(const QString &text) override
            {
                // Records the window's text if one is current when the question comes, else an
                // empty string. Expecting one empty entry proves the window closed first.
                windowAtQuestion << (CurrentProgressBox() ? CurrentProgressBox()->wlbProgress->text() : QString());
                return ScriptedPrompter::yesNo(text);
            }
        } asking;
        ProgressWatch watch;
        QTemporaryDir dir;
        // The scripted file name answers the save prompt, and it lands in a temporary directory.
        asking.fileNames = {dir.filePath(QStringLiteral("list.xls"))};
        list.bbtExcelClick();
        ASSERT_EQ(watch.shown.size(), 1);
        EXPECT_TRUE(watch.shown[0].startsWith(QStringLiteral("엑셀 파일로 저장 중입니다...\n0 / %1").arg(Rows)))
            << watch.shown[0].toStdString();
        EXPECT_EQ(asking.texts(QStringLiteral("question")),
                  QStringList{QStringLiteral("저장한 파일(list.xls)을 Excel로 불러올까요?")});
        EXPECT_EQ(asking.windowAtQuestion, QStringList{QString()});
        EXPECT_EQ(CurrentProgressBox(), nullptr);
    }
}

NUVE_DB_TEST(ListProgressTest);

} // namespace
