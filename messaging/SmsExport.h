#pragma once

#include <QString>

class TfrmZZI000;
namespace widgets
{
class Grid;
}

namespace messaging
{
// Writes an in-memory list of the messaging screens as .xls, title "<caption>
// - <suffix>", every cell as text so phone numbers keep their leading zero;
// then offers to open the file. Nothing chosen: the status bar says so.
void ExportSmsGrid(TfrmZZI000 &screen, const widgets::Grid &grid, const QString &titleSuffix);
} // namespace messaging
