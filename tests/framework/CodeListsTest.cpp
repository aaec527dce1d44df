/*
 * Tests the code-list readers on seeded tables: readCodes and fillCodes over the ZX010MS details
 * of one head, readHotels over hotel sets, and readRoomTypes over one hotel's room types. SetUp
 * adds head T0001, with a title row and three details stored out of code order, and replaces hotel
 * 1002's DZ022MS rows. Everything else, such as the hotels themselves, comes from the seed sets
 * that seeds() names. Each test lists read options next to the codes expected, so ordering,
 * filtering and the optional leading 전체 entry are checked together, and the scripted prompter
 * shows whether any error was reported.
 */
#include "framework/lookups/CodeLists.h"
#include "common/Messages.h"
#include "platform/widgets/Edits.h"
#include "tests/support/Prompter.h"
#include "tests/support/TestDb.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace
{

class CodeListsTest : public DbTest
{
protected:
    // Seed sets loaded into the test database; they supply the tables and hotel rows that the
    // tests read beyond what SetUp inserts.
    QStringList seeds() const override { return {u"framework"_s, u"lookups"_s}; }
    void SetUp() override
    {
        DbTest::SetUp();
        // A head with its title row and details in and out of use, stored out of code order.
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3) VALUES "
             "('T0001', ' ', '시험', NULL, NULL, NULL), ('T0001', '30', '셋', 'Y', 'N', 'C'), "
             "('T0001', '10', '하나', 'Y', 'Y', 'A'), ('T0001', '20', '둘', 'N', 'Y', 'B')"_s);
        // The family hotel's rooms: its types' display order (S, then G) is not their code order.
        exec(u"DELETE FROM DZ022MS WHERE UPJANG_CODE = '1002'"_s);
        // XX is a room row whose type the hotel does not define, so every room-type read of 1002
        // below leaves it out.
        exec(u"INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) VALUES "
             "('1002', 'G', 'A'), ('1002', 'S', 'A'), ('1002', 'S', 'B'), ('1002', 'XX', 'A')"_s);
    }

    ScriptedPrompter prompter;
};

// The detail with a blank code is the title row and is never listed. inUse picks the ITEM column
// whose Y keeps a detail: 1 keeps 10 and 30, 2 keeps 10 and 20. orderItem 2 sorts by ITEM2 first,
// so N, Y, Y give 30, then 10 and 20 by detail.
TEST_P(CodeListsTest, ACodeReadTakesTheDetailsAskedForInItsOrder)
{
    const struct {
        const char *what;
        framework::CodeRead read;
        QStringList codes, names;
    } cases[] = {
        {"every detail, never the title row",
         {.head = u"T0001"_s},
         {u"10"_s, u"20"_s, u"30"_s},
         {u"하나"_s, u"둘"_s, u"셋"_s}},
        {"in use by ITEM1", {.head = u"T0001"_s, .inUse = 1}, {u"10"_s, u"30"_s}, {u"하나"_s, u"셋"_s}},
        {"in use by ITEM2", {.head = u"T0001"_s, .inUse = 2}, {u"10"_s, u"20"_s}, {u"하나"_s, u"둘"_s}},
        {"\"전체\" first",
         {.head = u"T0001"_s, .inUse = 1, .withAll = true},
         {QString(), u"10"_s, u"30"_s},
         {u"전체"_s, u"하나"_s, u"셋"_s}},
        {"codes shown", {.head = u"T0001"_s, .inUse = 2, .showCodes = true}, {u"10"_s, u"20"_s}, {u"10"_s, u"20"_s}},
        {"newest first",
         {.head = u"T0001"_s, .newestFirst = true},
         {u"30"_s, u"20"_s, u"10"_s},
         {u"셋"_s, u"둘"_s, u"하나"_s}},
        {"by an item, then by detail",
         {.head = u"T0001"_s, .orderItem = 2},
         {u"30"_s, u"10"_s, u"20"_s},
         {u"셋"_s, u"하나"_s, u"둘"_s}},
    };
    for (const auto &c : cases) {
        const framework::CodeList list = framework::readCodes(c.read);
        EXPECT_EQ(list.codes, c.codes) << c.what;
        EXPECT_EQ(list.names, c.names) << c.what;
    }
    // items returns the ITEM columns in the order asked, for each detail in code order: ITEM3 then
    // ITEM1, so detail 10 gives A, Y.
    const framework::CodeList withItems = framework::readCodes({.head = u"T0001"_s, .items = {3, 1}});
    EXPECT_EQ(withItems.items, QList<QStringList>({{u"A"_s, u"Y"_s}, {u"B"_s, u"N"_s}, {u"C"_s, u"Y"_s}}));
    // None of the reads above reported anything through the prompter.
    EXPECT_TRUE(prompter.shown.empty());
}

// The fill replaces the combo's OLD entry, ends with index 0 selected, and never emits
// currentIndexChanged.
TEST_P(CodeListsTest, AFillIsNoChoiceOfTheClerk)
{
    widgets::CodeCombo combo;
    combo.addItem(u"옛것"_s, u"OLD"_s);
    QSignalSpy changes(&combo, &QComboBox::currentIndexChanged);
    framework::fillCodes(&combo, {.head = u"T0001"_s, .inUse = 1, .withAll = true});
    EXPECT_EQ(combo.codes(), QStringList({QString(), u"10"_s, u"30"_s}));
    EXPECT_EQ(combo.currentIndex(), 0);
    // A screen that refills what depends on a combo calls the refill itself.
    EXPECT_EQ(changes.count(), 0);
}

TEST_P(CodeListsTest, AListThatCannotBeReadSaysSoAndTheScreenGoesOn)
{
    // Renaming the table makes the read fail on every engine without touching the code under test.
    db().exec(u"ALTER TABLE ZX010MS RENAME TO ZX010MS_GONE"_s);
    widgets::CodeCombo combo;
    framework::fillCodes(&combo, {.head = u"T0001"_s, .withAll = true});
    // After the failed read the combo holds only the empty-code 전체 entry that withAll asks for.
    EXPECT_EQ(combo.codes(), QStringList({QString()})) << "what there is stays";
    ASSERT_EQ(prompter.texts(u"error"_s).size(), 1);
    // The default error text starts with CodesReadFailedText; a failureText of the caller's
    // replaces it, and then the 에러내용 label does not appear.
    EXPECT_TRUE(prompter.texts(u"error"_s).at(0).startsWith(CodesReadFailedText));

    // An area with a text of its own says that.
    prompter.clear();
    framework::fillCodes(&combo, {.head = u"T0001"_s, .failureText = u"목록을 읽지 못했습니다.\r\r"_s});
    ASSERT_EQ(prompter.texts(u"error"_s).size(), 1);
    EXPECT_TRUE(prompter.texts(u"error"_s).at(0).startsWith(u"목록을 읽지 못했습니다.\r\r"_s));
    EXPECT_FALSE(prompter.texts(u"error"_s).at(0).contains(u"에러내용"_s));
}

// The added BX030MS rows give blocks to hotels 1001 and 1003. The default set lists hotels with
// rooms, AllHotels adds 1004, and Lottery lists only hotels with blocks, with their names in the
// same order as the codes.
TEST_P(CodeListsTest, HotelListsTakeThePlacesOfTheirSet)
{
    exec(u"INSERT INTO BX030MS (UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE) VALUES ('1003', 'NA', '01'), "
         "('1001', 'DX', '01'), ('1001', 'TW', '02')"_s);
    const struct {
        const char *what;
        framework::HotelRead read;
        QStringList codes;
    } cases[] = {
        {"hotels with rooms", {}, {u"1001"_s, u"1002"_s, u"1003"_s}},
        {"every hotel, by code",
         {.set = framework::HotelSet::AllHotels, .byCode = true},
         {u"1001"_s, u"1002"_s, u"1003"_s, u"1004"_s}},
        {"\"전체\" first", {.withAll = true}, {QString(), u"1001"_s, u"1002"_s, u"1003"_s}},
        {"the lottery's blocks", {.set = framework::HotelSet::Lottery}, {u"1001"_s, u"1003"_s}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(framework::readHotels(c.read).codes, c.codes) << c.what;
    EXPECT_EQ(framework::readHotels({.set = framework::HotelSet::Lottery}).names,
              QStringList({u"Helvo호텔"_s, u"국민호텔"_s}));
}

// Hotel 1002's blocks are G, S and QQ. QQ is no room type of the hotel yet still comes first in
// the Lottery set, and product 01 keeps only G. The added DA009 detail AA shows only in the
// Defined and Hotel sets: first by code, last in display order.
TEST_P(CodeListsTest, RoomTypesComeInTheirDisplayOrder)
{
    exec(u"INSERT INTO BX030MS (UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE) VALUES ('1002', 'G', '01'), "
         "('1002', 'S', '02'), ('1002', 'QQ', '02')"_s);
    // A type the hotel defines but no longer sells, shown last.
    exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM7, ITEM9) VALUES "
         "('DA009', 'AA', '옛객실', 'N', '99', '1002')"_s);
    const struct {
        const char *what;
        framework::RoomTypeRead read;
        QStringList codes;
    } cases[] = {
        {"the hotel's rooms that are room types", {.upjangCode = u"1002"_s}, {u"S"_s, u"G"_s}},
        {"\"전체\" first", {.upjangCode = u"1002"_s, .withAll = true}, {QString(), u"S"_s, u"G"_s}},
        {"the codes of the hotel", {.upjangCode = u"1002"_s, .set = framework::RoomTypeSet::Codes}, {u"S"_s, u"G"_s}},
        {"every hotel's codes, hotel by hotel",
         {.set = framework::RoomTypeSet::Codes},
         {u"DX"_s, u"TW"_s, u"S"_s, u"G"_s, u"NA"_s, u"YA"_s}},
        {"a block's type that is no room type still shows",
         {.upjangCode = u"1002"_s, .set = framework::RoomTypeSet::Lottery},
         {u"QQ"_s, u"S"_s, u"G"_s}},
        {"the blocks of one product",
         {.upjangCode = u"1002"_s, .set = framework::RoomTypeSet::Lottery, .product = u"01"_s},
         {u"G"_s}},
        {"every type the hotel defines, by code",
         {.upjangCode = u"1002"_s, .set = framework::RoomTypeSet::Defined},
         {u"AA"_s, u"G"_s, u"S"_s}},
        {"every type the hotel defines, in display order",
         {.upjangCode = u"1002"_s, .set = framework::RoomTypeSet::Hotel},
         {u"S"_s, u"G"_s, u"AA"_s}},
        {"no such hotel", {.upjangCode = u"-"_s, .withAll = true}, {QString()}},
    };
    // A hotel code with no rows still yields the lone 전체 entry when withAll is set.
    for (const auto &c : cases)
        EXPECT_EQ(framework::readRoomTypes(c.read).codes, c.codes) << c.what;
    // Without showNames the names list repeats the codes; showNames gives the room types' own
    // names.
    EXPECT_EQ(framework::readRoomTypes({.upjangCode = u"1002"_s}).names, QStringList({u"S"_s, u"G"_s}));
    EXPECT_EQ(framework::readRoomTypes({.upjangCode = u"1002"_s, .showNames = true}).names,
              QStringList({u"스위트"_s, u"그랜드"_s}));
}

} // namespace

// Instantiates the CodeListsTest tests for each engine parameter.
NUVE_DB_TEST(CodeListsTest);
