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
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

void rememberFolderOf(const QString &chosenFile)
{
    if (!chosenFile.isEmpty()) lastFolder = QFileInfo(chosenFile).absolutePath();
}

} // namespace widgets
