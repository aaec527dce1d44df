/*
 * Sets up the golf booking opening schedule form on the TfrmCZI010 editing base, with one grid row
 * per day kind and member class giving the opening day, the time and two Y/N flags. The
 * constructor defines the columns and the list query and hides deletion. FormShow names prcProc's
 * procedure once the base has shown the form.
 */
#include "weekend/CCI070.h"

#include "framework/kit/CodeColumns.h"
#include "platform/widgets/Grid.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmCCI070::TfrmCCI070(QWidget *parent) : TfrmCZI010(parent)
{
    setObjectName(u"frmCCI070"_s);
    setWindowTitle(u"골프 예약 오픈 일정"_s);
    // One Y/N choice list shared by the two fixed-code flag columns.
    const QStringList YesNo{u"Y"_s, u"N"_s};
    rgrGrid->setColumns({
        framework::commonCodeColumn(u"주중구분"_s, u"APP_CODE"_s, 50, 2, "C0013"),
        {.title = u"주중구분명"_s, .fieldName = u"APP_CODE_NAME"_s, .width = 70, .readOnly = true},
        framework::commonCodeColumn(u"회원구분"_s, u"MEM_GUBUN"_s, 50, 2, "B0027"),
        {.title = u"회원구분명"_s, .fieldName = u"MEM_GUBUN_NAME"_s, .width = 90, .readOnly = true},
        {.title = u"오픈일자"_s,
         .fieldName = u"OPEN_DATE"_s,
         .width = 50,
         .maxLength = 2,
         .kind = widgets::CellKind::Number},
        {.title = u"오픈시간"_s, .fieldName = u"OPEN_TIME"_s, .width = 50, .kind = widgets::CellKind::Time},
        framework::fixedCodeColumn(u"사용가능유무"_s, u"USE_YN"_s, 70, 1, YesNo),
        framework::fixedCodeColumn(u"인터넷가능여부"_s, u"INT_RSV_YN"_s, 80, 1, YesNo),
        {.title = u"참고사항"_s, .fieldName = u"REMARKS"_s, .width = 160, .maxLength = 8},
        {.title = u"입력사번"_s, .fieldName = u"U_EMP_NO"_s, .width = 60, .readOnly = true},
        {.title = u"일자"_s, .fieldName = u"U_DATE"_s, .width = 120, .readOnly = true},
        {.title = u"IP"_s, .fieldName = u"U_IP"_s, .width = 90, .readOnly = true},
    });
    // Both code names come through LEFT JOINs, so a row whose code has no ZX010MS entry still
    // lists, with an empty name.
    qryQuery.setSql(
        u"SELECT C.APP_CODE, A.DETAIL_NAME AS APP_CODE_NAME, C.MEM_GUBUN, M.DETAIL_NAME AS MEM_GUBUN_NAME,\n"
        "       C.OPEN_DATE, C.OPEN_TIME, C.USE_YN, C.INT_RSV_YN, C.REMARKS, C.U_EMP_NO, C.U_DATE, C.U_IP\n"
        "  FROM CC070MS C\n"
        "  LEFT JOIN ZX010MS A ON A.HEAD = 'C0013' AND A.DETAIL = C.APP_CODE\n"
        "  LEFT JOIN ZX010MS M ON M.HEAD = 'B0027' AND M.DETAIL = C.MEM_GUBUN\n"
        " ORDER BY C.APP_CODE, C.MEM_GUBUN"_s);
    // A schedule row is changed, never removed here.
    bbtDelete->hide();
    bbtDelete->setEnabled(false);
}

void TfrmCCI070::FormShow()
{
    TfrmCZI010::FormShow();
    prcProc.setProcName(u"PR_CAI010_71"_s);
}
