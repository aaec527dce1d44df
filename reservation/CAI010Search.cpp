// The search of the reservation entry: the typed entry resolved to a member,
// a guest reservation or an exclusive room, then everything the desk shows
// about that member loaded, in the system's order.
#include "reservation/CAI010.h"
#include "reservation/CAI010Sql.h"
#include "reservation/EntryForecast.h"
#include "reservation/EntryGolf.h"
#include "reservation/EntryHotel.h"
#include "reservation/EntryLookups.h"
#include "reservation/EntryMember.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Progress.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Controls.h"
#include "platform/db/DbError.h"
#include "platform/db/StoredProc.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace
{

// The columns of a hotel reservation list row, in grid order; the room desk
// reads no condo-village flag.
QString preRsvSelect(bool condoFlag)
{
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
        "       C.EXCLUSIVE_CODE, B.MAIN_MEMBER_NO, B.CAP_MEMBER_NO, C.RSV_WAY, C.MARKET_SEGMENT_SE\n");
    return sql.arg(condoFlag ? QStringLiteral("C.RAO_YN") : QStringLiteral("CAST(NULL AS VARCHAR(1)) AS RAO_YN"));
}

QString preRsvJoins()
{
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
    if (asEntered) return !value.isEmpty();
    const QString v = value.trimmed();
    return !v.isEmpty() && v != QLatin1String("1") && !(telephone && v == QLatin1String("0"));
}

} // namespace

void TfrmCAI010::LookupAcceptEntry(QWidget *sender, int kind, bool force)
{
    state.Member->Clear();
    entry::lookupMember(wedAccept->text(), *state.Member, kind, guestClass(), force);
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
    if (state.Member->DisplayUpjang == QLatin1String("2001"))
        state.GolfRsvNo = state.Member->RsvNo;
    else
        state.HotelRsvNo = state.Member->RsvNo;
    const bool bothFilled = !wedAccept->text().isEmpty() && !wlbAccept->text().isEmpty();
    const bool bothEmpty = wedAccept->text().isEmpty() && wlbAccept->text().isEmpty();
    if ((sender == wedAccept && bothFilled) || bothEmpty) bbtSearch->click();
}

void TfrmCAI010::bbtSearchClick()
{
    // A search settles nothing: a transaction belongs to whoever started it,
    // and only a save reports a save (ReportSaved).
    db::Database &db = qryQuery.database();
    if (!db.isOpen()) db.open();
    GroupBox1->hide();
    if (!framework::canPress(bbtSearch)) framework::Abort();
    if (!wedAccept->text().isEmpty() && wlbAccept->text().isEmpty()) LookupAcceptEntry(bbtSearch, searchKind(), false);
    // The lookup may have pressed 조회 itself and finished the search.
    if (!framework::canPress(bbtSearch)) return;

    ProgressScope progress(QStringLiteral("회원 기본 내역을 조회 중입니다..."));
    if (!state.ReducedEntry) memberInfo->hideUsage();
    if (!wedAccept->text().isEmpty() && wlbAccept->text().isEmpty()) {
        ShowProgressBox(QString(), false);
        ShowErrorBox(wcbSearch->code() + QStringLiteral("을(를) 정확히 입력하십시오."));
        FocusAndAbort(wedAccept);
    }
    try {
        state.WooDae->UpjangSeq = QStringLiteral("11");
        state.WooDae->AcceptNo = state.Member->MemberNo;
        state.WooDae->TempIn1 = shared::EmpNo;
        CallDiscountProc(*state.WooDae);
        if (!state.ReducedEntry) forecast->LoadAllotments();
        if (state.WooDae->RsvYN != QLatin1String("Y")) {
            ShowProgressBox(QString(), false);
            wedAccept->setFocus();
            ShowErrorBox(state.WooDae->Msg);
            state.WooDae->Clear();
            return;
        }
        if (state.WooDae->MsgCode != QLatin1String("0000")) ShowInfoBox(state.WooDae->Msg);

        for (QWidget *w : {static_cast<QWidget *>(pgcMain), panCommBtn, panCst, panUpjang, golf->panComeDate})
            EnablePanel(w, true, false);
        for (QWidget *w :
             {panSearch, panAmt, panGuest, panAccept, panRsvWay, golf->panGuestG, golf->panAcceptG, golf->panRsvWayG})
            EnablePanel(w, false, false);
        if (wedAccept->text().size() == 10 && IsAllDigits(wedAccept->text())) {
            QSignalBlocker block(wedAccept);
            wedAccept->setText(FormatMemberNo(wedAccept->text()));
        }
        memberInfo->LoadMemberInfo();
        ShowProgressBox(QString(), false);

        state.HotelListStale = true;
        state.GolfListStale = true;
        state.GolfSavedFlag = false;
        state.HotelEditStatus = QStringLiteral("2");
        state.GolfEditStatus = QStringLiteral("2");
        QString todayText;
        todayText = GetToday();
        wmeCheckInDate->setText(todayText);
        wedNights->setText(QStringLiteral("1"));
        wedRoomCnt->setText(QStringLiteral("1"));

        auto rsvValue = [&](const char *column) {
            qryQuery.setSql(QStringLiteral("SELECT %1 AS V FROM CA010MS WHERE RSV_NO = :R").arg(QLatin1String(column)));
            qryQuery.setParam(QStringLiteral("R"), state.HotelRsvNo);
            qryQuery.open();
            QString v = qryQuery.eof() ? QString() : qryQuery.asString(QStringLiteral("V")).trimmed();
            qryQuery.close();
            return v;
        };
        const bool guest100 = state.Member->GuestType == QLatin1String("100");
        if (!state.ReducedEntry && (guest100 || wedGuestType->text() == QLatin1String("101")))
            state.PointFlag = rsvValue("MOM_OVER_YN");
        if (!state.ReducedEntry && !(guest100 && wedGuestType->text() == QLatin1String("101"))) {
            state.TaxFlag = rsvValue("TAX_YN");
            Label74->setText(state.TaxFlag == QLatin1String("F") ? QStringLiteral("F") : QString());
        }

        qryQuery.setSql(QStringLiteral("SELECT B.USE_DATE, B.FROM_TIME, B.SALE_QTY, B.RSV_NO FROM CA010MS A "
                                       "JOIN JK010MS B ON A.RSV_NO = B.ACCEPT_MEMBER_NO "
                                       "WHERE B.ACCEPT_MEMBER_NO = :R AND B.USE_DATE >= :TODAY "
                                       "AND B.STATUS_CODE IN ('R', 'U')"));
        qryQuery.setParam(QStringLiteral("R"), state.HotelRsvNo);
        qryQuery.setParam(QStringLiteral("TODAY"), today());
        qryQuery.open();
        if (!qryQuery.eof() && !state.ReducedEntry) {
            memberInfo->wlbGon_Use_date->setText(FormatDate8(qryQuery.asString(QStringLiteral("USE_DATE"))));
            memberInfo->wlbGon_FROM_TIME->setText(FormatHHMM(qryQuery.asString(QStringLiteral("FROM_TIME"))));
            memberInfo->wlbGon_SALE_QTY->setText(qryQuery.asString(QStringLiteral("SALE_QTY")));
            memberInfo->wlbGon_Rsv_no->setText(ShortRsvNo(qryQuery.asString(QStringLiteral("RSV_NO"))));
        }
        qryQuery.close();

        ApplyMemberKindDefaults();
        // The reduced entry keeps the member's own guest type.
        if (!state.ReducedEntry) wedGuestType->setText(state.WooDae->GuestType);

        const QString guestType = state.Member->GuestType;
        const bool secondIs3 = guestType.mid(1, 1) == QLatin1String("3") && !state.ReducedEntry;
        if (state.Member->DisplayUpjang != QLatin1String("2001")) {
            {
                QSignalBlocker block(pgcMain);
                pgcMain->setCurrentWidget(tstHotel);
            }
            pgcMainChange();
            if (state.ReducedEntry) {
                if (state.Member->MemberCode != QLatin1String("99")) memberInfo->LoadUsageDays();
                if (guestType == QLatin1String("209") || guestType == QLatin1String("210")) {
                    guestType == QLatin1String("209") ? memberInfo->LoadGiwonUse50() : memberInfo->LoadGiwonUse51();
                    memberInfo->rgrUseDay->hide();
                    memberInfo->rgrGolfHotelUse->hide();
                }
            } else {
                LoadMemberUsage();
            }
            if (secondIs3) memberInfo->rgrGolfHotelUse->show();
            wlbAcceptName->setText(QStringLiteral("* 신청자"));
            tstWait->setEnabled(false); // until the sub-page is entered
            if (wedGuestType->text() == QLatin1String("120")) {
                wcbUpjangCode->setCode(QStringLiteral("1002"));
                RefillDependentCombo(wcbUpjangCode);
                wcbRoomType->setCode(QStringLiteral("G"));
            }
            wcbUpjangCode->setFocus();
        } else {
            if (secondIs3) {
                memberInfo->LoadGolfHotelUse();
                memberInfo->rgrUseDay->hide();
                memberInfo->rgrGiwonHotelUse->hide();
            } else {
                memberInfo->rgrGolfHotelUse->hide();
            }
            {
                QSignalBlocker block(pgcMain);
                pgcMain->setCurrentWidget(tstGolf);
            }
            pgcMainChange();
            // The reduced entry never stays on the Golf page: the search ends here.
            if (state.ReducedEntry) throw framework::SilentAbort();
            golf->wmeComeDate->setFocus();
        }

        const bool password = !state.Member->PasswordNo.trimmed().isEmpty();
        for (QWidget *w :
             std::initializer_list<QWidget *>{wedPasswordNo, lblPasswordNo, golf->wedPasswordNoG, golf->lblPasswordNoG})
            w->setVisible(password);

        LoadConsultations();
        if (!state.ReducedEntry) ShowMemberLimit();
        memberInfo->LoadMemberAddress();

        if (!state.HotelRsvNo.isEmpty() || !state.GolfRsvNo.isEmpty()) {
            SelectCurrentRsvRow();
            if (state.RsvRowFound) {
                hotel->rgrPreRsvDblClick();
            } else {
                const QString status = GetRsvStatusText(FirstNonEmpty(state.HotelRsvNo, state.GolfRsvNo));
                if (!status.isEmpty()) {
                    wlbMsg->setText(status + QStringLiteral("된 예약번호입니다..."));
                    if (hotelActive())
                        pgcHotel->setCurrentWidget(tstUse);
                    else
                        golf->pgcGolf->setCurrentWidget(golf->tstUseG);
                } else {
                    wlbMsg->setText(QStringLiteral("해당 예약 내역을 찾지 못했습니다..."));
                }
            }
        }
    } catch (const framework::SilentAbort &) {
        // a failed step ends the search quietly; the screen stays as far as it got
    } catch (const db::DbError &) {
        qryQuery.close();
    }
    ShowProgressBox(QString(), false);
    shared::PendingRsvNo.clear();
    bbtRAO_YN->hide();
    if (!state.ReducedEntry && state.Member->GuestType == QLatin1String("090")) {
        qryQuery.setSql(QStringLiteral("SELECT GUEST_TYPE FROM BB010MS WHERE MEMBER_NO = :M"));
        qryQuery.setParam(QStringLiteral("M"), state.Member->MemberNo.left(8) + QStringLiteral("00"));
        qryQuery.open();
        const QString type = qryQuery.eof() ? QString() : qryQuery.asString(QStringLiteral("GUEST_TYPE")).trimmed();
        qryQuery.close();
        wedGuestType->setText(type);
    }
}

// The usage grids of the member's guest type: the search shows them and a
// save reloads the same ones, never a second grid beside them.
void TfrmCAI010::LoadMemberUsage()
{
    const QString guestType = state.Member->GuestType;
    if (state.Member->MemberCode != QLatin1String("99")) {
        if (guestType != QLatin1String("100")) {
            memberInfo->LoadUsageDays();
            memberInfo->rgrGolfHotelUse->hide();
            memberInfo->rgrGiwonHotelUse->hide();
        } else {
            memberInfo->LoadGiwonUse40();
            memberInfo->rgrUseDay->hide();
            memberInfo->rgrGolfHotelUse->hide();
        }
    }
    if (guestType == QLatin1String("209") || guestType == QLatin1String("210")) {
        guestType == QLatin1String("209") ? memberInfo->LoadGiwonUse50() : memberInfo->LoadGiwonUse51();
        memberInfo->rgrUseDay->hide();
        memberInfo->rgrGolfHotelUse->hide();
    }
}

void TfrmCAI010::LoadHotelRsvList()
{
    db::Query q(qryQuery.database());
    if (!state.Member->MemberNo.isEmpty()) {
        q.setSql(preRsvSelect(!state.ReducedEntry) +
                 QStringLiteral("  FROM BB010MS B\n"
                                "  JOIN CA010MS C ON C.MEMBER_NO = B.MEMBER_NO\n") +
                 preRsvJoins() +
                 QStringLiteral(" WHERE B.MAIN_MEMBER_NO = :MAIN AND B.MEMBER_NO > ' ' AND B.CAP_MEMBER_NO > ' '\n"
                                "   AND C.CHECKIN_YN = 'N' AND C.CHECKIN_DATE >= :TODAY\n"
                                " ORDER BY C.RSV_NO"));
        q.setParam(QStringLiteral("MAIN"), state.Member->MainMemberNo);
    } else {
        // One key in order of priority; the column comes from code, the value is bound.
        QString column, key;
        if (usableKey(state.Member->GuestIdNo, false, state.ReducedEntry)) {
            column = QStringLiteral("FN_ZA010MS_04(C.GUEST_ID_NO) = :KEY");
            key = state.Member->GuestIdNo;
        } else if (usableKey(state.Member->MobileNo, true, state.ReducedEntry)) {
            column = QStringLiteral("FN_ZA010MS_04(C.MOBILE_NO) = :KEY");
            key = state.Member->MobileNo;
        } else if (usableKey(state.Member->GuestTelNo, true, state.ReducedEntry)) {
            column = QStringLiteral("FN_ZA010MS_04(C.GUEST_TEL_NO) = :KEY");
            key = state.Member->GuestTelNo;
        } else if (!state.Member->GuestName.trimmed().isEmpty()) {
            column = QStringLiteral("C.GUEST_NAME LIKE :KEY");
            key = LikePattern(state.Member->GuestName.trimmed());
        } else {
            return;
        }
        q.setSql(preRsvSelect(!state.ReducedEntry) +
                 QStringLiteral("  FROM CA010MS C\n  LEFT JOIN BB010MS B ON B.MEMBER_NO = C.MEMBER_NO\n") +
                 preRsvJoins() +
                 QStringLiteral(" WHERE C.MEMBER_NO IS NULL AND C.CHECKIN_YN = 'N' AND C.CHECKIN_DATE >= :TODAY\n"
                                "   AND ") +
                 column + QStringLiteral("\n ORDER BY C.RSV_NO"));
        q.setParam(QStringLiteral("KEY"), key);
    }
    q.setParam(QStringLiteral("TODAY"), today());
    FillGridFromQuery(rgrPreRsv, q);
    HotelListFields = q.fieldNames();
    // The check-in shows its weekday after the date.
    const int view = rgrPreRsv->columnIndex(QStringLiteral("CHECKIN_VIEW"));
    for (int r = 0; r < rgrPreRsv->rowCount(); ++r)
        rgrPreRsv->setValue(r, view,
                            rgrPreRsv->text(r, view) + u' ' +
                                GetWeekdayName(rgrPreRsv->text(r, QStringLiteral("CHECKIN_DATE"))).left(1));
}

void TfrmCAI010::LoadConsultations()
{
    db::Query q(qryQuery.database(),
                QStringLiteral("SELECT C.CONSULT_DATE, C.REMARKS, E.EMP_NAME, C.CONSULT_CODE, C.KEY_SEQ, C.U_EMP_NO\n"
                               "  FROM CA040MS C LEFT JOIN ZA010MS E ON E.EMP_NO = C.U_EMP_NO\n"
                               " WHERE C.APP_NO = :APP"));
    q.setParam(QStringLiteral("APP"), state.Member->MemberNo.isEmpty() ? wedGuestIdNo->text() : state.Member->MemberNo);
    FillGridFromQuery(rgrConsult, q);
}

void TfrmCAI010::ShowMemberLimit()
{
    qryQuery.setSql(QStringLiteral("SELECT Z.DETAIL_NAME, L.LIMITE_TERM_TO, L.CARD_USE_YN FROM BD010MS L\n"
                                   "  LEFT JOIN ZX010MS Z ON Z.HEAD = 'B0016' AND Z.DETAIL = L.LIMITE_CODE\n"
                                   " WHERE L.LIMITE_TERM_TO > :TODAY AND L.MEMBER_NO = :M"));
    qryQuery.setParam(QStringLiteral("TODAY"), today());
    qryQuery.setParam(QStringLiteral("M"),
                      state.Member->MemberNo.isEmpty() ? wedGuestIdNo->text() : state.Member->MemberNo.left(8));
    qryQuery.open();
    wlbMsg->setText(qryQuery.eof() ? QStringLiteral("    ")
                                   : qryQuery.asString(QStringLiteral("DETAIL_NAME")) + QStringLiteral("  ") +
                                         qryQuery.asString(QStringLiteral("LIMITE_TERM_TO")) + QStringLiteral("  ") +
                                         qryQuery.asString(QStringLiteral("CARD_USE_YN")));
    qryQuery.close();
}

void TfrmCAI010::SelectCurrentRsvRow()
{
    widgets::Grid *grid = hotelActive() ? rgrPreRsv : golf->rgrPreRsvG;
    const QString wanted = hotelActive() ? state.HotelRsvNo : state.GolfRsvNo;
    state.RsvRowFound = false;
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (ExpandRsvNo(grid->text(r, 2)) != wanted) continue;
        grid->setCurrentRow(r);
        grid->setFocus();
        state.RsvRowFound = true;
        return;
    }
}

QString TfrmCAI010::GetRsvStatusText(const QString &rsvNo)
{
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

void TfrmCAI010::LoadUsageHistory()
{
    if (wlbUseBgnDate->text().isEmpty()) {
        ShowErrorBox(QStringLiteral("시작일자을(를) 정확히 입력하십시오."));
        FocusAndAbort(wmeUseBgnDate);
    }
    if (wlbUseEndDate->text().isEmpty()) {
        ShowErrorBox(QStringLiteral("종료일자을(를) 정확히 입력하십시오."));
        FocusAndAbort(wmeUseEndDate);
    }
    if (wmeUseEndDate->unmaskedText() < wmeUseBgnDate->unmaskedText()) {
        ShowErrorBox(QStringLiteral("일자 기간을 정확히 입력하십시오."));
        FocusAndAbort(wmeUseBgnDate);
    }
    if (state.Member->MemberNo.isEmpty()) return;
    ProgressScope progress(QStringLiteral("자료를 조회 중 입니다..."));
    db::Query q(qryQuery.database());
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
    FillGridFromQuery(rgrUse, q);
    rgrUse->setFocus();
}

void TfrmCAI010::LoadEventList()
{
    const bool byMember = state.Member->MemberCode == QLatin1String("40");
    if (!byMember && state.Member->MemberCode != QLatin1String("41")) return;
    ProgressScope progress(QStringLiteral("자료를 조회 중 입니다..."));
    db::Query q(qryQuery.database());
    q.setSql(QStringLiteral("SELECT SUBSTR(F.EVENT_NO, 1, 2) || '-' || SUBSTR(F.EVENT_NO, 3, 6) || '-' || "
                            "SUBSTR(F.EVENT_NO, 9, 2) AS EVENT_NO, Z.DETAIL_NAME AS EVENT_CODE_NAME, F.EVENT_NAME, "
                            "F.CUST_NAME, FN_ZA010MS_04(F.CUST_TEL) AS CUST_TEL, FN_ZA010MS_04(F.CUST_MOBILE) AS "
                            "CUST_MOBILE, F.DATE_FROM, F.DATE_TO FROM FA010MS F "
                            "LEFT JOIN ZX010MS Z ON Z.HEAD = 'F0001' AND Z.DETAIL = F.EVENT_CODE "
                            "WHERE F.FINISH_DATE IS NULL AND F.CONFIRM_DATE IS NOT NULL AND ") +
             (byMember ? QStringLiteral("F.MEMBER_NO = :M") : QStringLiteral("F.EVENT_NO = :M")));
    q.setParam(QStringLiteral("M"), state.Member->MemberNo);
    FillGridFromQuery(rgrEvent, q);
    golf->rgrEventG->setRows([&] {
        QList<QVariantList> rows;
        for (int r = 0; r < rgrEvent->rowCount(); ++r) {
            QVariantList row;
            for (int c = 0; c < rgrEvent->columnCount(); ++c)
                row << rgrEvent->value(r, c);
            rows << row;
        }
        return rows;
    }());
    (hotelActive() ? rgrEvent : golf->rgrEventG)->setFocus();
}
