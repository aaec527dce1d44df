/*
 * Sets up the editable grid screen on the CZI010 base with a variant that keeps the query open
 * after a search. It adds an Excel button that calls exportGridToExcel, and a row of two hidden
 * panels below the main layout. Cancel closes qryQuery itself, then runs the base cancel.
 */
#include "framework/bases/CZI040.h"

#include "framework/kit/Actions.h"
#include "platform/widgets/Grid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCZI040::Variant TfrmCZI040::screenVariant()
{
    Variant v;
    // The only setting this screen changes from the default variant.
    v.keepQueryOpen = true;
    return v;
}

TfrmCZI040::TfrmCZI040(QWidget *parent) : TfrmCZI010(parent, screenVariant())
{
    setObjectName(QStringLiteral("frmCZI040"));
    bbtExcel = addButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), [this] { bbtExcelClick(); });

    Panel1 = new QWidget(panMain);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *row = new QHBoxLayout(Panel1);
    row->setContentsMargins(0, 0, 0, 0);
    Panel2 = new QWidget(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->hide();
    Panel3 = new QWidget(Panel1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->hide();
    row->addWidget(Panel2);
    row->addWidget(Panel3);
    mainLayout()->addWidget(Panel1);
    SetSearchMode(true);
}

void TfrmCZI040::bbtCancelClick()
{
    // The variant leaves the query open after a search, so cancel must close it before the base
    // cancel runs.
    qryQuery.close();
    TfrmCZI010::bbtCancelClick();
}

void TfrmCZI040::bbtExcelClick()
{
    exportGridToExcel();
}
