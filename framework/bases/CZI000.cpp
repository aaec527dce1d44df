/*
 * Implements the single-record edit base. The constructor ties qryTemp to the screen's database
 * and sets the focus colours. The panel helpers hand hint-based loading, binding and grid filling
 * to the kit functions. The button overrides run the TfrmZZI010 step first; 조회 and 취소 then reset
 * IsChanged.
 */
#include "framework/bases/CZI000.h"

#include "framework/kit/Actions.h"
#include "framework/kit/GridFill.h"
#include "framework/kit/HintBinding.h"
#include "framework/kit/InputAids.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

using namespace framework;

TfrmCZI000::TfrmCZI000(QWidget *parent) : TfrmZZI010(parent), qryTemp(screenDatabase())
{
    setObjectName(QStringLiteral("frmCZI000"));
    setWindowTitle(QStringLiteral("예약입력폼(기본폼)"));
    registerQuery(qryTemp);
    m_focusColour = colours::EditFocus;
    m_leaveColour = colours::Window;
    // Enter in the last search field runs the search.
    m_enterPressesSearch = true;
}

void TfrmCZI000::LoadPanelFromQuery(db::Query &query, QWidget *panel)
{
    // Closing first makes open start a fresh run, even when the query was already active.
    query.close();
    query.open();
    hints::loadFromRow(panel, query);
}

void TfrmCZI000::BindPanelToProc(QWidget *panel, db::StoredProc &proc)
{
    hints::bindToProc(panel, proc);
}

void TfrmCZI000::SavePanel(QWidget *panel, db::StoredProc &proc)
{
    BindPanelToProc(panel, proc);
    proc.execProc();
}

void TfrmCZI000::FillGridFromQuery(db::Query &query, widgets::Grid &grid)
{
    fillGrid(query, grid, {.ticksAsYesNo = true});
}

void TfrmCZI000::EnablePanel(QWidget *panel, const aids::PanelFlags &flags)
{
    aids::EnablePanel(panel, flags);
}

void TfrmCZI000::bbtSearchClick()
{
    TfrmZZI010::bbtSearchClick();
    // Loading the record changes its inputs, so the flag is cleared only after the base search has
    // run.
    IsChanged = false;
    // The first input of the record, not the button bar that comes first in the chain.
    if (QWidget *first = firstFocusable(panMain)) first->setFocus(Qt::TabFocusReason);
}

void TfrmCZI000::bbtSaveClick()
{
    TfrmZZI010::bbtSaveClick();
}

void TfrmCZI000::bbtCancelClick()
{
    TfrmZZI010::bbtCancelClick();
    IsChanged = false;
}

void TfrmCZI000::edtExit(QWidget *control)
{
    TfrmZZI010::edtExit(control);
    // A code combo left with no selection (index -1) is set to its first entry when the focus
    // leaves it.
    if (auto *combo = qobject_cast<widgets::CodeCombo *>(control); combo && combo->currentIndex() < 0)
        combo->selectFirst();
}
