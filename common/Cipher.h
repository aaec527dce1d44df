#pragma once

#include <QByteArray>
#include <QString>

class QSettings;

// The database password as "VQUpdate.ini" stores it: AES-256-GCM under a key
// derived from the installation's key text, "v1$" + base64(salt|nonce|data|tag).
// The key text is the environment variable NUVE_INI_KEY or else the content
// of the key file named by "Main.ini" [SECURITY] KEY_FILE (default
// "/etc/nuve/ini.key"), trimmed alike; it is never part of the program.
// Throws std::runtime_error when the key file is larger than MaxKeyFileSize.
QString IniCipherKey(const QString &mainIniPath);
constexpr int MaxKeyFileSize = 4096;

// One text of an ini file. Throws std::runtime_error naming the file and the
// key when the ini reader gives anything else (a comma makes a list,
// "@Variant(...)" another type), rather than a silent fallback.
QString IniText(const QSettings &ini, const QString &key, const QString &fallback = QString());

// A password setting that may be stored enciphered: the enciphered form (as
// VQUpdate.ini PASS takes it) is deciphered with the key; other text is the
// password itself.
QString IniPasswordValue(const QString &stored, const QString &keyText);

// Throws std::runtime_error when the text is not ours, the key is missing or wrong.
QString DecipherIniPassword(const QString &stored, const QString &keyText);
QString EncipherIniPassword(const QString &password, const QString &keyText);
