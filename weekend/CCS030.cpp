/*
 * Drives the weekend application search screen. The search fields build the filter, and qryQuery
 * lists the matching applications with their status, score and wish summaries. Moving to a row
 * refills three detail grids for that application: its score events, its golf wishes and its hotel
 * wishes. bbtSearchClick, rgrGridRowChange and bbtCloseClick keep those grids in step with the
 * current row through clearDetails and refillDetails. Printing builds a TfrmCCP030 from the same
 * filters, ordered by score, with a detail query of each golf wish in the play-date period. A
 * double click hands the selected application to OpenWeekendGolfApps.
 */
#include "weekend/CCS030.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Jumps.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{

// The screen and the print list the same applications: received, confirmed,
// waiting, changed and withdrawn.
const QString Statuses = u"M.STATUS_CODE IN ('RS', 'RF', 'RW', 'RU', 'RC')"_s;
// Status cells whose text equals CCS030CancelledName are painted in this colour; all other cells
// keep the grid default.
const QColor CCS030CancelledColour(0xFF, 0xD2, 0x53);
const QString CCS030CancelledName = u"취소"_s;

// Reformats an eight-character yyyymmdd column in SQL as yy/mm/dd, so 20240106 becomes 24/01/06.
QString shortDate(const QString &column)
{
    return u"SUBSTR(%1, 3, 2) || '/' || SUBSTR(%1, 5, 2) || '/' || SUBSTR(%1, 7, 2)"_s.arg(column);
}

// "n : yy/mm/dd hh:mi,course" for golf wishes 1-4, each followed by two blanks.
QString golfSummary()
{
    QStringList parts;
    // Each wish is its own correlated subquery wrapped in COALESCE, so a missing wish adds an
    // empty string instead of a null. A COME_TIME of 0730 shows as 07:30.
    for (int n = 1; n <= 4; ++n)
        parts << u"COALESCE((SELECT '%1 : ' || %2 || ' ' || SUBSTR(COALESCE(G.COME_TIME, ''), 1, 2) || ':' || "
                 "SUBSTR(COALESCE(G.COME_TIME, ''), 3, 2) || ',' || COALESCE(G.COURSE_CODE, '') || '  ' FROM CC032DT G "
                 "WHERE G.WAIT_DATE = M.WAIT_DATE AND G.WAIT_SEQ = M.WAIT_SEQ AND G.KEY_SEQ = %1), '')"_s.arg(n)
                     .arg(shortDate(u"G.COME_DATE"_s));
    // TRIM drops the two blanks after the last wish present.
    return u"TRIM("_s + parts.join(u" || "_s) + u')';
}

// "n : yy/mm/dd,nights,type,rooms" for hotel wishes 1-3.
QString hotelSummary()
{
    QStringList parts;
    // NIGHTS and ROOM_CNT are cast to text before concatenation, and each part is COALESCEd, so a
    // wish missing either number still shows its other parts.
    for (int n = 1; n <= 3; ++n)
        parts << u"COALESCE((SELECT '%1 : ' || %2 || ',' || COALESCE(CAST(H.NIGHTS AS VARCHAR(10)), '') || ',' || "
                 "COALESCE(H.ROOM_TYPE, '') || ',' || COALESCE(CAST(H.ROOM_CNT AS VARCHAR(10)), '') || '  ' FROM "
                 "CC031DT H WHERE H.WAIT_DATE = M.WAIT_DATE AND H.WAIT_SEQ = M.WAIT_SEQ AND H.KEY_SEQ = %1), '')"_s
                     .arg(n)
                     .arg(shortDate(u"H.CHECKIN_DATE"_s));
    return u"TRIM("_s + parts.join(u" || "_s) + u')';
}

// filters is appended straight after the status condition, so it must be empty or start with its
// own AND. The status name's code head arrives as :ghnStatusCodeG, which each caller sets.
QString ccs030ListSql(const QString &filters, const QString &order)
{
    return u"SELECT M.MEMBER_NO, B.MEMBER_NAME, M.GUEST_NAME, FN_ZA010MS_04(M.GUEST_TEL_NO) AS GUEST_TEL_NO,\n"
           "       FN_ZA010MS_04(M.MOBILE_NO) AS MOBILE_NO, S.DETAIL_NAME AS STATUS_NAME, M.LOT_SCORE, M.WAIT_DATE,\n"
           "       M.REMARKS, "_s +
           golfSummary() + u" AS GOLF_WISHES,\n       "_s + hotelSummary() +
           u" AS HOTEL_WISHES, M.WAIT_SEQ, M.LOT_CNT\n"
           "  FROM CC030MS M\n"
           "  LEFT JOIN BB010MS B ON B.MEMBER_NO = M.MEMBER_NO\n"
           "  LEFT JOIN ZX010MS S ON S.HEAD = :ghnStatusCodeG AND S.DETAIL = M.STATUS_CODE\n"
           " WHERE "_s +
           Statuses + filters + u"\n"_s + order;
}

// Shared tail of the golf and hotel wish queries: it selects one application's wishes, in KEY_SEQ
// order.
const QString WishKey = u" WHERE WAIT_DATE = :WAIT_DATE AND WAIT_SEQ = :WAIT_SEQ ORDER BY KEY_SEQ"_s;

} // namespace

// qryGolf and qryHotel use qryQuery's database; base members such as qryQuery and panSearch exist
// before these members are built.
TfrmCCS030::TfrmCCS030(QWidget *parent)
    : TfrmCZS010(parent), Search(panSearch, "wedGuestName"), qryGolf(qryQuery.database()), qryHotel(qryQuery.database())
{
    setObjectName(u"frmCCS030"_s);
    setWindowTitle(u"주말(공휴일) 신청 조회"_s);
    framework::FormBuilder form(searchFields);
    Search.layout(form, u"투숙/신청자명"_s);
    form.stretch();
    if (bbtExcel) bbtExcel->hide();

    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // refillDetails and rgrGridDblClick read the selected application's keys from MEMBER_NO,
    // WAIT_DATE and the hidden WAIT_SEQ and LOT_CNT columns, so these fields must stay in the
    // grid.
    rgrGrid->setColumns({
        {.title = u"회원번호"_s, .fieldName = u"MEMBER_NO"_s, .width = 80, .readOnly = true},
        {.title = u"회원명"_s, .fieldName = u"MEMBER_NAME"_s, .width = 70, .readOnly = true},
        {.title = u"내장객명"_s, .fieldName = u"GUEST_NAME"_s, .width = 70, .readOnly = true},
        {.title = u"연락처"_s, .fieldName = u"GUEST_TEL_NO"_s, .width = 100, .readOnly = true},
        {.title = u"휴대폰"_s, .fieldName = u"MOBILE_NO"_s, .width = 100, .readOnly = true},
        {.title = u"상태"_s, .fieldName = u"STATUS_NAME"_s, .width = 50, .readOnly = true},
        {.title = u"점수"_s, .fieldName = u"LOT_SCORE"_s, .width = 55, .alignment = right, .readOnly = true},
        {.title = u"신청일자"_s,
         .fieldName = u"WAIT_DATE"_s,
         .width = 75,
         .displayFormat = u"####-##-##"_s,
         .readOnly = true},
        {.title = u"비고"_s, .fieldName = u"REMARKS"_s, .width = 200, .readOnly = true},
        framework::hiddenColumn("골프예약사항", "GOLF_WISHES", true, 300),
        framework::hiddenColumn("호텔예약사항", "HOTEL_WISHES", true, 300),
        framework::hiddenColumn("대기순번", "WAIT_SEQ", true, 40),
        framework::hiddenColumn("회차", "LOT_CNT", true, 40),
    });
    // An invalid QColor leaves the cell at the grid's default colour, so only the status column is
    // ever coloured.
    rgrGrid->setCellColour([this](int row, int c) {
        if (c != rgrGrid->columnIndex(u"STATUS_NAME"_s)) return QColor();
        return rgrGrid->text(row, c) == CCS030CancelledName ? CCS030CancelledColour : QColor();
    });
    rgrSub->setColumns({
        {.title = u"발생일자"_s, .fieldName = u"APP_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s},
        {.title = u"회원번호"_s, .fieldName = u"MEMBER_NO"_s, .width = 80},
        {.title = u"회원명"_s, .fieldName = u"MEMBER_NAME"_s, .width = 70},
        {.title = u"추첨기준명"_s, .fieldName = u"LOT_CODE_NAME"_s, .width = 110},
        {.title = u"점수"_s, .fieldName = u"LOT_SCORE"_s, .width = 50, .alignment = right},
    });
    // Every event of the applicant's family (a member without a main member
    // counts alone) in the round's scoring period that the round scores.
    qrySub.setSql(u"SELECT E.APP_DATE, E.MEMBER_NO, B.MEMBER_NAME, Z.DETAIL_NAME AS LOT_CODE_NAME, D.LOT_SCORE\n"
                  "  FROM CC050MS E\n"
                  "  JOIN BB010MS B ON B.MEMBER_NO = E.MEMBER_NO\n"
                  "  JOIN CC040MS R ON R.LOT_CNT = :LOT_CNT\n"
                  "  JOIN CC040DT D ON D.LOT_CNT = R.LOT_CNT AND D.LOT_CODE = E.LOT_CODE\n"
                  "  LEFT JOIN ZX010MS Z ON Z.HEAD = 'C0105' AND Z.DETAIL = E.LOT_CODE\n"
                  " WHERE COALESCE(B.MAIN_MEMBER_NO, B.MEMBER_NO) = (SELECT COALESCE(A.MAIN_MEMBER_NO, A.MEMBER_NO)\n"
                  "                                                   FROM BB010MS A WHERE A.MEMBER_NO = :MEMBER_NO)\n"
                  "   AND E.APP_DATE BETWEEN R.CALC_BGN_DATE AND R.CALC_END_DATE\n"
                  " ORDER BY E.MEMBER_NO, E.APP_DATE, E.KEY_SEQ"_s);
    panInfo->show();

    // The golf and hotel wish grids sit side by side in panInfo2, both read-only with whole-row
    // selection.
    auto *wishes = new QHBoxLayout(panInfo2);
    wishes->setContentsMargins(0, 0, 0, 0);
    const auto grid = [&](const char *name, const QList<widgets::GridColumn> &columns) {
        auto *g = framework::make<widgets::Grid>(panInfo2, name);
        g->setColumns(columns);
        g->setEditable(false);
        g->setRowSelect(true);
        wishes->addWidget(g);
        return g;
    };
    rgrGolf =
        grid("rgrGolf",
             {{.title = u"내장일자"_s, .fieldName = u"COME_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s},
              {.title = u"시간"_s, .fieldName = u"COME_TIME"_s, .width = 45, .displayFormat = u"##:##"_s},
              {.title = u"코스"_s, .fieldName = u"COURSE_CODE"_s, .width = 35},
              {.title = u"예약번호"_s, .fieldName = u"RSV_NO"_s, .width = 70},
              {.title = u"참고사항"_s, .fieldName = u"REMARKS"_s, .width = 120}});
    rgrHotel =
        grid("rgrHotel",
             {{.title = u"입실일자"_s, .fieldName = u"CHECKIN_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s},
              {.title = u"박수"_s, .fieldName = u"NIGHTS"_s, .width = 35, .alignment = right},
              {.title = u"객실수"_s, .fieldName = u"ROOM_CNT"_s, .width = 40, .alignment = right},
              {.title = u"유형"_s, .fieldName = u"ROOM_TYPE"_s, .width = 40},
              {.title = u"예약번호"_s, .fieldName = u"RSV_NO"_s, .width = 70},
              {.title = u"참고사항"_s, .fieldName = u"REMARKS"_s, .width = 120}});
    // Reservation numbers are shown from their third character for eight characters, as the print
    // also shows them.
    qryGolf.setSql(u"SELECT COME_DATE, COME_TIME, COURSE_CODE, SUBSTR(RSV_NO, 3, 8) AS RSV_NO, REMARKS FROM CC032DT"_s +
                   WishKey);
    qryHotel.setSql(u"SELECT CHECKIN_DATE, NIGHTS, ROOM_CNT, ROOM_TYPE, SUBSTR(RSV_NO, 3, 8) AS RSV_NO, REMARKS "
                    "FROM CC031DT"_s +
                    WishKey);
    for (db::Query *q : {&qryGolf, &qryHotel})
        registerQuery(*q);
    connect(rgrGrid, &QAbstractItemView::doubleClicked, this,
            [this] { framework::runAction([this] { rgrGridDblClick(); }); });
}

void TfrmCCS030::FormShow()
{
    HeaderHeight = 30;
    TfrmCZS010::FormShow();
    Search.setRound(shared::LastGolfLotRound);
    // What the clerk sees is the next month, whatever the round's period.
    Search.wmeBgnDate->setText(GetToday());
    Search.wmeEndDate->setText(AddDaysToDate(GetToday(), 30));
}

// The base handles the exit first, then the search fields react to the control that was left.
void TfrmCCS030::edtExit(QWidget *control)
{
    TfrmCZS010::edtExit(control);
    Search.exit(control);
}

// When the check reports a problem, its message is shown in an error box and focus moves to the
// control it names.
void TfrmCCS030::checkSearch()
{
    Search.check(false, [this](QWidget *control, const QString &message) {
        ShowErrorBox(message);
        ErrFocus(control);
    });
}

// Details are cleared first so that none from the previous result remain. The SQL is rebuilt each
// time because Search.filters is read afresh on every search.
void TfrmCCS030::bbtSearchClick()
{
    clearDetails();
    checkSearch();
    qryQuery.setSql(ccs030ListSql(Search.filters(false), u"ORDER BY M.WAIT_DATE, M.WAIT_SEQ"_s));
    // The screen passes the guest name with a trailing %, while the print passes it as typed.
    Search.bind(qryQuery, false, Search.wedGuestName->text() + u'%');
    qryQuery.setParam(u"ghnStatusCodeG"_s, u"C0103"_s);
    TfrmCZS010::bbtSearchClick();
    // Runs after the base search so the details follow whichever row is current in the new result.
    refillDetails();
}

void TfrmCCS030::rgrGridRowChange()
{
    TfrmCZS010::rgrGridRowChange();
    refillDetails();
}

void TfrmCCS030::clearDetails()
{
    cdsSub->close();
    rgrSub->clear();
    for (widgets::Grid *g : {rgrGolf, rgrHotel})
        g->clear();
}

// Re-reads all three detail sources for the current row, or empties them when there is no current
// row; the keys come from the row's trimmed cell text.
void TfrmCCS030::refillDetails()
{
    const int row = rgrGrid->currentRow();
    if (row < 0 || row >= rgrGrid->rowCount()) {
        clearDetails();
        return;
    }
    const auto cell = [&](const QString &field) { return rgrGrid->text(row, rgrGrid->columnIndex(field)).trimmed(); };
    // LOT_CNT text that is empty or not a number converts to 0.
    qrySub.setParam(u"LOT_CNT"_s, cell(u"LOT_CNT"_s).toLongLong());
    qrySub.setParam(u"MEMBER_NO"_s, cell(u"MEMBER_NO"_s));
    OpenGridQuery(qrySub, *cdsSub, *rgrSub);
    for (auto [query, grid] : {std::pair{&qryGolf, rgrGolf}, std::pair{&qryHotel, rgrHotel}}) {
        query->setParam(u"WAIT_DATE"_s, cell(u"WAIT_DATE"_s));
        query->setParam(u"WAIT_SEQ"_s, cell(u"WAIT_SEQ"_s).toLongLong());
        // Closing before opening makes the query run again with the new parameters.
        query->close();
        query->open();
        QList<QVariantList> rows;
        // Each SELECT lists its fields in the same order as its grid's columns, and the rows are
        // handed over as text in that order.
        for (; !query->eof(); query->next()) {
            QVariantList cells;
            for (int i = 0; i < query->fieldCount(); ++i)
                cells << query->asString(i);
            rows << cells;
        }
        query->close();
        grid->setRows(rows);
    }
}

void TfrmCCS030::bbtCloseClick()
{
    clearDetails();
    TfrmCZS010::bbtCloseClick();
}

// Does nothing without a current row. Otherwise it passes the round, the application's date and
// sequence, and the period dates without their mask.
void TfrmCCS030::rgrGridDblClick()
{
    const int row = rgrGrid->currentRow();
    if (row < 0 || row >= rgrGrid->rowCount()) return;
    OpenWeekendGolfApps(Search.round.edit->text().trimmed(),
                        rgrGrid->text(row, rgrGrid->columnIndex(u"WAIT_DATE"_s)).trimmed(),
                        rgrGrid->text(row, rgrGrid->columnIndex(u"WAIT_SEQ"_s)).trimmed(),
                        Search.wmeBgnDate->unmaskedText(), Search.wmeEndDate->unmaskedText());
}

std::unique_ptr<TfrmCCP030, ClosePrintForm> TfrmCCS030::preparePrint()
{
    checkSearch();
    // An empty condition prints as 전체, so a blank round gives 회차 : 전체.
    const auto orAll = [](const QString &value) { return value.isEmpty() ? u"전체"_s : value; };
    const QString member = (Search.member.wedMember->text() + u' ' + Search.member.wlbMember->text()).trimmed();
    const QString condition =
        QStringList{u"회차 : "_s + orAll(Search.round.edit->text().trimmed()),
                    u"* 내장일자 : "_s + Search.wmeBgnDate->text() + u" ~ "_s + Search.wmeEndDate->text(),
                    u"회원명/No : "_s + orAll(member), u"투숙/신청자명 : "_s + orAll(Search.wedGuestName->text())}
            .join(u", "_s);

    // The form shares qryQuery's database, which also makes it create qryDetail; the pointer's
    // deleter is ClosePrintForm.
    std::unique_ptr<TfrmCCP030, ClosePrintForm> form(new TfrmCCP030(shared::EmpNo, &qryQuery.database()));
    form->qrlCondition->caption = condition;
    const QString filters = Search.filters(false);
    // weekend::ScoreOrder leads the sort, and the member number breaks ties.
    form->qryQuery->setSql(ccs030ListSql(filters, u"ORDER BY "_s + weekend::ScoreOrder + u", M.MEMBER_NO"_s));
    Search.bind(*form->qryQuery, false, Search.wedGuestName->text());
    form->qryQuery->setParam(u"ghnStatusCodeG"_s, u"C0103"_s);
    // Each golf wish of the period, with the application's hotel wish that
    // overlaps the period (the greatest value of each column when several do).
    const auto overlap = [](const QString &column) {
        // A hotel wish counts as overlapping when its check-in is on or before :end_date and
        // FN_ADD_DAYS of the check-in and nights is after :bgn_date.
        return u"(SELECT MAX(%1) FROM CC031DT H WHERE H.WAIT_DATE = G.WAIT_DATE AND H.WAIT_SEQ = G.WAIT_SEQ AND "
               "H.CHECKIN_DATE <= :end_date AND FN_ADD_DAYS(H.CHECKIN_DATE, H.NIGHTS) > :bgn_date)"_s.arg(column);
    };
    form->qryDetail->setSql(
        u"SELECT G.WAIT_DATE, G.WAIT_SEQ, G.COME_DATE, G.COME_TIME, G.COURSE_CODE, SUBSTR(G.RSV_NO, 3, 8) AS "
        "GOLF_RSV_NO,\n       "_s +
        overlap(u"H.CHECKIN_DATE"_s) + u" AS CHECKIN_DATE, "_s + overlap(u"H.NIGHTS"_s) + u" AS NIGHTS, "_s +
        overlap(u"H.ROOM_TYPE"_s) + u" AS ROOM_TYPE, "_s + overlap(u"H.ROOM_CNT"_s) + u" AS ROOM_CNT, "_s +
        overlap(u"SUBSTR(H.RSV_NO, 3, 8)"_s) +
        u" AS HOTEL_RSV_NO\n"
        "  FROM CC032DT G\n"
        "  JOIN CC030MS M ON M.WAIT_DATE = G.WAIT_DATE AND M.WAIT_SEQ = G.WAIT_SEQ\n"
        "  LEFT JOIN BB010MS B ON B.MEMBER_NO = M.MEMBER_NO\n"
        " WHERE G.COME_DATE BETWEEN :bgn_date AND :end_date AND "_s +
        Statuses + filters + u"\n ORDER BY G.WAIT_DATE, G.WAIT_SEQ, G.COME_DATE, G.COME_TIME"_s);
    Search.bind(*form->qryDetail, false, Search.wedGuestName->text());
    // The cursor waits while both queries run and the print is laid out; Prepare comes last, after
    // the master and detail rows are loaded.
    framework::WaitCursor wait;
    form->OpenQuery();
    form->OpenDetail();
    form->Prepare();
    return form;
}

void TfrmCCS030::printList(bool preview)
{
    // The form lives until this function returns, when its deleter runs.
    const auto form = preparePrint();
    form->deliver(PdfPath, preview);
}
