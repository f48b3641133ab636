// The blocked batches' refusal over a document's postings.
#include "warehouse/posting/BlockedStockOut.h"

#include <optional>
#include <string>

#include "ledger/posting/BlockedBatches.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentSteps.h"
#include "warehouse/posting/InventoryPosting.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace warehouse {

namespace {

struct StockPlace {
    std::string Account, Warehouse, Code;
    bool operator==(const StockPlace&) const = default;
};

const std::string& Level(const ledger::AccountPath& path, int level) {
    return path.An[static_cast<std::size_t>(level - 1)];
}

// The warehouse and article of a path on a stock account: the levels ForGroup30 gives it, or the
// first two on the other accounts of stock (group 30) and of work in progress (611); nullopt for
// any other account.
std::optional<StockPlace> PlaceOf(data::Session& db, const ledger::AccountPath& path) {
    const MaterialLevels levels = MaterialAccountLevels(db, path.Sm);
    if (!levels.Described && !path.Sm.starts_with("30") && !path.Sm.starts_with("611"))
        return std::nullopt;
    return StockPlace{path.Sm, Level(path, levels.Warehouse), Level(path, levels.Material)};
}

} // namespace

void RefuseBlockedStockOut(data::Session& db, const ledger::DocumentType& type,
                           const ledger::BuiltDocument& built) {
    if (type.Ned == kInventoryNed)
        return;
    std::optional<ledger::BatchBlocks> blocks;
    for (const auto& p : built.Postings) {
        const bool outOfKt = p.KolKt > 0, outOfDt = p.KolDt < 0;
        if (!outOfKt && !outOfDt)
            continue;
        if (!blocks)
            blocks.emplace(db);
        if (blocks->Empty())
            return;
        const auto from = PlaceOf(db, outOfKt ? p.Kt : p.Dt);
        if (!from || from->Code.empty() || PlaceOf(db, outOfKt ? p.Dt : p.Kt) == from)
            continue;
        if (const auto block = blocks->Find(from->Warehouse, from->Code))
            throw ledger::DocumentError(ledger::BlockedBatchText(*block));
    }
}

void RegisterBlockedStockStep() {
    ledger::DocumentSteps steps;
    steps.Name = "blocked-batches";
    steps.AfterStore = [](data::Session& db, const ledger::DocumentType& type,
                          const std::vector<ledger::DocumentRow>&,
                          const ledger::BuiltDocument& built, const ledger::StoredDocument&) {
        RefuseBlockedStockOut(db, type, built);
    };
    ledger::RegisterDocumentSteps(std::move(steps));
}

} // namespace warehouse
