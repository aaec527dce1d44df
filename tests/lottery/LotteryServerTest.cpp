#include "platform/db/SqlText.h"
#include "server/procedures/LotteryTransfer.h"
#include "server/procedures/Pricing.h"
#include "tests/support/LotteryFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <functional>
#include <latch>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace
{

class LotteryServerTest : public LotteryTest
{
protected:
    // A round with two applicants who both win, run through to its transfer.
    void transferTwoWins()
    {
        QString lot;
        ASSERT_NO_FATAL_FAILURE(roundWithQuotas(lot));
        apply(lot, "0020000100", {{12, 3}});
        apply(lot, "0020000200", {{14, 2}});
        ASSERT_NO_FATAL_FAILURE(confirmRound(lot, true));
    }
    // What `query` lists once the two wins are transferred beside the row
    // `existing` puts in first.
    void expectAfterTransfer(const char *existing, const char *query, const char *listed)
    {
        exec(QString::fromUtf8(existing));
        ASSERT_NO_FATAL_FAILURE(transferTwoWins());
        EXPECT_EQ(joined(QString::fromUtf8(query)), QString::fromUtf8(listed));
    }
};

// The rules a workstation could skip are the server's too: the membership's
// applications, the stay period, the nights, the wishes, and the lock of a
// transferred round.
TEST_P(LotteryServerTest, IntakeRulesAndTheTransferredLockHoldOnTheServer)
{
    const QString lot = makeRound(10, 19, 3, 2);
    QString error;
    apply(lot, "0020000100", {{10, 1}}, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const struct {
        const char *member;
        QList<Wish> wishes;
        const char *refusal;
    } cases[] = {
        {"0020000101", {{11, 1}}, "추첨 접수를 할 수 없습니다."}, // the membership's one account is used
        {"0020000300", {{11, 1}}, "추첨 접수를 할 수 없습니다."}, // no account row: none
        {"0020000200", {{9, 1}}, "입실일자는 투숙기간내에 있어야 합니다."},
        {"0020000200", {{19, 2}}, "퇴실일자는 투숙기간내에 있어야 합니다."},
        {"0020000200", {{12, 4}}, "최대 박수를 초과 할 수 없습니다."},
        {"0020000200", {{12, 1}, {13, 1}, {14, 1}}, "최대 희망차수(2)를 초과할 수 없습니다."},
        {"0020000200", {{19, 1}}, nullptr},
        // One room a night: a wish may not repeat or overlap another's nights.
        {"0020000200", {{12, 1}, {12, 1}}, "제2희망의 숙박일이 제1희망(%1, 1박)과(와) 겹칩니다."},
        {"0020000200", {{12, 2}, {13, 1}}, "제2희망의 숙박일이 제1희망(%1, 2박)과(와) 겹칩니다."},
        {"0020000200", {{12, 2}, {14, 1}}, nullptr},
    };
    for (const auto &c : cases) {
        apply(lot, c.member, c.wishes, &error);
        if (c.refusal)
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.refusal).replace(
                u"%1"_s, QDate::fromString(date(12), u"yyyyMMdd"_s).toString(u"yyyy-MM-dd"_s))))
                << c.member << ": " << error.toStdString();
        else
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }

    exec("UPDATE CF010MS SET STATUS_CODE = '04'");
    const QString locked = QStringLiteral("예약으로 이관된 회차입니다.");
    apply(lot, "0020000200", {{12, 1}}, &error);
    EXPECT_TRUE(error.contains(locked)) << error.toStdString();
    EXPECT_TRUE(addCriterion(lot, "01", 1, 10, date(0), date(5)).contains(locked));
    for (const char *proc : {"PR_CFI030_01", "PR_CFI030_02", "PR_CFI050_03", "PR_CFI050_05", "PR_CFI040_02"})
        EXPECT_TRUE(run(proc, lot).contains(locked)) << proc;
    EXPECT_TRUE(run("PR_CFI060_01", lot).contains(QStringLiteral("이미 예약으로 이관된 회차입니다.")));
}

// A criterion naming an earlier round scores over that round's stay as it
// is when the scoring runs, not over the dates copied when it was saved; a
// round that is gone leaves the criterion its own dates.
TEST_P(LotteryServerTest, ACriterionNamingAnEarlierRoundScoresOverItsStayAsItIsNow)
{
    const QString earlier = makeRound(0, 5);
    const QString lot = makeRound(10, 19);
    const auto criterion = [&](const char *code, int rank, const QString &priLot) {
        return call(u"PR_CFI010_02"_s, {{u"ALOT_CNT"_s, lot},
                                        {u"AEDITSTATUS"_s, u"2"_s},
                                        {u"ALOT_CODE"_s, QString::fromLatin1(code)},
                                        {u"ALOT_RANK"_s, QString::number(rank)},
                                        {u"ALOT_SCORE"_s, QString::number(rank * 10)},
                                        {u"APRI_LOT_CNT"_s, priLot},
                                        {u"ALOT_BGN_DATE"_s, date(0)},
                                        {u"ALOT_END_DATE"_s, date(5)}});
    };
    ASSERT_EQ(criterion("01", 1, u"0"_s + earlier), QString()) << "typed with a leading zero";
    ASSERT_EQ(criterion("02", 2, u"999"_s), QString());
    // The earlier round's stay is corrected to days 20..25.
    ASSERT_EQ(call(u"PR_CFI010_01"_s, {{u"AEDITSTATUS"_s, u"1"_s},
                                       {u"ALOT_CNT"_s, earlier},
                                       {u"ALOT_CNT_NAME"_s, u"봄"_s},
                                       {u"AACCEPT_DATE_FROM"_s, date(0)},
                                       {u"AACCEPT_DATE_TO"_s, date(5)},
                                       {u"ACHECK_DATE_FROM"_s, date(20)},
                                       {u"ACHECK_DATE_TO"_s, date(25)},
                                       {u"ALIMIT_NIGHTS"_s, u"3"_s},
                                       {u"AWISH_CNT"_s, u"3"_s},
                                       {u"APUBLISH_DATE"_s, date(6)}}),
              QString());
    // 0020000100 stayed on day 22, 0020000200 on day 1.
    const struct {
        const char *rsv, *member;
        int day;
    } stays[] = {{"9900000001", "0020000100", 22}, {"9900000002", "0020000200", 1}};
    for (const auto &st : stays) {
        db::Query q(db(), u"INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, UPJANG_CODE, CHECKIN_DATE, NIGHTS, "
                          "CHECKOUT_DATE, ROOM_CNT) VALUES (:R, 'R', :M, '1002', :IN, 1, :OUT, 1)"_s);
        q.setParam(u"R"_s, QString::fromLatin1(st.rsv));
        q.setParam(u"M"_s, QString::fromLatin1(st.member));
        q.setParam(u"IN"_s, date(st.day));
        q.setParam(u"OUT"_s, date(st.day + 1));
        q.execSql();
    }
    const QString a1 = apply(lot, "0020000100", {{12, 1}});
    const QString a2 = apply(lot, "0020000200", {{12, 1}});
    ASSERT_EQ(run("PR_CFI030_01", lot), QString());
    const QString scored = u"SELECT ACCEPT_NO || ':' || KEY_SEQ FROM CF030MS ORDER BY ACCEPT_NO, KEY_SEQ"_s;
    // 01 (key 1) over days 20..25 scores for a2 only; 02 (key 2) keeps its
    // own days 0..5 and scores for a1 only.
    EXPECT_EQ(joined(scored), QStringList({a1 + u":2"_s, a2 + u":1"_s}).join(u','));
}

TEST_P(LotteryServerTest, CriterionRanksAndCodesAreUniqueWithinARound)
{
    const QString lot = makeRound(10, 19);
    EXPECT_TRUE(addCriterion(lot, "01", 1, 10, date(0), date(5)).isEmpty());
    EXPECT_TRUE(addCriterion(lot, "02", 1, 5, date(0), date(5)).contains(QStringLiteral("순위 1")));
    EXPECT_TRUE(addCriterion(lot, "01", 2, 5, date(0), date(5)).contains(QStringLiteral("기준코드 01")));
    EXPECT_TRUE(addCriterion(lot, "02", 2, 5, date(5), date(0)).contains(QStringLiteral("일자 기간")));
    EXPECT_TRUE(addCriterion(lot, "02", 2, 5, date(0), date(5)).isEmpty());
    // Another round may use the same rank.
    EXPECT_TRUE(addCriterion(makeRound(20, 25), "01", 1, 10, date(0), date(5)).isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CF010DT")), QStringLiteral("3"));
}

// Six applications compete for the two lottery rooms of each night. The
// order follows the criteria (a stay in the criterion's period loses its
// points), the tie-break rules and the draw; the confirmation takes wishes in
// that order, first wishes first, and never sells a quota night twice.
TEST_P(LotteryServerTest, RunsRankConfirmInOrderAndNeverOversellAQuota)
{
    for (const char *m : {"0020000400", "0020000500", "0020000600"}) {
        db::Query q(db(), QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, COMMODITY_TYPE, "
                                         "GUEST_TYPE) VALUES (:M, '회원', :M, 'E', '100')"));
        q.setParam(QStringLiteral("M"), QString::fromLatin1(m));
        q.execSql();
        db::Query a(db(), QStringLiteral("INSERT INTO AA010MS (MEMBER_NO, ACCOUNT_CODE) VALUES (:M, '1')"));
        a.setParam(QStringLiteral("M"), QString::fromLatin1(m));
        a.execSql();
    }
    const QString lot = makeRound(10, 19);
    ASSERT_TRUE(run("PR_CFI040_02", lot).isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || '/' || MIN(USE_CNT) || '/' || MAX(USE_CNT) FROM CF040MS "
                                    "WHERE UPJANG_CODE = '1002' AND ROOM_TYPE = 'G' AND COMMODITY_TYPE = 'E'")),
              QStringLiteral("10/2/2"));
    // Criterion 01 (rank 1): no stay in the last year's days 0..5.
    ASSERT_TRUE(addCriterion(lot, "01", 1, 10, date(0), date(5)).isEmpty());
    ASSERT_TRUE(addCriterion(lot, "02", 2, 5, date(30), date(34)).isEmpty());
    // 0020000200 stayed on day 1: criterion 01 does not score for it.
    db::Query stay(db(), QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, UPJANG_CODE, "
                                        "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT) VALUES ('9900000001', 'R', "
                                        "'0020000200', '1002', :IN, 1, :OUT, 1)"));
    stay.setParam(QStringLiteral("IN"), date(1));
    stay.setParam(QStringLiteral("OUT"), date(2));
    stay.execSql();

    // Everyone wants days 12..13 first; three name day 15 second.
    const QString a1 = apply(lot, "0020000100", {{12, 2}, {15, 1}});
    const QString a2 = apply(lot, "0020000200", {{12, 2}, {15, 1}});
    const QString a4 = apply(lot, "0020000400", {{12, 1}, {15, 1}});
    const QString a5 = apply(lot, "0020000500", {{13, 1}});
    const QString a6 = apply(lot, "0020000600", {{12, 2}});

    ASSERT_TRUE(run("PR_CFI030_01", lot).isEmpty());
    ASSERT_TRUE(run("PR_CFI030_02", lot).isEmpty());
    const QString ranks = QStringLiteral("SELECT LOT_SCORE || '/' || LOT_RANK FROM CF020MS WHERE ACCEPT_NO = %1");
    EXPECT_EQ(scalar(ranks.arg(a2)), QStringLiteral("5/2"));
    EXPECT_EQ(scalar(ranks.arg(a1)), QStringLiteral("15/1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CF030MS")), QStringLiteral("9"));
    // Equal scores: fewer wishes first, then the lower application number.
    EXPECT_EQ(joined(QStringLiteral("SELECT ACCEPT_NO FROM CF020MS ORDER BY LOT_SEQ")),
              QStringList({a5, a6, a1, a4, a2}).join(u','));
    ASSERT_TRUE(run("PR_CFI050_03", lot).isEmpty());

    const auto winners = [&] {
        return joined(QStringLiteral("SELECT ACCEPT_NO || ':' || WISH_CNT FROM CF020DT WHERE WIN_YN = 'Y' ORDER BY "
                                     "ACCEPT_NO"));
    };
    // First wishes: a5 and a6 fill day 13; a1 and a2 cannot have day 13 and
    // take no place on day 12, so a4 gets its last room. Second wishes: a1
    // and a2 take day 15's two rooms.
    const QString first = winners();
    EXPECT_EQ(first, QStringList({a1 + u":2"_s, a2 + u":2"_s, a4 + u":1"_s, a5 + u":1"_s, a6 + u":1"_s}).join(u','));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CF040MS WHERE WIN_CNT > USE_CNT")), QStringLiteral("0"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM CF040MS Q WHERE Q.WIN_CNT <> (SELECT COUNT(*) FROM CF020DT D WHERE "
                              "D.WIN_YN = 'Y' AND D.UPJANG_CODE = Q.UPJANG_CODE AND D.ROOM_TYPE = Q.ROOM_TYPE AND "
                              "D.COMMODITY_TYPE = Q.COMMODITY_TYPE AND Q.USE_DATE >= D.CHECKIN_DATE AND Q.USE_DATE < "
                              "D.CHECKOUT_DATE)")),
        QStringLiteral("0"));

    // Same data, same result; the rooms are given back and taken again.
    ASSERT_TRUE(run("PR_CFI050_03", lot).isEmpty());
    EXPECT_EQ(winners(), first);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(WIN_CNT) FROM CF040MS")),
              scalar(QStringLiteral("SELECT SUM(NIGHTS) FROM CF020DT WHERE WIN_YN = 'Y'")));
    // Generating the quotas again would sell their rooms twice.
    EXPECT_TRUE(run("PR_CFI040_02", lot).contains(QStringLiteral("다시 생성할 수 없습니다")));
    // Nor may a quota drop below what was won.
    EXPECT_TRUE(call(QStringLiteral("PR_CFI040_01"), {{QStringLiteral("AUSE_DATE"), date(12)},
                                                      {QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                                                      {QStringLiteral("AROOM_TYPE"), QStringLiteral("G")},
                                                      {QStringLiteral("ACOMMODITY_TYPE"), QStringLiteral("E")},
                                                      {QStringLiteral("AUSE_CNT"), QStringLiteral("0")}})
                    .contains(QStringLiteral("당첨된 객실수")));
}

// Each won wish becomes one reservation with the same rows and amounts as a
// stay saved at the desk; a second transfer is refused and changes nothing.
TEST_P(LotteryServerTest, TransferMakesOneReservationPerWonWishAsTheEntryDoes)
{
    exec("INSERT INTO ZZ_SEQUENCE (SEQ_NAME, LAST_NO) VALUES ('RSV_NO', 500)");
    QString lot;
    ASSERT_NO_FATAL_FAILURE(roundWithQuotas(lot));
    const QString a1 = apply(lot, "0020000100", {{12, 3}});
    const QString a2 = apply(lot, "0020000200", {{14, 2}});
    // The second applicant gave no mobile: the stay keeps the telephone.
    exec(QStringLiteral("UPDATE CF020MS SET MOBILE_NO = NULL WHERE ACCEPT_NO = %1").arg(a2));
    ASSERT_NO_FATAL_FAILURE(confirmRound(lot));
    EXPECT_TRUE(run("PR_CFI060_01", QStringLiteral("abc")).contains(QStringLiteral("추첨 회차")));
    ASSERT_TRUE(run("PR_CFI060_01", lot).isEmpty());

    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CF010MS")), QStringLiteral("04"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CF020DT WHERE WIN_YN = 'Y' AND (RSV_NO IS NULL OR (SELECT "
                                    "COUNT(*) FROM CA010MS R WHERE R.RSV_NO = CF020DT.RSV_NO) <> 1)")),
              QStringLiteral("0"));
    EXPECT_EQ(joined(QStringLiteral("SELECT RSV_NO FROM CA010MS ORDER BY RSV_NO")),
              QStringLiteral("9900000501,9900000502"));
    // Each application's stay: its member, nights and amounts, its nights'
    // rows, its deposit of the first night, one history version and the
    // applicant's telephone the entry's save asks for, enciphered as stored.
    struct Stay {
        QString acceptNo, reservation, nights, deposit, applicantTel;
    };
    const Stay stays[] = {
        {a1, QStringLiteral("R/0020000100/100/3/100000/300000/%1").arg(date(15)), QStringLiteral("3/300000/00"),
         QStringLiteral("100000/115/16/N"), QStringLiteral("010-1/ENX:")},
        {a2, QStringLiteral("R/0020000200/100/2/100000/200000/%1").arg(date(16)), QStringLiteral("2/200000/00"),
         QStringLiteral("100000/115/16/N"), QStringLiteral("033-1/ENX:")},
    };
    for (const Stay &stay : stays) {
        SCOPED_TRACE(stay.acceptNo.toStdString());
        const QString rsv =
            scalar(QStringLiteral("SELECT RSV_NO FROM CF020DT WHERE ACCEPT_NO = %1").arg(stay.acceptNo));
        EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE || '/' || MEMBER_NO || '/' || GUEST_TYPE || '/' || NIGHTS "
                                        "|| '/' || USE_AMT || '/' || TOT_AMT || '/' || CHECKOUT_DATE FROM CA010MS "
                                        "WHERE RSV_NO = '%1'")
                             .arg(rsv)),
                  stay.reservation);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || '/' || SUM(USE_AMT) || '/' || MIN(TAKEN_VIEW) FROM "
                                        "CA011DT WHERE RSV_NO = '%1'")
                             .arg(rsv)),
                  stay.nights);
        EXPECT_EQ(scalar(QStringLiteral("SELECT RSV_AMT || '/' || PAY_CODE || '/' || LENGTH(ACCT_NO) || '/' || "
                                        "IPGUM_YN FROM CB010MS WHERE RSV_NO = '%1'")
                             .arg(rsv)),
                  stay.deposit);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MH WHERE RSV_NO = '%1'").arg(rsv)),
                  QStringLiteral("1"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT FN_ZA010MS_04(ACCEPT_TEL_NO) || '/' || SUBSTR(ACCEPT_TEL_NO, 1, 4) "
                                        "FROM CA010MS WHERE RSV_NO = '%1'")
                             .arg(rsv)),
                  stay.applicantTel);
    }
    const QString rsv1 = scalar(QStringLiteral("SELECT RSV_NO FROM CF020DT WHERE ACCEPT_NO = %1").arg(a1));
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(INVENTORY_CNT) FROM CX020MS WHERE USE_DATE = '%1'").arg(date(14))),
              QStringLiteral("2"));

    // The same stay saved at the desk gives the same rows and amounts.
    QHash<QString, QString> out;
    ASSERT_TRUE(call(QStringLiteral("PR_CAI010_01"),
                     {{QStringLiteral("AEDITSTATUS"), QStringLiteral("2")},
                      {QStringLiteral("AMEMBER_NO"), QStringLiteral("0020000100")},
                      {QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                      {QStringLiteral("AROOM_TYPE"), QStringLiteral("G")},
                      {QStringLiteral("ACHECKIN_DATE"), date(12)},
                      {QStringLiteral("ANIGHTS"), QStringLiteral("3")},
                      {QStringLiteral("AROOM_CNT"), QStringLiteral("1")},
                      {QStringLiteral("AGUEST_TYPE"), QStringLiteral("100")},
                      {QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001")}},
                     &out)
                    .isEmpty());
    const QString desk = out.value(QStringLiteral("ARSV_NO"));
    const QString nightColumns =
        QStringLiteral("USE_DATE || MENU_ITEM3 || SEASON_CODE || UNIT_AMT || "
                       "CAST(HALIN_RATE AS INTEGER) || USE_AMT || MOM_OVER_YN || TAKEN_VIEW || "
                       "TAKEN_EXCLUSIVE");
    const auto nights = [&](const QString &rsv) {
        return joined(
            QStringLiteral("SELECT %1 FROM CA011DT WHERE RSV_NO = '%2' ORDER BY USE_DATE").arg(nightColumns, rsv));
    };
    EXPECT_EQ(nights(rsv1), nights(desk));
    const QString master =
        QStringLiteral("SELECT UPJANG_CODE || ROOM_TYPE || CHECKIN_DATE || NIGHTS || CHECKOUT_DATE "
                       "|| ROOM_CNT || GUEST_TYPE || USE_AMT || TOT_AMT || MOM_OVER_YN || STATUS_CODE "
                       "FROM CA010MS WHERE RSV_NO = '%1'");
    EXPECT_EQ(scalar(master.arg(rsv1)), scalar(master.arg(desk)));
    // Both count the member's nights against its allowed days alike.
    const auto usage = [&](const QString &rsv) {
        return joined(QStringLiteral("SELECT MEMBER_NO || USE_DATE || SEASON_CODE || FREE_CODE || RSV_STAT || "
                                     "IN_GUEST_TYPE FROM CD020DT WHERE RSV_NO = '%1' ORDER BY USE_DATE")
                          .arg(rsv));
    };
    EXPECT_EQ(usage(rsv1).count(u','), 2) << usage(rsv1).toStdString();
    EXPECT_EQ(usage(rsv1), usage(desk));
    // Counting the rooms again from the bookings finds what the transfer and
    // the desk took, each on the row its nights name.
    const QString stock = QStringLiteral("SELECT USE_DATE || ROOM_TYPE || ROOM_VIEW || EXCLUSIVE_CODE || '=' || "
                                         "INVENTORY_CNT FROM CX020MS ORDER BY USE_DATE, ROOM_TYPE, ROOM_VIEW, "
                                         "EXCLUSIVE_CODE");
    const QString taken = joined(stock);
    ASSERT_TRUE(call(QStringLiteral("PR_CXI021_02"), {{QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                                                      {QStringLiteral("AFROM_DATE"), date(0)},
                                                      {QStringLiteral("ATO_DATE"), date(30)}})
                    .isEmpty());
    EXPECT_EQ(joined(stock), taken);

    // A second transfer is refused and leaves everything as it was.
    EXPECT_TRUE(run("PR_CFI060_01", lot).contains(QStringLiteral("이미 예약으로 이관된 회차입니다.")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), QStringLiteral("3"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CF060TM")), QStringLiteral("0"));
}

// Beside the members' stock a general one comes first in the offer order;
// the transfer sells from the members' stock as a member's booking at the
// desk does, and names it on each booking, so that a copy and a change of a
// transferred booking (which load the row's view and exclusive code) sell
// from it too and the general stock is never touched.
TEST_P(LotteryServerTest, TransferSellsFromTheMembersStockAndNamesItOnTheBooking)
{
    exec("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT) SELECT "
         "USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, '00', USE_CNT FROM CX020MS");
    ASSERT_NO_FATAL_FAILURE(transferTwoWins());
    const QString stockTaken = u"SELECT EXCLUSIVE_CODE || '=' || SUM(INVENTORY_CNT) FROM CX020MS GROUP BY "
                               "EXCLUSIVE_CODE ORDER BY EXCLUSIVE_CODE"_s;
    // Two stays: 3 nights and 2 nights.
    EXPECT_EQ(joined(stockTaken), u"00=0,01=5"_s);
    EXPECT_EQ(joined(u"SELECT ROOM_VIEW || '/' || EXCLUSIVE_CODE FROM CA010MS ORDER BY RSV_NO"_s), u"00/01,00/01"_s);
    EXPECT_EQ(joined(u"SELECT DISTINCT TAKEN_VIEW || '/' || TAKEN_EXCLUSIVE FROM CA011DT"_s), u"00/01"_s);
    EXPECT_EQ(joined(u"SELECT ROOM_VIEW || '/' || EXCLUSIVE_CODE FROM CA010MH ORDER BY RSV_NO"_s), u"00/01,00/01"_s);

    // The booking as the entry loads it for a copy and a change.
    const QString rsv = scalar(u"SELECT MIN(RSV_NO) FROM CA010MS"_s);
    Params stay;
    for (const char *column : {"MEMBER_NO", "UPJANG_CODE", "ROOM_TYPE", "ROOM_VIEW", "EXCLUSIVE_CODE", "CHECKIN_DATE",
                               "NIGHTS", "ROOM_CNT", "GUEST_TYPE", "GUEST_NAME"})
        stay.append({u"A"_s + QLatin1String(column),
                     scalar(u"SELECT %1 FROM CA010MS WHERE RSV_NO = '%2'"_s.arg(QLatin1String(column), rsv))});
    stay.append({u"AU_EMP_NO"_s, u"D0001"_s});
    Params copy = stay;
    copy.append({u"AEDITSTATUS"_s, u"2"_s});
    ASSERT_EQ(call(u"PR_CAI010_01"_s, copy), QString());
    const QString afterCopy =
        u"00=0,01=%1"_s.arg(5 + scalar(u"SELECT NIGHTS FROM CA010MS WHERE RSV_NO = '%1'"_s.arg(rsv)).toInt());
    EXPECT_EQ(joined(stockTaken), afterCopy);
    // A change a night later gives back and takes within the same stock.
    Params change = stay;
    change.append({u"AEDITSTATUS"_s, u"1"_s});
    change.append({u"ARSV_NO"_s, rsv});
    for (auto &[name, value] : change)
        if (name == u"ACHECKIN_DATE"_s) value = date(13);
    ASSERT_EQ(call(u"PR_CAI010_01"_s, change), QString());
    EXPECT_EQ(joined(stockTaken), afterCopy);
    EXPECT_EQ(scalar(u"SELECT ROOM_VIEW || '/' || EXCLUSIVE_CODE FROM CA010MS WHERE RSV_NO = '%1'"_s.arg(rsv)),
              u"00/01"_s);
}

// The first view has no room on the 13th: the stay of the 12th to the 14th
// and the one of the 14th and 15th, joined by the 14th, are all taken from
// the second view, which has every night, not split between the two.
TEST_P(LotteryServerTest, TransferKeepsAStayInOneViewWhereOneViewHasAllItsNights)
{
    exec("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT) SELECT "
         "USE_DATE, UPJANG_CODE, ROOM_TYPE, '01', EXCLUSIVE_CODE, USE_CNT FROM CX020MS");
    db().exec(u"UPDATE CX020MS SET USE_CNT = 0 WHERE ROOM_VIEW = '00' AND USE_DATE = '%1'"_s.arg(date(13)));
    ASSERT_NO_FATAL_FAILURE(transferTwoWins());
    EXPECT_EQ(joined(u"SELECT ROOM_VIEW FROM CA010MS ORDER BY RSV_NO"_s), u"01,01"_s);
    EXPECT_EQ(joined(u"SELECT COUNT(DISTINCT TAKEN_VIEW) || MIN(TAKEN_VIEW) FROM CA011DT GROUP BY RSV_NO ORDER BY "
                     "RSV_NO"_s),
              u"101,101"_s);
    EXPECT_EQ(scalar(u"SELECT SUM(INVENTORY_CNT) FROM CX020MS WHERE ROOM_VIEW = '00'"_s), u"0"_s);
}

// A save that names no stock (the placeholder batch, a call with the view
// and exclusive code left empty) writes on the booking the stock its rooms
// came from, so a copy of it sells from that stock and not from another.
TEST_P(LotteryServerTest, ABookingSavedWithoutAStockNamesTheOneItTookFrom)
{
    exec("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT) SELECT "
         "USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, '00', 0 FROM CX020MS");
    QHash<QString, QString> out;
    ASSERT_EQ(call(u"PR_CAI010_01"_s,
                   {{u"AEDITSTATUS"_s, u"2"_s},
                    {u"AMEMBER_NO"_s, u"0020000100"_s},
                    {u"AUPJANG_CODE"_s, u"1002"_s},
                    {u"AROOM_TYPE"_s, u"G"_s},
                    {u"ACHECKIN_DATE"_s, date(12)},
                    {u"ANIGHTS"_s, u"2"_s},
                    {u"AROOM_CNT"_s, u"1"_s},
                    {u"AGUEST_TYPE"_s, u"100"_s},
                    {u"AU_EMP_NO"_s, u"D0001"_s}},
                   &out),
              QString());
    EXPECT_EQ(scalar(u"SELECT ROOM_VIEW || '/' || EXCLUSIVE_CODE FROM CA010MS WHERE RSV_NO = '%1'"_s.arg(
                  out.value(u"ARSV_NO"_s))),
              u"00/01"_s);
}

// Deposit keys are whole numbers of 64 bits: a register whose keys have
// passed 32 bits still takes the transfer's deposits above them.
TEST_P(LotteryServerTest, TransferNumbersDepositsAboveKeysPast32Bits)
{
    expectAfterTransfer("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE) VALUES (5000000000, '5000000000', "
                        "'100', '20250101')",
                        "SELECT KEY_SEQ FROM CB010MS WHERE PAY_CODE = '115' ORDER BY KEY_SEQ", "5000000001,5000000002");
}

// A reservation number written past the allocator's count (an import, a
// restored table) is never handed out again by the transfer.
TEST_P(LotteryServerTest, TransferNumbersReservationsPastTheHighestHeld)
{
    expectAfterTransfer("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, "
                        "ROOM_CNT) VALUES ('9900000500', 'R', '1002', '20250101', 1, '20250102', 1)",
                        "SELECT RSV_NO FROM CA010MS ORDER BY RSV_NO", "9900000500,9900000501,9900000502");
}

// A stay without a rate or without rooms stops the whole transfer.
TEST_P(LotteryServerTest, TransferThatCannotBookEveryWinChangesNothing)
{
    QString lot;
    ASSERT_NO_FATAL_FAILURE(roundWithQuotas(lot));
    apply(lot, "0020000100", {{12, 2}});
    apply(lot, "0020000200", {{16, 1}});
    ASSERT_NO_FATAL_FAILURE(confirmRound(lot));
    EXPECT_TRUE(run("PR_CFI060_01", QStringLiteral("999")).contains(QStringLiteral("추첨 회차")));

    db::Query full(db(), QStringLiteral("UPDATE CX020MS SET STAY_CNT = 5 WHERE USE_DATE = :D"));
    full.setParam(QStringLiteral("D"), date(16));
    full.execSql();
    EXPECT_TRUE(run("PR_CFI060_01", lot).contains(QStringLiteral("객실이 부족합니다")));
    exec("UPDATE CX020MS SET STAY_CNT = 0");
    exec("DELETE FROM JB010MS");
    EXPECT_TRUE(run("PR_CFI060_01", lot).contains(QStringLiteral("객실요금이 없어")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(INVENTORY_CNT) FROM CX020MS")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CF010MS")), QStringLiteral("05"));
}

// The transfer writes the nights from its two work tables, both filled
// earlier in the same run; the rooms' table was last analyzed empty, at
// rest. Whatever its statistics say, the rooms' rows meet the won wishes'
// nights, never the calendar alone (a plan that reads every won wish again
// for each night of the calendar).
TEST_P(LotteryServerTest, TransferNightsJoinTheRoomsOnlyToTheWonWishes)
{
    const QString lot = makeRound(1, 30);
    const int wishes = 3000;
    const bool pg = GetParam() == db::Engine::Postgres;
    if (pg) db().exec(QStringLiteral("ANALYZE CF061TM"));
    const QString numbers =
        QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) ").arg(wishes);
    exec(numbers + QStringLiteral("INSERT INTO CF020MS (LOT_CNT, ACCEPT_NO, MEMBER_NO, MEMBER_NAME, ACCEPT_DATE, "
                                  "ACCEPT_NAME, LOT_SEQ) SELECT %1, I, '0020000100', '가람', '%2', '가람', I FROM N")
                       .arg(lot, date(0)));
    // One to three nights from a day of the round's stay, all won.
    exec(numbers + QStringLiteral(", DAYS(K, DAY) AS (SELECT ROW_NUMBER() OVER (ORDER BY USE_DATE) - 1, USE_DATE FROM "
                                  "CX011MS) INSERT INTO CF020DT (LOT_CNT, ACCEPT_NO, WISH_CNT, UPJANG_CODE, ROOM_TYPE, "
                                  "COMMODITY_TYPE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, WIN_YN) SELECT %1, I, 1, "
                                  "'1002', 'G', 'E', A.DAY, 1 + I % 3, B.DAY, 'Y' FROM N JOIN DAYS A ON A.K = 1 + I "
                                  "% 27 JOIN DAYS B ON B.K = A.K + 1 + I % 3")
                       .arg(lot));
    exec(QStringLiteral("INSERT INTO CF060TM (LOT_CNT, ACCEPT_NO, WISH_CNT, SEQ, RSV_NO, KEY_SEQ) SELECT LOT_CNT, "
                        "ACCEPT_NO, WISH_CNT, ACCEPT_NO, CAST(9900000000 + ACCEPT_NO AS VARCHAR(10)), ACCEPT_NO FROM "
                        "CF020DT WHERE LOT_CNT = %1")
             .arg(lot));
    exec(QStringLiteral("INSERT INTO CF061TM (LOT_CNT, USE_DATE, UPJANG_CODE, ROOM_TYPE, DEMAND_CNT, ROOM_VIEW, "
                        "EXCLUSIVE_CODE) SELECT T.LOT_CNT, C.USE_DATE, D.UPJANG_CODE, D.ROOM_TYPE, COUNT(*), '00', "
                        "'01' FROM CF060TM T JOIN CF020DT D ON D.LOT_CNT = T.LOT_CNT AND D.ACCEPT_NO = T.ACCEPT_NO "
                        "AND D.WISH_CNT = T.WISH_CNT JOIN CX011MS C ON C.UPJANG_CODE = D.UPJANG_CODE AND C.USE_DATE "
                        ">= D.CHECKIN_DATE AND C.USE_DATE < D.CHECKOUT_DATE GROUP BY T.LOT_CNT, C.USE_DATE, "
                        "D.UPJANG_CODE, D.ROOM_TYPE"));
    if (pg) {
        for (const char *table : {"CF020MS", "CF020DT", "CF060TM", "CX011MS", "BB010MS", "JB010MS"})
            db().exec(QStringLiteral("ANALYZE ") + QLatin1String(table));
    } else {
        // Every table's statistics as they are, but the rooms' of one row.
        db().exec(QStringLiteral("ANALYZE"));
        exec("UPDATE sqlite_stat1 SET stat = '1 1 1 1 1' WHERE tbl = 'CF061TM'");
        db().exec(QStringLiteral("ANALYZE sqlite_schema"));
        db().clearStatementCache();
    }

    const QString sql = server::procedures::lotteryTransferNightsSql();
    const QHash<QString, QString> values{{QStringLiteral("L"), lot},
                                         {QStringLiteral("MENU"), server::procedures::roomMenuCode()},
                                         {QStringLiteral("EMP"), QStringLiteral("D0001")},
                                         {QStringLiteral("NOW"), QStringLiteral("2030-01-01 09:00:00")},
                                         {QStringLiteral("IP"), QStringLiteral("10.0.0.1")}};
    const db::ParsedSql &parsed = db::parseSql(sql);
    QSqlQuery plan(db().sql());
    if (pg) {
        // No statement with EXPLAIN is prepared: the values go into its text.
        QString text = parsed.numberedText;
        for (qsizetype i = parsed.names.size(); i >= 1; --i)
            text.replace(u'$' + QString::number(i), u'\'' + values.value(parsed.names[i - 1]) + u'\'');
        ASSERT_TRUE(plan.exec(QStringLiteral("EXPLAIN (FORMAT JSON) ") + text))
            << plan.lastError().text().toStdString();
        ASSERT_TRUE(plan.next());
        const QByteArray json = plan.value(0).toString().toUtf8();
        // Every join that takes in the rooms (K) has the won wishes (T) and
        // their calendar nights (C) on its sides already.
        QStringList wrong;
        const std::function<QSet<QString>(const QJsonObject &)> aliases = [&](const QJsonObject &node) {
            QSet<QString> seen;
            if (node.contains(QStringLiteral("Alias"))) seen << node.value(QStringLiteral("Alias")).toString();
            for (const auto &child : node.value(QStringLiteral("Plans")).toArray()) {
                const QJsonObject c = child.toObject();
                if (c.value(QStringLiteral("Parent Relationship")).toString() == QLatin1String("SubPlan")) continue;
                seen += aliases(c);
            }
            const QString type = node.value(QStringLiteral("Node Type")).toString();
            const bool join = type == QLatin1String("Nested Loop") || type.endsWith(QLatin1String(" Join"));
            if (join && seen.contains(QStringLiteral("k")) &&
                !(seen.contains(QStringLiteral("t")) && seen.contains(QStringLiteral("c"))))
                wrong << type + QStringLiteral(" of ") + QStringList(seen.begin(), seen.end()).join(u',');
            return seen;
        };
        const QJsonObject root = QJsonDocument::fromJson(json).array().at(0).toObject();
        aliases(root.value(QStringLiteral("Plan")).toObject());
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral("; ")).toStdString() << "\n" << json.toStdString();
    } else {
        plan.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + parsed.text);
        for (int i = 0; i < parsed.occurrences.size(); ++i)
            plan.bindValue(i, values.value(parsed.occurrences[i]));
        ASSERT_TRUE(plan.exec()) << plan.lastError().text().toStdString();
        // The loops nest in the order of the plan's lines: the rooms' innermost.
        static const QRegularExpression step(QStringLiteral("^(SCAN|SEARCH) (T|D|C|K)\\b"));
        QStringList order, lines;
        while (plan.next()) {
            const QString detail = plan.value(plan.record().count() - 1).toString();
            lines << detail;
            const auto m = step.match(detail);
            if (m.hasMatch()) order << m.captured(2);
        }
        EXPECT_EQ(order.indexOf(QStringLiteral("K")), order.size() - 1) << lines.join(u'\n').toStdString();
        EXPECT_EQ(order.size(), 4) << lines.join(u'\n').toStdString();
    }
}

// Two workstations start the same run of the same round at once, many times:
// one runs, the other is refused with the message, or (having waited for the
// first) finds its work done; no quota night is oversold, no win is booked twice.
// The transfer and two desks book the last rooms of a night at once: the
// rooms go to one side or the other, never to both, and a recount finds
// exactly what was taken.
TEST_P(LotteryServerTest, TheTransferAndDesksBookingTheLastRoomsNeverOversell)
{
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite serialises writers";
    QString lot;
    ASSERT_NO_FATAL_FAILURE(roundWithQuotas(lot));
    apply(lot, "0020000100", {{12, 3}});
    apply(lot, "0020000200", {{14, 2}});
    ASSERT_NO_FATAL_FAILURE(confirmRound(lot));
    const QString confirmed = scalar(QStringLiteral("SELECT STATUS_CODE FROM CF010MS WHERE LOT_CNT = %1").arg(lot));
    // A general stock comes first in the offer order; the members' stock,
    // which the transfer and the desks both sell from, is the one raced for.
    exec("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT) SELECT "
         "USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, '00', USE_CNT FROM CX020MS");
    // Night 14 has two rooms left, and the transfer needs both.
    exec(QStringLiteral("UPDATE CX020MS SET STAY_CNT = 3 WHERE USE_DATE = '%1'").arg(date(14)));
    const QString stock = QStringLiteral("SELECT USE_DATE || '/' || EXCLUSIVE_CODE || '=' || INVENTORY_CNT FROM "
                                         "CX020MS ORDER BY USE_DATE, EXCLUSIVE_CODE");
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        for (const QString &sql :
             {QStringLiteral("DELETE FROM CB010MS"), QStringLiteral("DELETE FROM CA011DH"),
              QStringLiteral("DELETE FROM CA010MH"), QStringLiteral("DELETE FROM CA011DT"),
              QStringLiteral("DELETE FROM CA010MS"), QStringLiteral("UPDATE CF020DT SET RSV_NO = NULL"),
              QStringLiteral("UPDATE CX020MS SET INVENTORY_CNT = 0"),
              QStringLiteral("UPDATE CF010MS SET STATUS_CODE = '%1'").arg(confirmed)})
            exec(sql);
        std::latch start(3);
        std::mutex guard;
        QString transfer;
        int desks = 0;
        std::vector<std::thread> threads;
        for (int w = 0; w < 3; ++w)
            threads.emplace_back([&, w] {
                auto conn = testDb().openSecond(QStringLiteral("last-rooms-%1-%2").arg(round).arg(w));
                start.arrive_and_wait();
                if (w == 0) {
                    const QString r = run("PR_CFI060_01", lot, conn.get());
                    std::lock_guard lock(guard);
                    transfer = r.isEmpty() ? QStringLiteral("done") : r;
                    return;
                }
                QHash<QString, QString> out;
                const QString e = call(QStringLiteral("PR_CAI010_01"),
                                       {{QStringLiteral("AEDITSTATUS"), QStringLiteral("2")},
                                        {QStringLiteral("AMEMBER_NO"), QStringLiteral("0020000300")},
                                        {QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                                        {QStringLiteral("AROOM_TYPE"), QStringLiteral("G")},
                                        {QStringLiteral("AROOM_VIEW"), QStringLiteral("00")},
                                        {QStringLiteral("AEXCLUSIVE_CODE"), QStringLiteral("01")},
                                        {QStringLiteral("ACHECKIN_DATE"), date(14)},
                                        {QStringLiteral("ANIGHTS"), QStringLiteral("1")},
                                        {QStringLiteral("AROOM_CNT"), QStringLiteral("1")},
                                        {QStringLiteral("AGUEST_TYPE"), QStringLiteral("100")},
                                        {QStringLiteral("AU_EMP_NO"), QStringLiteral("D%1").arg(w)}},
                                       &out, conn.get());
                std::lock_guard lock(guard);
                if (e.isEmpty() && out.value(QStringLiteral("AMSGCODE")) == QLatin1String("0000")) ++desks;
            });
        for (std::thread &t : threads)
            t.join();
        const int sold = scalar(QStringLiteral("SELECT COALESCE(SUM(C.ROOM_CNT), 0) FROM CA011DT N JOIN CA010MS C ON "
                                               "C.RSV_NO = N.RSV_NO WHERE N.USE_DATE = '%1' AND C.STATUS_CODE IN "
                                               "('R', 'U')")
                                    .arg(date(14)))
                             .toInt();
        EXPECT_LE(sold, 2);
        if (transfer == QLatin1String("done"))
            EXPECT_EQ(desks, 0);
        else
            EXPECT_TRUE(transfer.contains(QStringLiteral("객실이 부족합니다")) ||
                        transfer.contains(QStringLiteral("그 사이에 예약되어")))
                << transfer.toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(INVENTORY_CNT) FROM CX020MS WHERE USE_DATE = '%1' AND "
                                        "EXCLUSIVE_CODE = '01'")
                             .arg(date(14)))
                      .toInt(),
                  sold);
        EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(INVENTORY_CNT) FROM CX020MS WHERE EXCLUSIVE_CODE = '00'")),
                  QStringLiteral("0"));
        const QString taken = joined(stock);
        ASSERT_TRUE(call(QStringLiteral("PR_CXI021_02"), {{QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                                                          {QStringLiteral("AFROM_DATE"), date(0)},
                                                          {QStringLiteral("ATO_DATE"), date(30)}})
                        .isEmpty());
        EXPECT_EQ(joined(stock), taken);
    }
}

TEST_P(LotteryServerTest, TwoWorkstationsStartingTheSameRunAtOnce)
{
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite serialises writers";
    QString lot;
    ASSERT_NO_FATAL_FAILURE(roundWithQuotas(lot));
    apply(lot, "0020000100", {{12, 2}});
    apply(lot, "0020000200", {{12, 2}});
    ASSERT_TRUE(run("PR_CFI030_01", lot).isEmpty());
    ASSERT_TRUE(run("PR_CFI030_02", lot).isEmpty());
    const QString busy = QStringLiteral("다른 작업장에서 같은 회차를 처리하고 있습니다.");
    for (const char *proc : {"PR_CFI050_03", "PR_CFI060_01"}) {
        for (int round = 0; round < 10; ++round) {
            if (QLatin1String(proc) == QLatin1String("PR_CFI060_01") && round > 0) break;
            std::latch start(2);
            std::mutex guard;
            QStringList results;
            std::vector<std::thread> threads;
            for (int w = 0; w < 2; ++w)
                threads.emplace_back([&, w] {
                    auto conn = testDb().openSecond(QStringLiteral("lot-%1-%2-%3").arg(proc).arg(round).arg(w));
                    start.arrive_and_wait();
                    const QString r = run(proc, lot, conn.get());
                    std::lock_guard lock(guard);
                    results << r;
                });
            for (std::thread &t : threads)
                t.join();
            results.sort();
            ASSERT_EQ(results.size(), 2);
            EXPECT_TRUE(results.at(0).isEmpty()) << proc << ": " << results.join(u'|').toStdString();
            const bool refused = results.at(1).contains(busy) ||
                                 results.at(1).contains(QStringLiteral("이미 예약으로 이관된 회차입니다."));
            EXPECT_TRUE(results.at(1).isEmpty() ? QLatin1String(proc) == QLatin1String("PR_CFI050_03") : refused)
                << proc << ": " << results.at(1).toStdString();
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CF040MS WHERE WIN_CNT > USE_CNT")),
                      QStringLiteral("0"));
            EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(WIN_CNT) FROM CF040MS")),
                      scalar(QStringLiteral("SELECT SUM(NIGHTS) FROM CF020DT WHERE WIN_YN = 'Y'")));
        }
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")),
              scalar(QStringLiteral("SELECT COUNT(*) FROM CF020DT WHERE WIN_YN = 'Y'")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CB010MS")),
              scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")));
}

} // namespace

NUVE_DB_TEST(LotteryServerTest);
