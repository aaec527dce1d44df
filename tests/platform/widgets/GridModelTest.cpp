/*
 * Unit tests of GridModel and its cell formatting functions, run with no view attached. Each test
 * builds a model, drives it through loadRow, setValue, appendRow, deleteRow and sort calls, and
 * checks row states, the change log, formats and sort order. The Loaded fixture gives two stored
 * rows under three columns and reads the change log back as (name, state text) pairs, so the
 * row-state cases compare plain lists. The sort tests compare the model's row order with
 * referenceOrder, a plain stable sort kept in the same file, across many generated columns.
 */
#include "platform/widgets/GridModel.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QColor>
#include <QSignalSpy>

#include <functional>
#include <numeric>

using namespace widgets;

namespace
{

// Builds a column whose title and field name are both the given text, with an optional display
// format; every other setting keeps GridColumn's defaults.
GridColumn col(const QString &field, const QString &format = {})
{
    GridColumn c;
    c.title = field;
    c.fieldName = field;
    c.displayFormat = format;
    return c;
}

// A model holding two stored rows, as a search leaves it.
struct Loaded {
    GridModel model;
    Loaded()
    {
        // loadRow stores rows that start Unchanged with an empty change log; AMT's "0," format
        // affects only what DisplayRole shows.
        model.setColumns({col("RSV_NO"), col("NAME"), col("AMT", "0,")});
        model.loadRow({"10001", "김철수", 1000});
        model.loadRow({"10002", "이영희", 2000});
    }
    // Column 1 is NAME, so each entry reads as the row's name as the log holds it, plus the text
    // of its state; in the expected logs "1" pairs with an edited stored row, "2" with an appended
    // row and "3" with a deleted stored row.
    QList<std::pair<QString, QString>> log() const // (name, state) in log order
    {
        QList<std::pair<QString, QString>> out;
        for (const RowChange &c : model.changes())
            out.append({c.cells.value(1).toString(), rowStateText(c.state)});
        return out;
    }
};

} // namespace

TEST(GridModelRowStates, ChangeLogFollowsEditsInsertsAndDeletes)
{
    using Log = QList<std::pair<QString, QString>>;
    // One scenario: an action applied to a fresh Loaded fixture, and the change log it must leave
    // behind.
    struct Case {
        const char *name;
        std::function<void(GridModel &)> act;
        Log expected;
    };
    // Appending and then deleting a new row leaves no entry, while deleting a stored row leaves
    // one; an entry carries its row's cells as last edited, so the edit-then-delete case shows the
    // changed name in both of its entries.
    const Case cases[] = {
        {"nothing done", [](GridModel &) {}, {}},
        {"edit a loaded row", [](GridModel &m) { m.setValue(0, "NAME", "박민수"); }, {{"박민수", "1"}}},
        {"edit twice gives one entry with the last text",
         [](GridModel &m) {
             // Two edits to the same stored row, AMT then NAME, collapse into one Changed entry
             // that holds both.
             m.setValue(1, "AMT", 2500);
             m.setValue(1, "NAME", "최지우");
         },
         {{"최지우", "1"}}},
        {"same text again is no change", [](GridModel &m) { m.setValue(0, "NAME", "김철수"); }, {}},
        {"append",
         [](GridModel &m) {
             // appendRow takes leading cells, here an empty number and a name, and the row is
             // logged as Inserted.
             m.appendRow({"", "신규"});
         },
         {{"신규", "2"}}},
        {"append then edit stays new",
         [](GridModel &m) {
             // An appended row edited afterwards keeps its Inserted state rather than becoming
             // Changed.
             const int r = m.appendRow();
             m.setValue(r, "NAME", "새이름");
         },
         {{"새이름", "2"}}},
        {"append then delete is gone",
         [](GridModel &m) {
             const int r = m.appendRow({"", "잠깐"});
             m.deleteRow(r);
         },
         {}},
        {"loaded then delete", [](GridModel &m) { m.deleteRow(0); }, {{"김철수", "3"}}},
        {"edit then delete sends the edit before the delete",
         [](GridModel &m) {
             // An edited stored row that is then deleted keeps its Changed entry and gains a
             // Deleted entry after it.
             m.setValue(1, "NAME", "변경");
             m.deleteRow(1);
         },
         {{"변경", "1"}, {"변경", "3"}}},
        {"log keeps the order rows first changed",
         [](GridModel &m) {
             // Entries follow each row's first change: row 1, then the appended row, then row 0;
             // the second edit of row 1 updates its entry in place and does not move it to the
             // end.
             m.setValue(1, "NAME", "둘째");
             m.appendRow({"", "셋째"});
             m.setValue(0, "NAME", "첫째");
             m.setValue(1, "NAME", "둘째2");
         },
         {{"둘째2", "1"}, {"셋째", "2"}, {"첫째", "1"}}},
        {"a row set Unchanged by code leaves the log",
         [](GridModel &m) {
             // setRowState back to Unchanged drops the row's entry even though its cells now
             // differ from the loaded ones.
             m.setValue(0, "NAME", "x");
             m.setRowState(0, RowState::Unchanged);
         },
         {}},
    };
    // A new fixture per case keeps one case's edits out of the next; hasChanges must agree with
    // whether the log is empty.
    for (const Case &c : cases) {
        Loaded f;
        c.act(f.model);
        EXPECT_EQ(f.log(), c.expected) << c.name;
        EXPECT_EQ(f.model.hasChanges(), !c.expected.isEmpty()) << c.name;
    }
}

TEST(GridModelRowStates, RowStatesOfLiveRows)
{
    Loaded f;
    EXPECT_EQ(f.model.rowState(0), RowState::Unchanged);
    // The (row, column index) overload of setValue marks the row like the field-name overload.
    f.model.setValue(0, 1, "변경");
    EXPECT_EQ(f.model.rowState(0), RowState::Changed);
    const int r = f.model.appendRow();
    EXPECT_EQ(f.model.rowState(r), RowState::Inserted);
    // Editing a row that is still Inserted leaves it Inserted.
    f.model.setValue(r, 1, "x");
    EXPECT_EQ(f.model.rowState(r), RowState::Inserted);
}

TEST(GridModelRowStates, AcceptChangesEmptiesTheLogAndResetsStates)
{
    Loaded f;
    f.model.setValue(0, 1, "a");
    f.model.appendRow({"", "b"});
    // Row 1 here is the second stored row (the appended one is row 2), so the accept has an edit,
    // an insert and a delete to clear.
    f.model.deleteRow(1);
    // acceptChanges empties the log and returns every remaining row to Unchanged.
    f.model.acceptChanges();
    EXPECT_TRUE(f.model.changes().isEmpty());
    for (int r = 0; r < f.model.rowCount(); ++r)
        EXPECT_EQ(f.model.rowState(r), RowState::Unchanged);
    // A row edited after the save is logged afresh.
    f.model.setValue(0, 1, "c");
    ASSERT_EQ(f.model.changes().size(), 1);
    EXPECT_EQ(f.model.changes().first().state, RowState::Changed);
}

TEST(GridModelRowStates, KeysSurviveSortAndAreNeverReused)
{
    Loaded f;
    // Row keys name rows apart from their position, so they are read before the sort moves rows.
    const int key0 = f.model.rowKey(0), key1 = f.model.rowKey(1);
    f.model.setValue(0, "AMT", 5000); // now row 0 sorts last
    // Sorted ascending on AMT, 2000 comes before 5000, so the two rows swap places and their keys
    // must follow them.
    f.model.sortByColumn(2, Qt::AscendingOrder);
    EXPECT_EQ(f.model.rowOfKey(key0), 1);
    EXPECT_EQ(f.model.rowState(1), RowState::Changed); // the state moved with its row
    EXPECT_EQ(f.model.rowState(0), RowState::Unchanged);
    EXPECT_EQ(f.model.rowOfKey(key1), 0);

    // Row 0 now holds key1's row; after deleting it the appended row must not get key1, and after
    // clear the next loaded row's key still exceeds key1, so keys keep rising across clear.
    f.model.deleteRow(0);
    const int fresh = f.model.appendRow();
    EXPECT_NE(f.model.rowKey(fresh), key1);
    f.model.clear();
    f.model.loadRow({"1"});
    EXPECT_GT(f.model.rowKey(0), key1);
}

TEST(GridModel, SortIsStableAndComparesNumbersAsNumbers)
{
    GridModel m;
    m.setColumns({col("N"), col("TAG")});
    // Ascending with ties: the null goes first, the two "9" rows keep their order (b before e),
    // then the two "10" rows (a before c); "10" follows "9" because both read as numbers, whereas
    // as text "10" would come first.
    m.setRows({{"10", "a"}, {"9", "b"}, {"10", "c"}, {QVariant(), "d"}, {"9", "e"}});
    m.sortByColumn(0, Qt::AscendingOrder);
    QStringList tags;
    for (int r = 0; r < m.rowCount(); ++r)
        tags << m.text(r, 1);
    EXPECT_EQ(tags, QStringList({"d", "b", "e", "a", "c"}));
    // Descending turns the comparison round but not the tie order, so ties keep their loaded order
    // and the null goes last.
    m.sortByColumn(0, Qt::DescendingOrder);
    tags.clear();
    for (int r = 0; r < m.rowCount(); ++r)
        tags << m.text(r, 1);
    EXPECT_EQ(tags, QStringList({"a", "c", "b", "e", "d"}));
}

TEST(GridModel, FieldNamesMatchWithoutCase)
{
    Loaded f;
    // Field names match without regard to case; an unknown name gives -1 from columnIndex but
    // throws std::out_of_range from value.
    EXPECT_EQ(f.model.columnIndex("rsv_no"), 0);
    EXPECT_EQ(f.model.columnIndex("Amt"), 2);
    EXPECT_EQ(f.model.columnIndex("NOPE"), -1);
    EXPECT_EQ(f.model.text(1, "name"), "이영희");
    EXPECT_THROW(f.model.value(0, "NOPE"), std::out_of_range);
}

TEST(GridModel, CellsOutsideTheGridFailClearly)
{
    Loaded f; // two rows, three columns
    // Each pair is (row, column) in a grid of two rows and three columns: row 2 and column 3 sit
    // exactly one past the end, the others are negative or far out; reading and writing must both
    // throw.
    const std::vector<std::pair<int, int>> outside{{0, 3}, {0, -1}, {2, 0}, {-1, 0}, {5, 9}};
    for (const auto &[row, col] : outside) {
        SCOPED_TRACE(std::to_string(row) + ", " + std::to_string(col));
        EXPECT_THROW(f.model.text(row, col), std::out_of_range);
        EXPECT_THROW(f.model.setValue(row, col, "x"), std::out_of_range);
    }
    // The last valid cell still reads, as raw text: text() does not apply the "0," format.
    EXPECT_EQ(f.model.text(1, 2), "2000");
}

TEST(GridModel, EditingHonoursReadOnlyCheckAndLength)
{
    GridModel m;
    GridColumn ro = col("RO");
    ro.readOnly = true;
    GridColumn chk = col("USE_YN");
    chk.checkColumn = true;
    GridColumn flag = col("FLAG");
    flag.checkColumn = true;
    GridColumn shortText = col("CODE");
    shortText.maxLength = 3;
    m.setColumns({ro, chk, flag, shortText});
    // The two check columns hold the text "N" and the bool true, so both kinds of tick cell are
    // covered.
    m.loadRow({"fixed", "N", true, "A"});

    // A read-only column loses the editable flag, refuses setData and shows the light grey
    // background.
    EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.setData(m.index(0, 0), "typed", Qt::EditRole));
    EXPECT_EQ(m.text(0, 0), "fixed");
    EXPECT_EQ(m.data(m.index(0, 0), Qt::BackgroundRole).value<QBrush>().color(), QColor(0xEC, 0xEC, 0xEC));

    // A tick writes "Y"/"N" into a text cell and keeps a bool cell a bool.
    EXPECT_TRUE(m.flags(m.index(0, 1)) & Qt::ItemIsUserCheckable);
    // A text "N" cell reads as unchecked and ticking it stores the text "Y"; unticking the bool
    // cell stores false rather than text.
    EXPECT_EQ(m.data(m.index(0, 1), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(m.setData(m.index(0, 1), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(m.value(0, 1), QVariant("Y"));
    EXPECT_TRUE(m.isChecked(0, 1));
    EXPECT_EQ(m.data(m.index(0, 2), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(m.setData(m.index(0, 2), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(m.value(0, 2), QVariant(false));
    EXPECT_EQ(m.data(m.index(0, 1), Qt::DisplayRole).toString(), ""); // no "Y" text beside the box

    // Text beyond the column's length is kept whole, for the save to refuse
    // by name: a cut value would be stored as if typed.
    EXPECT_TRUE(m.setData(m.index(0, 3), "ABCDE", Qt::EditRole));
    EXPECT_EQ(m.text(0, 3), "ABCDE");

    // Only the check cells and the code cell changed, yet the stored row is Changed;
    // setEditable(false) then drops the editable flag even from a column that is not read-only.
    EXPECT_EQ(m.rowState(0), RowState::Changed);
    m.setEditable(false);
    EXPECT_FALSE(m.flags(m.index(0, 3)) & Qt::ItemIsEditable);
}

TEST(GridModel, NewRowsTakeColumnDefaults)
{
    GridModel m;
    GridColumn yn = col("USE_YN");
    yn.defaultValue = "Y";
    m.setColumns({col("A"), yn});
    const int r = m.appendRow();
    EXPECT_EQ(m.text(r, "USE_YN"), "Y");
    // A column with no default leaves the new cell null.
    EXPECT_TRUE(m.value(r, "A").isNull());
    EXPECT_FALSE(m.isRowEmpty(r)); // a default counts as content
    // With the defaulted column gone, a fresh row has no content and counts as empty; row 1 is
    // that second appended row.
    m.setColumns({col("A")});
    m.appendRow();
    EXPECT_TRUE(m.isRowEmpty(1));
}

TEST(GridModel, DateAndTimeColumnsTakeTheirKindsMaskAndLengthUnlessTheyNameEither)
{
    // Builds a column of the given kind with an optional format and length, to show which columns
    // receive their kind's mask and length.
    const auto kinded = [](const char *field, CellKind kind, const QString &format = {}, int length = 0) {
        GridColumn c = col(field, format);
        c.kind = kind;
        c.maxLength = length;
        return c;
    };
    GridModel m;
    m.setColumns({
        kinded("DAY", CellKind::Date),
        kinded("TM", CellKind::Time),
        kinded("MASKED", CellKind::Date, "####-##-##"),
        kinded("CUT", CellKind::Date, {}, 8),
        kinded("TYPED", CellKind::Date, asStored()),
        kinded("CODE", CellKind::Text),
    });
    // addColumn follows the same rule as setColumns: the later Time column gets the time mask and
    // length.
    const int more = m.addColumn(kinded("LATER", CellKind::Time));
    struct Expected {
        const char *format;
        int length;
    };
    // Per column in order: a bare Date takes "####-##-##" and 8, a bare Time "##:##" and 4; a
    // column naming its own format keeps it and gets no length, one naming a length keeps it and
    // gets no format; asStored() ends with neither; a Text column takes nothing.
    const Expected expected[] = {
        {"####-##-##", 8}, {"##:##", 4}, {"####-##-##", 0}, {"", 8}, {"", 0}, {"", 0}, {"##:##", 4},
    };
    ASSERT_EQ(m.columnCount(), int(std::size(expected)));
    for (int c = 0; c < m.columnCount(); ++c) {
        SCOPED_TRACE(m.column(c).fieldName.toStdString());
        EXPECT_EQ(m.column(c).displayFormat, QString::fromLatin1(expected[c].format));
        EXPECT_EQ(m.column(c).maxLength, expected[c].length);
    }
    // The dates and times show through their masks; the asStored column shows its eight digits as
    // they are.
    m.loadRow({"20260101", "0930", "20260102", "20260103", "20260104", "20260105", "1015"});
    EXPECT_EQ(m.displayText(0, 0), "2026-01-01");
    EXPECT_EQ(m.displayText(0, 1), "09:30");
    EXPECT_EQ(m.displayText(0, 4), "20260104");
    EXPECT_EQ(m.displayText(0, more), "10:15");
    // Kept whole beyond its length, for the save's check to refuse by name.
    EXPECT_TRUE(m.setData(m.index(0, 0), "2026-01-31", Qt::EditRole));
    EXPECT_EQ(m.text(0, 0), "2026-01-31");
    // The asStored column has no length at all, so the same ten characters are stored there too.
    EXPECT_TRUE(m.setData(m.index(0, 4), "2026-01-31", Qt::EditRole));
    EXPECT_EQ(m.text(0, 4), "2026-01-31");

    // A column put back as given stays as it was declared: the shown-as-stored
    // date takes no mask the second time.
    GridColumn typed = m.column(4);
    typed.readOnly = true;
    // setColumn takes the column as given: its empty format and zero length stay, and the date
    // kind's defaults are not applied again.
    m.setColumn(4, typed);
    EXPECT_EQ(m.column(4).displayFormat, QString());
    EXPECT_EQ(m.column(4).maxLength, 0);
}

TEST(GridModel, ColumnSumHandlesBigValuesAndText)
{
    GridModel m;
    m.setColumns({col("AMT")});
    // Text that reads as a number is summed, while the Hangul label and the null are skipped:
    // 3,000,000,000 + 4,000,000,000 − 1 = 6,999,999,999, past the 32-bit range.
    m.setRows({{"3000000000"}, {QVariant(qint64(4000000000))}, {"합계"}, {QVariant()}, {"-1"}});
    EXPECT_EQ(m.columnSum(0), 6999999999LL);
}

TEST(GridModel, SortMarksShowInTitles)
{
    Loaded f;
    f.model.setSortMark(1, SortMark::Ascending);
    f.model.setSortMark(2, SortMark::Descending);
    EXPECT_EQ(f.model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "NAME ▲");
    EXPECT_EQ(f.model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "AMT ▼");
    // clearSortMarks(2) clears every mark but column 2's, and a column never marked shows its bare
    // title.
    f.model.clearSortMarks(2);
    EXPECT_EQ(f.model.sortMark(1), SortMark::None);
    EXPECT_EQ(f.model.sortMark(2), SortMark::Descending);
    EXPECT_EQ(f.model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "RSV_NO");
}

TEST(GridFormats, DisplayFormatsTable)
{
    struct Case {
        QVariant value;
        const char *format;
        const char *shown;
    };
    // Each case is a value, a format and the expected text. "0," and "#,##0" group thousands and
    // round to whole numbers (1234.56 gives "1,235"); "#,##0.00" keeps two places, and -0.001
    // rounds to "0.00" with no sign; plain text, a null, and date or time digits that do not fill
    // the mask (six for eight #, three for four) pass through unchanged.
    const Case cases[] = {
        {1234567, "0,", "1,234,567"},
        {QVariant(qint64(12345678901LL)), "#,##0", "12,345,678,901"},
        {"-1500", "0,", "-1,500"},
        {999, "0,", "999"},
        {0, "0,", "0"},
        {1234.56, "0,", "1,235"},
        {1234.5, "#,##0.00", "1,234.50"},
        {-0.001, "#,##0.00", "0.00"},
        {"합계", "0,", "합계"},
        {QVariant(), "0,", ""},
        {"20240131", "####-##-##", "2024-01-31"},
        {"20240131", "0000-00-00", "2024-01-31"},
        {"202401", "####-##-##", "202401"},
        {"", "####-##-##", ""},
        {"0930", "##:##", "09:30"},
        {"930", "##:##", "930"},
        {"abc", "", "abc"},
        {42, "", "42"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatCell(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.shown))
            << c.value.toString().toStdString() << " with " << c.format;
}

TEST(GridFormats, ThousandsAtTheLimits)
{
    // The qint64 minimum has no positive counterpart, which makes it the edge case for the sign;
    // both ends come out fully grouped.
    EXPECT_EQ(formatThousands(std::numeric_limits<qint64>::min()), "-9,223,372,036,854,775,808");
    EXPECT_EQ(formatThousands(std::numeric_limits<qint64>::max()), "9,223,372,036,854,775,807");
    EXPECT_EQ(formatThousands(-100), "-100");
    EXPECT_EQ(formatThousands(100000), "100,000");
}

TEST(GridModel, DisplayRoleUsesFormatAndEditRoleRawValue)
{
    Loaded f;
    // DisplayRole gives the formatted text and EditRole the stored int; an edit through setData
    // emits valueChanged once with (row, column).
    EXPECT_EQ(f.model.data(f.model.index(1, 2), Qt::DisplayRole).toString(), "2,000");
    EXPECT_EQ(f.model.data(f.model.index(1, 2), Qt::EditRole), QVariant(2000));
    QSignalSpy changed(&f.model, &GridModel::valueChanged);
    EXPECT_TRUE(f.model.setData(f.model.index(1, 2), "2500", Qt::EditRole));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.first().at(0).toInt(), 1);
    EXPECT_EQ(changed.first().at(1).toInt(), 2);
}

namespace
{

// The title-click order as the grids have always sorted: nulls first, two
// cells that both read as numbers by their numbers, anything else by text,
// ties in their earlier order. Spelled out here, independently of the model,
// so a faster sort cannot change a single position.
QList<int> referenceOrder(const QList<QVariant> &cells, Qt::SortOrder order)
{
    QList<int> rows(cells.size());
    std::iota(rows.begin(), rows.end(), 0);
    auto compare = [](const QVariant &a, const QVariant &b) {
        if (a.isNull() || b.isNull()) return int(!a.isNull()) - int(!b.isNull());
        bool okA = false, okB = false;
        const double x = a.toString().toDouble(&okA);
        const double y = b.toString().toDouble(&okB);
        if (okA && okB) return x < y ? -1 : (x > y ? 1 : 0);
        return a.toString().compare(b.toString());
    };
    // std::stable_sort keeps equal cells in row order; descending only turns round the test on the
    // comparison, so ties keep their order and nulls end last.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const int c = compare(cells.at(a), cells.at(b));
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    return rows;
}

// Loads each cell beside its row index in a second column, sorts on the first and reads the
// indexes back, so the result lists the original rows in sorted order, in the same form as
// referenceOrder's.
QList<int> modelOrder(const QList<QVariant> &cells, Qt::SortOrder order)
{
    GridModel m;
    m.setColumns({col("V"), col("AT")});
    for (int i = 0; i < cells.size(); ++i)
        m.loadRow({cells.at(i), i});
    m.sortByColumn(0, order);
    QList<int> rows;
    for (int r = 0; r < m.rowCount(); ++r)
        rows << m.value(r, 1).toInt();
    return rows;
}

} // namespace

TEST(GridModel, SortOrderIsPinnedForEveryKindOfCell)
{
    // Whole, fractional and huge numbers, numbers as text (spaces, signs,
    // exponents), texts that look almost numeric, Hangul, empty text, null,
    // booleans, and ties of every kind.
    const QList<QVariant> fixed = {10,
                                   QStringLiteral("9"),
                                   2.5,
                                   QStringLiteral(" 7 "),
                                   QVariant(),
                                   QStringLiteral("abc"),
                                   QStringLiteral("10"),
                                   qint64(9007199254740993LL),
                                   QStringLiteral("1e3"),
                                   QStringLiteral("-3"),
                                   QString(),
                                   QStringLiteral("홍길동"),
                                   QStringLiteral("1a"),
                                   QStringLiteral("가나"),
                                   QVariant(),
                                   -0.0,
                                   0,
                                   true,
                                   QStringLiteral("ABC"),
                                   2.5,
                                   QStringLiteral("nan"),
                                   QStringLiteral("inf"),
                                   QStringLiteral("1,000"),
                                   10,
                                   QStringLiteral("0x10")};
    // The model must match the reference at every position in both directions, not only in the
    // sorted values.
    EXPECT_EQ(modelOrder(fixed, Qt::AscendingOrder), referenceOrder(fixed, Qt::AscendingOrder));
    EXPECT_EQ(modelOrder(fixed, Qt::DescendingOrder), referenceOrder(fixed, Qt::DescendingOrder));
    // A few positions written out, so the reference itself is held too.
    const QList<int> ascending = modelOrder(fixed, Qt::AscendingOrder);
    // Rows 4 and 14 hold the two nulls.
    EXPECT_EQ(ascending.mid(0, 2), QList<int>({4, 14})) << "nulls first, in their order";

    // Long mixed columns: many ties and texts among numbers, where the merge
    // order decides positions.
    QList<QVariant> mixed;
    quint32 seed = 12345;
    // A fixed linear congruential generator in wrapping quint32 arithmetic gives the same data on
    // every run; the comma operator returns (seed >> 8) % 1000, so n lies between 0 and 999.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) % 1000; };
    for (int i = 0; i < 3000; ++i) {
        const quint32 n = next();
        // n % 7 picks the kind of cell: null, int, number text, quarter fractions, Hangul-prefixed
        // text, digits followed by a letter, or a large qint64.
        switch (n % 7) {
        case 0:
            mixed << QVariant();
            break;
        case 1:
            mixed << int(n % 50);
            break;
        case 2:
            mixed << QString::number(n % 60);
            break;
        case 3:
            mixed << double(n % 40) / 4;
            break;
        case 4:
            mixed << QStringLiteral("회원%1").arg(n % 30);
            break;
        case 5:
            mixed << QString::number(n % 20) + QStringLiteral("a");
            break;
        default:
            mixed << qint64(n) * 1000000007LL;
            break;
        }
    }
    for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
        EXPECT_EQ(modelOrder(mixed, order), referenceOrder(mixed, order)) << int(order);

    // A column of stored numbers and nulls only (money, counts) sorts on its
    // own path: the same positions, ties and nulls included.
    QList<QVariant> numbers;
    for (int i = 0; i < 3000; ++i) {
        const quint32 n = next();
        // Only nulls and stored numbers; the qint64 values are multiples of 9007199254740993, past
        // 2^53, where distinct integers can turn into the same double and so tie in the reference.
        numbers << (n % 9 == 0   ? QVariant()
                    : n % 3 == 0 ? QVariant(double(n % 40) / 4)
                    : n % 3 == 1 ? QVariant(int(n % 50) - 25)
                                 : QVariant(qint64(n % 30) * 9007199254740993LL));
    }
    // Negative zero beside zero, plus an unsigned value, add ties and a stored type not generated
    // above.
    numbers << -0.0 << 0 << QVariant(uint(7));
    for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
        EXPECT_EQ(modelOrder(numbers, order), referenceOrder(numbers, order)) << int(order);

    // So does a column of texts and nulls where no text reads as a number
    // (names, codes): ties, empty and null texts included; one number among
    // them sends the whole column back to the general order.
    QList<QVariant> texts;
    for (int i = 0; i < 3000; ++i) {
        const quint32 n = next();
        // Nulls, null and empty strings, and two families of text that never parse as numbers.
        texts << (n % 11 == 0   ? QVariant()
                  : n % 11 == 1 ? QVariant(QString())
                  : n % 11 == 2 ? QVariant(QStringLiteral(""))
                  : n % 2 == 0  ? QVariant(QStringLiteral("회원%1").arg(n % 40))
                                : QVariant(QStringLiteral("A%1b").arg(n % 25)));
    }
    for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
        EXPECT_EQ(modelOrder(texts, order), referenceOrder(texts, order)) << int(order);
    // One text that reads as a number; the column must now sort by the general order and still
    // match the reference.
    texts << QStringLiteral("12");
    for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
        EXPECT_EQ(modelOrder(texts, order), referenceOrder(texts, order)) << int(order);
}
