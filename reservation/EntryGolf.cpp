// The golf page of the reservation entry: its further controls, the check
// through PR_DC_MAIN, the golf reservation list and the golf sub-pages (its
// opening of a reservation is in EntryGolfOpen.cpp, its save in
// EntryGolfSave.cpp).
#include "reservation/EntryGolf.h"

#include "reservation/CAI010Sql.h"
#include "reservation/EntryDesk.h"
#include "reservation/EntryEventsSeam.h"
#include "reservation/EntryHotelSeam.h"
#include "reservation/EntryLayout.h"
#include "reservation/EntryLookups.h"
#include "reservation/EntryRead.h"
#include "reservation/EntrySave.h"
#include "reservation/EntryState.h"
#include "reservation/EntryTeeSheet.h"
#include "reservation/EntryWait.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Member.h"
#include "common/Messages.h"
#include "common/Progress.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Alignments.h"
#include "framework/kit/Builders.h"
#include "framework/kit/Controls.h"
#include "framework/kit/GridRows.h"
#include "framework/kit/HintBinding.h"
#include "framework/kit/InputAids.h"
#include "framework/kit/PeriodField.h"
#include "framework/lookups/CodeLists.h"
#include "platform/widgets/SelectOnEntry.h"
#include "server/GreenFee.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

using framework::FormBuilder;
using framework::make;
using framework::onSignal;
using widgets::CheckBox;
using widgets::CodeCombo;
using widgets::Edit;
using widgets::GridColumn;
using widgets::MaskEdit;

namespace reservation
{

namespace
{

using framework::align::Centre;

// The golf reservation list (qryPreRsv1G / qryPreRsv2G), in field order.
QList<GridColumn> golfListColumns()
{
    // Every visible column of the list is built this way: a UTF-8 title, since the titles are
    // Korean, and a Latin-1 field name, with alignment and display format left at the GridColumn
    // defaults.
    const auto shown = [](const char *title, const char *field, int width) {
        return GridColumn{.title = QString::fromUtf8(title), .fieldName = QString::fromLatin1(field), .width = width};
    };
    // The columns follow the select's field order. USE_CODE stays hidden; the select always fills
    // it with the constant '01'.
    QList<GridColumn> cols = {
        {.title = QStringLiteral("USE_CODE"), .fieldName = QStringLiteral("USE_CODE"), .visible = false},
        {.title = QStringLiteral("상태"),
         .fieldName = QStringLiteral("STATUS_CODE_NAME"),
         .width = 40,
         .alignment = Centre},
        shown("예약번호", "RSV_NO_VIEW", 70),
        shown("내장객명", "GUEST_NAME", 70),
        shown("내장일", "COME_DATE_VIEW", 70),
        {.title = QStringLiteral("시간"),
         .fieldName = QStringLiteral("COME_TIME_VIEW"),
         .width = 44,
         .alignment = Centre,
         .displayFormat = QStringLiteral("##:##")},
        {.title = QStringLiteral("코스"), .fieldName = QStringLiteral("COURSE_CODE"), .width = 34, .alignment = Centre},
        {.title = QStringLiteral("Vip"), .fieldName = QStringLiteral("VIP_YN"), .width = 30, .alignment = Centre},
        shown("입력일자", "U_DATE", 120),
        shown("예약방법", "RSV_WAY_NAME", 60),
    };
    // Each further field of golfListSelect becomes a hidden column titled with its own field name.
    // Row reads such as listedRsvNo and showComeWeekday then find RSV_NO and COME_DATE by name
    // without showing them. A field added to the select needs its column here, at the same place
    // in the order.
    for (const char *f : {"CHARGE_GUBUN", "RATE_GUBUN",    "GUEST_ID_NO", "GUEST_TEL_NO", "MOBILE_NO", "PERSON_CNT",
                          "ACCEPT_NAME",  "ACCEPT_TEL_NO", "RSV_GUBUN",   "RSV_WAY",      "RSV_LIMIT", "AUTO_CANCEL_YN",
                          "REMARKS",      "CHECKIN_YN",    "RSV_NO",      "COME_DATE",    "COME_TIME", "ACCEPT_NO",
                          "MEMBER_NO",    "GUEST_TYPE",    "STATUS_CODE", "USE_AMT",      "CHANGE_SEQ"})
        cols << GridColumn{.title = QString::fromLatin1(f), .fieldName = QString::fromLatin1(f), .visible = false};
    return cols;
}

// Only the SELECT and its joins are returned, with no WHERE or ORDER BY. LoadGolfRsvList appends
// the member or guest conditions and the ordering, and ReloadGolfRsvRow appends a single RSV_NO
// condition, so any text added here must still accept those tails.
QString golfListSelect()
{
    // An eight-character COME_DATE laid out as YYYYMMDD becomes "MM/DD" in COME_DATE_VIEW.
    // RSV_NO_VIEW is the eight characters from position 3 of RSV_NO. U_DATE joins characters 6-7,
    // 9-10 and 12-16 of the stored U_DATE with the entering employee's name, or '' when there is
    // none. Every join is a LEFT JOIN, so a reservation with no calendar day, tee slot, code name
    // or employee still lists, with those fields NULL.
    return QStringLiteral(
        "SELECT '01' AS USE_CODE, Z1.DETAIL_NAME AS STATUS_CODE_NAME, SUBSTR(C.RSV_NO, 3, 8) AS RSV_NO_VIEW,\n"
        "       C.GUEST_NAME, SUBSTR(C.COME_DATE, 5, 2) || '/' || SUBSTR(C.COME_DATE, 7, 2) AS COME_DATE_VIEW,\n"
        "       C.COME_TIME AS COME_TIME_VIEW, C.COURSE_CODE, C.VIP_YN,\n"
        "       SUBSTR(C.U_DATE, 6, 2) || '/' || SUBSTR(C.U_DATE, 9, 2) || ',' || SUBSTR(C.U_DATE, 12, 5) || ',' ||\n"
        "       COALESCE(E.EMP_NAME, '') AS U_DATE,\n"
        "       Z2.DETAIL_NAME AS RSV_WAY_NAME, C.CHARGE_GUBUN, C.RATE_GUBUN,\n"
        "       FN_ZA010MS_04(C.GUEST_ID_NO) AS GUEST_ID_NO, FN_ZA010MS_04(C.GUEST_TEL_NO) AS GUEST_TEL_NO,\n"
        "       FN_ZA010MS_04(C.MOBILE_NO) AS MOBILE_NO, C.PERSON_CNT, C.ACCEPT_NAME,\n"
        "       FN_ZA010MS_04(C.ACCEPT_TEL_NO) AS ACCEPT_TEL_NO, C.RSV_GUBUN,\n"
        "       C.RSV_WAY, C.RSV_LIMIT, C.AUTO_CANCEL_YN, C.REMARKS, C.CHECKIN_YN, C.RSV_NO, C.COME_DATE,\n"
        "       C.COME_TIME, C.ACCEPT_NO, C.MEMBER_NO, C.GUEST_TYPE, C.STATUS_CODE,\n"
        "       FN_CAI020_01(NULL, C.CHARGE_GUBUN, C.RATE_GUBUN, D.BUSI_CODE, NULL, S.BU_CODE) AS USE_AMT, "
        "C.CHANGE_SEQ\n"
        "  FROM CA020MS C\n"
        "  LEFT JOIN CX030MS D ON D.USE_DATE = C.COME_DATE\n"
        "  LEFT JOIN CX032MS S ON S.USE_DATE = C.COME_DATE AND S.COURSE_CODE = C.COURSE_CODE "
        "AND S.TEE_TIME = C.COME_TIME\n"
        "  LEFT JOIN ZX010MS Z1 ON Z1.HEAD = 'C0103' AND Z1.DETAIL = C.STATUS_CODE\n"
        "  LEFT JOIN ZX010MS Z2 ON Z2.HEAD = 'C0017' AND Z2.DETAIL = C.RSV_WAY\n"
        "  LEFT JOIN ZA010MS E ON E.EMP_NO = C.U_EMP_NO\n");
}

// The member family's golf plays and their cancelled or missed bookings
// (qryUseG), in field order.
QList<GridColumn> golfUsageColumns()
{
    // Same as the list's helper, except that the alignment can be given; it defaults to left and
    // vertically centred.
    const auto shown = [](const char *title, const char *field, int width,
                          Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
        return GridColumn{.title = QString::fromUtf8(title),
                          .fieldName = QString::fromLatin1(field),
                          .width = width,
                          .alignment = align};
    };
    // The amount is the only right-aligned column, and the only column with a display format.
    GridColumn amount = shown("객실요금", "AMT", 70, Qt::AlignRight | Qt::AlignVCenter);
    amount.displayFormat = QStringLiteral("0,");
    return {shown("사용일코드", "USE_CODE", 40, Centre),
            shown("상태", "STATUS_NAME", 40, Centre),
            shown("내장일자", "COME_DATE_VIEW", 70, Centre),
            shown("시간", "COME_TIME_VIEW", 44, Centre),
            shown("코스", "COURSE_CODE", 34, Centre),
            shown("예약번호", "RSV_NO_VIEW", 70),
            shown("투숙객명", "GUEST_NAME", 70),
            shown("요금", "CHARGE_GUBUN", 40, Centre),
            shown("할인", "RATE_GUBUN", 40, Centre),
            amount,
            shown("락카", "LOCKER", 60),
            shown("회원번호", "MEMBER_NO", 90),
            shown("회원명", "MEMBER_NAME", 70)};
}

// Two sources are combined, both limited to members whose MAIN_MEMBER_NO is :MAIN and to days from
// :BGN to :END inclusive. The first is plays in HA010MS: C/I while CHECKOUT_TIME is empty, C/O
// once it is set. The second is CA020MS reservations in status RC, NS or PC; RC and NS get a
// status name and PC gets ''. The condition MEMBER_NO > ' ' drops rows whose member number is
// blank.
const QString GolfUsageSql = QStringLiteral(
    "SELECT D.USE_CODE, X.STATUS_NAME,\n"
    "       SUBSTR(X.COME_DATE, 3, 2) || '/' || SUBSTR(X.COME_DATE, 5, 2) || '/' || SUBSTR(X.COME_DATE, 7, 2) "
    "AS COME_DATE_VIEW,\n"
    "       SUBSTR(X.COME_TIME, 1, 2) || ':' || SUBSTR(X.COME_TIME, 3, 2) AS COME_TIME_VIEW, X.COURSE_CODE,\n"
    "       SUBSTR(X.RSV_NO, 3, 8) AS RSV_NO_VIEW, X.GUEST_NAME, X.CHARGE_GUBUN, X.RATE_GUBUN, 0 AS AMT, X.LOCKER,\n"
    "       X.MEMBER_NO, X.MEMBER_NAME\n"
    "  FROM (SELECT CASE WHEN COALESCE(H.CHECKOUT_TIME, '') = '' THEN 'C/I' ELSE 'C/O' END AS STATUS_NAME,\n"
    "               H.SALE_DATE AS COME_DATE, H.COME_TIME, H.COME_COURSE AS COURSE_CODE, H.RSV_NO,\n"
    "               H.COME_NAME AS GUEST_NAME, H.CHARGE_GUBUN, H.RATE_GUBUN, H.LOCKER_NO || H.LOCKER_SEQ AS LOCKER,\n"
    "               H.MEMBER_NO, B.MEMBER_NAME\n"
    "          FROM HA010MS H JOIN BB010MS B ON B.MEMBER_NO = H.MEMBER_NO\n"
    "         WHERE B.MEMBER_NO > ' ' AND B.MAIN_MEMBER_NO = :MAIN AND H.SALE_DATE BETWEEN :BGN AND :END\n"
    "        UNION ALL\n"
    "        SELECT CASE C.STATUS_CODE WHEN 'RC' THEN '취소' WHEN 'NS' THEN 'N/S' ELSE '' END,\n"
    "               C.COME_DATE, C.COME_TIME, C.COURSE_CODE, C.RSV_NO, C.GUEST_NAME, C.CHARGE_GUBUN, C.RATE_GUBUN,\n"
    "               '', C.MEMBER_NO, B.MEMBER_NAME\n"
    "          FROM CA020MS C JOIN BB010MS B ON B.MEMBER_NO = C.MEMBER_NO\n"
    "         WHERE B.MEMBER_NO > ' ' AND B.MAIN_MEMBER_NO = :MAIN AND C.COME_DATE BETWEEN :BGN AND :END\n"
    "           AND C.STATUS_CODE IN ('RC', 'NS', 'PC')) X\n"
    // A day missing from the calendar still lists its play.
    "  LEFT JOIN CX030MS D ON D.USE_DATE = X.COME_DATE\n"
    " ORDER BY X.COME_DATE, X.COME_TIME, X.RSV_NO");

} // namespace

// The object is parented to the desk's screen, so Qt deletes it with the screen. qryQuery runs on
// the desk's database, and later queries here take their database from qryQuery.
GolfBooking::GolfBooking(EntryDesk &desk, EntryState &entryState, HotelSeam &hotel, EventsSeam &events,
                         TeeSheet &teeSheet)
    : QObject(&desk.screen()), m_desk(desk), state(entryState), m_hotel(hotel), m_events(events), m_teeSheet(teeSheet),
      qryQuery(desk.database())
{
    desk.keepQuery(qryQuery);
    setObjectName(QStringLiteral("golf"));
}

// Gives an empty string when the list has no rows; otherwise the current row's hidden RSV_NO,
// trimmed.
QString GolfBooking::listedRsvNo() const
{
    return rgrPreRsvG->rowCount() == 0 ? QString()
                                       : rgrPreRsvG->text(rgrPreRsvG->currentRow(), QStringLiteral("RSV_NO")).trimmed();
}

// Undoes the panel switch of a successful bbtCheckGClick. Only the conditions panel (date, time,
// course, count, kinds, password) stays enabled; guest, applicant and reservation-way panels are
// disabled until the next check passes.
void GolfBooking::openConditions()
{
    m_desk.EnablePanel(panComeDate, true, false);
    for (QWidget *w : {panGuestG, panAcceptG, panRsvWayG})
        m_desk.EnablePanel(w, false, false);
    // A search starts a new booking: the applicant is no canceller any more.
    wlbAcceptNameG->setText(QStringLiteral("* 신청자"));
}

void GolfBooking::showPassword(bool show)
{
    // The field and its caption are shown or hidden together. The caption is the one buildGolfPage
    // kept in lblPasswordNoG.
    wedPasswordNoG->setVisible(show);
    lblPasswordNoG->setVisible(show);
}

void GolfBooking::resetPage()
{
    pgcGolf->setCurrentIndex(0);
}

void GolfBooking::clearMarks()
{
    // The booking's four check boxes are cleared here; the other marks are left to m_options.
    for (widgets::CheckBox *box : {ckbRaoYn1, ckbVipYnG, ckbAutoCanCelYnG, chk_FoodChk})
        box->setChecked(false);
    m_options->forgetMarks(true);
}

void GolfBooking::reduceEntry()
{
    // The dropped controls include the golf save button and the reservation-way panel. The guest's
    // telephone becomes required, and tab moves from mobile to guest telephone.
    dropControls({ckbRaoYn1, chk_FoodChk, bbtSaveG, panRsvWayG});
    markTelephoneRequired(panGuestG);
    QWidget::setTabOrder(wmeMobileNoG, wmeGuestTelNoG);
}

// Returns true when this page handled the control that lost focus, so the caller can skip its own
// handling. The mobile number is reformatted in place; the guest telephone is passed to
// telephoneLeft together with the applicant's telephone field.
bool GolfBooking::reducedFieldLeft(QWidget *control)
{
    if (control == wmeMobileNoG)
        wmeMobileNoG->setText(FormatMobileNo(wmeMobileNoG->text()));
    else if (control == wmeGuestTelNoG)
        telephoneLeft(wmeGuestTelNoG, wedAcceptTelNoG);
    else
        return false;
    return true;
}

void GolfBooking::showUsagePage()
{
    pgcGolf->setCurrentWidget(tstUseG);
}

bool GolfBooking::selectListRow(const QString &rsvNo)
{
    return selectRsvRow(rgrPreRsvG, rsvNo);
}

bool GolfBooking::appliesToHotel() const
{
    return ckbApplyG->isChecked();
}

// Reads the player and applicant through the same GuestFields that takeFromHotel fills.
HotelGuest GolfBooking::guest() const
{
    return guestFields().read();
}

GuestFields GolfBooking::guestFields() const
{
    // Built in brace order, so these six edits must stay in the order of GuestFields' members.
    return {wedGuestNameG, wedGuestIdNoG, wmeMobileNoG, wmeGuestTelNoG, wedAcceptNameG, wedAcceptTelNoG};
}

// The hotel's check-in day always replaces the play date, while the guest fields go through
// fillEmpty.
void GolfBooking::takeFromHotel(const QString &checkIn, const HotelGuest &from)
{
    wmeComeDate->setText(checkIn);
    guestFields().fillEmpty(from);
}

// Each default is written only into an empty field, so anything already typed or opened stays:
// today's date, a fixed start time and one player.
void GolfBooking::presetEmpty(const QString &today)
{
    if (wmeComeDate->isEmpty()) wmeComeDate->setText(today);
    if (wmeComeTime->isEmpty()) wmeComeTime->setText(QStringLiteral("0630"));
    if (wedPersonCnt->text().isEmpty()) wedPersonCnt->setText(QStringLiteral("1"));
}

void GolfBooking::fillCodeLists()
{
    // Each list takes codes from its head with inUse set; only the course combo also shows the
    // codes. C0017 is also the head golfListSelect uses to name RSV_WAY.
    framework::fillCodes(wcbRsvWayG, {.head = QStringLiteral("C0017"), .inUse = 1});
    framework::fillCodes(wcbRsvGubunG, {.head = QStringLiteral("C0006"), .inUse = 1});
    framework::fillCodes(wcbCourseCode, {.head = QStringLiteral("C0101"), .inUse = 1, .showCodes = true});
}

void GolfBooking::pressSave()
{
    // Both save buttons are handed to pressFirst: the booking page's and the waiting page's.
    EntryDesk::pressFirst({bbtSaveG, bbtSaveGW});
}

void GolfBooking::pressCheck()
{
    EntryDesk::pressFirst({bbtCheckG});
}

// Hands the golf event page and its grid to the events seam, which fills them.
void GolfBooking::eventPlaces(EventLists &lists) const
{
    lists.golfEvents = tstEventG;
    lists.rgrEventG = rgrEventG;
}

void GolfBooking::setListColumns(const QList<widgets::GridColumn> &list, const QList<widgets::GridColumn> &events)
{
    rgrPreRsvG->setColumns(list);
    rgrEventG->setColumns(events);
    // Clickable titles let the list be sorted; clearSortMarks removes the marks again.
    rgrPreRsvG->setTitlesClickable(true);
}

void GolfBooking::clearSortMarks()
{
    rgrPreRsvG->clearSortMarks(-1);
}

void GolfBooking::wireButtons()
{
    // These four buttons share buttonClicked. Each tee-sheet arrow runs its step only after the
    // same canPress test, and stops through framework::Abort otherwise.
    for (QPushButton *b : {bbtChargeGubun, bbtRateGubun, bbtUseG, bbtEventG})
        m_desk.onPress(b, [this, b] { buttonClicked(b); });
    m_teeSheet.wireArrows([this](QAbstractButton *b, std::function<void()> step) {
        m_desk.onPress(b, [b, step = std::move(step)] {
            if (!framework::canPress(b)) framework::Abort();
            step();
        });
    });
}

void GolfBooking::buttonClicked(QWidget *sender)
{
    // A button that cannot be pressed stops everything before any work. A sender that is not a
    // button passes this test.
    if (auto *b = qobject_cast<QAbstractButton *>(sender); b && !framework::canPress(b)) framework::Abort();
    if (sender == bbtEventG)
        m_events.reloadEventList();
    else
        bbtClick(sender);
}

// Must run before buildGolfBooking and buildGolfLists, because both use the panels, grids and
// pages created here. The left column stacks the four panels over the list, and the sub-page tabs
// sit on the right at a 5:6 stretch.
void GolfBooking::buildGolfPage()
{
    m_desk.tstGolf = page(m_desk.pgcMain, "tstGolf", QStringLiteral(" &Golf"));
    auto *split = new QHBoxLayout(m_desk.tstGolf);
    auto *left = new QVBoxLayout;

    panComeDate = panel(m_desk.tstGolf, "panComeDate");
    wmeComeDate = make<MaskEdit>(panComeDate, "wmeComeDate", "Come_Date");
    wlbComeDate = valueLabel(panComeDate, "wlbComeDate", 50);
    // Built directly with its "99:99" mask instead of through make, so its object name and hint
    // are set by hand on the next two lines.
    wmeComeTime = new MaskEdit(QStringLiteral("99:99"), panComeDate);
    wmeComeTime->setObjectName(QStringLiteral("wmeComeTime"));
    wmeComeTime->setHint(QStringLiteral("Come_Time"));
    wcbCourseCode = make<CodeCombo>(panComeDate, "wcbCourseCode", "Course_Code");
    wedPersonCnt = sized(make<Edit>(panComeDate, "wedPersonCnt", "Person_Cnt"), 2);
    // Only digits can be typed. bbtCheckGClick still checks the value, and buildGolfBooking later
    // cuts the length to one character.
    framework::aids::digitsOnly(wedPersonCnt);
    wedChargeGubun = sized(make<Edit>(panComeDate, "wedChargeGubun", "Charge_Gubun"), 2);
    bbtChargeGubun = lookupButton(panComeDate, "bbtChargeGubun");
    wlbChargeGubun = valueLabel(panComeDate, "wlbChargeGubun", 80);
    wedRateGubun = sized(make<Edit>(panComeDate, "wedRateGubun", "Rate_Gubun"), 2);
    bbtRateGubun = lookupButton(panComeDate, "bbtRateGubun");
    wlbRateGubun = valueLabel(panComeDate, "wlbRateGubun", 80);
    wedPasswordNoG = sized(make<Edit>(panComeDate, "wedPasswordNoG"), 4);
    wedPasswordNoG->setEchoMode(QLineEdit::Password);
    bbtCheckG = button(panComeDate, "bbtCheckG", QStringLiteral("확인(F4)"));
    FormBuilder cd(panComeDate);
    cd.field(QStringLiteral("내장일"), wmeComeDate)
        .add(wlbComeDate)
        .field(QStringLiteral("시간"), wmeComeTime)
        .field(QStringLiteral("코스"), wcbCourseCode)
        .field(QStringLiteral("인원"), wedPersonCnt)
        .row()
        .field(QStringLiteral("요금구분"), wedChargeGubun)
        .add(bbtChargeGubun)
        .add(wlbChargeGubun)
        .field(QStringLiteral("요율구분"), wedRateGubun)
        .add(bbtRateGubun)
        .add(wlbRateGubun)
        .row()
        .field(QStringLiteral("비밀번호"), wedPasswordNoG);
    // Read right after the password field is added, so the caption kept is that field's.
    // showPassword hides it together with the field.
    lblPasswordNoG = cd.lastCaption();
    lblPasswordNoG->setObjectName(QStringLiteral("lblPasswordNoG"));
    cd.add(bbtCheckG);
    left->addWidget(panComeDate);

    panGuestG = panel(m_desk.tstGolf, "panGuestG");
    wedGuestNameG = sized(make<Edit>(panGuestG, "wedGuestNameG", "Guest_Name"), 50);
    wedGuestIdNoG = sized(make<Edit>(panGuestG, "wedGuestIdNoG", "Guest_Id_No"), 14);
    wmeMobileNoG = sized(make<Edit>(panGuestG, "wmeMobileNoG", "Mobile_No"), 20);
    wmeGuestTelNoG = sized(make<Edit>(panGuestG, "wmeGuestTelNoG", "Guest_Tel_No"), 20);
    ckbRaoYn1 = make<CheckBox>(panGuestG, "ckbRaoYn1");
    ckbRaoYn1->setText(QStringLiteral("라온채"));
    FormBuilder(panGuestG)
        .field(QStringLiteral("* 내장객명"), wedGuestNameG)
        .field(QStringLiteral("주민번호"), wedGuestIdNoG)
        .row()
        .field(QStringLiteral("* 휴 대 폰"), wmeMobileNoG)
        .field(QStringLiteral("연 락 처"), wmeGuestTelNoG)
        .add(ckbRaoYn1);
    left->addWidget(panGuestG);

    panAcceptG = panel(m_desk.tstGolf, "panAcceptG");
    wedAcceptNameG = sized(make<Edit>(panAcceptG, "wedAcceptNameG", "Accept_Name"), 50);
    wedAcceptTelNoG = sized(make<Edit>(panAcceptG, "wedAcceptTelNoG", "Accept_Tel_No"), 20);
    // Both fill themselves (from the player, a member picked, a list row).
    widgets::selectWholeOnEntry(wedAcceptNameG);
    widgets::selectWholeOnEntry(wedAcceptTelNoG);
    memRemarksG = make<widgets::Memo>(panAcceptG, "memRemarksG", "Remarks");
    memRemarksG->setMaximumHeight(44);
    ckbApplyG = make<CheckBox>(panAcceptG, "ckbApplyG");
    ckbApplyG->setText(QStringLiteral("호텔적용"));
    bbtSaveG = button(panAcceptG, "bbtSaveG", QStringLiteral("저장(F2)"));
    FormBuilder(panAcceptG)
        .field(QStringLiteral("* 신청자명"), wedAcceptNameG)
        .field(QStringLiteral("* 연 락 처"), wedAcceptTelNoG)
        .row()
        .field(QStringLiteral("예약참고"), memRemarksG, 3)
        .row()
        .add(ckbApplyG)
        .add(bbtSaveG);
    left->addWidget(panAcceptG);

    panRsvWayG = panel(m_desk.tstGolf, "panRsvWayG");
    wcbRsvWayG = make<CodeCombo>(panRsvWayG, "wcbRsvWayG", "Rsv_Way");
    wcbRsvGubunG = make<CodeCombo>(panRsvWayG, "wcbRsvGubunG", "Rsv_Gubun");
    FormBuilder(panRsvWayG)
        .field(QStringLiteral("예약방법"), wcbRsvWayG)
        .field(QStringLiteral("예약구분"), wcbRsvGubunG);
    left->addWidget(panRsvWayG);
    rgrPreRsvG = grid(m_desk.tstGolf, "rgrPreRsvG");
    // The list keeps room for three rows.
    framework::keepRows(rgrPreRsvG, 3);
    left->addWidget(rgrPreRsvG, 1);
    split->addLayout(left, 5);

    pgcGolf = tabs(m_desk.tstGolf, "pgcGolf");
    // The tee sheet builds its page into pgcGolf before the Use page is added.
    m_teeSheet.buildPage(pgcGolf);
    tstUseG = page(pgcGolf, "tstUseG", QStringLiteral("&Use"));
    bbtUseG = button(tstUseG, "bbtUseG", QStringLiteral("조회"));
    rgrUseG = grid(tstUseG, "rgrUseG");
    auto *useG = new QVBoxLayout(tstUseG);
    useG->addWidget(bbtUseG, 0, Qt::AlignLeft);
    useG->addWidget(rgrUseG, 1);
    // Builds the event and waiting sub-pages. Their controls (tstEventG, rgrEventG, tstWaitG and
    // the GW edits) are used below and in buildGolfBooking.
    buildListPages(pgcGolf,
                   {"tstEventG", "bbtEventG", "rgrEventG", "tstWaitG", "GW", QStringLiteral("내장객명"), "bbtSaveGW"},
                   {tstEventG, bbtEventG, rgrEventG, tstWaitG, wedGuestNameGW, wmeMobileNoGW, wmeGuestTelNoGW,
                    wedAcceptNameGW, wmeAcceptTelNoGW, bbtSaveGW});
    split->addWidget(pgcGolf, 6);
}

// Adds controls to panels that buildGolfPage has already laid out, so it must run after that
// method.
void GolfBooking::buildGolfBooking()
{
    ckbVipYnG = control<widgets::CheckBox>("ckbVipYnG", "Vip_Yn");
    ckbVipYnG->setText(QStringLiteral("Vip 여부"));
    appendRow(panGuestG, {ckbVipYnG});
    ckbAutoCanCelYnG = control<widgets::CheckBox>("ckbAutoCanCelYnG", "Auto_CanCel_Yn");
    ckbAutoCanCelYnG->setText(QStringLiteral("자동취소"));
    chk_FoodChk = control<widgets::CheckBox>("chk_FoodChk");
    chk_FoodChk->setText(QStringLiteral("PKG식음이용"));
    appendRow(panAcceptG, {ckbAutoCanCelYnG, chk_FoodChk});
    wnlUseAmtG = control<widgets::NumberLabel>("wnlUseAmtG", "use_amt");
    wnlUseAmtG->setMinimumWidth(80);
    wlbRsvAmtG = control<widgets::Label>("wlbRsvAmtG");
    wlbRsvAmtG->setMinimumWidth(80);
    appendRow(panRsvWayG, {caption("입장료"), wnlUseAmtG, caption("예약금"), wlbRsvAmtG});
    // One character at most, so together with bbtCheckGClick's limits the count can only be 1 to
    // 4.
    wedPersonCnt->setMaxLength(1);

    // The waiting fields are read by name, never bound by hint: the golf
    // save binds the page's hints and must not take the waiting guest.
    for (widgets::Edit *w : {wedGuestNameGW, wmeMobileNoGW, wmeGuestTelNoGW, wedAcceptNameGW, wmeAcceptTelNoGW})
        w->setHint(QString());
}

// The period bar is placed only when tstUseG's layout is a QBoxLayout. Otherwise the date fields
// are created but never placed.
void GolfBooking::buildGolfLists()
{
    wmeGuestIdNoGW = control<widgets::Edit>("wmeGuestIdNoGW");
    wmeGuestIdNoGW->setMaxLength(14);
    memRemarksGW = control<widgets::Memo>("memRemarksGW");
    memRemarksGW->setMaximumHeight(44);
    appendRow(tstWaitG, {caption("주민번호"), wmeGuestIdNoGW, caption("참고사항"), memRemarksGW});
    // A sub-page that is not usable yet is selectable but disabled.
    pgcGolf->setTabEnabled(pgcGolf->indexOf(tstWaitG), true);
    tstWaitG->setEnabled(false);

    // The usage period above the golf usage list, with 조회 beside it.
    wmeUseBgnDateG = framework::make<widgets::MaskEdit>(tstUseG, "wmeUseBgnDateG");
    wlbUseBgnDateG = framework::make<widgets::Label>(tstUseG, "wlbUseBgnDateG");
    wmeUseEndDateG = framework::make<widgets::MaskEdit>(tstUseG, "wmeUseEndDateG");
    wlbUseEndDateG = framework::make<widgets::Label>(tstUseG, "wlbUseEndDateG");
    for (widgets::Label *l : {wlbUseBgnDateG, wlbUseEndDateG}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(50);
    }
    if (auto *box = qobject_cast<QBoxLayout *>(tstUseG->layout())) {
        // The 조회 button is taken out of the page layout, goes into the bar next to the period, and
        // the bar is inserted at index 0 above the grid.
        box->removeWidget(bbtUseG);
        auto *bar = new QWidget(tstUseG);
        framework::FormBuilder(bar)
            .field(QStringLiteral("기간"), wmeUseBgnDateG)
            .add(wlbUseBgnDateG)
            .field(QStringLiteral("~"), wmeUseEndDateG)
            .add(wlbUseEndDateG)
            .add(bbtUseG)
            .stretch();
        box->insertWidget(0, bar);
    }
    rgrUseG->setColumns(golfUsageColumns());

    rgrPreRsvG->setColumns(golfListColumns());
    rgrPreRsvG->setTitlesClickable(true);
    // The applicant's caption turns into the canceller's while a cancel is entered.
    for (auto *label : panAcceptG->findChildren<QLabel *>())
        if (label->buddy() == wedAcceptNameG) {
            wlbAcceptNameG = label;
            wlbAcceptNameG->setObjectName(QStringLiteral("wlbAcceptNameG"));
        }

    m_desk.onPress(bbtCheckG, [this] { bbtCheckGClick(); });
    m_desk.onPress(bbtSaveG, [this] { bbtSaveGClick(); });
    m_desk.onPress(bbtSaveGW, [this] { bbtSaveGWClick(); });
    onSignal(pgcGolf, &QTabWidget::currentChanged, this, [this] { pgcGolfChange(); });
    m_teeSheet.buildTeeSheet();
    // A slot picked on the tee sheet opens that slot's booking through OpenTeeSlot.
    m_teeSheet.slotPicked = [this](const TeeSlot *slot) { OpenTeeSlot(slot); };
}

// Does nothing unless the golf page is active. The Use and event pages load only while their grid
// is empty, so coming back to a tab keeps its earlier result; 조회 and the event button reload on
// request.
void GolfBooking::pgcGolfChange()
{
    if (!m_desk.golfActive()) return;
    QWidget *page = pgcGolf->currentWidget();
    if (page == tstUseG) {
        if (rgrUseG->rowCount() == 0) {
            // An empty period defaults to the current year, from 0301 to 1210 of that year.
            // LoadGolfUsage then uses it.
            if (wmeUseBgnDateG->isEmpty()) {
                const QString year = GetToday().left(4);
                wmeUseBgnDateG->setText(year + QStringLiteral("0301"));
                wmeUseEndDateG->setText(year + QStringLiteral("1210"));
            }
            // Without a member LoadGolfUsage returns at once, so the grid stays empty and the next
            // visit to the tab tries again.
            LoadGolfUsage();
        }
        rgrUseG->setFocus();
    } else if (page == tstEventG) {
        if (rgrEventG->rowCount() == 0) {
            m_events.openGolfEvents();
        }
        rgrEventG->setFocus();
    } else if (page == tstWaitG) {
        // Only the conditions panel and the waiting page stay enabled. Every visit clears the six
        // waiting edits, but the remarks memo keeps its text.
        m_desk.EnablePanel(panComeDate, true, false);
        m_desk.EnablePanel(panGuestG, false, false);
        m_desk.EnablePanel(panAcceptG, false, false);
        m_desk.EnablePanel(tstWaitG, true, false);
        for (widgets::Edit *e :
             {wedGuestNameGW, wmeGuestIdNoGW, wmeMobileNoGW, wmeGuestTelNoGW, wedAcceptNameGW, wmeAcceptTelNoGW})
            e->clear();
        if (wedGuestNameGW->isEnabled()) wedGuestNameGW->setFocus();
    }
}

// The checks run in this order, and the first one that fails names its field: date, not before
// today, time, player count, both kinds, password. The day is compared with GetToday as a string,
// which puts days in order only while both use the same eight-digit layout.
void GolfBooking::bbtCheckGClick()
{
    if (!framework::canPress(bbtCheckG)) framework::Abort();
    const QString comeDate = wmeComeDate->unmaskedText();
    if (!IsValidDate8(comeDate)) m_desk.Refuse(wmeComeDate, QStringLiteral("내장일자을(를) 정확히 입력하십시오."));
    if (comeDate < GetToday()) m_desk.Refuse(wmeComeDate, QStringLiteral("이전 일자는 입력할 수 없습니다."));
    if (!IsValidHHMM(wmeComeTime->unmaskedText()))
        m_desk.Refuse(wmeComeTime, QStringLiteral("내장시간을(를) 정확히 입력하십시오."));
    // A booking without a player books nothing: 0 is refused with the other
    // counts that do not read.
    const QString persons = wedPersonCnt->text();
    // For example, "0" fails the first test and "5" fails the second; "1" to "4" pass both.
    if (!IsAllDigits(persons) || SafeStrToInt64(persons) < 1)
        m_desk.Refuse(wedPersonCnt, QStringLiteral("인원을(를) 정확히 입력하십시오."));
    if (SafeStrToInt64(persons) > 4) m_desk.Refuse(wedPersonCnt, QStringLiteral("최대인원은 4명입니다."));
    // The kinds are judged by their name labels, not their codes. A typed code whose name was
    // never looked up, or was cleared by fieldChanged, is refused.
    if (wlbChargeGubun->text().trimmed().isEmpty())
        m_desk.Refuse(wedChargeGubun, QStringLiteral("요금구분을(를) 정확히 입력하십시오."));
    if (wlbRateGubun->text().trimmed().isEmpty())
        m_desk.Refuse(wedRateGubun, QStringLiteral("할인구분을(를) 정확히 입력하십시오."));
    if (!m_hotel.passwordMatches(wedPasswordNoG->text()))
        m_desk.Refuse(wedPasswordNoG, QStringLiteral("비밀번호을(를) 정확히 입력하십시오."));

    // ProgressScope opens the progress box. Each exit below closes it with
    // ShowProgressBox(QString(), false) before an error box appears, and the success path closes
    // it before focus moves.
    ProgressScope progress(QStringLiteral("예약 기본 사항을 확인 중입니다..."));
    // The WooDae record is cleared and then filled with this booking's values. AcceptNo is the
    // golf reservation number when there is one, otherwise the member number.
    state.WooDae->Clear();
    state.WooDae->UpjangCode = QStringLiteral("2001");
    state.WooDae->UpjangSeq = QStringLiteral("99");
    state.WooDae->AcceptNo = FirstNonEmpty(state.GolfRsvNo, state.Member->MemberNo);
    state.WooDae->GubunCode1 = wcbCourseCode->code();
    state.WooDae->GubunCode4 = comeDate;
    state.WooDae->GubunCode5 = wmeComeTime->unmaskedText();
    state.WooDae->GubunCode6 = wedChargeGubun->text();
    state.WooDae->GubunCode7 = wedRateGubun->text();
    state.WooDae->GubunCode8 = state.Member->GuestType;
    state.WooDae->TempIn1 = shared::EmpNo;
    // CallDiscountProc passes the filled WooDae record, whose MsgCode, Msg and RsvYN are read
    // next.
    CallDiscountProc(*state.WooDae);
    const QString code = state.WooDae->MsgCode;
    // Any of these three codes stops with focus on the cancel button. An RsvYN other than "Y"
    // stops with focus on the date. Every other code except "0000" only shows its message, and the
    // check goes on.
    if (code == QLatin1String("2005") || code == QLatin1String("2006") || code == QLatin1String("2004")) {
        ShowProgressBox(QString(), false);
        ShowErrorBox(state.WooDae->Msg);
        m_desk.bbtCancel->setFocus();
        framework::Abort();
    }
    if (state.WooDae->RsvYN != QLatin1String("Y")) {
        ShowProgressBox(QString(), false);
        wmeComeDate->setFocus();
        ShowErrorBox(state.WooDae->Msg);
        framework::Abort();
    }
    if (code != QLatin1String("0000")) ShowInfoBox(state.WooDae->Msg);

    // The record's numbers are another person's for a player named otherwise:
    // that player's empty numbers stay empty, for the save to ask for.
    if (BookingSave::isRememberedGuest(*state.Member, wedGuestNameG->text())) {
        wedGuestIdNoG->setText(FirstNonEmpty(wedGuestIdNoG->text(), state.Member->GuestIdNo));
        wmeMobileNoG->setText(FirstNonEmpty(wmeMobileNoG->text(), state.Member->MobileNo));
        wmeGuestTelNoG->setText(FirstNonEmpty(wmeGuestTelNoG->text(), state.Member->GuestTelNo));
    }
    // An empty player name takes the member's name.
    wedGuestNameG->setText(FirstNonEmpty(wedGuestNameG->text(), state.Member->MemberName));
    // Member code 41 presets the reservation kind to 03.
    if (state.Member->MemberCode == QLatin1String("41")) wcbRsvGubunG->setCode(QStringLiteral("03"));
    // The fee the save will store for this time and these kinds.
    wnlUseAmtG->setValue(server::greenFee(qryQuery.database(), comeDate, wcbCourseCode->code(),
                                          wmeComeTime->unmaskedText(), wedChargeGubun->text(), wedRateGubun->text()));
    // From here the checked date, time and course are locked until openConditions unlocks them,
    // and the guest, applicant and reservation-way panels are open.
    m_desk.EnablePanel(panComeDate, false, false);
    for (QWidget *w : {panGuestG, panAcceptG, panRsvWayG})
        m_desk.EnablePanel(w, true, false);
    // What is checked is booked: its applicant is never a canceller.
    wlbAcceptNameG->setText(QStringLiteral("* 신청자"));
    ShowProgressBox(QString(), false);
    wedGuestNameG->setFocus();
}

// A member sees the family's bookings: reservations from today on whose member shares
// MAIN_MEMBER_NO and has a CAP_MEMBER_NO. A guest sees reservations with no member from today on
// that match every known key.
void GolfBooking::LoadGolfRsvList()
{
    QString sql = golfListSelect();
    const bool member = !state.Member->MemberNo.isEmpty();
    if (member) {
        sql += QStringLiteral("  JOIN BB010MS B ON B.MEMBER_NO = C.MEMBER_NO\n"
                              " WHERE B.MAIN_MEMBER_NO = :MAIN AND B.CAP_MEMBER_NO IS NOT NULL "
                              "AND C.COME_DATE >= :TODAY\n");
    } else {
        const QString idNo = reservation::idNoDigitsSql(QStringLiteral("FN_ZA010MS_04(C.GUEST_ID_NO)")) +
                             QStringLiteral(" = ") + reservation::idNoDigitsSql(QStringLiteral("FN_ZA010MS_04(:ID)"));
        // The keys refer to the fields of state.Member, so the emptiness tests and bindings below
        // read the member's current values.
        const struct {
            const QString &value;
            QString condition;
        } keys[] = {{state.Member->GuestIdNo, idNo},
                    {state.Member->MobileNo, QStringLiteral("FN_ZA010MS_04(C.MOBILE_NO) = FN_ZA010MS_04(:MOBILE)")},
                    {state.Member->GuestTelNo, QStringLiteral("FN_ZA010MS_04(C.GUEST_TEL_NO) = FN_ZA010MS_04(:TEL)")},
                    {state.Member->GuestName, QStringLiteral("C.GUEST_NAME LIKE :NAME")}};
        // With no key known, nothing runs: the list keeps its previous rows and GolfListFields is
        // not updated.
        if (std::all_of(std::begin(keys), std::end(keys), [](const auto &k) { return k.value.isEmpty(); })) return;
        sql += QStringLiteral(" WHERE C.MEMBER_NO IS NULL AND C.COME_DATE >= :TODAY\n");
        // Only known keys are added, each joined with AND. For example, with only the mobile and
        // the name known, the WHERE gets the MOBILE and NAME conditions and nothing else.
        for (const auto &k : keys)
            if (!k.value.isEmpty()) sql += QStringLiteral("   AND ") + k.condition + u'\n';
    }
    sql += QStringLiteral(" ORDER BY C.RSV_NO");
    qryQuery.setSql(sql);
    qryQuery.setParam(QStringLiteral("TODAY"), GetToday());
    // Each parameter is bound exactly when its condition was written into the SQL above, so the
    // names in the statement and the bindings match.
    if (member) {
        qryQuery.setParam(QStringLiteral("MAIN"), state.Member->MainMemberNo);
    } else {
        if (!state.Member->GuestIdNo.isEmpty()) qryQuery.setParam(QStringLiteral("ID"), state.Member->GuestIdNo);
        if (!state.Member->MobileNo.isEmpty()) qryQuery.setParam(QStringLiteral("MOBILE"), state.Member->MobileNo);
        if (!state.Member->GuestTelNo.isEmpty()) qryQuery.setParam(QStringLiteral("TEL"), state.Member->GuestTelNo);
        if (!state.Member->GuestName.isEmpty())
            qryQuery.setParam(QStringLiteral("NAME"), LikePattern(state.Member->GuestName));
    }
    m_desk.FillGridFromQuery(rgrPreRsvG, qryQuery);
    // The field names of this load are kept in GolfListFields.
    GolfListFields = qryQuery.fieldNames();
    // Every loaded row gets its weekday, because the select only builds "MM/DD".
    for (int r = 0; r < rgrPreRsvG->rowCount(); ++r)
        showComeWeekday(r);
}

// The play date shows its weekday, as "MM/DD DY" did.
void GolfBooking::showComeWeekday(int row)
{
    // Appends a space and the weekday of the hidden COME_DATE to COME_DATE_VIEW. For example,
    // "03/15" becomes "03/15" plus a space and that day's name. A second call on the same row
    // would append it again, so it only follows a fresh read of the row.
    const int view = rgrPreRsvG->columnIndex(QStringLiteral("COME_DATE_VIEW"));
    rgrPreRsvG->setValue(row, view,
                         rgrPreRsvG->text(row, view) + u' ' +
                             GetWeekdayName(rgrPreRsvG->text(row, QStringLiteral("COME_DATE")).trimmed()));
}

// The list's current row read again as stored: another desk may have
// changed the reservation since the list was read.
void GolfBooking::ReloadGolfRsvRow()
{
    const int row = rgrPreRsvG->currentRow();
    // With no current row there is nothing to refresh.
    if (row < 0) return;
    // Uses a separate query, so qryQuery keeps the statement and parameters the list load set.
    db::Query q(qryQuery.database(), golfListSelect() + QStringLiteral(" WHERE C.RSV_NO = :R"));
    q.setParam(QStringLiteral("R"), rgrPreRsvG->text(row, QStringLiteral("RSV_NO")).trimmed());
    refreshGridRow(rgrPreRsvG, row, q);
    showComeWeekday(row);
}

void GolfBooking::LoadGolfUsage()
{
    // Usage is shown only for a member, because the query selects by the member family's
    // MAIN_MEMBER_NO.
    if (state.Member->MemberNo.isEmpty()) return;
    // checkPeriod checks the begin and end fields, with a message for each.
    framework::checkPeriod(wmeUseBgnDateG, wmeUseEndDateG, QStringLiteral("시작일자을(를) 정확히 입력하십시오."),
                           QStringLiteral("종료일자을(를) 정확히 입력하십시오."));
    ProgressScope progress(QStringLiteral("자료를 조회 중 입니다..."));
    db::Query q(qryQuery.database(), GolfUsageSql);
    q.setParam(QStringLiteral("MAIN"), state.Member->MainMemberNo);
    q.setParam(QStringLiteral("BGN"), wmeUseBgnDateG->unmaskedText());
    q.setParam(QStringLiteral("END"), wmeUseEndDateG->unmaskedText());
    m_desk.FillGridFromQuery(rgrUseG, q);
    rgrUseG->setFocus();
}

// Both codes are written first and then looked up with their edits as sender. A lookup is skipped
// when its name label is already filled or its code is empty.
void GolfBooking::ApplyKinds(const QString &charge, const QString &rate)
{
    wedChargeGubun->setText(charge);
    wedRateGubun->setText(rate);
    LookupChargeGubunField(wedChargeGubun, false);
    LookupRateGubunField(wedRateGubun);
}

void GolfBooking::LookupChargeGubunField(QWidget *sender, bool force)
{
    // Called with the edit as sender, the lookup runs only when the code is set and its name is
    // still empty. Any other sender goes straight to lookupGolfChargeKind with the given force.
    if (sender == wedChargeGubun && (!wlbChargeGubun->text().isEmpty() || wedChargeGubun->text().isEmpty())) return;
    const CodeHit hit = lookupGolfChargeKind(wedChargeGubun->text(), force);
    // An empty code from the lookup leaves both the code and its name unchanged.
    if (hit.code.isEmpty()) return;
    // The edit's signals are blocked while the found code is written, so the write is not handled
    // as a typed change.
    QSignalBlocker block(wedChargeGubun);
    wedChargeGubun->setText(hit.code);
    wlbChargeGubun->setText(hit.name);
}

void GolfBooking::LookupRateGubunField(QWidget *sender)
{
    CodeHit hit;
    // From the edit, the name is looked up for the typed code in head B0021. From any other
    // sender, selectCode offers the B0021 list to choose from.
    if (sender == wedRateGubun) {
        if (!wlbRateGubun->text().isEmpty() || wedRateGubun->text().isEmpty()) return;
        hit = {wedRateGubun->text(), codeName(QStringLiteral("B0021"), wedRateGubun->text())};
    } else {
        hit = selectCode(QStringLiteral("B0021"));
    }
    // Unlike the charge kind, the result is tested on its name. An unknown typed code, or a choice
    // that comes back without a name, changes nothing.
    if (hit.name.isEmpty()) return;
    QSignalBlocker block(wedRateGubun);
    wedRateGubun->setText(hit.code);
    wlbRateGubun->setText(hit.name);
}

// Any change marks the golf booking as changed.
void GolfBooking::fieldChanged(QWidget *control)
{
    state.GolfChanged = true;
    if (control == wmeComeDate && wmeComeDate->isValidDate()) m_teeSheet.showDate(wmeComeDate->unmaskedText());
    if (m_teeSheet.isDateField(control) && m_teeSheet.dateValid()) m_teeSheet.Reload();
    // Any edit of a kind code clears its name, so the check refuses it until a lookup succeeds.
    // The lookup runs automatically at two characters: typing "A" only clears the name, and typing
    // "AB" looks it up.
    if (control == wedChargeGubun) {
        wlbChargeGubun->clear();
        if (wedChargeGubun->text().size() == 2) LookupChargeGubunField(wedChargeGubun, false);
    }
    if (control == wedRateGubun) {
        wlbRateGubun->clear();
        if (wedRateGubun->text().size() == 2) LookupRateGubunField(wedRateGubun);
    }
    // The tee slots are repainted only when a date, time or course change leaves both the date and
    // the time valid.
    if ((control == wmeComeDate || control == wmeComeTime || control == wcbCourseCode) && wmeComeDate->isValidDate() &&
        IsValidHHMM(wmeComeTime->unmaskedText()))
        m_teeSheet.repaintSlots();
}

void GolfBooking::fieldLeft(QWidget *control)
{
    // Leaving a kind field looks it up once more, which also covers codes never typed to two
    // characters.
    if (control == wedChargeGubun) LookupChargeGubunField(wedChargeGubun, false);
    if (control == wedRateGubun) LookupRateGubunField(wedRateGubun);
    // On both the booking page and the waiting page, the player's name is copied to the applicant
    // only when the applicant's name is empty.
    const std::pair<QLineEdit *, QLineEdit *> names[] = {{wedGuestNameG, wedAcceptNameG},
                                                         {wedGuestNameGW, wedAcceptNameGW}};
    for (const auto &[from, to] : names)
        if (control == from) fillIfEmpty(to, from->text());
    // The waiting mobile has no target (nullptr), so it is only reformatted. The booking mobile
    // also fills an empty applicant telephone.
    const std::pair<QLineEdit *, QLineEdit *> mobiles[] = {{wmeMobileNoG, wedAcceptTelNoG}, {wmeMobileNoGW, nullptr}};
    for (const auto &[mobile, tel] : mobiles)
        if (control == mobile) {
            mobile->setText(FormatMobileNo(mobile->text()));
            if (tel) fillIfEmpty(tel, mobile->text());
        }
    if (control == wmeGuestTelNoG) wmeGuestTelNoG->setText(FormatTelNo(wmeGuestTelNoG->text()));
    // The waiting page's telephone is reformatted and copies into its own applicant telephone when
    // that is empty.
    if (control == wmeGuestTelNoGW) {
        wmeGuestTelNoGW->setText(FormatTelNo(wmeGuestTelNoGW->text()));
        fillIfEmpty(wmeAcceptTelNoGW, wmeGuestTelNoGW->text());
    }
}

void GolfBooking::bbtClick(QWidget *sender)
{
    if (sender == bbtChargeGubun) {
        // The charge button forces the lookup, which the edit's own lookups never do.
        LookupChargeGubunField(bbtChargeGubun, true);
    } else if (sender == bbtRateGubun) {
        LookupRateGubunField(bbtRateGubun);
    } else if (sender == bbtUseG) {
        LoadGolfUsage();
    }
}

} // namespace reservation
