#pragma once

#include "framework/kit/AddScreen.h"

// The screens of this area, handed to the screen registry by app/Registry.cpp.
namespace waitlist
{
using framework::AddScreen;
void registerScreens(const AddScreen &add);
} // namespace waitlist
