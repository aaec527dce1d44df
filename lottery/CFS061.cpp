/*
 * Builds four lottery-round member lists for bulk notices from one form class, and its Kind
 * selects the window name, search fields, grid columns, list SQL and DM procedure. The constructor
 * lays out the search row. For the two LMS kinds it also adds a tick-all box, a send button and a
 * notice memo beside the grid, and every kind except Invitation gets a hidden DM panel. A search
 * sets the query SQL and its round and hotel parameters, refills the memo from the notice
 * settings, then runs the inherited search. Sending reads the ticked SMS rows of cdsQuery, and a
 * DM request runs a stored procedure in a transaction with the round and the DM round and sequence
 * typed into the panel.
 */
#include "lottery/CFS061.h"

#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "framework/kit/SaveRun.h"
#include "lottery/LotNotice.h"
#include "notices/LmsNotice.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "server/LotteryLists.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using framework::make;
using server::lottery::Exclusion;

namespace
{

// Shown when a ticked row has no name or no mobile number, and the whole send then stops.
const QString NoRecipient = u"성명과 전화번호를 확인해주세요"_s;

// One row per mobile number within each hotel group, all of it from one
// member: the one with the highest member number.
const QString InvitationSql =
    u"SELECT 'N' AS SMS, Z1.DETAIL_NAME AS HOTEL_NAME, X.MEMBER_NO AS MEMBER_NO, X.MEMBER_NAME AS MEMBER_NAME, "
    u"Z2.DETAIL_NAME AS COMMODITY_NAME,\n"
    "       X.MOBILE_NO AS MOBILE_NO, ' ' AS ADDRESS\n"
    "  FROM (SELECT A.HOTEL_CODE, A.COMMODITY_TYPE, M.MEMBER_NO, M.MEMBER_NAME, M.MOBILE_NO,\n"
    "               ROW_NUMBER() OVER (PARTITION BY A.HOTEL_CODE, M.MOBILE_NO ORDER BY M.MEMBER_NO DESC) AS RN\n"
    "          FROM (SELECT MEMBER_NO, MEMBER_NAME, FN_ZA010MS_04(MOBILE_TEL) AS MOBILE_NO FROM BA010MS) M\n"
    "          JOIN AA010MS A ON A.MEMBER_NO = M.MEMBER_NO\n"
    "         WHERE A.FULL_PAYMENT_CODE = 'Y' AND A.CANCEL_DATE IS NULL AND A.HOTEL_CODE IN ('F', 'N')\n"
    "           AND M.MOBILE_NO LIKE '01%' AND LENGTH(M.MOBILE_NO) >= 10) X\n"
    "  LEFT JOIN ZX010MS Z1 ON Z1.HEAD = 'A0003' AND Z1.DETAIL = X.HOTEL_CODE\n"
    "  LEFT JOIN ZX010MS Z2 ON Z2.HEAD = 'A0004' AND Z2.DETAIL = X.COMMODITY_TYPE\n"
    " WHERE X.RN = 1\n"_s;

} // namespace

TfrmCFS061::TfrmCFS061(QWidget *parent, Kind kind)
    : LotList(parent, RoundField::LookedUp), prcTemp(framework::screenDatabase()), m_kind(kind)
{
    // These arrays are indexed by int(kind), so their entries must follow the order of Kind, e.g.
    // Kind::Internet is 2 and gives frmCFS161.
    static const char *const names[] = {"frmCFS061", "frmCFS067", "frmCFS161", "frmCFS261"};
    static const char *const titles[] = {"추첨 미신청자 LMS 발송 및 DM 등록", "추첨접수 안내문 LMS 발송",
                                         "추첨 인터넷 접수자 DM 등록", "추첨 미신청자 DM 등록(인터넷 외)"};
    setObjectName(QString::fromLatin1(names[int(kind)]));
    setWindowTitle(QString::fromUtf8(titles[int(kind)]));

    // Filled in FormShow; its code becomes Upjang_Code for the search and aupjang_code for the DM
    // procedure.
    wcbUpjangCode = make<widgets::CodeCombo>(panSearch, "wcbUpjangCode");
    rbt_Con1 = make<QRadioButton>(panSearch, "rbt_Con1");
    rbt_Con1->setText(u"EX,H 개인 제외"_s);
    // The default, so listSql passes personal = false until rbt_Con2 is chosen.
    rbt_Con1->setChecked(true);
    rbt_Con2 = make<QRadioButton>(panSearch, "rbt_Con2");
    rbt_Con2->setText(u"EX,H 개인 출력"_s);
    framework::FormBuilder(searchFields)
        .row()
        .field(u"호텔구분"_s, wcbUpjangCode)
        .field(u"[출력조건]"_s, rbt_Con1)
        .add(rbt_Con2)
        .stretch();
    // Invitation hides the round and hotel inputs and both radio buttons, because its search
    // checks no round and binds no parameters.
    if (kind == Kind::Invitation) {
        // The invitation goes to every member of both hotel groups.
        for (QWidget *w :
             {static_cast<QWidget *>(wedLotCnt), static_cast<QWidget *>(sbtLotCnt), static_cast<QWidget *>(wlbLotCnt),
              static_cast<QWidget *>(wlbStatusCode), static_cast<QWidget *>(wcbUpjangCode),
              static_cast<QWidget *>(rbt_Con1), static_cast<QWidget *>(rbt_Con2)})
            w->hide();
        // Hides each QLabel item of searchFields, whatever field it names.
        for (int i = 0; i < searchFields->count(); ++i)
            if (auto *label = qobject_cast<QLabel *>(searchFields->itemAt(i)->widget())) label->hide();
    }

    // The print button becomes the DM request. Invitation has no DM panel or procedure, so its
    // button is both hidden and disabled.
    bbtPreview->hide();
    bbtPrint->setText(u"DM신청"_s);
    if (kind == Kind::Invitation) {
        bbtPrint->hide();
        bbtPrint->setEnabled(false);
    }
    // Only NonApplicants and Invitation send LMS. For the other kinds SpeedButton2, CheckBox1 and
    // lms_text stay null, which is why FormShow and bbtSearchClick test lms_text first.
    if (sendsLms()) {
        SpeedButton2 = addSpeedButton(u"SpeedButton2"_s, u"LMS문자전송"_s, [this] { SpeedButton2Click(); });
        SpeedButton2->setText(u"LMS문자전송"_s);
        SpeedButton2->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Beside the search conditions, where the ticks of the list are set.
        CheckBox1 = make<QCheckBox>(panSearch, "CheckBox1");
        CheckBox1->setText(u"전체 선택/해제"_s);
        // Finds the grid cell of rbt_Con2 and puts the box in the next column of the same row. For
        // Invitation rbt_Con2 is hidden, not removed, so its cell still exists.
        int row = 0, cfs061Col = 0, rows = 0, cols = 0;
        searchFields->getItemPosition(searchFields->indexOf(rbt_Con2), &row, &cfs061Col, &rows, &cols);
        searchFields->addWidget(CheckBox1, row, cfs061Col + 1);
        connect(CheckBox1, &QCheckBox::clicked, this, [this] { framework::runAction([this] { CheckBox1Click(); }); });

        // The notice text beside the list.
        auto *side = new QSplitter(Qt::Horizontal, splSplitter);
        // The new splitter takes the front place in splSplitter, and adding rgrGrid moves the grid
        // into it. The stretch factors give the grid three parts of the width and the memo one.
        splSplitter->insertWidget(0, side);
        side->addWidget(rgrGrid);
        lms_text = make<widgets::Memo>(side, "lms_text");
        side->addWidget(lms_text);
        side->setStretchFactor(0, 3);
        side->setStretchFactor(1, 1);
    }

    QList<widgets::GridColumn> columns;
    // The editable tick column that CheckBox1Click and SpeedButton2Click read. Only the two LMS
    // kinds show it.
    const widgets::GridColumn tick{.title = u"SMS"_s, .fieldName = u"SMS"_s, .width = 35, .checkColumn = true};
    // The member's columns of the DM lists.
    const QList<widgets::GridColumn> member = {{.title = u"회원번호"_s, .fieldName = u"MEMBER_NO"_s, .width = 80},
                                               {.title = u"회원명"_s, .fieldName = u"MEMBER_NAME"_s, .width = 80},
                                               {.title = u"상품구분"_s, .fieldName = u"COMMODITY_TYPE"_s, .width = 55},
                                               {.title = u"전화번호"_s, .fieldName = u"GUEST_TEL_NO"_s, .width = 100},
                                               {.title = u"휴대폰"_s, .fieldName = u"MOBILE_NO"_s, .width = 100},
                                               {.title = u"주소"_s, .fieldName = u"ADDRESS"_s, .width = 360}};
    // Invitation uses the fields of InvitationSql, where ADDRESS is a blank constant and stays
    // hidden. Internet appends the intake number and method to the member columns.
    switch (kind) {
    case Kind::NonApplicants:
        columns = QList<widgets::GridColumn>{tick} + member;
        break;
    case Kind::Invitation:
        columns = {tick,
                   {.title = u"구분"_s, .fieldName = u"HOTEL_NAME"_s, .width = 80},
                   {.title = u"회원번호"_s, .fieldName = u"MEMBER_NO"_s, .width = 80},
                   {.title = u"회원명"_s, .fieldName = u"MEMBER_NAME"_s, .width = 80},
                   {.title = u"상품구분"_s, .fieldName = u"COMMODITY_NAME"_s, .width = 90},
                   {.title = u"휴대폰"_s, .fieldName = u"MOBILE_NO"_s, .width = 100},
                   framework::hiddenColumn("주소", "ADDRESS", false, 100)};
        break;
    case Kind::Internet:
        columns =
            member + QList<widgets::GridColumn>{{.title = u"접수번호"_s, .fieldName = u"ACCEPT_NO"_s, .width = 60},
                                                {.title = u"접수방법"_s, .fieldName = u"RSV_WAY_NAME"_s, .width = 80}};
        break;
    case Kind::NonApplicantsNotInternet:
        columns = member;
        break;
    }
    rgrGrid->setColumns(columns);
    FixedColumns = true;

    // Hint line for the DM panel, indexed by int(kind). The empty Invitation entry goes unused
    // because no panel is built for that kind.
    static const char *const counts[] = {"* 차수 --> 하계 : 30001, 동계 : 30002", "",
                                         "* 차수 --> 하계 : 30005, 동계 : 30006",
                                         "* 차수 --> 하계 : 30007, 동계 : 30008"};
    if (kind != Kind::Invitation) buildDmPanel(QString::fromUtf8(counts[int(kind)]));
}

// Builds the DM request panel: a round entry, a sequence entry, OK and Cancel, then the note
// lines. It goes to the top of panMain only when that layout is a box layout, and it starts
// hidden. bbtPrintClick shows it, OK runs bbtPrintClick again, and Cancel hides and clears it.
void TfrmCFS061::buildDmPanel(const QString &counts)
{
    panDmSendCnt = make<QWidget>(panMain, "panDmSendCnt");
    auto *box = new QVBoxLayout(panDmSendCnt);
    box->setContentsMargins(4, 4, 4, 4);
    auto *entries = new QHBoxLayout;
    lblDmSendCnt = new QLabel(u"* 차수"_s, panDmSendCnt);
    wedDmSendCnt = make<widgets::Edit>(panDmSendCnt, "wedDmSendCnt");
    // bbtPrintClick accepts exactly five digits here.
    wedDmSendCnt->setMaxLength(5);
    wedDmSendCnt->setMaximumWidth(60);
    wedDmSendSeq = make<widgets::Edit>(panDmSendCnt, "wedDmSendSeq");
    wedDmSendSeq->setMaxLength(1);
    wedDmSendSeq->setMaximumWidth(30);
    bbtDmOk = make<QPushButton>(panDmSendCnt, "bbtDmOk");
    bbtDmOk->setText(u"확인"_s);
    bbtDmCancel = make<QPushButton>(panDmSendCnt, "bbtDmCancel");
    bbtDmCancel->setText(u"취소"_s);
    entries->addWidget(lblDmSendCnt);
    entries->addWidget(wedDmSendCnt);
    entries->addWidget(new QLabel(u"회차"_s, panDmSendCnt));
    entries->addWidget(wedDmSendSeq);
    entries->addWidget(bbtDmOk);
    entries->addWidget(bbtDmCancel);
    entries->addStretch(1);
    box->addLayout(entries);
    for (const QString &note :
         {counts, u"* 회차 --> 가족 : 1-EX,H 개인제외, 3-EX,H 개인출력   국민 : 2"_s,
          u"* 차수의 신규 등록 시에는 회원관리 --> DM 발송관리"_s, u"  --> 안내문 발송 관리 에서 등록하십시오."_s,
          u"* 중복 회차일 경우 기 회차의 데이타는 삭제 후 재입력됩니다."_s})
        box->addWidget(new QLabel(note, panDmSendCnt));
    if (auto *main = qobject_cast<QBoxLayout *>(panMain->layout())) main->insertWidget(0, panDmSendCnt);
    panDmSendCnt->hide();
    connect(bbtDmOk, &QPushButton::clicked, this, [this] { framework::runAction([this] { bbtPrintClick(); }); });
    connect(bbtDmCancel, &QPushButton::clicked, this, [this] { framework::runAction([this] { bbtDmCancelClick(); }); });
}

void TfrmCFS061::FormShow()
{
    // The base setup runs first. A round already typed in is then looked up through edtExit before
    // the memo is filled, so the notice text uses the looked-up Round.
    LotList::FormShow();
    lottery::fillHotels(wcbUpjangCode);
    if (!wedLotCnt->text().trimmed().isEmpty()) edtExit(wedLotCnt);
    if (lms_text) lms_text->setPlainText(noticeLines().join(u'\n'));
}

QString TfrmCFS061::listSql() const
{
    // Only the radio choice reaches the server SQL. The last argument of nonApplicantSql is true
    // for the LMS non-applicant list and false for the non-internet DM list.
    const bool personal = rbt_Con2->isChecked();
    switch (m_kind) {
    case Kind::NonApplicants:
        return server::lottery::nonApplicantSql(Exclusion::AnyApplication, personal, true);
    case Kind::Invitation:
        return InvitationSql;
    case Kind::Internet:
        return server::lottery::internetApplicantSql(personal);
    case Kind::NonApplicantsNotInternet:
        return server::lottery::nonApplicantSql(Exclusion::NotInternet, personal, false);
    }
    return {};
}

// Reads the notice settings on every call and renders the invitation or the extra-booking notice
// for the current Round. Each search calls it again, which replaces any edits made in the memo.
QStringList TfrmCFS061::noticeLines()
{
    const notices::NoticeSettings s = notices::ReadNoticeSettings(qryQuery.database());
    if (m_kind == Kind::Invitation) return lottery::InvitationNotice(Round, s);
    return lottery::ExtraBookingNotice(Round, s);
}

void TfrmCFS061::bbtSearchClick()
{
    // Other kinds validate the round first. Invitation looks the round up only when one is typed,
    // since its list ignores the round but its notice text uses it.
    if (m_kind != Kind::Invitation)
        checkRound();
    else if (!wedLotCnt->text().trimmed().isEmpty())
        edtExit(wedLotCnt);
    qryQuery.setSql(listSql());
    if (m_kind != Kind::Invitation) {
        // An empty or non-numeric round converts to 0.
        qryQuery.setParam(u"Lot_Cnt"_s, wedLotCnt->text().trimmed().toLongLong());
        qryQuery.setParam(u"Upjang_Code"_s, wcbUpjangCode->code());
    }
    if (lms_text) lms_text->setPlainText(noticeLines().join(u'\n'));
    // The inherited search runs last, after the SQL, parameters and memo are in place.
    LotList::bbtSearchClick();
}

void TfrmCFS061::CheckBox1Click()
{
    // Does nothing until a list has been fetched. Otherwise every row gets Y or N through its own
    // edit and post, and the cursor ends back on the first row.
    if (!cdsQuery->isActive()) return;
    const QString value = CheckBox1->isChecked() ? u"Y"_s : u"N"_s;
    data::Field tick = cdsQuery->findField(u"SMS"_s);
    for (cdsQuery->first(); !cdsQuery->eof(); cdsQuery->next()) {
        cdsQuery->edit();
        tick.setValue(value);
        cdsQuery->post();
    }
    cdsQuery->first();
}

void TfrmCFS061::SpeedButton2Click()
{
    if (!cdsQuery->isActive()) return;
    const notices::NoticeSettings settings = notices::ReadNoticeSettings(qryQuery.database());
    // Checks the settings against the site texts the chosen notice needs, before any row is read.
    notices::RequireSiteTexts(settings, m_kind == Kind::Invitation ? lottery::InvitationNoticeSiteTexts()
                                                                   : lottery::ExtraBookingNoticeSiteTexts());
    // What the memo holds now, edits included.
    const QString text = notices::LmsMemoText(lms_text->toPlainText());
    QList<notices::LmsText> texts;
    const data::Field tick = cdsQuery->findField(u"SMS"_s);
    const data::Field name = cdsQuery->findField(u"MEMBER_NAME"_s);
    const data::Field mobile = cdsQuery->findField(u"MOBILE_NO"_s);
    // Every recipient is checked before the first is sent.
    for (cdsQuery->first(); !cdsQuery->eof(); cdsQuery->next()) {
        // Rows whose tick IsYes rejects are skipped.
        if (!IsYes(tick.asString())) continue;
        QString phone = mobile.asString().trimmed();
        // A single ticked row with no name or number aborts the whole send, so nothing goes out.
        if (name.asString().trimmed().isEmpty() || phone.isEmpty()) {
            ShowInfoBox(NoRecipient);
            return;
        }
        // Separators are stripped, so 010-0000.0000 becomes 01000000000.
        phone.remove(u'-');
        phone.remove(u'.');
        // Every message carries the same memo text and the bulk reservation number from the
        // settings.
        texts.push_back({.phone = phone, .text = text, .rsvNo = settings.lottery.bulkRsvNo});
    }
    if (texts.isEmpty()) {
        ShowInfoBox(u"전송할 대상을 선택하십시오."_s);
        return;
    }
    // All messages go in one call after the loop, and the completion notice shows only if that
    // call returns.
    notices::SendLmsByProcedure(qryQuery.database(), texts);
    ShowInfo(u"문자 전송이 완료되었습니다"_s);
}

void TfrmCFS061::bbtPrintClick()
{
    // With no panel (Invitation) this does nothing. The first click only shows the panel, and the
    // panel's OK calls this method again.
    if (!panDmSendCnt) return;
    panDmSendCnt->show();
    const QString cnt = wedDmSendCnt->text();
    // An entry that is not exactly five digits shows an error and moves the focus to the field.
    if (cnt.size() != 5 || !IsAllDigits(cnt)) {
        ShowErrorBox(lblDmSendCnt->text() + u"을(를) 정확히 입력하십시오."_s);
        ErrFocus(wedDmSendCnt);
    }
    if (!AskYesNo(u"Dm 발송 신청을 하시겠습니까?"_s)) return;
    try {
        framework::saveInTransaction(prcTemp.database(), [this, &cnt] {
            // Indexed by int(m_kind). The empty Invitation entry is not reached, because that kind
            // has no panel.
            static const char *const procs[] = {"PR_CFI060_02", "", "PR_CFI060_32", "PR_CFI060_42"};
            prcTemp.setProcName(QString::fromLatin1(procs[int(m_kind)]));
            prcTemp.clearParams();
            prcTemp.setParam(u"alot_cnt"_s, wedLotCnt->text().trimmed());
            prcTemp.setParam(u"adm_send_cnt"_s, cnt);
            prcTemp.setParam(u"adm_send_seq"_s, wedDmSendSeq->text());
            prcTemp.setParam(u"aupjang_code"_s, wcbUpjangCode->code());
            // The employee number and local IP come from the shared globals and are recorded with
            // the request.
            prcTemp.setParam(u"au_emp_no"_s, shared::EmpNo);
            prcTemp.setParam(u"au_ip"_s, shared::LocalIP);
            prcTemp.execProc();
        });
    } catch (...) {
        // On failure the panel is closed and cleared, then the exception goes on to the caller.
        bbtDmCancelClick();
        throw;
    }
    ShowStatusMessage(u"자료를 저장했습니다."_s);
    ShowInfoBox(u"Dm 신청이 완료되었습니다..."_s);
    // After success the panel is also closed and cleared, ready for the next request.
    bbtDmCancelClick();
}

void TfrmCFS061::bbtDmCancelClick()
{
    // Here it is reached only after the panel exists: through the panel's Cancel button, or from
    // bbtPrintClick past its null check.
    panDmSendCnt->hide();
    wedDmSendCnt->clear();
    wedDmSendSeq->clear();
}
