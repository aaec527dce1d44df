/*
 * Usage-area registration hooks that add no screens and no hidden forms.
 */
#include "setup/Register.h"

namespace setup
{

void registerUsageScreens(const AddScreen &add)
{
    (void)add;
}

void registerUsageHiddenForms(const AddScreen &add)
{
    (void)add;
}

} // namespace setup
