/*
 * Enciphers personal columns and checks card numbers and member passwords for the stored
 * procedures. A key shared by the whole process is derived from configured text on a thread of its
 * own and feeds the SQLite bodies of the two SQL functions registered here. encipherPersonal and
 * decipherPersonal go through those functions by query, so on PostgreSQL its own bodies run
 * instead. A stored value is either the hex prefix with the plain UTF-8 bytes in hex, or the other
 * prefix with base64 of a random IV followed by AES-256-CBC ciphertext. The password check asks
 * the server on a side connection, or compares and counts failures locally.
 */
#include "server/procedures/Members.h"

#include "platform/db/SecretCheck.h"
#include "platform/db/StoredProc.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

#include <QDateTime>
#include <QMutex>
#include <QRegularExpression>
#include <QStringDecoder>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <future>
#include <memory>
#include <stdexcept>

namespace server
{

namespace
{

// Values of this shape are read back as plain UTF-8 without any key.
const QString HexPrefix = QStringLiteral("ENC:");
// Enciphered values: this prefix, then base64 of the 16-byte IV followed by the ciphertext.
const QString Prefix = QStringLiteral("ENX:");
// The AES block, which is also the IV's length and the room runCipher leaves for padding.
constexpr int BlockSize = 16;

// An invalid future means no key text was set. The mutex guards only the copy and the swap of the
// future, not the derivation.
struct PersonalKey {
    QMutex mutex;
    std::shared_future<QByteArray> key; // 32 bytes, or empty
};

// A function-local static is built on first use, whatever the order of static initialisation.
PersonalKey &personalKey()
{
    static PersonalKey k;
    return k;
}

// The future is copied under the lock and waited on outside it, so a reader waits only for the
// derivation. The result is empty when no key is set or the derivation failed.
QByteArray currentKey()
{
    std::shared_future<QByteArray> key;
    {
        QMutexLocker lock(&personalKey().mutex);
        key = personalKey().key;
    }
    return key.valid() ? key.get() : QByteArray();
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char *bytes(const QByteArray &a)
{
    return reinterpret_cast<const unsigned char *>(a.constData());
}

// A fixed salt and 20000 iterations give the same 32 bytes for the same secret on every start, so
// values stored before stay readable; on failure the empty key counts as none.
QByteArray deriveKey(const QByteArray &secret)
{
    static const QByteArray salt("nuve personal columns");
    QByteArray key(32, '\0');
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()), bytes(salt), int(salt.size()), 20000, EVP_sha256(),
                          int(key.size()), reinterpret_cast<unsigned char *>(key.data())) != 1)
        key.clear();
    return key;
}

// One pass of AES-256-CBC with PKCS padding; empty on any failure.
QByteArray runCipher(bool encrypt, const QByteArray &key, const QByteArray &iv, const QByteArray &in)
{
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // The input plus one block is enough for the padding an encipher adds; it is truncated to the
    // real length at the end.
    QByteArray out(in.size() + BlockSize, '\0');
    int len = 0, total = 0;
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, bytes(key), bytes(iv), encrypt ? 1 : 0) != 1 ||
        EVP_CipherUpdate(ctx.get(), o, &len, bytes(in), int(in.size())) != 1)
        return QByteArray();
    total = len;
    // On decipher a wrong key or damaged data usually fails here, at the padding check, and gives
    // empty.
    if (EVP_CipherFinal_ex(ctx.get(), o + total, &len) != 1) return QByteArray();
    out.truncate(total + len);
    return out;
}

QString utf8OrNull(const QByteArray &bytes)
{
    // PostgreSQL refuses NUL and invalid UTF-8; give back the stored text as it does.
    if (bytes.contains('\0')) return QString();
    // Stateless, so no partial sequence carries from one call to the next.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString plain = decoder.decode(bytes);
    return decoder.hasError() ? QString() : plain;
}

// The bodies SQLite runs; PostgreSQL's are in its schema.
QVariant encipherLocal(const QVariant &plainValue)
{
    const QString plain = plainValue.toString();
    // Null and empty both give a null string, so empty text is never enciphered.
    if (plainValue.isNull() || plain.isEmpty()) return QVariant(QMetaType(QMetaType::QString));
    const QByteArray key = currentKey();
    // It throws rather than store the value as plain text.
    if (key.isEmpty()) throw std::runtime_error("no key for personal data is configured for this installation");
    // A fresh random IV for each value, so the same text is stored differently every time.
    QByteArray iv(BlockSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(iv.data()), BlockSize) != 1)
        throw std::runtime_error("no random source");
    const QByteArray data = runCipher(true, key, iv, plain.toUtf8());
    if (data.isEmpty()) throw std::runtime_error("encipher failed");
    return Prefix + QString::fromLatin1((iv + data).toBase64());
}

QVariant decipherLocal(const QVariant &stored)
{
    // Values that are not strings, and nulls, pass through unchanged.
    if (stored.isNull() || stored.typeId() != QMetaType::QString) return stored;
    const QString text = stored.toString();
    static const QRegularExpression hexShape(QStringLiteral("^ENC:([0-9A-Fa-f]{2})*$"));
    static const QRegularExpression shape(QStringLiteral("^ENX:[A-Za-z0-9+/]+={0,2}$"));
    // The hex form decodes without the key; bytes with a NUL or invalid UTF-8 leave the stored
    // text as it is.
    if (hexShape.match(text).hasMatch()) {
        const QString plain = utf8OrNull(QByteArray::fromHex(text.mid(HexPrefix.size()).toLatin1()));
        return plain.isNull() ? stored : plain;
    }
    // Text of neither shape is taken as plain and returned as it is.
    if (!shape.match(text).hasMatch()) return stored;
    const QByteArray key = currentKey();
    const QByteArray raw = QByteArray::fromBase64(text.mid(Prefix.size()).toLatin1());
    // It needs the IV plus at least one whole block; for example, 32 raw bytes are the IV and one
    // ciphertext block, while 40 bytes are refused. Without a key the stored text comes back.
    if (key.isEmpty() || raw.size() < qsizetype(2) * BlockSize || raw.size() % BlockSize != 0) return stored;
    const QByteArray data = runCipher(false, key, raw.left(BlockSize), raw.mid(BlockSize));
    const QString plain = data.isEmpty() ? QString() : utf8OrNull(data);
    // Any failure, and also an empty plain text, returns the stored value unchanged.
    return plain.isEmpty() ? stored : plain;
}

} // namespace

void setPersonalKeyText(const QString &keyText)
{
    // Derived once, every row a lookup reads goes through the key; on a thread
    // of its own, so the start-up does not wait for it before its first use.
    std::shared_future<QByteArray> key;
    // Empty key text leaves an invalid future, so currentKey gives empty and encipherLocal throws.
    if (!keyText.isEmpty()) key = std::async(std::launch::async, deriveKey, keyText.toUtf8()).share();
    QMutexLocker lock(&personalKey().mutex);
    // A reader that already copied the old future keeps using it.
    personalKey().key = key;
}

QString encipherPersonal(db::Database &db, const QString &plain)
{
    // An empty entry gives a null string without a query.
    if (plain.isEmpty()) return QString();
    db::Query q(db, QStringLiteral("SELECT FN_ENCIPHER_PERSONAL(:X) AS V"));
    q.setParam(QStringLiteral("X"), plain);
    q.open();
    return q.asString(QStringLiteral("V"));
}

QVariant decipherPersonal(db::Database &db, const QVariant &stored)
{
    // A null stays null without a query.
    if (stored.isNull()) return stored;
    db::Query q(db, QStringLiteral("SELECT FN_ZA010MS_04(:X) AS V"));
    q.setParam(QStringLiteral("X"), stored);
    q.open();
    return q.value(QStringLiteral("V"));
}

namespace procedures
{
namespace
{

// Card company and issuer of a card number: the longest registered prefix wins.
void cardCompany(db::ProcCall &call)
{
    // Only digits are kept, so spaces and dashes in the entry are dropped; at least six are
    // needed.
    QString digits;
    for (const QChar c : call.in(QStringLiteral("ACard_No")))
        if (c.isDigit()) digits += c;
    if (digits.size() < 6) {
        call.out(QStringLiteral("AError_Msg"), QStringLiteral("카드번호를 정확히 입력하십시오."));
        return;
    }
    // The LIKE matches every registered prefix of the number. The longest sorts first, ties go by
    // prefix text, and only the first row is read.
    db::Query q = call.query(QStringLiteral(
        "SELECT CARD_COMPANY_CODE, CARD_COMPANY_NAME, ISSUE_COMPANY_CODE, ISSUE_COMPANY_NAME, CARD_JOIN_NO "
        "FROM DZ092MS WHERE USE_YN = 'Y' AND :CARD_NO LIKE BIN_PREFIX || '%' "
        "ORDER BY LENGTH(BIN_PREFIX) DESC, BIN_PREFIX"));
    q.setParam(QStringLiteral("CARD_NO"), digits);
    q.open();
    if (q.eof()) {
        call.out(QStringLiteral("AError_Msg"), QStringLiteral("등록되지 않은 카드번호입니다."));
        return;
    }
    call.out(QStringLiteral("ACard_Company_Code"), q.asString(QStringLiteral("CARD_COMPANY_CODE")));
    call.out(QStringLiteral("ACard_Company_Name"), q.asString(QStringLiteral("CARD_COMPANY_NAME")));
    call.out(QStringLiteral("AIssue_Company_Code"), q.asString(QStringLiteral("ISSUE_COMPANY_CODE")));
    call.out(QStringLiteral("AIssue_Company_Name"), q.asString(QStringLiteral("ISSUE_COMPANY_NAME")));
    call.out(QStringLiteral("ACard_Join_No"), q.asString(QStringLiteral("CARD_JOIN_NO")));
    // An empty error message tells the caller the lookup succeeded.
    call.out(QStringLiteral("AError_Msg"), QString());
}

// The member's password is compared by the server so that it never reaches a
// workstation: PostgreSQL's functions answer only "Y", "N" or "L" (locked).
// A SQLite database is the workstation's own file, so the comparison and the
// count of failures run here. No password on record (or no such member)
// matches only an empty entry.
constexpr int MaxPasswordFailures = 5;
constexpr int PasswordLockMinutes = 10;

QString localPasswordCheck(db::ProcCall &call, const QString &member, const QString &typed)
{
    // serverNow is parsed in this format, as are the times stored in MEMBER_PWD_FAIL.
    const QDateTime now = QDateTime::fromString(call.db().serverNow(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    db::Query fails =
        call.query(QStringLiteral("SELECT FAIL_CNT, FIRST_FAIL_AT FROM MEMBER_PWD_FAIL WHERE MEMBER_NO = :MEMBER_NO"));
    fails.setParam(QStringLiteral("MEMBER_NO"), member);
    fails.open();
    int count = 0;
    QString firstFail = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!fails.eof()) {
        const QDateTime since = QDateTime::fromString(fails.asString(QStringLiteral("FIRST_FAIL_AT")),
                                                      QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // Failures count only within ten minutes of the first one. With a first failure at 10:00,
        // the count still holds at 10:09, but at 10:10 it starts from zero with now as the first
        // failure.
        if (since.isValid() && since.addSecs(qint64(PasswordLockMinutes) * 60) > now) {
            count = int(fails.asInt(QStringLiteral("FAIL_CNT")));
            firstFail = fails.asString(QStringLiteral("FIRST_FAIL_AT"));
        }
    }
    fails.close();
    // Five counted failures lock the check until the window ends, without any comparison.
    if (count >= MaxPasswordFailures) return QStringLiteral("L");
    // Kept enciphered beside the member (BB010MS holds "*"), as the shared server keeps it in its vault.
    db::Query q = call.query(QStringLiteral("SELECT PASSWORD_ENC FROM MEMBER_PWD WHERE MEMBER_NO = :MEMBER_NO"));
    q.setParam(QStringLiteral("MEMBER_NO"), member);
    q.open();
    // No row gives an empty string, so only an empty entry matches; text that cannot be deciphered
    // is compared as stored.
    const QString stored = q.eof() ? QString() : decipherLocal(q.value(QStringLiteral("PASSWORD_ENC"))).toString();
    q.close();
    // The record is removed before the comparison. A match leaves none, and a mismatch writes it
    // back with one more failure and the same first time, so after two failures a third gives 3.
    db::Query clear = call.query(QStringLiteral("DELETE FROM MEMBER_PWD_FAIL WHERE MEMBER_NO = :MEMBER_NO"));
    clear.setParam(QStringLiteral("MEMBER_NO"), member);
    clear.execSql();
    if (stored == typed) return QStringLiteral("Y");
    db::Query add = call.query(QStringLiteral(
        "INSERT INTO MEMBER_PWD_FAIL (MEMBER_NO, FAIL_CNT, FIRST_FAIL_AT) VALUES (:MEMBER_NO, :CNT, :AT)"));
    add.setParam(QStringLiteral("MEMBER_NO"), member);
    add.setParam(QStringLiteral("CNT"), count + 1);
    add.setParam(QStringLiteral("AT"), firstFail);
    add.execSql();
    return QStringLiteral("N");
}

// The server counts a try in the transaction of the try and answers only a
// committed one, so the try runs on a connection of its own. Only logins of
// the desk role may check at all.
QString serverPasswordCheck(db::Database &side, const QString &member, const QString &typed)
{
    try {
        // The try returns an id, and the answer for that id is read in a second statement on the
        // same side connection.
        db::Query attempt(side, QStringLiteral("SELECT FN_MEMBER_PWD_TRY(:MEMBER_NO, :PASSWORD) AS TRY_ID"));
        attempt.setParam(QStringLiteral("MEMBER_NO"), member);
        attempt.setParam(QStringLiteral("PASSWORD"), typed);
        attempt.open();
        const QString tryId = attempt.asString(QStringLiteral("TRY_ID"));
        attempt.close();
        db::Query answer(side, QStringLiteral("SELECT FN_MEMBER_PWD_ANSWER(CAST(:TRY_ID AS BIGINT)) AS MATCH_YN"));
        answer.setParam(QStringLiteral("TRY_ID"), tryId);
        answer.open();
        const QString matched = answer.asString(QStringLiteral("MATCH_YN"));
        answer.close();
        return matched;
    } catch (const db::DbError &e) {
        // 42501 is PostgreSQL's insufficient_privilege. Any other error is rethrown unchanged;
        // this one becomes a message for the user that keeps the driver's text and code.
        if (e.nativeCode() != QLatin1String("42501")) throw;
        throw db::DbError::told(QStringLiteral("이 데이터베이스 사용자는 회원 비밀번호를 확인할 수 없습니다.\r"
                                               "데이터베이스 관리자에게 문의하십시오."),
                                e.driverText(), QStringLiteral("PR_MEMBER_PWD_CHECK"), e.nativeCode());
    }
}

void passwordCheck(db::ProcCall &call)
{
    const QString member = call.in(QStringLiteral("AMEMBER_NO")).trimmed();
    const QString typed = call.in(QStringLiteral("APASSWORD"));
    // checkSecret is handed both checks: the server one takes the side database, and the local one
    // uses the call's own.
    const QString answer = db::checkSecret(
        call.db(), [&](db::Database &side) { return serverPasswordCheck(side, member, typed); },
        [&] { return localPasswordCheck(call, member, typed); });
    // "L" refuses with the limits shown, and any answer other than "Y" goes out as "N".
    if (answer == QLatin1String("L"))
        call.raise(QStringLiteral("비밀번호가 %1회 이상 틀려 %2분 동안 확인할 수 없습니다. 잠시 후 다시 시도하십시오.")
                       .arg(MaxPasswordFailures)
                       .arg(PasswordLockMinutes));
    call.out(QStringLiteral("AMATCH_YN"), answer == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N"));
}

} // namespace

void registerMembers()
{
    // The SQLite bodies of the two functions, which encipherPersonal, decipherPersonal and the
    // local password check reach.
    db::registerSqlFunction(
        {QStringLiteral("FN_ZA010MS_04"), 1, [](const QVariantList &args) { return decipherLocal(args.value(0)); }});
    db::registerSqlFunction({QStringLiteral("FN_ENCIPHER_PERSONAL"), 1,
                             [](const QVariantList &args) { return encipherLocal(args.value(0)); }, false});

    db::procedures::add({QStringLiteral("PR_DZM000_92"),
                         inputs({QStringLiteral("ACard_No")}) +
                             outputs({QStringLiteral("ACard_Company_Code"), QStringLiteral("ACard_Company_Name"),
                                      QStringLiteral("AIssue_Company_Code"), QStringLiteral("AIssue_Company_Name"),
                                      QStringLiteral("ACard_Join_No"), QStringLiteral("AError_Msg")}),
                         &cardCompany,
                         {QStringLiteral("CB010MS")},
                         true});

    // The typed password is only compared with the member's, never kept.
    db::procedures::add({QStringLiteral("PR_MEMBER_PWD_CHECK"),
                         inputs({QStringLiteral("AMEMBER_NO")}) + inParams({{QStringLiteral("APASSWORD"), 10}}) +
                             outputs({QStringLiteral("AMATCH_YN")}),
                         &passwordCheck,
                         {QStringLiteral("BB010MS")}});
}

} // namespace procedures
} // namespace server
