#pragma once

#include <QString>

// The workstation's first IPv4 address as "%d.%d.%d.%d"; IP is left as it
// was when the host name does not resolve.
void GetLocalIPAddress(QString &ip);

// The folder of the running program, ending in exactly one "/".
QString ProgramFolder();
