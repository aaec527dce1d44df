/*
 * Sets up the hotel waiting-list printout on TfrmCZP002. It names the report and lays out eleven
 * columns with their widths, formatting the wait and check-in dates and masking the contact
 * number.
 */
#include "waitlist/CCP010.h"

#include "framework/kit/ListPrint.h"

// empNo, the database and the parent go straight to the base.
TfrmCCP010::TfrmCCP010(const QString &empNo, db::Database *database, QObject *parent)
    : TfrmCZP002(empNo, database, parent)
{
    setObjectName(QStringLiteral("frmCCP010"));
    qrlTitle->caption = QStringLiteral("호텔 대기자");
    // The widths sum to 243: 21+19+19+19+25+13+9+19+9+11+79. Titles start at titleTop 1 and are
    // not centred.
    framework::listprint::layOutColumns(*this,
                                        {{QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 21},
                                         {QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 19},
                                         {QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 19},
                                         {QStringLiteral("신청일자"), QStringLiteral("WAIT_DATE"), 19,
                                          framework::listprint::dateOf(QStringLiteral("WAIT_DATE"))},
                                         {QStringLiteral("연락처"), QStringLiteral("GUEST_TEL_NO"), 25,
                                          framework::listprint::maskedOf(QStringLiteral("GUEST_TEL_NO"))},
                                         {QStringLiteral("상태"), QStringLiteral("STATUS_CODE_NAME"), 13},
                                         {QStringLiteral("유형"), QStringLiteral("ROOM_TYPE"), 9},
                                         {QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE"), 19,
                                          framework::listprint::dateOf(QStringLiteral("CHECKIN_DATE"))},
                                         {QStringLiteral("박수"), QStringLiteral("NIGHTS"), 9},
                                         {QStringLiteral("객실수"), QStringLiteral("ROOM_CNT"), 11},
                                         {QStringLiteral("비고"), QStringLiteral("REMARKS"), 79}},
                                        {.titleTop = 1, .centreTitles = false});
}
