/*
 * Edits the tee slots of one use date, read from CX032MS and saved row by row through PR_CXI030_02
 * with that date. FormShow loads the status codes, keeps the first one as a default and runs the
 * first search. A search can filter by date, time, part and course. rgrGridRowChange locks time,
 * part and course on stored rows; it runs on each row move, after a search and before an insert.
 * Saving posts the grid, checks each changed row, then checks for clashes with the rows shown and
 * the stored day, and only then runs the base save and closes the hosted popup as accepted.
 */
#include "setup/calendars/CXH004.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/CodeColumns.h"
#include "framework/kit/HostedPopup.h"
#include "framework/kit/InputAids.h"
#include "framework/kit/SaveRun.h"
#include "framework/lookups/CodeLists.h"
#include "platform/db/DbError.h"
#include "platform/widgets/CodeList.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "server/TeeSlots.h"

#include <QDialog>
#include <QSet>

using namespace framework;
using namespace Qt::StringLiterals;

// One value per grid column, listed in the same order as the setColumns call in the constructor;
// rgrGridCols uses these values to address cells.
enum class TfrmCXH004::CXH004Col { TeeTime, BuCode, CourseCode, StatusCode, CXH004IntRsvYn };

namespace
{

// The date filter always applies. Each other filter drops out when its parameter is null or empty,
// through the COALESCE test, so blank search fields list the whole day. The join on head C0103
// leaves out any slot whose status has no ZX010MS entry. Rows come sorted by course, then part,
// then time.
const QString SlotsSql = u"SELECT A.TEE_TIME AS tee_time, A.BU_CODE AS bu_code, A.COURSE_CODE AS course_code,\n"
                         "       A.STATUS_CODE AS status_code, A.INT_RSV_YN AS int_rsv_yn\n"
                         "  FROM CX032MS A\n"
                         "  JOIN ZX010MS Z ON Z.HEAD = 'C0103' AND Z.DETAIL = A.STATUS_CODE\n"
                         " WHERE A.USE_DATE = :USE_DATE\n"
                         "   AND (A.COURSE_CODE = :COURSE_CODE OR COALESCE(:COURSE_CODE, '') = '')\n"
                         "   AND (A.BU_CODE = :BU_CODE OR COALESCE(:BU_CODE, '') = '')\n"
                         "   AND (A.TEE_TIME = :TEE_TIME OR COALESCE(:TEE_TIME, '') = '')\n"
                         " ORDER BY A.COURSE_CODE, A.BU_CODE, A.TEE_TIME"_s;

} // namespace

TfrmCXH004::TfrmCXH004(QWidget *parent) : TfrmCZI010(parent)
{
    setObjectName(u"frmCXH004"_s);
    setWindowTitle(u"시간추가"_s);
    wmeUseDate = make<widgets::MaskEdit>(panSearch, "wmeUseDate");
    wlbUseDate = make<widgets::Label>(panSearch, "wlbUseDate");
    wmeTeeTime = make<widgets::MaskEdit>(panSearch, "wmeTeeTime");
    wmeTeeTime->setMask(u"99:99"_s);
    wedBuCode = make<widgets::Edit>(panSearch, "wedBuCode");
    // One character, digits only, matching the single-digit parts 1 to 3 that the grid column and
    // checkRow accept.
    wedBuCode->setMaxLength(1);
    framework::aids::digitsOnly(wedBuCode);
    wedCourseCode = make<widgets::Edit>(panSearch, "wedCourseCode");
    wedCourseCode->setMaxLength(2);
    // textEdited fires only for user edits and not for setText, so upper-casing here does not call
    // the handler again. The comparison leaves text that is already upper case untouched.
    connect(wedCourseCode, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (text != text.toUpper()) wedCourseCode->setText(text.toUpper());
    });
    FormBuilder(searchFields)
        .field(u"* 관리일자"_s, wmeUseDate)
        .add(wlbUseDate)
        .field(u"시간"_s, wmeTeeTime)
        .field(u"부구분"_s, wedBuCode)
        .field(u"코스"_s, wedCourseCode)
        .stretch();
    // Part and course are fixed code columns limited to 1 to 3 and to IC or OC. Status offers
    // codes under head C0103, and FormShow fills its list. The internet flag is a check column
    // that starts as N.
    rgrGrid->setColumns({
        {.title = u"시간"_s, .fieldName = u"tee_time"_s, .width = 50, .kind = widgets::CellKind::Time},
        fixedCodeColumn(u"부구분"_s, u"bu_code"_s, 50, 1, {u"1"_s, u"2"_s, u"3"_s}),
        fixedCodeColumn(u"코스"_s, u"course_code"_s, 50, 2, {u"IC"_s, u"OC"_s}),
        {.title = u"상태"_s,
         .fieldName = u"status_code"_s,
         .width = 80,
         .defaultValue = u"RP"_s,
         .kind = widgets::CellKind::Code,
         .lookup = u"SELECT DETAIL FROM ZX010MS WHERE HEAD = 'C0103' AND DETAIL = :key"_s},
        {.title = u"인터넷여부"_s,
         .fieldName = u"int_rsv_yn"_s,
         .width = 60,
         .checkColumn = true,
         .defaultValue = u"N"_s},
    });
    rgrGrid->setFooterVisible(false);
    connect(rgrGrid, &widgets::Grid::currentRowChanged, this, [this](int row) { rgrGridRowChange(row); });
    // Only course edits are handled. Text that is already upper case is left alone, so a value set
    // here is not set a second time.
    connect(rgrGrid, &widgets::Grid::valueChanged, this, [this](int row, int column) {
        if (rgrGridCols.columnAt(column) != CXH004Col::CourseCode) return;
        const QString course = rgrGridCols.text(row, CXH004Col::CourseCode);
        if (course != course.toUpper()) rgrGridCols.setValue(row, CXH004Col::CourseCode, course.toUpper());
    });
    qryQuery.setSql(SlotsSql);
    prcProc.setProcName(u"PR_CXI030_02"_s);
    resize(460, 560);
}

int TfrmCXH004::exec()
{
    // Runs the form as a hosted popup at its current size. The result is what finishHosted passes
    // after a save.
    return framework::execHosted(*this, windowTitle(), size());
}

void TfrmCXH004::FormShow()
{
    TfrmCZI010::FormShow();
    // UseDate is set by the caller before exec and fills the date field before the first search
    // reads it back.
    wmeUseDate->setText(UseDate);
    const framework::CodeList statuses = framework::readCodes({.head = u"C0103"_s, .inUse = 1});
    // QList::value(0) gives an empty string when no active status exists, so checkRow then has no
    // default to fill in.
    m_firstStatus = statuses.codes.value(0);
    widgets::setCodeList(rgrGrid, rgrGridCols.index(CXH004Col::StatusCode), statuses.names, statuses.codes);
    // The first search runs at once, so the day's slots show without a click.
    runAction([this] { bbtSearchClick(); });
}

void TfrmCXH004::bbtSearchClick()
{
    const QString day = wmeUseDate->unmaskedText();
    // The date is checked twice: first its form, then that it is not before today. Both checks
    // show their message and put focus back on the date field.
    if (!IsValidDate8(day)) {
        ShowErrorBox(u"관리일자을(를) 정확히 입력하십시오."_s);
        ErrFocus(wmeUseDate);
    }
    // Dates compare as strings. With both in the eight-digit form that IsValidDate8 checks, string
    // order is the same as day order.
    if (day < GetToday()) {
        ShowErrorBox(u"현일자의 이전일자는 입력할 수 없습니다."_s);
        ErrFocus(wmeUseDate);
    }
    // UseDate takes the searched day before the query runs, so checkDuplicates and ExecuteRow work
    // on the day whose rows are shown.
    UseDate = day;
    qryQuery.setParam(u"USE_DATE"_s, day);
    // The grid forces course to upper case, so upper-casing the filter lets lower-case input match
    // the stored codes.
    qryQuery.setParam(u"COURSE_CODE"_s, wedCourseCode->text().trimmed().toUpper());
    qryQuery.setParam(u"BU_CODE"_s, wedBuCode->text().trimmed());
    qryQuery.setParam(u"TEE_TIME"_s, wmeTeeTime->unmaskedText());
    // The base class runs the query. Edit mode then starts, and the lock is applied for whatever
    // row is current after the load.
    TfrmCZI010::bbtSearchClick();
    EnterEditMode();
    rgrGridRowChange(rgrGrid->currentRow());
}

void TfrmCXH004::rgrGridRowChange(int row)
{
    // A stored slot keeps its place: only its status and flag change. A
    // slot moves by removing it and adding the new one.
    const bool stored = row >= 0 && row < rgrGrid->rowCount() && rgrGrid->rowState(row) != widgets::RowState::Inserted;
    for (const CXH004Col column : {CXH004Col::TeeTime, CXH004Col::BuCode, CXH004Col::CourseCode}) {
        widgets::GridColumn c = rgrGridCols.column(column);
        // setColumn is called only when the lock actually changes, so moving between two stored
        // rows rewrites nothing.
        if (c.readOnly == stored) continue;
        c.readOnly = stored;
        rgrGridCols.setColumn(column, c);
    }
}

void TfrmCXH004::GridBeforeInsert(widgets::Grid *grid)
{
    TfrmCZI010::GridBeforeInsert(grid);
    // Unlocks the key columns after the base insert step, so a new row can take a time, part and
    // course.
    rgrGridRowChange(-1);
}

void TfrmCXH004::checkRow(int row)
{
    // Marks the broken cell current and sends focus to it with the message for that column.
    const auto fail = [&](CXH004Col column, const QString &title) {
        ShowErrorBox(title + u"을(를) 정확히 입력하십시오."_s);
        rgrGridCols.setCurrentCell(row, column);
        ErrFocus(rgrGrid, rgrGridCols.index(column));
    };
    // The course is trimmed and upper-cased before the test, so a course typed as ic with a
    // trailing space still passes as IC.
    const QString course = rgrGridCols.text(row, CXH004Col::CourseCode).trimmed().toUpper();
    if (course != QLatin1String("IC") && course != QLatin1String("OC")) fail(CXH004Col::CourseCode, u"코스"_s);
    const QString part = rgrGridCols.text(row, CXH004Col::BuCode).trimmed();
    if (part != QLatin1String("1") && part != QLatin1String("2") && part != QLatin1String("3"))
        fail(CXH004Col::BuCode, u"부구분"_s);
    if (!IsValidHHMM(rgrGridCols.text(row, CXH004Col::TeeTime).trimmed())) fail(CXH004Col::TeeTime, u"시간"_s);
    // An empty status takes the first active code read in FormShow.
    if (rgrGridCols.text(row, CXH004Col::StatusCode).isEmpty())
        rgrGridCols.setValue(row, CXH004Col::StatusCode, m_firstStatus);
}

void TfrmCXH004::GridAfterPost(widgets::Grid *grid, int row)
{
    // Only rows of rgrGrid with a valid index are checked before the base post step.
    if (grid == rgrGrid && row >= 0 && row < rgrGrid->rowCount()) checkRow(row);
    TfrmCZI010::GridAfterPost(grid, row);
}

void TfrmCXH004::checkDuplicates()
{
    // A snapshot of one grid row, with course upper-cased and every field trimmed, so comparisons
    // ignore case and spaces.
    struct Slot {
        int row;
        QString course, part, time;
        bool isNew;
    };
    QList<Slot> listed;
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        listed << Slot{r, rgrGridCols.text(r, CXH004Col::CourseCode).trimmed().toUpper(),
                       rgrGridCols.text(r, CXH004Col::BuCode).trimmed(),
                       rgrGridCols.text(r, CXH004Col::TeeTime).trimmed(),
                       rgrGrid->rowState(r) == widgets::RowState::Inserted};
    const auto refuse = [&](int row) {
        ShowErrorBox(u"시간이 중복되었습니다."_s);
        rgrGridCols.setCurrentCell(row, CXH004Col::TeeTime);
        ErrFocus(rgrGrid, rgrGridCols.index(CXH004Col::TeeTime));
    };
    // Two rows of the list at one course and time.
    QSet<QString> seen;
    for (const Slot &s : listed) {
        // The key is course and time only; part is left out. A time used at course IC in part 1
        // therefore clashes with the same time at IC in part 2. The row refused is the later one
        // in grid order.
        const QString key = s.course + u'|' + s.time;
        if (seen.contains(key)) refuse(s.row);
        seen.insert(key);
    }
    // A new slot at a time the course already has in the day, also in a row
    // the search filtered out. A stored slot keeps its time, course and part.
    db::Query q(prcProc.database(), u"SELECT COUNT(*) AS N FROM CX032MS WHERE USE_DATE = :D AND COURSE_CODE = :C "
                                    "AND TEE_TIME = :T"_s);
    for (const Slot &s : listed) {
        // Stored rows are skipped, as their time, course and part are locked and were accepted
        // when first saved.
        if (!s.isNew) continue;
        qint64 found = 0;
        QString inOther;
        try {
            q.setParam(u"D"_s, UseDate);
            q.setParam(u"C"_s, s.course);
            q.setParam(u"T"_s, s.time);
            q.open();
            // Any stored slot counts, including rows left out by the search filters.
            found = q.asInt(u"N"_s);
            q.close();
            // Nor inside another part's span of the course, as the sheet keeps them apart.
            inOther = server::timeInOtherPart(prcProc.database(), UseDate, s.course, s.part, s.time);
        } catch (const db::DbError &e) {
            // Unchecked slots are not saved.
            ShowErrorBox(CodesReadFailedText + e.text());
            Abort();
        }
        if (found > 0) refuse(s.row);
        // timeInOtherPart returns an empty string when there is no clash, or otherwise the message
        // to show.
        if (inOther.isEmpty()) continue;
        ShowErrorBox(inOther);
        rgrGridCols.setCurrentCell(s.row, CXH004Col::TeeTime);
        ErrFocus(rgrGrid, rgrGridCols.index(CXH004Col::TeeTime));
    }
}

void TfrmCXH004::ExecuteRow()
{
    // Each row is sent with the searched day, which CX032MS rows are keyed by.
    prcProc.setParam(u"AUse_Date"_s, UseDate);
    prcProc.execProc();
}

void TfrmCXH004::bbtSaveClick()
{
    // Posting first commits the cell being edited, so the checks see its value.
    rgrGrid->post();
    // Only rows whose state is not Unchanged are checked; untouched stored rows are not.
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (rgrGrid->rowState(r) != widgets::RowState::Unchanged) checkRow(r);
    checkDuplicates();
    // The base save runs only after both checks, followed by the success message and closing the
    // popup as accepted.
    TfrmCZI010::bbtSaveClick();
    ShowInfoBox(u"자료를 정상적으로 저장했습니다."_s);
    framework::finishHosted(*this, QDialog::Accepted);
}
