#include "waitlist/CCI011.h"

#include "common/Formats.h"
#include "common/Jumps.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/Controls.h"
#include "framework/lookups/Lookups.h"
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

namespace
{

const QString CCI011Yes = QStringLiteral("Y");

widgets::GridColumn cci011Column(const QString &title, const QString &field, int width, int maxLength = 0,
                                 bool readOnly = false, bool visible = true)
{
    return {.title = title,
            .fieldName = field,
            .width = width,
            .visible = visible,
            .readOnly = readOnly,
            .maxLength = maxLength};
}

QList<widgets::GridColumn> cci011Columns()
{
    widgets::GridColumn sms{
        .title = QStringLiteral("SMS"), .fieldName = QStringLiteral("SMS_YN"), .width = 35, .checkColumn = true};
    widgets::GridColumn confirmed = sms;
    confirmed.title = QStringLiteral("확정");
    confirmed.fieldName = QStringLiteral("RSV_YN");
    widgets::GridColumn checkin = cci011Column(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE"), 75, 8);
    checkin.displayFormat = QStringLiteral("####-##-##");
    return {sms,
            confirmed,
            cci011Column(QStringLiteral("예약번호"), QStringLiteral("RSV_NO"), 70, 0, true),
            cci011Column(QStringLiteral("업장구분"), QStringLiteral("UPJANG_CODE"), 50, 0, true, false),
            cci011Column(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55, 4),
            checkin,
            cci011Column(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35, 2),
            cci011Column(QStringLiteral("객실수"), QStringLiteral("ROOM_CNT"), 45, 2),
            cci011Column(QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 75, 0, true),
            cci011Column(QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 60, 0, true),
            cci011Column(QStringLiteral("우대"), QStringLiteral("GUEST_TYPE"), 35, 3),
            cci011Column(QStringLiteral("투숙자"), QStringLiteral("GUEST_NAME"), 60, 30),
            cci011Column(QStringLiteral("투숙객 전화번호"), QStringLiteral("GUEST_TEL_NO"), 95, 20),
            cci011Column(QStringLiteral("투숙객 휴대폰"), QStringLiteral("MOBILE_NO"), 95, 20, false, false),
            cci011Column(QStringLiteral("신청자"), QStringLiteral("ACCEPT_NAME"), 60, 30),
            cci011Column(QStringLiteral("신청자 전화번호"), QStringLiteral("ACCEPT_TEL_NO"), 95, 20),
            cci011Column(QStringLiteral("참고사항"), QStringLiteral("REMARKS"), 200, 200),
            cci011Column(QStringLiteral("대기일자"), QStringLiteral("WAIT_DATE"), 70, 0, true, false),
            cci011Column(QStringLiteral("순번"), QStringLiteral("KEY_SEQ"), 40, 0, true, false)};
}

} // namespace

TfrmCCI011::TfrmCCI011(QWidget *parent) : TfrmCZI020(parent)
{
    setObjectName(QStringLiteral("frmCCI011"));
    setWindowTitle(QStringLiteral("호텔 대기자 확정"));
    prcDetail.setProcName(QStringLiteral("PR_CCI011_01"));

    buildPeriodField(panSearch);
    wcbUpjangCode = make<widgets::CodeCombo>(panSearch, "wcbUpjangCode");
    wcbRoomType = make<widgets::CodeCombo>(panSearch, "wcbRoomType");
    wedMember = make<widgets::Edit>(panSearch, "wedMember");
    wedMember->setMaxLength(10);
    wlbMember = make<widgets::Label>(panSearch, "wlbMember");
    wlbMember->setMinimumWidth(90);
    sbtMember = make<QToolButton>(panSearch, "sbtMember");
    sbtMember->setText(QStringLiteral("..."));
    wedName = make<widgets::Edit>(panSearch, "wedName");
    wedName->setMaxLength(30);
    framework::FormBuilder search(searchFields);
    addPeriodField(search, QStringLiteral("* 유숙일자"))
        .field(QStringLiteral("호텔구분"), wcbUpjangCode)
        .field(QStringLiteral("객실유형"), wcbRoomType)
        .row()
        .field(QStringLiteral("회원명/No"), wedMember)
        .add(sbtMember)
        .add(wlbMember)
        .field(QStringLiteral("투숙/신청자명"), wedName, 3)
        .stretch();

    // The notice bar above the list.
    auto *bar = new QWidget(panMain);
    bar->setObjectName(QStringLiteral("panSms"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 4, 2);
    CheckBox1 = make<QCheckBox>(bar, "CheckBox1");
    CheckBox1->setText(QStringLiteral("전체 선택/해제"));
    ck_rsv = make<QCheckBox>(bar, "ck_rsv");
    ck_rsv->setText(QStringLiteral("예약발송"));
    dtp_rsv = make<QDateEdit>(bar, "dtp_rsv");
    dtp_rsv->setCalendarPopup(true);
    dtp_rsv->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dtp_rsv->hide();
    ckGuest = make<QCheckBox>(bar, "ckGuest");
    ckGuest->setText(QStringLiteral("투숙객"));
    ckAccept = make<QCheckBox>(bar, "ckAccept");
    ckAccept->setText(QStringLiteral("신청자"));
    bbtSms = make<QPushButton>(bar, "bbtSms");
    bbtSms->setText(QStringLiteral("SMS"));
    bbtSms->setAutoDefault(false);
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBox1, ck_rsv, dtp_rsv, ckGuest, ckAccept, bbtSms})
        row->addWidget(w);
    row->addStretch(1);
    static_cast<QVBoxLayout *>(panMain->layout())->insertWidget(0, bar);

    rgrDetail->setColumns(cci011Columns());
    rgrDetail->setInsertOnDown(false);
    bbtAdd->hide();
    bbtDelete->hide();
    bbtAdd->setEnabled(false);
    bbtDelete->setEnabled(false);
    popHotkeyAdd->setEnabled(false);
    popHotkeyDelete->setEnabled(false);

    connect(wcbUpjangCode, &QComboBox::activated, this, [this] {
        framework::runAction([this] { waitlist::fillRoomTypes(wcbRoomType, wcbUpjangCode->code(), true); });
    });
    connect(sbtMember, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtMemberClick(); }); });
    // Typing in these edits clears what was looked up for them.
    for (QLineEdit *edit : std::initializer_list<QLineEdit *>{wedMember})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { framework::runAction([&] { edtChange(edit); }); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { framework::runAction([this] { CheckBox1Click(); }); });
    connect(ck_rsv, &QCheckBox::clicked, this, [this] { framework::runAction([this] { ck_rsvClick(); }); });
    connect(bbtSms, &QPushButton::clicked, this, [this] { framework::runAction([this] { bbtSmsClick(); }); });
    connect(rgrDetail, &QAbstractItemView::doubleClicked, this,
            [this] { framework::runAction([this] { rgrDetailDblClick(); }); });
    connect(rgrDetail, &widgets::Grid::valueChanged, this, [this](int r, int c) {
        if (c == rgrDetail->columnIndex(QStringLiteral("ROOM_TYPE")))
            framework::gridsave::setCellQuietly(rgrDetail, r, rgrDetail->columnIndex(QStringLiteral("UPJANG_CODE")),
                                                RoomHotels.value(rgrDetail->text(r, c).trimmed().toUpper()));
    });
    connect(rgrDetail, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (index.column() == rgrDetail->columnIndex(QStringLiteral("RSV_YN")))
            rgrDetail->setCurrentColumn(rgrDetail->columnIndex(QStringLiteral("ROOM_TYPE")));
    });
    connect(rgrDetail, &widgets::Grid::currentRowChanged, this, [this](int r) {
        if (r < 0 || r >= rgrDetail->rowCount()) return;
        RememberedWaitDate = rgrDetail->text(r, QStringLiteral("WAIT_DATE"));
        RememberedSeq = rgrDetail->text(r, QStringLiteral("KEY_SEQ"));
    });
}

void TfrmCCI011::FormShow()
{
    TfrmCZI020::FormShow();
    setPeriodDays(30);
    waitlist::fillHotels(wcbUpjangCode, true);
    waitlist::fillRoomTypes(wcbRoomType, QString(), true);
    try {
        RoomHotels = waitlist::roomTypeHotels();
    } catch (const db::DbError &e) {
        ShowErrorBox(waitlist::CodeReadError + e.text());
    }
}

void TfrmCCI011::bbtSearchClick()
{
    checkPeriod(QStringLiteral("입실일자을(를) 정확히 입력하십시오."),
                QStringLiteral("퇴실일자을(를) 정확히 입력하십시오."));
    if (!wedMember->text().trimmed().isEmpty() && wlbMember->text().isEmpty()) {
        ShowErrorBox(QStringLiteral("회원번호을(를) 정확히 입력하십시오."));
        ErrFocus(wedMember);
    }
    const QString name = wedName->text().trimmed();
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
    if (!wcbUpjangCode->code().isEmpty()) sql += QStringLiteral("   AND C1.UPJANG_CODE = :AUPJANG_CODE\n");
    if (!wcbRoomType->code().isEmpty()) sql += QStringLiteral("   AND C1.ROOM_TYPE = :AROOM_TYPE\n");
    if (!FoundMainMemberNo.isEmpty()) sql += QStringLiteral("   AND B1.MAIN_MEMBER_NO = :AMAIN_MEMBER_NO\n");
    if (!name.isEmpty()) sql += QStringLiteral("   AND (C1.GUEST_NAME LIKE :ANAME OR C1.ACCEPT_NAME LIKE :ANAME)\n");
    qryDetail.setSql(sql + QStringLiteral(" ORDER BY C1.CHECKIN_DATE, C1.MEMBER_NO"));
    qryDetail.setParam(QStringLiteral("GHNRSVWAY"), QStringLiteral("C0017"));
    qryDetail.setParam(QStringLiteral("AFROM"), wmeFrom->unmaskedText());
    qryDetail.setParam(QStringLiteral("ATO"), wmeTo->unmaskedText());
    if (!wcbUpjangCode->code().isEmpty()) qryDetail.setParam(QStringLiteral("AUPJANG_CODE"), wcbUpjangCode->code());
    if (!wcbRoomType->code().isEmpty()) qryDetail.setParam(QStringLiteral("AROOM_TYPE"), wcbRoomType->code());
    if (!FoundMainMemberNo.isEmpty()) qryDetail.setParam(QStringLiteral("AMAIN_MEMBER_NO"), FoundMainMemberNo);
    if (!name.isEmpty()) qryDetail.setParam(QStringLiteral("ANAME"), LikePattern(name));

    const QString waitDate = RememberedWaitDate, seq = RememberedSeq;
    TfrmCZI020::bbtSearchClick();
    if (rgrDetail->rowCount() == 0) {
        ShowStatusMessage(QStringLiteral("조회할 내용이 없습니다."));
        ShowInfoBox(QStringLiteral("조회할 내용이 없습니다."));
        IsModified = false;
        bbtCancelClick();
        return;
    }
    for (int r = 0; r < rgrDetail->rowCount(); ++r)
        if (!waitDate.isEmpty() && rgrDetail->text(r, QStringLiteral("WAIT_DATE")) == waitDate &&
            rgrDetail->text(r, QStringLiteral("KEY_SEQ")) == seq) {
            rgrDetail->setCurrentRow(r);
            rgrDetail->setFocus(Qt::OtherFocusReason);
            break;
        }
    RememberedWaitDate = rgrDetail->text(std::max(0, rgrDetail->currentRow()), QStringLiteral("WAIT_DATE"));
    RememberedSeq = rgrDetail->text(std::max(0, rgrDetail->currentRow()), QStringLiteral("KEY_SEQ"));
}

void TfrmCCI011::checkRow(int row)
{
    const auto refuse = [&](const QString &field) {
        const int col = rgrDetail->columnIndex(field);
        ShowErrorBox(rgrDetail->column(col).title + QStringLiteral("을(를) 정확히 입력하십시오."));
        rgrDetail->setCurrentCell(
            row, field == QStringLiteral("UPJANG_CODE") ? rgrDetail->columnIndex(QStringLiteral("ROOM_TYPE")) : col);
        rgrDetail->setFocus(Qt::OtherFocusReason);
        framework::Abort();
    };
    const auto text = [&](const char *field) { return rgrDetail->text(row, QString::fromLatin1(field)).trimmed(); };
    if (text("UPJANG_CODE").isEmpty()) {
        // Named by the column the user edits.
        ShowErrorBox(QStringLiteral("객실유형을(를) 정확히 입력하십시오."));
        rgrDetail->setCurrentCell(row, rgrDetail->columnIndex(QStringLiteral("ROOM_TYPE")));
        rgrDetail->setFocus(Qt::OtherFocusReason);
        framework::Abort();
    }
    if (!IsValidDate8(text("CHECKIN_DATE"))) refuse(QStringLiteral("CHECKIN_DATE"));
    if (!IsAllDigits(text("NIGHTS"))) refuse(QStringLiteral("NIGHTS"));
    if (!IsAllDigits(text("ROOM_CNT"))) refuse(QStringLiteral("ROOM_CNT"));
    if (text("GUEST_TYPE").isEmpty()) refuse(QStringLiteral("GUEST_TYPE"));
    if (text("GUEST_NAME").isEmpty()) refuse(QStringLiteral("GUEST_NAME"));
    if (text("GUEST_TEL_NO").isEmpty()) refuse(QStringLiteral("GUEST_TEL_NO"));
}

void TfrmCCI011::GridAfterPost(widgets::Grid *grid, int row)
{
    if (grid == rgrDetail) checkRow(row);
    TfrmCZI020::GridAfterPost(grid, row);
}

void TfrmCCI011::ExecDetail()
{
    prcDetail.execProc();
    const int row = framework::gridsave::rowOfRowId(rgrDetail, CurRowID);
    if (row < 0) return;
    framework::gridsave::setCellQuietly(rgrDetail, row, rgrDetail->columnIndex(QStringLiteral("RSV_NO")),
                                        prcDetail.asString(QStringLiteral("ARSV_NO")));
    framework::gridsave::setCellQuietly(rgrDetail, row, rgrDetail->columnIndex(QStringLiteral("REMARKS")),
                                        prcDetail.asString(QStringLiteral("AREMARKS")));
}

void TfrmCCI011::bbtSaveClick()
{
    waitlist::saveThenReload([this] { TfrmCZI020::bbtSaveClick(); },
                             [this] {
                                 bbtCancelClick();
                                 bbtSearchClick();
                             });
}

void TfrmCCI011::rgrDetailDblClick()
{
    const int row = rgrDetail->currentRow();
    if (row < 0) return;
    if (!rgrDetail->text(row, QStringLiteral("RSV_NO")).trimmed().isEmpty()) {
        ShowErrorBox(QStringLiteral("예약 확정된 건은 대기자 등록에서 조회되지 않습니다"));
        return;
    }
    OpenHotelWaitList(rgrDetail->text(row, QStringLiteral("WAIT_DATE")),
                      rgrDetail->text(row, QStringLiteral("KEY_SEQ")), wmeFrom->unmaskedText(), wmeTo->unmaskedText());
}

void TfrmCCI011::edtChange(QWidget *control)
{
    TfrmCZI020::edtChange(control);
    // A complete start date is carried into the end date as it is typed.
    if (control == wmeFrom && IsValidDate8(wmeFrom->unmaskedText())) wmeTo->setText(wmeFrom->unmaskedText());
    if (control == wedMember) memberFilter().changed();
}

void TfrmCCI011::edtExit(QWidget *control)
{
    TfrmCZI020::edtExit(control);
    if (control == wedMember) memberFilter().left();
}

void TfrmCCI011::sbtMemberClick()
{
    memberFilter().lookup(sender() == sbtMember);
}

void TfrmCCI011::CheckBox1Click()
{
    const QString value = CheckBox1->isChecked() ? CCI011Yes : QStringLiteral("N");
    const int col = rgrDetail->columnIndex(QStringLiteral("SMS_YN"));
    for (int r = 0; r < rgrDetail->rowCount(); ++r)
        framework::gridsave::setCellQuietly(rgrDetail, r, col, value);
}

void TfrmCCI011::ck_rsvClick()
{
    if (ck_rsv->isChecked()) dtp_rsv->setDate(QDate::currentDate());
    dtp_rsv->setVisible(ck_rsv->isChecked());
}

void TfrmCCI011::bbtSmsClick()
{
    rgrDetail->post();
    std::optional<QDate> scheduled;
    if (ck_rsv->isChecked()) scheduled = dtp_rsv->date();
    int sent = 0;
    for (int r = 0; r < rgrDetail->rowCount(); ++r) {
        const auto text = [&](const char *field) { return rgrDetail->text(r, QString::fromLatin1(field)).trimmed(); };
        if (text("SMS_YN") != CCI011Yes || text("RSV_YN") != CCI011Yes) continue;
        QString roomWord, facility;
        if (!waitlist::hotelRoomWord(text("ROOM_TYPE"), roomWord, facility))
            ShowInfoBox(QStringLiteral("객실유형 [") + text("ROOM_TYPE") +
                        QStringLiteral("]의 객실명이 없습니다. 문자 내용을 확인하십시오."));
        struct Recipient {
            const QCheckBox *tick;
            QString name, phone;
        };
        const Recipient recipients[] = {{ckGuest, text("GUEST_NAME"), text("GUEST_TEL_NO")},
                                        {ckAccept, text("ACCEPT_NAME"), text("ACCEPT_TEL_NO")}};
        for (const Recipient &to : recipients) {
            if (!to.tick->isChecked()) continue;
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
            if (waitlist::confirmAndQueue(this, message, facility, to.phone, to.name, QStringLiteral("CCI011"),
                                          scheduled, notices::HotelSendHour))
                ++sent;
        }
    }
    ShowInfoBox(QString::number(sent) + QStringLiteral(" 건 발송되었습니다"));
}
