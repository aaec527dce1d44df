/*
 * Turns a hotel room-type code into the room word and facility used in a confirmation notice, and
 * builds the hotel and golf notice texts. hotelRoomWord checks four fixed tables in a set order.
 * Three of them give the word directly, and the suite codes are looked up through
 * notices::LookupSmsRoomType. The text builders only concatenate their inputs. They take dates as
 * 8-character strings and print characters 3–8 in pairs separated by slashes.
 */
#include "waitlist/WaitConfirm.h"

#include "notices/SmsTran.h"

#include <QHash>

namespace waitlist
{

bool hotelRoomWord(const QString &roomType, QString &roomWord, QString &facility)
{
    // One-letter codes map to a word and the family hotel; "D" here is separate from the
    // two-letter "DX" in named.
    static const QHash<QString, QString> family = {
        {QStringLiteral("G"), QStringLiteral("골드")},       {QStringLiteral("H"), QStringLiteral("허니문")},
        {QStringLiteral("S"), QStringLiteral("실버")},       {QStringLiteral("R"), QStringLiteral("로얄")},
        {QStringLiteral("P"), QStringLiteral("팬트하우스")}, {QStringLiteral("D"), QStringLiteral("디럭스")}};
    static const QHash<QString, QString> named = {{QStringLiteral("DX"), QStringLiteral("디럭스")},
                                                  {QStringLiteral("TW"), QStringLiteral("트윈")},
                                                  {QStringLiteral("PR"), QStringLiteral("프리미어")},
                                                  {QStringLiteral("EX"), QStringLiteral("이큐젝티브")},
                                                  {QStringLiteral("JS"), QStringLiteral("주니어")}};
    static const QStringList national = {QStringLiteral("NA"), QStringLiteral("NB"), QStringLiteral("NC"),
                                         QStringLiteral("ND")};
    static const QStringList suites = {QStringLiteral("MS"), QStringLiteral("FS"), QStringLiteral("GS"),
                                       QStringLiteral("AS"), QStringLiteral("AU"), QStringLiteral("TS"),
                                       QStringLiteral("SS")};
    // Both outputs are cleared first, so an unknown code leaves them empty and not holding an
    // earlier value.
    roomWord.clear();
    facility.clear();
    if (family.contains(roomType)) {
        roomWord = family.value(roomType);
        facility = notices::FacilityFamilyHotel;
    } else if (national.contains(roomType)) {
        // A national code is used as its own word: "NB" gives "NB" with the family-hotel facility.
        roomWord = roomType;
        facility = notices::FacilityFamilyHotel;
    } else if (named.contains(roomType)) {
        roomWord = named.value(roomType);
        facility = notices::FacilityNamedHotel;
    } else if (suites.contains(roomType)) {
        // The named hotel's suite names are settings of the installation.
        notices::SmsRoomType configured;
        // The suite's word is whatever roomName the lookup fills in. The function returns true no
        // matter what the lookup found.
        notices::LookupSmsRoomType(roomType, notices::RoomTypeReader::Inquiry, configured);
        roomWord = configured.roomName;
        facility = notices::FacilityNamedHotel;
    } else {
        return false;
    }
    return true;
}

QString hotelNoticeText(const QString &name, const QString &rsvNo8, const QString &checkin8, const QString &nights,
                        const QString &rooms, const QString &roomWord)
{
    // The check-in date prints as yy/MM/dd from positions 2–7. If a string is shorter, the missing
    // pieces come out empty and the rest of the text is unchanged.
    return name + QStringLiteral("님 ") + QStringLiteral("예약No:") + rsvNo8 + u' ' + checkin8.mid(2, 2) + u'/' +
           checkin8.mid(4, 2) + u'/' + checkin8.mid(6, 2) + u' ' + nights + QStringLiteral("박") + rooms +
           QStringLiteral("실 ") + roomWord + QStringLiteral(" 예약확정[Korvel리조트]");
}

QString golfNoticeText(const QString &name, const QString &comeDate8, const QString &comeTime4)
{
    // comeTime4 "0930" prints as 09시30분. The date pieces are taken as in the hotel text.
    return name + QStringLiteral("님 ") + comeDate8.mid(2, 2) + u'/' + comeDate8.mid(4, 2) + u'/' +
           comeDate8.mid(6, 2) + u' ' + comeTime4.left(2) + QStringLiteral("시") + comeTime4.mid(2, 2) +
           QStringLiteral("분 ") + QStringLiteral("골프예약 되었습니다 [NuveCC]");
}

} // namespace waitlist
