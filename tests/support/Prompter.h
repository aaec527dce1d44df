#pragma once

#include "common/Messages.h"

#include <QStringList>

#include <deque>
#include <functional>

// Records every box and answers questions from a script. Installed for the
// life of the object.
class ScriptedPrompter : public Prompter
{
public:
    ScriptedPrompter();
    ~ScriptedPrompter() override;

    struct Shown {
        QString kind; // "info", "error", "question"
        QString text;
    };
    std::vector<Shown> shown;

    std::deque<bool> answers;      // yes/no answers in order; "no" when empty
    std::deque<QString> fileNames; // save/open dialog answers; cancel when empty
    QStringList offeredNames;      // the names the save dialogs proposed
    QStringList shellOpened;
    // Fills and confirms a modal popup; by default it is cancelled.
    std::function<int(QDialog &)> onModal;

    QStringList texts(const QString &kind = QString()) const;
    QString last() const { return shown.empty() ? QString() : shown.back().text; }
    void clear() { shown.clear(); }

    void info(const QString &text) override;
    void error(const QString &text) override;
    bool yesNo(const QString &text) override;
    QString saveFileName(const QString &caption, const QString &defaultName, const QString &filter) override;
    QString openFileName(const QString &caption, const QString &filter) override;
    bool openWithShell(const QString &path) override;
    int execModal(QDialog &dialog) override;

private:
    Prompter *m_previous;
};
