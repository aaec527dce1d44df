/*
 * Tests the package price screen TfrmCXI130 over CZ040MS, whose rows are keyed by hotel, season,
 * package, discount, room and head count. SetUp seeds three prices and only then builds and shows
 * the screen, so its lists and searches see them. edit() changes one grid cell as a user would,
 * and save() confirms and runs the save inside framework::runAction. stored() and shown() turn the
 * table and the first seven grid columns into joined lines in the same column order.
 */
#include "framework/kit/Actions.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "setup/rates/CXI130.h"
#include "tests/setup/rates/RatesFixture.h"

#include <QPushButton>

namespace
{

// Two hotels and two seasons give the filter cases below distinct results.
const char *const Packages[] = {
    "INSERT INTO CZ040MS (UPJANG_CODE, SEASON_CODE, PKG_CODE, DC_CODE, ROOM_CODE, INWON, PKG_AMT) "
    "VALUES ('1002', '01', 'P1', '0', 'G', 2, 180000)",
    "INSERT INTO CZ040MS (UPJANG_CODE, SEASON_CODE, PKG_CODE, DC_CODE, ROOM_CODE, INWON, PKG_AMT) "
    "VALUES ('1002', '02', 'P1', '0', 'G', 2, 220000)",
    "INSERT INTO CZ040MS (UPJANG_CODE, SEASON_CODE, PKG_CODE, DC_CODE, ROOM_CODE, INWON, PKG_AMT) "
    "VALUES ('1003', '01', 'P2', '0', 'NA', 4, 260000)",
};

class PackagePriceTest : public RatesTest
{
protected:
    void SetUp() override
    {
        RatesTest::SetUp();
        for (const char *sql : Packages)
            exec(QString::fromUtf8(sql));
        screen = std::make_unique<TfrmCXI130>();
        screen->show();
    }
    QStringList stored()
    {
        return lines(QStringLiteral("SELECT UPJANG_CODE, SEASON_CODE, PKG_CODE, DC_CODE, ROOM_CODE, INWON, PKG_AMT "
                                    "FROM CZ040MS ORDER BY UPJANG_CODE, SEASON_CODE, PKG_CODE, ROOM_CODE, INWON"));
    }
    QStringList shown()
    {
        QStringList out;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 7; ++c)
                cells << screen->rgrGrid->text(r, c);
            out << cells.join(u'|');
        }
        return out;
    }
    void edit(int row, const QString &field, const QVariant &value)
    {
        // Moving to the cell before setting it, and posting afterwards, makes the change count as
        // an edit of that row for the save.
        screen->rgrGrid->setCurrentCell(row, screen->rgrGrid->columnIndex(field));
        screen->rgrGrid->setValue(row, field, value);
        screen->rgrGrid->post();
    }
    void save()
    {
        // Clearing first leaves only this save's messages for the checks.
        prompter.clear();
        prompter.answers = {true};
        framework::runAction([&] { screen->bbtSaveClick(); });
    }

    // Held by pointer so a test can replace it with a fresh screen on its default filters.
    std::unique_ptr<TfrmCXI130> screen;
};
NUVE_DB_TEST(PackagePriceTest);

TEST_P(PackagePriceTest, TheListsStartOnTheFamilyHotelAndTheFirstSeasonAndPackage)
{
    // The hotel list begins with an "all" entry. The screen starts on hotel 1002, season 01 and
    // package P1.
    EXPECT_EQ(screen->wcbUpjangCode->names(), QStringList({"전체", "Helvo호텔", "가족호텔", "국민호텔"}));
    EXPECT_EQ(screen->wcbUpjangCode->code(), QStringLiteral("1002"));
    EXPECT_EQ(screen->wcbseason->code(), QStringLiteral("01"));
    EXPECT_EQ(screen->wcbpkgGubun->code(), QStringLiteral("P1"));

    struct Case {
        QString hotel, season, pkg;
        QStringList rows;
    };
    const Case cases[] = {
        {QStringLiteral("1002"), QStringLiteral("01"), QStringLiteral("P1"), {"1002|01|P1|0|G|2|180000"}},
        {QStringLiteral("1002"), QString(), QString(), {"1002|01|P1|0|G|2|180000", "1002|02|P1|0|G|2|220000"}},
        {QString(),
         QString(),
         QString(),
         {"1002|01|P1|0|G|2|180000", "1002|02|P1|0|G|2|220000", "1003|01|P2|0|NA|4|260000"}},
        {QStringLiteral("1001"), QString(), QString(), {}},
    };
    for (const Case &c : cases) {
        // Cancel before each search, so no rows from the previous case can remain.
        screen->bbtCancel->click();
        screen->wcbUpjangCode->setCode(c.hotel);
        screen->wcbseason->setCode(c.season);
        screen->wcbpkgGubun->setCode(c.pkg);
        screen->bbtSearch->click();
        EXPECT_EQ(shown(), c.rows) << c.hotel.toStdString() << '/' << c.season.toStdString();
    }
}

// Added, changed and deleted rows in one save; a changed key replaces the
// row it was, instead of looking for a row with the new key.
TEST_P(PackagePriceTest, AddChangeDeleteAndAChangedKeyInOneSave)
{
    screen->wcbUpjangCode->setCode(QString());
    screen->wcbseason->setCode(QString());
    screen->wcbpkgGubun->setCode(QString());
    screen->bbtSearch->click();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 3);
    edit(0, QStringLiteral("PKG_AMT"), 185000); // a price
    // Row 1 is hotel 1002, season 02. INWON is part of its key and goes from 2 to 3, then that
    // row's price is changed too.
    edit(1, QStringLiteral("INWON"), 3);        // a key
    edit(1, QStringLiteral("PKG_AMT"), 240000); // and the price of that row
    screen->rgrGrid->setCurrentRow(2);
    prompter.answers = {true};
    // Row 2 is the 1003 price; the queued yes confirms its deletion.
    screen->bbtDelete->click();
    screen->bbtAdd->click();
    const int added = screen->rgrGrid->currentRow();
    for (const auto &[field, value] : QList<std::pair<QString, QVariant>>{{"UPJANG_CODE", "1001"},
                                                                          {"SEASON_CODE", "01"},
                                                                          {"PKG_CODE", "P2"},
                                                                          {"DC_CODE", "0"},
                                                                          {"ROOM_CODE", "DX"},
                                                                          {"INWON", 2},
                                                                          {"PKG_AMT", 310000}})
        edit(added, field, value);
    save();
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // The 1002 season 02 row now has key INWON 3 instead of 2, with no leftover row under the old
    // key. The 1003 row is gone and the 1001 row is added.
    EXPECT_EQ(stored(),
              QStringList({"1001|01|P2|0|DX|2|310000", "1002|01|P1|0|G|2|185000", "1002|02|P1|0|G|3|240000"}));

    // The saved keys are the stored ones now: a second key change moves the row again.
    edit(1, QStringLiteral("ROOM_CODE"), QStringLiteral("S"));
    save();
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(stored(),
              QStringList({"1001|01|P2|0|DX|2|310000", "1002|01|P1|0|G|2|185000", "1002|02|P1|0|S|3|240000"}));
}

// A key changed onto another stored row is refused, and the whole save with it.
TEST_P(PackagePriceTest, ATextInANumberColumnIsRefusedOnceByItsTitle)
{
    const std::pair<const char *, QString> cases[] = {{"INWON", QStringLiteral("인원")},
                                                      {"PKG_AMT", QStringLiteral("패키지금액")}};
    for (const auto &[field, title] : cases) {
        SCOPED_TRACE(field);
        const QStringList before = stored();
        // A fresh screen starts on 1002/01/P1, so row 0 is the 180000 price.
        screen = std::make_unique<TfrmCXI130>();
        screen->show();
        screen->bbtSearch->click();
        ASSERT_GT(screen->rgrGrid->rowCount(), 0);
        edit(0, QString::fromLatin1(field), QStringLiteral("AAA"));
        save();
        const QStringList errors = prompter.texts(QStringLiteral("error"));
        ASSERT_EQ(errors.size(), 1) << errors.join(u'|').toStdString();
        EXPECT_TRUE(errors.at(0).contains(title)) << errors.at(0).toStdString();
        // The message names the column by its title and never by the field name.
        EXPECT_FALSE(errors.at(0).contains(QLatin1String(field))) << errors.at(0).toStdString();
        // The refused save leaves every stored row as it was.
        EXPECT_EQ(stored(), before);
    }
}

TEST_P(PackagePriceTest, AKeyChangedOntoAnotherRowRollsTheSaveBack)
{
    screen->wcbUpjangCode->setCode(QStringLiteral("1002"));
    screen->wcbseason->setCode(QString());
    screen->bbtSearch->click();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 2);
    // Row 0 gets a price change that is valid on its own.
    edit(0, QStringLiteral("PKG_AMT"), 1);
    // Moving row 1 to season 01 gives it row 0's key, 1002|01|P1|0|G|2.
    edit(1, QStringLiteral("SEASON_CODE"), QStringLiteral("01"));
    save();
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(
        prompter.texts(QStringLiteral("error")).at(0).contains(QStringLiteral("이미 등록된 패키지 요금입니다.")));
    // Row 0's price also stays 180000: the whole save is rolled back, not only the colliding row.
    EXPECT_EQ(stored(),
              QStringList({"1002|01|P1|0|G|2|180000", "1002|02|P1|0|G|2|220000", "1003|01|P2|0|NA|4|260000"}));
}

} // namespace
