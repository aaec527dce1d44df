#pragma once

#include "framework/kit/Builders.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

// The small control makers the reservation entry and its parts lay out with.
namespace reservation
{

struct HotelGuest;

// The depth a page of the entry binds its controls to procedures and list
// rows: four levels, so that the waiting-list sub-page's own guest fields
// further down stay out.
constexpr int PageDepth = 4;

inline QFrame *panel(QWidget *parent, const char *name)
{
    auto *p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}

template <class W> W *sized(W *w, int maxLength)
{
    w->setMaxLength(maxLength);
    return w;
}

inline QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// The small "..." lookup button beside a code edit.
inline QPushButton *lookupButton(QWidget *parent, const char *name)
{
    QPushButton *b = button(parent, name, QStringLiteral("..."));
    b->setFixedWidth(24);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

inline widgets::Label *valueLabel(QWidget *parent, const char *name, int minWidth = 0)
{
    auto *l = framework::make<widgets::Label>(parent, name);
    l->setFrameShape(QFrame::StyledPanel);
    if (minWidth) l->setMinimumWidth(minWidth);
    return l;
}

inline QWidget *page(QTabWidget *tabs, const char *name, const QString &caption)
{
    auto *w = new QWidget(tabs);
    w->setObjectName(QString::fromLatin1(name));
    tabs->addTab(w, caption);
    return w;
}

inline QTabWidget *tabs(QWidget *parent, const char *name)
{
    auto *t = new QTabWidget(parent);
    t->setObjectName(QString::fromLatin1(name));
    return t;
}

// The entry's lists are read, opened and given menus, never typed into (the
// block rows that are typed into are made apart): a click on a row opens no
// editor, so its menu and the Menu key stay the list's.
inline widgets::Grid *grid(QWidget *parent, const char *name)
{
    auto *g = framework::make<widgets::Grid>(parent, name);
    g->setRowSelect(true);
    g->setEditable(false);
    return g;
}

// Adds a row of controls under what a panel already lays out.
inline void appendRow(QWidget *panel, std::initializer_list<QWidget *> controls)
{
    auto *row = new QWidget(panel);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : controls) {
        w->setParent(row);
        h->addWidget(w);
    }
    h->addStretch(1);
    if (auto *grid = qobject_cast<QGridLayout *>(panel->layout()))
        grid->addWidget(row, grid->rowCount(), 0, 1, -1);
    else if (auto *box = qobject_cast<QBoxLayout *>(panel->layout()))
        box->addWidget(row);
}

// A control made apart, to be laid out by appendRow.
template <class W> W *control(const char *name, const char *hint = nullptr)
{
    auto *w = new W;
    w->setObjectName(QString::fromLatin1(name));
    if (hint) w->setHint(QString::fromLatin1(hint));
    return w;
}

inline QLabel *caption(const char *text)
{
    return new QLabel(QString::fromUtf8(text));
}

// The colour a label's text is painted in.
inline void setTextColour(QWidget *label, const QColor &colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// A red bold mark or amount. Palettes, not style sheets: a style sheet
// repolishes everything below it.
inline void redBold(QLabel *label)
{
    setTextColour(label, QColor(0xFF, 0, 0));
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
}

// The Event and Wait pages, alike on the hotel and the golf page: what
// differs is named by data, and the controls land in the screen's members.
struct ListPageNames {
    const char *eventPage, *eventButton, *eventGrid;
    const char *waitPage, *waitSuffix; // the Wait edits are named with the suffix ("W", "GW")
    QString guestCaption;
    const char *waitSave;
};

struct ListPageControls {
    QWidget *&eventPage;
    QPushButton *&eventButton;
    widgets::Grid *&eventGrid;
    QWidget *&waitPage;
    widgets::Edit *&guestName, *&mobileNo, *&guestTelNo, *&acceptName, *&acceptTelNo;
    QPushButton *&waitSave;
};

void buildListPages(QTabWidget *book, const ListPageNames &names, const ListPageControls &out);

// Controls the room desk's reduced entry does without: hidden and disabled,
// and the captions that name them hidden with them.
void dropControls(std::initializer_list<QWidget *> controls);
// The room desk's guest panels: the mobile number optional, the telephone required.
void markTelephoneRequired(QWidget *panel);
// A telephone of the room desk left: formatted, and the applicant's taken from it where empty.
void telephoneLeft(widgets::Edit *tel, widgets::Edit *accept);

// The guest and applicant fields of a page, read as the other parts see the
// guest; the other page's guest taken where they are empty.
struct GuestFields {
    QLineEdit *name, *idNo, *mobile, *tel, *acceptName, *acceptTel;
    HotelGuest read() const;
    void fillEmpty(const HotelGuest &from) const;
};

// A field the clerk left empty takes what another field holds (the applicant
// the guest's name, a telephone the mobile). Such a field is made with
// widgets::selectWholeOnEntry: the clerk who comes to it, by Tab or by a
// click, types over it instead of after it.
void fillIfEmpty(QLineEdit *field, const QString &text);

} // namespace reservation
