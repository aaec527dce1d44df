/*
 * Helpers shared by the waiting-list screens: a room-type-to-hotel map, the member and name filter
 * for list searches, and a save wrapper that still reloads after a declined save.
 */
#include "waitlist/WaitKit.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Shell.h"
#include "framework/bases/ZZI000.h"
#include "framework/kit/GridSave.h"
#include "framework/lookups/CodeLists.h"
#include "framework/lookups/Lookups.h"
#include "notices/MsgForm.h"
#include "notices/SmsTran.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"

namespace waitlist
{

QHash<QString, QString> roomTypeHotels()
{
    // Reads code head DA009, in-use codes only, with item 9. Each code maps to that item's text,
    // or to an empty string when the item is missing.
    const framework::CodeList types = framework::readCodes({.head = QStringLiteral("DA009"), .inUse = 1, .items = {9}});
    QHash<QString, QString> hotels;
    for (int i = 0; i < types.size(); ++i)
        hotels.insert(types.codes.at(i), types.items.at(i).value(0));
    return hotels;
}

MemberFilter::MemberFilter(const framework::MemberField &member, const widgets::Edit *nameEdit)
    : mainMemberNo(member.MainMemberNo), name(nameEdit->text().trimmed())
{
}

QString MemberFilter::conditions() const
{
    QString sql;
    if (!mainMemberNo.isEmpty()) sql += QStringLiteral("   AND B1.MAIN_MEMBER_NO = :AMAIN_MEMBER_NO\n");
    // Both name tests use the single :ANAME parameter, so one bound pattern serves guest and
    // applicant.
    if (!name.isEmpty()) sql += QStringLiteral("   AND (C1.GUEST_NAME LIKE :ANAME OR C1.ACCEPT_NAME LIKE :ANAME)\n");
    return sql;
}

void MemberFilter::bind(db::Query &query) const
{
    if (!mainMemberNo.isEmpty()) query.setParam(QStringLiteral("AMAIN_MEMBER_NO"), mainMemberNo);
    if (!name.isEmpty()) query.setParam(QStringLiteral("ANAME"), LikePattern(name));
}

// Only SaveDeclined is absorbed; any other exception leaves before reload runs.
void saveThenReload(const std::function<void()> &save, const std::function<void()> &reload)
{
    try {
        save();
    } catch (const framework::gridsave::SaveDeclined &) {
    }
    reload();
}

} // namespace waitlist
