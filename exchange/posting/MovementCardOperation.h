// The material movement card by account group on the server: every posting line of a period on
// the stock accounts of one kind, from the daily and the archive arrays; and the warehouse a
// customer gets when every customer has a warehouse of its number.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"
#include "platform/data/Value.h"

namespace server {
class TServerMethods1Registry;
class TableWriteRights;
} // namespace server

namespace exchange {

struct MovementRequest {
    bool ByEntryDate = false;       // entry date and time, else the accounting date
    core::DateTime From{}, To{};    // the time counts only by entry date
    int Kind = 1;                   // 1 materials, 2 goods, 3 finished products
    std::string Warehouse, Article; // empty: all
};

// The kind's letters in the stock descriptions (ForGroup30): "M", "S", "GP"; empty for another.
std::string MovementKindCode(int kind);

// The statement the lines are read with and its bound values (the kind's letters, the period,
// the codes); the kind is checked apart.
struct MovementStatement {
    std::string Sql;
    std::vector<data::Value> Values;
};
MovementStatement MovementRowsStatement(const MovementRequest& r);

// The rows (NDoc, DataSch, Ned, An1, SklName, An2, Sar1, SarN, MatName, MrName, KolDt, SumDt,
// KolKt, SumKt, PLST, Prc) ordered by warehouse, date, article and document; equal lines of the
// two arrays both count. Throws core::Error when the kind has no account or the rows are more
// than a call may return.
std::unique_ptr<data::MemTable> BuildMovementRows(data::Session& db, const MovementRequest& r);

// The warehouse of a customer's number: absent → added with the name and the person; present →
// renamed when Overwrite, else false and nothing written. An empty number writes nothing.
bool PutCustomerWarehouse(data::Session& db, const std::string& Num, const std::string& Name,
                          const std::string& Mol, bool Overwrite);

void RegisterExchangeOperations(server::TServerMethods1Registry& registry,
                                server::TableWriteRights& writes);

} // namespace exchange
