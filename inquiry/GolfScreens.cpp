#include "inquiry/GolfScreens.h"

#include "inquiry/CAI030.h"
#include "inquiry/CAS030.h"

namespace inquiry
{

void registerGolfScreens(const std::function<void(const QString &programId, std::function<QWidget *()> factory)> &add)
{
    add(QStringLiteral("CAI030"), [] { return new TfrmCAI030; });
    add(QStringLiteral("CAS030"), [] { return new TfrmCAS030; });
}

} // namespace inquiry
