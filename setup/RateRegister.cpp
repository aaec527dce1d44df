/*
 * Rate-area registration hooks that add no screens and no hidden forms.
 */
#include "setup/Register.h"

namespace setup
{

void registerRateScreens(const AddScreen &add)
{
    (void)add;
}

void registerRateHiddenForms(const AddScreen &add)
{
    (void)add;
}

} // namespace setup
