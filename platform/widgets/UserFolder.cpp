#include "platform/widgets/UserFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace widgets
{

namespace
{
QString lastFolder;
}

QString userFolder()
{
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir()) return lastFolder;
    // A documents folder that is not there would open the dialog in the
    // program's working directory: the home folder then.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void rememberFolderOf(const QString &chosenFile)
{
    if (!chosenFile.isEmpty()) lastFolder = QFileInfo(chosenFile).absolutePath();
}

} // namespace widgets
