#pragma once

#include "framework/lookups/MemberField.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace db
{
class Query;
}
namespace widgets
{
class Edit;
}

// What the waiting-list screens share: their value lists, the room types of
// a hotel, and the confirmed notice of one recipient.
namespace waitlist
{

inline const QString CancelledName = QStringLiteral("취소");
// The member search field of the lists: typed digits become a member number,
// and a changed number forgets the member.
inline const framework::MemberFieldStyle WaitMember{
    .nameWidth = 90, .expandNumber = true, .maxLength = 10, .forgetWhenChanged = true};

// The words of a list's search panel: the captions of the period and of the
// name field, and what a start or end date that is no date is refused with.
struct SearchWords {
    QString periodCaption, nameCaption, startMessage, endMessage;
};
// The hotel lists search the nights of a stay, the golf lists the days of play.
inline const SearchWords HotelSearch{QStringLiteral("* 유숙일자"), QStringLiteral("투숙/신청자명"),
                                     QStringLiteral("입실일자을(를) 정확히 입력하십시오."),
                                     QStringLiteral("퇴실일자을(를) 정확히 입력하십시오.")};
inline const SearchWords GolfSearch{QStringLiteral("* 내장일자"), QStringLiteral("내장/신청자명"),
                                    QStringLiteral("시작일자을(를) 정확히 입력하십시오."),
                                    QStringLiteral("종료일자을(를) 정확히 입력하십시오.")};

// The member and name filters of the lists' searches: the main member the
// member field found and the name typed. Each adds its condition on the
// entry C1 and its member B1, and binds it, only when it holds a value.
struct MemberFilter {
    MemberFilter(const framework::MemberField &member, const widgets::Edit *nameEdit);
    QString conditions() const;
    void bind(db::Query &query) const;

    QString mainMemberNo, name; // the name trimmed
};

// Room type code to its hotel (head DA009, DETAIL to ITEM9).
QHash<QString, QString> roomTypeHotels();

// 저장 of the confirmation screens: the save step, then `reload` (취소 and
// 조회), also when the clerk declined the save question, so the discard
// question follows; a failed save stops before the reload.
void saveThenReload(const std::function<void()> &save, const std::function<void()> &reload);

} // namespace waitlist
