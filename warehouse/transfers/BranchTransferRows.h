// The rows of the transfers between branches (305) and by contract and unit (3059): the source
// and destination levels of a line and the record set of the header and the lines, without a
// window.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "warehouse/posting/TransferRowViews.h"

namespace data {
class DataSet;
}

namespace warehouse {

using Levels = std::array<std::string, 5>;
// A level (1 to 5) and the code put there; a level outside 1 to 5 changes nothing.
using LevelCode = std::pair<int, std::string>;

// The line's levels with each of `codes` put in its level, in order (a later one wins).
Levels ReplaceLevels(Levels levels, const std::vector<LevelCode>& codes);

// What the document gives every line: the levels replaced on the source side, the destination
// warehouse and the levels replaced on the destination side after it.
struct BranchLevelRule {
    std::vector<LevelCode> Source;
    std::string ToSklad;
    std::vector<LevelCode> Destination;
};

// The warehouse level the description of the material accounts names for an account; nullopt
// when the account is not described.
using WarehouseLevelOf = std::function<std::optional<int>(const std::string& account)>;

// The header row and one 3052 row per line of `lines` (MatNo, MatDesc, Mesure, Price, Amount,
// Value, Smetka, AN1-AN5) appended to `records` (No, TipRec, SUD), numbered from 1. Returns the
// account of the first line whose account is not described; nothing is appended then.
std::optional<std::string> BuildBranchTransferRecords(const transfer_rows::BranchHeaderWriter& h,
                                                      const BranchLevelRule& rule,
                                                      const WarehouseLevelOf& warehouseLevel,
                                                      data::DataSet& lines, data::DataSet& records);

} // namespace warehouse
