// The stock movement card by transactions on the workstation: the rows the server builds for an
// article in a warehouse over a period, loaded into the caller's table.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
}

namespace stock {

// Through spravka_KartonMoveTranz on either road (the article followed by "." when NoLots).
// PrintFlag 0 copies the rows into ResultCDS: one per transaction and the last with NED -1 (the
// opening in PriKol and PriSto, receipts and issues as "quantity@value" in SARH and NDoc). An
// unknown warehouse or article is named in a message; True when rows were built.
bool BuildMaterialCardByTransactions(const std::string& Mat, const std::string& Skld, int Kind,
                                     core::DateTime FromDate, core::DateTime ToDate, bool NoStorno,
                                     int PrintFlag, const std::string& SessionId,
                                     data::MemTable& ResultCDS, bool NoLots);

} // namespace stock
