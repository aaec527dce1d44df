#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QString>
#include <QWidget>

// Small builders so that a panel's layout reads as a table of its controls:
//
//   FormBuilder form(searchFields);
//   form.field("예약일자", wmeFrom = make<widgets::MaskEdit>(panSearch, "wmeFrom", "RSV_DATE"))
//       .field("~", wmeTo = make<widgets::MaskEdit>(panSearch, "wmeTo"))
//       .row()
//       .field("고객명", wedGuest = make<widgets::Edit>(panSearch, "wedGuest", "GUEST_NAME"), 3);
namespace framework
{

// A control named as the screen names it (member name = objectName), with
// its hint when it carries one.
template <class W> W *make(QWidget *parent, const char *name, const char *hint = nullptr)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    if (hint) w->setProperty("hint", QString::fromLatin1(hint));
    return w;
}

// The same, with its caption (buttons, check and radio boxes).
template <class W> W *makeCaptioned(QWidget *parent, const char *name, const QString &caption)
{
    auto *w = make<W>(parent, name);
    w->setText(caption);
    return w;
}

class FormBuilder
{
public:
    // Lays out into an existing grid (a base's search panel) or a new grid on the panel.
    explicit FormBuilder(QGridLayout *grid);
    explicit FormBuilder(QWidget *panel);

    // A caption and its control in the current row; the control spans `span` grid columns.
    FormBuilder &field(const QString &caption, QWidget *control, int span = 1);
    // A control without caption (a button, a weekday label).
    FormBuilder &add(QWidget *control, int span = 1);
    FormBuilder &row();
    // Pushes everything to the left.
    FormBuilder &stretch();

    QGridLayout *layout() const { return m_grid; }
    QLabel *lastCaption() const { return m_lastCaption; }

private:
    QWidget *parentWidget() const;

    QGridLayout *m_grid;
    int m_row = 0;
    int m_col = 0;
    QLabel *m_lastCaption = nullptr;
};

} // namespace framework
