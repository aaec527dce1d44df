#include "waitlist/CCS010.h"

#include "common/Globals.h"
#include "common/Jumps.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/ListPrint.h"
#include "framework/lookups/CodeLists.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "waitlist/CCP010.h"
#include "waitlist/WaitKit.h"

#include <memory>

using framework::make;

namespace
{

const QString CCS010StatusField = QStringLiteral("STATUS_CODE_NAME");

widgets::GridColumn ccs010Shown(const QString &title, const QString &field, int width,
                                const QString &format = QString(), bool visible = true)
{
    return {.title = title, .fieldName = field, .width = width, .displayFormat = format, .visible = visible};
}

} // namespace

TfrmCCS010::TfrmCCS010(QWidget *parent)
    : WaitInquiry(parent, {.objectName = QStringLiteral("frmCCS010"),
                           .title = QStringLiteral("호텔 대기자 조회"),
                           .periodCaption = QStringLiteral("* 유숙일자"),
                           .nameCaption = QStringLiteral("투숙/신청자명"),
                           .startMessage = QStringLiteral("입실일자을(를) 정확히 입력하십시오."),
                           .endMessage = QStringLiteral("퇴실일자을(를) 정확히 입력하십시오.")})
{
    wcbUpjangCode = make<widgets::CodeCombo>(panSearch, "wcbUpjangCode");
    wcbRoomType = make<widgets::CodeCombo>(panSearch, "wcbRoomType");
    const QString date = QStringLiteral("####-##-##");
    rgrGrid->setColumns({ccs010Shown(QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 75),
                         ccs010Shown(QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 60),
                         ccs010Shown(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 60),
                         ccs010Shown(QStringLiteral("신청일자"), QStringLiteral("WAIT_DATE_VIEW"), 75),
                         ccs010Shown(QStringLiteral("연락처"), QStringLiteral("GUEST_TEL_NO"), 95),
                         ccs010Shown(QStringLiteral("휴대폰"), QStringLiteral("MOBILE_NO"), 95),
                         ccs010Shown(QStringLiteral("상태"), CCS010StatusField, 50),
                         ccs010Shown(QStringLiteral("유형"), QStringLiteral("ROOM_TYPE"), 40),
                         ccs010Shown(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE"), 75, date),
                         ccs010Shown(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35, QStringLiteral("0,")),
                         ccs010Shown(QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE"), 75, date),
                         ccs010Shown(QStringLiteral("객실수"), QStringLiteral("ROOM_CNT"), 45, QStringLiteral("0,")),
                         ccs010Shown(QStringLiteral("입력자"), QStringLiteral("INPUT_NAME"), 60),
                         ccs010Shown(QStringLiteral("비고"), QStringLiteral("REMARKS"), 200),
                         ccs010Shown(QStringLiteral("신청일자"), QStringLiteral("WAIT_DATE"), 70, QString(), false),
                         ccs010Shown(QStringLiteral("순번"), QStringLiteral("KEY_SEQ"), 40, QString(), false)});
    connect(wcbUpjangCode, &QComboBox::activated, this, [this] {
        framework::runAction(
            [this] { framework::fillRoomTypes(wcbRoomType, {.upjangCode = wcbUpjangCode->code(), .withAll = true}); });
    });
}

void TfrmCCS010::FormShow()
{
    WaitInquiry::FormShow();
    framework::fillHotels(wcbUpjangCode, {.set = framework::HotelSet::AllHotels, .withAll = true});
    framework::fillRoomTypes(wcbRoomType, {.upjangCode = QStringLiteral("-"), .withAll = true});
}

void TfrmCCS010::addOwnFields(framework::FormBuilder &form)
{
    form.field(QStringLiteral("호텔구분"), wcbUpjangCode).field(QStringLiteral("객실유형"), wcbRoomType).row();
}

QString TfrmCCS010::statement() const
{
    QString sql = QStringLiteral(
        "SELECT C1.MEMBER_NO, B1.MEMBER_NAME, C1.GUEST_NAME,\n"
        "       SUBSTR(C1.WAIT_DATE, 1, 4) || '-' || SUBSTR(C1.WAIT_DATE, 5, 2) || '-' || SUBSTR(C1.WAIT_DATE, 7, 2)\n"
        "         AS WAIT_DATE_VIEW,\n"
        "       FN_ZA010MS_04(C1.GUEST_TEL_NO) AS GUEST_TEL_NO, FN_ZA010MS_04(C1.MOBILE_NO) AS MOBILE_NO,\n"
        "       Z1.DETAIL_NAME AS STATUS_CODE_NAME, C1.ROOM_TYPE, C1.CHECKIN_DATE, C1.NIGHTS, C1.CHECKOUT_DATE,\n"
        "       C1.ROOM_CNT, (SELECT E.MEMBER_NAME FROM BA040MS E WHERE E.MEMBER_NO = C1.U_EMP_NO || '00') AS "
        "INPUT_NAME,\n"
        "       C1.REMARKS, C1.WAIT_DATE, C1.KEY_SEQ\n"
        "  FROM CC010MS C1\n"
        "  LEFT JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO\n"
        "  JOIN JA010MS J1 ON J1.UPJANG_CODE = C1.UPJANG_CODE\n"
        "  LEFT JOIN ZX010MS Z1 ON Z1.HEAD = 'C0001' AND Z1.ITEM2 = 'Y' AND Z1.DETAIL = C1.STATUS_CODE\n"
        " WHERE C1.CHECKIN_DATE <= :ATO AND C1.CHECKOUT_DATE >= :AFROM\n"
        "   AND C1.STATUS_CODE IN ('W', 'U', 'C')\n");
    if (!wcbUpjangCode->code().isEmpty()) sql += QStringLiteral("   AND C1.UPJANG_CODE = :AUPJANG_CODE\n");
    if (!wcbRoomType->code().isEmpty()) sql += QStringLiteral("   AND C1.ROOM_TYPE = :AROOM_TYPE\n");
    return sql + memberCondition() + u'\n';
}

void TfrmCCS010::bindOwn()
{
    if (!wcbUpjangCode->code().isEmpty()) qryQuery.setParam(QStringLiteral("AUPJANG_CODE"), wcbUpjangCode->code());
    if (!wcbRoomType->code().isEmpty()) qryQuery.setParam(QStringLiteral("AROOM_TYPE"), wcbRoomType->code());
}

QString TfrmCCS010::conditionLine() const
{
    return QStringLiteral("* 유숙일자 : ") + wmeFrom->unmaskedText() + QStringLiteral(" ~ ") + wmeTo->unmaskedText() +
           QStringLiteral(", 호텔구분 : ") + wcbUpjangCode->currentText() + QStringLiteral(", ") +
           wcbRoomType->currentText() + QStringLiteral(", 회원명/No : ") + wedMember->text() + QStringLiteral(", ") +
           wlbMember->text() + QStringLiteral(", 투숙/신청자명 : ") + wedName->text();
}

void TfrmCCS010::printList(bool preview)
{
    std::unique_ptr<TfrmCCP010, ClosePrintForm> form(new TfrmCCP010(shared::EmpNo, &qryQuery.database()));
    form->qrlCondition->caption = conditionLine();
    framework::WaitCursor wait;
    framework::listprint::runListPrint(*form, qryQuery, PdfPath, preview);
}

void TfrmCCS010::rgrGridDblClick()
{
    const int row = rgrGrid->currentRow();
    if (row < 0) return;
    OpenHotelWaitList(rgrGrid->text(row, QStringLiteral("WAIT_DATE")), rgrGrid->text(row, QStringLiteral("KEY_SEQ")),
                      wmeFrom->unmaskedText(), wmeTo->unmaskedText());
}
