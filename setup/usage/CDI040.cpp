/*
 * Edits the room benefits of each golf-member guest type and runs the set-up of golf members' room
 * records. The grid lists a fixed set of guest types from the code table, so adding and deleting
 * rows is switched off and only the counts are edited. The search sets its statement before the
 * base handling. FormShow names the detail and master procedures, and the extra button runs the
 * master procedure alone inside one transaction.
 */
#include "setup/usage/CDI040.h"

#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Alignments.h"
#include "framework/kit/GridColumns.h"
#include "framework/kit/SaveRun.h"
#include "platform/widgets/Grid.h"

#include <QAction>
#include <QPushButton>

namespace
{

using framework::align::Right;

// Builds an editable numeric column, sixty wide and right-aligned, whose value is at most two
// characters long.
widgets::GridColumn cdi040Count(const char *title, const char *field)
{
    return {.title = QString::fromUtf8(title),
            .fieldName = QString::fromLatin1(field),
            .width = 60,
            .alignment = Right,
            .maxLength = 2,
            .kind = widgets::CellKind::Number};
}

// The first two columns are read-only; FREE_END_DATE is hidden, and the statement always fills it
// with an empty string.
const QList<widgets::GridColumn> CDI040Columns{
    {.title = QStringLiteral("우대코드"), .fieldName = QStringLiteral("GUEST_TYPE"), .width = 60, .readOnly = true},
    {.title = QStringLiteral("우대구분 명"),
     .fieldName = QStringLiteral("GUEST_TYPE_NAME"),
     .width = 160,
     .readOnly = true},
    cdi040Count("주중", "WEEK_CNT"),
    cdi040Count("주말", "WEEKEND_CNT"),
    cdi040Count("하계", "SUMMER_CNT"),
    cdi040Count("동계", "WINTER_CNT"),
    {.title = QStringLiteral("무료숙박사용기간"),
     .fieldName = QStringLiteral("FREE_TERM"),
     .width = 100,
     .alignment = Right,
     .maxLength = 2,
     .kind = widgets::CellKind::Number},
    cdi040Count("Helvo호텔", "FREE_HELVO_CNT"),
    cdi040Count("가족호텔", "FREE_FAMILY_CNT"),
    framework::hiddenColumn("무료사용종료일자", "FREE_END_DATE"),
};

// Every golf-member guest type but "033", with its benefits; a type
// without a row shows zeros.
const QString Statement =
    QStringLiteral("SELECT z.DETAIL AS GUEST_TYPE, z.DETAIL_NAME AS GUEST_TYPE_NAME,\n"
                   "       COALESCE(c.WEEK_CNT, 0) AS WEEK_CNT, COALESCE(c.WEEKEND_CNT, 0) AS WEEKEND_CNT,\n"
                   "       COALESCE(c.SUMMER_CNT, 0) AS SUMMER_CNT, COALESCE(c.WINTER_CNT, 0) AS WINTER_CNT,\n"
                   "       c.FREE_TERM, COALESCE(c.FREE_HELVO_CNT, 0) AS FREE_HELVO_CNT,\n"
                   "       COALESCE(c.FREE_FAMILY_CNT, 0) AS FREE_FAMILY_CNT, '' AS FREE_END_DATE\n"
                   "  FROM ZX010MS z\n"
                   "  LEFT JOIN CD021MS c ON c.GUEST_TYPE = z.DETAIL\n"
                   " WHERE z.HEAD = 'Z0006' AND z.DETAIL LIKE '03%' AND z.DETAIL <> '033'\n"
                   " ORDER BY z.DETAIL");

} // namespace

TfrmCDI040::TfrmCDI040(QWidget *parent) : TfrmCZI020(parent)
{
    setObjectName(QStringLiteral("frmCDI040"));
    setWindowTitle(QStringLiteral("골프회원 객실 혜택"));
    rgrDetail->setColumns(CDI040Columns);
    // Rows are the guest types themselves, so moving down adds no row, and the add and delete
    // buttons and their hotkeys are turned off.
    rgrDetail->setInsertOnDown(false);
    bbtAdd->hide();
    bbtDelete->hide();
    // The hotkey actions are checked for null before they are disabled.
    if (popHotkeyAdd) popHotkeyAdd->setEnabled(false);
    if (popHotkeyDelete) popHotkeyDelete->setEnabled(false);
    // On the search bar, so the run needs no search first.
    bbt_GolfBasicInput = new QPushButton(QStringLiteral("골프회원 객실사용 혜택 등록"), panSearch);
    bbt_GolfBasicInput->setObjectName(QStringLiteral("bbt_GolfBasicInput"));
    searchFields->addWidget(bbt_GolfBasicInput, 0, 0);
    searchFields->setColumnStretch(1, 1);
    onClick(bbt_GolfBasicInput, [this] { bbt_GolfBasicInputClick(); });
}

void TfrmCDI040::FormShow()
{
    TfrmCZI020::FormShow();
    prcDetail.setProcName(QStringLiteral("PR_CDI040_01"));
    prcMaster.setProcName(QStringLiteral("PR_CDI040_02"));
}

void TfrmCDI040::bbtSearchClick()
{
    // The statement is set on every search, ahead of the base handling.
    qryDetail.setSql(Statement);
    TfrmCZI020::bbtSearchClick();
}

void TfrmCDI040::bbt_GolfBasicInputClick()
{
    // The wait cursor is held for the whole method, covering both the run and the notice.
    framework::WaitCursor wait;
    // One transaction: the set-up lands whole or not at all.
    try {
        framework::saveInTransaction(prcMaster.database(), [this] { prcMaster.execProc(); });
    } catch (const std::exception &) {
        framework::Abort(); // rolled back and shown
    }
    ShowInfoBox(QStringLiteral("회원객실 실적 기초마스타가 등록되었습니다."));
}
