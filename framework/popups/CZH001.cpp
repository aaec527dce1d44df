/*
 * Builds the sort order popup: a label for the current sort list above three radio buttons for
 * ascending, descending or removing the sort. Ascending is checked from the start. The buttons
 * pass their keys through this form's eventFilter, which turns Enter or Return on any of them into
 * a click on OK.
 */
#include "framework/popups/CZH001.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmCZH001::TfrmCZH001(QWidget *parent) : TfrmZZH000(parent)
{
    setObjectName(QStringLiteral("frmCZH001"));
    setWindowTitle(QStringLiteral("정렬순서"));
    // Not the default, nor made one when shown: Enter confirms only from the radio buttons.
    bbtOK->setDefault(false);
    bbtOK->setAutoDefault(false);

    auto *layout = new QVBoxLayout(panMain);
    panSort = new QWidget(panMain);
    panSort->setObjectName(QStringLiteral("panSort"));
    auto *sortLayout = new QVBoxLayout(panSort);
    lblSort = new QLabel(panSort);
    lblSort->setObjectName(QStringLiteral("lblSort"));
    sortLayout->addWidget(lblSort);
    layout->addWidget(panSort);

    Panel1 = new QWidget(panMain);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *radios = new QVBoxLayout(Panel1);
    rdbASC = new QRadioButton(QStringLiteral("Sort ASC"), Panel1);
    rdbASC->setObjectName(QStringLiteral("rdbASC"));
    // Starting with ascending checked means one of the three directions is always selected when OK
    // is pressed.
    rdbASC->setChecked(true);
    rdbDESC = new QRadioButton(QStringLiteral("Sort DESC"), Panel1);
    rdbDESC->setObjectName(QStringLiteral("rdbDESC"));
    rdbNONE = new QRadioButton(QStringLiteral("Remove Sort"), Panel1);
    rdbNONE->setObjectName(QStringLiteral("rdbNONE"));
    for (QRadioButton *r : {rdbASC, rdbDESC, rdbNONE}) {
        radios->addWidget(r);
        // Each radio's keys go through this form's eventFilter first, before the button itself
        // handles them.
        r->installEventFilter(this);
    }
    layout->addWidget(Panel1);
}

bool TfrmCZH001::eventFilter(QObject *watched, QEvent *event)
{
    // rdbASCKeyDown: Enter on any of the three presses 확인.
    if (event->type() == QEvent::KeyPress && qobject_cast<QRadioButton *>(watched)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            bbtOK->click();
            // Returning true consumes the key, so the radio button does not also react to Enter.
            return true;
        }
    }
    // Every other event and key goes on to the base form's filter.
    return TfrmZZH000::eventFilter(watched, event);
}
