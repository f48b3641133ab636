// The cost norms of a calculation item brought in from a file on the server: each product's norm
// upserted into NormRazh by (IzdelieID, StatID) in one transaction.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataForward.h"

namespace server {
class TServerMethods1Registry;
}

namespace exchange {

// The largest number of norms one file carries.
inline constexpr int kMaxCostNorms = 200000;

struct CostNormRow {
    int Line = 0; // the file's line, for messages
    std::string IzdelieID;
    double Stojn = 0;
};

// The rows' data set (Line, IzdelieID, Stojn) and back; the reading is bounded by kMaxCostNorms
// and refuses an empty or too long product code naming its line.
std::unique_ptr<data::MemTable> CostNormTable(const std::vector<CostNormRow>& rows);
std::vector<CostNormRow> CostNormRows(data::DataSet& table);

// Upserts the norms of the item in the caller's transaction; the number of rows written.
std::int64_t UpsertCostNorms(data::Session& db, int StatID, const std::vector<CostNormRow>& rows);

void RegisterCostNormsImport(server::TServerMethods1Registry& registry);

} // namespace exchange
