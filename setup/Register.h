#pragma once

#include "framework/kit/AddScreen.h"

// The screens of this area, handed to the screen registry by app/Registry.cpp.
namespace setup
{
using framework::AddScreen;
void registerScreens(const AddScreen &add);
// The forms the program creates hidden at start-up, by class name.
void registerHiddenForms(const AddScreen &add);
} // namespace setup

// The parts' own, which registerScreens and registerHiddenForms join.
namespace setup::calendars
{
void registerScreens(const AddScreen &add);
void registerHiddenForms(const AddScreen &add);
} // namespace setup::calendars

namespace setup::rates
{
void registerScreens(const AddScreen &add);
void registerHiddenForms(const AddScreen &add);
} // namespace setup::rates

namespace setup::usage
{
void registerScreens(const AddScreen &add);
} // namespace setup::usage

namespace setup::status
{
void registerScreens(const AddScreen &add);
} // namespace setup::status
