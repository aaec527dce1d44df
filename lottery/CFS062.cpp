/*
 * Builds the SQL and the forms for a lottery round's statistics: applications and wins by product
 * and by rank, and rooms by day for a hotel. productStatsSql and rankStatsSql first reduce CF020DT
 * to one row per accept number and aggregate that into DET. rollUp then stacks detail, room-group,
 * hotel and total rows tagged by LV. Labels turns LV into label columns, and RollUpOrder sorts
 * each subtotal after its rows. dailyRoomsSql instead sums rooms, requests and wins per use date,
 * with one column group per room type plus ALL. Each form sets its SQL and the round parameter,
 * then calls the inherited search.
 */
#include "lottery/CFS062.h"

#include "common/Queries.h"
#include "framework/kit/Builders.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using framework::make;

namespace
{

// A rate in percent; no value (not a failed statement) when the base is 0.
QString rate(const QString &part, const QString &whole, int digits)
{
    // The expression is part divided by whole, times 100, rounded to digits places. Both parts are
    // bracketed, so an expression such as A - Y divides as a whole: rate("A - Y", "A", 2) with A 8
    // and Y 6 gives 25.00.
    return u"CASE WHEN %2 = 0 THEN NULL ELSE ROUND(100.0 * (%1) / (%2), %3) END"_s.arg(part, whole).arg(digits);
}

// The detail rows of DET (UP, GRP, PRODUCT, RT and the measures) rolled up
// over hotel, room group and product: LV 0 detail, 1 room group, 2 hotel, 3 all.
QString rollUp(const QStringList &measures)
{
    // Each measure is summed under its own name at every level, so the outer select reads the same
    // columns whatever the LV.
    QStringList sums;
    for (const QString &m : measures)
        sums << u"SUM(%1) AS %1"_s.arg(m);
    const QString s = sums.join(u", "_s);
    // Higher levels fill the grouping columns they drop with NULL, and RollUpOrder relies on that
    // to sort each subtotal after its group. The total has no GROUP BY, so on an empty DET it
    // would still return one row of NULL sums; HAVING drops that row, and an empty round returns
    // nothing.
    return u"LV AS (SELECT 0 AS LV, UP, GRP, PRODUCT, MAX(RT) AS RT, "_s + s +
           u" FROM DET GROUP BY UP, GRP, PRODUCT\n"
           "       UNION ALL SELECT 1, UP, GRP, NULL, NULL, "_s +
           s +
           u" FROM DET GROUP BY UP, GRP\n"
           "       UNION ALL SELECT 2, UP, NULL, NULL, NULL, "_s +
           s +
           u" FROM DET GROUP BY UP\n"
           "       UNION ALL SELECT 3, NULL, NULL, NULL, NULL, "_s +
           s + u" FROM DET HAVING COUNT(*) > 0)\n"_s;
}

// LV 3 reads as the total and LV 2 as the hotel subtotal. Otherwise UP '1002' reads as the family
// hotel and any other code as the national hotel. LV 1 puts 소계 in the product column, and the room
// type shows only on detail rows.
const QString Labels =
    u"SELECT CASE WHEN LV = 3 THEN '합계' WHEN LV = 2 THEN '소계' WHEN UP = '1002' THEN '가족호텔' ELSE '국민호텔' END "
    "AS UPJANG_NAME,\n"
    "       CASE WHEN LV = 0 THEN PRODUCT WHEN LV = 1 THEN '소계' ELSE '' END AS COMMODITY_NAME,\n"
    "       CASE WHEN LV = 0 THEN RT ELSE '' END AS ROOM_TYPE"_s;

// Hotel, room group and product, each subtotal after its rows, the total last.
const QString RollUpOrder =
    u" ORDER BY CASE WHEN UP IS NULL THEN 1 ELSE 0 END, UP, CASE WHEN GRP IS NULL THEN 1 ELSE 0 "
    "END, GRP, LV, COMMODITY_NAME"_s;

// %1 is the commodity column and %2 the room type. Commodity E is split by room type, so E with
// room type S gives ES; other commodities stay as they are.
const QString ProductLabel = u"CASE WHEN %1 = 'E' THEN 'E' || %2 ELSE %1 END"_s;

// A right-aligned numeric column under a group header.
widgets::GridColumn num(const QString &group, const char *title, const QString &field, int width = 55)
{
    return {.title = QString::fromUtf8(title),
            .fieldName = field,
            .width = width,
            .alignment = Qt::AlignRight | Qt::AlignVCenter,
            .groupTitle = group};
}

// The three label columns every rolled-up grid starts with. Their field names match the ones
// Labels produces.
QList<widgets::GridColumn> labelColumns(const QString &group, const char *product)
{
    return {{.title = u"호텔구분"_s, .fieldName = u"UPJANG_NAME"_s, .width = 65, .groupTitle = group},
            {.title = QString::fromUtf8(product), .fieldName = u"COMMODITY_NAME"_s, .width = 55, .groupTitle = group},
            {.title = u"객실형"_s, .fieldName = u"ROOM_TYPE"_s, .width = 45, .groupTitle = group}};
}

} // namespace

namespace lottery
{

QString productStatsSql()
{
    return u"WITH APP AS (SELECT D.ACCEPT_NO, MAX(D.COMMODITY_TYPE) AS CT, MAX(D.ROOM_TYPE) AS RT, MAX(D.UPJANG_CODE) "
           u"AS UP,\n"
           "                    MAX(CASE WHEN D.WIN_YN = 'Y' THEN 1 ELSE 0 END) AS WON\n"
           "               FROM CF020DT D WHERE D.LOT_CNT = :LOT_CNT GROUP BY D.ACCEPT_NO),\n"
           "     PR AS (SELECT CT, RT, MAX(UP) AS UP, COUNT(*) AS A, SUM(WON) AS Y FROM APP GROUP BY CT, RT),\n"
           "     ACC AS (SELECT COMMODITY_TYPE, SUM(CAST(ACCOUNT_CODE AS INTEGER)) AS ACCOUNTS FROM AA010MS\n"
           "              WHERE FULL_PAYMENT_CODE = 'Y' AND EXCLUSIVE_CODE = 'I' AND CANCEL_CODE IS NULL\n"
           "              GROUP BY COMMODITY_TYPE),\n"
           "     DET AS (SELECT PR.UP, Z.ITEM7 AS GRP, "_s +
           ProductLabel.arg(u"PR.CT"_s, u"PR.RT"_s) +
           u" AS PRODUCT, PR.RT,\n"
           "                    R.ROOM_CNT, ACC.ACCOUNTS, PR.A, PR.Y\n"
           "               FROM PR\n"
           "               JOIN (SELECT COMMODITY_TYPE, ROOM_TYPE, MAX(ROOM_CNT) AS ROOM_CNT FROM BX030MS\n"
           "                      GROUP BY COMMODITY_TYPE, ROOM_TYPE) R ON R.COMMODITY_TYPE = PR.CT AND R.ROOM_TYPE = "
           "PR.RT\n"
           "               JOIN ACC ON ACC.COMMODITY_TYPE = PR.CT\n"
           "               JOIN ZX010MS Z ON Z.HEAD = 'A0004' AND Z.DETAIL = PR.CT),\n"
           "     "_s +
           rollUp({u"ROOM_CNT"_s, u"ACCOUNTS"_s, u"A"_s, u"Y"_s}) + Labels +
           u",\n       ROOM_CNT, ACCOUNTS, A AS APPLY_CNT, "_s + rate(u"A"_s, u"ACCOUNTS"_s, 1) +
           u" AS APPLY_RATE,\n       Y AS WIN_CNT, "_s + rate(u"Y"_s, u"A"_s, 2) +
           u" AS WIN_RATE, A - Y AS FAIL_CNT, "_s + rate(u"A - Y"_s, u"A"_s, 2) + u" AS FAIL_RATE\n  FROM LV\n"_s;
}

QString rankStatsSql()
{
    QStringList measures, tiers, columns;
    // For each rank t from 1 to 7, St counts applications and Yt winning ones, by the LOT_RANK
    // that CF020MS records. Ft is derived only after the roll-up, so it is not a measure.
    for (int t = 1; t <= 7; ++t) {
        measures << u"S%1"_s.arg(t) << u"Y%1"_s.arg(t);
        tiers
            << u"SUM(CASE WHEN RNK = %1 THEN 1 ELSE 0 END) AS S%1, SUM(CASE WHEN RNK = %1 THEN WON ELSE 0 END) AS Y%1"_s
                   .arg(t);
        columns << u"S%1, Y%1, S%1 - Y%1 AS F%1"_s.arg(t);
    }
    // S and Y cover every rank, so an application ranked outside 1 to 7 counts only in these
    // totals.
    measures << u"S"_s << u"Y"_s;
    return u"WITH APP AS (SELECT D.ACCEPT_NO, MAX(D.UPJANG_CODE) AS UP, MAX(D.ROOM_TYPE) AS RT, MAX(D.COMMODITY_TYPE) "
           u"AS CT,\n"
           "                    MAX(CASE WHEN D.WIN_YN = 'Y' THEN 1 ELSE 0 END) AS WON, MAX(M.LOT_RANK) AS RNK\n"
           "               FROM CF020DT D\n"
           "               JOIN CF020MS M ON M.LOT_CNT = D.LOT_CNT AND M.ACCEPT_NO = D.ACCEPT_NO\n"
           "              WHERE D.LOT_CNT = :LOT_CNT GROUP BY D.ACCEPT_NO),\n"
           "     DET AS (SELECT APP.UP, Z.ITEM7 AS GRP, "_s +
           ProductLabel.arg(u"APP.CT"_s, u"APP.RT"_s) + u" AS PRODUCT, APP.RT,\n                    "_s +
           tiers.join(u",\n                    "_s) +
           u",\n                    COUNT(*) AS S, SUM(WON) AS Y\n"
           "               FROM APP JOIN ZX010MS Z ON Z.HEAD = 'A0004' AND Z.DETAIL = APP.CT\n"
           "              GROUP BY APP.UP, Z.ITEM7, APP.CT, APP.RT),\n"
           "     "_s +
           rollUp(measures) + Labels + u",\n       "_s + columns.join(u",\n       "_s) +
           u",\n       S, Y, S - Y AS F, "_s + rate(u"Y"_s, u"S"_s, 1) + u" AS WIN_RATE\n  FROM LV\n"_s;
}

// Builds five columns per room type, using the type as the suffix (e.g. ROOM_H, REQU_H, WIN_H,
// LEFT_H, RATE_H), then an unfiltered group with the suffix ALL. ROOMS holds rooms offered per day
// within the round's check-in dates. REQ counts each night of an application, from check-in up to
// the day before check-out, so a two-night stay adds to two dates. The left join keeps days with
// no applications at zero.
QString dailyRoomsSql(const QStringList &roomTypes, bool byRoomGroup)
{
    QStringList cols;
    const auto group = [&](const QString &suffix, const QString &only) {
        const auto sum = [&](const char *what) {
            return only.isEmpty()
                       ? u"SUM(%1)"_s.arg(QLatin1String(what))
                       : u"SUM(CASE WHEN ROOM_TYPE = '%1' THEN %2 ELSE 0 END)"_s.arg(only, QLatin1String(what));
        };
        const QString rooms = sum("ROOM_CNT"), won = sum("WIN_CNT");
        // The rate is won over rooms, so 18 won of 24 rooms gives 75.0, and rooms minus won gives
        // the rooms left.
        cols << u"%1 AS ROOM_%2, %3 AS REQU_%2, %4 AS WIN_%2, %1 - %4 AS LEFT_%2, %5 AS RATE_%2"_s.arg(
            rooms, suffix, sum("REQU_CNT"), won, rate(won, rooms, 1));
    };
    for (const QString &t : roomTypes)
        group(t, t);
    group(u"ALL"_s, QString());
    return u"WITH ROUND_DAYS AS (SELECT CHECK_DATE_FROM AS D1, CHECK_DATE_TO AS D2 FROM CF010MS WHERE LOT_CNT = "
           u":lot_cnt),\n"
           "     ROOMS AS (SELECT Q.USE_DATE, Q.ROOM_TYPE, Q.COMMODITY_TYPE, SUM(Q.USE_CNT) AS ROOM_CNT\n"
           "                 FROM CF040MS Q JOIN ROUND_DAYS R ON Q.USE_DATE BETWEEN R.D1 AND R.D2\n"
           "                WHERE Q.UPJANG_CODE = :Upjang_Code\n"
           "                  AND EXISTS (SELECT 1 FROM BX030MS B WHERE B.UPJANG_CODE = Q.UPJANG_CODE\n"
           "                                 AND B.ROOM_TYPE = Q.ROOM_TYPE AND B.COMMODITY_TYPE = Q.COMMODITY_TYPE\n"
           "                                 AND B.COMMODITY_TYPE > ' ')\n"_s +
           (byRoomGroup
                ? u"                  AND EXISTS (SELECT 1 FROM ZX010MS Z WHERE Z.HEAD = 'A0004'\n"
                  "                                 AND Z.DETAIL = Q.COMMODITY_TYPE AND Z.ITEM7 = :room_gubun)\n"_s
                : QString()) +
           u"                GROUP BY Q.USE_DATE, Q.ROOM_TYPE, Q.COMMODITY_TYPE),\n"
           "     REQ AS (SELECT C.USE_DATE, D.ROOM_TYPE, D.COMMODITY_TYPE, COUNT(*) AS REQU_CNT,\n"
           "                    SUM(CASE WHEN D.WIN_YN = 'Y' THEN 1 ELSE 0 END) AS WIN_CNT\n"
           "               FROM CF020DT D\n"
           "               JOIN CX011MS C ON C.UPJANG_CODE = D.UPJANG_CODE AND C.USE_DATE >= D.CHECKIN_DATE\n"
           "                             AND C.USE_DATE < D.CHECKOUT_DATE\n"
           "              WHERE D.LOT_CNT = :lot_cnt AND D.UPJANG_CODE = :Upjang_Code\n"
           "              GROUP BY C.USE_DATE, D.ROOM_TYPE, D.COMMODITY_TYPE),\n"
           "     J AS (SELECT R.USE_DATE, R.ROOM_TYPE, R.ROOM_CNT, COALESCE(Q.REQU_CNT, 0) AS REQU_CNT,\n"
           "                  COALESCE(Q.WIN_CNT, 0) AS WIN_CNT\n"
           "             FROM ROOMS R LEFT JOIN REQ Q ON Q.USE_DATE = R.USE_DATE AND Q.ROOM_TYPE = R.ROOM_TYPE\n"
           "                                         AND Q.COMMODITY_TYPE = R.COMMODITY_TYPE)\n"
           "SELECT USE_DATE, FN_LOT_YOIL(USE_DATE) AS YOIL_NAME,\n       "_s +
           cols.join(u",\n       "_s) + u"\n  FROM J\n GROUP BY USE_DATE\n"_s;
}

LotStats::LotStats(QWidget *parent, RoundField mode) : LotList(parent, mode)
{
    FixedColumns = true;
}

void LotStats::FormShow()
{
    // The header and row heights are set before the base FormShow runs. With m_lookUpOnShow, a
    // round already typed in is looked up at once.
    HeaderHeight = 45;
    RowHeight = 21;
    LotList::FormShow();
    if (m_lookUpOnShow && !wedLotCnt->text().trimmed().isEmpty()) edtExit(wedLotCnt);
}

} // namespace lottery

TfrmCFS062::TfrmCFS062(QWidget *parent) : LotStats(parent, RoundField::LookedUp)
{
    setObjectName(u"frmCFS062"_s);
    setWindowTitle(u"추첨 상품별 신청/당첨 현황"_s);
    m_lookUpOnShow = true;
    QList<widgets::GridColumn> c = labelColumns(u"구분"_s, "상품구분");
    c << num(u"배정"_s, "추첨객실수", u"ROOM_CNT"_s, 65) << num(u"신청"_s, "총 구좌", u"ACCOUNTS"_s, 65)
      << num(u"신청"_s, "신청구좌", u"APPLY_CNT"_s, 65) << num(u"신청"_s, "신청율", u"APPLY_RATE"_s)
      << num(u"확정"_s, "확정구좌", u"WIN_CNT"_s, 65) << num(u"확정"_s, "확정율", u"WIN_RATE"_s)
      << num(u"탈락"_s, "탈락구좌", u"FAIL_CNT"_s, 65) << num(u"탈락"_s, "탈락율", u"FAIL_RATE"_s);
    rgrGrid->setColumns(c);
    // Detail rows first, each subtotal after its group, the total last.
    SetDefaultOrder(RollUpOrder);
}

void TfrmCFS062::bbtSearchClick()
{
    qryQuery.setSql(lottery::productStatsSql());
    qryQuery.setParam(u"LOT_CNT"_s, wedLotCnt->text().trimmed().toLongLong());
    LotStats::bbtSearchClick();
}

// The round field is a button only and there is no lookup on show. The field names S1, Y1, F1 and
// so on match rankStatsSql.
TfrmCFS063::TfrmCFS063(QWidget *parent) : LotStats(parent, RoundField::ButtonOnly)
{
    setObjectName(u"frmCFS063"_s);
    setWindowTitle(u"추첨 등수별 신청/당첨 현황"_s);
    QList<widgets::GridColumn> c = labelColumns(u"구  분"_s, "상품");
    for (int t = 1; t <= 7; ++t) {
        const QString g = u"%1순위"_s.arg(t);
        c << num(g, "신청", u"S%1"_s.arg(t), 40) << num(g, "확정", u"Y%1"_s.arg(t), 40)
          << num(g, "탈락", u"F%1"_s.arg(t), 40);
    }
    c << num(u"계"_s, "신청", u"S"_s, 45) << num(u"계"_s, "확정", u"Y"_s, 45) << num(u"계"_s, "탈락", u"F"_s, 45)
      << num(u"계"_s, "확정율", u"WIN_RATE"_s, 50);
    rgrGrid->setColumns(c);
    SetDefaultOrder(RollUpOrder);
}

void TfrmCFS063::bbtSearchClick()
{
    qryQuery.setSql(lottery::rankStatsSql());
    qryQuery.setParam(u"LOT_CNT"_s, wedLotCnt->text().trimmed().toLongLong());
    LotStats::bbtSearchClick();
}

TfrmCFS064::TfrmCFS064(QWidget *parent, Hotel hotel) : LotStats(parent, RoundField::ButtonOnly), m_hotel(hotel)
{
    // Indexed by int(hotel) in the order of Hotel.
    static const char *const names[] = {"frmCFS064", "frmCFS065", "frmCFS066"};
    static const char *const titles[] = {"추첨 일자별 객실 현황(가족호텔)", "추첨 일자별 객실 현황(국민호텔)",
                                         "추첨 일자별 객실군 현황(가족호텔)"};
    setObjectName(QString::fromLatin1(names[int(hotel)]));
    setWindowTitle(QString::fromUtf8(titles[int(hotel)]));
    m_lookUpOnShow = true;
    // Created and filled but kept hidden; the search binds its hotel code from m_hotel instead.
    wcbUpjangCode = make<widgets::CodeCombo>(panSearch, "wcbUpjangCode");
    wcbUpjangCode->hide();
    framework::FormBuilder form(searchFields);
    form.row();
    QStringList titles4;
    // m_types are both the SQL filters and the column suffixes. The two family forms share H, S, G
    // and R and differ only in the first group title.
    if (hotel == Hotel::National) {
        m_types = QStringList{u"NA"_s, u"NB"_s, u"NC"_s, u"ND"_s};
        titles4 = m_types;
        form.add(new QLabel(u"국민호텔"_s, panSearch));
    } else {
        m_types = QStringList{u"H"_s, u"S"_s, u"G"_s, u"R"_s};
        titles4 = hotel == Hotel::Family ? QStringList{u"허니문"_s, u"실버"_s, u"골드"_s, u"로얄"_s}
                                         : QStringList{u" "_s, u"실버"_s, u"골드"_s, u"로얄"_s};
        form.add(new QLabel(u"가족호텔"_s, panSearch));
    }
    if (hotel == Hotel::FamilyGroup) {
        wcbgubun = make<widgets::CodeCombo>(panSearch, "wcbgubun");
        // The codes 1 to 3 go to :room_gubun in the search.
        wcbgubun->setItems({u"SGR"_s, u"HE"_s, u"NEW-TSGR"_s}, {u"1"_s, u"2"_s, u"3"_s});
        form.add(wcbgubun);
        connect(wcbgubun, &QComboBox::currentIndexChanged, this, [this] { wcbgubunChange(); });
    }
    form.stretch();
    QList<widgets::GridColumn> c{{.title = u"일자"_s,
                                  .fieldName = u"USE_DATE"_s,
                                  .width = 75,
                                  .displayFormat = u"####-##-##"_s,
                                  .groupTitle = u"구분"_s},
                                 {.title = u"요일"_s,
                                  .fieldName = u"YOIL_NAME"_s,
                                  .width = 35,
                                  .alignment = Qt::AlignCenter,
                                  .groupTitle = u"구분"_s}};
    QStringList suffixes = m_types;
    suffixes << u"ALL"_s;
    titles4 << u"합계"_s;
    // suffixes and titles4 both hold five entries, so index i pairs each title with its suffix,
    // and the ALL group is titled 합계.
    for (int i = 0; i < suffixes.size(); ++i) {
        const QString &s = suffixes.at(i);
        c << num(titles4.at(i), "객실", u"ROOM_"_s + s, 40) << num(titles4.at(i), "신청", u"REQU_"_s + s, 40)
          << num(titles4.at(i), "확정", u"WIN_"_s + s, 40) << num(titles4.at(i), "잔실", u"LEFT_"_s + s, 40)
          << num(titles4.at(i), "점유율", u"RATE_"_s + s, 45);
    }
    rgrGrid->setColumns(c);
    SetDefaultOrder(u" ORDER BY USE_DATE"_s);
}

void TfrmCFS064::FormShow()
{
    LotStats::FormShow();
    lottery::fillHotels(wcbUpjangCode);
    if (wcbgubun) wcbgubun->selectFirst();
}

void TfrmCFS064::wcbgubunChange()
{
    static const char *const sets[3][4] = {{" ", "SILVER", "GOLD", "ROYAL"},
                                           {"HONEYMOON  ", "E-SILVER", "E-GOLD", "E-ROYAL"},
                                           {"NEW-TRY  ", "NEW-SILVER", "NEW-GOLD", "NEW-ROYAL"}};
    // An index outside 0 to 2 leaves the titles unchanged.
    const int item = wcbgubun->currentIndex();
    if (item < 0 || item > 2) return;
    // Titles only: the rows of the group chosen come with the next search.
    QList<widgets::GridColumn> c;
    for (int i = 0; i < rgrGrid->columnCount(); ++i)
        c << rgrGrid->column(i);
    // Only fields with one underscore that end in _ plus a room type match, such as ROOM_H. Date,
    // weekday and ALL columns keep their titles.
    for (widgets::GridColumn &col : c)
        for (int t = 0; t < 4; ++t)
            if (col.fieldName.endsWith(u'_' + m_types.at(t)) && col.fieldName.count(u'_') == 1)
                col.groupTitle = QString::fromLatin1(sets[item][t]);
    rgrGrid->setColumns(c);
}

void TfrmCFS064::bbtSearchClick()
{
    qryQuery.setSql(lottery::dailyRoomsSql(m_types, m_hotel == Hotel::FamilyGroup));
    qryQuery.setParam(u"lot_cnt"_s, wedLotCnt->text().trimmed().toLongLong());
    // The hotel code is fixed per form: 1003 for National, and 1002 for both family forms.
    // room_gubun is bound only when the group combo exists, matching the clause dailyRoomsSql adds
    // for byRoomGroup.
    qryQuery.setParam(u"Upjang_Code"_s, m_hotel == Hotel::National ? u"1003"_s : u"1002"_s);
    if (wcbgubun) qryQuery.setParam(u"room_gubun"_s, wcbgubun->code());
    LotStats::bbtSearchClick();
}
