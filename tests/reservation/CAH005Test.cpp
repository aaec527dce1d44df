/*
 * Drives the consult-note popup TfrmCAH005 against a test database holding one note in CA040MS,
 * covering new notes, changes, deletes, failed saves and version checks. Each test first fills the
 * shared Consult* globals through handOver, as the entry screen would. It then either builds the
 * popup directly, for a delete, whose question is asked during construction, or runs it modally
 * through show. ScriptedPrompter answers the popup's questions from its answers list and records
 * each message by kind for the tests to compare afterwards.
 */
#include "reservation/CAH005.h"

#include "common/Globals.h"
#include "platform/db/Query.h"
#include "tests/reservation/PopupHelpers.h"
#include "tests/support/TestDb.h"

#include <QPushButton>

namespace
{

// Must match the APP_NO of the row SetUp inserts, since handOver passes it as the note's member.
const QString Member = QStringLiteral("0012345600");
const QString SaveQuestion = QStringLiteral("저장 하시겠습니까?");

// One note of the member on 2025-03-01 (key 1, kind "02").
class CAH005Test : public DbTest
{
protected:
    QStringList seeds() const override { return {QStringLiteral("framework"), QStringLiteral("entry_popups")}; }

    void SetUp() override
    {
        DbTest::SetUp();
        // Fixed clerk number and address, so every test runs as the same desk.
        shared::EmpNo = QStringLiteral("D0005");
        shared::LocalIP = QStringLiteral("10.0.0.5");
        // The seeded note is member 0012345600 on 20250301 with key 1 and kind 02. notes() shows
        // it as 20250301/1/02/고층 선호/, with an empty second telephone.
        db::Query(db(),
                  QStringLiteral("INSERT INTO CA040MS (APP_NO, CONSULT_DATE, KEY_SEQ, CONSULT_CODE, REMARKS, "
                                 "TEL1) VALUES ('0012345600', '20250301', 1, '02', '고층 선호', '010-1111-2222')"))
            .execSql();
    }

    void TearDown() override
    {
        // Empties every global handOver sets, so the next test never inherits a hand-over or a
        // read version.
        for (QString *s : {&shared::ConsultAppNo, &shared::ConsultDate, &shared::ConsultKeySeq, &shared::ConsultCode,
                           &shared::ConsultRemarks, &shared::ConsultEditStatus, &shared::ConsultVersion})
            s->clear();
        DbTest::TearDown();
    }

    // In these tests the status picks what the popup does: 1 changes the note named by date and
    // key, 2 adds a note with the key left empty, and 3 deletes it. Remarks are decoded as UTF-8
    // because they carry Korean text; the other fields are Latin-1.
    static void handOver(const char *status, const char *date, const char *key, const char *code, const char *remarks)
    {
        shared::ConsultAppNo = Member;
        shared::ConsultEditStatus = QString::fromLatin1(status);
        shared::ConsultDate = QString::fromLatin1(date);
        shared::ConsultKeySeq = QString::fromLatin1(key);
        shared::ConsultCode = QString::fromLatin1(code);
        shared::ConsultRemarks = QString::fromUtf8(remarks);
        // As the entry hands it over: no read version unless a test names one.
        shared::ConsultVersion.clear();
    }

    // Shows the popup as the entry screen does; act works on it while it is open.
    int show(const std::function<void(TfrmCAH005 &)> &act)
    {
        // Lives on the stack, so its visibility and result must be read inside onModal, before
        // show returns.
        TfrmCAH005 popup;
        popup.MemberNo = Member;
        popup.MemberName = QStringLiteral("나누리");
        popup.AppName = QStringLiteral("나누리");
        popup.Tel1 = QStringLiteral("010-1111-2222");
        // ExecModal hands the shown dialog to onModal. act runs while the dialog is up, stillOpen
        // records whether the click left it showing, and the popup's own result becomes
        // ExecModal's return value.
        prompter.onModal = [&](QDialog &dialog) {
            EXPECT_TRUE(showActive(&dialog));
            act(popup);
            stillOpen = popup.isVisible();
            return popup.result();
        };
        return ExecModal(popup);
    }

    // The notes as "date/key/kind/remarks/tel2".
    QStringList notes()
    {
        // MEMBER_NAME is selected but left out of the joined text. FN_ZA010MS_04 turns the stored
        // TEL2 back into the typed number, and the expected rows show an empty last field when
        // none was set.
        db::Query q(db(),
                    QStringLiteral(
                        "SELECT CONSULT_DATE, KEY_SEQ, CONSULT_CODE, REMARKS, FN_ZA010MS_04(TEL2) AS TEL2, MEMBER_NAME "
                        "FROM CA040MS ORDER BY CONSULT_DATE, KEY_SEQ"));
        QStringList out;
        // Ordered by date and key, so the key each new note took can be read off in sequence.
        for (q.open(); !q.eof(); q.next())
            out << QStringList{q.asString(QStringLiteral("CONSULT_DATE")), q.asString(QStringLiteral("KEY_SEQ")),
                               q.asString(QStringLiteral("CONSULT_CODE")), q.asString(QStringLiteral("REMARKS")),
                               q.asString(QStringLiteral("TEL2"))}
                       .join(u'/');
        return out;
    }

    // Answers the popup's questions from answers and records each message with its kind for
    // texts().
    ScriptedPrompter prompter;
    // Set by show from inside the modal run and read after show returns.
    bool stillOpen = false;
};

TEST_P(CAH005Test, NewNotesTakeTheNextKeyOfTheDay)
{
    // Two new notes on the seeded day. Key 1 is taken, so the first gets key 2 and the second key
    // 3, as the expected rows show.
    for (const char *text : {"주차 문의", "조식 추가"}) {
        handOver("2", "20250301", "", "03", "");
        const int result = show([&](TfrmCAH005 &p) {
            // The handed-over kind 03 is selected, and the member and first telephone come from
            // the fields show sets.
            EXPECT_EQ(p.wcbConsultCode->code(), QStringLiteral("03"));
            EXPECT_EQ(p.lbl_Member->text(), Member);
            EXPECT_EQ(p.edtTel1->text(), QStringLiteral("010-1111-2222"));
            p.wedRemarks->setText(QString::fromUtf8(text));
            // Enter moves on; it never confirms.
            p.wedRemarks->setFocus();
            QTest::keyClick(p.wedRemarks, Qt::Key_Return);
            EXPECT_TRUE(p.isVisible());
            // Yes to the save question that F10 asks; each round asks it once, hence two entries
            // at the end.
            prompter.answers = {true};
            press(&p, Qt::Key_F10);
        });
        EXPECT_EQ(result, QDialog::Accepted);
    }
    EXPECT_EQ(prompter.texts(QStringLiteral("question")), (QStringList{SaveQuestion, SaveQuestion}));
    EXPECT_EQ(notes(),
              (QStringList{QStringLiteral("20250301/1/02/고층 선호/"), QStringLiteral("20250301/2/03/주차 문의/"),
                           QStringLiteral("20250301/3/03/조식 추가/")}));
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT MEMBER_NAME FROM CA040MS WHERE KEY_SEQ = 3")),
              QStringLiteral("나누리"));
    // Reads the raw column. The stored first telephone differs from what was typed, while
    // FN_ZA010MS_04 below gives the typed number back.
    EXPECT_NE(testDb().scalar(QStringLiteral("SELECT TEL1 FROM CA040MS WHERE KEY_SEQ = 3")),
              QStringLiteral("010-1111-2222"))
        << "telephones are kept enciphered";
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT FN_ZA010MS_04(TEL1) FROM CA040MS WHERE KEY_SEQ = 3")),
              QStringLiteral("010-1111-2222"));
}

TEST_P(CAH005Test, ChangingANote)
{
    // Each case hands over the seeded note for a change (status 1, key 1) with its own kind and
    // edit.
    struct Case {
        const char *what;
        const char *code;                       // handed over
        std::function<void(TfrmCAH005 &)> edit; // before 확인
        bool answer;
        int result;
        const char *question; // "" when none is asked
        const char *note;     // the note afterwards
    } cases[] = {
        {"nothing edited", "02", [](TfrmCAH005 &) {}, true, QDialog::Rejected, "", "20250301/1/02/고층 선호/"},
        {"only the second telephone", "02", [](TfrmCAH005 &p) { p.edtTel2->setText(QStringLiteral("02-333-4444")); },
         true, QDialog::Accepted, "저장 하시겠습니까?", "20250301/1/02/고층 선호/02-333-4444"},
        {"answered No", "02", [](TfrmCAH005 &p) { p.wedRemarks->setText(QStringLiteral("바뀜")); }, false,
         QDialog::Rejected, "저장 하시겠습니까?", "20250301/1/02/고층 선호/"},
        // A kind no longer offered shows the first kind, which the save sends.
        {"a kind not offered", "09", [](TfrmCAH005 &p) { p.wedRemarks->setText(QStringLiteral("고층")); }, true,
         QDialog::Accepted, "저장 하시겠습니까?", "20250301/1/01/고층/"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case so only this case's question is compared.
        prompter.clear();
        handOver("1", "20250301", "1", c.code, "고층 선호");
        const int result = show([&](TfrmCAH005 &p) {
            c.edit(p);
            prompter.answers = {c.answer};
            p.bbtOK->click();
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(prompter.texts(QStringLiteral("question")),
                  *c.question ? QStringList{QString::fromUtf8(c.question)} : QStringList());
        EXPECT_EQ(notes(), QStringList{QString::fromUtf8(c.note)});
        // Restores the seeded kind and remarks and clears the second telephone, so each case
        // starts from the same note.
        db::Query(db(), QStringLiteral("UPDATE CA040MS SET CONSULT_CODE = '02', REMARKS = '고층 선호', TEL2 = NULL"))
            .execSql();
    }
}

TEST_P(CAH005Test, DeleteAsksWhileCreatedAndIsNeverShown)
{
    // No comes first and Yes second, because the row must still exist for the Yes round, which
    // then removes it.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        prompter.clear();
        prompter.answers = {yes};
        // Status 3 with key 1 makes the constructor ask the delete question and set its result
        // without ever showing the popup.
        handOver("3", "20250301", "1", "", "");
        bool shown = false;
        // Would mark a modal show; the test expects it to stay false.
        prompter.onModal = [&](QDialog &) {
            shown = true;
            return int(QDialog::Rejected);
        };
        TfrmCAH005 popup;
        EXPECT_FALSE(shown);
        EXPECT_EQ(prompter.texts(QStringLiteral("question")),
                  QStringList{QStringLiteral("현재 자료를 삭제하시겠습니까?")});
        // Yes gives Accepted and an empty table; No gives Rejected and keeps the one note.
        EXPECT_EQ(popup.result(), yes ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(notes().size(), yes ? 0 : 1);
    }
}

TEST_P(CAH005Test, AFailedSaveKeepsThePopupOpenWithTheError)
{
    handOver("1", "20250301", "1", "02", "고층 선호");
    const int result = show([&](TfrmCAH005 &p) {
        p.wedRemarks->setText(QStringLiteral("엘리베이터 근처"));
        // Another desk deleted the note in the meantime.
        db::Query(db(), QStringLiteral("DELETE FROM CA040MS")).execSql();
        prompter.answers = {true};
        // The server finds no note to change. The error is the save-failed heading followed by
        // that message, and the popup stays open.
        p.bbtOK->click();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_NE(result, QDialog::Accepted);
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.at(0).startsWith(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r")));
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("변경할 상담 내역이 없습니다.")));
}

// Two desks read the note at its first version: the first change is stored,
// the second desk's change and delete from that read are refused by name and
// the first desk's text stays; a change from the stored version goes through.
TEST_P(CAH005Test, AChangeOrDeleteFromAnOlderReadIsRefused)
{
    // Every refusal caused by a stale version ends with this text.
    const QString changedElsewhere = QStringLiteral("다른 단말기에서 변경된 상담 내역입니다. 다시 조회하십시오.");
    // Hands over a change of note 1 read at the given version. handOver clears the version, so the
    // version must be set after it.
    const auto change = [&](const char *version, const char *remarks) {
        prompter.clear();
        handOver("1", "20250301", "1", "02", "고층 선호");
        shared::ConsultVersion = QString::fromLatin1(version);
        return show([&](TfrmCAH005 &p) {
            p.wedRemarks->setText(QString::fromUtf8(remarks));
            prompter.answers = {true};
            p.bbtOK->click();
        });
    };
    EXPECT_EQ(change("0", "첫째 단말기"), QDialog::Accepted);
    EXPECT_EQ(notes(), QStringList{QStringLiteral("20250301/1/02/첫째 단말기/")});

    // This desk still holds version 0 after the first desk's save moved the note on, so the change
    // is refused with one error and the popup stays open.
    EXPECT_NE(change("0", "둘째 단말기"), QDialog::Accepted);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).at(0).endsWith(changedElsewhere));

    prompter.clear();
    prompter.answers = {true};
    // A delete from the same old read is tried in the constructor, refused with the same text, and
    // leaves the popup Rejected.
    handOver("3", "20250301", "1", "", "");
    shared::ConsultVersion = QStringLiteral("0");
    {
        TfrmCAH005 popup;
        EXPECT_EQ(popup.result(), QDialog::Rejected);
    }
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).at(0).endsWith(changedElsewhere));
    EXPECT_EQ(notes(), QStringList{QStringLiteral("20250301/1/02/첫째 단말기/")});

    // Version 1 is what the first save left, so a change read at that version is stored.
    EXPECT_EQ(change("1", "다시 읽고 변경"), QDialog::Accepted);
    EXPECT_EQ(notes(), QStringList{QStringLiteral("20250301/1/02/다시 읽고 변경/")});
}

NUVE_DB_TEST(CAH005Test);

} // namespace
