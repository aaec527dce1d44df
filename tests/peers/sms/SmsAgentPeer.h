#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <functional>

// Plays the SMS agent over its own connection to the messaging database:
// takes the queued rows whose send time has come (state 0 -> 1, handed to
// the carrier), then writes the carrier's result (state 2 and TR_RSLTSTAT).
class SmsAgentPeer
{
public:
    // The carrier's answer for a phone number; by default numbers ending in
    // "0000" are unknown subscribers (7), every other is delivered (6).
    using Carrier = std::function<QString(const QString &phone)>;

    explicit SmsAgentPeer(const db::ConnectionSettings &messaging, Carrier carrier = {});

    // Rows due at `now` ("yyyy-mm-dd hh:mm:ss") go to the carrier; returns how many.
    int pickUp(const QString &now);
    // Every row at the carrier gets its result; returns how many.
    int report(const QString &now);
    // Both steps.
    int runOnce(const QString &now);

private:
    db::Database m_db;
    Carrier m_carrier;
};
