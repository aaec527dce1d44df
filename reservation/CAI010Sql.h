#pragma once

#include <QStringList>

// Field lists the reservation entry's grids and queries share.
namespace reservation
{

// The hidden tail of a reservation list row, kept for loading the row back.
inline const QStringList PreRsvHiddenFields = {
    QStringLiteral("ACCEPT_NO"),      QStringLiteral("MEMBER_NO"),         QStringLiteral("USER_CODE"),
    QStringLiteral("GUEST_TYPE"),     QStringLiteral("CHECKOUT_DATE"),     QStringLiteral("GUEST_ID_NO"),
    QStringLiteral("GUEST_TEL_NO"),   QStringLiteral("NATION_CODE"),       QStringLiteral("TAX_YN"),
    QStringLiteral("MOBILE_NO"),      QStringLiteral("ACCEPT_NAME"),       QStringLiteral("ACCEPT_TEL_NO"),
    QStringLiteral("RSV_GUBUN"),      QStringLiteral("MARKET_SEGMENT"),    QStringLiteral("RATE_TYPE"),
    QStringLiteral("RSV_LIMIT"),      QStringLiteral("RATE_CHANGE_YN"),    QStringLiteral("REMARKS"),
    QStringLiteral("AUTO_CANCEL_YN"), QStringLiteral("CHECKIN_YN"),        QStringLiteral("STATUS_CODE"),
    QStringLiteral("RSV_NO"),         QStringLiteral("CHECKIN_DATE"),      QStringLiteral("UPJANG_CODE"),
    QStringLiteral("EXCLUSIVE_CODE"), QStringLiteral("MAIN_MEMBER_NO"),    QStringLiteral("CAP_MEMBER_NO"),
    QStringLiteral("RSV_WAY"),        QStringLiteral("MARKET_SEGMENT_SE"), QStringLiteral("CHANGE_SEQ"),
};

// An identity number as the guest lists compare it: without its dash or
// blanks, since the lookup gives the digits alone whatever was stored.
inline QString idNoDigitsSql(const QString &expression)
{
    return QStringLiteral("REPLACE(REPLACE(%1, '-', ''), ' ', '')").arg(expression);
}

// Room types of the forecast, in column order.
inline const QStringList ForecastRoomTypes =
    QStringLiteral("H S G R P D NA NB NC ND YA YB YC DX TW PR EX JS MS FS GS AS AU TS SS").split(u' ');
// The room desk's forecast: the same without YA, YB and YC.
inline const QStringList DeskForecastRoomTypes =
    QStringLiteral("H S G R P D NA NB NC ND DX TW PR EX JS MS FS GS AS AU TS SS").split(u' ');

// Corporate allotments: room type and contract ("TOT" all accounts).
inline const QStringList AllotmentFields =
    QStringLiteral("S_TOT G_TOT R_TOT D_TOT S_11 G_11 R_11 S_12 G_12 R_12 D_12 G_13 S_14 G_14 S_15 G_15").split(u' ');

} // namespace reservation
