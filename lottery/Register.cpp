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

void registerHiddenForms(const AddScreen &add)
{
    registerLotteryHiddenForms(add);
    registerLotteryInquiryHiddenForms(add);
    registerLotteryResultHiddenForms(add);
    registerLotteryNoticeHiddenForms(add);
}

} // namespace lottery
