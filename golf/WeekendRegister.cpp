#include "golf/Register.h"

namespace golf
{

void registerWeekendScreens(const AddScreen &add)
{
    (void)add;
}

void registerWeekendHiddenForms(const AddScreen &add)
{
    (void)add;
}

} // namespace golf
