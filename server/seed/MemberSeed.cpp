/*
 * Seeds the member-side demo tables in a single transaction. The seeded rows are condominium
 * accounts with their main and family members, golf members, a fixed list of other member kinds,
 * season tickets, dealers, the two exclusive rooms, zip codes, the guest types each place offers,
 * and card-number prefixes. Each member's ID number, phones, e-mail and address come from
 * addMember, which derives them from a running index, so a member's data depends only on its
 * position in the insertion order. Personal fields pass through encipherPersonal before they are
 * buffered. Validity dates are built from the server's current year, and every buffer is flushed
 * before the final commit.
 */
#include "server/procedures/Members.h"
#include "server/seed/Calendar.h"

#include <QDate>

// Invented members: names, numbers, telephones and addresses are made up.
namespace server::seeds
{
namespace
{

// Column order of the BB010MS rows, 21 columns. addMember builds its value list in exactly this
// order, so adding or moving a column here means changing that list too.
const QStringList MemberColumns = {QStringLiteral("MEMBER_NO"),
                                   QStringLiteral("MEMBER_NAME"),
                                   QStringLiteral("MAIN_MEMBER_NO"),
                                   QStringLiteral("CAP_MEMBER_NO"),
                                   QStringLiteral("MEMBER_GROUP_CODE"),
                                   QStringLiteral("COMMODITY_TYPE"),
                                   QStringLiteral("GUEST_TYPE"),
                                   QStringLiteral("EXCLUSIVE_CODE"),
                                   QStringLiteral("GOLF_CODE"),
                                   QStringLiteral("GOLF_RATE_CODE"),
                                   QStringLiteral("ID_NO"),
                                   QStringLiteral("HOME_TEL"),
                                   QStringLiteral("OFFICE_TEL"),
                                   QStringLiteral("MOBILE_TEL"),
                                   QStringLiteral("E_MAIL"),
                                   QStringLiteral("ZIP_CODE"),
                                   QStringLiteral("ADDRESS"),
                                   QStringLiteral("PASSWORD_NO"),
                                   QStringLiteral("USE_DATE_FROM"),
                                   QStringLiteral("USE_DATE_TO"),
                                   QStringLiteral("CANCEL_DATE")};

// Per-member values that differ by member kind, in brace-initialisation order. addMember writes
// main into both MAIN_MEMBER_NO and CAP_MEMBER_NO. An empty main, commodity, exclusive, password
// or cancel becomes NULL, while the other fields are written as given.
struct Person {
    QString no, name, main, group, commodity, guestType, exclusive, golfCode, rateCode, password, useTo, cancel;
};

// Twenty surnames, read by nameOf modulo 20.
const char *const Surnames[] = {"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임",
                                "한", "오", "서", "신", "권", "황", "안", "송", "류", "홍"};
// Thirty given names, read by nameOf modulo 30.
const char *const Given[] = {"민준", "서연", "도윤", "하은", "시우", "지유", "주원", "서윤", "예준", "지민",
                             "하준", "수아", "지호", "채원", "준서", "다은", "건우", "예린", "현우", "소율",
                             "은호", "가온", "태린", "라희", "윤슬", "다온", "로하", "시아", "해솔", "이든"};
// Streets and Zips are parallel arrays of six entries indexed by the same i % 6, so each member's
// zip belongs to its street; the ZX030MS rows seeded below repeat these same zip codes.
const char *const Streets[] = {"강원도 평창군 대관령면 솔봉로", "강원도 강릉시 경포로",
                               "서울특별시 마포구 누리길",      "경기도 성남시 분당구 은하로",
                               "부산광역시 해운대구 새솔로",    "대전광역시 유성구 한빛로"};
// Kept in the same order as Streets; reordering one array without the other mismatches every
// seeded address.
const char *const Zips[] = {"232950", "210310", "121840", "463810", "612020", "305340"};

// Since 7 is invertible modulo 20 and 11 modulo 30, the pair of indices repeats only every 60
// values of i. This keeps the 43 seeded members' names pairwise distinct. Example: i = 0 takes
// Surnames[0] with Given[3], and i = 1 takes Surnames[7] with Given[14].
QString nameOf(int i)
{
    return QString::fromUtf8(Surnames[(i * 7) % 20]) + QString::fromUtf8(Given[(i * 11 + 3) % 30]);
}

// An empty value becomes a typed NULL string instead of an enciphered empty string, so an absent
// telephone stays NULL in the column.
QVariant enc(db::Database &db, const QString &plain)
{
    return plain.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(server::encipherPersonal(db, plain));
}

// Same NULL rule as enc, for columns stored as plain text.
QVariant orNull(const QString &s)
{
    return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s);
}

// Everything not carried by p is derived from i alone, so calling this twice with the same i
// yields the same ID number, phones, e-mail and address.
void addMember(db::Database &db, BulkInsert &rows, const Person &p, int i, const QString &useFrom)
{
    // Builds a year-month-day part (years 60..94, months 1..12, days 1..28), a dash, and six
    // digits: 100000 + (i * 7919) % 90000, plus 100000 when i is odd. Even i therefore starts the
    // second part with 1 and odd i with 2. Example: i = 1 gives "630206-207919", and
    // withCheckDigit appends 8.
    const QString id = withCheckDigit(QStringLiteral("%1%2%3-%4")
                                          .arg(60 + (i * 3) % 35, 2, 10, QChar(u'0'))
                                          .arg(1 + i % 12, 2, 10, QChar(u'0'))
                                          .arg(1 + (i * 5) % 28, 2, 10, QChar(u'0'))
                                          .arg(100000 + i * 7919 % 90000 + (i % 2 ? 100000 : 0)));
    // Middle group 5000..8999 and last group 1000..9999, both from i.
    const QString mobile = QStringLiteral("010-%1-%2").arg(5000 + (i * 37) % 4000).arg(1000 + (i * 91) % 9000);
    // Members with i divisible by three get an office number and no home number; every other
    // member gets the reverse. Each member therefore has exactly one of the two.
    const QString home =
        i % 3 == 0 ? QString() : QStringLiteral("033-%1-%2").arg(300 + i % 600).arg(2000 + (i * 13) % 7000);
    const QString office =
        i % 3 == 0 ? QStringLiteral("02-%1-%2").arg(500 + i % 400).arg(3000 + (i * 17) % 6000) : QString();
    // One index picks both the street and its zip.
    const int a = i % 6;
    // Building number 10..99, dong 101..109, ho 201..1400.
    const QString address = QStringLiteral("%1 %2 %3동 %4호")
                                .arg(QString::fromUtf8(Streets[a]))
                                .arg(10 + i % 90)
                                .arg(101 + i % 9)
                                .arg(201 + (i * 3) % 1200);
    // The address and telephones are enciphered, but ZIP_CODE is written plain, so zip lookups
    // keep working against ZX030MS.
    rows.add({p.no,
              p.name,
              orNull(p.main),
              orNull(p.main),
              p.group,
              orNull(p.commodity),
              p.guestType,
              orNull(p.exclusive),
              p.golfCode,
              p.rateCode,
              enc(db, id),
              enc(db, home),
              enc(db, office),
              enc(db, mobile),
              enc(db, QStringLiteral("member%1@example.com").arg(i + 1)),
              QString::fromLatin1(Zips[a]),
              enc(db, address),
              orNull(p.password),
              useFrom,
              p.useTo,
              orNull(p.cancel)});
}

} // namespace

// Appends one check digit to a string holding twelve digits. Non-digits such as the dash are
// skipped, and n counts digits only, so the weights line up with the digits whatever separators
// appear.
QString withCheckDigit(const QString &twelve)
{
    // Weights 2 to 9, then 2 to 5, applied to the twelve digits in order.
    static const int weights[12] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
    int sum = 0, n = 0;
    for (const QChar c : twelve)
        if (c.isDigit()) sum += c.digitValue() * weights[n++];
    // The sum modulo 11 maps to (11 − r) % 10, so r = 0 yields 1 and r = 1 yields 0. Example:
    // "630206-207919" weighs to 179, 179 % 11 = 3, and (11 − 3) % 10 = 8.
    return twelve + QString::number((11 - sum % 11) % 10);
}

// The order of steps matters. Codes are seeded first. Members and accounts are flushed before the
// tables that name their numbers. Everything commits only at the end.
void seedMembers(db::Database &db)
{
    // All seeded rows commit together at tx.commit().
    db::TransactionGuard tx(db);
    seedCodes(db);
    // Dates follow the database server's day, not the client clock. With server year Y, the dates
    // below are Y+5-12-31 (valid), Y−1-12-31 (expired), Y−3-01-01 (use start) and Y−1-06-30
    // (cancellation), all written as yyyyMMdd.
    const int year = QDate::fromString(db.serverToday(), QStringLiteral("yyyyMMdd")).year();
    const QString valid = QString::number(year + 5) + QStringLiteral("1231");
    const QString expired = QString::number(year - 1) + QStringLiteral("1231");
    const QString useFrom = QString::number(year - 3) + QStringLiteral("0101");
    const QString cancelDate = QString::number(year - 1) + QStringLiteral("0630");

    // Member rows and account rows are buffered separately and flushed together after all three
    // member loops.
    BulkInsert members(db, QStringLiteral("BB010MS"), MemberColumns);
    BulkInsert accounts(db, QStringLiteral("AA010MS"),
                        {QStringLiteral("MEMBER_NO"), QStringLiteral("SALEINLOT_CNT"), QStringLiteral("COMMODITY_TYPE"),
                         QStringLiteral("BUYING_CODE"), QStringLiteral("EXCLUSIVE_GUBUN"),
                         QStringLiteral("ACCOUNT_CODE"), QStringLiteral("CONTRACT_TERM"), QStringLiteral("ENTRY_CODE"),
                         QStringLiteral("BOND_CODE"), QStringLiteral("EXCLUSIVE_ROOM_NO"),
                         QStringLiteral("FULL_PAYMENT_CODE"), QStringLiteral("CONTRACT_DATE"),
                         QStringLiteral("CANCEL_DATE")});
    // Running member index across all loops. It selects the name and seeds addMember, so inserting
    // a member earlier shifts the data of every member after it.
    int n = 0;

    // Condominium memberships: the main member (account + "00") and family
    // members; the first two own an exclusive room, the last is expired and
    // the one before it cancelled.
    for (int k = 0; k < 12; ++k) {
        // Eight-character account number: "00" followed by 100100 + 37k, so k = 0 gives "00100100"
        // and k = 1 gives "00100137". The reservation seed refers to these accounts by number.
        const QString account = QStringLiteral("00%1").arg(100100 + k * 37, 6, 10, QChar(u'0'));
        const QString main = account + QStringLiteral("00");
        const QString commodity = QStringLiteral("0%1").arg(1 + k % 3);
        // These two room numbers are the ones inserted into DZ020MS further down, so the account's
        // EXCLUSIVE_ROOM_NO points at an existing room.
        const QString room = k == 0 ? QStringLiteral("01201") : k == 1 ? QStringLiteral("10305") : QString();
        const bool isExpired = k == 11, isCancelled = k == 10;
        const QString useTo = isExpired ? expired : valid;
        const QString cancel = isCancelled ? cancelDate : QString();
        // SALEINLOT_CNT repeats the commodity code. EXCLUSIVE_GUBUN is "E" only for the two room
        // owners. BOND_CODE is "00" for k = 3, 7 and 11 and "04" otherwise. The contract date is
        // the use start date.
        accounts.add({main, QStringLiteral("0%1").arg(1 + k % 3), commodity, QStringLiteral("P"),
                      room.isEmpty() ? QStringLiteral("I") : QStringLiteral("E"), QStringLiteral("01"),
                      QStringLiteral("20"), QStringLiteral("01"),
                      k % 4 == 3 ? QStringLiteral("00") : QStringLiteral("04"), orNull(room), QStringLiteral("Y"),
                      useFrom, orNull(cancel)});
        // Only even k gets a password: 1000 + 111k, so k = 0 gives "1000" and k = 2 gives "1222".
        // Odd k gets NULL.
        const QString password = k % 2 == 0 ? QStringLiteral("%1").arg(1000 + k * 111) : QString();
        // Main member: group "01", guest type "100", golf code "10". Its exclusive code is "M"
        // only when the account owns a room.
        addMember(db, members,
                  {main, nameOf(n), main, QStringLiteral("01"), commodity, QStringLiteral("100"),
                   room.isEmpty() ? QString() : QStringLiteral("M"), QStringLiteral("10"), QStringLiteral("00"),
                   password, useTo, cancel},
                  n, useFrom);
        ++n;
        // Even k adds one family member and odd k adds two, numbered account + "01" and account +
        // "02". That makes 18 family members and 30 condominium members in all. Family members
        // share the main's end date and cancellation and get exclusive code "F" only on owner
        // accounts.
        for (int f = 1; f <= 1 + k % 2; ++f) {
            addMember(db, members,
                      {account + QStringLiteral("0%1").arg(f), nameOf(n), main, QStringLiteral("02"), commodity,
                       QStringLiteral("100"), room.isEmpty() ? QString() : QStringLiteral("F"), QStringLiteral("20"),
                       QStringLiteral("00"), QString(), useTo, cancel},
                      n, useFrom);
            ++n;
        }
    }
    // Golf members (group "03", shown on the golf page first).
    for (int k = 0; k < 6; ++k) {
        // Ten-character golf number: "01", six digits from 200100 + 53k, then "00". It serves as
        // both member number and account number.
        const QString main = QStringLiteral("01%1").arg(200100 + k * 53, 6, 10, QChar(u'0')) + QStringLiteral("00");
        accounts.add({main, QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("P"), QStringLiteral("I"),
                      QStringLiteral("01"), QStringLiteral("20"), QStringLiteral("01"), QStringLiteral("04"),
                      QVariant(), QStringLiteral("Y"), useFrom, QVariant()});
        // Golf code "30" for k = 2 and k = 5, "10" otherwise. Passwords run 4000..4005.
        addMember(db, members,
                  {main, nameOf(n), main, QStringLiteral("03"), QStringLiteral("01"), QStringLiteral("090"), QString(),
                   k % 3 == 2 ? QStringLiteral("30") : QStringLiteral("10"), QStringLiteral("00"),
                   QStringLiteral("%1").arg(4000 + k), valid, QString()},
                  n, useFrom);
        ++n;
    }
    // Employees, a corporation, a group and an event, a cyber member, a season ticket.
    struct Other {
        // Each entry is its member number, group code, guest type and golf code.
        const char *no, *group, *guestType, *golf;
    };
    // Each of these members is its own main and has no AA010MS account. "6000077700" is the member
    // the season tickets below are issued to.
    static const Other others[] = {{"1000001000", "10", "200", "99"}, {"1000001100", "10", "200", "99"},
                                   {"2600010000", "26", "210", "99"}, {"4000120000", "40", "210", "99"},
                                   {"4100230000", "41", "209", "99"}, {"3000004512", "30", "201", "99"},
                                   {"6000077700", "03", "090", "30"}};
    for (const Other &o : others) {
        const QString no = QString::fromLatin1(o.no);
        addMember(db, members,
                  {no, nameOf(n), no, QString::fromLatin1(o.group), QString(), QString::fromLatin1(o.guestType),
                   QString(), QString::fromLatin1(o.golf), QStringLiteral("00"), QString(), valid, QString()},
                  n, useFrom);
        ++n;
    }
    // Members are flushed before accounts; after this both tables hold all 43 members and 18
    // accounts.
    members.flush();
    accounts.flush();

    // Season tickets for the current and the previous season of the same member.
    BulkInsert tickets(db, QStringLiteral("KG220MS"),
                       {QStringLiteral("SEASON_YEAR"), QStringLiteral("MEMBER_NO"), QStringLiteral("ISSUE_GUBUN"),
                        QStringLiteral("USE_YN")});
    tickets.add({QString::number(year), QStringLiteral("6000077700"), QStringLiteral("01"), QStringLiteral("Y")});
    tickets.add({QString::number(year - 1), QStringLiteral("6000077700"), QStringLiteral("01"), QStringLiteral("Y")});
    tickets.flush();

    // Three dealers with enciphered telephones. The last one ends at the expired date.
    BulkInsert dealers(db, QStringLiteral("BA040MS"),
                       {QStringLiteral("MEMBER_NO"), QStringLiteral("MEMBER_NAME"), QStringLiteral("MEMBER_GROUP_CODE"),
                        QStringLiteral("TEL_NO"), QStringLiteral("USE_DATE_FROM"), QStringLiteral("USE_DATE_TO")});
    dealers.add({QStringLiteral("2300000100"), QStringLiteral("솔봉여행사"), QStringLiteral("23"),
                 enc(db, QStringLiteral("02-555-0101")), useFrom, valid});
    dealers.add({QStringLiteral("2300000200"), QStringLiteral("은하투어"), QStringLiteral("23"),
                 enc(db, QStringLiteral("02-555-0202")), useFrom, valid});
    dealers.add({QStringLiteral("2300000300"), QStringLiteral("가온레저(구)"), QStringLiteral("23"),
                 enc(db, QStringLiteral("02-555-0303")), useFrom, expired});
    dealers.flush();

    // The two exclusive rooms named in the condominium accounts above, each in its own place and
    // stock "01".
    BulkInsert rooms(db, QStringLiteral("DZ020MS"),
                     {QStringLiteral("ROOM_NO"), QStringLiteral("UPJANG_CODE"), QStringLiteral("ROOM_TYPE"),
                      QStringLiteral("ROOM_VIEW"), QStringLiteral("EXCLUSIVE_CODE")});
    rooms.add({QStringLiteral("01201"), QStringLiteral("1002"), QStringLiteral("G"), QStringLiteral("00"),
               QStringLiteral("01")});
    rooms.add({QStringLiteral("10305"), QStringLiteral("1001"), QStringLiteral("DX"), QStringLiteral("01"),
               QStringLiteral("01")});
    rooms.flush();

    // One row per zip used in member addresses. "121840" has a second SEQ that carries a post box.
    BulkInsert zips(db, QStringLiteral("ZX030MS"),
                    {QStringLiteral("ZIP_CODE"), QStringLiteral("SEQ"), QStringLiteral("ADDRESS1"),
                     QStringLiteral("ADDRESS2"), QStringLiteral("ADDRESS3"), QStringLiteral("POST_BOX")});
    zips.add({QStringLiteral("232950"), 1, QStringLiteral("강원도"), QStringLiteral("평창군"),
              QStringLiteral("대관령면"), QVariant()});
    zips.add({QStringLiteral("210310"), 1, QStringLiteral("강원도"), QStringLiteral("강릉시"), QStringLiteral("경포동"),
              QVariant()});
    zips.add({QStringLiteral("121840"), 1, QStringLiteral("서울특별시"), QStringLiteral("마포구"),
              QStringLiteral("누리동"), QVariant()});
    zips.add({QStringLiteral("121840"), 2, QStringLiteral("서울특별시"), QStringLiteral("마포구"),
              QStringLiteral("은하동"), QStringLiteral("사서함 12")});
    zips.add({QStringLiteral("463810"), 1, QStringLiteral("경기도"), QStringLiteral("성남시 분당구"),
              QStringLiteral("은하동"), QVariant()});
    zips.add({QStringLiteral("612020"), 1, QStringLiteral("부산광역시"), QStringLiteral("해운대구"),
              QStringLiteral("새솔동"), QVariant()});
    zips.add({QStringLiteral("305340"), 1, QStringLiteral("대전광역시"), QStringLiteral("유성구"),
              QStringLiteral("한빛동"), QVariant()});
    zips.flush();

    // Guest types offered per place, with DISPLAY_SEQ following their position in hotelTypes.
    BulkInsert offered(db, QStringLiteral("CZ020MS"),
                       {QStringLiteral("UPJANG_CODE"), QStringLiteral("GUEST_TYPE"), QStringLiteral("DISPLAY_YN"),
                        QStringLiteral("DISPLAY_SEQ")});
    // Eight guest types; each hotel gets them with display order 10..80.
    const QStringList hotelTypes = {QStringLiteral("100"), QStringLiteral("101"), QStringLiteral("200"),
                                    QStringLiteral("201"), QStringLiteral("209"), QStringLiteral("210"),
                                    QStringLiteral("090"), QStringLiteral("900")};
    // Every hotel offers every type, except that hotel "1004" hides the second type ("101") with
    // DISPLAY_YN "N".
    for (const QString &hotel :
         {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003"), QStringLiteral("1004")})
        for (int i = 0; i < hotelTypes.size(); ++i)
            offered.add({hotel, hotelTypes.at(i),
                         i == 1 && hotel == QLatin1String("1004") ? QStringLiteral("N") : QStringLiteral("Y"),
                         (i + 1) * 10});
    // Place "2001" offers three types in this order: "090" at 10, "100" at 20, and "201" at 30.
    for (int i = 0; i < 3; ++i)
        offered.add({QStringLiteral("2001"),
                     hotelTypes.at(i == 0   ? 6
                                   : i == 1 ? 0
                                            : 3),
                     QStringLiteral("Y"), (i + 1) * 10});
    offered.flush();

    // Invented card companies by card-number prefix.
    BulkInsert bins(db, QStringLiteral("DZ092MS"),
                    {QStringLiteral("BIN_PREFIX"), QStringLiteral("CARD_COMPANY_CODE"),
                     QStringLiteral("CARD_COMPANY_NAME"), QStringLiteral("ISSUE_COMPANY_CODE"),
                     QStringLiteral("ISSUE_COMPANY_NAME"), QStringLiteral("CARD_JOIN_NO"), QStringLiteral("USE_YN")});
    // "410099" extends "4100" but gives issuer code "21" instead of "01", so the two prefixes
    // overlap.
    bins.add({QStringLiteral("4100"), QStringLiteral("01"), QStringLiteral("누베카드"), QStringLiteral("01"),
              QStringLiteral("누베카드"), QStringLiteral("00911001"), QStringLiteral("Y")});
    bins.add({QStringLiteral("410099"), QStringLiteral("01"), QStringLiteral("누베카드"), QStringLiteral("21"),
              QStringLiteral("한빛은행"), QStringLiteral("00911001"), QStringLiteral("Y")});
    bins.add({QStringLiteral("5210"), QStringLiteral("02"), QStringLiteral("한빛카드"), QStringLiteral("02"),
              QStringLiteral("한빛카드"), QStringLiteral("00922002"), QStringLiteral("Y")});
    bins.add({QStringLiteral("9430"), QStringLiteral("03"), QStringLiteral("누리카드"), QStringLiteral("23"),
              QStringLiteral("누리은행"), QStringLiteral("00933003"), QStringLiteral("Y")});
    bins.add({QStringLiteral("3560"), QStringLiteral("04"), QStringLiteral("은하카드"), QStringLiteral("04"),
              QStringLiteral("은하카드"), QStringLiteral("00944004"), QStringLiteral("Y")});
    // The last prefix is seeded with USE_YN "N".
    bins.add({QStringLiteral("6011"), QStringLiteral("05"), QStringLiteral("새솔카드"), QStringLiteral("05"),
              QStringLiteral("새솔카드"), QStringLiteral("00955005"), QStringLiteral("N")});
    bins.flush();
    // Commits everything seeded since the guard was created.
    tx.commit();
}

} // namespace server::seeds
