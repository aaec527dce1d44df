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

// Room type code to its hotel (head DA009, DETAIL to ITEM9).
QHash<QString, QString> roomTypeHotels();

// 저장 of the confirmation screens: the save step, then `reload` (취소 and
// 조회), also when the clerk declined the save question, so the discard
// question follows; a failed save stops before the reload.
void saveThenReload(const std::function<void()> &save, const std::function<void()> &reload);

// The member filter of the lists: a typed number is looked up (the popup
// when forced or ambiguous) and shows its name; its main member narrows the
// search. A changed number forgets both.
using MemberFilter = framework::MemberSearch;

} // namespace waitlist
