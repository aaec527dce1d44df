/*
 * registerAll runs each screen family's registration function once, in turn, so that one call adds
 * every procedure and SQL function those families declare to the platform/db registry, as
 * registerRates and registerRefunds do with db::procedures::add and db::registerSqlFunction.
 */
#include "server/procedures/Procedures.h"

namespace server::procedures
{

void registerAll()
{
    registerWaitList();
    registerMembers();
    registerPricing();
    registerPayment();
    registerMessaging();
    registerReservationEntry();
    registerGolfLists();
    registerInquiry();
    registerDepositRegister();
    registerGolfListsMore();
    registerRefunds();
    registerGolfBooking();
    registerEntryEvents();
    registerEntryPopups();
    registerHotelBooking();
    registerEntryOptions();
    registerRoomTwin();
    registerWaitListConfirm();
    registerWeekend();
    registerLottery();
    registerLotteryRuns();
    registerLotteryTransfer();
    registerCalendars();
    registerRates();
    registerUsage();
    registerLotteryResults();
    registerLotteryNotices();
}

} // namespace server::procedures
