#include "common/Messages.h"

#include "common/Globals.h"
#include "common/KeyboardHome.h"
#include "platform/widgets/UserFolder.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QTreeView>
#include <QUrl>

namespace
{

QString startFolder()
{
    return widgets::userFolder();
}

QString remembered(const QString &chosen)
{
    widgets::rememberFolderOf(chosen);
    return chosen;
}

// The system writes line breaks as "\r"; Qt's boxes want "\n".
QString boxText(const QString &msg)
{
    QString text = msg;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// The file list of Qt's own file dialog speaks the workstation's locale, which
// on most desks is not Korean ("Folder", "16 Dec 2026"): its size, type and
// date columns in Korean, dates as the screens show them.
class KoreanFileList : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QFileInfo info = files->fileInfo(source);
        const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
        switch (index.column()) {
        case 1:
            return info.isDir() ? QString() : korean.formattedDataSize(info.size());
        case 2:
            if (info.isDir()) return QStringLiteral("폴더");
            return info.suffix().isEmpty() ? QStringLiteral("파일") : info.suffix().toUpper() + QStringLiteral(" 파일");
        default:
            return info.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        }
    }
};

// Qt's own dialog with the Korean file list; a desktop's native dialog, where
// there is one, speaks the desktop's language itself.
QString askFileName(QFileDialog::AcceptMode mode, const QString &caption, const QString &start, const QString &filter)
{
    QFileDialog dialog(nullptr, caption, start, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setProxyModel(new KoreanFileList(&dialog));
    // Size, type and date as wide as what they show, the name taking the rest:
    // the date column is never pushed out of a narrow dialog.
    if (auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.selectedFiles().value(0);
}

// Tests see the system's own text; only the real boxes translate line breaks.
class GuiPrompter : public Prompter
{
public:
    void info(const QString &text) override { QMessageBox::information(nullptr, AppTitle, boxText(text)); }
    void error(const QString &text) override { QMessageBox::critical(nullptr, AppTitle, boxText(text)); }
    bool yesNo(const QString &text) override { return newQuestionBox(text)->exec() == QMessageBox::Yes; }
    QString saveFileName(const QString &caption, const QString &defaultName, const QString &filter) override
    {
        return askFileName(QFileDialog::AcceptSave, caption, defaultName, filter);
    }
    QString openFileName(const QString &caption, const QString &filter) override
    {
        return askFileName(QFileDialog::AcceptOpen, caption, startFolder(), filter);
    }
    bool openWithShell(const QString &path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
    int execModal(QDialog &dialog) override { return dialog.exec(); }
};

GuiPrompter guiPrompter;
Prompter *current = nullptr;

} // namespace

std::unique_ptr<QMessageBox> newQuestionBox(const QString &msg)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, AppTitle, boxText(msg),
                                             QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
    return box;
}

Prompter *setPrompter(Prompter *prompter)
{
    Prompter *previous = current;
    current = prompter;
    return previous;
}

Prompter &prompter()
{
    if (current) return *current;
    // Every real box and popup closes back to the window that opened it.
    keepKeyboardHome();
    return guiPrompter;
}

void ShowInfoBox(const QString &msg)
{
    prompter().info(msg);
}
void ShowErrorBox(const QString &msg)
{
    prompter().error(msg);
}
void ShowErrorMsg(const QString &msg)
{
    ShowErrorBox(msg);
}
bool AskYesNo(const QString &msg)
{
    return prompter().yesNo(msg);
}
bool AskYesNoMsg(const QString &msg)
{
    return AskYesNo(msg);
}

QString AskSaveFileName(const QString &caption, const QString &defaultName, const QString &filter)
{
    const QString proposed =
        QFileInfo(defaultName).isAbsolute() ? defaultName : QDir(startFolder()).filePath(defaultName);
    return remembered(prompter().saveFileName(caption, proposed, filter));
}

QString AskOpenFileName(const QString &caption, const QString &filter)
{
    return remembered(prompter().openFileName(caption, filter));
}

bool ShellOpen(const QString &path)
{
    return prompter().openWithShell(path);
}
int ExecModal(QDialog &dialog)
{
    return prompter().execModal(dialog);
}
