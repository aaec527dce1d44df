#pragma once

#include "common/Globals.h"
#include "tests/peers/CardTerminalPeer.h"

#include <QFile>
#include <QTemporaryDir>

// The program's folder for card tests: a card-terminal program that starts
// and ends at once, and Main.ini pointing the card unit at the peer with the
// installation's terminal id. Sets shared::ExePath for its life.
class CardFolder
{
public:
    explicit CardFolder(int timeoutSeconds = 5, const QString &terminalId = QStringLiteral("TERM000001"))
    {
        m_oldExePath = shared::ExePath;
        path = m_dir.path() + u'/';
        QFile program(path + QStringLiteral("KSCAT.exe"));
        program.open(QIODevice::WriteOnly);
        program.write("#!/bin/sh\nexit 0\n");
        program.close();
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
        QFile ini(path + QStringLiteral("Main.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write(QStringLiteral("[CARD]\nPORT=%1\nTIMEOUT=%2\nTERMINAL_ID=%3\n[REPORT]\nSERVER=http://127.0.0.1:%4\n")
                      .arg(peer.port())
                      .arg(timeoutSeconds)
                      .arg(terminalId)
                      .arg(CardTerminalPeer().port()) // a port nobody listens on once that peer is gone
                      .toUtf8());
        ini.close();
        shared::ExePath = path;
    }
    ~CardFolder() { shared::ExePath = m_oldExePath; }

    // The request the peer got last (empty when none).
    QByteArray lastRequest() const
    {
        const auto all = peer.requests();
        return all.empty() ? QByteArray() : all.back();
    }

    CardTerminalPeer peer;
    QString path;

private:
    QTemporaryDir m_dir;
    QString m_oldExePath;
};

inline QByteArray at(const QByteArray &text, int from, int width)
{
    return text.mid(from - 1, width);
}
