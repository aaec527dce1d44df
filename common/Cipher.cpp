/*
 * Enciphers and deciphers passwords kept in INI files. A 32-byte key is derived from configured
 * key text and a random 16-byte salt with PBKDF2-HMAC-SHA256 over 20000 iterations. The password
 * is then sealed with AES-256-GCM under a random 12-byte nonce. The stored text is "v1$" followed
 * by base64 of salt, nonce, ciphertext and tag. IniCipherKey supplies the key text from the
 * environment or from a key file named in the main INI. IniPasswordValue passes plain values
 * through and deciphers only the prefixed ones.
 */
#include "common/Cipher.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace
{

// These sizes fix the stored byte layout; changing any of them makes earlier stored values
// undecipherable.
constexpr int SaltSize = 16;
constexpr int NonceSize = 12;
constexpr int TagSize = 16;
constexpr int Iterations = 20000;
// Tells enciphered values apart from plain text in IniPasswordValue and DecipherIniPassword.
const QString Prefix = QStringLiteral("v1$");

// Throws on empty key text, so no key is ever derived without configured text.
QByteArray deriveKey(const QString &keyText, const QByteArray &salt)
{
    if (keyText.isEmpty()) throw std::runtime_error("no password key is configured for this installation");
    const QByteArray secret = keyText.toUtf8();
    // 32 bytes, the key length AES-256 takes.
    QByteArray key(32, '\0');
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), Iterations,
                          EVP_sha256(), int(key.size()), reinterpret_cast<unsigned char *>(key.data())) != 1)
        throw std::runtime_error("key derivation failed");
    return key;
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

unsigned char *bytes(QByteArray &a)
{
    return reinterpret_cast<unsigned char *>(a.data());
}
const unsigned char *bytes(const QByteArray &a)
{
    return reinterpret_cast<const unsigned char *>(a.constData());
}

} // namespace

// The environment variable wins when non-blank. Otherwise the file named at SECURITY/KEY_FILE is
// read. An unreadable file gives an empty string, which deriveKey later rejects.
QString IniCipherKey(const QString &mainIniPath)
{
    QString env = qEnvironmentVariable("NUVE_INI_KEY").trimmed();
    if (!env.isEmpty()) return env;
    const QSettings ini(mainIniPath, QSettings::IniFormat);
    const QString keyFile = IniText(ini, QStringLiteral("SECURITY/KEY_FILE"), QStringLiteral("/etc/nuve/ini.key"));
    QFile file(keyFile);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    // A device or a wrong file must not be read whole: a key is a short text.
    const QByteArray content = file.read(MaxKeyFileSize + 1);
    if (content.size() > MaxKeyFileSize)
        throw std::runtime_error(QStringLiteral("Main.ini [SECURITY] KEY_FILE %1: larger than %2 bytes, not a key file")
                                     .arg(keyFile)
                                     .arg(MaxKeyFileSize)
                                     .toStdString());
    return QString::fromUtf8(content).trimmed();
}

QString IniText(const QSettings &ini, const QString &key, const QString &fallback)
{
    const QVariant value = ini.value(key, fallback);
    // QSettings returns a list for an unquoted value containing a comma, so anything that is not a
    // string is refused.
    if (value.typeId() != QMetaType::QString)
        throw std::runtime_error(
            QStringLiteral("%1 %2: not a single text (a comma or @Variant?); put the value in quotes")
                .arg(QFileInfo(ini.fileName()).fileName(), key)
                .toStdString());
    return value.toString();
}

QString IniPasswordValue(const QString &stored, const QString &keyText)
{
    return stored.startsWith(Prefix) ? DecipherIniPassword(stored, keyText) : stored;
}

QString EncipherIniPassword(const QString &password, const QString &keyText)
{
    // A fresh salt and nonce on every call, so the same password enciphers differently each time.
    QByteArray salt(SaltSize, '\0'), nonce(NonceSize, '\0');
    if (RAND_bytes(bytes(salt), SaltSize) != 1 || RAND_bytes(bytes(nonce), NonceSize) != 1)
        throw std::runtime_error("no random source");
    const QByteArray key = deriveKey(keyText, salt);
    const QByteArray plain = password.toUtf8();
    // GCM output is as long as its input; the 16 spare bytes are trimmed by the truncate below.
    QByteArray data(plain.size() + 16, '\0'), tag(TagSize, '\0');
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int len = 0, total = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
        EVP_EncryptUpdate(ctx.get(), bytes(data), &len, bytes(plain), int(plain.size())) != 1)
        throw std::runtime_error("encipher failed");
    total = len;
    // The tag can be read only after EncryptFinal.
    if (EVP_EncryptFinal_ex(ctx.get(), bytes(data) + total, &len) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) != 1)
        throw std::runtime_error("encipher failed");
    data.truncate(total + len);
    // For an 8-byte password: 16 + 12 + 8 + 16 = 52 bytes, 72 base64 characters, 75 with the
    // prefix.
    return Prefix + QString::fromLatin1((salt + nonce + data + tag).toBase64());
}

QString DecipherIniPassword(const QString &stored, const QString &keyText)
{
    if (!stored.startsWith(Prefix))
        throw std::runtime_error("the stored password is not enciphered: write the output of "
                                 "'echo PASSWORD | nuve_c --encipher' there");
    const QByteArray raw = QByteArray::fromBase64(stored.mid(Prefix.size()).toLatin1());
    // 44 bytes is the size of an enciphered empty password, so anything shorter cannot hold a
    // salt, nonce and tag.
    if (raw.size() < SaltSize + NonceSize + TagSize) throw std::runtime_error("the stored password is damaged");
    const QByteArray salt = raw.left(SaltSize);
    const QByteArray nonce = raw.mid(SaltSize, NonceSize);
    // For 52 raw bytes, the ciphertext is the middle 52 - 16 - 12 - 16 = 8 bytes.
    const QByteArray data = raw.mid(SaltSize + NonceSize, raw.size() - SaltSize - NonceSize - TagSize);
    QByteArray tag = raw.right(TagSize);
    const QByteArray key = deriveKey(keyText, salt);
    QByteArray plain(data.size() + 16, '\0');
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int len = 0, total = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
        EVP_DecryptUpdate(ctx.get(), bytes(plain), &len, bytes(data), int(data.size())) != 1)
        throw std::runtime_error("decipher failed");
    total = len;
    // The tag must be set before DecryptFinal, which fails if either the key or the stored bytes
    // differ from those used to encipher.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), bytes(plain) + total, &len) != 1)
        throw std::runtime_error("the stored password does not match this installation's key");
    plain.truncate(total + len);
    return QString::fromUtf8(plain);
}
