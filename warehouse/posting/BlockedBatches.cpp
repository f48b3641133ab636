// The blocked-batch check of the documents that take stock out of a warehouse.
#include "warehouse/posting/BlockedBatches.h"

#include "ledger/posting/DocumentError.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace warehouse {

bool BatchBlocked(data::Session& db, const std::string& warehouse, const std::string& article) {
    return !db.Db()
                .QueryValue("SELECT 1 FROM DBProd.QualityState WHERE Sklad = ? AND MatID = ? "
                            "LIMIT 1",
                            {core::Trim(warehouse), core::Trim(article)})
                .IsNull();
}

void RefuseBlockedBatch(data::Session& db, const std::string& warehouse,
                        const std::string& article) {
    if (BatchBlocked(db, warehouse, article))
        throw ledger::DocumentError(kBlockedBatchText);
}

} // namespace warehouse
