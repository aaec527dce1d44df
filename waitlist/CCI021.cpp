/*
 * Implements the golf confirmation screen on WaitConfirm over TfrmCZI010. The search loads wait
 * entries into a grid led by tick columns, and rows are edited in place and checked as they are
 * posted. Each row is executed through PR_CCI021_01, and rows ticked for both SMS and reservation
 * are queued as notices. The grid cannot add rows, so only searched entries are worked on. Course
 * codes are read when the form is shown and are needed by the row check.
 */
#include "waitlist/CCI021.h"

#include "common/Formats.h"
#include "common/Jumps.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/lookups/CAH014.h"
#include "framework/lookups/CodeLists.h"
#include "framework/lookups/Lookups.h"
#include "notices/ConfirmedNotice.h"
#include "notices/SmsTran.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "waitlist/WaitConfirm.h"
#include "waitlist/WaitKit.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using framework::make;
using waitlist::confirmColumn;

namespace
{

// The tick columns from confirmTicks come first. The course and member columns also carry a query
// that selects the typed :key from the code table or the member table.
QList<widgets::GridColumn> cci021Columns()
{
    QList<widgets::GridColumn> columns = waitlist::confirmTicks();
    columns << QList<widgets::GridColumn>{
        confirmColumn(QStringLiteral("예약번호"), QStringLiteral("RSV_NO"), 70, 0, true),
        confirmColumn(QStringLiteral("내장일자"), QStringLiteral("COME_DATE"), 75, 0, false, true,
                      widgets::CellKind::Date),
        confirmColumn(QStringLiteral("시간"), QStringLiteral("COME_TIME"), 45, 4, false, true, widgets::CellKind::Time),
        confirmColumn(QStringLiteral("코스"), QStringLiteral("COURSE_CODE"), 35, 2, false, true,
                      widgets::CellKind::Code,
                      QStringLiteral("SELECT DETAIL FROM ZX010MS WHERE HEAD = 'C0101' AND DETAIL = :key")),
        confirmColumn(QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 75, 0, false, true,
                      widgets::CellKind::Key, QStringLiteral("SELECT MEMBER_NO FROM BB010MS WHERE MEMBER_NO = :key")),
        confirmColumn(QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 60, 0, true),
        confirmColumn(QStringLiteral("우대"), QStringLiteral("GUEST_TYPE"), 35, 0, true, false),
        confirmColumn(QStringLiteral("요금"), QStringLiteral("CHARGE_GUBUN"), 35, 0, true),
        confirmColumn(QStringLiteral("할인"), QStringLiteral("RATE_GUBUN"), 35, 0, true),
        confirmColumn(QStringLiteral("내장객"), QStringLiteral("GUEST_NAME"), 60, 30),
        confirmColumn(QStringLiteral("전화번호"), QStringLiteral("GUEST_TEL_NO"), 95, 20),
        confirmColumn(QStringLiteral("휴대폰"), QStringLiteral("MOBILE_NO"), 95, 20),
        confirmColumn(QStringLiteral("참고사항"), QStringLiteral("REMARKS"), 200, 200),
        confirmColumn(QStringLiteral("대기일자"), QStringLiteral("WAIT_DATE"), 70, 0, true, false),
        confirmColumn(QStringLiteral("순번"), QStringLiteral("WAIT_SEQ"), 40, 0, true, false)};
    return columns;
}

// The golf text carries the name trimmed, cut to 10 bytes from 11 bytes on.
QString golfName(const QString &name)
{
    const QString trimmed = name.trimmed();
    // The byte length is measured on the untrimmed name, and a name under 11 bytes is returned as
    // given. Only longer names are trimmed and cut to 10 bytes.
    return notices::SmsByteLength(name) < 11 ? name : notices::CutToBytes(trimmed, 10);
}

} // namespace

TfrmCCI021::TfrmCCI021(QWidget *parent)
    : WaitConfirm(parent, {.grid = &TfrmCZI010::rgrGrid,
                           .seqField = QStringLiteral("WAIT_SEQ"),
                           .editAfterTick = QStringLiteral("COME_DATE"),
                           .rememberShownRow = false,
                           .openWaitList = OpenGolfWaitList})
{
    setObjectName(QStringLiteral("frmCCI021"));
    setWindowTitle(QStringLiteral("골프 대기자 확정"));
    prcProc.setProcName(QStringLiteral("PR_CCI021_01"));

    buildPeriodField(panSearch);
    buildMemberFields();
    framework::FormBuilder search(searchFields);
    addPeriodField(search, waitlist::GolfSearch.periodCaption)
        .field(QStringLiteral("회원명/No"), wedMember)
        .add(sbtMember)
        .add(wlbMember)
        .field(waitlist::GolfSearch.nameCaption, wedName)
        .stretch();

    buildSmsBar();

    // Rows come only from the search. Insert-on-down is off, the add button is hidden and
    // disabled, and the add hot key, if there is one, is disabled too.
    rgrGrid->setColumns(cci021Columns());
    rgrGrid->setInsertOnDown(false);
    bbtAdd->hide();
    bbtAdd->setEnabled(false);
    if (popHotkeyAdd) popHotkeyAdd->setEnabled(false);

    // Runs last, once the grid, the search fields and the SMS bar all exist.
    connectShared();
}

void TfrmCCI021::FormShow()
{
    WaitConfirm::FormShow();
    // Re-read on each show. checkRow rejects any course outside this list, an empty course
    // included.
    CourseCodes = framework::readCodes({.head = QStringLiteral("C0101"), .inUse = 1}).codes;
}

// checkSearch runs before any SQL is built. SMS_YN starts as N on every row, RSV_YN is Y only when
// a reservation number exists, and RSV_NO is shown from its third character, eight characters
// long. The filter's conditions go between the WHERE and the ORDER BY, and its values are bound
// after the period.
void TfrmCCI021::bbtSearchClick()
{
    checkSearch(waitlist::GolfSearch);
    const waitlist::MemberFilter filter(*this, wedName);
    QString sql = QStringLiteral(
        "SELECT 'N' AS SMS_YN, CASE WHEN COALESCE(C1.RSV_NO, '') <> '' THEN 'Y' ELSE 'N' END AS RSV_YN,\n"
        "       SUBSTR(C1.RSV_NO, 3, 8) AS RSV_NO, C1.COME_DATE, C1.COME_TIME, C1.COURSE_CODE, C1.MEMBER_NO,\n"
        "       B1.MEMBER_NAME, C1.GUEST_TYPE, C1.CHARGE_GUBUN, C1.RATE_GUBUN, C1.GUEST_NAME,\n"
        "       FN_ZA010MS_04(C1.GUEST_TEL_NO) AS GUEST_TEL_NO, FN_ZA010MS_04(C1.MOBILE_NO) AS MOBILE_NO,\n"
        "       C1.REMARKS, C1.WAIT_DATE, C1.WAIT_SEQ\n"
        "  FROM CC020MS C1\n"
        "  LEFT JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO\n"
        "  LEFT JOIN ZX010MS Z1 ON Z1.HEAD = 'C0017' AND Z1.DETAIL = C1.RSV_WAY\n"
        " WHERE C1.COME_DATE BETWEEN :AFROM AND :ATO\n"
        "   AND C1.STATUS_CODE IN ('RR', 'RW', 'RU')\n");
    qryQuery.setSql(sql + filter.conditions() + QStringLiteral(" ORDER BY C1.COME_DATE, C1.COME_TIME, C1.COURSE_CODE"));
    qryQuery.setParam(QStringLiteral("AFROM"), wmeFrom->unmaskedText());
    qryQuery.setParam(QStringLiteral("ATO"), wmeTo->unmaskedText());
    filter.bind(qryQuery);

    runSearch();
}

// Validates one posted row and skips deleted rows. fail shows the message, puts the cursor on the
// offending cell, focuses the grid and calls framework::Abort. refuse builds its message from the
// column title. Unlike the entry screen, an empty course fails here.
void TfrmCCI021::checkRow(int row)
{
    if (rgrGrid->rowState(row) == widgets::RowState::Deleted) return;
    const auto text = [&](const char *field) { return rgrGrid->text(row, QString::fromLatin1(field)).trimmed(); };
    const auto fail = [&](const QString &message, const char *field) {
        ShowErrorBox(message);
        rgrGrid->setCurrentCell(row, rgrGrid->columnIndex(QString::fromLatin1(field)));
        rgrGrid->setFocus(Qt::OtherFocusReason);
        framework::Abort();
    };
    const auto refuse = [&](const char *field) {
        fail(rgrGrid->column(rgrGrid->columnIndex(QString::fromLatin1(field))).title +
                 QStringLiteral("을(를) 정확히 입력하십시오."),
             field);
    };
    if (!IsValidDate8(text("COME_DATE"))) refuse("COME_DATE");
    if (text("COME_DATE") < GetToday()) fail(QStringLiteral("이전 일자는 입력할 수 없습니다."), "COME_DATE");
    if (!IsValidHHMM(text("COME_TIME"))) refuse("COME_TIME");
    if (!CourseCodes.contains(text("COURSE_CODE"))) refuse("COURSE_CODE");
    if (text("GUEST_NAME").isEmpty()) refuse("GUEST_NAME");
    if (text("GUEST_TEL_NO").isEmpty()) refuse("GUEST_TEL_NO");
}

void TfrmCCI021::GridAfterPost(widgets::Grid *grid, int row)
{
    // The row is checked before the base post handling runs.
    if (grid == rgrGrid) checkRow(row);
    TfrmCZI010::GridAfterPost(grid, row);
}

// Base handling runs first. Space then moves the cursor to the play date column. F1 in the date,
// time or course column opens the tee-off picker for the current row, or for row 0 when
// currentRow() is negative.
void TfrmCCI021::GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers)
{
    TfrmCZI010::GridKeyDown(grid, key, modifiers);
    if (grid != rgrGrid || rgrGrid->rowCount() == 0) return;
    const int row = std::max(0, rgrGrid->currentRow());
    if (key == Qt::Key_Space) {
        rgrGrid->setCurrentColumn(rgrGrid->columnIndex(QStringLiteral("COME_DATE")));
    } else if (key == Qt::Key_F1) {
        const QString field = rgrGrid->column(rgrGrid->currentColumn()).fieldName.toUpper();
        if (field == QLatin1String("COME_DATE") || field == QLatin1String("COME_TIME") ||
            field == QLatin1String("COURSE_CODE"))
            pickTeeOff(row);
    }
}

// Only rows without a reservation number can be re-timed. The picker opens on the row's date, and
// a rejected dialog or an empty time changes nothing. Otherwise the three values are written and
// posted, then passed through GridAfterPost so checkRow sees them, and the form is marked
// modified.
void TfrmCCI021::pickTeeOff(int row)
{
    if (!rgrGrid->text(row, QStringLiteral("RSV_NO")).trimmed().isEmpty()) return;
    TfrmCAH014 popup;
    popup.UseDate = rgrGrid->text(row, QStringLiteral("COME_DATE"));
    if (popup.ShowModal() != QDialog::Accepted || popup.ComeTime.isEmpty()) return;
    rgrGrid->setValue(row, QStringLiteral("COME_DATE"), popup.UseDate);
    rgrGrid->setValue(row, QStringLiteral("COME_TIME"), popup.ComeTime);
    rgrGrid->setValue(row, QStringLiteral("COURSE_CODE"), popup.CourseCode);
    rgrGrid->post();
    GridAfterPost(rgrGrid, row);
    IsModified = true;
}

// Runs the row's procedure, then records the confirmation from its results.
void TfrmCCI021::ExecuteRow()
{
    prcProc.execProc();
    noteConfirmed(prcProc);
}

// startSending is called once, and its day applies to every queued row. Only rows ticked for both
// SMS and reservation are sent, each queued separately. A row missing its name or phone stops the
// loop with a message, and rows before it stay queued.
void TfrmCCI021::bbtSmsClick()
{
    const std::optional<QDate> scheduled = startSending();
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        const auto text = [&](const char *field) { return rgrGrid->text(r, QString::fromLatin1(field)).trimmed(); };
        if (text("SMS_YN") != waitlist::Ticked || text("RSV_YN") != waitlist::Ticked) continue;
        const QString name = rgrGrid->text(r, QStringLiteral("GUEST_NAME"));
        const QString phone = text("GUEST_TEL_NO");
        if (name.trimmed().isEmpty() || phone.isEmpty()) {
            ShowInfoBox(QStringLiteral("전화번호와 성명을 확인해주세요"));
            return;
        }
        const QString message = waitlist::golfNoticeText(golfName(name), text("COME_DATE"), text("COME_TIME"));
        notices::confirmAndQueue(this, {.text = message,
                                        .phone = phone,
                                        .name = name,
                                        .sender = QStringLiteral("CCI021"),
                                        .scheduledDay = scheduled,
                                        .sendHour = notices::GolfSendHour,
                                        .facility = notices::FacilityGolf});
    }
}
