/*
 * Hands one add to the four group registrations in turn; no code appears in two groups.
 */
#include "lottery/Register.h"

namespace lottery
{

void registerScreens(const AddScreen &add)
{
    registerLotteryScreens(add);
    registerLotteryInquiryScreens(add);
    registerLotteryResultScreens(add);
    registerLotteryNoticeScreens(add);
}

} // namespace lottery
