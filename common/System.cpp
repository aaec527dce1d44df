/*
 * Finds the workstation's IPv4 address as dotted text, and the folder where the program's files
 * live. The address comes from resolving the host's own name. The interface list is read only when
 * that gives nothing but loopback, and PickLocalIPv4 chooses among both lists.
 */
#include "common/System.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QNetworkInterface>

#include <algorithm>

namespace
{

QString dotted(const QHostAddress &address)
{
    const quint32 v = address.toIPv4Address();
    // Example: 0xC0A8010A gives 192.168.1.10.
    return QStringLiteral("%1.%2.%3.%4").arg(v >> 24).arg((v >> 16) & 0xff).arg((v >> 8) & 0xff).arg(v & 0xff);
}

bool isIPv4(const QHostAddress &address)
{
    return address.protocol() == QAbstractSocket::IPv4Protocol;
}

// The IPv4 addresses of the interfaces that are up and running, loopback aside.
QList<QHostAddress> interfaceAddresses()
{
    QList<QHostAddress> out;
    for (const QNetworkInterface &nic : QNetworkInterface::allInterfaces()) {
        const auto flags = nic.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : nic.addressEntries())
            out << entry.ip();
    }
    return out;
}

} // namespace

QString PickLocalIPv4(const QList<QHostAddress> &nameAddresses, const QList<QHostAddress> &nics)
{
    const QHostAddress *first = nullptr;
    for (const QHostAddress &address : nameAddresses) {
        if (!isIPv4(address)) continue;
        if (!address.isLoopback()) return dotted(address);
        if (!first) first = &address;
    }
    if (!first) return QString();
    for (const QHostAddress &address : nics)
        if (isIPv4(address) && !address.isLoopback()) return dotted(address);
    return dotted(*first);
}

void GetLocalIPAddress(QString &ip)
{
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    const QList<QHostAddress> fromName = info.addresses();
    const bool onlyLoopback = std::all_of(fromName.begin(), fromName.end(),
                                          [](const QHostAddress &a) { return !isIPv4(a) || a.isLoopback(); });
    const QString picked = PickLocalIPv4(fromName, onlyLoopback ? interfaceAddresses() : QList<QHostAddress>());
    // An empty pick leaves the caller's value as it was.
    if (!picked.isEmpty()) ip = picked;
}

QString ProgramFolder()
{
    QString dir = qEnvironmentVariable("NUVE_PROGRAM_DIR"); // scripts and tests place the ini files elsewhere
    if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath();
    // Trailing slashes are stripped so that exactly one ends the result: C:/nuve// becomes
    // C:/nuve/.
    while (dir.endsWith(u'/'))
        dir.chop(1);
    return dir + u'/';
}
