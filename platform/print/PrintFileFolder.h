#pragma once

class QCoreApplication;

namespace report
{

// The print dialog's "print to file" name starts in the folder the user last
// chose a file in, else in the documents folder, as the file dialogs do; the
// platform's dialog would offer the program's working directory. Covers every
// print dialog of the application, the preview's own included.
void installPrintFileFolder(QCoreApplication &app);

} // namespace report
