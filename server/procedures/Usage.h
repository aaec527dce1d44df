#pragma once

#include <QString>

namespace server::procedures
{

// The recount of used days as one statement (values :ANNUAL, :LOW and :HIGH
// main member numbers, :DATE_FROM and :DATE_TO of the period): the benchmark
// runs it raw as the recount's floor.
QString usageRecountSql();

} // namespace server::procedures
