// Stock that the quality check has blocked: a batch held in DBProd.QualityState may not leave its
// warehouse until a later check releases it. A batch is its own article code ("article.batch",
// its card keeping the supplier's batch in Partida); a block names the code and, when the check
// knew it, the supplier's batch.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace data {
class Session;
}

namespace ledger {

struct BatchBlock {
    std::string Warehouse;
    std::string Code;  // the code the stock is kept under
    std::string Batch; // the supplier's batch, or the batch part of the code; "" when neither
};

// "Партидата 3 на M-1.001 в склад 2 е блокирана от контрола на качеството!"
std::string BlockedBatchText(const BatchBlock& block);

// The blocks of a firm, read once. A block (warehouse, code, supplier's batch) holds the stock of
// that code in that warehouse; a block of an article with a supplier's batch also holds the
// batch codes of the article whose card names that batch. The other batches of the article stay
// free.
class BatchBlocks {
public:
    explicit BatchBlocks(data::Session& db);

    bool Empty() const { return blocks_.empty(); }
    // The block that holds `code` in `warehouse` (both trimmed), if any.
    std::optional<BatchBlock> Find(const std::string& warehouse, const std::string& code);

private:
    struct Card {
        bool Exists = false;
        std::string Partida;
    };
    const Card& CardOf(const std::string& code);

    data::Session& db_;
    // (warehouse, code) -> the supplier's batches blocked ("" for the code as a whole).
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> blocks_;
    std::map<std::string, Card> cards_;
};

// Throws ledger::DocumentError with BlockedBatchText when a block holds `code` in `warehouse`.
void RefuseBlockedBatch(data::Session& db, const std::string& warehouse, const std::string& code);

} // namespace ledger
