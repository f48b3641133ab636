// Orders on the server: the correction of an order's header (612 for a customer's order, 712
// for an order to a supplier), whose store step writes the new values into the order's
// register row and whose reversal puts back the ones it replaced; the order as its correction
// shows it; and the reversal of customer orders.
#pragma once
#include <optional>
#include <string>

#include "ledger/posting/PostingTypes.h"

namespace data {
class Database;
}

namespace server {
class TServerMethods1Registry;
}

namespace contracts {

inline constexpr int kCustomerOrderCorrectionNed = 612;
inline constexpr int kSupplierOrderCorrectionNed = 712;
inline constexpr int kCustomerOrderNed = 610;
inline constexpr int kSupplierOrderNed = 710;
// The reversal of customer orders and its right.
inline constexpr int kOrderReversalMenu1 = 1, kOrderReversalMenu2 = 703;
inline constexpr int kOrderReversalFeature = 611;
// The most order numbers one reversal or deletion takes.
inline constexpr std::size_t kMaxOrderNumbers = 10000;

// An order of a register as its row gives it.
struct OrderRef {
    std::string NDoc;
    std::int64_t Sar1 = 0, Sar2 = 0;
    int Godina = 0, Mesec = 0;
    std::string Data; // ISO
};
// The order numbered `number` in the register table (F_Zaiavki or F_DostZaiavki): the number
// as stored or the same number without its leading zeros.
std::optional<OrderRef> FindOrder(data::Database& d, const char* table, const std::string& number);

ledger::DocumentType OrderCorrectionType(int ned);

// The two correction documents, OrderHeaderForCorrection and ReverseCustomerOrders.
void RegisterOrderCorrections(server::TServerMethods1Registry& registry);

} // namespace contracts
