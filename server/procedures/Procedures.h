/*
 * Declares registerAll and one registration function per screen family. registerAll calls every
 * one of them, so a new family needs its declaration here and a matching call in registerAll, or
 * its procedures are never added to the registry.
 */
#pragma once

namespace server::procedures
{

// Registers every stand-in and server function with platform/db.
void registerAll();

// One registration function per screen family.
void registerWaitList();
void registerMembers();
void registerPricing();
void registerPayment();
void registerMessaging();
void registerReservationEntry();
void registerGolfLists();
void registerInquiry();
void registerDepositRegister();
void registerGolfListsMore();
void registerRefunds();
void registerGolfBooking();
void registerEntryEvents();
void registerEntryPopups();
void registerHotelBooking();
void registerEntryOptions();
void registerRoomTwin();
void registerWaitListConfirm();
void registerWeekend();
void registerLottery();
void registerLotteryRuns();
void registerLotteryTransfer();
void registerCalendars();
void registerRates();
void registerUsage();
void registerLotteryResults();
void registerLotteryNotices();

} // namespace server::procedures
