#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace notices
{

// The template list of a message box: the MSG_BOX rows of one type, walked
// one at a time. Past the last row the last one stays shown; the next step
// reads the list again from its first row.
class MsgTemplates
{
public:
    explicit MsgTemplates(db::Database &messagingDb) : m_db(messagingDb) {}

    void open(const QString &type); // reads the type's templates, on the first
    void close();
    bool isOpen() const { return m_open; }
    const QString &type() const { return m_type; }

    QString body() const; // the template shown; empty when none
    qint64 id() const;    // its MSG_ID; 0 when none
    // 메시지이동: the next template (or the first again after the end).
    QString next();

    // Stores text as a new template of the type; returns its MSG_ID.
    qint64 keep(const QString &type, const QString &text);
    // Deletes the template shown; the list keeps it until read again.
    void removeShown();

private:
    struct Row {
        qint64 id;
        QString body;
    };
    db::Database &m_db;
    QList<Row> m_rows;
    QString m_type;
    int m_pos = 0;
    bool m_eof = true;
    bool m_open = false;
};

// The template box of a sender: a type per radio button, a box that shows
// the list while its check box is ticked, and the buttons next, use, keep
// and delete. The messaging connection is taken on first use.
class TemplateBox
{
public:
    TemplateBox(std::function<db::Database &()> connection, QCheckBox *show, QPlainTextEdit *box,
                QPlainTextEdit *message, QList<std::pair<QRadioButton *, QString>> types);

    QString type() const; // of the checked radio button
    MsgTemplates &list();

    void showClick(); // the check box: read the list of the type, or close it
    void typeClick(); // a radio button: read again while the list is shown
    void nextClick();
    void useClick();  // the shown template replaces the message
    void keepClick(); // the message becomes a template of the type
    void deleteClick();

private:
    std::function<db::Database &()> m_connection;
    std::unique_ptr<MsgTemplates> m_list;
    QCheckBox *m_show;
    QPlainTextEdit *m_box;
    QPlainTextEdit *m_message;
    QList<std::pair<QRadioButton *, QString>> m_types;
};

// A template type's radio button: where the sender keeps it, its object name
// and caption, and the type it picks.
struct TypeButton {
    QRadioButton **button;
    const char *name;
    const char *caption;
    const char *type;
};
// The type buttons of a sender, made in `parent` in one group (`owner`'s)
// and laid side by side in `row`, the first checked; a click on any runs
// `clicked`. Returns them with their types, as a TemplateBox takes them.
QList<std::pair<QRadioButton *, QString>> addTypeButtons(QObject *owner, QWidget *parent, QBoxLayout *row,
                                                         const QList<TypeButton> &types,
                                                         const std::function<void()> &clicked);

// Typing into the memo stops at maxBytes (CP949, line break two); a text
// set by code is kept whole. The label shows the byte count on every change.
void limitTypedBytes(QPlainTextEdit *memo, int maxBytes, QLabel *counter);

} // namespace notices
