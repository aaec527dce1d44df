/*
 * Searches penalty and refund records in CB020MS under a set of optional conditions, shows them
 * with summed footers, prints them and opens the register on double click. currentFilter turns
 * each filled control into a WHERE line and a bound value. statement and source build the SQL
 * around those lines, and the reservation union from reservations fills %1 last. bindAll then
 * binds only the names the query holds. bbtSearchClick runs the list and a second sum query over
 * the same source; bbtPrintClick reuses the filter for the print query and takes its totals from
 * the grid footers.
 */
#include "payment/CBS021.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Jumps.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "payment/CBP021.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QScopeGuard>

#include <memory>

using framework::make;
using widgets::GridColumn;

namespace
{

// Kept as one constant so rgrGridColumnTitleClick can find and strip exactly this text.
const QString OwnOrder = QStringLiteral(" ORDER BY c1.APP_DATE\n");

// Turns a YYYYMMDD column into YYYY-MM-DD for the screen.
QString dashed(const QString &column)
{
    return QStringLiteral("SUBSTR(%1, 1, 4) || '-' || SUBSTR(%1, 5, 2) || '-' || SUBSTR(%1, 7, 2)").arg(column);
}

// Turns a YYYYMMDD column into YY/MM/DD for the print, dropping the first two digits of the year.
QString slashed(const QString &column)
{
    return QStringLiteral("SUBSTR(%1, 3, 2) || '/' || SUBSTR(%1, 5, 2) || '/' || SUBSTR(%1, 7, 2)").arg(column);
}

// Hotel (place 1002) and golf (2001) reservations with their summaries; the
// print leaves member number and guest name out.
QString reservations(bool withWho)
{
    // Filling %1 here puts the same tail on both halves of the union; the union's column names,
    // SUMMARY included, come from its first SELECT.
    const QString who =
        withWho ? QStringLiteral(" || ' ' || COALESCE(MEMBER_NO, '') || ' ' || COALESCE(GUEST_NAME, '')") : QString();
    return QStringLiteral(
               "(SELECT RSV_NO, '1002' AS UPJANG, STATUS_CODE, CHECKIN_YN, MEMBER_NO, GUEST_NAME, ACCEPT_NAME,\n"
               "        SUBSTR(CHECKIN_DATE, 5, 2) || '/' || SUBSTR(CHECKIN_DATE, 7, 2) || ' ' || "
               "CAST(NIGHTS AS VARCHAR(5)) || '박 ' || CAST(ROOM_CNT AS VARCHAR(5)) || '실 ' || ' ' || "
               "COALESCE(ROOM_TYPE, '')%1 AS SUMMARY\n"
               "   FROM CA010MS\n"
               " UNION ALL\n"
               " SELECT RSV_NO, '2001', STATUS_CODE, CHECKIN_YN, MEMBER_NO, GUEST_NAME, ACCEPT_NAME,\n"
               "        SUBSTR(COME_DATE, 5, 2) || '/' || SUBSTR(COME_DATE, 7, 2) || ' ' || SUBSTR(COME_TIME, 1, 2) "
               "|| ':' || SUBSTR(COME_TIME, 3, 2) || ' ' || COURSE_CODE%1\n"
               "   FROM CA020MS)")
        .arg(who);
}

// Built once on the first call; the local alignment and format values feed only that build.
// bbtSearchClick fills the Text footers and finds them by field name, so their positions can
// change. REFUND_DATE holds whatever statement puts under that alias: an approval number or the
// refund day.
const QList<GridColumn> &cbs021GridColumns()
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const auto centre = Qt::AlignHCenter | Qt::AlignVCenter;
    const QString money = QStringLiteral("#,##0");
    const auto sum = widgets::FooterKind::Text;
    static const QList<GridColumn> list{
        {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO"), .width = 70},
        {.title = QStringLiteral("예약사항"), .fieldName = QStringLiteral("RSV_INFO"), .width = 260},
        {.title = QStringLiteral("입금내역"), .fieldName = QStringLiteral("IPGUM_INFO"), .width = 200},
        {.title = QStringLiteral("취소신청일"),
         .fieldName = QStringLiteral("APP_DATE"),
         .width = 80,
         .alignment = centre},
        {.title = QStringLiteral("예약금"),
         .fieldName = QStringLiteral("RSV_AMT"),
         .width = 80,
         .alignment = right,
         .displayFormat = money,
         .footer = sum},
        {.title = QStringLiteral("위약금"),
         .fieldName = QStringLiteral("PENALTY_AMT"),
         .width = 80,
         .alignment = right,
         .displayFormat = money,
         .footer = sum},
        {.title = QStringLiteral("참고사항"), .fieldName = QStringLiteral("ACCEPT_REMARKS"), .width = 150},
        {.title = QStringLiteral("취소확정일"),
         .fieldName = QStringLiteral("ACCEPT_DATE"),
         .width = 80,
         .alignment = centre},
        {.title = QStringLiteral("신청자명"), .fieldName = QStringLiteral("ACCEPT_EMP_NAME"), .width = 60},
        {.title = QStringLiteral("신청여부"),
         .fieldName = QStringLiteral("ACCEPT_YN"),
         .width = 55,
         .alignment = centre},
        {.title = QStringLiteral("환불금"),
         .fieldName = QStringLiteral("REFUND_AMT"),
         .width = 80,
         .alignment = right,
         .displayFormat = money,
         .footer = sum},
        {.title = QStringLiteral("환불자명"), .fieldName = QStringLiteral("REFUND_EMP_NAME"), .width = 60},
        {.title = QStringLiteral("참고사항"), .fieldName = QStringLiteral("REFUND_REMARKS"), .width = 150},
        {.title = QStringLiteral("승인번호"),
         .fieldName = QStringLiteral("REFUND_DATE"),
         .width = 80,
         .alignment = centre},
        {.title = QStringLiteral("환불여부"),
         .fieldName = QStringLiteral("REFUND_YN"),
         .width = 55,
         .alignment = centre},
        {.title = QStringLiteral("예금주"), .fieldName = QStringLiteral("DEPOSITOR"), .width = 60},
        {.title = QStringLiteral("계좌번호"), .fieldName = QStringLiteral("ACCT_NO"), .width = 110},
        {.title = QStringLiteral("환불은행"), .fieldName = QStringLiteral("BANK_CODE"), .width = 70},
        {.title = QStringLiteral("사용금"),
         .fieldName = QStringLiteral("USE_AMT"),
         .width = 80,
         .alignment = right,
         .displayFormat = money,
         .footer = sum},
    };
    return list;
}

// names and codes are parallel: the item at index i shows names[i] and yields codes[i].
widgets::CodeCombo *combo(QWidget *parent, const char *name, const QStringList &names, const QStringList &codes)
{
    auto *c = make<widgets::CodeCombo>(parent, name);
    c->setItems(names, codes);
    return c;
}

// A missing field gives an invalid QVariant, which toLongLong turns into 0, so the footer then
// shows the formatted zero.
QString footerOf(const QHash<QString, QVariant> &sums, const char *field)
{
    return FormatThousands(QString::number(sums.value(QString::fromLatin1(field)).toLongLong()));
}

} // namespace

// An empty value means the control is unset, for example the 전체 item whose code is empty, so
// neither the line nor the parameter is kept. A name used twice in one line, like GUEST_NAME,
// needs only this one entry.
void TfrmCBS021::Filter::add(const QString &line, const QString &name, const QVariant &value)
{
    if (value.toString().isEmpty()) return;
    lines << line;
    params.insert(name, value);
}

TfrmCBS021::TfrmCBS021(QWidget *parent) : TfrmCZS010(parent)
{
    setObjectName(QStringLiteral("frmCBS021"));
    setWindowTitle(QStringLiteral("환불 내역 조회/출력"));
    // Each of these combos starts with an item whose code is empty, so choosing it drops that
    // condition.
    const QString all = QStringLiteral("전체");
    const QStringList yn = {all, QStringLiteral("Y"), QStringLiteral("N")};
    const QStringList ynCodes = {QString(), QStringLiteral("Y"), QStringLiteral("N")};
    wmeAcceptDateFrom = make<widgets::MaskEdit>(panSearch, "wmeAcceptDateFrom");
    wlbAcceptDateFrom = make<widgets::Label>(panSearch, "wlbAcceptDateFrom");
    wmeAcceptDateTo = make<widgets::MaskEdit>(panSearch, "wmeAcceptDateTo");
    wlbAcceptDateTo = make<widgets::Label>(panSearch, "wlbAcceptDateTo");
    wcbAcceptYn = combo(panSearch, "wcbAcceptYn", yn, ynCodes);
    wmeRefundDateFrom = make<widgets::MaskEdit>(panSearch, "wmeRefundDateFrom");
    wlbRefundDateFrom = make<widgets::Label>(panSearch, "wlbRefundDateFrom");
    wmeRefundDateTo = make<widgets::MaskEdit>(panSearch, "wmeRefundDateTo");
    wlbRefundDateTo = make<widgets::Label>(panSearch, "wlbRefundDateTo");
    wcbRefundYn = combo(panSearch, "wcbRefundYn", yn, ynCodes);
    wedRsvNoS = make<widgets::Edit>(panSearch, "wedRsvNoS");
    wedGuestNameS = make<widgets::Edit>(panSearch, "wedGuestNameS");
    wedDepositor = make<widgets::Edit>(panSearch, "wedDepositor");
    // The three free-text searches take at most 8 characters.
    for (widgets::Edit *edit : {wedRsvNoS, wedGuestNameS, wedDepositor})
        edit->setMaxLength(8);
    // The codes are the PAY_CODE values tested in currentFilter's EXISTS condition; the empty
    // first code drops it.
    wcbAmtGubun = combo(panSearch, "wcbAmtGubun",
                        {all, QStringLiteral("예금"), QStringLiteral("신용카드"), QStringLiteral("인터넷카드")},
                        {QString(), QStringLiteral("115"), QStringLiteral("120"), QStringLiteral("127")});
    // Reuses ynCodes: 발생 gives Y and 미발생 gives N, which are compared with the CASE on PENALTY_AMT.
    wcbPenaltyGubun =
        combo(panSearch, "wcbPenaltyGubun", {all, QStringLiteral("발생"), QStringLiteral("미발생")}, ynCodes);
    // The codes match the UPJANG constants written into the reservations union.
    wcbUpjangGubun = combo(panSearch, "wcbUpjangGubun", {all, QStringLiteral("호텔"), QStringLiteral("골프")},
                           {QString(), QStringLiteral("1002"), QStringLiteral("2001")});
    auto *choices = new QWidget(panSearch);
    auto *choiceRow = new QHBoxLayout(choices);
    choiceRow->setContentsMargins(0, 0, 0, 0);
    auto *group = new QButtonGroup(choices);
    const auto radio = [&](const char *name, const QString &caption) {
        auto *r = make<QRadioButton>(choices, name);
        r->setText(caption);
        group->addButton(r);
        choiceRow->addWidget(r);
        return r;
    };
    RadioButton1 = radio("RadioButton1", QStringLiteral("환불Only"));
    RadioButton2 = radio("RadioButton2", QStringLiteral("환불제외"));
    RadioButton3 = radio("RadioButton3", QStringLiteral("전체"));
    // 전체 starts checked, so by default no work-table condition is added and the approval-number
    // column is used.
    RadioButton3->setChecked(true);

    framework::FormBuilder(searchFields)
        .field(QStringLiteral("신청일자"), wmeAcceptDateFrom)
        .add(wlbAcceptDateFrom)
        .field(QStringLiteral("~"), wmeAcceptDateTo)
        .add(wlbAcceptDateTo)
        .add(wcbAcceptYn)
        .field(QStringLiteral("예약번호"), wedRsvNoS)
        .field(QStringLiteral("투숙객"), wedGuestNameS)
        .field(QStringLiteral("예금주"), wedDepositor)
        .row()
        .field(QStringLiteral("환불일자"), wmeRefundDateFrom)
        .add(wlbRefundDateFrom)
        .field(QStringLiteral("~"), wmeRefundDateTo)
        .add(wlbRefundDateTo)
        .add(wcbRefundYn)
        .field(QStringLiteral("입금구분"), wcbAmtGubun)
        .field(QStringLiteral("위약금구분"), wcbPenaltyGubun)
        .field(QStringLiteral("영업장구분"), wcbUpjangGubun)
        .add(choices, 3)
        .stretch();

    rgrGrid->setColumns(cbs021GridColumns());
    rgrGrid->setFooterVisible(true);
    FixedColumns = true;
    // Each handler runs through framework::runAction rather than being called directly.
    connect(rgrGrid, &QAbstractItemView::doubleClicked, this,
            [this] { framework::runAction([this] { rgrGridDblClick(); }); });
    // Only the two Y/N combos are wired here; choosing N in either clears its dates in edtChange.
    for (widgets::CodeCombo *c : {wcbAcceptYn, wcbRefundYn})
        connect(c, &QComboBox::currentIndexChanged, this,
                [this, c] { framework::runAction([this, c] { edtChange(c); }); });
}

void TfrmCBS021::FormShow()
{
    // The base show runs first. Then the accept range is set to the 30 days ending today, so the
    // first search is already bounded.
    TfrmCZS010::FormShow();
    QString today;
    today = GetToday();
    wmeAcceptDateFrom->setText(AddDaysToDate(today, -30));
    wmeAcceptDateTo->setText(today);
}

void TfrmCBS021::edtChange(QWidget *control)
{
    TfrmCZS010::edtChange(control);
    // Choosing N empties the accept dates, so currentFilter adds no accept-date lines next to
    // ACCEPT_YN = 'N'.
    if (control == wcbAcceptYn && wcbAcceptYn->code() == QLatin1String("N")) {
        wmeAcceptDateFrom->clear();
        wmeAcceptDateTo->clear();
    }
    if (control == wcbRefundYn && wcbRefundYn->code() == QLatin1String("N")) {
        wmeRefundDateFrom->clear();
        wmeRefundDateTo->clear();
    }
    // A valid start date is copied to the end, which makes a one-day range until the end is
    // changed.
    if (control == wmeAcceptDateFrom && wmeAcceptDateFrom->isValidDate())
        wmeAcceptDateTo->setText(wmeAcceptDateFrom->unmaskedText());
    if (control == wmeRefundDateFrom && wmeRefundDateFrom->isValidDate())
        wmeRefundDateTo->setText(wmeRefundDateFrom->unmaskedText());
}

TfrmCBS021::Filter TfrmCBS021::currentFilter() const
{
    // Each add below leaves its line out when its value is empty, so the WHERE holds only the
    // conditions that are set.
    Filter f;
    f.add(QStringLiteral("   AND c1.ACCEPT_DATE >= :ACCEPT_FROM"), QStringLiteral("ACCEPT_FROM"),
          wmeAcceptDateFrom->unmaskedText());
    f.add(QStringLiteral("   AND c1.ACCEPT_DATE <= :ACCEPT_TO"), QStringLiteral("ACCEPT_TO"),
          wmeAcceptDateTo->unmaskedText());
    f.add(QStringLiteral("   AND c1.REFUND_DATE >= :REFUND_FROM"), QStringLiteral("REFUND_FROM"),
          wmeRefundDateFrom->unmaskedText());
    f.add(QStringLiteral("   AND c1.REFUND_DATE <= :REFUND_TO"), QStringLiteral("REFUND_TO"),
          wmeRefundDateTo->unmaskedText());
    f.add(QStringLiteral("   AND c1.ACCEPT_YN = :ACCEPT_YN"), QStringLiteral("ACCEPT_YN"), wcbAcceptYn->code());
    const QString rsvNo = wedRsvNoS->text().trimmed();
    // A blank entry stays empty and drops the condition. Otherwise the typed number passes through
    // ShortRsvNo and ExpandRsvNo before it is compared with the stored c1.RSV_NO, while the grid
    // shows only the SUBSTR of it.
    f.add(QStringLiteral("   AND c1.RSV_NO = :RSV_NO"), QStringLiteral("RSV_NO"),
          rsvNo.isEmpty() ? QString() : ExpandRsvNo(ShortRsvNo(rsvNo)));
    // c2 comes from a LEFT JOIN, so when this is set, records without a matching reservation drop
    // out because their names are null; the UPJANG condition below does the same.
    f.add(QStringLiteral("   AND (c2.GUEST_NAME LIKE :GUEST_NAME OR c2.ACCEPT_NAME LIKE :GUEST_NAME)"),
          QStringLiteral("GUEST_NAME"), LikePattern(wedGuestNameS->text().trimmed()));
    f.add(QStringLiteral("   AND c1.DEPOSITOR LIKE :DEPOSITOR"), QStringLiteral("DEPOSITOR"),
          LikePattern(wedDepositor->text().trimmed()));
    // Asked of the booking's paid deposits, not joined to them: a record is listed once whatever they hold.
    f.add(QStringLiteral("   AND EXISTS (SELECT 1 FROM CB010MS b WHERE b.RSV_NO = c1.RSV_NO AND b.IPGUM_YN = 'Y' "
                         "AND b.PAY_CODE = :PAY_CODE)"),
          QStringLiteral("PAY_CODE"), wcbAmtGubun->code());
    // Turns the amount into Y or N so it can be compared with the combo code; a zero penalty
    // counts as N.
    f.add(QStringLiteral("   AND CASE WHEN c1.PENALTY_AMT <> 0 THEN 'Y' ELSE 'N' END = :PENALTY_YN"),
          QStringLiteral("PENALTY_YN"), wcbPenaltyGubun->code());
    f.add(QStringLiteral("   AND c1.REFUND_YN = :REFUND_YN"), QStringLiteral("REFUND_YN"), wcbRefundYn->code());
    f.add(QStringLiteral("   AND c2.UPJANG = :UPJANG"), QStringLiteral("UPJANG"), wcbUpjangGubun->code());
    // The list choices: numbers kept in the work table, or all others.
    if (RadioButton1->isChecked())
        f.lines << QStringLiteral("   AND c1.RSV_NO IN (SELECT 필드1 FROM aaaddd)");
    else if (RadioButton2->isChecked())
        f.lines << QStringLiteral("   AND c1.RSV_NO NOT IN (SELECT 필드1 FROM aaaddd WHERE 필드1 IS NOT NULL)");
    // The NOT IN line above leaves nulls out of the work table because a single null there would
    // make NOT IN match no row.
    return f;
}

QString TfrmCBS021::source(const Filter &filter) const
{
    // c1 is the refund record; %1 is left for the caller, which puts the reservation union there.
    // The condition c1.APP_DATE > ' ' drops blank-date rows and gives the filter lines, each
    // starting with AND, a clause to join.
    return QStringLiteral("  FROM CB020MS c1\n"
                          "  LEFT JOIN %1 c2 ON c2.RSV_NO = c1.RSV_NO\n") +
           QStringLiteral("  LEFT JOIN ZX010MS s ON s.HEAD = 'C0001' AND s.DETAIL = c2.STATUS_CODE\n"
                          "  LEFT JOIN ZA010MS z1 ON z1.EMP_NO = c1.ACCEPT_EMP_NO\n"
                          "  LEFT JOIN ZA010MS z2 ON z2.EMP_NO = c1.REFUND_EMP_NO\n"
                          " WHERE c1.APP_DATE > ' '\n") +
           filter.lines.join(u'\n') + u'\n';
}

QString TfrmCBS021::statement(bool forPrint, const Filter &filter) const
{
    // Either list choice replaces the approval number with the refund date, so AGREE_FROM appears
    // only under 전체.
    const bool listChoice = !RadioButton3->isChecked();
    const auto date = [&](const QString &column) { return forPrint ? slashed(column) : dashed(column); };
    // The card approval of the reservation within the last 100 days; the
    // list choices show the refund day in its place.
    const QString approval = listChoice
                                 ? date(QStringLiteral("c1.REFUND_DATE"))
                                 : QStringLiteral("(SELECT MAX(b.AGREE_NO) FROM CB010MS b WHERE b.RSV_NO = c1.RSV_NO "
                                                  "AND b.APP_DATE >= :AGREE_FROM)");
    // The screen also marks member numbers starting with 00 as 회원 and others as 일반; the print
    // leaves that part out.
    const QString info = forPrint ? QStringLiteral("c2.SUMMARY || ' ' || CASE WHEN c2.CHECKIN_YN = 'Y' THEN '투숙' "
                                                   "ELSE COALESCE(s.DETAIL_NAME, '') END")
                                  : QStringLiteral("c2.SUMMARY || ' ' || CASE WHEN c2.CHECKIN_YN = 'Y' THEN '투숙' "
                                                   "ELSE COALESCE(s.DETAIL_NAME, '') END || ' ' || CASE WHEN "
                                                   "c2.MEMBER_NO LIKE '00%' THEN '회원' ELSE '일반' END");
    // The aliases match the grid fieldNames so the columns line up; REFUND_DATE carries the
    // approval value chosen above.
    QString sql = QStringLiteral("SELECT SUBSTR(c1.RSV_NO, 3, 8) AS RSV_NO, ") + info +
                  QStringLiteral(" AS RSV_INFO, c1.IPGUM_INFO,\n       ") + date(QStringLiteral("c1.APP_DATE")) +
                  QStringLiteral(" AS APP_DATE, c1.RSV_AMT, c1.PENALTY_AMT, c1.ACCEPT_REMARKS,\n       ") +
                  date(QStringLiteral("c1.ACCEPT_DATE")) +
                  QStringLiteral(" AS ACCEPT_DATE, z1.EMP_NAME AS ACCEPT_EMP_NAME, c1.ACCEPT_YN, c1.REFUND_AMT,\n"
                                 "       z2.EMP_NAME AS REFUND_EMP_NAME, c1.REFUND_REMARKS, ") +
                  approval +
                  QStringLiteral(" AS REFUND_DATE,\n       c1.REFUND_YN, c1.DEPOSITOR, c1.ACCT_NO, c1.BANK_CODE, "
                                 "c1.USE_AMT\n") +
                  source(filter);
    // OwnOrder is appended after the filter lines, so it stays the last text and can be stripped
    // whole.
    sql += OwnOrder;
    // This one arg fills source's %1 with the reservation union; the union adds member number and
    // guest name only on screen.
    return sql.arg(reservations(!forPrint));
}

void TfrmCBS021::bindAll(db::Query &query, const Filter &filter) const
{
    // Only names present in the SQL are set, so a filter name that a statement lacks is skipped.
    for (auto it = filter.params.cbegin(); it != filter.params.cend(); ++it)
        if (query.hasParam(it.key())) query.setParam(it.key(), it.value());
    // AGREE_FROM exists only under 전체. The approval number is then looked up among deposits
    // registered in the last 100 days; the sum query never holds this name.
    if (query.hasParam(QStringLiteral("AGREE_FROM"))) {
        QString today;
        today = GetToday();
        query.setParam(QStringLiteral("AGREE_FROM"), AddDaysToDate(today, -100));
    }
}

void TfrmCBS021::bbtSearchClick()
{
    const Filter filter = currentFilter();
    // Closing and clearing params first keeps values bound for the previous SQL from carrying
    // over; binding must follow setSql because hasParam reads the new text.
    qryQuery.close();
    qryQuery.clearParams();
    qryQuery.setSql(statement(false, filter));
    bindAll(qryQuery, filter);
    // The base search runs only after the SQL and parameters are in place.
    TfrmCZS010::bbtSearchClick();

    // The sums follow the same conditions and list choice.
    db::Query sums(qryQuery.database(),
                   (QStringLiteral("SELECT COALESCE(SUM(c1.RSV_AMT), 0) AS RSV_AMT, COALESCE(SUM(c1.PENALTY_AMT), 0) "
                                   "AS PENALTY_AMT,\n       COALESCE(SUM(c1.USE_AMT), 0) AS USE_AMT, "
                                   "COALESCE(SUM(c1.REFUND_AMT), 0) AS REFUND_AMT\n") +
                    source(filter))
                       .arg(reservations(true)));
    // Bound from the same filter, list-choice lines included, so the sums match the listed rows;
    // this query has no ORDER BY and no AGREE_FROM.
    bindAll(sums, filter);
    sums.open();
    QHash<QString, QVariant> values;
    // Keys are upper-cased so the lookups below by upper-case name hit whatever case the driver
    // reports.
    for (const QString &name : sums.fieldNames())
        values.insert(name.toUpper(), sums.value(name));
    // Each footer is found by field name; these four are the grid columns with Text footers.
    for (const char *field : {"RSV_AMT", "PENALTY_AMT", "USE_AMT", "REFUND_AMT"})
        rgrGrid->setFooterText(rgrGrid->columnIndex(QString::fromLatin1(field)), footerOf(values, field));
}

void TfrmCBS021::rgrGridColumnTitleClick(int column)
{
    // A title's sort takes the place of the list's own order.
    QString sql = qryQuery.sql();
    // sql is a copy and is written back only when it still holds OwnOrder, so a second title click
    // leaves the SQL alone.
    if (sql.contains(OwnOrder)) qryQuery.setSql(sql.remove(OwnOrder));
    TfrmCZS010::rgrGridColumnTitleClick(column);
}

void TfrmCBS021::rgrGridDblClick()
{
    const int row = rgrGrid->currentRow();
    // Guards against having no current row (-1) and against an index past the end.
    if (row < 0 || row >= rgrGrid->rowCount()) return;
    // RSV_NO in the grid is the shortened SUBSTR form.
    OpenPenaltyRefund(rgrGrid->text(row, QStringLiteral("RSV_NO")));
}

void TfrmCBS021::bbtPreviewClick()
{
    // bbtPrintClick reads m_previewing when it delivers. The scope guard clears the flag on every
    // exit, exceptions included, so a later print is not a preview.
    m_previewing = true;
    const auto reset = qScopeGuard([this] { m_previewing = false; });
    bbtPrintClick();
}

void TfrmCBS021::bbtPrintClick()
{
    TfrmZZS010::bbtPrintClick();
    // The print form is released through ClosePrintForm when this function leaves, whichever path
    // it takes.
    std::unique_ptr<TfrmCBP021, ClosePrintForm> print(new TfrmCBP021(shared::EmpNo, &qryQuery.database()));
    // The condition line echoes the raw control values, empty ones included, and shows the combo
    // captions.
    print->qrlCondition->caption = QStringLiteral("신청일자 : ") +
                                   FormatPeriod(wmeAcceptDateFrom->unmaskedText(), wmeAcceptDateTo->unmaskedText()) +
                                   QStringLiteral(", ") + wcbAcceptYn->currentText() + QStringLiteral(", 환불일자 : ") +
                                   FormatPeriod(wmeRefundDateFrom->unmaskedText(), wmeRefundDateTo->unmaskedText()) +
                                   QStringLiteral(", ") + wcbRefundYn->currentText() + QStringLiteral(", 투숙객 : ") +
                                   wedGuestNameS->text() + QStringLiteral(", 예약번호 : ") + wedRsvNoS->text() +
                                   QStringLiteral(", 예금주 : ") + wedDepositor->text();
    const auto footer = [this](const char *field) {
        return rgrGrid->footerText(rgrGrid->columnIndex(QString::fromLatin1(field)));
    };
    // The totals are read from the grid footers, so they are those of the last search and are not
    // summed again for the print.
    print->SetTotals(footer("RSV_AMT"), footer("PENALTY_AMT"), footer("REFUND_AMT"), footer("USE_AMT"));
    // The print query is rebuilt from the current controls. It uses print dates and leaves member
    // number and guest name out of the summary.
    const Filter filter = currentFilter();
    print->qryQuery->setSql(statement(true, filter));
    bindAll(*print->qryQuery, filter);
    // OpenQuery, Prepare and deliver run in this order; m_previewing tells deliver whether to
    // preview.
    print->OpenQuery();
    print->Prepare();
    print->deliver(QString(), m_previewing);
}
