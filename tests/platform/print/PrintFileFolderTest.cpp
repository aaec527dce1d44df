// The print dialog offers to print to a file in the folder the user last
// chose, else in the documents folder, never in the working directory.
#include "platform/print/PrintFileFolder.h"
#include "platform/widgets/UserFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// Opens a print dialog on the printer and gives back the file name it offers;
// the dialog is accepted (when asked) with the name it offers set as the output.
QString offeredName(QPrinter &printer, bool acceptToFile = false)
{
    QPrintDialog dialog(&printer);
    QString offered;
    QTimer::singleShot(0, &dialog, [&] {
        if (auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("filename"))) offered = edit->text();
        if (acceptToFile) {
            printer.setOutputFileName(offered);
            dialog.accept();
        } else {
            dialog.reject();
        }
    });
    dialog.exec();
    return offered;
}

} // namespace

TEST(PrintFileFolder, StartsInTheDocumentsThenInTheFolderLastChosen)
{
    report::installPrintFileFolder(*qApp);
    {
        QPrintDialog probe;
        if (!probe.findChild<QLineEdit *>(QStringLiteral("filename")))
            GTEST_SKIP() << "this platform's print dialog has no file name";
    }
    // The documents folder when there is one, else the home folder.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo(documents).isDir()) documents = QDir::homePath();

    QPrinter printer;
    printer.setDocName(QStringLiteral("호텔예약현황"));
    const QString first = offeredName(printer);
    EXPECT_EQ(QFileInfo(first).absolutePath(), QFileInfo(documents).absoluteFilePath()) << first.toStdString();
    EXPECT_TRUE(first.endsWith(QStringLiteral(".pdf"))) << first.toStdString();

    // A file chosen in a save dialog moves the start; printing to a file does too.
    QTemporaryDir chosen;
    widgets::rememberFolderOf(chosen.filePath(QStringLiteral("list.xls")));
    QPrinter second;
    second.setDocName(QStringLiteral("객실현황"));
    const QString printedTo = offeredName(second, true);
    EXPECT_EQ(QFileInfo(printedTo).absolutePath(), QDir(chosen.path()).absolutePath()) << printedTo.toStdString();
    EXPECT_EQ(widgets::userFolder(), QDir(chosen.path()).absolutePath());

    // A printer that already prints to a file keeps the user's own name.
    EXPECT_EQ(offeredName(second), printedTo);
}
