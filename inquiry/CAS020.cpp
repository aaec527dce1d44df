/*
 * Lists golf reservations in a play-date period, filtered by course, charge type, reservation way,
 * member, player or applicant name, and reservation number. The protected constructor builds the
 * search panel, and it can leave out the three code combos. The public one adds the name, title
 * and grid columns. bbtSearchClick joins selectPart with golfListFrom and one line for each filled
 * field, binds a parameter for each line and hands the query to TfrmCZS010's search. printList
 * fills a TfrmCAP020 form from the same query and a caption built from the search fields.
 */
#include "inquiry/CAS020.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Jumps.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/ListPrint.h"
#include "framework/lookups/CodeLists.h"
#include "inquiry/CAP020.h"
#include "inquiry/GolfSearch.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QToolButton>

#include <memory>

namespace
{

// Eighteen columns at namespace scope; listColumns returns a copy of them.
const QList<widgets::GridColumn> CAS020Columns{
    {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO"), .width = 70},
    {.title = QStringLiteral("회원번호"), .fieldName = QStringLiteral("MEMBER_NO"), .width = 80},
    {.title = QStringLiteral("회원명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 70},
    {.title = QStringLiteral("내장객"), .fieldName = QStringLiteral("GUEST_NAME"), .width = 70},
    {.title = QStringLiteral("신청자"), .fieldName = QStringLiteral("ACCEPT_NAME"), .width = 70},
    {.title = QStringLiteral("휴대폰"), .fieldName = QStringLiteral("MOBILE_NO"), .width = 100},
    {.title = QStringLiteral("내장일자"), .fieldName = QStringLiteral("COME_DATE"), .width = 80},
    {.title = QStringLiteral("시간"), .fieldName = QStringLiteral("COME_TIME"), .width = 45},
    {.title = QStringLiteral("코스"), .fieldName = QStringLiteral("COURSE_CODE"), .width = 40},
    {.title = QStringLiteral("상태"), .fieldName = QStringLiteral("STATUS_CODE_NAME"), .width = 60},
    {.title = QStringLiteral("요금구분"), .fieldName = QStringLiteral("CHARGE_GUBUN_NAME"), .width = 70},
    {.title = QStringLiteral("할인구분"), .fieldName = QStringLiteral("RATE_GUBUN"), .width = 60},
    {.title = QStringLiteral("입장료"),
     .fieldName = QStringLiteral("USE_AMT"),
     .width = 70,
     .alignment = Qt::AlignRight | Qt::AlignVCenter,
     .displayFormat = QStringLiteral("#,##0")},
    {.title = QStringLiteral("동반자"), .fieldName = QStringLiteral("PARTNER"), .width = 120},
    {.title = QStringLiteral("호텔내역"), .fieldName = QStringLiteral("H_RSV_INFO"), .width = 140},
    {.title = QStringLiteral("예약구분"), .fieldName = QStringLiteral("RSV_WAY_NAME"), .width = 70},
    {.title = QStringLiteral("참고사항"), .fieldName = QStringLiteral("REMARKS"), .width = 200},
    {.title = QStringLiteral("입력일,입력자"), .fieldName = QStringLiteral("U_DATE"), .width = 150},
};

// This is only the select list; bbtSearchClick adds golfListFrom and the conditions. The text
// formats "YYYYMMDD" as "YYYY-MM-DD" and a COME_TIME of "0730" as "07:30".
const QString CAS020Select =
    QStringLiteral(
        "SELECT SUBSTR(c1.RSV_NO, 3, 8) AS RSV_NO, c1.MEMBER_NO, b.MEMBER_NAME, c1.GUEST_NAME, c1.ACCEPT_NAME,\n"
        "       FN_ZA010MS_04(c1.MOBILE_NO) AS MOBILE_NO,\n"
        "       SUBSTR(c1.COME_DATE, 1, 4) || '-' || SUBSTR(c1.COME_DATE, 5, 2) || '-' || SUBSTR(c1.COME_DATE, 7, 2) "
        "AS COME_DATE,\n"
        "       SUBSTR(c1.COME_TIME, 1, 2) || ':' || SUBSTR(c1.COME_TIME, 3, 2) AS COME_TIME, c1.COURSE_CODE,\n"
        "       s.DETAIL_NAME AS STATUS_CODE_NAME, g.DETAIL_NAME AS CHARGE_GUBUN_NAME, c1.RATE_GUBUN,\n       ") +
    inquiry::golfFeeColumn() + QStringLiteral(",\n       ") + inquiry::golfCompanyColumns() +
    QStringLiteral(
        ",\n"
        "       w.DETAIL_NAME AS RSV_WAY_NAME, REPLACE(c1.REMARKS, :crlf, ' ') AS REMARKS,\n"
        "       SUBSTR(c1.U_DATE, 3, 2) || '/' || SUBSTR(c1.U_DATE, 6, 2) || '/' || SUBSTR(c1.U_DATE, 9, 2) || ' '\n"
        "       || SUBSTR(c1.U_DATE, 12, 5) || ', ' || z.EMP_NAME AS U_DATE\n");

} // namespace

// Delegates with a fixed object name and title, then sets the grid columns, which the protected
// constructor leaves unset.
TfrmCAS020::TfrmCAS020(QWidget *parent)
    : TfrmCAS020(parent, QStringLiteral("frmCAS020"), QStringLiteral("골프 예약 현황"))
{
    rgrGrid->setColumns(CAS020Columns);
}

QList<widgets::GridColumn> TfrmCAS020::listColumns()
{
    return CAS020Columns;
}

QString TfrmCAS020::selectPart() const
{
    // bbtSearchClick takes its select list from this method rather than from CAS020Select
    // directly.
    return CAS020Select;
}

TfrmCAS020::TfrmCAS020(QWidget *parent, const QString &objectName, const QString &title, bool codeBoxes)
    : PrintedList(parent)
{
    using framework::make;
    setObjectName(objectName);
    setWindowTitle(title);
    buildPeriodField(panSearch);
    carryStartToEnd();
    wcbCourse = make<widgets::CodeCombo>(panSearch, "wcbCourse");
    wcbCharge = make<widgets::CodeCombo>(panSearch, "wcbCharge");
    wcbRsvWay = make<widgets::CodeCombo>(panSearch, "wcbRsvWay");
    buildMemberField(panSearch);
    wedName = make<widgets::Edit>(panSearch, "wedName");
    wedRsvNo = make<widgets::Edit>(panSearch, "wedRsvNo");
    framework::FormBuilder form(searchFields);
    addPeriodField(form, QStringLiteral("* 내장일자"));
    // codeBoxes decides whether the course, charge and reservation-way combos get a row of their
    // own.
    if (codeBoxes) {
        form.field(QStringLiteral("코스구분"), wcbCourse)
            .field(QStringLiteral("요금구분"), wcbCharge)
            .field(QStringLiteral("예약구분"), wcbRsvWay)
            .row();
    } else {
        // When not laid out, the combos are still created and filled in FormShow, only hidden.
        for (QWidget *box : {wcbCourse, wcbCharge, wcbRsvWay})
            box->hide();
    }
    form.field(QStringLiteral("회원명/No"), wedMember)
        .add(sbtMember)
        .add(wlbMember)
        .field(QStringLiteral("내장/신청자명"), wedName)
        .field(QStringLiteral("예약번호"), wedRsvNo)
        .stretch();
    connect(sbtMember, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtMemberClick(); }); });
    // The cell is found by the column named RSV_NO rather than by position, and only its first 8
    // characters are passed to OpenRsvEntry.
    connect(rgrGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // Found by name: the arrivals list has its tick first; the history adds "-" and the change number.
        framework::runAction(
            [&] { OpenRsvEntry(rgrGrid->text(index.row(), rgrGrid->columnIndex(QStringLiteral("RSV_NO"))).left(8)); });
    });
}

void TfrmCAS020::FormShow()
{
    TfrmCZS010::FormShow();
    setPeriodDays(30);
    // The inUse values differ: course and way use 1, charge uses 2.
    framework::fillCodes(wcbCourse, {.head = QStringLiteral("C0101"), .inUse = 1, .withAll = true, .showCodes = true});
    framework::fillCodes(wcbCharge, {.head = QStringLiteral("B0003"), .inUse = 2, .withAll = true});
    framework::fillCodes(wcbRsvWay, {.head = QStringLiteral("C0017"), .inUse = 1, .withAll = true});
}

void TfrmCAS020::edtExit(QWidget *control)
{
    TfrmCZS010::edtExit(control);
    // Only an 8-character entry is shortened; text of any other length stays as typed.
    if (control == wedRsvNo && wedRsvNo->text().size() == 8) wedRsvNo->setText(ShortRsvNo(wedRsvNo->text()));
    if (control == wedMember) {
        // The number is expanded first. A non-interactive lookup runs only when no name is shown
        // yet and the field is not blank.
        wedMember->setText(ExpandMemberNo(wedMember->text()));
        if (wlbMember->text().isEmpty() && !wedMember->text().trimmed().isEmpty())
            lookupMember(wedMember->text(), false);
    }
}

void TfrmCAS020::checkSearch()
{
    checkPeriod(QString::fromUtf8(startDateMessage), QString::fromUtf8(endDateMessage));
    const auto fail = [this](QWidget *control, const QString &message) {
        ShowErrorBox(message);
        ErrFocus(control);
    };
    // A typed member number with no name beside it means the lookup found nobody.
    const bool memberFound = !wlbMember->text().isEmpty();
    if (!wedMember->text().trimmed().isEmpty() && !memberFound)
        fail(wedMember, QStringLiteral("회원번호을(를) 정확히 입력하십시오."));
}

void TfrmCAS020::bbtSearchClick()
{
    checkSearch();
    const QString from = wmeFrom->unmaskedText(), to = wmeTo->unmaskedText();
    // MainMemberNo is used only while the member label shows a name; otherwise the member clause
    // is left out.
    const bool memberFound = !wlbMember->text().isEmpty();

    // Each filter is a line of its own, added only when it has a value.
    const QString course = wcbCourse->code(), charge = wcbCharge->code(), way = wcbRsvWay->code();
    const QString rsvNo = wedRsvNo->text().trimmed(), name = wedName->text().trimmed();
    const QString mainMember = memberFound ? MainMemberNo : QString();
    // Each clause below and its setParam further down test the same value, so every placeholder in
    // the text gets a binding.
    QString sql = selectPart() + inquiry::golfListFrom() +
                  QStringLiteral("\n  AND c1.COME_DATE >= :date_from AND c1.COME_DATE <= :date_to");
    // statusFilter's text is appended as it stands after IN.
    if (!statusFilter().isEmpty()) sql += QStringLiteral("\n  AND c1.STATUS_CODE IN ") + statusFilter();
    if (!course.isEmpty()) sql += QStringLiteral("\n  AND c1.COURSE_CODE = :course_code");
    if (!charge.isEmpty()) sql += QStringLiteral("\n  AND c1.CHARGE_GUBUN = :charge_gubun");
    if (!way.isEmpty()) sql += QStringLiteral("\n  AND c1.RSV_WAY = :rsv_way");
    if (!rsvNo.isEmpty()) sql += QStringLiteral("\n  AND c1.RSV_NO = :rsv_no");
    // :name appears twice but is bound once, so one pattern matches either the player or the
    // applicant.
    if (!name.isEmpty()) sql += QStringLiteral("\n  AND (c1.GUEST_NAME LIKE :name OR c1.ACCEPT_NAME LIKE :name)");
    if (!mainMember.isEmpty()) sql += QStringLiteral("\n  AND b.MAIN_MEMBER_NO = :main_member_no");
    // Extra conditions from addFilters go in before the closing line, and bindFilters binds them
    // after setSql.
    addFilters(sql);
    sql += u'\n'; // the spare line the inquiry base keeps for the title sort
    qryQuery.setSql(sql);
    bindFilters(qryQuery);
    inquiry::bindGolfList(qryQuery);
    qryQuery.setParam(QStringLiteral("date_from"), from);
    qryQuery.setParam(QStringLiteral("date_to"), to);
    if (!course.isEmpty()) qryQuery.setParam(QStringLiteral("course_code"), course);
    if (!charge.isEmpty()) qryQuery.setParam(QStringLiteral("charge_gubun"), charge);
    if (!way.isEmpty()) qryQuery.setParam(QStringLiteral("rsv_way"), way);
    // The typed short number is expanded for comparison with the stored RSV_NO, while the grid
    // shows SUBSTR(RSV_NO, 3, 8).
    if (!rsvNo.isEmpty()) qryQuery.setParam(QStringLiteral("rsv_no"), ExpandRsvNo(rsvNo));
    if (!name.isEmpty()) qryQuery.setParam(QStringLiteral("name"), LikePattern(name));
    if (!mainMember.isEmpty()) qryQuery.setParam(QStringLiteral("main_member_no"), mainMember);
    TfrmCZS010::bbtSearchClick();
}

void TfrmCAS020::sbtMemberClick()
{
    // Unlike edtExit, this lookup passes true.
    lookupMember(wedMember->text(), true);
}

QString TfrmCAS020::periodCondition() const
{
    // Uses the unmasked text, so the dates appear without the mask's separators.
    return QStringLiteral("* 내장일자 : ") + wmeFrom->unmaskedText() + QStringLiteral(" ~ ") + wmeTo->unmaskedText();
}

void TfrmCAS020::printList(bool preview)
{
    // The preview flag picks the base preview or print step, and it is passed on to runListPrint
    // as well.
    preview ? TfrmZZS010::bbtPreviewClick() : TfrmZZS010::bbtPrintClick();
    // ClosePrintForm releases the form when the function exits.
    std::unique_ptr<TfrmCAP020, ClosePrintForm> form(new TfrmCAP020(shared::EmpNo, &qryQuery.database()));
    // The caption uses each combo's current text, so hidden combos still add theirs.
    form->qrlCondition->caption = periodCondition() + QStringLiteral(", 코스구분 : ") + wcbCourse->currentText() +
                                  QStringLiteral(", 요금구분 : ") + wcbCharge->currentText() + QStringLiteral(", ") +
                                  wcbRsvWay->currentText() + QStringLiteral(", 회원명/No : ") + wedMember->text() +
                                  QStringLiteral(", ") + wlbMember->text() + QStringLiteral(", 내장/신청자명 : ") +
                                  wedName->text() + QStringLiteral(", 예약번호 : ") + wedRsvNo->text();
    // Prints from the same qryQuery the last search ran, with PdfPath and the preview flag.
    framework::listprint::runListPrint(*form, qryQuery, PdfPath, preview);
}
