/*
 * Checks the period fields of many list screens. The first test leaves each end field with a day
 * that does not exist and expects exactly one error, built from the period's caption. It also
 * expects the focus to stay and the grid to stay empty. The second test compares what periodEnds
 * reports for each start and end field with CarriedWhenTyped or NeverCarried. Each case builds a
 * fresh screen from a factory, owns it through unique_ptr, resizes it and shows it active before
 * checking.
 */
#include "inquiry/CAI030.h"
#include "inquiry/CAI040.h"
#include "inquiry/CAI050.h"
#include "inquiry/CAI052.h"
#include "inquiry/CAS010.h"
#include "inquiry/CAS013.h"
#include "inquiry/CAS016.h"
#include "inquiry/CAS020.h"
#include "inquiry/CAS021.h"
#include "inquiry/CAS024.h"
#include "inquiry/CAS026.h"
#include "inquiry/CAS028.h"
#include "inquiry/CAS030.h"
#include "inquiry/CAS040.h"
#include "inquiry/CAS051.h"
#include "inquiry/CAS060.h"
#include "inquiry/CAS100.h"
#include "inquiry/CAS120.h"
#include "platform/widgets/Grid.h"
#include "tests/support/NoRealDay.h"
#include "tests/support/PeriodEnds.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <functional>
#include <memory>

namespace
{

class PeriodNamesTest : public DbTest
{
protected:
    QStringList seeds() const override { return {QStringLiteral("framework"), QStringLiteral("lookups")}; }
    ScriptedPrompter prompter;
};
NUVE_DB_TEST(PeriodNamesTest);

// The end of a period stands after its "~": a day there that does not exist
// is refused by the period's caption, the field keeps the focus and nothing
// is searched.
TEST_P(PeriodNamesTest, ADayThatDoesNotExistIsRefusedByThePeriodsCaption)
{
    struct Case {
        // A factory, so each case builds its own screen, and the unique_ptr deletes it at the end
        // of the iteration.
        std::function<QWidget *()> open;
        const char *field;
        const char *caption;
    };
    const Case cases[] = {
        {[] { return new TfrmCAS013; }, "wmeCheckDateTo", "입실일자"},
        {[] { return new TfrmCAS016; }, "wmeDateTo", "입력일시"},
        {[] { return new TfrmCAS016; }, "wmeEndDate", "입실일자"},
        {[] { return new TfrmCAS021; }, "wmeTo", "내장일자"},
        {[] { return new TfrmCAS026; }, "wmeTo", "입력일시"},
        {[] { return new TfrmCAS028; }, "wmeTo", "내장일자"},
        {[] { return new TfrmCAS060; }, "wmeEndDate", "내장일자"},
    };
    for (const Case &c : cases) {
        std::unique_ptr<QWidget> screen(c.open());
        // The trace names the screen and the field, so a failure shows which case broke.
        SCOPED_TRACE(screen->objectName().toStdString() + ' ' + c.field);
        screen->resize(1400, 700);
        ASSERT_TRUE(showActive(screen.get()));
        const LeftWithNoRealDay left = leaveWithNoRealDay(*screen, c.field, prompter);
        // The message is the caption followed by a fixed suffix, and it must be the only one said.
        EXPECT_EQ(left.said, QStringList{QString::fromUtf8(c.caption) + QStringLiteral("을(를) 정확히 입력하십시오.")});
        EXPECT_TRUE(left.keptFocus);
        // An empty grid shows that no search ran.
        EXPECT_EQ(named<widgets::Grid>(*screen, "rgrGrid")->rowCount(), 0);
    }
}

// Leaving a period's start without typing keeps its end; a start typed in is
// copied into the end on the lists that say so, and on no other.
TEST_P(PeriodNamesTest, AStartIsCarriedIntoTheEndOnlyAsTypedAndOnlyWhereTheListSaysSo)
{
    struct Case {
        std::function<QWidget *()> open;
        const char *from, *to;
        // Holds a reference, so the objects CarriedWhenTyped and NeverCarried must outlive the
        // case array.
        const PeriodEnds &ends;
    };
    const Case cases[] = {
        {[] { return new TfrmCAS010; }, "wmeCheckDateFrom", "wmeCheckDateTo", CarriedWhenTyped},
        {[] { return new TfrmCAS016; }, "wmeDateFrom", "wmeDateTo", CarriedWhenTyped},
        {[] { return new TfrmCAS016; }, "wmeBgnDate", "wmeEndDate", CarriedWhenTyped},
        {[] { return new TfrmCAS020; }, "wmeFrom", "wmeTo", CarriedWhenTyped},
        {[] { return new TfrmCAS021; }, "wmeFrom", "wmeTo", CarriedWhenTyped},
        {[] { return new TfrmCAS024; }, "wmeFrom", "wmeTo", CarriedWhenTyped},
        {[] { return new TfrmCAS026; }, "wmeFrom", "wmeTo", CarriedWhenTyped},
        {[] { return new TfrmCAS028; }, "wmeFrom", "wmeTo", CarriedWhenTyped},
        {[] { return new TfrmCAS040; }, "wmeFrom", "wmeTo", CarriedWhenTyped},
        {[] { return new TfrmCAI050; }, "wmeFrom", "wmeTo", CarriedWhenTyped},
        {[] { return new TfrmCAI052; }, "wmeFrom", "wmeTo", CarriedWhenTyped},
        {[] { return new TfrmCAS030; }, "wmeFrom", "wmeTo", CarriedWhenTyped},
        {[] { return new TfrmCAI030; }, "wmeFrom", "wmeTo", CarriedWhenTyped},
        {[] { return new TfrmCAS051; }, "wmeFrom", "wmeTo", NeverCarried},
        {[] { return new TfrmCAS100; }, "wmeFrom", "wmeTo", NeverCarried},
        {[] { return new TfrmCAS120; }, "wmeFrom", "wmeTo", NeverCarried},
        {[] { return new TfrmCAI040; }, "wmeFrom", "wmeTo", NeverCarried},
    };
    for (const Case &c : cases) {
        std::unique_ptr<QWidget> screen(c.open());
        SCOPED_TRACE(screen->objectName().toStdString() + ' ' + c.from);
        screen->resize(1400, 700);
        ASSERT_TRUE(showActive(screen.get()));
        EXPECT_EQ(periodEnds(*screen, c.from, c.to), c.ends);
    }
}

} // namespace
