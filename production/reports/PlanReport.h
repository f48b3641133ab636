// The plans and orders of a month (3/333/3341, 3342): each product row of the stored plans or
// orders with its recipe's needs scaled by the row's quantity over the recipe's base quantity
// (TPlanRUF).
#pragma once
#include <string>

#include "production/reports/ProductionListLayout.h"

namespace production {

class TPlanRUF : public ProductionListLayout {
public:
    TPlanRUF(ui::Component* owner, bool orders);
};

// Ned 343 the plans, 344 the orders; an empty product or unit is every one.
bool PreviewPlansOrOrders(int Year, int Month, const std::string& Product, const std::string& Unit,
                          int Ned);
void RunProductionPlansReport();
void RunProductionOrdersReport();

void RegisterPlanReports();

} // namespace production
