#pragma once

#include <QString>

namespace card
{

// The card-network kind whose terminal program is "KSCAT.exe".
constexpr int KindKSCat = 3;

// True when a process of that exact name runs on this machine.
bool isProcessRunning(const QString &name);

// Narrows the look of isProcessRunning (and so of the start below) to
// processes whose command line holds `folder`: a test that starts its own
// stand-in sees neither a clerk's program nor another test run's. Empty looks
// at every process again.
void setProcessScope(const QString &folder);

// Makes sure "KSCAT.exe" runs: nothing when it does; else starts it from the
// folder. False with "eFIL" or "eEXE" and the message when it cannot.
bool EnsureKSCatRunning(const QString &folder, QString &code, QString &message);

} // namespace card

// Starts "KSCAT.exe" from the folder when kind is KindKSCat, the file is there
// and no process of that name runs. Reports nothing: a missing file or a
// failed start only shows when a card approval is tried.
void StartKSCatProgram(const QString &folder, int kind);
