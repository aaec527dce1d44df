/*
 * Tests the TfrmCAH006 lookup popup in its member, reservation and room search kinds. SetUp adds
 * members with enciphered contacts, one membership account with an exclusive room, two season
 * tickets, four hotel reservations and one golf reservation, all dated from the server's today.
 * open() prepares a popup as a caller would and shows it, which runs the search, while column()
 * and shownColumns() read back the grid. The tests check listed rows, summary labels, error
 * prompts through ScriptedPrompter, cell colours and the values the popup hands back after a modal
 * confirm or cancel.
 */
#include "framework/lookups/CAH006.h"
#include "common/Messages.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "server/procedures/Members.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QDate>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace
{

// Members of their own, on top of the seeded ones, with enciphered contacts.
struct MemberRow {
    // A null pointer in a nullable field becomes an SQL NULL through text().
    const char *no, *name, *main, *group, *useTo, *cancel, *exclusive, *password;
};
// The second row's main member is the first row, which makes it a second account under the same
// main member. The room search and the summary depend on that link.
const MemberRow Members[] = {
    {"0099990000", "가나다라", "0099990000", "01", "20991231", nullptr, "M", "1234"},
    {"0099990001", "가나다마", "0099990000", "02", "20991231", "20240115", "F", nullptr},
    {"0099990100", "가나다바", "0099990100", "01", "20000101", nullptr, nullptr, nullptr}, // expired
    {"6099990000", "가나다사", "6099990000", "03", "20991231", nullptr, nullptr, nullptr}, // season ticket
    {"6099990100", "가나다아", "6099990100", "03", "20991231", nullptr, nullptr, nullptr}, // ticket not in use
};

class CAH006Test : public DbTest
{
protected:
    // Adds the members seed to the framework seed; the member 00100100 with room 01201 used below
    // comes from there.
    QStringList seeds() const override { return {QStringLiteral("framework"), QStringLiteral("members")}; }

    void SetUp() override
    {
        DbTest::SetUp();
        // Dates come from the server's clock, so the fixture's dates line up with the date filters
        // the queries apply on the server.
        today = QDate::fromString(db().serverToday(), QStringLiteral("yyyyMMdd"));
        for (const MemberRow &m : Members) {
            // :MAIN fills both MAIN_MEMBER_NO and CAP_MEMBER_NO, which is why the popup returns
            // the same value for both.
            db::Query q(
                db(), QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, CAP_MEMBER_NO, "
                                     "MEMBER_GROUP_CODE, COMMODITY_TYPE, GUEST_TYPE, EXCLUSIVE_CODE, GOLF_CODE, "
                                     "GOLF_RATE_CODE, ID_NO, HOME_TEL, MOBILE_TEL, ADDRESS, PASSWORD_NO, USE_DATE_TO, "
                                     "CANCEL_DATE) VALUES (:NO, :NAME, :MAIN, :MAIN, :GRP, '02', '100', :EXCL, '10', "
                                     "'00', :ID, :TEL, :MOBILE, :ADDR, :PW, :USE_TO, :CANCEL)"));
            q.setParam(QStringLiteral("NO"), QString::fromLatin1(m.no));
            q.setParam(QStringLiteral("NAME"), QString::fromUtf8(m.name));
            q.setParam(QStringLiteral("MAIN"), QString::fromLatin1(m.main));
            q.setParam(QStringLiteral("GRP"), QString::fromLatin1(m.group));
            q.setParam(QStringLiteral("EXCL"), text(m.exclusive));
            // Contacts are stored enciphered; the tests expect the popup to show them as plain
            // text again.
            q.setParam(QStringLiteral("ID"), server::encipherPersonal(db(), QStringLiteral("800101-1234567")));
            q.setParam(QStringLiteral("TEL"), server::encipherPersonal(db(), QStringLiteral("033-330-1000")));
            q.setParam(QStringLiteral("MOBILE"), server::encipherPersonal(db(), QStringLiteral("010-1234-5678")));
            q.setParam(QStringLiteral("ADDR"),
                       server::encipherPersonal(db(), QStringLiteral("강원도 평창군 솔봉로 7")));
            q.setParam(QStringLiteral("PW"), text(m.password));
            q.setParam(QStringLiteral("USE_TO"), QString::fromLatin1(m.useTo));
            q.setParam(QStringLiteral("CANCEL"), text(m.cancel));
            q.execSql();
        }
        // The membership row for 0099990000 carries room 77001, which appears both in the summary
        // and in the room search.
        exec("INSERT INTO AA010MS (MEMBER_NO, SALEINLOT_CNT, COMMODITY_TYPE, BUYING_CODE, EXCLUSIVE_GUBUN, "
             "ACCOUNT_CODE, CONTRACT_TERM, ENTRY_CODE, BOND_CODE, EXCLUSIVE_ROOM_NO) "
             "VALUES ('0099990000', '02', '03', 'I', 'E', '02', '10', '02', '00', '77001')");
        // The season year is taken from 180 days ago, so the ticket falls in the current or
        // previous year depending on the time of year.
        db::Query ticket(db(), QStringLiteral("INSERT INTO KG220MS (SEASON_YEAR, MEMBER_NO, ISSUE_GUBUN, USE_YN) "
                                              "VALUES (:Y, :NO, '02', :USE)"));
        ticket.setParam(QStringLiteral("Y"), QString::number(today.addDays(-180).year()));
        ticket.setParam(QStringLiteral("NO"), QStringLiteral("6099990000"));
        ticket.setParam(QStringLiteral("USE"), QStringLiteral("Y"));
        ticket.execSql();
        // The query is reused, so the year bound above stays; only the member and the in-use flag
        // change, and the second ticket is marked not in use.
        ticket.setParam(QStringLiteral("NO"), QStringLiteral("6099990100"));
        ticket.setParam(QStringLiteral("USE"), QStringLiteral("N"));
        ticket.execSql();

        // Reservations of one guest name: hotel, hotel without member, too old, checked in; golf.
        hotel("9900001001", "R", "0099990000", "1001", 5, "N");
        // A cancelled reservation with no member, used for the member default values.
        hotel("9900001002", "C", nullptr, "1002", -30, "N");
        // Dated 120 days back, past the 100-day limit of the reservation search.
        hotel("9900001003", "R", "0099990000", "1001", -120, "N");
        // Checked in and tied to the second account.
        hotel("9900001004", "R", "0099990001", "1003", -1, "Y");
        // The golf reservation has status RC, course IC and time 0730, which the reservation info
        // later shows as "07:30, IC".
        db::Query golf(
            db(),
            QStringLiteral("INSERT INTO CA020MS (RSV_NO, STATUS_CODE, MEMBER_NO, GUEST_TYPE, COME_DATE, COME_TIME, "
                           "COURSE_CODE, GUEST_NAME, GUEST_TEL_NO, MOBILE_NO) VALUES ('9900002001', 'RC', "
                           "'6099990000', '090', :D, '0730', 'IC', '한손님', :TEL, :MOBILE)"));
        golf.setParam(QStringLiteral("D"), date(3));
        golf.setParam(QStringLiteral("TEL"), server::encipherPersonal(db(), QStringLiteral("02-555-0000")));
        golf.setParam(QStringLiteral("MOBILE"), server::encipherPersonal(db(), QStringLiteral("010-9999-0000")));
        golf.execSql();
    }

    static QVariant text(const char *s)
    {
        // A null pointer gives a null QVariant typed as QString, so the bound parameter is a typed
        // NULL; other text is read as UTF-8.
        return s ? QVariant(QString::fromUtf8(s)) : QVariant(QMetaType(QMetaType::QString));
    }
    QString date(int days) const { return today.addDays(days).toString(QStringLiteral("yyyyMMdd")); }

    // Each reservation has two nights, one DX room, guest type 201 and the place as UPJANG_CODE.
    // The checkout date is the check-in date plus 2 days.
    void hotel(const char *no, const char *status, const char *member, const char *place, int days, const char *inHouse)
    {
        db::Query q(
            db(),
            QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, ROOM_TYPE, "
                           "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, GUEST_ID_NO, MOBILE_NO, "
                           "CHECKIN_YN) VALUES (:NO, :ST, :MEMBER, '201', :PLACE, 'DX', :IN, 2, :OUT, 1, '한손님', "
                           ":ID, :MOBILE, :YN)"));
        q.setParam(QStringLiteral("NO"), QString::fromLatin1(no));
        q.setParam(QStringLiteral("ST"), QString::fromLatin1(status));
        q.setParam(QStringLiteral("MEMBER"), text(member));
        q.setParam(QStringLiteral("PLACE"), QString::fromLatin1(place));
        q.setParam(QStringLiteral("IN"), date(days));
        q.setParam(QStringLiteral("OUT"), date(days + 2));
        q.setParam(QStringLiteral("ID"), server::encipherPersonal(db(), QStringLiteral("900101-2345678")));
        q.setParam(QStringLiteral("MOBILE"), server::encipherPersonal(db(), QStringLiteral("010-2222-3333")));
        q.setParam(QStringLiteral("YN"), QString::fromLatin1(inHouse));
        q.execSql();
    }

    // A popup seeded as the lookup seeds it and shown: it searches at once when the text is not blank.
    std::unique_ptr<TfrmCAH006> open(int kind, const QString &search)
    {
        // Kind and search text are set before the popup is shown, because showing it runs the
        // search when the text is not blank.
        auto popup = std::make_unique<TfrmCAH006>();
        popup->Kind = kind;
        popup->wedMember->setText(search);
        // EXPECT rather than ASSERT, so the popup is still returned to the caller when showing
        // fails.
        EXPECT_TRUE(showActive(popup.get()));
        return popup;
    }

    // Gives one trimmed display text per grid row, so an empty grid gives an empty list.
    static QStringList column(const TfrmCAH006 &p, const char *field)
    {
        QStringList out;
        for (int r = 0; r < p.rgrGrid->rowCount(); ++r) {
            const int c = p.rgrGrid->columnIndex(QString::fromLatin1(field));
            out << p.rgrGrid->displayText(r, c).trimmed();
        }
        return out;
    }

    // Field names come back in visible order and in upper case, so the comparison does not depend
    // on case.
    static QStringList shownColumns(const TfrmCAH006 &p)
    {
        QStringList out;
        for (int c : p.rgrGrid->visibleColumnsInOrder())
            out << p.rgrGrid->column(c).fieldName.toUpper();
        return out;
    }

    QDate today;
    // Records every message the popup shows; the tests check it is empty when no prompt is
    // expected.
    ScriptedPrompter prompter;
};

TEST_P(CAH006Test, MemberSearchesByNumberAndByName)
{
    struct Case {
        QString search;
        QStringList numbers, groups;
    };
    const Case cases[] = {
        // A number prefix; the expired account and the second account do not match.
        {QStringLiteral("009999"), {"00-999900-00", "00-999900-01"}, {"정회원", "가족회원"}},
        // A name prefix: valid members, and season-ticket holders only with a ticket in use.
        {QStringLiteral("가나다"),
         {"00-999900-00", "00-999900-01", "60-999900-00"},
         {"정회원", "가족회원", "시즌권(주중시즌권)"}},
        {QStringLiteral("가나다바"), {}, {}},
        {QStringLiteral("가나'다"), {}, {}}, // the pattern is bound, not written into the statement
    };
    // Each case opens a fresh popup, so no grid or status text carries over between searches.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.search.toStdString());
        auto popup = open(TfrmCAH006::KindMember, c.search);
        EXPECT_EQ(column(*popup, "MEMBER_NO"), c.numbers);
        EXPECT_EQ(column(*popup, "MEMBER_CODE_NAME"), c.groups);
        // The status line stays empty when rows are found and shows the no-data text otherwise; an
        // empty result raises no prompt box.
        EXPECT_EQ(popup->statusMessage(), c.numbers.isEmpty() ? QStringLiteral("조회할 내용이 없습니다.") : QString());
        EXPECT_TRUE(prompter.shown.empty());
    }

    // The full number matches one member, whose fields are then checked one by one.
    auto popup = open(TfrmCAH006::KindMember, QStringLiteral("0099990000"));
    ASSERT_EQ(popup->rgrGrid->rowCount(), 1);
    const QStringList expected[] = {
        {"MEMBER_NAME", "가나다라"},
        {"SALEINLOT_CNT_NAME", "2차"},
        {"COMMODITY_TYPE_NAME", "골드"},
        {"APP_GUEST_TYPE", "100"},
        {"GUEST_ID_NO", "800101-1234567"},
        {"MAIN_MEMBER_NO", "00-999900-00"},
        {"ROOM_NO", "77001"},
        {"ADDRESS", "강원도 평창군 솔봉로 7"},
        {"GUEST_TEL_NO", "033-330-1000"},
        {"MOBILE_NO", "010-1234-5678"},
        {"DISPLAY_UPJANG", ""},
        {"PASSWORD_NO", "*"}, // only whether there is one: the password itself is never fetched
    };
    for (const QStringList &e : expected)
        EXPECT_EQ(column(*popup, e[0].toLatin1().constData()), QStringList{e[1]}) << e[0].toStdString();
    // Password, place, phone and mobile are loaded but not shown as columns.
    EXPECT_EQ(shownColumns(*popup),
              QStringList({"MEMBER_NO", "MEMBER_NAME", "MEMBER_CODE_NAME", "SALEINLOT_CNT_NAME", "COMMODITY_TYPE_NAME",
                           "APP_GUEST_TYPE", "GUEST_ID_NO", "MAIN_MEMBER_NO", "ROOM_NO", "ADDRESS", "CANCEL_DATE"}));
}

TEST_P(CAH006Test, ReservationSearchByNumberOrGuestName)
{
    // Eight digits list the stored "99" number at once; the reservation columns show.
    auto byNumber = open(TfrmCAH006::KindReservation, QStringLiteral("00001001"));
    // Eight digits are shown without the stored "99" prefix, so "00001001" finds 9900001001.
    EXPECT_EQ(column(*byNumber, "RSV_NO"), QStringList{"00001001"});
    EXPECT_EQ(shownColumns(*byNumber), QStringList({"RSV_NO", "GUEST_NAME", "RSV_INFO", "STATUS_CODE_NAME", "MEMBER_NO",
                                                    "MEMBER_NAME", "MEMBER_CODE_NAME", "COMMODITY_TYPE_NAME",
                                                    "APP_GUEST_TYPE", "GUEST_ID_NO", "MAIN_MEMBER_NO"}));
    // Short numbers are padded; a number older than 100 days is not listed.
    EXPECT_EQ(column(*open(TfrmCAH006::KindReservation, QStringLiteral("1004")), "RSV_NO"), QStringList{"00001004"});
    EXPECT_TRUE(column(*open(TfrmCAH006::KindReservation, QStringLiteral("1003")), "RSV_NO").isEmpty());

    auto byName = open(TfrmCAH006::KindReservation, QStringLiteral("한손"));
    // A name prefix lists the hotel and the golf rows in number order, and leaves out the one
    // older than 100 days.
    EXPECT_EQ(column(*byName, "RSV_NO"), QStringList({"00001001", "00001002", "00001004", "00002001"}));
    const auto yy = [this](int days) { return today.addDays(days).toString(QStringLiteral("yy/MM/dd")); };
    // Hotel info reads check-in date, nights, room type and room count; golf info reads date, time
    // and course.
    EXPECT_EQ(column(*byName, "RSV_INFO"), QStringList({yy(5) + ", 2, DX, 1", yy(-30) + ", 2, DX, 1",
                                                        yy(-1) + ", 2, DX, 1", yy(3) + ", 07:30, IC"}));
    EXPECT_EQ(column(*byName, "STATUS_CODE_NAME"), QStringList({"예약", "취소", "투숙", "취소"}));
    EXPECT_EQ(column(*byName, "DISPLAY_UPJANG"), QStringList({"1001", "1002", "1003", "2001"}));
    // A guest without a member gets the member defaults.
    EXPECT_EQ(column(*byName, "MEMBER_CODE"), QStringList({"01", "99", "02", "03"}));
    EXPECT_EQ(column(*byName, "CHARGE_GUBUN"), QStringList({"10", "99", "10", "10"}));
    EXPECT_EQ(column(*byName, "RATE_GUBUN"), QStringList({"00", "00", "00", "00"}));
    EXPECT_EQ(column(*byName, "COMMODITY_TYPE"), QStringList({"02", "XX", "02", "02"}));
    // This column holds the reservation's own guest type: 201 for hotel and 090 for golf.
    EXPECT_EQ(column(*byName, "APP_GUEST_TYPE"), QStringList({"201", "201", "201", "090"}));
    EXPECT_EQ(column(*byName, "GUEST_TYPE"), QStringList({"100", "", "100", "100"}));
    EXPECT_EQ(column(*byName, "MOBILE_NO"),
              QStringList({"010-2222-3333", "010-2222-3333", "010-2222-3333", "010-9999-0000"}));
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_P(CAH006Test, ExclusiveRoomSearch)
{
    // The seeded room 01201 belongs to account 00100100: its main and family member.
    for (const QString &room : {QStringLiteral("01201"), QStringLiteral("1201")}) {
        // "1201" is padded to "01201", so both inputs list the same main and family member.
        auto popup = open(TfrmCAH006::KindRoom, room);
        EXPECT_EQ(column(*popup, "MEMBER_NO"), QStringList({"00-100100-00", "00-100100-01"})) << room.toStdString();
        EXPECT_EQ(column(*popup, "ROOM_NO"), QStringList({"01201", "01201"}));
    }
    EXPECT_EQ(column(*open(TfrmCAH006::KindRoom, QStringLiteral("77001")), "MEMBER_NO"),
              QStringList({"00-999900-00", "00-999900-01"}));

    // A room number with a letter is refused with an error, and no query is opened.
    auto wrong = open(TfrmCAH006::KindRoom, QStringLiteral("12A"));
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{"조회 할 내용을(를) 정확히 입력하십시오."});
    EXPECT_FALSE(wrong->cdsQuery->isActive());
    EXPECT_EQ(wrong->rgrGrid->rowCount(), 0);
}

TEST_P(CAH006Test, BlankSearchIsRefusedAndEmptiesTheSummary)
{
    // A successful search first fills the summary, so the test can see it being cleared.
    auto popup = open(TfrmCAH006::KindMember, QStringLiteral("0099990000"));
    ASSERT_FALSE(popup->wlbTemp1->text().isEmpty());
    popup->wedMember->setText(QStringLiteral("   "));
    // F3 with only spaces is refused. The summary labels are emptied, focus goes back to the edit
    // box and the footer is hidden.
    press(popup.get(), Qt::Key_F3);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{"조회 할 내용을(를) 정확히 입력하십시오."});
    EXPECT_EQ(popup->wlbTemp1->text(), QString());
    EXPECT_EQ(popup->wlbTemp2->text(), QString());
    EXPECT_TRUE(popup->wedMember->hasFocus());
    EXPECT_FALSE(popup->rgrGrid->isFooterVisible());
}

TEST_P(CAH006Test, SummaryFollowsTheCurrentRow)
{
    auto popup = open(TfrmCAH006::KindMember, QStringLiteral("가나다"));
    ASSERT_EQ(popup->rgrGrid->rowCount(), 3);
    struct Case {
        int row;
        QString info, contact;
    };
    // Cases go to rows 0, 2 and 1, so each step moves to another row and the labels must follow.
    const Case cases[] = {
        {0, QStringLiteral("2차, 로얄, 분납, 전용, 법인, 10년, 양도, 없음, 77001"),
         QStringLiteral("033-330-1000  강원도 평창군 솔봉로 7")},
        {2, QStringLiteral(", , 일시불, 일반"), // no membership: the defaults, trailing separators cut
         QStringLiteral("033-330-1000  강원도 평창군 솔봉로 7")},
        {1, QStringLiteral("2차, 로얄, 분납, 전용, 법인, 10년, 양도, 없음, 77001"), // the main member's membership
         QStringLiteral("033-330-1000  강원도 평창군 솔봉로 7")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        popup->rgrGrid->setFocus();
        popup->rgrGrid->setCurrentRow(c.row);
        EXPECT_EQ(popup->cdsQuery->currentRow(), c.row);
        EXPECT_EQ(popup->wlbTemp1->text(), c.info);
        EXPECT_EQ(popup->wlbTemp2->text(), c.contact);
    }

    // Reservation rows without a member show no summary.
    auto rsv = open(TfrmCAH006::KindReservation, QStringLiteral("00001002"));
    ASSERT_EQ(rsv->rgrGrid->rowCount(), 1);
    EXPECT_EQ(rsv->wlbTemp1->text(), QString());
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_P(CAH006Test, FailedSummaryShowsItsOwnErrorAndTheGridStaysUsable)
{
    auto popup = open(TfrmCAH006::KindMember, QStringLiteral("가나다"));
    ASSERT_EQ(popup->rgrGrid->rowCount(), 3);
    // Dropping the view makes the summary's code lookup fail on the next row change.
    db().exec(QStringLiteral("DROP VIEW CA004VE"));
    popup->rgrGrid->setCurrentRow(1);
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(prompter.last().startsWith(QStringLiteral("공통코드를 읽지 못했습니다.\r\r에러내용:\r")));
    EXPECT_EQ(popup->wlbTemp1->text(), QString());
    // After the failed summary the grid still moves, and the dataset follows.
    popup->rgrGrid->setCurrentRow(0);
    EXPECT_EQ(popup->cdsQuery->currentRow(), 0);
}

TEST_P(CAH006Test, CellColours)
{
    auto popup = open(TfrmCAH006::KindReservation, QStringLiteral("한손"));
    ASSERT_EQ(popup->rgrGrid->rowCount(), 4);
    const QColor hotel(0x85, 0xA0, 0xE3), golf(0x92, 0xDF, 0x7B), other(0xFC, 0xFC, 0x5F), warn(0xFF, 0xD2, 0x53);
    struct Case {
        int row, col;
        QColor colour;
    };
    // Column 0 is coloured by place, column 4 by status C or RC, and column 22 when the member has
    // a cancel date; column 1 keeps no colour.
    const Case cases[] = {
        {0, 0, hotel},     {1, 0, other}, {2, 0, other}, {3, 0, golf}, // by place
        {0, 4, QColor()},  {1, 4, warn},  {3, 4, warn},                // "C" and "RC" status
        {0, 22, QColor()}, {2, 22, warn},                              // the family member has a cancel date
        {0, 1, QColor()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(popup->rgrGridDrawCell(c.row, c.col), c.colour) << c.row << "," << c.col;
}

TEST_P(CAH006Test, SixDigitsExpandWhenLeavingTheEditAndEnterSearches)
{
    // With blank text no search runs, and focus waits in the edit box.
    auto popup = open(TfrmCAH006::KindMember, QString());
    EXPECT_EQ(popup->rgrGrid->rowCount(), 0);
    EXPECT_TRUE(popup->wedMember->hasFocus());
    popup->wedMember->setText(QStringLiteral("999900"));
    // Six digits on Return grow to ten with "00" on each side, so "999900" becomes "0099990000",
    // and Return then searches.
    QTest::keyClick(popup->wedMember, Qt::Key_Return);
    EXPECT_EQ(popup->wedMember->text(), QStringLiteral("0099990000"));
    EXPECT_EQ(column(*popup, "MEMBER_NO"), QStringList{"00-999900-00"});

    // Other kinds keep the text as typed.
    popup->wcbSearch->setCode(QStringLiteral("1"));
    EXPECT_FALSE(popup->cdsQuery->isActive()); // a new kind closes the result
    popup->wedMember->setFocus();
    popup->wedMember->setText(QStringLiteral("001001"));
    popup->rgrGrid->setFocus();
    EXPECT_EQ(popup->wedMember->text(), QStringLiteral("001001"));
}

TEST_P(CAH006Test, ConfirmAndCancelThroughTheModalSeam)
{
    struct Case {
        const char *what;
        int kind;
        QString search;
        std::function<void(TfrmCAH006 &)> act;
        QStringList fields; // RsvNo, GuestName, MemberNo, MemberName, MainMemberNo, CapMemberNo, CancelDate,
                            // PasswordNo, DisplayUpjang
        int kindAfter;
        int result;
    };
    const Case cases[] = {
        {"Enter on the second member",
         TfrmCAH006::KindMember,
         QStringLiteral("가나다"),
         [](TfrmCAH006 &p) {
             p.rgrGrid->setCurrentRow(1);
             QTest::keyClick(p.rgrGrid, Qt::Key_Return);
         },
         {"", "", "0099990001", "가나다마", "0099990000", "0099990000", "20240115", "", ""},
         TfrmCAH006::KindMember,
         QDialog::Rejected},
        {"F10 on a golf reservation",
         TfrmCAH006::KindReservation,
         QStringLiteral("한손"),
         [](TfrmCAH006 &p) {
             p.rgrGrid->setCurrentRow(3);
             press(&p, Qt::Key_F10);
         },
         {"9900002001", "한손님", "6099990000", "가나다사", "6099990000", "6099990000", "", "", "2001"},
         TfrmCAH006::KindReservation,
         QDialog::Rejected},
        {"cancel",
         TfrmCAH006::KindMember,
         QStringLiteral("가나다"),
         [](TfrmCAH006 &p) { press(&p, Qt::Key_F12); },
         {"", "", "", "", "", "", "", "", ""},
         TfrmCAH006::KindMember,
         QDialog::Rejected},
        {"OK on an empty grid",
         TfrmCAH006::KindRoom,
         QStringLiteral("99999"),
         [](TfrmCAH006 &p) { p.bbtOK->click(); },
         {"", "", "", "", "", "", "", "", ""},
         TfrmCAH006::KindRoom,
         QDialog::Accepted},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // onModal stands in for the modal loop: it drives the popup and returns its result as the
        // dialog result. Capturing c by reference holds because ExecModal runs within the same
        // loop pass.
        prompter.onModal = [&c](QDialog &dialog) {
            auto &popup = dynamic_cast<TfrmCAH006 &>(dialog);
            EXPECT_TRUE(showActive(&popup));
            c.act(popup);
            EXPECT_FALSE(popup.isVisible());
            return popup.result();
        };
        TfrmCAH006 popup;
        popup.Kind = c.kind;
        // GuestClass 2 must leave the second class radio button checked after the run.
        popup.GuestClass = 2;
        popup.wedMember->setText(c.search);
        // Only OK on an empty grid gives Accepted; the other cases give Rejected.
        EXPECT_EQ(ExecModal(popup), c.result);
        EXPECT_TRUE(popup.rbt_gubun2->isChecked());
        EXPECT_EQ(QStringList({popup.RsvNo, popup.GuestName, popup.MemberNo, popup.MemberName, popup.MainMemberNo,
                               popup.CapMemberNo, popup.CancelDate, popup.PasswordNo, popup.DisplayUpjang}),
                  c.fields);
        EXPECT_EQ(popup.Kind, c.kindAfter);
    }
    EXPECT_TRUE(prompter.shown.empty());
}

NUVE_DB_TEST(CAH006Test);

} // namespace
