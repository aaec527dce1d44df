#pragma once

#include "framework/kit/AddScreen.h"

// The screens of this area, handed to the screen registry by app/Registry.cpp.
namespace lottery
{
using framework::AddScreen;
void registerScreens(const AddScreen &add);

void registerLotteryScreens(const AddScreen &add);
// Application lists, daily status, ranking and per-applicant results.
void registerLotteryInquiryScreens(const AddScreen &add);
// Result lists, win adjustment and result letters.
void registerLotteryResultScreens(const AddScreen &add);
// Notices, DM lists, statistics and report screens.
void registerLotteryNoticeScreens(const AddScreen &add);
} // namespace lottery
