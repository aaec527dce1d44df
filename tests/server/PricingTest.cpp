/*
 * Drives the PR_DC_MAIN stored procedure through db::StoredProc against a fixed 2030 fixture,
 * checking how it prices a hotel stay or a golf slot or refuses with a code. SetUp loads the
 * Fixture statements in array order. hotel() and golf() turn a few positional arguments into the
 * procedure's named inputs, and call() binds them, runs the procedure and collects twelve outputs
 * by name. The table-driven test compares ARsv_YN, AMsgCode, the amounts and a fragment of AMsg
 * for each case. The other tests cover the member details returned, reuse of one StoredProc across
 * calls, and the declared parameter list.
 */
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "tests/support/TestDb.h"

#include <QMap>

namespace
{

// A small world in 2030: hotel 1002, room type G, a season change on the
// second night, a missing calendar day, a nearly sold-out day and a Mom Over
// day; golf on 2030-01-05 with an open, a reserved and a blocked slot.
const char *const Fixture[] = {
    "INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMBER_GROUP_CODE, GUEST_TYPE, ID_NO, USE_DATE_TO) "
    "VALUES ('0010010000', '한가온', '0010010000', '01', '100', 'ENC:3730303130312d31303030303031', '20991231')",
    "INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MEMBER_GROUP_CODE, GUEST_TYPE, USE_DATE_TO) "
    "VALUES ('0010020000', '서윤슬', '01', '100', '20291231')",
    "INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MEMBER_GROUP_CODE, GUEST_TYPE, USE_DATE_TO, CANCEL_DATE) "
    "VALUES ('0010030000', '오다온', '01', '100', '20991231', '20291001')",

    "INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, SEASON_CODE, USE_CODE, MOM_OVER_YN, HALIN_RATE) VALUES ('20300101', "
    "'1002', '01', '01', 'N', 0)",
    "INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, SEASON_CODE, USE_CODE, MOM_OVER_YN, HALIN_RATE) VALUES ('20300102', "
    "'1002', '02', '02', 'N', 0)",
    "INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, SEASON_CODE, USE_CODE, MOM_OVER_YN, HALIN_RATE) VALUES ('20300103', "
    "'1002', '02', '02', NULL, NULL)",
    "INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, SEASON_CODE, USE_CODE, MOM_OVER_YN, HALIN_RATE) VALUES ('20300110', "
    "'1002', '01', '01', 'Y', 12.5)",
    // Another hotel's calendar for the missing day does not count.
    "INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, SEASON_CODE, USE_CODE) VALUES ('20300104', '1001', '01', '01')",

    // 2030-01-01: two views, 8 + 3 rooms left.
    "INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT, STAY_CNT) VALUES "
    "('20300101', '1002', 'G', '00', '00', 10, 2)",
    "INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT, IN_TYPE_PLAN_CNT) "
    "VALUES ('20300101', '1002', 'G', '01', '00', 5, 2)",
    "INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT) VALUES ('20300102', "
    "'1002', 'G', '00', '00', 10)",
    // 2030-01-03: (10 + 2) - (1 + 2 + 1 + 3 + 2 + 2) = 1 room left.
    "INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT, OUT_TYPE_PLAN_CNT, "
    "DEFECT_CNT, "
    "INVENTORY_CNT, RINVENTORY_CNT, STAY_CNT, STAY_TYPE_PLAN_CNT, IN_TYPE_PLAN_CNT) VALUES ('20300103', '1002', 'G', "
    "'00', '00', 10, 2, 1, 2, 1, 3, 2, 2)",
    "INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT) VALUES ('20300103', "
    "'1002', 'S', '00', '00', 10)",
    "INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT) VALUES ('20300110', "
    "'1002', 'G', '00', '00', 10)",

    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
    "UNIT_AMT) VALUES ('1002', 'D1001', '01', '100', 'G', '1', '1', 100000)",
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
    "UNIT_AMT) VALUES ('1002', 'D1001', '02', '100', 'G', '1', '1', 130000)",
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
    "UNIT_AMT) VALUES ('1002', 'D1001', '01', '201', 'G', '1', '1', 150000)",
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
    "UNIT_AMT) VALUES ('1002', 'D1001', '01', '100', 'G', '2', '1', 110000)",
    // A price of another hotel must not answer for 1002.
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
    "UNIT_AMT) VALUES ('1003', 'D1001', '01', '209', 'G', '1', '1', 70000)",
    // A price valid only until 2029 does not answer for 2030.
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
    "DATE_FROM, DATE_TO, UNIT_AMT) VALUES ('1002', 'D1001', '01', '210', 'G', '1', '1', '20200101', '20291231', 90000)",

    "INSERT INTO CX030MS (USE_DATE, BUSI_CODE, USE_CODE) VALUES ('20300105', '02', '02')",
    "INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE) VALUES ('20300105', 'IC', '1', "
    "'0700', 'RP')",
    "INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE) VALUES ('20300105', 'IC', '1', "
    "'0710', 'RR')",
    "INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE) VALUES ('20300105', 'OC', '1', "
    "'0800', 'RB')",
    "INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE) VALUES ('20300105', 'OC', '2', "
    "'1200', 'RP')",
    "INSERT INTO CA020MS (RSV_NO, STATUS_CODE, MEMBER_NO, COME_DATE, COME_TIME, COURSE_CODE) VALUES ('9900000001', "
    "'RR', '0010010000', '20300105', '0710', 'IC')",
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
    "UNIT_AMT) VALUES ('2001', '2001210001', '10', '00', '02', 'A2', '1', 75000)",
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
    "UNIT_AMT) VALUES ('2001', '2001210001', '10', '00', '02', 'A9', '1', 40000)",
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
    "UNIT_AMT) VALUES ('2001', '2001210001', '10', '00', '02', 'A2', '2', 68000)",
    "INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, "
    "ROOM_CNT) "
    "VALUES ('9900000002', 'R', '0010010000', '1002', 'G', '20300101', 1, '20300102', 1)",
};

class PricingTest : public DbTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first so the test database exists before the fixture rows are
        // written into it.
        DbTest::SetUp();
        // QString::fromUtf8 keeps the non-ASCII names and text in the statements intact.
        for (const char *sql : Fixture)
            db::Query(db(), QString::fromUtf8(sql)).execSql();
    }

    // Runs PR_DC_MAIN with the given inputs and returns every output by name.
    QMap<QString, QString> call(const QMap<QString, QString> &inputs)
    {
        // A fresh StoredProc per call means no output of an earlier call can carry over; reuse of
        // one object is checked separately below.
        db::StoredProc proc(db(), QStringLiteral("PR_DC_MAIN"));
        // Inputs are bound by the lower-case names hotel() and golf() use; the parameter test
        // shows that lookup ignores case.
        for (auto it = inputs.begin(); it != inputs.end(); ++it)
            proc.setParam(it.key(), it.value());
        proc.execProc();
        QMap<QString, QString> out;
        // All twelve outputs are read after every call, refused or not, so a refusal's amounts can
        // be compared with an empty QString.
        for (const char *name : {"AMember_No", "AMember_Name", "AGuest_Type", "AId_No", "AMenu_Code", "AUse_Amt",
                                 "AHalin_Rate", "ATot_Amt", "AMom_Over_Yn", "ARsv_YN", "AMsgCode", "AMsg"})
            out.insert(QString::fromLatin1(name), proc.asString(QString::fromLatin1(name)));
        return out;
    }
};

// Maps the arguments onto the procedure's slots: agubun_code1 is the room type, code2 the view,
// code4 the check-in date, code5 the nights, code6 the rooms, code7 the use and code8 the guest
// type, with code3 left empty. The accept argument may be a member number, a reservation number or
// empty for a non-member. An empty guest type lets the member's own GUEST_TYPE apply, and use 2
// selects the JB010MS rows whose MENU_ITEM4 is 2, priced at 110,000.
QMap<QString, QString> hotel(const QString &accept, const QString &checkin, const QString &nights, const QString &rooms,
                             const QString &guestType = QString(), const QString &view = QString(),
                             const QString &user = QStringLiteral("1"), const QString &roomType = QStringLiteral("G"))
{
    return {{QStringLiteral("aupjang_code"), QStringLiteral("1002")},
            {QStringLiteral("aupjang_seq"), QStringLiteral("99")},
            {QStringLiteral("aaccept_no"), accept},
            {QStringLiteral("agubun_code1"), roomType},
            {QStringLiteral("agubun_code2"), view},
            {QStringLiteral("agubun_code3"), QString()},
            {QStringLiteral("agubun_code4"), checkin},
            {QStringLiteral("agubun_code5"), nights},
            {QStringLiteral("agubun_code6"), rooms},
            {QStringLiteral("agubun_code7"), user},
            {QStringLiteral("agubun_code8"), guestType},
            {QStringLiteral("atemp_in1"), QStringLiteral("D0001")}};
}

// Golf uses hotel code 2001, agubun_code1 for the course, code4 for the date and code5 for the
// time. The charge kind 10 and rate 00 in code6 and code7 match MENU_ITEM1 and MENU_ITEM2 of the
// golf fee rows, and the guest type is fixed at 100.
QMap<QString, QString> golf(const QString &accept, const QString &date, const QString &time, const QString &course,
                            const QString &charge = QStringLiteral("10"), const QString &rate = QStringLiteral("00"))
{
    return {{QStringLiteral("aupjang_code"), QStringLiteral("2001")},
            {QStringLiteral("aupjang_seq"), QStringLiteral("99")},
            {QStringLiteral("aaccept_no"), accept},
            {QStringLiteral("agubun_code1"), course},
            {QStringLiteral("agubun_code4"), date},
            {QStringLiteral("agubun_code5"), time},
            {QStringLiteral("agubun_code6"), charge},
            {QStringLiteral("agubun_code7"), rate},
            {QStringLiteral("agubun_code8"), QStringLiteral("100")}};
}

// Expected outputs of one case: useAmt and totAmt are compared only when rsvYn is Y, and
// msgContains must appear somewhere in AMsg.
struct PricingCase {
    const char *name;
    QMap<QString, QString> inputs;
    const char *rsvYn, *msgCode, *useAmt, *totAmt;
    const char *msgContains;
};

// This member is valid until 20991231 and carries guest type 100, so it serves as the default
// acceptor.
const QString Member = QStringLiteral("0010010000");

// As the cases use them, 0000 means priced, 1001 means priced on a Mom Over day, 2001 a malformed
// input, 2002 an unknown member, 2003 an expired or cancelled member, 2004 a missing calendar row
// or slot, 2005 no free room or slot, and 2006 no matching rate.
std::vector<PricingCase> cases()
{
    // Worked cases: on 2030-01-01 view 00 leaves 10 - 2 = 8 rooms and view 01 leaves 5 - 2 = 3, so
    // 11 rooms pass only with no view and 4 rooms in view 01 fail. On 2030-01-10 a rate of 12.5
    // takes 100,000 down to 87,500, or 175,000 for two rooms. A golf time of 1200 on OC is part 2
    // and finds the 68,000 fee. The 2030-01-04 calendar row belongs to hotel 1001 only.
    return {
        // Night 1 in season 01 at 100,000, night 2 in season 02 at 130,000, two rooms each.
        {"two nights over a season change", hotel(Member, "20300101", "2", "2"), "Y", "0000", "100000", "460000", ""},
        {"guest type of the screen wins", hotel(Member, "20300101", "1", "1", "201"), "Y", "0000", "150000", "150000",
         ""},
        {"rental use has its own rate", hotel(Member, "20300101", "1", "1", "", "", "2"), "Y", "0000", "110000",
         "110000", ""},
        {"non-member pays the 201 rate", hotel("", "20300101", "1", "1"), "Y", "0000", "150000", "150000", ""},
        {"views add up without a view", hotel(Member, "20300101", "1", "11"), "Y", "0000", "100000", "1100000", ""},
        {"one view alone is short", hotel(Member, "20300101", "1", "4", "", "01"), "N", "2005", "", "", "잔여 3실"},
        {"night without a calendar row", hotel(Member, "20300103", "2", "1"), "N", "2004", "", "", "2030-01-04"},
        {"sold out by the inventory formula", hotel(Member, "20300102", "2", "2"), "N", "2005", "", "", "2030-01-03"},
        {"room type without inventory", hotel(Member, "20300101", "1", "1", "", "", "1", "S"), "N", "2005", "", "",
         "잔여 0실"},
        {"no rate for the guest type", hotel(Member, "20300101", "1", "1", "209"), "N", "2006", "", "", "우대 209"},
        {"rate outside its dates", hotel(Member, "20300101", "1", "1", "210"), "N", "2006", "", "", "2030-01-01"},
        {"Mom Over takes its rate off", hotel(Member, "20300110", "1", "2"), "Y", "1001", "87500", "175000",
         "Mom Over"},
        {"expired member", hotel("0010020000", "20300101", "1", "1"), "N", "2003", "", "", "2029-12-31"},
        {"cancelled member", hotel("0010030000", "20300101", "1", "1"), "N", "2003", "", "", "해약"},
        {"unknown member", hotel("0099999900", "20300101", "1", "1"), "N", "2002", "", "", "회원번호"},
        {"nights zero", hotel(Member, "20300101", "0", "1"), "N", "2001", "", "", "박수"},
        {"nights not a number", hotel(Member, "20300101", "abc", "1"), "N", "2001", "", "", "박수"},
        {"rooms zero", hotel(Member, "20300101", "1", "0"), "N", "2001", "", "", "객실수"},
        {"check-in not a date", hotel(Member, "20300230", "1", "1"), "N", "2001", "", "", "입실일자"},
        {"reservation number as acceptor", hotel("9900000002", "20300101", "1", "1"), "Y", "0000", "100000", "100000",
         ""},
        {"golf open slot", golf(Member, "20300105", "0700", "IC"), "Y", "0000", "75000", "75000", ""},
        {"golf fee of the slot's part", golf(Member, "20300105", "1200", "OC"), "Y", "0000", "68000", "68000", ""},
        {"golf blocked slot, named as the save names it", golf(Member, "20300105", "0800", "OC"), "N", "2005", "", "",
         "블록 처리된 시간입니다. 다른 시간을 선택하십시오."},
        {"golf slot reserved by another", golf(Member, "20300105", "0710", "IC"), "N", "2005", "", "", "07:10"},
        {"golf slot of the reservation changed", golf("9900000001", "20300105", "0710", "IC"), "Y", "0000", "75000",
         "75000", ""},
        {"golf time without a slot", golf(Member, "20300105", "0705", "IC"), "N", "2004", "", "", "07:05"},
        {"golf day without a calendar row", golf(Member, "20300106", "0700", "IC"), "N", "2004", "", "", "2030-01-06"},
        {"golf charge kind without a fee", golf(Member, "20300105", "0700", "IC", "20"), "N", "2006", "", "",
         "요금 20"},
        {"golf time not a time", golf(Member, "20300105", "0760", "IC"), "N", "2001", "", "", "내장시간"},
    };
}

TEST_P(PricingTest, PricesOrRefusesEachCase)
{
    // All cases share one test, so SCOPED_TRACE tags each failing expectation with its case name.
    for (const PricingCase &c : cases()) {
        SCOPED_TRACE(c.name);
        const auto out = call(c.inputs);
        EXPECT_EQ(out.value("ARsv_YN"), QString::fromUtf8(c.rsvYn));
        EXPECT_EQ(out.value("AMsgCode"), QString::fromUtf8(c.msgCode));
        // In the two-night case AUse_Amt is 100,000, the first night's rate, while ATot_Amt is
        // (100,000 + 130,000) × 2 rooms = 460,000.
        if (QByteArray(c.rsvYn) == "Y") {
            EXPECT_EQ(out.value("AUse_Amt"), QString::fromUtf8(c.useAmt));
            EXPECT_EQ(out.value("ATot_Amt"), QString::fromUtf8(c.totAmt));
        } else {
            // A refusal carries no amounts a screen could show.
            EXPECT_EQ(out.value("AUse_Amt"), QString());
            EXPECT_EQ(out.value("ATot_Amt"), QString());
        }
        // An empty msgContains matches any message, because QString::contains is true for an empty
        // needle; on failure the actual AMsg is streamed.
        EXPECT_TRUE(out.value("AMsg").contains(QString::fromUtf8(c.msgContains))) << out.value("AMsg").toStdString();
    }
}

TEST_P(PricingTest, ReturnsTheMemberAndTheAppliedGuestType)
{
    // No guest type is given on the screen, so the member's GUEST_TYPE of 100 is applied and
    // reported.
    auto out = call(hotel(Member, "20300101", "1", "1"));
    EXPECT_EQ(out.value("AMember_No"), Member);
    EXPECT_EQ(out.value("AMember_Name"), QStringLiteral("한가온"));
    EXPECT_EQ(out.value("AGuest_Type"), QStringLiteral("100"));
    EXPECT_EQ(out.value("AId_No"), QStringLiteral("700101-1000001")); // deciphered
    EXPECT_EQ(out.value("AMenu_Code"), QStringLiteral("D1001"));
    EXPECT_EQ(out.value("AMom_Over_Yn"), QStringLiteral("N"));
    // The 2030-01-01 calendar row has MOM_OVER_YN N and HALIN_RATE 0, which come back as N and 0.
    EXPECT_EQ(out.value("AHalin_Rate"), QStringLiteral("0"));

    // 2030-01-10 is the Mom Over day with HALIN_RATE 12.5, and both values are echoed back.
    out = call(hotel(Member, "20300110", "1", "1"));
    EXPECT_EQ(out.value("AMom_Over_Yn"), QStringLiteral("Y"));
    EXPECT_EQ(out.value("AHalin_Rate"), QStringLiteral("12.5"));

    // Golf is priced under hotel code 2001, so the menu code comes from that code's fee rows
    // rather than D1001.
    out = call(golf(Member, "20300105", "0700", "IC"));
    EXPECT_EQ(out.value("AMenu_Code"), QStringLiteral("2001210001"));

    // The check after a member search only resolves the member.
    auto search = hotel(Member, "", "", "");
    // insert overwrites the 99 that hotel() set; with sequence 11, the empty date, nights and
    // rooms still yield Y and 0000.
    search.insert(QStringLiteral("aupjang_seq"), QStringLiteral("11"));
    out = call(search);
    EXPECT_EQ(out.value("ARsv_YN"), QStringLiteral("Y"));
    EXPECT_EQ(out.value("AMsgCode"), QStringLiteral("0000"));
    EXPECT_EQ(out.value("AGuest_Type"), QStringLiteral("100"));
}

TEST_P(PricingTest, OutputsOfAnEarlierCallDoNotSurviveARefusal)
{
    // One StoredProc is run twice, so the second run's outputs show whether values from the first
    // one remain.
    db::StoredProc proc(db(), QStringLiteral("PR_DC_MAIN"));
    for (const auto &[k, v] : hotel(Member, "20300101", "2", "2").asKeyValueRange())
        proc.setParam(k, v);
    proc.execProc();
    // ASSERT stops the test if the first run did not price, because the checks below would then
    // prove nothing.
    ASSERT_EQ(proc.asString(QStringLiteral("ATot_Amt")), QStringLiteral("460000"));
    // Nights stays 2, so the stay covers 2030-01-03 and 2030-01-04, and the second night has no
    // calendar row for 1002, hence 2004.
    proc.setParam(QStringLiteral("agubun_code4"), QStringLiteral("20300103"));
    proc.setParam(QStringLiteral("agubun_code6"), QStringLiteral("1"));
    proc.execProc();
    EXPECT_EQ(proc.asString(QStringLiteral("AMsgCode")), QStringLiteral("2004"));
    EXPECT_EQ(proc.asString(QStringLiteral("ARsv_YN")), QStringLiteral("N"));
    // The 460000 from the first run must be cleared by the refusal, not left behind.
    EXPECT_EQ(proc.asString(QStringLiteral("ATot_Amt")), QString());
}

TEST_P(PricingTest, DeclaresTheParametersTheCallersBind)
{
    db::StoredProc proc(db(), QStringLiteral("PR_DC_MAIN"));
    // The count is fixed, so adding or dropping a declared parameter fails here.
    EXPECT_EQ(proc.paramNames().size(), 26);
    // Name lookup ignores case, as both an upper-case input name and a lower-case output name
    // resolve.
    EXPECT_TRUE(proc.hasParam(QStringLiteral("AUPJANG_CODE")));
    EXPECT_TRUE(proc.hasParam(QStringLiteral("amom_over_yn")));
    // Binding an undeclared name throws db::DbError, so a misspelt key in hotel() or golf() would
    // surface rather than being dropped.
    EXPECT_THROW(proc.setParam(QStringLiteral("AROOM_CNT"), QStringLiteral("1")), db::DbError);
}

NUVE_DB_TEST(PricingTest);

} // namespace
