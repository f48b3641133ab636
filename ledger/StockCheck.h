// The stock check of a document's rows before it is saved: the quantities the rows take, summed
// per stock position (account and analytic levels), against the quantity available at a date
// in both arrays.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ledger/DocumentRows.h"
#include "platform/core/DateTime.h"

namespace data {
class Session;
}

namespace ledger {

struct StockShortage {
    std::string Warehouse; // analytic level 1
    std::string Article;   // analytic level 2
    std::string Needed;    // quantities as texts with the firm's quantity decimals
    std::string Available;
};

// kinds: the row kinds to check, "," apart. positions: "," apart value positions (from 0) of
// the account, the five analytic levels and the quantity (999: none). The first position whose
// summed quantity exceeds what is available at date, or nullopt. Throws DocumentError for a
// list that is not numbers.
std::optional<StockShortage> FindStockShortage(data::Session& db,
                                               const std::vector<DocumentRow>& rows,
                                               const std::string& kinds,
                                               const std::string& positions, core::DateTime date);

// The quantity of an account path (empty levels: any) at the end of date: the year's opening
// quantities and the journal lines of the year up to date, main unit, both arrays.
double AvailableQuantity(data::Session& db, const std::vector<std::string>& path,
                         core::DateTime date);

} // namespace ledger
