#pragma once

#include "framework/kit/AddScreen.h"

namespace messaging
{
// Hands each messaging screen's factory to the program's registry.
using framework::AddScreen;
void registerScreens(const AddScreen &add);
} // namespace messaging
