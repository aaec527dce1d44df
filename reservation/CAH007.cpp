/*
 * Loads the nightly rows of one reservation into the grid and lets the clerk change each night's
 * discount rate, amount charged and Mom Over flag. Editing the rate recomputes the amount, and
 * editing the amount recomputes the rate. Ticking Mom Over checks the day's Mom Over setting and
 * fills in its rate. The reservation's CHANGE_SEQ is read once into Version before the nights are
 * queried. The base save then runs ExecuteRow for each changed night, passing Version to
 * PR_CAI010_08 and taking back the value the procedure returns. qryTemp normally holds MomOverSql
 * and is switched away from it only briefly.
 */
#include "reservation/CAH007.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "framework/kit/HostedPopup.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace framework;

namespace
{

// The select list follows the grid's column order. u_date is null for a night never updated.
// Otherwise it joins characters 6–7 and 9–10 of U_DATE with '/', adds characters 12–16 after a
// comma, then a comma and the editor's name, which is empty when no employee row matches.
const QString CAH007Sql = QStringLiteral(
    "SELECT D.RSV_NO AS rsv_no, D.MENU_ITEM3 AS menu_item3, D.USE_DATE AS use_date, M.UPJANG_CODE AS upjang_code,\n"
    "       D.MENU_CODE AS menu_code, D.SEASON_CODE AS menu_item1, M.GUEST_TYPE AS menu_item2,\n"
    "       D.MENU_ITEM4 AS menu_item4, D.MENU_ITEM5 AS menu_item5, D.UNIT_AMT AS standard_amt,\n"
    "       COALESCE(D.MOM_OVER_YN, 'N') AS mom_over_yn, D.HALIN_RATE AS halin_rate, D.USE_AMT AS use_amt,\n"
    "       CASE WHEN D.U_DATE IS NULL THEN NULL\n"
    "            ELSE SUBSTR(D.U_DATE, 6, 2) || '/' || SUBSTR(D.U_DATE, 9, 2) || ',' || SUBSTR(D.U_DATE, 12, 5)\n"
    "                 || ',' || COALESCE(E.EMP_NAME, '') END AS u_date\n"
    "  FROM CA011DT D\n"
    "  LEFT JOIN CA010MS M ON M.RSV_NO = D.RSV_NO\n"
    "  LEFT JOIN ZA010MS E ON E.EMP_NO = D.U_EMP_NO\n"
    " WHERE D.RSV_NO = :rsv_no\n"
    " ORDER BY D.RSV_NO, D.USE_DATE");

// A day with a null flag reads as 'N' and a null rate as 0. A day with no row at all is handled by
// checkMomOver as not a Mom Over day.
const QString MomOverSql =
    QStringLiteral("SELECT COALESCE(MOM_OVER_YN, 'N') AS MOM_OVER_YN, COALESCE(HALIN_RATE, 0) AS HALIN_RATE\n"
                   "  FROM CX011MS WHERE UPJANG_CODE = :upjang_code AND USE_DATE = :use_date");

// The order of this list is the Column enum's order, and TypedGrid addresses cells by that enum.
// Adding or moving a column means changing both together. Only the discount rate and amount are
// editable here. M/O starts read-only and is opened after each search.
QList<widgets::GridColumn> cah007Columns()
{
    const auto centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    return {
        framework::hiddenColumn("예약번호", "rsv_no", true),
        {.title = QStringLiteral("객실유형"),
         .fieldName = QStringLiteral("menu_item3"),
         .width = 35,
         .alignment = centred,
         .readOnly = true},
        {.title = QStringLiteral("이용일자"),
         .fieldName = QStringLiteral("use_date"),
         .width = 73,
         .alignment = centred,
         .displayFormat = QStringLiteral("####-##-##"),
         .readOnly = true},
        framework::hiddenColumn("업장코드", "upjang_code", true),
        framework::hiddenColumn("메뉴코드", "menu_code", true),
        framework::hiddenColumn("시즌구분", "menu_item1", true),
        framework::hiddenColumn("고객유형", "menu_item2", true),
        framework::hiddenColumn("본인여부", "menu_item4", true),
        framework::hiddenColumn("임시필드", "menu_item5", true),
        {.title = QStringLiteral("정상금액"),
         .fieldName = QStringLiteral("standard_amt"),
         .alignment = right,
         .displayFormat = QStringLiteral("0,"),
         .readOnly = true,
         .footer = widgets::FooterKind::Sum},
        {.title = QStringLiteral("M/O"),
         .fieldName = QStringLiteral("mom_over_yn"),
         .width = 35,
         .alignment = centred,
         .readOnly = true,
         .checkColumn = true,
         .defaultValue = QStringLiteral("N")},
        {.title = QStringLiteral("할인율"),
         .fieldName = QStringLiteral("halin_rate"),
         .width = 54,
         .alignment = right,
         .kind = widgets::CellKind::Decimal},
        {.title = QStringLiteral("이용금액"),
         .fieldName = QStringLiteral("use_amt"),
         .width = 93,
         .alignment = right,
         .displayFormat = QStringLiteral("0,"),
         .footer = widgets::FooterKind::Sum,
         .kind = widgets::CellKind::Number},
        {.title = QStringLiteral("입력일시"), .fieldName = QStringLiteral("u_date"), .width = 114, .readOnly = true},
    };
}

// Whole values print without decimals and others with one: 10 gives "10", 12.5 gives "12.5", and
// 12.34 gives "12.3".
QString number(double value)
{
    return QString::number(value, 'f', value == std::floor(value) ? 0 : 1);
}

} // namespace

TfrmCAH007::TfrmCAH007(QWidget *parent) : TfrmCZI010(parent)
{
    setObjectName(QStringLiteral("frmCAH007"));
    setWindowTitle(QStringLiteral("요금변경"));
    // OpenRatePopup holds the popup on its stack, so closing must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    wlbRsvNo = make<widgets::Label>(panSearch, "wlbRsvNo");
    wlbRsvNo->setMinimumWidth(90);
    FormBuilder(searchFields).field(QStringLiteral("예약번호"), wlbRsvNo).stretch();

    auto *notes = new QWidget(panMain);
    notes->setObjectName(QStringLiteral("panNotes"));
    auto *noteLayout = new QVBoxLayout(notes);
    for (const QString &text : {QStringLiteral("* 예약을 변경하면 기존 할인율은 자동으로 "),
                                QStringLiteral("삭제되므로 저장 후 할인율을 재적용하시기 바랍니다."),
                                QStringLiteral("* Mom Over 요금일 때는 Mom Over를 선택하십시오.")})
        noteLayout->addWidget(new QLabel(text, notes));
    // Index 0 puts the notes above everything else in the main layout.
    mainLayout()->insertWidget(0, notes);

    rgrGrid->setColumns(cah007Columns());
    rgrGrid->setRowHeight(23);
    rgrGrid->setInsertOnDown(false);
    rgrGrid->setFooterVisible(true);
    qryQuery.setSql(CAH007Sql);
    qryTemp.setSql(MomOverSql);
    prcProc.setProcName(QStringLiteral("PR_CAI010_08"));

    // The nights are fixed by the reservation. Rows are only edited, never added, deleted or
    // cancelled here.
    for (QPushButton *b : {bbtCancel, bbtAdd, bbtDelete}) {
        b->hide();
        b->setEnabled(false);
    }
    // After the base's change tracking: the edit of the cell that changed.
    onSignal(rgrGrid, &widgets::Grid::valueChanged, this, [this](int row, int col) { cellChanged(row, col); });
    // A click that lands on the M/O cell moves the cursor off it again.
    onSignal(rgrGrid, &QAbstractItemView::clicked, this, [this] { rgrGridClick(); });
}

int TfrmCAH007::exec()
{
    // Kept so that bbtSaveClick and bbtCloseClick can finish the hosted run with their own result.
    ModalResult = framework::execHosted(*this, windowTitle(), QSize(560, 620));
    return ModalResult;
}

void TfrmCAH007::FormShow()
{
    TfrmCZI010::FormShow();
    wlbRsvNo->setText(ShortRsvNo(RsvNo));
    // Opening the popup runs the search, so the grid is filled without the clerk asking.
    bbtSearch->click();
}

void TfrmCAH007::bbtSearchClick()
{
    // Read before the nights: a change between the two reads is refused at
    // the save, never taken for what was read.
    if (Version.isEmpty()) {
        qryTemp.close();
        qryTemp.setSql(QStringLiteral("SELECT CHANGE_SEQ FROM CA010MS WHERE RSV_NO = :rsv_no"));
        qryTemp.setParam(QStringLiteral("rsv_no"), RsvNo);
        qryTemp.open();
        Version = qryTemp.eof() ? QString() : qryTemp.asString(QStringLiteral("CHANGE_SEQ"));
        qryTemp.close();
        // checkMomOver opens qryTemp without setting its SQL, so MomOverSql must be put back here.
        qryTemp.setSql(MomOverSql);
    }
    // The base search opens qryQuery, so the parameter has to be set first.
    qryQuery.setParam(QStringLiteral("rsv_no"), RsvNo);
    TfrmCZI010::bbtSearchClick();
    // Whatever the base search leaves, M/O is made editable for the rows just loaded.
    widgets::GridColumn momOver = rgrGridCols.column(Column::colMomOver);
    momOver.readOnly = false;
    rgrGridCols.setColumn(Column::colMomOver, momOver);
    for (QPushButton *b : {bbtCancel, bbtAdd, bbtDelete})
        b->setEnabled(false);
    // Starts on the discount rate. currentRow() of -1 becomes row 0.
    if (rgrGrid->rowCount() > 0) rgrGridCols.setCurrentCell(std::max(0, rgrGrid->currentRow()), Column::colHalinRate);
    rgrGrid->setFocus(Qt::OtherFocusReason);
}

// Each night saved counts as a change of the reservation: the next night
// hands the server the version the last one left.
void TfrmCAH007::SaveChanges()
{
    // If any night's save throws, the versions that earlier nights returned are dropped. Version
    // goes back to the value held before the save, and the error is passed on.
    const QString read = Version;
    try {
        TfrmCZI010::SaveChanges();
    } catch (...) {
        Version = read;
        throw;
    }
}

void TfrmCAH007::ExecuteRow()
{
    // Version goes in and the returned ACHANGE_SEQ comes out. If the reservation was read at 5 and
    // the first night returns 6, the second night is sent 6. A later search keeps the new value,
    // because Version is then no longer empty.
    prcProc.setParam(QStringLiteral("ACHANGE_SEQ"), Version);
    prcProc.execProc();
    Version = prcProc.asString(QStringLiteral("ACHANGE_SEQ"));
}

void TfrmCAH007::cellChanged(int row, int column)
{
    // A signal for a row outside the grid is ignored.
    if (row < 0 || row >= rgrGrid->rowCount()) return;
    const qint64 standard = SafeStrToInt64(rgrGridCols.text(row, Column::colStandardAmt));
    if (rgrGridCols.columnAt(column) == Column::colHalinRate) {
        const double rate = SafeStrToFloat(rgrGridCols.text(row, Column::colHalinRate));
        // Money is whole won: the tenth the discount may leave is rounded away.
        const double amount = CalcDiscount(double(standard), 0, rate, 1);
        gridsave::setCellQuietly(rgrGridCols, row, Column::colUseAmt, QString::number(std::llround(amount)));
        rgrGrid->recalcFooters();
    } else if (rgrGridCols.columnAt(column) == Column::colUseAmt) {
        const qint64 amount = SafeStrToInt64(rgrGridCols.text(row, Column::colUseAmt));
        // A night with no standard amount gets rate 0 instead of a rate worked out against zero.
        const double rate = standard == 0 ? 0 : CalcDiscount(double(standard), double(amount), 0, 2);
        gridsave::setCellQuietly(rgrGridCols, row, Column::colHalinRate, number(rate));
    } else if (rgrGridCols.columnAt(column) == Column::colMomOver) {
        checkMomOver(row);
    }
}

void TfrmCAH007::checkMomOver(int row)
{
    // Reads the Mom Over flag and rate for the row's business code and use date.
    qryTemp.close();
    qryTemp.setParam(QStringLiteral("upjang_code"), rgrGridCols.text(row, Column::colUpjangCode));
    qryTemp.setParam(QStringLiteral("use_date"), rgrGridCols.text(row, Column::colUseDate));
    qryTemp.open();
    const bool momOverDay = !qryTemp.eof() && qryTemp.asString(QStringLiteral("MOM_OVER_YN")) == QLatin1String("Y");
    const double dayRate = qryTemp.eof() ? 0 : SafeStrToFloat(qryTemp.asString(QStringLiteral("HALIN_RATE")));
    qryTemp.close();
    // Moving to the discount rate takes the cursor off the M/O cell before any box is shown.
    rgrGridCols.setCurrentCell(row, Column::colHalinRate);
    // Not a Mom Over day: the tick is undone and the rate cleared. On a Mom Over day, an untick
    // clears the rate and a tick takes the day's rate.
    if (!momOverDay) {
        ShowInfoBox(QStringLiteral("Mom Over 기간이 아닙니다. Mom Over 기간을 확인하십시오."));
        gridsave::setCellQuietly(rgrGridCols, row, Column::colMomOver, QStringLiteral("N"));
        gridsave::setCellQuietly(rgrGridCols, row, Column::colHalinRate, QStringLiteral("0"));
    } else if (!rgrGridCols.isChecked(row, Column::colMomOver)) {
        gridsave::setCellQuietly(rgrGridCols, row, Column::colHalinRate, QStringLiteral("0"));
    } else {
        gridsave::setCellQuietly(rgrGridCols, row, Column::colHalinRate, number(dayRate));
        ShowInfoBox(QStringLiteral("Mom Over 입니다. Mom Over을 확인하십시오."));
    }
}

void TfrmCAH007::moveOffMomOver()
{
    // Used after a click and after Space, which toggle the check. The cursor lands on the same
    // row's discount rate.
    if (rgrGridCols.currentColumn() == Column::colMomOver && rgrGrid->rowCount() > 0)
        rgrGridCols.setCurrentCell(rgrGrid->currentRow(), Column::colHalinRate);
}

void TfrmCAH007::rgrGridClick()
{
    moveOffMomOver();
}

void TfrmCAH007::GridKeyUp(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers)
{
    // The base's key handling runs first, then the cursor leaves the M/O cell.
    TfrmCZI010::GridKeyUp(grid, key, modifiers);
    if (key == Qt::Key_Space) moveOffMomOver();
}

bool TfrmCAH007::amountIsValid(int row)
{
    // A night always has an amount, and one its column holds.
    const QString amount = rgrGridCols.text(row, Column::colUseAmt);
    // An empty amount or one the column cannot hold fails. The check is made against the database
    // qryTemp uses.
    if (!amount.isEmpty() && gridsave::cellFits(rgrGridCols.column(Column::colUseAmt), amount, qryTemp.database()))
        return true;
    ShowErrorBox(rgrGridCols.column(Column::colUseAmt).title + QStringLiteral("을(를) 정확히 입력하십시오."));
    rgrGrid->setFocus(Qt::OtherFocusReason);
    rgrGridCols.setCurrentCell(row, Column::colUseAmt);
    return false;
}

void TfrmCAH007::GridAfterPost(widgets::Grid *grid, int row)
{
    TfrmCZI010::GridAfterPost(grid, row);
    // Each posted row is checked right after the base's own post handling.
    if (!amountIsValid(row)) Abort();
}

void TfrmCAH007::bbtSaveClick()
{
    // Every night is checked before the procedure gets its reservation number and before the base
    // save runs. The first row that fails shows the box and focuses its amount before Abort().
    for (int row = 0; row < rgrGrid->rowCount(); ++row)
        if (!amountIsValid(row)) Abort();
    prcProc.setParam(QStringLiteral("ARsv_No"), RsvNo);
    TfrmCZI010::bbtSaveClick();
    // Reached only when the base save returns without throwing, so Accepted means the save ran.
    framework::finishHosted(*this, ModalResult, QDialog::Accepted);
}

void TfrmCAH007::bbtCloseClick()
{
    framework::finishHosted(*this, ModalResult, QDialog::Rejected);
}

void OpenRatePopup(const QString &rsvNo)
{
    TfrmCAH007 popup;
    popup.RsvNo = rsvNo;
    // Version is left empty, so the search reads the current one. The dialog result is not used.
    popup.exec();
}
