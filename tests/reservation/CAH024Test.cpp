/*
 * Checks the package picker popup. The caller hands in a hotel, check-in date, nights, room type,
 * room count and guest type. A search then lists packages whose season matches each night in the
 * hotel's calendar. Confirming writes back the package number, the per-night amounts, their total
 * and a detail text. SetUp seeds the calendar from yesterday to day 14, plus two packages of
 * master M1 for each guest type, and fill() sets the caller's fields before the screen is shown.
 * Tests drive the popup either directly after showActive() or through exec() with a scripted modal
 * callback, and check refusals through the messages the prompter recorded.
 */
#include "reservation/CAH024.h"
#include "reservation/CAH023.h"

#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QDate>
#include <QPushButton>

namespace
{

// Expected error texts, compared verbatim with what the prompter recorded.
const QString TooLong = QStringLiteral("패키지 박수는 10박까지 가능합니다.");
const QString MissingNight = QStringLiteral("패키지 사용이 불가한 날짜가 존재합니다. 확인바랍니다.");

// The family hotel's calendar from yesterday on: season '02' on the day after
// tomorrow, '01' on every other day. Package "M1" sells room S at 120,000 in
// season 01 and 130,000 in season 02, for guest types 100 and 205.
class CAH024Test : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        today = QDate::fromString(db().serverToday(), QStringLiteral("yyyyMMdd"));
        exec(QStringLiteral("INSERT INTO DZ010MS (UPJANG_CODE) VALUES ('1001'), ('1002')"));
        // Sixteen days, from yesterday (-1) to day 14. Only day 2 is season 02, so a two-night
        // stay from tomorrow spans one night of each season.
        for (int d = -1; d <= 14; ++d)
            exec(QStringLiteral("INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, SEASON_CODE, USE_CODE) VALUES "
                                "('%1', '1002', '%2', '01')")
                     .arg(date(d), d == 2 ? QStringLiteral("02") : QStringLiteral("01")));
        // Each guest type gets one package per season: P<guest>A for season 01 at 120,000 and
        // P<guest>B for season 02 at 130,000.
        for (const char *guest : {"100", "205"}) {
            package(QStringLiteral("P%1A").arg(QLatin1String(guest)), "M1", "01", "S", guest, "0", 120000);
            package(QStringLiteral("P%1B").arg(QLatin1String(guest)), "M1", "02", "S", guest, "0", 130000);
        }
    }
    // Formats a day offset from the server's today as yyyyMMdd, the form in which calendar days
    // and package validity are stored.
    QString date(int days) const { return today.addDays(days).toString(QStringLiteral("yyyyMMdd")); }
    // Inserts a package for two persons, valid from ten days before to thirty days after today. A
    // null dc is bound as a typed null string so that DC_CODE is stored as SQL NULL. The coupon
    // flag defaults to 1.
    void package(const QString &no, const char *master, const char *season, const char *room, const char *guest,
                 const char *dc, qint64 amount, const char *coupon = "1")
    {
        db::Query q(db(), QStringLiteral("INSERT INTO JI010MS (PAKAGE_NO, PKG_MASTER_NO, PAKAGE_NAME, USE_DATE_FROM, "
                                         "USE_DATE_TO, SEASON_CODE, ROOM_TYPE, GUEST_TYPE, DC_CODE, SALE_AMT, "
                                         "INWON_CNT, COUPON_GUBUN) VALUES (:NO, :M, :NO, :F, :T, :S, :R, :G, :DC, "
                                         ":AMT, 2, :C)"));
        q.setParam(QStringLiteral("NO"), no);
        q.setParam(QStringLiteral("M"), QString::fromLatin1(master));
        q.setParam(QStringLiteral("F"), date(-10));
        q.setParam(QStringLiteral("T"), date(30));
        q.setParam(QStringLiteral("S"), QString::fromLatin1(season));
        q.setParam(QStringLiteral("R"), QString::fromLatin1(room));
        q.setParam(QStringLiteral("G"), QString::fromLatin1(guest));
        q.setParam(QStringLiteral("DC"),
                   dc ? QVariant(QString::fromLatin1(dc)) : QVariant(QMetaType(QMetaType::QString)));
        q.setParam(QStringLiteral("AMT"), amount);
        q.setParam(QStringLiteral("C"), QString::fromLatin1(coupon));
        q.execSql();
    }
    // Sets the values a caller hands to the popup. The check-in date is a day offset from today,
    // and nights and rooms go in as text.
    void fill(TfrmCAH024 &p, int from, int nights, const char *guest = "100", const char *rooms = "2")
    {
        p.UpjangCode = QStringLiteral("1002");
        p.CheckInDate = date(from);
        p.Nights = QString::number(nights);
        p.RoomType = QStringLiteral("S");
        p.RoomCount = QString::fromLatin1(rooms);
        p.GuestType = QString::fromLatin1(guest);
    }
    // Package numbers of the listed rows, taken from column 1 of the detail grid.
    QStringList packageNos(TfrmCAH024 &p)
    {
        QStringList out;
        for (int r = 0; r < p.rgrDetail->rowCount(); ++r)
            out << p.rgrDetail->text(r, 1);
        return out;
    }

    ScriptedPrompter prompter;
    QDate today;
};

// Through exec(), as the entry opens it: 조회, 확인, 종료 by their keys.
TEST_P(CAH024Test, ConfirmedPackageHandsBackItsAmountsAndText)
{
    TfrmCAH024 p;
    fill(p, 1, 2);
    // Checks that the combos took the handed-in hotel and room type, then searches (F3), confirms
    // (F2) and closes (F12).
    prompter.onModal = [&](QDialog &dialog) {
        EXPECT_TRUE(showActive(&dialog));
        EXPECT_EQ(p.wcbUpjangCode->code(), QStringLiteral("1002"));
        EXPECT_EQ(p.wcbRoomType->code(), QStringLiteral("S"));
        EXPECT_EQ(p.wcbRoomType->codes(), (QStringList{QStringLiteral("S"), QStringLiteral("G")}));
        press(&p, Qt::Key_F3);
        // Two nights from tomorrow fall on days 1 and 2, seasons 01 and 02, so each night lists
        // its own package.
        EXPECT_EQ(packageNos(p), (QStringList{QStringLiteral("P100A"), QStringLiteral("P100B")}));
        // Column 9 of the second row is that night's price times the rooms: 130,000 * 2 = 260,000.
        EXPECT_EQ(p.rgrDetail->displayText(1, 9), QStringLiteral("260,000"));
        press(&p, Qt::Key_F2);
        // (120,000 + 130,000) * 2 rooms = 500,000, followed by the party size of 2 taken from
        // INWON_CNT.
        EXPECT_EQ(p.lbldetailamt->text(), QStringLiteral("(120000+130000)*2실=500,000원 2인"));
        EXPECT_EQ(p.wlb_pkg_amt->text(), QStringLiteral("500,000"));
        press(&p, Qt::Key_F12);
        return dialog.result();
    };
    // F12 after F2 leaves the result Accepted, and the outputs checked below are set.
    EXPECT_EQ(p.exec(), QDialog::Accepted);
    EXPECT_EQ(p.PkgDetailText, QStringLiteral("(120000+130000)*2실=500,000원 2인"));
    EXPECT_EQ(p.PkgTotalAmt, QStringLiteral("500000"));
    // FirstNightAmt and PackageNo come from the first night's row, while NightAmts keeps each
    // night's one-room price in night order.
    EXPECT_EQ(p.FirstNightAmt, QStringLiteral("120000"));
    EXPECT_EQ(p.NightAmts, (QList<qint64>{120000, 130000}));
    EXPECT_EQ(p.PackageNo, QStringLiteral("P100A"));
    EXPECT_EQ(p.CheckInDate, date(1));
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty());
}

TEST_P(CAH024Test, DetailTextByNightsRoomsAndGuestType)
{
    struct Case {
        int nights;
        const char *guest;
        const char *rooms;
        const char *text;
        const char *total;
    };
    // Three nights from tomorrow are days 1, 2 and 3, seasons 01, 02 and 01, giving 120,000 +
    // 130,000 + 120,000 = 370,000. Two nights with three rooms give 250,000 * 3 = 750,000. Guest
    // type 205 leaves the party size out of the text.
    const Case cases[] = {
        {1, "205", "1", "((120,000)*1실=120,000원", "120000"}, // no party size for 205
        {3, "100", "1", "(120000+130000+120000)*1실=370,000원 2인", "370000"},
        {2, "205", "3", "(120000+130000)*3실=750,000원", "750000"},
    };
    for (const Case &c : cases) {
        TfrmCAH024 p;
        fill(p, 1, c.nights, c.guest, c.rooms);
        ASSERT_TRUE(showActive(&p));
        // Search and confirm without exec(); the outputs are read straight after.
        p.bbtSearch->click();
        p.bbtSave->click();
        EXPECT_EQ(p.PkgDetailText, QString::fromUtf8(c.text)) << c.nights << c.guest;
        EXPECT_EQ(p.PkgTotalAmt, QString::fromLatin1(c.total)) << c.nights << c.guest;
    }
    EXPECT_TRUE(prompter.shown.empty());
}

// Nights, rooms and the discount rate are counts: letters, signs and
// punctuation typed or pasted into them never arrive, the digits do.
TEST_P(CAH024Test, TheCountFieldsTakeDigitsOnly)
{
    TfrmCAH024 p;
    fill(p, 1, 2);
    ASSERT_TRUE(showActive(&p));
    for (QLineEdit *field : {static_cast<QLineEdit *>(p.wedNights), static_cast<QLineEdit *>(p.wedRoomCnt),
                             static_cast<QLineEdit *>(p.edt_DcRate)}) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->clear();
        field->setFocus();
        // The input puts a sign, a letter, a quote, a space, percent, underscore, backslash and
        // semicolon around the two digits; only 1 and 2 must remain.
        QTest::keyClicks(field, QStringLiteral("-1a' %_\\;2"));
        EXPECT_EQ(field->text(), QStringLiteral("12"));
    }
}

TEST_P(CAH024Test, StaysThatCannotBePackagedAreRefused)
{
    // Eleven nights: refused before anything is listed.
    {
        // Ten nights is the limit, so eleven are refused by the search itself: no rows are listed,
        // the error is shown and focus goes back to the nights field.
        TfrmCAH024 p;
        fill(p, 1, 11);
        ASSERT_TRUE(showActive(&p));
        p.bbtSearch->click();
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{TooLong});
        EXPECT_EQ(p.rgrDetail->rowCount(), 0);
        EXPECT_EQ(QApplication::focusWidget(), p.wedNights);
    }
    // A stay from yesterday: its first night is no longer listed.
    prompter.clear();
    TfrmCAH024 p;
    // Two nights from yesterday cover days -1 and 0, and only today's night gets a row. The
    // confirm therefore finds a night without a package, shows the error and leaves the outputs
    // empty.
    fill(p, -1, 2);
    ASSERT_TRUE(showActive(&p));
    p.bbtSearch->click();
    EXPECT_EQ(packageNos(p), QStringList{QStringLiteral("P100A")});
    p.bbtSave->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{MissingNight});
    EXPECT_TRUE(p.PkgDetailText.isEmpty());
    EXPECT_TRUE(p.PackageNo.isEmpty());
}

TEST_P(CAH024Test, AnEmptyDiscountCodeMatchesEmptyBlankAndZeroCodes)
{
    package(QStringLiteral("G-NULL"), "M2", "01", "G", "100", nullptr, 150000);
    package(QStringLiteral("G-BLANK"), "M3", "01", "G", "100", " ", 150000);
    package(QStringLiteral("G-ZERO"), "M4", "01", "G", "100", "0", 150000);
    package(QStringLiteral("G-FIVE"), "M5", "01", "G", "100", "5", 140000);
    // The four G packages differ only in DC_CODE (SQL NULL, a blank, 0 and 5) and each has its own
    // master number.
    TfrmCAH024 p;
    fill(p, 1, 1);
    p.RoomType = QStringLiteral("G");
    ASSERT_TRUE(showActive(&p));
    p.bbtSearch->click();
    // An untouched discount rate reads 0 after the search, and that rate finds the null, blank and
    // zero codes alike.
    EXPECT_EQ(p.edt_DcRate->text(), QStringLiteral("0"));
    QStringList found = packageNos(p);
    // Sorted before comparing, so the order in which the rows come back does not matter.
    found.sort();
    EXPECT_EQ(found, (QStringList{QStringLiteral("G-BLANK"), QStringLiteral("G-NULL"), QStringLiteral("G-ZERO")}));

    // Cancel comes before the second search; with a rate of 5, only the package coded 5 is listed.
    p.bbtCancel->click();
    p.edt_DcRate->setText(QStringLiteral("5"));
    p.bbtSearch->click();
    EXPECT_EQ(packageNos(p), QStringList{QStringLiteral("G-FIVE")});
}

// A cancelled popup hands nothing back; a double click takes the row clicked.
TEST_P(CAH024Test, CancelReturnsNothingAndADoubleClickTakesThatRow)
{
    {
        TfrmCAH024 p;
        fill(p, 1, 2);
        // Edits nights and rooms on the screen and searches, then Escape leaves without
        // confirming.
        prompter.onModal = [&](QDialog &dialog) {
            EXPECT_TRUE(showActive(&dialog));
            p.wedNights->setText(QStringLiteral("1"));
            p.wedRoomCnt->setText(QStringLiteral("5"));
            press(&p, Qt::Key_F3);
            press(&p, Qt::Key_Escape);
            return dialog.result();
        };
        EXPECT_EQ(p.exec(), QDialog::Rejected);
        EXPECT_EQ(p.Nights, QStringLiteral("2")) << "the caller's fields stay as it set them";
        EXPECT_EQ(p.RoomCount, QStringLiteral("2"));
        EXPECT_TRUE(p.PackageNo.isEmpty());
        EXPECT_TRUE(p.PkgDetailText.isEmpty());
        EXPECT_TRUE(p.PkgTotalAmt.isEmpty());
    }
    // Two packages for the night: the second row is the one kept.
    package(QStringLiteral("P100Z"), "M9", "01", "S", "100", "0", 99000);
    TfrmCAH024 p;
    // One night from tomorrow is season 01, which P100Z (99,000) now shares with P100A, so two
    // rows are listed for the single night.
    fill(p, 1, 1, "100", "1");
    prompter.onModal = [&](QDialog &dialog) {
        EXPECT_TRUE(showActive(&dialog));
        p.bbtSearch->click();
        EXPECT_EQ(packageNos(p), (QStringList{QStringLiteral("P100A"), QStringLiteral("P100Z")}));
        const QRect cell = p.rgrDetail->visualRect(p.rgrDetail->model()->index(1, 2));
        // The click selects the cell in row 1, and the double click on the same spot takes that
        // row.
        QTest::mouseClick(p.rgrDetail->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(p.rgrDetail->viewport(), Qt::LeftButton, {}, cell.center());
        return dialog.result();
    };
    EXPECT_EQ(p.exec(), QDialog::Accepted);
    EXPECT_EQ(p.PackageNo, QStringLiteral("P100Z"));
    EXPECT_EQ(p.PkgTotalAmt, QStringLiteral("99000")) << "the amounts of the row taken";
}

TEST_P(CAH024Test, GuestTypeHelpListsCouponTypesAndACancelEmptiesTheField)
{
    package(QStringLiteral("X1"), "M7", "01", "S", "300", "0", 1000, "2"); // no coupon: not listed
    // Gives guest type 205 a name under code head Z0006, which the label beside the field shows
    // once 205 is picked.
    exec(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0006', '205', '라벤휴')"));
    TfrmCAH024 p;
    fill(p, 1, 1);
    ASSERT_TRUE(showActive(&p));
    prompter.onModal = [&](QDialog &dialog) {
        // The modal here is the guest-type help, so the cast gives access to its grid and OK
        // button.
        auto &help = dynamic_cast<TfrmCAH023 &>(dialog);
        EXPECT_TRUE(showActive(&help));
        // Two rows are listed, guest types 100 and 205, which have coupon packages. X1's type 300
        // is left out because its COUPON_GUBUN is 2.
        EXPECT_EQ(help.rgrGrid->rowCount(), 2);
        help.rgrGrid->setCurrentRow(1);
        help.bbtOK->click();
        return help.result();
    };
    p.bbtGuestType->click();
    EXPECT_EQ(p.wedGuestType->text(), QStringLiteral("205"));
    EXPECT_EQ(p.wlbGuestType->text(), QStringLiteral("라벤휴"));

    // With the script cleared, the help closes without a choice, which empties both the field and
    // its label.
    prompter.onModal = {};
    p.bbtGuestType->click();
    EXPECT_TRUE(p.wedGuestType->text().isEmpty());
    EXPECT_TRUE(p.wlbGuestType->text().isEmpty());
}

NUVE_DB_TEST(CAH024Test);

} // namespace
