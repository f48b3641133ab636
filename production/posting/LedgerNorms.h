// Norms filled from the ledger: the month's debit turnover of a production account by product
// (the third analytic level) as the values of one calculation item, and the quantities that left
// a work-in-progress account by the production documents 3712/3912 as norms of NormiRN.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace production {

// Kind 1: the item's rows of NormRazh (DBKart) replaced; kind 2: the item's rows of NormiRN of
// every account replaced by rows of the account. One row per product whose debit turnover of
// the month (account, first analytic level when given, both arrays) is not 0; one transaction.
// Throws core::Error for a kind, month or account out of range.
void GroupValuesIntoNorms(data::Session& db, int year, int month, const std::string& account,
                          const std::string& an1, int item, int kind);

// The quantities of one product: credited out of the account by 3712/3912 on level 1 "99"
// (SKKt) and credited towards the account from other levels (SKDt).
struct WipQuantity {
    double SKKt = 0, SKDt = 0;
};

// Per product, from the archive and the daily array of the month.
std::map<std::string, WipQuantity>
CollectWipQuantities(data::Session& db, const std::string& account, int year, int month);

// The NormiRN rows (account, item, product) written in one transaction: norm = (SKKt − SKDt) ×
// the material's Koef when positive, else 0; Koef 0 is taken as 1. A product missing from Mat
// keeps its norm (a new row stays empty). Returns the warnings, in product order.
std::vector<std::string> WriteWipNorms(data::Session& db, const std::string& account, int item,
                                       const std::map<std::string, WipQuantity>& quantities);

} // namespace production
