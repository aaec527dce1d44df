/*
 * Exercises the weekend round screens and the scoring procedure against the test database. It
 * covers the round popup TfrmCCH003 and LookupWeekendLot, which opens it, and the round register
 * TfrmCCI031 with its span popup TfrmCCH004 and code popup TfrmCCH002. It also calls PR_CCI031_02
 * directly. Modal dialogs never block: prompter.onModal receives each dialog, drives its widgets
 * and returns a modal result, prompter.answers queues replies to questions, and prompter.texts
 * collects shown messages by kind. Register tests rely on shared::LastGolfLotRound being set
 * before the screen is built and cleared after it is deleted.
 */
#include "common/ZZD000.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "tests/weekend/WeekendFixture.h"
#include "weekend/CCH002.h"
#include "weekend/CCH003.h"
#include "weekend/CCH004.h"
#include "weekend/CCI031.h"

#include <QPushButton>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

// Uses the base fixture unchanged, since the popup tests build their own dialogs.
class RoundPopupTest : public WeekendTest
{
};

TEST_P(RoundPopupTest, ListsRoundsNewestFirstAndConfirmsTheChosenOne)
{
    // Round 2 and round 0 join the fixture's round 1. The listing must come back 2, 1, newest
    // first, with round 0 left out.
    exec({"INSERT INTO CC040MS (LOT_CNT, LOT_NAME, ASSIGN_BGN_DATE, ASSIGN_END_DATE, CALC_BGN_DATE, CALC_END_DATE, "
          "CALC_YN) VALUES (2, '8월 주말', '20300801', '20300831', '20300201', '20300731', 'Y'), "
          "(0, '기본', '20300101', '20300101', '20300101', '20300101', 'N')"});
    TfrmCCH003 popup;
    ASSERT_TRUE(showActive(&popup));
    EXPECT_EQ(popup.rgrGrid->rowCount(), 0) << "showing it searches nothing";
    popup.bbtSearch->click();
    EXPECT_EQ(column(popup.rgrGrid, u"LOT_CNT"_s), (QStringList{u"2"_s, u"1"_s})) << "round 0 is never listed";
    // Row 0 is round 2, so OK copies round 2's number, name, allocation start, scoring end and
    // flag into the popup's public fields and accepts.
    popup.rgrGrid->setCurrentRow(0);
    popup.bbtOK->click();
    EXPECT_EQ(popup.result(), QDialog::Accepted);
    EXPECT_EQ(popup.LotCnt, u"2"_s);
    EXPECT_EQ(popup.LotName, u"8월 주말"_s);
    EXPECT_EQ(popup.AssignBgnDate, u"20300801"_s);
    EXPECT_EQ(popup.CalcEndDate, u"20300731"_s);
    EXPECT_EQ(popup.CalcYn, u"Y"_s);
}

TEST_P(RoundPopupTest, AnUnknownRoundListsNothingAndOkStaysOpen)
{
    TfrmCCH003 popup;
    ASSERT_TRUE(showActive(&popup));
    // "99" names no round and "x1" is no number, so both list nothing. OK with no row leaves the
    // dialog open and LotCnt empty. Close then rejects without filling any field.
    for (const char *typed : {"99", "x1"}) {
        popup.wedLotCnt->setText(QString::fromLatin1(typed));
        popup.bbtSearch->click();
        EXPECT_EQ(popup.rgrGrid->rowCount(), 0) << typed;
        popup.bbtOK->click();
        EXPECT_TRUE(popup.isVisible()) << typed;
        EXPECT_TRUE(popup.LotCnt.isEmpty());
    }
    popup.bbtClose->click();
    EXPECT_EQ(popup.result(), QDialog::Rejected);
    EXPECT_TRUE(popup.LotName.isEmpty());
}

TEST_P(RoundPopupTest, TheRoundLookupOpensIt)
{
    exec({"INSERT INTO CC040MS (LOT_CNT, LOT_NAME, ASSIGN_BGN_DATE, ASSIGN_END_DATE) VALUES "
          "(2, '8월 주말', '20300801', '20300831')"});
    QString seeded;
    // The handler records what the lookup seeded into the number edit, then clears it to list
    // every round. Rounds come back 2 then 1, so the row-1 pick confirms round 1, and the lookup
    // called with "5" returns round 1's fields rather than anything of round 5.
    prompter.onModal = [&](QDialog &dialog) {
        auto *popup = qobject_cast<TfrmCCH003 *>(&dialog);
        EXPECT_TRUE(popup);
        if (!popup) return int(QDialog::Rejected);
        EXPECT_TRUE(showActive(popup));
        seeded = popup->wedLotCnt->text();
        popup->wedLotCnt->clear();
        popup->bbtSearch->click();
        popup->rgrGrid->setCurrentRow(1);
        popup->bbtOK->click();
        return popup->result();
    };
    const weekend::WeekendLot lot = weekend::LookupWeekendLot(u"5"_s, true);
    EXPECT_EQ(seeded, u"5"_s);
    EXPECT_EQ(lot.LotCnt, u"1"_s);
    EXPECT_EQ(lot.LotName, u"7월 주말"_s);
    EXPECT_EQ(lot.CalcBgnDate, u"20300101"_s);
}

TEST_P(RoundPopupTest, TheRoundLookupNeedsDigitsAndTakesThePopupsFieldsWhenForced)
{
    exec({"INSERT INTO CC040MS (LOT_CNT, LOT_NAME, ASSIGN_BGN_DATE, ASSIGN_END_DATE, CALC_BGN_DATE, CALC_END_DATE, "
          "CALC_YN) VALUES (7, '7월 주말', '20300701', '20300731', '20300601', '20300615', 'Y')"});
    int opened = 0;
    // The handler returns Rejected yet sets LotCnt to the seeded text plus "0". A forced lookup of
    // "7" therefore yields "70", which shows the fields came from the popup and not from the
    // table.
    prompter.onModal = [&](QDialog &dialog) {
        ++opened;
        auto &popup = dynamic_cast<TfrmCCH003 &>(dialog);
        popup.LotCnt = popup.wedLotCnt->text() + u"0"_s;
        popup.LotName = u"고른 회차"_s;
        return int(QDialog::Rejected);
    };

    // The shared query of frmZZD000 is given a marker statement. A query for "abc" would replace
    // it, so an unchanged statement shows that a non-numeric round runs no query and comes back as
    // typed, with no name.
    const QString marker = u"SELECT 1 AS MARKER"_s;
    frmZZD000->qryQuery.setSql(marker);
    weekend::WeekendLot w = weekend::LookupWeekendLot(u"abc"_s, false);
    EXPECT_EQ(w.LotCnt, u"abc"_s);
    EXPECT_TRUE(w.LotName.isEmpty());
    EXPECT_EQ(frmZZD000->qryQuery.sql(), marker) << "no query for a round that is no number";

    // Not forced, an existing number is read from CC040MS with all seven fields and the popup
    // never opens.
    w = weekend::LookupWeekendLot(u"7"_s, false);
    EXPECT_EQ(
        QStringList({w.LotCnt, w.LotName, w.AssignBgnDate, w.AssignEndDate, w.CalcBgnDate, w.CalcEndDate, w.CalcYn}),
        QStringList({u"7"_s, u"7월 주말"_s, u"20300701"_s, u"20300731"_s, u"20300601"_s, u"20300615"_s, u"Y"_s}));
    EXPECT_EQ(opened, 0);

    // Forced: the popup's fields, whatever its modal result.
    w = weekend::LookupWeekendLot(u"7"_s, true);
    // Forced, the popup opens once and its fields are taken as they stand despite the rejection:
    // "7" seeded, "70" returned, and CalcYn empty because the handler never set it.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(w.LotCnt, u"70"_s);
    EXPECT_EQ(w.LotName, u"고른 회차"_s);
    EXPECT_TRUE(w.CalcYn.isEmpty());
}

NUVE_DB_TEST(RoundPopupTest);

// ------------------------------------------------------------ the round register

class RoundRegisterTest : public WeekendTest
{
protected:
    void SetUp() override
    {
        WeekendTest::SetUp();
        // Set before the screen is built, because the screen shows this round in wedLotCnt as it
        // opens. TearDown clears it after deleting the screen so the value does not reach later
        // tests.
        shared::LastGolfLotRound = u"1"_s;
        screen = new TfrmCCI031;
        screen->resize(1200, 700);
        ASSERT_TRUE(showActive(screen));
    }
    void TearDown() override
    {
        delete screen;
        shared::LastGolfLotRound.clear();
        WeekendTest::TearDown();
    }
    void setCell(const char *field, const QString &value)
    {
        // Writes through the dataset's field rather than the grid, so a new record stays in edit
        // until post.
        screen->cdsGrid->fieldByName(QString::fromLatin1(field)).setValue(value);
    }
    // Fills the new record with a valid round.
    void fillNew(const QString &name)
    {
        // Gives a new record a name and the August allocation 20300801–20300831, and leaves the
        // scoring dates at the screen's defaults.
        setCell("LOT_NAME", name);
        setCell("ASSIGN_BGN_DATE", u"20300801"_s);
        setCell("ASSIGN_END_DATE", u"20300831"_s);
    }
    // Answers the span popup with the given span (or cancels it when empty).
    void answerSpan(const QString &bgn, const QString &end, QString *proposedBgn = nullptr,
                    QString *proposedEnd = nullptr)
    {
        // Captured by value, so the result pointers are copied and must point at strings that live
        // until the next click. The span the popup proposed is stored before it is overwritten. An
        // empty bgn closes the popup to cancel; any other dialog type is rejected untouched.
        prompter.onModal = [=](QDialog &dialog) {
            auto *span = qobject_cast<TfrmCCH004 *>(&dialog);
            if (!span) return int(QDialog::Rejected);
            EXPECT_TRUE(showActive(span));
            if (proposedBgn) *proposedBgn = span->wmeBgnDate->unmaskedText();
            if (proposedEnd) *proposedEnd = span->wmeEndDate->unmaskedText();
            if (bgn.isEmpty()) {
                span->bbtClose->click();
            } else {
                span->wmeBgnDate->setText(bgn);
                span->wmeEndDate->setText(end);
                span->bbtOK->click();
            }
            return span->result();
        };
    }

    TfrmCCI031 *screen = nullptr;
};

TEST_P(RoundRegisterTest, ShowsTheLastRoundAndItsCodes)
{
    // The round and its name come from LastGolfLotRound. Only the click searches, after which
    // round 1 is listed with its codes 01, 02 and 09.
    EXPECT_EQ(screen->wedLotCnt->text(), u"1"_s);
    EXPECT_EQ(screen->wlbLotCnt->text(), u"7월 주말"_s);
    EXPECT_EQ(screen->rgrGrid->rowCount(), 0) << "no search runs by itself";
    screen->bbtSearch->click();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 1);
    EXPECT_EQ(column(screen->rgrSub, u"LOT_CODE"_s), (QStringList{u"01"_s, u"02"_s, u"09"_s}));
    EXPECT_EQ(column(screen->rgrSub, u"LOT_CODE_NAME"_s).first(), u"이용실적"_s);
}

TEST_P(RoundRegisterTest, NewRoundsTakeNumbersFromTheAllocatorWhenSaved)
{
    // A cleared number lists every round. Both new records are posted and then saved by one 저장.
    // They take 2 and 3, the numbers after the highest existing 1, in posting order, so the 9월
    // record gets 3. Both are stored unscored with the default scoring start and U_EMP_NO R1001.
    screen->wedLotCnt->clear();
    screen->bbtSearch->click();
    screen->bbtAdd->click();
    EXPECT_EQ(screen->cdsGrid->fieldByName(u"CALC_BGN_DATE"_s).asString(), u"20300101"_s)
        << "a new round starts with the scoring period of the current one";
    fillNew(u"8월 주말"_s);
    screen->cdsGrid->post();
    screen->bbtAdd->click();
    fillNew(u"9월 주말"_s);
    screen->cdsGrid->post();
    prompter.answers = {true};
    screen->bbtSave->click();
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{});
    // Both are stored, under two numbers above the highest one.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC040MS WHERE LOT_CNT IN (2, 3) AND CALC_YN = 'N' AND "
                     "CALC_BGN_DATE = '20300101' AND U_EMP_NO = 'R1001'"),
              u"2"_s);
    EXPECT_EQ(scalar("SELECT LOT_NAME FROM CC040MS WHERE LOT_CNT = 3"), u"9월 주말"_s);
}

// A new round saved from the list of another: the list stands on the new
// one, named in 회차, and its code popup opens on it; so does it for the row
// chosen among every round.
TEST_P(RoundRegisterTest, ANewRoundSavedIsListedAndEveryPopupOpensOnTheRowsRound)
{
    screen->bbtSearch->click();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 1);
    screen->bbtAdd->click();
    fillNew(u"8월 주말"_s);
    screen->cdsGrid->post();
    prompter.answers = {true};
    screen->bbtSave->click();
    ASSERT_EQ(prompter.texts(u"error"_s), QStringList{});
    // After the save the number edit names round 2, and the list holds only that round with it
    // current and without codes.
    EXPECT_EQ(screen->wedLotCnt->text(), u"2"_s);
    EXPECT_EQ(screen->wlbLotCnt->text(), u"8월 주말"_s);
    EXPECT_EQ(column(screen->rgrGrid, u"LOT_CNT"_s), QStringList{u"2"_s});
    EXPECT_EQ(screen->cdsGrid->findField(u"LOT_CNT"_s).asString(), u"2"_s);
    EXPECT_EQ(screen->rgrSub->rowCount(), 0) << "the new round has no codes yet";

    QStringList opened;
    // Each opening records the LotCnt the code popup was given. Emitting doubleClicked with focus
    // on the sub grid opens it without a mouse. The first opening is from round 2's list. After
    // cancel, every round is listed and each row is made current in turn, so the expected list is
    // "2" followed by the rounds in grid order.
    prompter.onModal = [&](QDialog &dialog) {
        if (auto *codes = dialog.findChild<TfrmCCH002 *>()) opened << codes->LotCnt;
        return int(QDialog::Rejected);
    };
    const auto openCodes = [&] {
        screen->rgrSub->setFocus();
        emit screen->rgrSub->doubleClicked(QModelIndex());
    };
    openCodes();
    screen->bbtCancel->click();
    screen->wedLotCnt->clear();
    screen->bbtSearch->click();
    const QStringList rounds = column(screen->rgrGrid, u"LOT_CNT"_s);
    ASSERT_EQ(rounds.size(), 2);
    for (int row = 0; row < 2; ++row) {
        screen->cdsGrid->moveTo(row);
        openCodes();
    }
    EXPECT_EQ(opened, QStringList{u"2"_s} + rounds);
}

TEST_P(RoundRegisterTest, APostWithBadDatesIsRefusedOnItsColumn)
{
    // Each case spoils one field of an otherwise valid new round, then expects post to throw, show
    // one message and focus one column. For example, ASSIGN_END_DATE 20300731 is a real date
    // before the start 20300801, so the period message is shown on ASSIGN_BGN_DATE, not on the
    // edited column. CALC_END_DATE 20291231 before the default start 20300101 likewise lands on
    // CALC_BGN_DATE.
    struct Case {
        const char *field;
        const char *value;
        QString message;
        const char *column;
    };
    const QString assign = u"배정일자을(를) 정확히 입력하십시오."_s, calc = u"산정일자을(를) 정확히 입력하십시오."_s;
    const QString period = u"일자 기간을 정확히 입력하십시오."_s;
    const QList<Case> cases{
        {"ASSIGN_BGN_DATE", "20300231", assign, "ASSIGN_BGN_DATE"}, {"ASSIGN_END_DATE", "", assign, "ASSIGN_END_DATE"},
        {"ASSIGN_END_DATE", "20300731", period, "ASSIGN_BGN_DATE"}, {"CALC_BGN_DATE", "2030", calc, "CALC_BGN_DATE"},
        {"CALC_END_DATE", "20291231", period, "CALC_BGN_DATE"},
    };
    screen->bbtSearch->click();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        // Drops the insert that the previous failed post left in edit; on the first pass there is
        // none.
        screen->cdsGrid->cancel();
        screen->bbtAdd->click();
        fillNew(u"새 회차"_s);
        setCell(c.field, QString::fromLatin1(c.value));
        prompter.clear();
        EXPECT_ANY_THROW(screen->cdsGrid->post());
        EXPECT_EQ(prompter.texts(u"error"_s), QStringList{c.message});
        EXPECT_EQ(screen->rgrGrid->currentColumn(), screen->rgrGrid->columnIndex(QString::fromLatin1(c.column)));
    }
}

// The intake days and the closing and publishing times hold real days and
// times; anything else is refused on 저장 by the column's title, and no round
// is written, the good change to the listed one neither.
TEST_P(RoundRegisterTest, ADayOrTimeThatIsNoneIsRefusedByTheColumnsTitleOnSave)
{
    struct Case {
        const char *field;
        const char *text;
        const char *title;
    };
    // 2460 is no time of day and 20300230 is no date, and the other texts are not digits at all.
    // Each refusal names the column's title.
    const Case cases[] = {
        {"ACCEPT_TIME", "2460", "마감시간"},    {"ACCEPT_TIME", "%_\\;", "마감시간"},
        {"PUBLISH_TIME", "9a", "배정확인시간"}, {"ACCEPT_BGN_DATE", "20300230", "접수기간(FROM)"},
        {"PUBLISH_DATE", "' ", "배정확인일"},
    };
    const QString stored = u"SELECT COUNT(*) || MAX(LOT_NAME) FROM CC040MS"_s;
    const QString before = scalar(stored);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        screen->bbtSearch->click();
        ASSERT_EQ(screen->rgrGrid->rowCount(), 1);
        // Each pass also renames the listed round and posts it, so an unchanged stored count and
        // name prove the refusal discards that good change too.
        screen->cdsGrid->edit();
        setCell("LOT_NAME", u"바뀐 회차"_s);
        screen->cdsGrid->post();
        screen->bbtAdd->click();
        fillNew(u"8월 주말"_s);
        setCell(c.field, QString::fromUtf8(c.text));
        screen->cdsGrid->post();
        prompter.clear();
        prompter.answers = {true};
        screen->bbtSave->click();
        EXPECT_EQ(prompter.texts(u"error"_s),
                  QStringList{QString::fromUtf8(c.title) + u"을(를) 정확히 입력하십시오."_s});
        EXPECT_EQ(prompter.texts(u"question"_s), QStringList{}) << "refused before the save is asked for";
        EXPECT_EQ(scalar(stored), before);
        // Discards both posted changes before 취소 is answered yes, so the next pass starts from the
        // stored round.
        screen->cdsGrid->cancelUpdates();
        prompter.answers = {true};
        screen->bbtCancel->click();
    }

    screen->bbtSearch->click();
    screen->bbtAdd->click();
    fillNew(u"8월 주말"_s);
    // 2359, the last valid minute, and 20320229, a leap day, are accepted and stored as typed,
    // reading 235920320229 when concatenated.
    setCell("ACCEPT_TIME", u"2359"_s);
    setCell("PUBLISH_DATE", u"20320229"_s);
    screen->cdsGrid->post();
    prompter.clear();
    prompter.answers = {true};
    screen->bbtSave->click();
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{});
    EXPECT_EQ(scalar("SELECT ACCEPT_TIME || PUBLISH_DATE FROM CC040MS WHERE LOT_NAME = '8월 주말'"), u"235920320229"_s);
}

// 저장 with a round the screen's own checks refuse, typed into the grid or
// still being edited: refused once, before the save is asked for.
TEST_P(RoundRegisterTest, ARoundTheChecksRefuseIsRefusedBeforeTheSaveIsAskedFor)
{
    struct Case {
        const char *what;
        std::function<void()> spoil;
        QString error;
    };
    // Writes through the grid's model at the current row, as typing would. The second case instead
    // changes the dataset without posting, leaving the record in edit. Either way 저장 must show
    // exactly one error and no question.
    const auto typeCell = [this](const QString &field, const QString &text) {
        widgets::Grid *grid = screen->rgrGrid;
        const int c = grid->columnIndex(field);
        grid->setCurrentCell(grid->currentRow(), c);
        grid->model()->setData(grid->model()->index(grid->currentRow(), c), text, Qt::EditRole);
    };
    const Case cases[] = {
        {"typed into the grid", [&] { typeCell(u"ASSIGN_END_DATE"_s, u"20300230"_s); },
         u"배정일자을(를) 정확히 입력하십시오."_s},
        {"record still being edited", [&] { setCell("CALC_END_DATE", u"20291231"_s); },
         u"일자 기간을 정확히 입력하십시오."_s},
    };
    const QString stored = u"SELECT COUNT(*) || MAX(LOT_NAME) FROM CC040MS"_s;
    const QString before = scalar(stored);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        screen->bbtSearch->click();
        screen->bbtAdd->click();
        fillNew(u"8월 주말"_s);
        c.spoil();
        prompter.clear();
        prompter.answers = {true};
        screen->bbtSave->click();
        EXPECT_EQ(prompter.texts(u"question"_s), QStringList{});
        EXPECT_EQ(prompter.texts(u"error"_s), QStringList{c.error});
        EXPECT_EQ(scalar(stored), before);
        // cancel drops a record still in edit and cancelUpdates drops the posted insert, so each
        // pass starts clean.
        screen->cdsGrid->cancel();
        screen->cdsGrid->cancelUpdates();
        prompter.answers = {true};
        screen->bbtCancel->click();
    }
}

TEST_P(RoundRegisterTest, ScoringAnUnsavedRoundIsRefused)
{
    // A new, unsaved record has no number yet. 점수산정 shows only the one message and writes no span.
    screen->bbtSearch->click();
    screen->bbtAdd->click();
    screen->bbtCalc->click();
    EXPECT_EQ(prompter.texts(), QStringList{u"회차번호가 생성되지 않았습니다. 저장 후 다시 선택하십시오."_s});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC041DT"), u"0"_s);
}

TEST_P(RoundRegisterTest, RescoringWarnsBeforeTheQuestionAndNoChangesNothing)
{
    // With the round already scored and "no" answered, exactly two prompts appear, the info and
    // then the question, and no span is written.
    exec({"UPDATE CC040MS SET CALC_YN = 'Y'"});
    screen->bbtSearch->click();
    prompter.answers = {false};
    screen->bbtCalc->click();
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[0].kind, u"info"_s);
    EXPECT_EQ(prompter.shown[0].text, u"기 점수산정된 회차입니다. 확인하십시오."_s);
    EXPECT_EQ(prompter.shown[1].kind, u"question"_s);
    EXPECT_EQ(prompter.shown[1].text, u"선택 회차의 점수를 산정하시겠습니다?"_s);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC041DT"), u"0"_s);
}

TEST_P(RoundRegisterTest, TheConfirmedSpanIsTheSpanScored)
{
    // Round 0's span ends 20300131, so the popup proposes 20300201 and 20300630. The main member's
    // 01 event on 20300110 falls before the span and is not counted; the family's 02 event on
    // 20300310 is, so the single application scores 5. The new span row takes a KEY_SEQ above the
    // existing 1.
    addApplication(u"20300601"_s, 1, u"1000000101"_s, u"RW"_s, {{u"20300705"_s, u"0700"_s, u"IC"_s}});
    addEvent(u"1000000100"_s, 1, u"20300110"_s, u"01"_s); // before the confirmed span
    addEvent(u"1000000102"_s, 2, u"20300310"_s, u"02"_s); // inside it
    exec({"INSERT INTO CC041DT (KEY_SEQ, LOT_CNT, CLOSE_BGN_DATE, CLOSE_END_DATE) VALUES (1, 0, '20290101', "
          "'20300131')"});
    screen->bbtSearch->click();
    QString proposedBgn, proposedEnd;
    answerSpan(u"20300201"_s, u"20300630"_s, &proposedBgn, &proposedEnd);
    prompter.answers = {true};
    screen->bbtCalc->click();
    EXPECT_EQ(proposedBgn, u"20300201"_s) << "the day after the last scored span";
    EXPECT_EQ(proposedEnd, u"20300630"_s);
    EXPECT_EQ(prompter.texts(u"info"_s), QStringList{u"점수산정이 완료되었습니다..."_s});
    EXPECT_EQ(scalar("SELECT LOT_SCORE FROM CC030MS").toDouble(), 5.0);
    EXPECT_EQ(column(screen->rgrGrid, u"CALC_YN"_s), QStringList{u"Y"_s}) << "the grid shows the new flag";
    EXPECT_EQ(scalar("SELECT CLOSE_BGN_DATE || '-' || CLOSE_END_DATE FROM CC041DT WHERE KEY_SEQ > 1"),
              u"20300201-20300630"_s);
}

TEST_P(RoundRegisterTest, ACancelledSpanRunsNothing)
{
    screen->bbtSearch->click();
    // An empty answer closes the span popup. Only the cancelled message comes last, and CALC_YN
    // stays N.
    answerSpan(QString(), QString());
    prompter.answers = {true};
    screen->bbtCalc->click();
    EXPECT_EQ(prompter.last(), u"점수산정이 취소되었습니다..."_s);
    EXPECT_EQ(scalar("SELECT CALC_YN FROM CC040MS"), u"N"_s);
}

TEST_P(RoundRegisterTest, TheCodePopupSavesTheTickedCodes)
{
    // With CC040DT emptied the round has no codes, so the popup lists every code unticked, 01 with
    // 10 points. The handler ticks 02 with 6 points, posts the grid row, answers the save question
    // yes and returns the popup's ModalResult. The store then holds only "02:6", and the
    // register's sub grid is refreshed to 02 alone.
    exec({"DELETE FROM CC040DT"});
    screen->bbtSearch->click();
    QStringList listed, ticks, points;
    prompter.onModal = [&](QDialog &dialog) {
        auto *codes = dialog.findChild<TfrmCCH002 *>();
        if (!codes) return int(QDialog::Rejected);
        EXPECT_TRUE(showActive(&dialog));
        widgets::Grid *g = codes->rgrGrid;
        listed = column(g, u"LOT_CODE"_s);
        ticks = column(g, u"USE_YN"_s);
        points = column(g, u"LOT_SCORE"_s);
        // Tick "02" with 6 points.
        const int row = int(listed.indexOf(u"02"_s));
        g->setCurrentCell(row, g->columnIndex(u"USE_YN"_s));
        g->setValue(row, g->columnIndex(u"USE_YN"_s), u"Y"_s);
        g->setValue(row, g->columnIndex(u"LOT_SCORE"_s), u"6"_s);
        g->post();
        prompter.answers = {true};
        codes->bbtSave->click();
        return codes->ModalResult;
    };
    screen->rgrSub->setFocus();
    emit screen->rgrSub->doubleClicked(QModelIndex());
    EXPECT_EQ(listed, (QStringList{u"01"_s, u"02"_s, u"03"_s, u"09"_s}))
        << "every code in use, none of the round's yet";
    EXPECT_EQ(ticks, (QStringList{u"N"_s, u"N"_s, u"N"_s, u"N"_s}));
    EXPECT_EQ(points.first().toDouble(), 10.0) << "the code's default points";
    EXPECT_EQ(scalar("SELECT LOT_CODE || ':' || CAST(LOT_SCORE AS INTEGER) FROM CC040DT WHERE LOT_CNT = 1"), u"02:6"_s);
    EXPECT_EQ(column(screen->rgrSub, u"LOT_CODE"_s), QStringList{u"02"_s}) << "the register shows the new codes";
}

// A code's points are a number, a fraction and a minus allowed (restrictions
// subtract): any other text is refused by the column's title, the popup stays
// open and no code is stored.
TEST_P(RoundRegisterTest, TheCodePopupRefusesPointsThatAreNoNumber)
{
    exec({"DELETE FROM CC040DT"});
    screen->bbtSearch->click();
    QStringList shown;
    // result starts at -1 so a save that never sets ModalResult still counts as not accepted. The
    // handler always returns Rejected, so the register is untouched between passes.
    int result = -1;
    QString typed;
    prompter.onModal = [&](QDialog &dialog) {
        auto *codes = dialog.findChild<TfrmCCH002 *>();
        if (!codes) return int(QDialog::Rejected);
        EXPECT_TRUE(showActive(&dialog));
        widgets::Grid *g = codes->rgrGrid;
        const int row = int(column(g, u"LOT_CODE"_s).indexOf(u"09"_s));
        g->setCurrentCell(row, g->columnIndex(u"USE_YN"_s));
        g->setValue(row, g->columnIndex(u"USE_YN"_s), u"Y"_s);
        g->setValue(row, g->columnIndex(u"LOT_SCORE"_s), typed);
        prompter.clear();
        prompter.answers = {true};
        codes->bbtSave->click();
        shown = prompter.texts();
        result = codes->ModalResult;
        return int(QDialog::Rejected);
    };
    // Letters, quote, wildcard characters, a doubled minus and two decimal points are each refused
    // with one message and nothing stored. "-2.5" is then accepted and stored for code 09.
    for (const char *text : {"1a", "' ", "%_\\;", "--2", "2.5.1"}) {
        SCOPED_TRACE(text);
        typed = QString::fromLatin1(text);
        screen->rgrSub->setFocus();
        emit screen->rgrSub->doubleClicked(QModelIndex());
        EXPECT_EQ(shown, QStringList{u"점수을(를) 정확히 입력하십시오."_s});
        EXPECT_NE(result, int(QDialog::Accepted));
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC040DT"), u"0"_s);
    }
    typed = u"-2.5"_s;
    screen->rgrSub->setFocus();
    emit screen->rgrSub->doubleClicked(QModelIndex());
    EXPECT_EQ(result, int(QDialog::Accepted));
    EXPECT_EQ(scalar("SELECT LOT_CODE FROM CC040DT WHERE LOT_CNT = 1 AND LOT_SCORE = -2.5"), u"09"_s);
}

// A round that took applications is refused on 삭제 by name, nothing of it
// marked; one that took them while marked is refused on 저장 with nothing
// deleted; one without goes whole, its codes and scored spans with it.
TEST_P(RoundRegisterTest, ARoundWithApplicationsIsRefusedOnDeleteAndOneWithoutGoesWhole)
{
    // Round 1 holds an RC application, and round 2 gets one code (KEY_SEQ 4) and one scored span.
    // Deleting round 1 is refused by round, name and count 1, with no change marked. Round 2 is
    // marked deleted, then an application is added and moved into round 2 before 저장. The save is
    // refused, and the counts stay 2/4/1: two rounds, three codes of round 1 plus one, and one
    // span.
    addApplication(u"20300601"_s, 1, u"1000000101"_s, u"RC"_s, {{u"20300705"_s, u"0700"_s, u"IC"_s}});
    exec({"INSERT INTO CC040MS (LOT_CNT, LOT_NAME, ASSIGN_BGN_DATE, ASSIGN_END_DATE, CALC_BGN_DATE, CALC_END_DATE, "
          "CALC_YN) VALUES (2, '8월 주말', '20300801', '20300831', '20300101', '20300630', 'Y')",
          "INSERT INTO CC040DT (LOT_CNT, KEY_SEQ, LOT_CODE, LOT_SCORE) VALUES (2, 4, '01', 10)",
          "INSERT INTO CC041DT (KEY_SEQ, LOT_CNT, CLOSE_BGN_DATE, CLOSE_END_DATE) VALUES (1, 2, '20300101', "
          "'20300630')"});
    screen->wedLotCnt->clear();
    screen->bbtSearch->click();
    const auto select = [&](const QString &lot) {
        const int row = int(column(screen->rgrGrid, u"LOT_CNT"_s).indexOf(lot));
        ASSERT_GE(row, 0);
        screen->cdsGrid->moveTo(row);
    };
    select(u"1"_s);
    screen->bbtDelete->click();
    EXPECT_EQ(prompter.texts(u"error"_s),
              QStringList{u"1회차(7월 주말)는 신청 자료(1건)가 있어 삭제할 수 없습니다."_s});
    EXPECT_EQ(screen->cdsGrid->changeCount(), 0);

    select(u"2"_s);
    screen->bbtDelete->click();
    addApplication(u"20300602"_s, 2, u"2000000100"_s, u"RW"_s, {{u"20300805"_s, u"0700"_s, u"IC"_s}});
    exec({"UPDATE CC030MS SET LOT_CNT = 2 WHERE WAIT_SEQ = 2"});
    const QString whole = u"SELECT (SELECT COUNT(*) FROM CC040MS) || '/' || (SELECT COUNT(*) FROM CC040DT) || '/' || "
                          "(SELECT COUNT(*) FROM CC041DT)"_s;
    prompter.clear();
    prompter.answers = {true};
    screen->bbtSave->click();
    ASSERT_EQ(prompter.texts(u"error"_s).size(), 1);
    EXPECT_TRUE(prompter.texts(u"error"_s).first().contains(u"2회차(8월 주말)는 신청 자료(1건)가 있어"_s));
    EXPECT_EQ(scalar(whole), u"2/4/1"_s);

    // With the application removed from both tables, the same pending delete saves, leaving 1/3/0.
    exec({"DELETE FROM CC032DT WHERE WAIT_SEQ = 2", "DELETE FROM CC030MS WHERE WAIT_SEQ = 2"});
    prompter.clear();
    prompter.answers = {true};
    screen->bbtSave->click();
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{});
    EXPECT_EQ(scalar(whole), u"1/3/0"_s) << "round 2 gone with its codes and span; round 1 whole";
}

// A round without codes takes them from a double click on its empty code
// grid, and its scoring is refused until it has some.
TEST_P(RoundRegisterTest, ARoundWithoutCodesIsGivenThemAndIsNotScoredWithout)
{
    // Without codes, scoring is refused with an error and no completion message. CALC_YN stays N,
    // no span is written, and the application's score stays NULL.
    exec({"DELETE FROM CC040DT"});
    addApplication(u"20300601"_s, 1, u"1000000101"_s, u"RW"_s, {{u"20300705"_s, u"0700"_s, u"IC"_s}});
    screen->bbtSearch->click();
    ASSERT_EQ(screen->rgrSub->rowCount(), 0);
    answerSpan(u"20300101"_s, u"20300630"_s);
    prompter.answers = {true};
    screen->bbtCalc->click();
    ASSERT_EQ(prompter.texts(u"error"_s).size(), 1);
    EXPECT_TRUE(prompter.texts(u"error"_s).first().contains(u"기준 점수 코드가 없습니다"_s));
    EXPECT_FALSE(prompter.texts(u"info"_s).contains(u"점수산정이 완료되었습니다..."_s));
    EXPECT_EQ(scalar("SELECT CALC_YN || (SELECT COUNT(*) FROM CC041DT) FROM CC040MS"), u"N0"_s);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC030MS WHERE LOT_SCORE IS NULL"), u"1"_s);

    bool opened = false;
    prompter.onModal = [&](QDialog &dialog) {
        opened = dialog.findChild<TfrmCCH002 *>() != nullptr;
        return int(QDialog::Rejected);
    };
    // A real mouse double-click on the empty grid's viewport must also open the code popup, not
    // only the emitted signal.
    QTest::mouseDClick(screen->rgrSub->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_TRUE(opened);
}

// A new round scored: the screen stands on it and shows it as stored,
// whichever rounds it lists.
TEST_P(RoundRegisterTest, ANewRoundScoredShowsWhatIsStored)
{
    screen->wedLotCnt->clear();
    screen->bbtSearch->click();
    screen->bbtAdd->click();
    fillNew(u"8월 주말"_s);
    screen->cdsGrid->post();
    prompter.answers = {true};
    screen->bbtSave->click();
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM CC040MS WHERE LOT_CNT = 2"), u"1"_s);
    // Round 2 is saved first, then given a code directly so that its scoring can run.
    exec({"INSERT INTO CC040DT (LOT_CNT, KEY_SEQ, LOT_CODE, LOT_SCORE) VALUES (2, 4, '01', 10)"});
    const int row = int(column(screen->rgrGrid, u"LOT_CNT"_s).indexOf(u"2"_s));
    ASSERT_GE(row, 0);
    screen->cdsGrid->moveTo(row);
    answerSpan(u"20300101"_s, u"20300630"_s);
    prompter.clear();
    prompter.answers = {true};
    screen->bbtCalc->click();
    // After scoring, the screen stays on round 2 and shows its stored Y even though every round is
    // listed.
    ASSERT_EQ(scalar("SELECT CALC_YN FROM CC040MS WHERE LOT_CNT = 2"), u"Y"_s);
    EXPECT_EQ(screen->cdsGrid->findField(u"LOT_CNT"_s).asString(), u"2"_s);
    EXPECT_EQ(screen->cdsGrid->findField(u"CALC_YN"_s).asString(), u"Y"_s);

    // Listed under round 1's number, round 1 is scored and shown.
    screen->bbtCancel->click();
    screen->wedLotCnt->setText(u"1"_s);
    screen->bbtSearch->click();
    answerSpan(u"20300101"_s, u"20300630"_s);
    prompter.clear();
    prompter.answers = {true};
    screen->bbtCalc->click();
    // Listed under round 1's number, scoring leaves only round 1 in the grid, now showing Y.
    EXPECT_EQ(column(screen->rgrGrid, u"LOT_CNT"_s), QStringList{u"1"_s});
    EXPECT_EQ(screen->cdsGrid->findField(u"CALC_YN"_s).asString(), u"Y"_s);
}

// Scoring a round again proposes the day after another round's last span,
// or the round's own start when that comes after its end; its own span is
// replaced, not added to.
TEST_P(RoundRegisterTest, RescoringProposesAStartNotAfterTheEndAndReplacesTheSpan)
{
    // Round 1 is scored, with spans for round 0 ending 20300131 and round 1's own
    // 20300101–20300630. The proposal is 20300201, the day after round 0's span, and round 1's own
    // row is rewritten rather than a second one added.
    exec({"UPDATE CC040MS SET CALC_YN = 'Y'",
          "INSERT INTO CC041DT (KEY_SEQ, LOT_CNT, CLOSE_BGN_DATE, CLOSE_END_DATE) VALUES "
          "(1, 0, '20290101', '20300131'), (2, 1, '20300101', '20300630')"});
    screen->bbtSearch->click();
    QString proposedBgn, proposedEnd;
    answerSpan(u"20300201"_s, u"20300630"_s, &proposedBgn, &proposedEnd);
    prompter.answers = {true};
    screen->bbtCalc->click();
    EXPECT_EQ(proposedBgn + u'-' + proposedEnd, u"20300201-20300630"_s);
    EXPECT_EQ(scalar("SELECT LOT_CNT || ':' || CLOSE_BGN_DATE || '-' || CLOSE_END_DATE FROM CC041DT WHERE "
                     "LOT_CNT = 1"),
              u"1:20300201-20300630"_s);

    // Round 0's span now ends 20300801, whose next day, 20300802, falls after the round's end
    // 20300630. The proposal therefore falls back to the round's CALC_BGN_DATE, 20300115.
    exec({"UPDATE CC041DT SET CLOSE_END_DATE = '20300801' WHERE LOT_CNT = 0",
          "UPDATE CC040MS SET CALC_BGN_DATE = '20300115'"});
    screen->bbtCancel->click();
    screen->bbtSearch->click();
    answerSpan(u"20300115"_s, u"20300630"_s, &proposedBgn, &proposedEnd);
    prompter.answers = {true};
    screen->bbtCalc->click();
    EXPECT_EQ(proposedBgn + u'-' + proposedEnd, u"20300115-20300630"_s) << "the round's own scoring start";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC041DT WHERE LOT_CNT = 1"), u"1"_s);
}

NUVE_DB_TEST(RoundRegisterTest);

// ------------------------------------------------------------ the scoring rule

class ScoringRunTest : public WeekendTest
{
protected:
    void run(const QString &bgn, const QString &end)
    {
        // Calls the procedure for round 1 with the span, a fixed user and address. Failures from
        // execProc propagate, which is what the EXPECT_ANY_THROW checks catch.
        db::StoredProc p(db(), u"PR_CCI031_02"_s);
        p.setParam(u"ALot_Cnt"_s, u"1"_s);
        p.setParam(u"ACalc_Bgn_Date"_s, bgn);
        p.setParam(u"ACalc_End_Date"_s, end);
        p.setParam(u"AU_Emp_No"_s, u"R1001"_s);
        p.setParam(u"AU_Ip"_s, u"10.0.0.7"_s);
        p.execProc();
    }
    double score(int seq)
    {
        // A NULL score converts to 0, so unscored rows are checked with IS NULL queries instead.
        return testDb().scalar(QStringLiteral("SELECT LOT_SCORE FROM CC030MS WHERE WAIT_SEQ = %1").arg(seq)).toDouble();
    }
};

TEST_P(ScoringRunTest, FamilyEventsOfTheSpanLessRestrictionsInForce)
{
    // With the span 20300101–20300630, sequence 1's family scores 10 for the main member's 01 on
    // the first day plus 5 for the family's 02 on the last day, making 15. The July, 03 and
    // 20291231 events are excluded. Sequence 2 scores two 01 events, 20, and its lifted
    // restriction subtracts nothing.
    const QList<std::tuple<QString, QString, QString>> wish{{u"20300705"_s, u"0700"_s, u"IC"_s}};
    addApplication(u"20300601"_s, 1, u"1000000101"_s, u"RW"_s, wish); // family member
    addApplication(u"20300601"_s, 2, u"2000000100"_s, u"RU"_s, wish); // no family
    addApplication(u"20300601"_s, 3, u"3000000100"_s, u"RW"_s, wish); // restricted
    addApplication(u"20300601"_s, 4, u"1000000100"_s, u"RC"_s, wish); // withdrawn
    int key = 0;
    for (const auto &[member, date, code] : {std::tuple{"1000000100", "20300101", "01"}, // +10 (main member)
                                             {"1000000102", "20300630", "02"},           // +5 (last day)
                                             {"1000000101", "20300701", "01"},           // after the span
                                             {"1000000101", "20300301", "03"},           // not scored
                                             {"2000000100", "20300201", "01"},           // +10
                                             {"2000000100", "20300202", "01"},           // +10
                                             {"1000000101", "20291231", "02"}})          // before the span
        addEvent(QString::fromLatin1(member), ++key, QString::fromLatin1(date), QString::fromLatin1(code));
    // Only the first restriction overlaps the July allocation and counts, giving sequence 3 -20.
    // The one ending 20300630 and the lifted one are ignored. The code-03 restriction does not
    // lower sequence 1.
    exec({"INSERT INTO CC060MS (MEMBER_NO, KEY_SEQ, LIMIT_BGN_DATE, LIMIT_END_DATE, CANCEL_YN, LOT_CODE) VALUES "
          "('3000000100', 1, '20300715', '20300815', 'N', '09'), "  // in force: -20
          "('3000000100', 2, '20300101', '20300630', 'N', '09'), "  // ends before the allocation
          "('2000000100', 3, '20300701', '20300731', 'Y', '09'), "  // lifted
          "('1000000101', 4, '20300701', '20300731', 'N', '03')"}); // a code the round does not score
    run(u"20300101"_s, u"20300630"_s);
    EXPECT_EQ(score(1), 15.0);
    EXPECT_EQ(score(2), 20.0);
    EXPECT_EQ(score(3), -20.0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC030MS WHERE WAIT_SEQ = 4 AND LOT_SCORE IS NULL"), u"1"_s);
    // Run again on the same data: the same scores.
    run(u"20300101"_s, u"20300630"_s);
    EXPECT_EQ(score(1), 15.0);
    EXPECT_EQ(scalar("SELECT CALC_YN || CALC_BGN_DATE || CALC_END_DATE FROM CC040MS"), u"Y2030010120300630"_s);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC041DT WHERE LOT_CNT = 1"), u"1"_s) << "scored again: one span";
}

TEST_P(ScoringRunTest, ABadSpanOrRoundIsRefusedAndNothingChanges)
{
    addApplication(u"20300601"_s, 1, u"1000000101"_s, u"RW"_s, {{u"20300705"_s, u"0700"_s, u"IC"_s}});
    // 20300631 is no date, and the second span starts after it ends, so both throw. With the round
    // deleted the run throws too. No span is written and the score stays NULL.
    for (const auto &[bgn, end] : {std::pair{"20300631", "20300701"}, {"20300701", "20300101"}}) {
        EXPECT_ANY_THROW(run(QString::fromLatin1(bgn), QString::fromLatin1(end))) << bgn;
    }
    exec({"DELETE FROM CC040MS"});
    EXPECT_ANY_THROW(run(u"20300101"_s, u"20300630"_s));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC041DT"), u"0"_s);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC030MS WHERE LOT_SCORE IS NULL"), u"1"_s);
}

NUVE_DB_TEST(ScoringRunTest);

} // namespace
