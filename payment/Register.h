#pragma once

#include "framework/kit/AddScreen.h"

// The screens of the deposit area, handed to the screen registry by
// app/Registry.cpp (which includes no screen header).
namespace payment
{
using framework::AddScreen;
void registerScreens(const AddScreen &add);
// The popups the program creates hidden at start-up, by class name.
void registerHiddenForms(const AddScreen &add);
} // namespace payment
