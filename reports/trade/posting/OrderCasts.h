// The casts, scrap and samples of a customer order: the casts counted on the kit assemblies of
// the scanning mode made for the order (the order matched exactly).
#pragma once
#include <memory>
#include <string>

namespace data {
class MemTable;
class Session;
} // namespace data

namespace trade {

// 1 casts, 2 scrap, 3 samples.
inline constexpr int kOrderCasts = 1;

inline constexpr std::size_t kMaxOrderCastDocuments = 100000;

// Partida, Kol, Zapoved; only rows whose Kol is above 0. Scrap and samples are recorded on the
// quality-mark documents, which this program does not keep: no rows. Throws core::Error for an
// order number or a kind out of its bounds.
std::unique_ptr<data::MemTable> OrderCasts(data::Session& db, const std::string& order, int kind);

} // namespace trade
