#include "lottery/Register.h"

namespace lottery
{

void registerLotteryInquiryScreens(const AddScreen &add)
{
    (void)add;
}

void registerLotteryInquiryHiddenForms(const AddScreen &add)
{
    (void)add;
}

} // namespace lottery
