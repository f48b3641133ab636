// Goods in stock for the sales tests: a receipt document type of the test's own whose rows post
// the debit path (account, levels 1 and 2) against the credit account with the amount and the
// quantity, and one article's receipt stored in it.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingTypes.h"
#include "platform/core/DateTime.h"
#include "platform/data/Session.h"

namespace sales::salestest {

inline ledger::BuiltDocument BuildReceipt(data::Session&,
                                          const std::vector<ledger::DocumentRow>& rs) {
    ledger::BuiltDocument doc;
    doc.Head.NDoc = "R";
    for (const auto& row : rs) {
        const std::vector<std::string>& v = row.Values;
        ledger::PostingLine& p = doc.Postings.emplace_back();
        p.SarN = row.No;
        p.Dt = {v.at(0), {v.at(1), v.at(2)}};
        p.Kt = {v.at(3), {}};
        p.SumDt = p.SumKt = std::stod(v.at(4));
        p.KolDt = p.KolKt = std::stod(v.at(5));
    }
    return doc;
}

// A receipt of type ned: the article's quantity and amount into the warehouse on the account,
// credit 401.
inline void ReceiveStock(data::Session& firm, int ned, core::DateTime date, const std::string& code,
                         double amount, double qty, const std::string& warehouse = "1",
                         const std::string& account = "304") {
    ledger::SaveRequest r;
    r.Ned = ned;
    r.User = 1;
    r.DataSch = date;
    r.Rows.push_back(
        {1, 2, {account, warehouse, code, "401", std::to_string(amount), std::to_string(qty)}});
    ledger::DocumentStore(firm).Save(r);
}

// A row's values: `size` empty ones, those at the positions given (from 1) set.
inline std::vector<std::string>
Values(std::size_t size, std::initializer_list<std::pair<std::size_t, std::string>> set) {
    std::vector<std::string> v(size);
    for (const auto& [pos, value] : set)
        v[pos - 1] = value;
    return v;
}

} // namespace sales::salestest
