#include "lottery/Register.h"

namespace lottery
{

void registerLotteryResultScreens(const AddScreen &add)
{
    (void)add;
}

void registerLotteryResultHiddenForms(const AddScreen &add)
{
    (void)add;
}

} // namespace lottery
