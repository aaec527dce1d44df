#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

// The workstation's IPv4 address as "%d.%d.%d.%d", from the addresses of its
// host name; IP is left as it was when the host name does not resolve.
void GetLocalIPAddress(QString &ip);

// The choice GetLocalIPAddress makes. The host name's first IPv4 address that
// is not a loopback one; where the name gives only loopback addresses (as
// /etc/hosts usually maps the host name), the first IPv4 address of the
// machine's interfaces that are up and not loopback, since a save stamped
// with 127.x from every workstation tells nobody where it came from; failing
// that, the name's first address. Empty when the name gave no IPv4 address.
QString PickLocalIPv4(const QList<QHostAddress> &nameAddresses, const QList<QHostAddress> &interfaceAddresses);

// The folder of the running program, ending in exactly one "/".
QString ProgramFolder();
