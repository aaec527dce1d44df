#include "framework/bases/CZS010.h"
#include "framework/kit/Builders.h"
#include "platform/widgets/Edits.h"
#include "tests/support/NoRealDay.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using framework::make;

namespace
{

// Periods as the screens lay them out: on a search row with the "~" as the
// end's caption, drawn as "∼" on some screens, and in a box row started by
// the check box that chooses the range.
class PeriodsScreen : public TfrmCZS010
{
public:
    PeriodsScreen()
    {
        setObjectName(u"frmTST020"_s);
        for (const char *name : {"wmeFrom", "wmeTo", "wmeEventFrom", "wmeEventTo"})
            edits << make<widgets::MaskEdit>(panSearch, name);
        framework::FormBuilder form(searchFields);
        form.field(u"* 입실일자"_s, edits[0])
            .add(make<widgets::Label>(panSearch, "wlbFrom"))
            .field(u"~"_s, edits[1])
            .add(make<widgets::Label>(panSearch, "wlbTo"))
            .row()
            .field(u"행사일자 :"_s, edits[2])
            .field(u"∼"_s, edits[3]);
        auto *range = new QWidget(panSearch);
        auto *row = new QHBoxLayout(range);
        row->addWidget(new QCheckBox(u"호텔 시즌"_s, range));
        for (const char *name : {"wmeSeasonFrom", "wmeSeasonTo"}) {
            if (edits.size() > 4) row->addWidget(new QLabel(u"～"_s, range));
            edits << make<widgets::MaskEdit>(range, name);
            row->addWidget(edits.last());
        }
        searchFields->addWidget(range, 2, 0, 1, 6);
    }
    void bbtSearchClick() override {}

    QList<widgets::MaskEdit *> edits;
};

// A day that does not exist is refused by the caption the clerk reads: the
// period's for either of its dates, whatever draws the "~" between them.
TEST(FieldNames, ADayThatDoesNotExistIsRefusedByThePeriodsCaption)
{
    ScriptedPrompter prompter;
    PeriodsScreen screen;
    screen.resize(900, 400);
    ASSERT_TRUE(showActive(&screen));
    for (widgets::MaskEdit *edit : screen.edits)
        edit->setText(u"20260301"_s);
    struct Case {
        const char *field, *name;
    };
    const Case cases[] = {
        {"wmeFrom", "입실일자"},    {"wmeTo", "입실일자"},          {"wmeEventFrom", "행사일자"},
        {"wmeEventTo", "행사일자"}, {"wmeSeasonFrom", "호텔 시즌"}, {"wmeSeasonTo", "호텔 시즌"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        const LeftWithNoRealDay left = leaveWithNoRealDay(screen, c.field, prompter);
        EXPECT_EQ(left.said, QStringList{QString::fromUtf8(c.name) + u"을(를) 정확히 입력하십시오."_s});
        EXPECT_TRUE(left.keptFocus);
        named<widgets::MaskEdit>(screen, c.field)->setText(u"20260301"_s);
    }
}

} // namespace
