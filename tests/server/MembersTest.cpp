/*
 * Checks the personal-data cipher, the member seed and views, the card-prefix lookup, the password
 * check and the calendar seed, each on every engine the DbTest parameter names. PersonalCipherTest
 * compares FN_ZA010MS_04 in SQL with server::decipherPersonal in C++ and checks what
 * encipherPersonal writes. MembersTest loads the framework and members seeds. Its card() and
 * passwordMatch() helpers call PR_DZM000_92 and PR_MEMBER_PWD_CHECK, while setPassword writes with
 * a plain UPDATE, as screens do. CalendarSeedTest adds the calendar seed and prices a stay and a
 * round through PR_DC_MAIN. Key swapping runs only on SQLite, role grants only on PostgreSQL.
 */
#include "server/procedures/Members.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "server/Schema.h"
#include "tests/support/TestDb.h"

#include <QFile>

#include <QDate>
#include <QRegularExpression>

namespace
{

// Shape of a deciphered identity number: six digits, a hyphen, seven digits. Compiled once and
// shared by two tests.
const QRegularExpression &idShape()
{
    static const QRegularExpression shape(QStringLiteral("^\\d{6}-\\d{7}$"));
    return shape;
}

// ---- FN_ZA010MS_04: the same answers from the C++ body and the PostgreSQL one.

class PersonalCipherTest : public DbTest
{
};

TEST_P(PersonalCipherTest, DeciphersAlikeOnEveryEngine)
{
    struct Case {
        const char *name;
        QVariant stored;
        QVariant plain; // null: the result is null
    };
    const QString hangul = QStringLiteral("강원도 평창군 대관령면 솔봉로 12, 101동");
    // Well-formed but not made with this database's key.
    const QString foreign = QStringLiteral("ENX:") + QString::fromLatin1(QByteArray(48, 'k').toBase64());
    // Together the cases give the rule. Null stays null. Only an "ENX:" value made with this key,
    // or an "ENC:" value with an even number of hex digits that decodes to valid UTF-8 without a
    // NUL, is turned into text. Anything else, including a prefix in lower case or not at the
    // start, comes back as stored.
    const std::vector<Case> cases = {
        {"null stays null", QVariant(QMetaType(QMetaType::QString)), QVariant()},
        {"plain text unchanged", QStringLiteral("010-1234-5678"), QStringLiteral("010-1234-5678")},
        {"enciphered Hangul", server::encipherPersonal(db(), hangul), hangul},
        {"enciphered with another key", foreign, foreign},
        {"enciphered but cut short", QStringLiteral("ENX:QUJD"), QStringLiteral("ENX:QUJD")},
        {"older hex form", QStringLiteral("ENC:4A4B"), QStringLiteral("JK")},
        {"odd number of hex digits", QStringLiteral("ENC:4a4"), QStringLiteral("ENC:4a4")},
        {"not hex", QStringLiteral("ENC:zz"), QStringLiteral("ENC:zz")},
        {"invalid UTF-8", QStringLiteral("ENC:ff41"), QStringLiteral("ENC:ff41")},
        {"NUL byte", QStringLiteral("ENC:0041"), QStringLiteral("ENC:0041")},
        {"prefix in lower case", QStringLiteral("enc:41"), QStringLiteral("enc:41")},
        {"prefix inside the text", QStringLiteral("x ENC:41"), QStringLiteral("x ENC:41")},
    };
    // One query is reused for all cases; close() after each reading lets the next binding be
    // opened.
    db::Query q(db(), QStringLiteral("SELECT FN_ZA010MS_04(:X) AS V"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        q.setParam(QStringLiteral("X"), c.stored);
        q.open();
        if (c.plain.isNull())
            EXPECT_TRUE(q.isNull(QStringLiteral("V")));
        else
            EXPECT_EQ(q.asString(QStringLiteral("V")), c.plain.toString());
        q.close();
        // The C++ path must agree with SQL. toString() of a null QVariant is empty, so the null
        // case compares two empty strings.
        EXPECT_EQ(server::decipherPersonal(db(), c.stored).toString(), c.plain.toString());
    }
    // Null and empty input both give null, so no enciphered value is stored for an absent value.
    EXPECT_TRUE(server::encipherPersonal(db(), QString()).isNull());
    EXPECT_TRUE(server::encipherPersonal(db(), QStringLiteral("")).isNull());
}

// Enciphered, not encoded: nothing of the text shows, the same text never
// gives the same value twice, and another key cannot read it.
TEST_P(PersonalCipherTest, ValuesAreUnreadableWithoutTheKey)
{
    const QString plain = QStringLiteral("800101-1234567");
    const QString stored = server::encipherPersonal(db(), plain);
    EXPECT_TRUE(stored.startsWith(QLatin1String("ENX:"))) << stored.toStdString();
    // Checks for the plain text, its UTF-8 hex (the body the older form would have) and the last
    // seven digits, ignoring case.
    for (const QString &clue : {plain, QString::fromLatin1(plain.toUtf8().toHex()), QStringLiteral("1234567")})
        EXPECT_FALSE(stored.contains(clue, Qt::CaseInsensitive)) << clue.toStdString();
    // A second call on the same text must give a different stored value.
    EXPECT_NE(server::encipherPersonal(db(), plain), stored);
    // 60 Hangul characters must stay within 400 characters once enciphered.
    EXPECT_LE(server::encipherPersonal(db(), QString(60, QChar(u'가'))).size(), 400) << "fits the address column";
    // On SQLite the key is set in-process, so it can be swapped. A wrong key or no key returns the
    // stored text unchanged, and with no key encipherPersonal throws instead of writing anything.
    // The key restored at the end is the one that deciphers the value again.
    if (GetParam() == db::Engine::Sqlite) {
        server::setPersonalKeyText(QStringLiteral("another installation"));
        EXPECT_EQ(server::decipherPersonal(db(), stored).toString(), stored);
        server::setPersonalKeyText(QString());
        EXPECT_EQ(server::decipherPersonal(db(), stored).toString(), stored);
        EXPECT_THROW(server::encipherPersonal(db(), plain), db::DbError) << "no key: nothing is written readable";
        server::setPersonalKeyText(QStringLiteral("test installation key"));
        EXPECT_EQ(server::decipherPersonal(db(), stored).toString(), plain);
    } else {
        // pgcrypto with any other key cannot read it.
        db::Query guess(db(),
                        QStringLiteral("SELECT convert_from(decrypt_iv(substr(decode(substr(:X, 5), 'base64'), 17), "
                                       "gen_random_bytes(32), substr(decode(substr(:X, 5), 'base64'), 1, 16), "
                                       "'aes-cbc/pad:pkcs'), 'UTF8') AS V"));
        guess.setParam(QStringLiteral("X"), stored);
        // Either an error or a text different from the plain one passes.
        try {
            guess.open();
            EXPECT_NE(guess.asString(QStringLiteral("V")), plain);
        } catch (const db::DbError &) {
            SUCCEED(); // the usual answer: bad padding
        }
    }
}

NUVE_DB_TEST(PersonalCipherTest);

// ---- the "members" seed, the views, the card prefixes and the password check.

class MembersTest : public DbTest
{
protected:
    // framework is listed before members.
    QStringList seeds() const override { return {QStringLiteral("framework"), QStringLiteral("members")}; }

    // Returns the six outputs in a fixed order: card company code and name, issuer code and name,
    // join number, error message.
    QStringList card(const QString &cardNo)
    {
        db::StoredProc proc(db(), QStringLiteral("PR_DZM000_92"));
        proc.setParam(QStringLiteral("ACard_No"), cardNo);
        proc.execProc();
        QStringList out;
        for (const char *name : {"ACard_Company_Code", "ACard_Company_Name", "AIssue_Company_Code",
                                 "AIssue_Company_Name", "ACard_Join_No", "AError_Msg"})
            out << proc.asString(QString::fromLatin1(name));
        return out;
    }

    // Written as any screen writes it; the server keeps it where it keeps passwords.
    QString setPassword(const QString &memberNo, const QString &password)
    {
        db::Query q(db(), QStringLiteral("UPDATE BB010MS SET PASSWORD_NO = :P WHERE MEMBER_NO = :M"));
        q.setParam(QStringLiteral("P"), password);
        q.setParam(QStringLiteral("M"), memberNo);
        EXPECT_EQ(q.execSql(), 1);
        return password;
    }

    // Returns the procedure's AMATCH_YN, "Y" or "N".
    QString passwordMatch(const QString &memberNo, const QString &password)
    {
        db::StoredProc proc(db(), QStringLiteral("PR_MEMBER_PWD_CHECK"));
        proc.setParam(QStringLiteral("AMEMBER_NO"), memberNo);
        proc.setParam(QStringLiteral("APASSWORD"), password);
        proc.execProc();
        return proc.asString(QStringLiteral("AMATCH_YN"));
    }
};

TEST_P(MembersTest, CardCompanyByLongestPrefix)
{
    struct Case {
        const char *cardNo;
        QStringList expected;
    };
    // Dashes and spaces in the number are accepted. "4100991234567890" matches the 4100 prefix and
    // a longer one: the card company stays 01 while the longer prefix sets the issuer to 21. A
    // number that is too short, or empty, gets the input-error message instead of the
    // not-registered one.
    const std::vector<Case> cases = {
        {"4100-1234-5678-9012", {"01", "누베카드", "01", "누베카드", "00911001", ""}},
        {"4100991234567890", {"01", "누베카드", "21", "한빛은행", "00911001", ""}},
        {"5210 0000 1111 2222", {"02", "한빛카드", "02", "한빛카드", "00922002", ""}},
        {"6011000011112222", {"", "", "", "", "", "등록되지 않은 카드번호입니다."}}, // prefix out of use
        {"7777777777777777", {"", "", "", "", "", "등록되지 않은 카드번호입니다."}},
        {"41-00-9", {"", "", "", "", "", "카드번호를 정확히 입력하십시오."}},
        {"", {"", "", "", "", "", "카드번호를 정확히 입력하십시오."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cardNo);
        EXPECT_EQ(card(QString::fromUtf8(c.cardNo)), c.expected);
    }
}

TEST_P(MembersTest, PasswordIsComparedOnTheServer)
{
    // A group 01 member who has a password; setPassword replaces it with a known value.
    const QString withPassword = testDb().scalar(QStringLiteral(
        "SELECT MIN(MEMBER_NO) FROM BB010MS WHERE PASSWORD_NO IS NOT NULL AND MEMBER_GROUP_CODE = '01'"));
    const QString password = setPassword(withPassword, QStringLiteral("4821"));
    const QString without =
        testDb().scalar(QStringLiteral("SELECT MIN(MEMBER_NO) FROM BB010MS WHERE PASSWORD_NO IS NULL"));
    ASSERT_FALSE(password.isEmpty());
    ASSERT_FALSE(without.isEmpty());
    struct Case {
        QString member, typed, match;
    };
    // A member without a password, and a number with no member, match only empty input. A member
    // with a password matches neither empty input nor the password with a digit added.
    const std::vector<Case> cases = {
        {withPassword, password, "Y"}, {withPassword, password + "0", "N"},
        {withPassword, "", "N"},       {without, "", "Y"},
        {without, "1234", "N"},        {"0099999900", "", "Y"}, // no member: nothing to compare, as for a guest
        {"0099999900", "1234", "N"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.member + " / " + c.typed).toStdString());
        EXPECT_EQ(passwordMatch(c.member, c.typed), c.match);
    }
}

// No password can be read out of the database: BB010MS tells only that a
// member has one, and the SQLite file keeps it enciphered. An older file's
// passwords are moved by the upgrade and still match.
TEST_P(MembersTest, NoPasswordIsReadableInTheDatabase)
{
    const QString member = testDb().scalar(QStringLiteral(
        "SELECT MIN(MEMBER_NO) FROM BB010MS WHERE PASSWORD_NO IS NOT NULL AND MEMBER_GROUP_CODE = '01'"));
    ASSERT_FALSE(member.isEmpty());
    setPassword(member, QStringLiteral("4821"));
    // Counts rows whose PASSWORD_NO is anything but '*' or ''. Null rows are not counted, since
    // NOT IN on null is not true. A result of 0 after writing 4821 shows the typed text was not
    // kept on the row.
    const QString readable = QStringLiteral("SELECT COUNT(*) FROM BB010MS WHERE PASSWORD_NO NOT IN ('*', '')");
    EXPECT_EQ(scalar(readable), QStringLiteral("0"));
    EXPECT_EQ(passwordMatch(member, QStringLiteral("4821")), QStringLiteral("Y"));
    // On PostgreSQL only the checks above apply.
    if (GetParam() == db::Engine::Postgres) return; // the vault is the server's

    // On SQLite, MEMBER_PWD must hold only "ENX:" values and none containing the typed digits.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MEMBER_PWD WHERE PASSWORD_ENC NOT LIKE 'ENX:%' "
                                    "OR PASSWORD_ENC LIKE '%4821%'")),
              QStringLiteral("0"));
    // Writing an empty password removes the member's MEMBER_PWD row, and empty input then matches.
    setPassword(member, QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MEMBER_PWD WHERE MEMBER_NO = '") + member + "'"),
              QStringLiteral("0"));
    EXPECT_EQ(passwordMatch(member, QString()), QStringLiteral("Y"));

    // A file from before: the password in the clear on the member's row.
    exec({"DROP TRIGGER TR_BB010MS_PASSWORD_01", "DROP TRIGGER TR_BB010MS_PASSWORD_02",
          "DROP TRIGGER TR_BB010MS_PASSWORD_03", "DROP TRIGGER TR_BB010MS_PASSWORD_04", "DROP TABLE MEMBER_PWD"});
    db::Query clear(db(), QStringLiteral("UPDATE BB010MS SET PASSWORD_NO = '5930' WHERE MEMBER_NO = :M"));
    clear.setParam(QStringLiteral("M"), member);
    clear.execSql();
    // Runs the SQLite password script under its own transaction guard, as upgrade() does in
    // EncipheredPhonesTest.
    const QString path = QStringLiteral(":/server/schema/177_member_password_cipher.sqlite.sql");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    {
        db::TransactionGuard tx(db());
        server::runScript(db(), QString::fromUtf8(file.readAll()), path);
        tx.commit();
    }
    // After the script, no readable password is left, the moved one matches, and the one from
    // before the drop no longer does.
    EXPECT_EQ(scalar(readable), QStringLiteral("0"));
    EXPECT_EQ(passwordMatch(member, QStringLiteral("5930")), QStringLiteral("Y"));
    EXPECT_EQ(passwordMatch(member, QStringLiteral("4821")), QStringLiteral("N"));
}

TEST_P(MembersTest, SeedHoldsTheMemberKindsTheScreensLookFor)
{
    const QString today = db().serverToday();
    // :T is bound to the server's date only when the condition uses it.
    auto count = [&](const QString &where) {
        db::Query q(db(), QStringLiteral("SELECT COUNT(*) AS N FROM BB010MS WHERE ") + where);
        if (q.hasParam(QStringLiteral("T"))) q.setParam(QStringLiteral("T"), today);
        q.open();
        return q.asInt(QStringLiteral("N"));
    };
    EXPECT_GE(count(QStringLiteral("1 = 1")), 24);
    // Main members: ten-character numbers ending in 00 that are their own main member.
    EXPECT_GT(count(QStringLiteral("MEMBER_NO LIKE '%00' AND MAIN_MEMBER_NO = MEMBER_NO AND LENGTH(MEMBER_NO) = 10")),
              0);
    // Exactly one member numbered from 30 whose use period has not ended.
    EXPECT_EQ(count(QStringLiteral("MEMBER_NO LIKE '30%' AND USE_DATE_TO >= :T")), 1);
    EXPECT_GT(count(QStringLiteral("USE_DATE_TO < :T")), 0);
    EXPECT_GT(count(QStringLiteral("CANCEL_DATE IS NOT NULL")), 0);
    EXPECT_GT(count(QStringLiteral("MEMBER_GROUP_CODE = '03'")), 0);
    // Every family member belongs to an existing main member with a membership.
    EXPECT_EQ(count(QStringLiteral("MEMBER_NO LIKE '00%' AND NOT EXISTS (SELECT 1 FROM AA010MS A WHERE A.MEMBER_NO = "
                                   "BB010MS.MAIN_MEMBER_NO)")),
              0);
    // Personal columns are stored enciphered, and only the key reads them.
    EXPECT_EQ(
        count(QStringLiteral("MOBILE_TEL NOT LIKE 'ENX:%' OR ID_NO NOT LIKE 'ENX:%' OR ADDRESS NOT LIKE 'ENX:%'")), 0);
    db::Query rows(db(), QStringLiteral("SELECT ID_NO, FN_ZA010MS_04(ID_NO) AS ID_PLAIN, MOBILE_TEL, "
                                        "FN_ZA010MS_04(MOBILE_TEL) AS MOBILE_PLAIN FROM BB010MS"));
    for (rows.open(); !rows.eof(); rows.next()) {
        const QString id = rows.asString(QStringLiteral("ID_PLAIN"));
        EXPECT_TRUE(idShape().match(id).hasMatch()) << id.toStdString();
        // The stored identity number must not contain the last seven digits of its plain form.
        EXPECT_FALSE(rows.asString(QStringLiteral("ID_NO")).contains(id.right(7)));
        EXPECT_TRUE(rows.asString(QStringLiteral("MOBILE_PLAIN")).startsWith(QLatin1String("010-")));
    }
}

// On PostgreSQL a workstation's role needs neither the password column nor
// the key: the server's functions use them and hand back only the answer.
TEST_P(MembersTest, SecretsAreUsedOnlyInsideTheServer)
{
    // Only runs on PostgreSQL.
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "a SQLite file is the workstation's own";
    // The role name includes the test database's name; DROP ROLE IF EXISTS first removes one left
    // from an earlier run.
    const QString role = QStringLiteral("clerk_") + testDb().settings().database;
    db().exec(QStringLiteral("DROP ROLE IF EXISTS ") + role);
    db().exec(QStringLiteral("CREATE ROLE ") + role + QStringLiteral(" LOGIN"));
    // A column grant: PASSWORD_NO is not among the columns the clerk may read.
    db().exec(QStringLiteral("GRANT SELECT (MEMBER_NO, MEMBER_NAME, ID_NO) ON BB010MS TO ") + role);
    // The password check is no one's by default (nuve_desk is granted it).
    db().exec(QStringLiteral("GRANT EXECUTE ON FUNCTION fn_member_pwd_try(text, text), "
                             "fn_member_pwd_answer(bigint) TO ") +
              role);
    const QString member = testDb().scalar(QStringLiteral(
        "SELECT MIN(MEMBER_NO) FROM BB010MS WHERE PASSWORD_NO IS NOT NULL AND MEMBER_GROUP_CODE = '01'"));
    const QString password = setPassword(member, QStringLiteral("4821"));
    {
        // A second connection with the same settings except the user.
        db::ConnectionSettings s = testDb().settings();
        s.user = role;
        db::Database clerk(QStringLiteral("clerk"));
        clerk.setSettings(s);
        clerk.open();
        const auto check = [&](const QString &typed) {
            db::StoredProc proc(clerk, QStringLiteral("PR_MEMBER_PWD_CHECK"));
            proc.setParam(QStringLiteral("AMEMBER_NO"), member);
            proc.setParam(QStringLiteral("APASSWORD"), typed);
            proc.execProc();
            return proc.asString(QStringLiteral("AMATCH_YN"));
        };
        EXPECT_EQ(check(password), QStringLiteral("Y"));
        EXPECT_EQ(check(password + u'9'), QStringLiteral("N"));
        // The clerk deciphers ID_NO through FN_ZA010MS_04 without being able to read the key
        // table.
        db::Query id(clerk, QStringLiteral("SELECT FN_ZA010MS_04(ID_NO) AS ID FROM BB010MS WHERE MEMBER_NO = :M"));
        id.setParam(QStringLiteral("M"), member);
        id.open();
        EXPECT_TRUE(idShape().match(id.asString(QStringLiteral("ID"))).hasMatch());
        id.close();
        // Reading the password column or the key table directly must fail with DbError.
        for (const char *forbidden : {"SELECT PASSWORD_NO FROM BB010MS", "SELECT KEY_BYTES FROM ZZ_PERSONAL_KEY"}) {
            db::Query q(clerk, QString::fromLatin1(forbidden));
            EXPECT_THROW(q.open(), db::DbError) << forbidden;
        }
    }
    // DROP OWNED BY also revokes the role's grants, which DROP ROLE needs before it can succeed.
    db().exec(QStringLiteral("DROP OWNED BY ") + role);
    db().exec(QStringLiteral("DROP ROLE ") + role);
}

TEST_P(MembersTest, ViewsGiveTheContactsThroughTheFunction)
{
    // A member with no home telephone; the view's TEL must then equal the office number.
    const QString member = testDb().scalar(QStringLiteral("SELECT MIN(MEMBER_NO) FROM BB010MS WHERE HOME_TEL IS NULL"));
    db::Query q(db(), QStringLiteral("SELECT FN_ZA010MS_04(TEL) AS TEL, FN_ZA010MS_04(OFFICE_TEL) AS OFFICE, "
                                     "FN_ZA010MS_04(MOBILE_TEL) AS MOBILE, FN_ZA010MS_04(ADDRESS) AS ADDRESS "
                                     "FROM CA004VE WHERE MEMBER_NO = :M"));
    q.setParam(QStringLiteral("M"), member);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asString(QStringLiteral("TEL")), q.asString(QStringLiteral("OFFICE"))); // no home telephone
    EXPECT_TRUE(q.asString(QStringLiteral("MOBILE")).startsWith(QStringLiteral("010-")));
    EXPECT_TRUE(q.asString(QStringLiteral("ADDRESS")).contains(QStringLiteral("동 ")));

    // CA007VE: family members carry their main member's name; cyber members are left to the lookup.
    db::Query v(
        db(), QStringLiteral("SELECT V.MEMBER_NO, V.MAIN_MEMBER_NAME, B.MEMBER_NAME AS MAIN_NAME, "
                             "V.MEMBER_GROUP_CODE_NAME FROM CA007VE V JOIN BB010MS B ON B.MEMBER_NO = V.MAIN_MEMBER_NO "
                             "WHERE V.MEMBER_GROUP_CODE = '02'"));
    v.open();
    ASSERT_FALSE(v.eof());
    for (; !v.eof(); v.next()) {
        EXPECT_EQ(v.asString(QStringLiteral("MAIN_MEMBER_NAME")), v.asString(QStringLiteral("MAIN_NAME")));
        EXPECT_EQ(v.asString(QStringLiteral("MEMBER_GROUP_CODE_NAME")), QStringLiteral("가족회원"));
    }
    // Members numbered from 30 must not appear in CA007VE at all.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CA007VE WHERE MEMBER_NO LIKE '30%'")),
              QStringLiteral("0"));
}

NUVE_DB_TEST(MembersTest);

// ---- the "calendar" seed priced through PR_DC_MAIN.

class CalendarSeedTest : public DbTest
{
protected:
    QStringList seeds() const override
    {
        return {QStringLiteral("framework"), QStringLiteral("calendar"), QStringLiteral("members")};
    }
};

TEST_P(CalendarSeedTest, CoversThisYearAndTheNextAndPricesAStay)
{
    const QDate today = QDate::fromString(db().serverToday(), QStringLiteral("yyyyMMdd"));
    const QDate last(today.year() + 1, 12, 31);
    // From January 1 of this year to December 31 of next year, inclusive. For example, a common
    // year followed by a leap year gives 365 + 366 = 731 days.
    const int days = int(QDate(today.year(), 1, 1).daysTo(last)) + 1;
    // CX011MS has four rows per day and CX030MS one per day.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CX011MS")), QString::number(days * 4));
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CX030MS")), QString::number(days));
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT MAX(USE_DATE) FROM CX020MS")), last.toString("yyyyMMdd"));
    // Every hotel calendar day has a rate for every room type of its hotel.
    EXPECT_EQ(
        testDb().scalar(QStringLiteral(
            "SELECT COUNT(*) FROM CX011MS C JOIN ZX010MS T ON T.HEAD = 'DA009' AND T.ITEM9 = C.UPJANG_CODE "
            "WHERE NOT EXISTS (SELECT 1 FROM JB010MS J WHERE J.UPJANG_CODE = C.UPJANG_CODE AND J.MENU_CODE = 'D1001' "
            "AND J.MENU_ITEM1 = C.SEASON_CODE AND J.MENU_ITEM2 = '100' AND J.MENU_ITEM3 = T.DETAIL)")),
        QStringLiteral("0"));

    // A group 01 member, not cancelled, whose use end compares later than '20990000' as text.
    const QString member =
        testDb().scalar(QStringLiteral("SELECT MIN(MEMBER_NO) FROM BB010MS WHERE MEMBER_GROUP_CODE = '01' AND "
                                       "CANCEL_DATE IS NULL AND USE_DATE_TO > '20990000'"));
    const QDate checkin = today.addDays(10);
    db::StoredProc proc(db(), QStringLiteral("PR_DC_MAIN"));
    proc.setParam(QStringLiteral("aupjang_code"), QStringLiteral("1002"));
    proc.setParam(QStringLiteral("aupjang_seq"), QStringLiteral("99"));
    proc.setParam(QStringLiteral("aaccept_no"), member);
    proc.setParam(QStringLiteral("agubun_code1"), QStringLiteral("G"));
    proc.setParam(QStringLiteral("agubun_code4"), checkin.toString("yyyyMMdd"));
    proc.setParam(QStringLiteral("agubun_code5"), QStringLiteral("3"));
    proc.setParam(QStringLiteral("agubun_code6"), QStringLiteral("1"));
    proc.setParam(QStringLiteral("agubun_code7"), QStringLiteral("1"));
    proc.execProc();
    // ARsv_YN must be "Y"; AMsg is printed on failure. The total must be greater than ATot_Amt's
    // use part, AUse_Amt.
    EXPECT_EQ(proc.asString(QStringLiteral("ARsv_YN")), QStringLiteral("Y")) << proc.asString("AMsg").toStdString();
    EXPECT_GT(proc.asString(QStringLiteral("ATot_Amt")).toLongLong(),
              proc.asString(QStringLiteral("AUse_Amt")).toLongLong());

    // A round on a seeded slot of next week.
    const QDate round = today.addDays(7);
    // The same object is pointed at PR_DC_MAIN again, and every parameter is set anew before the
    // second call.
    proc.setProcName(QStringLiteral("PR_DC_MAIN"));
    proc.setParam(QStringLiteral("aupjang_code"), QStringLiteral("2001"));
    proc.setParam(QStringLiteral("aupjang_seq"), QStringLiteral("99"));
    proc.setParam(QStringLiteral("aaccept_no"), member);
    proc.setParam(QStringLiteral("agubun_code1"), QStringLiteral("IC"));
    proc.setParam(QStringLiteral("agubun_code4"), round.toString("yyyyMMdd"));
    proc.setParam(QStringLiteral("agubun_code5"), QStringLiteral("0710"));
    proc.setParam(QStringLiteral("agubun_code6"), QStringLiteral("10"));
    proc.setParam(QStringLiteral("agubun_code7"), QStringLiteral("00"));
    proc.execProc();
    EXPECT_EQ(proc.asString(QStringLiteral("ARsv_YN")), QStringLiteral("Y")) << proc.asString("AMsg").toStdString();
    EXPECT_GT(proc.asString(QStringLiteral("AUse_Amt")).toLongLong(), 0);
}

NUVE_DB_TEST(CalendarSeedTest);

} // namespace
