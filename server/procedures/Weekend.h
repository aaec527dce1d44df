#pragma once

#include <QString>

namespace server::procedures
{
// The scoring step of the weekend scoring run: every application of round
// :LOT scored over the events from :BGN to :END, less the restrictions in
// force over the allocation period :ASSIGN_BGN .. :ASSIGN_END (stamped with
// :EMP, :NOW, :IP). The benchmark runs it bare against the procedure.
const QString &weekendScoreStatement();
} // namespace server::procedures
