/*
 * Sets up the inquiry-screen base: 출력 and 미리보기 buttons, a search panel with 조회, and F3, F11 and
 * Shift+F11 hot keys. Each base handler clears the status message and aborts when canPress refuses
 * its button. A descendant that calls the inherited handler first therefore stops there too.
 */
#include "framework/bases/ZZS010.h"

#include "framework/kit/Actions.h"

#include <QPushButton>

using namespace framework;

TfrmZZS010::TfrmZZS010(QWidget *parent) : TfrmZZI000(parent)
{
    setObjectName(QStringLiteral("frmZZS010"));
    m_enterPressesSearch = true;
    bbtPrint = addButton(QStringLiteral("bbtPrint"), QStringLiteral("출력(F11)"), [this] { bbtPrintClick(); });
    bbtPreview = addButton(QStringLiteral("bbtPreview"), QStringLiteral("미리보기"), [this] { bbtPreviewClick(); });
    panSearch = createSearchPanel(bbtSearch, searchFields, [this] { bbtSearchClick(); });
    addHotKey(
        QStringLiteral("조회"), QKeySequence(Qt::Key_F3), [this] { bbtSearchClick(); }, bbtSearch);
    addHotKey(
        QStringLiteral("출력"), QKeySequence(Qt::Key_F11), [this] { bbtPrintClick(); }, bbtPrint);
    addHotKey(
        QStringLiteral("미리보기"), QKeySequence(Qt::SHIFT | Qt::Key_F11), [this] { bbtPreviewClick(); }, bbtPreview);
}

void TfrmZZS010::bbtSearchClick()
{
    ShowStatusMessage(QString());
    // Abort ends the whole action, so a refused 조회 leaves the message cleared and nothing else
    // done.
    if (!canPress(bbtSearch)) Abort();
}

void TfrmZZS010::bbtPrintClick()
{
    ShowStatusMessage(QString());
    if (!canPress(bbtPrint)) Abort();
}

void TfrmZZS010::bbtPreviewClick()
{
    ShowStatusMessage(QString());
    if (!canPress(bbtPreview)) Abort();
}
