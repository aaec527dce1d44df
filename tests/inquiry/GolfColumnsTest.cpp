/*
 * Checks three SQL functions on each database engine, and the fee, companion and hotel-stay
 * columns of three golf list screens. The fixture builds on GolfListTest with price rows,
 * companions, hotel stays, deposits and round records. The first test binds each case into one
 * SELECT of the three functions and compares PARTNER, H_RSV_INFO and FEE; a null expected string
 * means the result must be NULL. The second test opens each screen and searches with F3. It then
 * finds reservation 11's row with rowOf and reads the formatted cells with shown.
 */
#include "inquiry/CAS020.h"
#include "inquiry/CAS022.h"
#include "inquiry/CAS026.h"
#include "platform/widgets/Edits.h"
#include "tests/inquiry/GolfFixture.h"
#include "tests/support/ListFixture.h"

#include <memory>

namespace
{

// The golf fixture with a price for its charge and rate kind (part 1 and a
// dearer part 2), two companions of reservation 11 entered out of order, the
// member's hotel stays around the play date, two deposits of reservation 11
// (one not yet received) and two round records of the play date.
class GolfColumnsTest : public GolfListTest
{
protected:
    void SetUp() override
    {
        GolfListTest::SetUp();
        // The two price rows differ only in MENU_ITEM5, 1 or 2. The case with no recorded fee
        // expects 150000, which is the part-1 price, not the dearer 99000 of part 2.
        db().exec(QStringLiteral("INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, "
                                 "MENU_ITEM4, MENU_ITEM5, UNIT_AMT) VALUES "
                                 "('2001', '2001210001', 'G1', '01', '1', 'A2', '1', 150000), "
                                 "('2001', '2001210001', 'G1', '01', '1', 'A2', '2', 99000)"));
        db().exec(QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME) VALUES ('7000000100', '김회원')"));
        // KEY_SEQ 2 is inserted before KEY_SEQ 1. The expected "김회원,이동반" lists key 1 first, and
        // key 1 carries only a blank guest name, so its name must come from the member row in
        // BB010MS.
        db().exec(QStringLiteral("INSERT INTO CA021DT (RSV_NO, KEY_SEQ, MEMBER_NO, GUEST_NAME) VALUES "
                                 "('9900000011', 2, NULL, '이동반'), ('9900000011', 1, '7000000100', ' ')"));
        // Leaving on the play date, arriving on it, cancelled, another member's.
        stay("9900000101", 0, 1, "1002", "G", "R", "1234567800");
        stay("9900000102", 1, 2, "1001", "DX", "U", "1234567800");
        stay("9900000103", 0, 3, "1003", "NA", "C", "1234567800");
        // This stay belongs to another member number, so it must not appear in the member's stay
        // list.
        stay("9900000104", 1, 1, "1002", "S", "R", "1234567801");
        db().exec(QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, RSV_AMT, IPGUM_YN) VALUES "
                                 "(1, '9900000011', '110', '20261201', 30000, 'Y'), "
                                 "(2, '9900000011', '120', '20261201', 50000, 'N')"));
        // Locker 102's fee is NULL, so the fee function must fall back to the price table. In the
        // second case it yields 150000.
        db::Query round(db(), QStringLiteral("INSERT INTO HA010MS (SALE_DATE, LOCKER_NO, LOCKER_SEQ, COME_TIME, "
                                             "COME_COURSE, CHARGE_GUBUN, RATE_GUBUN, GREEN_FEE) VALUES "
                                             "(:D, '101', '01', '0730', 'IC', 'G1', '01', 185000), "
                                             "(:D, '102', '01', '0730', 'IC', 'G1', '01', NULL)"));
        round.setParam(QStringLiteral("D"), daysFromToday(1));
        round.execSql();
    }
    void stay(const char *rsvNo, int checkinDay, int nights, const char *hotel, const char *roomType,
              const char *status, const char *member)
    {
        addReservation(db(), {.rsvNo = QString::fromLatin1(rsvNo),
                              .checkin = daysFromToday(checkinDay),
                              .checkout = daysFromToday(checkinDay + nights),
                              .status = QString::fromLatin1(status),
                              .hotel = QString::fromLatin1(hotel),
                              .roomType = QString::fromLatin1(roomType),
                              .memberNo = QString::fromLatin1(member)});
    }
    // Turns a yyyymmdd day into mm/dd, e.g. 20261224 gives "12/24".
    static QString monthDay(int days) { return daysFromToday(days).mid(4, 2) + u'/' + daysFromToday(days).right(2); }
    // Only stays 101 and 102 appear, in check-in order. 101 arrives today for 1 night and leaves
    // on the play date; 102 arrives on the play date for 2 nights. 103 has status C and 104
    // belongs to another member, so both are left out.
    QString expectedStays() const
    {
        return QStringLiteral("가족호텔 G ") + monthDay(0) + QStringLiteral(" 1박, Helvo호텔 DX ") + monthDay(1) +
               QStringLiteral(" 2박");
    }
    // Row of the reservation in the grid, by its 8-digit number.
    static int rowOf(const widgets::Grid *grid, const QString &rsvNo)
    {
        // A linear scan that compares the displayed RSV_NO text and returns -1 when no row
        // matches.
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->text(r, grid->columnIndex(QStringLiteral("RSV_NO"))) == rsvNo) return r;
        return -1;
    }
    static QString shown(const widgets::Grid *grid, int row, const char *field)
    {
        // Reads the model's DisplayRole, so the result is the formatted text, e.g. "150,000" for a
        // fee of 150000.
        return grid->model()
            ->index(row, grid->columnIndex(QString::fromLatin1(field)))
            .data(Qt::DisplayRole)
            .toString();
    }
    template <class Screen> std::unique_ptr<Screen> open() { return shownScreen<Screen>(1000, 600); }
};

// The C++ bodies SQLite runs and the PostgreSQL schema's functions give the same answers.
TEST_P(GolfColumnsTest, CompanionsHotelStaysAndRoundFeesOnEveryEngine)
{
    // A QVariant typed as QString but holding no value. It binds a typed null for the "nothing
    // given" case.
    const QVariant none{QMetaType(QMetaType::QString)};
    struct Case {
        const char *name;
        QVariant rsvNo, memberNo, comeDate, lockerNo;
        QString partner, stays; // null: NULL
        qint64 fee;
    };
    // Every case looks up the fee on this sale date (see SALE_DATE below), while the come date
    // varies per case.
    const QString day = daysFromToday(1);
    const std::vector<Case> cases{
        {"companions in entry order, a member by name; stays from check-in to check-out day; the recorded fee",
         QStringLiteral("9900000011"), QStringLiteral("1234567800"), day, QStringLiteral("101"),
         QStringLiteral("김회원,이동반"), expectedStays(), 185000},
        {"no companions; no stay on a later day; an unrecorded fee priced by the slot's first part",
         QStringLiteral("9900000014"), QStringLiteral("1234567800"), daysFromToday(5), QStringLiteral("102"), QString(),
         QString(), 150000},
        {"nothing given", none, none, day, QStringLiteral("999"), QString(), QString(), 0},
    };
    // One query is reused across cases: bind, open, read, then close before the next bind.
    db::Query q(db(),
                QStringLiteral("SELECT FN_CAI020_02(:RSV_NO) AS PARTNER, FN_CAI020_03(:MEMBER_NO, :COME_DATE) "
                               "AS H_RSV_INFO, FN_CAI020_04(:SALE_DATE, :LOCKER_NO, '01') AS FEE FROM ZZ_SCHEMA"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        q.setParam(QStringLiteral("RSV_NO"), c.rsvNo);
        q.setParam(QStringLiteral("MEMBER_NO"), c.memberNo);
        q.setParam(QStringLiteral("COME_DATE"), c.comeDate);
        q.setParam(QStringLiteral("SALE_DATE"), day);
        q.setParam(QStringLiteral("LOCKER_NO"), c.lockerNo);
        q.open();
        // A null expected QString requires SQL NULL. A non-null one, even if empty, is compared as
        // text.
        if (c.partner.isNull())
            EXPECT_TRUE(q.isNull(QStringLiteral("PARTNER")));
        else
            EXPECT_EQ(q.asString(QStringLiteral("PARTNER")), c.partner);
        if (c.stays.isNull())
            EXPECT_TRUE(q.isNull(QStringLiteral("H_RSV_INFO")));
        else
            EXPECT_EQ(q.asString(QStringLiteral("H_RSV_INFO")), c.stays);
        EXPECT_EQ(q.asInt(QStringLiteral("FEE")), c.fee);
        q.close();
    }
}

TEST_P(GolfColumnsTest, GolfListsShowFeeCompanionsAndHotelStay)
{
    // With companions false, only the fee is checked, which is how CAS026 is checked below.
    const auto check = [&](const widgets::Grid *grid, bool companions) {
        const int row = rowOf(grid, QStringLiteral("00000011"));
        ASSERT_GE(row, 0);
        // The slot is laid out in parts 1 and 2: one row, the first part's fee.
        EXPECT_EQ(shown(grid, row, "USE_AMT"), QStringLiteral("150,000"));
        if (!companions) return;
        EXPECT_EQ(shown(grid, row, "PARTNER"), QStringLiteral("김회원,이동반"));
        EXPECT_EQ(shown(grid, row, "H_RSV_INFO"), expectedStays());
        // Reservation 14 has no companions, so its PARTNER cell shows empty text.
        EXPECT_EQ(shown(grid, rowOf(grid, QStringLiteral("00000014")), "PARTNER"), QString());
    };
    {
        SCOPED_TRACE("CAS020");
        auto screen = open<TfrmCAS020>();
        press(screen.get(), Qt::Key_F3);
        // On failure, the last prompted text is streamed to show what went wrong.
        EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
        EXPECT_EQ(screen->rgrGrid->rowCount(), 2);
        check(screen->rgrGrid, true);
    }
    {
        SCOPED_TRACE("CAS022");
        auto screen = open<TfrmCAS022>();
        // CAS022 searches a typed period, so both ends are set to the play date.
        screen->wmeFrom->setText(daysFromToday(1));
        screen->wmeTo->setText(daysFromToday(1));
        press(screen.get(), Qt::Key_F3);
        EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
        check(screen->rgrGrid, true);
        // Only the deposit actually received.
        EXPECT_EQ(shown(screen->rgrGrid, rowOf(screen->rgrGrid, QStringLiteral("00000011")), "REAL_AMT"),
                  QStringLiteral("30,000"));
        // Reservation 14 has no deposit rows, and its received amount shows as "0".
        EXPECT_EQ(shown(screen->rgrGrid, rowOf(screen->rgrGrid, QStringLiteral("00000014")), "REAL_AMT"),
                  QStringLiteral("0"));
    }
    {
        SCOPED_TRACE("CAS026");
        auto screen = open<TfrmCAS026>();
        press(screen.get(), Qt::Key_F3);
        EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
        check(screen->rgrGrid, false);
    }
}

NUVE_DB_TEST(GolfColumnsTest);

} // namespace
