// Batches added to a posted customer order (610): the order's open lines rewritten as lines of
// batch codes, stored in place of the order in one transaction with the order's number kept.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ledger/posting/ArchiveNumbers.h"
#include "ledger/posting/DocumentRows.h"
#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace analysis {

inline constexpr int kCustomerOrder = 610;
inline constexpr const char* kOrderDelivered = "Тази заявка вече е изпълнена !!!";
inline constexpr const char* kOrderMissing = "Заявката не е намерена";
inline constexpr const char* kOrderOtherCustomer = "Заявката е на друг клиент";
inline constexpr const char* kOrderNoRight = "Нямате права за работа с документ тип 610";

// A row of the rewritten order: the row, and for a line the article and the row number of the
// order line it takes its quantity from ("0" and 0 for a copied row).
struct OrderBatchRow {
    ledger::DocumentRow Row;
    std::string OldMat;
    std::int64_t OldSarN = 0;
};

struct OrderBatchRequest {
    std::string Customer, OrderNo;
    int God = 0, Mes = 0;         // year and month of the order
    ledger::ArchiveNumbers Order; // its archive numbers
    std::string DataSch;          // the accounting date sent, "dd.MM.yyyy" or empty
    int User = 0;
    std::string Session; // the saving session's mark
    std::vector<OrderBatchRow> Rows;
};

// The rows of the record-set stream (No, TipRec, SUD, OldMat, OldSarN). Throws core::Error for a
// stream that is no such record set or holds more rows than an order may.
std::vector<OrderBatchRow> ReadOrderBatchRows(const data::Bytes& stream);

// The ordered and the delivered quantity of the order's lines (both 0 without lines).
struct OrderQuantities {
    double Ordered = 0, Delivered = 0;
    bool Lines = false;
};
OrderQuantities OrderLineQuantities(data::Session& db, const std::string& orderNo);

// Checks that the order exists under its archive numbers, year and month with that number, is
// not reversed, is the customer's and is not delivered; that the rows keep its header and that
// every line takes its article's quantity from an order line of that article, no more than the
// line holds. Then, in one transaction, reverses the order and stores the rows (numbered again
// in their order) as the order of the same number, and marks the lines of a batch code as
// executed. Returns the new archive numbers. A refusal is thrown and nothing changes.
ledger::ArchiveNumbers AddBatchesToOrder(data::Session& db, const OrderBatchRequest& request);

void RegisterOrderBatchOperations(server::TServerMethods1Registry& registry);

} // namespace analysis
