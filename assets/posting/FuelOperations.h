// The fuel of the firm's cars: the month's report of the fuel in the cars (3/312/694, 695) from
// the posted turnovers of the fuel cost accounts and the lines of the fuel write-off, and the
// write-off itself (2/891/875), which writes the fuel left in the cars as monthly posting records
// of kind 5520: out of the reporting month and back into the next one.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ledger/posting/MonthPostingRecords.h"
#include "platform/core/DateTime.h"
#include "server/api/TServerMethods1Ops.h"

namespace data {
class MemTable;
class Session;
} // namespace data

namespace assets {

inline constexpr const char* kFuelWriteOffKind = "5520";
inline constexpr const char* kFuelWriteOffGroup = "10";
inline constexpr const char* kFuelEntryGroup = "20";
inline constexpr const char* kFuelNoRows = "Няма  данни";
inline constexpr const char* kFuelEnterMonth =
    "Датата на завеждане трябва да е в месеца след датата на отчитане!";
inline constexpr const char* kFuelNegativeQty = "Количеството не може да е отрицателно!";
inline constexpr const char* kFuelMissingHeader = "Попълнете необходимите полета";
inline constexpr const char* kFuelDuplicateCar = "Дублиране на данни за този автомобил???";

// A comma-separated list of accounts or codes, trimmed, the empty items left out; an item longer
// than a code may be or more items than a list may hold are refused (core::Error).
std::vector<std::string> SplitCodeList(const std::string& text);

struct FuelReportParams {
    int Godina = 0, Mesec = 0;
    std::vector<std::string> Accounts;         // the month's turnovers
    std::vector<std::string> WriteOffAccounts; // the write-off's lines
    std::vector<std::string> Own, Bg, Abroad;  // fuel-source codes (first analytic level)
};

// The fixed accounts and codes of 3/312/695.
FuelReportParams FixedFuelReportParams(int godina, int mesec);

// One row per unit and car (both filled), by unit and car: Zveno, ZvName (from Zvena), Car,
// BegKol, BegSum (in the car at the start), Kol1, Sum1 (own fuel), Kol2, Sum2 (stations in
// Bulgaria), Kol3, Sum3 (stations abroad), TotKol, TotSum (the three fillings), EndKol, EndSum
// (left at the end), UsedKol, UsedSum (fillings plus start minus end).
std::unique_ptr<data::MemTable> FuelReportRows(data::Session& db, const FuelReportParams& p);

struct FuelWriteOffRow {
    std::string Smetka, An1, An2, Car; // cost account, cost code, unit, car
    double Kol = 0, Suma = 0;
};

struct FuelWriteOff {
    core::DateTime ReportDate{}, EnterDate{};
    std::string StockAccount, Warehouse, Fuel;
    std::vector<FuelWriteOffRow> Rows;
};

// The rows of the window's list (fields Smetka, An1, An2, Mat_Usl, Kol1, Suma).
std::vector<FuelWriteOffRow> ReadFuelWriteOffRows(data::MemTable& rows);

// The write-off's own records of one of its two months (entering false: the reporting month).
std::vector<ledger::MonthPostingRecord> FuelWriteOffRecords(const FuelWriteOff& w, bool entering);

// Whether either month holds records of kind 5520.
bool FuelWriteOffExists(data::Session& db, core::DateTime reportDate, core::DateTime enterDate);

// Checks the write-off and writes its records for both months in one transaction, in place of
// the months' records of kind 5520 of groups "10" and "20"; the months' other groups of the kind
// stay, numbered after the new records. A refusal is thrown (core::Error) and nothing changes.
void GenerateFuelWriteOff(data::Session& db, const FuelWriteOff& w);

void RegisterFuelOperations(server::TServerMethods1Registry& registry);

} // namespace assets
