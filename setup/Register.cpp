#include "setup/Register.h"

namespace setup
{

void registerScreens(const AddScreen &add)
{
    registerCalendarScreens(add);
    registerRateScreens(add);
    registerUsageScreens(add);
    registerStatusScreens(add);
}

void registerHiddenForms(const AddScreen &add)
{
    registerCalendarHiddenForms(add);
    registerRateHiddenForms(add);
    registerUsageHiddenForms(add);
}

} // namespace setup
