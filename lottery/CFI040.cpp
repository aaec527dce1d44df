/*
 * Edits a lottery round's nightly room quotas by hotel, room type and, in the product variant,
 * product. The user picks a round, narrows the rows with the combos and searches; only 추첨객실수
 * (USE_CNT) can be edited, then saved through the variant's save procedure, or all rows are
 * rebuilt with its generate procedure. The Variant fixes the table, both procedures and whether
 * the product column and selector appear, so CFI041 reuses the screen without a product. Round
 * holds the chosen round: it is cleared whenever the round field is edited and reloaded on each
 * search, and a transferred round disables saving and generation and shows the red remark.
 */
#include "lottery/CFI040.h"

#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Queries.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/SaveRun.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

using namespace framework;
using namespace Qt::StringLiterals;

namespace
{

// Only USE_CNT is editable; every other column is read-only, and the three SPARE columns are
// hidden.
QList<widgets::GridColumn> columns(bool product)
{
    QList<widgets::GridColumn> c = {
        {.title = u"객실유형"_s, .fieldName = u"ROOM_TYPE"_s, .width = 60, .readOnly = true},
        {.title = u"상품구분"_s, .fieldName = u"COMMODITY_TYPE"_s, .width = 60, .visible = product, .readOnly = true},
        {.title = u"일자"_s,
         .fieldName = u"USE_DATE"_s,
         .width = 80,
         .displayFormat = u"####-##-##"_s,
         .readOnly = true},
        {.title = u"요일"_s, .fieldName = u"YOIL_NAME"_s, .width = 40, .alignment = Qt::AlignCenter, .readOnly = true},
        {.title = u"추첨 기본객실수"_s,
         .fieldName = u"ROOM_CNT"_s,
         .width = 90,
         .alignment = Qt::AlignRight | Qt::AlignVCenter,
         .readOnly = true,
         .type = widgets::ColumnType::Integer},
        {.title = u"추첨객실수"_s,
         .fieldName = u"USE_CNT"_s,
         .width = 80,
         .alignment = Qt::AlignRight | Qt::AlignVCenter,
         .type = widgets::ColumnType::Integer,
         .maxLength = 5,
         .kind = widgets::CellKind::Number},
        {.title = u"SPARE1"_s, .visible = false, .readOnly = true},
        {.title = u"SPARE2"_s, .visible = false, .readOnly = true},
        {.title = u"SPARE3"_s, .visible = false, .readOnly = true}};
    // Moving index 1 to 5 gives ROOM_TYPE, USE_DATE, YOIL_NAME, ROOM_CNT, USE_CNT, COMMODITY_TYPE,
    // so YOIL_NAME lands at index 2, the index the constructor colours.
    if (!product) c.move(1, 5); // the village shows the product last, hidden
    return c;
}

} // namespace

// The default is the product variant on CF040MS, saving with PR_CFI040_01 and generating with
// PR_CFI040_02.
TfrmCFI040::TfrmCFI040(QWidget *parent)
    : TfrmCFI040(parent, {.name = u"frmCFI040"_s,
                          .caption = u"추첨 포캐스팅"_s,
                          .table = u"CF040MS"_s,
                          .saveProc = u"PR_CFI040_01"_s,
                          .generateProc = u"PR_CFI040_02"_s,
                          .product = true})
{
}

TfrmCFI040::TfrmCFI040(QWidget *parent, const Variant &variant)
    : TfrmCZI020(parent), prcTemp(screenDatabase()), m_variant(variant)
{
    setObjectName(variant.name);
    setWindowTitle(variant.caption);
    // bbtSaveClick adds the hotel code to this procedure before the inherited save.
    prcDetail.setProcName(variant.saveProc);
    // Rows are only generated, changed and saved.
    for (QPushButton *b : {bbtAdd, bbtDelete}) {
        b->hide();
        b->setEnabled(false);
    }
    popHotkeyAdd->setEnabled(false);
    popHotkeyDelete->setEnabled(false);
    rgrDetail->setInsertOnDown(false);
    rgrDetail->setColumns(columns(variant.product));
    // YOIL_NAME is at index 3 while the product column sits at index 1, and at index 2 once
    // columns() has moved it to index 5.
    const int yoil = variant.product ? 3 : 2;
    // Other columns, and weekdays that are not red, get an invalid QColor.
    rgrDetail->setCellTextColour(
        [this, yoil](int row, int column) { return column == yoil ? yoilColour(row) : QColor(); });

    wedLotCnt = make<widgets::Edit>(panSearch, "wedLotCnt");
    wedLotCnt->setMaxLength(30);
    lottery::hookEdtChange(*this, wedLotCnt);
    bbtLotCnt = lottery::lookupPushButton(panSearch, "bbtLotCnt", this, [this] { bbtLotCntClick(); });
    wlbLotCnt = make<widgets::Label>(panSearch, "wlbLotCnt");
    wlbLotCnt->setMinimumWidth(160);
    wlbStatusCode = make<widgets::Label>(panSearch, "wlbStatusCode");
    wlbStatusCode->setMinimumWidth(70);
    wlbCheckDateFrom = make<widgets::Label>(panSearch, "wlbCheckDateFrom");
    wlbCheckYoilFrom = make<widgets::Label>(panSearch, "wlbCheckYoilFrom");
    wlbCheckDateTo = make<widgets::Label>(panSearch, "wlbCheckDateTo");
    wlbCheckYoilTo = make<widgets::Label>(panSearch, "wlbCheckYoilTo");
    wcbUpjangCode = make<widgets::CodeCombo>(panSearch, "wcbUpjangCode");
    wcbRoomType = make<widgets::CodeCombo>(panSearch, "wcbRoomType");
    wcbCommodityType = make<widgets::CodeCombo>(panSearch, "wcbCommodityType");
    // QComboBox::activated is emitted only for a user's choice, so filling the combos in code sets
    // off no cascade; FormShow starts the first cascade itself.
    connect(wcbUpjangCode, &QComboBox::activated, this, [this] { runAction([this] { wcbUpjangCodeChange(); }); });
    connect(wcbRoomType, &QComboBox::activated, this, [this] { runAction([this] { wcbRoomTypeChange(); }); });
    FormBuilder form(searchFields);
    form.field(u"* 추첨회차"_s, wedLotCnt).add(bbtLotCnt).add(wlbLotCnt, 2).add(wlbStatusCode).row();
    form.field(u"* 투숙기간"_s, wlbCheckDateFrom)
        .add(wlbCheckYoilFrom)
        .add(new QLabel(u"~"_s, panSearch))
        .add(wlbCheckDateTo)
        .add(wlbCheckYoilTo)
        .row();
    form.field(u"* 호텔구분"_s, wcbUpjangCode).field(u"* 객실유형"_s, wcbRoomType);
    form.field(u"* 상품구분"_s, wcbCommodityType);
    // The caption is kept so that it can be hidden together with the product combo.
    lblCommodityType = form.lastCaption();
    form.stretch();
    wcbCommodityType->setVisible(variant.product);
    lblCommodityType->setVisible(variant.product);

    // The button and the F10 hotkey share one handler, and bbtSearchClick enables or disables both
    // together.
    bbtSet = addButton(u"bbtSet"_s, u"추첨 포캐스팅 생성(F10)"_s, [this] { bbtSetClick(); });
    popHotkeySet = addHotKey(
        u"생성"_s, QKeySequence(Qt::Key_F10), [this] { bbtSetClick(); }, bbtSet);
    lblRemarks = new QLabel(u"예약으로 이관된 회차입니다..."_s, panButtons);
    lblRemarks->setObjectName(u"lblRemarks"_s);
    lblRemarks->setStyleSheet(u"color: red;"_s);
    // Shown by a search of a transferred round, never before one.
    lblRemarks->hide();
    // The remark is placed only when the button panel has a layout.
    if (panButtons->layout()) panButtons->layout()->addWidget(lblRemarks);
}

// Order matters: hotels must be filled before room types and products can follow from them, and
// the last round must be typed into the field before the exit handler looks it up.
void TfrmCFI040::FormShow()
{
    TfrmCZI020::FormShow();
    lottery::fillHotels(wcbUpjangCode);
    wcbUpjangCodeChange();
    lottery::typeLastRound(wedLotCnt);
    runAction([this] { edtExit(wedLotCnt); });
}

void TfrmCFI040::wcbUpjangCodeChange()
{
    lottery::fillRoomTypes(wcbRoomType, wcbUpjangCode->code(), QString());
    wcbRoomTypeChange();
}

void TfrmCFI040::wcbRoomTypeChange()
{
    lottery::fillProducts(wcbCommodityType, wcbUpjangCode->code(), wcbRoomType->code());
}

void TfrmCFI040::edtChange(QWidget *control)
{
    TfrmCZI020::edtChange(control);
    // Only the round field drives the round; edits to other controls stop after the inherited
    // handling.
    if (control != wedLotCnt) return;
    for (widgets::Label *l :
         {wlbLotCnt, wlbStatusCode, wlbCheckDateFrom, wlbCheckYoilFrom, wlbCheckDateTo, wlbCheckYoilTo})
        l->clear();
    // Clearing the labels is what lets edtExit look the round up again, and it makes search and
    // save report the missing round.
    Round.clear();
}

void TfrmCFI040::edtExit(QWidget *control)
{
    TfrmCZI020::edtExit(control);
    // Nothing is looked up while the label still shows a round, that is, while the field has not
    // been edited since, or while the field is blank. For example, after an edit to "12" the label
    // is empty, so leaving the field looks up round 12 with false, where the lookup button passes
    // true.
    if (control != wedLotCnt || !wlbLotCnt->text().isEmpty() || wedLotCnt->text().trimmed().isEmpty()) return;
    showRound(lottery::lookUpRound(wedLotCnt->text(), false));
}

void TfrmCFI040::bbtLotCntClick()
{
    showRound(lottery::lookUpRound(wedLotCnt->text(), true));
}

void TfrmCFI040::showRound(const lottery::HeldRound &round)
{
    {
        // Signals are blocked so that writing the round number does not run the change handler,
        // which would clear Round and the labels just being filled.
        const QSignalBlocker quiet(wedLotCnt);
        wedLotCnt->setText(round.LotCnt);
    }
    Round = round;
    wlbLotCnt->setText(round.LotCntName);
    wlbStatusCode->setText(round.StatusCodeName);
    wlbCheckDateFrom->setText(FormatDate8(round.CheckDateFrom));
    wlbCheckYoilFrom->setText(GetWeekdayName(round.CheckDateFrom));
    wlbCheckDateTo->setText(FormatDate8(round.CheckDateTo));
    wlbCheckYoilTo->setText(GetWeekdayName(round.CheckDateTo));
}

void TfrmCFI040::bbtSearchClick()
{
    if (wlbLotCnt->text().isEmpty()) {
        ShowErrorBox(lottery::NoRoundText);
        ErrFocus(wedLotCnt);
    }
    // Round is replaced by the stored round and shown again before its dates feed the query and
    // its transferred state sets the buttons.
    showRound(lottery::storedRound(Round));
    const bool product = m_variant.product;
    qryDetail.close();
    qryDetail.clearParams();
    // %1 and %2 put COMMODITY_TYPE either as the real column after ROOM_TYPE or as a blank alias
    // after USE_CNT, so the selected fields follow the column order columns() built for each
    // variant. An empty room type code matches every room type.
    qryDetail.setSql(
        u"SELECT C1.ROOM_TYPE, %1 C1.USE_DATE, '' AS YOIL_NAME, C1.ROOM_CNT, C1.USE_CNT,%2 '' AS SPARE1, '' AS "
        "SPARE2, '' AS SPARE3\n"
        "  FROM %3 C1\n"
        " WHERE C1.USE_DATE >= :CHECK_DATE_FROM AND C1.USE_DATE <= :CHECK_DATE_TO\n"
        "   AND C1.UPJANG_CODE = :UPJANG_CODE\n"
        "   AND (C1.ROOM_TYPE = :ROOM_TYPE OR COALESCE(:ROOM_TYPE, '') = '')\n"_s.arg(
            product ? u"C1.COMMODITY_TYPE,"_s : QString(), product ? QString() : u" '' AS COMMODITY_TYPE,"_s,
            m_variant.table));
    // An empty product code matches every product, as the room type filter does.
    if (product)
        qryDetail.addLine(u"   AND (C1.COMMODITY_TYPE = :COMMODITY_TYPE OR COALESCE(:COMMODITY_TYPE, '') = '')"_s);
    qryDetail.addLine(product ? u" ORDER BY C1.USE_DATE, C1.UPJANG_CODE, C1.ROOM_TYPE, C1.COMMODITY_TYPE"_s
                              : u" ORDER BY C1.USE_DATE, C1.UPJANG_CODE, C1.ROOM_TYPE"_s);
    qryDetail.setParam(u"CHECK_DATE_FROM"_s, Round.CheckDateFrom);
    qryDetail.setParam(u"CHECK_DATE_TO"_s, Round.CheckDateTo);
    qryDetail.setParam(u"UPJANG_CODE"_s, wcbUpjangCode->code());
    qryDetail.setParam(u"ROOM_TYPE"_s, wcbRoomType->code());
    if (product) qryDetail.setParam(u"COMMODITY_TYPE"_s, wcbCommodityType->code());
    TfrmCZI020::bbtSearchClick();
    // fillWeekdays reads the grid's rows, so it has to follow the inherited search.
    fillWeekdays();
    // A transferred round can still be viewed, but it cannot be saved or regenerated.
    const bool open = !Round.transferred();
    bbtSave->setEnabled(open);
    bbtSet->setEnabled(open);
    popHotkeySet->setEnabled(open);
    lblRemarks->setVisible(!open);
}

QColor TfrmCFI040::yoilColour(int row) const
{
    return lottery::isRedWeekday(rgrDetail->text(row, u"YOIL_NAME"_s)) ? QColor(Qt::red) : QColor();
}

// The weekday's abbreviation of each night, as the database's "dy" gives it.
void TfrmCFI040::fillWeekdays()
{
    const int date = rgrDetail->columnIndex(u"USE_DATE"_s);
    const int yoil = rgrDetail->columnIndex(u"YOIL_NAME"_s);
    // If either column is missing, columnIndex returns a negative index and nothing is written.
    if (date < 0 || yoil < 0) return;
    for (int r = 0; r < rgrDetail->rowCount(); ++r)
        gridsave::setCellQuietly(rgrDetail, r, yoil, GetWeekdayName(rgrDetail->text(r, date)).left(1));
}

void TfrmCFI040::bbtSaveClick()
{
    // Saving can also come from a hotkey, so the button's own state is checked; for a transferred
    // round the button is disabled and the save is aborted.
    if (!bbtSave->isVisible() || !bbtSave->isEnabled()) Abort();
    if (wlbLotCnt->text().isEmpty()) {
        ShowErrorBox(lottery::NoRoundText);
        ErrFocus(wedLotCnt);
    }
    // The hotel code is passed with each save, on top of the rows the inherited save sends.
    prcDetail.setParam(u"AUpjang_Code"_s, wcbUpjangCode->code());
    TfrmCZI020::bbtSaveClick();
}

void TfrmCFI040::bbtSetClick()
{
    // The hotkey can reach this handler too, so the button's state decides here as well.
    if (!bbtSet->isVisible() || !bbtSet->isEnabled()) Abort();
    // The question warns that forecasting already saved for the round will be cancelled; answering
    // no leaves everything unchanged.
    if (!AskYesNo(u"해당 회차의 포캐스팅을 생성 하시겠습니까 ?\r기 저장된 포캐스팅은 취소됩니다."_s)) return;
    {
        // The wait cursor lasts only for the generation, so it is gone before the message boxes
        // appear.
        WaitCursor wait;
        // The generate procedure gets the trimmed round number with the employee number and local
        // IP, all inside one transaction on prcTemp's database.
        saveInTransaction(prcTemp.database(), [this] {
            prcTemp.setProcName(m_variant.generateProc);
            prcTemp.setParam(u"ALOT_CNT"_s, wedLotCnt->text().trimmed());
            prcTemp.setParam(u"AU_EMP_NO"_s, shared::EmpNo);
            prcTemp.setParam(u"AU_IP"_s, shared::LocalIP);
            prcTemp.execProc();
        });
    }
    ShowStatusMessage(u"자료를 저장했습니다."_s);
    ShowInfoBox(u"포캐스팅 생성이 완료되었습니다..."_s);
    // With the modified flag cleared, the inherited cancel and a fresh search reload the rows the
    // procedure generated.
    IsModified = false;
    bbtCancelClick();
    bbtSearchClick();
}
