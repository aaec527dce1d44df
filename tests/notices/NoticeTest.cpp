/*
 * Checks the reservation notice lines built by notices::HotelNotice and notices::GolfNotice from
 * fixed booking data, one deposit request and settings holding only a bank name and a golf fax.
 * Each builder returns a list of lines; the tests either look for whole lines or join them to
 * search for text. The deposit block depends on the ticks and the mode: it is dropped when ipgum
 * is off and for cancellations. The deposit hour differs by case: 22 for a hotel reservation, 17
 * for a hotel change and for golf.
 */
#include "notices/Notice.h"

#include <gtest/gtest.h>

namespace
{

const notices::HotelNoticeData Hotel{QStringLiteral("0010010000"), QStringLiteral("00000123"), QStringLiteral("한가온"),
                                     QStringLiteral("G"),          QStringLiteral("2"),        QStringLiteral("3"),
                                     QStringLiteral("20270503")};
const notices::GolfNoticeData Golf{QStringLiteral("0010010000"), QStringLiteral("한가온"), QStringLiteral("20270503"),
                                   QStringLiteral("0736")};
// The amount 120000 on 20270503 appears in the notices as " 120000원 05월 03일".
const notices::DepositRequest Deposit{QStringLiteral("120000"), QStringLiteral("20270503")};

notices::NoticeSettings settings()
{
    notices::NoticeSettings s;
    // Only these two settings are filled; all the others keep their defaults.
    s.bankName = QStringLiteral("한빛은행");
    s.golfFax = QStringLiteral("033-000-0000");
    return s;
}

TEST(Notice, HotelReservationWithAndWithoutTheDepositBlock)
{
    notices::NoticeTicks with;
    const QStringList rh = notices::HotelNotice(Hotel, notices::NoticeMode::Reserve, with, Deposit, settings());
    EXPECT_EQ(rh.first(), QStringLiteral("[NuveKorvel리조트 예약]"));
    EXPECT_TRUE(rh.contains(QStringLiteral("■예약객실 : 골드 / 2실")));
    EXPECT_TRUE(rh.contains(QStringLiteral("■가상계좌 : 한빛은행 *****")));
    EXPECT_TRUE(rh.contains(
        QStringLiteral(" 120000원 05월 03일 22시까지 입금 바랍니다.(예약금 기준은 최초 1박요금 입니다.)  ")));

    notices::NoticeTicks without;
    // Turning ipgum off drops both the account line and the request to pay.
    without.ipgum = false;
    const QString rg =
        notices::HotelNotice(Hotel, notices::NoticeMode::Reserve, without, Deposit, settings()).join(u'\n');
    EXPECT_FALSE(rg.contains(QStringLiteral("■가상계좌")));
    EXPECT_FALSE(rg.contains(QStringLiteral("입금 바랍니다")));
}

TEST(Notice, ChangeCarriesTheSeventeenHourDeadlineAndTheEventBlock)
{
    const QStringList u =
        notices::HotelNotice(Hotel, notices::NoticeMode::Change, notices::NoticeTicks(), Deposit, settings());
    EXPECT_EQ(u.first(), QStringLiteral("[NuveKorvel리조트 예약변경]"));
    const QString text = u.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("05월 03일 17시까지 입금 바랍니다.")));
    EXPECT_TRUE(text.contains(QStringLiteral("▶ 이용관리규정 성수기[제 7조 예약의 취소]")));
    EXPECT_TRUE(text.contains(QStringLiteral("▶ NuveKorvel리조트 숙박 고객을 위한 특별 할인 이벤트")));
    // The check-in line occurs twice in a change notice.
    EXPECT_EQ(u.count(QStringLiteral("▶ 체크인(숙박등록) ")), 2);
}

TEST(Notice, CancellationHasHeadAndContactsOnly)
{
    const QStringList c =
        notices::HotelNotice(Hotel, notices::NoticeMode::Cancel, notices::NoticeTicks(), Deposit, settings());
    EXPECT_EQ(c.first(), QStringLiteral("[NuveKorvel리조트 예약취소]"));
    EXPECT_TRUE(c.contains(QStringLiteral("■예약객실 : 골드 / 2실 예약취소")));
    EXPECT_FALSE(c.join(u'\n').contains(QStringLiteral("■가상계좌")));
    // A two-space line separates the reservation office contact from the lines above it.
    EXPECT_EQ(c.at(c.indexOf(QStringLiteral("▶ 예약실 ")) - 1), QStringLiteral("  "));
}

TEST(Notice, GolfUsesItsOwnHeadAndTheSeventeenHourDeadline)
{
    const QStringList g =
        notices::GolfNotice(Golf, notices::NoticeMode::Reserve, notices::NoticeTicks(), Deposit, settings());
    EXPECT_EQ(g.first(), QStringLiteral("[NuveKorvelC.C 예약]"));
    EXPECT_TRUE(g.contains(QStringLiteral("■일    자 : 05월 03일 ")));
    // The tee time "0736" is split into 07 hours and 36 minutes.
    EXPECT_TRUE(g.contains(QStringLiteral("■시    간 : 07시 36분 골프예약 완료")));
    EXPECT_TRUE(g.contains(QStringLiteral(" 120000원 05월 03일 17시까지 입금 바랍니다.")));
    EXPECT_TRUE(g.contains(QStringLiteral("   팩스로 접수바랍니다. Fax)033-000-0000")));
}

TEST(Notice, ByteCountJoinsLinesWithCrLfAndCountsKoreanTwice)
{
    // For "ab\n가": a and b count 1 each, the newline becomes CR LF for 2, and 가 counts 2, giving
    // 6.
    EXPECT_EQ(notices::NoticeByteCount(QStringLiteral("ab\n가")), 6);
    EXPECT_EQ(notices::NoticeByteCount(QString()), 0);
}

} // namespace
