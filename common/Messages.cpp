#include "common/Messages.h"

#include "common/Globals.h"
#include "platform/widgets/UserFolder.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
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

// Tests see the system's own text; only the real boxes translate line breaks.
class GuiPrompter : public Prompter
{
public:
    void info(const QString &text) override { QMessageBox::information(nullptr, AppTitle, boxText(text)); }
    void error(const QString &text) override { QMessageBox::critical(nullptr, AppTitle, boxText(text)); }
    bool yesNo(const QString &text) override { return newQuestionBox(text)->exec() == QMessageBox::Yes; }
    QString saveFileName(const QString &caption, const QString &defaultName, const QString &filter) override
    {
        return QFileDialog::getSaveFileName(nullptr, caption, defaultName, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }
    QString openFileName(const QString &caption, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(nullptr, caption, startFolder(), filter);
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
    return current ? *current : guiPrompter;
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
