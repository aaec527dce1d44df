/*
 * Manages message templates kept in the MSG_BOX table, the screen pieces that browse, use, store
 * and delete them, and a byte limit for typing into a message box. MsgTemplates holds a snapshot
 * of one type's rows in MSG_ID order, with a position that next advances and wraps by rereading.
 * TemplateBox ties a show check box, a preview box, the message box and a set of type radio
 * buttons to one MsgTemplates, created on first use from the connection callback. addTypeButtons
 * builds those radio buttons, and limitTypedBytes installs ByteLimit together with a live byte
 * counter.
 */
#include "notices/Templates.h"

#include "notices/SmsTran.h"
#include "platform/db/Query.h"
#include "platform/db/SavepointGuard.h"

#include "common/Messages.h"
#include "framework/kit/Builders.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace notices
{

void MsgTemplates::open(const QString &type)
{
    // Remembered so next can reread the same type once the end is passed.
    m_type = type;
    m_rows.clear();
    db::Query q(m_db, QStringLiteral("SELECT MSG_ID, MSG_BODY FROM MSG_BOX WHERE MSG_TYPE = :type ORDER BY MSG_ID"));
    q.setParam(QStringLiteral("type"), type);
    for (q.open(); !q.eof(); q.next())
        m_rows.push_back({q.asInt(QStringLiteral("MSG_ID")), q.asString(QStringLiteral("MSG_BODY"))});
    m_pos = 0;
    // With no rows the end is already marked, so the first next rereads instead of advancing.
    m_eof = m_rows.isEmpty();
    m_open = true;
}

void MsgTemplates::close()
{
    m_rows.clear();
    m_pos = 0;
    m_eof = true;
    m_open = false;
}

QString MsgTemplates::body() const
{
    // Reads the row at m_pos even after the end was marked, so the last template is shown once
    // more.
    return m_rows.isEmpty() ? QString() : m_rows.at(m_pos).body;
}

qint64 MsgTemplates::id() const
{
    return m_rows.isEmpty() ? 0 : m_rows.at(m_pos).id;
}

QString MsgTemplates::next()
{
    if (!m_open) return QString();
    // Example with rows A and B: open shows A, next shows B, the following next marks the end and
    // shows B again, and the one after that rereads and shows A.
    if (m_eof)
        open(m_type); // templates added or deleted since show up or vanish
    else if (m_pos + 1 < m_rows.size())
        ++m_pos;
    else
        m_eof = true;
    return body();
}

qint64 MsgTemplates::keep(const QString &type, const QString &text)
{
    qint64 id = 0;
    db::joinTransaction(m_db, [&] {
        // NextMessagingNumber bounds S_MSG_ID by MSG_BOX's highest MSG_ID, so the new id is above
        // every stored template.
        id = NextMessagingNumber(m_db, QStringLiteral("S_MSG_ID"));
        db::Query q(m_db, QStringLiteral("INSERT INTO MSG_BOX (MSG_ID, MSG_TYPE, MSG_BODY) VALUES (:id, :type, :msg)"));
        q.setParam(QStringLiteral("id"), id);
        q.setParam(QStringLiteral("type"), type);
        q.setParam(QStringLiteral("msg"), text);
        q.execSql();
    });
    // The new row is not added to the open list; it appears only after the list is reread.
    return id;
}

void MsgTemplates::removeShown()
{
    db::Query q(m_db, QStringLiteral("DELETE FROM MSG_BOX WHERE MSG_ID = :id"));
    // Deletes the row at the current position; with an empty list id() is 0, which no
    // counter-numbered template has, since numbering starts at 1.
    q.setParam(QStringLiteral("id"), id());
    q.execSql();
}

QList<std::pair<QRadioButton *, QString>> addTypeButtons(QObject *owner, QWidget *parent, QBoxLayout *row,
                                                         const QList<TypeButton> &types,
                                                         const std::function<void()> &clicked)
{
    // Owned by owner; the group makes the buttons mutually exclusive.
    auto *group = new QButtonGroup(owner);
    QList<std::pair<QRadioButton *, QString>> buttons;
    for (const TypeButton &t : types) {
        auto *button = framework::makeCaptioned<QRadioButton>(parent, t.name, QString::fromUtf8(t.caption));
        group->addButton(button);
        row->addWidget(button);
        // The handler holds its own copy of clicked, so the caller's function object need not
        // outlive this call.
        QObject::connect(button, &QRadioButton::clicked, owner, [clicked] { clicked(); });
        *t.button = button;
        buttons.push_back({button, QString::fromLatin1(t.type)});
    }
    // Gives TemplateBox::type a checked button from the start; setChecked does not emit clicked,
    // so the callback is not run here.
    if (!buttons.isEmpty()) buttons.first().first->setChecked(true);
    return buttons;
}

TemplateBox::TemplateBox(std::function<db::Database &()> connection, QCheckBox *show, QPlainTextEdit *box,
                         QPlainTextEdit *message, QList<std::pair<QRadioButton *, QString>> types)
    : m_connection(std::move(connection)), m_show(show), m_box(box), m_message(message), m_types(std::move(types))
{
}

QString TemplateBox::type() const
{
    for (const auto &[radio, type] : m_types)
        if (radio->isChecked()) return type;
    // Reached only when no button is checked; with no buttons at all the type is empty.
    return m_types.isEmpty() ? QString() : m_types.first().second;
}

MsgTemplates &TemplateBox::list()
{
    // Created on first use, so the connection callback is called only then.
    if (!m_list) m_list = std::make_unique<MsgTemplates>(m_connection());
    return *m_list;
}

void TemplateBox::showClick()
{
    // Closing first means that unticking the check box leaves no open list, which deleteClick then
    // refuses.
    list().close();
    if (m_show->isChecked()) {
        list().open(type());
        m_box->setPlainText(list().body());
    } else {
        m_box->clear();
    }
}

void TemplateBox::typeClick()
{
    // Switching type while the list is hidden loads nothing.
    if (m_show->isChecked()) showClick();
}

void TemplateBox::nextClick()
{
    if (!m_show->isChecked()) return;
    m_box->clear();
    m_box->setPlainText(list().next());
}

void TemplateBox::useClick()
{
    m_message->setPlainText(m_box->toPlainText());
}

void TemplateBox::keepClick()
{
    // Stores the message box's text, not the preview's, under the checked type.
    list().keep(type(), m_message->toPlainText());
}

void TemplateBox::deleteClick()
{
    // Nothing is deleted when no list is open or the list is empty.
    if (!list().isOpen() || list().id() == 0) {
        ShowInfo(QStringLiteral("삭제할 메시지가 없습니다."));
        return;
    }
    list().removeShown();
    m_box->clear();
    ShowInfo(QStringLiteral("삭제되었습니다"));
    nextClick(); // on the list as read: it still holds the deleted row
}

namespace
{

class ByteLimit : public QObject
{
public:
    // Parented to the memo, so it is destroyed along with it.
    ByteLimit(QPlainTextEdit *memo, int maxBytes) : QObject(memo), m_memo(memo), m_max(maxBytes) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        QString typed;
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Enter counts as a line break, which SmsByteLength measures as CR LF.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                typed = QStringLiteral("\n");
            else if (!key->text().isEmpty() && key->text().at(0).isPrint())
                typed = key->text();
        } else if (event->type() == QEvent::InputMethod) {
            // For input-method typing only the committed string is measured; text still being
            // composed is not counted.
            typed = static_cast<QInputMethodEvent *>(event)->commitString();
        }
        if (typed.isEmpty()) return false;
        // The selection's bytes are subtracted because the typed text replaces it.
        const int kept = SmsByteLength(m_memo->toPlainText()) - SmsByteLength(m_memo->textCursor().selectedText());
        return kept + SmsByteLength(typed) > m_max; // swallowed: it would not fit
    }

private:
    QPlainTextEdit *m_memo;
    int m_max;
};

} // namespace

void limitTypedBytes(QPlainTextEdit *memo, int maxBytes, QLabel *counter)
{
    memo->installEventFilter(new ByteLimit(memo, maxBytes));
    // After each change the counter shows the memo's bytes, in the same measure the limit uses.
    QObject::connect(memo, &QPlainTextEdit::textChanged, counter,
                     [memo, counter] { counter->setText(QString::number(SmsByteLength(memo->toPlainText()))); });
}

} // namespace notices
