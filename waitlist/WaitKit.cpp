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
    const framework::CodeList types = framework::readCodes({.head = QStringLiteral("DA009"), .inUse = 1, .items = {9}});
    QHash<QString, QString> hotels;
    for (int i = 0; i < types.size(); ++i)
        hotels.insert(types.codes.at(i), types.items.at(i).value(0));
    return hotels;
}

void saveThenReload(const std::function<void()> &save, const std::function<void()> &reload)
{
    try {
        save();
    } catch (const framework::gridsave::SaveDeclined &) {
    }
    reload();
}

} // namespace waitlist
