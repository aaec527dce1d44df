#include "common/System.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QHostInfo>

void GetLocalIPAddress(QString &ip)
{
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    for (const QHostAddress &address : info.addresses()) {
        if (address.protocol() != QAbstractSocket::IPv4Protocol) continue;
        const quint32 v = address.toIPv4Address();
        ip = QStringLiteral("%1.%2.%3.%4").arg(v >> 24).arg((v >> 16) & 0xff).arg((v >> 8) & 0xff).arg(v & 0xff);
        return;
    }
}

QString ProgramFolder()
{
    QString dir = qEnvironmentVariable("NUVE_PROGRAM_DIR"); // scripts and tests place the ini files elsewhere
    if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath();
    while (dir.endsWith(u'/')) dir.chop(1);
    return dir + u'/';
}
