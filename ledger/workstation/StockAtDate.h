// The stock at a date of a kind or an account through the server's NalKumData: one row per
// account, warehouse and article (Smetka, An1, An2, NalKol, NalSum, NalEdc).
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
}

namespace ledger {

struct StockAtDateQuery {
    std::string Subject; // "M", "S", "GP", "NZP" or "M:", "S:", "GP:" and an account
    std::string Warehouse;
    std::string Article; // empty: every article
    core::DateTime Date;
    bool ByBatches = false;
    bool WithNames = false; // Text_Text, FirstMr and TextS_Text added
};

// The rows into rows (replaced). False when there is no stock; a refusal of the server or a
// stream that does not load is shown as a plain message and gives False too.
bool LoadStockAtDate(const StockAtDateQuery& query, data::MemTable& rows);

} // namespace ledger
