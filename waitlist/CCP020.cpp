#include "waitlist/CCP020.h"

#include "framework/kit/PrintColumns.h"

TfrmCCP020::TfrmCCP020(const QString &empNo, db::Database *database, QObject *parent)
    : TfrmCZP002(empNo, database, parent)
{
    setObjectName(QStringLiteral("frmCCP020"));
    qrlTitle->caption = QStringLiteral("골프 대기자");
    // The id number is masked on paper as the hotel list's phones are.
    framework::layOutColumns(
        *this,
        {{QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 22},
         {QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 20},
         {QStringLiteral("내장객명"), QStringLiteral("GUEST_NAME"), 20},
         {QStringLiteral("주민번호"), QStringLiteral("GUEST_ID_NO"), 26,
          framework::maskedOf(QStringLiteral("GUEST_ID_NO"))},
         {QStringLiteral("연락처"), QStringLiteral("GUEST_TEL_NO"), 26,
          framework::maskedOf(QStringLiteral("GUEST_TEL_NO"))},
         {QStringLiteral("휴대폰"), QStringLiteral("MOBILE_NO"), 26, framework::maskedOf(QStringLiteral("MOBILE_NO"))},
         {QStringLiteral("상태"), QStringLiteral("STATUS_CODE_NAME"), 14},
         {QStringLiteral("내장일자"), QStringLiteral("COME_DATE"), 20, framework::dateOf(QStringLiteral("COME_DATE"))},
         {QStringLiteral("시간"), QStringLiteral("COME_TIME_VIEW"), 12},
         {QStringLiteral("코스"), QStringLiteral("COURSE_CODE"), 10},
         {QStringLiteral("비고"), QStringLiteral("REMARKS"), 60}});
}
