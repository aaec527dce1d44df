/*
 * Tests the golf reservation history screen. seedBeforeScreen writes CA020MH change rows, and each
 * later test searches or drives the fields. Each change is listed as its own row, numbered by its
 * key sequence; the header row with key sequence 0 and a change outside the period stay out. The
 * tests check the reservation-number field, the way the period fields copy or keep dates as focus
 * moves, the date checks and print condition shared with the reservation list, and that the
 * PR_CAI020_01 save and PR_CAI020_10 event conversion each record versions.
 */
#include "inquiry/CAS021.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "tests/inquiry/GolfFixture.h"
#include "tests/support/PdfText.h"
#include "tests/support/ScreenFixture.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

namespace
{

// Three changes of one reservation, one of another outside the period, and
// a header row (KEY_SEQ 0) that is never listed.
class CAS021Test : public OneScreenTest<GolfListTest, TfrmCAS021>
{
protected:
    void seedBeforeScreen() override
    {
        // Reservation 11 has a header row, two changes tomorrow and a cancellation in two days.
        // Reservation 12's one change is sixty days out, beyond the default period.
        addChange(QStringLiteral("9900000011"), 0, QStringLiteral("RR"), daysFromToday(1));
        addChange(QStringLiteral("9900000011"), 1, QStringLiteral("RR"), daysFromToday(1));
        addChange(QStringLiteral("9900000011"), 2, QStringLiteral("RU"), daysFromToday(1));
        addChange(QStringLiteral("9900000011"), 3, QStringLiteral("RC"), daysFromToday(2));
        addChange(QStringLiteral("9900000012"), 1, QStringLiteral("RR"), daysFromToday(60));
    }
    void addChange(const QString &rsvNo, int keySeq, const QString &status, const QString &day)
    {
        // Every change shares member, 07:30 on course IC, names, way, CRLF remarks and a fixed
        // update stamp; only number, sequence, status and day vary.
        db::Query q(db(), QStringLiteral("INSERT INTO CA020MH (RSV_NO, KEY_SEQ, STATUS_CODE, MEMBER_NO, CHARGE_GUBUN, "
                                         "COME_DATE, COME_TIME, COURSE_CODE, GUEST_NAME, ACCEPT_NAME, ACCEPT_TEL_NO, "
                                         "RSV_WAY, REMARKS, U_EMP_NO, U_DATE) VALUES (:R, :K, :S, '1234567800', 'G1', "
                                         ":D, '0730', 'IC', '박골프', '최신청', '010-9999-0000', '01', :REM, 'R1001', "
                                         "'2026-12-01 09:05:00')"));
        q.setParam(QStringLiteral("R"), rsvNo);
        q.setParam(QStringLiteral("K"), keySeq);
        q.setParam(QStringLiteral("S"), status);
        q.setParam(QStringLiteral("D"), day);
        q.setParam(QStringLiteral("REM"), QStringLiteral("변경\r\n요청"));
        q.execSql();
    }
};

TEST_P(CAS021Test, ListsEveryChangeAsItsOwnRow)
{
    search();
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // The key sequence is appended to the short number, and sequence 0 never shows.
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("RSV_NO")),
              (QStringList{QStringLiteral("00000011-1"), QStringLiteral("00000011-2"), QStringLiteral("00000011-3")}));
    const int row = screen->rgrGrid->rowCount() - 1;
    // The stay summary ends with the time as hh:mm and the course code.
    EXPECT_TRUE(screen->rgrGrid->text(row, screen->rgrGrid->columnIndex(QStringLiteral("RSV_INFO")))
                    .endsWith(QStringLiteral(" 07:30,IC")));
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("U_DATE")).first(), QStringLiteral("12/01 09:05 한예림"));
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("REMARKS")).first(), QStringLiteral("변경 요청"));
    // This screen hides the course filter.
    EXPECT_FALSE(screen->wcbCourse->isVisible());
}

TEST_P(CAS021Test, TheNumberTypedWithItsPrefixIsShownShortAndFilters)
{
    screen->wmeFrom->setText(daysFromToday(0));
    // The period is widened to ninety days so that reservation 12's change falls inside it.
    screen->wmeTo->setText(daysFromToday(90));
    screen->wedRsvNo->setFocus();
    screen->wedRsvNo->setText(QStringLiteral("9900000012"));
    screen->wmeFrom->setFocus(); // leaving the field shows the eight digits
    // On leaving the field, the ten-digit number is cut to the last eight digits, and that short
    // form still filters.
    EXPECT_EQ(screen->wedRsvNo->text(), QStringLiteral("00000012"));
    search();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 1);
    EXPECT_EQ(screen->rgrGrid->text(0, 0), QStringLiteral("00000012-1"));
}

// The clerk widens the period, is back in its start and clicks into 예약번호:
// the end stays, and the change two months ahead is found.
TEST_P(CAS021Test, ClickingFromTheStartIntoTheNumberKeepsTheEnd)
{
    screen->wmeTo->setFocus();
    screen->wmeTo->clear();
    QTest::keyClicks(screen->wmeTo, daysFromToday(90));
    screen->wmeFrom->setFocus();
    // A real mouse click is used here, because the path from the start field to another field must
    // leave the end date as typed.
    QTest::mouseClick(screen->wedRsvNo, Qt::LeftButton, {}, screen->wedRsvNo->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), screen->wedRsvNo);
    EXPECT_EQ(screen->wmeFrom->unmaskedText(), daysFromToday(0));
    EXPECT_EQ(screen->wmeTo->unmaskedText(), daysFromToday(90));
    QTest::keyClicks(screen->wedRsvNo, QStringLiteral("00000012"));
    search();
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("RSV_NO")), QStringList{QStringLiteral("00000012-1")});

    // A start typed in is the end too, as on the hotel lists.
    screen->wmeFrom->setFocus();
    screen->wmeFrom->clear();
    QTest::keyClicks(screen->wmeFrom, daysFromToday(60));
    EXPECT_EQ(screen->wmeTo->unmaskedText(), daysFromToday(60));
}

TEST_P(CAS021Test, ChecksAsTheReservationListAndPrintsItsCondition)
{
    // Month 13 in the end date fails the same check as on the reservation list.
    screen->wmeTo->setText(QStringLiteral("20261399"));
    search();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("관리일자을(를) 정확히 입력하십시오.")});
    prompter.clear();
    screen->wmeTo->setText(daysFromToday(30));
    // Thirty days covers all three changes of reservation 11 but not reservation 12. The name
    // fragment matches their applicant rather than their guest.
    screen->wedName->setText(QStringLiteral("최신")); // the applicant's name matches too
    search();
    EXPECT_EQ(screen->rgrGrid->rowCount(), 3);
    const QString page = printedText([&](const QString &path) {
        // The PDF is written to the path given by printedText, which then reads its text.
        screen->PdfPath = path;
        press(screen, Qt::Key_F11);
    });
    EXPECT_TRUE(page.contains(QStringLiteral("골프예약 HISTORY"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral(", 회원명/No : , ,\\s+내장/신청자명 : 최신"))))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("00000011-3")));
}

// A golf booking made, changed and cancelled through the golf save, as the
// entry, the waiting list and the weekend round all save one: each save is a
// version of its own, the first one still showing when it was made.
TEST_P(CAS021Test, TheGolfSaveRecordsEveryVersion)
{
    // Two open slots tomorrow, at 07:00 and 07:10, give the booking a slot to start on and one to
    // move to.
    for (const char *time : {"0700", "0710"}) {
        db::Query slot(db(), QStringLiteral("INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, "
                                            "STATUS_CODE) VALUES (:D, 'IC', '1', :T, 'RP')"));
        slot.setParam(QStringLiteral("D"), daysFromToday(1));
        slot.setParam(QStringLiteral("T"), QString::fromLatin1(time));
        slot.execSql();
    }
    db::StoredProc save(db(), QStringLiteral("PR_CAI020_01"));
    QString rsvNo;
    // clearParams stops values from a previous run carrying over. ARSV_NO starts empty for the new
    // booking, and each run's output number is fed into the next run, so all three saves work on
    // one reservation. Returns the message code, where 0000 is success.
    const auto run = [&](const char *status, const char *time, const char *remarks) {
        save.clearParams();
        for (const auto &[name, value] : {std::pair{"ARSV_NO", rsvNo},
                                          {"AMEMBER_NO", QStringLiteral("1234567800")},
                                          {"ACOME_DATE", daysFromToday(1)},
                                          {"ACOME_TIME", QString::fromLatin1(time)},
                                          {"ACOURSE_CODE", QStringLiteral("IC")},
                                          {"APERSON_CNT", QStringLiteral("4")},
                                          {"ACHARGE_GUBUN", QStringLiteral("G1")},
                                          {"ARATE_GUBUN", QStringLiteral("01")},
                                          {"AGUEST_NAME", QStringLiteral("이력객")},
                                          {"AACCEPT_NAME", QStringLiteral("이력신청")},
                                          {"ARSV_WAY", QStringLiteral("01")},
                                          {"AREMARKS", QString::fromUtf8(remarks)},
                                          {"AU_EMP_NO", QStringLiteral("R1001")},
                                          {"AEDITSTATUS", QString::fromLatin1(status)}})
            save.setParam(QString::fromLatin1(name), value);
        save.execProc();
        rsvNo = save.asString(QStringLiteral("ARSV_NO"));
        return save.asString(QStringLiteral("AMSGCODE"));
    };
    ASSERT_EQ(run("2", "0700", "처음"), QStringLiteral("0000"));
    // At this point only the first version exists, so backdating its stamp marks it apart from the
    // two that follow.
    db().exec(QStringLiteral("UPDATE CA020MH SET U_DATE = '2026-11-02 08:00:00' WHERE RSV_NO = '%1'").arg(rsvNo));
    ASSERT_EQ(run("1", "0710", "시간 변경"), QStringLiteral("0000"));
    // The cancel is sent with empty remarks, yet the expected third version still shows the
    // previous remarks.
    ASSERT_EQ(run("3", "0710", ""), QStringLiteral("0000"));

    screen->wedRsvNo->setText(rsvNo);
    search();
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // Each row: its version, the tee time it held, its remarks and status.
    const widgets::Grid *grid = screen->rgrGrid;
    QStringList versions;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const auto cell = [&](const char *field) {
            return grid->text(row, grid->columnIndex(QString::fromLatin1(field)));
        };
        // Each row becomes one pipe-joined string. right(8) keeps "hh:mm,CC" and left(11) keeps
        // "MM/DD hh:mm"; sorting then orders the versions -1, -2, -3.
        versions << QStringList{cell("RSV_NO"), cell("RSV_INFO").right(8), cell("REMARKS"), cell("STATUS_CODE_NAME"),
                                cell("U_DATE").left(11)}
                        .join(u'|');
    }
    versions.sort();
    const QString shortNo = rsvNo.mid(2);
    // Status names come from the lookup table rather than literals, so the test follows whatever
    // the seeds name them.
    const QString booked =
        scalar(QStringLiteral("SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'C0103' AND DETAIL = 'RR'"));
    const QString cancelled =
        scalar(QStringLiteral("SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'C0103' AND DETAIL = 'RC'"));
    ASSERT_EQ(versions.size(), 3) << versions.join(u'\n').toStdString();
    // When the booking was first made stays with its first version.
    EXPECT_EQ(versions[0], QStringList({shortNo + QStringLiteral("-1"), QStringLiteral("07:00,IC"),
                                        QStringLiteral("처음"), booked, QStringLiteral("11/02 08:00")})
                               .join(u'|'));
    EXPECT_TRUE(versions[1].startsWith(shortNo + QStringLiteral("-2|07:10,IC|시간 변경|") + booked))
        << versions[1].toStdString();
    EXPECT_TRUE(versions[2].startsWith(shortNo + QStringLiteral("-3|07:10,IC|시간 변경|") + cancelled))
        << versions[2].toStdString();
}

// A tee-time block of an event turned into a booking is its first version.
TEST_P(CAS021Test, AnEventsTeeTimeTurnedIntoABookingIsItsFirstVersion)
{
    // One open 12:00 slot on course OC for every day in CX030MS, plus an event and its block,
    // gives the conversion a slot for tomorrow.
    exec({"INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE) SELECT USE_DATE, 'OC', '2', "
          "'1200', 'RP' FROM CX030MS",
          "INSERT INTO FA010MS (EVENT_NO, MEMBER_NO, CUST_NAME) VALUES ('2612170001', '1234567800', '행사손님')",
          "INSERT INTO FA014MS (EVENT_NO, KEY_SEQ, CHARGE_GUBUN, RATE_GUBUN) VALUES ('2612170001', 1, 'G1', '01')"});
    db::StoredProc convert(db(), QStringLiteral("PR_CAI020_10"));
    for (const auto &[name, value] : {std::pair{"AEVENT_NO", QStringLiteral("2612170001")},
                                      {"AKEY_SEQ", QStringLiteral("1")},
                                      {"ACOME_DATE", daysFromToday(1)},
                                      {"ACOME_TIME", QStringLiteral("1200")},
                                      {"ACOURSE_CODE", QStringLiteral("OC")},
                                      {"AU_EMP_NO", QStringLiteral("R1001")},
                                      {"AEDITSTATUS", QStringLiteral("2")}})
        convert.setParam(QString::fromLatin1(name), value);
    convert.execProc();
    ASSERT_EQ(convert.asString(QStringLiteral("AMSGCODE")), QStringLiteral("0000"))
        << convert.asString(QStringLiteral("AMSG")).toStdString();
    screen->wedRsvNo->setText(convert.asString(QStringLiteral("ARSV_NO")));
    search();
    // The converted booking is listed only as version 1.
    EXPECT_EQ(columnOf(screen->rgrGrid, QStringLiteral("RSV_NO")),
              QStringList{convert.asString(QStringLiteral("ARSV_NO")).mid(2) + QStringLiteral("-1")});
}

NUVE_DB_TEST(CAS021Test);

} // namespace
