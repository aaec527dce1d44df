/*
 * Drives the lottery result screens (CFS060, CFS160, CFS170, CFS260), the win-adjustment popup,
 * the letter reports and the LMS result notice against a real database, once per engine the
 * fixture is registered for. ResultListTest adds seedList, which builds round 7 in
 * CF020MS/CF020DT, and small helpers that search a screen and read one grid column back as
 * strings. Most tests seed, open a screen, search, then check grid values or rows read back with
 * scalar/joined. The adjustment procedure PR_CFI060_03 is also called directly. ResultNoticeTest
 * builds a transferred round through the fixture, and one test checks the notice text with no
 * database.
 */
#include "tests/lottery/LotteryScreenFixture.h"

#include "framework/kit/Actions.h"
#include "framework/popups/CZH001.h"
#include "lottery/CFH005.h"
#include "lottery/CFS060.h"
#include "lottery/ResultLetter.h"
#include "lottery/ResultNotice.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridColumn.h"
#include "tests/support/GridTyping.h"
#include "tests/support/PdfText.h"

#include <QCheckBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace
{

// Round 7 ("2027년 하계기간") over the family hotel, run but not transferred:
//   1  0020000100 corporate (C), mobile, wishes 1 and 3 in 1002, 2 in 1001,
//      4 of a room type without a name; zip code and a long address
//   2  0020000200 personal (P), mobile
//   3  0020000300 no membership row, product F, no mobile
//   4  0020000101 corporate through its main member, product E, no mobile, by visit
//   5  0020000300 product F over the internet, no zip code
class ResultListTest : public LotteryScreenTest
{
protected:
    // Gives the two members the membership codes the list split reads: radio 1 lists corporate
    // 0020000100 and radio 2 lists personal 0020000200.
    void SetUp() override
    {
        // The base setup runs before the updates below, which change member rows that seedList
        // does not insert.
        LotteryScreenTest::SetUp();
        exec("UPDATE AA010MS SET BUYING_CODE = 'C' WHERE MEMBER_NO = '0020000100'");
        exec("UPDATE AA010MS SET BUYING_CODE = 'P' WHERE MEMBER_NO = '0020000200'");
    }

    // Not called from SetUp, so only the tests that need round 7 seed it; ResultNoticeTest builds
    // its own round instead.
    void seedList()
    {
        // Round 7 gets status '05'; the tests below treat it as run but not yet transferred.
        exec("INSERT INTO CF010MS (LOT_CNT, LOT_CNT_NAME, STATUS_CODE, CHECK_DATE_FROM, CHECK_DATE_TO) "
             "VALUES (7, '2027년 하계기간', '05', '20270720', '20270810')");
        // A null mobile or zip pointer marks an application without that value; it binds as SQL
        // NULL, not as an empty string.
        struct App {
            int no;
            const char *member, *mobile, *way, *zip, *address1;
        };
        const App apps[] = {
            {1, "0020000100", "010-1111-2222", "01", "12345",
             "강원도 평창군 대관령면 올림픽로 일이삼사오육칠팔구십 리조트단지 101동"},
            {2, "0020000200", "010-3333-4444", "01", "23456", "서울 중구"},
            {3, "0020000300", nullptr, "01", "34567", "부산 해운대구"},
            {4, "0020000101", nullptr, "03", "45678", "대구 수성구"},
            {5, "0020000300", "010-5555-6666", "02", nullptr, "인천 연수구"},
        };
        for (const App &a : apps) {
            // Personal fields go through FN_ENCIPHER_PERSONAL inside the SQL. ADDRESS2 is '3층' on
            // every row, and the letter test finds it after the wrapped first address line.
            db::Query q(db(), u"INSERT INTO CF020MS (LOT_CNT, ACCEPT_NO, MEMBER_NO, MEMBER_NAME, MOBILE_NO, RSV_WAY, "
                              "ZIP_CODE, ADDRESS1, ADDRESS2, ACCEPT_DATE, ACCEPT_NAME) VALUES (7, :N, :M, '신청인', "
                              "FN_ENCIPHER_PERSONAL(:P), :W, :Z, FN_ENCIPHER_PERSONAL(:A1), "
                              "FN_ENCIPHER_PERSONAL('3층'), '20270601', '신청인')"_s);
            q.setParam(u"N"_s, a.no);
            q.setParam(u"M"_s, QString::fromLatin1(a.member));
            // A default-constructed QVariant of type QString gives a typed null, so the column is
            // stored as NULL.
            q.setParam(u"P"_s,
                       a.mobile ? QVariant(QString::fromLatin1(a.mobile)) : QVariant(QMetaType(QMetaType::QString)));
            q.setParam(u"W"_s, QString::fromLatin1(a.way));
            q.setParam(u"Z"_s, a.zip ? QVariant(QString::fromLatin1(a.zip)) : QVariant(QMetaType(QMetaType::QString)));
            q.setParam(u"A1"_s, QString::fromUtf8(a.address1));
            q.execSql();
        }
        // Only wish 1 of application 1 and wish 1 of application 5 are won and carry a reservation
        // number; the other wishes are 'N' with RSV_NO NULL.
        struct Row {
            int app, wish;
            const char *hotel, *room, *product, *checkin;
            int nights;
            const char *win, *rsv;
        };
        const Row wishes[] = {
            {1, 1, "1002", "G", "E", "20270725", 2, "Y", "9900001234"},
            {1, 2, "1001", "DX", "E", "20270801", 1, "N", nullptr},
            {1, 3, "1002", "G", "E", "20270728", 1, "N", nullptr},
            {1, 4, "1002", "ZZ", "E", "20270802", 1, "N", nullptr},
            {2, 1, "1002", "G", "E", "20270726", 1, "N", nullptr},
            {3, 1, "1002", "G", "F", "20270727", 3, "N", nullptr},
            {4, 1, "1002", "G", "E", "20270729", 2, "N", nullptr},
            {5, 1, "1002", "S", "F", "20270730", 1, "Y", "9900000077"},
        };
        for (const Row &w : wishes) {
            db::Query q(db(), u"INSERT INTO CF020DT (LOT_CNT, ACCEPT_NO, WISH_CNT, UPJANG_CODE, ROOM_TYPE, "
                              "COMMODITY_TYPE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, WIN_YN, RSV_NO) VALUES (7, :A, :W, "
                              ":H, :R, :P, :D, :N, :O, :Y, :RSV)"_s);
            q.setParam(u"A"_s, w.app);
            q.setParam(u"W"_s, w.wish);
            q.setParam(u"H"_s, QString::fromLatin1(w.hotel));
            q.setParam(u"R"_s, QString::fromLatin1(w.room));
            q.setParam(u"P"_s, QString::fromLatin1(w.product));
            // The check-in text is parsed to a QDate only to derive the check-out date.
            const QDate in = QDate::fromString(QString::fromLatin1(w.checkin), u"yyyyMMdd"_s);
            q.setParam(u"D"_s, QString::fromLatin1(w.checkin));
            q.setParam(u"N"_s, w.nights);
            // Check-out is check-in plus nights: 20270725 plus 2 gives 20270727, the range the
            // letter prints for wish 1.
            q.setParam(u"O"_s, in.addDays(w.nights).toString(u"yyyyMMdd"_s));
            q.setParam(u"Y"_s, QString::fromLatin1(w.win));
            q.setParam(u"RSV"_s,
                       w.rsv ? QVariant(QString::fromLatin1(w.rsv)) : QVariant(QMetaType(QMetaType::QString)));
            q.execSql();
        }
    }

    // Searches round `lot` in the family hotel with radio 1 or 2.
    void search(lottery::LotResult &s, const QString &lot, bool variant1 = true)
    {
        // Sets the round, hotel 1002 and the radio, then clicks search through
        // framework::runAction, as the other screen actions in these tests do.
        s.wedLotCnt->setText(lot);
        s.wcbUpjangCode->setCode(u"1002"_s);
        (variant1 ? s.rbt_Con1 : s.rbt_Con2)->setChecked(true);
        framework::runAction([&] { s.bbtSearchClick(); });
    }
    // Returns the column's cell texts in grid row order, so a result can be compared with a
    // QStringList directly.
    static QStringList values(const lottery::LotResult &s, const QString &field)
    {
        return gridColumn(*s.rgrGrid, field);
    }
    // Used where the test checks which applications are listed but not in what order.
    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }
    static int rowOf(const lottery::LotResult &s, const QString &acceptNo)
    {
        // indexOf gives -1 when the application is not listed; callers assert the row is not
        // negative before they index with it.
        return int(values(s, u"ACCEPT_NO"_s).indexOf(acceptNo));
    }
};

// Each screen lists its channel and membership split of the same round; the
// summary shows every wish of the hotel in the system's own form.
TEST_P(ResultListTest, EachListShowsItsChannelAndMembershipSplit)
{
    // Expected lists follow the class comment's data: application 4 (corporate, product E, no
    // mobile) is missing from CFS060, and application 2 appears only under radio 2.
    seedList();
    auto s060 = open<TfrmCFS060>();
    search(*s060, u"7"_s);
    EXPECT_EQ(s060->wlbLotCnt->text(), u"2027년 하계기간"_s);
    // Application 1 qualifies through its mobile; 3 and 5 are product F, which is listed with or
    // without a mobile.
    EXPECT_EQ(sorted(values(*s060, u"ACCEPT_NO"_s)), (QStringList{u"1"_s, u"3"_s, u"5"_s}))
        << "corporate E/H only with a mobile; other products always";
    const int one = rowOf(*s060, u"1"_s);
    ASSERT_GE(one, 0);
    // Only wishes in hotel 1002 appear, so wish 2 (hotel 1001) is left out. Wish 4's room type
    // without a name still shows here, although the letter drops it.
    EXPECT_EQ(values(*s060, u"WISH_INFO"_s).at(one), u"07/25 2박 Y,  07/28 1박 N,  08/02 1박 N"_s);
    EXPECT_EQ(values(*s060, u"MOBILE_NO"_s).at(one), u"010-1111-2222"_s);
    // The SMS tick starts at N for every listed row until the user ticks it.
    EXPECT_EQ(values(*s060, u"SMS"_s).at(one), u"N"_s);
    // Radio 2 leaves only personal member 0020000200.
    search(*s060, u"7"_s, false);
    EXPECT_EQ(values(*s060, u"ACCEPT_NO"_s), QStringList{u"2"_s});

    auto s260 = open<TfrmCFS260>();
    search(*s260, u"7"_s);
    // Application 5 (RSV_WAY '02') is dropped here, and application 4 is kept although it has no
    // mobile.
    EXPECT_EQ(sorted(values(*s260, u"ACCEPT_NO"_s)), (QStringList{u"1"_s, u"3"_s, u"4"_s}))
        << "no mobile condition, no internet applications";

    // open returns owning pointers. They are released into the list and taken back one per loop
    // pass, so each screen is deleted at the end of its own pass.
    for (lottery::LotResult *s :
         std::initializer_list<lottery::LotResult *>{open<TfrmCFS160>().release(), open<TfrmCFS170>().release()}) {
        std::unique_ptr<lottery::LotResult> own(s);
        search(*s, u"7"_s);
        // Only application 5 came by way '02'; the grid shows that code as its text.
        EXPECT_EQ(values(*s, u"ACCEPT_NO"_s), QStringList{u"5"_s}) << s->objectName().toStdString();
        EXPECT_EQ(values(*s, u"RSV_WAY"_s), QStringList{u"인터넷"_s});
        // These two screens keep the ACCEPT_NO column but hide it.
        EXPECT_FALSE(s->rgrGrid->column(s->rgrGrid->columnIndex(u"ACCEPT_NO"_s)).visible);
        // Application 5's member 0020000300 has no membership row, so the personal radio finds
        // nothing.
        search(*s, u"7"_s, false);
        EXPECT_TRUE(values(*s, u"ACCEPT_NO"_s).isEmpty());
    }
}

// Each failed check raises one error message and moves focus to the field at fault. The search
// stops there, so the checks are run one at a time, with prompter cleared before each.
TEST_P(ResultListTest, SearchChecksStopWithTheirMessageAndFocus)
{
    seedList();
    auto s = open<TfrmCFS060>();
    // The hotel is set once; run changes only the round and clicks search.
    s->wcbUpjangCode->setCode(u"1002"_s);
    const auto run = [&](const QString &lot) {
        prompter.clear();
        s->wedLotCnt->setText(lot);
        framework::runAction([&] { s->bbtSearchClick(); });
    };
    // Round 99 was never inserted.
    run(u"99"_s);
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{u"추첨 회차을(를) 정확히 입력하십시오."_s});
    EXPECT_TRUE(s->wedLotCnt->hasFocus());

    // A member number with no member row fails after the round passes.
    s->wedMemberFrom->setText(u"0099999900"_s);
    run(u"7"_s);
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{u"회원번호을(를) 정확히 입력하십시오."_s});
    EXPECT_TRUE(s->wedMemberFrom->hasFocus());

    // A member chosen on the "from" side fills both sides; on the "to" side only that one.
    s->wedMemberFrom->clear();
    // Each setText is followed by a focus move. The to side and the name label are checked only
    // after focus has left the edit.
    s->wedMemberFrom->setFocus();
    s->wedMemberFrom->setText(u"0020000200"_s);
    s->wedMemberTo->setFocus();
    // Leaving the from side copies its member into the to side and fills the to side's name label.
    EXPECT_EQ(s->wedMemberTo->text(), u"0020000200"_s);
    EXPECT_EQ(s->wlbMemberTo->text(), u"나래"_s);
    // Changing the to side alters only the to side and its label; the from side keeps 0020000200.
    s->wedMemberTo->setText(u"0020000100"_s);
    s->wedMemberFrom->setFocus();
    EXPECT_EQ(s->wlbMemberTo->text(), u"가람"_s);
    EXPECT_EQ(s->wedMemberFrom->text(), u"0020000200"_s);
    // The range 0020000200 ~ 0020000100 runs backwards, so it is refused, and focus goes to the
    // from side.
    run(u"7"_s);
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{u"조회 범위를 정확히 입력하십시오."_s});
    EXPECT_TRUE(s->wedMemberFrom->hasFocus());

    // The to edit gets focus and then loses it, so the screen takes in the value typed into it
    // before the search.
    s->wedMemberTo->setText(u"0020000200"_s);
    s->wedMemberTo->setFocus();
    s->wedMemberFrom->setFocus();
    // With equal ends the range holds one member, and the search passes.
    run(u"7"_s);
    EXPECT_TRUE(prompter.texts(u"error"_s).isEmpty());
    // Under radio 2 the range keeps the personal application 2 only.
    s->rbt_Con2->setChecked(true);
    run(u"7"_s);
    EXPECT_EQ(values(*s, u"ACCEPT_NO"_s), QStringList{u"2"_s})
        << "the range holds the personal member only " << s->wedMemberFrom->text().toStdString() << "~"
        << s->wedMemberTo->text().toStdString() << prompter.texts().join(u'|').toStdString();
}

// A list that orders by application takes the column the user sorts by in
// place of its own order.
TEST_P(ResultListTest, ATitleSortReplacesTheListsOwnOrder)
{
    // The test is about sort order, so every application is made an internet one and CFS170 has
    // several rows to order.
    seedList();
    // With every RSV_WAY '02', CFS170 lists 1, 3, 4 and 5 under radio 1, in ascending application
    // order.
    exec("UPDATE CF020MS SET RSV_WAY = '02'");
    auto s = open<TfrmCFS170>();
    search(*s, u"7"_s);
    EXPECT_EQ(values(*s, u"ACCEPT_NO"_s), (QStringList{u"1"_s, u"3"_s, u"4"_s, u"5"_s}));
    // The title click opens the TfrmCZH001 dialog. The handler picks descending, presses F10 and
    // returns the dialog's own result.
    prompter.onModal = [](QDialog &d) {
        auto &dialog = dynamic_cast<TfrmCZH001 &>(d);
        showActive(&d);
        dialog.rdbDESC->setChecked(true);
        press(&d, Qt::Key_F10);
        return d.result();
    };
    framework::runAction([&] { s->rgrGridColumnTitleClick(s->rgrGrid->columnIndex(u"ACCEPT_NO"_s)); });
    EXPECT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.last().toStdString();
    // Descending by application replaces the screen's own ascending order: 5, 4, 3, 1.
    EXPECT_EQ(values(*s, u"ACCEPT_NO"_s), (QStringList{u"5"_s, u"4"_s, u"3"_s, u"1"_s}));
}

// The popup turns one wish's flag; the list is searched again and shows it.
TEST_P(ResultListTest, WinAdjustmentSavesTheFlagAndTheListShowsIt)
{
    // The popup saves a win only where a quota row exists for that night. This one covers the
    // night of 20270728 for room G, product E.
    seedList();
    // The lottery's room for the night wish 3 of application 1 asks for.
    exec("INSERT INTO CF040MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE, ROOM_CNT, USE_CNT) VALUES "
         "('20270728', '1002', 'G', 'E', 1, 1)");
    // Radio 1 is the default, so application 1 is listed.
    auto s = open<TfrmCFS060>();
    search(*s, u"7"_s);
    const int row = rowOf(*s, u"1"_s);
    ASSERT_GE(row, 0);
    // Moving the dataset to application 1 makes bbtChangeClick open the popup for that
    // application.
    s->cdsQuery->moveTo(row);

    QStringList shown;
    bool refused = false;
    // Modal dialogs other than the popup are rejected. The popup records what it shows, flags wish
    // 3 and saves.
    prompter.onModal = [&](QDialog &d) {
        auto *popup = d.findChild<TfrmCFH005 *>();
        if (!popup) return int(QDialog::Rejected);
        showActive(&d);
        // Recorded as member number and name, for example 0020000100/가람.
        shown << popup->wlbMemberNo->text() + u'/' + popup->wlbMemberName->text();
        widgets::Grid *g = popup->rgrGrid;
        const int wish = g->columnIndex(u"WISH_CNT"_s), win = g->columnIndex(u"WIN_YN"_s);
        // The popup lists all 4 wishes, including the other hotel and the unnamed room type. Its
        // first row's reservation 9900001234 is expected as 00001234, the number without its first
        // two characters.
        shown << QString::number(g->rowCount()) + u'/' + g->text(0, g->columnIndex(u"RSV_NO"_s)).trimmed();
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->text(r, wish) == u"3"_s) {
                g->setCurrentCell(r, win);
                // The flag is typed in lower case. The database check below expects 'Y', so it is
                // stored in upper case.
                g->setValue(r, win, u"y"_s);
                g->post();
            }
        // Answers yes to the save's confirmation question.
        prompter.answers = {true};
        popup->bbtSave->click();
        // A refused save leaves IsSaved false. The popup is then closed by hand, so the modal call
        // returns and the test ends.
        refused = !popup->IsSaved;
        if (refused) popup->bbtCloseClick();
        return d.result();
    };
    framework::runAction([&] { s->bbtChangeClick(); });
    EXPECT_EQ(shown, (QStringList{u"0020000100/가람"_s, u"4/00001234"_s}));
    EXPECT_FALSE(refused) << prompter.texts(u"error"_s).join(u'|').toStdString();
    // The flag and the employee number of the change are read back as one string.
    EXPECT_EQ(scalar(u"SELECT WIN_YN || U_EMP_NO FROM CF020DT WHERE LOT_CNT = 7 AND ACCEPT_NO = 1 AND WISH_CNT = 3"_s),
              u"YD0001"_s);
    // The screen searches again after the popup, so wish 3 now shows Y.
    EXPECT_EQ(values(*s, u"WISH_INFO"_s).at(rowOf(*s, u"1"_s)), u"07/25 2박 Y,  07/28 1박 Y,  08/02 1박 N"_s);
}

// One application holds one room a night: a win whose nights meet a night
// the application won already is refused, naming that wish; the win moved
// to it in one save (the new flag typed first) passes.
TEST_P(ResultListTest, AWinOnANightTheApplicationWonAlreadyIsRefusedByName)
{
    // Wish 3 is moved to 07/26–07/27. Won wish 1 holds the nights 07/25 and 07/26 (2 nights from
    // 07/25), so the two meet on 07/26.
    seedList();
    exec("UPDATE CF020DT SET CHECKIN_DATE = '20270726', CHECKOUT_DATE = '20270727' WHERE ACCEPT_NO = 1 AND "
         "WISH_CNT = 3");
    // A quota row for the new night, so the overlap is the only reason for a refusal.
    exec("INSERT INTO CF040MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE, ROOM_CNT, USE_CNT) VALUES "
         "('20270726', '1002', 'G', 'E', 1, 1)");
    auto s = open<TfrmCFS060>();
    search(*s, u"7"_s);
    s->cdsQuery->moveTo(rowOf(*s, u"1"_s));
    QStringList errors;
    // The first save sets only wish 3 to Y and must be refused. The second, in the same popup,
    // also sets wish 1 to N, so both changes are saved together.
    prompter.onModal = [&](QDialog &d) {
        auto *popup = d.findChild<TfrmCFH005 *>();
        if (!popup) return int(QDialog::Rejected);
        showActive(&d);
        widgets::Grid *g = popup->rgrGrid;
        const int win = g->columnIndex(u"WIN_YN"_s);
        const auto type = [&](int wish, const char *flag) {
            typeIntoCell(*g, gridColumn(*g, u"WISH_CNT"_s).indexOf(QString::number(wish)), win,
                         QString::fromLatin1(flag));
        };
        // typeIntoCell finds the row by WISH_CNT, so the grid's row order does not matter.
        type(3, "Y");
        prompter.answers = {true};
        // F2 saves; prompter answers the confirmation question.
        pressKey(Qt::Key_F2);
        errors = prompter.texts(u"error"_s);
        // If the popup closed after the first save, the refusal did not happen, and the assertions
        // below report it.
        if (!d.isVisible()) return d.result();
        prompter.clear();
        // Clearing wish 1's win in the same save releases its nights, so the win on wish 3 passes.
        type(1, "N");
        prompter.answers = {true};
        pressKey(Qt::Key_F2);
        return d.result();
    };
    framework::runAction([&] { s->bbtChangeClick(); });
    // Exactly one refusal, and the message names the blocking wish 1 with its date and nights.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(u"제1희망(2027-07-25, 2박)에 당첨된 숙박일과 겹쳐 당첨으로 바꿀 수 없습니다."_s))
        << errors[0].toStdString();
    EXPECT_TRUE(prompter.texts(u"error"_s).isEmpty()) << prompter.texts(u"error"_s).join(u'|').toStdString();
    // Wish 1 lost its win and wish 3 won; wishes 2 and 4 are unchanged.
    EXPECT_EQ(joined(u"SELECT WISH_CNT || WIN_YN FROM CF020DT WHERE LOT_CNT = 7 AND ACCEPT_NO = 1 ORDER BY WISH_CNT"_s),
              u"1N,2N,3Y,4N"_s);
    // The list after the popup shows wish 3 with its new date, 07/26 1박 Y.
    EXPECT_EQ(values(*s, u"WISH_INFO"_s).at(rowOf(*s, u"1"_s)), u"07/25 2박 N,  07/26 1박 Y,  08/02 1박 N"_s);
}

// After the transfer the result is still corrected wish by wish: a win taken
// away cancels its reservation and gives back its rooms, its quota night and
// its unpaid deposit request; a win given is booked as the transfer books
// it, and is refused by name, with nothing kept, where the quota or the
// rooms of a night are spent.
TEST_P(ResultListTest, AfterTheTransferAnAdjustedWinCancelsOrMakesItsReservation)
{
    // roundWithQuotas, apply and confirmRound are fixture steps. Here the round is confirmed with
    // true, and the won wish gets its reservation, so the round counts as transferred.
    QString lot;
    ASSERT_NO_FATAL_FAILURE(roundWithQuotas(lot));
    // Each pair is a day offset passed to date() and a night count: wish 1 from day 12 for 2
    // nights, wish 2 from day 15 for 1 night.
    const QString accept = apply(lot, "0020000200", {{12, 2}, {15, 1}});
    ASSERT_NO_FATAL_FAILURE(confirmRound(lot, true));
    // Calls the adjustment procedure as the popup would. An empty result means success; otherwise
    // the result is the error text.
    const auto adjust = [&](int wish, const char *flag) {
        return call(u"PR_CFI060_03"_s, {{u"ALOT_CNT"_s, lot},
                                        {u"AACCEPT_NO"_s, accept},
                                        {u"AWISH_CNT"_s, QString::number(wish)},
                                        {u"AWIN_YN"_s, QString::fromLatin1(flag)},
                                        {u"AU_EMP_NO"_s, u"D0001"_s},
                                        {u"AU_IP"_s, u"10.0.0.1"_s},
                                        {u"AEDITSTATUS"_s, u"1"_s}});
    };
    // Filters on WISH_CNT only, so it relies on this test's round holding a single application.
    const auto wishRsv = [&](int wish) {
        return scalar(u"SELECT COALESCE(RSV_NO, '-') FROM CF020DT WHERE WISH_CNT = %1"_s.arg(wish));
    };
    // Rooms sold on one day, summed over CX020MS.
    const auto sold = [&](int day) {
        return scalar(u"SELECT SUM(INVENTORY_CNT) FROM CX020MS WHERE USE_DATE = '%1'"_s.arg(date(day)));
    };
    // Quota nights used on one day for room G.
    const auto quota = [&](int day) {
        return scalar(u"SELECT SUM(WIN_CNT) FROM CF040MS WHERE USE_DATE = '%1' AND ROOM_TYPE = 'G'"_s.arg(date(day)));
    };
    const QString first = wishRsv(1);
    ASSERT_NE(first, u"-"_s);
    // The results are strings and are concatenated: day 12 sold 1 and quota 1, day 15 sold 0 and
    // quota 0 give "1100", so wish 1 won and wish 2 did not.
    ASSERT_EQ(sold(12) + quota(12) + sold(15) + quota(15), u"1100"_s);

    // Taking the win away cancels the reservation (status C). It returns the rooms and quota of
    // both nights 12 and 13, and deletes the unpaid deposit request.
    EXPECT_EQ(adjust(1, "N"), QString());
    EXPECT_EQ(scalar(u"SELECT STATUS_CODE FROM CA010MS WHERE RSV_NO = '%1'"_s.arg(first)), u"C"_s);
    EXPECT_EQ(sold(12) + sold(13) + quota(12) + quota(13), u"0000"_s) << "rooms and quota nights given back";
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM CB010MS WHERE RSV_NO = '%1'"_s.arg(first)), u"0"_s);
    EXPECT_EQ(wishRsv(1), u"-"_s);

    // Giving wish 2 the win books a new reservation for day 15, 1 night, with its deposit request.
    EXPECT_EQ(adjust(2, "Y"), QString());
    const QString second = wishRsv(2);
    ASSERT_NE(second, u"-"_s);
    EXPECT_NE(second, first);
    EXPECT_EQ(scalar(u"SELECT STATUS_CODE || '/' || CHECKIN_DATE || '/' || NIGHTS || '/' || MEMBER_NO FROM CA010MS "
                     "WHERE RSV_NO = '%1'"_s.arg(second)),
              u"R/%1/1/0020000200"_s.arg(date(15)));
    // Day 15 now has one room sold and one quota night used: "11".
    EXPECT_EQ(sold(15) + quota(15), u"11"_s);
    // The virtual account is "790", then the reservation number, then "001"; the amount is 100000
    // and it is unpaid.
    EXPECT_EQ(
        scalar(u"SELECT ACCT_NO || '/' || RSV_AMT || '/' || IPGUM_YN FROM CB010MS WHERE RSV_NO = '%1'"_s.arg(second)),
        u"790"_s + second + u"001/100000/N"_s);
    // The deposit is due on date(13).
    EXPECT_EQ(scalar(u"SELECT APP_DATE FROM CB010MS WHERE RSV_NO = '%1'"_s.arg(second)), date(13))
        << "a week after the results";

    // Spent: the quota of a night, then the rooms of one; refused by name, nothing kept.
    const auto shownDate = [](const QString &d) {
        // Turns a yyyyMMdd day into the yyyy-MM-dd form used in the error messages.
        return QDate::fromString(d, u"yyyyMMdd"_s).toString(u"yyyy-MM-dd"_s);
    };
    // Booking count before the two refused adjustments; it must not change.
    const QString bookings = scalar(u"SELECT COUNT(*) FROM CA010MS"_s);
    // Uses up day 13's quota, so giving wish 1 back its win fails on its second night.
    exec(u"UPDATE CF040MS SET USE_CNT = WIN_CNT WHERE USE_DATE = '%1'"_s.arg(date(13)));
    QString error = adjust(1, "Y");
    EXPECT_TRUE(error.contains(u"%1 일자 G 객실의 추첨객실수가 남아 있지 않아"_s.arg(shownDate(date(13)))))
        << error.toStdString();
    // Frees day 13's quota again, then leaves day 12 with no rooms by marking the remaining stock
    // as defects.
    exec(u"UPDATE CF040MS SET USE_CNT = 2 WHERE USE_DATE = '%1'"_s.arg(date(13)));
    exec(u"UPDATE CX020MS SET DEFECT_CNT = USE_CNT - INVENTORY_CNT WHERE USE_DATE = '%1'"_s.arg(date(12)));
    error = adjust(1, "Y");
    EXPECT_TRUE(error.contains(u"%1 일자 G 객실이 부족합니다"_s.arg(shownDate(date(12))))) << error.toStdString();
    // Neither refusal keeps a reservation, a flag or a quota night.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM CA010MS"_s), bookings);
    // Wish 1 stays N after both refusals; wish 2 keeps its win.
    EXPECT_EQ(joined(u"SELECT WISH_CNT || WIN_YN FROM CF020DT ORDER BY WISH_CNT"_s), u"1N,2Y"_s);
    EXPECT_EQ(quota(12) + quota(13), u"00"_s);
}

// The stand-in refuses a flag that is no Y or N, and a wish that does not exist.
TEST_P(ResultListTest, WinAdjustmentRefusesBadFlagsAndUnknownWishes)
{
    // Runs against seedList's round 7, which is not transferred, so no reservation is touched.
    seedList();
    // Takes text arguments so malformed values reach the procedure unchanged.
    const auto adjust = [&](const char *accept, const char *wish, const char *flag) {
        return call(u"PR_CFI060_03"_s, {{u"ALOT_CNT"_s, u"7"_s},
                                        {u"AACCEPT_NO"_s, QString::fromLatin1(accept)},
                                        {u"AWISH_CNT"_s, QString::fromLatin1(wish)},
                                        {u"AWIN_YN"_s, QString::fromLatin1(flag)},
                                        {u"AU_EMP_NO"_s, u"D0001"_s},
                                        {u"AU_IP"_s, u"10.0.0.1"_s},
                                        {u"AEDITSTATUS"_s, u"1"_s}});
    };
    // Wish 9 does not exist on application 1; a flag other than Y or N fails with a message naming
    // both.
    EXPECT_TRUE(adjust("1", "3", "X").contains(u"Y 또는 N"_s));
    EXPECT_TRUE(adjust("1", "9", "Y").contains(u"희망 자료가 없습니다"_s));
    // A two-character flag fails with an error naming the parameter.
    EXPECT_TRUE(adjust("1", "3", "YY").contains(u"AWIN_YN"_s, Qt::CaseInsensitive)) << "over-long value refused";
    // Lower-case n is accepted; wish 3 was already N, so the data stays the same.
    EXPECT_EQ(adjust("1", "3", "n"), QString());
    // The won wishes are still the two from seedList.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM CF020DT WHERE WIN_YN = 'Y'"_s), u"2"_s);
}

// The adjustment holds the round as the runs do: started while a transfer
// is in progress on another workstation, it waits, then finds the round
// transferred and books its win as a correction, so no wish is left won
// without its reservation.
TEST_P(ResultListTest, AnAdjustmentDuringATransferWaitsAndThenBooksItsWin)
{
    // On SQLite, writers are serialised by the engine, so there is no wait to observe.
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite serialises writers";
    QString lot;
    ASSERT_NO_FATAL_FAILURE(roundWithQuotas(lot));
    const QString accept = apply(lot, "0020000100", {{12, 3}, {16, 1}});
    // Confirmed without transfer; the transfer runs below on its own connection.
    ASSERT_NO_FATAL_FAILURE(confirmRound(lot));

    // Both workstations open separate connections with the test's own settings.
    const db::ConnectionSettings settings = db().settings();
    db::Database first(u"result-ws-1"_s);
    first.setSettings(settings);
    first.open();
    // The transfer runs inside this open transaction, and its work stays uncommitted until
    // tx.commit.
    db::TransactionGuard tx(first);
    db::StoredProc transfer(first, u"PR_CFI060_01"_s);
    transfer.setParam(u"ALOT_CNT"_s, lot);
    transfer.setParam(u"AU_EMP_NO"_s, u"D0001"_s);
    transfer.setParam(u"AU_IP"_s, u"10.0.0.1"_s);
    // After this the first connection holds the round. The adjustment on the second connection
    // waits until the commit.
    transfer.execProc();

    // Atomic because the thread writes it while the main thread reads it. error is read only after
    // join, which orders the two.
    std::atomic<bool> finished{false};
    QString error;
    // Sets wish 2 to won on its own connection, with another employee and IP, like a second
    // workstation.
    std::thread second([&] {
        db::Database conn(u"result-ws-2"_s);
        conn.setSettings(settings);
        conn.open();
        error = call(u"PR_CFI060_03"_s,
                     {{u"ALOT_CNT"_s, lot},
                      {u"AACCEPT_NO"_s, accept},
                      {u"AWISH_CNT"_s, u"2"_s},
                      {u"AWIN_YN"_s, u"Y"_s},
                      {u"AU_EMP_NO"_s, u"D0002"_s},
                      {u"AU_IP"_s, u"10.0.0.2"_s},
                      {u"AEDITSTATUS"_s, u"1"_s}},
                     nullptr, &conn);
        finished = true;
    });
    // The 400 ms is how long the test waits before concluding the adjustment is blocked; if it had
    // not waited, it would already have finished.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_FALSE(finished) << "the adjustment waits for the transfer";
    // Committing the transfer lets the waiting adjustment go on and see the round as transferred.
    tx.commit();
    second.join();
    EXPECT_EQ(error, QString());
    // Every won wish has a reservation: wish 1 from the transfer and wish 2 from the adjustment.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM CF020DT WHERE WIN_YN = 'Y' AND RSV_NO IS NULL"_s), u"0"_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM CF020DT D JOIN CA010MS R ON R.RSV_NO = D.RSV_NO WHERE D.WIN_YN = 'Y'"_s),
              u"2"_s);
}

// Letters: one page per application, the wishes of the chosen hotel only;
// a wish without a reservation prints "******" and "비확정".
TEST_P(ResultListTest, TheLetterPrintsEachWishOfTheHotelWithItsReservation)
{
    // Prints CFS060's letters to a PDF and reads the text back, page by page.
    seedList();
    auto s = open<TfrmCFS060>();
    s->wedLotCnt->setText(u"7"_s);
    s->wcbUpjangCode->setCode(u"1002"_s);
    const QTemporaryDir dir;
    const QString pdf = dir.filePath(u"letters.pdf"_s);
    // Sends the printout to a PDF in a temporary directory, not to a printer.
    report::setPrinterSetup([pdf](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    });
    // Prints straight from the preview widget instead of showing the dialog. Both hooks are reset
    // afterwards so later tests get the normal behaviour.
    report::setModalRunner([](QDialog &d) {
        if (auto *preview = d.findChild<QPrintPreviewWidget *>()) preview->print();
        return 0;
    });
    framework::runAction([&] { s->bbtPreviewClick(); });
    report::setPrinterSetup(nullptr);
    report::setModalRunner(nullptr);

    const QString text = pdfText(pdf);
    // Pages are split on form feeds. The four pages are applications 5, 1, 3 and 4, in zip order
    // with no zip first.
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 4) << text.toStdString();
    EXPECT_TRUE(pages[0].contains(u"예약사무소 : 033-610-2000"_s)) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(u"인천 연수구"_s)) << "no zip code sorts first";
    EXPECT_TRUE(pages[3].contains(u"대구 수성구"_s)) << "letters list corporate members without a mobile";
    const QString &first = pages[1];
    // Member 0020000100, characters 3 to 8 counted from 1, gives 200001.
    EXPECT_TRUE(first.contains(u"200001"_s)) << "member number characters 3 to 8";
    // The page number follows the member number: application 1 is page 2 of the run.
    EXPECT_TRUE(first.contains(QRegularExpression(u"200001\\s+-\\s+2\\s*\\n"_s))) << "pages counted over the run";
    EXPECT_TRUE(first.contains(u"가람 귀하"_s));
    EXPECT_TRUE(first.contains(u"2027년 하계기간"_s));
    const QString line = first.simplified(); // the reader closes up runs of blanks
    // Reservation 9900001234 prints as 1234, with its 99 prefix and leading zeros dropped.
    EXPECT_TRUE(line.contains(u"1희망 27/07/25 ~ 27/07/27 2박 그랜드 1234 확정"_s)) << first.toStdString();
    // Wish 3 has no reservation, so it prints stars and 비확정.
    EXPECT_TRUE(line.contains(u"3희망 27/07/28 ~ 27/07/29 1박 그랜드 ****** 비확정"_s));
    EXPECT_FALSE(first.contains(u"2희망"_s)) << "wish 2 is in another hotel";
    EXPECT_FALSE(first.contains(u"4희망"_s)) << "room type without a name";
    EXPECT_FALSE(first.contains(u"00001234"_s)) << "leading zeros dropped";
    // The address over 35 characters goes on to the second line before address2.
    EXPECT_TRUE(first.contains(u"일이삼사오육칠팔구십 리조트단지"_s)) << first.toStdString();
    // ADDRESS2 '3층' follows the part of the address that wrapped.
    EXPECT_TRUE(first.contains(u"101동 3층"_s)) << first.toStdString();

    // Without the office's telephone no letter is shown to be printed.
    exec("UPDATE ZX010MS SET ITEM1 = '' WHERE HEAD = 'Z0090' AND DETAIL = 'RSV_TEL'");
    // Set if a preview opens; with the telephone setting empty it must stay false.
    bool previewed = false;
    report::setModalRunner([&previewed](QDialog &) {
        previewed = true;
        return 0;
    });
    prompter.clear();
    framework::runAction([&] { s->bbtPreviewClick(); });
    report::setModalRunner(nullptr);
    EXPECT_FALSE(previewed);
    EXPECT_EQ(
        prompter.texts(u"error"_s),
        QStringList{u"안내문 설정 '예약사무소 전화번호'(공통코드 Z0090 RSV_TEL)이(가) 비어 있어 보낼 수 없습니다. "
                    u"설정한 뒤 다시 하십시오."_s});
}

TEST_P(ResultListTest, EachLetterSelectsItsOwnApplications)
{
    // Opens the letter classes directly with a LetterSearch and reads one accept_no/rao_yn pair
    // per row.
    seedList();
    // Application 3 becomes an internet application, which CFP060 still lists and CFP160 picks up.
    exec("UPDATE CF020MS SET RSV_WAY = '02' WHERE ACCEPT_NO = 3");
    const auto letterRows = [&](lottery::LotLetter &letter, const QString &product, bool variant1 = true) {
        lottery::LetterSearch search{
            .upjangCode = u"1002"_s, .commodityType = product, .lotCnt = u"7"_s, .variant1 = variant1};
        letter.Open(db(), search);
        QStringList out;
        for (int r = 0; r < letter.cdsQuery.rowCount(); ++r)
            out << letter.cdsQuery.value(r, u"accept_no"_s).toString() + u'/' +
                       letter.cdsQuery.value(r, u"rao_yn"_s).toString();
        return out;
    };
    TfrmCFP060 p060;
    // Application 1 has two rows, wishes 1 and 3 in hotel 1002. Application 5 comes first because
    // it has no zip code.
    EXPECT_EQ(letterRows(p060, {}), (QStringList{u"5/"_s, u"1/"_s, u"1/"_s, u"3/"_s, u"4/"_s}))
        << "zip code order, none first; no mobile condition";
    // Row 1 is application 1's wish 1: 2 nights from 27/07/25.
    EXPECT_EQ(p060.cdsQuery.value(1, u"stay_info"_s).toString(), u"1희망 27/07/25 ~ 27/07/27  2박 "_s);
    // The long first address line is cut to 35 characters; the rest goes to the second line.
    EXPECT_EQ(p060.cdsQuery.value(1, u"address1"_s).toString().size(), 35);
    EXPECT_EQ(letterRows(p060, u"F"_s), (QStringList{u"5/"_s, u"3/"_s})) << "the product combo narrows";
    EXPECT_EQ(letterRows(p060, {}, false), QStringList{u"2/"_s});
    TfrmCFP160 p160;
    exec("UPDATE CF020DT SET RAO_YN = 'Y' WHERE ACCEPT_NO = 5");
    // Setting RAO_YN on application 5 changes its rao_yn text; application 3 has none.
    EXPECT_EQ(letterRows(p160, {}), (QStringList{u"3/"_s, u"5/(라온채)"_s}));
    TfrmCFP170 p170;
    // CFP170 takes only applications without a zip code.
    EXPECT_EQ(letterRows(p170, {}), QStringList{u"5/"_s}) << "only applications without a zip code";
    TfrmCFP260 p260;
    // CFP260 lists the corporate applications 1 and 4 with no mobile condition.
    EXPECT_EQ(letterRows(p260, {}), (QStringList{u"1/"_s, u"1/"_s, u"4/"_s}));
    // With RAO_ACCEPT_YN Y and RAO_YN N, wish 3 of application 1 gets its own rao_yn text.
    exec("UPDATE CF020DT SET RAO_ACCEPT_YN = 'Y', RAO_YN = 'N' WHERE ACCEPT_NO = 1 AND WISH_CNT = 3");
    // mid(1, 2) takes application 1's two rows, which follow application 5.
    EXPECT_EQ(letterRows(p060, {}).mid(1, 2), (QStringList{u"1/"_s, u"1/라온동미확정"_s}));
}

// After a transfer: each ticked application gets one LMS with its
// reservations, asked for once with the count.
class ResultNoticeTest : public ResultListTest
{
protected:
    // Builds a transferred round whose three applications all appear on CFS060 under radio 1.
    void SetUp() override
    {
        ResultListTest::SetUp();
        // Every member becomes corporate, so one radio lists all three applications.
        exec("UPDATE AA010MS SET BUYING_CODE = 'C'");
        // Gives the RSV_NO sequence a starting row before the transfer books reservations.
        exec("INSERT INTO ZZ_SEQUENCE (SEQ_NAME, LAST_NO) VALUES ('RSV_NO', 500)");
        ASSERT_NO_FATAL_FAILURE(roundWithQuotas(lot));
        // Application a1 wishes day 12 for 3 nights; a2 wishes day 14 for 2 nights.
        a1 = apply(lot, "0020000100", {{12, 3}});
        a2 = apply(lot, "0020000200", {{14, 2}});
        // Confirmed with true, as in the transfer test, so the won wishes get reservations.
        ASSERT_NO_FATAL_FAILURE(confirmRound(lot, true));
        // An application of another product without any transferred wish.
        db::Query q(db(), u"INSERT INTO CF020MS (LOT_CNT, ACCEPT_NO, MEMBER_NO, MOBILE_NO, ACCEPT_DATE, ACCEPT_NAME) "
                          "VALUES (:L, 90, '0020000300', FN_ENCIPHER_PERSONAL('010-9999-0000'), :D, '신청인')"_s);
        // LOT_CNT and ACCEPT_NO are bound as numbers; lot and the accept numbers are kept as text.
        q.setParam(u"L"_s, lot.toLongLong());
        q.setParam(u"D"_s, date(0));
        q.execSql();
        db::Query w(db(), u"INSERT INTO CF020DT (LOT_CNT, ACCEPT_NO, WISH_CNT, UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE, "
                          "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE) VALUES (:L, 90, 1, '1002', 'G', 'F', :D, 1, :O)"_s);
        w.setParam(u"L"_s, lot.toLongLong());
        w.setParam(u"D"_s, date(12));
        w.setParam(u"O"_s, date(13));
        w.execSql();
        db::Query m(db(), u"UPDATE CF020MS SET MOBILE_NO = FN_ENCIPHER_PERSONAL(:P) WHERE ACCEPT_NO = :A"_s);
        // a1's phone has dashes and a2's has dots. sent() later finds both by bare digits, so the
        // separators are stripped before sending.
        for (const auto &[accept, phone] : {std::pair{a1, u"010-1111-2222"_s}, std::pair{a2, u"010.3333.4444"_s}}) {
            m.setParam(u"P"_s, phone);
            m.setParam(u"A"_s, accept.toLongLong());
            m.execSql();
        }
    }
    // Searches the round, expects its three applications, then ticks the select-all box and runs
    // its click handler, which ticks the SMS box of every row.
    std::unique_ptr<TfrmCFS060> listed()
    {
        auto s = open<TfrmCFS060>();
        search(*s, lot);
        EXPECT_EQ(s->rgrGrid->rowCount(), 3);
        s->CheckBox1->setChecked(true);
        framework::runAction([&] { s->CheckBox1Click(); });
        return s;
    }
    // Reads the message sent to one number from the log over the @LMS link.
    QString sent(const QString &phone)
    {
        return scalar(u"SELECT MSG_CONTENTS FROM SMSQ_SEND_LOG@LMS WHERE DEST_NO = '%1'"_s.arg(phone));
    }
    // lot is the round built in SetUp; a1 and a2 are the two applied application numbers.
    QString lot, a1, a2;
};

// Sending the ticked rows asks no question and reports completion once.
TEST_P(ResultNoticeTest, TickedApplicationsGetTheirReservationsWithoutAQuestion)
{
    auto s = listed();
    // The select-all tick reaches all three rows.
    EXPECT_EQ(values(*s, u"SMS"_s), (QStringList{u"Y"_s, u"Y"_s, u"Y"_s}));

    framework::runAction([&] { s->SpeedButton2Click(); });
    EXPECT_TRUE(prompter.texts(u"question"_s).isEmpty());
    EXPECT_EQ(prompter.texts(u"info"_s), QStringList{u"문자 전송이 완료되었습니다"_s});
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SMSQ_SEND_LOG@LMS"_s), u"3"_s);

    // a1's reservation and its deposit due date are read back to build the expected lines.
    const QString rsv1 = scalar(u"SELECT RSV_NO FROM CF020DT WHERE ACCEPT_NO = %1"_s.arg(a1));
    const QString due = scalar(u"SELECT APP_DATE FROM CB010MS WHERE RSV_NO = '%1'"_s.arg(rsv1));
    // Check-in is twelve days after today, matching a1's day-12 wish.
    const QDate in = today.addDays(12), dueDay = QDate::fromString(due, u"yyyyMMdd"_s);
    const QString text1 = sent(u"01011112222"_s);
    EXPECT_TRUE(text1.startsWith(u"[여름 성수기 추첨결과 통보서]\r\n \r\n"_s)) << text1.toStdString();
    EXPECT_TRUE(text1.contains(u"■회원번호 : 0020000100\r\n"_s));
    // The reservation number is shown without its first two characters. The amount is
    // right-aligned after 금액.
    EXPECT_TRUE(
        text1.contains(u"[1희망일] : 예약번호 %1   %2 3박 골드타입 금액         100,000원(최초1박요금) \r\n"_s.arg(
            rsv1.mid(2), in.toString(u"yyyy-MM-dd"_s))))
        << text1.toStdString();
    // The account is "790", then the reservation number, then "001"; the due date is the deposit
    // request's APP_DATE.
    EXPECT_TRUE(text1.contains(u"가상계좌 : 한빛은행 790"_s + rsv1 + u"001 (입금기한 "_s +
                               dueDay.toString(u"yyyy년 MM월 dd일"_s) + u" 17:00까지) 미입금시 자동취소\r\n"_s))
        << text1.toStdString();
    EXPECT_TRUE(text1.contains(u"[2희망일] : 비확정\r\n\r\n \r\n[3희망일] : 비확정\r\n"_s));
    EXPECT_FALSE(text1.contains(u"2020"_s));
    EXPECT_TRUE(text1.endsWith(u"차감\r\n"_s));
    // APP_ETC3 holds the application's reservation number; for application 90, with none, it is
    // empty.
    EXPECT_EQ(scalar(u"SELECT APP_ETC3 FROM SMSQ_SEND_LOG@LMS WHERE DEST_NO = '01011112222'"_s), rsv1);
    // Found by 01033334444 although it was stored as 010.3333.4444.
    EXPECT_FALSE(sent(u"01033334444"_s).isEmpty()) << "dots and dashes leave the phone";

    // Application 90 has no won wish, so all three wishes are unconfirmed. Its member number line
    // is empty.
    const QString none = sent(u"01099990000"_s);
    EXPECT_TRUE(none.contains(u"■회원번호 : \r\n"_s)) << none.toStdString();
    EXPECT_TRUE(none.contains(
        u"[1희망일] : 비확정\r\n\r\n \r\n[2희망일] : 비확정\r\n\r\n \r\n[3희망일] : 비확정\r\n\r\n \r\n"_s));
    EXPECT_EQ(scalar(u"SELECT COALESCE(APP_ETC3, '') FROM SMSQ_SEND_LOG@LMS WHERE DEST_NO = '01099990000'"_s),
              QString());
    // The message text also appears in the screen's text box.
    EXPECT_FALSE(s->lms_text->toPlainText().isEmpty());
}

// One row's box ticks by Space on it and by a click on it (which leaves the
// cursor where it was), as 전체 선택 does for every row; the ticked row alone
// is sent.
TEST_P(ResultNoticeTest, OneRowsBoxTicksByAClickAndBySpace)
{
    // The screen is shown active so real key presses and clicks reach the grid.
    auto s = open<TfrmCFS060>();
    ASSERT_TRUE(showActive(s.get()));
    search(*s, lot);
    widgets::Grid &grid = *s->rgrGrid;
    ASSERT_EQ(grid.rowCount(), 3);
    const int tick = grid.columnIndex(u"SMS"_s);
    grid.setFocus();
    // The cursor starts on row 0's SMS cell.
    grid.setCurrentCell(0, tick);
    // Space toggles the box of the current row.
    pressKey(Qt::Key_Space);
    EXPECT_EQ(values(*s, u"SMS"_s), (QStringList{u"Y"_s, u"N"_s, u"N"_s}));
    // A click ticks row 2 without moving the cursor, so the next Space still acts on row 0.
    clickCell(grid, 2, tick);
    EXPECT_EQ(values(*s, u"SMS"_s), (QStringList{u"Y"_s, u"N"_s, u"Y"_s}));
    // Row 0 goes back to N, leaving row 2 as the only ticked row.
    pressKey(Qt::Key_Space);
    EXPECT_EQ(values(*s, u"SMS"_s), (QStringList{u"N"_s, u"N"_s, u"Y"_s}));
    // Only the ticked row is sent: one message.
    framework::runAction([&] { s->SpeedButton2Click(); });
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SMSQ_SEND_LOG@LMS"_s), u"1"_s);
}

// A won stay cancelled since (its unpaid request still stored) is told as a
// wish without a reservation: no amount, no account to pay into.
TEST_P(ResultNoticeTest, ACancelledStayIsNotOfferedForPayment)
{
    // Cancels a1's reservation but leaves its unpaid deposit request, so only the reservation
    // status can hide the payment details.
    const QString rsv1 = scalar(u"SELECT RSV_NO FROM CF020DT WHERE ACCEPT_NO = %1"_s.arg(a1));
    exec(u"UPDATE CA010MS SET STATUS_CODE = 'C' WHERE RSV_NO = '%1'"_s.arg(rsv1));
    // The unpaid request is still stored before the send.
    ASSERT_EQ(scalar(u"SELECT COUNT(*) FROM CB010MS WHERE RSV_NO = '%1' AND IPGUM_YN = 'N'"_s.arg(rsv1)), u"1"_s);
    auto s = listed();
    framework::runAction([&] { s->SpeedButton2Click(); });
    const QString text1 = sent(u"01011112222"_s);
    EXPECT_TRUE(text1.contains(u"[1희망일] : 비확정\r\n\r\n \r\n[2희망일] : 비확정\r\n"_s)) << text1.toStdString();
    // Neither the reservation number nor an account appears for the cancelled stay.
    EXPECT_FALSE(text1.contains(rsv1.mid(2))) << text1.toStdString();
    EXPECT_FALSE(text1.contains(u"가상계좌 : "_s)) << text1.toStdString();
    // a2's reservation is untouched, so its message still offers the account.
    EXPECT_TRUE(sent(u"01033334444"_s).contains(u"가상계좌 : "_s)) << "the other winner's stay is still offered";
}

// The bank of the virtual accounts is the site's: left empty, nothing is
// sent and the setting is named.
TEST_P(ResultNoticeTest, AnEmptyBankSettingStopsThePassByName)
{
    // With BANK_NAME NULL the pass stops before sending anything; the error names the setting.
    exec("UPDATE ZX010MS SET ITEM1 = NULL WHERE HEAD = 'Z0090' AND DETAIL = 'BANK_NAME'");
    auto s = listed();
    framework::runAction([&] { s->SpeedButton2Click(); });
    EXPECT_EQ(prompter.texts(u"error"_s),
              QStringList{u"안내문 설정 '가상계좌 은행'(공통코드 Z0090 BANK_NAME)이(가) 비어 있어 보낼 수 없습니다. "
                          u"설정한 뒤 다시 하십시오."_s});
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SMSQ_SEND_LOG@LMS"_s), u"0"_s);
}

// Application 90 loses its phone. The pass stops with one info message before any question or
// insert.
TEST_P(ResultNoticeTest, ABlankPhoneStopsThePassBeforeAnythingIsSent)
{
    exec("UPDATE CF020MS SET MOBILE_NO = NULL WHERE ACCEPT_NO = 90");
    auto s = listed();
    // A yes answer is ready in case a question is asked; the test expects none.
    prompter.answers = {true};
    framework::runAction([&] { s->SpeedButton2Click(); });
    EXPECT_EQ(prompter.texts(u"info"_s), QStringList{u"성명과 전화번호를 확인해주세요"_s});
    EXPECT_TRUE(prompter.texts(u"question"_s).isEmpty());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SMSQ_SEND_LOG@LMS"_s), u"0"_s);
    // Nothing is left open: the check runs before any transaction starts.
    EXPECT_FALSE(db().inTransaction());
}

// Builds the lines from two wishes and the settings alone, with no database.
TEST(ResultNoticeText, OnlyTheFirstThreeWishesAreToldAndTheSettingsNameTheSeason)
{
    // Wish 4 carries only a reservation number; the notice covers wishes 1 to 3, so this one never
    // appears.
    lottery::NoticeWish w4{.wishCnt = 4, .memberNo = u"0020000100"_s, .rsvNo = u"9900000009"_s};
    lottery::NoticeWish w2{.wishCnt = 2,
                           .memberNo = u"0020000100"_s,
                           .rsvNo = u"9900000502"_s,
                           .checkinDate = u"20270801"_s,
                           .nights = 2,
                           .roomType = u"XX"_s,
                           .firstNightAmt = 1234567,
                           .acctNo = u"ACC"_s,
                           .dueDate = u"20270710"_s};
    notices::NoticeSettings settings;
    settings.bankName = u"은행"_s;
    settings.lottery.seasonTitle = u"2027년 하계기간"_s;
    settings.lottery.dueTime = u"16:00"_s;
    // The first argument is passed as 회차명, but the title line uses settings.lottery.seasonTitle.
    const QStringList lines = lottery::ResultNoticeLines(u"회차명"_s, {w4, w2}, settings);
    // The title uses the season title from the settings.
    EXPECT_EQ(lines.first(), u"[2027년 하계기간 추첨결과 통보서]"_s);
    EXPECT_EQ(lines.at(6), u"[1희망일] : 비확정"_s);
    // Room type XX has no name, so only 타입 is printed. The amount keeps the same right-aligned
    // width: 1,234,567 gets two fewer blanks than 100,000.
    EXPECT_EQ(lines.at(9),
              u"[2희망일] : 예약번호 00000502   2027-08-01 2박 타입 금액       1,234,567원(최초1박요금) "_s);
    EXPECT_EQ(lines.at(10), u"가상계좌 : 은행 ACC (입금기한 2027년 07월 10일 16:00까지) 미입금시 자동취소"_s);
    // Three wish blocks give 29 lines whatever the input.
    EXPECT_EQ(lines.size(), 29);
    EXPECT_FALSE(lines.join(u'\n').contains(u"00000009"_s)) << "wish 4 is never told";
    // Returns the higher of the two reservation numbers, including wish 4's, which is not told.
    EXPECT_EQ(lottery::HighestRsvNo({w4, w2}), u"9900000502"_s);
}

// Registers each fixture's tests for the database engines; GetParam() in the tests gives the
// engine of the run.
NUVE_DB_TEST(ResultListTest);
NUVE_DB_TEST(ResultNoticeTest);

} // namespace
