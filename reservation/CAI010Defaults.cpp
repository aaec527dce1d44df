// How the reservation entry fills and reacts to its input controls between
// the search and the check: member-kind defaults, dependent combos, code
// lookups and the guest-type quotas.
#include "reservation/CAI010.h"
#include "reservation/EntryGolf.h"
#include "reservation/EntryLookups.h"
#include "reservation/EntryMember.h"
#include "reservation/QuotaRules.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Shell.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "platform/db/DbError.h"
#include "reservation/EntryForecast.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

#include <QTabWidget>
#include <span>

namespace
{

// A figure typed or shown as text; empty or unreadable counts as zero.
qint64 figure(const QString &text)
{
    // Reads the text as a whole number after trimming spaces, so " 12 " gives 12 while an empty or
    // non-numeric text gives 0; a blank quota label therefore counts as nothing used or nothing
    // allowed.
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// Sets the focus once the current focus change is over.
void focusLater(QWidget *w)
{
    // The call is queued, so it runs only after the current event is over. An exit handler can
    // then pull the focus back without the focus move already under way taking it away again.
    QMetaObject::invokeMethod(
        w, [w] { w->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

// Pairs a member code with the guest type its reservations start with; both are plain Latin-1
// literals turned into QString where they are used.
struct KindDefault {
    const char *memberCode, *guestType;
};
// Member kinds whose reservations default to the family hotel's room type "G".
const KindDefault FamilyHotelKinds[] = {{"99", "201"}, {"10", "100"}, {"13", "100"},
                                        {"26", "210"}, {"27", "209"}, {"28", "209"}};

// The site's member number that gets only room type "G" as its default.
QString roomGMemberNo()
{
    // Reads the program INI on each call. A missing key gives an empty string, which the caller
    // takes as no fixed member number.
    return QSettings(ProgramIniPath(), QSettings::IniFormat)
        .value(QStringLiteral("CAI010/ROOM_G_MEMBER_NO"))
        .toString()
        .trimmed();
}

} // namespace

// Three cases: a member kind listed in FamilyHotelKinds gets fixed place, room type, charge and
// rate codes; the INI's fixed member number gets room type "G" and nothing else; any other member
// gets the defaults stored on the member. Both the first and the last case then share the refill
// and lookup tail.
void TfrmCAI010::ApplyMemberKindDefaults()
{
    QString guestType, chargeKind, rateKind;
    bool family = false;
    // The reduced entry knows only members and non-members (the first kind).
    const auto kinds = state.ReducedEntry ? std::span(FamilyHotelKinds).first(1) : std::span(FamilyHotelKinds);
    // The loop has no break; a later matching entry would overwrite guestType, though each member
    // code appears only once in the table.
    for (const KindDefault &k : kinds)
        if (state.Member->MemberCode == QLatin1String(k.memberCode)) {
            family = true;
            guestType = QString::fromLatin1(k.guestType);
        }
    // On the reduced entry the INI is not read, and the empty number turns off the second branch.
    const QString fixedNo = state.ReducedEntry ? QString() : roomGMemberNo();
    if (family) {
        // The room type combo is filled from the place, so the place is set and its room types are
        // refilled before room type "G" is chosen.
        wcbUpjangCode->setCode(QStringLiteral("1002"));
        RefillDependentCombo(wcbUpjangCode);
        wcbRoomType->setCode(QStringLiteral("G"));
        wlbUserCode->hide();
        wcbUserCode->hide();
        chargeKind = QStringLiteral("99");
        rateKind = QStringLiteral("00");
        memberInfo->rgrUseDay->hide();
    } else if (!fixedNo.isEmpty() && state.Member->MemberNo == fixedNo) {
        wcbRoomType->setCode(QStringLiteral("G"));
        // Returning early skips the common tail, so the view list, the guest type and the golf
        // charge and rate fields keep the values they had.
        return;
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
    // The views are refilled for the room type now chosen, and ShowRoomViews then decides
    // visibility from that refilled list.
    RefillDependentCombo(wcbRoomType);
    ShowRoomViews();
    wedGuestType->setText(guestType);
    LookupGuestTypeField(wedGuestType, false);
    // The golf charge and rate texts are set before their lookups, and each lookup fills the
    // matching name label. A lookup gives up early if its label already holds text.
    golf->wedChargeGubun->setText(chargeKind);
    golf->wedRateGubun->setText(rateKind);
    LookupChargeGubunField(golf->wedChargeGubun, false);
    LookupRateGubunField(golf->wedRateGubun);
}

void TfrmCAI010::edtChange(QWidget *control)
{
    if (control == wedAccept) {
        // Outside the reduced entry, a search text that starts with "41" switches the search kind
        // to 0 as soon as it is typed.
        if (!state.ReducedEntry && wedAccept->text().startsWith(QLatin1String("41"))) setSearchKind(0);
        if (state.WooDae->GuestType.isEmpty()) wlbAccept->clear();
    }
    // Any change while the hotel page is active marks the hotel entry as changed, whichever
    // control caused it; the golf branch below does the same with GolfChanged.
    if (hotelActive()) {
        state.HotelChanged = true;
        if (control == wedNights || control == wmeCheckInDate) {
            if (control == wmeCheckInDate) {
                // The check-in day scrolls to the fourth visible row of the forecast.
                forecast->scrollToDay(wmeCheckInDate->unmaskedText());
                FillRoomsLeftMemo();
            }
            // The check-out is derived only from an all-digit night count. For example, 3 nights
            // puts the check-out three days after the check-in, and both its weekday and its
            // formatted date are shown.
            if (IsAllDigits(wedNights->text())) {
                QString checkout;
                checkout = AddDaysToDate(wmeCheckInDate->unmaskedText(), int(figure(wedNights->text())));
                wlbCheckOutYoil->setText(GetWeekdayName(checkout));
                wlbCheckOutDate->setText(FormatDate8(checkout));
            }
            // The forecast grid is repainted so its cells follow the new check-in date or night
            // count.
            forecast->rgrFct->repaintCells();
        } else if (control == wedGuestIdNo && state.Member->MemberCode == QLatin1String("99")) {
            if (CheckRegistrationNo(wedGuestIdNo->text(), true)) {
                state.Member->MainMemberNo = wedGuestIdNo->text();
                LoadHotelRsvList();
            }
        } else if (control == ckbTaxYn && ckbTaxYn->hasFocus()) {
            ShowInfoBox(QStringLiteral("과세 여부를 확인하십시오."));
        } else if (control == wcbUpjangCode) {
            RefillDependentCombo(wcbUpjangCode);
            ApplyPlaceDefaults(wcbUpjangCode->code());
            forecast->LoadForecast();
            if (memberInfo->rgrUseDay->rowCount() == 0 || memberInfo->rgrUseDay->text(0, 0).trimmed().isEmpty())
                memberInfo->rgrUseDay->hide();
        } else if (control == wcbRoomType) {
            RefillDependentCombo(wcbRoomType);
            ShowRoomViews();
            // For commodity types "H" and "T", room types "S" and "H" keep the member's own guest
            // type and every other room type gets "410".
            if (state.Member->CommodityType == QLatin1String("H") ||
                state.Member->CommodityType == QLatin1String("T")) {
                const QString type = wcbRoomType->code();
                wedGuestType->setText(type == QLatin1String("S") || type == QLatin1String("H") ? state.Member->GuestType
                                                                                               : QStringLiteral("410"));
            }
            forecast->rgrFct->repaintCells();
        } else if (control == wcbRoomView) {
            Memo2->hide();
        } else if (control == wcbNationCode) {
            ckbTaxYn->setChecked(true);
        } else if (control == wedGuestType) {
            // The name label is cleared first because LookupGuestTypeField does nothing while the
            // label holds text. Only a full three-character code is looked up, so "12" waits and
            // "120" is looked up.
            wlbGuestType->clear();
            if (wedGuestType->text().size() == 3) LookupGuestTypeField(wedGuestType, false);
            // The message is shown only while the user is typing in the field, when its text
            // differs from the member panel's guest type label, and when no other transient
            // message is running (MessageTicks is 0).
            if (wedGuestType->hasFocus() && wedGuestType->text() != memberInfo->wlbGuestTypeName->text() &&
                MessageTicks == 0)
                ShowTransientMessage(QStringLiteral("우대를 변경하면 일(Mom)수는 반영되지 않습니다."));
        } else if (control == wedCompType) {
            wlbCompType->clear();
            // Comp codes are looked up once they reach two characters, in the same
            // clear-then-look-up way as the guest type.
            if (wedCompType->text().size() == 2) LookupCompTypeField(wedCompType, false);
            if (wedCompType->hasFocus() && wedCompType->text() != wlbCompType->text() && MessageTicks == 0)
                ShowTransientMessage(QStringLiteral("COMP구분를 변경합니다."));
        } else if (control == wcbAnnual) {
            // The annual combo's index selects a matching entry in AnnualFrom and AnnualTo.
            // QList::value returns an empty string when the index is out of range, so index -1
            // clears both dates.
            const int i = wcbAnnual->currentIndex();
            wmeUseBgnDate->setText(state.AnnualFrom.value(i));
            wmeUseEndDate->setText(state.AnnualTo.value(i));
        }
    } else if (golfActive()) {
        state.GolfChanged = true;
        // A valid arrival date is copied into the tee-off date, and a valid tee-off date reloads
        // the tee sheet.
        if (control == golf->wmeComeDate && golf->wmeComeDate->isValidDate())
            golf->wmeTeeOffDate->setText(golf->wmeComeDate->unmaskedText());
        if (control == golf->wmeTeeOffDate && golf->wmeTeeOffDate->isValidDate()) ReloadTeeSheet();
        if (control == golf->wedChargeGubun) {
            golf->wlbChargeGubun->clear();
            if (golf->wedChargeGubun->text().size() == 2) LookupChargeGubunField(golf->wedChargeGubun, false);
        }
        if (control == golf->wedRateGubun) {
            golf->wlbRateGubun->clear();
            if (golf->wedRateGubun->text().size() == 2) LookupRateGubunField(golf->wedRateGubun);
        }
        // The tee-off grid is repainted only when both the arrival date and the arrival time are
        // valid.
        if ((control == golf->wmeComeDate || control == golf->wmeComeTime || control == golf->wcbCourseCode) &&
            golf->wmeComeDate->isValidDate() && IsValidHHMM(golf->wmeComeTime->unmaskedText()))
            golf->rgrTeeOff->repaintCells();
    }
    // Controls named with the "wme" prefix get their weekday label refreshed after any change.
    if (control->objectName().startsWith(QLatin1String("wme"))) ShowWeekdayLabel(control);
    // A code combo left with no selection (index -1) falls back to its first item, so a change
    // never leaves it blank.
    if (auto *combo = qobject_cast<widgets::CodeCombo *>(control); combo && combo->currentIndex() < 0)
        combo->selectFirst();
}

void TfrmCAI010::edtExit(QWidget *control)
{
    UnhighlightEdit(control);
    // For search kind 1 the typed reservation number is shortened in place. The signal blocker
    // stops that rewrite from running edtChange again.
    if (control == wedAccept && searchKind() == 1) {
        QSignalBlocker block(wedAccept);
        wedAccept->setText(ShortRsvNo(wedAccept->text()));
    }
    if (hotelActive()) {
        if (control == wedGuestType) {
            LookupGuestTypeField(wedGuestType, false);
            const QString type = wedGuestType->text();
            // Guest types "900", "901" and "904" open the comp group, and the focus moves to the
            // comp type once this exit is over.
            if (type == QLatin1String("900") || type == QLatin1String("901") || type == QLatin1String("904")) {
                showCompGroup(true);
                focusLater(wedCompType);
            }
        } else if (control == wedCompType && wlbCompType->text().isEmpty()) {
            ShowInfoBox(QStringLiteral("COMP 코드를 확인하십시오."));
            focusLater(wedCompType);
        } else if (control == wedGuestName) {
            // The guest's name and phone numbers are copied into the matching accept fields only
            // when those are empty, so text already typed there is never overwritten.
            if (wedAcceptName->text().isEmpty()) wedAcceptName->setText(wedGuestName->text());
        } else if (control == wmeMobileNo) {
            wmeMobileNo->setText(FormatMobileNo(wmeMobileNo->text()));
            if (wedAcceptTelNo->text().isEmpty()) wedAcceptTelNo->setText(wmeMobileNo->text());
        } else if (control == wmeGuestTelNo) {
            wmeGuestTelNo->setText(FormatTelNo(wmeGuestTelNo->text()));
        } else if (control == wedGuestNameW) {
            if (wedAcceptNameW->text().isEmpty()) wedAcceptNameW->setText(wedGuestNameW->text());
        } else if (control == wmeMobileNoW) {
            wmeMobileNoW->setText(FormatMobileNo(wmeMobileNoW->text()));
        } else if (control == wmeGuestTelNoW) {
            wmeGuestTelNoW->setText(FormatTelNo(wmeGuestTelNoW->text()));
            if (wmeAcceptTelNoW->text().isEmpty()) wmeAcceptTelNoW->setText(wmeGuestTelNoW->text());
        }
    }
    // This check is outside the hotel branch, so it runs on either page. An unknown guest type
    // sends the focus back to the field, but the quota check still runs.
    if (control == wedGuestType) {
        if (wlbGuestType->text().isEmpty()) {
            ShowInfoBox(QStringLiteral("우대구분 코드를 확인하십시오."));
            focusLater(wedGuestType);
        }
        quotaCheckOnExit();
    }
    if (golfActive()) {
        if (control == golf->wedChargeGubun) LookupChargeGubunField(golf->wedChargeGubun, false);
        if (control == golf->wedRateGubun) LookupRateGubunField(golf->wedRateGubun);
        // Each pair copies a golf guest name into its accept name when the accept name is empty.
        const std::pair<QLineEdit *, QLineEdit *> names[] = {{golf->wedGuestNameG, golf->wedAcceptNameG},
                                                             {golf->wedGuestNameGW, golf->wedAcceptNameGW}};
        for (const auto &[from, to] : names)
            if (control == from && to->text().isEmpty()) to->setText(from->text());
        // The second pair has no phone field, so that mobile number is formatted but copied
        // nowhere.
        const std::pair<QLineEdit *, QLineEdit *> mobiles[] = {{golf->wmeMobileNoG, golf->wedAcceptTelNoG},
                                                               {golf->wmeMobileNoGW, nullptr}};
        for (const auto &[mobile, tel] : mobiles)
            if (control == mobile) {
                mobile->setText(FormatMobileNo(mobile->text()));
                if (tel && tel->text().isEmpty()) tel->setText(mobile->text());
            }
        if (control == golf->wmeGuestTelNoG) golf->wmeGuestTelNoG->setText(FormatTelNo(golf->wmeGuestTelNoG->text()));
        if (control == golf->wmeGuestTelNoGW) {
            golf->wmeGuestTelNoGW->setText(FormatTelNo(golf->wmeGuestTelNoGW->text()));
            if (golf->wmeAcceptTelNoGW->text().isEmpty())
                golf->wmeAcceptTelNoGW->setText(golf->wmeGuestTelNoGW->text());
        }
    }
}

// Leaving the guest type: the night quotas of the preferential and stay
// tickets and the employee recommendation limit inform and move the focus to
// the room count; they do not stop the entry.
void TfrmCAI010::quotaCheckOnExit()
{
    // Edit status "3" skips every quota check.
    if (state.HotelEditStatus == QLatin1String("3")) return;
    const QString type = wedGuestType->text();
    // The nights asked for are the nights times the rooms. For example, 2 nights and 3 rooms ask
    // for 6; with 8 already used out of a total of 11, 6 + 8 = 14 is over 11, so the message is
    // shown.
    const qint64 wanted = figure(wedNights->text()) * figure(wedRoomCnt->text());
    auto refuse = [this](const QString &message) {
        ShowInfoBox(message);
        focusLater(wedRoomCnt);
    };
    // Types "410", "412" and "420" are checked against the same counters as "500".
    if (type == QLatin1String("500") || type == QLatin1String("410") || type == QLatin1String("412") ||
        type == QLatin1String("420")) {
        if (wanted + figure(wlb500USE->text()) > figure(wlb500TOT->text()))
            refuse(QStringLiteral("우대권외 사용한도를 초과 하였습니다."));
    } else if (type == QLatin1String("812")) {
        if (wanted + figure(wlb812USE->text()) > figure(wlb812TOT->text()))
            refuse(QStringLiteral("숙박권 사용한도를 초과 하였습니다."));
    } else if (type == QLatin1String("101") && state.HotelEditStatus != QLatin1String("1")) {
        const QuotaRules rules = QuotaRules::load(qryQuery);
        qryQuery.setSql(QStringLiteral("SELECT COALESCE(SUM(NIGHTS * ROOM_CNT), 0) AS N FROM CA010MS "
                                       "WHERE MEMBER_NO = :M AND CHECKIN_DATE BETWEEN :F AND :T "
                                       "AND STATUS_CODE IN ('R', 'U') AND GUEST_TYPE = '101'"));
        qryQuery.setParam(QStringLiteral("M"), memberInfo->wlbMainMemberNo->text());
        qryQuery.setParam(QStringLiteral("F"), rules.recommendFrom);
        qryQuery.setParam(QStringLiteral("T"), rules.recommendTo);
        qryQuery.open();
        const qint64 booked = qryQuery.asInt(QStringLiteral("N"));
        qryQuery.close();
        if (wanted + booked > rules.recommendLimit) refuse(rules.recommendMessage());
    }
}

// The totals depend only on whether the main member holds at least one matching commodity row:
// with one, the labels show 4 and 11; with none, 0 and 15. The used counts add up nights times
// rooms across every member whose main member is this one.
void TfrmCAI010::LoadGuestTypeQuotas()
{
    wlb812TOT->clear();
    wlb500TOT->clear();
    const QString main = memberInfo->wlbMainMemberNo->text();
    qryQuery.setSql(QStringLiteral("SELECT COUNT(*) AS N FROM AA010MS WHERE MEMBER_NO = :M AND "
                                   "((COMMODITY_TYPE = 'E' AND BUYING_CODE = 'P') OR COMMODITY_TYPE = 'H')"));
    qryQuery.setParam(QStringLiteral("M"), main);
    qryQuery.open();
    const bool tickets = qryQuery.asInt(QStringLiteral("N")) > 0;
    qryQuery.close();
    wlb812TOT->setText(tickets ? QStringLiteral("4") : QStringLiteral("0"));
    wlb500TOT->setText(tickets ? QStringLiteral("11") : QStringLiteral("15"));

    // Every member of the account counts (the members of its main member).
    const QuotaRules rules = QuotaRules::load(qryQuery);
    // A single pass gives both used counts through conditional sums, limited to reservations with
    // status R or U whose check-in falls in the ticket window.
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

// A new place refills the room types and a new room type refills the views. A database error
// closes the shared query, so its next setSql starts clean, and shows the error text.
void TfrmCAI010::RefillDependentCombo(QWidget *sender)
{
    try {
        if (sender == wcbUpjangCode) {
            qryQuery.setSql(QStringLiteral("SELECT D.ROOM_TYPE FROM DZ022MS D\n"
                                           "  JOIN ZX010MS Z ON Z.HEAD = 'DA009' AND Z.DETAIL = D.ROOM_TYPE\n"
                                           " WHERE (D.UPJANG_CODE = :U OR :U = '*')\n"
                                           " GROUP BY D.UPJANG_CODE, D.ROOM_TYPE, Z.ITEM7\n"
                                           " ORDER BY D.UPJANG_CODE, Z.ITEM7"));
            // An empty place is sent as "*", which the SQL's ":U = '*'" test reads as every place.
            qryQuery.setParam(QStringLiteral("U"), FirstNonEmpty(wcbUpjangCode->code(), QStringLiteral("*")));
            qryQuery.open();
            QStringList types;
            for (; !qryQuery.eof(); qryQuery.next())
                types << qryQuery.asString(QStringLiteral("ROOM_TYPE")).trimmed();
            qryQuery.close();
            // The same list serves as both the codes and the texts of the combo.
            wcbRoomType->setItems(types, types);
        } else if (sender == wcbRoomType) {
            qryQuery.setSql(QStringLiteral("SELECT D.ROOM_VIEW FROM DZ022MS D\n"
                                           "  JOIN ZX010MS Z ON Z.HEAD = 'DA004' AND Z.DETAIL = D.ROOM_VIEW\n"
                                           " WHERE D.UPJANG_CODE = :U AND (D.ROOM_TYPE = :T OR :T = '*')\n"
                                           " GROUP BY D.ROOM_VIEW, Z.ITEM3 ORDER BY Z.ITEM3"));
            qryQuery.setParam(QStringLiteral("U"), wcbUpjangCode->code());
            qryQuery.setParam(QStringLiteral("T"), FirstNonEmpty(wcbRoomType->code(), QStringLiteral("*")));
            qryQuery.open();
            QStringList views;
            for (; !qryQuery.eof(); qryQuery.next())
                views << qryQuery.asString(QStringLiteral("ROOM_VIEW")).trimmed();
            qryQuery.close();
            wcbRoomView->setItems(views, views);
            // The availability memo is rebuilt for the room type the views were just refilled for.
            FillRoomsLeftMemo();
        }
    } catch (const db::DbError &e) {
        qryQuery.close();
        ShowErrorBox(QStringLiteral("공통코드를 읽지 못했습니다.\r\r에러내용:\r") + e.text());
    }
}

void TfrmCAI010::ShowRoomViews()
{
    // Only the Helvo hotel sells by view (the room desk offers a view
    // wherever there is one); a lone "XX" view is no choice.
    const bool helvo = wcbUpjangCode->currentText() == QStringLiteral("Helvo호텔");
    // The only case that offers no choice is a list holding just the "XX" view; any other list
    // counts as a choice.
    const bool choice = !(wcbRoomView->code() == QLatin1String("XX") && wcbRoomView->count() == 1);
    wcbRoomView->setVisible((helvo || state.ReducedEntry) && choice);
    // The view combo has a caption of its own when the exclusive code's is not shown.
    if (auto *caption = findChild<QLabel *>(QStringLiteral("lblRoomView")))
        caption->setVisible(wcbRoomView->isVisibleTo(this) && !lblExclusiveCode->isVisibleTo(this));
    Memo2->setVisible(helvo && !state.ReducedEntry);
}

void TfrmCAI010::FillRoomsLeftMemo()
{
    Memo2->clear();
    if (state.ReducedEntry) return; // the room desk has no availability memo
    // A separate query on the same database leaves qryQuery alone for the callers. Each view's
    // rooms left is its use and outgoing plan counts minus its defect, inventory, stay and
    // incoming plan counts for that day, place and room type, with exclusive code "01".
    db::Query qryHelvoView(qryQuery.database());
    qryHelvoView.setSql(QStringLiteral(
        "SELECT D.ROOM_VIEW,\n"
        "       (SELECT COALESCE(SUM(X.USE_CNT + X.OUT_TYPE_PLAN_CNT), 0) - COALESCE(SUM(X.DEFECT_CNT + "
        "X.INVENTORY_CNT\n"
        "               + X.RINVENTORY_CNT + X.STAY_CNT + X.STAY_TYPE_PLAN_CNT + X.IN_TYPE_PLAN_CNT), 0)\n"
        "          FROM CX020MS X WHERE X.USE_DATE = :D AND X.UPJANG_CODE = :U AND X.ROOM_TYPE = :T\n"
        "           AND X.ROOM_VIEW = D.ROOM_VIEW AND X.EXCLUSIVE_CODE = '01') AS ROOMS_LEFT\n"
        "  FROM DZ022MS D LEFT JOIN ZX010MS Z ON Z.HEAD = 'DA004' AND Z.DETAIL = D.ROOM_VIEW\n"
        " WHERE D.UPJANG_CODE = :U AND D.ROOM_TYPE = :T\n"
        " ORDER BY Z.ITEM3"));
    qryHelvoView.setParam(QStringLiteral("D"), wmeCheckInDate->unmaskedText());
    qryHelvoView.setParam(QStringLiteral("U"), wcbUpjangCode->code());
    qryHelvoView.setParam(QStringLiteral("T"), wcbRoomType->code());
    qryHelvoView.open();
    QStringList lines;
    for (; !qryHelvoView.eof(); qryHelvoView.next()) {
        const QString view = qryHelvoView.asString(QStringLiteral("ROOM_VIEW")).trimmed();
        // A one-character view is followed by 5 spaces and any other by 3, so view "A" with 7
        // rooms left shows as "A     7".
        lines << view + QString(view.size() == 1 ? 5 : 3, u' ') + qryHelvoView.asString(QStringLiteral("ROOMS_LEFT"));
    }
    qryHelvoView.close();
    Memo2->setPlainText(lines.join(u'\n'));
}

// When the typed field is the sender, nothing happens if the name label is already filled or the
// field is empty. The button's sender searches with an empty text. A hit fills the code, the name
// and four combos.
void TfrmCAI010::LookupGuestTypeField(QWidget *sender, bool force)
{
    QString search;
    if (sender == wedGuestType) {
        if (!wlbGuestType->text().isEmpty() || wedGuestType->text().isEmpty()) return;
        search = wedGuestType->text();
    }
    const entry::GuestTypeHit hit = entry::lookupGuestType(wcbUpjangCode->code(), search, force);
    // Both a code and a name must come back, or nothing changes.
    if (hit.code.isEmpty() || hit.name.isEmpty()) return;
    {
        // The blocker keeps edtChange from clearing the name label that is set just below.
        QSignalBlocker block(wedGuestType);
        wedGuestType->setText(hit.code);
    }
    wlbGuestType->setText(hit.name);
    wcbRsvGubun->setCode(hit.rsvGubun);
    wcbMarketSegment->setCode(hit.marketSegment);
    wcbMarketSegmentSe->setCode(hit.marketSegmentSe);
    wcbRateType->setCode(hit.rateType);
    // Only while the field has the focus, code "120" also sets place "1002", refills its room
    // types and picks room type "G".
    if (wedGuestType->hasFocus() && hit.code == QLatin1String("120")) {
        wcbUpjangCode->setCode(QStringLiteral("1002"));
        RefillDependentCombo(wcbUpjangCode);
        wcbRoomType->setCode(QStringLiteral("G"));
    }
}

void TfrmCAI010::LookupCompTypeField(QWidget *sender, bool force)
{
    if (sender == wedCompType && (!wlbCompType->text().isEmpty() || wedCompType->text().isEmpty())) return;
    const entry::CodeHit hit = entry::lookupCompType(wcbUpjangCode->code(), wedCompType->text(), force);
    // When no code or no name comes back, the info box is shown and the focus is sent back to the
    // comp type.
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

// An empty comp type is sent as "*", which picks the first code in DETAIL order among the rows
// with ITEM3 = 'Y'. The code goes to wlbComp and the field, and the name goes to wlbCompType.
void TfrmCAI010::RefreshCompType()
{
    qryQuery.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = 'DA013' AND ITEM3 = 'Y' "
                                   "AND (DETAIL = :D OR :D = '*') ORDER BY DETAIL"));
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

void TfrmCAI010::LookupChargeGubunField(QWidget *sender, bool force)
{
    if (sender == golf->wedChargeGubun &&
        (!golf->wlbChargeGubun->text().isEmpty() || golf->wedChargeGubun->text().isEmpty()))
        return;
    const entry::CodeHit hit = entry::lookupGolfChargeKind(golf->wedChargeGubun->text(), force);
    // Unlike the other lookups, only the code has to come back; an empty name is still written to
    // the label.
    if (hit.code.isEmpty()) return;
    QSignalBlocker block(golf->wedChargeGubun);
    golf->wedChargeGubun->setText(hit.code);
    golf->wlbChargeGubun->setText(hit.name);
}

void TfrmCAI010::LookupRateGubunField(QWidget *sender)
{
    entry::CodeHit hit;
    if (sender == golf->wedRateGubun) {
        if (!golf->wlbRateGubun->text().isEmpty() || golf->wedRateGubun->text().isEmpty()) return;
        // A typed rate code is only named from code table "B0021", while the button opens a
        // selection from that same table. Either way, an empty name leaves the fields as they
        // were.
        hit = {golf->wedRateGubun->text(), entry::codeName(QStringLiteral("B0021"), golf->wedRateGubun->text())};
    } else {
        hit = entry::selectCode(QStringLiteral("B0021"));
    }
    if (hit.name.isEmpty()) return;
    QSignalBlocker block(golf->wedRateGubun);
    golf->wedRateGubun->setText(hit.code);
    golf->wlbRateGubun->setText(hit.name);
}

void TfrmCAI010::bbtClick(QWidget *sender)
{
    // A button that framework::canPress refuses ends the click through framework::Abort before any
    // branch runs.
    if (auto *b = qobject_cast<QAbstractButton *>(sender); b && !framework::canPress(b)) framework::Abort();
    if (sender == bbtAccept) {
        LookupAcceptEntry(bbtAccept, searchKind(), true);
    } else if (sender == bbtGuestType) {
        LookupGuestTypeField(bbtGuestType, true);
        // On the reduced entry the button stops after the lookup. Elsewhere it reloads the quotas,
        // and only "900" opens the comp group here, while leaving the field also opens it for
        // "901" and "904".
        if (state.ReducedEntry) return; // no quotas or Comp on the room desk
        LoadGuestTypeQuotas();
        const bool comp = wedGuestType->text() == QLatin1String("900");
        showCompGroup(comp);
        if (comp) wedCompType->setFocus();
    } else if (sender == bbtCompType) {
        LookupCompTypeField(bbtCompType, true);
        RefreshCompType();
    } else if (sender == bbtUse) {
        LoadUsageHistory();
    } else if (sender == bbtEvent || sender == golf->bbtEventG) {
        LoadEventList();
    } else if (sender == golf->bbtChargeGubun) {
        LookupChargeGubunField(golf->bbtChargeGubun, true);
    } else if (sender == golf->bbtRateGubun) {
        LookupRateGubunField(golf->bbtRateGubun);
    } else if (sender == golf->bbtTeeOffLeft || sender == golf->bbtTeeOffRight) {
        golf->SetTeeOff(sender);
    } else if (sender == golf->bbtUseG) {
        golf->LoadGolfUsage();
    }
}

void TfrmCAI010::ApplyPlaceDefaults(const QString &place)
{
    if (place == QLatin1String("1001")) {
        wcbRoomType->setCode(QStringLiteral("S"));
        RefillDependentCombo(wcbRoomType);
        wcbExclusiveCode->setCode(QStringLiteral("01"));
        memberInfo->rgrUseDay->hide();
        // GolfSavedFlag is used up once: place "1001" sets guest type "701" and clears the flag,
        // so applying the place again later leaves the guest type alone.
        if (state.GolfSavedFlag) {
            wedGuestType->setText(QStringLiteral("701"));
            state.GolfSavedFlag = false;
        }
    } else if (place == QLatin1String("1002")) {
        // Places "1002", "1003" and "1004" show the use-day grid. Only "1003" and "1004" also set
        // exclusive code "01", as "1001" does.
        memberInfo->rgrUseDay->show();
    } else if (place == QLatin1String("1003") || place == QLatin1String("1004")) {
        memberInfo->rgrUseDay->show();
        wcbExclusiveCode->setCode(QStringLiteral("01"));
    }
}
