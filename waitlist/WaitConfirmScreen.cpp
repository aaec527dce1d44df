/*
 * Implements the WaitConfirm template that the hotel and golf confirmation screens share over the
 * TfrmCZI010 and TfrmCZI020 bases, along with two column helpers. A screen first makes its member
 * fields and its notice bar through the build steps, then calls connectShared, which connects to
 * the controls those steps created. The Kind passed in says which grid member to use, which column
 * holds the sequence number, where the cursor goes after a tick and how to open the waiting list.
 * RememberedWaitDate and RememberedSeq follow the current row and let runSearch return to it after
 * a reload.
 */
#include "waitlist/WaitConfirmScreen.h"

#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/bases/CZI010.h"
#include "framework/bases/CZI020.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/Controls.h"
#include "framework/kit/GridSave.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using framework::make;

// The designated initializers must follow GridColumn's member order. The header's defaults give an
// editable, visible text column with no length limit and no lookup.
widgets::GridColumn waitlist::confirmColumn(const QString &title, const QString &field, int width, int maxLength,
                                            bool readOnly, bool visible, widgets::CellKind kind, const QString &lookup)
{
    return {.title = title,
            .fieldName = field,
            .width = width,
            .visible = visible,
            .readOnly = readOnly,
            .maxLength = maxLength,
            .kind = kind,
            .lookup = lookup};
}

// Both lists start with SMS first, then 확정.
QList<widgets::GridColumn> waitlist::confirmTicks()
{
    widgets::GridColumn sms{
        .title = QStringLiteral("SMS"), .fieldName = QStringLiteral("SMS_YN"), .width = 35, .checkColumn = true};
    // The 확정 column is copied from the SMS column, so it keeps the same width and check-box kind,
    // and only its title and field change.
    widgets::GridColumn confirmed = sms;
    confirmed.title = QStringLiteral("확정");
    confirmed.fieldName = QStringLiteral("RSV_YN");
    return {sms, confirmed};
}

namespace waitlist
{

// The Kind is copied, so the function pointer and pointer-to-member it holds stay valid after the
// caller's value goes away.
template <class Base> WaitConfirm<Base>::WaitConfirm(QWidget *parent, const Kind &kind) : Base(parent), m_kind(kind) {}

template <class Base> void WaitConfirm<Base>::FormShow()
{
    Base::FormShow();
    // Called after the base's FormShow, so this period setting is not overwritten by the base's
    // show logic.
    setPeriodDays(30);
}

// The creation order here becomes the tab order, as the class comment says.
template <class Base> void WaitConfirm<Base>::buildMemberFields()
{
    QWidget *search = this->panSearch;
    buildMemberField(search, WaitMember);
    wedName = make<widgets::Edit>(search, "wedName");
    wedName->setMaxLength(30);
}

template <class Base>
void WaitConfirm<Base>::buildSmsBar(const std::function<QList<QWidget *>(QWidget *bar)> &ownControls)
{
    // The bar belongs to panMain and is placed above the grid.
    auto *bar = new QWidget(this->panMain);
    bar->setObjectName(QStringLiteral("panSms"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 4, 2);
    CheckBox1 = make<QCheckBox>(bar, "CheckBox1");
    CheckBox1->setText(QStringLiteral("전체 선택/해제"));
    ck_rsv = make<QCheckBox>(bar, "ck_rsv");
    ck_rsv->setText(QStringLiteral("예약발송"));
    dtp_rsv = make<QDateEdit>(bar, "dtp_rsv");
    dtp_rsv->setCalendarPopup(true);
    dtp_rsv->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dtp_rsv->hide();
    // The order is the tick-all box, the send-later box, the date, then the screen's own controls,
    // with the SMS button always last.
    QList<QWidget *> controls{CheckBox1, ck_rsv, dtp_rsv};
    if (ownControls) controls << ownControls(bar);
    bbtSms = make<QPushButton>(bar, "bbtSms");
    bbtSms->setText(QStringLiteral("SMS"));
    bbtSms->setAutoDefault(false);
    controls << bbtSms;
    for (QWidget *w : std::as_const(controls))
        row->addWidget(w);
    row->addStretch(1);
    // This assumes panMain already has a QVBoxLayout. Index 0 puts the bar above everything else
    // in it.
    static_cast<QVBoxLayout *>(this->panMain->layout())->insertWidget(0, bar);
}

template <class Base> void WaitConfirm<Base>::connectShared()
{
    // Must run after buildMemberFields and buildSmsBar, because every control connected below is
    // created there.
    widgets::Grid *grid = waitGrid();
    QObject::connect(sbtMember, &QToolButton::clicked, this,
                     [this] { framework::runAction([this] { sbtMemberClick(); }); });
    QObject::connect(CheckBox1, &QCheckBox::clicked, this,
                     [this] { framework::runAction([this] { CheckBox1Click(); }); });
    QObject::connect(ck_rsv, &QCheckBox::clicked, this, [this] { framework::runAction([this] { ck_rsvClick(); }); });
    QObject::connect(bbtSms, &QPushButton::clicked, this, [this] { framework::runAction([this] { bbtSmsClick(); }); });
    QObject::connect(grid, &QAbstractItemView::doubleClicked, this,
                     [this] { framework::runAction([this] { openWaitEntry(); }); });
    // Only clicks on the RSV_YN column move the cursor, to Kind::editAfterTick on the same row.
    QObject::connect(grid, &QAbstractItemView::clicked, this, [this, grid](const QModelIndex &index) {
        // A click on the box leaves the cursor where it was: it goes to the clicked row.
        if (index.column() == grid->columnIndex(QStringLiteral("RSV_YN")))
            grid->setCurrentCell(index.row(), grid->columnIndex(m_kind.editAfterTick));
    });
    // The range check skips the -1 and stale indices sent while the grid is empty or being
    // refilled.
    QObject::connect(grid, &widgets::Grid::currentRowChanged, this, [this, grid](int r) {
        if (r < 0 || r >= grid->rowCount()) return;
        RememberedWaitDate = grid->text(r, QStringLiteral("WAIT_DATE"));
        RememberedSeq = grid->text(r, m_kind.seqField);
    });
}

template <class Base> void WaitConfirm<Base>::checkSearch(const SearchWords &words)
{
    checkPeriod(words.startMessage, words.endMessage);
    // A member number typed without a name shown in wlbMember means it was not resolved.
    if (!wedMember->text().trimmed().isEmpty() && wlbMember->text().isEmpty()) {
        ShowErrorBox(QStringLiteral("회원번호을(를) 정확히 입력하십시오."));
        this->ErrFocus(wedMember);
    }
}

template <class Base> void WaitConfirm<Base>::runSearch()
{
    widgets::Grid *grid = waitGrid();
    // The kept row is copied before the search, because refilling the grid can change the current
    // row, and the currentRowChanged handler would then overwrite both members.
    const QString waitDate = RememberedWaitDate, seq = RememberedSeq;
    Base::bbtSearchClick();
    // With no rows, the screen is put back through bbtCancelClick, with IsModified cleared first.
    if (grid->rowCount() == 0) {
        this->ShowStatusMessage(QStringLiteral("조회할 내용이 없습니다."));
        ShowInfoBox(QStringLiteral("조회할 내용이 없습니다."));
        this->IsModified = false;
        this->bbtCancelClick();
        return;
    }
    // An empty kept date matches nothing, so the current row stays where the base's search left
    // it.
    for (int r = 0; r < grid->rowCount(); ++r)
        if (!waitDate.isEmpty() && grid->text(r, QStringLiteral("WAIT_DATE")) == waitDate &&
            grid->text(r, m_kind.seqField) == seq) {
            grid->setCurrentRow(r);
            grid->setFocus(Qt::OtherFocusReason);
            break;
        }
    if (!m_kind.rememberShownRow) return;
    // With no current row, std::max reads row 0. The grid is known to have rows at this point.
    RememberedWaitDate = grid->text(std::max(0, grid->currentRow()), QStringLiteral("WAIT_DATE"));
    RememberedSeq = grid->text(std::max(0, grid->currentRow()), m_kind.seqField);
}

template <class Base> void WaitConfirm<Base>::noteConfirmed(const db::StoredProc &proc)
{
    widgets::Grid *grid = waitGrid();
    // The confirmed row is found by its CurRowID. If that row is no longer in the grid, nothing is
    // written.
    const int row = framework::gridsave::rowOfRowId(grid, this->CurRowID);
    if (row < 0) return;
    framework::gridsave::setCellQuietly(grid, row, grid->columnIndex(QStringLiteral("RSV_NO")),
                                        proc.asString(QStringLiteral("ARSV_NO")));
    framework::gridsave::setCellQuietly(grid, row, grid->columnIndex(QStringLiteral("REMARKS")),
                                        proc.asString(QStringLiteral("AREMARKS")));
}

template <class Base> void WaitConfirm<Base>::bbtSaveClick()
{
    // The save runs the base's save. The reload cancels and then searches again, so the grid shows
    // the stored state.
    waitlist::saveThenReload([this] { Base::bbtSaveClick(); },
                             [this] {
                                 this->bbtCancelClick();
                                 this->bbtSearchClick();
                             });
}

template <class Base> void WaitConfirm<Base>::openWaitEntry()
{
    widgets::Grid *grid = waitGrid();
    const int row = grid->currentRow();
    if (row < 0) return;
    // A row that already has a reservation number is refused, because its waiting entry is not
    // shown in the waiting-list entry screen.
    if (!grid->text(row, QStringLiteral("RSV_NO")).trimmed().isEmpty()) {
        ShowErrorBox(QStringLiteral("예약 확정된 건은 대기자 등록에서 조회되지 않습니다"));
        return;
    }
    m_kind.openWaitList(grid->text(row, QStringLiteral("WAIT_DATE")), grid->text(row, m_kind.seqField),
                        wmeFrom->unmaskedText(), wmeTo->unmaskedText());
}

template <class Base> void WaitConfirm<Base>::edtChange(QWidget *control)
{
    Base::edtChange(control);
    // A complete start date is carried into the end date as it is typed.
    if (control == wmeFrom && IsValidDate8(wmeFrom->unmaskedText())) wmeTo->setText(wmeFrom->unmaskedText());
}

template <class Base> void WaitConfirm<Base>::edtExit(QWidget *control)
{
    Base::edtExit(control);
    this->memberFieldExit(control);
}

template <class Base> void WaitConfirm<Base>::sbtMemberClick()
{
    // Passes true only when the call came from the member search button itself.
    this->lookupMember(this->sender() == sbtMember);
}

template <class Base> void WaitConfirm<Base>::CheckBox1Click()
{
    widgets::Grid *grid = waitGrid();
    // Ticking sets SMS_YN to "Y" on every row, and unticking sets it to "N" on every row. The
    // grid's current state is not checked.
    const QString value = CheckBox1->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    const int col = grid->columnIndex(QStringLiteral("SMS_YN"));
    for (int r = 0; r < grid->rowCount(); ++r)
        framework::gridsave::setCellQuietly(grid, r, col, value);
}

template <class Base> void WaitConfirm<Base>::ck_rsvClick()
{
    // Today's date is set only when the box is ticked. Unticking just hides the date and leaves it
    // as it was.
    if (ck_rsv->isChecked()) dtp_rsv->setDate(QDate::currentDate());
    dtp_rsv->setVisible(ck_rsv->isChecked());
}

template <class Base> std::optional<QDate> WaitConfirm<Base>::startSending()
{
    // The grid is posted first so that a tick still being edited in the current cell is included.
    waitGrid()->post();
    if (ck_rsv->isChecked()) return dtp_rsv->date();
    return std::nullopt;
}

// The template's members are defined only in this file, so these two bases are the only ones the
// template can be used with.
template class WaitConfirm<TfrmCZI010>;
template class WaitConfirm<TfrmCZI020>;

} // namespace waitlist
