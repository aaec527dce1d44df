/*
 * Builds and fills the printed result letters of a lottery round. The constructor lays out a fixed
 * page from the Setup: a header band grouped on accept_no that starts a new page, and a detail
 * band with one line per wish. Open reads the site's reservation telephone and runs one query
 * whose selection, channel, zip filter and order come from the Setup and the search. It then
 * rebuilds cdsQuery row by row, which the report reads through a pointer. Preview and ExportPdf
 * print only after Open has produced rows; the four Tfrm classes differ only in their Setup.
 */
#include "lottery/ResultLetter.h"

#include "notices/NoticeSettings.h"
#include "platform/db/Query.h"
#include "server/Memberships.h"

using report::ReportBand;
using report::ReportField;
using report::ReportLabel;

namespace
{

// Both orders come from the application row, so all wishes of one application share them and stay
// adjacent for the accept_no grouping, in wish order. COALESCE sorts a null zip together with an
// empty one.
const QString ZipMemberApplication = QStringLiteral("COALESCE(a.ZIP_CODE, ''), a.MEMBER_NO, a.ACCEPT_NO, d.WISH_CNT");
const QString ApplicationFirst = QStringLiteral("a.ACCEPT_NO, d.WISH_CNT, COALESCE(a.ZIP_CODE, ''), a.MEMBER_NO");

// Fields of one printed wish, in the order the rows are built.
const QStringList LetterFields{
    QStringLiteral("lot_cnt_name"), QStringLiteral("member_no"), QStringLiteral("member_name"),
    QStringLiteral("zip_code"),     QStringLiteral("address"),   QStringLiteral("address1"),
    QStringLiteral("address2"),     QStringLiteral("stay_info"), QStringLiteral("room_type"),
    QStringLiteral("rsv_no"),       QStringLiteral("win_yn"),    QStringLiteral("rao_yn"),
    QStringLiteral("accept_no"),
};

// yyyymmdd as "YY/MM/DD", cut from the text itself.
QString shortDate(const QString &date8)
{
    // Anything not exactly eight characters, empty included, comes back unchanged; "12345678"
    // becomes "34/56/78".
    return date8.size() == 8 ? date8.mid(2, 2) + u'/' + date8.mid(4, 2) + u'/' + date8.mid(6, 2) : date8;
}

// The eight digits after "99" as a number: leading zeros go.
QString shownRsvNo(const QString &rsvNo)
{
    // Blank or whitespace-only numbers print as six asterisks.
    if (rsvNo.trimmed().isEmpty()) return QStringLiteral("******");
    bool ok = false;
    // Characters two to nine are parsed: "9900001234" gives "1234". A value too short to reach
    // past index two, or not all digits, fails to parse and is shown as the raw cut.
    const qint64 n = rsvNo.mid(2, 8).toLongLong(&ok);
    return ok ? QString::number(n) : rsvNo.mid(2, 8);
}

// Text placed by its anchor: the left edge, the right edge or the centre.
enum class Anchor { Left, Right, Centre };
// Creates an item of type Item on the band and passes args on to its constructor. The anchor
// decides which edge of the box sits at x, and the matching alignment keeps the text against that
// point.
template <class Item, class... Args>
Item *place(ReportBand *band, const QString &name, double top, Anchor anchor, double x, double width, double points,
            bool bold, Args &&...args)
{
    // Right with x 164 and width 12 gives left 152; Centre with x 135.9 and width 20 gives 125.9.
    const double left = anchor == Anchor::Left ? x : anchor == Anchor::Right ? x - width : x - width / 2;
    // The height follows the font size: 11 points gives 4.95.
    auto *item = band->add<Item>(name, QRectF(left, top, width, points * 0.45), std::forward<Args>(args)...);
    item->font = report::defaultFont(points, bold);
    // Without autosizing the box keeps the computed width, so the anchor point stays where it was
    // placed.
    item->autoSize = false;
    const Qt::Alignment h = anchor == Anchor::Left    ? Qt::AlignLeft
                            : anchor == Anchor::Right ? Qt::AlignRight
                                                      : Qt::AlignHCenter;
    item->alignment = h | Qt::AlignVCenter;
    return item;
}

} // namespace

namespace lottery
{

LotLetter::LotLetter(const Setup &setup, QObject *parent) : QObject(parent), m_setup(setup)
{
    setObjectName(setup.name);
    qrpReport = new report::Report(this, QStringLiteral("qrpReport"));
    // The page is 177 by 177.8 millimetres with no margins, so every position below is measured
    // from the sheet's own edge.
    qrpReport->pageSize = QPageSize(QSizeF(177.0, 177.8), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    qrpReport->orientation = QPageLayout::Portrait;
    qrpReport->margins = QMarginsF(0, 0, 0, 0);
    // "frmCFP060" gives the title "CFP060".
    qrpReport->title = setup.name.mid(3);
    // The report keeps the address of cdsQuery, so the rows assigned later by Open are the ones it
    // prints.
    qrpReport->setData(&cdsQuery);
    buildHeader();
    buildDetail();
}

LotLetter::~LotLetter() = default;

void LotLetter::buildHeader()
{
    // Grouping on accept_no with forceNewPage gives each application its own page; this works only
    // because both orders keep an application's rows together.
    GroupHeaderBand1 = qrpReport->addBand(report::BandKind::GroupHeader, QStringLiteral("GroupHeaderBand1"), 112.4);
    GroupHeaderBand1->groupField = QStringLiteral("accept_no");
    GroupHeaderBand1->forceNewPage = true;
    ReportBand *b = GroupHeaderBand1;
    place<ReportLabel>(b, QStringLiteral("qrlMemberNo"), 12.2, Anchor::Left, 100.8, 24, 11, false,
                       QStringLiteral("회원번호 : "));
    place<ReportField>(b, QStringLiteral("qrdMemberNo"), 12.2, Anchor::Left, 125.1, 21, 11, false,
                       QStringLiteral("member_no"));
    place<ReportLabel>(b, QStringLiteral("qrlDash"), 12.7, Anchor::Left, 146.6, 3, 11, false, QStringLiteral("-"));
    auto *page = place<report::ReportSysData>(b, QStringLiteral("qrsPage"), 12.2, Anchor::Right, 164.0, 12, 10, false,
                                              report::ReportSysData::Kind::PageNumber);
    // The page number font is replaced after place, which had set the default font.
    page->font = QFont(QStringLiteral("Arial"), 10);
    // The label is kept so that Open can append the telephone number to its caption.
    qrlOffice = place<ReportLabel>(b, QStringLiteral("qrlOffice"), 25.4, Anchor::Left, 5.0, 90, 11, false,
                                   QStringLiteral("예약사무소 : "));
    // A split address prints on two smaller lines, address1 and address2, both right-aligned at
    // 162.2. Otherwise the joined address prints on one 12-point line.
    if (m_setup.splitAddress) {
        place<ReportField>(b, QStringLiteral("qrdAddress1"), 38.4, Anchor::Right, 162.2, 110, 10, false,
                           QStringLiteral("address1"));
        place<ReportField>(b, QStringLiteral("qrdAddress2"), 44.7, Anchor::Right, 162.2, 110, 10, false,
                           QStringLiteral("address2"));
    } else {
        place<ReportField>(b, QStringLiteral("qrdAddress"), 43.1, Anchor::Right, 167.2, 160, 12, false,
                           QStringLiteral("address"));
    }
    place<ReportField>(b, QStringLiteral("qrdMemberName"), 52.7, Anchor::Right, 149.2, 80, 12, false,
                       QStringLiteral("member_name"));
    place<ReportField>(b, QStringLiteral("qrdZipCode"), 57.9, Anchor::Left, 123.3, 30, 12, false,
                       QStringLiteral("zip_code"));
    place<ReportField>(b, QStringLiteral("qrdLotCntName"), 86.8, Anchor::Right, 83.9, 80, 14, false,
                       QStringLiteral("lot_cnt_name"));
}

void LotLetter::buildDetail()
{
    const bool wide = m_setup.splitAddress;
    // The split layout needs a taller band and lower fields for each wish line: 13.5 against 7.7.
    DetailBand1 = qrpReport->addBand(report::BandKind::Detail, QStringLiteral("DetailBand1"), wide ? 13.5 : 7.7);
    ReportBand *b = DetailBand1;
    place<ReportField>(b, QStringLiteral("qrdStayInfo"), wide ? 5.0 : 1.9, Anchor::Left, wide ? 11.9 : 20.1,
                       wide ? 75 : 68, 12, false, QStringLiteral("stay_info"));
    // Only the two village marks have an rao_yn cell. With Mark::None the column is filled but
    // never printed.
    if (m_setup.mark == Mark::Village)
        place<ReportField>(b, QStringLiteral("qrdRaoYn"), 5.0, Anchor::Centre, 91.9, 24, 9, true,
                           QStringLiteral("rao_yn"));
    else if (m_setup.mark == Mark::VillageShort)
        place<ReportField>(b, QStringLiteral("qrdRaoYn"), 1.9, Anchor::Centre, 98.3, 20, 11, false,
                           QStringLiteral("rao_yn"));
    place<ReportField>(b, QStringLiteral("qrdRoomType"), wide ? 5.3 : 2.1, Anchor::Left, 111.7, 14, 10, false,
                       QStringLiteral("room_type"));
    place<ReportField>(b, QStringLiteral("qrdRsvNo"), wide ? 4.8 : 1.9, Anchor::Centre, 135.9, 20, 11, false,
                       QStringLiteral("rsv_no"));
    place<ReportField>(b, QStringLiteral("qrdWinYn"), wide ? 4.8 : 1.9, Anchor::Centre, 157.8, 18, 11, false,
                       QStringLiteral("win_yn"));
}

void LotLetter::Open(db::Database &database, const LetterSearch &search)
{
    // The office's telephone is the site's: no letter goes out without it.
    const notices::NoticeSettings settings = notices::ReadNoticeSettings(database);
    notices::RequireSiteTexts(settings, {QStringLiteral("RSV_TEL")});
    // The caption is set on every Open, so a second search shows the telephone as read then.
    qrlOffice->caption = QStringLiteral("예약사무소 : ") + settings.rsvTel;
    // Variant 1: corporate memberships of products E and H, and every other
    // product; variant 2: personal memberships of E and H.
    const QString membership = QStringLiteral("EXISTS (SELECT 1 FROM AA010MS m WHERE ") +
                               server::membershipMatch(QStringLiteral("m.MEMBER_NO"), QStringLiteral("a.MEMBER_NO")) +
                               QStringLiteral(" AND m.BUYING_CODE = '%1')");
    // The membership text is completed first: its %1 becomes C for variant 1 or P for variant 2.
    // The result is then put into the outer %1.
    const QString part =
        search.variant1
            ? QStringLiteral("((d.COMMODITY_TYPE IN ('E', 'H') AND %1) OR d.COMMODITY_TYPE NOT IN "
                             "('E', 'H'))")
                  .arg(membership.arg(QLatin1Char('C')))
            : QStringLiteral("(d.COMMODITY_TYPE IN ('E', 'H') AND %1)").arg(membership.arg(QLatin1Char('P')));
    // Channel::Any adds no condition. NotInternet uses COALESCE so that applications with no
    // RSV_WAY are kept; a plain comparison against NULL would drop them.
    QString channel;
    if (m_setup.channel == Channel::Internet)
        channel = QStringLiteral("   AND a.RSV_WAY = '02'\n");
    else if (m_setup.channel == Channel::NotInternet)
        channel = QStringLiteral("   AND COALESCE(a.RSV_WAY, '') <> '02'\n");
    // TRIM makes a zip of spaces count as missing.
    const QString zip =
        m_setup.withoutZipOnly ? QStringLiteral("   AND COALESCE(TRIM(a.ZIP_CODE), '') = ''\n") : QString();
    // Each optional filter passes when its parameter is empty. The inner join on the code table
    // drops any wish whose room type has no entry under that head. Member bounds compare as text.
    db::Query q(database,
                QStringLiteral("SELECT r.LOT_CNT_NAME, a.MEMBER_NO AS MEMBER_SORT, b.MEMBER_NAME, a.ZIP_CODE,\n"
                               "       FN_ZA010MS_04(a.ADDRESS1) AS ADDRESS1, FN_ZA010MS_04(a.ADDRESS2) AS ADDRESS2,\n"
                               "       d.WISH_CNT, d.CHECKIN_DATE, d.CHECKOUT_DATE, d.NIGHTS, z.DETAIL_NAME AS "
                               "ROOM_TYPE,\n"
                               "       d.RSV_NO, d.WIN_YN, d.RAO_ACCEPT_YN, d.RAO_YN, a.ACCEPT_NO\n"
                               "  FROM CF020DT d\n"
                               "  JOIN CF020MS a ON a.LOT_CNT = d.LOT_CNT AND a.ACCEPT_NO = d.ACCEPT_NO\n"
                               "  JOIN CF010MS r ON r.LOT_CNT = d.LOT_CNT\n"
                               "  JOIN BB010MS b ON b.MEMBER_NO = a.MEMBER_NO\n"
                               "  JOIN ZX010MS z ON z.HEAD = :ghnRoomType AND z.DETAIL = d.ROOM_TYPE\n"
                               " WHERE d.LOT_CNT = :lot_cnt AND d.UPJANG_CODE = :upjang_code\n"
                               "   AND (COALESCE(:commodity_type, '') = '' OR d.COMMODITY_TYPE = :commodity_type)\n"
                               "   AND (COALESCE(:member_no_from, '') = '' OR a.MEMBER_NO >= :member_no_from)\n"
                               "   AND (COALESCE(:member_no_to, '') = '' OR a.MEMBER_NO <= :member_no_to)\n"
                               "   AND ") +
                    part + u'\n' + channel + zip + QStringLiteral(" ORDER BY ") +
                    (search.variant1 ? m_setup.order1 : m_setup.order2));
    q.setParam(QStringLiteral("ghnRoomType"), QStringLiteral("DA009"));
    // A blank or non-numeric round becomes 0 through toLongLong.
    q.setParam(QStringLiteral("lot_cnt"), search.lotCnt.trimmed().toLongLong());
    q.setParam(QStringLiteral("upjang_code"), search.upjangCode);
    q.setParam(QStringLiteral("commodity_type"), search.commodityType);
    q.setParam(QStringLiteral("member_no_from"), search.memberNoFrom.trimmed());
    q.setParam(QStringLiteral("member_no_to"), search.memberNoTo.trimmed());

    // The rows are reset with no data, so each Open replaces the previous result instead of adding
    // to it.
    cdsQuery = report::ReportData(LetterFields, {});
    for (q.open(); !q.eof(); q.next()) {
        const auto s = [&q](const char *field) { return q.asString(QLatin1String(field)); };
        const QString address1 = s("ADDRESS1").trimmed(), address2 = s("ADDRESS2");
        QString rao;
        // Village prints a confirmed or unconfirmed remark only when the village request was
        // accepted. VillageShort marks just the confirmed ones. Every other case leaves the cell
        // empty.
        if (m_setup.mark == Mark::Village && s("RAO_ACCEPT_YN") == QLatin1String("Y"))
            rao = s("RAO_YN") == QLatin1String("Y") ? QStringLiteral("라온동확정") : QStringLiteral("라온동미확정");
        else if (m_setup.mark == Mark::VillageShort && s("RAO_YN") == QLatin1String("Y"))
            rao = QStringLiteral("(라온채)");
        // The values must stay in LetterFields order, since the row is matched by position:
        // thirteen fields and thirteen values.
        cdsQuery.append({
            s("LOT_CNT_NAME"),
            s("MEMBER_SORT").mid(2, 6),
            s("MEMBER_NAME").trimmed() + QStringLiteral(" 귀하"),
            s("ZIP_CODE"),
            address1 + u' ' + address2,
            address1.left(35),
            address1.mid(35) + u' ' + address2,
            s("WISH_CNT") + QStringLiteral("희망 ") + shortDate(s("CHECKIN_DATE")) + QStringLiteral(" ~ ") +
                shortDate(s("CHECKOUT_DATE")) + QStringLiteral("  ") + s("NIGHTS") + QStringLiteral("박 "),
            s("ROOM_TYPE"),
            shownRsvNo(s("RSV_NO")),
            s("WIN_YN") == QLatin1String("Y") ? QStringLiteral("확정") : QStringLiteral("비확정"),
            rao,
            s("ACCEPT_NO"),
        });
    }
}

void LotLetter::Preview()
{
    // An empty letter prints nothing.
    if (cdsQuery.isEmpty()) return;
    qrpReport->prepare();
    qrpReport->preview();
}

bool LotLetter::ExportPdf(const QString &path)
{
    // With no rows, false is returned and no file is written. Otherwise the result of the export
    // is returned.
    if (cdsQuery.isEmpty()) return false;
    qrpReport->prepare();
    return qrpReport->exportPdf(path);
}

} // namespace lottery

// Any channel, the village remark, a two-line address, and the same zip-first order for both
// variants.
TfrmCFP060::TfrmCFP060(QObject *parent)
    : LotLetter({.name = QStringLiteral("frmCFP060"),
                 .mark = Mark::Village,
                 .splitAddress = true,
                 .order1 = ZipMemberApplication,
                 .order2 = ZipMemberApplication},
                parent)
{
}

// Internet applications only, with the short village mark. Variant 1 orders by application first.
TfrmCFP160::TfrmCFP160(QObject *parent)
    : LotLetter({.name = QStringLiteral("frmCFP160"),
                 .channel = Channel::Internet,
                 .mark = Mark::VillageShort,
                 .order1 = ApplicationFirst,
                 .order2 = ZipMemberApplication},
                parent)
{
}

// Internet applications without a zip code. Since every zip is blank, both variants order by
// application.
TfrmCFP170::TfrmCFP170(QObject *parent)
    : LotLetter({.name = QStringLiteral("frmCFP170"),
                 .channel = Channel::Internet,
                 .withoutZipOnly = true,
                 .order1 = ApplicationFirst,
                 .order2 = ApplicationFirst},
                parent)
{
}

// Non-internet applications, including those with no channel recorded, with a single address line
// and no village mark.
TfrmCFP260::TfrmCFP260(QObject *parent)
    : LotLetter({.name = QStringLiteral("frmCFP260"),
                 .channel = Channel::NotInternet,
                 .order1 = ZipMemberApplication,
                 .order2 = ZipMemberApplication},
                parent)
{
}
