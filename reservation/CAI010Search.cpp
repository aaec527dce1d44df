// The search of the reservation entry: the typed entry resolved to a member,
// a guest reservation or an exclusive room, then everything the desk shows
// about that member loaded, in the system's order.
#include "reservation/CAI010.h"
#include "reservation/CAI010Sql.h"
#include "reservation/EntryLookups.h"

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
    Member->Clear();
    entry::lookupMember(wedAccept->text(), *Member, kind, guestClass(), force);
    QSignalBlocker block(wedAccept); // the entry is rewritten by the lookup, not typed
    if (Member->MemberCode.isEmpty()) {
        wlbAccept->clear();
    } else if (Member->MemberCode != QLatin1String("99")) {
        setSearchKind(0);
        wedAccept->setText(Member->MemberNo);
        wlbAccept->setText(Member->MemberName);
    } else {
        setSearchKind(1);
        wedAccept->setText(ShortRsvNo(Member->RsvNo));
        wlbAccept->setText(Member->GuestName);
    }
    if (!Member->CancelDate.trimmed().isEmpty()) ShowTransientMessage(QStringLiteral("해약자입니다. 확인하십시오."));
    if (Member->DisplayUpjang == QLatin1String("2001"))
        GolfRsvNo = Member->RsvNo;
    else
        HotelRsvNo = Member->RsvNo;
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
    if (!ReducedEntry)
        for (widgets::Grid *g : {rgrUseDay, rgrGolfHotelUse, rgrGiwonHotelUse})
            g->hide();
    if (!wedAccept->text().isEmpty() && wlbAccept->text().isEmpty()) {
        ShowProgressBox(QString(), false);
        ShowErrorBox(wcbSearch->code() + QStringLiteral("을(를) 정확히 입력하십시오."));
        FocusAndAbort(wedAccept);
    }
    try {
        WooDae->UpjangSeq = QStringLiteral("11");
        WooDae->AcceptNo = Member->MemberNo;
        WooDae->TempIn1 = shared::EmpNo;
        CallDiscountProc(*WooDae);
        if (!ReducedEntry) LoadAllotments();
        if (WooDae->RsvYN != QLatin1String("Y")) {
            ShowProgressBox(QString(), false);
            wedAccept->setFocus();
            ShowErrorBox(WooDae->Msg);
            WooDae->Clear();
            return;
        }
        if (WooDae->MsgCode != QLatin1String("0000")) ShowInfoBox(WooDae->Msg);

        for (QWidget *w : {static_cast<QWidget *>(pgcMain), panCommBtn, panCst, panUpjang, panComeDate})
            EnablePanel(w, true, false);
        for (QWidget *w : {panSearch, panAmt, panGuest, panAccept, panRsvWay, panGuestG, panAcceptG, panRsvWayG})
            EnablePanel(w, false, false);
        if (wedAccept->text().size() == 10 && IsAllDigits(wedAccept->text())) {
            QSignalBlocker block(wedAccept);
            wedAccept->setText(FormatMemberNo(wedAccept->text()));
        }
        LoadMemberInfo();
        ShowProgressBox(QString(), false);

        HotelListStale = true;
        GolfListStale = true;
        GolfSavedFlag = false;
        HotelEditStatus = QStringLiteral("2");
        GolfEditStatus = QStringLiteral("2");
        QString todayText;
        todayText = GetToday();
        wmeCheckInDate->setText(todayText);
        wedNights->setText(QStringLiteral("1"));
        wedRoomCnt->setText(QStringLiteral("1"));

        auto rsvValue = [&](const char *column) {
            qryQuery.setSql(QStringLiteral("SELECT %1 AS V FROM CA010MS WHERE RSV_NO = :R").arg(QLatin1String(column)));
            qryQuery.setParam(QStringLiteral("R"), HotelRsvNo);
            qryQuery.open();
            QString v = qryQuery.eof() ? QString() : qryQuery.asString(QStringLiteral("V")).trimmed();
            qryQuery.close();
            return v;
        };
        const bool guest100 = Member->GuestType == QLatin1String("100");
        if (!ReducedEntry && (guest100 || wedGuestType->text() == QLatin1String("101")))
            PointFlag = rsvValue("MOM_OVER_YN");
        if (!ReducedEntry && !(guest100 && wedGuestType->text() == QLatin1String("101"))) {
            TaxFlag = rsvValue("TAX_YN");
            Label74->setText(TaxFlag == QLatin1String("F") ? QStringLiteral("F") : QString());
        }

        qryQuery.setSql(QStringLiteral("SELECT B.USE_DATE, B.FROM_TIME, B.SALE_QTY, B.RSV_NO FROM CA010MS A "
                                       "JOIN JK010MS B ON A.RSV_NO = B.ACCEPT_MEMBER_NO "
                                       "WHERE B.ACCEPT_MEMBER_NO = :R AND B.USE_DATE >= :TODAY "
                                       "AND B.STATUS_CODE IN ('R', 'U')"));
        qryQuery.setParam(QStringLiteral("R"), HotelRsvNo);
        qryQuery.setParam(QStringLiteral("TODAY"), today());
        qryQuery.open();
        if (!qryQuery.eof() && !ReducedEntry) {
            wlbGon_Use_date->setText(FormatDate8(qryQuery.asString(QStringLiteral("USE_DATE"))));
            wlbGon_FROM_TIME->setText(FormatHHMM(qryQuery.asString(QStringLiteral("FROM_TIME"))));
            wlbGon_SALE_QTY->setText(qryQuery.asString(QStringLiteral("SALE_QTY")));
            wlbGon_Rsv_no->setText(ShortRsvNo(qryQuery.asString(QStringLiteral("RSV_NO"))));
        }
        qryQuery.close();

        ApplyMemberKindDefaults();
        // The reduced entry keeps the member's own guest type.
        if (!ReducedEntry) wedGuestType->setText(WooDae->GuestType);

        const QString guestType = Member->GuestType;
        const bool secondIs3 = guestType.mid(1, 1) == QLatin1String("3") && !ReducedEntry;
        if (Member->DisplayUpjang != QLatin1String("2001")) {
            {
                QSignalBlocker block(pgcMain);
                pgcMain->setCurrentWidget(tstHotel);
            }
            pgcMainChange();
            if (ReducedEntry) {
                if (Member->MemberCode != QLatin1String("99")) LoadUsageDays();
            } else if (Member->MemberCode != QLatin1String("99")) {
                if (guestType != QLatin1String("100")) {
                    LoadUsageDays();
                    rgrGolfHotelUse->hide();
                    rgrGiwonHotelUse->hide();
                } else {
                    LoadGiwonUse40();
                    rgrUseDay->hide();
                    rgrGolfHotelUse->hide();
                }
            }
            if (guestType == QLatin1String("209") || guestType == QLatin1String("210")) {
                guestType == QLatin1String("209") ? LoadGiwonUse50() : LoadGiwonUse51();
                rgrUseDay->hide();
                rgrGolfHotelUse->hide();
            }
            if (secondIs3) rgrGolfHotelUse->show();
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
                LoadGolfHotelUse();
                rgrUseDay->hide();
                rgrGiwonHotelUse->hide();
            } else {
                rgrGolfHotelUse->hide();
            }
            {
                QSignalBlocker block(pgcMain);
                pgcMain->setCurrentWidget(tstGolf);
            }
            pgcMainChange();
            // The reduced entry never stays on the Golf page: the search ends here.
            if (ReducedEntry) throw framework::SilentAbort();
            wmeComeDate->setFocus();
        }

        const bool password = !Member->PasswordNo.trimmed().isEmpty();
        for (QWidget *w :
             std::initializer_list<QWidget *>{wedPasswordNo, lblPasswordNo, wedPasswordNoG, lblPasswordNoG})
            w->setVisible(password);

        LoadConsultations();
        if (!ReducedEntry) ShowMemberLimit();
        LoadMemberAddress();

        if (!HotelRsvNo.isEmpty() || !GolfRsvNo.isEmpty()) {
            SelectCurrentRsvRow();
            if (RsvRowFound) {
                rgrPreRsvDblClick();
            } else {
                const QString status = GetRsvStatusText(FirstNonEmpty(HotelRsvNo, GolfRsvNo));
                if (!status.isEmpty()) {
                    wlbMsg->setText(status + QStringLiteral("된 예약번호입니다..."));
                    if (hotelActive())
                        pgcHotel->setCurrentWidget(tstUse);
                    else
                        pgcGolf->setCurrentWidget(tstUseG);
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
    if (!ReducedEntry && Member->GuestType == QLatin1String("090")) {
        qryQuery.setSql(QStringLiteral("SELECT GUEST_TYPE FROM BB010MS WHERE MEMBER_NO = :M"));
        qryQuery.setParam(QStringLiteral("M"), Member->MemberNo.left(8) + QStringLiteral("00"));
        qryQuery.open();
        const QString type = qryQuery.eof() ? QString() : qryQuery.asString(QStringLiteral("GUEST_TYPE")).trimmed();
        qryQuery.close();
        wedGuestType->setText(type);
    }
}

void TfrmCAI010::LoadMemberInfo()
{
    if (!Member->MemberNo.isEmpty()) {
        qryQuery.setSql(QStringLiteral(
            "SELECT B1.MEMBER_NO, B2.MEMBER_NAME AS MAIN_MEMBER_NAME, B1.GUEST_TYPE,\n"
            "       COALESCE(ZG.DETAIL_NAME, '') AS GUEST_TYPE_NAME,\n"
            "       COALESCE(Z2.DETAIL_NAME, 'XX') AS SALE_NAME, COALESCE(Z4.DETAIL_NAME, 'XX') AS COMMODITY_NAME,\n"
            "       COALESCE(Z5.DETAIL_NAME, 'P') AS BUYING_NAME, COALESCE(Z6.DETAIL_NAME, 'I') AS EXCLUSIVE_NAME,\n"
            "       COALESCE(Z7.DETAIL_NAME, 'XX') AS ACCOUNT_NAME, COALESCE(Z8.DETAIL_NAME, 'XX') AS TERM_NAME,\n"
            "       COALESCE(Z9.DETAIL_NAME, 'XX') AS ENTRY_NAME, COALESCE(Z10.DETAIL_NAME, '00') AS BOND_NAME,\n"
            "       A1.EXCLUSIVE_ROOM_NO, A1.RECOMMENDER_MEMBER_NO, Z4.ITEM4 AS COMMODITY_ROOM_TYPE,\n"
            "       R.ROOM_TYPE AS EXCLUSIVE_ROOM_TYPE\n"
            "  FROM BB010MS B1\n"
            "  LEFT JOIN BB010MS B2 ON B2.MEMBER_NO = B1.MAIN_MEMBER_NO\n"
            "  LEFT JOIN AA010MS A1 ON A1.MEMBER_NO = B1.MAIN_MEMBER_NO\n"
            "  LEFT JOIN ZX010MS Z2 ON Z2.HEAD = 'A0002' AND Z2.DETAIL = A1.SALEINLOT_CNT\n"
            "  LEFT JOIN ZX010MS Z4 ON Z4.HEAD = 'A0004' AND Z4.DETAIL = A1.COMMODITY_TYPE\n"
            "  LEFT JOIN ZX010MS Z5 ON Z5.HEAD = 'A0005' AND Z5.DETAIL = A1.BUYING_CODE\n"
            "  LEFT JOIN ZX010MS Z6 ON Z6.HEAD = 'A0006' AND Z6.DETAIL = A1.EXCLUSIVE_GUBUN\n"
            "  LEFT JOIN ZX010MS Z7 ON Z7.HEAD = 'A0007' AND Z7.DETAIL = A1.ACCOUNT_CODE\n"
            "  LEFT JOIN ZX010MS Z8 ON Z8.HEAD = 'A0008' AND Z8.DETAIL = A1.CONTRACT_TERM\n"
            "  LEFT JOIN ZX010MS Z9 ON Z9.HEAD = 'A0009' AND Z9.DETAIL = A1.ENTRY_CODE\n"
            "  LEFT JOIN ZX010MS Z10 ON Z10.HEAD = 'A0010' AND Z10.DETAIL = A1.BOND_CODE\n"
            "  LEFT JOIN ZX010MS ZG ON ZG.HEAD = 'Z0006' AND ZG.DETAIL = COALESCE(B1.GUEST_TYPE, '201')\n"
            "  LEFT JOIN DZ020MS R ON R.ROOM_NO = A1.RECOMMENDER_MEMBER_NO\n"
            " WHERE B1.MEMBER_NO = :M"));
        qryQuery.setParam(QStringLiteral("M"), Member->MemberNo);
        qryQuery.open();
        if (!qryQuery.eof()) {
            QStringList parts;
            for (const char *f : {"SALE_NAME", "COMMODITY_NAME", "BUYING_NAME", "EXCLUSIVE_NAME", "ACCOUNT_NAME",
                                  "TERM_NAME", "ENTRY_NAME", "BOND_NAME", "EXCLUSIVE_ROOM_NO"})
                parts << qryQuery.asString(QString::fromLatin1(f)).trimmed();
            QString info = parts.join(QStringLiteral(", "));
            while (info.endsWith(QLatin1String(", ")))
                info.chop(2);
            wlbMainMemberName->setText(qryQuery.asString(QStringLiteral("MAIN_MEMBER_NAME")));
            wlbMemberInfo->setText(info);
            wlbGuestTypeName->setText(qryQuery.asString(QStringLiteral("GUEST_TYPE_NAME")));
            const QString roomType = qryQuery.asString(QStringLiteral("EXCLUSIVE_ROOM_TYPE")).trimmed();
            Member->GuestType =
                FirstNonEmpty(qryQuery.asString(QStringLiteral("GUEST_TYPE")).trimmed(), QStringLiteral("201"));
            // The room desk takes the membership product's room type, whatever room the membership records.
            Member->DefaultRoomType = roomType.isEmpty() || ReducedEntry
                                          ? qryQuery.asString(QStringLiteral("COMMODITY_ROOM_TYPE")).trimmed()
                                          : roomType;
        }
        qryQuery.close();
        if (!Member->DefaultRoomType.isEmpty()) {
            // The default place is the one that offers the default room type (DA009 ITEM9).
            qryQuery.setSql(QStringLiteral("SELECT ITEM9 FROM ZX010MS WHERE HEAD = 'DA009' AND DETAIL = :T"));
            qryQuery.setParam(QStringLiteral("T"), Member->DefaultRoomType);
            qryQuery.open();
            if (!qryQuery.eof()) Member->DefaultUpjangCode = qryQuery.asString(QStringLiteral("ITEM9")).trimmed();
            qryQuery.close();
        }
        wlbMainMemberNo->setText(Member->MainMemberNo);
        if (!Member->RoomNo.trimmed().isEmpty()) {
            qryQuery.setSql(QStringLiteral("SELECT UPJANG_CODE, ROOM_TYPE FROM DZ020MS WHERE ROOM_NO = :R"));
            qryQuery.setParam(QStringLiteral("R"), Member->RoomNo.trimmed());
            qryQuery.open();
            if (!qryQuery.eof()) {
                const QString place = qryQuery.asString(QStringLiteral("UPJANG_CODE")).trimmed();
                const QString type = qryQuery.asString(QStringLiteral("ROOM_TYPE")).trimmed();
                if (!place.isEmpty()) Member->DefaultUpjangCode = place;
                if (!type.isEmpty()) Member->DefaultRoomType = type;
            }
            qryQuery.close();
        }
    } else {
        wlbGuestType->setText(QStringLiteral("비회원"));
        Member->MemberCode = QStringLiteral("99");
        Member->GuestType = QStringLiteral("201");
        Member->DefaultRoomType = QStringLiteral("S");
    }
    if (ReducedEntry) return; // no company name on the room desk
    qryQuery.setSql(QStringLiteral("SELECT COMPANY_NAME FROM BA020MS WHERE MEMBER_NO = :M AND JOB_CODE = '44'"));
    qryQuery.setParam(QStringLiteral("M"), Member->MainMemberNo + QStringLiteral("00"));
    qryQuery.open();
    wlbCompanyName->setText(qryQuery.eof() ? QString() : qryQuery.asString(QStringLiteral("COMPANY_NAME")));
    qryQuery.close();
}

void TfrmCAI010::LoadHotelRsvList()
{
    db::Query q(qryQuery.database());
    if (!Member->MemberNo.isEmpty()) {
        q.setSql(preRsvSelect(!ReducedEntry) +
                 QStringLiteral("  FROM BB010MS B\n"
                                "  JOIN CA010MS C ON C.MEMBER_NO = B.MEMBER_NO\n") +
                 preRsvJoins() +
                 QStringLiteral(" WHERE B.MAIN_MEMBER_NO = :MAIN AND B.MEMBER_NO > ' ' AND B.CAP_MEMBER_NO > ' '\n"
                                "   AND C.CHECKIN_YN = 'N' AND C.CHECKIN_DATE >= :TODAY\n"
                                " ORDER BY C.RSV_NO"));
        q.setParam(QStringLiteral("MAIN"), Member->MainMemberNo);
    } else {
        // One key in order of priority; the column comes from code, the value is bound.
        QString column, key;
        if (usableKey(Member->GuestIdNo, false, ReducedEntry)) {
            column = QStringLiteral("FN_ZA010MS_04(C.GUEST_ID_NO) = :KEY");
            key = Member->GuestIdNo;
        } else if (usableKey(Member->MobileNo, true, ReducedEntry)) {
            column = QStringLiteral("FN_ZA010MS_04(C.MOBILE_NO) = :KEY");
            key = Member->MobileNo;
        } else if (usableKey(Member->GuestTelNo, true, ReducedEntry)) {
            column = QStringLiteral("FN_ZA010MS_04(C.GUEST_TEL_NO) = :KEY");
            key = Member->GuestTelNo;
        } else if (!Member->GuestName.trimmed().isEmpty()) {
            column = QStringLiteral("C.GUEST_NAME LIKE :KEY");
            key = LikePattern(Member->GuestName.trimmed());
        } else {
            return;
        }
        q.setSql(preRsvSelect(!ReducedEntry) +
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

void TfrmCAI010::LoadForecast()
{
    QString columns;
    // A type without rooms that day shows its count in brackets (on the room
    // desk only at exactly none, not when overbooked).
    const QString none = ReducedEntry ? QStringLiteral(" = 0") : QStringLiteral(" <= 0");
    for (const QString &code : ReducedEntry ? cai010::DeskForecastRoomTypes : cai010::ForecastRoomTypes) {
        const QString left = QStringLiteral("A.R_") + code, rooms = QStringLiteral("B.R_") + code + u'0';
        columns += QStringLiteral("       CASE WHEN ") + rooms + none + QStringLiteral(" THEN '[' || CAST(") + left +
                   QStringLiteral(" AS VARCHAR(10)) || ']' ELSE CAST(") + left +
                   QStringLiteral(" AS VARCHAR(10)) END AS R_") + code + QStringLiteral(",\n");
    }
    db::Query q(qryQuery.database());
    q.setSql(QStringLiteral("SELECT A.USE_DATE_VIEW, A.USE_DATE, A.SEASON_CODE, A.UPJANG_CODE, A.EXCLUSIVE_CODE,\n") +
             columns +
             QStringLiteral("       A.R_TOT\n"
                            "  FROM CA002VE A\n"
                            "  JOIN CA009VE B ON B.USE_DATE = A.USE_DATE AND B.SEASON_CODE = A.SEASON_CODE\n"
                            "   AND B.UPJANG_CODE = A.UPJANG_CODE AND B.EXCLUSIVE_CODE = A.EXCLUSIVE_CODE\n"
                            " WHERE A.UPJANG_CODE = :UPJANG AND A.EXCLUSIVE_CODE = :EXCL AND A.USE_DATE >= :TODAY\n"
                            "   AND B.UPJANG_CODE = :UPJANG AND B.EXCLUSIVE_CODE = :EXCL AND B.USE_DATE >= :TODAY\n"
                            " ORDER BY A.USE_DATE"));
    q.setParam(QStringLiteral("UPJANG"), wcbUpjangCode->code());
    q.setParam(QStringLiteral("EXCL"), wcbExclusiveCode->code());
    q.setParam(QStringLiteral("TODAY"), today());
    FillGridFromQuery(rgrFct, q);
    const QStringList offered = wcbRoomType->codes();
    const int width = wcbUpjangCode->code() == QLatin1String("1001") ? 30 : 45;
    for (int c = 1; c < rgrFct->columnCount(); ++c) {
        const QString code = rgrFct->column(c).fieldName.mid(2);
        const bool roomType = c > 4 && !code.isEmpty() && code != QLatin1String("TOT");
        if (roomType) rgrFct->setColumnWidth(c, width);
        const int index = offered.indexOf(code);
        if (roomType && index >= 0) rgrFct->gridModel()->setColumnTitle(c, wcbRoomType->itemText(index));
        rgrFct->setColumnVisible(c, code == QLatin1String("TOT") || (roomType && index >= 0));
    }
}

void TfrmCAI010::runUsageProc(const QString &proc, widgets::Grid *grid)
{
    db::StoredProc prc(qryQuery.database(), proc);
    prc.setParam(QStringLiteral("amember_no"), Member->MemberNo);
    prc.execProc();
    const QStringList names = prc.paramNames();
    QList<QVariantList> rows;
    for (int r = 0; r < 6; ++r) {
        QVariantList row;
        for (int c = 0; c < 6; ++c)
            row << prc.asString(names.value(r * 6 + c));
        rows << row;
    }
    grid->setRows(rows);
    grid->setVisible(!grid->text(0, 0).trimmed().isEmpty());
}

void TfrmCAI010::LoadUsageDays()
{
    runUsageProc(QStringLiteral("PR_CAI010_20"), rgrUseDay);
}

void TfrmCAI010::LoadGiwonUse40()
{
    runUsageProc(QStringLiteral("PR_CAI010_40"), rgrGiwonHotelUse);
}

void TfrmCAI010::LoadGiwonUse50()
{
    runUsageProc(QStringLiteral("PR_CAI010_50"), rgrGiwonHotelUse);
}

void TfrmCAI010::LoadGiwonUse51()
{
    runUsageProc(QStringLiteral("PR_CAI010_51"), rgrGiwonHotelUse);
}

void TfrmCAI010::LoadGolfHotelUse()
{
    const QString member8 = Member->MemberNo.left(8);
    const QDate now = QDate::fromString(today(), QStringLiteral("yyyyMMdd"));
    qryQuery.setSql(QStringLiteral("SELECT WEEK_CNT, WEEKEND_CNT, SUMMER_CNT, WINTER_CNT, FREE_HELVO_CNT, "
                                   "FREE_FAMILY_CNT, FREE_FROM_DATE, FREE_TO_DATE FROM CD020MS WHERE MEMBER_NO = :M"));
    qryQuery.setParam(QStringLiteral("M"), member8);
    qryQuery.open();
    if (qryQuery.eof()) {
        qryQuery.close();
        rgrGolfHotelUse->clear();
        rgrGolfHotelUse->hide();
        return;
    }
    const qint64 week = qryQuery.asInt(QStringLiteral("WEEK_CNT")),
                 weekend = qryQuery.asInt(QStringLiteral("WEEKEND_CNT")),
                 summer = qryQuery.asInt(QStringLiteral("SUMMER_CNT")),
                 winter = qryQuery.asInt(QStringLiteral("WINTER_CNT")),
                 helvo = qryQuery.asInt(QStringLiteral("FREE_HELVO_CNT"));
    const QDate freeFrom =
        QDate::fromString(qryQuery.asString(QStringLiteral("FREE_FROM_DATE")), QStringLiteral("yyyyMMdd"));
    const QString freeTo = qryQuery.asString(QStringLiteral("FREE_TO_DATE")).trimmed();
    const qint64 family = today() > freeTo ? qryQuery.asInt(QStringLiteral("FREE_FAMILY_CNT")) : 0;
    qryQuery.close();

    // The free-use year: the first, then years five to thirteen of the membership.
    QString freeBgn, freeEnd;
    if (freeFrom.isValid()) {
        const int n = int((freeFrom.daysTo(now) - 1) / 365);
        if (n == 0 || (n >= 5 && n <= 13)) {
            freeBgn = freeFrom.addMonths(12 * n).toString(QStringLiteral("yyyyMMdd"));
            freeEnd = freeFrom.addDays(-1).addMonths(12 * (n + 1)).toString(QStringLiteral("yyyyMMdd"));
        }
    }
    const QString year = today().left(4);
    auto counts = [&](const QString &status, const QString &freeFromDate) {
        qryQuery.setSql(
            QStringLiteral("SELECT SUM(CASE WHEN FREE_CODE = 'M' AND USE_DATE BETWEEN :Y1 AND :Y2 AND SEASON_CODE IN "
                           "('01','02','03') THEN 1 ELSE 0 END) AS NON_WINTER,\n"
                           "       SUM(CASE WHEN FREE_CODE = 'M' AND USE_DATE BETWEEN :Y1 AND :Y2 AND SEASON_CODE = "
                           "'04' THEN 1 ELSE 0 END) AS WINTER,\n"
                           "       SUM(CASE WHEN FREE_CODE = 'F' AND UPJANG_CODE = '1001' AND USE_DATE BETWEEN :F1 AND "
                           ":F2 THEN 1 ELSE 0 END) AS HELVO,\n"
                           "       SUM(CASE WHEN FREE_CODE = 'F' AND UPJANG_CODE = '1002' AND USE_DATE BETWEEN :F1 AND "
                           ":F2 THEN 1 ELSE 0 END) AS FAMILY\n"
                           "  FROM CD020DT WHERE MEMBER_NO = :M AND RSV_STAT = :ST AND IN_GUEST_TYPE LIKE '03%'"));
        qryQuery.setParam(QStringLiteral("Y1"), year + QStringLiteral("0101"));
        qryQuery.setParam(QStringLiteral("Y2"), year + QStringLiteral("1231"));
        qryQuery.setParam(QStringLiteral("F1"), freeBgn.isEmpty() ? QStringLiteral("99999999") : freeFromDate);
        qryQuery.setParam(QStringLiteral("F2"), freeEnd);
        qryQuery.setParam(QStringLiteral("M"), member8);
        qryQuery.setParam(QStringLiteral("ST"), status);
        qryQuery.open();
        QList<qint64> out;
        for (const char *f : {"NON_WINTER", "WINTER", "HELVO", "FAMILY"})
            out << qryQuery.asInt(QString::fromLatin1(f));
        qryQuery.close();
        return out;
    };
    const QList<qint64> used = counts(QStringLiteral("I"), freeBgn);
    const QList<qint64> booked = counts(QStringLiteral("R"), qMax(freeBgn, today()));
    const QList<qint64> rule = {week + weekend + summer, winter, helvo, family};
    auto row = [](const QString &name, const QList<qint64> &v) {
        return QVariantList{name,
                            QString::number(v[0] + v[1]),
                            QString::number(v[0]),
                            QString::number(v[1]),
                            QString::number(v[2]),
                            QString::number(v[3])};
    };
    QList<qint64> left;
    for (int i = 0; i < 4; ++i)
        left << rule[i] - used[i] - booked[i];
    rgrGolfHotelUse->setRows({row(QStringLiteral("규정일수"), rule), row(QStringLiteral("사용일수"), used),
                              row(QStringLiteral("예약일수"), booked), row(QStringLiteral("잔여일수"), left)});
    rgrGolfHotelUse->setVisible(!rgrGolfHotelUse->text(0, 1).isEmpty());
}

void TfrmCAI010::LoadAllotments()
{
    // Rooms per day of each corporate contract (code head A0041, ITEM1..4 = S G R D).
    static const QString items =
        QStringLiteral("WITH Q AS (SELECT DETAIL, CAST(COALESCE(NULLIF(TRIM(ITEM1), ''), '0') AS INTEGER) AS S,\n"
                       "                  CAST(COALESCE(NULLIF(TRIM(ITEM2), ''), '0') AS INTEGER) AS G,\n"
                       "                  CAST(COALESCE(NULLIF(TRIM(ITEM3), ''), '0') AS INTEGER) AS R,\n"
                       "                  CAST(COALESCE(NULLIF(TRIM(ITEM4), ''), '0') AS INTEGER) AS D\n"
                       "             FROM ZX010MS WHERE HEAD = 'A0041' AND LENGTH(DETAIL) = 2),\n"
                       "     T AS (SELECT SUM(S) AS S_TOT, SUM(G) AS G_TOT, SUM(R) AS R_TOT, SUM(D) AS D_TOT,\n"
                       "                  SUM(CASE WHEN DETAIL = '11' THEN S ELSE 0 END) AS S_11,\n"
                       "                  SUM(CASE WHEN DETAIL = '11' THEN G ELSE 0 END) AS G_11,\n"
                       "                  SUM(CASE WHEN DETAIL = '11' THEN R ELSE 0 END) AS R_11,\n"
                       "                  SUM(CASE WHEN DETAIL = '12' THEN S ELSE 0 END) AS S_12,\n"
                       "                  SUM(CASE WHEN DETAIL = '12' THEN G ELSE 0 END) AS G_12,\n"
                       "                  SUM(CASE WHEN DETAIL = '12' THEN R ELSE 0 END) AS R_12,\n"
                       "                  SUM(CASE WHEN DETAIL = '12' THEN D ELSE 0 END) AS D_12,\n"
                       "                  SUM(CASE WHEN DETAIL = '13' THEN G ELSE 0 END) AS G_13,\n"
                       "                  SUM(CASE WHEN DETAIL = '14' THEN S ELSE 0 END) AS S_14,\n"
                       "                  SUM(CASE WHEN DETAIL = '14' THEN G ELSE 0 END) AS G_14,\n"
                       "                  SUM(CASE WHEN DETAIL = '15' THEN S ELSE 0 END) AS S_15,\n"
                       "                  SUM(CASE WHEN DETAIL = '15' THEN G ELSE 0 END) AS G_15\n"
                       "             FROM Q)\n");
    db::Query q(qryQuery.database(), items + QStringLiteral("SELECT * FROM T"));
    q.open();
    for (int i = 0; i < allotmentPanels.size(); ++i)
        allotmentPanels[i]->setText(q.eof() ? QString() : q.asString(cai010::AllotmentFields[i]));
    q.close();

    // Per date: the allotment less the rooms corporate accounts hold that night.
    QString minus, groupBy = QStringLiteral("Z.USE_DATE");
    for (const QString &f : cai010::AllotmentFields) {
        groupBy += QStringLiteral(", T.") + f;
        const QString type = f.left(1), contract = f.mid(2);
        const QString which =
            contract == QLatin1String("TOT") ? QString() : QStringLiteral(" AND R.CONT = '%1'").arg(contract);
        minus +=
            QStringLiteral(
                ",\n       T.%1 - COALESCE(SUM(CASE WHEN R.ROOM_TYPE = '%2'%3 THEN R.ROOM_CNT ELSE 0 END), 0) AS %1")
                .arg(f, type, which);
    }
    // The accounts' reservations are reached through their members (equality
    // joins all the way), never by scanning the nights of every reservation.
    q.setSql(
        items +
        QStringLiteral(", R AS (SELECT N.USE_DATE, C.ROOM_TYPE, C.ROOM_CNT, A.NATION_CODE AS CONT\n"
                       "          FROM AA010MS A\n"
                       "          JOIN BB010MS B ON B.MAIN_MEMBER_NO = A.MEMBER_NO\n"
                       "          JOIN CA010MS C ON C.MEMBER_NO = B.MEMBER_NO\n"
                       "          JOIN CA011DT N ON N.RSV_NO = C.RSV_NO\n"
                       "         WHERE A.FULL_PAYMENT_CODE = 'Y' AND A.CANCEL_DATE IS NULL AND A.BOND_CODE = '04'\n"
                       "           AND A.NATION_CODE IS NOT NULL\n"
                       "           AND C.STATUS_CODE IN ('R', 'U') AND C.CHECKIN_DATE >= :TODAY\n"
                       "           AND N.USE_DATE BETWEEN :TODAY AND :LAST)\n"
                       "SELECT Z.USE_DATE") +
        minus +
        QStringLiteral("\n  FROM ZX020MS Z CROSS JOIN T\n"
                       "  LEFT JOIN R ON R.USE_DATE = Z.USE_DATE\n"
                       " WHERE Z.USE_DATE BETWEEN :TODAY AND :LAST\n"
                       " GROUP BY ") +
        groupBy);
    const QString todayText = today();
    q.setParam(QStringLiteral("TODAY"), todayText);
    q.setParam(
        QStringLiteral("LAST"),
        QDate::fromString(todayText, QStringLiteral("yyyyMMdd")).addDays(100).toString(QStringLiteral("yyyyMMdd")));
    FillGridFromQuery(rgrNoRoom, q);
}

void TfrmCAI010::LoadConsultations()
{
    db::Query q(qryQuery.database(),
                QStringLiteral("SELECT C.CONSULT_DATE, C.REMARKS, E.EMP_NAME, C.CONSULT_CODE, C.KEY_SEQ, C.U_EMP_NO\n"
                               "  FROM CA040MS C LEFT JOIN ZA010MS E ON E.EMP_NO = C.U_EMP_NO\n"
                               " WHERE C.APP_NO = :APP"));
    q.setParam(QStringLiteral("APP"), Member->MemberNo.isEmpty() ? wedGuestIdNo->text() : Member->MemberNo);
    FillGridFromQuery(rgrConsult, q);
}

void TfrmCAI010::ShowMemberLimit()
{
    qryQuery.setSql(QStringLiteral("SELECT Z.DETAIL_NAME, L.LIMITE_TERM_TO, L.CARD_USE_YN FROM BD010MS L\n"
                                   "  LEFT JOIN ZX010MS Z ON Z.HEAD = 'B0016' AND Z.DETAIL = L.LIMITE_CODE\n"
                                   " WHERE L.LIMITE_TERM_TO > :TODAY AND L.MEMBER_NO = :M"));
    qryQuery.setParam(QStringLiteral("TODAY"), today());
    qryQuery.setParam(QStringLiteral("M"),
                      Member->MemberNo.isEmpty() ? wedGuestIdNo->text() : Member->MemberNo.left(8));
    qryQuery.open();
    wlbMsg->setText(qryQuery.eof() ? QStringLiteral("    ")
                                   : qryQuery.asString(QStringLiteral("DETAIL_NAME")) + QStringLiteral("  ") +
                                         qryQuery.asString(QStringLiteral("LIMITE_TERM_TO")) + QStringLiteral("  ") +
                                         qryQuery.asString(QStringLiteral("CARD_USE_YN")));
    qryQuery.close();
}

void TfrmCAI010::LoadMemberAddress()
{
    try {
        qryQuery.setSql(QStringLiteral("SELECT FN_ZA010MS_04(TEL) AS TEL, FN_ZA010MS_04(E_MAIL) AS E_MAIL, "
                                       "ZIP_CODE AS POST, FN_ZA010MS_04(ADDRESS) AS ADDRESS FROM CA004VE "
                                       "WHERE MEMBER_NO = :M"));
        qryQuery.setParam(QStringLiteral("M"), Member->MemberNo);
        qryQuery.open();
        if (!qryQuery.eof()) {
            const QString post = qryQuery.asString(QStringLiteral("POST")).trimmed();
            wlbTel->setText(qryQuery.asString(QStringLiteral("TEL")));
            wlbEMail->setText(qryQuery.asString(QStringLiteral("E_MAIL")));
            wlbZipCode->setText(post.left(3) + u'-' + post.mid(3, 3));
            const bool unknown = wlbZipCode->text() == QLatin1String("000-000");
            wlbAddress->setText(unknown ? QStringLiteral("주소불명") : qryQuery.asString(QStringLiteral("ADDRESS")));
            setTextColour(wlbAddress, unknown ? QColor(0xFF, 0, 0) : QColor(0, 0, 0));
        }
        qryQuery.close();
    } catch (const db::DbError &e) {
        qryQuery.close();
        ShowErrorBox(QStringLiteral("자료를 조회하지 못했습니다.\r\r에러내용:\r") + e.text());
    }
}

void TfrmCAI010::SelectCurrentRsvRow()
{
    widgets::Grid *grid = hotelActive() ? rgrPreRsv : rgrPreRsvG;
    const QString wanted = hotelActive() ? HotelRsvNo : GolfRsvNo;
    RsvRowFound = false;
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (ExpandRsvNo(grid->text(r, 2)) != wanted) continue;
        grid->setCurrentRow(r);
        grid->setFocus();
        RsvRowFound = true;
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
    if (Member->MemberNo.isEmpty()) return;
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
    q.setParam(QStringLiteral("MAIN"), Member->MainMemberNo);
    q.setParam(QStringLiteral("BGN"), wmeUseBgnDate->unmaskedText());
    q.setParam(QStringLiteral("END"), wmeUseEndDate->unmaskedText());
    FillGridFromQuery(rgrUse, q);
    rgrUse->setFocus();
}

void TfrmCAI010::LoadEventList()
{
    const bool byMember = Member->MemberCode == QLatin1String("40");
    if (!byMember && Member->MemberCode != QLatin1String("41")) return;
    ProgressScope progress(QStringLiteral("자료를 조회 중 입니다..."));
    db::Query q(qryQuery.database());
    q.setSql(QStringLiteral("SELECT SUBSTR(F.EVENT_NO, 1, 2) || '-' || SUBSTR(F.EVENT_NO, 3, 6) || '-' || "
                            "SUBSTR(F.EVENT_NO, 9, 2) AS EVENT_NO, Z.DETAIL_NAME AS EVENT_CODE_NAME, F.EVENT_NAME, "
                            "F.CUST_NAME, FN_ZA010MS_04(F.CUST_TEL) AS CUST_TEL, FN_ZA010MS_04(F.CUST_MOBILE) AS "
                            "CUST_MOBILE, F.DATE_FROM, F.DATE_TO FROM FA010MS F "
                            "LEFT JOIN ZX010MS Z ON Z.HEAD = 'F0001' AND Z.DETAIL = F.EVENT_CODE "
                            "WHERE F.FINISH_DATE IS NULL AND F.CONFIRM_DATE IS NOT NULL AND ") +
             (byMember ? QStringLiteral("F.MEMBER_NO = :M") : QStringLiteral("F.EVENT_NO = :M")));
    q.setParam(QStringLiteral("M"), Member->MemberNo);
    FillGridFromQuery(rgrEvent, q);
    rgrEventG->setRows([&] {
        QList<QVariantList> rows;
        for (int r = 0; r < rgrEvent->rowCount(); ++r) {
            QVariantList row;
            for (int c = 0; c < rgrEvent->columnCount(); ++c)
                row << rgrEvent->value(r, c);
            rows << row;
        }
        return rows;
    }());
    (hotelActive() ? rgrEvent : rgrEventG)->setFocus();
}
