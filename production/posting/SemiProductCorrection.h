// The correction of semi-product cost after the daily processing (2/360/393): the value left on
// a semi-product of work in progress without its quantity (or the reverse) at the month's end,
// passed on to the products that took the semi-product, to finished goods and to the sales
// accounts, as the month's MesO rows of information 1377.
#pragma once
#include <string>

namespace data {
class Session;
}

namespace production {

inline constexpr const char* kSemiProductInf = "1377";
inline constexpr const char* kDailyProcessingFirst =
    "Преди обработката е необходимо да стартирате всекидневни обработки (2.890.800)!";
inline constexpr const char* kNoProductionSetting = "Липсва настройка за модул \"Производство\"!";
inline constexpr const char* kNoCostAccounts = "Няма въведени сметки за себестойност";

// The day state of DBSys.DayState; 0 when it is missing or no whole number.
int StoredDayState(data::Session& db);

// Refuses (core::Error, nothing read further) a day state of 808 or lower, a missing work-in-
// progress (6/30/311 kind 611) or finished-goods account (kind 15) and a firm without production
// accounts (SmOsnPro).
void CheckSemiProductCorrection(data::Session& db);

// Information 1377 of the month in place of its earlier rows, in one transaction. Each residual
// of (department, semi-product) is spread over the month's issues of that semi-product from that
// department only, by the quantities issued to each product, rounded with the difference on the
// largest; the share of each product goes on to the finished-goods account by the quantity
// received (at most the quantity made) and from there to the sales accounts (2/360/366 kind 1,
// "70%" when empty) by the quantity sold (at most the quantity received). Only the archive is
// read. Throws core::Error with nothing written (the refusals above, the set posted already).
void BuildSemiProductCostCorrection(data::Session& db, int year, int month);

} // namespace production
