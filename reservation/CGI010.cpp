/*
 * The VIP guest register screen, built on the TfrmCZI010 grid-editing base. The constructor adds
 * the arrival-date and name search fields, lays out the grid's columns over CA060MS, hides
 * deleting and sets the search query. FormShow sets the procedure that prcProc runs and a default
 * date window. bbtSearchClick binds the search fields as the query's parameters and then lets the
 * base run the search.
 */
#include "reservation/CGI010.h"

#include "common/Formats.h"
#include "framework/kit/Builders.h"
#include "platform/db/TextOrNull.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QAction>
#include <QPushButton>

using namespace framework;
using namespace Qt::StringLiterals;

using db::textOrNull;

TfrmCGI010::TfrmCGI010(QWidget *parent) : TfrmCZI010(parent)
{
    setObjectName(QStringLiteral("frmCGI010"));
    setWindowTitle(QStringLiteral("VIP 고객 등록"));
    panButtons->setToolTip(QStringLiteral("일자 입력은 20070101 형식으로 입력하시기 바랍니다."));

    wmeAppDateFrom = make<widgets::MaskEdit>(panSearch, "wmeAppDateFrom");
    wlbAppDateFrom = make<widgets::Label>(panSearch, "wlbAppDateFrom");
    wmeAppDateTo = make<widgets::MaskEdit>(panSearch, "wmeAppDateTo");
    wlbAppDateTo = make<widgets::Label>(panSearch, "wlbAppDateTo");
    wedGuestName = make<widgets::Edit>(panSearch, "wedGuestName");
    // The search names take at most eight characters, though the grid's name columns take up to
    // 30.
    wedGuestName->setMaxLength(8);
    wedVIPName = make<widgets::Edit>(panSearch, "wedVIPName");
    wedVIPName->setMaxLength(8);
    FormBuilder(searchFields)
        .field(QStringLiteral("도착일자"), wmeAppDateFrom)
        .add(wlbAppDateFrom)
        .field(QStringLiteral("∼"), wmeAppDateTo)
        .add(wlbAppDateTo)
        .field(QStringLiteral("접대자"), wedGuestName)
        .field(QStringLiteral("VIP성명"), wedVIPName)
        .stretch();

    // SEQ_NO is carried hidden, and the query orders rows by it within an arrival date. The
    // reservation number is a key cell whose lookup reads the number back from CA010MS by :key.
    rgrGrid->setColumns({
        {.title = u"순번"_s, .fieldName = u"SEQ_NO"_s, .visible = false},
        // Ten digits whole: a clerk tells the bookings apart by their last ones.
        {.title = u"예약번호"_s,
         .fieldName = u"RSV_NO"_s,
         .width = 70,
         .maxLength = 10,
         .kind = widgets::CellKind::Key,
         .lookup = u"SELECT RSV_NO FROM CA010MS WHERE RSV_NO = :key"_s},
        {.title = u"접대자"_s, .fieldName = u"GREETING"_s, .width = 53, .maxLength = 30},
        {.title = u"VIP성명"_s, .fieldName = u"VIP_NAME"_s, .width = 53, .maxLength = 30},
        {.title = u"인원"_s,
         .fieldName = u"VIP_PAX"_s,
         .width = 42,
         .maxLength = 30,
         .kind = widgets::CellKind::Number},
        {.title = u"회사"_s, .fieldName = u"COMPANY"_s, .width = 113, .maxLength = 30},
        {.title = u"직위"_s, .fieldName = u"TITLE"_s, .width = 48, .maxLength = 30},
        {.title = u"도착일자"_s,
         .fieldName = u"CHECKIN_DATE"_s,
         .width = 64,
         .maxLength = 8,
         .kind = widgets::CellKind::Date},
        {.title = u"출발일자"_s,
         .fieldName = u"CHECKOUT_DATE"_s,
         .width = 64,
         .maxLength = 8,
         .kind = widgets::CellKind::Date},
        {.title = u"객실번호"_s, .fieldName = u"ROOM_NO"_s, .width = 53, .maxLength = 10},
        {.title = u"객실형"_s, .fieldName = u"ROOM_TYPE"_s, .width = 45, .maxLength = 4},
        {.title = u"객실요금"_s,
         .fieldName = u"ROOM_RATE"_s,
         .width = 64,
         .alignment = Qt::AlignRight | Qt::AlignVCenter,
         .displayFormat = u"#,##0"_s,
         .kind = widgets::CellKind::Number},
        {.title = u"객실요구사항"_s, .fieldName = u"ROOM_TREATMENT"_s, .width = 176, .maxLength = 30},
        {.title = u"참고사항"_s, .fieldName = u"REMARKS"_s, .width = 190, .maxLength = 2000},
        {.title = u"입력/수정일시"_s, .fieldName = u"I_DATE"_s, .width = 150, .readOnly = true},
    });
    // Deleting is closed on both paths: the button is hidden, and the hot-key action is disabled
    // when the base created one.
    bbtDelete->hide();
    if (popHotkeyDelete) popHotkeyDelete->setEnabled(false);
    // The arrival range is inclusive at both ends. An empty name field binds NULL through
    // textOrNull, so its condition passes for every row. No wildcard is added, so a name matches
    // as typed unless it holds its own % or _. A CANCEL_YN of NULL counts as not cancelled.
    qryQuery.setSql(QStringLiteral(
        "SELECT SEQ_NO, RSV_NO, GREETING, VIP_NAME, VIP_PAX, COMPANY, TITLE, CHECKIN_DATE, CHECKOUT_DATE, ROOM_NO,\n"
        "       ROOM_TYPE, ROOM_RATE, ROOM_TREATMENT, REMARKS, I_DATE\n"
        "  FROM CA060MS\n"
        " WHERE CHECKIN_DATE >= :DATE_FROM AND CHECKIN_DATE <= :DATE_TO\n"
        "   AND (GREETING LIKE :GREETING OR :GREETING IS NULL)\n"
        "   AND (VIP_NAME LIKE :VIP_NAME OR :VIP_NAME IS NULL)\n"
        "   AND (CANCEL_YN <> 'Y' OR CANCEL_YN IS NULL)\n"
        " ORDER BY CHECKIN_DATE, SEQ_NO"));
}

void TfrmCGI010::FormShow()
{
    TfrmCZI010::FormShow();
    prcProc.setProcName(QStringLiteral("PR_CAI010_31"));
    const QString today = GetToday();
    wmeAppDateFrom->setText(today);
    // The window runs from today to 30 days on; for example, 20070101 gives 20070131.
    wmeAppDateTo->setText(AddDaysToDate(today, 30));
}

void TfrmCGI010::bbtSearchClick()
{
    // The query is closed before its parameters change, so the base search runs it with the new
    // values.
    qryQuery.close();
    // The dates bind as the mask's bare characters, in the 20070101 form the tooltip asks for.
    qryQuery.setParam(QStringLiteral("DATE_FROM"), wmeAppDateFrom->unmaskedText());
    qryQuery.setParam(QStringLiteral("DATE_TO"), wmeAppDateTo->unmaskedText());
    qryQuery.setParam(QStringLiteral("GREETING"), textOrNull(wedGuestName->text()));
    qryQuery.setParam(QStringLiteral("VIP_NAME"), textOrNull(wedVIPName->text()));
    TfrmCZI010::bbtSearchClick();
}
