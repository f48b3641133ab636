// The stock list of a kind of stock or of one account for a month: quantities and values per
// article (or per batch) from the accumulated turnovers of the year in both arrays, with the
// articles' names from their card table.
#pragma once
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace ledger {

struct StockListRequest {
    // "M", "S", "GP", "NZP" (the accounts of forGroup30 of the kind), or an account.
    std::string Kind;
    int Year = 0;
    int Month = 0; // 0: the opening of the year
    // The warehouse (or responsible person) level's code; empty: every one.
    std::string Warehouse;
    // Code patterns (LIKE, "%" added when missing); a code matching any of them is listed.
    std::vector<std::string> MatMasks;
    // The card table the names come from: a table of DBKart and its key and name fields.
    std::string NameTable = "Mat";
    std::string IdField = "Id";
    std::string TextField = "Text_Text";
    int Sign = 1;             // -1 lists credit balances as positive
    bool ByBatches = false;   // code.batch rows instead of the article's total
    bool SecondUnit = false;  // quantities in the second unit of measure
    bool QtyOnly = false;     // rows with a quantity only; no values
    bool BlockedOnly = false; // blocked articles (FlStop) only
};

struct StockListRow {
    std::string Account; // Cod
    std::string Code;    // Shiff
    std::string Name;
    double Qty = 0;   // Kol
    double Value = 0; // Stojn
};

inline constexpr std::size_t kMaxStockMasks = 16;
inline constexpr std::size_t kMaxStockRows = 200000;

// The rows ordered by account and code. Throws core::Error (Bulgarian) for an argument out of
// its bounds, a names table that is not a card table of DBKart, or a list longer than
// kMaxStockRows.
std::vector<StockListRow> StockList(data::Session& db, const StockListRequest& request);

// The masks as one text for the wire (one per line), and back.
std::string JoinStockMasks(const std::vector<std::string>& masks);
std::vector<std::string> SplitStockMasks(const std::string& text);

} // namespace ledger
