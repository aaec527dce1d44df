#include "lottery/Register.h"

namespace lottery
{

void registerLotteryScreens(const AddScreen &add)
{
    (void)add;
}

void registerLotteryHiddenForms(const AddScreen &add)
{
    (void)add;
}

} // namespace lottery
