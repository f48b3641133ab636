// The stock check of a document's rows before it is saved: the quantities the rows take, summed
// per stock position (account and analytic levels), against the quantity available at a date
// in both arrays.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ledger/posting/DocumentRows.h"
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

struct StockShortageLine {
    std::string Warehouse; // analytic level 1
    std::string Article;   // analytic level 2
    std::string Name;      // the article's name from the row
    std::string Needed;    // quantities as texts with the firm's quantity decimals
    std::string Available;
};

// Every short position of the rows, in the order the positions first appear. positions: as
// above, then two items of no use here, the article's name and optionally the consignment flag
// ("True": the consignment account of DBSys.ConsiNastr "3", its balance inverted). A position is
// summed per account and levels; what is available is the quantity balance of the account path
// (levels up to the account's MS_Levels and setting 1/703/788/788) to the month of date, rounded
// up. The firm's settings exempt positions: for ned 301 the warehouses of 1/705/301/305 when
// 1/705/301/304 is on; for ned 789 the warehouses of 1/703/789/965-967 and, by the accounts of
// the article's card, the kinds sold below zero (1/703/788/101-103). workYear: the working year
// (0: the date's); a later year than the next has nothing available. Throws DocumentError for a
// list that is not numbers.
std::vector<StockShortageLine> FindStockShortages(data::Session& db,
                                                  const std::vector<DocumentRow>& rows,
                                                  const std::string& kinds,
                                                  const std::string& positions, int ned,
                                                  core::DateTime date, int workYear);

// The quantity of an account path (empty levels: any) at the end of date: the year's opening
// quantities and the journal lines of the year up to date, main unit, both arrays.
double AvailableQuantity(data::Session& db, const std::vector<std::string>& path,
                         core::DateTime date);

} // namespace ledger
