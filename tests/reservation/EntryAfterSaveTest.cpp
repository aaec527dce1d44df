#include "tests/support/HotelBookingFixture.h"
#include "tests/support/NamedControl.h"

#include "reservation/CAS001.h"
#include "reservation/EntryForecast.h"
#include "reservation/EntryHotel.h"
#include "reservation/EntryListMenu.h"
#include "reservation/EntryMember.h"

#include "common/Globals.h"

#include <QAction>
#include <QDialog>
#include <QLabel>

#include <functional>
#include <memory>
#include <utility>

namespace
{

// The booking fixture's member with an entitlement of its own (guest type
// 100 reads it through its own usage grid) and an account of contract "11"
// holding five G rooms a night.
class EntryAfterSaveTest : public HotelBookingTest
{
protected:
    void SetUp() override
    {
        HotelBookingTest::SetUp();
        exec("INSERT INTO CD020MS (MEMBER_NO, WEEK_CNT, WEEKEND_CNT, SUMMER_CNT, WINTER_CNT) "
             "VALUES ('00123456', 10, 6, 3, 3)");
        exec("INSERT INTO AA010MS (MEMBER_NO, BOND_CODE, FULL_PAYMENT_CODE, NATION_CODE) "
             "VALUES ('0012345600', '04', 'Y', '11')");
        exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4) "
             "VALUES ('A0041', '11', '솔봉상사', '0', '5', '0', '0')");
    }

    // The corporate rooms left on day `d` in the allotment grid's field.
    static QString allotment(TfrmCAI010 &s, const QString &day, const char *field)
    {
        widgets::Grid *g = s.hotel->forecast->rgrNoRoom;
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->text(r, 0) == day) return g->text(r, QString::fromLatin1(field));
        return QStringLiteral("no row");
    }

    // The owners' inventory ("02") of the family hotel's G rooms, two a
    // night, and the member's booking 9900004321 from it: two nights from day 10.
    void addOwnersBooking()
    {
        exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0014', '02', '전용객실', 'Y') "
             "ON CONFLICT (HEAD, DETAIL) DO NOTHING");
        for (int d = 0; d < 21; ++d) {
            db::Query q(db(), QStringLiteral("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, "
                                             "EXCLUSIVE_CODE, USE_CNT) VALUES (:D, '1002', 'G', '00', '02', 2)"));
            q.setParam(QStringLiteral("D"), date(d));
            q.execSql();
        }
        db::Query q(db(),
                    QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, "
                                   "ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, "
                                   "ROOM_CNT, GUEST_NAME, CHECKIN_YN) VALUES ('9900004321', 'R', '0012345600', '100', "
                                   "'1002', 'G', '00', '02', :IN, 2, :OUT, 1, '한가람', 'N')"));
        q.setParam(QStringLiteral("IN"), date(10));
        q.setParam(QStringLiteral("OUT"), date(12));
        q.execSql();
    }

    static QString shownUsageGrids(TfrmCAI010 &s)
    {
        QStringList shown;
        for (widgets::Grid *g : {named<widgets::Grid>(s, "rgrUseDay"), named<widgets::Grid>(s, "rgrGiwonHotelUse"),
                                 named<widgets::Grid>(s, "rgrGolfHotelUse")})
            if (g->isVisibleTo(&s)) shown << g->objectName();
        return shown.join(u',');
    }
};

// A save and a cancellation keep the usage grid the search showed, alone
// above the forecast, and the allotments count the nights they took or gave back.
TEST_P(EntryAfterSaveTest, SaveAndCancelKeepOneUsageGridAndRecountTheAllotments)
{
    auto s = open();
    searchMember(*s);
    ASSERT_EQ(shownUsageGrids(*s), QStringLiteral("rgrGiwonHotelUse"));
    ASSERT_EQ(allotment(*s, date(10), "G_11"), QStringLiteral("5"));

    const QString no = book(*s);
    ASSERT_FALSE(no.isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(shownUsageGrids(*s), QStringLiteral("rgrGiwonHotelUse"));
    for (int d : {9, 10, 12, 13})
        EXPECT_EQ(allotment(*s, date(d), "G_11"), d == 10 || d == 12 ? QStringLiteral("4") : QStringLiteral("5"))
            << "day " << d;
    EXPECT_EQ(allotment(*s, date(11), "G_TOT"), QStringLiteral("4"));

    selectRow(*s, no);
    s->listMenu->popPreRsvPopup();
    s->listMenu->popPreRsvKeyCanCel->trigger();
    enterCanceller(*s);
    save(*s);
    ASSERT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CA010MS WHERE RSV_NO = '%1'").arg(no)),
              QStringLiteral("C"));
    EXPECT_EQ(shownUsageGrids(*s), QStringLiteral("rgrGiwonHotelUse"));
    EXPECT_EQ(allotment(*s, date(11), "G_11"), QStringLiteral("5"));
}

// A new booking (F5) reloads the usage grid the search showed, alone: not
// the members' grid beside it.
TEST_P(EntryAfterSaveTest, ANewBookingKeepsTheOneUsageGridOfTheSearch)
{
    auto s = open();
    searchMember(*s);
    ASSERT_EQ(shownUsageGrids(*s), QStringLiteral("rgrGiwonHotelUse"));
    key(*s, Qt::Key_F5);
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("신규 예약 중..."));
    EXPECT_EQ(shownUsageGrids(*s), QStringLiteral("rgrGiwonHotelUse"));
    EXPECT_EQ(named<widgets::Grid>(*s, "rgrGiwonHotelUse")->text(0, 0), QStringLiteral("규정일수"));
}

// Every other road that reloads the usage figures keeps the one grid of the
// member's guest type: the rate popup saved (요금변경), and the hotel page
// entered again with a guest type that reads usage days.
TEST_P(EntryAfterSaveTest, TheRatePopupAndThePageSwitchKeepTheOneUsageGrid)
{
    const std::pair<const char *, std::function<void(TfrmCAI010 &)>> roads[] = {
        {"rate popup",
         [this](TfrmCAI010 &s) {
             prompter.onModal = [](QDialog &) { return int(QDialog::Accepted); };
             ASSERT_TRUE(s.bbtCharge->isEnabled());
             QTest::mouseClick(s.bbtCharge, Qt::LeftButton);
             prompter.onModal = nullptr;
         }},
        {"page switch",
         [](TfrmCAI010 &s) {
             named<widgets::Edit>(s, "wedGuestType")->setText(QStringLiteral("031"));
             s.pgcMain->setCurrentWidget(s.tstGolf);
             s.pgcMain->setCurrentWidget(s.tstHotel);
         }},
    };
    auto s = open();
    searchMember(*s);
    const QString no = book(*s);
    ASSERT_FALSE(no.isEmpty()) << prompter.last().toStdString();
    for (const auto &[name, road] : roads) {
        SCOPED_TRACE(name);
        selectRow(*s, no);
        s->hotel->rgrPreRsvDblClick();
        road(*s);
        EXPECT_EQ(shownUsageGrids(*s), QStringLiteral("rgrGiwonHotelUse"));
    }
}

// The member's own stay counts against its allowed days at once: its nights
// of this year are booked days in the usage grid, and its cancel gives them back.
TEST_P(EntryAfterSaveTest, ABookingsNightsMoveTheUsageGridAndItsCancelGivesThemBack)
{
    auto s = open();
    searchMember(*s);
    widgets::Grid *use = named<widgets::Grid>(*s, "rgrGiwonHotelUse");
    ASSERT_EQ(use->text(2, 0), QStringLiteral("예약일수"));
    const auto shown = [use] { return use->text(2, 1) + u'/' + use->text(3, 1); };
    EXPECT_EQ(shown(), QStringLiteral("0/22"));

    const QString no = book(*s);
    ASSERT_FALSE(no.isEmpty()) << prompter.last().toStdString();
    const QString year = db().serverToday().left(4);
    int nights = 0;
    for (int d : {10, 11, 12})
        nights += date(d).startsWith(year) ? 1 : 0;
    EXPECT_EQ(shown(), QStringLiteral("%1/%2").arg(nights).arg(22 - nights));

    selectRow(*s, no);
    s->listMenu->popPreRsvPopup();
    s->listMenu->popPreRsvKeyCanCel->trigger();
    enterCanceller(*s);
    save(*s);
    ASSERT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CA010MS WHERE RSV_NO = '%1'").arg(no)),
              QStringLiteral("C"));
    EXPECT_EQ(shown(), QStringLiteral("0/22"));
}

// A reservation opened by its number (a double click in a reservation list)
// shows its own exclusive code and the forecast of its own hotel, exclusive
// code and room types, whatever the member's search preset.
TEST_P(EntryAfterSaveTest, OpenedByNumberShowsItsExclusiveCodeAndItsHotelsForecast)
{
    // The member's search presets the other hotel with its room types DX and TW.
    for (const char *type : {"DX", "TW"}) {
        db::Query room(db(), QStringLiteral("INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) "
                                            "VALUES ('1001', :T, '01')"));
        room.setParam(QStringLiteral("T"), QString::fromLatin1(type));
        room.execSql();
    }
    addOwnersBooking();

    shared::PendingRsvNo = QStringLiteral("9900004321");
    auto s = open();
    ASSERT_EQ(s->state.HotelRsvNo, QStringLiteral("9900004321")) << s->wlbMsg->text().toStdString();
    EXPECT_EQ(named<widgets::CodeCombo>(*s, "wcbUpjangCode")->code() + u'/' +
                  named<widgets::CodeCombo>(*s, "wcbRoomType")->code() + u'/' +
                  named<widgets::CodeCombo>(*s, "wcbExclusiveCode")->code(),
              QStringLiteral("1002/G/02"));
    EXPECT_TRUE(named<widgets::CodeCombo>(*s, "wcbExclusiveCode")->isVisibleTo(s.get()));
    EXPECT_TRUE(captionOf(*s, "wcbExclusiveCode")->isVisibleTo(s.get()));
    // The family hotel sells no views: no 전망 caption over the exclusive code's cell.
    EXPECT_FALSE(named<widgets::CodeCombo>(*s, "wcbRoomView")->isVisibleTo(s.get()));
    EXPECT_FALSE(s->findChild<QLabel *>(QStringLiteral("lblRoomView"))->isVisibleTo(s.get()));

    widgets::Grid *f = s->hotel->forecast->rgrFct;
    QStringList shown;
    for (int c = 0; c < f->columnCount(); ++c)
        if (!f->isColumnHidden(c)) shown << f->column(c).fieldName;
    EXPECT_EQ(shown.join(u','), QStringLiteral("USE_DATE_VIEW,R_G,R_TOT"));
    ASSERT_GT(f->rowCount(), 10);
    EXPECT_EQ(f->text(0, QStringLiteral("UPJANG_CODE")) + u'/' + f->text(0, QStringLiteral("EXCLUSIVE_CODE")),
              QStringLiteral("1002/02"));
}

// A copy of a booking from the owners' inventory books from that inventory
// again, at the rate of the booking's guest type, on the entry and on the desk.
TEST_P(EntryAfterSaveTest, ACopyOfAnOwnersBookingBooksFromTheOwnersInventory)
{
    addOwnersBooking();
    for (bool desk : {false, true}) {
        SCOPED_TRACE(desk ? "desk" : "entry");
        std::unique_ptr<TfrmCAI010> s;
        if (desk)
            s = std::make_unique<TfrmCAS001>();
        else
            s = std::make_unique<TfrmCAI010>();
        s->resize(1400, 900);
        ASSERT_TRUE(showActive(s.get()));
        searchMember(*s);
        selectRow(*s, QStringLiteral("9900004321"));
        s->listMenu->popPreRsvPopup();
        s->listMenu->popPreRsvKeyCopy->trigger();
        EXPECT_EQ(named<widgets::CodeCombo>(*s, "wcbExclusiveCode")->code(), QStringLiteral("02"));
        const int checkin = desk ? 17 : 14;
        named<widgets::MaskEdit>(*s, "wmeCheckInDate")->setText(date(checkin));
        key(*s, Qt::Key_F4);
        EXPECT_EQ(named<widgets::NumberLabel>(*s, "wnlUseAmt")->value(), 100000);
        enterGuest(*s);
        save(*s);
        const QString no = s->state.HotelRsvNo;
        ASSERT_NE(no, QStringLiteral("9900004321")) << prompter.texts().join(u'|').toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT EXCLUSIVE_CODE FROM CA010MS WHERE RSV_NO = '%1'").arg(no)),
                  QStringLiteral("02"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA011DT WHERE RSV_NO = '%1' AND USE_AMT = 100000 AND "
                                        "TAKEN_EXCLUSIVE = '02'")
                             .arg(no)),
                  QStringLiteral("2"));
        for (int d : {checkin, checkin + 1})
            EXPECT_EQ(scalar(QStringLiteral("SELECT EXCLUSIVE_CODE FROM CX020MS WHERE USE_DATE = '%1' AND "
                                            "INVENTORY_CNT = 1")
                                 .arg(date(d))),
                      QStringLiteral("02"))
                << "day " << d;
    }
}

NUVE_DB_TEST(EntryAfterSaveTest);

} // namespace
