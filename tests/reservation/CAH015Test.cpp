/*
 * Drives the companion popup for a reservation against a test database. SetUp seeds two members, a
 * golf reservation with one member companion and one known only by name, and a second reservation
 * with no companions. Each test opens the popup on one of them, edits the grid, and then reads
 * back either the grid or the CA021DT rows. rows() and stored() flatten grid and table into
 * slash-joined strings, so whole lists compare in one check. Saves are started with F2 after the
 * scripted prompter's answers are queued, and failure cases check that the popup stays visible and
 * the stored rows are unchanged.
 */
#include "reservation/CAH015.h"

#include "common/Globals.h"
#include "framework/lookups/CAH009.h"
#include "platform/db/Query.h"
#include "tests/reservation/PopupHelpers.h"
#include "tests/support/TestDb.h"

#include <QPushButton>
#include <QToolButton>

#include <memory>

namespace
{

using CAH015Cells = widgets::TypedGrid<TfrmCAH015::Column>;

// Golf gets two companions in SetUp and Empty gets none, so Empty is the reservation whose popup
// must start with a single new row.
const QString Golf = QStringLiteral("9900000301");
const QString Empty = QStringLiteral("9900000302");

// A golf reservation with a member companion and one known by name only, a
// second reservation without companions, and two members.
class CAH015Test : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        shared::EmpNo = QStringLiteral("D0015");
        // KEY_SEQ 1 points at member 0055500100 and repeats the member's name; KEY_SEQ 2 has a
        // NULL member number, which both readers below turn into an empty first field, e.g.
        // "/서하늘/010-2222-3333".
        exec({
            "INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO) VALUES ('0055500100', '마루한', "
            "'0055500100')",
            "INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO) VALUES ('0055500200', '나래솔', "
            "'0055500200')",
            "INSERT INTO CA020MS (RSV_NO, STATUS_CODE, COME_DATE, COME_TIME, COURSE_CODE) VALUES ('9900000301', "
            "'R', '20250315', '0730', 'IC')",
            "INSERT INTO CA020MS (RSV_NO, STATUS_CODE, COME_DATE, COME_TIME, COURSE_CODE) VALUES ('9900000302', "
            "'R', '20250316', '0800', 'OC')",
            "INSERT INTO CA021DT (RSV_NO, KEY_SEQ, MEMBER_NO, GUEST_NAME, TEL_NO) VALUES ('9900000301', 1, "
            "'0055500100', '마루한', '010-1000-2000')",
            "INSERT INTO CA021DT (RSV_NO, KEY_SEQ, MEMBER_NO, GUEST_NAME, TEL_NO) VALUES ('9900000301', 2, "
            "NULL, '서하늘', '010-2222-3333')",
        });
    }

    // RsvNo is set before the popup is shown and activated. EXPECT_TRUE is used because gtest's
    // ASSERT_* cannot appear in a function that returns a value, so a failed show is reported but
    // the popup is still returned.
    std::unique_ptr<TfrmCAH015> open(const QString &rsvNo)
    {
        auto popup = std::make_unique<TfrmCAH015>();
        popup->RsvNo = rsvNo;
        EXPECT_TRUE(showActive(popup.get()));
        return popup;
    }

    // Builds one "member/name/telephone" string per grid row, reading cells through the typed
    // column enum; an empty cell leaves an empty field, so a name-only row reads "/name/".
    static QStringList rows(widgets::Grid *grid)
    {
        const CAH015Cells cells(grid);
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << cells.text(r, TfrmCAH015::Column::colMemberNo) + u'/' +
                       cells.text(r, TfrmCAH015::Column::colGuestName) + u'/' +
                       cells.text(r, TfrmCAH015::Column::colTelNo);
        return out;
    }

    // Reads the golf reservation's companions in KEY_SEQ order as "seq/member/name/tel"; a NULL
    // column comes back empty, giving strings such as "2//서하늘/010-2222-3333".
    QStringList stored()
    {
        db::Query q(db(), QStringLiteral("SELECT KEY_SEQ, MEMBER_NO, GUEST_NAME, TEL_NO FROM CA021DT "
                                         "WHERE RSV_NO = '9900000301' ORDER BY KEY_SEQ"));
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << QStringList{q.asString(QStringLiteral("KEY_SEQ")), q.asString(QStringLiteral("MEMBER_NO")),
                               q.asString(QStringLiteral("GUEST_NAME")), q.asString(QStringLiteral("TEL_NO"))}
                       .join(u'/');
        return out;
    }

    // Supplies the yes/no answers queued in answers and records the texts of the messages shown,
    // which the tests then compare.
    ScriptedPrompter prompter;
};

TEST_P(CAH015Test, ListsEveryCompanionAlsoThoseKnownByNameOnly)
{
    // A member number the member table does not know is listed too.
    db::Query(db(), QStringLiteral("INSERT INTO CA021DT (RSV_NO, KEY_SEQ, MEMBER_NO, GUEST_NAME) VALUES "
                                   "('9900000301', 3, '0099999900', '임솔비')"))
        .execSql();
    auto popup = open(Golf);
    // The label drops the first two digits of the reservation number: 9900000301 shows as
    // 00000301.
    EXPECT_EQ(popup->wlbRsvNo->text(), QStringLiteral("00000301"));
    // Rows follow KEY_SEQ order; member 0099999900 has no BB010MS row yet is listed with its
    // stored name and an empty telephone.
    EXPECT_EQ(rows(popup->rgrGrid),
              (QStringList{QStringLiteral("0055500100/마루한/010-1000-2000"), QStringLiteral("/서하늘/010-2222-3333"),
                           QStringLiteral("0099999900/임솔비/")}));
}

TEST_P(CAH015Test, AReservationWithoutCompanionsOpensWithOneNewRow)
{
    auto popup = open(Empty);
    // Empty has no CA021DT rows, so the one row present is a new row in Inserted state, not a
    // loaded companion.
    ASSERT_EQ(popup->rgrGrid->rowCount(), 1);
    EXPECT_EQ(popup->rgrGrid->rowState(0), widgets::RowState::Inserted);
    EXPECT_TRUE(popup->sbtFirst->isHidden());
    EXPECT_TRUE(popup->bbtCancel->isHidden());
}

TEST_P(CAH015Test, AMemberNumberLeftBehindIsLookedUp)
{
    auto popup = open(Empty);
    widgets::Grid *grid = popup->rgrGrid;
    const CAH015Cells cells(grid);
    // The name comes from BB010MS once the typed member number is left, as the expected "마루한" for
    // 0055500100 shows.
    typeIntoCell(cells, 0, TfrmCAH015::Column::colMemberNo, QStringLiteral("0055500100"));
    EXPECT_EQ(cells.text(0, TfrmCAH015::Column::colGuestName), QStringLiteral("마루한"));
    // Another number empties the name and looks it up again on leaving.
    typeIntoCell(cells, 0, TfrmCAH015::Column::colMemberNo, QStringLiteral("0055500200"));
    EXPECT_EQ(cells.text(0, TfrmCAH015::Column::colGuestName), QStringLiteral("나래솔"));
    // A number nobody has stays as typed, without a name.
    typeIntoCell(cells, 0, TfrmCAH015::Column::colMemberNo, QStringLiteral("0012312300"));
    EXPECT_EQ(cells.text(0, TfrmCAH015::Column::colMemberNo), QStringLiteral("0012312300"));
    EXPECT_EQ(cells.text(0, TfrmCAH015::Column::colGuestName), QString());
    // F1 opens the member popup whatever was typed; its choice fills the row.
    prompter.onModal = [](QDialog &dialog) {
        // A reference dynamic_cast throws std::bad_cast if the modal dialog is not the member
        // popup, so the test fails instead of filling the wrong dialog.
        auto &members = dynamic_cast<TfrmCAH009 &>(dialog);
        members.MemberNo = QStringLiteral("0055500100");
        members.MemberName = QStringLiteral("마루한");
        return int(QDialog::Accepted);
    };
    // Row 0's member-number cell is current when F1 is pressed, so the choice fills that row; its
    // telephone stays empty, as the expected string shows.
    grid->setFocus();
    cells.setCurrentCell(0, TfrmCAH015::Column::colMemberNo);
    press(popup.get(), Qt::Key_F1);
    EXPECT_EQ(rows(grid), QStringList{QStringLiteral("0055500100/마루한/")});
}

TEST_P(CAH015Test, SaveAddsChangesAndDeletesCompanions)
{
    // Here the popup runs through exec(); the edits happen in the lambda given to actInHost with
    // the prompter, and exec's result is checked afterwards.
    TfrmCAH015 popup;
    popup.RsvNo = Golf;
    actInHost<TfrmCAH015>(prompter, [this](TfrmCAH015 &p) {
        widgets::Grid *grid = p.rgrGrid;
        const CAH015Cells cells(grid);
        // The companion known by name only stays editable.
        typeIntoCell(cells, 1, TfrmCAH015::Column::colTelNo, QStringLiteral("010-5555-6666"));
        // A row with only a name is saved as it is.
        p.bbtAdd->click();
        // Row 2 is the row bbtAdd appended after the two loaded companions.
        cells.setValue(2, TfrmCAH015::Column::colGuestName, QStringLiteral("오누리"));
        grid->setCurrentRow(0);
        // Two yes answers: one for the delete of row 0, the member companion, and one for the save
        // question F2 asks.
        prompter.answers = {true, true};
        p.bbtDelete->click();
        press(&p, Qt::Key_F2);
    });
    EXPECT_EQ(popup.exec(), QDialog::Accepted);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList());
    // KEY_SEQ 1 is gone, 2 keeps its name with the new telephone, and the added name-only row is
    // stored as KEY_SEQ 3 with empty member number and telephone.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("2//서하늘/010-5555-6666"), QStringLiteral("3//오누리/")}));
}

TEST_P(CAH015Test, AFailedSaveKeepsThePopupOpenWithTheError)
{
    auto popup = open(Golf);
    typeIntoCell(CAH015Cells(popup->rgrGrid), 1, TfrmCAH015::Column::colTelNo, QStringLiteral("010-5555-6666"));
    // Another desk removed the golf reservation meanwhile.
    db::Query(db(), QStringLiteral("DELETE FROM CA020MS WHERE RSV_NO = '9900000301'")).execSql();
    // One yes answer for the save question; the error that follows comes from the removed
    // reservation.
    prompter.answers = {true};
    press(popup.get(), Qt::Key_F2);
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("골프 예약이 없습니다")));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_NE(popup->ModalResult, int(QDialog::Accepted));
    // KEY_SEQ 2 still has its old telephone, so the typed change was not written.
    EXPECT_EQ(stored().at(1), QStringLiteral("2//서하늘/010-2222-3333"));
}

// Another desk cancels the round while the popup is open: a new companion,
// a changed one and a deleted one are all refused, and nothing is stored.
TEST_P(CAH015Test, ASaveOntoARoundAnotherDeskCancelledIsRefused)
{
    auto popup = open(Golf);
    const CAH015Cells cells(popup->rgrGrid);
    typeIntoCell(cells, 1, TfrmCAH015::Column::colTelNo, QStringLiteral("010-5555-6666"));
    popup->bbtAdd->click();
    cells.setValue(2, TfrmCAH015::Column::colGuestName, QStringLiteral("오누리"));
    // The status changes only after the popup has loaded, so the refusal must come at save time.
    db::Query(db(), QStringLiteral("UPDATE CA020MS SET STATUS_CODE = 'RC' WHERE RSV_NO = '9900000301'")).execSql();
    prompter.answers = {true};
    press(popup.get(), Qt::Key_F2);
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("취소된 예약입니다."))) << errors.at(0).toStdString();
    EXPECT_NE(popup->ModalResult, int(QDialog::Accepted));
    // Both original rows are unchanged and there is no KEY_SEQ 3, so neither the telephone change
    // nor the new companion was written.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1/0055500100/마루한/010-1000-2000"),
                                     QStringLiteral("2//서하늘/010-2222-3333")}));
}

// A companion's member number is one of the member register or none: any
// other text is refused by the column's title and no companion is written,
// the good change beside it neither; a member's number is stored as typed.
TEST_P(CAH015Test, AMemberNumberTheRegisterDoesNotKnowIsRefusedByTheColumnsTitle)
{
    // The rows before any attempt; every refused save below must leave them exactly as they are.
    const QStringList before = stored();
    // The texts tried are a negative number, a number no member has, a quote with a space, and a
    // mix of wildcard, backslash and separator characters.
    for (const char *text : {"-999999999", "0012312300", "' ", "%_\\;"}) {
        SCOPED_TRACE(text);
        auto popup = open(Golf);
        widgets::Grid *grid = popup->rgrGrid;
        // Row 1 also gets a valid telephone change, so each refusal must drop it too.
        grid->setValue(1, CAH015Cells::index(TfrmCAH015::Column::colTelNo), QStringLiteral("010-5555-6666"));
        popup->bbtAdd->click();
        // The appended row is the last one, whatever the grid held before.
        const int row = grid->rowCount() - 1;
        grid->setCurrentCell(row, CAH015Cells::index(TfrmCAH015::Column::colMemberNo));
        grid->setValue(row, CAH015Cells::index(TfrmCAH015::Column::colMemberNo), QString::fromLatin1(text));
        grid->setValue(row, CAH015Cells::index(TfrmCAH015::Column::colGuestName), QStringLiteral("오누리"));
        prompter.clear();
        prompter.answers = {true};
        press(popup.get(), Qt::Key_F2);
        // Exactly one message, the one naming the member-number column's title.
        EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("회원번호을(를) 정확히 입력하십시오.")});
        EXPECT_EQ(stored(), before);
        EXPECT_TRUE(popup->isVisible());
    }

    // For contrast, a registered member's number in a new row saves without error.
    auto popup = open(Golf);
    widgets::Grid *grid = popup->rgrGrid;
    popup->bbtAdd->click();
    const int row = grid->rowCount() - 1;
    grid->setCurrentCell(row, CAH015Cells::index(TfrmCAH015::Column::colMemberNo));
    grid->setValue(row, CAH015Cells::index(TfrmCAH015::Column::colMemberNo), QStringLiteral("0055500200"));
    grid->setValue(row, CAH015Cells::index(TfrmCAH015::Column::colGuestName), QStringLiteral("나래솔"));
    prompter.clear();
    prompter.answers = {true};
    press(popup.get(), Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    // QStringList::value returns an empty string when fewer than three rows exist, so a missing
    // row fails the comparison instead of crashing.
    EXPECT_EQ(stored().value(2), QStringLiteral("3/0055500200/나래솔/"));
}

NUVE_DB_TEST(CAH015Test);

} // namespace
