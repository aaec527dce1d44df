#pragma once

#include <QString>

// Single-value queries on the data module's shared query. Each empties its
// output first; any error leaves it empty without a message.

// Today's membership period: the detail of code head "C0018" whose
// ITEM1..ITEM2 holds the server's date.
void GetCurrentAnnual(QString &annual);
// The newest weekend-golf round, max(LOT_CNT) of CC040MS.
void GetLastGolfLotRound(QString &lotCnt);
