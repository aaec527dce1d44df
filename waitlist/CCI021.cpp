#include "waitlist/CCI021.h"

#include "common/Formats.h"
#include "common/Jumps.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/lookups/CAH014.h"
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
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using framework::make;

namespace
{

const QString CCI021Yes = QStringLiteral("Y");

widgets::GridColumn cci021Column(const QString &title, const QString &field, int width, int maxLength = 0,
                                 bool readOnly = false, bool visible = true)
{
    return {.title = title,
            .fieldName = field,
            .width = width,
            .visible = visible,
            .readOnly = readOnly,
            .maxLength = maxLength};
}

QList<widgets::GridColumn> cci021Columns()
{
    widgets::GridColumn sms{
        .title = QStringLiteral("SMS"), .fieldName = QStringLiteral("SMS_YN"), .width = 35, .checkColumn = true};
    widgets::GridColumn confirmed = sms;
    confirmed.title = QStringLiteral("확정");
    confirmed.fieldName = QStringLiteral("RSV_YN");
    widgets::GridColumn comeDate = cci021Column(QStringLiteral("내장일자"), QStringLiteral("COME_DATE"), 75, 8);
    comeDate.displayFormat = QStringLiteral("####-##-##");
    return {sms,
            confirmed,
            cci021Column(QStringLiteral("예약번호"), QStringLiteral("RSV_NO"), 70, 0, true),
            comeDate,
            cci021Column(QStringLiteral("시간"), QStringLiteral("COME_TIME"), 45, 4),
            cci021Column(QStringLiteral("코스"), QStringLiteral("COURSE_CODE"), 35, 2),
            cci021Column(QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 75),
            cci021Column(QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 60, 0, true),
            cci021Column(QStringLiteral("우대"), QStringLiteral("GUEST_TYPE"), 35, 0, true, false),
            cci021Column(QStringLiteral("요금"), QStringLiteral("CHARGE_GUBUN"), 35, 0, true),
            cci021Column(QStringLiteral("할인"), QStringLiteral("RATE_GUBUN"), 35, 0, true),
            cci021Column(QStringLiteral("내장객"), QStringLiteral("GUEST_NAME"), 60, 30),
            cci021Column(QStringLiteral("전화번호"), QStringLiteral("GUEST_TEL_NO"), 95, 20),
            cci021Column(QStringLiteral("휴대폰"), QStringLiteral("MOBILE_NO"), 95, 20),
            cci021Column(QStringLiteral("참고사항"), QStringLiteral("REMARKS"), 200, 200),
            cci021Column(QStringLiteral("대기일자"), QStringLiteral("WAIT_DATE"), 70, 0, true, false),
            cci021Column(QStringLiteral("순번"), QStringLiteral("WAIT_SEQ"), 40, 0, true, false)};
}

// The golf text carries the name trimmed, cut to 10 bytes from 11 bytes on.
QString golfName(const QString &name)
{
    const QString trimmed = name.trimmed();
    return notices::SmsByteLength(name) < 11 ? name : notices::CutToBytes(trimmed, 10);
}

} // namespace

TfrmCCI021::TfrmCCI021(QWidget *parent) : TfrmCZI010(parent)
{
    setObjectName(QStringLiteral("frmCCI021"));
    setWindowTitle(QStringLiteral("골프 대기자 확정"));
    prcProc.setProcName(QStringLiteral("PR_CCI021_01"));

    buildPeriodField(panSearch);
    wedMember = make<widgets::Edit>(panSearch, "wedMember");
    wedMember->setMaxLength(10);
    wlbMember = make<widgets::Label>(panSearch, "wlbMember");
    wlbMember->setMinimumWidth(90);
    sbtMember = make<QToolButton>(panSearch, "sbtMember");
    sbtMember->setText(QStringLiteral("..."));
    wedName = make<widgets::Edit>(panSearch, "wedName");
    wedName->setMaxLength(30);
    framework::FormBuilder search(searchFields);
    addPeriodField(search, QStringLiteral("* 내장일자"))
        .field(QStringLiteral("회원명/No"), wedMember)
        .add(sbtMember)
        .add(wlbMember)
        .field(QStringLiteral("내장/신청자명"), wedName)
        .stretch();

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
    bbtSms = make<QPushButton>(bar, "bbtSms");
    bbtSms->setText(QStringLiteral("SMS"));
    bbtSms->setAutoDefault(false);
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBox1, ck_rsv, dtp_rsv, bbtSms})
        row->addWidget(w);
    row->addStretch(1);
    mainLayout()->insertWidget(0, bar);

    rgrGrid->setColumns(cci021Columns());
    rgrGrid->setInsertOnDown(false);
    bbtAdd->hide();
    bbtAdd->setEnabled(false);
    if (popHotkeyAdd) popHotkeyAdd->setEnabled(false);

    connect(sbtMember, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtMemberClick(); }); });
    // Typing in these edits clears what was looked up for them.
    for (QLineEdit *edit : std::initializer_list<QLineEdit *>{wedMember})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { framework::runAction([&] { edtChange(edit); }); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { framework::runAction([this] { CheckBox1Click(); }); });
    connect(ck_rsv, &QCheckBox::clicked, this, [this] { framework::runAction([this] { ck_rsvClick(); }); });
    connect(bbtSms, &QPushButton::clicked, this, [this] { framework::runAction([this] { bbtSmsClick(); }); });
    connect(rgrGrid, &QAbstractItemView::doubleClicked, this,
            [this] { framework::runAction([this] { rgrGridDblClick(); }); });
    connect(rgrGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (index.column() == rgrGrid->columnIndex(QStringLiteral("RSV_YN")))
            rgrGrid->setCurrentColumn(rgrGrid->columnIndex(QStringLiteral("COME_DATE")));
    });
    connect(rgrGrid, &widgets::Grid::currentRowChanged, this, [this](int r) {
        if (r < 0 || r >= rgrGrid->rowCount()) return;
        RememberedWaitDate = rgrGrid->text(r, QStringLiteral("WAIT_DATE"));
        RememberedSeq = rgrGrid->text(r, QStringLiteral("WAIT_SEQ"));
    });
}

void TfrmCCI021::FormShow()
{
    TfrmCZI010::FormShow();
    setPeriodDays(30);
    try {
        CourseCodes = waitlist::codesOf(QStringLiteral("C0101"));
    } catch (const db::DbError &e) {
        ShowErrorBox(waitlist::CodeReadError + e.text());
    }
}

void TfrmCCI021::bbtSearchClick()
{
    checkPeriod(QStringLiteral("시작일자을(를) 정확히 입력하십시오."),
                QStringLiteral("종료일자을(를) 정확히 입력하십시오."));
    if (!wedMember->text().trimmed().isEmpty() && wlbMember->text().isEmpty()) {
        ShowErrorBox(QStringLiteral("회원번호을(를) 정확히 입력하십시오."));
        ErrFocus(wedMember);
    }
    const QString name = wedName->text().trimmed();
    QString sql = QStringLiteral(
        "SELECT 'N' AS SMS_YN, CASE WHEN COALESCE(C1.RSV_NO, '') <> '' THEN 'Y' ELSE 'N' END AS RSV_YN,\n"
        "       SUBSTR(C1.RSV_NO, 3, 8) AS RSV_NO, C1.COME_DATE, C1.COME_TIME, C1.COURSE_CODE, C1.MEMBER_NO,\n"
        "       B1.MEMBER_NAME, C1.GUEST_TYPE, C1.CHARGE_GUBUN, C1.RATE_GUBUN, C1.GUEST_NAME,\n"
        "       FN_ZA010MS_04(C1.GUEST_TEL_NO) AS GUEST_TEL_NO, FN_ZA010MS_04(C1.MOBILE_NO) AS MOBILE_NO,\n"
        "       C1.REMARKS, C1.WAIT_DATE, C1.WAIT_SEQ\n"
        "  FROM CC020MS C1\n"
        "  LEFT JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO\n"
        "  LEFT JOIN ZX010MS Z1 ON Z1.HEAD = 'C0017' AND Z1.DETAIL = C1.RSV_WAY\n"
        " WHERE C1.COME_DATE BETWEEN :AFROM AND :ATO\n"
        "   AND C1.STATUS_CODE IN ('RR', 'RW', 'RU')\n");
    if (!FoundMainMemberNo.isEmpty()) sql += QStringLiteral("   AND B1.MAIN_MEMBER_NO = :AMAIN_MEMBER_NO\n");
    if (!name.isEmpty()) sql += QStringLiteral("   AND (C1.GUEST_NAME LIKE :ANAME OR C1.ACCEPT_NAME LIKE :ANAME)\n");
    qryQuery.setSql(sql + QStringLiteral(" ORDER BY C1.COME_DATE, C1.COME_TIME, C1.COURSE_CODE"));
    qryQuery.setParam(QStringLiteral("AFROM"), wmeFrom->unmaskedText());
    qryQuery.setParam(QStringLiteral("ATO"), wmeTo->unmaskedText());
    if (!FoundMainMemberNo.isEmpty()) qryQuery.setParam(QStringLiteral("AMAIN_MEMBER_NO"), FoundMainMemberNo);
    if (!name.isEmpty()) qryQuery.setParam(QStringLiteral("ANAME"), LikePattern(name));

    const QString waitDate = RememberedWaitDate, seq = RememberedSeq;
    TfrmCZI010::bbtSearchClick();
    if (rgrGrid->rowCount() == 0) {
        ShowStatusMessage(QStringLiteral("조회할 내용이 없습니다."));
        ShowInfoBox(QStringLiteral("조회할 내용이 없습니다."));
        IsModified = false;
        bbtCancelClick();
        return;
    }
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (!waitDate.isEmpty() && rgrGrid->text(r, QStringLiteral("WAIT_DATE")) == waitDate &&
            rgrGrid->text(r, QStringLiteral("WAIT_SEQ")) == seq) {
            rgrGrid->setCurrentRow(r);
            rgrGrid->setFocus(Qt::OtherFocusReason);
            break;
        }
}

void TfrmCCI021::checkRow(int row)
{
    if (rgrGrid->rowState(row) == widgets::RowState::Deleted) return;
    const auto text = [&](const char *field) { return rgrGrid->text(row, QString::fromLatin1(field)).trimmed(); };
    const auto fail = [&](const QString &message, const char *field) {
        ShowErrorBox(message);
        rgrGrid->setCurrentCell(row, rgrGrid->columnIndex(QString::fromLatin1(field)));
        rgrGrid->setFocus(Qt::OtherFocusReason);
        framework::Abort();
    };
    const auto refuse = [&](const char *field) {
        fail(rgrGrid->column(rgrGrid->columnIndex(QString::fromLatin1(field))).title +
                 QStringLiteral("을(를) 정확히 입력하십시오."),
             field);
    };
    if (!IsValidDate8(text("COME_DATE"))) refuse("COME_DATE");
    if (text("COME_DATE") < GetToday()) fail(QStringLiteral("이전 일자는 입력할 수 없습니다."), "COME_DATE");
    if (!IsValidHHMM(text("COME_TIME"))) refuse("COME_TIME");
    if (!CourseCodes.contains(text("COURSE_CODE"))) refuse("COURSE_CODE");
    if (text("GUEST_NAME").isEmpty()) refuse("GUEST_NAME");
    if (text("GUEST_TEL_NO").isEmpty()) refuse("GUEST_TEL_NO");
}

void TfrmCCI021::GridAfterPost(widgets::Grid *grid, int row)
{
    if (grid == rgrGrid) checkRow(row);
    TfrmCZI010::GridAfterPost(grid, row);
}

void TfrmCCI021::GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers)
{
    TfrmCZI010::GridKeyDown(grid, key, modifiers);
    if (grid != rgrGrid || rgrGrid->rowCount() == 0) return;
    const int row = std::max(0, rgrGrid->currentRow());
    if (key == Qt::Key_Space) {
        rgrGrid->setCurrentColumn(rgrGrid->columnIndex(QStringLiteral("COME_DATE")));
    } else if (key == Qt::Key_F1) {
        const QString field = rgrGrid->column(rgrGrid->currentColumn()).fieldName.toUpper();
        if (field == QLatin1String("COME_DATE") || field == QLatin1String("COME_TIME") ||
            field == QLatin1String("COURSE_CODE"))
            pickTeeOff(row);
    }
}

void TfrmCCI021::pickTeeOff(int row)
{
    if (!rgrGrid->text(row, QStringLiteral("RSV_NO")).trimmed().isEmpty()) return;
    TfrmCAH014 popup;
    popup.UseDate = rgrGrid->text(row, QStringLiteral("COME_DATE"));
    if (popup.ShowModal() != QDialog::Accepted || popup.ComeTime.isEmpty()) return;
    rgrGrid->setValue(row, QStringLiteral("COME_DATE"), popup.UseDate);
    rgrGrid->setValue(row, QStringLiteral("COME_TIME"), popup.ComeTime);
    rgrGrid->setValue(row, QStringLiteral("COURSE_CODE"), popup.CourseCode);
    rgrGrid->post();
    GridAfterPost(rgrGrid, row);
    IsModified = true;
}

void TfrmCCI021::ExecuteRow()
{
    prcProc.execProc();
    const int row = framework::gridsave::rowOfRowId(rgrGrid, CurRowID);
    if (row < 0) return;
    framework::gridsave::setCellQuietly(rgrGrid, row, rgrGrid->columnIndex(QStringLiteral("RSV_NO")),
                                        prcProc.asString(QStringLiteral("ARSV_NO")));
    framework::gridsave::setCellQuietly(rgrGrid, row, rgrGrid->columnIndex(QStringLiteral("REMARKS")),
                                        prcProc.asString(QStringLiteral("AREMARKS")));
}

void TfrmCCI021::bbtSaveClick()
{
    waitlist::saveThenReload([this] { TfrmCZI010::bbtSaveClick(); },
                             [this] {
                                 bbtCancelClick();
                                 bbtSearchClick();
                             });
}

void TfrmCCI021::rgrGridDblClick()
{
    const int row = rgrGrid->currentRow();
    if (row < 0) return;
    if (!rgrGrid->text(row, QStringLiteral("RSV_NO")).trimmed().isEmpty()) {
        ShowErrorBox(QStringLiteral("예약 확정된 건은 대기자 등록에서 조회되지 않습니다"));
        return;
    }
    OpenGolfWaitList(rgrGrid->text(row, QStringLiteral("WAIT_DATE")), rgrGrid->text(row, QStringLiteral("WAIT_SEQ")),
                     wmeFrom->unmaskedText(), wmeTo->unmaskedText());
}

void TfrmCCI021::edtChange(QWidget *control)
{
    TfrmCZI010::edtChange(control);
    // A complete start date is carried into the end date as it is typed.
    if (control == wmeFrom && IsValidDate8(wmeFrom->unmaskedText())) wmeTo->setText(wmeFrom->unmaskedText());
    if (control == wedMember) memberFilter().changed();
}

void TfrmCCI021::edtExit(QWidget *control)
{
    TfrmCZI010::edtExit(control);
    if (control == wedMember) memberFilter().left();
}

void TfrmCCI021::sbtMemberClick()
{
    memberFilter().lookup(sender() == sbtMember);
}

void TfrmCCI021::CheckBox1Click()
{
    const QString value = CheckBox1->isChecked() ? CCI021Yes : QStringLiteral("N");
    const int col = rgrGrid->columnIndex(QStringLiteral("SMS_YN"));
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        framework::gridsave::setCellQuietly(rgrGrid, r, col, value);
}

void TfrmCCI021::ck_rsvClick()
{
    if (ck_rsv->isChecked()) dtp_rsv->setDate(QDate::currentDate());
    dtp_rsv->setVisible(ck_rsv->isChecked());
}

void TfrmCCI021::bbtSmsClick()
{
    rgrGrid->post();
    std::optional<QDate> scheduled;
    if (ck_rsv->isChecked()) scheduled = dtp_rsv->date();
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        const auto text = [&](const char *field) { return rgrGrid->text(r, QString::fromLatin1(field)).trimmed(); };
        if (text("SMS_YN") != CCI021Yes || text("RSV_YN") != CCI021Yes) continue;
        const QString name = rgrGrid->text(r, QStringLiteral("GUEST_NAME"));
        const QString phone = text("GUEST_TEL_NO");
        if (name.trimmed().isEmpty() || phone.isEmpty()) {
            ShowInfoBox(QStringLiteral("전화번호와 성명을 확인해주세요"));
            return;
        }
        const QString message = waitlist::golfNoticeText(golfName(name), text("COME_DATE"), text("COME_TIME"));
        waitlist::confirmAndQueue(this, message, notices::FacilityGolf, phone, name, QStringLiteral("CCI021"),
                                  scheduled, notices::GolfSendHour);
    }
}
