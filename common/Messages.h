#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QDialog;
class QMessageBox;
class QWidget;

// Texts many screens show alike.
inline const QString NoRowsText = QStringLiteral("조회할 내용이 없습니다.");
// Followed by the reason.
inline const QString CodesReadFailedText = QStringLiteral("공통코드를 읽지 못했습니다.\r\r에러내용:\r");
// After the field's name.
inline const QString EnterCorrectlyText = QStringLiteral("을(를) 정확히 입력하십시오.");

// Every box, question, file dialog, shell open and modal popup goes through
// the current prompter; tests install one that records and answers.
class Prompter
{
public:
    virtual ~Prompter() = default;
    virtual void info(const QString &text) = 0;
    virtual void error(const QString &text) = 0;
    virtual bool yesNo(const QString &text) = 0;
    // Empty when the user cancelled.
    virtual QString saveFileName(const QString &caption, const QString &defaultName, const QString &filter) = 0;
    virtual QString openFileName(const QString &caption, const QString &filter) = 0;
    virtual bool openWithShell(const QString &path) = 0;
    // Shows a popup modally; its result code.
    virtual int execModal(QDialog &dialog) = 0;
};

// Replaces the prompter; returns the previous one (nullptr restores the GUI prompter).
Prompter *setPrompter(Prompter *prompter);
Prompter &prompter();

void ShowInfoBox(const QString &msg);
void ShowErrorBox(const QString &msg);
void ShowErrorMsg(const QString &msg);
bool AskYesNo(const QString &msg);
bool AskYesNoMsg(const QString &msg);
// Short names used by newer code.
inline void ShowInfo(const QString &msg)
{
    ShowInfoBox(msg);
}
inline void ShowError(const QString &msg)
{
    ShowErrorBox(msg);
}

// The real question box AskYesNo shows: 예 and 아니요 in Qt's Korean texts,
// and 예 is the default button, so Enter confirms as on the desks' old platform.
std::unique_ptr<QMessageBox> newQuestionBox(const QString &msg);

QString AskSaveFileName(const QString &caption, const QString &defaultName, const QString &filter);
QString AskOpenFileName(const QString &caption, const QString &filter);
bool ShellOpen(const QString &path);
int ExecModal(QDialog &dialog);
