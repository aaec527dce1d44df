/*
 * Checks the upgrade script that enciphers the telephone and identity columns of the waiting-list,
 * reservation, history and weekend tables. addRows puts six rows in each table, one for each kind
 * of stored value. stored() reads every listed column back as "table.column key: value" lines
 * sorted by key, either raw or through FN_ZA010MS_04. upgrade() runs the schema scripts in one
 * transaction. The first test compares these readings before the upgrade, after it and after a
 * second run. The second test stores a 20-character value enciphered in every column and checks
 * that the matching procedure parameters still accept at most 20 characters.
 */
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "server/Schema.h"
#include "server/procedures/Members.h"
#include "tests/support/TestDb.h"

#include <QFile>

namespace
{

// The telephones and identity numbers of the waiting lists and the booker's
// telephone of the reservations, their histories and the weekend applications.
class EncipheredPhonesTest : public DbTest
{
protected:
    // Names a table, one of its personal columns and an SQL expression that gives each row a
    // unique key, so readings can be compared row by row.
    struct Column {
        const char *table, *column, *key;
    };
    static const std::vector<Column> &columns()
    {
        // Built once on first call; stored() walks it in this order, so its output comes in blocks
        // of six lines, one block per entry.
        static const std::vector<Column> all = {
            {"CC010MS", "GUEST_ID_NO", "WAIT_DATE || '/' || KEY_SEQ"},
            {"CC010MS", "GUEST_TEL_NO", "WAIT_DATE || '/' || KEY_SEQ"},
            {"CC010MS", "MOBILE_NO", "WAIT_DATE || '/' || KEY_SEQ"},
            {"CC010MS", "ACCEPT_TEL_NO", "WAIT_DATE || '/' || KEY_SEQ"},
            {"CC020MS", "GUEST_ID_NO", "WAIT_DATE || '/' || WAIT_SEQ"},
            {"CC020MS", "GUEST_TEL_NO", "WAIT_DATE || '/' || WAIT_SEQ"},
            {"CC020MS", "MOBILE_NO", "WAIT_DATE || '/' || WAIT_SEQ"},
            {"CC020MS", "ACCEPT_TEL_NO", "WAIT_DATE || '/' || WAIT_SEQ"},
            {"CC030MS", "ACCEPT_TEL_NO", "WAIT_DATE || '/' || WAIT_SEQ"},
            {"CA010MS", "ACCEPT_TEL_NO", "RSV_NO"},
            {"CA010MH", "ACCEPT_TEL_NO", "RSV_NO || '/' || KEY_SEQ"},
            {"CA020MS", "ACCEPT_TEL_NO", "RSV_NO"},
            {"CA020MH", "ACCEPT_TEL_NO", "RSV_NO || '/' || KEY_SEQ"},
        };
        return all;
    }

    // One row per kind of stored value, numbered 1 to 6, in every table.
    void addRows(const QString &enciphered)
    {
        // A string-typed QVariant with no value, bound so the sixth row stores SQL NULL.
        const QVariant null{QMetaType(QMetaType::QString)};
        // Row n gets values[n - 1]. Rows 1 and 2 are plain text, row 3 is the caller's value, row
        // 4 is the older hex form, row 5 is empty and row 6 is null. The i % 6 switch in the first
        // test depends on this order.
        const QVariant values[] = {QStringLiteral("010-1234-5678"),  QStringLiteral("내선 1234"), enciphered,
                                   QStringLiteral("ENC:3031302D31"), QStringLiteral(""),          null};
        // Only the columns each table needs are filled besides the tested ones. :N is a key
        // sequence, :R a reservation number, and :V fills every tested column of the row at once.
        // The history tables keep RSV_NO fixed and vary KEY_SEQ.
        const QString inserts[] = {
            QStringLiteral("INSERT INTO CC010MS (WAIT_DATE, KEY_SEQ, STATUS_CODE, GUEST_ID_NO, GUEST_TEL_NO, "
                           "MOBILE_NO, ACCEPT_TEL_NO) VALUES ('20270101', :N, 'W', :V, :V, :V, :V)"),
            QStringLiteral("INSERT INTO CC020MS (WAIT_DATE, WAIT_SEQ, STATUS_CODE, COME_DATE, GUEST_ID_NO, "
                           "GUEST_TEL_NO, MOBILE_NO, ACCEPT_TEL_NO) VALUES ('20270101', :N, 'RW', '20270110', :V, "
                           ":V, :V, :V)"),
            QStringLiteral("INSERT INTO CC030MS (WAIT_DATE, WAIT_SEQ, LOT_CNT, STATUS_CODE, ACCEPT_TEL_NO) VALUES "
                           "('20270101', :N, 1, 'W', :V)"),
            QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, CHECKIN_DATE, NIGHTS, "
                           "CHECKOUT_DATE, ROOM_CNT, ACCEPT_TEL_NO) VALUES (:R, 'R', '1001', "
                           "'20270110', 1, '20270111', 1, :V)"),
            QStringLiteral("INSERT INTO CA010MH (RSV_NO, KEY_SEQ, STATUS_CODE, UPJANG_CODE, CHECKIN_DATE, NIGHTS, "
                           "CHECKOUT_DATE, ROOM_CNT, ACCEPT_TEL_NO) VALUES ('9900000001', :N, 'R', '1001', "
                           "'20270110', 1, '20270111', 1, :V)"),
            QStringLiteral("INSERT INTO CA020MS (RSV_NO, STATUS_CODE, COME_DATE, COME_TIME, COURSE_CODE, "
                           "ACCEPT_TEL_NO) VALUES (:R, 'RR', '20270110', '0700', 'IC', :V)"),
            QStringLiteral("INSERT INTO CA020MH (RSV_NO, KEY_SEQ, ACCEPT_TEL_NO) VALUES ('9900000001', :N, :V)"),
        };
        for (const QString &sql : inserts)
            for (int n = 1; n <= 6; ++n) {
                db::Query q(db(), sql);
                // Only placeholders the insert contains are bound; CA010MS and CA020MS use :R
                // instead of :N.
                if (sql.contains(QLatin1String(":N"))) q.setParam(QStringLiteral("N"), n);
                if (sql.contains(QLatin1String(":R")))
                    q.setParam(QStringLiteral("R"), QStringLiteral("990000000%1").arg(n));
                q.setParam(QStringLiteral("V"), values[n - 1]);
                q.execSql();
            }
    }

    // Every column's stored values and what a reading screen gets, by row.
    QStringList stored(bool deciphered)
    {
        QStringList out;
        for (const Column &c : columns()) {
            // With deciphered set, the column goes through FN_ZA010MS_04 and the reading is what a
            // screen shows; otherwise the stored text is read as it is.
            const QString value = deciphered ? QStringLiteral("FN_ZA010MS_04(%1)").arg(QLatin1String(c.column))
                                             : QString::fromLatin1(c.column);
            // COALESCE turns null into "(null)", so null and empty rows give different lines.
            // ORDER BY 1 sorts by key; every key differs only in a digit from 1 to 6, so row n
            // lands at position n - 1 of its block.
            db::Query q(db(), QStringLiteral("SELECT %1 AS K, COALESCE(%2, '(null)') AS V FROM %3 ORDER BY 1")
                                  .arg(QLatin1String(c.key), value, QLatin1String(c.table)));
            for (q.open(); !q.eof(); q.next())
                out << QStringLiteral("%1.%2 %3: %4")
                           .arg(QLatin1String(c.table), QLatin1String(c.column), q.asString(QStringLiteral("K")),
                                q.asString(QStringLiteral("V")));
        }
        return out;
    }

    // The upgrade step as the installer runs it on this engine.
    void upgrade()
    {
        // On PostgreSQL the .pg.sql script runs first, then the shared one. Both run under one
        // guard that is committed only after every script has run.
        QStringList files{QStringLiteral(":/server/schema/148_enciphered_phones.sql")};
        if (GetParam() == db::Engine::Postgres)
            files.prepend(QStringLiteral(":/server/schema/148_enciphered_phones.pg.sql"));
        db::TransactionGuard tx(db());
        for (const QString &path : files) {
            QFile file(path);
            // If a resource is missing, upgrade() returns here before tx.commit() is reached.
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            server::runScript(db(), QString::fromUtf8(file.readAll()), path);
        }
        tx.commit();
    }
};
NUVE_DB_TEST(EncipheredPhonesTest);

// A database an earlier version filled in the clear: the upgrade enciphers
// the plain values, leaves enciphered, older-form, empty and null ones as
// they are, every screen reads what it read before, and a second run
// changes nothing.
TEST_P(EncipheredPhonesTest, TheUpgradeEnciphersPlainValuesOnce)
{
    // Enciphered with the database's own key before the upgrade; it becomes row 3 of every table.
    const QString enciphered = server::encipherPersonal(db(), QStringLiteral("02-555-0000"));
    addRows(enciphered);
    const QStringList shownBefore = stored(true);
    // 13 columns times 6 rows gives 78 lines; fewer would mean an insert or a read lost rows.
    ASSERT_EQ(shownBefore.size(), int(columns().size()) * 6);

    upgrade();
    const QStringList after = stored(false);
    // Screens must read exactly what they read before; the upgrade may change storage but not the
    // deciphered text.
    EXPECT_EQ(stored(true), shownBefore);
    for (int i = 0; i < after.size(); ++i) {
        const QString &row = after[i];
        SCOPED_TRACE(row.toStdString());
        switch (i % 6) {
        case 0:
        case 1: // plain: now enciphered
            // The value follows "key: ", so ": ENX:" matches only a value starting with that
            // prefix.
            EXPECT_TRUE(row.contains(QLatin1String(": ENX:")));
            EXPECT_FALSE(row.contains(QLatin1String("1234")));
            break;
        case 2:
            EXPECT_TRUE(row.endsWith(enciphered)) << "enciphered before: unchanged";
            break;
        case 3:
            EXPECT_TRUE(row.endsWith(QLatin1String(": ENC:3031302D31")));
            break;
        case 4:
            // COALESCE leaves an empty string as it is, so the line ends right after ": ".
            EXPECT_TRUE(row.endsWith(QLatin1String(": "))) << "empty stays empty";
            break;
        default:
            EXPECT_TRUE(row.endsWith(QLatin1String(": (null)")));
        }
    }

    // The same text enciphered twice gives different values, as PersonalCipherTest checks. Any
    // value enciphered again on this second run would therefore show up as a changed line.
    upgrade();
    EXPECT_EQ(stored(false), after) << "a second run changes nothing";
}

// The widened columns hold the enciphered form of the longest telephone a
// desk may type, while the procedures still take no more than that.
TEST_P(EncipheredPhonesTest, ALongTelephoneFitsEncipheredAndTheInputStaysAsTyped)
{
    // These rows only give each table something for the UPDATE below to change; the value kinds do
    // not matter here.
    addRows(QString());
    // Twenty Hangul characters take more than one UTF-8 byte each, so this is the widest input the
    // parameters checked below accept.
    const QString longest(20, QChar(u'번'));
    for (const Column &c : columns()) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        // Overwrites all six rows of the table. A column too narrow for the enciphered form makes
        // execSql throw.
        db::Query q(db(), QStringLiteral("UPDATE %1 SET %2 = FN_ENCIPHER_PERSONAL(:V)")
                              .arg(QLatin1String(c.table), QLatin1String(c.column)));
        q.setParam(QStringLiteral("V"), longest);
        EXPECT_NO_THROW(q.execSql());
        // Every row now holds the same text, so MIN of the deciphered column must equal it.
        EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT MIN(FN_ZA010MS_04(%2)) FROM %1")
                                      .arg(QLatin1String(c.table), QLatin1String(c.column))),
                  longest);
    }

    // Phones and identity numbers of the waiting lists, and the booker's
    // telephone everywhere, are taken as typed.
    const QStringList waitLists{QStringLiteral("PR_CCI010_01"), QStringLiteral("PR_CCI020_01")};
    int checked = 0;
    for (const QString &name : db::procedures::names()) {
        const db::ProcDef *def = db::procedures::find(name);
        for (const db::ProcParamDecl &p : def->params) {
            const QString param = p.name.toUpper();
            // A parameter is checked if it is AACCEPT_TEL_NO in any procedure, or the guest
            // telephone, mobile or identity number in one of the two waiting-list procedures.
            // Names are compared in upper case.
            const bool phone = param == QLatin1String("AACCEPT_TEL_NO") ||
                               (waitLists.contains(name, Qt::CaseInsensitive) &&
                                (param == QLatin1String("AGUEST_TEL_NO") || param == QLatin1String("AMOBILE_NO") ||
                                 param == QLatin1String("AGUEST_ID_NO")));
            if (p.dir == db::ParamDir::Out || !phone) continue;
            // The limit stays at 20 characters even though the columns were widened for the
            // enciphered form.
            EXPECT_EQ(db::StoredProc::inputLength(db(), *def, p), 20) << (name + u' ' + param).toStdString();
            ++checked;
        }
    }
    // A minimum count makes sure the loop really found the saves, rather than passing because no
    // parameter matched.
    EXPECT_GE(checked, 11) << "the hotel, golf, waiting-list and weekend saves";
}

} // namespace
