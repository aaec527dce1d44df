#pragma once

#include <QString>

namespace widgets
{

// Where a file dialog starts: the folder of the file the user last chose, else
// the documents folder. The program's working directory means nothing to a clerk.
QString userFolder();

// Remembers the folder of a chosen file; an empty name (cancelled) changes nothing.
void rememberFolderOf(const QString &chosenFile);

} // namespace widgets
