// The search of the reservation entry: the typed entry resolved to a member,
// a guest reservation or an exclusive room, then everything the desk shows
// about that member loaded, in the system's order, and the page it ends on.
#include "reservation/CAI010.h"
#include "reservation/EntryForecast.h"
#include "reservation/EntryGolf.h"
#include "reservation/EntryHotel.h"
#include "reservation/EntryListMenu.h"
#include "reservation/EntryLookups.h"
#include "reservation/EntryMember.h"
#include "reservation/EntryRead.h"
#include "reservation/EntryTeeSheet.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Member.h"
#include "common/Messages.h"
#include "common/Progress.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Controls.h"
#include "platform/db/DbError.h"
#include "server/Memberships.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

void TfrmCAI010::LookupAcceptEntry(QWidget *sender, int kind, bool force)
{
    // The member is cleared before the lookup, so a failed lookup leaves MemberCode empty and only
    // the name label is cleared. Code "99" takes the reservation branch (kind 1, short reservation
    // number, guest name), and any other non-empty code takes the member branch (kind 0, member
    // number, member name).
    state.Member->Clear();
    reservation::lookupMember(wedAccept->text(), *state.Member, kind, guestClass(), force);
    QSignalBlocker block(wedAccept); // the entry is rewritten by the lookup, not typed
    if (state.Member->MemberCode.isEmpty()) {
        wlbAccept->clear();
    } else if (state.Member->MemberCode != QLatin1String("99")) {
        setSearchKind(0);
        wedAccept->setText(state.Member->MemberNo);
        wlbAccept->setText(state.Member->MemberName);
    } else {
        setSearchKind(1);
        wedAccept->setText(ShortRsvNo(state.Member->RsvNo));
        wlbAccept->setText(state.Member->GuestName);
    }
    if (!state.Member->CancelDate.trimmed().isEmpty())
        ShowTransientMessage(QStringLiteral("해약자입니다. 확인하십시오."));
    // A DisplayUpjang of "2001" files the found reservation number as the golf one, and anything
    // else files it as the hotel one.
    if (state.Member->DisplayUpjang == QLatin1String("2001"))
        state.GolfRsvNo = state.Member->RsvNo;
    else
        state.HotelRsvNo = state.Member->RsvNo;
    const bool bothFilled = !wedAccept->text().isEmpty() && !wlbAccept->text().isEmpty();
    const bool bothEmpty = wedAccept->text().isEmpty() && wlbAccept->text().isEmpty();
    // From the entry field, a lookup that fills both the number and the name presses 조회. From any
    // sender, a lookup that leaves both empty presses it too. So Accept with a found member does
    // not search, while Enter in the field does.
    if ((sender == wedAccept && bothFilled) || bothEmpty) bbtSearch->click();
}

void TfrmCAI010::bbtSearchClick()
{
    // A search settles nothing: a transaction belongs to whoever started it,
    // and only a save reports a save (ReportSaved).
    db::Database &db = qryQuery.database();
    // The database is opened here if it is closed, because the steps below query through qryQuery.
    if (!db.isOpen()) db.open();
    GroupBox1->hide();
    if (!framework::canPress(bbtSearch)) framework::Abort();
    // The lookup runs only when a number is typed but no name is shown yet, and that lookup may
    // itself press 조회.
    if (!wedAccept->text().isEmpty() && wlbAccept->text().isEmpty()) LookupAcceptEntry(bbtSearch, searchKind(), false);
    // The lookup may have pressed 조회 itself and finished the search.
    if (!framework::canPress(bbtSearch)) return;

    ProgressScope progress(QStringLiteral("회원 기본 내역을 조회 중입니다..."));
    if (!state.ReducedEntry) memberInfo->hideUsage();
    // A number that is still without a name after the lookup is an error, and the search stops at
    // the entry field.
    if (!wedAccept->text().isEmpty() && wlbAccept->text().isEmpty()) {
        ShowProgressBox(QString(), false);
        ShowErrorBox(wcbSearch->code() + QStringLiteral("을(를) 정확히 입력하십시오."));
        FocusAndAbort(wedAccept);
    }
    try {
        // The discount procedure is given upjang seq "11", the member number and the employee
        // number. Its reply fields RsvYN, Msg and MsgCode decide below whether the search goes on.
        state.WooDae->UpjangSeq = QStringLiteral("11");
        state.WooDae->AcceptNo = state.Member->MemberNo;
        state.WooDae->TempIn1 = shared::EmpNo;
        CallDiscountProc(*state.WooDae);
        if (!state.ReducedEntry) hotel->forecast->LoadAllotments();
        // A refusal clears the reply and returns at once, which also skips the tail after the try
        // block, so PendingRsvNo stays set.
        if (state.WooDae->RsvYN != QLatin1String("Y")) {
            ShowProgressBox(QString(), false);
            wedAccept->setFocus();
            ShowErrorBox(state.WooDae->Msg);
            state.WooDae->Clear();
            return;
        }
        // Any MsgCode other than "0000" is shown for information, but the search continues.
        if (state.WooDae->MsgCode != QLatin1String("0000")) ShowInfoBox(state.WooDae->Msg);

        for (QWidget *w : {static_cast<QWidget *>(pgcMain), panCommBtn, panCst})
            EnablePanel(w, true, false);
        EnablePanel(panSearch, false, false);
        hotel->openConditions();
        golf->openConditions();
        // A bare ten-digit member number is shown in its formatted form.
        if (wedAccept->text().size() == 10 && IsAllDigits(wedAccept->text())) {
            QSignalBlocker block(wedAccept);
            wedAccept->setText(FormatMemberNo(wedAccept->text()));
        }
        const bool nonMember = state.Member->MemberNo.isEmpty();
        memberInfo->LoadMemberInfo();
        if (nonMember) hotel->nameGuestType(QStringLiteral("비회원"));
        ShowProgressBox(QString(), false);

        // Both lists are marked stale, so the tab change below and the first visit to the other
        // page reload them. Both edits start as new.
        state.HotelListStale = true;
        state.GolfListStale = true;
        state.GolfSavedFlag = false;
        state.HotelEditStatus = reservation::EditStatus::New;
        state.GolfEditStatus = reservation::EditStatus::New;
        hotel->presetStay(GetToday());

        // Reads one column of the hotel reservation row for HotelRsvNo, or an empty string when
        // there is no such row.
        auto rsvValue = [&](const char *column) {
            qryQuery.setSql(QStringLiteral("SELECT %1 AS V FROM CA010MS WHERE RSV_NO = :R").arg(QLatin1String(column)));
            qryQuery.setParam(QStringLiteral("R"), state.HotelRsvNo);
            qryQuery.open();
            QString v = qryQuery.eof() ? QString() : qryQuery.asString(QStringLiteral("V")).trimmed();
            qryQuery.close();
            return v;
        };
        const bool guest100 = state.Member->GuestType == QLatin1String("100");
        // With member guest type "100" and stay type "101", only PointFlag is read. With "100" and
        // any other stay type, both flags are read. If neither is "100"/"101", only TaxFlag is
        // read.
        if (!state.ReducedEntry && (guest100 || hotel->stay().guestType == QLatin1String("101")))
            state.PointFlag = rsvValue("MOM_OVER_YN");
        if (!state.ReducedEntry && !(guest100 && hotel->stay().guestType == QLatin1String("101"))) {
            state.TaxFlag = rsvValue("TAX_YN");
            hotel->showTaxMark(state.TaxFlag == QLatin1String("F"));
        }

        qryQuery.setSql(QStringLiteral("SELECT B.USE_DATE, B.FROM_TIME, B.SALE_QTY, B.RSV_NO FROM CA010MS A "
                                       "JOIN JK010MS B ON A.RSV_NO = B.ACCEPT_MEMBER_NO "
                                       "WHERE B.ACCEPT_MEMBER_NO = :R AND B.USE_DATE >= :TODAY "
                                       "AND B.STATUS_CODE IN ('R', 'U')"));
        qryQuery.setParam(QStringLiteral("R"), state.HotelRsvNo);
        qryQuery.setParam(QStringLiteral("TODAY"), reservation::today(qryQuery.database()));
        qryQuery.open();
        // Only the first upcoming row in status R or U is shown, and never in the reduced entry.
        if (!qryQuery.eof() && !state.ReducedEntry)
            memberInfo->showGondola({.useDate = qryQuery.asString(QStringLiteral("USE_DATE")),
                                     .fromTime = qryQuery.asString(QStringLiteral("FROM_TIME")),
                                     .quantity = qryQuery.asString(QStringLiteral("SALE_QTY")),
                                     .rsvNo = qryQuery.asString(QStringLiteral("RSV_NO"))});
        qryQuery.close();

        // When the hotel part returns member-kind defaults, the golf part takes the same charge
        // and rate.
        if (const auto kinds = hotel->ApplyMemberKindDefaults()) golf->ApplyKinds(kinds->charge, kinds->rate);
        // The reduced entry keeps the member's own guest type.
        if (!state.ReducedEntry) hotel->setGuestType(state.WooDae->GuestType);

        const QString guestType = state.Member->GuestType;
        const bool secondIs3 = guestType.mid(1, 1) == QLatin1String("3") && !state.ReducedEntry;
        // The page is set with signals blocked and pgcMainChange is then called directly. This
        // makes the change handler run exactly once, even when the page was already current and Qt
        // would emit nothing.
        if (state.Member->DisplayUpjang != QLatin1String("2001")) {
            {
                QSignalBlocker block(pgcMain);
                pgcMain->setCurrentWidget(tstHotel);
            }
            pgcMainChange();
            memberInfo->LoadMemberUsage();
            if (secondIs3) memberInfo->showGolfHotelUse(true);
            hotel->beginEntry();
        } else {
            if (secondIs3) {
                memberInfo->LoadGolfHotelUse();
                memberInfo->showUseDays(false);
                memberInfo->showGiwonHotelUse(false);
            } else {
                memberInfo->showGolfHotelUse(false);
            }
            {
                QSignalBlocker block(pgcMain);
                pgcMain->setCurrentWidget(tstGolf);
            }
            pgcMainChange();
            // The reduced entry never stays on the Golf page: the search ends here.
            if (state.ReducedEntry) throw framework::SilentAbort();
            golf->focusPlayDate();
        }

        const bool password = !state.Member->PasswordNo.trimmed().isEmpty();
        hotel->showPassword(password);
        golf->showPassword(password);

        LoadConsultations();
        if (!state.ReducedEntry) ShowMemberLimit();
        memberInfo->LoadMemberAddress();

        // With a known reservation number, its row is selected in the current page's list and
        // opened. Otherwise the status text decides between a status message and a not-found
        // message.
        if (!state.HotelRsvNo.isEmpty() || !state.GolfRsvNo.isEmpty()) {
            SelectCurrentRsvRow();
            if (state.RsvRowFound) {
                listMenu->openCurrentRow();
            } else {
                const QString status = GetRsvStatusText(FirstNonEmpty(state.HotelRsvNo, state.GolfRsvNo));
                if (!status.isEmpty()) {
                    wlbMsg->setText(status + QStringLiteral("된 예약번호입니다..."));
                    if (hotelActive())
                        hotel->showUsagePage();
                    else
                        golf->showUsagePage();
                } else {
                    wlbMsg->setText(QStringLiteral("해당 예약 내역을 찾지 못했습니다..."));
                }
            }
        }
    } catch (const framework::SilentAbort &) {
        // a failed step ends the search quietly; the screen stays as far as it got
    } catch (const db::DbError &) {
        // A database error is not rethrown: the query is closed and the tail below still runs.
        qryQuery.close();
    }
    ShowProgressBox(QString(), false);
    shared::PendingRsvNo.clear();
    bbtRAO_YN->hide();
    // For guest type "090", the stay guest type is taken from the member row ending in "00". For
    // example, "1234567801" is looked up as "1234567800", and no row gives an empty type.
    if (!state.ReducedEntry && state.Member->GuestType == QLatin1String("090")) {
        qryQuery.setSql(QStringLiteral("SELECT GUEST_TYPE FROM BB010MS WHERE MEMBER_NO = :M"));
        qryQuery.setParam(QStringLiteral("M"), state.Member->MemberNo.left(8) + QStringLiteral("00"));
        qryQuery.open();
        const QString type = qryQuery.eof() ? QString() : qryQuery.asString(QStringLiteral("GUEST_TYPE")).trimmed();
        qryQuery.close();
        hotel->setGuestType(type);
    }
}

void TfrmCAI010::LoadConsultations()
{
    // Consultations are keyed by the member number, or by the guest's ID number when there is no
    // member.
    db::Query q(qryQuery.database(),
                QStringLiteral("SELECT C.CONSULT_DATE, C.REMARKS, E.EMP_NAME, C.CONSULT_CODE, C.KEY_SEQ, C.U_EMP_NO, "
                               "C.CHANGE_SEQ\n"
                               "  FROM CA040MS C LEFT JOIN ZA010MS E ON E.EMP_NO = C.U_EMP_NO\n"
                               " WHERE C.APP_NO = :APP"));
    q.setParam(QStringLiteral("APP"), state.Member->MemberNo.isEmpty() ? hotel->guest().idNo : state.Member->MemberNo);
    FillGridFromQuery(rgrConsult, q);
}

void TfrmCAI010::ShowMemberLimit()
{
    // Only the first unexpired limit is shown, and four spaces are shown when there is none.
    // Unlike the consultations, the member number is cut to its first eight characters.
    qryQuery.setSql(QStringLiteral("SELECT Z.DETAIL_NAME, L.LIMITE_TERM_TO, L.CARD_USE_YN FROM BD010MS L\n"
                                   "  LEFT JOIN ZX010MS Z ON Z.HEAD = 'B0016' AND Z.DETAIL = L.LIMITE_CODE\n"
                                   " WHERE L.LIMITE_TERM_TO > :TODAY AND L.MEMBER_NO = :M"));
    qryQuery.setParam(QStringLiteral("TODAY"), reservation::today(qryQuery.database()));
    qryQuery.setParam(QStringLiteral("M"),
                      state.Member->MemberNo.isEmpty() ? hotel->guest().idNo : state.Member->MemberNo.left(8));
    qryQuery.open();
    wlbMsg->setText(qryQuery.eof() ? QStringLiteral("    ")
                                   : qryQuery.asString(QStringLiteral("DETAIL_NAME")) + QStringLiteral("  ") +
                                         qryQuery.asString(QStringLiteral("LIMITE_TERM_TO")) + QStringLiteral("  ") +
                                         qryQuery.asString(QStringLiteral("CARD_USE_YN")));
    qryQuery.close();
}

void TfrmCAI010::SelectCurrentRsvRow()
{
    // The found flag depends on the current page: the hotel list with the hotel number, or the
    // golf list with the golf number.
    state.RsvRowFound = hotelActive() ? hotel->selectListRow(state.HotelRsvNo) : golf->selectListRow(state.GolfRsvNo);
}

QString TfrmCAI010::GetRsvStatusText(const QString &rsvNo)
{
    // Both the hotel and golf tables are searched, but only the first row's status is used. A
    // check-in wins over the status code, and any other status gives an empty text, which the
    // caller reports as not found.
    qryQuery.setSql(QStringLiteral(
        "SELECT CASE WHEN CHECKIN_YN = 'Y' THEN '투숙' WHEN STATUS_CODE = 'N' THEN 'N/S'\n"
        "            WHEN STATUS_CODE = 'C' THEN '취소' ELSE '' END AS STATUS FROM CA010MS WHERE RSV_NO = :R\n"
        "UNION ALL\n"
        "SELECT CASE WHEN CHECKIN_YN = 'Y' THEN '내장' WHEN STATUS_CODE = 'NS' THEN 'N/S'\n"
        "            WHEN STATUS_CODE = 'RC' THEN '취소' ELSE '' END FROM CA020MS WHERE RSV_NO = :R"));
    qryQuery.setParam(QStringLiteral("R"), rsvNo);
    qryQuery.open();
    QString status = qryQuery.eof() ? QString() : qryQuery.asString(QStringLiteral("STATUS")).trimmed();
    qryQuery.close();
    return status;
}

int TfrmCAI010::searchKind() const
{
    // The kind is the combo's index: 0 searches member numbers and 1 searches reservation numbers.
    return wcbSearch->currentIndex();
}

void TfrmCAI010::setSearchKind(int kind)
{
    wcbSearch->setCurrentIndex(kind);
}

int TfrmCAI010::guestClass() const
{
    // Returns 1 to 4 for the first checked button in this order, or 0 when none is checked.
    const QRadioButton *radios[] = {rbtMember, rbtEmployee, rbtBanquet, rbtAll};
    for (int i = 0; i < 4; ++i)
        if (radios[i]->isChecked()) return i + 1;
    return 0;
}

void TfrmCAI010::pgcMainChange()
{
    // Both button panels are hidden before the page handler shows its own.
    panHotelBtn->hide();
    panGolfBtn->hide();
    hotelActive() ? HotelTabChange() : GolfTabChange();
}

void TfrmCAI010::HotelTabChange()
{
    panHotelBtn->show();
    // Whether the list was stale is kept before the flag is cleared, because the forecast check
    // below needs it.
    const bool stale = state.HotelListStale;
    if (stale) {
        hotel->LoadHotelRsvList();
        state.HotelListStale = false;
    }
    const QString exclusive = hotel->stay().exclusive;
    HotelTabExtras();
    // The forecast is the inventory the page sells from: it loads once the
    // exclusive code is settled, never from the one the page had before.
    if (stale || hotel->stay().exclusive != exclusive) hotel->forecast->LoadForecast();
}

void TfrmCAI010::HotelTabExtras()
{
    // A member guest type whose second character is "3" shows the golf-hotel use panel.
    if (state.Member->GuestType.mid(1, 1) == QLatin1String("3")) memberInfo->showGolfHotelUse(true);
    if (!state.Member->RoomNo.trimmed().isEmpty()) {
        // A room owner books from the owners' inventory.
        hotel->showExclusive(QStringLiteral("02"), true);
    } else {
        qryQuery.setSql(QStringLiteral("SELECT COUNT(*) AS N FROM AA010MS WHERE BOND_CODE = '04' "
                                       "AND BUYING_CODE = 'C' AND EXCLUSIVE_GUBUN IN ('F', 'M') "
                                       "AND CANCEL_DATE IS NULL AND ") +
                        server::membershipMatch(QStringLiteral("MEMBER_NO"), QStringLiteral(":M")));
        qryQuery.setParam(QStringLiteral("M"), memberInfo->mainMemberNo());
        qryQuery.open();
        const qint64 n = qryQuery.asInt(QStringLiteral("N"));
        qryQuery.close();
        // No matching row selects exclusive code "01" without the flag, and any match selects "03"
        // with it.
        hotel->showExclusive(n == 0 ? QStringLiteral("01") : QStringLiteral("03"), n != 0);
    }
    if (golf->appliesToHotel()) hotel->takeFromGolf(golf->playDate(), golf->guest());
    const QString guestType = hotel->stay().guestType;
    // Guest types "031" and "032" reload member usage, and only "032" shows the special button.
    if (guestType == QLatin1String("031") || guestType == QLatin1String("032")) memberInfo->LoadMemberUsage();
    if (guestType == QLatin1String("032")) sbtn_special->show();
}

void TfrmCAI010::GolfTabChange()
{
    panGolfBtn->show();
    // The golf list and the tee sheet reload together, and only when the list is stale.
    if (state.GolfListStale) {
        ReloadGolfList();
        ReloadTeeSheet();
        state.GolfListStale = false;
    }
    golf->presetEmpty(GetToday());
    // The golf page is preset for today, and then takes the hotel check-in date and guest when the
    // hotel part applies to golf.
    if (hotel->appliesToGolf()) golf->takeFromHotel(hotel->stay().checkIn, hotel->guest());
}

void TfrmCAI010::ReloadGolfList()
{
    golf->LoadGolfRsvList();
}

void TfrmCAI010::ReloadTeeSheet()
{
    teeSheet->Reload();
}
