#include "golf/Register.h"

namespace golf
{

void registerWaitListScreens(const AddScreen &add)
{
    (void)add;
}

void registerWaitListHiddenForms(const AddScreen &add)
{
    (void)add;
}

} // namespace golf
