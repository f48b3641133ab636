// The accounts of a formula row.
#include "reports/trade/settlements/FormulaAccounts.h"

#include <memory>

#include "ledger/posting/DebtTables.h"
#include "platform/data/MemTable.h"

namespace trade {

std::vector<std::string> FormulaAccounts(int number) {
    std::unique_ptr<data::MemTable> rows;
    std::vector<std::string> out;
    // A failed read, a missing row and a formula without accounts all end in the same empty
    // vector.
    if (!common::ServerSqlTable("SELECT Formula FROM DBKart.ForFakt WHERE Nom = :n",
                                {{"n", number}}, 1, rows) ||
        !rows)
        return out;
    rows->Open();
    rows->First();
    if (rows->Eof())
        return out;
    // The accounts keep the order of the formula's items, and repeated ones stay repeated.
    for (const auto& item : ledger::ParseDebtFormula(rows->Fields(0).AsString()))
        if (!item.Account.empty())
            out.push_back(item.Account);
    return out;
}

// Prefix "a" with two accounts gives "(:a0, :a1)" and appends a0 and a1 to values. Two lists in
// one statement need different prefixes; an empty list gives "()" and binds nothing.
std::string BoundInList(const std::string& prefix, const std::vector<std::string>& accounts,
                        common::SqlValues& values) {
    std::string s = "(";
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        const std::string name = prefix + std::to_string(i);
        s += (i ? ", :" : ":") + name;
        values.emplace_back(name, accounts[i]);
    }
    return s + ")";
}

} // namespace trade
