#include "framework/bases/ZZH010.h"

#include "framework/bases/ZZI000.h"
#include "framework/kit/Actions.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

using namespace framework;

TfrmZZH010::TfrmZZH010(QWidget *parent) : TfrmZZH000(parent), qryQuery(screenDatabase())
{
    setObjectName(QStringLiteral("frmZZH010"));
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panSearch"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(6, 6, 6, 6);
    searchFields = new QGridLayout;
    searchFields->setHorizontalSpacing(6);
    layout->addLayout(searchFields, 1);
    bbtSearch = new QPushButton(QStringLiteral("조회(F3)"), panel);
    bbtSearch->setObjectName(QStringLiteral("bbtSearch"));
    bbtSearch->setAutoDefault(false);
    layout->addWidget(bbtSearch, 0, Qt::AlignRight | Qt::AlignBottom);
    onClick(bbtSearch, [this] { bbtSearchClick(); });
    panSearch = panel;
    insertAboveMain(panel);
    addHotKey(
        QStringLiteral("조회"), QKeySequence(Qt::Key_F3), [this] { bbtSearchClick(); }, bbtSearch);
}

TfrmZZH010::~TfrmZZH010()
{
    qryQuery.close();
}

void TfrmZZH010::bbtSearchClick() {}
