/*
 * Checks that bad values and settings are refused with a message naming the field or key, on every
 * engine the parameter covers. Each case in the table runs one path: a stored procedure input, a
 * provider save, a query parameter, the alias file, the key file or the stored password. A thrown
 * db::DbError or std::exception becomes the message, which must contain the expected text, or must
 * be empty when the value is to be taken. The fixture points shared::ExePath at a temporary folder
 * so the ini files written by file() are the ones the code reads.
 */
#include "common/Cipher.h"
#include "common/Globals.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/db/Aliases.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "tests/support/TestDb.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace
{

// Values a column cannot hold and settings the program cannot take: each is
// refused with a message that names the field or key, the same on every
// engine, before anything reaches the driver.
class BadInputTest : public DbTest
{
protected:
    // The old ExePath is kept so TearDown can put it back; the new one ends in '/' so a file name
    // can be appended directly.
    void SetUp() override
    {
        DbTest::SetUp();
        m_savedExePath = shared::ExePath;
        shared::ExePath = m_dir.path() + u'/';
        // An installation key left in the environment would reach IniCipherKey, as the second test
        // shows, and change what the key cases read.
        qunsetenv("NUVE_INI_KEY");
    }
    // ExePath is restored before the base TearDown, so later tests never see a folder that is
    // deleted with m_dir.
    void TearDown() override
    {
        shared::ExePath = m_savedExePath;
        DbTest::TearDown();
    }

    // WriteOnly with Truncate replaces any earlier content, so a case that reuses a name like
    // VQUpdate.ini sees only its own text; returns the full path.
    QString file(const QString &name, const QByteArray &content)
    {
        QFile f(m_dir.filePath(name));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
        return f.fileName();
    }

    // A waiting-list add with one input changed.
    void addWaiting(const QString &param, const QString &value)
    {
        // Every input first gets a value that is accepted, then setParam(param, value) overrides
        // just the one under test, so a refusal can only come from that input.
        db::StoredProc proc(db(), QStringLiteral("PR_CCI010_01"));
        proc.setParam(QStringLiteral("ACHECKIN_DATE"),
                      QDate::currentDate().addDays(5).toString(QStringLiteral("yyyyMMdd")));
        proc.setParam(QStringLiteral("ANIGHTS"), QStringLiteral("1"));
        proc.setParam(QStringLiteral("AROOM_CNT"), QStringLiteral("1"));
        proc.setParam(QStringLiteral("AGUEST_NAME"), QStringLiteral("강하늘"));
        proc.setParam(QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001"));
        proc.setParam(QStringLiteral("AEDITSTATUS"), QStringLiteral("2"));
        proc.setParam(param, value);
        proc.execProc();
        // Any code other than "0000" is raised as a DbError carrying AMSG, so a refusal reported
        // by the procedure itself is caught the same way as one raised before the call.
        if (proc.asString(QStringLiteral("AMSGCODE")) != QLatin1String("0000"))
            throw db::DbError(proc.asString(QStringLiteral("AMSG")));
    }

    // A department renamed through the provider's save.
    void saveDepartment(const QString &name)
    {
        // Only row D110 is edited, so the length and NUL checks must fire inside applyUpdates, not
        // while the value is set or posted.
        db::Query q(db(),
                    QStringLiteral("SELECT AFF_DEPT_CODE, AFF_DEPT_NAME FROM QA160MS WHERE AFF_DEPT_CODE = 'D110'"));
        data::ClientDataSet ds;
        ds.open(q);
        ds.edit();
        ds.fieldByName(QStringLiteral("AFF_DEPT_NAME")).setValue(name);
        ds.post();
        data::Provider(db()).applyUpdates(ds);
    }

    // Only a thrown error matters here: resolve's result is dropped and an empty string is
    // returned whatever the file holds.
    QString alias(const QByteArray &section, const QString &name = QStringLiteral("RESORT"))
    {
        db::aliases::resolve(file(QStringLiteral("databases.ini"), section), name, QStringLiteral("u"), QString());
        return QString();
    }

    QTemporaryDir m_dir;
    QString m_savedExePath;
};

TEST_P(BadInputTest, RefusedWithAMessageNamingTheField)
{
    // 31 Hangul characters, one over the 30-character column; the 30-character case below must
    // pass, so length is counted in characters, not in UTF-8 bytes.
    const QString longName = QString(31, QChar(u'가'));
    // The NUL sits inside the text, so the check has to scan the whole value, not just its end.
    const QString withNul = QStringLiteral("강") + QChar(0) + QStringLiteral("하늘");
    const struct {
        const char *name;
        std::function<void()> run;
        const char *message; // "" for a value that must be taken
    } cases[] = {
        {"guest name one over its column", [&] { addWaiting(QStringLiteral("AGUEST_NAME"), longName); },
         "입력한 값이 너무 깁니다. (항목: AGUEST_NAME, 31자, 최대 30자)"},
        {"guest name of 30 Hangul fits (characters, not bytes)",
         [&] { addWaiting(QStringLiteral("AGUEST_NAME"), QString(30, QChar(u'가'))); }, ""},
        {"employee number too long", [&] { addWaiting(QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001234567")); },
         "입력한 값이 너무 깁니다. (항목: AU_EMP_NO, 11자, 최대 10자)"},
        {"NUL in a procedure input", [&] { addWaiting(QStringLiteral("AGUEST_NAME"), withNul); },
         "입력한 값에 저장할 수 없는 문자(U+0000)가 들어 있습니다. (항목: AGUEST_NAME)"},
        {"provider save too long", [&] { saveDepartment(QString(51, QChar(u'x'))); },
         "입력한 값이 너무 깁니다. (항목: AFF_DEPT_NAME, 51자, 최대 50자)"},
        {"provider save of 50 Hangul fits", [&] { saveDepartment(QString(50, QChar(u'팀'))); }, ""},
        {"NUL in a provider save", [&] { saveDepartment(withNul); },
         "입력한 값에 저장할 수 없는 문자(U+0000)가 들어 있습니다. (항목: AFF_DEPT_NAME)"},
        {"NUL in a query parameter",
         [&] {
             db::Query q(db(), QStringLiteral("SELECT COUNT(*) AS N FROM QA160MS WHERE AFF_DEPT_NAME = :NAME"));
             q.setParam(QStringLiteral("NAME"), withNul);
             q.open();
         },
         "입력한 값에 저장할 수 없는 문자(U+0000)가 들어 있습니다. (항목: NAME)"},
        {"port zero", [&] { alias("[RESORT]\nhost=db\nport=0\n"); },
         "[RESORT] port: '0' is not a port number (1-65535)"},
        {"port too high", [&] { alias("[RESORT]\nhost=db\nport=70000\n"); }, "[RESORT] port: '70000' is not a port"},
        {"port not a number", [&] { alias("[RESORT]\nhost=db\nport=54x\n"); }, "[RESORT] port: '54x' is not a port"},
        {"port as bytes", [&] { alias("[RESORT]\nhost=db\nport=@ByteArray(5432)\n"); },
         "[RESORT] port: not a single text"},
        {"host with a comma", [&] { alias("[RESORT]\nhost=db1,db2\n"); }, "[RESORT] host: not a single text"},
        {"quoted host with a comma", [&] { alias("[RESORT]\nhost=\"db1,db2\"\n"); },
         "[RESORT] host: 'db1,db2' is not one host name"},
        {"aliases differing only in case", [&] { alias("[RESORT]\nhost=a\n[resort]\nhost=b\n", "Resort"); },
         "aliases 'RESORT' and 'resort' differ only in case"},
        {"unknown sslmode", [&] { alias("[RESORT]\nhost=db\nsslmode=maybe\n"); },
         "[RESORT] sslmode: 'maybe' is not one of"},
        {"a good alias", [&] { alias("[RESORT]\nhost=db\nport=6432\nsslmode=verify-full\nsslrootcert=ca.pem\n"); }, ""},
        {"key file that never ends",
         [&] {
             file(QStringLiteral("Main.ini"), "[SECURITY]\nKEY_FILE=/dev/zero\n");
             IniCipherKey(m_dir.filePath(QStringLiteral("Main.ini")));
         },
         "KEY_FILE /dev/zero: larger than 4096 bytes"},
        {"database password with a comma",
         [&] {
             file(QStringLiteral("VQUpdate.ini"), "[PROGRAM]\nPASS=v1$abc,def\n");
             testDb().module().ReadDatabasePassword();
         },
         "VQUpdate.ini PROGRAM/PASS: not a single text"},
        {"database password as a variant",
         [&] {
             file(QStringLiteral("VQUpdate.ini"), "[PROGRAM]\nPASS=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n");
             testDb().module().ReadDatabasePassword();
         },
         "VQUpdate.ini PROGRAM/PASS: not a single text"},
    };
    // SCOPED_TRACE adds the case name to every failure inside the loop.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString message;
        try {
            c.run();
        } catch (const db::DbError &e) {
            message = e.text();
        } catch (const std::exception &e) {
            message = QString::fromUtf8(e.what());
        }
        // An empty expected text means no exception may be thrown; otherwise the message only has
        // to contain it, so texts like "is not a port" match whatever follows.
        if (*c.message == 0)
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        else
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.message))) << message.toStdString();
        // Checked after every case, refused or not: a failed write must not leave a transaction
        // open.
        EXPECT_FALSE(db().inTransaction());
    }
    // Nothing refused was written.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CC010MS WHERE LENGTH(GUEST_NAME) <> 30")),
              QStringLiteral("0"));
}

// The key text is the same whether it comes from the environment or from the
// key file: surrounding blanks and the file's line end are not part of it.
TEST_P(BadInputTest, KeyTextIsTakenAlikeFromTheEnvironmentAndTheFile)
{
    // Main.ini names the key file by its absolute path inside the temporary folder.
    const QString mainIni =
        file(QStringLiteral("Main.ini"), "[SECURITY]\nKEY_FILE=" + m_dir.filePath("ini.key").toUtf8() + "\n");
    // Two leading blanks, a trailing blank and a line end: all three must be stripped, leaving
    // "site key 7".
    file(QStringLiteral("ini.key"), "  site key 7 \n");
    const QString fromFile = IniCipherKey(mainIni);
    // The same bytes through the environment must give the same key; the variable is cleared again
    // right after.
    qputenv("NUVE_INI_KEY", "  site key 7 \n");
    const QString fromEnv = IniCipherKey(mainIni);
    qunsetenv("NUVE_INI_KEY");
    EXPECT_EQ(fromFile, QStringLiteral("site key 7"));
    EXPECT_EQ(fromEnv, fromFile);
    // A key file of exactly MaxKeyFileSize bytes with no line end is still taken whole, so the
    // size limit is inclusive.
    file(QStringLiteral("ini.key"), QByteArray(MaxKeyFileSize, 'k'));
    EXPECT_EQ(IniCipherKey(mainIni).size(), MaxKeyFileSize) << "a key file of the full size is still a key";
}

NUVE_DB_TEST(BadInputTest);

} // namespace
