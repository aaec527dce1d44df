#pragma once

#include "framework/lookups/MemberField.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace widgets
{
class CodeCombo;
class Edit;
class Label;
} // namespace widgets

// What the waiting-list screens share: their value lists, the room types of
// a hotel, and the confirmed notice of one recipient.
namespace waitlist
{

inline const QString CancelledName = QStringLiteral("취소");
// The member search field of the lists: typed digits become a member number,
// and a changed number forgets the member.
inline const framework::MemberFieldStyle WaitMember{
    .nameWidth = 90, .expandNumber = true, .maxLength = 10, .forgetWhenChanged = true};

// Room type code to its hotel (head DA009, DETAIL to ITEM9).
QHash<QString, QString> roomTypeHotels();

// 저장 of the confirmation screens: the save step, then `reload` (취소 and
// 조회), also when the clerk declined the save question, so the discard
// question follows; a failed save stops before the reload.
void saveThenReload(const std::function<void()> &save, const std::function<void()> &reload);

} // namespace waitlist
