// The server's month-end stock list: the stock of every warehouse and article of an account
// family at the end of a month, with the catalogue's names, for the operation S9S717C.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataForward.h"
#include "platform/data/Value.h"

namespace server {
class TServerMethods1Registry;
struct CallContext;
} // namespace server

namespace stock {

struct StockListRequest {
    int Year = 0, Month = 0;
    int Subject = 0;         // 1 materials, 2 goods, 3 products, 4 and 5 the settings' accounts
    std::string SubjectCode; // the account of subjects 4 and 5
    int Kind = 1;            // 1..7: the kind of the list (4 counts the second measure's balance)
    std::string Warehouse;   // empty: every warehouse
    int Language = 1;        // 1 Bulgarian, 2 English, 3 alternative names
    bool MergeLots = false;  // "code.lot" counts as "code"
    int Sort = 1;            // 1 by article code, 2 by article name
    int Grouping = 1;        // kinds 2 and 7: 1 by group, 2 by location
    std::string PriceList;   // kinds 6 and 7
    int MissingFilter = 0;   // 1 only rows below their minimum, 2 every row with its minimum
    std::string Group, Subgroup;
    bool HideValues = false; // Value is null in every row
    std::string QuantityMask = "#,##0.000", AmountMask = "#,##0.00";
};

// The rows of the list (columns Sklad, SKLD_NAME, Grupa, grName, NoMat, MatName, Measure_name,
// Amount, Value, MinKol, Measure2_name, Koef, Amount2, Miasto, then NameMat, the article code of
// the balances, and SubGr, its subgroup), ordered by warehouse, group and the sort. Null when the
// subject has no accounts. Throws core::Error for a list beyond the rows a call may return.
std::unique_ptr<data::MemTable> BuildStockListRows(data::Session& db, const StockListRequest& r);

// The one grouped statement the list runs over the balances, with its bound values; empty when
// the subject has no account.
struct StockListStatement {
    std::string Sql;
    std::vector<data::Value> Values;
};
StockListStatement GroupedStockListStatement(data::Session& db, const StockListRequest& r);

// The firm's display masks and, for the calling user, whether values are hidden.
void ApplyCallerStockRules(const server::CallContext& ctx, data::Session& db, StockListRequest& r);

// S9S717C: the list for the calling user (values hidden as the firm's settings say for them).
void RegisterStockListOperation(server::TServerMethods1Registry& registry);

} // namespace stock
