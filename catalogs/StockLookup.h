// The stock of a kind or an account for a month as the workstation reads it from the server
// (in local mode the same operation runs in-process), and the stock pick list built on it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace data {
class MemTable;
class Stream;
} // namespace data

namespace catalogs {

struct StockAvailabilityRequest {
    std::string Kind; // "M", "S", "GP", "NZP" or an account
    int Year = 0;
    int Month = 0;
    std::string Warehouse; // the warehouse or responsible person; empty: all
    // Code patterns; a code matching any of them is listed (none: every code).
    std::vector<std::string> MatMasks;
    std::string Alias = "DBKart";
    std::string TbName = "Mat";
    std::string IDField = "ID";
    std::string TextField = "Text_Text";
    int Znak = 1;
    bool PoPartidi = false;
    bool AutoPRT = false;
    bool PoVtoraMiarka = false;
    bool KolOnly = false;
    bool BlockedOnly = false;
};

// Loads into DataSet (emptied first) the rows Cod (account), Shiff (code, or code.batch by
// batches), Name, Kol, Stojn and QState (the quality state: "Блокирана", or "Блокирана партида" for
// an article holding a blocked batch among others). False when the server refused it (its message
// shown) or, after "Възникна грешка при изтегляне на данните от TStream!", when its rows did not
// load.
bool LoadStockAvailability(const StockAvailabilityRequest& request, data::MemTable& DataSet);
// The loading step alone: the server's stream into DataSet.
bool LoadStockStream(std::unique_ptr<data::Stream>& stream, std::int64_t size, std::int64_t idx,
                     data::MemTable& DataSet);

enum class StockLookupStatus { Chosen, Cancelled, NoData };

struct StockLookupResult {
    StockLookupStatus Status = StockLookupStatus::Cancelled;
    std::string Code, Name, Account;
};

// The stock pick list: the rows of LoadStockAvailability with code, name, quantity, value,
// account and quality state, positioned at InitId. NoData (no window shown) when there is nothing
// in stock or the stock did not load.
StockLookupResult ShowStockLookupEx(const StockAvailabilityRequest& request,
                                    const std::string& InitId);
// The chosen code and its name in ResText; both "" when cancelled or when there is no data.
std::string ShowStockLookup(const StockAvailabilityRequest& request, const std::string& InitId,
                            std::string& ResText);

} // namespace catalogs
