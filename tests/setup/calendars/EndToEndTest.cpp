/*
 * Runs one pass from year generation to recount. TfrmCXI070 generates the calendar from a seeded
 * base day, and the fixture's booking helpers then sell rooms and a tee slot on the generated
 * days. After that, the inventory counts and slot statuses are overwritten, and PR_CXI021_02 and
 * PR_CXI030_03 are run over the range. The sold figures must come back unchanged, which shows that
 * the recounts rebuild them from the bookings alone.
 */
#include "tests/support/CalendarFixture.h"

#include "framework/kit/Actions.h"
#include "platform/widgets/Edits.h"
#include "setup/calendars/CXI070.h"

#include <memory>

namespace
{

// A year generated on the screen is what the reservation entry then sells,
// and the recounts come back to what its saves took.
class GeneratedYear : public CalendarTest
{
};

TEST_P(GeneratedYear, IsSoldByTheEntryAndRecountedToTheSameFigures)
{
    // Seeding the day before date(0) gives the screen a layout to generate from. The season must
    // then start at date(0).
    seedBaseDay(date(-1));
    {
        auto s = std::make_unique<TfrmCXI070>();
        // The screen does not delete itself on close, so the unique_ptr ends its life when the
        // scope closes.
        s->setAttribute(Qt::WA_DeleteOnClose, false);
        ASSERT_TRUE(showActive(s.get()));
        framework::runAction([&] { s->bbtSearchClick(); });
        // Ticks the season, forecast and tee-off boxes so that the save generates all three.
        for (widgets::CheckBox *box : {s->ckbSeason, s->ckbForeCast, s->ckbTeeOff})
            box->click();
        ASSERT_EQ(s->wmeSeasonFrom->unmaskedText(), date(0));
        // Answers yes to the screen's save question. The save must then raise no error message.
        prompter.answers.push_back(true);
        framework::runAction([&] { s->bbtSaveClick(); });
        ASSERT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    }
    const QString stay = date(40), round = date(41);
    ASSERT_EQ(number(QStringLiteral("SELECT USE_CNT FROM CX020MS WHERE UPJANG_CODE = '1002' AND ROOM_TYPE = 'G' AND "
                                    "USE_DATE = '%1'")
                         .arg(stay)),
              5);
    // The generated night holds five rooms on type G at place 1002. The first two bookings must
    // succeed and a third must be refused with code 2005, so the sold counts become 5 and 3.
    ASSERT_EQ(bookRoom(stay, 2, 3), QStringLiteral("0000"));
    ASSERT_EQ(bookRoom(stay, 1, 2), QStringLiteral("0000"));
    EXPECT_EQ(bookRoom(stay, 1, 1), QStringLiteral("2005")) << "the generated day has five rooms";
    ASSERT_EQ(bookSlot(round, QStringLiteral("IC"), QStringLiteral("0620")), QStringLiteral("0000"));
    EXPECT_EQ(bookSlot(round, QStringLiteral("IC"), QStringLiteral("0620")), QStringLiteral("2005"));
    const int soldFirst = booked(stay), soldSecond = booked(date(41));
    EXPECT_EQ(soldFirst, 5);
    EXPECT_EQ(soldSecond, 3);

    // Counts lost or wrong, then recounted.
    exec("UPDATE CX020MS SET INVENTORY_CNT = 7");
    // INVENTORY_CNT is now 7 on every row and every slot is RP, so only a recount from the
    // bookings can restore the figures. Afterwards the one booked tee slot must be RR and be the
    // only RR slot, and a night with no booking must count 0.
    exec("UPDATE CX032MS SET STATUS_CODE = 'RP'");
    db::StoredProc rooms(db(), QStringLiteral("PR_CXI021_02"));
    call(rooms, {{QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                 {QStringLiteral("AFROM_DATE"), date(0)},
                 {QStringLiteral("ATO_DATE"), date(90)}});
    db::StoredProc tees(db(), QStringLiteral("PR_CXI030_03"));
    call(tees, {{QStringLiteral("ABGN_DATE"), date(1)}, {QStringLiteral("AEND_DATE"), date(90)}});
    EXPECT_EQ(booked(stay), soldFirst);
    EXPECT_EQ(booked(date(41)), soldSecond);
    EXPECT_EQ(booked(date(42)), 0);
    EXPECT_EQ(slotStatus(round, QStringLiteral("IC"), QStringLiteral("1"), QStringLiteral("0620")),
              QStringLiteral("RR"));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CX032MS WHERE STATUS_CODE = 'RR'")), 1);
}

NUVE_DB_TEST(GeneratedYear);

} // namespace
