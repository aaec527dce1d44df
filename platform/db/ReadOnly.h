#pragma once

#include "platform/db/Database.h"

namespace db
{

// A transaction in which the connection can read but not write, rolled back
// when the scope ends; it takes no write lock. Refused inside another transaction, whose writes it
// could neither guard nor keep apart.
class ReadOnlyTransaction
{
public:
    explicit ReadOnlyTransaction(Database &db);
    ~ReadOnlyTransaction();
    ReadOnlyTransaction(const ReadOnlyTransaction &) = delete;
    ReadOnlyTransaction &operator=(const ReadOnlyTransaction &) = delete;

private:
    Database &m_db;
};

} // namespace db
