/*
 * Lists the companions of one golf reservation, one row each with member number, name and
 * telephone. The rows are saved by the base through PR_CAI020_05 with the reservation number. A
 * member number typed, or picked with F1, is looked up for its name. A new number first clears the
 * name, and leaving the number cell fills the name in again when it is empty. A search that finds
 * no companion opens a blank row.
 */
#include "reservation/CAH015.h"

#include "common/Formats.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/HostedPopup.h"
#include "framework/lookups/Lookups.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QDialog>
#include <QPushButton>
#include <QToolButton>

using namespace framework;

namespace
{

// Companions known by name only have no member row: the member table is
// joined for the name it gives, never to decide which companions are listed.
const QString CAH015Sql = QStringLiteral("SELECT c1.key_seq, c1.member_no, c1.guest_name, c1.tel_no, b1.member_name\n"
                                         "  FROM CA021DT c1\n"
                                         "  LEFT JOIN BB010MS b1 ON b1.member_no = c1.member_no\n"
                                         " WHERE c1.rsv_no = :rsv_no\n"
                                         " ORDER BY c1.key_seq");

// The order matches the Column enum. Member numbers are checked against BB010MS through the lookup
// SQL. member_name comes only from the join and stays hidden.
QList<widgets::GridColumn> cah015Columns()
{
    return {
        {.title = QStringLiteral("순번"), .fieldName = QStringLiteral("key_seq"), .visible = false, .readOnly = true},
        {.title = QStringLiteral("회원번호"),
         .fieldName = QStringLiteral("member_no"),
         .width = 85,
         .alignment = Qt::AlignHCenter | Qt::AlignVCenter,
         .maxLength = 10,
         .kind = widgets::CellKind::Key,
         .lookup = QStringLiteral("SELECT MEMBER_NO FROM BB010MS WHERE MEMBER_NO = :key")},
        {.title = QStringLiteral("동반인"), .fieldName = QStringLiteral("guest_name"), .width = 120, .maxLength = 30},
        {.title = QStringLiteral("전화번호"), .fieldName = QStringLiteral("tel_no"), .width = 129, .maxLength = 20},
        {.title = QStringLiteral("회원명"),
         .fieldName = QStringLiteral("member_name"),
         .visible = false,
         .readOnly = true},
    };
}

} // namespace

TfrmCAH015::TfrmCAH015(QWidget *parent) : TfrmCZI010(parent)
{
    setObjectName(QStringLiteral("frmCAH015"));
    setWindowTitle(QStringLiteral("골프 동반자 등록"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    wlbRsvNo = make<widgets::Label>(panSearch, "wlbRsvNo");
    wlbRsvNo->setMinimumWidth(90);
    FormBuilder(searchFields).field(QStringLiteral("예약번호 "), wlbRsvNo).stretch();

    rgrGrid->setColumns(cah015Columns());
    qryQuery.setSql(CAH015Sql);
    bbtCancel->hide();
    bbtCancel->setEnabled(false);
    for (QToolButton *b : {sbtFirst, sbtPrior, sbtNext, sbtLast})
        b->hide();
    // Reports the cell being left, which is -1, -1 before the first move. Staying on the same cell
    // reports nothing.
    onSignal(rgrGrid, &widgets::Grid::currentCellChanged, this, [this](int row, int column) {
        const int leftRow = m_lastRow, leftColumn = m_lastColumn;
        m_lastRow = row;
        m_lastColumn = column;
        if (leftRow != row || leftColumn != column) rgrGridCellExit(leftRow, leftColumn);
    });
    // After the base's change tracking: a new member number needs its name looked up again.
    onSignal(rgrGrid, &widgets::Grid::valueChanged, this, [this](int row, int column) {
        // A name the clerk typed is also cleared when the number changes.
        if (rgrGridCols.columnAt(column) == Column::colMemberNo)
            rgrGridCols.setValue(row, Column::colGuestName, QString());
    });
}

int TfrmCAH015::exec()
{
    // Kept so that bbtSaveClick and bbtCloseClick can finish the hosted run with their own result.
    ModalResult = framework::execHosted(*this, windowTitle(), QSize(460, 420));
    return ModalResult;
}

void TfrmCAH015::FormShow()
{
    TfrmCZI010::FormShow();
    // The procedure name is set on show, after the base's FormShow.
    prcProc.setProcName(QStringLiteral("PR_CAI020_05"));
    wlbRsvNo->setText(ShortRsvNo(RsvNo));
    bbtSearch->click();
}

void TfrmCAH015::bbtSearchClick()
{
    qryQuery.setParam(QStringLiteral("rsv_no"), RsvNo);
    TfrmCZI010::bbtSearchClick();
    bbtCancel->setEnabled(false);
    // A reservation with no companions starts with a blank row to type into.
    if (rgrGrid->rowCount() == 0) bbtAdd->click();
}

void TfrmCAH015::lookupMember(int row, bool force)
{
    if (row < 0 || row >= rgrGrid->rowCount()) return;
    const MemberChoice member = LookupMember(rgrGridCols.text(row, Column::colMemberNo), force);
    // An empty name means the lookup gave no member, and the row is left as it was.
    if (member.MemberName.isEmpty()) return;
    // The number first: its change empties the name the lookup then fills.
    rgrGridCols.setValue(row, Column::colMemberNo, member.MemberNo);
    rgrGridCols.setValue(row, Column::colGuestName, member.MemberName);
}

void TfrmCAH015::GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers)
{
    TfrmCZI010::GridKeyDown(grid, key, modifiers);
    if (key == Qt::Key_F1 && rgrGridCols.columnAt(grid->currentColumn()) == Column::colMemberNo) {
        // Posting first makes the number being typed part of the row before the lookup reads it.
        grid->post();
        lookupMember(grid->currentRow(), true);
    }
}

void TfrmCAH015::rgrGridCellExit(int row, int column)
{
    // Only leaving a member number cell on a real row can start a lookup.
    if (rgrGridCols.columnAt(column) != Column::colMemberNo || row < 0 || row >= rgrGrid->rowCount()) return;
    // A name already in place is kept. Because a new number clears the name, a changed number is
    // always looked up again. A blank number is never looked up.
    if (rgrGridCols.text(row, Column::colGuestName).isEmpty() &&
        !rgrGridCols.text(row, Column::colMemberNo).trimmed().isEmpty())
        lookupMember(row, false);
}

void TfrmCAH015::bbtSaveClick()
{
    prcProc.setParam(QStringLiteral("ARsv_No"), RsvNo);
    TfrmCZI010::bbtSaveClick();
    // Reached only when the base save returns without throwing.
    framework::finishHosted(*this, ModalResult, QDialog::Accepted);
}

void TfrmCAH015::bbtCloseClick()
{
    framework::finishHosted(*this, ModalResult, QDialog::Rejected);
}
