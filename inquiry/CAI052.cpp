/*
 * Shows the logged versions of the group room blocks through CAI050's protected constructor, with
 * its own title, columns and statement over CA080MH. The period and event search, the event-number
 * shortening and the post check are all inherited. Only the save button is hidden here. The
 * ordering adds KEY_SEQ, so the versions of one block come out in sequence.
 */
#include "inquiry/CAI052.h"

#include "platform/widgets/Grid.h"

#include <QPushButton>

namespace
{

using inquiry::shown;
using inquiry::shownDate;

// Every column comes from shown, so the whole grid is read-only, including APP_DATE, which is
// editable in the block screen.
const QList<widgets::GridColumn> CAI052Columns{
    shown(QStringLiteral("연회번호"), QStringLiteral("EVENT_NO"), 80),
    shown(QStringLiteral("연번"), QStringLiteral("SEQ_NO"), 40),
    shown(QStringLiteral("순번"), QStringLiteral("KEY_SEQ"), 40),
    shown(QStringLiteral("상태"), QStringLiteral("STATUS_NAME"), 40),
    shown(QStringLiteral("연회명"), QStringLiteral("EVENT_NAME"), 140),
    shown(QStringLiteral("영업장명"), QStringLiteral("UPJANG_NAME"), 90),
    shown(QStringLiteral("룸타입"), QStringLiteral("ROOM_TYPE"), 50),
    shownDate(QStringLiteral("체크인"), QStringLiteral("DATE_FROM"), 80),
    shownDate(QStringLiteral("체크아웃"), QStringLiteral("DATE_TO"), 80),
    shown(QStringLiteral("숙박일"), QStringLiteral("NIGHTS"), 50),
    shown(QStringLiteral("객실수"), QStringLiteral("ROOM_CNT"), 50),
    shownDate(QStringLiteral("확정일자"), QStringLiteral("TASK_DATE"), 80),
    shownDate(QStringLiteral("자동취소일자"), QStringLiteral("APP_DATE"), 90),
    shown(QStringLiteral("금액"), QStringLiteral("SALE_AMT_TOT"), 90, QStringLiteral("#,##0")),
    shown(QStringLiteral("예약번호"), QStringLiteral("RSV_NO"), 80),
    shown(QStringLiteral("비 고"), QStringLiteral("REMARKS"), 200),
    shown(QStringLiteral("입력일,입력자"), QStringLiteral("U_DATE"), 130),
};

const QString CAI052Select = QStringLiteral(
    "SELECT m.EVENT_NO, m.SEQ_NO, m.KEY_SEQ,\n"
    "       CASE m.STATUS_CODE WHEN 'R' THEN '확정' WHEN 'D' THEN '취소' ELSE m.STATUS_CODE END AS STATUS_NAME,\n"
    "       m.EVENT_NAME, j.UPJANG_NAME, m.ROOM_TYPE, m.DATE_FROM, m.DATE_TO, m.NIGHTS, m.ROOM_CNT, m.TASK_DATE,\n"
    "       m.APP_DATE, m.SALE_AMT_TOT, m.RSV_NO, m.REMARKS,\n"
    "       SUBSTR(m.U_DATE, 6, 2) || '/' || SUBSTR(m.U_DATE, 9, 2) || ' ' || SUBSTR(m.U_DATE, 12, 5) || ' '\n"
    "       || COALESCE(z.EMP_NAME, '') AS U_DATE\n"
    "FROM CA080MH m\n"
    "LEFT JOIN JA010MS j ON j.UPJANG_CODE = m.UPJANG_CODE\n"
    "LEFT JOIN ZA010MS z ON z.EMP_NO = m.U_EMP_NO\n");

} // namespace

// The columns are set after delegation and replace none of the base's, because the public CAI050
// constructor is not the one that ran.
TfrmCAI052::TfrmCAI052(QWidget *parent)
    : TfrmCAI050(parent, QStringLiteral("frmCAI052"), QStringLiteral("단체예약블럭 HISTORY"))
{
    rgrGrid->setColumns(CAI052Columns);
    bbtSave->hide(); // read-only: 저장 and F2 do nothing
}

QString TfrmCAI052::selectPart() const
{
    return CAI052Select;
}
