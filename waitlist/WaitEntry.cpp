/*
 * Runs a waiting-list entry screen whose descendants add their own fields. A search fills a
 * read-only grid with the entries of a period, and showRow copies the current row into panEntry,
 * where the clerk edits it. 확인(F3) checks the panel, writes it back into the row and marks the row
 * for the save; 취소(F9) marks the row cancelled and queues it in grdShadow. The base save then runs
 * ExecuteRow for each pending row through the Kind's procedure, and ExecuteRow writes the server's
 * key back into new rows. m_showing is raised while code, not the clerk, fills the panel or moves
 * the grid, so row changes and member-name clearing ignore those writes.
 */
#include "waitlist/WaitEntry.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/Controls.h"
#include "framework/kit/KeyHandling.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "waitlist/WaitKit.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

using framework::make;

namespace
{
const QString StatusName = QStringLiteral("STATUS_CODE_NAME");
const QString WaitDate = QStringLiteral("WAIT_DATE");
} // namespace

namespace waitlist
{

// The Kind supplies the object name, the caption, the save procedure, the key column that pairs
// with WAIT_DATE and the search panel's wording. It is copied into m_kind because later searches
// and saves read it.
WaitEntryScreen::WaitEntryScreen(QWidget *parent, const Kind &kind) : TfrmCZI010(parent), m_kind(kind)
{
    setObjectName(kind.objectName);
    setWindowTitle(kind.title);
    // ExecuteRow runs this procedure for each row the save sends.
    prcProc.setProcName(kind.procedure);

    buildPeriodField(panSearch);
    buildMemberField(panSearch, waitlist::WaitMember);
    wedName = make<widgets::Edit>(panSearch, "wedName");
    wedName->setMaxLength(30);
    // The search row holds the period, then the member number with its button and name label, then
    // the name filter.
    framework::FormBuilder search(searchFields);
    addPeriodField(search, kind.search.periodCaption)
        .field(QStringLiteral("회원명/No"), wedMember)
        .add(sbtMember)
        .add(wlbMember)
        .field(kind.search.nameCaption, wedName)
        .stretch();

    // The grid only lists: every edit happens in panEntry and reaches the grid through bbtOKClick.
    rgrGrid->setEditable(false);
    rgrGrid->setRowSelect(true);
    rgrGrid->setInsertOnDown(false);
    // The base delete button keeps its place, but here it cancels entries (bbtDeleteClick) instead
    // of removing rows.
    bbtDelete->setText(QStringLiteral("취소(F9)"));
    bbtOK = addButton(QStringLiteral("bbtOK"), QStringLiteral("확인(F3)"), [this] { bbtOKClick(); });
    // F3 searches while 조회 can be pressed and confirms the panel otherwise.
    for (QAction *action : actions())
        if (action->shortcut() == QKeySequence(Qt::Key_F3)) {
            // The F3 action's existing handlers are dropped, so only the choice below runs on the
            // key.
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] {
                framework::runAction([this] {
                    clearStatusMessage();
                    // While 조회 can still be pressed the key searches; once it cannot, F3 does what
                    // the 확인 button does.
                    if (framework::canPress(bbtSearch))
                        bbtSearchClick();
                    else
                        bbtOKClick();
                });
            });
        }
    // A note at the top of the main area saying that 확인 only fills the list and 저장(F2) is what
    // stores it.
    auto *notice = new QLabel(QStringLiteral("* 확인(F3) 후 저장(F2) 버튼을 클릭하셔야 실제 저장이 됩니다."), panMain);
    notice->setObjectName(QStringLiteral("lblNotice"));
    notice->setStyleSheet(QStringLiteral("color: blue"));
    mainLayout()->insertWidget(0, notice);

    // Moving in the grid shows the new current row in the panel, unless rgrGridRowChange finds
    // that code is already doing so.
    connect(rgrGrid, &widgets::Grid::currentRowChanged, this,
            [this] { framework::runAction([this] { rgrGridRowChange(); }); });
    // The search panel's member button; sbtMemberClick forces the pick list when this button is
    // the sender.
    connect(sbtMember, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtMemberClick(); }); });
}

// Builds the entry panel. The descendant's own fields go in first through buildOwnFields, then the
// common member, guest and applicant fields below them, and the panel is added under the grid.
void WaitEntryScreen::buildPanel()
{
    panEntry = new QWidget(panMain);
    panEntry->setObjectName(QStringLiteral("panEntry"));
    auto *grid = new QGridLayout(panEntry);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(6);
    buildOwnFields(grid);

    // The panel has its own MemberField, separate from the screen's search member field, so
    // looking one up never touches the other. A cancelled member is reported as an error.
    m_panelMember.buildMemberField(panEntry, {.nameWidth = 90,
                                              .maxLength = 10,
                                              .cancelled = framework::CancelledNotice::Error,
                                              .edit = "wedMemberNo",
                                              .label = "wlbMemberName",
                                              .button = "sbtMemberNo"});
    // Aliases of the panel MemberField's widgets, used by name everywhere else.
    wedMemberNo = m_panelMember.wedMember;
    wlbMemberName = m_panelMember.wlbMember;
    sbtMemberNo = m_panelMember.sbtMember;
    // Each plain edit gets panEntry as parent, the given object name and the given length limit.
    const auto edit = [this](const char *name, int length) {
        auto *e = make<widgets::Edit>(panEntry, name);
        e->setMaxLength(length);
        return e;
    };
    wedGuestName = edit("wedGuestName", 30);
    wedGuestIdNo = edit("wedGuestIdNo", 14);
    wedGuestTelNo = edit("wedGuestTelNo", 20);
    wedMobileNo = edit("wedMobileNo", 20);
    wedAcceptName = edit("wedAcceptName", 30);
    wedAcceptTelNo = edit("wedAcceptTelNo", 20);
    wcbRsvWay = make<widgets::CodeCombo>(panEntry, "wcbRsvWay");
    wedRemarks = edit("wedRemarks", 200);

    // The builder starts at row 0, so it is stepped past every row buildOwnFields filled. With two
    // own rows, two row() calls put 회원번호 on the third row.
    int row = grid->rowCount();
    framework::FormBuilder form(grid);
    for (int i = 0; i < row; ++i)
        form.row();
    form.field(QStringLiteral("회원번호"), wedMemberNo)
        .add(sbtMemberNo)
        .add(wlbMemberName)
        .field(QStringLiteral("예약방법"), wcbRsvWay)
        .row()
        .field(QStringLiteral("* 투숙객명"), wedGuestName)
        .field(QStringLiteral("주민번호"), wedGuestIdNo)
        .field(QStringLiteral("* 연락처"), wedGuestTelNo)
        .field(QStringLiteral("휴대폰"), wedMobileNo)
        .row()
        .field(QStringLiteral("* 신청자"), wedAcceptName)
        .field(QStringLiteral("* 연락처"), wedAcceptTelNo)
        .field(QStringLiteral("비고"), wedRemarks, 3)
        .stretch();
    // The panel goes after whatever the constructor placed in the main layout, including the
    // notice at index 0.
    mainLayout()->addWidget(panEntry);
    // Typing a panel member number clears its name, so bbtOKClick and edtExit treat the number as
    // not looked up.
    changeOnTyping(wedMemberNo);
    connect(sbtMemberNo, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtMemberNoClick(); }); });
}

// Opens with a 30-day period. When shared::PendingWaitDate and shared::PendingKeySeq are both set,
// the screen opens on that one entry: the member and name filters are cleared, the pending period
// is copied in, the search (narrowed to that entry by bbtSearchClick) runs at once, and the first
// row is shown.
void WaitEntryScreen::FormShow()
{
    TfrmCZI010::FormShow();
    setPeriodDays(30);
    fillValueLists();
    if (shared::PendingWaitDate.isEmpty() || shared::PendingKeySeq.isEmpty()) return;
    wedMember->clear();
    wlbMember->clear();
    MainMemberNo.clear();
    wedName->clear();
    wmeFrom->setText(shared::PendingDateFrom);
    wmeTo->setText(shared::PendingDateTo);
    framework::runAction([this] { bbtSearchClick(); });
    // An empty result leaves the panel as the search set it.
    if (rgrGrid->rowCount() > 0) {
        rgrGrid->setCurrentRow(0);
        showRow(0);
    }
}

void WaitEntryScreen::changeOnTyping(QLineEdit *edit)
{
    // Each change of `edit` goes through edtChange inside runAction.
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { framework::runAction([&] { edtChange(edit); }); });
}

QString WaitEntryScreen::cell(int row, const QString &field) const
{
    // The grid text of `row` in the column named `field`.
    return rgrGrid->text(row, field);
}

void WaitEntryScreen::setCell(int row, const QString &field, const QString &value)
{
    // The field name is turned into its column index first.
    framework::gridsave::setCellQuietly(rgrGrid, row, rgrGrid->columnIndex(field), value);
}

// ErrFocus comes last, and fail is declared [[noreturn]], so a refused check ends the click that
// ran it.
void WaitEntryScreen::fail(const QString &message, QWidget *control)
{
    ShowErrorBox(message);
    ErrFocus(control);
}

// Builds the standard message from the field's caption: refuse(QStringLiteral("회원번호"), …) shows
// "회원번호을(를) 정확히 입력하십시오.".
void WaitEntryScreen::refuse(const QString &what, QWidget *control)
{
    fail(what + QStringLiteral("을(를) 정확히 입력하십시오."), control);
}

// Checks the period and the search member, then builds the statement with the member and name
// filters (plus the pending entry when FormShow opened on one). The base then loads the grid, and
// the screen either returns to the entry shown before or starts a fresh row.
void WaitEntryScreen::bbtSearchClick()
{
    checkPeriod(m_kind.search.startMessage, m_kind.search.endMessage);
    // A member number that was typed but never resolved to a name is refused before any query
    // runs.
    if (!wedMember->text().trimmed().isEmpty() && wlbMember->text().isEmpty())
        refuse(QStringLiteral("회원번호"), wedMember);
    // The one-entry search needs both pending globals to be non-empty.
    const bool byEntry = !shared::PendingWaitDate.isEmpty() && !shared::PendingKeySeq.isEmpty();
    const MemberFilter filter(*this, wedName);
    // With m_kind.seqField as the key column, this adds "AND C1.WAIT_DATE = :AWAIT_DATE AND
    // C1.<seqField> = :ASEQ" ahead of the member filter lines.
    const QString entry =
        QStringLiteral("   AND C1.WAIT_DATE = :AWAIT_DATE AND C1.") + m_kind.seqField + QStringLiteral(" = :ASEQ\n");
    qryQuery.setSql(searchStatement((byEntry ? entry : QString()) + filter.conditions()));
    qryQuery.setParam(QStringLiteral("AFROM"), wmeFrom->unmaskedText());
    qryQuery.setParam(QStringLiteral("ATO"), wmeTo->unmaskedText());
    if (byEntry) {
        qryQuery.setParam(QStringLiteral("AWAIT_DATE"), shared::PendingWaitDate);
        // The key sequence is bound as a 64-bit number converted from the global's text.
        qryQuery.setParam(QStringLiteral("ASEQ"), SafeStrToInt64(shared::PendingKeySeq));
    }
    filter.bind(qryQuery);
    // Loading the rows shows the first of them; the entry to select again is the one remembered before.
    const QString waitDate = RememberedWaitDate, seq = RememberedSeq;
    TfrmCZI010::bbtSearchClick();
    // An empty list still takes new entries: the panel stays in edit mode.
    EnablePanel(panEntry, {.enabled = true});
    // After a save or a second search the clerk lands back on the same entry; with none
    // remembered, the panel opens on a new row at the end.
    if (!waitDate.isEmpty() && !seq.isEmpty())
        selectRemembered(waitDate, seq);
    else
        startNewRow();
}

// Scans the rows for the one whose WAIT_DATE and key column both match. The remembered pair is
// written back first because the load may already have replaced it with the first row's key. If no
// row matches, nothing is selected and the pair stays as passed.
void WaitEntryScreen::selectRemembered(const QString &waitDate, const QString &seq)
{
    RememberedWaitDate = waitDate;
    RememberedSeq = seq;
    for (int row = 0; row < rgrGrid->rowCount(); ++row)
        if (cell(row, WaitDate) == waitDate && cell(row, m_kind.seqField) == seq) {
            rgrGrid->setCurrentRow(row);
            // Focus moves to the grid, onto the selected entry.
            rgrGrid->setFocus(Qt::OtherFocusReason);
            showRow(row);
            return;
        }
}

void WaitEntryScreen::rgrGridRowChange()
{
    // currentRow() is -1 when the grid has no current row.
    const int row = rgrGrid->currentRow();
    // Ignored on an empty grid, when there is no current row, and while showRow or startNewRow is
    // moving the grid, which would otherwise refill the panel partway through.
    if (rgrGrid->rowCount() > 0 && row >= 0 && !m_showing) showRow(row);
}

// Copies every common column of `row` into the panel after the descendant's own fields. It
// rebuilds Member from the row's number and name and remembers the row's key, so later searches
// can return to it.
void WaitEntryScreen::showRow(int row)
{
    m_showing = true;
    // The scope guard lowers m_showing again on every way out, an exception included.
    const auto done = qScopeGuard([this] { m_showing = false; });
    showOwnFields(row);
    wedMemberNo->setText(cell(row, QStringLiteral("MEMBER_NO")));
    wlbMemberName->setText(cell(row, QStringLiteral("MEMBER_NAME")));
    // Member is rebuilt from the row, not kept from an earlier lookup, so the panel and Member
    // agree.
    Member.Clear();
    Member.MemberNo = wedMemberNo->text();
    Member.MemberName = wlbMemberName->text();
    wedGuestName->setText(cell(row, QStringLiteral("GUEST_NAME")));
    // The stored number goes through idNoDigits before display, since bbtOKClick accepts digits
    // only.
    wedGuestIdNo->setText(idNoDigits(cell(row, QStringLiteral("GUEST_ID_NO"))));
    wedGuestTelNo->setText(cell(row, QStringLiteral("GUEST_TEL_NO")));
    wedMobileNo->setText(cell(row, QStringLiteral("MOBILE_NO")));
    wedAcceptName->setText(cell(row, QStringLiteral("ACCEPT_NAME")));
    wedAcceptTelNo->setText(cell(row, QStringLiteral("ACCEPT_TEL_NO")));
    wcbRsvWay->setCode(cell(row, QStringLiteral("RSV_WAY")));
    wedRemarks->setText(cell(row, QStringLiteral("REMARKS")));
    RememberedWaitDate = cell(row, WaitDate);
    RememberedSeq = cell(row, m_kind.seqField);
}

// Does nothing when 추가 cannot be pressed. Otherwise it starts a new row and puts focus on the
// descendant's first field.
void WaitEntryScreen::bbtAddClick()
{
    if (!framework::canPress(bbtAdd)) return;
    startNewRow();
    firstField()->setFocus(Qt::OtherFocusReason);
}

// Selects a blank row at the end of the grid and clears the panel for it, with 01 as the
// reservation way plus the descendant's defaults.
void WaitEntryScreen::startNewRow()
{
    // An untouched new row at the end is reused.
    const int last = rgrGrid->rowCount() - 1;
    // A row is appended unless the last one is still Inserted with a row id of 0. After a search
    // ending on saved rows, 추가 appends; pressing it again before 확인 selects that same row.
    if (last < 0 || rgrGrid->rowState(last) != widgets::RowState::Inserted ||
        framework::gridsave::rowIdOf(rgrGrid, last) != 0) {
        // Raised so that the current-row change appendRow may cause does not run showRow on the
        // blank row.
        m_showing = true;
        rgrGrid->appendRow();
        m_showing = false;
    }
    rgrGrid->setCurrentRow(rgrGrid->rowCount() - 1);
    // A new row has no key yet, so nothing is remembered for the next search.
    RememberedWaitDate.clear();
    RememberedSeq.clear();
    EnablePanel(panEntry, {.enabled = true});
    Member.Clear();
    for (widgets::Edit *e : {wedMemberNo, wedGuestName, wedGuestIdNo, wedGuestTelNo, wedMobileNo, wedAcceptName,
                             wedAcceptTelNo, wedRemarks})
        e->clear();
    wlbMemberName->clear();
    wcbRsvWay->setCode(QStringLiteral("01"));
    setOwnDefaults();
}

void WaitEntryScreen::checkCommonFields()
{
    // The member number is optional, but a typed one must have been resolved to a name.
    if (!wedMemberNo->text().trimmed().isEmpty() && wlbMemberName->text().isEmpty())
        refuse(QStringLiteral("회원번호"), wedMemberNo);
}

// Runs only while 취소 could be pressed. After the descendant's checks and the common required
// fields, the panel is written into the current row, and the row is posted to the grid so the next
// save sends it.
void WaitEntryScreen::bbtOKClick()
{
    if (!framework::canPress(bbtDelete)) return;
    checkOwnFields();
    // Guest name, guest telephone, applicant and applicant telephone are required; each refusal
    // ends the click.
    if (wedGuestName->text().trimmed().isEmpty()) refuse(QStringLiteral("투숙객명"), wedGuestName);
    // The lookup fills the number as digits; a typed dash is refused.
    const QString idNo = wedGuestIdNo->text();
    if (!idNo.isEmpty() && (!IsAllDigits(idNo) || !CheckRegistrationNo(idNo, false)))
        refuse(QStringLiteral("주민번호"), wedGuestIdNo);
    if (wedGuestTelNo->text().trimmed().isEmpty()) refuse(QStringLiteral("투숙객연락처"), wedGuestTelNo);
    if (wedAcceptName->text().trimmed().isEmpty()) refuse(QStringLiteral("신청자"), wedAcceptName);
    if (wedAcceptTelNo->text().trimmed().isEmpty()) refuse(QStringLiteral("신청자연락처"), wedAcceptTelNo);
    // Set before the empty-grid return, so IsModified is raised even when there is no row to
    // write.
    IsModified = true;
    if (rgrGrid->rowCount() == 0) return;
    // With no current row (-1), the first row is written.
    const int row = std::max(0, rgrGrid->currentRow());
    // A cancelled entry is only pointed out; writing continues.
    if (cell(row, StatusName) == waitlist::CancelledName) ShowInfoBox(QStringLiteral("취소건입니다. 확인하십시오."));
    writeOwnFields(row);
    // The member number is stored trimmed; the other edits are stored as typed.
    setCell(row, QStringLiteral("MEMBER_NO"), wedMemberNo->text().trimmed());
    setCell(row, QStringLiteral("MEMBER_NAME"), wlbMemberName->text());
    setCell(row, QStringLiteral("GUEST_NAME"), wedGuestName->text());
    setCell(row, QStringLiteral("GUEST_ID_NO"), wedGuestIdNo->text());
    setCell(row, QStringLiteral("GUEST_TEL_NO"), wedGuestTelNo->text());
    setCell(row, QStringLiteral("MOBILE_NO"), wedMobileNo->text());
    setCell(row, QStringLiteral("ACCEPT_NAME"), wedAcceptName->text());
    setCell(row, QStringLiteral("ACCEPT_TEL_NO"), wedAcceptTelNo->text());
    setCell(row, QStringLiteral("RSV_WAY"), wcbRsvWay->code());
    setCell(row, QStringLiteral("REMARKS"), wedRemarks->text());
    // A row the server has goes as a change of its key, also one saved a
    // moment ago (the save marked it unchanged, which would send it as new).
    // A row the server never had stays new whatever wait date it shows.
    if (rgrGrid->rowState(row) == widgets::RowState::Unchanged) rgrGrid->setRowState(row, widgets::RowState::Changed);
    // A row without a wait date is stamped with today; a row that already shows one keeps it.
    if (cell(row, WaitDate).isEmpty()) setCell(row, WaitDate, GetToday());
    GridAfterPost(rgrGrid, row);
}

void WaitEntryScreen::bbtDeleteClick()
{
    // Needs a row and a pressable 취소. After the question, the current row's status is set to the
    // cancel name, so the list shows it at once.
    if (!framework::canPress(bbtDelete) || rgrGrid->rowCount() == 0) return;
    if (!AskYesNo(QStringLiteral("정말 취소하시겠습니까?"))) return;
    rgrGrid->setFocus(Qt::OtherFocusReason);
    const int row = std::max(0, rgrGrid->currentRow());
    setCell(row, StatusName, waitlist::CancelledName);
    IsModified = true;
    // A row never saved has nothing to cancel on the server: whatever 확인
    // recorded for it is dropped, so it is not saved as a new entry.
    if (framework::gridsave::forgetNewRow(rgrGrid, row, grdShadow)) return;
    // A saved row is queued in grdShadow as Deleted, with its texts and row id, for the save to
    // send through the procedure.
    const int rowId = framework::gridsave::rowIdOf(rgrGrid, row);
    grdShadow.rows.append({framework::gridsave::rowTexts(rgrGrid, row), widgets::RowState::Deleted, rowId});
}

// Runs the screen's procedure for the row the save is at, CurRowID.
void WaitEntryScreen::ExecuteRow()
{
    prcProc.execProc();
    // The waiting-list procedures answer a refusal in AMSGCODE: the save must
    // not report a row it did not write.
    if (prcProc.asString(QStringLiteral("AMSGCODE")) != QLatin1String("0000"))
        throw db::DbError(prcProc.asString(QStringLiteral("AMSG")), prcProc.procName());
    // A new entry learns its key, so a later change of the row names it (a
    // key learnt in a save that was rolled back is replaced).
    const int row = framework::gridsave::rowOfRowId(rgrGrid, CurRowID);
    if (row >= 0 && rgrGrid->rowState(row) == widgets::RowState::Inserted) {
        // The output wait date and the m_kind.seqOutParam output fill the key columns WAIT_DATE
        // and m_kind.seqField.
        setCell(row, WaitDate, prcProc.asString(QStringLiteral("AWAIT_DATE_OUT")));
        setCell(row, m_kind.seqField, prcProc.asString(m_kind.seqOutParam));
    }
}

// IsSaved is reset before the base save, so only a save that got through sets it; a failed or
// declined one leaves the screen as it is. With m_kind.reloadAfterSave, the screen is cleared and
// searched again, and the search returns to the remembered entry.
void WaitEntryScreen::bbtSaveClick()
{
    IsSaved = false;
    TfrmCZI010::bbtSaveClick();
    if (!IsSaved || !m_kind.reloadAfterSave) return;
    bbtCancelClick();
    bbtSearchClick();
}

// Runs the base handling first, then this screen's two reactions to typing.
void WaitEntryScreen::edtChange(QWidget *control)
{
    TfrmCZI010::edtChange(control);
    // A complete start date is carried into the end date as it is typed.
    if (control == wmeFrom && IsValidDate8(wmeFrom->unmaskedText())) wmeTo->setText(wmeFrom->unmaskedText());
    // The panel member's name is cleared when its number changes, but not while showRow or a
    // lookup writes the number.
    if (!m_showing && control == wedMemberNo) wlbMemberName->clear();
}

// The search member field goes to memberFieldExit, which returns true when the control was its
// own. The other fields are filled in or formatted as the clerk leaves them.
void WaitEntryScreen::edtExit(QWidget *control)
{
    TfrmCZI010::edtExit(control);
    if (memberFieldExit(control)) return;
    if (control == wedMemberNo) {
        // A number already resolved to a name is not looked up again; an empty or unresolved
        // number goes to the non-forced lookup.
        if (!wlbMemberName->text().isEmpty() && !wedMemberNo->text().trimmed().isEmpty()) return;
        lookupPanelMember(false);
    } else if (control == wedGuestName) {
        // The applicant defaults to the guest when left empty.
        if (wedAcceptName->text().trimmed().isEmpty()) wedAcceptName->setText(wedGuestName->text());
    } else if (control == wedMobileNo) {
        wedMobileNo->setText(FormatMobileNo(wedMobileNo->text()));
    } else if (control == wedGuestTelNo) {
        // The guest telephone is formatted first, so the copy into an empty applicant telephone is
        // already formatted.
        wedGuestTelNo->setText(FormatTelNo(wedGuestTelNo->text()));
        if (wedAcceptTelNo->text().trimmed().isEmpty()) wedAcceptTelNo->setText(wedGuestTelNo->text());
    } else if (control == wedAcceptTelNo) {
        wedAcceptTelNo->setText(FormatTelNo(wedAcceptTelNo->text()));
    }
}

void WaitEntryScreen::sbtMemberClick()
{
    // The pick list is forced only when the call comes from sbtMember's signal.
    lookupMember(sender() == sbtMember);
}

void WaitEntryScreen::sbtMemberNoClick()
{
    lookupPanelMember(true);
}

// Looks up the panel member from wedMemberNo. When a member is picked, the guest fields are filled
// from it and takeMember adds the descendant's values.
void WaitEntryScreen::lookupPanelMember(bool force)
{
    bool picked = false;
    {
        // The number the lookup writes is no change of the clerk's.
        const QScopedValueRollback showing(m_showing, true);
        const framework::GuestFields guest{wedGuestName,  wedAcceptName,  wedGuestIdNo,
                                           wedGuestTelNo, wedAcceptTelNo, wedMobileNo};
        picked = m_panelMember.pickGuestMember(Member, guest, force);
    }
    // takeMember runs after m_showing has been restored.
    if (picked) takeMember();
}

} // namespace waitlist

// A read-only list column; the format defaults to empty and visibility to true.
widgets::GridColumn waitlist::listColumn(const QString &title, const QString &field, int width, const QString &format,
                                         bool visible)
{
    return {.title = title,
            .fieldName = field,
            .width = width,
            .displayFormat = format,
            .visible = visible,
            .readOnly = true};
}
