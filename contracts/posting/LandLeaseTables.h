// The land-lease tables on the server: the card files' rights and guards (a parent row with
// children stays, the heirs of an owner share at most 100 percent, areas and rents are numbers
// not below zero, a contract ends after it starts), the settings written in one transaction
// and the list of concluded contracts.
#pragma once
#include <string>
#include <vector>

namespace data {
class Session;
class Value;
} // namespace data

namespace server {
class TServerMethods1Registry;
class TableWriteRights;
} // namespace server

namespace contracts {

// The menu group of the land-lease cards and the feature of the contract list.
inline constexpr int kLandLeaseMenu1 = 4, kLandLeaseMenu2 = 560;
inline constexpr int kLandLeaseSettings = 560, kRentShares = 569;
inline constexpr int kLeaseListMenu1 = 3, kLeaseListMenu2 = 567, kLeaseListFeature = 574;

inline constexpr const char* kLeaseRowInUse = "Записът се използва и не може да бъде изтрит!";
inline constexpr const char* kHeirsOver100 =
    "Сборът от процентите на наследниците не може да надхвърля 100!";
inline constexpr const char* kSharesOver100 = "Сборът от процентите не може да надхвърля 100!";
inline constexpr const char* kLeaseBadNumber = "Невалидни данни за числово поле!";
inline constexpr const char* kLeaseEndBeforeStart = "Крайната дата е преди началната!";

// The reason the heir row (the columns written with their values) is refused, or empty.
std::string HeirWriteRefusal(data::Session& db, const std::vector<std::string>& columns,
                             const std::vector<data::Value>& values);

// The filters and orders of the contract list.
enum class LeaseFilter { Signed = 1, Expiring = 2, ValidThroughout = 3 };
enum class LeaseOrder { OwnerName = 1, ContractDate = 2 };

void RegisterLandLeaseTableWrites(server::TableWriteRights& writes);
// LandLeaseSettingsWrite and LeaseContracts.
void RegisterLandLeaseOperations(server::TServerMethods1Registry& registry);

} // namespace contracts
