/*
 * Exercises the lookup routines against a seeded test database. Each test checks which outputs a
 * lookup fills, when it opens a popup instead of filling directly, and what it does to the shared
 * query frmZZD000->qryQuery. answerPopup installs a hook on the scripted prompter that plays the
 * user. It shows each popup the lookup opens and records it into shown with its object name, grid
 * row count and seeded field. It then optionally runs a callback and confirms or cancels. A test
 * calls answerPopup before the lookup it drives; a later call only replaces the hook, while shown
 * keeps growing, so a second popup in one test is read as shown[1].
 */
#include "framework/lookups/Lookups.h"
#include "common/Formats.h"
#include "common/Member.h"
#include "common/ZZD000.h"
#include "framework/lookups/CAH006.h"
#include "framework/lookups/CAH009.h"
#include "framework/lookups/CAH010.h"
#include "framework/lookups/CAH011.h"
#include "framework/lookups/CAH012.h"
#include "framework/lookups/CAH013.h"
#include "framework/lookups/CAH017.h"
#include "framework/lookups/CAH032.h"
#include "framework/lookups/CZH002.h"
#include "framework/lookups/CZH003.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/TestDb.h"

#include <QPushButton>

namespace
{

// A statement planted in the shared query before a lookup. Finding it unchanged afterwards shows
// the lookup set no SQL of its own, so it ran no query.
const QString Marker = QStringLiteral("SELECT 1 AS MARKER");

// A result's fields in their declared order, to compare as one list.
QStringList texts(const GuestTypeChoice &g)
{
    // The order here is the order of the expected QStringList in the guest type tests, e.g.
    // {"100", "일반", "FIT", "IND", "BAR", "01"}.
    return {g.GuestType, g.GuestTypeName, g.MarketSegment, g.MarketSegmentSe, g.RateType, g.RsvGubun};
}

// What one popup showed: its class, the grid's rows, and a field it was seeded with.
struct Shown {
    QString name;
    // Stays -1 when the popup is no TfrmCZH010, so no grid was counted.
    int rows = -1;
    // Empty when the popup's class has no seed recorded below.
    QString seed;
};

// A parameterised database fixture. Each test starts from the seed sets named in seeds() plus the
// rows SetUp adds.
class LookupsTest : public DbTest
{
protected:
    QStringList seeds() const override
    {
        return {QStringLiteral("framework"), QStringLiteral("members"), QStringLiteral("lookups")};
    }

    void SetUp() override
    {
        DbTest::SetUp();
        // The server's date rather than the client's, so reservations built with day() fall where
        // the server's date filters look.
        today = db().serverToday();
        // Two members of group "30" that are no cyber members, and a second group.
        exec("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMBER_GROUP_CODE, GUEST_TYPE, USE_DATE_TO) "
             "VALUES ('5000000200', '가온상사B', '5000000200', '30', '201', '20991231')");
        // Inserted after 5000000200 on purpose. GroupMemberOfGroup30 expects 5000000100 as the
        // first row, which shows the lookup orders its rows and does not rely on insertion order.
        exec("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMBER_GROUP_CODE, GUEST_TYPE, USE_DATE_TO) "
             "VALUES ('5000000100', '가온상사A', '5000000100', '30', '201', '20991231')");
        exec("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMBER_GROUP_CODE, GUEST_TYPE, USE_DATE_TO) "
             "VALUES ('4000130000', 'Nuri단체', '4000130000', '40', '210', '20991231')");
        // The two group "40" names differ in the case of "Nuri"/"nuri"; the group tests search by
        // name through these.
        exec("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMBER_GROUP_CODE, GUEST_TYPE, USE_DATE_TO) "
             "VALUES ('4000140000', 'nuri동호회', '4000140000', '40', '210', '20991231')");
    }

    // A date offset from the server's today; a negative offset goes back, e.g. day(-120) for a
    // reservation too old to list.
    QString day(int offset) { return AddDaysToDate(today, offset); }

    // Shows the popup (which runs its own on-show search), records it, then
    // confirms the given row (-1: cancel; -2: OK on whatever is current).
    void answerPopup(int row, std::function<void(QDialog &)> fill = {})
    {
        // row and fill are captured by value because the hook runs later, inside the lookup's
        // modal call, after answerPopup has returned.
        prompter.onModal = [this, row, fill](QDialog &d) {
            // Showing runs the popup's own on-show search, so the row count read next reflects
            // what that search found for the seeded fields.
            d.show();
            Shown s;
            s.name = d.objectName();
            // Only popups derived from TfrmCZH010 have a grid to count.
            if (auto *p = dynamic_cast<TfrmCZH010 *>(&d)) s.rows = p->rgrGrid->rowCount();
            if (auto *p = dynamic_cast<TfrmCZH003 *>(&d)) s.seed = p->ZipCode;
            if (auto *p = dynamic_cast<TfrmCAH009 *>(&d)) s.seed = p->wedMember->text();
            if (auto *p = dynamic_cast<TfrmCAH010 *>(&d)) s.seed = p->wedMember->text();
            if (auto *p = dynamic_cast<TfrmCAH017 *>(&d)) s.seed = p->wedMember->text();
            // Recorded as "place/guest type", e.g. "1001/100"; an empty guest type gives "1001/".
            if (auto *p = dynamic_cast<TfrmCAH012 *>(&d)) s.seed = p->wcbUpjangCode->code() + u'/' + p->GuestType;
            if (auto *p = dynamic_cast<TfrmCAH013 *>(&d)) s.seed = p->ChargeGubun;
            // Recorded as "text/search kind/guest class", e.g. "한가온/0/2" for LookupMemberOrRsv(…,
            // 0, 2, …).
            if (auto *p = dynamic_cast<TfrmCAH006 *>(&d))
                s.seed = p->wedMember->text() + u'/' + QString::number(p->searchKind()) + u'/' +
                         QString::number(p->GuestClass);
            shown.push_back(s);
            // The fill callback runs after recording and before any button is clicked, so it sees
            // the popup exactly as its on-show search left it.
            if (fill) fill(d);
            // The OK and close buttons and the grid are reached through TfrmCZH010.
            auto *p = dynamic_cast<TfrmCZH010 *>(&d);
            if (row == -1) {
                p->bbtClose->click();
            } else {
                // -2 skips this, so OK confirms whatever row the popup's own search made current.
                if (row >= 0) p->rgrGrid->setCurrentRow(row);
                p->bbtOK->click();
            }
            d.hide();
            // Hands back the dialog's result as a modal run would, so the lookup sees Accepted or
            // Rejected from the button clicked.
            return d.result();
        };
    }

    QString today;
    ScriptedPrompter prompter;
    // Every popup recorded in this test, in the order shown.
    std::vector<Shown> shown;
};

TEST_P(LookupsTest, ZipCodeTypedWithItsDashRunsNoQueryAndOpensNoPopup)
{
    // Installed only so that any popup would be recorded; none may appear.
    answerPopup(0);
    // A dashed form, five digits, empty and seven digits each leave the zip as typed, empty the
    // address and touch no query.
    for (const char *typed : {"232-950", "23295", "", "2329501"}) {
        frmZZD000->qryQuery.setSql(Marker);
        QString zip = QString::fromLatin1(typed), address = QStringLiteral("stale");
        LookupZipCode(zip, false, address);
        EXPECT_EQ(zip, QString::fromLatin1(typed));
        EXPECT_TRUE(address.isEmpty());
        EXPECT_EQ(frmZZD000->qryQuery.sql(), Marker) << typed;
    }
    EXPECT_TRUE(shown.empty());
}

TEST_P(LookupsTest, ZipCodeWithOneRowFillsAndWithSeveralAsksThePopupSeeded)
{
    answerPopup(1);
    // The surrounding spaces are trimmed from the zip handed back. A zip with exactly one row
    // fills the address without a popup and leaves the shared query closed.
    QString zip = QStringLiteral(" 232950 "), address;
    LookupZipCode(zip, false, address);
    EXPECT_EQ(zip, QStringLiteral("232950"));
    EXPECT_EQ(address, QStringLiteral("강원도 평창군 대관령면"));
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(frmZZD000->qryQuery.isActive());

    // This zip has two rows, so the popup opens seeded with it; answerPopup(1) picks the second
    // row, whose address is 은하동.
    zip = QStringLiteral("121840");
    LookupZipCode(zip, false, address);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, QStringLiteral("frmCZH003"));
    EXPECT_EQ(shown[0].seed, QStringLiteral("121840"));
    EXPECT_EQ(shown[0].rows, 2);
    EXPECT_EQ(zip, QStringLiteral("121840"));
    EXPECT_EQ(address, QStringLiteral("서울특별시 마포구 은하동"));
}

TEST_P(LookupsTest, ZipCodePopupCopiesBackOnlyOnOk)
{
    // Cancelled here: the outputs keep the first of the zip's rows found before the popup opened.
    answerPopup(-1);
    QString zip = QStringLiteral("121840"), address;
    LookupZipCode(zip, false, address);
    // A cancel copies nothing back: the first row found stays.
    EXPECT_EQ(zip, QStringLiteral("121840"));
    EXPECT_EQ(address, QStringLiteral("서울특별시 마포구 누리동"));

    // Forced without seeding: every zip code is listed.
    answerPopup(0);
    zip = QStringLiteral("999999");
    // Forced with a zip that has no rows: the popup opens unseeded, lists all seven seeded zip
    // codes, and row 0 gives 121840.
    LookupZipCode(zip, true, address);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[1].seed.isEmpty());
    EXPECT_EQ(shown[1].rows, 7);
    EXPECT_EQ(zip, QStringLiteral("121840"));
    EXPECT_FALSE(address.isEmpty());
}

TEST_P(LookupsTest, GuestTypeOfOnePlace)
{
    // The result is tested like an optional, empty when there is nothing to hand back.
    const auto found = LookupGuestType(QStringLiteral("1001"), QStringLiteral("100"), false);
    ASSERT_TRUE(found);
    EXPECT_EQ(texts(*found), QStringList({QStringLiteral("100"), QStringLiteral("일반"), QStringLiteral("FIT"),
                                          QStringLiteral("IND"), QStringLiteral("BAR"), QStringLiteral("01")}));

    // Blank place: nothing happens.
    EXPECT_FALSE(LookupGuestType(QStringLiteral("  "), QStringLiteral("x"), true));
    EXPECT_TRUE(shown.empty());
    // No such type: nothing comes back, so the caller keeps what it had.
    EXPECT_FALSE(LookupGuestType(QStringLiteral("1001"), QStringLiteral("999"), false));
    EXPECT_TRUE(shown.empty());
}

TEST_P(LookupsTest, GuestTypeCancelledKeepsTheGuestTypeAndEmptiesTheOtherFive)
{
    answerPopup(-1);
    // Forced with a guest type: the popup is seeded "place/guest type" and lists only that type. A
    // cancel returns the guest type with the other five fields empty.
    const auto chosen = LookupGuestType(QStringLiteral("1001"), QStringLiteral("100"), true);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].seed, QStringLiteral("1001/100"));
    EXPECT_EQ(shown[0].rows, 1) << "the seeded guest type limits the list";
    ASSERT_TRUE(chosen);
    EXPECT_EQ(texts(*chosen),
              QStringList({QStringLiteral("100"), QString(), QString(), QString(), QString(), QString()}));
}

TEST_P(LookupsTest, GuestTypeWithSeveralRowsTakesThePopupsChoice)
{
    // 1004 does not show "101"; the popup lists the place's types by guest type.
    answerPopup(1);
    // No guest type given: the popup lists the place's eight types, and row 1 is guest type "100".
    const auto chosen = LookupGuestType(QStringLiteral("1002"), QString(), false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].seed, QStringLiteral("1002/"));
    EXPECT_EQ(shown[0].rows, 8);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->GuestType, QStringLiteral("100"));
    EXPECT_EQ(chosen->GuestTypeName, QStringLiteral("일반"));
    EXPECT_EQ(chosen->RsvGubun, QStringLiteral("01"));
}

TEST_P(LookupsTest, GroupMemberOfGroup30TakesTheFirstRowWithoutPopup)
{
    answerPopup(0);
    QString no, name;
    // Two group "30" members match "가온"; the lookup takes 5000000100, the first in its order, with
    // no popup.
    LookupGroupMember(QStringLiteral("가온"), QStringLiteral("30"), no, name, false);
    EXPECT_EQ(no, QStringLiteral("5000000100"));
    EXPECT_EQ(name, QStringLiteral("가온상사A"));
    // Forced: group "30" has no popup at all.
    no = QStringLiteral("kept");
    // Forced, group "30" still opens nothing and leaves the outputs as they were.
    LookupGroupMember(QStringLiteral("가온"), QStringLiteral("30"), no, name, true);
    EXPECT_EQ(no, QStringLiteral("kept"));
    EXPECT_TRUE(shown.empty());
}

TEST_P(LookupsTest, GroupMemberOfGroups40And41UsesTheirPopups)
{
    // One hit: no popup; the name matches in upper case.
    answerPopup(1);
    QString no, name;
    // Only one group "40" name contains "단체", so it is filled at once.
    LookupGroupMember(QStringLiteral("단체"), QStringLiteral("40"), no, name, false);
    EXPECT_EQ(no, QStringLiteral("4000130000"));
    EXPECT_TRUE(shown.empty());

    // Several numbers: the group popup, seeded, searching at once.
    LookupGroupMember(QStringLiteral("40001"), QStringLiteral("40"), no, name, false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, QStringLiteral("frmCAH010"));
    EXPECT_EQ(shown[0].seed, QStringLiteral("40001"));
    EXPECT_EQ(shown[0].rows, 3);
    EXPECT_EQ(no, QStringLiteral("4000130000"));
    EXPECT_EQ(name, QStringLiteral("Nuri단체"));

    // Events, forced with a blank text: the whole group; a cancel empties both.
    answerPopup(-1);
    // Group "41" uses a different popup, frmCAH011; forced with a blank text, it lists the whole
    // group, one member here.
    LookupGroupMember(QString(), QStringLiteral("41"), no, name, true);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].name, QStringLiteral("frmCAH011"));
    EXPECT_EQ(shown[1].rows, 1);
    EXPECT_TRUE(no.isEmpty());
    EXPECT_TRUE(name.isEmpty());
}

TEST_P(LookupsTest, ValidMemberSkipsExpiredDealersAndOnlyDealersHaveAPopup)
{
    answerPopup(-1);
    QString no, name;
    // Group "23" lookups skip expired members; the only "가온" match has expired, so nothing is
    // filled.
    LookupValidMember(QStringLiteral("가온"), QStringLiteral("23"), no, name, false);
    EXPECT_TRUE(no.isEmpty()) << "the only match has expired";
    LookupValidMember(QStringLiteral("은하"), QStringLiteral("23"), no, name, false);
    EXPECT_EQ(no, QStringLiteral("2300000200"));
    EXPECT_EQ(name, QStringLiteral("은하투어"));
    EXPECT_TRUE(shown.empty());

    // A prefix matching several valid dealers opens frmCAH017 seeded with it.
    LookupValidMember(QStringLiteral("23000"), QStringLiteral("23"), no, name, false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, QStringLiteral("frmCAH017"));
    EXPECT_EQ(shown[0].seed, QStringLiteral("23000"));
    EXPECT_TRUE(no.isEmpty()) << "a cancelled popup empties the outputs";
}

TEST_P(LookupsTest, MemberByNumberNameAndCyberMember)
{
    answerPopup(0);
    // By full number: the member and its main member 0010010000 are filled, with both names as
    // stored in BB010MS.
    MemberChoice m = LookupMember(QStringLiteral("0010010001"), false);
    EXPECT_EQ(m.MemberNo, QStringLiteral("0010010001"));
    EXPECT_EQ(m.MainMemberNo, QStringLiteral("0010010000"));
    EXPECT_EQ(m.MainMemberName,
              scalar(QStringLiteral("SELECT MEMBER_NAME FROM BB010MS WHERE MEMBER_NO = '0010010000'")));
    EXPECT_EQ(m.MemberName, scalar(QStringLiteral("SELECT MEMBER_NAME FROM BB010MS WHERE MEMBER_NO = '0010010001'")));

    // A valid cyber member is found by number; its main name is its own.
    m = LookupMember(QStringLiteral("3000004512"), false);
    EXPECT_EQ(m.MemberNo, QStringLiteral("3000004512"));
    EXPECT_EQ(m.MainMemberName, m.MemberName);
    EXPECT_TRUE(shown.empty());

    // A quote in a name is a value of the bound pattern.
    m = LookupMember(QStringLiteral("O'Neil"), false);
    EXPECT_TRUE(m.MemberNo.isEmpty());
    EXPECT_TRUE(prompter.shown.empty());

    // A number prefix with several members: the popup, seeded, searching at once.
    m = LookupMember(QStringLiteral("00100100"), false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, QStringLiteral("frmCAH009"));
    EXPECT_EQ(shown[0].seed, QStringLiteral("00100100"));
    EXPECT_EQ(shown[0].rows, 2);
    EXPECT_EQ(m.MemberNo, QStringLiteral("0010010000"));
    EXPECT_EQ(m.MainMemberNo, QStringLiteral("0010010000"));
}

TEST_P(LookupsTest, MemberOrRsvKind0ByNumberFillsTheMemberWithoutItsPassword)
{
    TMemberClass m;
    // The third argument is the search kind (0 here) and the fourth the guest class, as the CAH006
    // seeds below show.
    LookupMemberOrRsv(QStringLiteral("0010010000"), m, 0, 4, false);
    EXPECT_EQ(m.MemberNo, QStringLiteral("0010010000"));
    EXPECT_EQ(m.MemberCode, QStringLiteral("01"));
    EXPECT_EQ(m.SaleinlotCnt, QStringLiteral("01"));
    EXPECT_EQ(m.RoomNo, QStringLiteral("01201"));
    EXPECT_EQ(m.GuestIdNo, QStringLiteral("6001011000001")) << "stored with its dash, handed over as digits";
    EXPECT_EQ(m.GuestTelNo, QStringLiteral("02-500-3000"));
    EXPECT_EQ(m.MobileNo, QStringLiteral("010-5000-1000"));
    EXPECT_EQ(m.MainMemberNo, QStringLiteral("0010010000"));
    EXPECT_EQ(m.ChargeGubun, QStringLiteral("10"));
    EXPECT_EQ(m.DisplayUpjang, QString());
    EXPECT_TRUE(m.RsvNo.isEmpty());
    EXPECT_FALSE(scalar(QStringLiteral("SELECT PASSWORD_NO FROM BB010MS WHERE MEMBER_NO = '0010010000'")).isEmpty());
    // The stored password is not empty, yet the member comes back with only "*" to mark that one
    // exists.
    EXPECT_EQ(m.PasswordNo, QStringLiteral("*")) << "only that there is one: the password never leaves the server";

    // Golf members are shown on the golf place; eight digits are searched as typed.
    LookupMemberOrRsv(QStringLiteral("0120010000"), m, 0, 4, false);
    EXPECT_EQ(m.DisplayUpjang, QStringLiteral("2001"));
    // Eight digits are not widened to a full number, so nothing matches and every output, the
    // display place included, is cleared.
    LookupMemberOrRsv(QStringLiteral("01200100"), m, 0, 4, false);
    EXPECT_TRUE(m.MemberNo.isEmpty());
    EXPECT_TRUE(m.DisplayUpjang.isEmpty());
}

TEST_P(LookupsTest, MemberOrRsvOpensTheMemberPopupSeededAndCopiesItWhateverTheResult)
{
    // A member name runs no query: the popup always opens; cancelled, every output is empty.
    answerPopup(-1);
    TMemberClass m;
    m.MemberNo = QStringLiteral("stale");
    frmZZD000->qryQuery.setSql(Marker);
    // A name with search kind 0 runs no query, so the marker is still there afterwards. The popup
    // opens seeded "한가온/0/2", and its cancel empties the stale member number.
    LookupMemberOrRsv(QStringLiteral("한가온"), m, 0, 2, false);
    EXPECT_EQ(frmZZD000->qryQuery.sql(), Marker);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, QStringLiteral("frmCAH006"));
    EXPECT_EQ(shown[0].seed, QStringLiteral("한가온/0/2"));
    EXPECT_TRUE(m.MemberNo.isEmpty());

    // An exclusive room usually answers with several members: the choice comes back.
    answerPopup(1);
    // Search kind 2 with room "1201" lists two members of room 01201; row 1 is 0010010001, whose
    // main member is 0010010000.
    LookupMemberOrRsv(QStringLiteral("1201"), m, 2, 4, false);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].seed, QStringLiteral("1201/2/4"));
    EXPECT_EQ(shown[1].rows, 2);
    EXPECT_EQ(m.MemberNo, QStringLiteral("0010010001"));
    EXPECT_EQ(m.MainMemberNo, QStringLiteral("0010010000"));
    EXPECT_EQ(m.RoomNo, QStringLiteral("01201"));
    // Unlike a direct number lookup, a member taken from the popup comes back with no password
    // mark.
    EXPECT_TRUE(m.PasswordNo.isEmpty());
}

TEST_P(LookupsTest, MemberOrRsvKind1FindsRecentReservationsByNumberOrGuestName)
{
    // A resort reservation ten days ahead for member 0010010000 with guest type "101". Below, a
    // golf reservation five days ahead without a member, and a resort reservation 120 days back.
    exec(QStringLiteral(
             "INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, ROOM_TYPE, "
             "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, GUEST_TEL_NO, MOBILE_NO, CHECKIN_YN) "
             "VALUES ('9900000101', 'R', '0010010000', '101', '1002', 'G', '%1', 2, '%2', 1, '한가온', "
             "'033-111-2222', '010-1111-2222', 'N')")
             .arg(day(10), day(12)));
    exec(QStringLiteral("INSERT INTO CA020MS (RSV_NO, STATUS_CODE, GUEST_TYPE, COME_DATE, COME_TIME, COURSE_CODE, "
                        "GUEST_NAME) VALUES ('9900000202', 'RR', '201', '%1', '0730', 'IC', '한가람')")
             .arg(day(5)));
    exec(QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, "
                        "ROOM_CNT, GUEST_NAME) VALUES ('9900000303', 'R', '1001', '%1', 1, '%2', 1, '한옛날')")
             .arg(day(-120), day(-119)));

    TMemberClass m;
    // Search kind 1 with "101" finds reservation 9900000101. The guest type handed back is the
    // member's own "100", not the reservation's "101".
    LookupMemberOrRsv(QStringLiteral("101"), m, 1, 4, false);
    EXPECT_EQ(m.RsvNo, QStringLiteral("9900000101"));
    EXPECT_EQ(m.GuestName, QStringLiteral("한가온"));
    EXPECT_EQ(m.MemberNo, QStringLiteral("0010010000"));
    EXPECT_EQ(m.GuestType, QStringLiteral("100")) << "the member's own guest type";
    EXPECT_EQ(m.GuestTelNo, QStringLiteral("033-111-2222"));
    EXPECT_EQ(m.DisplayUpjang, QStringLiteral("1002"));

    // A golf reservation without a member gets the defaults.
    LookupMemberOrRsv(QStringLiteral("00000202"), m, 1, 4, false);
    EXPECT_EQ(m.RsvNo, QStringLiteral("9900000202"));
    EXPECT_EQ(m.MemberCode, QStringLiteral("99"));
    EXPECT_EQ(m.ChargeGubun, QStringLiteral("99"));
    EXPECT_EQ(m.RateGubun, QStringLiteral("00"));
    EXPECT_EQ(m.DisplayUpjang, QStringLiteral("2001"));

    // Too old to be listed.
    LookupMemberOrRsv(QStringLiteral("303"), m, 1, 4, false);
    EXPECT_TRUE(m.RsvNo.isEmpty());
    LookupMemberOrRsv(QStringLiteral("한옛"), m, 1, 4, false);
    EXPECT_TRUE(m.GuestName.isEmpty());

    // Two guests by name: the popup, searching the reservations at once.
    answerPopup(-1);
    // "한가" matches 한가온 and 한가람, so the popup opens seeded "한가/1/4" with two rows; the cancel
    // leaves every output empty.
    LookupMemberOrRsv(QStringLiteral("한가"), m, 1, 4, false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].seed, QStringLiteral("한가/1/4"));
    EXPECT_EQ(shown[0].rows, 2);
    EXPECT_TRUE(m.RsvNo.isEmpty()) << "a cancelled popup leaves every output empty";
}

TEST_P(LookupsTest, CompTypeAndGolfChargeKind)
{
    answerPopup(1);
    QString comp, compName;
    // No comp type given: frmCAH032 opens with the two kinds in use, and row 1 is "02".
    LookupCompType(QStringLiteral("1001"), comp, compName, false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, QStringLiteral("frmCAH032"));
    EXPECT_EQ(shown[0].rows, 2) << "only the kinds in use";
    EXPECT_EQ(comp, QStringLiteral("02"));
    EXPECT_EQ(compName, QStringLiteral("조식무료"));
    comp = QStringLiteral("01");
    // With a known code, the name is looked up without a popup, so shown stays at one.
    LookupCompType(QStringLiteral("1001"), comp, compName, false);
    EXPECT_EQ(compName, QStringLiteral("객실무료"));
    EXPECT_EQ(shown.size(), 1u);

    QString charge, chargeName;
    // A known golf charge kind is likewise resolved directly.
    LookupGolfChargeKind(QStringLiteral("30"), charge, chargeName, false);
    EXPECT_EQ(charge, QStringLiteral("30"));
    EXPECT_EQ(chargeName, QStringLiteral("주중회원"));
    EXPECT_EQ(shown.size(), 1u);

    // Forced and cancelled: the seeded code comes back, the name is emptied.
    answerPopup(-1);
    // Forced, the popup opens seeded with "30" and lists four kinds. The cancel hands back the
    // code unchanged and empties the name.
    LookupGolfChargeKind(QStringLiteral("30"), charge, chargeName, true);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].seed, QStringLiteral("30"));
    EXPECT_EQ(shown[1].rows, 4);
    EXPECT_EQ(charge, QStringLiteral("30"));
    EXPECT_TRUE(chargeName.isEmpty());
}

TEST_P(LookupsTest, SelectCodeFiltersByBoundItemsAndReturnsTheChoice)
{
    // The check runs while the popup is open. By then the head's name is on the label and the
    // shared query used to fetch it is closed again.
    answerPopup(0, [](QDialog &d) {
        auto &p = dynamic_cast<TfrmCZH002 &>(d);
        EXPECT_EQ(p.wlbHeadName->text(), QStringLiteral("무료구분"));
        EXPECT_FALSE(frmZZD000->qryQuery.isActive()) << "the head's name query is closed";
    });
    QString detail = QStringLiteral("kept"), name;
    // The third filter item "Y" limits head DA013 to two details; row 0 is "01", and SelectCode
    // returns true on the choice.
    EXPECT_TRUE(SelectCode(QStringLiteral("DA013"), detail, name, {QString(), QString(), QStringLiteral("Y")}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rows, 2);
    EXPECT_EQ(detail, QStringLiteral("01"));
    EXPECT_EQ(name, QStringLiteral("객실무료"));

    // A filter value is bound: a quote in it finds nothing and breaks nothing.
    answerPopup(-1);
    // The first filter item holds a quote that would widen an unbound query. Bound, it lists no
    // rows, SelectCode returns false after the cancel, detail keeps "01", and no error is
    // prompted.
    EXPECT_FALSE(SelectCode(QStringLiteral("DA013"), detail, name, {QStringLiteral("Y' OR 'a'='a")}));
    EXPECT_EQ(shown[1].rows, 0);
    EXPECT_EQ(detail, QStringLiteral("01"));
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty());
}

// A statement error reaches the caller with the shared query closed; the
// outputs keep what they held, and a routine with a result gives none.
TEST_P(LookupsTest, QueryErrorsReachTheCallerWithTheSharedQueryClosed)
{
    // Without the zip code table, the zip lookup throws db::DbError. The test expects the zip to
    // stay as given and the stale address to be emptied.
    db().exec(QStringLiteral("DROP TABLE ZX030MS"));
    QString zip = QStringLiteral("232950"), address = QStringLiteral("stale");
    EXPECT_THROW(LookupZipCode(zip, false, address), db::DbError);
    EXPECT_FALSE(frmZZD000->qryQuery.isActive());
    EXPECT_EQ(zip, QStringLiteral("232950"));
    EXPECT_TRUE(address.isEmpty());

    // Without this view, both the group member and the member lookups throw. No and name keep "n"
    // and "m", and no popup opens.
    db().exec(QStringLiteral("DROP VIEW CA007VE"));
    QString no = QStringLiteral("n"), name = QStringLiteral("m");
    EXPECT_THROW(LookupGroupMember(QStringLiteral("가온"), QStringLiteral("30"), no, name, false), db::DbError);
    EXPECT_FALSE(frmZZD000->qryQuery.isActive());
    EXPECT_EQ(QStringList({no, name}), QStringList({"n", "m"}));
    EXPECT_THROW(LookupMember(QStringLiteral("가온"), false), db::DbError);
    EXPECT_FALSE(frmZZD000->qryQuery.isActive());
    EXPECT_TRUE(shown.empty());

    // The shared query stays usable for the next lookup.
    const auto guest = LookupGuestType(QStringLiteral("1001"), QStringLiteral("100"), false);
    ASSERT_TRUE(guest);
    EXPECT_FALSE(guest->GuestTypeName.isEmpty());
}

NUVE_DB_TEST(LookupsTest);

} // namespace
