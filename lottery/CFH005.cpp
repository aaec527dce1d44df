/*
 * Implements the win adjustment screen for one application, run as a hosted modal through `exec`.
 * The caller sets `LotCnt`, `AcceptNo`, `MemberNo` and `MemberName`. `FormShow` then shows the
 * member, sets the save procedure and loads the wishes. Only the win flag can be edited, and it is
 * cleaned as it is typed. On save, the round and application are sent as parameters, and the rows
 * are reordered in `SaveGridRows` before the base sends them. The hosted dialog closes as accepted
 * only after a successful save, and close rejects it.
 */
#include "lottery/CFH005.h"

#include "framework/kit/Builders.h"
#include "framework/kit/HostedPopup.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;
using framework::make;

TfrmCFH005::TfrmCFH005(QWidget *parent) : TfrmCZI010(parent)
{
    setObjectName(u"frmCFH005"_s);
    setWindowTitle(u"당첨 여부 조정"_s);
    const auto Right = Qt::AlignRight | Qt::AlignVCenter;
    const auto Centre = Qt::AlignCenter;
    const auto date = [&](const QString &title, const QString &field) {
        return widgets::GridColumn{.title = title,
                                   .fieldName = field,
                                   .width = 80,
                                   .alignment = Centre,
                                   .displayFormat = u"####-##-##"_s,
                                   .readOnly = true};
    };
    // Every column except WIN_YN is read-only, and WIN_YN is a one-character code limited to Y or
    // N.
    rgrGrid->setColumns({
        {.title = u"차수"_s, .fieldName = u"WISH_CNT"_s, .width = 40, .alignment = Right, .readOnly = true},
        {.title = u"상품구분"_s, .fieldName = u"COMMODITY_TYPE"_s, .width = 60, .alignment = Centre, .readOnly = true},
        {.title = u"객실유형"_s, .fieldName = u"ROOM_TYPE"_s, .width = 60, .alignment = Centre, .readOnly = true},
        date(u"입실일자"_s, u"CHECKIN_DATE"_s),
        {.title = u"박수"_s, .fieldName = u"NIGHTS"_s, .width = 40, .alignment = Right, .readOnly = true},
        date(u"퇴실일자"_s, u"CHECKOUT_DATE"_s),
        {.title = u"예약번호"_s, .fieldName = u"RSV_NO"_s, .width = 75, .alignment = Centre, .readOnly = true},
        {.title = u"당첨"_s,
         .fieldName = u"WIN_YN"_s,
         .width = 40,
         .alignment = Centre,
         .maxLength = 1,
         .kind = widgets::CellKind::Code,
         .codes = {u"Y"_s, u"N"_s}},
    });
    // RSV_NO shows eight characters, starting at the third.
    qryQuery.setSql(u"SELECT WISH_CNT, COMMODITY_TYPE, ROOM_TYPE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE,\n"
                    "       SUBSTR(RSV_NO, 3, 8) AS RSV_NO, WIN_YN\n"
                    "  FROM CF020DT\n"
                    " WHERE LOT_CNT = :LOT_CNT AND ACCEPT_NO = :ACCEPT_NO\n"
                    " ORDER BY WISH_CNT"_s);
    // The flag is one upper-case letter or digit.
    const int win = rgrGrid->columnIndex(u"WIN_YN"_s);
    // This keeps only ASCII letters and digits, upper-cased; for example, "y " becomes "Y". If
    // `setValue` raises valueChanged again, the cleaned text comes back unchanged and the check
    // stops there.
    connect(rgrGrid, &widgets::Grid::valueChanged, this, [this, win](int row, int col) {
        if (col != win) return;
        const QString typed = rgrGrid->value(row, col).toString();
        QString kept;
        for (const QChar c : typed)
            if (c.isLetterOrNumber() && c.unicode() < 128) kept += c.toUpper();
        if (kept != typed) rgrGrid->setValue(row, col, kept);
    });

    wlbMemberNo = make<widgets::Label>(panSearch, "wlbMemberNo");
    wlbMemberName = make<widgets::Label>(panSearch, "wlbMemberName");
    wlbMemberName->setMinimumWidth(120);
    framework::FormBuilder(searchFields).field(u"회원"_s, wlbMemberNo).add(wlbMemberName).stretch();
    bbtSearch->hide();
    // The cast list lets the tool buttons and push buttons share a single loop. A button that was
    // not created is null and is skipped.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(bbtCancel), static_cast<QAbstractButton *>(bbtAdd),
                               static_cast<QAbstractButton *>(bbtDelete), static_cast<QAbstractButton *>(sbtFirst),
                               static_cast<QAbstractButton *>(sbtPrior), static_cast<QAbstractButton *>(sbtNext),
                               static_cast<QAbstractButton *>(sbtLast)}) {
        if (!b) continue;
        b->hide();
        b->setEnabled(false);
    }
}

int TfrmCFH005::exec()
{
    // The result is stored in ModalResult because `finishHosted` in save and close sets the
    // outcome through it.
    ModalResult = framework::execHosted(*this, windowTitle(), QSize(640, 360));
    return ModalResult;
}

void TfrmCFH005::FormShow()
{
    TfrmCZI010::FormShow();
    prcProc.setProcName(u"PR_CFI060_03"_s);
    wlbMemberNo->setText(MemberNo);
    wlbMemberName->setText(MemberName);
    bbtSearchClick();
}

void TfrmCFH005::bbtSearchClick()
{
    // `toLongLong` gives 0 for text that is not a number, so a missing round or application loads
    // no rows.
    qryQuery.setParam(u"LOT_CNT"_s, LotCnt.trimmed().toLongLong());
    qryQuery.setParam(u"ACCEPT_NO"_s, AcceptNo.trimmed().toLongLong());
    TfrmCZI010::bbtSearchClick();
}

void TfrmCFH005::bbtSaveClick()
{
    prcProc.setParam(u"ALot_Cnt"_s, LotCnt);
    prcProc.setParam(u"AAccept_No"_s, AcceptNo);
    TfrmCZI010::bbtSaveClick();
    // The dialog closes only when the base reports IsSaved. A failed or declined save keeps the
    // screen open.
    if (IsSaved) framework::finishHosted(*this, ModalResult, QDialog::Accepted);
}

void TfrmCFH005::bbtCloseClick()
{
    framework::finishHosted(*this, ModalResult, QDialog::Rejected);
}

// Wins taken away are sent first: a win moved to another wish of the same
// nights does not meet the win it replaces.
void TfrmCFH005::SaveGridRows(widgets::Grid *grid, framework::ShadowGrid &shadow, db::StoredProc &proc)
{
    // Finds the AWIN_YN column by its title, ignoring case. If it is missing, the rows keep their
    // order.
    qsizetype win = -1;
    for (qsizetype i = 0; i < shadow.titles.size() && win < 0; ++i)
        if (shadow.titles.at(i).compare(u"AWIN_YN"_s, Qt::CaseInsensitive) == 0) win = i;
    // The rows are reordered in a copy, so the caller's shadow grid stays as it was.
    framework::ShadowGrid ordered = shadow;
    if (win >= 0)
        std::stable_partition(ordered.rows.begin(), ordered.rows.end(), [win](const framework::ShadowRow &r) {
            return r.cells.value(win).trimmed().toUpper() != u"Y"_s;
        });
    TfrmCZI010::SaveGridRows(grid, ordered, proc);
}
