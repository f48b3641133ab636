// The generation of the transfer of asset balances to new accounts by group on the workstation.
#pragma once
#include <vector>

#include "assets/posting/AssetGroupTransfer.h"

namespace assets {

// The question for the month's earlier set of kind 2026, the records of the rows (red pairs or
// plain ones) and their write as the month's set. True only when the set was written; the
// message then names the number of records. A refusal is shown and leaves the earlier set.
bool GenerateGroupTransferEntries(int Godina, int Mesec, const std::vector<GroupTransferRow>& Rows,
                                  bool RedEntries);

} // namespace assets
