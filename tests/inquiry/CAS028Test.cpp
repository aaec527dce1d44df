/*
 * Tests the played-rounds screen CAS028 and the slot-change list CAS040 against the golf fixture
 * extended with round records. RoundTest's SetUp adds a member, six HA010MS round rows for
 * tomorrow, and a last editor and change time on tomorrow's slots. open() shows a screen with both
 * dates set to tomorrow. Tests then search with F3 and read the grid, or print with F11 through
 * printedText and read the page text.
 */
#include "inquiry/CAS028.h"
#include "inquiry/CAS040.h"
#include "platform/widgets/Edits.h"
#include "tests/inquiry/GolfFixture.h"
#include "tests/support/PdfText.h"

#include <QRegularExpression>

#include <memory>

namespace
{

// Tomorrow's slots of the golf fixture, played: five players on IC 07:30
// (the first a member, checked out), one on OC 08:00, none on IC 07:30 of
// part 2. The slots carry their last change; one by a user that is gone.
class RoundTest : public GolfListTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first, so the fixture's slots exist before the stamp update below
        // changes them.
        GolfListTest::SetUp();
        db().exec(QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO) VALUES "
                                 "('1234567800', '회원골퍼', '1234567800')"));
        // Seats 1 to 5 on IC 07:30 get lockers 101 to 105. Only seat 1 carries the member number
        // and a checkout time of 1015.
        for (int seq = 1; seq <= 5; ++seq)
            addRound(QStringLiteral("10%1").arg(seq), seq, QStringLiteral("IC"), QStringLiteral("0730"),
                     seq == 1 ? QStringLiteral("1234567800") : QString(), QStringLiteral("동반%1").arg(seq),
                     seq == 1 ? QStringLiteral("1015") : QString());
        addRound(QStringLiteral("201"), 1, QStringLiteral("OC"), QStringLiteral("0800"), QString(),
                 QStringLiteral("오씨"), QString());
        // OC slots get editor X9999 and the rest R1001, all with the same change time. The update
        // is limited to tomorrow's date through :D.
        db::Query stamps(db(), QStringLiteral("UPDATE CX032MS SET U_EMP_NO = CASE WHEN COURSE_CODE = 'OC' THEN 'X9999' "
                                              "ELSE 'R1001' END, U_DATE = '2026-12-10 08:15:00' WHERE USE_DATE = :D"));
        stamps.setParam(QStringLiteral("D"), daysFromToday(1));
        stamps.execSql();
    }
    // Inserts one round row tied to reservation 9900000011 with a fixed 185000 fee. An empty
    // member or checkout is bound as a null QVariant, so the column gets NULL rather than an empty
    // string.
    void addRound(const QString &locker, int seq, const QString &course, const QString &time, const QString &member,
                  const QString &name, const QString &checkout)
    {
        db::Query q(db(), QStringLiteral("INSERT INTO HA010MS (SALE_DATE, LOCKER_NO, LOCKER_SEQ, MEMBER_NO, COME_NAME, "
                                         "RSV_NO, COME_TIME, COME_COURSE, COME_SEQ, CHARGE_GUBUN, RATE_GUBUN, "
                                         "ROUND_GUBUN, GREEN_FEE, CHECKOUT_TIME, U_EMP_NO, U_DATE) VALUES (:D, :L, "
                                         "'01', :M, :N, '9900000011', :T, :C, :S, 'G1', '01', '18', 185000, :CO, "
                                         "'R1001', '2026-12-10 07:01:00')"));
        q.setParam(QStringLiteral("D"), daysFromToday(1));
        q.setParam(QStringLiteral("L"), locker);
        q.setParam(QStringLiteral("M"), member.isEmpty() ? QVariant() : QVariant(member));
        q.setParam(QStringLiteral("N"), name);
        q.setParam(QStringLiteral("T"), time);
        q.setParam(QStringLiteral("C"), course);
        q.setParam(QStringLiteral("S"), seq);
        q.setParam(QStringLiteral("CO"), checkout.isEmpty() ? QVariant() : QVariant(checkout));
        q.execSql();
    }
    // Opens a screen of any type shown at 1000x600 and fills both dates with tomorrow before
    // returning it.
    template <class Screen> std::unique_ptr<Screen> open()
    {
        auto screen = std::make_unique<Screen>();
        screen->resize(1000, 600);
        EXPECT_TRUE(showActive(screen.get()));
        screen->wmeFrom->setText(daysFromToday(1));
        screen->wmeTo->setText(daysFromToday(1));
        return screen;
    }
};

TEST_P(RoundTest, ListsRoundRecordsAndFiltersByCheckOutAndCourse)
{
    auto screen = open<TfrmCAS028>();
    press(screen.get(), Qt::Key_F3);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // All six rounds are listed. The fee displays with a thousands separator, and locker 101 with
    // sequence 01 reads 10101.
    ASSERT_EQ(screen->rgrGrid->rowCount(), 6);
    EXPECT_TRUE(columnOf(screen->rgrGrid, QStringLiteral("MEMBER_NAME")).contains(QStringLiteral("회원골퍼")));
    const int fee = screen->rgrGrid->columnIndex(QStringLiteral("USE_AMT"));
    EXPECT_EQ(screen->rgrGrid->model()->index(0, fee).data(Qt::DisplayRole).toString(), QStringLiteral("185,000"));
    EXPECT_TRUE(columnOf(screen->rgrGrid, QStringLiteral("LOCKER")).contains(QStringLiteral("10101")));

    struct Case {
        QString checkOut, course;
        QStringList names;
    };
    // Checkout Y keeps only seat 1, the one with a checkout time. N with a course keeps that
    // course's rows without a checkout, and every CHECKOUT_YN shown must equal the chosen mark.
    const QList<Case> cases{
        {QStringLiteral("Y"), QString(), {QStringLiteral("동반1")}},
        {QStringLiteral("N"), QStringLiteral("OC"), {QStringLiteral("오씨")}},
        {QStringLiteral("N"),
         QStringLiteral("IC"),
         {QStringLiteral("동반2"), QStringLiteral("동반3"), QStringLiteral("동반4"), QStringLiteral("동반5")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.checkOut.toStdString() + c.course.toStdString());
        screen->wcbCheckOut->setCode(c.checkOut);
        screen->wcbCourse->setCode(c.course);
        press(screen.get(), Qt::Key_F3);
        EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("COME_NAME")), c.names);
        for (const QString &mark : columnOf(screen->rgrGrid, QStringLiteral("CHECKOUT_YN")))
            EXPECT_EQ(mark, c.checkOut);
    }
}

TEST_P(RoundTest, SearchChecksRefuseInOrder)
{
    auto screen = open<TfrmCAS028>();
    struct Case {
        QString from, to, rsvNo, message;
        const char *focused;
    };
    const QString day = daysFromToday(1);
    // The cases are month 13, a four-digit end date, a start after the end, and a reservation
    // number containing letters. Each one must focus the field at fault.
    const QList<Case> cases{
        {QStringLiteral("20261301"), day, QString(), QStringLiteral("시작일자을(를) 정확히 입력하십시오."), "wmeFrom"},
        {day, QStringLiteral("2026"), QString(), QStringLiteral("종료일자을(를) 정확히 입력하십시오."), "wmeTo"},
        {daysFromToday(2), day, QString(), QStringLiteral("일자 기간을 정확히 입력하십시오."), "wmeFrom"},
        {day, day, QStringLiteral("12AB"), QStringLiteral("예약번호을(를) 정확히 입력하십시오."), "wedRsvNo"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        prompter.clear();
        screen->wmeFrom->setText(c.from);
        screen->wmeTo->setText(c.to);
        screen->wedRsvNo->setText(c.rsvNo);
        press(screen.get(), Qt::Key_F3);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{c.message});
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focused));
    }
    prompter.clear();
    screen->wedRsvNo->setText(QStringLiteral("11")); // as digits it is found in its stored form
    press(screen.get(), Qt::Key_F3);
    // All six rounds share reservation 9900000011, so a match returns every row.
    EXPECT_EQ(screen->rgrGrid->rowCount(), 6);
}

TEST_P(RoundTest, ThePlayedTeeSheetPrintsTheFirstFourPlayersOfASlot)
{
    // Adds an unplayed OC slot in part 2 at 09:00, so the slot count is larger than the played
    // count.
    db::Query idle(db(), QStringLiteral("INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE) "
                                        "VALUES (:D, 'OC', '2', '0900', 'RR')"));
    idle.setParam(QStringLiteral("D"), daysFromToday(1));
    idle.execSql();
    auto screen = open<TfrmCAS028>();
    screen->wcbCourse->setCode(QStringLiteral("OC")); // the print ignores the screen's filters
    const QString page = printedText([&](const QString &path) {
        screen->PdfPath = path;
        press(screen.get(), Qt::Key_F11);
    });
    // Only the first four players of each slot print, so 동반5 is left out, and seat 1 appears under
    // the member name 회원골퍼.
    EXPECT_TRUE(page.contains(QStringLiteral("라운딩 결과 리스트"))) << page.toStdString();
    for (const char *name : {"회원골퍼", "동반2", "동반3", "동반4", "오씨"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(name))) << name;
    EXPECT_FALSE(page.contains(QStringLiteral("동반5")));
    EXPECT_FALSE(page.contains(QStringLiteral("동반1"))); // a member prints under the member's name
    // The IC 07:30 player line and the OC 08:00 one are on separate lines.
    const QStringList lines = page.split(u'\n');
    const auto lineOf = [&](const QString &text) {
        for (const QString &l : lines)
            if (l.contains(text)) return l;
        return QString();
    };
    EXPECT_TRUE(lineOf(QStringLiteral("회원골퍼")).contains(QStringLiteral("07:30")));
    EXPECT_FALSE(lineOf(QStringLiteral("회원골퍼")).contains(QStringLiteral("오씨")));
    // Four slots, two played.
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("총\\s*:\\s+4\\s+내장\\s*:\\s+2"))))
        << page.toStdString();
}

TEST_P(RoundTest, TheSlotListShowsOrderedSlotsWithTheirLastChange)
{
    // Adds an OC 07:00 slot changed by R1001 at 2026-12-11 09:00, so it sorts ahead of the IC
    // 07:30 slot.
    db::Query early(db(), QStringLiteral("INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE, "
                                         "U_EMP_NO, U_DATE) VALUES (:D, 'OC', '1', '0700', 'RR', 'R1001', "
                                         "'2026-12-11 09:00:00')"));
    early.setParam(QStringLiteral("D"), daysFromToday(1));
    early.execSql();
    auto screen = open<TfrmCAS040>();
    // CAS040 hides the reservation number edit and the print button.
    EXPECT_FALSE(screen->wedRsvNo->isVisible());
    EXPECT_FALSE(screen->bbtPrint->isVisible());
    press(screen.get(), Qt::Key_F3);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // The OC slot's last editor has no user row: not listed. Date, time, course order.
    ASSERT_EQ(screen->rgrGrid->rowCount(), 3);
    const auto cell = [&](int row, const char *field) {
        return screen->rgrGrid->text(row, screen->rgrGrid->columnIndex(QString::fromLatin1(field)));
    };
    EXPECT_EQ(cell(0, "COURSE_CODE"), QStringLiteral("OC"));
    EXPECT_EQ(cell(0, "REMARKS"), QStringLiteral("12/11 09:00 한예림"));
    EXPECT_EQ(cell(1, "COURSE_CODE"), QStringLiteral("IC"));
    EXPECT_EQ(cell(2, "REMARKS"), QStringLiteral("12/10 08:15 한예림"));
    EXPECT_EQ(cell(1, "STATUS_CODE"), QStringLiteral("RR"));
}

NUVE_DB_TEST(RoundTest);

} // namespace
