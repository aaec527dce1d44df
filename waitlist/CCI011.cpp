/*
 * Implements the hotel waiting-list confirmation screen on WaitConfirm. The search panel selects
 * period, hotel, room type and member, and bbtSearchClick loads the matching stays into rgrDetail.
 * Rows are edited in place, checked after each post and saved through PR_CCI011_01. Rows cannot be
 * added or deleted here. The RoomHotels map, loaded in FormShow, keeps each row's hotel in step
 * with its edited room type. bbtSmsClick sends the confirmation text for ticked rows that have a
 * reservation, to the guest, the applicant or both, as the two check boxes choose.
 */
#include "waitlist/CCI011.h"

#include "common/Formats.h"
#include "common/Jumps.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/Controls.h"
#include "framework/lookups/CodeLists.h"
#include "framework/lookups/Lookups.h"
#include "notices/ConfirmedNotice.h"
#include "notices/SmsTran.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "waitlist/WaitConfirm.h"
#include "waitlist/WaitKit.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using framework::make;
using waitlist::confirmColumn;

namespace
{

QList<widgets::GridColumn> cci011Columns()
{
    // The tick columns from confirmTicks come first and the stay's fields follow. The GUEST_TYPE
    // column carries a query that checks an entered code against the Z0006 codes.
    QList<widgets::GridColumn> columns = waitlist::confirmTicks();
    columns << QList<widgets::GridColumn>{
        confirmColumn(QStringLiteral("예약번호"), QStringLiteral("RSV_NO"), 70, 0, true),
        confirmColumn(QStringLiteral("업장구분"), QStringLiteral("UPJANG_CODE"), 50, 0, true, false),
        confirmColumn(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55, 4),
        confirmColumn(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE"), 75, 0, false, true,
                      widgets::CellKind::Date),
        confirmColumn(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35, 2, false, true, widgets::CellKind::Number),
        confirmColumn(QStringLiteral("객실수"), QStringLiteral("ROOM_CNT"), 45, 2, false, true,
                      widgets::CellKind::Number),
        confirmColumn(QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 75, 0, true),
        confirmColumn(QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 60, 0, true),
        confirmColumn(QStringLiteral("우대"), QStringLiteral("GUEST_TYPE"), 35, 3, false, true, widgets::CellKind::Code,
                      QStringLiteral("SELECT DETAIL FROM ZX010MS WHERE HEAD = 'Z0006' AND DETAIL = :key")),
        confirmColumn(QStringLiteral("투숙자"), QStringLiteral("GUEST_NAME"), 60, 30),
        confirmColumn(QStringLiteral("투숙객 전화번호"), QStringLiteral("GUEST_TEL_NO"), 95, 20),
        confirmColumn(QStringLiteral("투숙객 휴대폰"), QStringLiteral("MOBILE_NO"), 95, 20, false, false),
        confirmColumn(QStringLiteral("신청자"), QStringLiteral("ACCEPT_NAME"), 60, 30),
        confirmColumn(QStringLiteral("신청자 전화번호"), QStringLiteral("ACCEPT_TEL_NO"), 95, 20),
        confirmColumn(QStringLiteral("참고사항"), QStringLiteral("REMARKS"), 200, 200),
        confirmColumn(QStringLiteral("대기일자"), QStringLiteral("WAIT_DATE"), 70, 0, true, false),
        confirmColumn(QStringLiteral("순번"), QStringLiteral("KEY_SEQ"), 40, 0, true, false)};
    return columns;
}

} // namespace

TfrmCCI011::TfrmCCI011(QWidget *parent)
    : WaitConfirm(parent, {.grid = &TfrmCZI020::rgrDetail,
                           .seqField = QStringLiteral("KEY_SEQ"),
                           .editAfterTick = QStringLiteral("ROOM_TYPE"),
                           .rememberShownRow = true,
                           .openWaitList = OpenHotelWaitList})
{
    setObjectName(QStringLiteral("frmCCI011"));
    setWindowTitle(QStringLiteral("호텔 대기자 확정"));
    // ExecDetail runs this procedure for the detail rows.
    prcDetail.setProcName(QStringLiteral("PR_CCI011_01"));

    // The period and member fields are created before the form builder lays them out.
    buildPeriodField(panSearch);
    wcbUpjangCode = make<widgets::CodeCombo>(panSearch, "wcbUpjangCode");
    wcbRoomType = make<widgets::CodeCombo>(panSearch, "wcbRoomType");
    buildMemberFields();
    framework::FormBuilder search(searchFields);
    addPeriodField(search, waitlist::HotelSearch.periodCaption)
        .field(QStringLiteral("호텔구분"), wcbUpjangCode)
        .field(QStringLiteral("객실유형"), wcbRoomType)
        .row()
        .field(QStringLiteral("회원명/No"), wedMember)
        .add(sbtMember)
        .add(wlbMember)
        .field(waitlist::HotelSearch.nameCaption, wedName, 3)
        .stretch();

    // The SMS bar holds the two recipient boxes that bbtSmsClick reads: guest and applicant.
    buildSmsBar([this](QWidget *bar) {
        ckGuest = make<QCheckBox>(bar, "ckGuest");
        ckGuest->setText(QStringLiteral("투숙객"));
        ckAccept = make<QCheckBox>(bar, "ckAccept");
        ckAccept->setText(QStringLiteral("신청자"));
        return QList<QWidget *>{ckGuest, ckAccept};
    });

    rgrDetail->setColumns(cci011Columns());
    // Rows come only from the search. Moving down does not insert a row, and the add and delete
    // buttons and their hotkeys are hidden or disabled.
    rgrDetail->setInsertOnDown(false);
    bbtAdd->hide();
    bbtDelete->hide();
    bbtAdd->setEnabled(false);
    bbtDelete->setEnabled(false);
    popHotkeyAdd->setEnabled(false);
    popHotkeyDelete->setEnabled(false);

    // Choosing a hotel refills the search room types for that hotel, keeping the all entry.
    connect(wcbUpjangCode, &QComboBox::activated, this, [this] {
        framework::runAction(
            [this] { framework::fillRoomTypes(wcbRoomType, {.upjangCode = wcbUpjangCode->code(), .withAll = true}); });
    });
    connectShared();
    // After a room-type edit, the hotel cell is set from RoomHotels, keyed by the trimmed
    // upper-case room type, so " s" and "S" find the same hotel. An empty result leaves the hotel
    // empty, and checkRow refuses that under the room-type caption.
    connect(rgrDetail, &widgets::Grid::valueChanged, this, [this](int r, int c) {
        if (c == rgrDetail->columnIndex(QStringLiteral("ROOM_TYPE")))
            framework::gridsave::setCellQuietly(rgrDetail, r, rgrDetail->columnIndex(QStringLiteral("UPJANG_CODE")),
                                                RoomHotels.value(rgrDetail->text(r, c).trimmed().toUpper()));
    });
}

void TfrmCCI011::FormShow()
{
    // The base show runs first. RoomHotels is loaded here, before any room-type edit, because the
    // valueChanged handler reads it.
    WaitConfirm::FormShow();
    framework::fillHotels(wcbUpjangCode, {.set = framework::HotelSet::AllHotels, .withAll = true});
    framework::fillRoomTypes(wcbRoomType, {.withAll = true});
    RoomHotels = waitlist::roomTypeHotels();
}

void TfrmCCI011::bbtSearchClick()
{
    // checkSearch checks the period before any SQL is built.
    checkSearch(waitlist::HotelSearch);
    const waitlist::MemberFilter filter(*this, wedName);
    // SMS_YN starts as 'N' on every row, and RSV_YN is 'Y' only when a reservation number exists.
    // RSV_NO shows 8 characters starting at the third, so a stored '9800000001' appears as
    // '00000001'. Statuses R, W and U are listed, so stays that already have a reservation remain
    // on the screen.
    QString sql = QStringLiteral(
        "SELECT 'N' AS SMS_YN, CASE WHEN COALESCE(C1.RSV_NO, '') <> '' THEN 'Y' ELSE 'N' END AS RSV_YN,\n"
        "       SUBSTR(C1.RSV_NO, 3, 8) AS RSV_NO, C1.UPJANG_CODE, C1.ROOM_TYPE, C1.CHECKIN_DATE, C1.NIGHTS,\n"
        "       C1.ROOM_CNT, C1.MEMBER_NO, B1.MEMBER_NAME, C1.GUEST_TYPE, C1.GUEST_NAME,\n"
        "       FN_ZA010MS_04(C1.GUEST_TEL_NO) AS GUEST_TEL_NO, FN_ZA010MS_04(C1.MOBILE_NO) AS MOBILE_NO,\n"
        "       C1.ACCEPT_NAME, FN_ZA010MS_04(C1.ACCEPT_TEL_NO) AS ACCEPT_TEL_NO, C1.REMARKS, C1.WAIT_DATE, "
        "C1.KEY_SEQ\n"
        "  FROM CC010MS C1\n"
        "  LEFT JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO\n"
        "  JOIN JA010MS J1 ON J1.UPJANG_CODE = C1.UPJANG_CODE\n"
        "  LEFT JOIN ZX010MS Z1 ON Z1.HEAD = :GHNRSVWAY AND Z1.DETAIL = C1.RSV_WAY\n"
        " WHERE C1.CHECKIN_DATE <= :ATO AND C1.CHECKOUT_DATE >= :AFROM\n"
        "   AND C1.STATUS_CODE IN ('R', 'W', 'U')\n");
    // Each optional condition and its parameter are added under the same test, so the query never
    // has one without the other.
    if (!wcbUpjangCode->code().isEmpty()) sql += QStringLiteral("   AND C1.UPJANG_CODE = :AUPJANG_CODE\n");
    if (!wcbRoomType->code().isEmpty()) sql += QStringLiteral("   AND C1.ROOM_TYPE = :AROOM_TYPE\n");
    // Member conditions go after the optional ones and before ORDER BY; filter.bind supplies their
    // values.
    qryDetail.setSql(sql + filter.conditions() + QStringLiteral(" ORDER BY C1.CHECKIN_DATE, C1.MEMBER_NO"));
    qryDetail.setParam(QStringLiteral("GHNRSVWAY"), QStringLiteral("C0017"));
    qryDetail.setParam(QStringLiteral("AFROM"), wmeFrom->unmaskedText());
    qryDetail.setParam(QStringLiteral("ATO"), wmeTo->unmaskedText());
    if (!wcbUpjangCode->code().isEmpty()) qryDetail.setParam(QStringLiteral("AUPJANG_CODE"), wcbUpjangCode->code());
    if (!wcbRoomType->code().isEmpty()) qryDetail.setParam(QStringLiteral("AROOM_TYPE"), wcbRoomType->code());
    filter.bind(qryDetail);

    runSearch();
}

void TfrmCCI011::checkRow(int row)
{
    // refuse puts the column's title into the standard message, moves to the failing cell, focuses
    // the grid and calls framework::Abort. A refused UPJANG_CODE is shown on ROOM_TYPE, because
    // the hotel cell is filled from the room type.
    const auto refuse = [&](const QString &field) {
        const int col = rgrDetail->columnIndex(field);
        ShowErrorBox(rgrDetail->column(col).title + QStringLiteral("을(를) 정확히 입력하십시오."));
        rgrDetail->setCurrentCell(
            row, field == QStringLiteral("UPJANG_CODE") ? rgrDetail->columnIndex(QStringLiteral("ROOM_TYPE")) : col);
        rgrDetail->setFocus(Qt::OtherFocusReason);
        framework::Abort();
    };
    const auto text = [&](const char *field) { return rgrDetail->text(row, QString::fromLatin1(field)).trimmed(); };
    // An empty hotel is checked first and reported under the room-type caption.
    if (text("UPJANG_CODE").isEmpty()) {
        // Named by the column the user edits.
        ShowErrorBox(QStringLiteral("객실유형을(를) 정확히 입력하십시오."));
        rgrDetail->setCurrentCell(row, rgrDetail->columnIndex(QStringLiteral("ROOM_TYPE")));
        rgrDetail->setFocus(Qt::OtherFocusReason);
        framework::Abort();
    }
    // The check-in date must be a valid 8-digit day, and nights and rooms must be all digits.
    // Guest type, guest name and guest phone must not be blank.
    if (!IsValidDate8(text("CHECKIN_DATE"))) refuse(QStringLiteral("CHECKIN_DATE"));
    if (!IsAllDigits(text("NIGHTS"))) refuse(QStringLiteral("NIGHTS"));
    if (!IsAllDigits(text("ROOM_CNT"))) refuse(QStringLiteral("ROOM_CNT"));
    if (text("GUEST_TYPE").isEmpty()) refuse(QStringLiteral("GUEST_TYPE"));
    if (text("GUEST_NAME").isEmpty()) refuse(QStringLiteral("GUEST_NAME"));
    if (text("GUEST_TEL_NO").isEmpty()) refuse(QStringLiteral("GUEST_TEL_NO"));
}

void TfrmCCI011::GridAfterPost(widgets::Grid *grid, int row)
{
    // Only rows of rgrDetail are checked, and the check runs before the base handler.
    if (grid == rgrDetail) checkRow(row);
    TfrmCZI020::GridAfterPost(grid, row);
}

void TfrmCCI011::ExecDetail()
{
    // The procedure runs first, so noteConfirmed gets it after execution.
    prcDetail.execProc();
    noteConfirmed(prcDetail);
}

void TfrmCCI011::bbtSmsClick()
{
    // startSending gives a scheduled day, or none; every queued message gets it.
    const std::optional<QDate> scheduled = startSending();
    int sent = 0;
    for (int r = 0; r < rgrDetail->rowCount(); ++r) {
        const auto text = [&](const char *field) { return rgrDetail->text(r, QString::fromLatin1(field)).trimmed(); };
        // A row is sent only when both its SMS tick and its reservation flag equal
        // waitlist::Ticked.
        if (text("SMS_YN") != waitlist::Ticked || text("RSV_YN") != waitlist::Ticked) continue;
        QString roomWord, facility;
        // A room type without a room name only warns; the text is still built with whatever
        // roomWord holds.
        if (!waitlist::hotelRoomWord(text("ROOM_TYPE"), roomWord, facility))
            ShowInfoBox(QStringLiteral("객실유형 [") + text("ROOM_TYPE") +
                        QStringLiteral("]의 객실명이 없습니다. 문자 내용을 확인하십시오."));
        struct Recipient {
            const QCheckBox *tick;
            QString name, phone;
        };
        // The guest comes first, then the applicant. Each checked box gives the row one message,
        // so a row with both boxes checked can add 2 to sent.
        const Recipient recipients[] = {{ckGuest, text("GUEST_NAME"), text("GUEST_TEL_NO")},
                                        {ckAccept, text("ACCEPT_NAME"), text("ACCEPT_TEL_NO")}};
        for (const Recipient &to : recipients) {
            if (!to.tick->isChecked()) continue;
            // A missing reservation number, name or phone ends the whole click: later rows are not
            // sent and the count below is not shown.
            if (text("RSV_NO").isEmpty()) {
                ShowInfoBox(QStringLiteral("예약번호를 확인해주세요"));
                return;
            }
            if (to.name.isEmpty() || to.phone.isEmpty()) {
                ShowInfoBox(QStringLiteral("전화번호와 성명을 확인해주세요"));
                return;
            }
            const QString message =
                waitlist::hotelNoticeText(notices::NameForText(to.name), text("RSV_NO"), text("CHECKIN_DATE"),
                                          text("NIGHTS"), text("ROOM_CNT"), roomWord);
            // Only messages that confirmAndQueue reports as queued are counted.
            if (notices::confirmAndQueue(this, {.text = message,
                                                .phone = to.phone,
                                                .name = to.name,
                                                .sender = QStringLiteral("CCI011"),
                                                .scheduledDay = scheduled,
                                                .sendHour = notices::HotelSendHour,
                                                .facility = facility}))
                ++sent;
        }
    }
    // For example, 3 rows with both boxes checked give "6 건 발송되었습니다" when every message is queued.
    ShowInfoBox(QString::number(sent) + QStringLiteral(" 건 발송되었습니다"));
}
