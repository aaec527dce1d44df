/*
 * Passes each registry call on to the wait-list group first, then to the weekend group.
 */
#include "golf/Register.h"

namespace golf
{

void registerScreens(const AddScreen &add)
{
    registerWaitListScreens(add);
    registerWeekendScreens(add);
}

void registerHiddenForms(const AddScreen &add)
{
    registerWaitListHiddenForms(add);
    registerWeekendHiddenForms(add);
}

} // namespace golf
