// The reports of the production contracts (3/333 and 3/338): the lines of a customer's
// contracts (3361), the contracts of a product (3362) and the months of the contracts by period
// (3364), each read by bound values, an empty text or a zero number meaning no condition.
#pragma once
#include <string>

#include "production/reports/ProductionListLayout.h"

namespace production {

class TDogovRUF : public ProductionListLayout {
public:
    explicit TDogovRUF(ui::Component* owner);
};

class TDogIzdRUF : public ProductionListLayout {
public:
    explicit TDogIzdRUF(ui::Component* owner);
};

class TDogovPerRUF : public ProductionListLayout {
public:
    explicit TDogovPerRUF(ui::Component* owner);
};

// Each previews its layout; false, with "Няма  данни за справката!", when nothing matches.
bool PreviewClientContracts(const std::string& Client, const std::string& Contract);
bool PreviewClientContractsByProduct(const std::string& Product);
bool PreviewClientContractsByPeriod(int Year, int Month, const std::string& Client,
                                    const std::string& Product, const std::string& Contract);

void RunClientContractsReport();
void RunClientContractsByProductReport();
void RunClientContractsByPeriodReport();

void RegisterContractReports();

} // namespace production
