// The stock at a date of a kind or an account through the server's NalKumData: one row per
// account, warehouse and article (Smetka, An1, An2, NalKol, NalSum, NalEdc, then the opening and
// the turnovers, and the names when asked).
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
}

namespace ledger {

struct StockAtDateQuery {
    std::string Subject;   // "M", "S", "GP", "NZP" or "M:", "S:", "GP:" and an account
    std::string Warehouse; // empty: every one; or codes separated by commas
    std::string Article;   // empty: every article
    core::DateTime Date;
    bool ByBatches = false;
    bool WithNames = false; // Text_Text, FirstMr and TextS_Text added, and the report's names
    std::string Group, SubGroup, Kind; // of the article; empty: any
    int Blocked = 0;                   // 1: blocked articles only, 2: unblocked only
    std::string OrderNo;               // only the articles of this order
    std::string DateText;              // when given, the date as sent ("29.2.2012")
};

enum class StockAtDateLoad { Rows, NoRows, Failed };

// The rows into rows (replaced). NoRows when there is no stock; Failed when the server refused
// or the stream did not load, the message shown as a plain message.
StockAtDateLoad ReadStockAtDate(const StockAtDateQuery& query, data::MemTable& rows);

// ReadStockAtDate, true when it gave rows.
bool LoadStockAtDate(const StockAtDateQuery& query, data::MemTable& rows);

} // namespace ledger
