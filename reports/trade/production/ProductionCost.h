// The cost of the produced items (3/363/361): per production unit and item the quantity produced,
// the direct materials, the additional costs and the full cost, each in total and per unit, from
// the analytic turnovers of the main-production accounts.
#pragma once
#include <memory>
#include <string>

namespace data {
class MemTable;
}

namespace trade {

struct ProductionCostQuery {
    int Year = 0;
    int FromMonth = 1, ToMonth = 12;
    bool NoLots = false; // the batches of an item merged
};

// The per-unit value of an amount, rounded to the price mask's decimals; 0 for a quantity of 0.
double PerUnit(double amount, double kol, const std::string& priceMask);

// The rows ordered by unit and item: IdZveno, IdMat, Kol, SumOsn, SumVs, SumDop, EdCenaOsn,
// EdCenaDop, EdCena, ImeZveno, ImeMat, ImeMqrka; rows whose quantity and amounts are all 0 left
// out. Bound reads through the server. core::Error "Не е настоено производството 6.30.311"
// when no account takes part in the cost calculation; "Невалиден период" for months out of
// order or range.
std::unique_ptr<data::MemTable> ProductionCostRows(const ProductionCostQuery& q);

// Asks the year, the months and, with production by batches, the batches, then builds and
// previews TPrnSebest. Title is the menu caption.
void ReportProductionCost(const std::string& Title);

// Builds the rows through the work table "SprSebest" + a new session id and previews them;
// false after the message when there is nothing to show.
bool BuildProductionCost(const ProductionCostQuery& q, const std::string& Title);

} // namespace trade
