/*
 * Provides the statements and the shared base for three lottery screens on village and
 * remodelled-room requests for one round and hotel, and the columns of a fourth screen that has
 * nothing to query. LotVillage builds the hotel, product and room-type combos; picking a hotel
 * refills the products, and the product refills the room types. Its search checks the round, lets
 * the subclass set its statement through setQuery, and then binds the round, hotel and room type.
 * TfrmCFS056 and TfrmCFS058 list per-day counts through setDayColumns, while TfrmCFS057 lists each
 * wish with two extra Y/N filters. The day statements turn each wish into one row per night
 * through the Nights join before counting.
 */
#include "lottery/CFS056.h"

#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

using namespace Qt::StringLiterals;
using framework::make;

namespace
{

// The nights of a wish: the calendar days from check-in up to the day before check-out.
const QString Nights = u"JOIN CX011MS C ON C.UPJANG_CODE = D.UPJANG_CODE AND C.USE_DATE >= D.CHECKIN_DATE "
                       "AND C.USE_DATE < D.CHECKOUT_DATE"_s;
// An empty or null room type makes this test true for every row, so leaving the combo unchosen
// lists all types.
const QString AnyRoomType = u"(D.ROOM_TYPE = :Room_Type OR COALESCE(:Room_Type, '') = '')"_s;

// Builds a right-aligned count column for the per-day lists.
widgets::GridColumn villageCount(const QString &title, const QString &field, int width)
{
    return {.title = title, .fieldName = field, .width = width, .alignment = Qt::AlignRight | Qt::AlignVCenter};
}

} // namespace

namespace lottery
{

// Returns one row per day and room type of CF050MS within the round's check dates, limited to room
// types that have a non-blank product at the hotel. Each row sets the day's USE_CNT beside the won
// wishes that asked for or were confirmed a village room that night. A wish from day 1 to day 3
// counts on days 1 and 2, not on its check-out day. The left join keeps days with no won wish, at
// zero. RAO_RATE is 100 times the confirmed count over USE_CNT to two places, so 3 of 8 gives
// 37.5, and it is null when USE_CNT is 0.
QString villageDaysSql()
{
    return u"SELECT Q.USE_DATE AS USE_DATE, FN_LOT_YOIL(Q.USE_DATE) AS YOIL_NAME, Q.ROOM_TYPE AS ROOM_TYPE, Q.USE_CNT "
           u"AS USE_CNT,\n"
           "       COALESCE(W.RAO_ACCEPT_CNT, 0) AS RAO_ACCEPT_CNT, COALESCE(W.RAO_CNT, 0) AS RAO_CNT,\n"
           "       CASE WHEN Q.USE_CNT = 0 THEN NULL ELSE ROUND(100.0 * COALESCE(W.RAO_CNT, 0) / Q.USE_CNT, 2) END AS "
           "RAO_RATE\n"
           "  FROM CF050MS Q\n"
           "  JOIN CF010MS R ON R.LOT_CNT = :Lot_Cnt AND Q.USE_DATE BETWEEN R.CHECK_DATE_FROM AND R.CHECK_DATE_TO\n"
           "  LEFT JOIN (SELECT C.USE_DATE, D.ROOM_TYPE,\n"
           "                    SUM(CASE WHEN D.RAO_ACCEPT_YN = 'Y' THEN 1 ELSE 0 END) AS RAO_ACCEPT_CNT,\n"
           "                    SUM(CASE WHEN D.RAO_YN = 'Y' THEN 1 ELSE 0 END) AS RAO_CNT\n"
           "               FROM CF020DT D "_s +
           Nights +
           u"\n"
           "              WHERE D.LOT_CNT = :Lot_Cnt AND D.UPJANG_CODE = :Upjang_Code AND D.WIN_YN = 'Y'\n"
           "              GROUP BY C.USE_DATE, D.ROOM_TYPE) W ON W.USE_DATE = Q.USE_DATE AND W.ROOM_TYPE = "
           "Q.ROOM_TYPE\n"
           " WHERE Q.UPJANG_CODE = :Upjang_Code AND Q.USE_DATE > ' '\n"
           "   AND Q.ROOM_TYPE IN (SELECT B.ROOM_TYPE FROM BX030MS B WHERE B.UPJANG_CODE = :Upjang_Code\n"
           "                          AND B.COMMODITY_TYPE > ' ')\n"
           "   AND (Q.ROOM_TYPE = :Room_Type OR COALESCE(:Room_Type, '') = '')\n"_s;
}

// Returns one row per wish of the round at the hotel, with its application's rank and score. The
// member join is a left join, so a wish whose member has no BB010MS row still appears, without a
// name. Each Y/N filter matches every row when its code is empty. MEMBER_NO is selected twice,
// with the second copy named MEMBER_NO2 for TfrmCFS057's hidden column.
QString villageWishesSql()
{
    return u"SELECT D.LOT_CNT AS LOT_CNT, M.MEMBER_NO AS MEMBER_NO, B.MEMBER_NAME AS MEMBER_NAME, D.ACCEPT_NO AS "
           u"ACCEPT_NO,\n"
           "       D.WISH_CNT AS WISH_CNT, D.COMMODITY_TYPE AS COMMODITY_TYPE, D.ROOM_TYPE AS ROOM_TYPE,\n"
           "       D.CHECKIN_DATE AS CHECKIN_DATE, D.CHECKOUT_DATE AS CHECKOUT_DATE, D.NIGHTS AS NIGHTS,\n"
           "       D.RSV_NO AS RSV_NO, M.LOT_RANK AS LOT_RANK, M.LOT_SCORE AS LOT_SCORE, D.WIN_YN AS WIN_YN,\n"
           "       D.RAO_ACCEPT_YN AS RAO_ACCEPT_YN, D.RAO_YN AS RAO_YN, M.MEMBER_NO AS MEMBER_NO2\n"
           "  FROM CF020DT D\n"
           "  JOIN CF020MS M ON M.LOT_CNT = D.LOT_CNT AND M.ACCEPT_NO = D.ACCEPT_NO\n"
           "  LEFT JOIN BB010MS B ON B.MEMBER_NO = M.MEMBER_NO\n"
           " WHERE D.LOT_CNT = :Lot_Cnt AND D.UPJANG_CODE = :Upjang_Code AND "_s +
           AnyRoomType +
           u"\n"
           "   AND (D.RAO_YN = :Rao_YN OR COALESCE(:Rao_YN, '') = '')\n"
           "   AND (D.RAO_ACCEPT_YN = :rao_accept_yn OR COALESCE(:rao_accept_yn, '') = '')\n"_s;
}

// Counts every wish of the round at the hotel, won or not, per night and room type. The counts are
// requests, wins, remodel requests and remodel wins, village requests, and village confirmations
// that also won. WIN_RATE is wins over requests to one place, so 2 of 3 gives 66.7, and it is null
// when there are no requests. Room counts and lottery counts from CF040MS are summed over the
// round's dates and left-joined, so a night with no CF040MS row shows 0. Only nights that some
// wish covers appear at all.
QString remodelDaysSql()
{
    return u"SELECT X.USE_DATE AS USE_DATE, FN_LOT_YOIL(X.USE_DATE) AS YOIL_NAME, X.ROOM_TYPE AS ROOM_TYPE, "
           u"COALESCE(Q.ROOM_CNT, 0) AS ROOM_CNT,\n"
           "       COALESCE(Q.USE_CNT, 0) AS USE_CNT, X.REQU_CNT AS REQU_CNT, X.WIN_CNT AS WIN_CNT,\n"
           "       CASE WHEN X.REQU_CNT = 0 THEN NULL ELSE ROUND(100.0 * X.WIN_CNT / X.REQU_CNT, 1) END AS WIN_RATE,\n"
           "       X.REQU_CNT_REMODEL AS REQU_CNT_REMODEL, X.WIN_CNT_REMODEL AS WIN_CNT_REMODEL,\n"
           "       X.REQU_CNT_RAO AS REQU_CNT_RAO, X.WIN_CNT_RAO AS WIN_CNT_RAO\n"
           "  FROM (SELECT C.USE_DATE, D.ROOM_TYPE, COUNT(*) AS REQU_CNT,\n"
           "               SUM(CASE WHEN D.WIN_YN = 'Y' THEN 1 ELSE 0 END) AS WIN_CNT,\n"
           "               SUM(CASE WHEN D.REMODEL_YN = 'Y' THEN 1 ELSE 0 END) AS REQU_CNT_REMODEL,\n"
           "               SUM(CASE WHEN D.REMODEL_YN = 'Y' AND D.WIN_YN = 'Y' THEN 1 ELSE 0 END) AS WIN_CNT_REMODEL,\n"
           "               SUM(CASE WHEN D.RAO_ACCEPT_YN = 'Y' THEN 1 ELSE 0 END) AS REQU_CNT_RAO,\n"
           "               SUM(CASE WHEN D.RAO_YN = 'Y' AND D.WIN_YN = 'Y' THEN 1 ELSE 0 END) AS WIN_CNT_RAO\n"
           "          FROM CF020DT D "_s +
           Nights +
           u"\n"
           "         WHERE D.LOT_CNT = :Lot_Cnt AND D.UPJANG_CODE = :Upjang_Code AND "_s +
           AnyRoomType +
           u"\n"
           "         GROUP BY C.USE_DATE, D.ROOM_TYPE) X\n"
           "  LEFT JOIN (SELECT F.USE_DATE, F.ROOM_TYPE, SUM(F.ROOM_CNT) AS ROOM_CNT, SUM(F.USE_CNT) AS USE_CNT\n"
           "               FROM CF040MS F\n"
           "               JOIN CF010MS R ON R.LOT_CNT = :Lot_Cnt AND F.USE_DATE BETWEEN R.CHECK_DATE_FROM AND "
           "R.CHECK_DATE_TO\n"
           "              GROUP BY F.USE_DATE, F.ROOM_TYPE) Q ON Q.USE_DATE = X.USE_DATE AND Q.ROOM_TYPE = X.ROOM_TYPE\n"_s;
}

LotVillage::LotVillage(QWidget *parent, const char *name, const char *title)
    : LotList(parent, RoundField::LookedUp, true)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QString::fromUtf8(title));
    wcbUpjangCode = make<widgets::CodeCombo>(panSearch, "wcbUpjangCode");
    wcbRoomType = make<widgets::CodeCombo>(panSearch, "wcbRoomType");
    wcbCommodityType = make<widgets::CodeCombo>(panSearch, "wcbCommodityType");
    // The product combo stays hidden, yet through wcbCommodityTypeChange it still decides which
    // room types are offered.
    wcbCommodityType->hide();
    framework::FormBuilder(searchFields)
        .row()
        .field(u"* 호텔구분"_s, wcbUpjangCode)
        .field(u"* 객실유형"_s, wcbRoomType)
        .add(wcbCommodityType)
        .stretch();
    // The per-day screens have no printout, so both print buttons are hidden and disabled.
    bbtPrint->hide();
    bbtPrint->setEnabled(false);
    bbtPreview->hide();
    bbtPreview->setEnabled(false);
    FixedColumns = true;
    // Changing the hotel refills the products, which in turn refills the room types, so the three
    // combos stay consistent.
    connect(wcbUpjangCode, &QComboBox::currentIndexChanged, this, [this] { wcbUpjangCodeChange(); });
    connect(wcbCommodityType, &QComboBox::currentIndexChanged, this, [this] { wcbCommodityTypeChange(); });
}

void LotVillage::FormShow()
{
    // Hotels are filled before the cascade, so products and room types come from the hotel then
    // selected. A round number that is already typed is then looked up as if the field had been
    // left.
    LotList::FormShow();
    lottery::fillHotels(wcbUpjangCode);
    wcbUpjangCodeChange();
    if (!wedLotCnt->text().trimmed().isEmpty()) edtExit(wedLotCnt);
}

void LotVillage::wcbUpjangCodeChange()
{
    // Products are filled for the current hotel, and the room types then follow the product now
    // selected.
    lottery::fillProducts(wcbCommodityType, wcbUpjangCode->code());
    wcbCommodityTypeChange();
}

void LotVillage::wcbCommodityTypeChange()
{
    // The room types depend on both the hotel and the product.
    lottery::fillRoomTypes(wcbRoomType, wcbUpjangCode->code(), wcbCommodityType->code(), true);
}

void LotVillage::bbtSearchClick()
{
    // setQuery runs after the round check, and the round, hotel and room type are bound after it,
    // so they apply to whichever statement it set.
    checkRound();
    setQuery();
    // toLongLong gives 0 for text that is not a number.
    qryQuery.setParam(u"Lot_Cnt"_s, wedLotCnt->text().trimmed().toLongLong());
    qryQuery.setParam(u"Upjang_Code"_s, wcbUpjangCode->code());
    // An empty room-type code lets AnyRoomType, and the same test inside the day statement, match
    // all types.
    qryQuery.setParam(u"Room_Type"_s, wcbRoomType->code());
    LotList::bbtSearchClick();
}

void LotVillage::setDayColumns(const QList<widgets::GridColumn> &counts)
{
    // The day, weekday and room type always lead, followed by the screen's own count columns.
    rgrGrid->setColumns(
        QList<widgets::GridColumn>{
            {.title = u"일자"_s, .fieldName = u"USE_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s},
            {.title = u"요일"_s, .fieldName = u"YOIL_NAME"_s, .width = 35},
            {.title = u"유형"_s, .fieldName = u"ROOM_TYPE"_s, .width = 40}} +
        counts);
    // Only the weekday column is coloured; every other cell gets a default-constructed QColor.
    rgrGrid->setCellTextColour([this](int row, int column) {
        if (rgrGrid->column(column).fieldName != QLatin1String("YOIL_NAME")) return QColor();
        return isRedWeekday(rgrGrid->text(row, column)) ? QColor(Qt::red) : QColor();
    });
    // Day lists are ordered by day and then by room type.
    SetDefaultOrder(u" ORDER BY USE_DATE, ROOM_TYPE"_s);
}

} // namespace lottery

TfrmCFS056::TfrmCFS056(QWidget *parent) : LotVillage(parent, "frmCFS056", "라온채 일자별 추첨 결과 현황 조회")
{
    // The village result per day shows total rooms, village requests, village confirmations and
    // the confirmation rate.
    setDayColumns(
        {villageCount(u"총객실수"_s, u"USE_CNT"_s, 60), villageCount(u"라온채신청"_s, u"RAO_ACCEPT_CNT"_s, 65),
         villageCount(u"라온채확정"_s, u"RAO_CNT"_s, 65), villageCount(u"라온채당첨율"_s, u"RAO_RATE"_s, 75)});
}

void TfrmCFS056::setQuery()
{
    qryQuery.setSql(lottery::villageDaysSql());
}

TfrmCFS057::TfrmCFS057(QWidget *parent) : LotVillage(parent, "frmCFS057", "라온채 신청현황 조회")
{
    // Both filters offer all, Y and N, where all carries an empty code that the statement's
    // COALESCE tests treat as no filter.
    wcbRao_YN = make<widgets::CodeCombo>(panSearch, "wcbRao_YN");
    wcbrao_accept_yn = make<widgets::CodeCombo>(panSearch, "wcbrao_accept_yn");
    for (widgets::CodeCombo *c : {wcbRao_YN, wcbrao_accept_yn})
        c->setItems({u"전체"_s, u"Y"_s, u"N"_s}, {QString(), u"Y"_s, u"N"_s});
    framework::FormBuilder(searchFields)
        .row()
        .field(u"라온채확정"_s, wcbRao_YN)
        .field(u"라온채신청"_s, wcbrao_accept_yn)
        .stretch();
    const auto date = [](const char *title, const char *field) {
        return widgets::GridColumn{.title = QString::fromUtf8(title),
                                   .fieldName = QString::fromLatin1(field),
                                   .width = 75,
                                   .displayFormat = u"####-##-##"_s};
    };
    // The round column is fetched but hidden, as is MEMBER_NO2.
    rgrGrid->setColumns({
        {.title = u"차수"_s,
         .fieldName = u"LOT_CNT"_s,
         .width = 40,
         .alignment = Qt::AlignRight | Qt::AlignVCenter,
         .visible = false},
        {.title = u"회원번호"_s, .fieldName = u"MEMBER_NO"_s, .width = 80},
        {.title = u"회원명"_s, .fieldName = u"MEMBER_NAME"_s, .width = 70},
        {.title = u"접수번호"_s,
         .fieldName = u"ACCEPT_NO"_s,
         .width = 60,
         .alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.title = u"신청차수"_s,
         .fieldName = u"WISH_CNT"_s,
         .width = 55,
         .alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.title = u"상품구분"_s, .fieldName = u"COMMODITY_TYPE"_s, .width = 55},
        {.title = u"룸타입"_s, .fieldName = u"ROOM_TYPE"_s, .width = 45},
        date("체크인일자", "CHECKIN_DATE"),
        date("체크아웃일자", "CHECKOUT_DATE"),
        {.title = u"숙발일수"_s, .fieldName = u"NIGHTS"_s, .width = 55, .alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.title = u"예약번호"_s, .fieldName = u"RSV_NO"_s, .width = 80},
        {.title = u"등수"_s, .fieldName = u"LOT_RANK"_s, .width = 40, .alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.title = u"점수"_s, .fieldName = u"LOT_SCORE"_s, .width = 40, .alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.title = u"당첨확정"_s, .fieldName = u"WIN_YN"_s, .width = 55},
        {.title = u"라온채신청"_s, .fieldName = u"RAO_ACCEPT_YN"_s, .width = 65},
        {.title = u"라온채확정"_s, .fieldName = u"RAO_YN"_s, .width = 65},
        framework::hiddenColumn("회원번호", "MEMBER_NO2", false, 80),
    });
    // The statement's own order gives way to a title sort.
    SetDefaultOrder(u" ORDER BY ACCEPT_NO, WISH_CNT"_s);
}

void TfrmCFS057::FormShow()
{
    LotVillage::FormShow();
    // Both filters start at their first item, which is all.
    wcbRao_YN->selectFirst();
    wcbrao_accept_yn->selectFirst();
}

void TfrmCFS057::setQuery()
{
    qryQuery.setSql(lottery::villageWishesSql());
    // These two parameters are bound inside setQuery, and LotVillage binds the common ones right
    // after.
    qryQuery.setParam(u"Rao_YN"_s, wcbRao_YN->code());
    qryQuery.setParam(u"rao_accept_yn"_s, wcbrao_accept_yn->code());
}

TfrmCFS058::TfrmCFS058(QWidget *parent) : LotVillage(parent, "frmCFS058", "추첨 리모델링 객실 신청현황 조회")
{
    // Room, lottery, request and win counts with the win rate come first, then the remodel and
    // village request and win pairs.
    setDayColumns({villageCount(u"총객실수"_s, u"ROOM_CNT"_s, 60), villageCount(u"추첨객실수"_s, u"USE_CNT"_s, 65),
                   villageCount(u"신청객실수"_s, u"REQU_CNT"_s, 65), villageCount(u"당첨객실수"_s, u"WIN_CNT"_s, 65),
                   villageCount(u"당첨률"_s, u"WIN_RATE"_s, 50),
                   villageCount(u"리모델링신청수"_s, u"REQU_CNT_REMODEL"_s, 85),
                   villageCount(u"리모델링당첨수"_s, u"WIN_CNT_REMODEL"_s, 85),
                   villageCount(u"라온채신청수"_s, u"REQU_CNT_RAO"_s, 75),
                   villageCount(u"라온채당첨수"_s, u"WIN_CNT_RAO"_s, 75)});
    // The shading is the inactive highlight colour made lighter by a factor of 170.
    const QColor inactive = palette().color(QPalette::Inactive, QPalette::Highlight).lighter(170);
    // The day, type, room-count and remodel columns are shaded; all others keep the grid's default
    // colour.
    rgrGrid->setCellColour([this, inactive](int, int column) {
        static const QStringList shaded{u"USE_DATE"_s, u"YOIL_NAME"_s,        u"ROOM_TYPE"_s,      u"ROOM_CNT"_s,
                                        u"USE_CNT"_s,  u"REQU_CNT_REMODEL"_s, u"WIN_CNT_REMODEL"_s};
        return shaded.contains(rgrGrid->column(column).fieldName) ? inactive : QColor();
    });
}

void TfrmCFS058::setQuery()
{
    qryQuery.setSql(lottery::remodelDaysSql());
}

// Only the search fields and column titles are built: the columns carry no field names, and each
// combo holds a single all item with an empty code.
TfrmCFS052::TfrmCFS052(QWidget *parent) : LotList(parent, RoundField::LookedUp)
{
    setObjectName(u"frmCFS052"_s);
    setWindowTitle(u"추첨탈락자조회(CFS052)"_s);
    wedAcceptFrom = make<widgets::Edit>(panSearch, "wedAcceptFrom");
    wedAcceptTo = make<widgets::Edit>(panSearch, "wedAcceptTo");
    wcbRoomType = make<widgets::CodeCombo>(panSearch, "wcbRoomType");
    wcbUpjangCode = make<widgets::CodeCombo>(panSearch, "wcbUpjangCode");
    for (widgets::CodeCombo *c : {wcbRoomType, wcbUpjangCode})
        c->setItems({u"전체"_s}, {QString()});
    framework::FormBuilder(searchFields)
        .row()
        .field(u"접수명/No"_s, wedAcceptFrom)
        .field(u"~"_s, wedAcceptTo)
        .field(u"객실유형"_s, wcbRoomType)
        .field(u"호텔구분"_s, wcbUpjangCode)
        .stretch();
    // There is no printout, so both print buttons are hidden and disabled.
    bbtPrint->hide();
    bbtPrint->setEnabled(false);
    bbtPreview->hide();
    bbtPreview->setEnabled(false);
    QList<widgets::GridColumn> applicants, wishes;
    for (const char *t : {"접수번호", "회원번호", "회원명", "신청자명", "전화번호", "휴대폰", "점수", "등수",
                          "우편번호", "주소1", "주소2", "비고"})
        applicants << widgets::GridColumn{.title = QString::fromUtf8(t), .width = 70};
    for (const char *t :
         {"호텔구분", "객실유형", "입실일자", "박수", "퇴실일자", "입실/유숙일자", "당첨최하위점수", "지망차수"})
        wishes << widgets::GridColumn{.title = QString::fromUtf8(t), .width = 75};
    rgrGrid->setColumns(applicants);
    rgrSub->setColumns(wishes);
    panInfo->show();
    FixedColumns = true;
}
