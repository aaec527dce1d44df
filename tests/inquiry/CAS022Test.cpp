/*
 * Tests the golf confirmation texts and the tee-sheet print of the CAS022 screen against the
 * seeded golf fixture. One plain test calls the message builder directly. The fixture opens the
 * screen, searches tomorrow's bookings with F3 and requires two rows before each test runs. Tests
 * then tick grid rows, press the LMS button and read back what was queued through logged(), or
 * print to a temporary PDF and read it with pdftotext. The fixture tests are parameterized with
 * TEST_P and registered by NUVE_DB_TEST at the end.
 */
#include "inquiry/CAS022.h"
#include "notices/GolfNotice.h"
#include "platform/widgets/Edits.h"
#include "tests/inquiry/GolfFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScreenFixture.h"

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace
{

// Each case uses date 20260715 and time 0730, which print as 07월15일 07시30분. Short names keep their
// spaces. The two long names lose their spaces and are cut: "John Smith Jr" becomes JohnSmithJ,
// ten ASCII bytes, and the six-syllable Korean name keeps only its first five syllables.
TEST(GolfNoticeText, NameDateAndTimeAndLongNamesCutToTenBytes)
{
    struct Case {
        QString name, expected;
    };
    const QList<Case> cases{
        {QStringLiteral("홍길동"), QStringLiteral("홍길동님 07월15일 07시30분 골프예약 확정[NuveKorvelCC]")},
        {QStringLiteral("홍 길 동"), QStringLiteral("홍 길 동님 07월15일 07시30분 골프예약 확정[NuveKorvelCC]")},
        {QStringLiteral("김 수 한 무 거 북"),
         QStringLiteral("김수한무거님 07월15일 07시30분 골프예약 확정[NuveKorvelCC]")},
        {QStringLiteral("John Smith Jr"), QStringLiteral("JohnSmithJ님 07월15일 07시30분 골프예약 확정[NuveKorvelCC]")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(notices::golfArrivalText(c.name, QStringLiteral("20260715"), QStringLiteral("0730")), c.expected);
}

class CAS022Test : public OneScreenTest<GolfListTest, TfrmCAS022>
{
protected:
    // The base SetUp is wrapped in ASSERT_NO_FATAL_FAILURE, so a failed base setup stops here
    // instead of reaching a screen that is not there. Both ends of the range are set to tomorrow
    // and F3 runs the search, so every test starts from exactly two listed bookings.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE((OneScreenTest<GolfListTest, TfrmCAS022>::SetUp()));
        screen->wmeFrom->setText(daysFromToday(1));
        screen->wmeTo->setText(daysFromToday(1));
        press(screen, Qt::Key_F3);
        ASSERT_EQ(screen->rgrGrid->rowCount(), 2);
    }
    // Finds a booking's grid row by the guest name in column 4 and returns -1 when no row matches.
    // Tests look rows up by name so they do not depend on row order.
    int rowOf(const QString &guest) const
    {
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r)
            if (screen->rgrGrid->text(r, 4) == guest) return r;
        return -1;
    }
    // Returns every queued text as phone|message|APP_ETC1, read directly from the log table over
    // the database link. This lets tests compare what was actually queued rather than what the
    // screen shows.
    QStringList logged()
    {
        QStringList out;
        db::Query q(db(), QStringLiteral("SELECT DEST_NO, MSG_CONTENTS, APP_ETC1 FROM SMSQ_SEND_LOG@LMS"));
        for (q.open(); !q.eof(); q.next())
            out << q.asString(QStringLiteral("DEST_NO")) + u'|' + q.asString(QStringLiteral("MSG_CONTENTS")) + u'|' +
                       q.asString(QStringLiteral("APP_ETC1"));
        return out;
    }
};

// Only the ticked row is sent. The expected message takes the month and day from tomorrow's
// yyyymmdd string, so a day of 20260716 gives 07월16일. D0001 is the expected APP_ETC1 value.
TEST_P(CAS022Test, TickedGuestsGetTheirConfirmation)
{
    EXPECT_EQ(screen->rgrGrid->text(0, 0), QStringLiteral("N")) << "rows come back unticked";
    screen->rgrGrid->setValue(rowOf(QStringLiteral("박골프")), 0, QStringLiteral("Y"));
    screen->bbtLms->click();
    const QString day = daysFromToday(1);
    EXPECT_EQ(logged(),
              QStringList{QStringLiteral("01012345678|박골프님 %1월%2일 07시30분 골프예약 확정[NuveKorvelCC]|D0001")
                              .arg(day.mid(4, 2), day.mid(6, 2))});
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("문자 전송이 완료되었습니다")});
}

// Each text is linked to its booking: the stored reservation number, and
// the guest the procedure finds through it.
TEST_P(CAS022Test, EachLmsCarriesItsReservationNumber)
{
    screen->rgrGrid->setValue(rowOf(QStringLiteral("박골프")), 0, QStringLiteral("Y"));
    screen->bbtLms->click();
    // The reservation number is read from CA020MS by guest name and must be ten characters long
    // before the logged APP_ETC3|APP_ETC2 pair is compared with it.
    const QString rsvNo = testDb().scalar(QStringLiteral("SELECT RSV_NO FROM CA020MS WHERE GUEST_NAME = '박골프'"));
    ASSERT_EQ(rsvNo.size(), 10);
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT APP_ETC3 || '|' || APP_ETC2 FROM SMSQ_SEND_LOG@LMS")),
              rsvNo + QStringLiteral("|박골프"));
}

// Select-all ticks every row, including the guest without a mobile number. The run must then show
// the error alone, with no success message, no queued text and no transaction left open.
TEST_P(CAS022Test, ARowWithoutMobileStopsTheRunAndNothingIsQueued)
{
    screen->chkAll->click();
    EXPECT_EQ(screen->rgrGrid->text(rowOf(QStringLiteral("막차")), 0), QStringLiteral("Y"));
    screen->bbtLms->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QStringLiteral("성명과 전화번호를 확인해주세요")});
    EXPECT_TRUE(prompter.texts(QStringLiteral("info")).isEmpty());
    EXPECT_TRUE(logged().isEmpty());
    EXPECT_FALSE(db().inTransaction());
}

TEST_P(CAS022Test, TheArrivalBoxFiltersByTheStatusMark)
{
    // After status RU is marked P in ZX010MS and F8 is pressed, choosing P in the arrival box must
    // narrow the search to the single RU booking.
    db().exec(QStringLiteral("UPDATE ZX010MS SET ITEM8 = 'P' WHERE HEAD = 'C0103' AND DETAIL = 'RU'"));
    press(screen, Qt::Key_F8);
    screen->wcbArrival->setCode(QStringLiteral("P"));
    press(screen, Qt::Key_F3);
    ASSERT_EQ(screen->rgrGrid->rowCount(), 1);
    EXPECT_EQ(screen->rgrGrid->text(0, 4), QStringLiteral("막차"));
}

// Adds an OC slot and booking at the same 07:30 time as the existing IC booking and sets an IC
// course filter. The test then prints to a PDF in a temporary directory and reads it back with
// pdftotext -layout, so each printed row stays on one text line.
TEST_P(CAS022Test, TheTeeSheetPairsEqualTeeTimesOnOneLineWhateverTheFilters)
{
    // An "OC" slot at the "IC" time, reserved.
    db().exec(
        QStringLiteral("INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE) VALUES ('%1', "
                       "'OC', '1', '0730', 'RR')")
            .arg(daysFromToday(1)));
    addRsv(QStringLiteral("9900000015"), QStringLiteral("RR"), QStringLiteral("0730"), QStringLiteral("OC"),
           QStringLiteral("짝꿍"), FormatDate8(daysFromToday(0)) + QStringLiteral(" 09:00:00"));
    screen->wcbCourse->setCode(QStringLiteral("IC")); // ignored by the print
    QTemporaryDir dir;
    screen->PdfPath = dir.filePath(QStringLiteral("cap022.pdf"));
    screen->bbtPrintClick();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), screen->PdfPath, QStringLiteral("-")});
    ASSERT_TRUE(runsToEnd(text));
    const QStringList lines = QString::fromUtf8(text.readAllStandardOutput()).split(u'\n');
    // Returns the first line that contains the text, or an empty string. A missing entry therefore
    // fails the isEmpty checks instead of indexing past the end.
    const auto lineWith = [&lines](const QString &needle) {
        for (const QString &line : lines)
            if (line.contains(needle)) return line;
        return QString();
    };
    ASSERT_FALSE(lineWith(QStringLiteral("골프 예약자 리스트")).isEmpty()) << lines.join(u'\n').toStdString();
    const QString paired = lineWith(QStringLiteral("짝꿍"));
    EXPECT_TRUE(paired.contains(QStringLiteral("박골프"))) << paired.toStdString();
    EXPECT_TRUE(paired.contains(QStringLiteral("07:30")));
    EXPECT_TRUE(paired.contains(QStringLiteral("1부")));
    const QString alone = lineWith(QStringLiteral("막차"));
    EXPECT_FALSE(alone.contains(QStringLiteral("박골프"))) << alone.toStdString();
    EXPECT_FALSE(alone.contains(QStringLiteral("1부"))) << "the part number is on the part's first line only";
    EXPECT_FALSE(lineWith(QStringLiteral("2부")).isEmpty());
    EXPECT_TRUE(lineWith(QStringLiteral("취소객")).isEmpty()) << "a cancelled reservation leaves its slot empty";
    // Four slots that day, three taken; part 1 holds one "IC" slot and two "OC", all taken, part 2 one open
    // "IC".
    const auto counted = [](const QString &line) {
        QStringList out;
        for (const auto &m : QRegularExpression(QStringLiteral("(총|예약)\\s*:\\s*(\\d+)")).globalMatch(line))
            out << m.captured(2);
        return out.join(u' ');
    };
    // The day's heading line is found by tomorrow's weekday name.
    EXPECT_EQ(counted(lineWith(GetWeekdayName(daysFromToday(1)))), QStringLiteral("4 3"));
    QStringList footers;
    // The remaining lines containing 총 are the part footers, each giving a total and a reserved
    // count per course. Part 1 reads 1 1 2 2 and part 2, with its single open IC slot, reads 1 0 0
    // 0.
    for (const QString &line : lines)
        if (line.contains(u'총') && !line.contains(GetWeekdayName(daysFromToday(1)))) footers << counted(line);
    EXPECT_EQ(footers, QStringList({QStringLiteral("1 1 2 2"), QStringLiteral("1 0 0 0")}))
        << lines.join(u'\n').toStdString();
}

NUVE_DB_TEST(CAS022Test);

} // namespace
