// The quick search of sold and delivered goods: one query over the archive and the daily posting
// arrays with every filter value bound, and the lines added up per contractor, document,
// warehouse and goods into the search's work table.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/Value.h"

namespace data {
class DataSet;
class Session;
} // namespace data

namespace reporting {

enum class GoodsSearchKind { Sold = 7, Delivered = 8 };

// The typed filters; empty ones do not filter.
struct GoodsSearchFilter {
    std::string ClientId;      // prefix
    std::string ClientName;    // prefix, case ignored
    std::string TaxNo;         // exact
    std::string Document;      // exact
    std::string Warehouse;     // exact
    std::string Goods;         // prefix
    std::string GoodsGroup;    // exact, case ignored
    std::string GoodsSubgroup; // exact, case ignored
    std::string GoodsName;     // prefix, case ignored
    core::DateTime From, To;
};

// The accounts of the lines and their correspondent accounts.
struct GoodsSearchAccounts {
    std::vector<std::string> Accounts, CorrAccounts;
    bool Empty() const { return Accounts.empty() || CorrAccounts.empty(); }
};

struct GoodsSearchQuery {
    std::string Sql;
    std::vector<std::pair<std::string, data::Value>> Values; // names without ":"
};

// The query of the kind over DBSysA.S_MST_A and DBSysD.S_MST_D: the columns KorAn1, KorAn2,
// An1, An2, Kol, Stoin and DataSch, the lines in order of their date.
GoodsSearchQuery BuildGoodsSearchQuery(GoodsSearchKind kind, const GoodsSearchFilter& filter,
                                       const GoodsSearchAccounts& accounts);

// One row of the result: Klient, Fakt, Sklad, Stoka, Kol, Stoin and Data (the date of the line
// that made the row).
struct GoodsRow {
    std::string Klient, Fakt, Sklad, Stoka;
    double Kol = 0, Stoin = 0;
    core::DateTime Data;
};

// Adds up the query's lines (quantities and values rounded to four decimals first); a row whose
// quantity and value come to zero is dropped. step is called after each line.
std::vector<GoodsRow> AddUpGoodsLines(data::DataSet& lines, const std::function<void()>& step);

// The query run on a session where the firm's arrays and catalogues are attached.
std::vector<GoodsRow> SearchGoods(data::Session& firm, GoodsSearchKind kind,
                                  const GoodsSearchFilter& filter,
                                  const GoodsSearchAccounts& accounts);

// "QProdStok" or "QDostStok".
const char* GoodsSearchTable(GoodsSearchKind kind);
// Creates Temp.<table> of the kind afresh in the work session and writes the rows.
void StoreGoodsRows(data::Session& work, GoodsSearchKind kind, const std::vector<GoodsRow>& rows);

} // namespace reporting
