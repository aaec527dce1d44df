/*
 * Tests the bulk SMS sender screen. A recipient grid is built by hand, from a saved query or from
 * a spreadsheet, and each ticked recipient becomes one SC_TRAN row. The tests also cover exporting
 * the grid and keeping message templates. addRecipients appends rows to RealGrid1 as tick, name
 * and phone. queued reads SC_TRAN back in TR_NUM order, and gridRows flattens any grid, both as
 * '|'-joined lines. Answers are queued on the fixture's prompter before each click, and every
 * message shown is collected there. CYS040SheetTest runs the spreadsheet tests on SQLite alone.
 */
#include "messaging/CYS040.h"
#include "common/Globals.h"
#include "framework/kit/Actions.h"
#include "notices/SmsTran.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MakeSheet.h"
#include "tests/support/MessagingFixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace
{

class CYS040Test : public MessagingTest
{
protected:
    void SetUp() override
    {
        MessagingTest::SetUp();
        screen = std::make_unique<TfrmCYS040>();
        screen->show();
    }
    void TearDown() override
    {
        screen.reset();
        MessagingTest::TearDown();
    }
    void addRecipients(const QList<QStringList> &rows)
    {
        // Each row must hold at least three strings, in the order tick, name, phone, which is the
        // grid's column order.
        for (const QStringList &r : rows)
            screen->RealGrid1->appendRow({r.at(0), r.at(1), r.at(2)});
    }
    QStringList queued(const QString &columns)
    {
        QStringList out;
        // columns is pasted into the SQL as given, so callers pass a comma-separated column list.
        db::Query q(sms(), QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM SC_TRAN ORDER BY TR_NUM"));
        for (q.open(); !q.eof(); q.next()) {
            QStringList row;
            for (int i = 0; i < q.fieldCount(); ++i)
                row << q.asString(i);
            out << row.join(u'|');
        }
        return out;
    }
    QStringList gridRows(const widgets::Grid *grid)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < grid->columnCount(); ++c)
                row << grid->text(r, c);
            out << row.join(u'|');
        }
        return out;
    }

    std::unique_ptr<TfrmCYS040> screen;
};
NUVE_DB_TEST(CYS040Test);

TEST_P(CYS040Test, SendsOneScheduledRowPerTickedRecipient)
{
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("SMS 대량 발송"));
    EXPECT_EQ(screen->ed_cbNo->text(), notices::CallbackSetting(QStringLiteral("CallbackBulkDefault")));
    // The second row is unticked, so three of the four rows are sent. Dashes are removed from the
    // first phone, while the dotted and plain phones are stored as typed.
    addRecipients({{"Y", "김하늘", "010-1111-2222"},
                   {"N", "건너뜀", "010-9999-9999"},
                   {"Y", "이서윤", "010.3333.4444"},
                   {"Y", "Kim Hana Smith", "01055556666"}});
    screen->mm_msg->setPlainText(QStringLiteral("@a님 교육 안내"));
    screen->ed_cbNo->setText(QStringLiteral("0336100000"));
    // Ticking the reservation box shows the date picker. The chosen day then appears in
    // TR_SENDDATE at 14:00:00 for every row.
    screen->ck_rsv->click();
    EXPECT_TRUE(screen->dtp_rsv->isVisible());
    screen->dtp_rsv->setDate(QDate(2024, 3, 5));
    prompter->answers = {true};
    screen->SpeedButton1->click();

    EXPECT_EQ(prompter->texts(), (QStringList{QStringLiteral("3 건 선택되었습니다\r발송하시겠습니까?"),
                                              QStringLiteral("3 건이 발송되었습니다")}));
    // The message is stored exactly as typed, "@a" included. TR_ETC2 carries each recipient's
    // name.
    EXPECT_EQ(
        queued(QStringLiteral("TR_SENDDATE, TR_ID, TR_PHONE, TR_CALLBACK, TR_MSG, TR_ETC1, TR_ETC2")),
        (QStringList{
            QStringLiteral("2024-03-05 14:00:00|D0001|01011112222|0336100000|@a님 교육 안내|즉시발송|김하늘"),
            QStringLiteral("2024-03-05 14:00:00|D0001|010.3333.4444|0336100000|@a님 교육 안내|즉시발송|이서윤"),
            QStringLiteral("2024-03-05 14:00:00|D0001|01055556666|0336100000|@a님 교육 안내|즉시발송|Kim Hana Smith"),
        }));
    // The ticks stay as they were.
    EXPECT_EQ(screen->RealGrid1->text(0, 0), QStringLiteral("Y"));
}

// A typed number loses its dashes and nothing else: dots stay, and a number
// with anything else in it is refused by name before anything is sent,
// never dialled as the digits it happens to hold.
TEST_P(CYS040Test, ATypedNumberIsSentWithoutItsDashesOrNotAtAll)
{
    const struct {
        const char *phone, *stored; // stored: nullptr when refused
    } cases[] = {
        {"010-1234-5678", "01012345678"}, {"010.1234.5678", "010.1234.5678"},
        {" 010-12.34 ", "01012.34"},      {"abc.12-34", nullptr},
        {"010 1234 5678", nullptr},       {"+82-10-1234-5678", nullptr},
        {"010-1234-567８", nullptr},      {"--.--", nullptr},
    };
    screen->mm_msg->setPlainText(QStringLiteral("안내"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.phone);
        // The table and grid are emptied for every case, so queued() and the prompter show only
        // this case's outcome.
        sms().exec(QStringLiteral("DELETE FROM SC_TRAN"));
        screen->RealGrid1->clear();
        addRecipients({{"Y", "김하늘", "010-1111-2222"}, {"Y", "홍길동", QString::fromUtf8(c.phone)}});
        prompter->clear();
        prompter->answers = {true};
        screen->SpeedButton1->click();
        // The first, valid recipient is stored only when the second one is accepted too; a refusal
        // queues neither.
        if (c.stored) {
            EXPECT_EQ(queued(QStringLiteral("TR_PHONE, TR_ETC2")),
                      (QStringList{QStringLiteral("01011112222|김하늘"),
                                   QString::fromUtf8(c.stored) + QStringLiteral("|홍길동")}));
            EXPECT_EQ(prompter->last(), QStringLiteral("2 건이 발송되었습니다"));
        } else {
            EXPECT_TRUE(queued(QStringLiteral("TR_PHONE")).isEmpty());
            EXPECT_EQ(prompter->texts(QStringLiteral("error")),
                      QStringList{QStringLiteral("전화번호가 아닌 수신자가 있어 발송하지 않았습니다.\r번호를 고치거나 "
                                                 "선택을 해제한 뒤 다시 발송하십시오.\r\r홍길동 : ") +
                                  QString::fromUtf8(c.phone)});
            // The refusal comes before the send question, so it is the only message shown.
            EXPECT_EQ(prompter->texts().size(), 1) << "no question, no summary";
        }
    }
    // An unticked row is not sent and so not refused.
    sms().exec(QStringLiteral("DELETE FROM SC_TRAN"));
    screen->RealGrid1->clear();
    addRecipients({{"Y", "김하늘", "010-1111-2222"}, {"N", "홍길동", "abc.12-34"}});
    prompter->clear();
    prompter->answers = {true};
    screen->SpeedButton1->click();
    EXPECT_EQ(queued(QStringLiteral("TR_PHONE")), QStringList{QStringLiteral("01011112222")});
}

TEST_P(CYS040Test, ABlankPhoneEndsTheSendWithoutSummaryAndNoSendsNothing)
{
    addRecipients({{"Y", "김하늘", "010-1111-2222"}, {"Y", "이서윤", " "}, {"Y", "박", "010-3"}});
    screen->mm_msg->setPlainText(QStringLiteral("안내"));
    // Answering no to the send question writes nothing.
    prompter->answers = {false};
    screen->SpeedButton1->click();
    EXPECT_TRUE(queued(QStringLiteral("TR_PHONE")).isEmpty());

    prompter->clear();
    prompter->answers = {true};
    // The blank phone in row 2 ends the send there. Row 1 is stored, row 3 never is, and the
    // blank-phone message takes the place of the summary.
    screen->SpeedButton1->click();
    EXPECT_EQ(prompter->texts(), (QStringList{QStringLiteral("3 건 선택되었습니다\r발송하시겠습니까?"),
                                              QStringLiteral("전화번호와 성명을 확인해주세요")}));
    EXPECT_EQ(queued(QStringLiteral("TR_PHONE")), QStringList{QStringLiteral("01011112222")});
    // Immediate: sent at the database's time.
    EXPECT_EQ(queued(QStringLiteral("TR_SENDDATE")).first().left(10), sms().serverNow().left(10));
}

TEST_P(CYS040Test, SelectAllAddAndDeleteRecipients)
{
    screen->ed_pname->setText(QStringLiteral("남궁솔"));
    screen->ed_pphone->setText(QStringLiteral("010-7777-8888"));
    // Button4 adds the typed name and phone as an unticked row at the top. The phone box keeps its
    // text, so the second add reuses it.
    screen->Button4->click();
    screen->ed_pname->setText(QStringLiteral("정하은"));
    screen->Button4->click();
    EXPECT_EQ(gridRows(screen->RealGrid1),
              (QStringList{QStringLiteral("N|정하은|010-7777-8888"), QStringLiteral("N|남궁솔|010-7777-8888")}));
    screen->CheckBox1->click();
    EXPECT_EQ(screen->RealGrid1->text(1, 0), QStringLiteral("Y"));
    screen->RealGrid1->setCurrentRow(0);
    // Button5 deletes only the current row, which here is row 0.
    screen->Button5->click();
    EXPECT_EQ(gridRows(screen->RealGrid1), QStringList{QStringLiteral("Y|남궁솔|010-7777-8888")});
    screen->SpeedButton3->click();
    EXPECT_EQ(screen->RealGrid1->rowCount(), 0);
    screen->Button5->click(); // nothing to delete: nothing happens
    EXPECT_TRUE(prompter->texts().isEmpty());
}

TEST_P(CYS040Test, SavedQueriesListOnlyThoseInUseAndLoadTheirRecipients)
{
    // Only rows with USE_YN 'Y' are listed, so of the two stored queries only Q001 appears.
    EXPECT_EQ(gridRows(screen->rgrSMS).size(), 1); // Q002 is not in use
    EXPECT_EQ(screen->rgrSMS->text(0, 0), QStringLiteral("Q001"));
    addRecipients({{"Y", "먼저", "0101"}});
    screen->rgrSMS->setCurrentRow(0);
    // Loading a query replaces the grid, so the hand-added row is gone. The query's first column
    // supplies each row's tick.
    screen->rgrSMSDblClick();
    EXPECT_EQ(gridRows(screen->RealGrid1),
              (QStringList{QStringLiteral("Y|데모사원|010-2000-0001"), QStringLiteral("N|한예림|010-2000-0002")}));
}

TEST_P(CYS040Test, ASavedQueryCanReadButNeverChangeData)
{
    const QString employees = testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ZA010MS"));
    // The attempts cover non-SELECT statements, a second statement hidden by quoting or comments,
    // and a data-changing CTE. They also cover a result with too few columns, server-side
    // functions, and tables outside the recipient lists.
    const QStringList attempts = {
        QStringLiteral("DELETE FROM ZA010MS"),
        QStringLiteral("SELECT 'Y', EMP_NAME, EMP_NO FROM ZA010MS; DELETE FROM ZA010MS"),
        QStringLiteral("WITH gone AS (DELETE FROM ZA010MS RETURNING EMP_NAME) SELECT 'Y', EMP_NAME, '010' FROM gone"),
        QStringLiteral("/* SELECT */ UPDATE ZA010MS SET EMP_NAME = 'x'"),
        QStringLiteral("SELECT 'Y', EMP_NAME FROM ZA010MS"), // two columns: no phone
        // Quoting that hides the ";" from a text check: the engine still sees three statements.
        QStringLiteral("SELECT E'\\'', 2, 3; COMMIT; DELETE FROM ZA010MS; --'"),
        QStringLiteral("SELECT $$;$$, 2, 3; COMMIT; DELETE FROM ZA010MS"),
        QStringLiteral("SELECT $q$'$q$, 2, 3; COMMIT; DELETE FROM ZA010MS; --'"),
        // Functions that harm the server or reach outside the recipient lists.
        QStringLiteral("SELECT pg_advisory_lock(8010731), 'x', '010'"),
        QStringLiteral("SELECT pg_sleep(600), 'x', '010'"),
        QStringLiteral("SELECT pg_terminate_backend(pid), 'x', '010' FROM pg_stat_activity"),
        QStringLiteral("SELECT 'Y', pg_read_file('/etc/passwd'), '010'"),
        QStringLiteral("SELECT 'Y', lo_import('/etc/passwd'), '010'"),
        QStringLiteral("SELECT set_config('statement_timeout', '0', false), 'x', '010'"),
        QStringLiteral("SELECT 'Y', load_extension('/tmp/x.so'), '010'"),
        QStringLiteral("SELECT 'Y', 'x', KEY_BYTES FROM ZZ_PERSONAL_KEY"),
        QStringLiteral("SELECT 'Y', 'x', KEY_BYTES FROM nuve_vault.zz_personal_key"),
        QStringLiteral("SELECT 'Y', MEMBER_NO, PASSWORD_NO FROM BB010MS"),
        QStringLiteral("SELECT 'Y', 'x', SQL FROM sqlite_master"),
        QStringLiteral("SELECT 'Y', 'x', Q_CODE FROM CY090MS"), // not a recipient list
    };
    for (const QString &sql : attempts) {
        // Each attempt overwrites the SQL cell, column 2, of query row 0 and is loaded through the
        // same double-click the clerk uses.
        screen->rgrSMS->setValue(0, 2, sql);
        screen->rgrSMS->setCurrentRow(0);
        prompter->clear();
        framework::runAction([&] { screen->rgrSMSDblClick(); });
        const QStringList errors = prompter->texts(QStringLiteral("error"));
        // Every attempt must fail with exactly one message. The message must contain no driver
        // wording and must end by pointing to the registration screen. The employee table must be
        // unchanged, and no transaction may be left open.
        ASSERT_EQ(errors.size(), 1) << sql.toStdString();
        for (const char *driverWord : {"ERROR", "syntax", "permission", "prepared statement", "QPSQL", "near \""})
            EXPECT_FALSE(errors.first().contains(QLatin1String(driverWord))) << errors.first().toStdString();
        // In the clerk's words, with where to mend it.
        EXPECT_FALSE(errors.first().contains(QLatin1String("statement"))) << errors.first().toStdString();
        EXPECT_TRUE(errors.first().endsWith(QStringLiteral("'SMS 수신자 조회문 등록' 화면에서 조회문을 고치십시오.")))
            << errors.first().toStdString();
        EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ZA010MS")), employees) << sql.toStdString();
        EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ZA010MS WHERE EMP_NAME = 'x'")),
                  QStringLiteral("0"));
        EXPECT_FALSE(db().inTransaction());
    }
    // No lock of the schema install was left behind, and no session was ended.
    if (GetParam() == db::Engine::Postgres) {
        // A second session must be able to take the same advisory lock key used in the attempts,
        // which shows no session kept it. The unlock then frees the key again.
        auto other = testDb().openSecond(QStringLiteral("other-desk"));
        db::Query free(*other, QStringLiteral("SELECT pg_try_advisory_lock(8010731) AS FREE"));
        free.open();
        EXPECT_TRUE(free.value(QStringLiteral("FREE")).toBool());
        free.close();
        other->exec(QStringLiteral("SELECT pg_advisory_unlock(8010731)"));
    }
    // The connection can still write afterwards (the read-only state ends with the load).
    db().exec(QStringLiteral("UPDATE ZA010MS SET USE_YN = 'Y' WHERE EMP_NO = 'D0001'"));
    // A quoted ";" or a comment is no second statement.
    screen->rgrSMS->setValue(
        0, 2, QStringLiteral("SELECT 'Y', EMP_NAME || ';', '010-1' -- trailing\nFROM ZA010MS WHERE EMP_NO = 'R1001';"));
    prompter->clear();
    framework::runAction([&] { screen->rgrSMSDblClick(); });
    EXPECT_TRUE(prompter->texts().isEmpty());
    EXPECT_EQ(gridRows(screen->RealGrid1), QStringList{QStringLiteral("Y|한예림;|010-1")});
}

// A server that ended the session: the clerk is told so in the system's
// words, the connection is opened again, and the next load works.
TEST_P(CYS040Test, ALostConnectionIsToldAndOpenedAgain)
{
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "a SQLite file has no server to lose";
    // Ending the backend of the test connection from the fixture's host query makes the next load
    // meet a lost session.
    const QString pid = testDb().scalar(QStringLiteral("SELECT pg_backend_pid()"));
    host->query.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid.toInt()));
    screen->rgrSMS->setCurrentRow(0);
    framework::runAction([&] { screen->rgrSMSDblClick(); });
    const QStringList errors = prompter->texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(db::ConnectionLostText)) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].endsWith(QStringLiteral("\r다시 연결하였습니다. 방금 하던 작업을 다시 하십시오.")))
        << errors[0].toStdString();
    EXPECT_TRUE(db().isOpen());
    prompter->clear();
    // A second load after the reconnect must succeed silently and bring back Q001's two
    // recipients.
    framework::runAction([&] { screen->rgrSMSDblClick(); });
    EXPECT_TRUE(prompter->texts().isEmpty());
    EXPECT_EQ(screen->RealGrid1->rowCount(), 2);
}

// The subclass exists only so that this instantiation can limit the spreadsheet tests to SQLite;
// engineName names the parameter.
class CYS040SheetTest : public CYS040Test
{
};
INSTANTIATE_TEST_SUITE_P(Sheets, CYS040SheetTest, ::testing::Values(db::Engine::Sqlite), engineName);

TEST_P(CYS040SheetTest, RecipientListsFromAnotherProgramKeepTheirHangul)
{
    QTemporaryDir dir;
    // Both .xls and .xlsx are read the same way. makeSheet returns an empty string on success. The
    // "s:" and "n:" prefixes request text and number cells.
    for (const QString &name : {QStringLiteral("명단.xls"), QStringLiteral("명단.xlsx")}) {
        const QString path = dir.filePath(name);
        ASSERT_EQ(makeSheet(path, {{"s:성   명", "s:전화번호", "s:비고란"},
                                   {"s:김 하늘", "s:010-1234-5678", "s:VIP"},
                                   {"s:남궁솔", "n:1098765432", ""},
                                   {"", "", ""},
                                   {"s:이서윤", "s:010-5555-0000", "s:메모"}}),
                  QString());
        screen->CheckBox1->setChecked(true);
        prompter->fileNames = {path};
        screen->Button2->click();
        // A heading row, then every sheet row, its own title and blank rows included.
        EXPECT_EQ(gridRows(screen->RealGrid1),
                  (QStringList{QStringLiteral("선택/해제|성   명|전화번호"), QStringLiteral("N|성   명|전화번호"),
                               QStringLiteral("N|김 하늘|010-1234-5678"), QStringLiteral("N|남궁솔|1098765432"),
                               QStringLiteral("N||"), QStringLiteral("N|이서윤|010-5555-0000")}))
            << name.toStdString();
        // The select-all box is cleared by the load even though it was checked beforehand.
        EXPECT_FALSE(screen->CheckBox1->isChecked());
        EXPECT_EQ(screen->Label2->text(), name + QStringLiteral("을 읽어들였습니다 5 Line"));
    }
    // A file that is no spreadsheet: an error, the list stays.
    const QString bad = dir.filePath(QStringLiteral("bad.xlsx"));
    // Opening the file for writing creates it empty, which is not a readable spreadsheet.
    QFile(bad).open(QIODevice::WriteOnly);
    prompter->fileNames = {bad};
    screen->Button2->click();
    EXPECT_EQ(prompter->texts(QStringLiteral("error")),
              QStringList{QStringLiteral("파일을 읽을 수 없습니다.\rbad.xlsx")});
    EXPECT_EQ(screen->RealGrid1->rowCount(), 6);

    // Select-all passes over the heading row; the sheet's own rows are the
    // staff's to untick, and a ticked blank row ends the send as typed ones do.
    screen->CheckBox1->click();
    EXPECT_EQ(screen->RealGrid1->text(0, 0), QStringLiteral("선택/해제"));
    // With the sheet's title row unticked by hand, four rows remain ticked. The blank row, third
    // of these, ends the send after the first two are stored, the first with its dashes removed.
    screen->RealGrid1->setValue(1, 0, QStringLiteral("N"));
    prompter->clear();
    prompter->answers = {true};
    screen->SpeedButton1->click();
    EXPECT_EQ(prompter->texts(), (QStringList{QStringLiteral("4 건 선택되었습니다\r발송하시겠습니까?"),
                                              QStringLiteral("전화번호와 성명을 확인해주세요")}));
    EXPECT_EQ(smsColumn(QStringLiteral("SELECT TR_PHONE FROM SC_TRAN ORDER BY TR_NUM")),
              (QStringList{QStringLiteral("01012345678"), QStringLiteral("1098765432")}));
}

TEST_P(CYS040SheetTest, ExportWritesPhonesAsTextKeepingTheLeadingZero)
{
    QTemporaryDir dir;
    addRecipients({{"Y", "김하늘", "01012345678"}, {"N", "이서윤", "010-1234-5678"}});
    const QString path = dir.filePath(QStringLiteral("recipients"));
    prompter->fileNames = {path};
    // The answer false declines the offer to open the exported file.
    prompter->answers = {false};
    screen->bbtExcel->click();
    // Read back by another program: every phone cell is a text cell.
    QProcess xlrd;
    // Uses the xlrd library, where cell type 1 marks a text cell, to show that the phone cells
    // were written as text. The .xls extension is added to the chosen name by the export.
    xlrd.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import sys, xlrd\n"
                               "s = xlrd.open_workbook(sys.argv[1], encoding_override='cp949').sheet_by_index(0)\n"
                               "for r in range(s.nrows):\n"
                               "    print('|'.join('%d:%s' % (c.ctype, c.value) for c in s.row(r)))\n"),
                path + QStringLiteral(".xls")});
    ASSERT_TRUE(runsToEnd(xlrd));
    const QStringList lines = QString::fromUtf8(xlrd.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty()) << xlrd.readAllStandardError().toStdString();
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("1:SMS 대량 발송 - QMS020"))) << lines.first().toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("1:Y|1:김하늘|1:01012345678"))) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("1:N|1:이서윤|1:010-1234-5678")));
    EXPECT_EQ(prompter->texts(QStringLiteral("question")).size(), 1); // offered to open it
}

TEST_P(CYS040Test, TemplatesOfTheBulkTypes)
{
    // CheckBox2 fills the template box with the current type's stored template, and SpeedButton6
    // copies that text into the message.
    screen->CheckBox2->click();
    EXPECT_EQ(screen->mm_msgbox->toPlainText(), QStringLiteral("[긴급] 오늘 오후 전산 점검이 있습니다."));
    screen->SpeedButton6->click();
    EXPECT_EQ(screen->mm_msg->toPlainText(), QStringLiteral("[긴급] 오늘 오후 전산 점검이 있습니다."));
    screen->rbtn_03->click();
    EXPECT_TRUE(screen->mm_msgbox->toPlainText().isEmpty());
    screen->mm_msg->setPlainText(QStringLiteral("채용 안내"));
    // Button3 keeps the message as a template of the newly chosen type. SpeedButton5 then steps
    // through the list and wraps past its end back to that entry.
    screen->Button3->click();
    screen->SpeedButton5->click(); // the list is read again past its end
    EXPECT_EQ(screen->mm_msgbox->toPlainText(), QStringLiteral("채용 안내"));
    screen->SpeedButton2->click();
    // After SpeedButton2, no MSG_TYPE 'Q07' template remains, so the one just kept is gone again.
    EXPECT_EQ(smsScalar(QStringLiteral("SELECT COUNT(*) FROM MSG_BOX WHERE MSG_TYPE = 'Q07'")), QStringLiteral("0"));
}

// An empty or blank message is no template: refused by the field's name, nothing kept.
TEST_P(CYS040Test, ABlankMessageIsNotKeptAsATemplate)
{
    screen->rbtn_04->click();
    const QString before = smsScalar(QStringLiteral("SELECT COUNT(*) FROM MSG_BOX"));
    // Both a null text and whitespace with a newline must be refused with the field-named error,
    // and the MSG_BOX row count must not change.
    for (const QString &text : {QString(), QStringLiteral("  \n ")}) {
        prompter->clear();
        screen->mm_msg->setPlainText(text);
        screen->Button3->click();
        EXPECT_EQ(prompter->texts(QStringLiteral("error")),
                  QStringList{QStringLiteral("보낼메세지을(를) 정확히 입력하십시오.")});
        EXPECT_EQ(smsScalar(QStringLiteral("SELECT COUNT(*) FROM MSG_BOX")), before);
    }
}

} // namespace
