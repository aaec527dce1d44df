/*
 * Stands in for the program's boxes and dialogs during a test. The constructor installs this
 * object as the prompter and keeps the one it replaced, and the destructor puts that one back.
 * Messages and questions are appended to shown in the order they appear. Questions and file
 * dialogs take their answers from the front of the scripted queues, and fall back to "no", cancel
 * or rejection once a queue is empty.
 */
#include "tests/support/Prompter.h"

#include <QDialog>

ScriptedPrompter::ScriptedPrompter() : m_previous(setPrompter(this)) {}
ScriptedPrompter::~ScriptedPrompter()
{
    setPrompter(m_previous);
}

// An empty kind returns every text shown, in order.
QStringList ScriptedPrompter::texts(const QString &kind) const
{
    QStringList out;
    for (const Shown &s : shown)
        if (kind.isEmpty() || s.kind == kind) out << s.text;
    return out;
}

void ScriptedPrompter::info(const QString &text)
{
    shown.push_back({QStringLiteral("info"), text});
}
void ScriptedPrompter::error(const QString &text)
{
    shown.push_back({QStringLiteral("error"), text});
}

bool ScriptedPrompter::yesNo(const QString &text)
{
    shown.push_back({QStringLiteral("question"), text});
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

// The proposed name is recorded even when the dialog is answered with cancel.
QString ScriptedPrompter::saveFileName(const QString &, const QString &defaultName, const QString &)
{
    offeredNames << defaultName;
    if (fileNames.empty()) return QString();
    QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

// Save and open dialogs draw from the same fileNames queue, so answers are used in the order the
// dialogs come up.
QString ScriptedPrompter::openFileName(const QString &, const QString &)
{
    if (fileNames.empty()) return QString();
    QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

bool ScriptedPrompter::openWithShell(const QString &path)
{
    shellOpened << path;
    return true;
}

// Without onModal the dialog is never run and reads as cancelled.
int ScriptedPrompter::execModal(QDialog &dialog)
{
    if (onModal) return onModal(dialog);
    return QDialog::Rejected;
}
