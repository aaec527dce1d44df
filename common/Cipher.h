#pragma once

#include <QByteArray>
#include <QString>

// The database password as "VQUpdate.ini" stores it: AES-256-GCM under a key
// derived from the installation's key text, "v1$" + base64(salt|nonce|data|tag).
// The key text is the environment variable NUVE_INI_KEY or else the content
// of the key file named by "Main.ini" [SECURITY] KEY_FILE (default
// "/etc/nuve/ini.key"); it is never part of the program.
QString IniCipherKey(const QString &mainIniPath);

// Throws std::runtime_error when the text is not ours, the key is missing or wrong.
QString DecipherIniPassword(const QString &stored, const QString &keyText);
QString EncipherIniPassword(const QString &password, const QString &keyText);
