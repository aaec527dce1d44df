/*
 * A lookup popup, built on TfrmCZH010, that finds members, reservations or exclusive-room members.
 * A combo picks the search kind and an edit takes the text. bbtSearchClick copies one of four
 * statements into qryQuery, binds its parameters and lets the base class run the search. Every
 * statement returns the same 27 columns, so one grid serves all kinds, and edtChange shows the
 * subset for the current kind. Moving to a row reads a one-line membership summary into two
 * labels. OK copies the row into public fields and Kind, which FormShow reads back together with
 * GuestClass the next time the popup opens.
 */
#include "framework/lookups/CAH006.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "framework/bases/ZZI000.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/TypedGrid.h"
#include "server/Memberships.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace framework;
using namespace Qt::StringLiterals;

namespace
{

// Shown when the search text is empty, and when a room search is not all digits.
const QString NotEntered = QStringLiteral("조회 할 내용을(를) 정확히 입력하십시오.");

// xx-xxxxxx-xx as far as the number goes.
QString dashedMemberNo(const QString &column)
{
    // For example, "1234567890" gives "12-345678-90", "12345" gives "12-345", and "12" stays "12".
    return QStringLiteral("CASE WHEN LENGTH(%1) > 8 THEN SUBSTR(%1, 1, 2) || '-' || SUBSTR(%1, 3, 6) || '-' || "
                          "SUBSTR(%1, 9, 2) WHEN LENGTH(%1) > 2 THEN SUBSTR(%1, 1, 2) || '-' || SUBSTR(%1, 3, 6) "
                          "ELSE %1 END")
        .arg(column);
}

// The 27 columns of a member row (no reservation). The password column is
// never fetched: the password check is the server's.
QString memberSelect(const QString &groupName, const QString &from, const QString &where)
{
    // %1 is the group-name expression, %2 is extra joins before WHERE, %3 is extra conditions and
    // the ORDER BY, %4 is the dashed main number, and %5 is the A1 join condition. The
    // multi-argument arg fills all of them in one pass, so text inside a substituted value is not
    // substituted again. The reservation columns hold ' ' so the row shape matches RsvNoSql.
    return QStringLiteral(
               "SELECT ' ' AS RSV_NO, ' ' AS GUEST_NAME, ' ' AS RSV_INFO, ' ' AS STATUS_CODE, ' ' AS "
               "STATUS_CODE_NAME,\n"
               "       B1.MEMBER_NO AS MEMBER_NO, B1.MEMBER_NAME AS MEMBER_NAME, B1.MEMBER_GROUP_CODE AS MEMBER_CODE, "
               "%1 AS MEMBER_CODE_NAME,\n"
               "       COALESCE(SUBSTR(A1.SALEINLOT_CNT, 1, 2), 'XX') AS SALEINLOT_CNT, Z2.DETAIL_NAME AS "
               "SALEINLOT_CNT_NAME,\n"
               "       B1.COMMODITY_TYPE, Z3.DETAIL_NAME AS COMMODITY_TYPE_NAME,\n"
               "       B1.GUEST_TYPE, B1.GUEST_TYPE AS APP_GUEST_TYPE, FN_ZA010MS_04(B1.ID_NO) AS GUEST_ID_NO,\n"
               "       B1.GOLF_CODE AS CHARGE_GUBUN, B1.GOLF_RATE_CODE AS RATE_GUBUN,\n"
               "       %4 AS MAIN_MEMBER_NO, B1.CAP_MEMBER_NO, A1.EXCLUSIVE_ROOM_NO AS ROOM_NO,\n"
               "       FN_ZA010MS_04(V1.ADDRESS) AS ADDRESS, B1.CANCEL_DATE,\n"
               "       FN_ZA010MS_04(V1.TEL) AS GUEST_TEL_NO, FN_ZA010MS_04(V1.MOBILE_TEL) AS MOBILE_NO,\n"
               "       CASE WHEN COALESCE(B1.PASSWORD_NO, '') = '' THEN ' ' ELSE '*' END AS PASSWORD_NO,\n"
               "       CASE WHEN B1.MEMBER_GROUP_CODE = '03' THEN '2001' ELSE ' ' END AS DISPLAY_UPJANG\n"
               "  FROM BB010MS B1\n"
               "  LEFT JOIN AA010MS A1 ON %5\n"
               "  LEFT JOIN CA004VE V1 ON V1.MEMBER_NO = B1.MEMBER_NO\n"
               "  LEFT JOIN ZX010MS Z1 ON Z1.HEAD = 'B0001' AND Z1.DETAIL = B1.MEMBER_GROUP_CODE\n"
               "  LEFT JOIN ZX010MS Z2 ON Z2.HEAD = 'A0002' AND Z2.DETAIL = COALESCE(SUBSTR(A1.SALEINLOT_CNT, 1, 2), "
               "'XX')\n"
               "  LEFT JOIN ZX010MS Z3 ON Z3.HEAD = 'A0004' AND Z3.DETAIL = B1.COMMODITY_TYPE\n"
               "%2"
               " WHERE B1.USE_DATE_TO >= :TODAY AND LENGTH(B1.MEMBER_NO) > 8\n"
               "%3")
        .arg(groupName, from, where, dashedMemberNo(QStringLiteral("B1.MAIN_MEMBER_NO")),
             server::membershipMatch(QStringLiteral("A1.MEMBER_NO"), QStringLiteral("B1.MAIN_MEMBER_NO")));
}

// A prefix search by member number; the bound value ends in '%'.
const QString MemberNoSql = memberSelect(QStringLiteral("Z1.DETAIL_NAME"), QString(),
                                         QStringLiteral("   AND B1.MEMBER_NO LIKE :MEMBER_NO\n"
                                                        " ORDER BY B1.MEMBER_NO"));

// Season-ticket holders (numbers beginning with "6") count only with a
// ticket in use for the season of today minus 180 days.
const QString MemberNameSql =
    memberSelect(QStringLiteral("Z1.DETAIL_NAME"), QString(),
                 QStringLiteral("   AND B1.MEMBER_NO NOT LIKE '6%' AND B1.MEMBER_NAME LIKE :MEMBER_NAME\n")) +
    QStringLiteral("UNION ALL\n") +
    memberSelect(QStringLiteral("'시즌권(' || COALESCE(Z4.DETAIL_NAME, '') || ')'"),
                 QStringLiteral("  JOIN KG220MS K1 ON K1.MEMBER_NO = B1.MEMBER_NO AND K1.SEASON_YEAR = :SEASON_YEAR"
                                " AND K1.USE_YN = 'Y'\n"
                                "  LEFT JOIN ZX010MS Z4 ON Z4.HEAD = 'K0032' AND Z4.DETAIL = K1.ISSUE_GUBUN\n"),
                 QStringLiteral("   AND B1.MEMBER_NO LIKE '6%' AND B1.MEMBER_NAME LIKE :MEMBER_NAME\n"
                                " ORDER BY MEMBER_NO"));

// An exact room match, limited to numbers starting "00" with EXCLUSIVE_CODE M or F.
const QString RoomNoSql =
    memberSelect(QStringLiteral("Z1.DETAIL_NAME"), QString(),
                 QStringLiteral("   AND A1.EXCLUSIVE_ROOM_NO = :ROOM_NO AND B1.MEMBER_NO LIKE '00%'\n"
                                "   AND B1.EXCLUSIVE_CODE IN ('M', 'F')\n"
                                " ORDER BY B1.MEMBER_NO"));

// Takes characters 3 to 8 of an eight-character date, so "12345678" gives "34/56/78".
QString yymmdd(const QString &column)
{
    return QStringLiteral("SUBSTR(%1, 3, 2) || '/' || SUBSTR(%1, 5, 2) || '/' || SUBSTR(%1, 7, 2)").arg(column);
}

// Hotel and golf reservations from FROM_DATE on, by stored number or guest
// name (the unused one bound as null), with their member when there is one.
const QString RsvNoSql =
    QStringLiteral(
        "SELECT C1.RSV_NO, C1.GUEST_NAME, C1.RSV_INFO, C1.STATUS_CODE, C1.STATUS_CODE_NAME,\n"
        "       C1.MEMBER_NO, B1.MEMBER_NAME, COALESCE(B1.MEMBER_GROUP_CODE, '99') AS MEMBER_CODE,\n"
        "       Z1.DETAIL_NAME AS MEMBER_CODE_NAME, ' ' AS SALEINLOT_CNT, ' ' AS SALEINLOT_CNT_NAME,\n"
        "       COALESCE(B1.COMMODITY_TYPE, 'XX') AS COMMODITY_TYPE, Z3.DETAIL_NAME AS COMMODITY_TYPE_NAME,\n"
        "       B1.GUEST_TYPE, C1.APP_GUEST_TYPE, C1.GUEST_ID_NO,\n"
        "       COALESCE(B1.GOLF_CODE, '99') AS CHARGE_GUBUN, COALESCE(B1.GOLF_RATE_CODE, '00') AS RATE_GUBUN,\n"
        "       %3 AS MAIN_MEMBER_NO, B1.CAP_MEMBER_NO, ' ' AS ROOM_NO, ' ' AS ADDRESS, B1.CANCEL_DATE,\n"
        "       C1.GUEST_TEL_NO, C1.MOBILE_NO,\n"
        "       CASE WHEN COALESCE(B1.PASSWORD_NO, '') = '' THEN ' ' ELSE '*' END AS PASSWORD_NO, C1.DISPLAY_UPJANG\n"
        "  FROM (SELECT SUBSTR(H1.RSV_NO, 3, 8) AS RSV_NO, H1.GUEST_NAME,\n"
        "               %1 || ', ' || CAST(H1.NIGHTS AS VARCHAR(10)) || ', ' || COALESCE(H1.ROOM_TYPE, '') || ', '"
        " || CAST(H1.ROOM_CNT AS VARCHAR(10)) AS RSV_INFO,\n"
        "               H1.STATUS_CODE,\n"
        "               CASE WHEN H1.CHECKIN_YN = 'Y' THEN '투숙' ELSE S1.DETAIL_NAME END AS STATUS_CODE_NAME,\n"
        "               H1.MEMBER_NO, H1.GUEST_TYPE AS APP_GUEST_TYPE, FN_ZA010MS_04(H1.GUEST_ID_NO) AS GUEST_ID_NO,\n"
        "               FN_ZA010MS_04(H1.GUEST_TEL_NO) AS GUEST_TEL_NO, FN_ZA010MS_04(H1.MOBILE_NO) AS MOBILE_NO,\n"
        "               H1.UPJANG_CODE AS DISPLAY_UPJANG\n"
        "          FROM CA010MS H1\n"
        "          LEFT JOIN ZX010MS S1 ON S1.HEAD = 'C0001' AND S1.DETAIL = H1.STATUS_CODE\n"
        "         WHERE H1.CHECKIN_DATE >= :FROM_DATE\n"
        "           AND (H1.RSV_NO = :RSV_NO OR :RSV_NO IS NULL)\n"
        "           AND (H1.GUEST_NAME LIKE :GUEST_NAME OR :GUEST_NAME IS NULL)\n"
        "        UNION ALL\n"
        "        SELECT SUBSTR(G1.RSV_NO, 3, 8), G1.GUEST_NAME,\n"
        "               %2 || ', ' || SUBSTR(G1.COME_TIME, 1, 2) || ':' || SUBSTR(G1.COME_TIME, 3, 2) || ', '"
        " || G1.COURSE_CODE,\n"
        "               G1.STATUS_CODE, S1.DETAIL_NAME,\n"
        "               G1.MEMBER_NO, G1.GUEST_TYPE, FN_ZA010MS_04(G1.GUEST_ID_NO),\n"
        "               FN_ZA010MS_04(G1.GUEST_TEL_NO), FN_ZA010MS_04(G1.MOBILE_NO), '2001'\n"
        "          FROM CA020MS G1\n"
        "          LEFT JOIN ZX010MS S1 ON S1.HEAD = 'C0103' AND S1.DETAIL = G1.STATUS_CODE\n"
        "         WHERE G1.COME_DATE >= :FROM_DATE\n"
        "           AND (G1.RSV_NO = :RSV_NO OR :RSV_NO IS NULL)\n"
        "           AND (G1.GUEST_NAME LIKE :GUEST_NAME OR :GUEST_NAME IS NULL)) C1\n"
        "  LEFT JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO\n"
        "  LEFT JOIN ZX010MS Z1 ON Z1.HEAD = 'B0001' AND Z1.DETAIL = COALESCE(B1.MEMBER_GROUP_CODE, '99')\n"
        "  LEFT JOIN ZX010MS Z3 ON Z3.HEAD = 'A0004' AND Z3.DETAIL = COALESCE(B1.COMMODITY_TYPE, 'XX')\n"
        " ORDER BY C1.RSV_NO")
        .arg(yymmdd(QStringLiteral("H1.CHECKIN_DATE")), yymmdd(QStringLiteral("G1.COME_DATE")),
             dashedMemberNo(QStringLiteral("B1.MAIN_MEMBER_NO")));

// The membership in one line: the names of its eight codes (missing codes
// counted as the defaults) and the exclusive room, trailing separators cut.
const QString MemberInfoSql =
    QStringLiteral("SELECT RTRIM(COALESCE(Z1.DETAIL_NAME, '') || ', ' || COALESCE(Z2.DETAIL_NAME, '') || ', ' ||\n"
                   "             COALESCE(Z3.DETAIL_NAME, '') || ', ' || COALESCE(Z4.DETAIL_NAME, '') || ', ' ||\n"
                   "             COALESCE(Z5.DETAIL_NAME, '') || ', ' || COALESCE(Z6.DETAIL_NAME, '') || ', ' ||\n"
                   "             COALESCE(Z7.DETAIL_NAME, '') || ', ' || COALESCE(Z8.DETAIL_NAME, '') || ', ' ||\n"
                   "             COALESCE(A1.EXCLUSIVE_ROOM_NO, ''), ', ') AS MEMBER_INFO,\n"
                   "       FN_ZA010MS_04(V1.TEL) AS TEL, FN_ZA010MS_04(V1.ADDRESS) AS ADDRESS\n"
                   "  FROM BB010MS B1\n"
                   "  LEFT JOIN AA010MS A1 ON ") +
    server::membershipMatch(QStringLiteral("A1.MEMBER_NO"), QStringLiteral("B1.MAIN_MEMBER_NO")) +
    QStringLiteral("\n"
                   "  LEFT JOIN CA004VE V1 ON V1.MEMBER_NO = B1.MEMBER_NO\n"
                   "  LEFT JOIN ZX010MS Z1 ON Z1.HEAD = 'A0002' AND Z1.DETAIL = COALESCE(A1.SALEINLOT_CNT, 'XX')\n"
                   "  LEFT JOIN ZX010MS Z2 ON Z2.HEAD = 'A0004' AND Z2.DETAIL = COALESCE(A1.COMMODITY_TYPE, 'XX')\n"
                   "  LEFT JOIN ZX010MS Z3 ON Z3.HEAD = 'A0005' AND Z3.DETAIL = COALESCE(A1.BUYING_CODE, 'P')\n"
                   "  LEFT JOIN ZX010MS Z4 ON Z4.HEAD = 'A0006' AND Z4.DETAIL = COALESCE(A1.EXCLUSIVE_GUBUN, 'I')\n"
                   "  LEFT JOIN ZX010MS Z5 ON Z5.HEAD = 'A0007' AND Z5.DETAIL = COALESCE(A1.ACCOUNT_CODE, 'XX')\n"
                   "  LEFT JOIN ZX010MS Z6 ON Z6.HEAD = 'A0008' AND Z6.DETAIL = COALESCE(A1.CONTRACT_TERM, 'XX')\n"
                   "  LEFT JOIN ZX010MS Z7 ON Z7.HEAD = 'A0009' AND Z7.DETAIL = COALESCE(A1.ENTRY_CODE, 'XX')\n"
                   "  LEFT JOIN ZX010MS Z8 ON Z8.HEAD = 'A0010' AND Z8.DETAIL = COALESCE(A1.BOND_CODE, 'XX')\n"
                   " WHERE B1.MEMBER_NO = :MEMBER_NO AND B1.USE_DATE_TO >= :TODAY");

// The order matches the SELECT lists, and the index lists and CAH006Col refer to columns by
// position here. For example, 0 is RSV_NO, 5 is MEMBER_NO and 22 is CANCEL_DATE.
const QList<widgets::GridColumn> Columns = {
    {.title = u"예약번호"_s, .fieldName = u"RSV_NO"_s, .width = 65, .alignment = Qt::AlignCenter},
    {.title = u"투숙객명"_s, .fieldName = u"GUEST_NAME"_s, .width = 90},
    {.title = u"예약내역"_s, .fieldName = u"RSV_INFO"_s, .width = 120},
    {.title = u"상태코드"_s, .fieldName = u"STATUS_CODE"_s, .width = 64},
    {.title = u"상태"_s, .fieldName = u"STATUS_CODE_NAME"_s, .width = 45},
    {.title = u"회원번호"_s,
     .fieldName = u"MEMBER_NO"_s,
     .width = 85,
     .alignment = Qt::AlignCenter,
     .displayFormat = u"99-999999-99"_s},
    {.title = u"회원명"_s, .fieldName = u"MEMBER_NAME"_s, .width = 159},
    {.title = u"고객코드"_s, .fieldName = u"MEMBER_CODE"_s, .width = 64},
    {.title = u"고객구분"_s, .fieldName = u"MEMBER_CODE_NAME"_s, .width = 91},
    {.title = u"차수코드"_s, .fieldName = u"SALEINLOT_CNT"_s, .width = 50},
    {.title = u"차수"_s, .fieldName = u"SALEINLOT_CNT_NAME"_s, .width = 30},
    {.title = u"상품코드"_s, .fieldName = u"COMMODITY_TYPE"_s, .width = 64},
    {.title = u"상품구분"_s, .fieldName = u"COMMODITY_TYPE_NAME"_s, .width = 50},
    {.title = u"본인우대"_s, .fieldName = u"GUEST_TYPE"_s, .width = 41, .alignment = Qt::AlignCenter},
    {.title = u"우대"_s, .fieldName = u"APP_GUEST_TYPE"_s, .width = 40, .alignment = Qt::AlignCenter},
    {.title = u"주민/사업번호"_s, .fieldName = u"GUEST_ID_NO"_s, .width = 88},
    {.title = u"골프구분"_s, .fieldName = u"CHARGE_GUBUN"_s, .width = 100},
    {.title = u"골프요금구분"_s, .fieldName = u"RATE_GUBUN"_s, .width = 120},
    {.title = u"주회원번호"_s, .fieldName = u"MAIN_MEMBER_NO"_s, .width = 85},
    {.title = u"대표번호"_s, .fieldName = u"CAP_MEMBER_NO"_s, .width = 85},
    {.title = u"전용객실"_s, .fieldName = u"ROOM_NO"_s, .width = 50, .alignment = Qt::AlignCenter},
    {.title = u"주소"_s, .fieldName = u"ADDRESS"_s, .width = 154},
    {.title = u"해약일자"_s, .fieldName = u"CANCEL_DATE"_s, .width = 70, .displayFormat = u"9999-99-99"_s},
    {.title = u"전화번호"_s, .fieldName = u"GUEST_TEL_NO"_s, .width = 64},
    {.title = u"휴대폰"_s,
     .fieldName = u"MOBILE_NO"_s,
     .width = 80,
     .alignment = Qt::AlignCenter,
     .displayFormat = u"99-999999"_s},
    {.title = u"비밀번호"_s, .fieldName = u"PASSWORD_NO"_s, .width = 65, .alignment = Qt::AlignCenter},
    {.title = u"예약업장코드"_s, .fieldName = u"DISPLAY_UPJANG"_s, .width = 120},
};

// Columns shown per search kind.
const QList<int> CAH006MemberColumns = {5, 6, 8, 10, 12, 14, 15, 18, 20, 21, 22};
// The member set leaves out reservation columns 0 to 4, and the reservation set leaves out the
// membership detail columns.
const QList<int> ReservationColumns = {0, 1, 2, 4, 5, 6, 8, 12, 14, 15, 18};

// The columns painted by their content.
enum class CAH006Col { RsvNo = 0, StatusName = 4, CancelDate = 22 };

// The old toolkit's $BBGGRR constants.
const QColor GolfColour(0x92, 0xDF, 0x7B);    // $7BDF92
const QColor HotelColour(0x85, 0xA0, 0xE3);   // $E3A085
const QColor OtherColour(0xFC, 0xFC, 0x5F);   // $5FFCFC
// Paints the status and cancel-date cells in rgrGridDrawCell.
const QColor WarningColour(0xFF, 0xD2, 0x53); // $53D2FF

QString yyyymmdd(const QDate &date)
{
    // Produces the eight-digit form that the TODAY and FROM_DATE parameters are compared against.
    return date.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

// Each query holds one statement on the screen's database. Four of them only lend their SQL to
// qryQuery at search time; qryMemberInfo is opened directly.
TfrmCAH006::TfrmCAH006(QWidget *parent)
    : TfrmCZH010(parent), qryMemberNo(screenDatabase(), MemberNoSql), qryMemberName(screenDatabase(), MemberNameSql),
      qryRsvNo(screenDatabase(), RsvNoSql), qryRoomNo(screenDatabase(), RoomNoSql),
      qryMemberInfo(screenDatabase(), MemberInfoSql)
{
    setObjectName(QStringLiteral("frmCAH006"));
    setWindowTitle(QStringLiteral("회원조회"));
    resize(900, 520);

    wcbSearch = make<widgets::CodeCombo>(panSearch, "wcbSearch");
    // The codes "0", "1" and "2" follow the item order, and searchKind reads the selected code as
    // a number.
    wcbSearch->setItems({QStringLiteral("회원명/No"), QStringLiteral("투숙객명/No"), QStringLiteral("전용객실번호")},
                        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    wedMember = make<widgets::Edit>(panSearch, "wedMember");
    addSearchField(QString(), wcbSearch);
    addSearchField(QString(), wedMember);

    // The guest class travels with the popup; no search reads it.
    grbGubun = make<QGroupBox>(panSearch, "grbGubun");
    auto *radios = new QHBoxLayout(grbGubun);
    rbt_gubun1 = new QRadioButton(QStringLiteral("회원"), grbGubun);
    rbt_gubun2 = new QRadioButton(QStringLiteral("직원"), grbGubun);
    rbt_gubun3 = new QRadioButton(QStringLiteral("연회"), grbGubun);
    rbt_gubun4 = new QRadioButton(QStringLiteral("전체"), grbGubun);
    const char *names[] = {"rbt_gubun1", "rbt_gubun2", "rbt_gubun3", "rbt_gubun4"};
    int i = 0;
    for (QRadioButton *r : {rbt_gubun1, rbt_gubun2, rbt_gubun3, rbt_gubun4}) {
        r->setObjectName(QString::fromLatin1(names[i++]));
        radios->addWidget(r);
    }
    // The fourth radio stays checked unless FormShow picks another one from GuestClass.
    rbt_gubun4->setChecked(true);
    grbGubun->hide();

    QList<widgets::GridColumn> columns = Columns;
    for (int c = 0; c < columns.size(); ++c)
        columns[c].visible = CAH006MemberColumns.contains(c);
    setGridColumns(columns);
    // Cell colours are asked for per cell through rgrGridDrawCell.
    rgrGrid->setCellColour([this](int row, int col) { return rgrGridDrawCell(row, col); });

    panInfo->show();
    panInfo->setEnabled(true);
    wlbTemp1 = make<widgets::Label>(panInfo, "wlbTemp1");
    wlbTemp2 = make<widgets::Label>(panInfo, "wlbTemp2");
    panInfo->layout()->addWidget(wlbTemp1);
    panInfo->layout()->addWidget(wlbTemp2);

    // A change of kind goes through edtChange so that the visible columns and the closed dataset
    // follow it.
    onSignal(wcbSearch, &QComboBox::currentIndexChanged, this, [this] { edtChange(wcbSearch); });
}

int TfrmCAH006::searchKind() const
{
    return wcbSearch->code().toInt();
}

void TfrmCAH006::FormShow()
{
    TfrmCZH010::FormShow();
    const QString kind = QString::number(Kind);
    // When the combo already shows Kind, edtChange is called directly. Otherwise the column set is
    // applied only through the index-change signal that setCode causes.
    if (wcbSearch->code() == kind)
        edtChange(wcbSearch);
    else
        wcbSearch->setCode(kind);
    wedMember->setFocus();
    QRadioButton *radios[] = {rbt_gubun1, rbt_gubun2, rbt_gubun3, rbt_gubun4};
    // Values 1 to 4 select the matching radio; any other value leaves the current one checked.
    if (GuestClass >= 1 && GuestClass <= 4) radios[GuestClass - 1]->setChecked(true);
    // Text preset by the opener starts a search immediately.
    if (!wedMember->text().isEmpty()) bbtSearchClick();
}

void TfrmCAH006::edtChange(QWidget *control)
{
    TfrmCZH010::edtChange(control);
    if (control != wcbSearch) return;
    // Closing the dataset keeps rows from the previous kind's statement from appearing under the
    // new column set.
    cdsQuery->close();
    const QList<int> &shown = searchKind() == KindReservation ? ReservationColumns : CAH006MemberColumns;
    for (int c = 0; c < rgrGrid->columnCount(); ++c)
        rgrGrid->setColumnVisible(c, shown.contains(c));
}

void TfrmCAH006::edtExit(QWidget *control)
{
    TfrmCZH010::edtExit(control);
    // Only a member search expands the typed number on leaving the edit; reservation and room text
    // stay as typed.
    if (control == wedMember && searchKind() == KindMember) wedMember->setText(ExpandMemberNo(wedMember->text()));
}

void TfrmCAH006::bbtSearchClick()
{
    rgrGrid->setFooterVisible(true);
    // The guard hides the footer again however the method leaves, including through refuse.
    const auto footerOff = qScopeGuard([this] { rgrGrid->setFooterVisible(false); });

    const QString text = wedMember->text().trimmed();
    wedMember->setText(text);
    // refuse shows NotEntered, clears both info labels and passes the edit to AbortIfNotFound.
    auto refuse = [this] {
        ShowErrorBox(NotEntered);
        wlbTemp1->clear();
        wlbTemp2->clear();
        AbortIfNotFound(wedMember, -1);
    };
    if (text.isEmpty()) refuse();

    // "Today" comes from the server's date, not the local clock, and feeds every date parameter
    // below.
    const QDate today = QDate::fromString(qryQuery.database().serverToday(), QStringLiteral("yyyyMMdd"));
    // A typed null string, so the ":X IS NULL" branches in RsvNoSql match for whichever search
    // value is unused.
    const QVariant none{QMetaType(QMetaType::QString)};
    qryQuery.close();
    // Each kind binds a different set of parameters, so parameters from the previous search are
    // dropped first.
    qryQuery.clearParams();
    switch (searchKind()) {
    case KindReservation:
        qryQuery.setSql(qryRsvNo.sql());
        // Reservations are searched from 100 days before today.
        qryQuery.setParam(QStringLiteral("FROM_DATE"), yyyymmdd(today.addDays(-100)));
        // Digits are treated as a reservation number, expanded with ExpandRsvNo, and the name is
        // bound as null. Other text becomes a name prefix, so "Kim" gives "Kim%", and the number
        // is bound as null.
        if (IsAllDigits(text)) {
            qryQuery.setParam(QStringLiteral("RSV_NO"), ExpandRsvNo(text));
            qryQuery.setParam(QStringLiteral("GUEST_NAME"), none);
        } else {
            qryQuery.setParam(QStringLiteral("RSV_NO"), none);
            qryQuery.setParam(QStringLiteral("GUEST_NAME"), text + QLatin1Char('%'));
        }
        break;
    case KindRoom:
        if (!IsAllDigits(text)) refuse();
        qryQuery.setSql(qryRoomNo.sql());
        qryQuery.setParam(QStringLiteral("TODAY"), yyyymmdd(today));
        // Rooms are stored as five digits, as the lookup that opens this popup pads them.
        qryQuery.setParam(QStringLiteral("ROOM_NO"), text.size() < 5 ? text.rightJustified(5, u'0') : text);
        break;
    default:
        // Digits give a member-number prefix search. Other text gives a name search, where
        // SEASON_YEAR is the year of today minus 180 days, so a search made in March uses the
        // previous year's season.
        if (IsAllDigits(text)) {
            qryQuery.setSql(qryMemberNo.sql());
            qryQuery.setParam(QStringLiteral("MEMBER_NO"), text + QLatin1Char('%'));
        } else {
            qryQuery.setSql(qryMemberName.sql());
            qryQuery.setParam(QStringLiteral("MEMBER_NAME"), text + QLatin1Char('%'));
            qryQuery.setParam(QStringLiteral("SEASON_YEAR"), QString::number(today.addDays(-180).year()));
        }
        // Both member statements require USE_DATE_TO on or after today.
        qryQuery.setParam(QStringLiteral("TODAY"), yyyymmdd(today));
        break;
    }
    // The base search opens qryQuery with the SQL and parameters set above.
    TfrmCZH010::bbtSearchClick();
}

void TfrmCAH006::rgrGridRowChange()
{
    TfrmCZH010::rgrGridRowChange();
    // Every row change refreshes the info labels for the new row.
    showMemberInfo();
}

void TfrmCAH006::showMemberInfo()
{
    QString info, contact;
    // Dashes are removed before binding, the same way the member numbers copied out in bbtOKClick
    // are cleaned.
    const QString memberNo = rowText(QStringLiteral("MEMBER_NO")).remove(QLatin1Char('-'));
    // A reservation without a member has an empty number and leaves both labels blank.
    if (!memberNo.isEmpty()) {
        try {
            qryMemberInfo.close();
            qryMemberInfo.setParam(QStringLiteral("MEMBER_NO"), memberNo);
            qryMemberInfo.setParam(QStringLiteral("TODAY"), qryMemberInfo.database().serverToday());
            qryMemberInfo.open();
            // If no membership is found, both labels are cleared instead of keeping the previous
            // row's text.
            if (!qryMemberInfo.eof()) {
                info = qryMemberInfo.asString(QStringLiteral("MEMBER_INFO"));
                contact = qryMemberInfo.asString(QStringLiteral("TEL")) + QStringLiteral("  ") +
                          qryMemberInfo.asString(QStringLiteral("ADDRESS"));
            }
            qryMemberInfo.close();
        } catch (const db::DbError &e) {
            qryMemberInfo.close();
            ShowErrorBox(CodesReadFailedText + e.text());
        }
    }
    wlbTemp1->setText(info);
    wlbTemp2->setText(contact);
}

QColor TfrmCAH006::rgrGridDrawCell(int row, int col) const
{
    // columnAt maps the grid index onto CAH006Col; columns not named there fall to the default
    // case and get no colour.
    switch (widgets::TypedGrid<CAH006Col>::columnAt(col)) {
    case CAH006Col::RsvNo: {
        const QString place = rgrGrid->text(row, QStringLiteral("DISPLAY_UPJANG")).trimmed();
        // The golf branch of RsvNoSql always writes "2001", and so do member rows in group 03, so
        // both are painted in the golf colour. "1001" gives the hotel colour, and anything else,
        // including the ' ' of other member rows, gives the other colour.
        if (place == QLatin1String("2001")) return GolfColour;
        if (place == QLatin1String("1001")) return HotelColour;
        return OtherColour;
    }
    case CAH006Col::StatusName: {
        const QString status = rgrGrid->text(row, QStringLiteral("STATUS_CODE")).trimmed();
        // Status RC or C gets the warning colour; any other status returns an invalid QColor.
        return status == QLatin1String("RC") || status == QLatin1String("C") ? WarningColour : QColor();
    }
    case CAH006Col::CancelDate:
        // Any cancel date marks the cell with the warning colour.
        return rgrGrid->text(row, QStringLiteral("CANCEL_DATE")).trimmed().isEmpty() ? QColor() : WarningColour;
    default:
        return QColor();
    }
}

void TfrmCAH006::bbtOKClick()
{
    TfrmCZH010::bbtOKClick();
    // Without a row, nothing is copied and the popup is not closed here.
    if (!hasRow()) return;
    // RsvNoSql shows characters 3 to 10 of the stored number, so ExpandRsvNo turns the shown value
    // back into the full form.
    RsvNo = ExpandRsvNo(rowText(QStringLiteral("RSV_NO")));
    GuestName = rowText(QStringLiteral("GUEST_NAME"));
    MemberNo = rowText(QStringLiteral("MEMBER_NO"));
    MemberName = rowText(QStringLiteral("MEMBER_NAME"));
    MemberCode = rowText(QStringLiteral("MEMBER_CODE"));
    SaleinlotCnt = rowText(QStringLiteral("SALEINLOT_CNT"));
    CommodityType = rowText(QStringLiteral("COMMODITY_TYPE"));
    GuestType = rowText(QStringLiteral("GUEST_TYPE"));
    GuestIdNo = rowText(QStringLiteral("GUEST_ID_NO"));
    ChargeGubun = rowText(QStringLiteral("CHARGE_GUBUN"));
    RateGubun = rowText(QStringLiteral("RATE_GUBUN"));
    // MAIN_MEMBER_NO is built with dashes by dashedMemberNo, so the dashes are removed to give
    // back the plain number.
    MainMemberNo = rowText(QStringLiteral("MAIN_MEMBER_NO")).remove(QLatin1Char('-'));
    CapMemberNo = rowText(QStringLiteral("CAP_MEMBER_NO")).remove(QLatin1Char('-'));
    RoomNo = rowText(QStringLiteral("ROOM_NO"));
    CancelDate = rowText(QStringLiteral("CANCEL_DATE"));
    GuestTelNo = rowText(QStringLiteral("GUEST_TEL_NO"));
    MobileNo = rowText(QStringLiteral("MOBILE_NO"));
    PasswordNo = rowText(QStringLiteral("PASSWORD_NO"));
    DisplayUpjang = rowText(QStringLiteral("DISPLAY_UPJANG"));
    // Kind is saved so that the next FormShow reopens the popup on the same search kind.
    Kind = searchKind();
    bbtClose->click();
}
