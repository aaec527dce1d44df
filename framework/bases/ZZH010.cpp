/*
 * Adds a search panel to the popup base, with its 조회 button also on F3, and a query on the screen
 * database that is closed when the popup is destroyed.
 */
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
    panSearch = createSearchPanel(bbtSearch, searchFields, [this] { bbtSearchClick(); });
    addHotKey(
        QStringLiteral("조회"), QKeySequence(Qt::Key_F3), [this] { bbtSearchClick(); }, bbtSearch);
}

TfrmZZH010::~TfrmZZH010()
{
    qryQuery.close();
}

void TfrmZZH010::bbtSearchClick() {}
