// The quality blocks of a firm's stock, matched per batch.
#include "ledger/posting/BlockedBatches.h"

#include "ledger/posting/DocumentError.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

// The article of a batch code "article.batch"; "" for a code without a batch part.
std::string ArticleOf(const std::string& code) {
    const auto dot = code.rfind('.');
    return dot == std::string::npos || dot == 0 ? std::string() : code.substr(0, dot);
}

} // namespace

std::string BlockedBatchText(const BatchBlock& block) {
    return "Партидата " + (block.Batch.empty() ? std::string() : block.Batch + " ") + "на " +
           block.Code + " в склад " + block.Warehouse + " е блокирана от контрола на качеството!";
}

BatchBlocks::BatchBlocks(data::Session& db) : db_(db) {
    if (!db.TableExists("DBProd", "QualityState"))
        return;
    auto st = db.Db().Prepare("SELECT Sklad, MatID, DostPart FROM DBProd.QualityState");
    while (st.Step())
        blocks_[{core::Trim(st.ColumnText(0)), core::Trim(st.ColumnText(1))}].push_back(
            core::Trim(st.ColumnText(2)));
}

const BatchBlocks::Card& BatchBlocks::CardOf(const std::string& code) {
    auto it = cards_.find(code);
    if (it != cards_.end())
        return it->second;
    Card c;
    auto st = db_.Db().Prepare("SELECT COALESCE(Partida, '') FROM DBKart.Mat WHERE Id = ?");
    st.Bind({data::Value(code)});
    if (st.Step()) {
        c.Exists = true;
        c.Partida = core::Trim(st.ColumnText(0));
    }
    return cards_.emplace(code, std::move(c)).first->second;
}

std::optional<BatchBlock> BatchBlocks::Find(const std::string& warehouse, const std::string& code) {
    if (blocks_.empty())
        return std::nullopt;
    const std::string w = core::Trim(warehouse), c = core::Trim(code);
    const std::string article = ArticleOf(c);
    const auto own = blocks_.find({w, c});
    const auto ofArticle = article.empty() ? blocks_.end() : blocks_.find({w, article});
    if (own == blocks_.end() && ofArticle == blocks_.end())
        return std::nullopt;
    const auto found = [&](const std::string& batch) {
        return BatchBlock{w, c,
                          !batch.empty()    ? batch
                          : article.empty() ? ""
                                            : c.substr(article.size() + 1)};
    };
    // A code's stock is one, whatever supplier's batch its block names.
    if (own != blocks_.end())
        return found(own->second.front());
    const std::string partida = CardOf(c).Partida;
    if (ofArticle != blocks_.end() && !partida.empty() && CardOf(article).Exists)
        for (const auto& batch : ofArticle->second)
            if (batch == partida)
                return found(batch);
    return std::nullopt;
}

void RefuseBlockedBatch(data::Session& db, const std::string& warehouse, const std::string& code) {
    BatchBlocks blocks(db);
    if (const auto block = blocks.Find(warehouse, code))
        throw DocumentError(BlockedBatchText(*block));
}

} // namespace ledger
