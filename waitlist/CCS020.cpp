#include "waitlist/CCS020.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Jumps.h"
#include "framework/kit/Actions.h"
#include "framework/kit/ListPrint.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "waitlist/CCP020.h"

#include <memory>

namespace
{

widgets::GridColumn ccs020Shown(const QString &title, const QString &field, int width, bool visible = true)
{
    return {.title = title, .fieldName = field, .width = width, .visible = visible};
}

} // namespace

TfrmCCS020::TfrmCCS020(QWidget *parent)
    : WaitInquiry(parent, {.objectName = QStringLiteral("frmCCS020"),
                           .title = QStringLiteral("골프 대기자 조회"),
                           .periodCaption = QStringLiteral("* 내장일자"),
                           .nameCaption = QStringLiteral("내장/신청자명"),
                           .startMessage = QStringLiteral("시작일자을(를) 정확히 입력하십시오."),
                           .endMessage = QStringLiteral("종료일자을(를) 정확히 입력하십시오.")})
{
    rgrGrid->setColumns({ccs020Shown(QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 75),
                         ccs020Shown(QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 60),
                         ccs020Shown(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 60),
                         ccs020Shown(QStringLiteral("주민번호"), QStringLiteral("GUEST_ID_NO"), 95),
                         ccs020Shown(QStringLiteral("연락처"), QStringLiteral("GUEST_TEL_NO"), 95),
                         ccs020Shown(QStringLiteral("휴대폰"), QStringLiteral("MOBILE_NO"), 95),
                         ccs020Shown(QStringLiteral("상태"), QStringLiteral("STATUS_CODE_NAME"), 50),
                         ccs020Shown(QStringLiteral("내장일자"), QStringLiteral("COME_DATE_VIEW"), 75),
                         ccs020Shown(QStringLiteral("시간"), QStringLiteral("COME_TIME_VIEW"), 45),
                         ccs020Shown(QStringLiteral("코스"), QStringLiteral("COURSE_CODE"), 35),
                         ccs020Shown(QStringLiteral("신청일자"), QStringLiteral("WAIT_DATE_VIEW"), 75),
                         ccs020Shown(QStringLiteral("비고"), QStringLiteral("REMARKS"), 200),
                         ccs020Shown(QStringLiteral("대기순번"), QStringLiteral("WAIT_SEQ"), 40, false),
                         ccs020Shown(QStringLiteral("입력일,입력자"), QStringLiteral("INPUT_INFO"), 140)});
}

QString TfrmCCS020::statement() const
{
    return QStringLiteral(
               "SELECT C1.MEMBER_NO, B1.MEMBER_NAME, C1.GUEST_NAME, FN_ZA010MS_04(C1.GUEST_ID_NO) AS GUEST_ID_NO,\n"
               "       FN_ZA010MS_04(C1.GUEST_TEL_NO) AS GUEST_TEL_NO, FN_ZA010MS_04(C1.MOBILE_NO) AS MOBILE_NO,\n"
               "       Z1.DETAIL_NAME AS STATUS_CODE_NAME,\n"
               "       SUBSTR(C1.COME_DATE, 1, 4) || '-' || SUBSTR(C1.COME_DATE, 5, 2) || '-' || "
               "SUBSTR(C1.COME_DATE, 7, 2) AS COME_DATE_VIEW,\n"
               "       CASE WHEN LENGTH(C1.COME_TIME) = 4 THEN SUBSTR(C1.COME_TIME, 1, 2) || ':' || "
               "SUBSTR(C1.COME_TIME, 3, 2) ELSE C1.COME_TIME END AS COME_TIME_VIEW,\n"
               "       C1.COURSE_CODE,\n"
               "       SUBSTR(C1.WAIT_DATE, 1, 4) || '-' || SUBSTR(C1.WAIT_DATE, 5, 2) || '-' || "
               "SUBSTR(C1.WAIT_DATE, 7, 2) AS WAIT_DATE_VIEW,\n"
               "       C1.REMARKS, C1.WAIT_SEQ,\n"
               "       SUBSTR(C1.U_DATE, 3, 2) || '/' || SUBSTR(C1.U_DATE, 6, 2) || '/' || SUBSTR(C1.U_DATE, 9, 2) || "
               "' ' || SUBSTR(C1.U_DATE, 12, 5) || ', ' || COALESCE((SELECT E.EMP_NAME FROM ZA010MS E WHERE "
               "E.EMP_NO = C1.U_EMP_NO), '') AS INPUT_INFO,\n"
               "       C1.COME_DATE\n"
               "  FROM CC020MS C1\n"
               "  LEFT JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO\n"
               "  LEFT JOIN ZX010MS Z1 ON Z1.HEAD = 'C0103' AND Z1.DETAIL = C1.STATUS_CODE\n"
               " WHERE C1.COME_DATE BETWEEN :AFROM AND :ATO\n"
               "   AND C1.STATUS_CODE IN ('RW', 'RU', 'RC')\n") +
           memberCondition() + u'\n';
}

QString TfrmCCS020::conditionLine() const
{
    return QStringLiteral("* 내장일자 : ") + wmeFrom->unmaskedText() + QStringLiteral(" ~ ") + wmeTo->unmaskedText() +
           QStringLiteral(", 회원명/No : ") + wedMember->text() + QStringLiteral(", ") + wlbMember->text() +
           QStringLiteral(", 내장/신청자명 : ") + wedName->text();
}

void TfrmCCS020::printList(bool preview)
{
    std::unique_ptr<TfrmCCP020, ClosePrintForm> form(new TfrmCCP020(shared::EmpNo, &qryQuery.database()));
    form->qrlCondition->caption = conditionLine();
    framework::WaitCursor wait;
    framework::listprint::runListPrint(*form, qryQuery, PdfPath, preview);
}

void TfrmCCS020::rgrGridDblClick()
{
    const int row = rgrGrid->currentRow();
    if (row < 0) return;
    OpenGolfWaitList(ReplaceAll(rgrGrid->text(row, QStringLiteral("WAIT_DATE_VIEW")), QStringLiteral("-"), QString()),
                     rgrGrid->text(row, QStringLiteral("WAIT_SEQ")), wmeFrom->unmaskedText(), wmeTo->unmaskedText());
}
