#include "lottery/Register.h"

namespace lottery
{

void registerLotteryNoticeScreens(const AddScreen &add)
{
    (void)add;
}

void registerLotteryNoticeHiddenForms(const AddScreen &add)
{
    (void)add;
}

} // namespace lottery
