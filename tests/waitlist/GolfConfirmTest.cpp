#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GolfFixture.h"
#include "tests/support/HeldRow.h"
#include "tests/waitlist/WaitScreens.h"
#include "waitlist/CCI021.h"

#include <QDate>
#include <QPushButton>

namespace
{

// The tee sheets of the calendar seed, and two golf waiting entries.
class GolfConfirmTest : public GolfFixture
{
protected:
    void addGolfEntry(const QString &guest, const QString &time)
    {
        db::StoredProc p(db(), QStringLiteral("PR_CCI020_01"));
        const std::pair<const char *, QString> params[] = {{"AMEMBER_NO", QStringLiteral("0012345600")},
                                                           {"ACHARGE_GUBUN", QStringLiteral("10")},
                                                           {"ARATE_GUBUN", QStringLiteral("00")},
                                                           {"ACOME_DATE", date(2)},
                                                           {"ACOME_TIME", time},
                                                           {"ACOURSE_CODE", QStringLiteral("IC")},
                                                           {"AGUEST_NAME", guest},
                                                           {"AGUEST_TEL_NO", QStringLiteral("010-5555-6666")},
                                                           {"APERSON_CNT", QStringLiteral("3")},
                                                           {"AACCEPT_NAME", guest},
                                                           {"AU_EMP_NO", QStringLiteral("D0001")},
                                                           {"AEDITSTATUS", QStringLiteral("2")}};
        for (const auto &[name, value] : params)
            p.setParam(QString::fromLatin1(name), value);
        p.execProc();
        ASSERT_EQ(p.asString(QStringLiteral("AMSGCODE")), QStringLiteral("0000"));
    }

    // 박골프 at 07:10 and 최대기 at 07:20.
    void addTwoEntries()
    {
        addGolfEntry(QStringLiteral("박골프"), QStringLiteral("0710"));
        addGolfEntry(QStringLiteral("최대기"), QStringLiteral("0720"));
    }

    // The screen shown and searched over the entries' days.
    void search(std::unique_ptr<TfrmCCI021> &s) { openWaitScreen(s, date(0), date(10)); }

    // The screen searched, listing the two entries.
    void searchTwo(std::unique_ptr<TfrmCCI021> &s)
    {
        ASSERT_NO_FATAL_FAILURE(search(s));
        ASSERT_EQ(s->rgrGrid->rowCount(), 2);
    }

    // 박골프's entry alone, searched and ticked for confirmation.
    void searchOneTicked(std::unique_ptr<TfrmCCI021> &s)
    {
        addGolfEntry(QStringLiteral("박골프"), QStringLiteral("0710"));
        ASSERT_NO_FATAL_FAILURE(search(s));
        ASSERT_EQ(s->rgrGrid->rowCount(), 1);
        s->rgrGrid->setCurrentRow(0);
        s->rgrGrid->setValue(0, QStringLiteral("RSV_YN"), QStringLiteral("Y"));
    }
};

// A row its check refused when the clerk left it, saved as it is: the save
// posts it again and refuses it with the same message, storing nothing.
TEST_P(GolfConfirmTest, ARefusedRowSavedAsItIsIsRefusedAgain)
{
    addTwoEntries();
    std::unique_ptr<TfrmCCI021> s;
    ASSERT_NO_FATAL_FAILURE(searchTwo(s));
    const QString stored = QStringLiteral("SELECT COUNT(*) || MAX(GUEST_NAME) || MIN(GUEST_NAME) FROM CC020MS");
    const QString before = scalar(stored);
    s->rgrGrid->setCurrentRow(1);
    s->rgrGrid->setValue(1, QStringLiteral("GUEST_NAME"), QString());
    prompter.clear();
    s->rgrGrid->setCurrentRow(0);
    const QStringList refusal = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(refusal.size(), 1);
    for (int again = 0; again < 2; ++again) {
        prompter.clear();
        prompter.answers = {true, true};
        s->bbtSave->click();
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), refusal);
        EXPECT_EQ(scalar(stored), before);
    }
}

// A golf waiting entry's day, time, course and member hold a real day, a
// real time, a course of the list and a member of the register; any other
// text is refused by the column's title and no entry is written, the good
// change to the other entry neither. A good time is stored as typed.
TEST_P(GolfConfirmTest, ACellItsColumnCannotHoldIsRefusedByTheColumnsTitle)
{
    addTwoEntries();
    struct Case {
        const char *field;
        const char *text;
        const char *title;
    };
    const Case cases[] = {
        {"COME_TIME", "2460", "시간"},           {"COME_TIME", "%_\\;", "시간"},
        {"COURSE_CODE", "ZZ", "코스"},           {"COURSE_CODE", "' ", "코스"},
        {"MEMBER_NO", "-999999999", "회원번호"}, {"MEMBER_NO", "0077777700", "회원번호"},
        {"COME_DATE", "20260230", "내장일자"},
    };
    const QString stored = QStringLiteral(
        "SELECT COUNT(*) || MAX(COME_TIME) || MAX(COURSE_CODE) || MAX(MEMBER_NO) || MAX(REMARKS) FROM CC020MS");
    const QString before = scalar(stored);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<TfrmCCI021> s;
        ASSERT_NO_FATAL_FAILURE(searchTwo(s));
        s->rgrGrid->setCurrentRow(0);
        s->rgrGrid->setValue(0, QStringLiteral("REMARKS"), QStringLiteral("바뀐 참고"));
        s->rgrGrid->setCurrentRow(1);
        s->rgrGrid->setValue(1, QString::fromLatin1(c.field), QString::fromUtf8(c.text));
        prompter.clear();
        prompter.answers = {true, true};
        s->bbtSave->click();
        EXPECT_EQ(prompter.texts(QStringLiteral("error")),
                  QStringList{QString::fromUtf8(c.title) + QStringLiteral("을(를) 정확히 입력하십시오.")});
        EXPECT_EQ(scalar(stored), before);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS")), QStringLiteral("0"));
    }

    std::unique_ptr<TfrmCCI021> s;
    ASSERT_NO_FATAL_FAILURE(search(s));
    s->rgrGrid->setCurrentRow(1);
    s->rgrGrid->setValue(1, QStringLiteral("COME_TIME"), QStringLiteral("0730"));
    s->rgrGrid->setCurrentRow(0);
    prompter.clear();
    prompter.answers = {true, true};
    s->bbtSave->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CC020MS WHERE COME_TIME = '0730'")), QStringLiteral("1"));
}

// One entry confirmed into its tee slot, the other deleted, in one save.
TEST_P(GolfConfirmTest, ATickedEntryTakesItsSlotAndADeletedOneIsCancelled)
{
    addTwoEntries();
    std::unique_ptr<TfrmCCI021> s;
    ASSERT_NO_FATAL_FAILURE(searchTwo(s));
    s->rgrGrid->setCurrentRow(0);
    s->rgrGrid->setValue(0, QStringLiteral("RSV_YN"), QStringLiteral("Y"));
    s->rgrGrid->setCurrentRow(1);
    prompter.answers = {true, true};
    s->bbtDelete->click();
    s->bbtSave->click();
    const QString rsvNo = scalar(QStringLiteral("SELECT RSV_NO FROM CC020MS WHERE GUEST_NAME = '박골프'"));
    ASSERT_EQ(rsvNo.size(), 10) << prompter.texts().join(u'|').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE || PERSON_CNT || COME_TIME || COURSE_CODE FROM CA020MS "
                                    "WHERE RSV_NO = '%1'")
                         .arg(rsvNo)),
              QStringLiteral("RR30710IC"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CX032MS WHERE USE_DATE = '%1' AND COURSE_CODE = 'IC' "
                                    "AND TEE_TIME = '0710'")
                         .arg(date(2))),
              QStringLiteral("RR"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CC020MS WHERE GUEST_NAME = '최대기'")),
              QStringLiteral("RC"));
    // The reload lists the confirmed entry with its number; the cancelled one is gone.
    ASSERT_EQ(s->rgrGrid->rowCount(), 1);
    EXPECT_EQ(s->rgrGrid->text(0, QStringLiteral("RSV_NO")), rsvNo.mid(2));
}

// Another desk holds the second entry through every attempt of the save:
// the first row shows no number of a reservation that did not stay, and once
// the desk lets go the next save confirms both and shows their numbers.
TEST_P(GolfConfirmTest, ASaveThatMeetsAHeldEntryShowsNoNumberAndTheNextSaveConfirmsBoth)
{
    addTwoEntries();
    const QString held = scalar(QStringLiteral("SELECT WAIT_SEQ FROM CC020MS WHERE GUEST_NAME = '최대기'"));
    std::unique_ptr<TfrmCCI021> s;
    ASSERT_NO_FATAL_FAILURE(searchTwo(s));
    ASSERT_EQ(s->rgrGrid->text(0, QStringLiteral("GUEST_NAME")), QStringLiteral("박골프"));
    s->rgrGrid->setCurrentRow(0);
    s->rgrGrid->setValue(0, QStringLiteral("RSV_YN"), QStringLiteral("Y"));
    s->rgrGrid->setValue(0, QStringLiteral("REMARKS"), QStringLiteral("카트 요청"));
    s->rgrGrid->setCurrentRow(1);
    s->rgrGrid->setValue(1, QStringLiteral("RSV_YN"), QStringLiteral("Y"));
    HeldRow other(db(), {QStringLiteral("UPDATE CC020MS SET U_IP = U_IP WHERE WAIT_SEQ = ") + held}, 0);
    prompter.answers = {true};
    s->bbtSave->click();
    expectHeldEntryConflict(prompter);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS")), QStringLiteral("0"));
    ASSERT_EQ(s->rgrGrid->rowCount(), 2);
    EXPECT_TRUE(s->rgrGrid->text(0, QStringLiteral("RSV_NO")).isEmpty())
        << s->rgrGrid->text(0, QStringLiteral("RSV_NO")).toStdString();
    EXPECT_EQ(s->rgrGrid->text(0, QStringLiteral("REMARKS")), QStringLiteral("카트 요청"));
    EXPECT_EQ(s->rgrGrid->text(0, QStringLiteral("RSV_YN")), QStringLiteral("Y"));
    EXPECT_TRUE(s->IsModified);

    other.release();
    EXPECT_TRUE(other.error().isEmpty()) << other.error().toStdString();
    prompter.clear();
    prompter.answers = {true};
    s->bbtSave->click();
    ASSERT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS")), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CC020MS WHERE STATUS_CODE = 'RR'")), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT REMARKS FROM CC020MS WHERE GUEST_NAME = '박골프'")),
              QStringLiteral("카트 요청"));
    ASSERT_EQ(s->rgrGrid->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const QString guest = s->rgrGrid->text(row, QStringLiteral("GUEST_NAME"));
        const QString stored =
            scalar(QStringLiteral("SELECT SUBSTR(RSV_NO, 3, 8) FROM CC020MS WHERE GUEST_NAME = '%1'").arg(guest));
        EXPECT_EQ(stored.size(), 8) << guest.toStdString();
        EXPECT_EQ(s->rgrGrid->text(row, QStringLiteral("RSV_NO")), stored) << guest.toStdString();
    }
}

// Ticks given by mouse clicks alone: every ticked entry takes its slot, and
// each click leaves the cursor on its own row's play date.
TEST_P(GolfConfirmTest, EveryRowTickedByAClickAloneIsConfirmed)
{
    addTwoEntries();
    addGolfEntry(QStringLiteral("정대기"), QStringLiteral("0730"));
    std::unique_ptr<TfrmCCI021> s;
    ASSERT_NO_FATAL_FAILURE(search(s));
    ASSERT_EQ(s->rgrGrid->rowCount(), 3);
    widgets::Grid &grid = *s->rgrGrid;
    for (int row : {0, 1, 2}) {
        clickCell(grid, row, QStringLiteral("RSV_YN"));
        EXPECT_EQ(grid.text(row, QStringLiteral("RSV_YN")), QStringLiteral("Y"));
        EXPECT_EQ(grid.currentRow(), row);
        EXPECT_EQ(grid.currentColumn(), grid.columnIndex(QStringLiteral("COME_DATE")));
    }
    prompter.answers = {true};
    s->bbtSave->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CC020MS WHERE STATUS_CODE = 'RR'")), QStringLiteral("3"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS")), QStringLiteral("3"));
}

// What the golf page's check refuses the confirmation refuses for what it
// is, naming the guest: a membership that has ended, a time the tee sheet
// does not have. Nothing is booked, no slot taken.
TEST_P(GolfConfirmTest, WhatTheEntryRefusesIsRefusedForWhatItIsNamingTheGuest)
{
    struct Case {
        const char *name, *time;
        QString setUp;
        QString refusal;
    };
    const QString day = QDate::fromString(date(2), QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyy-MM-dd"));
    const Case cases[] = {
        {"membership ended", "0710", QStringLiteral("UPDATE BB010MS SET USE_DATE_TO = '%1'").arg(date(-1)),
         QStringLiteral("박골프 : 회원 유효기간이 지났습니다.")},
        {"no such tee time", "0705", QString(), QStringLiteral("박골프 : %1 07:05 IC 티업 시간이 없습니다.").arg(day)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM CC020MS");
        exec("UPDATE BB010MS SET USE_DATE_TO = '20991231'");
        addGolfEntry(QStringLiteral("박골프"), QString::fromLatin1(c.time));
        if (!c.setUp.isEmpty()) exec(c.setUp);
        std::unique_ptr<TfrmCCI021> s;
        ASSERT_NO_FATAL_FAILURE(search(s));
        ASSERT_EQ(s->rgrGrid->rowCount(), 1);
        s->rgrGrid->setCurrentRow(0);
        s->rgrGrid->setValue(0, QStringLiteral("RSV_YN"), QStringLiteral("Y"));
        prompter.clear();
        prompter.answers = {true};
        s->bbtSave->click();
        const QStringList errors = prompter.texts(QStringLiteral("error"));
        ASSERT_EQ(errors.size(), 1) << prompter.texts().join(u'|').toStdString();
        EXPECT_TRUE(errors.at(0).contains(c.refusal)) << errors.at(0).toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS")), QStringLiteral("0"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CC020MS")), QStringLiteral("RW"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CX032MS WHERE USE_DATE = '%1' AND STATUS_CODE = 'RR'")
                             .arg(date(2))),
                  QStringLiteral("0"));
    }
}

// A confirmed row's tick taken back is refused by a message that says so;
// the entry and its booking stay.
TEST_P(GolfConfirmTest, UntickingAConfirmedRowIsRefusedBySaying)
{
    std::unique_ptr<TfrmCCI021> s;
    ASSERT_NO_FATAL_FAILURE(searchOneTicked(s));
    prompter.answers = {true};
    s->bbtSave->click();
    const QString rsvNo = scalar(QStringLiteral("SELECT RSV_NO FROM CC020MS"));
    ASSERT_EQ(rsvNo.size(), 10) << prompter.texts().join(u'|').toStdString();
    ASSERT_EQ(s->rgrGrid->rowCount(), 1);
    s->rgrGrid->setCurrentRow(0);
    s->rgrGrid->setValue(0, QStringLiteral("RSV_YN"), QStringLiteral("N"));
    prompter.clear();
    prompter.answers = {true};
    s->bbtSave->click();
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1) << prompter.texts().join(u'|').toStdString();
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("예약 확정된 대기자는 확정을 해제할 수 없습니다.")))
        << errors.at(0).toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE || RSV_NO FROM CC020MS")), QStringLiteral("RR") + rsvNo);
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CA020MS")), QStringLiteral("RR"));
}

// An edit of a confirmed entry is refused by the column's title, never
// reported saved: the entry and its booking stay. Its own remark is kept,
// and a row ticked for the SMS alone passes as it is.
TEST_P(GolfConfirmTest, AnEditOfAConfirmedEntryIsRefusedByName)
{
    std::unique_ptr<TfrmCCI021> s;
    ASSERT_NO_FATAL_FAILURE(searchOneTicked(s));
    prompter.answers = {true};
    s->bbtSave->click();
    ASSERT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CC020MS")), QStringLiteral("RR"))
        << prompter.texts().join(u'|').toStdString();
    const QString entry = scalar(QStringLiteral("SELECT COME_TIME || U_DATE || RSV_NO FROM CC020MS"));
    const QString booking = scalar(QStringLiteral("SELECT COME_TIME || CHANGE_SEQ || U_DATE FROM CA020MS"));

    ASSERT_EQ(s->rgrGrid->rowCount(), 1);
    s->rgrGrid->setCurrentRow(0);
    s->rgrGrid->setValue(0, QStringLiteral("COME_TIME"), QStringLiteral("0720"));
    prompter.clear();
    prompter.answers = {true, true};
    s->bbtSave->click();
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1) << prompter.texts().join(u'|').toStdString();
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("예약 확정된 대기자는 시간을(를) 변경할 수 없습니다.")))
        << errors.at(0).toStdString();
    EXPECT_FALSE(prompter.texts().contains(QStringLiteral("자료를 저장했습니다.")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COME_TIME || U_DATE || RSV_NO FROM CC020MS")), entry);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COME_TIME || CHANGE_SEQ || U_DATE FROM CA020MS")), booking);

    s.reset();
    ASSERT_NO_FATAL_FAILURE(search(s));
    ASSERT_EQ(s->rgrGrid->rowCount(), 1);
    s->rgrGrid->setCurrentRow(0);
    s->rgrGrid->setValue(0, QStringLiteral("SMS_YN"), QStringLiteral("Y"));
    s->rgrGrid->setValue(0, QStringLiteral("REMARKS"), QStringLiteral("우천시 연락"));
    prompter.clear();
    prompter.answers = {true};
    s->bbtSave->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(scalar(QStringLiteral("SELECT REMARKS FROM CC020MS")), QStringLiteral("우천시 연락"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COME_TIME || CHANGE_SEQ || U_DATE FROM CA020MS")), booking);
    ASSERT_EQ(s->rgrGrid->rowCount(), 1);
    EXPECT_EQ(s->rgrGrid->text(0, QStringLiteral("REMARKS")), QStringLiteral("우천시 연락"));
}

// Another desk cancels the entry between the search and the save: the clerk
// is told it was cancelled (not that it was confirmed), and nothing is booked.
TEST_P(GolfConfirmTest, ConfirmingAnEntryCancelledMeanwhileSaysSo)
{
    std::unique_ptr<TfrmCCI021> s;
    ASSERT_NO_FATAL_FAILURE(searchOneTicked(s));
    exec("UPDATE CC020MS SET STATUS_CODE = 'RC'");
    prompter.answers = {true};
    s->bbtSave->click();
    ASSERT_NO_FATAL_FAILURE(expectCancelledMeanwhile(prompter));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CC020MS")), QStringLiteral("RC"));
}

// Declining the save question still leads to 취소 and 조회: the discard
// question follows, and the tick does not stay on screen as if saved.
TEST_P(GolfConfirmTest, DecliningTheSaveOffersToDiscardAndReloads)
{
    std::unique_ptr<TfrmCCI021> s;
    ASSERT_NO_FATAL_FAILURE(searchOneTicked(s));
    prompter.answers = {false, true};
    s->bbtSave->click();
    expectDiscardOffered(prompter);
    ASSERT_EQ(s->rgrGrid->rowCount(), 1);
    EXPECT_EQ(s->rgrGrid->text(0, QStringLiteral("RSV_YN")), QStringLiteral("N"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS")), QStringLiteral("0"));
}

NUVE_DB_TEST(GolfConfirmTest);

} // namespace
