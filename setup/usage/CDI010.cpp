/*
 * Shows and edits a main member's allowed days per usage class for one period. Below that grid sit
 * the member's usage summary and, optionally, the product data. A Kind supplies the title, the
 * code head for the periods, the table, the save and summary procedures and two flags; the default
 * constructor passes this screen's own Kind, and build lays everything out from it. FormShow sets
 * the save procedure and loads the periods. Each search looks the member up, fills the grid from
 * the Kind's table, then fills the summary and the product data. Saving and recounting both end by
 * cancelling edits and searching again.
 */
#include "setup/usage/CDI010.h"

#include "common/Globals.h"
#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Alignments.h"
#include "framework/kit/Builders.h"
#include "framework/kit/SaveRun.h"
#include "platform/db/DbError.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Scale.h"
#include "server/Memberships.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>

using framework::make;

namespace
{

using framework::align::Right;

// One row of allowed days: GUBUN and TOT_CNT are read-only, and the four number cells of at most
// five digits are the editable part.
const QList<widgets::GridColumn> CDI010Columns{
    {.title = QStringLiteral("규정일수"), .fieldName = QStringLiteral("GUBUN"), .width = 70, .readOnly = true},
    {.title = QStringLiteral("계"),
     .fieldName = QStringLiteral("TOT_CNT"),
     .width = 60,
     .alignment = Right,
     .readOnly = true},
    {.title = QStringLiteral("주중"),
     .fieldName = QStringLiteral("HANDO_DAY"),
     .width = 60,
     .alignment = Right,
     .maxLength = 5,
     .kind = widgets::CellKind::Number},
    {.title = QStringLiteral("주말"),
     .fieldName = QStringLiteral("HANDO_WEEK"),
     .width = 60,
     .alignment = Right,
     .maxLength = 5,
     .kind = widgets::CellKind::Number},
    {.title = QStringLiteral("하계"),
     .fieldName = QStringLiteral("HANDO_SUM"),
     .width = 60,
     .alignment = Right,
     .maxLength = 5,
     .kind = widgets::CellKind::Number},
    {.title = QStringLiteral("동계"),
     .fieldName = QStringLiteral("HANDO_WIN"),
     .width = 60,
     .alignment = Right,
     .maxLength = 5,
     .kind = widgets::CellKind::Number},
};

// The allowed days of a main member for a period in one row; a member
// without rows gets the row with empty sums.
QString gridStatement(const QString &table)
{
    // Each CASE keeps HANDO_CNT out of all but one column, so USE_CODE '01' to '04' land in the
    // weekday, weekend, summer and winter columns, while TOT_CNT sums every row, other use codes
    // included.
    return QStringLiteral("SELECT '규정일수' AS GUBUN, SUM(HANDO_CNT) AS TOT_CNT,\n"
                          "       SUM(CASE WHEN USE_CODE = '01' THEN HANDO_CNT END) AS HANDO_DAY,\n"
                          "       SUM(CASE WHEN USE_CODE = '02' THEN HANDO_CNT END) AS HANDO_WEEK,\n"
                          "       SUM(CASE WHEN USE_CODE = '03' THEN HANDO_CNT END) AS HANDO_SUM,\n"
                          "       SUM(CASE WHEN USE_CODE = '04' THEN HANDO_CNT END) AS HANDO_WIN\n"
                          "  FROM ") +
           table + QStringLiteral("\n WHERE ANNUAL = :annual AND MEMBER_NO = :member_no");
}

// Binds one product label: name is its object name, field is the AA010MS column fillProduct reads
// into it through the label's hint, and caption is its form caption.
struct ProductField {
    const char *name;
    const char *field;
    const char *caption;
};
const ProductField ProductFields[] = {
    {"wlbCancelCode", "CANCEL_CODE", "정상구분"},       {"wlbFullPaymentCode", "FULL_PAYMENT_CODE", "완납구분"},
    {"wlbSaleinlotCnt", "SALEINLOT_CNT", "모집차수"},   {"wlbHotelCode", "HOTEL_CODE", "호텔구분"},
    {"wlbCommodityType", "COMMODITY_TYPE", "가입상품"}, {"wlbBuyingCode", "BUYING_CODE", "법인일반"},
    {"wlbAccountCode", "ACCOUNT_CODE", "구 좌 수"},     {"wlbEntryCode", "ENTRY_CODE", "숙박구분"},
    {"wlbExclusiveCode", "EXCLUSIVE_CODE", "전용구분"}, {"wlbBondCode", "BOND_CODE", "채권구분"},
    {"wlbContractTerm", "CONTRACT_TERM", "계약기간"},   {"wlbDcRate", "DC_RATE", "할 인 율"},
};

} // namespace

// The Kind constructor lets another screen reuse build with another table, other procedures and
// captions, or without the recount and product parts.
TfrmCDI010::TfrmCDI010(QWidget *parent)
    : TfrmCDI010(parent, {.title = QStringLiteral("회원 객실 사용일수"),
                          .objectName = QStringLiteral("frmCDI010"),
                          .periodHead = QStringLiteral("C0018"),
                          .table = QStringLiteral("CD010MS"),
                          .saveProc = QStringLiteral("PR_CDI010_01"),
                          .summaryProc = QStringLiteral("PR_CDI012_01"),
                          .memberCaption = QStringLiteral("* 회원명/No"),
                          .recount = true,
                          .product = true})
{
}

TfrmCDI010::TfrmCDI010(QWidget *parent, const Kind &kind) : TfrmCZI010(parent), m_kind(kind)
{
    setObjectName(m_kind.objectName);
    setWindowTitle(m_kind.title);
    build();
}

void TfrmCDI010::build()
{
    buildMemberField(panSearch, setup::usage::usageMember());
    wedMember->setMaxLength(10);
    widgets::setDesignedWidth(wedMember, 90);
    wcbAnnual = make<widgets::CodeCombo>(panSearch, "wcbAnnual");
    widgets::setDesignedWidth(wcbAnnual, 110);
    wlbAnnualFrom = make<widgets::Label>(panSearch, "wlbAnnualFrom");
    wlbAnnualTo = make<widgets::Label>(panSearch, "wlbAnnualTo");
    framework::FormBuilder(searchFields)
        .field(m_kind.memberCaption, wedMember)
        .add(sbtMember)
        .add(wlbMember)
        .field(QStringLiteral("* 기수"), wcbAnnual)
        .add(wlbAnnualFrom)
        .add(new QLabel(QStringLiteral("~"), panSearch))
        .add(wlbAnnualTo)
        .stretch();

    rgrGrid->setColumns(CDI010Columns);
    // The grid holds the single row the statement always returns, so inserting on moving down and
    // the add and delete buttons are off, and its height is fixed.
    rgrGrid->setInsertOnDown(false);
    rgrGrid->setFixedHeight(80);
    withoutAddAndDelete();

    // Below the allowed days: the usage summary and the product data side by side.
    auto *lower = new QWidget(panMain);
    lower->setObjectName(QStringLiteral("panLower"));
    auto *row = new QHBoxLayout(lower);
    row->setContentsMargins(0, 6, 0, 0);
    rgrUseDay = make<widgets::Grid>(lower, "rgrUseDay");
    setup::usage::buildSummaryGrid(rgrUseDay);
    rgrUseDay->setFixedHeight(190);
    row->addWidget(rgrUseDay, 1, Qt::AlignTop);
    grpProduct = make<QGroupBox>(lower, "grpProduct");
    grpProduct->setTitle(QStringLiteral("회원 상품 정보"));
    framework::FormBuilder product(grpProduct);
    int i = 0;
    for (const ProductField &f : ProductFields) {
        auto *label = make<widgets::Label>(grpProduct, f.name, f.field);
        label->setMinimumWidth(60);
        product.field(QString::fromUtf8(f.caption), label);
        // Two labels per row: i counts them, so a new row starts after the 2nd, 4th and so on,
        // giving six rows for the twelve fields.
        if (++i % 2 == 0) product.row();
    }
    row->addWidget(grpProduct, 0, Qt::AlignTop);
    row->addStretch();
    mainLayout()->addWidget(lower, 1);
    // When the Kind has no product part the box is hidden and bbtSearchClick skips fillProduct.
    grpProduct->setVisible(m_kind.product);

    bbtReCalc =
        addButton(QStringLiteral("bbtReCalc"), QStringLiteral("사용일수재집계(F10)"), [this] { bbtReCalcClick(); });
    popHotkeyReCalc = addHotKey(
        QStringLiteral("재집계"), QKeySequence(Qt::Key_F10), [this] { bbtReCalcClick(); }, bbtReCalc);
    // Without recount both the button and the F10 hotkey are turned off.
    if (!m_kind.recount) {
        bbtReCalc->hide();
        popHotkeyReCalc->setEnabled(false);
    }

    framework::onSignal(sbtMember, &QToolButton::clicked, this, [this] { sbtMemberClick(); });
    framework::onSignal(wcbAnnual, &QComboBox::currentIndexChanged, this, [this] { wcbAnnualChange(); });
}

QString TfrmCDI010::currentPeriod() const
{
    // The period FormShow preselects in the combo.
    return shared::CurrentAnnual;
}

void TfrmCDI010::FormShow()
{
    TfrmCZI010::FormShow();
    prcProc.setProcName(m_kind.saveProc);
    // Periods keeps each period code's first and last day for wcbAnnualChange, which is called at
    // once so the labels match the preselected period.
    Periods = setup::usage::loadPeriods(m_kind.periodHead, wcbAnnual, currentPeriod());
    wcbAnnualChange();
}

void TfrmCDI010::wcbAnnualChange()
{
    const QString code = wcbAnnual->code();
    // Shows the chosen period's first and last day beside the combo.
    wlbAnnualFrom->setText(setup::usage::dayText(Periods.firstOf(code)));
    wlbAnnualTo->setText(setup::usage::dayText(Periods.lastOf(code)));
}

void TfrmCDI010::edtExit(QWidget *control)
{
    TfrmCZI010::edtExit(control);
    // Leaving the member edit looks the member up, after the base handling.
    memberFieldExit(control);
}

void TfrmCDI010::bbtSearchClick()
{
    // A number typed and not left yet is looked up as leaving would.
    memberFieldExit(wedMember);
    if (!memberFound()) {
        ShowErrorBox(QStringLiteral("회원번호을(를) 정확히 입력하십시오."));
        ErrFocus(wedMember);
    }
    qryQuery.setSql(gridStatement(m_kind.table));
    qryQuery.setParam(QStringLiteral("annual"), wcbAnnual->code());
    // The grid and the product data are read for MainMemberNo, while the summary below is filled
    // for MemberNo.
    qryQuery.setParam(QStringLiteral("member_no"), MainMemberNo);
    TfrmCZI010::bbtSearchClick();
    // The summary is filled by the Kind's summary procedure after the base search has filled the
    // grid.
    setup::usage::fillSummary(rgrUseDay, qryTemp.database(), m_kind.summaryProc, MemberNo, wcbAnnual->code());
    if (m_kind.product) fillProduct();
}

void TfrmCDI010::fillProduct()
{
    // Labels are cleared first, so a member without an AA010MS row shows every field blank.
    for (widgets::Label *label : grpProduct->findChildren<widgets::Label *>())
        label->clear();
    qryTemp.setSql(QStringLiteral("SELECT * FROM AA010MS WHERE ") +
                   server::membershipMatch(QStringLiteral("MEMBER_NO"), QStringLiteral(":member_no")));
    qryTemp.setParam(QStringLiteral("member_no"), MainMemberNo);
    qryTemp.open();
    if (!qryTemp.eof()) {
        for (widgets::Label *label : grpProduct->findChildren<widgets::Label *>()) {
            const QString field = widgets::hintOf(label);
            // A label without a hint, or whose field the row lacks, stays empty.
            if (field.isEmpty() || !qryTemp.hasField(field)) continue;
            label->setText(qryTemp.asString(field));
        }
        // A membership that was never cancelled carries no code.
        if (auto *cancel = grpProduct->findChild<widgets::Label *>(QStringLiteral("wlbCancelCode"));
            cancel->text().trimmed().isEmpty())
            cancel->setText(QStringLiteral("Y"));
    }
    qryTemp.close();
}

void TfrmCDI010::bbtSaveClick()
{
    // The period and the main member go to the Kind's save procedure, named in FormShow, before
    // the base save runs it.
    prcProc.setParam(QStringLiteral("AAnnual"), wcbAnnual->code());
    prcProc.setParam(QStringLiteral("AMember_No"), MainMemberNo);
    TfrmCZI010::bbtSaveClick();
    // The total and the summary are counted by the server: shown as saved.
    bbtCancelClick();
    bbtSearchClick();
}

void TfrmCDI010::bbtReCalcClick()
{
    if (!AskYesNo(QStringLiteral("해당회원의 사용일수를 재집계를 하시겠습니까 ?\r현재 수정중인 건은 취소됩니다.")))
        return;
    {
        // The wait cursor lives only in this block, so it is gone before the message boxes appear.
        framework::WaitCursor wait;
        db::StoredProc proc(qryTemp.database(), QStringLiteral("PR_CDI011_01"));
        proc.setParam(QStringLiteral("AANNUAL"), wcbAnnual->code());
        // From and To member are both the main member, so only this member's days are recounted.
        proc.setParam(QStringLiteral("AFrom_Member_No"), MainMemberNo);
        proc.setParam(QStringLiteral("ATo_Member_No"), MainMemberNo);
        try {
            // The procedure runs inside a transaction, and an exception from it is passed to
            // framework::Abort.
            framework::saveInTransaction(proc.database(), [&] { proc.execProc(); });
        } catch (const std::exception &) {
            framework::Abort(); // rolled back and shown
        }
    }
    ShowStatusMessage(QStringLiteral("자료를 저장했습니다."));
    ShowInfoBox(QStringLiteral("재집계가 완료되었습니다..."));
    // The recounted values replace whatever was being edited.
    IsModified = false;
    bbtCancelClick();
    // The reload shows the recounted days and summary.
    bbtSearchClick();
}
