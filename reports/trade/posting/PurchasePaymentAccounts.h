// The purchase payment accounts of a cash payment order: the documents its lines pay, and the
// purchase protocol from a private person (deal 19) of such a document with its goods.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"

namespace data {
class Session;
}

namespace trade {

// A line of the payment order: the amount paid, the counterparty and the document paid.
struct PaidDocument {
    double Suma = 0;
    std::string IdKl, NDok;
};

// The lines of the payment order (7077) of those archive numbers, in row order; false when there
// is no such order.
bool PaidDocumentsOf(data::Session& db, std::int64_t sar1, std::int64_t sar2,
                     std::vector<PaidDocument>& out);

// The protocol's head and goods (IdMat, ImeMat, Kol, EdCena, Suma, ImeMrk).
struct PurchaseAccount {
    std::int64_t Sar1 = 0, Sar2 = 0;
    std::string DataDok, NPis;
    double Suma = 0, Danyk = 0;
    data::MemTable Goods;
};

inline constexpr std::size_t kMaxPurchaseAccountLines = 5000;

// The first purchase protocol from a private person numbered nDok of the counterparty idKl;
// false when there is none. Throws core::Error for a code out of its bounds.
bool PurchaseAccountOf(data::Session& db, const std::string& nDok, const std::string& idKl,
                       PurchaseAccount& out);

} // namespace trade
