// Save and open dialogs start where the user last chose a file, else in the
// documents folder, never in the program's working directory.
#include "common/Messages.h"
#include "common/SheetDialog.h"
#include "tests/support/Prompter.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

TEST(FileDialogs, StartInTheLastFolderChosenElseInTheDocuments)
{
    ScriptedPrompter prompter;
    const QString filter = QStringLiteral("Excel 파일(*.xls)");
    auto first = std::make_unique<QTemporaryDir>();
    QTemporaryDir second;

    prompter.fileNames = {first->filePath(QStringLiteral("a.xls"))};
    AskSaveFileName(QStringLiteral("저장"), QStringLiteral("CAS010"), filter);
    prompter.fileNames = {second.filePath(QStringLiteral("b.xls"))};
    AskOpenFileName(QStringLiteral("Excel Load"), filter);
    AskSaveFileName(QStringLiteral("저장"), QStringLiteral("CAS011"), filter);
    // A name with a folder of its own keeps it (cancelled: nothing remembered).
    AskSaveFileName(QStringLiteral("저장"), first->filePath(QStringLiteral("own.xls")), filter);
    // The folder last used is gone: back to the documents.
    prompter.fileNames = {first->filePath(QStringLiteral("c.xls"))};
    AskSaveFileName(QStringLiteral("저장"), QStringLiteral("CAS012"), filter);
    first.reset();
    AskSaveFileName(QStringLiteral("저장"), QStringLiteral("CAS013"), filter);

    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) documents = QDir::homePath();
    ASSERT_EQ(prompter.offeredNames.size(), 5);
    EXPECT_EQ(prompter.offeredNames[1], QDir(second.path()).filePath(QStringLiteral("CAS011")));
    EXPECT_TRUE(prompter.offeredNames[2].endsWith(QStringLiteral("/own.xls")));
    EXPECT_EQ(prompter.offeredNames[3], QDir(second.path()).filePath(QStringLiteral("CAS012")));
    EXPECT_EQ(prompter.offeredNames[4], QDir(documents).filePath(QStringLiteral("CAS013")));
}

// Every screen that loads a sheet opens the same dialog, captioned in Korean
// like the rest of the dialog Qt's translation draws.
TEST(FileDialogs, TheSheetDialogAsksInKorean)
{
    struct Captions : ScriptedPrompter {
        QStringList captions, filters;
        QString openFileName(const QString &caption, const QString &filter) override
        {
            captions << caption;
            filters << filter;
            return ScriptedPrompter::openFileName(caption, filter);
        }
    } prompter;
    QTemporaryDir dir;
    prompter.fileNames = {dir.filePath(QStringLiteral("rates.xls"))};
    EXPECT_EQ(AskSheetFileName(), dir.filePath(QStringLiteral("rates.xls")));
    EXPECT_TRUE(AskSheetFileName().isEmpty()); // cancelled
    ASSERT_EQ(prompter.captions.size(), 2);
    const QString caption = prompter.captions.first();
    EXPECT_FALSE(caption.isEmpty());
    for (const QChar c : caption)
        EXPECT_TRUE(c.isSpace() || c.script() == QChar::Script_Hangul) << caption.toStdString();
    EXPECT_TRUE(prompter.filters.first().contains(QStringLiteral("*.xls"))) << prompter.filters.first().toStdString();
}
