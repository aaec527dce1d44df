// Save and open dialogs start where the user last chose a file, else in the
// documents folder, never in the program's working directory.
#include "common/Messages.h"
#include "common/SheetDialog.h"
#include "platform/widgets/UserFolder.h"
#include "tests/support/Prompter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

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
    if (documents.isEmpty() || !QFileInfo(documents).isDir()) documents = QDir::homePath();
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

// The real save dialog, as the clerk meets it: it opens in the folder last
// used, and its list reads in Korean, dates as the screens show them.
TEST(FileDialogs, TheSaveDialogOpensInTheLastFolderAndListsInKorean)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("지난달")));
    QFile sheet(dir.filePath(QStringLiteral("CAS010.xls")));
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.write(QByteArray(184, 'x'));
    sheet.close();
    widgets::rememberFolderOf(dir.filePath(QStringLiteral("CAS010.xls")));

    // In a font as large as a desk's with Hangul glyphs, where the list needs more room than the dialog gives.
    const QFont font = QApplication::font();
    QFont larger(QStringLiteral("NanumGothic"));
    larger.setPointSizeF(font.pointSizeF() * 1.5);
    QApplication::setFont(larger);
    const auto fontBack = qScopeGuard([&] { QApplication::setFont(font); });

    QString shownIn;
    QMap<QString, QStringList> rows; // name -> size, type, date
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no file dialog";
            return;
        }
        shownIn = dialog->directory().absolutePath();
        QAbstractItemView *list = dialog->findChild<QAbstractItemView *>(QStringLiteral("treeView"));
        if (!list) return dialog->reject();
        EXPECT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) >= 2; }, 5000));
        for (int r = 0; r < list->model()->rowCount(list->rootIndex()); ++r) {
            const auto cell = [&](int c) { return list->model()->index(r, c, list->rootIndex()).data().toString(); };
            rows.insert(cell(0), {cell(1), cell(2), cell(3)});
        }
        // Every column lies whole in the list, the date last: none scrolled out or cut.
        auto *tree = qobject_cast<QTreeView *>(list);
        if (tree) {
            QApplication::processEvents();
            const QHeaderView *header = tree->header();
            for (int c = 1; c < header->count(); ++c) {
                EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << c;
                EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c), header->viewport()->width())
                    << c;
            }
        }
        dialog->reject();
    });
    EXPECT_TRUE(AskSaveFileName(QStringLiteral("저장"), QStringLiteral("CAS011"), QStringLiteral("Excel 파일(*.xls)"))
                    .isEmpty());
    EXPECT_EQ(shownIn, QFileInfo(dir.path()).absoluteFilePath());
    ASSERT_TRUE(rows.contains(QStringLiteral("지난달"))) << rows.keys().join(u',').toStdString();
    ASSERT_TRUE(rows.contains(QStringLiteral("CAS010.xls"))) << rows.keys().join(u',').toStdString();
    EXPECT_EQ(rows[QStringLiteral("지난달")].at(1), QStringLiteral("폴더"));
    EXPECT_EQ(rows[QStringLiteral("CAS010.xls")].at(0), QStringLiteral("184 바이트"));
    EXPECT_EQ(rows[QStringLiteral("CAS010.xls")].at(1), QStringLiteral("XLS 파일"));
    const QRegularExpression date(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}$"));
    for (const QString &name : rows.keys())
        EXPECT_TRUE(date.match(rows[name].at(2)).hasMatch())
            << name.toStdString() << " " << rows[name].at(2).toStdString();
}
