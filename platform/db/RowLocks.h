#pragma once

#include "platform/db/Query.h"

namespace db
{

// Locks, until the transaction ends, the rows the query's SELECT returns, one
// after the other in the order of its ORDER BY. Writers that lock the rows
// they will change in one order never wait on each other in a circle. On
// SQLite the transaction already holds the write lock (BEGIN IMMEDIATE), so
// nothing is read there. The statement must read one table, without LIMIT.
void lockRowsInOrder(Query &select);

} // namespace db
