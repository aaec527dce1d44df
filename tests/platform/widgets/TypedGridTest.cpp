#include "platform/widgets/TypedGrid.h"
#include "tests/platform/widgets/Columns.h"

#include <gtest/gtest.h>

using namespace widgets;

namespace
{

// Two grids whose enums share a name, as two screens' columns often do.
enum class GuestCol { RsvNo, Name, MemberNo };
enum class RoomCol { RoomNo, MemberNo };
enum PlainCol { PlainMemberNo = 2 };
struct Screen {
    int MemberNo = 2; // a member of the screen with a column's name
};

using Guests = TypedGrid<GuestCol>;
const Guests guests;

// Every member that takes a column takes the grid's own enum ...
static_assert(requires(int row) {
    guests.value(row, GuestCol::MemberNo);
    guests.text(row, GuestCol::MemberNo);
    guests.displayText(row, GuestCol::MemberNo);
    guests.setValue(row, GuestCol::MemberNo, QVariant());
    guests.isChecked(row, GuestCol::MemberNo);
    guests.modelIndex(row, GuestCol::MemberNo);
    guests.column(GuestCol::MemberNo);
    guests.setColumnWidth(GuestCol::MemberNo, 10);
    guests.columnWidth(GuestCol::MemberNo);
    guests.setColumnHidden(GuestCol::MemberNo, true);
    guests.isColumnHidden(GuestCol::MemberNo);
    guests.setColumnVisible(GuestCol::MemberNo, true);
    guests.isColumnVisible(GuestCol::MemberNo);
    guests.setSortMark(GuestCol::MemberNo, SortMark::Ascending);
    guests.sortByColumn(GuestCol::MemberNo, Qt::AscendingOrder);
    guests.setCurrentColumn(GuestCol::MemberNo);
    guests.setCurrentCell(row, GuestCol::MemberNo);
    guests.setFooterText(GuestCol::MemberNo, QString());
    guests.footerText(GuestCol::MemberNo);
    guests.cellColour(row, GuestCol::MemberNo);
    guests.cellBold(row, GuestCol::MemberNo);
});
// ... and fields by name as before.
static_assert(requires(int row, QString field) {
    guests.value(row, field);
    guests.text(row, field);
    guests.setValue(row, field, QVariant());
});

// Another grid's column, a bare number, an unscoped constant or a member of
// the screen is no column of this grid (checked through a template, where a
// call that does not compile makes the requirement false).
template <typename G, typename C> constexpr bool takesColumn = requires(const G &g, int row, C col)
{
    g.value(row, col);
}
|| requires(const G &g, int row, C col)
{
    g.text(row, col);
}
|| requires(const G &g, int row, C col)
{
    g.setValue(row, col, QVariant());
}
|| requires(const G &g, int row, C col)
{
    g.displayText(row, col);
}
|| requires(const G &g, int row, C col)
{
    g.isChecked(row, col);
}
|| requires(const G &g, int row, C col)
{
    g.setCurrentCell(row, col);
}
|| requires(const G &g, C col)
{
    g.column(col);
}
|| requires(const G &g, C col)
{
    g.setColumnWidth(col, 1);
}
|| requires(const G &g, C col)
{
    g.setColumnHidden(col, true);
}
|| requires(const G &g, C col)
{
    g.setFooterText(col, QString());
};
static_assert(takesColumn<Guests, GuestCol>);
static_assert(takesColumn<Grid, PlainCol>); // the plain grid takes any number: the checks can see a call pass
static_assert(!takesColumn<Guests, RoomCol>);
static_assert(!takesColumn<Guests, int>);
static_assert(!takesColumn<Guests, short>);
static_assert(!takesColumn<Guests, qsizetype>);
static_assert(!takesColumn<Guests, PlainCol>);
static_assert(!takesColumn<Guests, decltype(Screen::MemberNo)>);
// A literal 0 would otherwise pass as a null field name.
template <typename G> constexpr bool takesLiteralZero = requires(const G &g)
{
    g.value(0, 0);
}
|| requires(const G &g)
{
    g.text(0, 0);
}
|| requires(const G &g)
{
    g.setValue(0, 0, QVariant());
};
static_assert(!takesLiteralZero<Guests>);

// Only scoped enums of int name columns.
enum class ByteCol : char { A };
static_assert(ColumnEnum<GuestCol>);
static_assert(!ColumnEnum<PlainCol>);
static_assert(!ColumnEnum<ByteCol>);
static_assert(!ColumnEnum<int>);

} // namespace

TEST(TypedGrid, AddressesTheCellsItsEnumNames)
{
    Grid grid;
    grid.setColumns({column("RSV_NO", "예약번호"), column("NAME", "성명"), column("MEMBER_NO", "회원번호")});
    grid.loadRow({"10001", "김철수", "M1"});
    grid.loadRow({"10002", "이영희", "M2"});
    const Guests cells(&grid);

    EXPECT_EQ(cells.text(1, GuestCol::MemberNo), "M2");
    EXPECT_EQ(cells.text(1, GuestCol::MemberNo), cells.text(1, QStringLiteral("MEMBER_NO")));
    cells.setValue(0, GuestCol::Name, "박민수");
    EXPECT_EQ(grid.text(0, QStringLiteral("NAME")), "박민수");
    EXPECT_EQ(grid.rowState(0), RowState::Changed);
    EXPECT_EQ(cells.column(GuestCol::RsvNo).fieldName, "RSV_NO");

    cells.setCurrentCell(1, GuestCol::MemberNo);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(cells.currentColumn(), GuestCol::MemberNo);
    // A signal's int column meets the enum through the view.
    EXPECT_EQ(Guests::columnAt(grid.currentColumn()), GuestCol::MemberNo);
    EXPECT_EQ(Guests::index(GuestCol::Name), 1);

    cells.setColumnVisible(GuestCol::Name, false);
    EXPECT_FALSE(grid.isColumnVisible(1));
    EXPECT_TRUE(cells.isColumnVisible(GuestCol::MemberNo));
}
