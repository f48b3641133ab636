// What the shop documents' builders share: amounts in stotinki, and the numbers of a document
// kept in its register (NoIsk) and drawn from its own counter.
#pragma once
#include <cstdint>
#include <string>

namespace data {
class Session;
}
namespace ledger {
struct StoredDocument;
}

namespace shop {

std::int64_t Stotinki(double amount);

// The register (a DBSys table keyed by NoIsk) holds the number.
bool RegisterHolds(data::Session& db, const std::string& table, const std::string& number);

// The counter's next number the register does not hold yet (one typed by hand is passed over);
// `failure` refuses the document when none is found.
std::string DrawShopNumber(data::Session& db, const std::string& counter, const std::string& table,
                           const std::string& failure);

// The stored document's number into the register (`taken` + the number refuses one it holds
// already); the reversal takes it off again.
void RegisterShopNumber(data::Session& db, const std::string& table, const std::string& number,
                        const std::string& taken, const ledger::StoredDocument& stored);
void FreeShopNumber(data::Session& db, const std::string& table,
                    const ledger::StoredDocument& original);

} // namespace shop
