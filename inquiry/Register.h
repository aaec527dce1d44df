#pragma once

#include "framework/kit/AddScreen.h"

// The screens of this area, handed to the screen registry by app/Registry.cpp.
namespace inquiry
{
using framework::AddScreen;
// The hotel lists (Register.cpp).
void registerScreens(const AddScreen &add);
// The golf lists, penalty, consultation and room-block screens (GolfRegister.cpp).
void registerGolfScreens(const AddScreen &add);
} // namespace inquiry
