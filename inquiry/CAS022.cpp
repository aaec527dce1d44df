/*
 * Lists golf reservations due to arrive in a period, lets the user tick rows, and sends each
 * ticked guest an LMS arrival notice. The search itself is TfrmCAS020's. This class supplies the
 * select list, a narrower status set and an arrival filter whose SQL line and parameter are added
 * by addFilters and bindFilters under the same test. Ticks live in the SMS_YN column, which every
 * search resets to 'N'. The all-check writes them in bulk, and bbtLmsClick reads them back row by
 * row.
 */
#include "inquiry/CAS022.h"

#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/bases/CZI010.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/SaveRun.h"
#include "inquiry/CAP022.h"
#include "inquiry/GolfSearch.h"
#include "notices/GolfNotice.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QApplication>
#include <QCheckBox>

#include <memory>

namespace
{

// Sets the wait cursor for its lifetime and restores it in the destructor, so the cursor comes
// back even when a send throws.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// The enumerators follow the first ten entries of CAS022Columns in the same order, since
// rgrGridCols addresses columns through them; reorder both together.
enum class TfrmCAS022::CAS022Col {
    Sms,
    CAS022RsvNo,
    CAS022MemberNo,
    CAS022MemberName,
    CAS022GuestName,
    MobileNo,
    ChargeName,
    Vip,
    ComeDate,
    ComeTime
};

namespace
{

// Only the SMS column lacks readOnly, so once the grid is made editable the tick is the only cell
// that can change.
const QList<widgets::GridColumn> CAS022Columns{
    {.title = QStringLiteral("SMS"), .fieldName = QStringLiteral("SMS_YN"), .width = 40, .checkColumn = true},
    {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO"), .width = 70, .readOnly = true},
    {.title = QStringLiteral("회원번호"), .fieldName = QStringLiteral("MEMBER_NO"), .width = 80, .readOnly = true},
    {.title = QStringLiteral("회원명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 70, .readOnly = true},
    {.title = QStringLiteral("내장객"), .fieldName = QStringLiteral("GUEST_NAME"), .width = 70, .readOnly = true},
    {.title = QStringLiteral("휴대폰"), .fieldName = QStringLiteral("MOBILE_NO"), .width = 100, .readOnly = true},
    {.title = QStringLiteral("요금구분"),
     .fieldName = QStringLiteral("CHARGE_GUBUN_NAME"),
     .width = 70,
     .readOnly = true},
    {.title = QStringLiteral("Vip"), .fieldName = QStringLiteral("VIP_YN"), .width = 35, .readOnly = true},
    {.title = QStringLiteral("내장일자"),
     .fieldName = QStringLiteral("COME_DATE"),
     .width = 80,
     .displayFormat = QStringLiteral("9999-99-99"),
     .readOnly = true},
    {.title = QStringLiteral("시간"),
     .fieldName = QStringLiteral("COME_TIME"),
     .width = 45,
     .displayFormat = QStringLiteral("99:99"),
     .readOnly = true},
    {.title = QStringLiteral("코스"), .fieldName = QStringLiteral("COURSE_CODE"), .width = 40, .readOnly = true},
    {.title = QStringLiteral("상태"), .fieldName = QStringLiteral("STATUS_CODE_NAME"), .width = 60, .readOnly = true},
    {.title = QStringLiteral("실입금액"),
     .fieldName = QStringLiteral("REAL_AMT"),
     .width = 70,
     .alignment = Qt::AlignRight | Qt::AlignVCenter,
     .displayFormat = QStringLiteral("#,##0"),
     .readOnly = true},
    {.title = QStringLiteral("입장료"),
     .fieldName = QStringLiteral("USE_AMT"),
     .width = 70,
     .alignment = Qt::AlignRight | Qt::AlignVCenter,
     .displayFormat = QStringLiteral("#,##0"),
     .readOnly = true},
    {.title = QStringLiteral("동반자"), .fieldName = QStringLiteral("PARTNER"), .width = 120, .readOnly = true},
    {.title = QStringLiteral("호텔내역"), .fieldName = QStringLiteral("H_RSV_INFO"), .width = 140, .readOnly = true},
    {.title = QStringLiteral("참고사항"), .fieldName = QStringLiteral("REMARKS"), .width = 200, .readOnly = true},
};

} // namespace

TfrmCAS022::TfrmCAS022(QWidget *parent)
    : TfrmCAS020(parent, QStringLiteral("frmCAS022"), QStringLiteral("골프 도착 예정자 조회"))
{
    using framework::make;
    // This form gives the start date and the end date their own messages instead of the shared
    // management-date text.
    startDateMessage = "시작일자을(를) 정확히 입력하십시오.";
    endDateMessage = "종료일자을(를) 정확히 입력하십시오.";
    wcbArrival = make<widgets::CodeCombo>(panSearch, "wcbArrival");
    // The first item, 전체, carries an empty code, which leaves the arrival filter out. The other
    // two codes are matched against ITEM8 of the status code row.
    wcbArrival->setItems({QStringLiteral("전체"), QStringLiteral("Y"), QStringLiteral("N")},
                         {QString(), QStringLiteral("P"), QStringLiteral("R")});
    chkAll = make<QCheckBox>(panSearch, "chkAll");
    chkAll->setText(QStringLiteral("전체 선택/해제"));
    framework::FormBuilder(searchFields).row().field(QStringLiteral("내장"), wcbArrival).add(chkAll).stretch();
    bbtLms = addButton(QStringLiteral("bbtLms"), QStringLiteral("LMS문자전송"), [this] { bbtLmsClick(); });
    rgrGrid->setColumns(CAS022Columns);
    rgrGrid->setEditable(true);
    // The click handler runs through runAction like the panel's other actions and passes on the
    // new check state.
    connect(chkAll, &QCheckBox::clicked, this, [this](bool on) { framework::runAction([&] { chkAllClick(on); }); });
}

void TfrmCAS022::FormShow()
{
    TfrmCAS020::FormShow();
    QString today;
    today = GetToday();
    // The period ends today; the start keeps whatever TfrmCAS020::FormShow set.
    wmeTo->setText(today);
    // Selecting the first item resets the arrival filter to every row.
    wcbArrival->selectFirst();
}

// COALESCE turns a reservation with no received deposit into 0 instead of NULL, and every row
// starts with SMS_YN 'N'.
QString TfrmCAS022::selectPart() const
{
    // The deposits actually received; the fee, companions and hotel stay as the golf lists show them.
    return QStringLiteral(
               "SELECT 'N' AS SMS_YN, SUBSTR(c1.RSV_NO, 3, 8) AS RSV_NO, c1.MEMBER_NO, b.MEMBER_NAME, c1.GUEST_NAME,\n"
               "       FN_ZA010MS_04(c1.MOBILE_NO) AS MOBILE_NO, g.DETAIL_NAME AS CHARGE_GUBUN_NAME, c1.VIP_YN,\n"
               "       c1.COME_DATE, c1.COME_TIME, c1.COURSE_CODE, s.DETAIL_NAME AS STATUS_CODE_NAME,\n"
               "       (SELECT COALESCE(SUM(p.RSV_AMT), 0) FROM CB010MS p\n"
               "         WHERE p.RSV_NO = c1.RSV_NO AND p.IPGUM_YN = 'Y') AS REAL_AMT,\n"
               "       ") +
           inquiry::golfFeeColumn() + QStringLiteral(",\n       ") + inquiry::golfCompanyColumns() +
           QStringLiteral(",\n       REPLACE(c1.REMARKS, :crlf, ' ') AS REMARKS\n");
}

void TfrmCAS022::addFilters(QString &sql) const
{
    // Uses the same test as bindFilters, so :arrival is bound exactly when this line is added.
    if (!wcbArrival->code().isEmpty()) sql += QStringLiteral("\n  AND s.ITEM8 = :arrival");
}

void TfrmCAS022::bindFilters(db::Query &query) const
{
    if (!wcbArrival->code().isEmpty()) query.setParam(QStringLiteral("arrival"), wcbArrival->code());
}

void TfrmCAS022::bbtSearchClick()
{
    TfrmCAS020::bbtSearchClick();
    // Fresh rows are all unticked, so the all-check is cleared to match them.
    chkAll->setChecked(false);
}

void TfrmCAS022::chkAllClick(bool checked)
{
    // Writes "Y" or "N" into every row, overriding ticks set by hand.
    for (int row = 0; row < rgrGrid->rowCount(); ++row)
        rgrGridCols.setValue(row, CAS022Col::Sms, checked ? QStringLiteral("Y") : QStringLiteral("N"));
}

void TfrmCAS022::bbtLmsClick()
{
    // A row without name or mobile stops the batch before any of it is sent,
    // so that no half-sent batch is left behind.
    QList<int> rows;
    for (int row = 0; row < rgrGrid->rowCount(); ++row) {
        // Only rows whose tick reads exactly "Y" are sent.
        if (rgrGridCols.text(row, CAS022Col::Sms) != QLatin1String("Y")) continue;
        if (rgrGridCols.text(row, CAS022Col::CAS022GuestName).trimmed().isEmpty() ||
            rgrGridCols.text(row, CAS022Col::MobileNo).trimmed().isEmpty()) {
            ShowErrorBox(QStringLiteral("성명과 전화번호를 확인해주세요"));
            return;
        }
        rows << row;
    }
    db::Database &db = qryQuery.database();
    WaitCursor wait;
    // All sends run inside one saveInTransaction call on the query's database. Each notice is
    // built from the grid's text, not re-read from the tables.
    framework::saveInTransaction(db, [&] {
        for (const int row : std::as_const(rows)) {
            const QString name = rgrGridCols.text(row, CAS022Col::CAS022GuestName).trimmed();
            notices::LmsNotice notice;
            // Dashes and dots are removed from the shown mobile number, so "12-34.56" goes out as
            // "123456".
            notice.phone = rgrGridCols.text(row, CAS022Col::MobileNo).trimmed().remove(u'-').remove(u'.');
            notice.text = notices::golfArrivalText(name, rgrGridCols.text(row, CAS022Col::ComeDate),
                                                   rgrGridCols.text(row, CAS022Col::ComeTime));
            // The grid shows characters 3 to 10 of the stored number; "99" is put in front of
            // those eight digits for the notice.
            notice.rsvNo = QStringLiteral("99") + rgrGridCols.text(row, CAS022Col::CAS022RsvNo);
            notice.empNo = shared::EmpNo;
            notice.receiver = name;
            notices::sendGolfLms(db, notice);
        }
    });
    // Shown after the transaction returns, including when no row was ticked and nothing was sent.
    ShowInfoBox(QStringLiteral("문자 전송이 완료되었습니다"));
}

void TfrmCAS022::printList(bool preview)
{
    // The CAP022 sheet is opened for the period alone; the arrival filter and the ticks do not
    // reach it.
    std::unique_ptr<TfrmCAP022, ClosePrintForm> form(new TfrmCAP022(shared::EmpNo, qryQuery.database()));
    WaitCursor wait;
    form->OpenPeriod(wmeFrom->unmaskedText(), wmeTo->unmaskedText());
    form->deliver(PdfPath, preview);
}
