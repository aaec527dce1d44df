#pragma once

#include <QString>

// The open dialog of every screen that loads a sheet: one Korean caption and
// the sheet filter; empty when cancelled.
QString AskSheetFileName();
