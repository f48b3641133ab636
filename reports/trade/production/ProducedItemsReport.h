// The produced items report (3/338/3890, 3/363/350): the chain of its parameters beside the
// summary window "Произведени изделия", the server's rows in TProizvSpr and, when the user's
// setting "TRZLINK" is on and asked for, their export to the wage system.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace trade {

struct ProducedItemsParams {
    core::DateTime From{}, To{};
    std::string Workshop, Account, Group, Subgroup;
    int Vid = 1;    // 1 semi-products, 2 finished items
    int OB = 1;     // 1 summary, 2 by production order
    int Seb = 0;    // 1 materials used, 2 full, 3 by order; 0 not asked
    int Export = 0; // 2: to the wage system
};

void ReportProducedItems();

// Builds and previews; false after "Няма  данни за справката!" when there are no rows.
bool BuildProducedItemsReport(const ProducedItemsParams& P);

// The per-user setting "TRZLINK" reads "True".
bool WageLinkOn();

} // namespace trade
