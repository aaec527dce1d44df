/*
 * Lists recorded rounds from HA010MS by play date, filtered by course, member, guest name,
 * reservation number, check-out and charge kind. The one-argument constructor delegates to the
 * two-argument one, which builds the panel and picks the title from the object name. It then sets
 * the grid columns, which the two-argument constructor leaves unset. Search runs checkSearch and
 * builds the statement from CAS028Select with one optional line per filled filter. It binds the
 * same values under the same tests and runs the result through TfrmCZS010's search. Printing sends
 * the period to the CAP028 form.
 */
#include "inquiry/CAS028.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "framework/lookups/CodeLists.h"
#include "inquiry/CAP028.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QToolButton>

#include <memory>

namespace
{

// REMARKS stays hidden and is matched by a NULL REMARKS in the select, so the field exists in
// every row.
const QList<widgets::GridColumn> CAS028Columns{
    {.title = QStringLiteral("회원번호"), .fieldName = QStringLiteral("MEMBER_NO"), .width = 80},
    {.title = QStringLiteral("회원명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 70},
    {.title = QStringLiteral("내장객"), .fieldName = QStringLiteral("COME_NAME"), .width = 70},
    {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO"), .width = 70},
    {.title = QStringLiteral("내장일자"),
     .fieldName = QStringLiteral("SALE_DATE"),
     .width = 80,
     .displayFormat = QStringLiteral("9999-99-99")},
    {.title = QStringLiteral("시간"),
     .fieldName = QStringLiteral("COME_TIME"),
     .width = 45,
     .displayFormat = QStringLiteral("99:99")},
    {.title = QStringLiteral("코스"), .fieldName = QStringLiteral("COME_COURSE"), .width = 40},
    {.title = QStringLiteral("로커"), .fieldName = QStringLiteral("LOCKER"), .width = 60},
    {.title = QStringLiteral("요금구분"), .fieldName = QStringLiteral("CHARGE_GUBUN_NAME"), .width = 70},
    {.title = QStringLiteral("할인구분"), .fieldName = QStringLiteral("RATE_GUBUN"), .width = 60},
    {.title = QStringLiteral("라운드"), .fieldName = QStringLiteral("ROUND_GUBUN"), .width = 50},
    {.title = QStringLiteral("입장료"),
     .fieldName = QStringLiteral("USE_AMT"),
     .width = 80,
     .alignment = Qt::AlignRight | Qt::AlignVCenter,
     .displayFormat = QStringLiteral("#,##0")},
    {.title = QStringLiteral("C/O"), .fieldName = QStringLiteral("CHECKOUT_YN"), .width = 35},
    {.title = QStringLiteral("입력자"), .fieldName = QStringLiteral("U_DATE"), .width = 130},
    framework::hiddenColumn("참고사항", "REMARKS"),
};

// The fee of a round: the one recorded on its round record, else its price.
const QString CAS028Select = QStringLiteral(
    "SELECT h1.MEMBER_NO, b.MEMBER_NAME, h1.COME_NAME, SUBSTR(h1.RSV_NO, 3, 8) AS RSV_NO, h1.SALE_DATE,\n"
    "       h1.COME_TIME, h1.COME_COURSE, h1.LOCKER_NO || h1.LOCKER_SEQ AS LOCKER,\n"
    "       g.DETAIL_NAME AS CHARGE_GUBUN_NAME, h1.RATE_GUBUN, h1.ROUND_GUBUN,\n"
    "       FN_CAI020_04(h1.SALE_DATE, h1.LOCKER_NO, h1.LOCKER_SEQ) AS USE_AMT,\n"
    "       CASE WHEN COALESCE(h1.CHECKOUT_TIME, '') <> '' THEN 'Y' ELSE 'N' END AS CHECKOUT_YN,\n"
    "       SUBSTR(h1.U_DATE, 6, 2) || '/' || SUBSTR(h1.U_DATE, 9, 2) || ' ' || SUBSTR(h1.U_DATE, 12, 5) || ' '\n"
    "       || z.EMP_NAME AS U_DATE, CAST(NULL AS VARCHAR(1)) AS REMARKS\n"
    "FROM HA010MS h1\n"
    "LEFT JOIN BB010MS b ON b.MEMBER_NO = h1.MEMBER_NO\n"
    "JOIN ZA010MS z ON z.EMP_NO = h1.U_EMP_NO\n"
    "JOIN ZX010MS g ON g.HEAD = :ghnChargeGubun AND g.DETAIL = h1.CHARGE_GUBUN\n"
    "WHERE h1.SALE_DATE >= :date_from AND h1.SALE_DATE <= :date_to");

} // namespace

TfrmCAS028::TfrmCAS028(QWidget *parent) : TfrmCAS028(parent, QStringLiteral("frmCAS028"))
{
    rgrGrid->setColumns(CAS028Columns);
}

TfrmCAS028::TfrmCAS028(QWidget *parent, const QString &objectName) : PrintedList(parent)
{
    using framework::make;
    setObjectName(objectName);
    // Only the name "frmCAS028" gets 라운딩 결과 조회; any other name gets Tee Off 현황.
    setWindowTitle(objectName == QLatin1String("frmCAS028") ? QStringLiteral("라운딩 결과 조회")
                                                            : QStringLiteral("Tee Off 현황"));
    buildPeriodField(panSearch);
    carryStartToEnd();
    wcbCourse = make<widgets::CodeCombo>(panSearch, "wcbCourse");
    buildMemberField(panSearch);
    wedName = make<widgets::Edit>(panSearch, "wedName");
    wedName->setMaxLength(10);
    wedRsvNo = make<widgets::Edit>(panSearch, "wedRsvNo");
    // Ten characters leave room for a number typed with its two leading characters before edtExit
    // shortens it.
    wedRsvNo->setMaxLength(10);
    wcbCheckOut = make<widgets::CodeCombo>(panSearch, "wcbCheckOut");
    // The first item's empty code means no check-out filter.
    wcbCheckOut->setItems({QStringLiteral("전체"), QStringLiteral("Y"), QStringLiteral("N")},
                          {QString(), QStringLiteral("Y"), QStringLiteral("N")});
    wcbCharge = make<widgets::CodeCombo>(panSearch, "wcbCharge");
    framework::FormBuilder form(searchFields);
    addPeriodField(form, QStringLiteral("* 내장일자"))
        .field(QStringLiteral("코스구분"), wcbCourse)
        .row()
        .field(QStringLiteral("회원명/No"), wedMember)
        .add(sbtMember)
        .add(wlbMember)
        .field(QStringLiteral("내장객"), wedName)
        .field(QStringLiteral("예약번호"), wedRsvNo)
        .field(QStringLiteral("C/O"), wcbCheckOut)
        .field(QStringLiteral("요금구분"), wcbCharge)
        .stretch();
    connect(sbtMember, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtMemberClick(); }); });
}

void TfrmCAS028::FormShow()
{
    // Runs TfrmCZS010's show step directly, then sets the period and fills the boxes.
    TfrmCZS010::FormShow();
    setPeriodDays(0);
    // Course entries show their codes, unlike the charge box.
    framework::fillCodes(wcbCourse, {.head = QStringLiteral("C0101"), .inUse = 1, .withAll = true, .showCodes = true});
    wcbCheckOut->selectFirst();
    framework::fillCodes(wcbCharge, {.head = QStringLiteral("B0003"), .inUse = 2, .withAll = true});
}

void TfrmCAS028::edtExit(QWidget *control)
{
    // The base exit handling runs first here, while TfrmCAS021 runs it last.
    TfrmCZS010::edtExit(control);
    if (control == wedRsvNo && !wedRsvNo->text().trimmed().isEmpty())
        wedRsvNo->setText(ShortRsvNo(wedRsvNo->text().trimmed()));
    // A member number left without a matching label is looked up on leaving the field, so the
    // label can be filled before the search checks it.
    if (control == wedMember && wlbMember->text().isEmpty() && !wedMember->text().trimmed().isEmpty())
        lookupMember(wedMember->text(), false);
}

void TfrmCAS028::sbtMemberClick()
{
    // The button looks up whatever is typed, even when a label is already shown.
    lookupMember(wedMember->text(), true);
}

void TfrmCAS028::checkSearch()
{
    checkPeriod(QStringLiteral("시작일자을(를) 정확히 입력하십시오."),
                QStringLiteral("종료일자을(를) 정확히 입력하십시오."));
    const auto fail = [this](QWidget *control, const QString &message) {
        ShowErrorBox(message);
        ErrFocus(control);
    };
    // A typed member with no label means no match was found. That fails the search rather than
    // dropping the filter.
    if (!wedMember->text().trimmed().isEmpty() && wlbMember->text().isEmpty())
        fail(wedMember, QStringLiteral("회원번호을(를) 정확히 입력하십시오."));
    const QString rsvNo = wedRsvNo->text().trimmed();
    // The number must be digits only, so input such as "1234-5678" is reported before ExpandRsvNo
    // sees it.
    if (!rsvNo.isEmpty() && !IsAllDigits(rsvNo)) fail(wedRsvNo, QStringLiteral("예약번호을(를) 정확히 입력하십시오."));
}

void TfrmCAS028::bbtSearchClick()
{
    checkSearch();
    const QString course = wcbCourse->code(), charge = wcbCharge->code(), checkOut = wcbCheckOut->code();
    const QString rsvNo = wedRsvNo->text().trimmed(), name = wedName->text().trimmed();
    // The main-member filter applies only when the label shows a found member.
    const QString mainMember = wlbMember->text().isEmpty() ? QString() : MainMemberNo;
    QString sql = CAS028Select;
    if (!course.isEmpty()) sql += QStringLiteral("\n  AND h1.COME_COURSE = :course_code");
    if (!rsvNo.isEmpty()) sql += QStringLiteral("\n  AND h1.RSV_NO = :rsv_no");
    if (!charge.isEmpty()) sql += QStringLiteral("\n  AND h1.CHARGE_GUBUN = :charge_gubun");
    if (!name.isEmpty()) sql += QStringLiteral("\n  AND h1.COME_NAME LIKE :name");
    if (!mainMember.isEmpty()) sql += QStringLiteral("\n  AND b.MAIN_MEMBER_NO = :main_member_no");
    // The filter repeats the select's CHECKOUT_YN expression, so it agrees with the column shown.
    // An empty CHECKOUT_TIME and a NULL both count as 'N'.
    if (!checkOut.isEmpty())
        sql +=
            QStringLiteral("\n  AND CASE WHEN COALESCE(h1.CHECKOUT_TIME, '') <> '' THEN 'Y' ELSE 'N' END = :checkout");
    sql += u'\n'; // the spare line the inquiry base keeps for the title sort
    qryQuery.setSql(sql);
    // Charge names are looked up in ZX010MS under this head, the same head that fills the charge
    // box in FormShow.
    qryQuery.setParam(QStringLiteral("ghnChargeGubun"), QStringLiteral("B0003"));
    qryQuery.setParam(QStringLiteral("date_from"), wmeFrom->unmaskedText());
    qryQuery.setParam(QStringLiteral("date_to"), wmeTo->unmaskedText());
    if (!course.isEmpty()) qryQuery.setParam(QStringLiteral("course_code"), course);
    if (!rsvNo.isEmpty()) qryQuery.setParam(QStringLiteral("rsv_no"), ExpandRsvNo(rsvNo));
    if (!charge.isEmpty()) qryQuery.setParam(QStringLiteral("charge_gubun"), charge);
    if (!name.isEmpty()) qryQuery.setParam(QStringLiteral("name"), LikePattern(name));
    if (!mainMember.isEmpty()) qryQuery.setParam(QStringLiteral("main_member_no"), mainMember);
    if (!checkOut.isEmpty()) qryQuery.setParam(QStringLiteral("checkout"), checkOut);
    TfrmCZS010::bbtSearchClick();
}

void TfrmCAS028::printList(bool preview)
{
    preview ? TfrmZZS010::bbtPreviewClick() : TfrmZZS010::bbtPrintClick();
    // CAP028 is opened for the period alone; course, member and the other filters do not reach the
    // print.
    std::unique_ptr<TfrmCAP028, ClosePrintForm> form(new TfrmCAP028(shared::EmpNo, qryQuery.database()));
    form->OpenPeriod(wmeFrom->unmaskedText(), wmeTo->unmaskedText());
    form->deliver(PdfPath, preview);
}
