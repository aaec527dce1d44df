/*
 * Checks the golf package bundling screen. Opened for a hotel stay, it lists candidates: the stay
 * and the guest's golf rounds on the check-in day and the day after. Ticked or all candidates move
 * into a work list through the procedure PR_CAH042_01, and saving turns that list into one bundle.
 * SetUp seeds code rows, two stays and five rounds, and wraps the registered procedure so each
 * call's non-empty parameters are recorded in calls; TearDown puts the original back. Tests read
 * rgrGrid (candidates), rgrPkg (work list), the recorded calls, and the row counts of CA022TM and
 * CA022MS.
 */
#include "reservation/CAH042.h"

#include "common/Globals.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Grid.h"
#include "server/procedures/Members.h"
#include "tests/support/GridColumn.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QDate>
#include <QPushButton>
#include <QToolButton>

#include <optional>

namespace
{

// Prefix of a failed save; the procedure's error text follows the last \r.
const QString CAH042SaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");
const QString Saved = QStringLiteral("자료를 저장했습니다.");
// Input parameters copied into each recorded call when they are not empty.
const QStringList BundleParams = {"ASEQ_NO",       "AUPJANG_CODE", "AGUBUN",     "ATM_GUBUN",   "ARSV_NO",
                                  "ACHARGE_GUBUN", "ACOME_DATE",   "ACOME_TIME", "AGUEST_NAME", "ATEL_NO",
                                  "AU_EMP_NO",     "AU_DATE",      "AU_IP"};

// Every call of the work-list procedure with the parameters it was given (empty ones left out).
std::vector<QHash<QString, QString>> *g_calls = nullptr;

// Guest 홍길동 (010-1234-5678) with a golf package stay checking in in five
// days (9900004001, two rooms), golf rounds that day and the next two days,
// a round of a guest whose name starts the same, and rounds that do not belong.
class CAH042Test : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        shared::EmpNo = QStringLiteral("D0001");
        // Five days ahead, so the stay and its rounds lie in the future.
        checkIn = QDate::fromString(db().serverToday(), QStringLiteral("yyyyMMdd")).addDays(5);
        // Guest type 310 maps to GPKG through ITEM5, and charge codes 31 and 10 map to GPKG and
        // GEN through ITEM9. The candidate grid marks these rows as PKG and CHECK, as the first
        // test expects.
        exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM5) VALUES ('Z0006', '310', '골프패키지', 'GPKG')");
        exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM9) VALUES ('B0003', '31', '패키지', 'GPKG')");
        exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM9) VALUES ('B0003', '10', '일반', 'GEN')");
        hotel("9900004001", "310", QStringLiteral("010-1234-5678"));
        hotel("9900004002", "100", QStringLiteral("010-1234-5678")); // no golf package guest type
        // Same name and a mobile written with dots, on the day after check-in: this round is
        // offered.
        golf("9900004101", 1, "홍길동", "010.1234.5678", "31", "R");
        golf("9900004102", 2, "홍길동", "010-1234-5678", "31", "R"); // two days after
        // A name that starts with the guest's name and a general charge code: this round is
        // offered as CHECK.
        golf("9900004103", 0, "홍길동님", "01012345678", "10", "R");
        // Same mobile but another name: not offered for this stay.
        golf("9900004104", 0, "김철수", "010-1234-5678", "31", "R");
        // Status RC: not offered.
        golf("9900004105", 0, "홍길동", "010-1234-5678", "31", "RC");

        // Wraps the stand-in to record each call.
        original = *db::procedures::find(QStringLiteral("PR_CAH042_01"));
        db::ProcDef spy = *original;
        // The lambda captures only the original body, so it reaches the fixture's call list
        // through the global g_calls.
        spy.body = [body = original->body](db::ProcCall &call) {
            QHash<QString, QString> given;
            for (const QString &name : BundleParams)
                if (!call.in(name).isEmpty()) given.insert(name, call.in(name));
            if (g_calls) g_calls->push_back(given);
            body(call);
        };
        db::procedures::add(spy);
        g_calls = &calls;
    }
    void TearDown() override
    {
        // Restores the procedure only if SetUp got as far as saving it.
        if (original) db::procedures::add(*original);
        g_calls = nullptr;
        DbTest::TearDown();
    }
    QString day(int days) const { return checkIn.addDays(days).toString(QStringLiteral("yyyyMMdd")); }
    void hotel(const char *no, const char *guestType, const QString &mobile)
    {
        db::Query q(db(), QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, GUEST_TYPE, UPJANG_CODE, "
                                         "ROOM_TYPE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, "
                                         "MOBILE_NO) VALUES (:NO, 'R', :GT, '1002', 'S', :IN, 1, :OUT, 2, "
                                         "'홍길동', :MOBILE)"));
        q.setParam(QStringLiteral("NO"), QString::fromLatin1(no));
        q.setParam(QStringLiteral("GT"), QString::fromLatin1(guestType));
        q.setParam(QStringLiteral("IN"), day(0));
        q.setParam(QStringLiteral("OUT"), day(1));
        // Mobile numbers are stored through server::encipherPersonal; the screen shows them
        // deciphered with punctuation removed, as 01012345678.
        q.setParam(QStringLiteral("MOBILE"), server::encipherPersonal(db(), mobile));
        q.execSql();
    }
    // Inserts a round at 0730 on course IC, dated by offset from check-in; CA020MS gets no hotel
    // code here.
    void golf(const char *no, int offset, const char *name, const char *mobile, const char *charge, const char *status)
    {
        db::Query q(db(), QStringLiteral("INSERT INTO CA020MS (RSV_NO, STATUS_CODE, CHARGE_GUBUN, COME_DATE, "
                                         "COME_TIME, COURSE_CODE, GUEST_NAME, MOBILE_NO) VALUES (:NO, :ST, :CH, "
                                         ":D, '0730', 'IC', :NAME, :MOBILE)"));
        q.setParam(QStringLiteral("NO"), QString::fromLatin1(no));
        q.setParam(QStringLiteral("ST"), QString::fromLatin1(status));
        q.setParam(QStringLiteral("CH"), QString::fromLatin1(charge));
        q.setParam(QStringLiteral("D"), day(offset));
        q.setParam(QStringLiteral("NAME"), QString::fromUtf8(name));
        q.setParam(QStringLiteral("MOBILE"), server::encipherPersonal(db(), QString::fromLatin1(mobile)));
        q.execSql();
    }
    // As the entry hands it over from the hotel page, without the guest's name and mobile.
    void fill(TfrmCAH042 &p)
    {
        p.RsvNo = QStringLiteral("9900004001");
        p.CheckInDate = day(0);
    }
    // Column 0 of the candidate grid holds reservation numbers.
    QStringList candidates(TfrmCAH042 &p) { return gridColumn(*p.rgrGrid, 0); }
    int count(const char *table)
    {
        return testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)).toInt();
    }
    // Clicks the first cell of a row, which ticks it (column 7 becomes Y).
    void clickRow(widgets::Grid *grid, int row)
    {
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    ScriptedPrompter prompter;
    std::vector<QHash<QString, QString>> calls;
    std::optional<db::ProcDef> original;
    QDate checkIn;
};

TEST_P(CAH042Test, OffersTheGuestsPackageStayAndRoundsOfThatDayAndTheNext)
{
    TfrmCAH042 p;
    fill(p);
    ASSERT_TRUE(showActive(&p));
    EXPECT_EQ(p.GuestName, QStringLiteral("홍길동")) << "read from the stay when not handed in";
    // The stay comes first, then the same-day round 9900004103, then the next day's 9900004101.
    // Not offered are 9900004102 (two days after), 9900004104 (another name), 9900004105 (status
    // RC) and the stay 9900004002.
    EXPECT_EQ(candidates(p),
              (QStringList{QStringLiteral("9900004001"), QStringLiteral("9900004103"), QStringLiteral("9900004101")}));
    EXPECT_EQ(gridColumn(*p.rgrGrid, 8),
              (QStringList{QStringLiteral("PKG"), QStringLiteral("CHECK"), QStringLiteral("PKG")}));
    // The stay's mobile, shown deciphered as digits only.
    EXPECT_EQ(gridColumn(*p.rgrGrid, 6).first(), QStringLiteral("01012345678"));
    EXPECT_EQ(p.rgrPkg->rowCount(), 0);

    // Handed a golf number only: the golf number stands in for the stay.
    TfrmCAH042 fromGolf;
    // With only a golf number, RsvNo becomes that number and the candidates follow the handed-in
    // name: 김철수's round 9900004104 and the round itself. The stay is not listed.
    fromGolf.GolfRsvNo = QStringLiteral("9900004101");
    fromGolf.CheckInDate = day(0);
    fromGolf.GuestName = QStringLiteral("김철수");
    fromGolf.GuestTel = QStringLiteral("010-1234-5678");
    ASSERT_TRUE(showActive(&fromGolf));
    EXPECT_EQ(fromGolf.RsvNo, QStringLiteral("9900004101"));
    EXPECT_EQ(candidates(fromGolf), (QStringList{QStringLiteral("9900004104"), QStringLiteral("9900004101")}));
}

TEST_P(CAH042Test, WorkListMovesDeletesAndBundles)
{
    TfrmCAH042 p;
    fill(p);
    ASSERT_TRUE(showActive(&p));

    // Nothing ticked: nothing sent, the (empty) save reported as any other.
    p.sbtMoveSelected->click();
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(p.statusMessage(), Saved);
    EXPECT_EQ(p.rgrPkg->rowCount(), 0);

    clickRow(p.rgrGrid, 2);
    EXPECT_EQ(p.rgrGrid->text(2, 7), QStringLiteral("Y"));
    // The move sends AGUBUN M with the round's number, hotel code 2001 and come time 0730. The
    // round then leaves the candidates and shows in the work list.
    p.sbtMoveSelected->click();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].value("AGUBUN"), QStringLiteral("M"));
    EXPECT_EQ(calls[0].value("ARSV_NO"), QStringLiteral("9900004101"));
    EXPECT_EQ(calls[0].value("AUPJANG_CODE"), QStringLiteral("2001"));
    EXPECT_EQ(calls[0].value("ACOME_TIME"), QStringLiteral("0730"));
    EXPECT_EQ(p.statusMessage(), Saved);
    EXPECT_EQ(gridColumn(*p.rgrPkg, 2), QStringList{QStringLiteral("9900004101")});
    EXPECT_EQ(candidates(p).size(), 2) << "a moved reservation is not offered again";

    // One row dropped: only its number goes with the call, nothing of the move before.
    prompter.clear();
    // Deleting the only work-list row sends D with five non-empty parameters, including ASEQ_NO,
    // so nothing from the move is carried over. A second delete on the empty list only shows the
    // no-data error.
    p.sbtDeleteOne->click();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].keys().size(), 5) << QStringList(calls[1].keys()).join(u',').toStdString();
    EXPECT_EQ(calls[1].value("AGUBUN"), QStringLiteral("D"));
    EXPECT_FALSE(calls[1].value("ASEQ_NO").isEmpty());
    EXPECT_EQ(p.rgrPkg->rowCount(), 0);
    p.sbtDeleteOne->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QStringLiteral("삭제할 자료가 없습니다.")});
    EXPECT_EQ(calls.size(), 2u);

    // All moved, then bundled into one package.
    p.sbtMoveAll->click();
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[4].value("AGUBUN"), QStringLiteral("MA"));
    EXPECT_TRUE(candidates(p).isEmpty());
    // Saving empties CA022TM and writes three CA022MS rows sharing one PKG_RSV_NO. The work list
    // then shows that bundle, with the stay's two rooms in column 8 and its mobile in column 7.
    p.bbtSave->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("골프PKG 묶음이 완료되었습니다.")});
    EXPECT_EQ(count("CA022TM"), 0);
    EXPECT_EQ(count("CA022MS"), 3);
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(DISTINCT PKG_RSV_NO) FROM CA022MS")), QStringLiteral("1"));
    ASSERT_EQ(p.rgrPkg->rowCount(), 3) << "the bundle of the stay is listed";
    // The hotel row's position is looked up by number rather than assumed.
    const int hotelRow = int(gridColumn(*p.rgrPkg, 2).indexOf(QStringLiteral("9900004001")));
    EXPECT_EQ(p.rgrPkg->text(hotelRow, 8), QStringLiteral("2")) << "rooms beside the hotel row";
    EXPECT_EQ(p.rgrPkg->text(hotelRow, 7), QStringLiteral("01012345678"));

    // Opened again: the bundled reservations are not offered; the bundle can be taken apart.
    TfrmCAH042 again;
    fill(again);
    ASSERT_TRUE(showActive(&again));
    EXPECT_TRUE(candidates(again).isEmpty());
    EXPECT_EQ(again.rgrPkg->rowCount(), 3);
    // Taking the bundle apart sends DA, removes all three CA022MS rows and offers the three
    // reservations again.
    again.sbtDeleteBundle->click();
    EXPECT_EQ(calls.back().value("AGUBUN"), QStringLiteral("DA"));
    EXPECT_EQ(count("CA022MS"), 0);
    EXPECT_EQ(candidates(again).size(), 3);
}

TEST_P(CAH042Test, ClosingClearsTheWorkListAndARefusedBundleKeepsIt)
{
    // Round 9900004101 already belongs to a bundle of another stay.
    exec("INSERT INTO CA022MS (PKG_RSV_NO, RSV_NO, UPJANG_CODE) VALUES ('PK00000099', '9900004101', '2001')");
    TfrmCAH042 p;
    fill(p);
    prompter.onModal = [&](QDialog &dialog) {
        EXPECT_TRUE(showActive(&dialog));
        p.sbtMoveAll->click();
        EXPECT_EQ(p.rgrPkg->rowCount(), 3);
        p.bbtSave->click();
        EXPECT_EQ(prompter.texts(QStringLiteral("error")),
                  QStringList{CAH042SaveFailed + QStringLiteral("이미 골프PKG로 묶인 예약이 있습니다.")});
        EXPECT_EQ(p.rgrPkg->rowCount(), 3) << "the list keeps what it showed";
        EXPECT_EQ(count("CA022TM"), 3);
        EXPECT_EQ(count("CA022MS"), 1);
        // Escape rejects. On close the screen sends TD, which empties CA022TM, and no transaction
        // is left open.
        press(&p, Qt::Key_Escape);
        return dialog.result();
    };
    EXPECT_EQ(p.exec(), QDialog::Rejected);
    EXPECT_EQ(calls.back().value("AGUBUN"), QStringLiteral("TD"));
    EXPECT_EQ(count("CA022TM"), 0) << "closing discards the work list";
    EXPECT_FALSE(db().inTransaction());
}

NUVE_DB_TEST(CAH042Test);

} // namespace
