// How the hotel page fills and reacts to its fields between the search and
// the check: member-kind and place defaults, dependent combos, code lookups,
// the guest-type quotas; and its lists (the member's reservations, the stays).
#include "reservation/EntryHotelPage.h"

#include "reservation/CAI010Sql.h"
#include "reservation/EntryDesk.h"
#include "reservation/EntryForecast.h"
#include "reservation/EntryLayout.h"
#include "reservation/EntryLookups.h"
#include "reservation/EntryRead.h"
#include "reservation/EntryState.h"
#include "reservation/QuotaRules.h"

#include "common/Formats.h"
#include "common/Member.h"
#include "common/Messages.h"
#include "common/Progress.h"
#include "common/Shell.h"
#include "common/Utils.h"
#include "framework/kit/PeriodField.h"
#include "framework/lookups/CodeLists.h"
#include "platform/db/DbError.h"
#include "server/Memberships.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>

#include <span>

namespace reservation
{

namespace
{

// A figure typed or shown as text; empty or unreadable counts as zero.
qint64 figure(const QString &text)
{
    // Trims the text, then reads a whole number. "1,200" or "2박" fail to read and count as 0; " 12
    // " counts as 12.
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// Sets the focus once the current focus change is over.
void focusLater(QWidget *w)
{
    // Queued, the call runs after the event now being handled, so a focus move still under way
    // cannot override it.
    QMetaObject::invokeMethod(
        w, [w] { w->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

// Each entry pairs one member code with the guest type its reservations start with.
struct KindDefault {
    const char *memberCode, *guestType;
};
// Member kinds whose reservations default to the family hotel's room type "G".
const KindDefault FamilyHotelKinds[] = {{"99", "201"}, {"10", "100"}, {"13", "100"},
                                        {"26", "210"}, {"27", "209"}, {"28", "209"}};

// The site's member number that gets only room type "G" as its default.
QString roomGMemberNo()
{
    // Read from the program's INI file at each call. A missing key gives empty text, which
    // ApplyMemberKindDefaults takes as no such member.
    return QSettings(ProgramIniPath(), QSettings::IniFormat)
        .value(QStringLiteral("CAI010/ROOM_G_MEMBER_NO"))
        .toString()
        .trimmed();
}

// The columns of a hotel reservation list row, in grid order; the room desk
// reads no condo-village flag.
QString preRsvSelect(bool condoFlag)
{
    // Built once, with %1 as the only slot. The column order is the grid's. LoadHotelRsvList and
    // ReloadHotelRsvRow both use this select, so a reloaded row lines up with the list.
    static const QString sql = QStringLiteral(
        "SELECT U.USE_CODE, Z1.DETAIL_NAME AS STATUS_NAME, SUBSTR(C.RSV_NO, 3, 8) AS RSV_NO_VIEW, C.GUEST_NAME,\n"
        "       SUBSTR(C.CHECKIN_DATE, 5, 2) || '/' || SUBSTR(C.CHECKIN_DATE, 7, 2) AS CHECKIN_VIEW,\n"
        "       C.NIGHTS, C.ROOM_CNT, J.UPJANG_NAME, C.ROOM_TYPE, C.ROOM_VIEW, C.VIP_YN,\n"
        "       (SELECT MIN(D.ROOM_NO) FROM DA100MS D WHERE D.RSV_NO = C.RSV_NO) AS ROOM_NO,\n"
        "       (SELECT N.USE_AMT FROM CA011DT N WHERE N.RSV_NO = C.RSV_NO AND N.USE_DATE = C.CHECKIN_DATE) AS "
        "USE_AMT,\n"
        "       SUBSTR(C.U_DATE, 6, 2) || '/' || SUBSTR(C.U_DATE, 9, 2) || ',' || SUBSTR(C.U_DATE, 12, 5) || ',' ||\n"
        "       COALESCE(E.EMP_NAME, '') AS U_DATE_VIEW,\n"
        "       Z2.DETAIL_NAME AS RSV_WAY_NAME, %1,\n"
        "       C.ACCEPT_NO, C.MEMBER_NO, C.USER_CODE, C.GUEST_TYPE, C.CHECKOUT_DATE,\n"
        "       FN_ZA010MS_04(C.GUEST_ID_NO) AS GUEST_ID_NO, FN_ZA010MS_04(C.GUEST_TEL_NO) AS GUEST_TEL_NO,\n"
        "       C.NATION_CODE, C.TAX_YN, FN_ZA010MS_04(C.MOBILE_NO) AS MOBILE_NO, C.ACCEPT_NAME,\n"
        "       FN_ZA010MS_04(C.ACCEPT_TEL_NO) AS ACCEPT_TEL_NO,\n"
        "       C.RSV_GUBUN, C.MARKET_SEGMENT, C.RATE_TYPE, C.RSV_LIMIT, C.RATE_CHANGE_YN, C.REMARKS,\n"
        "       C.AUTO_CANCEL_YN, C.CHECKIN_YN, C.STATUS_CODE, C.RSV_NO, C.CHECKIN_DATE, C.UPJANG_CODE,\n"
        "       C.EXCLUSIVE_CODE, B.MAIN_MEMBER_NO, B.CAP_MEMBER_NO, C.RSV_WAY, C.MARKET_SEGMENT_SE, C.CHANGE_SEQ\n");
    // The room desk gets a NULL column named RAO_YN, so both desks read the same column names.
    return sql.arg(condoFlag ? QStringLiteral("C.RAO_YN") : QStringLiteral("CAST(NULL AS VARCHAR(1)) AS RAO_YN"));
}

QString preRsvJoins()
{
    // Left joins keep a reservation listed when its day, place, status or way code, or employee
    // has no row; those names then come out empty.
    return QStringLiteral("  LEFT JOIN CX011MS U ON U.USE_DATE = C.CHECKIN_DATE AND U.UPJANG_CODE = C.UPJANG_CODE\n"
                          "  LEFT JOIN JA010MS J ON J.UPJANG_CODE = C.UPJANG_CODE\n"
                          "  LEFT JOIN ZX010MS Z1 ON Z1.HEAD = 'C0001' AND Z1.DETAIL = C.STATUS_CODE\n"
                          "  LEFT JOIN ZX010MS Z2 ON Z2.HEAD = 'C0017' AND Z2.DETAIL = C.RSV_WAY\n"
                          "  LEFT JOIN ZA010MS E ON E.EMP_NO = C.U_EMP_NO\n");
}

// A key of the guest list: "1" (and for telephones "0") stands for none,
// except on the room desk, which compares whatever was entered.
bool usableKey(const QString &value, bool telephone, bool asEntered)
{
    // Example for the full entry: mobile "0" or " 1 " is no key, "010" is. The room desk takes any
    // non-empty text, spaces included.
    if (asEntered) return !value.isEmpty();
    const QString v = value.trimmed();
    return !v.isEmpty() && v != QLatin1String("1") && !(telephone && v == QLatin1String("0"));
}

// The check-in of a list row shows its weekday after the date.
void showCheckinWeekday(widgets::Grid *grid, int row)
{
    // Appends the first character of the weekday name to whatever the cell holds, so it must run
    // once per freshly loaded row.
    const int view = grid->columnIndex(QStringLiteral("CHECKIN_VIEW"));
    grid->setValue(row, view,
                   grid->text(row, view) + u' ' +
                       GetWeekdayName(grid->text(row, QStringLiteral("CHECKIN_DATE"))).left(1));
}

} // namespace

// Picks the defaults of the member's kind. A family-hotel kind gets place 1002 and room type G
// with fixed charge and rate kinds. The configured member gets room type G alone and nullopt. Any
// other member takes place, room type, guest type and kinds from the member record. Except for
// nullopt, the guest type is written and looked up, and the charge and rate kinds are returned for
// the golf page.
std::optional<HotelPage::GolfKinds> HotelPage::ApplyMemberKindDefaults()
{
    QString guestType, chargeKind, rateKind;
    bool family = false;
    // The reduced entry knows only members and non-members (the first kind).
    const auto kinds = state.ReducedEntry ? std::span(FamilyHotelKinds).first(1) : std::span(FamilyHotelKinds);
    for (const KindDefault &k : kinds)
        if (state.Member->MemberCode == QLatin1String(k.memberCode)) {
            family = true;
            guestType = QString::fromLatin1(k.guestType);
        }
    // The room desk never reads the INI key.
    const QString fixedNo = state.ReducedEntry ? QString() : roomGMemberNo();
    if (family) {
        wcbUpjangCode->setCode(QStringLiteral("1002"));
        RefillDependentCombo(wcbUpjangCode);
        wcbRoomType->setCode(QStringLiteral("G"));
        wlbUserCode->hide();
        wcbUserCode->hide();
        // Family kinds book with charge kind 99 and rate kind 00 whatever the record holds.
        chargeKind = QStringLiteral("99");
        rateKind = QStringLiteral("00");
        m_member.showUseDays(false);
    } else if (!fixedNo.isEmpty() && state.Member->MemberNo == fixedNo) {
        setRoomType(QStringLiteral("G"));
        // Place, guest type and the rest stay as they were, and the caller gets no golf kinds.
        return std::nullopt;
    } else {
        wcbUpjangCode->setCode(state.Member->DefaultUpjangCode);
        RefillDependentCombo(wcbUpjangCode);
        wcbRoomType->setCode(state.Member->DefaultRoomType);
        wlbUserCode->show();
        wcbUserCode->show();
        guestType = state.Member->GuestType;
        chargeKind = state.Member->ChargeGubun;
        rateKind = state.Member->RateGubun;
    }
    // The room views follow the room type just set. The guest type is looked up only if its name
    // label is empty.
    refreshRoomViews();
    wedGuestType->setText(guestType);
    LookupGuestTypeField(wedGuestType, false);
    return GolfKinds{chargeKind, rateKind};
}

// Leaving the guest type: the night quotas of the preferential and stay
// tickets and the employee recommendation limit inform and move the focus to
// the room count; they do not stop the entry.
void HotelPage::quotaCheckOnExit()
{
    // A cancellation books no nights, so nothing is counted.
    if (state.HotelEditStatus == EditStatus::Cancel) return;
    const QString type = wedGuestType->text();
    // Example: 2 nights × 3 rooms wants 6.
    const qint64 wanted = figure(wedNights->text()) * figure(wedRoomCnt->text());
    auto refuse = [this](const QString &message) {
        ShowInfoBox(message);
        focusLater(wedRoomCnt);
    };
    // Types 500, 410, 412 and 420 share the 500 quota. Example: total 11, used 7, wanted 6 gives
    // 13 > 11, so the message shows.
    if (type == QLatin1String("500") || type == QLatin1String("410") || type == QLatin1String("412") ||
        type == QLatin1String("420")) {
        if (wanted + figure(wlb500USE->text()) > figure(wlb500TOT->text()))
            refuse(QStringLiteral("우대권외 사용한도를 초과 하였습니다."));
    } else if (type == QLatin1String("812")) {
        if (wanted + figure(wlb812USE->text()) > figure(wlb812TOT->text()))
            refuse(QStringLiteral("숙박권 사용한도를 초과 하였습니다."));
    } else if (type == QLatin1String("101") && state.HotelEditStatus != EditStatus::Change) {
        const QuotaRules rules = QuotaRules::load(qryQuery);
        qryQuery.setSql(QStringLiteral("SELECT COALESCE(SUM(NIGHTS * ROOM_CNT), 0) AS N FROM CA010MS "
                                       "WHERE MEMBER_NO = :M AND CHECKIN_DATE BETWEEN :F AND :T "
                                       "AND STATUS_CODE IN ('R', 'U') AND GUEST_TYPE = '101'"));
        qryQuery.setParam(QStringLiteral("M"), m_member.mainMemberNo());
        qryQuery.setParam(QStringLiteral("F"), rules.recommendFrom);
        qryQuery.setParam(QStringLiteral("T"), rules.recommendTo);
        qryQuery.open();
        // SUM with COALESCE returns one row even with no bookings, so no eof test is needed.
        const qint64 booked = qryQuery.asInt(QStringLiteral("N"));
        qryQuery.close();
        if (wanted + booked > rules.recommendLimit) refuse(rules.recommendMessage());
    }
}

// Sets the quota totals by whether the account holds an E/P or H commodity, and reads the nights
// already booked under types 500 and 812 in the ticket period. quotaCheckOnExit compares against
// these labels.
void HotelPage::LoadGuestTypeQuotas()
{
    wlb812TOT->clear();
    wlb500TOT->clear();
    const QString main = m_member.mainMemberNo();
    qryQuery.setSql(QStringLiteral("SELECT COUNT(*) AS N FROM AA010MS WHERE ") +
                    server::membershipMatch(QStringLiteral("MEMBER_NO"), QStringLiteral(":M")) +
                    QStringLiteral(" AND ((COMMODITY_TYPE = 'E' AND BUYING_CODE = 'P') OR COMMODITY_TYPE = 'H')"));
    qryQuery.setParam(QStringLiteral("M"), main);
    qryQuery.open();
    const bool tickets = qryQuery.asInt(QStringLiteral("N")) > 0;
    qryQuery.close();
    // Example: an account with a matching commodity can book 4 nights of 812 and 11 of 500; one
    // without can book none of 812 and 15 of 500.
    wlb812TOT->setText(tickets ? QStringLiteral("4") : QStringLiteral("0"));
    wlb500TOT->setText(tickets ? QStringLiteral("11") : QStringLiteral("15"));

    // Every member of the account counts (the members of its main member).
    const QuotaRules rules = QuotaRules::load(qryQuery);
    // Sums nights × rooms of R and U reservations, both sums in one row, with zero when nothing
    // matches.
    qryQuery.setSql(QStringLiteral(
        "SELECT COALESCE(SUM(CASE WHEN C.GUEST_TYPE = '500' THEN C.NIGHTS * C.ROOM_CNT ELSE 0 END), 0) AS USED_500,\n"
        "       COALESCE(SUM(CASE WHEN C.GUEST_TYPE = '812' THEN C.NIGHTS * C.ROOM_CNT ELSE 0 END), 0) AS USED_812\n"
        "  FROM BB010MS B JOIN CA010MS C ON C.MEMBER_NO = B.MEMBER_NO\n"
        " WHERE B.MAIN_MEMBER_NO = :MAIN AND C.CHECKIN_DATE BETWEEN :F AND :T\n"
        "   AND C.STATUS_CODE IN ('R', 'U') AND C.GUEST_TYPE IN ('500', '812')"));
    qryQuery.setParam(QStringLiteral("MAIN"), main);
    qryQuery.setParam(QStringLiteral("F"), rules.ticketFrom);
    qryQuery.setParam(QStringLiteral("T"), rules.ticketTo);
    qryQuery.open();
    wlb500USE->setText(qryQuery.asString(QStringLiteral("USED_500")));
    wlb812USE->setText(qryQuery.asString(QStringLiteral("USED_812")));
    qryQuery.close();
}

// A place refills the room types. A room type refills the views and the rooms-left memo. Any other
// sender does nothing. A database error closes the shared query and shows the codes error instead
// of passing it on.
void HotelPage::RefillDependentCombo(QWidget *sender)
{
    db::Query &q = qryQuery;
    try {
        if (sender == wcbUpjangCode) {
            framework::fillRoomTypes(wcbRoomType, {.upjangCode = wcbUpjangCode->code()});
        } else if (sender == wcbRoomType) {
            q.setSql(QStringLiteral("SELECT D.ROOM_VIEW FROM DZ022MS D\n"
                                    "  JOIN ZX010MS Z ON Z.HEAD = 'DA004' AND Z.DETAIL = D.ROOM_VIEW\n"
                                    " WHERE D.UPJANG_CODE = :U AND (D.ROOM_TYPE = :T OR :T = '*')\n"
                                    " GROUP BY D.ROOM_VIEW, Z.ITEM3 ORDER BY Z.ITEM3"));
            q.setParam(QStringLiteral("U"), wcbUpjangCode->code());
            // "*" meets the :T = '*' test, so with no room type every view of the place is listed.
            q.setParam(QStringLiteral("T"), FirstNonEmpty(wcbRoomType->code(), QStringLiteral("*")));
            q.open();
            QStringList views;
            for (; !q.eof(); q.next())
                views << q.asString(0).trimmed();
            q.close();
            // The view codes serve as their own texts.
            wcbRoomView->setItems(views, views);
            FillRoomsLeftMemo();
        }
    } catch (const db::DbError &e) {
        q.close();
        ShowErrorBox(CodesReadFailedText + e.text());
    }
}

void HotelPage::setRoomType(const QString &type)
{
    wcbRoomType->setCode(type);
    refreshRoomViews();
}

// Views and their visibility are refreshed together whenever code changes the room type.
void HotelPage::refreshRoomViews()
{
    RefillDependentCombo(wcbRoomType);
    ShowRoomViews();
}

void HotelPage::ShowRoomViews()
{
    // Only the Helvo hotel sells by view (the room desk offers a view
    // wherever there is one); a lone "XX" view is no choice.
    const bool helvo = wcbUpjangCode->currentText() == QStringLiteral("Helvo호텔");
    // Example: a single view "XX" gives no choice, so the combo hides even at Helvo.
    const bool choice = !(wcbRoomView->code() == QLatin1String("XX") && wcbRoomView->count() == 1);
    wcbRoomView->setVisible((helvo || state.ReducedEntry) && choice);
    // isVisibleTo the screen follows the combo's own flag even while the screen is not shown yet.
    lblRoomView->setVisible(wcbRoomView->isVisibleTo(&m_desk.screen()));
    Memo2->setVisible(helvo && !state.ReducedEntry);
}

// Lists each view of the room type with its rooms left on the check-in day for the chosen
// exclusive code. Rooms left is the use and out-plan counts less the defect, inventory, stay and
// plan counts.
void HotelPage::FillRoomsLeftMemo()
{
    Memo2->clear();
    if (state.ReducedEntry) return; // the room desk has no availability memo
    db::Query qryHelvoView(qryQuery.database());
    qryHelvoView.setSql(QStringLiteral(
        "SELECT D.ROOM_VIEW,\n"
        "       (SELECT COALESCE(SUM(X.USE_CNT + X.OUT_TYPE_PLAN_CNT), 0) - COALESCE(SUM(X.DEFECT_CNT + "
        "X.INVENTORY_CNT\n"
        "               + X.RINVENTORY_CNT + X.STAY_CNT + X.STAY_TYPE_PLAN_CNT + X.IN_TYPE_PLAN_CNT), 0)\n"
        "          FROM CX020MS X WHERE X.USE_DATE = :D AND X.UPJANG_CODE = :U AND X.ROOM_TYPE = :T\n"
        "           AND X.ROOM_VIEW = D.ROOM_VIEW AND X.EXCLUSIVE_CODE = :EX) AS ROOMS_LEFT\n"
        "  FROM DZ022MS D LEFT JOIN ZX010MS Z ON Z.HEAD = 'DA004' AND Z.DETAIL = D.ROOM_VIEW\n"
        " WHERE D.UPJANG_CODE = :U AND D.ROOM_TYPE = :T\n"
        " ORDER BY Z.ITEM3"));
    qryHelvoView.setParam(QStringLiteral("D"), wmeCheckInDate->unmaskedText());
    qryHelvoView.setParam(QStringLiteral("U"), wcbUpjangCode->code());
    qryHelvoView.setParam(QStringLiteral("T"), wcbRoomType->code());
    // The stock the page sells: an owner's box counts the owners' rooms.
    qryHelvoView.setParam(QStringLiteral("EX"), wcbExclusiveCode->code());
    qryHelvoView.open();
    QStringList lines;
    for (; !qryHelvoView.eof(); qryHelvoView.next()) {
        const QString view = qryHelvoView.asString(QStringLiteral("ROOM_VIEW")).trimmed();
        // A one-letter view gets five spaces, longer ones three: "A" gives "A     12", "AB" gives
        // "AB   12".
        lines << view + QString(view.size() == 1 ? 5 : 3, u' ') + qryHelvoView.asString(QStringLiteral("ROOMS_LEFT"));
    }
    qryHelvoView.close();
    Memo2->setPlainText(lines.join(u'\n'));
}

// From the guest-type field, it looks up only a typed code whose name is still empty. From the
// button, it searches with empty text and force. A hit sets the code, its name, the reservation
// kind, the market segments and the rate type.
void HotelPage::LookupGuestTypeField(QWidget *sender, bool force)
{
    QString search;
    if (sender == wedGuestType) {
        if (!wlbGuestType->text().isEmpty() || wedGuestType->text().isEmpty()) return;
        search = wedGuestType->text();
    }
    const GuestTypeHit hit = lookupGuestType(wcbUpjangCode->code(), search, force);
    if (hit.code.isEmpty() || hit.name.isEmpty()) return;
    {
        // With signals blocked, the code change does not reach fieldChanged, which would clear the
        // name just found and look it up again.
        QSignalBlocker block(wedGuestType);
        wedGuestType->setText(hit.code);
    }
    wlbGuestType->setText(hit.name);
    wcbRsvGubun->setCode(hit.rsvGubun);
    wcbMarketSegment->setCode(hit.marketSegment);
    wcbMarketSegmentSe->setCode(hit.marketSegmentSe);
    wcbRateType->setCode(hit.rateType);
    // Code 120 typed in the field moves to place 1002 and room type G; a hit from the button does
    // not.
    if (wedGuestType->hasFocus() && hit.code == QLatin1String("120")) {
        wcbUpjangCode->setCode(QStringLiteral("1002"));
        RefillDependentCombo(wcbUpjangCode);
        setRoomType(QStringLiteral("G"));
    }
}

// Same pattern for the COMP code: a miss, forced or not, informs and returns the focus to the
// field. The COMP code also becomes the market segment.
void HotelPage::LookupCompTypeField(QWidget *sender, bool force)
{
    if (sender == wedCompType && (!wlbCompType->text().isEmpty() || wedCompType->text().isEmpty())) return;
    const CodeHit hit = lookupCompType(wcbUpjangCode->code(), wedCompType->text(), force);
    if (!hit.code.isEmpty() && !hit.name.isEmpty()) {
        QSignalBlocker block(wedCompType);
        wedCompType->setText(hit.code);
        wcbMarketSegment->setCode(hit.code);
        wlbCompType->setText(hit.name);
    } else {
        ShowInfoBox(QStringLiteral("COMP 구분를 확인하십시오."));
        focusLater(wedCompType);
    }
}

void HotelPage::RefreshCompType()
{
    qryQuery.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = 'DA013' AND ITEM3 = 'Y' "
                                   "AND (DETAIL = :D OR :D = '*') ORDER BY DETAIL"));
    // An empty COMP field searches with "*" and takes the first COMP code by DETAIL order.
    qryQuery.setParam(QStringLiteral("D"), FirstNonEmpty(wedCompType->text(), QStringLiteral("*")));
    qryQuery.open();
    if (!qryQuery.eof()) {
        QSignalBlocker block(wedCompType);
        wlbComp->setText(qryQuery.asString(QStringLiteral("DETAIL")).trimmed());
        wedCompType->setText(wlbComp->text());
        wlbCompType->setText(qryQuery.asString(QStringLiteral("DETAIL_NAME")));
    }
    qryQuery.close();
}

// Place 1001 gets room type S and exclusive 01 with the use days hidden. 1002 shows the use days.
// 1003 and 1004 show them and set exclusive 01. Other places change nothing.
void HotelPage::ApplyPlaceDefaults(const QString &place)
{
    if (place == QLatin1String("1001")) {
        setRoomType(QStringLiteral("S"));
        wcbExclusiveCode->setCode(QStringLiteral("01"));
        m_member.showUseDays(false);
        // Right after a golf save, the flag turns the guest type to 701 once and is then cleared.
        if (state.GolfSavedFlag) {
            wedGuestType->setText(QStringLiteral("701"));
            state.GolfSavedFlag = false;
        }
    } else if (place == QLatin1String("1002")) {
        m_member.showUseDays(true);
    } else if (place == QLatin1String("1003") || place == QLatin1String("1004")) {
        m_member.showUseDays(true);
        wcbExclusiveCode->setCode(QStringLiteral("01"));
    }
}
void HotelPage::showCompGroup(bool show)
{
    for (QWidget *w : std::initializer_list<QWidget *>{Label73, wedCompType, wlbCompType, bbtCompType, wlbComp})
        w->setVisible(show && !state.ReducedEntry);
}

void HotelPage::fieldChanged(QWidget *control)
{
    // Any change marks the hotel booking as changed; the control then decides what follows.
    state.HotelChanged = true;
    if (control == wedNights || control == wmeCheckInDate) {
        if (control == wmeCheckInDate) {
            // The check-in day scrolls to the fourth visible row of the forecast.
            forecast->scrollToDay(wmeCheckInDate->unmaskedText());
            FillRoomsLeftMemo();
        }
        // Check-out is check-in plus the nights, so 2 nights show the day two after check-in.
        // Non-digit nights leave the labels as they were.
        if (IsAllDigits(wedNights->text())) {
            QString checkout;
            checkout = AddDaysToDate(wmeCheckInDate->unmaskedText(), int(figure(wedNights->text())));
            wlbCheckOutYoil->setText(GetWeekdayName(checkout));
            wlbCheckOutDate->setText(FormatDate8(checkout));
        }
        // Both grids mark the stay: a scroll alone would leave old marks in place.
        forecast->repaint();
    } else if (control == wedGuestIdNo && state.Member->MemberCode == QLatin1String("99")) {
        if (CheckRegistrationNo(wedGuestIdNo->text(), true)) {
            state.Member->MainMemberNo = wedGuestIdNo->text();
            LoadHotelRsvList();
        }
    } else if (control == ckbTaxYn && ckbTaxYn->hasFocus()) {
        ShowInfoBox(QStringLiteral("과세 여부를 확인하십시오."));
    } else if (control == wcbUpjangCode) {
        RefillDependentCombo(wcbUpjangCode);
        // The views of the place's first room type, unless its defaults name another.
        refreshRoomViews();
        // The place defaults come after the views, since place 1001 sets room type S and refreshes
        // the views again.
        ApplyPlaceDefaults(wcbUpjangCode->code());
        forecast->LoadForecast();
        // Use days that the place shows but that hold nothing are hidden again.
        if (m_member.useDaysBlank()) m_member.showUseDays(false);
    } else if (control == wcbRoomType) {
        RefillDependentCombo(wcbRoomType);
        ShowRoomViews();
        // For commodity H or T, rooms S and H take the member's guest type and any other room type
        // takes 410.
        if (state.Member->CommodityType == QLatin1String("H") || state.Member->CommodityType == QLatin1String("T")) {
            const QString type = wcbRoomType->code();
            wedGuestType->setText(type == QLatin1String("S") || type == QLatin1String("H") ? state.Member->GuestType
                                                                                           : QStringLiteral("410"));
        }
        forecast->repaint();
    } else if (control == wcbRoomView) {
        Memo2->hide();
    } else if (control == wcbExclusiveCode) {
        FillRoomsLeftMemo();
    } else if (control == wcbNationCode) {
        ckbTaxYn->setChecked(true);
    } else if (control == wedGuestType) {
        wlbGuestType->clear();
        // The lookup runs once three characters are typed.
        if (wedGuestType->text().size() == 3) LookupGuestTypeField(wedGuestType, false);
        // A MessageTicks of zero keeps the notice from restarting while one is showing.
        if (wedGuestType->hasFocus() && wedGuestType->text() != m_member.guestTypeName() && m_desk.MessageTicks == 0)
            m_desk.ShowTransientMessage(QStringLiteral("우대를 변경하면 일(Mom)수는 반영되지 않습니다."));
    } else if (control == wedCompType) {
        wlbCompType->clear();
        if (wedCompType->text().size() == 2) LookupCompTypeField(wedCompType, false);
        if (wedCompType->hasFocus() && wedCompType->text() != wlbCompType->text() && m_desk.MessageTicks == 0)
            m_desk.ShowTransientMessage(QStringLiteral("COMP구분를 변경합니다."));
    } else if (control == wcbAnnual) {
        const int i = wcbAnnual->currentIndex();
        // QList::value gives empty text for an index out of range, such as -1 when no annual row
        // is chosen.
        wmeUseBgnDate->setText(state.AnnualFrom.value(i));
        wmeUseEndDate->setText(state.AnnualTo.value(i));
    }
}

void HotelPage::fieldLeft(QWidget *control)
{
    // The field moves below act only while the hotel page is active. The guest-type refusal and
    // quota check after them run in any case.
    if (m_desk.hotelActive()) {
        if (control == wedGuestType) {
            LookupGuestTypeField(wedGuestType, false);
            const QString type = wedGuestType->text();
            // COMP types 900, 901 and 904 open the COMP group and move the focus to it.
            if (type == QLatin1String("900") || type == QLatin1String("901") || type == QLatin1String("904")) {
                showCompGroup(true);
                focusLater(wedCompType);
            }
        } else if (control == wedCompType) {
            refuseCodeOnce(wedCompType, wlbCompType, m_refusedCompType, QStringLiteral("COMP 코드를 확인하십시오."));
        } else if (control == wedGuestName) {
            fillIfEmpty(wedAcceptName, wedGuestName->text());
        } else if (control == wmeMobileNo) {
            wmeMobileNo->setText(FormatMobileNo(wmeMobileNo->text()));
            fillIfEmpty(wedAcceptTelNo, wmeMobileNo->text());
        } else if (control == wmeGuestTelNo) {
            wmeGuestTelNo->setText(FormatTelNo(wmeGuestTelNo->text()));
        } else if (control == wedGuestNameW) {
            fillIfEmpty(wedAcceptNameW, wedGuestNameW->text());
        } else if (control == wmeMobileNoW) {
            wmeMobileNoW->setText(FormatMobileNo(wmeMobileNoW->text()));
        } else if (control == wmeGuestTelNoW) {
            wmeGuestTelNoW->setText(FormatTelNo(wmeGuestTelNoW->text()));
            fillIfEmpty(wmeAcceptTelNoW, wmeGuestTelNoW->text());
        }
    }
    if (control == wedGuestType) {
        // The code is refused first, then the quota counted; both inform without stopping.
        refuseCodeOnce(wedGuestType, wlbGuestType, m_refusedGuestType, QStringLiteral("우대구분 코드를 확인하십시오."));
        quotaCheckOnExit();
    }
}

// Example: leaving "999" with no name informs and returns the focus. Leaving again with "999" says
// nothing, while "998" informs again. A found name forgets the refusal.
void HotelPage::refuseCodeOnce(widgets::Edit *field, const QLabel *name, std::optional<QString> &refused,
                               const QString &message)
{
    // The focus goes back to the field, so every later move away would say it again.
    if (!name->text().isEmpty()) {
        refused.reset();
        return;
    }
    if (refused == field->text()) return;
    refused = field->text();
    ShowInfoBox(message);
    focusLater(field);
}

void HotelPage::bbtGuestTypeClick()
{
    // The button looks up by force. On the full entry it also loads the quotas and opens the COMP
    // group for 900.
    LookupGuestTypeField(bbtGuestType, true);
    if (state.ReducedEntry) return; // no quotas or Comp on the room desk
    LoadGuestTypeQuotas();
    const bool comp = wedGuestType->text() == QLatin1String("900");
    showCompGroup(comp);
    if (comp) wedCompType->setFocus();
}

void HotelPage::takeForecastPick()
{
    // The place panel reopens and the guest panels lock before the empty-grid test, so even an
    // empty forecast returns the page to its conditions. A cancellation in progress turns into a
    // new booking.
    m_desk.EnablePanel(panUpjang, true, false);
    for (QWidget *w : {panGuest, panAccept, panRsvWay})
        m_desk.EnablePanel(w, false, false);
    widgets::Grid *rgrFct = forecast->rgrFct;
    if (rgrFct->rowCount() == 0) return;
    if (state.HotelEditStatus == EditStatus::Cancel) {
        state.HotelRsvNo.clear();
        state.HotelEditStatus = EditStatus::New;
        m_desk.wlbMsg->setText(QStringLiteral("신규 예약 중..."));
        m_options->followMode(false, EditStatus::New);
    }
    const int r = rgrFct->currentRow();
    wmeCheckInDate->setText(rgrFct->text(r, QStringLiteral("USE_DATE")));
    // forecastRoomType names the room type of the picked column.
    const int index = wcbRoomType->indexOfCode(forecast->forecastRoomType(rgrFct->currentColumn()));
    wcbRoomType->setCurrentIndex(index); // the date and TOT columns name no room type
    refreshRoomViews();
    wcbUpjangCode->setFocus();
    forecast->repaint();
}

// A member lists by the main member number, and an event number adds its block bookings. A
// non-member lists by the first usable key among ID number, mobile, telephone and name. Both list
// reservations not checked in, with check-in from today on.
void HotelPage::LoadHotelRsvList()
{
    db::Query q(qryQuery.database());
    if (!state.Member->MemberNo.isEmpty()) {
        // An event picked (its number as the main member) lists the bookings
        // made from its blocks too, whichever member they are booked under.
        db::Query event(qryQuery.database(),
                        QStringLiteral("SELECT COUNT(*) AS N FROM FA010MS WHERE EVENT_NO = :MAIN"));
        event.setParam(QStringLiteral("MAIN"), state.Member->MainMemberNo);
        event.open();
        // COUNT returns one row, so N is read without an eof test.
        const bool ofEvent = event.asInt(QStringLiteral("N")) > 0;
        event.close();
        const QString main =
            ofEvent ? QStringLiteral("(B.MAIN_MEMBER_NO = :MAIN OR C.RSV_NO IN (SELECT F.RSV_NO FROM FA011MS F WHERE "
                                     "F.EVENT_NO = :MAIN AND F.RSV_NO IS NOT NULL))")
                    : QStringLiteral("B.MAIN_MEMBER_NO = :MAIN");
        q.setSql(preRsvSelect(!state.ReducedEntry) +
                 QStringLiteral("  FROM BB010MS B\n"
                                "  JOIN CA010MS C ON C.MEMBER_NO = B.MEMBER_NO\n") +
                 preRsvJoins() + QStringLiteral(" WHERE ") + main +
                 QStringLiteral(" AND B.MEMBER_NO > ' ' AND B.CAP_MEMBER_NO > ' '\n"
                                "   AND C.CHECKIN_YN = 'N' AND C.CHECKIN_DATE >= :TODAY\n"
                                " ORDER BY C.RSV_NO"));
        q.setParam(QStringLiteral("MAIN"), state.Member->MainMemberNo);
    } else {
        // One key in order of priority; the column comes from code, the value is bound.
        QString column, key;
        // idNoDigitsSql is applied on both sides, so the stored and the searched ID numbers are
        // compared in the same form.
        if (usableKey(state.Member->GuestIdNo, false, state.ReducedEntry)) {
            column = reservation::idNoDigitsSql(QStringLiteral("FN_ZA010MS_04(C.GUEST_ID_NO)")) +
                     QStringLiteral(" = ") + reservation::idNoDigitsSql(QStringLiteral(":KEY"));
            key = state.Member->GuestIdNo;
        } else if (usableKey(state.Member->MobileNo, true, state.ReducedEntry)) {
            column = QStringLiteral("FN_ZA010MS_04(C.MOBILE_NO) = :KEY");
            key = state.Member->MobileNo;
        } else if (usableKey(state.Member->GuestTelNo, true, state.ReducedEntry)) {
            column = QStringLiteral("FN_ZA010MS_04(C.GUEST_TEL_NO) = :KEY");
            key = state.Member->GuestTelNo;
        } else if (!state.Member->GuestName.trimmed().isEmpty()) {
            column = QStringLiteral("C.GUEST_NAME LIKE :KEY");
            // The name matches through LikePattern rather than by equality.
            key = LikePattern(state.Member->GuestName.trimmed());
        } else {
            // Without any key, the grid and HotelListFields are left as they were.
            return;
        }
        // C.MEMBER_NO IS NULL keeps the search to non-member reservations.
        q.setSql(preRsvSelect(!state.ReducedEntry) +
                 QStringLiteral("  FROM CA010MS C\n  LEFT JOIN BB010MS B ON B.MEMBER_NO = C.MEMBER_NO\n") +
                 preRsvJoins() +
                 QStringLiteral(" WHERE C.MEMBER_NO IS NULL AND C.CHECKIN_YN = 'N' AND C.CHECKIN_DATE >= :TODAY\n"
                                "   AND ") +
                 column + QStringLiteral("\n ORDER BY C.RSV_NO"));
        q.setParam(QStringLiteral("KEY"), key);
    }
    // Today comes from the database, not the workstation clock.
    q.setParam(QStringLiteral("TODAY"), today(qryQuery.database()));
    m_desk.FillGridFromQuery(rgrPreRsv, q);
    // The column names are kept so rows can be read by name later.
    HotelListFields = q.fieldNames();
    for (int r = 0; r < rgrPreRsv->rowCount(); ++r)
        showCheckinWeekday(rgrPreRsv, r);
}

void HotelPage::ReloadHotelRsvRow()
{
    const int row = rgrPreRsv->currentRow();
    // With no current row there is nothing to reload.
    if (row < 0) return;
    db::Query q(qryQuery.database(), preRsvSelect(!state.ReducedEntry) +
                                         QStringLiteral("  FROM CA010MS C\n  LEFT JOIN BB010MS B ON B.MEMBER_NO = "
                                                        "C.MEMBER_NO\n") +
                                         preRsvJoins() + QStringLiteral(" WHERE C.RSV_NO = :R"));
    q.setParam(QStringLiteral("R"), rgrPreRsv->text(row, QStringLiteral("RSV_NO")).trimmed());
    refreshGridRow(rgrPreRsv, row, q);
    // The weekday is appended again because the refreshed cell holds the bare date.
    showCheckinWeekday(rgrPreRsv, row);
}

// The period is checked before the member test, and a non-member gets no query. Two sets are
// unioned when they overlap the period: stays with OUT_YN other than 'C', and reservations with
// status C or N. Overlap means check-out after the period's start and check-in on or before its
// end.
void HotelPage::LoadUsageHistory()
{
    framework::checkPeriod(wmeUseBgnDate, wmeUseEndDate, QStringLiteral("시작일자을(를) 정확히 입력하십시오."),
                           QStringLiteral("종료일자을(를) 정확히 입력하십시오."));
    if (state.Member->MemberNo.isEmpty()) return;
    ProgressScope progress(QStringLiteral("자료를 조회 중 입니다..."));
    db::Query q(qryQuery.database());
    // A stay's nights count the ZX020MS days from check-in up to check-out, and zero nights shows
    // as 1.
    q.setSql(QStringLiteral(
        "SELECT U.USE_CODE, X.STATUS_NAME, X.ROOM_TYPE, X.ROOM_NO, ZG.DETAIL_NAME AS GUEST_TYPE_NAME,\n"
        "       SUBSTR(X.CHECKIN_DATE, 3, 2) || '/' || SUBSTR(X.CHECKIN_DATE, 5, 2) || '/' || SUBSTR(X.CHECKIN_DATE, "
        "7, 2)\n"
        "       || COALESCE(',' || ZT.DETAIL_NAME, '') AS CHECKIN_VIEW,\n"
        "       CASE WHEN X.NIGHTS = 0 THEN 1 ELSE X.NIGHTS END AS NIGHTS, SUBSTR(X.RSV_NO, 3, 8) AS RSV_NO,\n"
        "       X.GUEST_NAME, X.AMT, J.UPJANG_NAME, X.MEMBER_NO, B.MEMBER_NAME, ZU.DETAIL_NAME AS USER_CODE_NAME\n"
        "  FROM (SELECT CASE WHEN S.OUT_YN = 'Y' THEN '퇴실' ELSE '재실' END AS STATUS_NAME, S.ROOM_TYPE, S.ROOM_NO,\n"
        "               S.GUEST_TYPE, S.CHECKIN_DATE, S.CHECKIN_TYPE, S.RSV_NO, S.GUEST_NAME, S.UPJANG_CODE,\n"
        "               S.MEMBER_NO, S.USER_CODE,\n"
        "               (SELECT COUNT(*) FROM ZX020MS D WHERE D.USE_DATE >= S.CHECKIN_DATE AND D.USE_DATE < "
        "S.CHECKOUT_DATE) AS NIGHTS,\n"
        "               (SELECT COALESCE(SUM(A.UNIT_AMT), 0) FROM DA030MS A WHERE A.UPJANG_CODE = S.UPJANG_CODE AND "
        "A.MANAGE_NO = S.MANAGE_NO) AS AMT\n"
        "          FROM DA010MS S JOIN BB010MS M ON M.MEMBER_NO = S.MEMBER_NO\n"
        "         WHERE M.MAIN_MEMBER_NO = :MAIN AND S.OUT_YN <> 'C'\n"
        "           AND S.CHECKOUT_DATE > :BGN AND S.CHECKIN_DATE <= :END\n"
        "        UNION ALL\n"
        "        SELECT CASE WHEN C.STATUS_CODE = 'C' THEN '취소' ELSE 'N/S' END, C.ROOM_TYPE, ' ', C.GUEST_TYPE,\n"
        "               C.CHECKIN_DATE, '1', C.RSV_NO, C.GUEST_NAME, C.UPJANG_CODE, C.MEMBER_NO, C.USER_CODE,\n"
        "               C.NIGHTS,\n"
        "               (SELECT COALESCE(SUM(N.USE_AMT), 0) FROM CA011DT N WHERE N.RSV_NO = C.RSV_NO)\n"
        "          FROM CA010MS C JOIN BB010MS M ON M.MEMBER_NO = C.MEMBER_NO\n"
        "         WHERE M.MAIN_MEMBER_NO = :MAIN AND C.STATUS_CODE IN ('C', 'N')\n"
        "           AND C.CHECKOUT_DATE > :BGN AND C.CHECKIN_DATE <= :END) X\n"
        "  LEFT JOIN JA010MS J ON J.UPJANG_CODE = X.UPJANG_CODE\n"
        "  LEFT JOIN BB010MS B ON B.MEMBER_NO = X.MEMBER_NO\n"
        "  LEFT JOIN CX011MS U ON U.USE_DATE = X.CHECKIN_DATE AND U.UPJANG_CODE = X.UPJANG_CODE\n"
        "  LEFT JOIN ZX010MS ZG ON ZG.HEAD = 'Z0006' AND ZG.DETAIL = X.GUEST_TYPE\n"
        "  LEFT JOIN ZX010MS ZU ON ZU.HEAD = 'C0019' AND ZU.DETAIL = X.USER_CODE\n"
        "  LEFT JOIN ZX010MS ZT ON ZT.HEAD = 'DA001' AND ZT.DETAIL = X.CHECKIN_TYPE\n"
        " ORDER BY X.CHECKIN_DATE"));
    q.setParam(QStringLiteral("MAIN"), state.Member->MainMemberNo);
    q.setParam(QStringLiteral("BGN"), wmeUseBgnDate->unmaskedText());
    q.setParam(QStringLiteral("END"), wmeUseEndDate->unmaskedText());
    m_desk.FillGridFromQuery(rgrUse, q);
    rgrUse->setFocus();
}

} // namespace reservation
