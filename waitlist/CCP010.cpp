#include "waitlist/CCP010.h"

#include "framework/kit/PrintColumns.h"

TfrmCCP010::TfrmCCP010(const QString &empNo, db::Database *database, QObject *parent)
    : TfrmCZP002(empNo, database, parent)
{
    setObjectName(QStringLiteral("frmCCP010"));
    qrlTitle->caption = QStringLiteral("호텔 대기자");
    framework::layOutColumns(*this, {{QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 22},
                                     {QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 20},
                                     {QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 20},
                                     {QStringLiteral("신청일자"), QStringLiteral("WAIT_DATE"), 20,
                                      framework::dateOf(QStringLiteral("WAIT_DATE"))},
                                     {QStringLiteral("연락처"), QStringLiteral("GUEST_TEL_NO"), 26,
                                      framework::maskedOf(QStringLiteral("GUEST_TEL_NO"))},
                                     {QStringLiteral("상태"), QStringLiteral("STATUS_CODE_NAME"), 14},
                                     {QStringLiteral("유형"), QStringLiteral("ROOM_TYPE"), 10},
                                     {QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE"), 20,
                                      framework::dateOf(QStringLiteral("CHECKIN_DATE"))},
                                     {QStringLiteral("박수"), QStringLiteral("NIGHTS"), 10},
                                     {QStringLiteral("객실수"), QStringLiteral("ROOM_CNT"), 12},
                                     {QStringLiteral("비고"), QStringLiteral("REMARKS"), 80}});
}
