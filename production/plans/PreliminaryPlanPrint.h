// The print of the preliminary production plan: the planned products, then the materials and
// the semi-products with their need, value, stock and shortage, through the firm's template of
// the feature, with the price-list and stock-filter lines as plain values.
#pragma once
#include <string>
#include <vector>

#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "production/plans/PreliminaryPlan.h"

namespace production {

// "Филтри за наличностите - " with the warehouse lists given; "" when both are empty.
std::string PlanStockFilterText(const std::string& materialWarehouses,
                                const std::string& wipWarehouses);
// "По ценова листа №" + code + " - " + name; "" without a price list.
std::string PlanPriceListText(const std::string& priceList);

// The materials (SFL 0) and semi-products (SFL 2) as the print's second table, by code within
// each kind.
void PlanPrintRows(data::MemTable& into, const std::vector<PlanListRow>& materials,
                   const std::vector<PlanListRow>& semiProducts);

// The print of the products and the lists through the template of 3/333/3329; false when
// there is nothing to print or the template does not load (after its message).
bool PrintPreliminaryPlan(const data::DataSet& products, const std::vector<PlanListRow>& materials,
                          const std::vector<PlanListRow>& semiProducts,
                          const std::string& stockFilter, const std::string& priceListText);

} // namespace production
