/*
 * Drives the lottery inquiry screens end to end: the application list, the daily status, the
 * ranking, the results and the results per applicant. The fixture writes members and applications
 * straight into the tables, opens a screen, types into its edits or sets its codes, and runs its
 * search. Each search starts with the prompter cleared, so only that search's messages remain to
 * check. The tests then read grids, labels and the text of the printed PDF. Dates are day offsets
 * from today passed through date(), so a wish {10, 3} checks in at offset 10 and out at 13.
 */
#include "tests/lottery/LotteryScreenFixture.h"

#include "common/Formats.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/popups/CZH001.h"
#include "lottery/CFS020.h"
#include "lottery/CFS021.h"
#include "lottery/CFS030.h"
#include "lottery/CFS050.h"
#include "lottery/CFS051.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridColumn.h"
#include "tests/support/PdfText.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

class LotteryInquiriesTest : public LotteryScreenTest
{
protected:
    // The main member number is the first eight digits plus 00, so 0012345691 belongs to
    // 0012345600.
    void addMember(const QString &no, const QString &name, const char *product = "E")
    {
        db::Query q(db(), u"INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, COMMODITY_TYPE, GUEST_TYPE) "
                          "VALUES (:M, :N, :MAIN, :P, '100')"_s);
        q.setParam(u"M"_s, no);
        q.setParam(u"N"_s, name);
        q.setParam(u"MAIN"_s, no.left(8) + u"00"_s);
        q.setParam(u"P"_s, QString::fromLatin1(product));
        q.execSql();
    }
    // An application as the intake leaves it (phones enciphered), by phone,
    // last changed by D0001, with its wishes at the family hotel.
    QString application(const QString &lot, const QString &member, const QList<Wish> &wishes)
    {
        // The next number is the table's highest plus one, 1 on an empty table, so numbers rise in
        // creation order; the sort checks rely on this.
        const int no = scalar(u"SELECT COALESCE(MAX(ACCEPT_NO), 0) + 1 FROM CF020MS"_s).toInt();
        // Phones pass through the schema's cipher function as the intake stores them, so the
        // screens must decipher or mask them.
        db::Query q(db(),
                    u"INSERT INTO CF020MS (LOT_CNT, ACCEPT_NO, MEMBER_NO, MEMBER_NAME, GUEST_TEL_NO, MOBILE_NO, "
                    "ZIP_CODE, RSV_WAY, ACCEPT_DATE, ACCEPT_NAME, U_EMP_NO, U_DATE) VALUES (:L, :A, :M, '신청인', "
                    "FN_ENCIPHER_PERSONAL('033-610-1234'), FN_ENCIPHER_PERSONAL('010-1234-5678'), '123456', "
                    "'01', :D, '신청인', 'D0001', '2026-07-01 09:30:00')"_s);
        q.setParam(u"L"_s, lot.toInt());
        q.setParam(u"A"_s, no);
        q.setParam(u"M"_s, member);
        q.setParam(u"D"_s, date(0));
        q.execSql();
        // Wish numbers start at 1 in list order. Hotel 1002, room G and product E are fixed, and
        // check-out is check-in plus the nights.
        for (int i = 0; i < wishes.size(); ++i) {
            db::Query w(db(), u"INSERT INTO CF020DT (LOT_CNT, ACCEPT_NO, WISH_CNT, UPJANG_CODE, ROOM_TYPE, "
                              "COMMODITY_TYPE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, U_EMP_NO, U_DATE) VALUES (:L, :A, "
                              ":W, '1002', 'G', 'E', :IN, :N, :OUT, 'D0001', '2026-07-01 09:31:00')"_s);
            w.setParam(u"L"_s, lot.toInt());
            w.setParam(u"A"_s, no);
            w.setParam(u"W"_s, i + 1);
            w.setParam(u"IN"_s, date(wishes[i].checkin));
            w.setParam(u"N"_s, wishes[i].nights);
            w.setParam(u"OUT"_s, date(wishes[i].checkin + wishes[i].nights));
            w.execSql();
        }
        return QString::number(no);
    }
    template <class Screen> void search(Screen &s)
    {
        // Clearing first leaves only this search's messages for prompter.texts to return.
        prompter.clear();
        s.bbtSearch->click();
    }
};

// The member range, the internet count, the joins that leave rows out, the
// wish grid, the detail panel and the printed list.
TEST_P(LotteryInquiriesTest, ApplicationListFiltersOneMembershipAndPrintsWishes)
{
    const QString lot = makeRound(10, 19);
    // Four members of membership 0012345600 and one of the next, 0012345700, each with one
    // application of two wishes.
    for (const char *no : {"0012345600", "0012345601", "0012345690", "0012345691", "0012345700"})
        addMember(QString::fromLatin1(no), u"회원"_s + QString::fromLatin1(no).right(2));
    QStringList nos;
    for (const char *no : {"0012345600", "0012345601", "0012345690", "0012345691", "0012345700"})
        nos << application(lot, QString::fromLatin1(no), {{10, 3}, {12, 2}});

    auto s = open<TfrmCFS020>();
    ASSERT_EQ(s->wedLotCnt->text(), lot);
    ASSERT_EQ(s->wlbLotCnt->text(), u"여름 성수기"_s);
    // Six digits become the main member's number on leaving the start.
    leave(s->Member.from, u"123456"_s);
    // The typed 123456 becomes 0012345600, with 00 put in front and 00 behind.
    EXPECT_EQ(s->Member.from->text(), u"0012345600"_s);
    EXPECT_EQ(s->Member.wlbFrom->text(), u"회원00"_s);
    EXPECT_EQ(s->Member.to->text(), u"0012345600"_s) << "a start found fills the end too";
    search(*s);
    ASSERT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.texts().join(u'|').toStdString();
    // Sorted, because the list's own order is not what this checks.
    QStringList members = gridColumn(*s->rgrGrid, u"MEMBER_NO"_s);
    members.sort();
    EXPECT_EQ(members, (QStringList{u"0012345600"_s, u"0012345601"_s, u"0012345690"_s}));
    EXPECT_EQ(s->lbl_InCnt->text(), QString()) << "no internet application matches";

    // The internet count; a channel outside "C0017" and an editor who is no
    // employee leave their applications out.
    exec("INSERT INTO ZA010MS (EMP_NO, EMP_NAME, USE_YN) VALUES ('INTERNET', '인터넷', 'Y')");
    // Application 00 is now edited by INTERNET, an employee from the row just inserted, and counts
    // as internet. Application 01 gets channel 99, and 01 and 90 get an editor missing from the
    // employee table, which leaves both out.
    db::Query q(db(), u"UPDATE CF020MS SET U_EMP_NO = CASE ACCEPT_NO WHEN :A1 THEN 'INTERNET' ELSE 'NOBODY' END, "
                      "RSV_WAY = CASE ACCEPT_NO WHEN :A2 THEN '99' ELSE RSV_WAY END "
                      "WHERE ACCEPT_NO IN (:A1, :A2, :A3)"_s);
    q.setParam(u"A1"_s, nos[0].toInt());
    q.setParam(u"A2"_s, nos[1].toInt());
    q.setParam(u"A3"_s, nos[2].toInt());
    q.execSql();
    s->Member.from->clear();
    // With both ends cleared, all five applications are candidates before the joins drop two.
    s->Member.to->clear();
    search(*s);
    EXPECT_EQ(gridColumn(*s->rgrGrid, u"ACCEPT_NO"_s).size(), 3)
        << "91, 00 of the next membership, and the internet one";
    EXPECT_EQ(s->lbl_InCnt->text(), u"1"_s);

    // The current application's wishes and details.
    const int row = int(gridColumn(*s->rgrGrid, u"ACCEPT_NO"_s).indexOf(nos[3]));
    ASSERT_GE(row, 0);
    s->rgrGrid->setCurrentRow(row);
    EXPECT_EQ(gridColumn(*s->rgrSub, u"CHECKIN_DATE"_s), (QStringList{date(10), date(12)}));
    // The edit info shows the change time as yy/MM/dd hh:mm, then the editor's employee name.
    EXPECT_EQ(s->rgrSub->text(0, u"U_INFO"_s), u"26/07/01 09:31, 데모사원"_s);
    EXPECT_EQ(s->rgrGrid->text(row, u"U_INFO"_s), u"26/07/01 09:30, 데모사원"_s);
    EXPECT_EQ(s->wlbAcceptDate->text(), FormatDate8(date(0)));
    EXPECT_EQ(s->wlbAcceptYoil->text(), GetWeekdayName(date(0)));
    // The zip code is shown with a dash after three digits, and the mobile number deciphered.
    EXPECT_EQ(s->wlbZipCode->text(), u"123-456"_s);
    EXPECT_EQ(s->findChild<QLabel *>(u"wlbMobileNo"_s)->text(), u"010-1234-5678"_s);

    // printedText supplies a path, the screen prints to it as a PDF, and the PDF's text comes
    // back.
    const QString text = printedText([&](const QString &path) {
        s->PdfPath = path;
        s->bbtPrint->click();
    });
    EXPECT_TRUE(text.contains(u"추첨 접수자"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"0012345691"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(FormatDate8(date(12)))) << "the wishes print under their application";
    EXPECT_TRUE(text.contains(u"폐기일자 :"_s));
    // The printed disposal date is today plus seven days.
    EXPECT_TRUE(text.contains(FormatDate8(AddDaysToDate(GetToday(), 7)))) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Id : D0001"_s));
}

TEST_P(LotteryInquiriesTest, ApplicationListRefusesUnknownAndReversedRanges)
{
    const QString lot = makeRound(10, 19);
    // a is created before b, so "B" to "A" is a reversed range.
    const QString a = application(lot, u"0020000100"_s, {{10, 2}});
    const QString b = application(lot, u"0020000200"_s, {{11, 2}});
    auto s = open<TfrmCFS020>();
    struct Case {
        const char *acceptFrom, *acceptTo, *memberFrom, *memberTo, *message;
    };
    const Case cases[] = {
        {"999", "", "", "", "접수번호을(를) 정확히 입력하십시오."},
        {"", "", "0099999900", "", "회원번호을(를) 정확히 입력하십시오."},
        {"B", "A", "", "", "조회 범위를 정확히 입력하십시오."},
        {"", "", "0020000200", "0020000100", "조회 범위를 정확히 입력하십시오."},
    };
    for (const Case &c : cases) {
        // Replaces A and B in a case's text with those two numbers.
        const auto value = [&](const char *v) { return QString::fromLatin1(v).replace(u"A"_s, a).replace(u"B"_s, b); };
        // All four edits are cleared so that only this case's values drive the check.
        for (QLineEdit *e : {s->Accept.from, s->Accept.to, s->Member.from, s->Member.to})
            e->clear();
        if (*c.acceptFrom) leave(s->Accept.from, value(c.acceptFrom));
        if (*c.acceptTo) leave(s->Accept.to, value(c.acceptTo));
        if (*c.memberFrom) leave(s->Member.from, value(c.memberFrom));
        if (*c.memberTo) leave(s->Member.to, value(c.memberTo));
        search(*s);
        // Exactly one error is expected, the one for this case.
        EXPECT_EQ(prompter.texts(u"error"_s), QStringList{QString::fromUtf8(c.message)}) << c.message;
    }
    // A round that does not exist.
    for (QLineEdit *e : {s->Accept.from, s->Accept.to, s->Member.from, s->Member.to})
        e->clear();
    // Setting the text alone clears the round label, and the search then refuses the round.
    s->wedLotCnt->setText(u"999"_s);
    EXPECT_TRUE(s->wlbLotCnt->text().isEmpty());
    search(*s);
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{u"추첨회차을(를) 정확히 입력하십시오."_s})
        << prompter.texts().join(u'|').toStdString() << s->wlbLotCnt->text().toStdString();
}

// Night by night: a wish counts on each night it stays, quotas without rooms
// show no rate instead of failing, and the result variant counts won nights.
TEST_P(LotteryInquiriesTest, DailyStatusCountsEveryNightOfAWishUpToCheckOut)
{
    const QString lot = makeRound(10, 14);
    // Four rooms each of G and S at offsets 9 to 15. USE_CNT is 4 for G and 0 for S, and the rate
    // divides by it.
    for (int d = 9; d <= 15; ++d)
        for (const char *type : {"G", "S"}) {
            db::Query q(db(), u"INSERT INTO CF040MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE, ROOM_CNT, "
                              "USE_CNT) VALUES (:D, '1002', :T, 'E', 4, :U)"_s);
            q.setParam(u"D"_s, date(d));
            q.setParam(u"T"_s, QString::fromLatin1(type));
            q.setParam(u"U"_s, type[0] == 'G' ? 4 : 0);
            q.execSql();
        }
    // Requested nights: offsets 10, 11 and 12 from the first application, 11 and 14 from the
    // second, so G counts 1, 2, 1, 0, 1 over offsets 10 to 14.
    application(lot, u"0020000100"_s, {{10, 3}});
    application(lot, u"0020000200"_s, {{11, 1}, {14, 1}});
    // Each application's first wish wins: nights 10 to 12 and night 11.
    exec("UPDATE CF020DT SET WIN_YN = 'Y' WHERE WISH_CNT = 1");

    auto s = open<TfrmCFS021>();
    ASSERT_EQ(s->wlbCheckDateFrom->text(), FormatDate8(date(10)));
    // The screen opens on hotel 1001. The change handler is called after setCode, and it resets
    // the product and room type to all.
    ASSERT_EQ(s->wcbUpjangCode->code(), u"1001"_s);
    s->wcbUpjangCode->setCode(u"1002"_s);
    s->wcbUpjangCodeChange();
    EXPECT_EQ(s->wcbCommodityType->currentText(), u"전체"_s);
    EXPECT_EQ(s->wcbRoomType->currentText(), u"전체"_s);
    search(*s);
    ASSERT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.texts().join(u'|').toStdString();
    // Every quota night of the stay (the end night included), for both room types.
    ASSERT_EQ(s->rgrGrid->rowCount(), 10);
    QStringList requested, rates, days;
    for (int r = 0; r < s->rgrGrid->rowCount(); ++r) {
        if (s->rgrGrid->text(r, u"ROOM_TYPE"_s) != u"G"_s) {
            // A quota of no rooms has no rate (a null, which a numeric column
            // of the PostgreSQL driver reads as 0), and the list still opens.
            const QString rate = s->rgrGrid->text(r, u"REQU_RATE"_s);
            EXPECT_TRUE(rate.isEmpty() || rate == u"0"_s) << rate.toStdString();
            continue;
        }
        requested << s->rgrGrid->text(r, u"REQU_CNT"_s);
        rates << s->rgrGrid->text(r, u"REQU_RATE"_s);
        days << s->rgrGrid->text(r, u"YOIL_NAME"_s);
    }
    EXPECT_EQ(requested, (QStringList{u"1"_s, u"2"_s, u"1"_s, u"0"_s, u"1"_s}));
    // The rate is requested over USE_CNT as a percent, so 2 of 4 at offset 11 gives 50.
    EXPECT_EQ(rates, (QStringList{u"25"_s, u"50"_s, u"25"_s, u"0"_s, u"25"_s}));
    static const QString names[] = {u"월"_s, u"화"_s, u"수"_s, u"목"_s, u"금"_s, u"토"_s, u"일"_s};
    for (int i = 0; i < days.size(); ++i) {
        // Rows alternate G and S within each night, so row 2i is night i's G row; only Sunday,
        // dayOfWeek 7, shows red.
        EXPECT_EQ(days[i], names[today.addDays(10 + i).dayOfWeek() - 1]) << i;
        EXPECT_EQ(s->yoilColour(2 * i) == QColor(Qt::red), today.addDays(10 + i).dayOfWeek() == 7) << i;
    }

    // Product and room type narrow the quota rows.
    s->wcbRoomType->setCode(u"S"_s);
    search(*s);
    EXPECT_EQ(s->rgrGrid->rowCount(), 5);

    const QString text = printedText([&](const QString &path) {
        s->PdfPath = path;
        s->bbtPrint->click();
    });
    EXPECT_TRUE(text.contains(u"일자별 신청 현황"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"* 객실유형 : S"_s)) << text.toStdString();

    // The results: won nights of the won wishes only.
    auto r = open<TfrmCFS050>();
    r->wcbUpjangCode->setCode(u"1002"_s);
    r->wcbUpjangCodeChange();
    r->wcbRoomType->setCode(u"G"_s);
    search(*r);
    ASSERT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.texts().join(u'|').toStdString();
    // Won nights: offset 10 from the first application, 11 from both, 12 from the first; the
    // second application's wish at 14 did not win.
    EXPECT_EQ(gridColumn(*r->rgrGrid, u"WIN_CNT"_s), (QStringList{u"1"_s, u"2"_s, u"1"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(gridColumn(*r->rgrGrid, u"WIN_RATE"_s), (QStringList{u"25"_s, u"50"_s, u"25"_s, u"0"_s, u"0"_s}));
    EXPECT_FALSE(r->bbtPrint->isVisible());
}

// Rank first, then score from the highest; a title sort replaces that order;
// the criterion and the score events of the current application; the print
// in application order.
TEST_P(LotteryInquiriesTest, RankingListsByRankThenScoreAndSortsByATitleInstead)
{
    const QString lot = makeRound(10, 19);
    // Each criterion returns empty text on success.
    ASSERT_TRUE(addCriterion(lot, "01", 1, 10, date(0), date(5)).isEmpty());
    ASSERT_TRUE(addCriterion(lot, "02", 2, 5, date(0), date(5)).isEmpty());
    addMember(u"0030000100"_s, u"라온"_s, "F");
    const QString a = application(lot, u"0020000100"_s, {{10, 2}});
    const QString b = application(lot, u"0020000200"_s, {{11, 2}});
    const QString c = application(lot, u"0030000100"_s, {{12, 2}});
    const QString d = application(lot, u"0020000300"_s, {{13, 2}});
    // Rank ascending, then score descending, gives c (1, 20), b (1, 10), d (2, 40), a (2, 30).
    const std::tuple<QString, int, int> ranks[] = {{a, 2, 30}, {b, 1, 10}, {c, 1, 20}, {d, 2, 40}};
    for (const auto &[no, rank, score] : ranks) {
        db::Query q(db(), u"UPDATE CF020MS SET LOT_RANK = :R, LOT_SCORE = :S WHERE ACCEPT_NO = :A"_s);
        q.setParam(u"R"_s, rank);
        q.setParam(u"S"_s, score);
        q.setParam(u"A"_s, no.toInt());
        q.execSql();
    }
    // One score event for c, dated 2026-07-02, which the detail grid and the print must show.
    db::Query e(db(), u"INSERT INTO CF030MS (LOT_CNT, ACCEPT_NO, KEY_SEQ, LOT_CODE, LOT_RANK, LOT_SCORE, U_DATE) "
                      "VALUES (:L, :A, 1, '01', 1, 20, '2026-07-02 10:00:00')"_s);
    e.setParam(u"L"_s, lot.toInt());
    e.setParam(u"A"_s, c.toInt());
    e.execSql();

    auto s = open<TfrmCFS030>();
    s->wcbUpjangCode->setCode(u"1002"_s);
    s->wcbUpjangCodeChange();
    search(*s);
    ASSERT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.texts().join(u'|').toStdString();
    EXPECT_EQ(gridColumn(*s->rgrGrid, u"ACCEPT_NO"_s), (QStringList{c, b, d, a}));

    const int row = int(gridColumn(*s->rgrGrid, u"ACCEPT_NO"_s).indexOf(c));
    s->rgrGrid->setCurrentRow(row);
    ASSERT_EQ(s->rgrSub->rowCount(), 1);
    EXPECT_EQ(s->rgrSub->text(0, u"LOT_CODE_NAME"_s), u"직전 성수기 미이용"_s);
    // The criterion row's application date is today.
    EXPECT_EQ(s->rgrSub->text(0, u"APP_DATE"_s), GetToday());
    ASSERT_EQ(s->rgrDetail->rowCount(), 1);
    EXPECT_EQ(s->rgrDetail->text(0, u"APP_DATE"_s), u"20260702"_s);
    EXPECT_EQ(s->rgrDetail->text(0, u"LOT_CODE_NAME"_s), u"직전 성수기 미이용"_s);
    EXPECT_EQ(s->rgrDetail->text(0, u"APP_MEMBER_NO"_s), u"0030000100"_s);

    // A descending sort on 접수No replaces the list's own order.
    prompter.onModal = [](QDialog &dialog) {
        dynamic_cast<TfrmCZH001 &>(dialog).rdbDESC->setChecked(true);
        return int(QDialog::Accepted);
    };
    prompter.clear();
    framework::runAction([&] { s->rgrGridColumnTitleClick(s->rgrGrid->columnIndex(u"ACCEPT_NO"_s)); });
    EXPECT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.last().toStdString();
    // Numbers rise in creation order, so a descending sort gives d, c, b, a.
    EXPECT_EQ(gridColumn(*s->rgrGrid, u"ACCEPT_NO"_s), (QStringList{d, c, b, a}));
    // The title sort replaces the list's ORDER BY rather than adding a second one.
    EXPECT_EQ(s->qryQuery.sql().count(u"order by"_s, Qt::CaseInsensitive), 1) << s->qryQuery.sql().toStdString();

    // The product filter reads the member's current product.
    s->wcbCommodityType->setCode(u"F"_s);
    search(*s);
    EXPECT_EQ(gridColumn(*s->rgrGrid, u"ACCEPT_NO"_s), QStringList{c});
    s->wcbUpjangCode->setCode(u"1001"_s);
    s->wcbUpjangCodeChange();
    EXPECT_EQ(s->wcbCommodityType->currentText(), u"전체"_s) << "another hotel resets the product";
    search(*s);
    // Every application's first wish is at 1002.
    EXPECT_EQ(s->rgrGrid->rowCount(), 0) << "no first wish at that hotel";

    s->wcbUpjangCode->setCode(u"1002"_s);
    s->wcbUpjangCodeChange();
    search(*s);
    const QString text = printedText([&](const QString &path) {
        s->PdfPath = path;
        s->bbtPrint->click();
    });
    EXPECT_TRUE(text.contains(u"추첨 순위"_s)) << text.toStdString();
    // a was created before c, so it prints first, though c leads on screen by rank.
    const qsizetype pa = text.indexOf(u"0020000100"_s), pc = text.indexOf(u"0030000100"_s);
    ASSERT_GE(pa, 0);
    EXPECT_LT(pa, pc) << "the printed list runs in application order";
    EXPECT_TRUE(text.contains(FormatDate8(u"20260702"_s))) << "the score event prints under its application";
}

// The round moves on while the screen stays open (confirmed, then transferred
// on screens of their own): each search shows the status it has now.
TEST_P(LotteryInquiriesTest, ResultsPerApplicantShowTheRoundsStatusAsItIsNow)
{
    const QString lot = makeRound(10, 19);
    application(lot, u"0020000100"_s, {{10, 2}});
    auto s = open<TfrmCFS051>();
    ASSERT_EQ(s->wedLotCnt->text(), lot);
    EXPECT_EQ(s->wlbStatusCode->text(), u"접수"_s);
    const struct {
        const char *code, *name;
    } steps[] = {{"05", "추첨확정"}, {"04", "예약이관"}};
    // The round's status changes in CF010MS between searches, and each search must re-read it into
    // the label and Round.StatusCode.
    for (const auto &step : steps) {
        SCOPED_TRACE(step.code);
        db::Query moved(db(), u"UPDATE CF010MS SET STATUS_CODE = :S WHERE LOT_CNT = :L"_s);
        moved.setParam(u"S"_s, QString::fromLatin1(step.code));
        moved.setParam(u"L"_s, lot.toInt());
        moved.execSql();
        search(*s);
        EXPECT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.texts().join(u'|').toStdString();
        EXPECT_EQ(s->wlbStatusCode->text(), QString::fromUtf8(step.name));
        EXPECT_EQ(s->Round.StatusCode, QString::fromLatin1(step.code));
    }
}

// The won-count filter at a hotel, the reservation number as shown, the
// range buttons, and the masked phones on paper.
TEST_P(LotteryInquiriesTest, ResultsPerApplicantFilterByWonWishesAtTheHotel)
{
    const QString lot = makeRound(10, 19);
    const QString a = application(lot, u"0020000100"_s, {{10, 2}, {12, 2}});
    const QString b = application(lot, u"0020000200"_s, {{11, 2}});
    // c has no wish at 1002; its one wish, already won, is at 1001, so the hotel filter drops it.
    const QString c = application(lot, u"0020000300"_s, {});
    db::Query other(db(), u"INSERT INTO CF020DT (LOT_CNT, ACCEPT_NO, WISH_CNT, UPJANG_CODE, ROOM_TYPE, "
                          "COMMODITY_TYPE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, WIN_YN) VALUES (:L, :A, 1, '1001', "
                          "'DX', 'E', :D, 1, :O, 'Y')"_s);
    other.setParam(u"L"_s, lot.toInt());
    other.setParam(u"A"_s, c.toInt());
    other.setParam(u"D"_s, date(10));
    other.setParam(u"O"_s, date(11));
    other.execSql();
    // a's second wish wins and is given reservation 9912345678.
    db::Query won(db(), u"UPDATE CF020DT SET WIN_YN = 'Y', RSV_NO = '9912345678' WHERE ACCEPT_NO = :A AND "
                        "WISH_CNT = 2"_s);
    won.setParam(u"A"_s, a.toInt());
    won.execSql();

    auto s = open<TfrmCFS051>();
    s->wcbUpjangCode->setCode(u"1002"_s);
    s->wcbUpjangCodeChange();
    struct Case {
        const char *from, *to;
        QStringList listed;
    };
    // Won counts at 1002: a has 1 and b has 0, and c is never listed.
    const Case cases[] = {{"0", "4", {a, b}}, {"0", "0", {b}}, {"1", "1", {a}}};
    for (const Case &k : cases) {
        s->wedWinCntBgn->setText(QString::fromLatin1(k.from));
        s->wedWinCntEnd->setText(QString::fromLatin1(k.to));
        search(*s);
        ASSERT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.texts().join(u'|').toStdString();
        QStringList listed = gridColumn(*s->rgrGrid, u"ACCEPT_NO"_s);
        listed.sort();
        EXPECT_EQ(listed, k.listed) << k.from << "~" << k.to;
    }
    s->rgrGrid->setCurrentRow(0);
    // a's two wishes: the first has no reservation, and the second shows the number without its
    // two leading digits.
    EXPECT_EQ(gridColumn(*s->rgrSub, u"RSV_NO"_s), (QStringList{QString(), u"12345678"_s}));

    // A won count that is no number, or reversed.
    s->wedWinCntBgn->setText(u"x"_s);
    // A won count that is not a number fails before the reversed-range check.
    search(*s);
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{u"당첨수을(를) 정확히 입력하십시오."_s});
    s->wedWinCntBgn->setText(u"3"_s);
    s->wedWinCntEnd->setText(u"1"_s);
    search(*s);
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{u"조회 범위를 정확히 입력하십시오."_s});
    // Back to 0 to 4 so that the range-button search below lists both applications.
    s->wedWinCntBgn->setText(u"0"_s);
    s->wedWinCntEnd->setText(u"4"_s);

    // The start's result fills both ends; the end's only the end.
    s->Accept.from->setText(a);
    // Leaving the start copies its number to the end and fills the end's label.
    framework::runAction([&] { s->edtExit(s->Accept.from); });
    EXPECT_EQ(s->Accept.to->text(), a);
    EXPECT_FALSE(s->Accept.wlbTo->text().isEmpty());
    s->Accept.to->setText(b);
    // Leaving the end changes only the end.
    framework::runAction([&] { s->edtExit(s->Accept.to); });
    EXPECT_EQ(s->Accept.from->text(), a);
    EXPECT_EQ(s->Accept.to->text(), b);
    search(*s);
    EXPECT_EQ(s->rgrGrid->rowCount(), 2);

    const QString text = printedText([&](const QString &path) {
        s->PdfPath = path;
        s->bbtPrint->click();
    });
    EXPECT_TRUE(text.contains(u"추첨 접수자 결과"_s)) << text.toStdString();
    // Phones print as their first three characters followed by asterisks, never in full; the shown
    // reservation number and the won range print too.
    EXPECT_TRUE(text.contains(u"033********"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"010********"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"1234-5678"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"12345678"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"당첨수 : 0 ~ 4"_s)) << text.toStdString();
}

} // namespace

NUVE_DB_TEST(LotteryInquiriesTest);
