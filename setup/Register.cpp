/*
 * Joins the areas' registrations: screens come from all four areas in the order below, and hidden
 * forms come only from calendars and rates.
 */
#include "setup/Register.h"

namespace setup
{

void registerScreens(const AddScreen &add)
{
    calendars::registerScreens(add);
    rates::registerScreens(add);
    usage::registerScreens(add);
    status::registerScreens(add);
}

void registerHiddenForms(const AddScreen &add)
{
    calendars::registerHiddenForms(add);
    rates::registerHiddenForms(add);
}

} // namespace setup
