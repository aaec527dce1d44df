#include "inquiry/CAS060.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/ListFixture.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"

#include <QRadioButton>

namespace
{

class CAS060Test : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM5) "
                                 "VALUES ('Z0006', '300', '골프패키지', 'Y', 'GPKG')"));
        // Hotel, room type, rooms, golf bookings in its bundle (-1: no bundle).
        struct Stay {
            const char *no, *hotel, *type;
            int rooms, golf;
        };
        for (const Stay &s : std::vector<Stay>{{"9900000001", "1002", "D", 2, 4},
                                               {"9900000002", "1002", "D", 2, 3},
                                               {"9900000003", "1001", "S", 2, 3},
                                               {"9900000004", "1003", "NA", 1, 2},
                                               {"9900000005", "1002", "G", 1, -1}}) {
            const QString no = QString::fromLatin1(s.no);
            addReservation(db(), {.rsvNo = no,
                                  .checkin = QStringLiteral("20240710"),
                                  .roomCnt = s.rooms,
                                  .hotel = QString::fromLatin1(s.hotel),
                                  .roomType = QString::fromLatin1(s.type)});
            if (s.golf < 0) continue;
            db::Query bundle(
                db(), QStringLiteral("INSERT INTO CA022MS (PKG_RSV_NO, RSV_NO, UPJANG_CODE) VALUES (:P, :R, :U)"));
            const QString pkg = QStringLiteral("P") + no.right(4);
            const auto add = [&](const QString &rsv, const QString &place) {
                bundle.setParam(QStringLiteral("P"), pkg);
                bundle.setParam(QStringLiteral("R"), rsv);
                bundle.setParam(QStringLiteral("U"), place);
                bundle.execSql();
            };
            add(no, QString::fromLatin1(s.hotel));
            for (int g = 0; g < s.golf; ++g)
                add(QStringLiteral("G%1%2").arg(no.right(4)).arg(g), QStringLiteral("2001"));
        }
        db().exec(QStringLiteral("UPDATE CA010MS SET GUEST_TYPE = '300'"));
        addReservation(db(), {.rsvNo = QStringLiteral("9900000006"),
                              .checkin = QStringLiteral("20240710"),
                              .status = QStringLiteral("C")});
        db().exec(QStringLiteral("UPDATE CA010MS SET GUEST_TYPE = '300' WHERE RSV_NO = '9900000006'"));
        screen = new TfrmCAS060;
        ASSERT_TRUE(showActive(screen));
        screen->wmeBgnDate->setText(QStringLiteral("20240701"));
        screen->wmeEndDate->setText(QStringLiteral("20240731"));
    }
    void TearDown() override
    {
        delete screen;
        DbTest::TearDown();
    }
    QMap<QString, QString> checks()
    {
        press(screen, Qt::Key_F3);
        QMap<QString, QString> out;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r)
            out.insert(screen->rgrGrid->text(r, QStringLiteral("RSV_NO")).right(1),
                       screen->rgrGrid->text(r, QStringLiteral("CHK_D")) + u'/' +
                           screen->rgrGrid->text(r, QStringLiteral("PKG_ROOMCNT")) + u'/' +
                           screen->rgrGrid->text(r, QStringLiteral("PKG_GOLFCNT")));
        return out;
    }
    ScriptedPrompter prompter;
    TfrmCAS060 *screen = nullptr;
};

TEST_P(CAS060Test, GolfBookingsMustFitTheRooms)
{
    const QMap<QString, QString> all = checks();
    EXPECT_EQ(all.value(QStringLiteral("1")), QStringLiteral("정상/1/4"));
    EXPECT_EQ(all.value(QStringLiteral("2")), QStringLiteral("CHECK/1/3"));
    EXPECT_EQ(all.value(QStringLiteral("3")), QStringLiteral("정상/1/3")); // half of one "S" room divides anything
    // Rooms of hotel 1003 are not counted as bundle rooms.
    EXPECT_EQ(all.value(QStringLiteral("4")), QStringLiteral("CHECK//2"));
    EXPECT_EQ(all.value(QStringLiteral("5")), QStringLiteral("CHECK//"));
    EXPECT_FALSE(all.contains(QStringLiteral("6")));

    screen->rdbNoBundle->setChecked(true);
    EXPECT_EQ(checks().keys(), (QStringList{QStringLiteral("4"), QStringLiteral("5")}));
    screen->rdbBundle->setChecked(true);
    EXPECT_EQ(checks().keys(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

NUVE_DB_TEST(CAS060Test);

} // namespace
