/*
 * Maintains the weekend application rounds in CC040MS, with a lower grid of the current round's
 * codes from CC040DT and a 점수산정 action that scores a round over a confirmed date span. Saving
 * validates the dates of each posted row and marks new rounds unscored. It refuses to delete
 * rounds that still have applications, removes a deleted round's codes and scored spans, and
 * numbers new rounds inside the save. After a save or a scoring run, the search is redone when
 * needed and the cursor returns to the round concerned, which also refreshes its codes.
 */
#include "weekend/CCI031.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "framework/kit/SaveRun.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "server/Numbers.h"
#include "weekend/CCH002.h"
#include "weekend/CCH004.h"

#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{

// Ends in a newline, so the WHERE line added in bbtSearchClick starts on a line of its own.
const QString CCI031Sql =
    u"SELECT LOT_CNT, LOT_NAME, ASSIGN_BGN_DATE, ASSIGN_END_DATE, CALC_BGN_DATE, CALC_END_DATE, CALC_YN,\n"
    "       ACCEPT_BGN_DATE, ACCEPT_END_DATE, ACCEPT_TIME, PUBLISH_DATE, PUBLISH_TIME, REMARKS,\n"
    "       U_EMP_NO, U_DATE, U_IP\n"
    "  FROM CC040MS\n"_s;

// The code head is a parameter, bound to C0105 in refillCodes. The left join keeps a code whose
// name is missing, with an empty name.
const QString CodesSql = u"SELECT D.LOT_CODE, Z.DETAIL_NAME AS LOT_CODE_NAME, D.LOT_SCORE, D.REMARKS\n"
                         "  FROM CC040DT D\n"
                         "  LEFT JOIN ZX010MS Z ON Z.HEAD = :ghnWeekLotCode AND Z.DETAIL = D.LOT_CODE\n"
                         " WHERE D.LOT_CNT = :LOT_CNT\n"
                         " ORDER BY D.LOT_CODE"_s;

// A round whose applications stand cannot go: they, their wishes and the
// bookings made of them would be left under no round. Empty when it may go.
QString roundHeldText(db::Database &db, const QString &lot, const QString &name)
{
    // Counts the round's applications; any count above zero blocks the delete.
    db::Query q(db, u"SELECT COUNT(*) AS N FROM CC030MS WHERE LOT_CNT = :L"_s);
    q.setParam(u"L"_s, lot.toLongLong());
    q.open();
    const qint64 held = q.asInt(u"N"_s);
    q.close();
    if (held == 0) return QString();
    // Example: round 5 named 봄 with 3 applications gives "5회차(봄)는 신청 자료(3건)가 있어 삭제할 수 없습니다."
    return u"%1회차(%2)는 신청 자료(%3건)가 있어 삭제할 수 없습니다."_s.arg(lot, name).arg(held);
}

widgets::GridColumn dateColumn(const QString &title, const QString &field)
{
    // Shared shape of the date cells: 75 wide, centred and edited as dates.
    return {
        .title = title, .fieldName = field, .width = 75, .alignment = Qt::AlignCenter, .kind = widgets::CellKind::Date};
}

} // namespace

TfrmCCI031::TfrmCCI031(QWidget *parent) : TfrmCZI050(parent), qrySub(qryQuery.database()), prcCalc(qryQuery.database())
{
    setObjectName(u"frmCCI031"_s);
    setWindowTitle(u"주말(공휴일) 신청 회차 등록"_s);
    // The round field, its popup button and its label come from one RoundField, whose pointers are
    // kept under the form's own names.
    m_round = std::make_unique<weekend::RoundField>(panSearch, "wedLotCnt", "sbtLotCnt", "wlbLotCnt");
    wedLotCnt = m_round->edit;
    sbtLotCnt = m_round->button;
    wlbLotCnt = m_round->label;
    framework::FormBuilder(searchFields).field(u"회차"_s, wedLotCnt).add(sbtLotCnt).add(wlbLotCnt).stretch();

    // LOT_CNT is read-only because a new round gets its number at save time. CALC_YN is read-only
    // because it is set on insert and by the scoring run. The three audit fields are carried but
    // hidden.
    rgrGrid->setColumns({
        {.title = u"회차"_s, .fieldName = u"LOT_CNT"_s, .width = 40, .alignment = Qt::AlignCenter, .readOnly = true},
        {.title = u"회차명"_s, .fieldName = u"LOT_NAME"_s, .width = 150, .maxLength = 50},
        dateColumn(u"배정시작일"_s, u"ASSIGN_BGN_DATE"_s),
        dateColumn(u"배정종료일"_s, u"ASSIGN_END_DATE"_s),
        dateColumn(u"산정시작일"_s, u"CALC_BGN_DATE"_s),
        dateColumn(u"산정종료일"_s, u"CALC_END_DATE"_s),
        {.title = u"산정여부"_s,
         .fieldName = u"CALC_YN"_s,
         .width = 50,
         .alignment = Qt::AlignCenter,
         .readOnly = true},
        dateColumn(u"접수기간(FROM)"_s, u"ACCEPT_BGN_DATE"_s),
        dateColumn(u"접수기간(TO)"_s, u"ACCEPT_END_DATE"_s),
        {.title = u"마감시간"_s,
         .fieldName = u"ACCEPT_TIME"_s,
         .width = 50,
         .alignment = Qt::AlignCenter,
         .kind = widgets::CellKind::Time},
        dateColumn(u"배정확인일"_s, u"PUBLISH_DATE"_s),
        {.title = u"배정확인시간"_s,
         .fieldName = u"PUBLISH_TIME"_s,
         .width = 60,
         .alignment = Qt::AlignCenter,
         .kind = widgets::CellKind::Time},
        {.title = u"비고"_s, .fieldName = u"REMARKS"_s, .width = 200, .maxLength = 200},
        framework::hiddenColumn("사번", "U_EMP_NO"),
        framework::hiddenColumn("시간", "U_DATE"),
        framework::hiddenColumn("Ip", "U_IP"),
    });

    auto *codes = new QWidget(panPanel);
    codes->setObjectName(u"panSub"_s);
    auto *codesLayout = new QVBoxLayout(codes);
    codesLayout->setContentsMargins(0, 4, 0, 0);
    auto *note = new QLabel(u"* 코드 그리드를 더블클릭하시면 내용을 입력하실수 있습니다."_s, codes);
    codesLayout->addWidget(note);
    rgrSub = framework::make<widgets::Grid>(codes, "rgrSub");
    rgrSub->setColumns({
        {.title = u"코드"_s, .fieldName = u"LOT_CODE"_s, .width = 60, .readOnly = true},
        {.title = u"코드명"_s, .fieldName = u"LOT_CODE_NAME"_s, .width = 160, .readOnly = true},
        {.title = u"점수"_s,
         .fieldName = u"LOT_SCORE"_s,
         .width = 60,
         .alignment = Qt::AlignRight | Qt::AlignVCenter,
         .readOnly = true},
        {.title = u"비고"_s, .fieldName = u"REMARKS"_s, .width = 240, .readOnly = true},
    });
    rgrSub->setEditable(false);
    rgrSub->setRowSelect(true);
    codesLayout->addWidget(rgrSub);
    panPanel->layout()->addWidget(codes);
    // The list above and the codes below share the panel height three to two.
    qobject_cast<QVBoxLayout *>(panPanel->layout())->setStretch(0, 3);
    qobject_cast<QVBoxLayout *>(panPanel->layout())->setStretch(1, 2);

    // The button and the F10 hotkey both call bbtCalcClick, which ignores the call while the
    // button is hidden or disabled.
    bbtCalc = addButton(u"bbtCalc"_s, u"점수산정(F10)"_s, [this] { bbtCalcClick(); });
    popHotkeyCalc = addHotKey(
        u"산정"_s, QKeySequence(Qt::Key_F10), [this] { bbtCalcClick(); }, bbtCalc);
    popHotkeyCalc->setObjectName(u"popHotkeyCalc"_s);

    qrySub.setSql(CodesSql);
    registerQuery(qrySub);
    connect(sbtLotCnt, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtLotCntClick(); }); });
    connect(cdsGrid, &data::ClientDataSet::currentRowChanged, this,
            [this] { framework::runAction([this] { refillCodes(); }); });
    connect(rgrSub, &QAbstractItemView::doubleClicked, this,
            [this] { framework::runAction([this] { rgrSubDblClick(); }); });
    // A round without codes has no row to double-click: its empty grid opens the popup too.
    rgrSub->viewport()->installEventFilter(this);
}

bool TfrmCCI031::eventFilter(QObject *watched, QEvent *event)
{
    // Only a double-click on the empty part of the code grid is caught here. A double-click on a
    // row reaches rgrSubDblClick through the doubleClicked signal instead, so one double-click
    // opens the popup once.
    if (watched == rgrSub->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        !rgrSub->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint()).isValid()) {
        framework::runAction([this] { rgrSubDblClick(); });
        return true;
    }
    return TfrmCZI050::eventFilter(watched, event);
}

void TfrmCCI031::FormShow()
{
    TfrmCZI050::FormShow();
    prcCalc.setProcName(u"PR_CCI031_02"_s);
    // The round field starts on the round held in shared::LastGolfLotRound.
    m_round->set(shared::LastGolfLotRound);
}

void TfrmCCI031::edtExit(QWidget *control)
{
    TfrmCZI050::edtExit(control);
    m_round->exit(control);
}

QString TfrmCCI031::currentText(const QString &field) const
{
    // Returns empty when there is no current row, which callers take as no saved round.
    if (!cdsGrid->isActive() || cdsGrid->isEmpty() || cdsGrid->currentRow() < 0) return QString();
    return cdsGrid->findField(field).asString().trimmed();
}

void TfrmCCI031::bbtSearchClick()
{
    const QString lot = wedLotCnt->text().trimmed();
    bool ok = false;
    const qint64 n = lot.toLongLong(&ok);
    // The last line is the slot of the column-title sort.
    qryQuery.setSql(CCI031Sql + (lot.isEmpty() ? u" WHERE LOT_CNT > 0\n"_s : u" WHERE LOT_CNT = :Lot_Cnt\n"_s));
    if (!lot.isEmpty()) qryQuery.setParam(u"Lot_Cnt"_s, ok ? n : -1);
    TfrmCZI050::bbtSearchClick();
    // The codes follow the round the cursor ends on.
    refillCodes();
}

void TfrmCCI031::refillCodes()
{
    const QString lot = currentText(u"LOT_CNT"_s);
    // A row not yet saved has no number, so its codes grid is cleared rather than queried.
    if (lot.isEmpty()) {
        rgrSub->clear();
        return;
    }
    qrySub.setParam(u"ghnWeekLotCode"_s, u"C0105"_s);
    qrySub.setParam(u"LOT_CNT"_s, lot.toLongLong());
    FillGridFromQuery(qrySub, *rgrSub);
}

void TfrmCCI031::bbtAddClick()
{
    // The current row's scoring span is read before the base add moves to the new row. It is then
    // copied into the new row as a default, so a new round starts with the span of the row that
    // was current.
    const QString bgn = currentText(u"CALC_BGN_DATE"_s), end = currentText(u"CALC_END_DATE"_s);
    TfrmCZI050::bbtAddClick();
    // The defaults are set only if the base add left the dataset inserting.
    if (!cdsGrid->isActive() || cdsGrid->state() != data::DataSetState::Insert) return;
    // A new round has no codes yet.
    rgrSub->clear();
    if (!bgn.isEmpty()) cdsGrid->fieldByName(u"CALC_BGN_DATE"_s).setValue(bgn);
    if (!end.isEmpty()) cdsGrid->fieldByName(u"CALC_END_DATE"_s).setValue(end);
}

void TfrmCCI031::bbtCancelClick()
{
    TfrmCZI050::bbtCancelClick();
    rgrSub->clear();
}

void TfrmCCI031::bbtDeleteClick()
{
    // An unsaved row has no number and skips the check. The same check runs again inside the save,
    // where it also sees applications added in the meantime.
    const QString lot = currentText(u"LOT_CNT"_s);
    if (!lot.isEmpty()) {
        const QString held = roundHeldText(qryQuery.database(), lot, currentText(u"LOT_NAME"_s));
        if (!held.isEmpty()) {
            ShowErrorBox(held);
            framework::Abort();
        }
    }
    TfrmCZI050::bbtDeleteClick();
}

void TfrmCCI031::bbtSaveClick()
{
    // BeforeApplyUpdates sets m_savedLot when the save reaches it. Clearing it first lets an empty
    // value mean the save did not get that far.
    m_savedLot.clear();
    TfrmCZI050::bbtSaveClick();
    if (m_savedLot.isEmpty()) return; // not saved
    // The list follows the round saved: a 회차 of another round would hide it,
    // and its codes would be another round's.
    const QString shown = wedLotCnt->text().trimmed();
    // With an empty 회차 every round is listed, so no new search is needed.
    if (!shown.isEmpty() && shown != m_savedLot) {
        m_round->set(m_savedLot);
        bbtSearchClick();
    }
    // standOn also refills the codes of the saved round.
    standOn(m_savedLot);
}

void TfrmCCI031::standOn(const QString &lot)
{
    const int lotField = cdsGrid->fieldIndex(u"LOT_CNT"_s);
    // Rows are scanned from the top, and the cursor moves to each matching row. With no match it
    // stays where it was.
    for (int row = 0; cdsGrid->isActive() && row < cdsGrid->recordCount(); ++row)
        if (cdsGrid->value(row, lotField).toString().trimmed() == lot) cdsGrid->moveTo(row);
    refillCodes();
}

void TfrmCCI031::cdsGridBeforePost(data::ClientDataSet &dataSet)
{
    TfrmCZI050::cdsGridBeforePost(dataSet);
    const auto text = [&](const char *field) { return dataSet.fieldByName(QString::fromLatin1(field)).asString(); };
    const auto fail = [&](const QString &message, const char *field) {
        ShowErrorBox(message);
        ErrFocus(rgrGrid, rgrGrid->columnIndex(QString::fromLatin1(field)));
    };
    const QString assign = u"배정일자을(를) 정확히 입력하십시오."_s, calc = u"산정일자을(를) 정확히 입력하십시오."_s;
    const QString period = u"일자 기간을 정확히 입력하십시오."_s;
    // Each date must be a valid eight-digit date, and each end may not precede its begin. For
    // example, ASSIGN 20240310 to 20240301 takes the period message, focused on the begin column.
    if (!IsValidDate8(text("ASSIGN_BGN_DATE"))) fail(assign, "ASSIGN_BGN_DATE");
    if (!IsValidDate8(text("ASSIGN_END_DATE"))) fail(assign, "ASSIGN_END_DATE");
    if (text("ASSIGN_END_DATE").toLongLong() < text("ASSIGN_BGN_DATE").toLongLong()) fail(period, "ASSIGN_BGN_DATE");
    if (!IsValidDate8(text("CALC_BGN_DATE"))) fail(calc, "CALC_BGN_DATE");
    if (!IsValidDate8(text("CALC_END_DATE"))) fail(calc, "CALC_END_DATE");
    if (text("CALC_END_DATE").toLongLong() < text("CALC_BGN_DATE").toLongLong()) fail(period, "CALC_BGN_DATE");
    // Only a new round is forced to unscored; an edited round keeps its CALC_YN.
    if (dataSet.state() == data::DataSetState::Insert) {
        // The number comes from the allocator when the round is saved.
        data::Field calcYn = dataSet.fieldByName(u"CALC_YN"_s);
        const bool readOnly = calcYn.def().readOnly;
        // The field is read-only for the grid, so the flag is lifted for the write only and then
        // restored from the column definition.
        calcYn.setReadOnly(false);
        calcYn.setValue(u"N"_s);
        calcYn.setReadOnly(readOnly);
    }
}

void TfrmCCI031::BeforeApplyUpdates()
{
    // A round deleted goes whole, its codes and scored spans with it; one
    // that took applications since it was marked is refused. Its row is
    // held first, as an application's save holds it.
    const int lotField = cdsGrid->fieldIndex(u"LOT_CNT"_s), nameField = cdsGrid->fieldIndex(u"LOT_NAME"_s);
    for (const data::ChangeEntry &c : cdsGrid->changes()) {
        if (c.status != data::UpdateStatus::Deleted) continue;
        const QString lot = c.values.value(lotField).toString().trimmed();
        const auto run = [&](const QString &sql) {
            db::Query q(qryQuery.database(), sql);
            q.setParam(u"L"_s, lot.toLongLong());
            q.execSql();
        };
        // The self-assignment changes no value. It holds the row before counting, so the count
        // below also sees an application whose save was holding the same row.
        run(u"UPDATE CC040MS SET LOT_CNT = LOT_CNT WHERE LOT_CNT = :L"_s);
        const QString held = roundHeldText(qryQuery.database(), lot, c.values.value(nameField).toString().trimmed());
        // Throwing DbError ends the save with the message, naming CC040MS as the table.
        if (!held.isEmpty()) throw db::DbError(held, u"CC040MS"_s);
        // The round's codes and its scored spans are removed along with it.
        run(u"DELETE FROM CC040DT WHERE LOT_CNT = :L"_s);
        run(u"DELETE FROM CC041DT WHERE LOT_CNT = :L"_s);
    }

    // A new round's number is handed out inside the save, above every stored
    // round: two workstations adding rounds at once never get the same one.
    QList<quint64> added;
    // Inserted rows are collected by row id first, because editing and posting each one moves the
    // cursor.
    for (int row = 0; row < cdsGrid->recordCount(); ++row)
        if (cdsGrid->rowStatus(row) == data::UpdateStatus::Inserted) added << cdsGrid->rowId(row);
    if (added.isEmpty()) {
        // With nothing inserted, the saved round is simply the current row's.
        m_savedLot = currentText(u"LOT_CNT"_s);
        return;
    }
    // The highest stored round, or 0 when there is none, is the floor passed to the allocator for
    // every new number.
    db::Query highest(qryQuery.database(), u"SELECT COALESCE(MAX(LOT_CNT), 0) AS N FROM CC040MS"_s);
    highest.open();
    const qint64 floor = highest.asInt(u"N"_s);
    highest.close();
    const quint64 current = cdsGrid->currentRowId();
    for (quint64 id : added) {
        // Each new row is put back into edit to write its number, lifting LOT_CNT's read-only flag
        // for that write only, and is then posted.
        cdsGrid->gotoRowId(id);
        cdsGrid->edit();
        data::Field lot = cdsGrid->fieldByName(u"LOT_CNT"_s);
        const bool readOnly = lot.def().readOnly;
        lot.setReadOnly(false);
        lot.setValue(server::nextNumber(qryQuery.database(), u"CC040MS"_s, floor));
        lot.setReadOnly(readOnly);
        cdsGrid->post();
    }
    // The cursor returns to the row it was on, so m_savedLot names that row's number, including a
    // number just given to it if it was inserted.
    cdsGrid->gotoRowId(current);
    m_savedLot = currentText(u"LOT_CNT"_s);
}

void TfrmCCI031::rgrSubDblClick()
{
    const QString lot = currentText(u"LOT_CNT"_s);
    // An unsaved round has no number for the codes popup to work on.
    if (lot.isEmpty()) {
        ShowErrorBox(u"회차 순번이 없습니다. 저장 후 다시 선택하십시오."_s);
        framework::Abort();
    }
    TfrmCCH002 popup;
    popup.LotCnt = lot;
    // Only an accepted popup refreshes the list and the codes.
    if (popup.exec() != QDialog::Accepted) return;
    bbtCancelClick();
    bbtSearchClick();
}

void TfrmCCI031::bbtCalcClick()
{
    // The F10 hotkey reaches here even when the button is hidden or disabled; this guard makes the
    // call do nothing then.
    if (!bbtCalc->isVisible() || !bbtCalc->isEnabled()) return;
    const QString lot = currentText(u"LOT_CNT"_s);
    if (lot.isEmpty()) {
        ShowErrorBox(u"회차번호가 생성되지 않았습니다. 저장 후 다시 선택하십시오."_s);
        framework::Abort();
    }
    // An already scored round only draws a notice; the user may still score it again.
    if (currentText(u"CALC_YN"_s) == QLatin1String("Y")) ShowInfoBox(u"기 점수산정된 회차입니다. 확인하십시오."_s);
    if (!AskYesNo(u"선택 회차의 점수를 산정하시겠습니다?"_s)) return;

    // The day after the span scored last for another round; the round's own
    // scoring start when that would come after the round's end.
    const QString proposedEnd = currentText(u"CALC_END_DATE"_s);
    QString proposedBgn;
    try {
        db::Query last(qryQuery.database(),
                       u"SELECT CLOSE_END_DATE FROM CC041DT WHERE LOT_CNT <> :L ORDER BY KEY_SEQ DESC"_s);
        last.setParam(u"L"_s, lot.toLongLong());
        last.open();
        // Example: a last span ending 20240310 proposes 20240311. With no such span, the begin
        // stays empty for the user to fill in.
        if (!last.eof()) proposedBgn = AddDaysToDate(last.asString(u"CLOSE_END_DATE"_s).trimmed(), 1);
        last.close();
    } catch (const db::DbError &e) {
        ShowErrorBox(e.text());
        framework::Abort();
    }
    // Eight-digit dates compare correctly as strings. Against a round end of 20240309, 20240311 is
    // later, so the round's own CALC_BGN_DATE is proposed instead.
    if (!proposedBgn.isEmpty() && proposedBgn > proposedEnd) proposedBgn = currentText(u"CALC_BGN_DATE"_s);
    // The wait cursor lasts until the function returns, through the span dialog and the procedure
    // run.
    framework::WaitCursor wait;
    TfrmCCH004 span;
    span.BgnDate = proposedBgn;
    span.EndDate = proposedEnd;
    if (ExecModal(span) != QDialog::Accepted) {
        ShowInfoBox(u"점수산정이 취소되었습니다..."_s);
        return;
    }
    // The run scores the span confirmed here, so what the user saw is what is scored.
    framework::saveInTransaction(qryQuery.database(), [&] {
        prcCalc.setParam(u"ALot_Cnt"_s, lot);
        prcCalc.setParam(u"ACalc_Bgn_Date"_s, span.BgnDate);
        prcCalc.setParam(u"ACalc_End_Date"_s, span.EndDate);
        prcCalc.setParam(u"AU_Emp_No"_s, shared::EmpNo);
        prcCalc.setParam(u"AU_Ip"_s, shared::LocalIP);
        prcCalc.execProc();
    });
    ShowStatusMessage(u"자료를 저장했습니다."_s);
    ShowInfoBox(u"점수산정이 완료되었습니다..."_s);
    // With the scoring saved, the form is marked unmodified before cancelling and searching again.
    // The search may move the cursor, hence standOn afterwards.
    IsModified = false;
    bbtCancelClick();
    bbtSearchClick();
    // The grid stands on the round scored, as stored.
    standOn(lot);
}
