/*
 * Registers weekend application restrictions per member: a begin and end date, a 해지여부 tick, a
 * restriction code and an application date. The search filters by restriction start date,
 * application date and main member. Typing a member number or code fills in its name through
 * cellChanged, and F1 opens the matching picker. m_filling stops these quiet writes and grid loads
 * from starting further lookups. Each posted row is checked by checkRow, and ExecuteRow runs
 * PR_CCI060_01 and writes the returned key into the row.
 */
#include "weekend/CCI060.h"

#include "common/Messages.h"
#include "common/Queries.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "framework/kit/GridSave.h"
#include "framework/lookups/Lookups.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QPushButton>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

// These values must follow the column order given to setColumns. REMARKS, the tenth column, has no
// entry.
enum class TfrmCCI060::Col {
    MemberCol = 0,
    KeySeq = 1,
    MemberName = 2,
    LimitBgn = 3,
    LimitEnd = 4,
    CancelYn = 5,
    Code = 6,
    CodeName = 7,
    AppDate = 8
};

namespace
{

// Both SelectCode and GetCodeName receive this list, so the picker and the typed-code lookup use
// the same items. Its sixth entry is Y, like the ITEM6 = 'Y' test in the column lookup.
const QStringList CodeItems{QString(), QString(), QString(), QString(), QString(), u"Y"_s};

} // namespace

TfrmCCI060::TfrmCCI060(QWidget *parent) : TfrmCZI010(parent), Member(panSearch, weekend::WeekendMember)
{
    setObjectName(u"frmCCI060"_s);
    setWindowTitle(u"주말 신청 제한 등록"_s);
    wmeLimitDate = framework::make<widgets::MaskEdit>(panSearch, "wmeLimitDate");
    wmeAppDate = framework::make<widgets::MaskEdit>(panSearch, "wmeAppDate");
    framework::FormBuilder form(searchFields);
    weekend::addMemberField(form, Member).field(u"제한일자"_s, wmeLimitDate).field(u"적용일자"_s, wmeAppDate).stretch();
    rgrGrid->setColumns({
        {.title = u"회원번호"_s,
         .fieldName = u"MEMBER_NO"_s,
         .width = 80,
         .maxLength = 10,
         .kind = widgets::CellKind::Key,
         .lookup = u"SELECT MEMBER_NO FROM BB010MS WHERE MEMBER_NO = :key"_s},
        framework::hiddenColumn("순번", "KEY_SEQ", true),
        {.title = u"회원명"_s, .fieldName = u"MEMBER_NAME"_s, .width = 80, .readOnly = true},
        {.title = u"제한시작일"_s, .fieldName = u"LIMIT_BGN_DATE"_s, .width = 75, .kind = widgets::CellKind::Date},
        {.title = u"제한종료일"_s, .fieldName = u"LIMIT_END_DATE"_s, .width = 75, .kind = widgets::CellKind::Date},
        {.title = u"해지여부"_s,
         .fieldName = u"CANCEL_YN"_s,
         .width = 50,
         .alignment = Qt::AlignCenter,
         .checkColumn = true,
         .defaultValue = u"N"_s},
        {.title = u"추첨코드"_s,
         .fieldName = u"LOT_CODE"_s,
         .width = 50,
         .maxLength = 10,
         .kind = widgets::CellKind::Code,
         // the restriction codes, as the code lookup offers them
         .lookup = u"SELECT DETAIL FROM ZX010MS WHERE HEAD = 'C0105' AND ITEM6 = 'Y' AND DETAIL = :key"_s},
        {.title = u"추첨코드명"_s, .fieldName = u"LOT_CODE_NAME"_s, .width = 100, .readOnly = true},
        {.title = u"추첨적용일자"_s, .fieldName = u"APP_DATE"_s, .width = 75, .kind = widgets::CellKind::Date},
        {.title = u"비 고"_s, .fieldName = u"REMARKS"_s, .width = 200, .maxLength = 200},
    });
    // A restriction is ended by ticking 해지여부, not deleted.
    bbtDelete->hide();
    bbtDelete->setEnabled(false);
    weekend::hookMemberButton(Member);
    onSignal(rgrGrid, &widgets::Grid::valueChanged, this,
             [this](int row, int column) { framework::runAction([=, this] { cellChanged(row, column); }); });
    // A click on the 해지여부 tick moves the cursor on to the code cell of the same row.
    connect(rgrGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (rgrGridCols.columnAt(index.column()) == Col::CancelYn) rgrGridCols.setCurrentCell(index.row(), Col::Code);
    });
}

void TfrmCCI060::FormShow()
{
    TfrmCZI010::FormShow();
    prcProc.setProcName(u"PR_CCI060_01"_s);
}

void TfrmCCI060::edtExit(QWidget *control)
{
    TfrmCZI010::edtExit(control);
    Member.memberFieldExit(control);
}

void TfrmCCI060::bbtSearchClick()
{
    QString sql = u"SELECT C.MEMBER_NO, C.KEY_SEQ, B.MEMBER_NAME, C.LIMIT_BGN_DATE, C.LIMIT_END_DATE, C.CANCEL_YN,\n"
                  "       C.LOT_CODE, Z.DETAIL_NAME AS LOT_CODE_NAME, C.APP_DATE, C.REMARKS\n"
                  "  FROM CC060MS C\n"
                  "  JOIN BB010MS B ON B.MEMBER_NO = C.MEMBER_NO\n"
                  "  LEFT JOIN ZX010MS Z ON Z.HEAD = :ghnWeekLotCode AND Z.DETAIL = C.LOT_CODE\n"
                  " WHERE 1 = 1"_s;
    const QString limit = wmeLimitDate->unmaskedText(), app = wmeAppDate->unmaskedText();
    const QString main = Member.mainMemberNo();
    // A restriction date finds those that start on it.
    if (!limit.isEmpty()) sql += u"\n   AND C.LIMIT_BGN_DATE >= :limit_date AND C.LIMIT_BGN_DATE <= :limit_date2"_s;
    if (!app.isEmpty()) sql += u"\n   AND C.APP_DATE = :app_date"_s;
    if (!main.isEmpty()) sql += u"\n   AND B.MAIN_MEMBER_NO = :main_member_no"_s;
    qryQuery.setSql(sql);
    // Binds the code head for the name join. Because the join is a LEFT JOIN, rows with no code or
    // an unknown code are still listed, with an empty name.
    qryQuery.setParam(u"ghnWeekLotCode"_s, u"C0105"_s);
    if (!limit.isEmpty()) {
        qryQuery.setParam(u"limit_date"_s, limit);
        // The same date is bound as both bounds, so only an exact start date matches.
        qryQuery.setParam(u"limit_date2"_s, limit);
    }
    if (!app.isEmpty()) qryQuery.setParam(u"app_date"_s, app);
    if (!main.isEmpty()) qryQuery.setParam(u"main_member_no"_s, main);
    // Rows written while the grid fills raise valueChanged, and the flag makes cellChanged ignore
    // them.
    const QScopedValueRollback filling(m_filling, true);
    TfrmCZI010::bbtSearchClick();
}

void TfrmCCI060::cellChanged(int row, int column)
{
    // The flag is raised here so the name writes below do not call this method again.
    if (m_filling || row < 0 || row >= rgrGrid->rowCount()) return;
    const QScopedValueRollback filling(m_filling, true);
    if (rgrGridCols.columnAt(column) == Col::MemberCol) {
        // The name is cleared before the lookup. If the lookup fails, the name stays empty and
        // checkRow later rejects the member or code.
        framework::gridsave::setCellQuietly(rgrGridCols, row, Col::MemberName, QString());
        lookupMemberCell(row, false);
    } else if (rgrGridCols.columnAt(column) == Col::Code) {
        framework::gridsave::setCellQuietly(rgrGridCols, row, Col::CodeName, QString());
        lookupCodeCell(row, false);
    }
}

void TfrmCCI060::lookupMemberCell(int row, bool force)
{
    const QString typed = rgrGridCols.text(row, Col::MemberCol).trimmed();
    // A forced lookup opens even for an empty cell. If no member name comes back, both cells are
    // left as they were.
    if (!force && typed.isEmpty()) return;
    const MemberChoice found = LookupMember(typed, force);
    if (found.MemberName.isEmpty()) return;
    framework::gridsave::setCellQuietly(rgrGridCols, row, Col::MemberCol, found.MemberNo);
    framework::gridsave::setCellQuietly(rgrGridCols, row, Col::MemberName, found.MemberName);
}

void TfrmCCI060::lookupCodeCell(int row, bool force)
{
    QString code = rgrGridCols.text(row, Col::Code).trimmed(), name;
    if (force) {
        // A cancelled picker leaves the cells untouched. The typed path writes the code back even
        // when GetCodeName finds no name.
        if (!SelectCode(u"C0105"_s, code, name, CodeItems)) return;
    } else {
        if (code.isEmpty()) return;
        GetCodeName(u"C0105"_s, code, CodeItems, name);
    }
    framework::gridsave::setCellQuietly(rgrGridCols, row, Col::Code, code);
    framework::gridsave::setCellQuietly(rgrGridCols, row, Col::CodeName, name);
}

void TfrmCCI060::GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers)
{
    TfrmCZI010::GridKeyDown(grid, key, modifiers);
    // Only F1 on a row of the main grid opens a picker, and this happens after the base handler
    // has run.
    if (grid != rgrGrid || key != Qt::Key_F1 || grid->currentRow() < 0) return;
    const QScopedValueRollback filling(m_filling, true);
    if (rgrGridCols.currentColumn() == Col::MemberCol) lookupMemberCell(grid->currentRow(), true);
    if (rgrGridCols.currentColumn() == Col::Code) lookupCodeCell(grid->currentRow(), true);
}

void TfrmCCI060::checkRow(int row)
{
    const auto text = [&](Col column) { return rgrGridCols.text(row, column).trimmed(); };
    const auto fail = [&](Col column, const QString &message) {
        ShowErrorBox(message);
        rgrGrid->setCurrentRow(row);
        ErrFocus(rgrGrid, rgrGridCols.index(column));
    };
    const auto bad = [&](Col column) {
        fail(column, rgrGridCols.column(column).title + u"을(를) 정확히 입력하십시오."_s);
    };
    if (text(Col::MemberName).isEmpty()) bad(Col::MemberCol);
    const QString bgn = text(Col::LimitBgn), end = text(Col::LimitEnd);
    if (!bgn.isEmpty() && !IsValidDate8(bgn)) bad(Col::LimitBgn);
    if (!end.isEmpty() && !IsValidDate8(end)) bad(Col::LimitEnd);
    // Both dates go together.
    if (!end.isEmpty() && !IsValidDate8(bgn)) bad(Col::LimitBgn);
    if (!bgn.isEmpty() && !IsValidDate8(end)) bad(Col::LimitEnd);
    // Both dates are compared as numbers, and a blank one counts as 0. A begin date with a blank
    // end therefore fails this check as well.
    if ((!bgn.isEmpty() || !end.isEmpty()) && end.toLongLong() < bgn.toLongLong())
        fail(Col::LimitBgn, u"일자 기간을 정확히 입력하십시오."_s);
    // A code without a name means the lookup did not recognise it.
    if (!text(Col::Code).isEmpty() && text(Col::CodeName).isEmpty()) bad(Col::Code);
    if (!text(Col::AppDate).isEmpty() && !IsValidDate8(text(Col::AppDate))) bad(Col::AppDate);
}

void TfrmCCI060::GridAfterPost(widgets::Grid *grid, int row)
{
    // The row is checked before the base post handling runs.
    if (grid == rgrGrid && row >= 0 && row < grid->rowCount()) checkRow(row);
    TfrmCZI010::GridAfterPost(grid, row);
}

void TfrmCCI060::ExecuteRow()
{
    prcProc.execProc();
    // A new row carries its key from now on.
    const int row = framework::gridsave::rowOfRowId(rgrGrid, CurRowID);
    if (row >= 0) framework::gridsave::setCellQuietly(rgrGridCols, row, Col::KeySeq, prcProc.asString(u"AKey_Seq"_s));
}
