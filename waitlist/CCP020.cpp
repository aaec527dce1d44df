/*
 * Builds the golf waiting-list print form on the TfrmCZP002 report base. The constructor names the
 * object, sets the title caption and lays out eleven columns through
 * framework::listprint::layOutColumns. Each entry gives a caption, a field name, a width and, for
 * four fields, a formatter. The field names are read from the query that TfrmCCS020::printList
 * hands to runListPrint, so they must match what TfrmCCS020::statement selects.
 */
#include "waitlist/CCP020.h"

#include "framework/kit/ListPrint.h"

// COME_DATE is formatted here with dateOf, while the screen's grid shows the COME_DATE_VIEW column
// that the statement builds. Both come from the same query, which selects the raw COME_DATE as
// well.
TfrmCCP020::TfrmCCP020(const QString &empNo, db::Database *database, QObject *parent)
    : TfrmCZP002(empNo, database, parent)
{
    setObjectName(QStringLiteral("frmCCP020"));
    // The column widths sum to 245, in the report base's own units.
    qrlTitle->caption = QStringLiteral("골프 대기자");
    // The id number is masked on paper as the hotel list's phones are.
    framework::listprint::layOutColumns(*this,
                                        {{QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 21},
                                         {QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 19},
                                         {QStringLiteral("내장객명"), QStringLiteral("GUEST_NAME"), 19},
                                         {QStringLiteral("주민번호"), QStringLiteral("GUEST_ID_NO"), 25,
                                          framework::listprint::maskedOf(QStringLiteral("GUEST_ID_NO"))},
                                         {QStringLiteral("연락처"), QStringLiteral("GUEST_TEL_NO"), 25,
                                          framework::listprint::maskedOf(QStringLiteral("GUEST_TEL_NO"))},
                                         {QStringLiteral("휴대폰"), QStringLiteral("MOBILE_NO"), 25,
                                          framework::listprint::maskedOf(QStringLiteral("MOBILE_NO"))},
                                         {QStringLiteral("상태"), QStringLiteral("STATUS_CODE_NAME"), 13},
                                         {QStringLiteral("내장일자"), QStringLiteral("COME_DATE"), 19,
                                          framework::listprint::dateOf(QStringLiteral("COME_DATE"))},
                                         {QStringLiteral("시간"), QStringLiteral("COME_TIME_VIEW"), 11},
                                         {QStringLiteral("코스"), QStringLiteral("COURSE_CODE"), 9},
                                         {QStringLiteral("비고"), QStringLiteral("REMARKS"), 59}},
                                        {.titleTop = 1, .centreTitles = false});
}
