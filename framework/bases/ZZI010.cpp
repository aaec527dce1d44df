/*
 * Sets up the input-screen base: 저장 and 취소 buttons, a search panel whose 조회 enters edit mode, and
 * F3, F2 and F8 hot keys. SetSearchMode keeps the mode in m_searchMode and enables one side: the
 * search side in search mode, or the data side (the main panel's controls and the bar's buttons)
 * in edit mode. The screen starts in search mode, and FormShow applies the mode again once the
 * descendant's controls exist. 취소 returns to search mode, and 저장 does nothing here.
 */
#include "framework/bases/ZZI010.h"

#include "framework/kit/Actions.h"
#include "platform/widgets/Grid.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace framework;

TfrmZZI010::TfrmZZI010(QWidget *parent) : TfrmZZI000(parent)
{
    setObjectName(QStringLiteral("frmZZI010"));
    bbtSave = addButton(QStringLiteral("bbtSave"), QStringLiteral("저장(F2)"), [this] { bbtSaveClick(); });
    bbtCancel = addButton(QStringLiteral("bbtCancel"), QStringLiteral("취소(F8)"), [this] { bbtCancelClick(); });
    panSearch = createSearchPanel(bbtSearch, searchFields, [this] { bbtSearchClick(); });
    addHotKey(
        QStringLiteral("조회"), QKeySequence(Qt::Key_F3), [this] { bbtSearchClick(); }, bbtSearch);
    addHotKey(
        QStringLiteral("저장"), QKeySequence(Qt::Key_F2), [this] { bbtSaveClick(); }, bbtSave);
    addHotKey(
        QStringLiteral("취소"), QKeySequence(Qt::Key_F8), [this] { bbtCancelClick(); }, bbtCancel);
    SetSearchMode(true);
}

void TfrmZZI010::bbtSearchClick()
{
    EnterEditMode();
}

void TfrmZZI010::bbtSaveClick() {}

void TfrmZZI010::postForSave(widgets::Grid *grid)
{
    // Cleared first, so only this post's checks can end the save.
    PostRefused = false;
    grid->post();
    if (PostRefused) framework::Abort();
}

void TfrmZZI010::bbtCancelClick()
{
    SetSearchMode(true);
}

void TfrmZZI010::SetSearchMode(bool searchMode)
{
    m_searchMode = searchMode;
    forEachControl(this, [&](QWidget *c) {
        // Labels and bevels are drawn, not controls; the status bar only shows.
        if (qobject_cast<QLabel *>(c) || c == bvlButtons || c == stbMessage) return;
        // In search mode 저장 and 취소 sit on the bar and are disabled, while the search panel's
        // fields and 조회 are enabled.
        const bool dataSide = isWithin(c, panMain, 6) || c->parentWidget() == panButtons;
        c->setEnabled(dataSide ? !searchMode : searchMode);
    });
    // Whatever the loop did to them, 종료 and the two panels stay enabled in both modes.
    bbtClose->setEnabled(true);
    panMain->setEnabled(true);
    panButtons->setEnabled(true);
    // In the constructor the screen is not shown yet, so the focus moves only once it is visible.
    if (searchMode && isVisible())
        if (QWidget *first = firstFocusable(panSearch)) first->setFocus(Qt::TabFocusReason);
}

void TfrmZZI010::EnterEditMode()
{
    SetSearchMode(false);
    // With no focusable control in the main panel, the panel itself takes the focus.
    if (QWidget *first = firstFocusable(panMain))
        first->setFocus(Qt::OtherFocusReason);
    else
        panMain->setFocus(Qt::OtherFocusReason);
}

void TfrmZZI010::FormShow()
{
    TfrmZZI000::FormShow();
    // The descendant's controls exist only now: apply the mode to them too.
    SetSearchMode(m_searchMode);
}
