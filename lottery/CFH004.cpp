/*
 * Hosts the editable grid screen `CriteriaGrid` inside the `TfrmCFH004` dialog. The dialog owns
 * the grid, and the grid reads the round from the dialog's `LotCnt` both when it searches and when
 * it saves. On the first show, the dialog runs the search and turns saving off for status "04".
 * Saving is done by the base grid with the round passed as ALot_Cnt, after which the dialog is
 * accepted; closing the grid rejects the dialog.
 */
#include "lottery/CFH004.h"

#include "common/Utils.h"
#include "framework/bases/CZI010.h"
#include "framework/kit/Actions.h"
#include "framework/kit/GridColumns.h"
#include "framework/kit/GridSave.h"
#include "platform/widgets/Grid.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace framework;
using namespace Qt::StringLiterals;

namespace
{

// The editable grid of the popup: its search panel, 취소, 신규 and 삭제 are
// hidden; 저장 closes the popup with OK, 종료 with Cancel.
class CriteriaGrid : public TfrmCZI010
{
public:
    CriteriaGrid(TfrmCFH004 *popup) : TfrmCZI010(popup), m_popup(popup)
    {
        setObjectName(u"frmCFH004"_s);
        panSearch->hide();
        for (QPushButton *b : {bbtCancel, bbtAdd, bbtDelete}) {
            b->hide();
            b->setEnabled(false);
        }
        popHotkeyAdd->setEnabled(false);
        popHotkeyDelete->setEnabled(false);
        // Only USE_YN, LOT_RANK and REMARKS can be edited; the code and its name are read-only.
        rgrGrid->setInsertOnDown(false);
        rgrGrid->setColumns(
            {hiddenColumn("순번", "KEY_SEQ", true),
             {.title = u"사용"_s, .fieldName = u"USE_YN"_s, .width = 40, .checkColumn = true},
             {.title = u"기준코드"_s, .fieldName = u"LOT_CODE"_s, .width = 60, .readOnly = true},
             {.title = u"코드명"_s, .fieldName = u"LOT_CODE_NAME"_s, .width = 200, .readOnly = true, .maxLength = 50},
             {.title = u"순위"_s,
              .fieldName = u"LOT_RANK"_s,
              .width = 50,
              .alignment = Qt::AlignRight | Qt::AlignVCenter,
              .kind = widgets::CellKind::Number},
             hiddenColumn("점수", "LOT_SCORE"),
             {.title = u"비고"_s, .fieldName = u"REMARKS"_s, .width = 250, .maxLength = 200}});
    }

    void bbtSaveClick() override
    {
        // This blocks a save while the button is hidden or disabled, which covers a transferred
        // round (status "04").
        if (!bbtSave->isVisible() || !bbtSave->isEnabled()) Abort();
        prcProc.setParam(u"ALot_Cnt"_s, m_popup->LotCnt);
        // Commits any cell still being edited, so that IsModified reflects it before the base's
        // save runs.
        rgrGrid->post();
        // Nothing changed: the base refuses and the popup stays open.
        if (!IsModified) TfrmCZI010::bbtSaveClick();
        // A No closes the popup as a save does; a refused cell or a failed
        // save keeps it open.
        try {
            TfrmCZI010::bbtSaveClick();
        } catch (const gridsave::SaveDeclined &) {
        }
        m_popup->accept();
    }

    void bbtCloseClick() override { m_popup->reject(); }

    void search()
    {
        prcProc.setProcName(u"PR_CFI010_03"_s);
        qryQuery.close();
        qryQuery.clearParams();
        // Every code from ZX010MS with head C0205 and item1 'Y' gets a row. USE_YN is 'Y' only
        // when the round has a CF010DT row for that code. Otherwise the rank falls back to the
        // code's item3, and the score falls back to 0. The rows are ordered by the third column
        // (lot_code) and then the fifth (lot_rank).
        qryQuery.setSql(u"SELECT d1.key_seq, CASE WHEN d1.lot_code IS NULL THEN 'N' ELSE 'Y' END AS use_yn,\n"
                        "       COALESCE(d1.lot_code, z1.detail) AS lot_code, z1.detail_name AS lot_code_name,\n"
                        "       COALESCE(CAST(d1.lot_rank AS VARCHAR(10)), z1.item3) AS lot_rank,\n"
                        "       COALESCE(d1.lot_score, 0) AS lot_score, d1.remarks\n"
                        "  FROM ZX010MS z1\n"
                        "  LEFT JOIN CF010DT d1 ON d1.lot_code = z1.detail AND d1.lot_cnt = :lot_cnt\n"
                        " WHERE z1.head = :ghnLotCode AND z1.item1 = 'Y'\n"
                        " ORDER BY 3, 5"_s);
        // The round is bound as a 64-bit number that `SafeStrToInt64` reads from the trimmed text.
        qryQuery.setParam(u"lot_cnt"_s, SafeStrToInt64(m_popup->LotCnt.trimmed()));
        qryQuery.setParam(u"ghnLotCode"_s, u"C0205"_s);
        TfrmCZI010::bbtSearchClick();
    }

private:
    TfrmCFH004 *m_popup;
};

} // namespace

TfrmCFH004::TfrmCFH004(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmCFH004"_s);
    setWindowTitle(u"추첨 기준 코드 등록"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    frmGrid = new CriteriaGrid(this);
    layout->addWidget(frmGrid);
    lblRemarks = new QLabel(u"예약으로 이관된 회차입니다..."_s, this);
    lblRemarks->setObjectName(u"lblRemarks"_s);
    lblRemarks->setStyleSheet(u"color: red;"_s);
    lblRemarks->hide();
    layout->addWidget(lblRemarks);
    resize(700, 420);
}

TfrmCFH004::~TfrmCFH004() = default;

void TfrmCFH004::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // `m_shown` makes the search and the status check run only on the first show, so showing the
    // dialog again keeps the edits already made.
    if (m_shown) return;
    m_shown = true;
    // The cast holds because the constructor always sets frmGrid to a `CriteriaGrid`.
    auto *grid = static_cast<CriteriaGrid *>(frmGrid);
    runAction([grid] { grid->search(); });
    const bool transferred = StatusCode.trimmed() == u"04"_s;
    grid->bbtSave->setEnabled(!transferred);
    lblRemarks->setVisible(transferred);
}
