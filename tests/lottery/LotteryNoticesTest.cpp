/*
 * Database-backed tests for the lottery notice, statistics and report screens. LotteryNoticesTest
 * seeds rounds, applications, wishes and members with SQL helpers, opens a screen, presses F3 to
 * search, and then checks grid rows, the LMS text, the messages the prompter recorded and the rows
 * the screen wrote. Scripted prompter answers decide what each question returns.
 * LotteryReportsTest points shared::ExePath at a temporary Main.ini naming a ReportServerPeer,
 * then checks the one path and parameter string each report screen requests.
 */
#include "tests/support/LotteryFixture.h"

#include "framework/kit/Actions.h"
#include "framework/popups/CZH001.h"
#include "lottery/CFS056.h"
#include "lottery/CFS061.h"
#include "lottery/CFS062.h"
#include "lottery/CFS071.h"
#include "platform/data/ClientDataSet.h"
#include "platform/viewer/ReportViewer.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/peers/ReportServerPeer.h"
#include "tests/support/GridColumn.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// Seeding helpers and screen lookups shared by the notice and statistics tests. Each test builds
// only the rows it needs through these helpers.
class LotteryNoticesTest : public LotteryTest
{
protected:
    template <class Screen> std::unique_ptr<Screen> open() { return shownScreen<Screen>(); }
    // Binds each named parameter in turn and executes the statement without reading a result, so
    // it serves INSERT and UPDATE alike.
    void sql(const QString &text, const Params &params = {})
    {
        db::Query q(db(), text);
        for (const auto &[name, value] : params)
            q.setParam(name, value);
        q.execSql();
    }
    // A round over days `from` to `to` of the calendar, its number.
    QString round(int lot, const QString &from, const QString &to)
    {
        // Only the check dates vary. Status '05', the accept dates 20270915–20271103 and the
        // publish date 20271116 are fixed, and the invitation test reads exactly those fixed dates
        // back in its text.
        sql(u"INSERT INTO CF010MS (LOT_CNT, LOT_CNT_NAME, STATUS_CODE, ACCEPT_DATE_FROM, ACCEPT_DATE_TO, "
            "CHECK_DATE_FROM, CHECK_DATE_TO, PUBLISH_DATE) VALUES (:L, '성수기', '05', '20270915', '20271103', :F, :T, "
            "'20271116')"_s,
            {{u"L"_s, QString::number(lot)}, {u"F"_s, from}, {u"T"_s, to}});
        // Returned as text so the application and wish helpers can key their rows by the same
        // value.
        return QString::number(lot);
    }
    // The accept date is fixed. `rank` is stored as LOT_RANK, which the tier statistics read, so
    // tests that do not care keep tier 1.
    void application(const QString &lot, int acceptNo, const QString &member, const QString &rsvWay, int rank = 1)
    {
        sql(u"INSERT INTO CF020MS (LOT_CNT, ACCEPT_NO, MEMBER_NO, ACCEPT_DATE, ACCEPT_NAME, RSV_WAY, LOT_RANK) "
            "VALUES (:L, :A, :M, '20270101', '신청인', :W, :R)"_s,
            {{u"L"_s, lot},
             {u"A"_s, QString::number(acceptNo)},
             {u"M"_s, member},
             {u"W"_s, rsvWay},
             {u"R"_s, QString::number(rank)}});
    }
    // One CF020DT wish row. `checkin` is a day offset passed to date(), not a calendar date.
    struct Wish {
        int acceptNo, wishCnt;
        const char *roomType, *product;
        int checkin, nights;
        // Aggregate order matters: a wish written {1,1,"G","E",1,3,"Y","Y","Y","Y"} sets win,
        // raoAccept, rao and remodel in that order, and trailing flags left out stay "N".
        const char *win, *raoAccept = "N", *rao = "N", *remodel = "N";
    };
    void wish(const QString &lot, const Wish &w)
    {
        // The check-out is derived as date(checkin + nights). A wish at day 1 for 3 nights
        // therefore checks out on date(4), and its nights are days 1–3.
        sql(u"INSERT INTO CF020DT (LOT_CNT, ACCEPT_NO, WISH_CNT, UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE, CHECKIN_DATE, "
            "NIGHTS, CHECKOUT_DATE, WIN_YN, RAO_ACCEPT_YN, RAO_YN, REMODEL_YN) VALUES (:L, :A, :W, '1002', :RT, :CT, "
            ":CI, :N, :CO, :WIN, :RA, :RAO, :RM)"_s,
            {{u"L"_s, lot},
             {u"A"_s, QString::number(w.acceptNo)},
             {u"W"_s, QString::number(w.wishCnt)},
             {u"RT"_s, QString::fromLatin1(w.roomType)},
             {u"CT"_s, QString::fromLatin1(w.product)},
             {u"CI"_s, date(w.checkin)},
             {u"N"_s, QString::number(w.nights)},
             {u"CO"_s, date(w.checkin + w.nights)},
             {u"WIN"_s, QString::fromLatin1(w.win)},
             {u"RA"_s, QString::fromLatin1(w.raoAccept)},
             {u"RAO"_s, QString::fromLatin1(w.rao)},
             {u"RM"_s, QString::fromLatin1(w.remodel)}});
    }
    // A main member of the family hotel with its membership.
    void mainMember(const QString &no, const QString &name, const QString &cap, const QString &mobile,
                    const QString &product = u"E"_s, const QString &buying = u"C"_s)
    {
        // :M fills both MEMBER_NO and MAIN_MEMBER_NO, so each member is its own main member. The
        // mobile number is stored through FN_ENCIPHER_PERSONAL rather than as typed.
        sql(u"INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, CAP_MEMBER_NO, COMMODITY_TYPE, MOBILE_TEL, "
            "ZIP_CODE) VALUES (:M, :N, :M, :C, :P, FN_ENCIPHER_PERSONAL(:T), '123456')"_s,
            {{u"M"_s, no}, {u"N"_s, name}, {u"C"_s, cap}, {u"P"_s, product}, {u"T"_s, mobile}});
        // Buying code 'C' by default; the personal-membership case passes 'P'.
        sql(u"INSERT INTO AA010MS (MEMBER_NO, COMMODITY_TYPE, BUYING_CODE, HOTEL_CODE, ACCOUNT_CODE) VALUES (:M, :P, "
            ":B, 'F', '1')"_s,
            {{u"M"_s, no}, {u"P"_s, product}, {u"B"_s, buying}});
    }
    // Looks the column up by field name. Text that does not parse as a number reads as 0.
    static double number(const widgets::Grid &grid, int row, const QString &field)
    {
        return grid.value(row, grid.columnIndex(field)).toDouble();
    }
    // A rate over nothing: shown empty (or 0), never a failed statement.
    static bool noRate(const widgets::Grid &grid, int row, const QString &field)
    {
        // Accepts either an empty cell or a zero, because a rate over no rooms or accounts may be
        // shown either way.
        const QString text = grid.text(row, grid.columnIndex(field)).trimmed();
        return text.isEmpty() || text.toDouble() == 0;
    }
    static void search(QWidget *screen) { press(screen, Qt::Key_F3); }

    // Members around round 7: three main members under one cap member, one
    // who applied by phone, one only over the internet, one under an
    // excluded cap member, one with a short mobile number, and a personal
    // membership of product E.
    QString nonApplicants()
    {
        // Round 7 with check dates over July and August.
        const QString lot = round(7, u"20270701"_s, u"20270831"_s);
        sql(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('B0026', '01', '특별', '99')"_s);
        mainMember(u"0030000100"_s, u"가온"_s, u"CAP1"_s, u"010-1111-0001"_s);
        // This member's name is a single space; the LMS test relies on it to trip the blank-name
        // check.
        mainMember(u"0030000200"_s, u" "_s, u"CAP1"_s, u"010-1111-0002"_s);
        mainMember(u"0030000300"_s, u"다솜"_s, u"CAP1"_s, u"010-1111-0003"_s);
        mainMember(u"0030000400"_s, u"라온"_s, u"CAP2"_s, u"010-1111-0004"_s);
        mainMember(u"0030000500"_s, u"마루"_s, u"CAP3"_s, u"010-1111-0005"_s);
        // Cap member 0099 sits beside the B0026 code row seeded above; none of the expected lists
        // includes this member.
        mainMember(u"0030000600"_s, u"바다"_s, u"0099"_s, u"010-1111-0006"_s);
        mainMember(u"0030000700"_s, u"사랑"_s, u"CAP4"_s, u"010-123"_s);
        mainMember(u"0030000800"_s, u"아라"_s, u"CAP5"_s, u"010-1111-0008"_s, u"E"_s, u"P"_s);
        // Member 400 applies by way '01' and member 500 by way '02'. Only 500 shows up again, on
        // the CFS261 list and the internet DM list.
        application(lot, 1, u"0030000400"_s, u"01"_s);
        application(lot, 2, u"0030000500"_s, u"02"_s);
        wish(lot, {1, 1, "G", "E", 1, 1, "N"});
        wish(lot, {2, 1, "G", "E", 1, 1, "N"});
        return lot;
    }
};

// Who is left out of the non-applicant lists, per list and per 출력조건.
TEST_P(LotteryNoticesTest, NonApplicantListsLeaveOutApplicantsCapsAndShortNumbers)
{
    nonApplicants();
    // `make` returns TfrmCFS061*, so the CFS261 screen is driven through the same widget members
    // as CFS061.
    struct Case {
        const char *name;
        std::function<TfrmCFS061 *()> make;
        bool personal;
        QStringList members;
    };
    // The expected member lists are ascending, matching the sort applied to the grid column before
    // comparing.
    const QList<Case> cases{
        {"CFS061", [] { return new TfrmCFS061; }, false, {u"0030000100"_s, u"0030000200"_s}},
        {"CFS061 EX,H 개인", [] { return new TfrmCFS061; }, true, {u"0030000800"_s}},
        {"CFS261",
         [] { return new TfrmCFS261; },
         false,
         {u"0030000100"_s, u"0030000200"_s, u"0030000500"_s, u"0030000700"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TfrmCFS061> s(c.make());
        s->resize(1400, 900);
        ASSERT_TRUE(showActive(s.get()));
        // The round field is filled on show; round 7 is the only round seeded here.
        EXPECT_EQ(s->wedLotCnt->text(), u"7"_s);
        s->wcbUpjangCode->setCode(u"1002"_s);
        (c.personal ? s->rbt_Con2 : s->rbt_Con1)->setChecked(true);
        search(s.get());
        QStringList listed = gridColumn(*s->rgrGrid, u"MEMBER_NO"_s);
        listed.sort();
        EXPECT_EQ(listed, c.members);
    }
    // Checked once after all three cases, so an error from any search fails the test.
    EXPECT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.last().toStdString();
}

TEST_P(LotteryNoticesTest, LmsStopsOnABlankNameAndSendsTheEditedMemoAfterOneQuestion)
{
    nonApplicants();
    auto s = open<TfrmCFS061>();
    s->wcbUpjangCode->setCode(u"1002"_s);
    search(s.get());
    // Members 100 and 200: the CAP1 members other than 300.
    ASSERT_EQ(s->rgrGrid->rowCount(), 2);
    // The season and the booking days come from the round.
    const QStringList lines = s->lms_text->toPlainText().split(u'\n');
    // The notice is a fixed 17-line template whose season and dates are filled from round 7.
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], u"[2027년 하계기간 객실 추가 예약 안내]"_s);
    EXPECT_EQ(lines[6], u"1.2027년 11월 17일(수) : 서면예약 미신청회원 또는 비확정 회원"_s);
    EXPECT_EQ(lines[9], u"4.신청방법 : ☎ 033-610-2000(ARS 1번) 또는 인터넷홈페이지 www.nuvekorvel.co.kr(선착순예약)"_s);
    EXPECT_EQ(lines[16], u"※ 수신거부 : 080-610-2000"_s) << "the site's number, not a placeholder";

    s->CheckBox1->click();
    // The first send has member 200 still selected. The blank name stops it before any question,
    // and the log stays empty.
    framework::runAction([&] { s->SpeedButton2Click(); });
    EXPECT_EQ(prompter.last(), u"성명과 전화번호를 확인해주세요"_s);
    EXPECT_TRUE(prompter.texts(u"question"_s).isEmpty()) << "nothing is asked before every recipient is checked";
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SMSQ_SEND_LOG@LMS"_s), u"0"_s);

    // Only the named member, with the text as edited after the search.
    data::ClientDataSet &ds = *s->cdsQuery;
    // Walks the dataset behind the grid and marks SMS = 'Y' only for member 100, so the
    // blank-named member is no longer a recipient.
    for (ds.first(); !ds.eof(); ds.next()) {
        ds.edit();
        ds.findField(u"SMS"_s).setValue(ds.findField(u"MEMBER_NO"_s).asString() == u"0030000100"_s ? u"Y"_s : u"N"_s);
        ds.post();
    }
    s->lms_text->setPlainText(u"첫 줄\n둘째 줄"_s);
    prompter.clear();
    framework::runAction([&] { s->SpeedButton2Click(); });
    EXPECT_TRUE(prompter.texts(u"question"_s).isEmpty()) << "sent without a question";
    EXPECT_EQ(prompter.last(), u"문자 전송이 완료되었습니다"_s);
    // The edited memo is sent with each line ended by CRLF, including the last. The destination
    // number loses its dashes, and APP_ETC3 carries a fixed value.
    EXPECT_EQ(joined(u"SELECT DEST_NO || '|' || MSG_CONTENTS || '|' || APP_ETC3 FROM SMSQ_SEND_LOG@LMS"_s),
              u"01011110001|첫 줄\r\n둘째 줄\r\n|9900000000"_s);

    // An opt-out number left empty stops the notice by name, before anything goes.
    exec("UPDATE ZX010MS SET ITEM1 = NULL WHERE HEAD = 'Z0090' AND DETAIL = 'OPT_OUT_TEL'");
    prompter.clear();
    framework::runAction([&] { s->SpeedButton2Click(); });
    EXPECT_EQ(
        prompter.texts(u"error"_s),
        QStringList{u"안내문 설정 '수신거부 전화번호'(공통코드 Z0090 OPT_OUT_TEL)이(가) 비어 있어 보낼 수 없습니다. "
                    u"설정한 뒤 다시 하십시오."_s});
    // The count is still 1, the earlier message only, so nothing was logged after the error.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SMSQ_SEND_LOG@LMS"_s), u"1"_s);
}

TEST_P(LotteryNoticesTest, DmRegistrationChecksTheCountAndReplacesARepeatedSequence)
{
    nonApplicants();
    auto s = open<TfrmCFS061>();
    s->wcbUpjangCode->setCode(u"1002"_s);
    // The DM count panel starts hidden; F11 shows it.
    EXPECT_TRUE(s->panDmSendCnt->isHidden());
    const QString wrong = u"* 차수을(를) 정확히 입력하십시오."_s;
    // An empty count, a four-digit count and a count with a letter are each refused with the same
    // message and no question, while the panel stays open.
    for (const QString &count : {QString(), u"3000"_s, u"3000a"_s}) {
        SCOPED_TRACE(count.toStdString());
        prompter.clear();
        s->wedDmSendCnt->setText(count);
        press(s.get(), Qt::Key_F11);
        EXPECT_EQ(prompter.texts(u"error"_s), QStringList{wrong});
        EXPECT_FALSE(s->panDmSendCnt->isHidden());
        EXPECT_TRUE(prompter.texts(u"question"_s).isEmpty());
    }
    // The same count and sequence are registered twice. The second pass still finds exactly
    // members 100 and 200, so a repeated sequence replaces its rows instead of adding to them.
    for (int pass = 0; pass < 2; ++pass) {
        prompter.clear();
        // One "yes" answers the registration question each pass asks.
        prompter.answers = {true};
        s->wedDmSendCnt->setText(u"30001"_s);
        s->wedDmSendSeq->setText(u"1"_s);
        s->bbtDmOk->click();
        EXPECT_EQ(prompter.texts(u"question"_s), QStringList{u"Dm 발송 신청을 하시겠습니까?"_s});
        EXPECT_EQ(prompter.last(), u"Dm 신청이 완료되었습니다..."_s);
        EXPECT_TRUE(s->panDmSendCnt->isHidden());
        EXPECT_TRUE(s->wedDmSendCnt->text().isEmpty());
        EXPECT_EQ(joined(u"SELECT MEMBER_NO FROM CF070DT WHERE DM_SEND_CNT = '30001' AND DM_SEND_SEQ = '1' "
                         "ORDER BY MEMBER_NO"_s),
                  u"0030000100,0030000200"_s);
    }

    // The internet applicants' list registers through its own procedure.
    auto internet = open<TfrmCFS161>();
    internet->wcbUpjangCode->setCode(u"1002"_s);
    prompter.clear();
    prompter.answers = {true};
    internet->wedDmSendCnt->setText(u"30005"_s);
    internet->wedDmSendSeq->setText(u"1"_s);
    internet->bbtDmOk->click();
    EXPECT_EQ(joined(u"SELECT MEMBER_NO FROM CF070DT WHERE DM_SEND_CNT = '30005'"_s), u"0030000500"_s);
}

TEST_P(LotteryNoticesTest, InvitationTakesOneMemberPerMobileNumberAndTheRoundsDates)
{
    // Round 8 spans December into February, giving the 27/28 winter title checked below.
    round(8, u"20271215"_s, u"20280228"_s);
    // The 'F' hotel code row supplies the hotel name shown in the grid.
    sql(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('A0003', 'F', '가족', 'Y')"_s);
    // The higher member number has the lower name: a mix would pair 0040000200 with 하늘.
    const char *members[][3] = {
        {"0040000100", "하늘", "010-2222-0001"}, {"0040000200", "가나다", "010-2222-0001"}, {"0040000300", "별", ""}};
    for (const auto &m : members) {
        sql(u"INSERT INTO BA010MS (MEMBER_NO, MEMBER_NAME, MOBILE_TEL) VALUES (:M, :N, FN_ENCIPHER_PERSONAL(:T))"_s,
            {{u"M"_s, QString::fromLatin1(m[0])},
             {u"N"_s, QString::fromUtf8(m[1])},
             {u"T"_s, QString::fromUtf8(m[2])}});
        sql(u"INSERT INTO AA010MS (MEMBER_NO, COMMODITY_TYPE, HOTEL_CODE, FULL_PAYMENT_CODE) VALUES (:M, 'E', 'F', 'Y')"_s,
            {{u"M"_s, QString::fromLatin1(m[0])}});
    }
    auto s = open<TfrmCFS067>();
    // This screen hides the round field and the print button.
    EXPECT_TRUE(s->wedLotCnt->isHidden());
    EXPECT_TRUE(s->bbtPrint->isHidden());
    search(s.get());
    ASSERT_EQ(s->rgrGrid->rowCount(), 1);
    EXPECT_EQ(s->rgrGrid->text(0, u"MEMBER_NO"_s), u"0040000200"_s);
    EXPECT_EQ(s->rgrGrid->text(0, u"MEMBER_NAME"_s), u"가나다"_s);
    EXPECT_EQ(s->rgrGrid->text(0, u"HOTEL_NAME"_s), u"가족"_s);
    const QStringList lines = s->lms_text->toPlainText().split(u'\n');
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], u"[27/28년 동계기간 객실 추첨 예약 신청안내]"_s);
    EXPECT_EQ(lines[10], u"1. 접수기간 : 2027년 09월 15일(수) ~ 11월 03일(수)까지"_s);
    EXPECT_EQ(lines[12], u"3. 추첨결과통보 : 2027년 11월 16일(화), 문자 및 홈페이지 공지"_s);
    EXPECT_TRUE(lines[7].contains(u"(2027년12월15일~2028년02월28일)"_s));
}

// Accounts applied and won per product: an application counts once however
// many wishes it won, and a product without accounts has no rate instead of
// failing the statement.
TEST_P(LotteryNoticesTest, ProductStatisticsCountApplicationsOnceAndSurviveZeroAccounts)
{
    const QString lot = round(9, date(1), date(3));
    // Marks these AA010MS rows as fully paid with exclusive code 'I'; the statistics count such
    // rows as accounts.
    sql(u"UPDATE AA010MS SET FULL_PAYMENT_CODE = 'Y', EXCLUSIVE_CODE = 'I', ACCOUNT_CODE = '6' "
        "WHERE MEMBER_NO = '0020000200'"_s);
    sql(u"UPDATE AA010MS SET FULL_PAYMENT_CODE = 'Y', EXCLUSIVE_CODE = 'I' WHERE MEMBER_NO = '0020000100'"_s);
    // A product-F account with account code '0'. The F row below still shows no apply rate.
    sql(u"INSERT INTO AA010MS (MEMBER_NO, COMMODITY_TYPE, ACCOUNT_CODE, FULL_PAYMENT_CODE, EXCLUSIVE_CODE) "
        "VALUES ('0020000900', 'F', '0', 'Y', 'I')"_s);
    // Four applications by one member, with tiers 1 to 4.
    for (int a = 1; a <= 4; ++a)
        application(lot, a, u"0020000100"_s, u"01"_s, a);
    // EG: application 1 wins one of its two wishes, 2 wins nothing, and 3 wins. That gives 3
    // applications, 2 of them winners (not 2 won wishes counted twice), so the win rate is 2/3 =
    // 66.67 and the fail rate 33.33.
    wish(lot, {1, 1, "G", "E", 1, 1, "N"});
    wish(lot, {1, 2, "G", "E", 2, 1, "Y"});
    wish(lot, {2, 1, "G", "E", 1, 1, "N"});
    wish(lot, {3, 1, "G", "E", 1, 1, "Y"});
    // Application 4 is the only product-F one, so the grand total counts 4 applications, 4/7 =
    // 57.1 against 3/7 = 42.9 for EG.
    wish(lot, {4, 1, "G", "F", 1, 1, "N"});

    auto s = open<TfrmCFS062>();
    // This screen shows the round's name on open; the tier screen below leaves it empty until its
    // button is used.
    EXPECT_EQ(s->wlbLotCnt->text(), u"성수기"_s);
    search(s.get());
    const widgets::Grid &g = *s->rgrGrid;
    // Rows are per product, then the subtotal, then the subtotal and total rows of the hotel
    // level.
    EXPECT_EQ(gridColumn(g, u"COMMODITY_NAME"_s), (QStringList{u"EG"_s, u"F"_s, u"소계"_s, QString(), QString()}));
    EXPECT_EQ(gridColumn(g, u"UPJANG_NAME"_s),
              (QStringList{u"가족호텔"_s, u"가족호텔"_s, u"가족호텔"_s, u"소계"_s, u"합계"_s}));
    EXPECT_EQ(number(g, 0, u"ACCOUNTS"_s), 7);
    EXPECT_EQ(number(g, 0, u"APPLY_CNT"_s), 3);
    EXPECT_DOUBLE_EQ(number(g, 0, u"APPLY_RATE"_s), 42.9);
    EXPECT_EQ(number(g, 0, u"WIN_CNT"_s), 2);
    EXPECT_DOUBLE_EQ(number(g, 0, u"WIN_RATE"_s), 66.67);
    EXPECT_DOUBLE_EQ(number(g, 0, u"FAIL_RATE"_s), 33.33);
    EXPECT_TRUE(noRate(g, 1, u"APPLY_RATE"_s)) << "no accounts: no rate";
    EXPECT_EQ(number(g, 4, u"APPLY_CNT"_s), 4);
    EXPECT_DOUBLE_EQ(number(g, 4, u"APPLY_RATE"_s), 57.1);
    EXPECT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.last().toStdString();

    // The tiers: application 2 is of tier 2, 3 of tier 3.
    auto ranks = open<TfrmCFS063>();
    EXPECT_TRUE(ranks->wlbLotCnt->text().isEmpty()) << "only the button looks the round up";
    search(ranks.get());
    const widgets::Grid &r = *ranks->rgrGrid;
    ASSERT_GE(r.rowCount(), 1);
    EXPECT_EQ(r.text(0, u"COMMODITY_NAME"_s), u"EG"_s);
    EXPECT_EQ(number(r, 0, u"S1"_s), 1);
    EXPECT_EQ(number(r, 0, u"Y1"_s), 1);
    EXPECT_EQ(number(r, 0, u"F2"_s), 1);
    // Three EG applications across tiers, with 2/3 shown as 66.7, one decimal here against two on
    // the product screen.
    EXPECT_EQ(number(r, 0, u"S"_s), 3);
    EXPECT_DOUBLE_EQ(number(r, 0, u"WIN_RATE"_s), 66.7);
}

// Lottery rooms per day: a stay counts on its nights, not on the check-out
// day; a day without requests keeps all its rooms.
TEST_P(LotteryNoticesTest, DailyRoomsCountNightsAndLeaveUnrequestedRooms)
{
    // Round 10 spans days 1–4, each seeded with a G quota of 5 rooms/2 used and an S quota of 3
    // rooms/1 used.
    const QString lot = round(10, date(1), date(4));
    for (int d = 1; d <= 4; ++d) {
        sql(u"INSERT INTO CF040MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE, ROOM_CNT, USE_CNT) VALUES (:D, "
            "'1002', 'G', 'E', 5, 2)"_s,
            {{u"D"_s, date(d)}});
        sql(u"INSERT INTO CF040MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE, ROOM_CNT, USE_CNT) VALUES (:D, "
            "'1002', 'S', 'E', 3, 1)"_s,
            {{u"D"_s, date(d)}});
    }
    application(lot, 1, u"0020000100"_s, u"01"_s);
    application(lot, 2, u"0020000200"_s, u"01"_s);
    // Application 1 wins G for days 1–3; application 2 asks for day 2 only and loses.
    wish(lot, {1, 1, "G", "E", 1, 3, "Y"});
    wish(lot, {2, 1, "G", "E", 2, 1, "N"});
    auto s = open<TfrmCFS064>();
    search(s.get());
    const widgets::Grid &g = *s->rgrGrid;
    ASSERT_EQ(g.rowCount(), 4);
    // Per day: requests, wins, rooms left, rate. Day 2 has both requests; day 4, application 1's
    // check-out, counts nothing and keeps both rooms. The rate is wins over ROOM_G, 1/2 = 50.
    const QList<QList<double>> expected{{1, 1, 1, 50}, {2, 1, 1, 50}, {1, 1, 1, 50}, {0, 0, 2, 0}};
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d + 1);
        EXPECT_EQ(g.text(d, u"USE_DATE"_s), date(d + 1));
        EXPECT_EQ(number(g, d, u"ROOM_G"_s), 2);
        EXPECT_EQ(number(g, d, u"REQU_G"_s), expected[d][0]);
        EXPECT_EQ(number(g, d, u"WIN_G"_s), expected[d][1]);
        EXPECT_EQ(number(g, d, u"LEFT_G"_s), expected[d][2]);
        EXPECT_EQ(number(g, d, u"RATE_G"_s), expected[d][3]);
        EXPECT_EQ(number(g, d, u"REQU_S"_s), 0);
        EXPECT_EQ(number(g, d, u"LEFT_S"_s), 1);
        EXPECT_EQ(number(g, d, u"ROOM_ALL"_s), 3);
    }
    // No H rooms were seeded.
    EXPECT_TRUE(noRate(g, 0, u"RATE_H"_s)) << "a type without rooms has no rate";
}

TEST_P(LotteryNoticesTest, VillageListsCountWonNightsAndTakeTheirTitleSort)
{
    const QString lot = round(11, date(1), date(4));
    // USE_CNT of the village quota per day. Day 2 has 0, which leaves its rate empty.
    const int villageRooms[] = {2, 0, 4, 3};
    for (int d = 1; d <= 4; ++d) {
        sql(u"INSERT INTO CF050MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_CNT, USE_CNT) VALUES (:D, '1002', 'G', 5, "
            ":U)"_s,
            {{u"D"_s, date(d)}, {u"U"_s, QString::number(villageRooms[d - 1])}});
        // Another hotel's quota of the same type counts on the remodel list too.
        sql(u"INSERT INTO CF040MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE, ROOM_CNT, USE_CNT) VALUES (:D, "
            ":H, 'G', 'E', 5, 2)"_s,
            {{u"D"_s, date(d)}, {u"H"_s, u"1002"_s}});
        sql(u"INSERT INTO CF040MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE, ROOM_CNT, USE_CNT) VALUES (:D, "
            ":H, 'G', 'E', 4, 1)"_s,
            {{u"D"_s, date(d)}, {u"H"_s, u"1003"_s}});
    }
    // Odd applications belong to member 100, even ones to member 200.
    for (int a = 1; a <= 4; ++a)
        application(lot, a, a % 2 ? u"0020000100"_s : u"0020000200"_s, u"01"_s);
    // Only applications 1 (days 1–3) and 2 (day 1) win. 1 also has rao and remodel 'Y'; 2 has
    // raoAccept 'Y' but rao 'N'.
    wish(lot, {1, 1, "G", "E", 1, 3, "Y", "Y", "Y", "Y"});
    wish(lot, {2, 1, "G", "E", 1, 1, "Y", "Y", "N"});
    wish(lot, {3, 1, "G", "E", 2, 1, "N", "Y"});
    wish(lot, {4, 1, "G", "E", 2, 1, "N", "N"});

    auto days = open<TfrmCFS056>();
    days->wcbUpjangCode->setCode(u"1002"_s);
    // The check-date label opens on tomorrow.
    EXPECT_EQ(days->wlbCheckDateFrom->text(), today.addDays(1).toString(u"yyyy-MM-dd"_s));
    search(days.get());
    const widgets::Grid &v = *days->rgrGrid;
    ASSERT_EQ(v.rowCount(), 4) << prompter.last().toStdString();
    // Only won nights with raoAccept count: day 1 has applications 1 and 2, days 2–3 only 1.
    // Losing application 3 adds nothing on day 2.
    const QList<QList<double>> village{{2, 1}, {1, 1}, {1, 1}, {0, 0}};
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d + 1);
        EXPECT_EQ(number(v, d, u"RAO_ACCEPT_CNT"_s), village[d][0]);
        EXPECT_EQ(number(v, d, u"RAO_CNT"_s), village[d][1]);
    }
    // RAO_RATE is RAO_CNT over the village rooms: 1/2 = 50 on day 1, 1/4 = 25 on day 3 and 0/3 = 0
    // on day 4.
    EXPECT_DOUBLE_EQ(number(v, 0, u"RAO_RATE"_s), 50);
    EXPECT_TRUE(noRate(v, 1, u"RAO_RATE"_s)) << "no village rooms: no rate";
    EXPECT_DOUBLE_EQ(number(v, 2, u"RAO_RATE"_s), 25);
    EXPECT_EQ(number(v, 3, u"RAO_RATE"_s), 0);

    // Per wish: the wishes that did not ask for the village, then sorted by a title.
    auto wishes = open<TfrmCFS057>();
    wishes->wcbUpjangCode->setCode(u"1002"_s);
    // Filtering on 'N' keeps application 4, the only wish without raoAccept; an empty code shows
    // all four.
    wishes->wcbrao_accept_yn->setCode(u"N"_s);
    search(wishes.get());
    EXPECT_EQ(gridColumn(*wishes->rgrGrid, u"ACCEPT_NO"_s), QStringList{u"4"_s});
    wishes->wcbrao_accept_yn->setCode(QString());
    search(wishes.get());
    EXPECT_EQ(gridColumn(*wishes->rgrGrid, u"ACCEPT_NO"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    // The title click opens the sort dialog modally. This handler ticks descending and accepts, so
    // the grid reverses to 4, 3, 2, 1.
    prompter.onModal = [](QDialog &dialog) {
        static_cast<TfrmCZH001 &>(dialog).rdbDESC->setChecked(true);
        return int(QDialog::Accepted);
    };
    emit wishes->rgrGrid->titleClicked(wishes->rgrGrid->columnIndex(u"ACCEPT_NO"_s));
    EXPECT_EQ(gridColumn(*wishes->rgrGrid, u"ACCEPT_NO"_s), (QStringList{u"4"_s, u"3"_s, u"2"_s, u"1"_s}));
    EXPECT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.last().toStdString();

    // Per night beside the quotas of every hotel.
    auto remodel = open<TfrmCFS058>();
    remodel->wcbUpjangCode->setCode(u"1002"_s);
    search(remodel.get());
    const widgets::Grid &m = *remodel->rgrGrid;
    // Day 4 is in the quota tables, but no wish has a night there.
    EXPECT_EQ(gridColumn(m, u"USE_DATE"_s), (QStringList{date(1), date(2), date(3)})) << "only nights asked for";
    EXPECT_EQ(number(m, 0, u"ROOM_CNT"_s), 9);
    EXPECT_EQ(number(m, 0, u"USE_CNT"_s), 3);
    // Day 2 has requests from applications 1, 3 and 4, and only 1 won, so 1/3 = 33.3.
    EXPECT_EQ(number(m, 1, u"REQU_CNT"_s), 3);
    EXPECT_EQ(number(m, 1, u"WIN_CNT"_s), 1);
    EXPECT_DOUBLE_EQ(number(m, 1, u"WIN_RATE"_s), 33.3);
    // REQU_CNT_REMODEL: only application 1 has remodel 'Y', on day 3. REQU_CNT_RAO: on day 2,
    // applications 1 and 3 asked. WIN_CNT_RAO: on day 1, only application 1 won with rao 'Y'.
    EXPECT_EQ(number(m, 2, u"REQU_CNT_REMODEL"_s), 1);
    EXPECT_EQ(number(m, 1, u"REQU_CNT_RAO"_s), 2);
    EXPECT_EQ(number(m, 0, u"WIN_CNT_RAO"_s), 1);
}

NUVE_DB_TEST(LotteryNoticesTest);

// The report screens send the fields as typed.
class LotteryReportsTest : public DbTest
{
protected:
    // Saves the global exe path and swaps in a temporary directory with a trailing slash. The
    // Main.ini written there sends report requests to the peer. The assert returns early if the
    // file cannot be opened.
    void SetUp() override
    {
        DbTest::SetUp();
        m_exePath = shared::ExePath;
        shared::ExePath = m_dir.path() + QLatin1Char('/');
        QFile ini(shared::ExePath + u"Main.ini"_s);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[REPORT]\nSERVER=" + peer.base().toUtf8() + "\n");
    }
    // Restores the exe path before the base teardown, so later tests read their own Main.ini.
    void TearDown() override
    {
        shared::ExePath = m_exePath;
        DbTest::TearDown();
    }
    // Serves one PDF at `path`, presses F3, and waits up to 10 s for the viewer named Rdviewer401
    // to leave Loading. It then requires exactly one request, with that path and the parameter
    // string. Requests are cleared first, so each call checks only its own press.
    void expectReport(lottery::LotReport &screen, const QString &path, const QString &params)
    {
        peer.requests.clear();
        peer.servePdf(path, u"추첨"_s, 1);
        QTest::keyClick(&screen, Qt::Key_F3);
        auto *viewer = screen.findChild<viewer::ReportViewer *>(u"Rdviewer401"_s);
        ASSERT_TRUE(viewer);
        ASSERT_TRUE(QTest::qWaitFor([&] { return viewer->status() != viewer::ReportViewer::Status::Loading; }, 10000));
        ASSERT_EQ(peer.requests.size(), 1u);
        EXPECT_EQ(peer.requests[0].path, path);
        EXPECT_EQ(peer.requests[0].params, params);
    }

    // Records the requests it receives and answers the paths given to servePdf.
    ReportServerPeer peer;
    // Records each message shown and answers questions from its script.
    ScriptedPrompter prompter;

private:
    // Owns the directory holding Main.ini; the directory is removed with the fixture.
    QTemporaryDir m_dir;
    QString m_exePath;
};

TEST_P(LotteryReportsTest, ReportsSendTheRoundAndTheSecondField)
{
    // The hotel label reads the all-hotels text until a code is chosen.
    TfrmCFS071 rates;
    rates.show();
    EXPECT_EQ(rates.wlbUpjangName->text(), u"전체"_s);
    rates.wedLotCnt->setText(u"5"_s);
    rates.wcbUpjangCode->setCode(u"1002"_s);
    EXPECT_EQ(rates.wlbUpjangName->text(), u"가족호텔"_s);
    // The params carry the round, then the hotel code, each in brackets. Cleared fields are sent
    // as empty brackets rather than left out.
    expectReport(rates, u"/REPORT/예약관리/희망차수별확정율현황.mrd"_s, u"/rp [5][1002]"_s);
    rates.wedLotCnt->clear();
    rates.wcbUpjangCode->setCode(QString());
    expectReport(rates, u"/REPORT/예약관리/희망차수별확정율현황.mrd"_s, u"/rp [][]"_s);

    TfrmCFS081 special;
    special.show();
    // The second field of the special-member screen holds a date, 99991231 on open, and is sent as
    // typed.
    EXPECT_EQ(special.wcbUpjangCode->text(), u"99991231"_s);
    special.wedLotCnt->setText(u"5"_s);
    special.wcbUpjangCode->setText(u"20271231"_s);
    expectReport(special, u"/REPORT/예약관리/특별회원추첨현황.mrd"_s, u"/rp [5][20271231]"_s);
}

// The validity is a day: one that is no real day is refused by its caption and
// never reaches the report server.
TEST_P(LotteryReportsTest, AValidityThatIsNoDayIsRefusedByItsCaption)
{
    TfrmCFS081 special;
    special.show();
    // An impossible calendar day, a seven-digit value, and punctuation with quotes and wildcards.
    // Each must raise only the validity message, and no request may reach the peer.
    for (const char *text : {"20270230", "2027123", "' %_\\;"}) {
        SCOPED_TRACE(text);
        peer.requests.clear();
        prompter.clear();
        special.wcbUpjangCode->setText(QString::fromLatin1(text));
        QTest::keyClick(&special, Qt::Key_F3);
        EXPECT_EQ(prompter.texts(), QStringList{u"유효기간을(를) 정확히 입력하십시오."_s});
        EXPECT_TRUE(peer.requests.empty());
    }
}

NUVE_DB_TEST(LotteryReportsTest);

} // namespace
