// Stock that the quality check has blocked: a batch held in DBProd.QualityState may not leave its
// warehouse until a later check releases it.
#pragma once
#include <string>

namespace data {
class Session;
}

namespace warehouse {

inline constexpr const char* kBlockedBatchText = "Партидата е блокирана от контрола на качеството!";

// True when a batch of `article` is blocked in `warehouse` (the codes compared trimmed).
bool BatchBlocked(data::Session& db, const std::string& warehouse, const std::string& article);

// Throws ledger::DocumentError with kBlockedBatchText when BatchBlocked.
void RefuseBlockedBatch(data::Session& db, const std::string& warehouse,
                        const std::string& article);

} // namespace warehouse
