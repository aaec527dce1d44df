#pragma once

#include <QString>

// The member lists of the lottery's notices and DM registrations. The screens
// list them and the DM procedures register them, from the same statements.
namespace server::lottery
{

// Which members did not apply: everyone's application counts, or only those
// not received over the internet.
enum class Exclusion { AnyApplication, NotInternet };

// Members of the hotel (:Upjang_Code) who did not apply in the round
// (:Lot_Cnt), at most two main members per cap member, with 'N' AS SMS first.
// personalOnly: "EX,H 개인 출력" (products E/H of personal memberships), else
// every other member. mobileOnly: only members with a mobile number.
QString nonApplicantSql(Exclusion exclusion, bool personalOnly, bool mobileOnly);

// The round's internet applications by their first wish in the hotel.
QString internetApplicantSql(bool personalOnly);

} // namespace server::lottery
