/*
 * Adds fifteen CFS screens to the registry through add, each keyed by its screen code with a
 * factory lambda that returns a new screen object on every call.
 */
#include "lottery/CFS056.h"
#include "lottery/CFS061.h"
#include "lottery/CFS062.h"
#include "lottery/CFS071.h"
#include "lottery/Register.h"

namespace lottery
{

void registerLotteryNoticeScreens(const AddScreen &add)
{
    // Each key is the built class's name without its Tfrm prefix, so a screen asked for by code
    // gets the class of the same code.
    add(QStringLiteral("CFS052"), [] { return new TfrmCFS052; });
    add(QStringLiteral("CFS056"), [] { return new TfrmCFS056; });
    add(QStringLiteral("CFS057"), [] { return new TfrmCFS057; });
    add(QStringLiteral("CFS058"), [] { return new TfrmCFS058; });
    add(QStringLiteral("CFS061"), [] { return new TfrmCFS061; });
    add(QStringLiteral("CFS062"), [] { return new TfrmCFS062; });
    add(QStringLiteral("CFS063"), [] { return new TfrmCFS063; });
    add(QStringLiteral("CFS064"), [] { return new TfrmCFS064; });
    add(QStringLiteral("CFS065"), [] { return new TfrmCFS065; });
    add(QStringLiteral("CFS066"), [] { return new TfrmCFS066; });
    add(QStringLiteral("CFS067"), [] { return new TfrmCFS067; });
    add(QStringLiteral("CFS071"), [] { return new TfrmCFS071; });
    add(QStringLiteral("CFS081"), [] { return new TfrmCFS081; });
    add(QStringLiteral("CFS161"), [] { return new TfrmCFS161; });
    add(QStringLiteral("CFS261"), [] { return new TfrmCFS261; });
}

} // namespace lottery
