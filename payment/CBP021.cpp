/*
 * Builds the print form for the refund list, a report of one printed column per entry in a fixed
 * table. It also places four amount totals, each with its caption, in the summary band. The
 * constructor creates the totals first and hands the columns to the shared list layout. A
 * print-time hook then moves each total under its column's detail field. SetTotals only fills in
 * the total texts, which the caller supplies already formatted.
 */
#include "payment/CBP021.h"

#include "framework/kit/ListPrint.h"

#include <functional>

namespace
{

// One printed column: its heading, the record field it shows, its width in millimetres, and
// whether it prints as money or as text.
struct Column {
    QString title;
    QString field;
    double width; // millimetres
    bool amount = false;
};

const QList<Column> &columns()
{
    // Built once on first use; the order of entries is the left-to-right order of the printed
    // columns.
    static const QList<Column> list = {
        {QStringLiteral("예약No"), QStringLiteral("RSV_NO"), 14},
        {QStringLiteral("예약사항"), QStringLiteral("RSV_INFO"), 34},
        {QStringLiteral("입금내역"), QStringLiteral("IPGUM_INFO"), 34},
        {QStringLiteral("취소신청일"), QStringLiteral("APP_DATE"), 14},
        {QStringLiteral("예약금"), QStringLiteral("RSV_AMT"), 14, true},
        {QStringLiteral("위약금"), QStringLiteral("PENALTY_AMT"), 14, true},
        {QStringLiteral("사용금"), QStringLiteral("USE_AMT"), 14, true},
        {QStringLiteral("참고사항"), QStringLiteral("ACCEPT_REMARKS"), 20},
        {QStringLiteral("취소확정일"), QStringLiteral("ACCEPT_DATE"), 14},
        {QStringLiteral("환불신청"), QStringLiteral("ACCEPT_YN"), 9},
        {QStringLiteral("환불금"), QStringLiteral("REFUND_AMT"), 14, true},
        {QStringLiteral("참고사항"), QStringLiteral("REFUND_REMARKS"), 20},
        {QStringLiteral("승인번호"), QStringLiteral("REFUND_DATE"), 14},
        {QStringLiteral("예금주"), QStringLiteral("DEPOSITOR"), 12},
        {QStringLiteral("계좌번호"), QStringLiteral("ACCT_NO"), 20},
        {QStringLiteral("환불은행"), QStringLiteral("BANK_CODE"), 12},
    };
    return list;
}

} // namespace

TfrmCBP021::TfrmCBP021(const QString &empNo, db::Database *database) : TfrmCZP002(empNo, database)
{
    using report::ReportField;
    using report::ReportLabel;
    setObjectName(QStringLiteral("frmCBP021"));
    qrlTitle->caption = QStringLiteral("환불 내역 조회/출력");
    static constexpr double LineHeight = 5;
    // Each total prints under its column with its caption right above it, on the line of "합    계".
    static constexpr double CaptionTop = 1.5;
    // With LineHeight 5 this is 1.5 + 5 + 1 = 7.5, so the caption occupies 1.5 to 6.5 and its
    // total starts 1 mm below it.
    static constexpr double TotalTop = CaptionTop + LineHeight + 1;
    const QHash<QString, QString> captionOf = {{QStringLiteral("RSV_AMT"), QStringLiteral("예 약 금")},
                                               {QStringLiteral("PENALTY_AMT"), QStringLiteral("위 약 금")},
                                               {QStringLiteral("USE_AMT"), QStringLiteral("사 용 금")},
                                               {QStringLiteral("REFUND_AMT"), QStringLiteral("환 불 금")}};
    // The four totals and their captions, made first: their columns are laid out to hold both.
    QHash<QString, std::pair<ReportLabel *, ReportLabel *>> totalOf;
    // Creates the value label at TotalTop and its caption at CaptionTop, both 14 mm wide at x = 0
    // until placed. It records the pair under the field name and returns the value label. A field
    // missing from captionOf would get an empty caption.
    const auto total = [&](const char *name, const QString &field) {
        const auto make = [&](const QString &objectName, double top, const QString &text) {
            auto *label = SummaryBand1->add<ReportLabel>(objectName, QRectF(0, top, 14, LineHeight), text);
            label->alignment = Qt::AlignRight | Qt::AlignVCenter;
            label->autoSize = false;
            return label;
        };
        auto *label = make(QString::fromLatin1(name), TotalTop, QString());
        totalOf.insert(
            field, {label, make(label->objectName() + QStringLiteral("Caption"), CaptionTop, captionOf.value(field))});
        return label;
    };
    qrlRsvAmt = total("qrlRsvAmt", QStringLiteral("RSV_AMT"));
    qrlPenaltyAmt = total("qrlPenaltyAmt", QStringLiteral("PENALTY_AMT"));
    qrlUseAmt = total("qrlUseAmt", QStringLiteral("USE_AMT"));
    qrlRefundAmt = total("qrlRefundAmt", QStringLiteral("REFUND_AMT"));
    QList<framework::listprint::Column> laidOut;
    for (const Column &c : columns()) {
        laidOut.append(
            {.title = c.title,
             .field = c.field,
             .width = c.width,
             .kind = c.amount ? framework::listprint::ColumnKind::Money : framework::listprint::ColumnKind::Text});
        // QHash::value returns a pair of null pointers for fields without a total, so only the
        // four amount columns get a footer. The footer reads both captions when it is called, so
        // it shows whatever SetTotals last set.
        if (const auto pair = totalOf.value(c.field); pair.first)
            laidOut.last().footer = [pair] { return pair.second->caption + u'\n' + pair.first->caption; };
    }
    framework::listprint::layOutColumns(*this, laidOut);
    QHash<QString, ReportField *> valueOf;
    // Indexes the detail band's ReportField items by field name after layout, so each total can
    // find the field of its column.
    for (report::ReportItem *item : qrbDetail->items())
        if (auto *value = qobject_cast<ReportField *>(item)) valueOf.insert(value->fieldName, value);

    // "합    계" beside the totals; the sign-off boxes below.
    SummaryBand1->height = 24;
    SummaryBand1->add<ReportLabel>(QStringLiteral("qrlSumTitle"), QRectF(0, TotalTop, 30, LineHeight),
                                   QStringLiteral("합    계"));
    // Each total and its caption follow their column wherever the rows' widths put it, in its type.
    QList<std::function<void()>> follow;
    for (auto it = totalOf.cbegin(); it != totalOf.cend(); ++it)
        follow.append([pair = it.value(), value = valueOf.value(it.key())] {
            for (ReportLabel *label : {pair.first, pair.second}) {
                label->geometry =
                    QRectF(value->geometry.left(), label->geometry.top(), value->geometry.width(), LineHeight);
                label->font = value->font;
            }
        });
    // Chains any hook already set, so that it still runs before the totals are placed.
    auto before = qrpReport->beforePrint;
    qrpReport->beforePrint = [before, follow] {
        if (before) before();
        for (const auto &place : follow)
            place();
    };
    const QStringList signOff = {QStringLiteral("REQUESTED BY"), QStringLiteral("APPROVED BY"),
                                 QStringLiteral("CREDIT ACCOUNT MANAGER")};
    const double right = BodyWidth();
    // For i = 0, 1, 2 the left edges are right − 150, right − 100 and right − 50, each 48 wide.
    // That leaves 2 mm between labels and ends 2 mm before the body's right edge.
    for (int i = 0; i < signOff.size(); ++i)
        SummaryBand1->add<ReportLabel>(QStringLiteral("qrlSign%1").arg(i),
                                       QRectF(right - (3 - i) * 50, 15, 48, LineHeight), signOff[i]);
}

// The parameters are in the order reservation, penalty, refund, use, which differs from the column
// order.
void TfrmCBP021::SetTotals(const QString &rsvAmt, const QString &penaltyAmt, const QString &refundAmt,
                           const QString &useAmt)
{
    qrlRsvAmt->caption = rsvAmt;
    qrlPenaltyAmt->caption = penaltyAmt;
    qrlRefundAmt->caption = refundAmt;
    qrlUseAmt->caption = useAmt;
}
