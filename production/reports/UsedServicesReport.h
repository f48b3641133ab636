// The used services of a period by groups and subgroups (3/330/3381): the period, supplier,
// account, service group and subgroup, service and kind under the summary window, then the
// server's rows in the sales-by-groups layout.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace production {

struct UsedServicesParams {
    core::DateTime From{}, To{};
    std::string Supplier, Account, Group, Subgroup, Service;
    bool Detailed = true; // "Подробна"; otherwise "Обобщена"
};

// The layout previewed; "Няма  данни" and false without rows.
bool PrintUsedServices(const UsedServicesParams& p);
void RunUsedServicesReport(const std::string& caption);

} // namespace production
