#include "lottery/Register.h"

namespace lottery
{

void registerScreens(const AddScreen &add)
{
    registerLotteryScreens(add);
}

void registerHiddenForms(const AddScreen &add)
{
    registerLotteryHiddenForms(add);
}

} // namespace lottery
