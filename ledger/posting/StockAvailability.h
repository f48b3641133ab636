// The stock list of a kind of stock or of one account for a month: quantities and values per
// article (or per batch) from the accumulated turnovers of the year in both arrays, with the
// articles' names from their card table; the stock at a date (NalKumData) from the year's opening
// and the journal lines up to that day.
#pragma once
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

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
    bool BlockedOnly = false; // blocked articles (FlStop) and quality-blocked stock only
};

struct StockListRow {
    std::string Account; // Cod
    std::string Code;    // Shiff
    std::string Name;
    double Qty = 0;   // Kol
    double Value = 0; // Stojn
    // QState: kBlockedState when the quality check holds it in a warehouse listed,
    // kPartlyBlockedState when it holds some of the batches folded into it, else "".
    std::string QualityState;
};

inline constexpr const char* kBlockedState = "Блокирана";
inline constexpr const char* kPartlyBlockedState = "Блокирана партида";

inline constexpr std::size_t kMaxStockMasks = 16;
inline constexpr std::size_t kMaxStockRows = 200000;

// The rows ordered by account and code. Throws core::Error (Bulgarian) for an argument out of
// its bounds, a names table that is not a card table of DBKart, or a list longer than
// kMaxStockRows.
std::vector<StockListRow> StockList(data::Session& db, const StockListRequest& request);

// The masks as one text for the wire (one per line), and back.
std::string JoinStockMasks(const std::vector<std::string>& masks);
std::vector<std::string> SplitStockMasks(const std::string& text);

struct StockAtDateRequest {
    // "M", "S", "GP", "NZP" (the accounts of forGroup30 of the kind), or "M:", "S:", "GP:"
    // followed by one account.
    std::string Subject;
    // Empty: every one; otherwise one code or several separated by commas.
    std::string Warehouse;
    std::string Article; // empty: every one; otherwise the article and its batches
    core::DateTime Date;
    bool ByBatches = false; // code.batch rows instead of the article's total
    bool WithNames = false; // the article's names, unit, group names and location added
    // The article's group, subgroup and kind (Gr, GrCh, GrChCh of Mat); empty: any.
    std::string Group, SubGroup, Kind;
    int Blocked = 0; // 1: blocked articles only, 2: unblocked only
    // An order number: only the articles on that order's lines.
    std::string OrderNo;
    // The third level (a unit) kept apart in the rows; ThirdLevel filters it (empty: any).
    bool ByThirdLevel = false;
    std::string ThirdLevel;
};

inline constexpr std::size_t kMaxStockWarehouses = 50;

struct StockAtDateRow {
    std::string Account;    // Smetka
    std::string Warehouse;  // An1
    std::string Article;    // An2
    std::string ThirdLevel; // An3, with ByThirdLevel
    double Qty = 0;         // NalKol
    double Value = 0;       // NalSum
    double UnitValue = 0;   // NalEdc
    std::string Name, FirstMr, Unit;
    // The year's opening (Sng, Kng) and the year's debit and credit up to the date.
    double OpeningValue = 0, OpeningQty = 0;
    double DebitValue = 0, CreditValue = 0, DebitQty = 0, CreditQty = 0;
    // The full code of the first batch merged into the article (Cod).
    std::string FirstBatch;
    // With names: the article's group, subgroup and kind with their names, the warehouse's
    // name, the English and alternative names, the alternative code and the location.
    std::string Gr, GrCh, GrChCh, GroupName, SubGroupName, KindName, WarehouseName, EngName,
        AltName, AltNum, Location;
};

// A quantity or value rounded up to its decimals as the stock at a date rounds it, the binary
// noise of a product dropped first (2.0000000001 stays 2).
double RoundStockUp(double v, int decimals);

// One place's stock at the date from its year's opening and its debit and credit up to the date:
// the opening rounded first, then the balance, each at its own decimals.
struct PlaceStock {
    double Qty = 0, Value = 0;
    bool IsZero() const { return Qty == 0 && Value == 0; }
};
PlaceStock StockOfPlace(double openingQty, double openingValue, double debitQty, double creditQty,
                        double debitValue, double creditValue, int qtyDecimals, int amountDecimals);

// The rows ordered by account, warehouse and article; a row whose quantity and value are both
// zero (each at the decimals of its own mask) is left out. Throws core::Error (Bulgarian) for an
// argument out of its bounds or a list longer than kMaxStockRows.
std::vector<StockAtDateRow> StockAtDate(data::Session& db, const StockAtDateRequest& request);

} // namespace ledger
