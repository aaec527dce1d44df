#include "platform/widgets/SelectOnEntry.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <QVariant>

namespace widgets
{

namespace
{

class WholeOnEntry : public QObject
{
public:
    explicit WholeOnEntry(QLineEdit *field) : QObject(field), m_field(field) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_field) return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            m_field->selectAll();
            m_clicked = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
            // Text put in just as the focus came, and the press's caret, come before this.
            QTimer::singleShot(0, m_field, [field = m_field] {
                if (field->hasFocus()) field->selectAll();
            });
            break;
        case QEvent::MouseButtonRelease:
            // The click that brought the focus ends, moved or not, with the whole selected.
            if (m_clicked) m_field->selectAll();
            m_clicked = false;
            break;
        case QEvent::FocusOut:
            m_clicked = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit *m_field;
    bool m_clicked = false; // the focus came with a click not released yet
};

} // namespace

void selectWholeOnEntry(QLineEdit *field)
{
    static const char *const Marked = "selectsWholeOnEntry";
    if (field->property(Marked).toBool()) return;
    field->setProperty(Marked, true);
    field->installEventFilter(new WholeOnEntry(field));
}

} // namespace widgets
