#include "setup/Register.h"

namespace setup
{

void registerCalendarScreens(const AddScreen &add)
{
    (void)add;
}

void registerCalendarHiddenForms(const AddScreen &add)
{
    (void)add;
}

} // namespace setup
