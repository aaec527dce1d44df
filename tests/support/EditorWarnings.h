/*
 * Collects Qt's cell-editor warnings ("closeEditor", "commitData") while an instance lives, by
 * installing its own message handler in front of the previous one and putting that one back on
 * destruction. The list and the saved handler are static, so they are shared by every instance,
 * and a new instance empties the list.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Qt's warnings about cell editors ("closeEditor ...", "commitData ...")
// while it lives; every other message goes on as before.
class EditorWarnings
{
public:
    EditorWarnings()
    {
        s_seen.clear();
        s_next = qInstallMessageHandler(&EditorWarnings::handle);
    }
    ~EditorWarnings() { qInstallMessageHandler(s_next); }
    EditorWarnings(const EditorWarnings &) = delete;
    EditorWarnings &operator=(const EditorWarnings &) = delete;

    QStringList seen() const { return s_seen; }
    void clear() { s_seen.clear(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Only the message text is matched, whatever its type; e.g. a debug line mentioning
        // commitData is kept too.
        if (message.contains(QLatin1String("closeEditor")) || message.contains(QLatin1String("commitData")))
            s_seen << message;
        // Every message, kept or not, still goes on to the handler installed before, when there
        // was one.
        if (s_next) s_next(type, context, message);
    }
    inline static QStringList s_seen;
    inline static QtMessageHandler s_next = nullptr;
};
