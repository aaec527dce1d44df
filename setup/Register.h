#pragma once

#include "framework/kit/AddScreen.h"

// The screens of this area, handed to the screen registry by app/Registry.cpp.
namespace setup
{
using framework::AddScreen;
void registerScreens(const AddScreen &add);
// The forms the program creates hidden at start-up, by class name.
void registerHiddenForms(const AddScreen &add);

void registerCalendarScreens(const AddScreen &add);
void registerCalendarHiddenForms(const AddScreen &add);
void registerRateScreens(const AddScreen &add);
void registerRateHiddenForms(const AddScreen &add);
void registerUsageScreens(const AddScreen &add);
void registerUsageHiddenForms(const AddScreen &add);
void registerStatusScreens(const AddScreen &add);
} // namespace setup
