/*
 * Sets up one lottery round on the two-grid base TfrmCZI020: the search panel resolves a round
 * number, the master group edits the round's periods, limits and tie-break codes, and the detail
 * grid holds its selection criteria. bbtSearchClick reads CF010MS and CF010DT for the typed round,
 * and bbtSaveClick checks the panel and every inserted or changed criterion before
 * saveKeyedMaster. ExecMaster stores the round number its procedure returns in EditLotCnt, which
 * ExecDetail then passes with each criterion row. A stored round whose StatusCode is 04 loses add,
 * delete and save and shows the red remark. Double-clicking a criterion opens TfrmCFH004 for the
 * round and searches again after an Accepted result.
 */
#include "lottery/CFI010.h"

#include "common/Messages.h"
#include "common/Queries.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/CodeColumns.h"
#include "framework/kit/GridColumns.h"
#include "framework/lookups/CodeLists.h"
#include "framework/lookups/Lookups.h"
#include "lottery/CFH004.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

using namespace framework;
using namespace Qt::StringLiterals;

namespace
{

// Shared by both master period pairs and by the criterion dates: any pair whose end is earlier
// than its start gets this message.
const QString Period = u"일자 기간을 정확히 입력하십시오."_s;

// LOT_CODE draws on common code head C0205, and rgrDetailValueChanged fills the read-only
// DETAIL_NAME from it. PRI_LOT_CNT looks up the typed key against the text of CF010MS.LOT_CNT.
// KEY_SEQ is hidden and is written back by ExecDetail once a row is stored.
const QList<widgets::GridColumn> CriteriaColumns = {
    commonCodeColumn(u"기준코드"_s, u"LOT_CODE"_s, 60, 2, "C0205"),
    {.title = u"코드명"_s, .fieldName = u"DETAIL_NAME"_s, .width = 160, .readOnly = true},
    {.title = u"순위"_s,
     .fieldName = u"LOT_RANK"_s,
     .width = 45,
     .alignment = Qt::AlignRight | Qt::AlignVCenter,
     .maxLength = 3,
     .kind = widgets::CellKind::Number},
    {.title = u"점수"_s, .fieldName = u"LOT_SCORE"_s, .visible = false, .maxLength = 6},
    {.title = u"이전회차"_s,
     .fieldName = u"PRI_LOT_CNT"_s,
     .width = 60,
     .maxLength = 16,
     .kind = widgets::CellKind::Key,
     .lookup = u"SELECT LOT_CNT FROM CF010MS WHERE CAST(LOT_CNT AS VARCHAR(16)) = :key"_s},
    {.title = u"적용시작일"_s, .fieldName = u"LOT_BGN_DATE"_s, .width = 80, .kind = widgets::CellKind::Date},
    {.title = u"적용종료일"_s, .fieldName = u"LOT_END_DATE"_s, .width = 80, .kind = widgets::CellKind::Date},
    {.title = u"비고"_s, .fieldName = u"REMARKS"_s, .width = 250, .maxLength = 50},
    hiddenColumn("순번", "KEY_SEQ", true)};

} // namespace

TfrmCFI010::TfrmCFI010(QWidget *parent) : TfrmCZI020(parent)
{
    setObjectName(u"frmCFI010"_s);
    setWindowTitle(u"추첨 회차 등록"_s);
    // The two procedure names below are what ExecMaster and ExecDetail run.
    SaveMode = 2;
    prcMaster.setProcName(u"PR_CFI010_01"_s);
    prcDetail.setProcName(u"PR_CFI010_02"_s);

    wedLotCnt = make<widgets::Edit>(panSearch, "wedLotCnt");
    wedLotCnt->setMaximumWidth(70);
    // Typing in the round field goes through edtChange, which blanks the resolved name and status.
    // An empty wlbLotCnt is what edtExit and bbtSearchClick read as "not resolved".
    lottery::hookEdtChange(*this, wedLotCnt);
    sbtLotCnt = lottery::lookupPushButton(panSearch, "sbtLotCnt", this, [this] { sbtLotCntClick(); });
    wlbLotCnt = make<widgets::Label>(panSearch, "wlbLotCnt");
    wlbLotCnt->setMinimumWidth(160);
    wlbStatusCode = make<widgets::Label>(panSearch, "wlbStatusCode");
    wlbStatusCode->setMinimumWidth(70);
    // Stays hidden until bbtSearchClick finds a stored round with status 04.
    lblRemarks = make<QLabel>(panSearch, "lblRemarks");
    lblRemarks->setText(u"예약으로 이관된 회차입니다. 변경/삭제가 불가능합니다."_s);
    lblRemarks->setStyleSheet(u"color: red;"_s);
    lblRemarks->hide();
    FormBuilder(searchFields)
        .field(u"추첨회차"_s, wedLotCnt)
        .add(sbtLotCnt)
        .add(wlbLotCnt)
        .add(wlbStatusCode)
        .add(lblRemarks)
        .stretch();

    QGroupBox *group = lottery::masterGroup(panMaster);
    // The third argument matches a column of the qryMaster SELECT in bbtSearchClick, for example
    // lot_cnt_name or limit_Nights.
    wedLotCntName = make<widgets::Edit>(group, "wedLotCntName", "lot_cnt_name");
    wedLotCntName->setMaxLength(30);
    wmeAcceptDateFrom = make<widgets::MaskEdit>(group, "wmeAcceptDateFrom", "accept_date_from");
    wmeAcceptDateTo = make<widgets::MaskEdit>(group, "wmeAcceptDateTo", "accept_date_to");
    wmeCheckDateFrom = make<widgets::MaskEdit>(group, "wmeCheckDateFrom", "check_date_from");
    wmeCheckDateTo = make<widgets::MaskEdit>(group, "wmeCheckDateTo", "check_date_to");
    wneNights = make<widgets::NumberEdit>(group, "wneNights", "limit_Nights");
    wneWishCnt = make<widgets::NumberEdit>(group, "wneWishCnt", "wish_cnt");
    wmePublishDate = make<widgets::MaskEdit>(group, "wmePublishDate", "publish_date");
    wcbSameCode1 = make<widgets::CodeCombo>(group, "wcbSameCode1", "same_code1");
    wcbSameCode2 = make<widgets::CodeCombo>(group, "wcbSameCode2", "same_code2");
    wcbSameCode3 = make<widgets::CodeCombo>(group, "wcbSameCode3", "same_code3");
    // Two digits cap both the nights limit and the number of wishes at 99.
    for (widgets::NumberEdit *n : {wneNights, wneWishCnt}) {
        n->setMaxLength(2);
        n->setMaximumWidth(40);
    }
    for (widgets::MaskEdit *m : {wmeAcceptDateFrom, wmeAcceptDateTo, wmeCheckDateFrom, wmeCheckDateTo, wmePublishDate})
        m->setMaximumWidth(90);
    wedLotCntName->setMinimumWidth(200);
    FormBuilder form(group);
    form.field(u"* 추첨회차명"_s, wedLotCntName, 3).row();
    form.field(u"* 접수  기간"_s, wmeAcceptDateFrom).field(u"~"_s, wmeAcceptDateTo).row();
    form.field(u"* 투숙  기간"_s, wmeCheckDateFrom).field(u"~"_s, wmeCheckDateTo).row();
    form.field(u"* 연박제한일수"_s, wneNights).add(new QLabel(u"박"_s, group));
    form.field(u"* 희망차수"_s, wneWishCnt).add(new QLabel(u"차"_s, group)).row();
    form.field(u"* 발표일자"_s, wmePublishDate).row();
    form.field(u"동점자처리"_s, wcbSameCode1).add(wcbSameCode2).add(wcbSameCode3).row();
    form.stretch();

    rgrDetail->setColumns(CriteriaColumns);
    // The double-click handler runs inside runAction, as FormShow does for edtExit.
    connect(rgrDetail, &QAbstractItemView::doubleClicked, this, [this] { runAction([this] { rgrDetailDblClick(); }); });
}

void TfrmCFI010::FormShow()
{
    TfrmCZI020::FormShow();
    // All three tie-break combos get the same in-use C0202 list.
    const framework::CodeList codes = framework::readCodes({.head = u"C0202"_s, .inUse = 1});
    for (widgets::CodeCombo *c : {wcbSameCode1, wcbSameCode2, wcbSameCode3})
        framework::setList(c, codes);
    // After typeLastRound fills the field, edtExit resolves its name as if the user had just left
    // it.
    lottery::typeLastRound(wedLotCnt);
    runAction([this] { edtExit(wedLotCnt); });
}

void TfrmCFI010::showRound(const lottery::HeldRound &round)
{
    {
        // Blocked so setting the text does not reach edtChange, which would blank the labels this
        // method is about to fill.
        const QSignalBlocker quiet(wedLotCnt);
        wedLotCnt->setText(round.LotCnt);
    }
    wlbLotCnt->setText(round.LotCntName);
    wlbStatusCode->setText(round.StatusCodeName);
    StatusCode = round.StatusCode;
}

void TfrmCFI010::edtChange(QWidget *control)
{
    TfrmCZI020::edtChange(control);
    // Only the round field is tied to the labels. Other controls get only the base handling.
    if (control != wedLotCnt) return;
    wlbLotCnt->clear();
    wlbStatusCode->clear();
}

void TfrmCFI010::edtExit(QWidget *control)
{
    TfrmCZI020::edtExit(control);
    // A lookup runs only for a non-blank field whose label is still empty, so leaving an already
    // resolved field sends no query. The call passes false, where the button passes true.
    if (control == wedLotCnt && wlbLotCnt->text().isEmpty() && !wedLotCnt->text().trimmed().isEmpty())
        showRound(lottery::lookUpRound(wedLotCnt->text(), false));
}

void TfrmCFI010::sbtLotCntClick()
{
    // Whatever the lookup returns is shown, including an empty result.
    showRound(lottery::lookUpRound(wedLotCnt->text(), true));
}

void TfrmCFI010::bbtSearchClick()
{
    const QString lot = wedLotCnt->text().trimmed();
    qryMaster.close();
    qryMaster.clearParams();
    qryMaster.setSql(u"SELECT lot_cnt_name, accept_date_from, accept_date_to, check_date_from, check_date_to,\n"
                     "       limit_nights, wish_cnt, publish_date, same_code1, same_code2, same_code3, status_code\n"
                     "  FROM CF010MS\n"
                     " WHERE lot_cnt = :lot_cnt"_s);
    // The round is bound as a number, so text with spaces around it still matches the numeric
    // lot_cnt.
    qryMaster.setParam(u"lot_cnt"_s, SafeStrToInt64(lot));
    qryDetail.close();
    qryDetail.clearParams();
    // The inner join on C0205 with item1 = 'Y' drops any criterion whose code has no such row, so
    // those criteria never reach the grid.
    qryDetail.setSql(u"SELECT d1.lot_code, z1.detail_name, d1.lot_rank, d1.lot_score, d1.pri_lot_cnt,\n"
                     "       d1.lot_bgn_date, d1.lot_end_date, d1.remarks, d1.key_seq\n"
                     "  FROM CF010DT d1\n"
                     "  JOIN ZX010MS z1 ON z1.head = 'C0205' AND z1.item1 = 'Y' AND z1.detail = d1.lot_code\n"
                     " WHERE d1.lot_cnt = :lot_cnt\n"
                     " ORDER BY d1.lot_code, z1.item3"_s);
    qryDetail.setParam(u"lot_cnt"_s, SafeStrToInt64(lot));
    // The base opens both queries and fills the panel and grid.
    TfrmCZI020::bbtSearchClick();
    // The labels still hold what the search field resolved. They are passed through
    // lottery::storedRound and shown again with the same status.
    if (!wlbLotCnt->text().isEmpty())
        showRound(lottery::storedRound({.LotCnt = lot,
                                        .LotCntName = wlbLotCnt->text(),
                                        .StatusCode = StatusCode,
                                        .StatusCodeName = wlbStatusCode->text()}));
    // EditLotCnt is set only for a resolved round. Empty means a new round, so ExecMaster sends an
    // empty number and gets one back.
    EditLotCnt = wlbLotCnt->text().isEmpty() ? QString() : lot;
    if (EditLotCnt.isEmpty()) {
        // A new round takes the first tie-break rule of each combo.
        for (widgets::CodeCombo *c : {wcbSameCode1, wcbSameCode2, wcbSameCode3}) {
            // Calling edtChange after selectFirst lets the base take the combo value as if the
            // user had picked it.
            c->selectFirst();
            edtChange(c);
        }
        grdMasterShadow.clear();
        // Reset after the defaults are set, so the defaults alone do not count as an edit.
        IsModified = false;
    }
    wedLotCntName->setFocus();
    // Only a stored round can be locked. A new round is never treated as transferred, whatever
    // StatusCode still holds.
    const bool transferred = StatusCode == u"04"_s && !EditLotCnt.isEmpty();
    for (QPushButton *b : {bbtAdd, bbtDelete, bbtSave})
        b->setEnabled(!transferred);
    popHotkeyAdd->setEnabled(!transferred);
    popHotkeyDelete->setEnabled(!transferred);
    lblRemarks->setVisible(transferred);
}

void TfrmCFI010::bbtSaveClick()
{
    // Abort stops the save when the button is hidden or disabled, so a transferred round cannot be
    // saved by any other route to this method.
    if (!bbtSave->isVisible() || !bbtSave->isEnabled()) Abort();
    // Posting the grid first means the row being edited goes through GridAfterPost and
    // checkCriterion before the panel checks.
    postForSave(rgrDetail);
    if (!MasterDeleted) {
        const auto refuse = [this](const QString &message, QWidget *control) {
            ShowErrorBox(message);
            ErrFocus(control);
        };
        if (wedLotCntName->text().trimmed().isEmpty()) refuse(u"추첨회차명"_s + EnterCorrectlyText, wedLotCntName);
        for (widgets::MaskEdit *m : {wmeAcceptDateFrom, wmeAcceptDateTo})
            if (!IsValidDate8(m->unmaskedText())) refuse(u"접수기간"_s + EnterCorrectlyText, m);
        // Unmasked dates are eight-digit yyyymmdd numbers, so numeric order is calendar order:
        // 20240301 is less than 20240315.
        if (SafeStrToInt64(wmeAcceptDateTo->unmaskedText()) < SafeStrToInt64(wmeAcceptDateFrom->unmaskedText()))
            refuse(Period, wmeAcceptDateFrom);
        for (widgets::MaskEdit *m : {wmeCheckDateFrom, wmeCheckDateTo})
            if (!IsValidDate8(m->unmaskedText())) refuse(u"투숙기간"_s + EnterCorrectlyText, m);
        if (SafeStrToInt64(wmeCheckDateTo->unmaskedText()) < SafeStrToInt64(wmeCheckDateFrom->unmaskedText()))
            refuse(Period, wmeCheckDateFrom);
        if (!IsValidDate8(wmePublishDate->unmaskedText())) refuse(u"발표일자"_s + EnterCorrectlyText, wmePublishDate);
        // Also criteria left unposted by an earlier refusal: the round is not stored without them.
        for (int row = 0; row < rgrDetail->rowCount(); ++row)
            if (const widgets::RowState state = rgrDetail->rowState(row);
                state == widgets::RowState::Inserted || state == widgets::RowState::Changed)
                checkCriterion(row);
    }
    // The key tuple ties EditLotCnt to the search field, its label and the field focused for the
    // name. One callback blanks the status label. The other shows the intake status and sets
    // StatusCode to 01 without reading the round again.
    saveKeyedMaster(
        {EditLotCnt, wedLotCnt, wlbLotCnt, wedLotCntName}, [this] { wlbStatusCode->clear(); },
        [this] {
            wlbStatusCode->setText(u"접수"_s);
            StatusCode = u"01"_s;
        });
}

void TfrmCFI010::ExecMaster()
{
    prcMaster.setParam(u"Alot_Cnt"_s, EditLotCnt);
    prcMaster.execProc();
    // For a new round the procedure fills Alot_Cnt. Keeping it in EditLotCnt gives every later
    // ExecDetail call the new round's number.
    EditLotCnt = prcMaster.asString(u"Alot_Cnt"_s).trimmed();
}

void TfrmCFI010::ExecDetail()
{
    prcDetail.setParam(u"Alot_Cnt"_s, EditLotCnt);
    prcDetail.execProc();
    // The row that was just saved is found again by CurRowID. If it is no longer in the grid, the
    // returned KEY_SEQ is not written.
    const int row = gridsave::rowOfRowId(rgrDetail, CurRowID);
    if (row >= 0)
        gridsave::setCellQuietly(rgrDetail, row, rgrDetail->columnIndex(u"KEY_SEQ"_s),
                                 prcDetail.asString(u"AKey_Seq"_s));
}

void TfrmCFI010::GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers)
{
    TfrmCZI020::GridKeyDown(grid, key, modifiers);
    // The base handles the key first. This method adds F1 lookups on the current row of the
    // criteria grid only.
    if (grid != rgrDetail || key != Qt::Key_F1 || rgrDetail->currentRow() < 0) return;
    const int row = rgrDetail->currentRow();
    const QString field = rgrDetail->column(rgrDetail->currentIndex().column()).fieldName;
    if (field == u"LOT_CODE"_s) {
        QString detail, name;
        // Only codes whose item is Y are offered, matching the join in bbtSearchClick.
        if (SelectCode(u"C0205"_s, detail, name, {u"Y"_s})) rgrDetail->setValue(row, u"LOT_CODE"_s, detail);
    } else if (field == u"PRI_LOT_CNT"_s) {
        const lottery::HeldRound round = lottery::lookUpRound(rgrDetail->text(row, u"PRI_LOT_CNT"_s).trimmed(), true);
        // A lookup that finds no valid round leaves the cell unchanged.
        if (round.valid()) rgrDetail->setValue(row, u"PRI_LOT_CNT"_s, round.LotCnt);
    }
}

void TfrmCFI010::rgrDetailValueChanged()
{
    TfrmCZI020::rgrDetailValueChanged();
    const int row = rgrDetail->currentRow();
    const int column = rgrDetail->currentIndex().column();
    // A value change with no current cell is ignored.
    if (row < 0 || column < 0) return;
    // The branch follows the current column. The dates written for PRI_LOT_CNT therefore never
    // reach the date branch that would clear the link.
    const QString field = rgrDetail->column(column).fieldName;
    if (field == u"LOT_CODE"_s) {
        // The name shows as the code is entered, not once the round is read back.
        QString name;
        const QString code = rgrDetail->text(row, column).trimmed();
        // A blank code leaves name empty, so the name cell is blanked along with the code.
        if (!code.isEmpty()) GetCodeName(u"C0205"_s, code, {u"Y"_s}, name);
        gridsave::setCellQuietly(rgrDetail, row, rgrDetail->columnIndex(u"DETAIL_NAME"_s), name);
    } else if (field == u"PRI_LOT_CNT"_s) {
        // A criterion over an earlier round applies over that round's stay.
        const lottery::HeldRound round = lottery::lookUpRound(rgrDetail->text(row, column).trimmed(), false);
        // If no round is found, the dates already typed are kept.
        if (!round.valid()) return;
        gridsave::setCellQuietly(rgrDetail, row, rgrDetail->columnIndex(u"LOT_BGN_DATE"_s), round.CheckDateFrom);
        gridsave::setCellQuietly(rgrDetail, row, rgrDetail->columnIndex(u"LOT_END_DATE"_s), round.CheckDateTo);
    } else if (field == u"LOT_BGN_DATE"_s || field == u"LOT_END_DATE"_s) {
        // A date typed by hand breaks the link to an earlier round, so a row carries either a
        // round link or dates of its own.
        gridsave::setCellQuietly(rgrDetail, row, rgrDetail->columnIndex(u"PRI_LOT_CNT"_s), QString());
    }
}

void TfrmCFI010::checkCriterion(int row)
{
    // refuse shows the message, moves the current cell to the offending column of this row, and
    // hands that column to ErrFocus.
    const auto refuse = [&](const QString &message, const QString &field) {
        ShowErrorBox(message);
        const int column = rgrDetail->columnIndex(field);
        rgrDetail->setCurrentCell(row, column);
        ErrFocus(rgrDetail, column);
    };
    const auto text = [&](const QString &field) { return rgrDetail->text(row, field).trimmed(); };
    if (text(u"LOT_CODE"_s).isEmpty()) refuse(u"기준코드"_s + EnterCorrectlyText, u"LOT_CODE"_s);
    if (text(u"LOT_RANK"_s).isEmpty()) refuse(u"순위"_s + EnterCorrectlyText, u"LOT_RANK"_s);
    if (!IsValidDate8(text(u"LOT_BGN_DATE"_s))) refuse(u"적용시작일"_s + EnterCorrectlyText, u"LOT_BGN_DATE"_s);
    if (!IsValidDate8(text(u"LOT_END_DATE"_s))) refuse(u"적용종료일"_s + EnterCorrectlyText, u"LOT_END_DATE"_s);
    // Compared as yyyymmdd numbers, in the same way as the panel periods.
    if (SafeStrToInt64(text(u"LOT_END_DATE"_s)) < SafeStrToInt64(text(u"LOT_BGN_DATE"_s)))
        refuse(Period, u"LOT_BGN_DATE"_s);
}

void TfrmCFI010::GridAfterPost(widgets::Grid *grid, int row)
{
    // The criterion checks run before the base's post handling.
    if (grid == rgrDetail) checkCriterion(row);
    TfrmCZI020::GridAfterPost(grid, row);
}

void TfrmCFI010::rgrDetailDblClick()
{
    // Criteria can be adjusted only for a stored round. A round that was typed but not saved has
    // no label and is refused.
    if (wlbLotCnt->text().isEmpty()) {
        ShowErrorBox(u"회차 순번이 없습니다. 저장 후 다시 선택하십시오."_s);
        Abort();
    }
    TfrmCFH004 popup;
    popup.LotCnt = wedLotCnt->text().trimmed();
    popup.StatusCode = StatusCode;
    if (ExecModal(popup) != QDialog::Accepted) return;
    // IsModified is cleared before bbtCancelClick, and the search then reloads whatever the popup
    // stored.
    IsModified = false;
    bbtCancelClick();
    bbtSearchClick();
}
