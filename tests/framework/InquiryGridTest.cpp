/*
 * Tests the inquiry list base TfrmCZS010 through ListScreen, which puts back its own statement and
 * NAME parameter before each base search. SetUp fills T_RSV_LIST with four bookings, shows the
 * screen and scripts the modal sort dialog TfrmCZH001 through prompter.onModal. That script
 * records the dialog's state, checks the radio button held in choice, presses nextKey and returns
 * the dialog's result. sortBy sets pendingRadio and nextKey and then clicks a title. Tests that
 * sort wrap onModal so that pendingRadio becomes choice once the dialog exists. The tests then
 * check the order line the base appends, the sort marks, the column chooser, navigation, footers
 * and Excel export.
 */
#include "common/ExportXls.h"
#include "framework/bases/CZS010.h"
#include "framework/kit/Builders.h"
#include "framework/popups/CZH001.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridColumn.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in failure messages.
using framework::FormBuilder;
using framework::make;
using widgets::GridColumn;
using widgets::SortMark;

using namespace Qt::StringLiterals;

namespace
{

// A list screen as the subsystems write them: the statement and its
// parameter are set before the base's search; its last line is its own filter.
class ListScreen : public TfrmCZS010
{
public:
    ListScreen()
    {
        setObjectName(QStringLiteral("frmCAS997"));
        setWindowTitle(QStringLiteral("예약 목록"));
        // The edit is created on panSearch under the name "wedName", and FormBuilder gives it the
        // caption.
        wedName = make<widgets::Edit>(panSearch, "wedName");
        FormBuilder(searchFields).field(QStringLiteral("고객명"), wedName);
        // The columns carry only titles and alignment, no field names; the search binds them to
        // the query's fields in order.
        rgrGrid->setColumns({{.title = u"예약일자"_s},
                             {.title = u"고객명"_s},
                             {.title = u"객실수"_s, .alignment = Qt::AlignRight | Qt::AlignVCenter},
                             {.title = u"금액"_s, .alignment = Qt::AlignRight | Qt::AlignVCenter}});
        // The third argument ties wedGuest to GUEST_NAME; the navigation test expects it to show
        // the current row's guest.
        wedGuest = make<widgets::Edit>(panInfo2, "wedGuest", "GUEST_NAME");
        FormBuilder(panInfo2).field(QStringLiteral("고객"), wedGuest);
    }
    void bbtSearchClick() override
    {
        // The statement is reset before every search, so the order line from the previous search
        // is not carried over.
        qryQuery.setSql(sql);
        // The '%' suffix makes the search a prefix match: "김" matches two guests, and an empty
        // name becomes '%', which matches every row.
        qryQuery.setParam(QStringLiteral("NAME"), wedName->text() + u'%');
        TfrmCZS010::bbtSearchClick();
    }
    // The text after the last newline is the order line the base appends; it is empty after a
    // search with no sort.
    QString lastLine() const { return qryQuery.sql().section(u'\n', -1); }
    // Returns grid column 1, the guest names, whose order shows how the rows were sorted.
    QStringList column0() const { return gridColumn(*rgrGrid, 1); }

    // Public so that a test can swap in a failing statement; it must keep "LIKE :NAME" because the
    // search always binds NAME.
    QString sql = QStringLiteral("SELECT RSV_DATE, GUEST_NAME, ROOM_CNT, AMT\n"
                                 "FROM T_RSV_LIST\n"
                                 "WHERE GUEST_NAME LIKE :NAME");
    widgets::Edit *wedName;
    widgets::Edit *wedGuest;
};

class InquiryGridTest : public DbTest
{
protected:
    QStringList seeds() const override { return {}; } // the tests make their own table
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(QStringLiteral("CREATE TABLE T_RSV_LIST (RSV_DATE VARCHAR(8), GUEST_NAME VARCHAR(30), "
                                 "ROOM_CNT INTEGER, AMT NUMERIC(12,0))"));
        const QList<QVariantList> rows{
            {QStringLiteral("20240105"), QStringLiteral("김철수"), 2, 150000},
            {QStringLiteral("20240103"), QStringLiteral("이영희"), 1, 80000},
            {QStringLiteral("20240103"), QStringLiteral("박민수"), 3, 210000},
            {QStringLiteral("20240110"), QStringLiteral("김영수"), 1, 95000},
        };
        // One prepared statement is reused, with its four parameters rebound for each row.
        db::Query insert(db(), QStringLiteral("INSERT INTO T_RSV_LIST VALUES (:D, :N, :C, :A)"));
        for (const QVariantList &r : rows) {
            insert.setParam(QStringLiteral("D"), r[0]);
            insert.setParam(QStringLiteral("N"), r[1]);
            insert.setParam(QStringLiteral("C"), r[2]);
            insert.setParam(QStringLiteral("A"), r[3]);
            insert.execSql();
        }
        screen = new ListScreen;
        ASSERT_TRUE(showActive(screen));
        // The sort dialog answers as the test says, pressing its keys.
        prompter.onModal = [this](QDialog &d) {
            // The cast to a reference throws if any other kind of dialog goes modal, so an
            // unexpected dialog cannot pass unnoticed.
            auto &dialog = dynamic_cast<TfrmCZH001 &>(d);
            dialogs << Dialog{dialog.lblSort->text(), dialog.rdbNONE->isEnabled(), dialog.rdbASC->isChecked(),
                              dialog.rdbDESC->isChecked()};
            // choice is used once and then cleared, so a later dialog falls back to its own
            // default radio.
            if (choice) choice->setChecked(true);
            choice = nullptr;
            showActive(&d);
            press(&d, nextKey);
            // The key is reset to F10 (confirm), so an Escape set by one sortBy applies to that
            // dialog only.
            nextKey = Qt::Key_F10;
            showActive(screen);
            // The dialog's result after the key press is what the screen sees as the modal result.
            return d.result();
        };
    }
    void TearDown() override
    {
        delete screen;
        DbTest::TearDown();
    }

    // Clicks a column title and answers the dialog with one of its radio buttons.
    void sortBy(int col, QRadioButton *TfrmCZH001::*radio, Qt::Key key = Qt::Key_F10)
    {
        pendingRadio = radio;
        nextKey = key;
        clickTitle(col);
    }
    void clickTitle(int col)
    {
        QHeaderView *header = screen->rgrGrid->horizontalHeader();
        // The click lands in the middle of the section, 5 px above the header's bottom edge.
        const int x = header->sectionViewportPosition(col) + header->sectionSize(col) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() - 5));
    }

    // What a dialog showed when it opened: its sort text, whether "none" could be chosen, and
    // which direction was checked.
    struct Dialog {
        QString sortText;
        bool noneEnabled, asc, desc;
    };
    ScriptedPrompter prompter;
    ListScreen *screen = nullptr;
    QList<Dialog> dialogs;
    QRadioButton *choice = nullptr;
    QRadioButton *TfrmCZH001::*pendingRadio = nullptr;
    Qt::Key nextKey = Qt::Key_F10;
};

// Titles become clickable only after a search, which also fills FieldNames from the query and
// moves focus to the grid.
TEST_P(InquiryGridTest, SearchBindsColumnsAndKeepsTheScreensLastLine)
{
    EXPECT_FALSE(screen->rgrGrid->titlesClickable());
    screen->wedName->setText(QStringLiteral("김"));
    press(screen, Qt::Key_F3);
    // "WHERE ... LIKE :NAME" was the statement's own last line: it still filters.
    EXPECT_EQ(screen->rgrGrid->rowCount(), 2);
    EXPECT_EQ(screen->FieldNames, (QStringList{QStringLiteral("RSV_DATE"), QStringLiteral("GUEST_NAME"),
                                               QStringLiteral("ROOM_CNT"), QStringLiteral("AMT")}));
    EXPECT_EQ(screen->rgrGrid->column(2).fieldName, QStringLiteral("ROOM_CNT"));
    EXPECT_TRUE(screen->rgrGrid->titlesClickable());
    EXPECT_EQ(QApplication::focusWidget(), screen->rgrGrid);
    EXPECT_TRUE(screen->statusMessage().isEmpty());
}

// An empty result reports a status message, sends focus back to the name edit and leaves only
// "Cnt: " in the footer title.
TEST_P(InquiryGridTest, EmptyResultAndQueryErrorAreReported)
{
    screen->wedName->setText(QStringLiteral("없는이름"));
    press(screen, Qt::Key_F3);
    EXPECT_EQ(screen->statusMessage(), QStringLiteral("조회할 내용이 없습니다."));
    EXPECT_EQ(QApplication::focusWidget(), screen->wedName);
    EXPECT_EQ(screen->rgrGrid->footerTitle(), QStringLiteral("Cnt: "));

    // The table does not exist, so the search fails: one error prompt whose text begins with the
    // message and two carriage returns, and the dataset stays closed.
    screen->sql = QStringLiteral("SELECT RSV_DATE FROM T_NO_SUCH_TABLE\nWHERE RSV_DATE LIKE :NAME");
    press(screen, Qt::Key_F3);
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(
        prompter.texts(QStringLiteral("error")).first().startsWith(QStringLiteral("자료를 조회하지 못했습니다.\r\r")));
    EXPECT_FALSE(screen->cdsQuery->isActive());
}

TEST_P(InquiryGridTest, TwoSortColumnsGiveTheOrderByLine)
{
    press(screen, Qt::Key_F3);
    choice = nullptr;
    // Wraps the SetUp script so the radio named by sortBy is looked up on the dialog that is now
    // open.
    prompter.onModal = [this, inner = prompter.onModal](QDialog &d) {
        if (pendingRadio) choice = dynamic_cast<TfrmCZH001 &>(d).*pendingRadio;
        pendingRadio = nullptr;
        return inner(d);
    };
    sortBy(0, &TfrmCZH001::rdbASC);
    sortBy(2, &TfrmCZH001::rdbDESC);
    EXPECT_EQ(screen->lastLine(), QStringLiteral(" order by RSV_DATE Asc ,ROOM_CNT Desc "));
    // Ascending RSV_DATE puts the two bookings on 20240103 first, and descending ROOM_CNT orders
    // them 3 rooms (박민수) before 1 (이영희).
    EXPECT_EQ(screen->column0(), (QStringList{QStringLiteral("박민수"), QStringLiteral("이영희"),
                                              QStringLiteral("김철수"), QStringLiteral("김영수")}));
    EXPECT_EQ(screen->rgrGrid->sortMark(0), SortMark::Ascending);
    EXPECT_EQ(screen->rgrGrid->sortMark(2), SortMark::Descending);
    // An unsorted column offers no removal; a sorted one shows its direction.
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_FALSE(dialogs[0].noneEnabled);
    EXPECT_TRUE(dialogs[0].asc);

    // The first column turns descending: its field and title entries change in place.
    sortBy(0, &TfrmCZH001::rdbDESC);
    ASSERT_EQ(dialogs.size(), 3);
    // The dialog's text is built from the column titles and shows the whole current sort before
    // the change.
    EXPECT_EQ(dialogs[2].sortText, QStringLiteral("예약일자 Asc ,객실수 Desc "));
    EXPECT_TRUE(dialogs[2].noneEnabled);
    EXPECT_TRUE(dialogs[2].asc);
    EXPECT_EQ(screen->lastLine(), QStringLiteral(" order by RSV_DATE Desc ,ROOM_CNT Desc "));
    EXPECT_EQ(screen->SortTitles, (QStringList{QStringLiteral("예약일자 Desc "), QStringLiteral("객실수 Desc ")}));

    // Remove Sort drops both entries.
    sortBy(0, &TfrmCZH001::rdbNONE);
    EXPECT_EQ(screen->lastLine(), QStringLiteral(" order by ROOM_CNT Desc "));
    EXPECT_EQ(screen->SortColumns, QStringList{QStringLiteral("2")});
    EXPECT_EQ(screen->rgrGrid->sortMark(0), SortMark::None);

    // A new search drops every sort.
    press(screen, Qt::Key_F3);
    EXPECT_TRUE(screen->lastLine().isEmpty());
    EXPECT_TRUE(screen->SortFields.isEmpty());
    EXPECT_EQ(screen->rgrGrid->sortMark(2), SortMark::None);
}

// A list that orders its own rows keeps that order on the order line: a title
// sort replaces it (one ORDER BY, never two), and removing the sort gives it back.
TEST_P(InquiryGridTest, TitleSortReplacesTheListsOwnOrder)
{
    // The list's own order is used only while no title sort exists.
    screen->SetDefaultOrder(u" order by GUEST_NAME"_s);
    press(screen, Qt::Key_F3);
    const QStringList byName{u"김영수"_s, u"김철수"_s, u"박민수"_s, u"이영희"_s};
    EXPECT_EQ(screen->column0(), byName);
    EXPECT_EQ(screen->lastLine(), u" order by GUEST_NAME"_s);
    choice = nullptr;
    prompter.onModal = [this, inner = prompter.onModal](QDialog &d) {
        if (pendingRadio) choice = dynamic_cast<TfrmCZH001 &>(d).*pendingRadio;
        pendingRadio = nullptr;
        return inner(d);
    };
    sortBy(2, &TfrmCZH001::rdbDESC);
    EXPECT_EQ(screen->lastLine(), u" order by ROOM_CNT Desc "_s);
    // Exactly one "order by" remains in the whole statement, so the title sort took the default's
    // place instead of adding a second one.
    EXPECT_EQ(screen->qryQuery.sql().count(u"order by"_s, Qt::CaseInsensitive), 1);
    EXPECT_EQ(screen->column0().first(), u"박민수"_s);
    sortBy(2, &TfrmCZH001::rdbNONE);
    EXPECT_EQ(screen->lastLine(), u" order by GUEST_NAME"_s);
    EXPECT_EQ(screen->column0(), byName);
}

TEST_P(InquiryGridTest, FourthSortColumnIsRefused)
{
    press(screen, Qt::Key_F3);
    // No wrapper is installed here, so each dialog is confirmed with its default, Ascending.
    for (int col : {0, 1, 2})
        clickTitle(col);
    ASSERT_EQ(dialogs.size(), 3);
    // A fourth column is refused with an info prompt, before any dialog opens.
    clickTitle(3);
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("정렬선택은 3개까지 가능합니다.")});
    EXPECT_EQ(dialogs.size(), 3);
    EXPECT_EQ(screen->rgrGrid->sortMark(3), SortMark::None);
    EXPECT_EQ(screen->lastLine(), QStringLiteral(" order by RSV_DATE Asc ,GUEST_NAME Asc ,ROOM_CNT Asc "));
    // One of the three still opens the dialog.
    clickTitle(1);
    EXPECT_EQ(dialogs.size(), 4);
}

TEST_P(InquiryGridTest, CancelledDialogMarksWithoutRefetching)
{
    press(screen, Qt::Key_F3);
    const QStringList before = screen->column0();
    // Escape cancels the dialog, but the mark and SortFields are kept; no order line is written
    // and the rows stay as they were.
    sortBy(1, nullptr, Qt::Key_Escape);
    EXPECT_EQ(screen->rgrGrid->sortMark(1), SortMark::Ascending);
    EXPECT_EQ(screen->SortFields, QStringList{QStringLiteral("GUEST_NAME Asc ")});
    EXPECT_TRUE(screen->lastLine().isEmpty());
    EXPECT_EQ(screen->column0(), before);
    // The next confirmed change sorts by both.
    sortBy(2, nullptr);
    // The next confirmed change applies every recorded sort, including the one from the cancelled
    // dialog.
    EXPECT_EQ(screen->lastLine(), QStringLiteral(" order by GUEST_NAME Asc ,ROOM_CNT Asc "));
}

TEST_P(InquiryGridTest, ColumnChooserIsKeptAcrossSearches)
{
    // The chooser is built by the first search, so before it the menu has no items.
    EXPECT_TRUE(screen->popGrid->actions().isEmpty());
    press(screen, Qt::Key_F3);
    QList<QAction *> items = screen->popGrid->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[1]->text(), QStringLiteral("고객명"));
    EXPECT_TRUE(items[1]->isChecked());
    // Triggering an item toggles its column's visibility; the item's checked state mirrors whether
    // the column is shown.
    items[1]->trigger();
    EXPECT_FALSE(screen->rgrGrid->isColumnVisible(1));

    press(screen, Qt::Key_F3);
    items = screen->popGrid->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_FALSE(items[1]->isChecked());
    EXPECT_TRUE(items[2]->isChecked());
    EXPECT_FALSE(screen->rgrGrid->isColumnVisible(1));

    // The hidden column is not exported.
    QTemporaryDir dir;
    // The prompter supplies the file name "list" and answers the "open in Excel" question with
    // yes.
    prompter.fileNames.push_back(dir.filePath(QStringLiteral("list")));
    prompter.answers.push_back(true);
    press(screen, Qt::Key_F11, Qt::ControlModifier);
    QFile file(dir.filePath(QStringLiteral("list.xls")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Titles are looked for in the file's own text encoding; only the visible column's title is
    // written.
    EXPECT_TRUE(bytes.contains(xls::encodeText(QStringLiteral("객실수"))));
    EXPECT_FALSE(bytes.contains(xls::encodeText(QStringLiteral("고객명"))));
    EXPECT_EQ(prompter.texts(QStringLiteral("question")),
              QStringList{QStringLiteral("저장한 파일(list.xls)을 Excel로 불러올까요?")});
    EXPECT_EQ(prompter.shellOpened, QStringList{file.fileName()});

    // A grid with column groups keeps its menu shut.
    EXPECT_TRUE(screen->popGridPopup());
    GridColumn grouped = screen->rgrGrid->column(2);
    grouped.groupTitle = QStringLiteral("객실");
    screen->rgrGrid->gridModel()->setColumn(2, grouped);
    EXPECT_FALSE(screen->popGridPopup());

    // Items follow the grid's column order.
    screen->rgrGrid->horizontalHeader()->moveSection(3, 0);
    screen->rebuildColumnChooser();
    EXPECT_EQ(screen->popGrid->actions().first()->text(), QStringLiteral("금액"));
}

// The chooser is built again only when the columns changed; every change a
// clerk or a screen makes between two searches still reaches it.
TEST_P(InquiryGridTest, ColumnChooserFollowsColumnsChangedBetweenSearches)
{
    press(screen, Qt::Key_F3);
    QAction *first = screen->popGrid->actions().first();
    press(screen, Qt::Key_F3);
    // The same QAction pointer shows that an unchanged set of columns is not rebuilt.
    EXPECT_EQ(screen->popGrid->actions().first(), first);

    screen->rgrGrid->horizontalHeader()->moveSection(3, 0);
    press(screen, Qt::Key_F3);
    EXPECT_EQ(screen->popGrid->actions().first()->text(), QStringLiteral("금액"));

    // With 금액 moved to the front, the visual order is 금액, 예약일자, 고객명, 객실수. The renamed column 1 is
    // therefore item 2, and the hidden column 2 is item 3, unchecked.
    GridColumn renamed = screen->rgrGrid->column(1);
    renamed.title = QStringLiteral("투숙객");
    screen->rgrGrid->gridModel()->setColumn(1, renamed);
    screen->rgrGrid->setColumnVisible(2, false);
    press(screen, Qt::Key_F3);
    const QList<QAction *> items = screen->popGrid->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[2]->text(), QStringLiteral("투숙객"));
    EXPECT_FALSE(items[3]->isChecked());
}

TEST_P(InquiryGridTest, GridWithoutColumnsOfItsOwnGetsTheQueryFieldsAndTheirChooser)
{
    screen->rgrGrid->setColumns({});
    press(screen, Qt::Key_F3);
    ASSERT_EQ(screen->rgrGrid->columnCount(), 4);
    const QList<QAction *> items = screen->popGrid->actions();
    ASSERT_EQ(items.size(), 4);
    // Titles taken from the query are field names; the comparison is done in upper case, since the
    // driver may report them in any case.
    EXPECT_EQ(items[2]->text().toUpper(), QStringLiteral("ROOM_CNT"));
    items[2]->trigger();
    EXPECT_FALSE(screen->rgrGrid->isColumnVisible(2));
}

TEST_P(InquiryGridTest, NavigationFooterAndDetailPanelFollowTheCurrentRow)
{
    // Before the first search the buttons do nothing.
    screen->sbtLast->click();
    EXPECT_FALSE(screen->cdsQuery->isActive());

    screen->panInfo->show();
    press(screen, Qt::Key_F3);
    // The footer title shows the current row's number, starting at 1.
    EXPECT_EQ(screen->rgrGrid->footerTitle(), QStringLiteral("1"));
    EXPECT_EQ(screen->wedGuest->text(), QStringLiteral("김철수"));

    screen->sbtNext->click();
    EXPECT_EQ(screen->rgrGrid->currentRow(), 1);
    EXPECT_EQ(screen->wedGuest->text(), QStringLiteral("이영희"));
    EXPECT_EQ(screen->rgrGrid->footerTitle(), QStringLiteral("2"));

    screen->sbtLast->click();
    // On the last row the title changes to "Cnt: " and column 0's footer shows the row count, 4;
    // back on row 0 that footer is empty again.
    EXPECT_EQ(screen->rgrGrid->footerTitle(), QStringLiteral("Cnt: "));
    EXPECT_EQ(screen->rgrGrid->footerText(0), QStringLiteral("4"));

    screen->rgrGrid->setCurrentRow(0);
    // recNo counts from 1, so grid row 0 is record 1.
    EXPECT_EQ(screen->cdsQuery->recNo(), 1);
    EXPECT_EQ(screen->rgrGrid->footerText(0), QString());

    // Enter walks the cells of the row, then on to the next row.
    screen->rgrGrid->setFocus();
    // Return moves from column 2 to column 3; from the last column it moves on to column 0 of the
    // next row and updates the detail edit.
    screen->rgrGrid->setCurrentCell(0, 2);
    press(screen, Qt::Key_Return);
    EXPECT_EQ(screen->rgrGrid->currentColumn(), 3);
    EXPECT_EQ(screen->rgrGrid->currentRow(), 0);
    press(screen, Qt::Key_Return);
    EXPECT_EQ(screen->rgrGrid->currentRow(), 1);
    EXPECT_EQ(screen->wedGuest->text(), QStringLiteral("이영희"));
}

TEST_P(InquiryGridTest, SecondListBindsItsColumnsToItsQuery)
{
    screen->qrySub.setSql(
        QStringLiteral("SELECT GUEST_NAME, AMT FROM T_RSV_LIST WHERE ROOM_CNT = :C ORDER BY GUEST_NAME"));
    screen->qrySub.setParam(QStringLiteral("C"), 1);
    // The helper opens any query into any dataset and grid, binding the grid's columns to the
    // query's fields.
    screen->OpenGridQuery(screen->qrySub, *screen->cdsSub, *screen->rgrSub);
    ASSERT_EQ(screen->rgrSub->columnCount(), 2);
    EXPECT_EQ(screen->rgrSub->column(0).fieldName, QStringLiteral("GUEST_NAME"));
    ASSERT_EQ(screen->rgrSub->rowCount(), 2);
    // ROOM_CNT = 1 matches 이영희 and 김영수, and ORDER BY GUEST_NAME puts 김영수 first.
    EXPECT_EQ(screen->rgrSub->text(0, 0), QStringLiteral("김영수"));
    // The formatted amount is checked only when the driver reports AMT as a BCD field; that is
    // when the display adds separators (80,000).
    if (screen->cdsSub->field(1).kind() == data::FieldKind::Bcd) {
        EXPECT_EQ(screen->rgrSub->displayText(1, 1), QStringLiteral("80,000"));
    }

    // Reopened with another value: the rows follow, the columns stay.
    screen->qrySub.setParam(QStringLiteral("C"), 3);
    screen->OpenGridQuery(screen->qrySub, *screen->cdsSub, *screen->rgrSub);
    EXPECT_EQ(screen->rgrSub->columnCount(), 2);
    ASSERT_EQ(screen->rgrSub->rowCount(), 1);
    EXPECT_EQ(screen->rgrSub->text(0, 0), QStringLiteral("박민수"));
}

TEST_P(InquiryGridTest, ExcelBeforeSearchSaysWhy)
{
    // Export before any search stops with a status message and asks for no file.
    press(screen, Qt::Key_F11, Qt::ControlModifier);
    EXPECT_EQ(screen->statusMessage(), QStringLiteral("조회 결과가 없습니다. 조회를 먼저 하십시오."));
    // A disabled Excel button: its key asks for no file.
    screen->bbtExcel->setEnabled(false);
    prompter.fileNames.push_back(QStringLiteral("never"));
    press(screen, Qt::Key_F3);
    press(screen, Qt::Key_F11, Qt::ControlModifier);
    // The queued file name is still unused, so the disabled button's shortcut never reached the
    // file prompt.
    EXPECT_EQ(prompter.fileNames.size(), 1u);
}

NUVE_DB_TEST(InquiryGridTest);

} // namespace
