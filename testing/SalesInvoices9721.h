// A sales invoice 9721 for tests: one goods row whose settlement path (the account, the client,
// the invoice, the article) holds the quantity invoiced and still to be issued.
#pragma once
#include <string>
#include <vector>

#include "testing/SavedDocuments.h"

namespace testkit {

struct Invoice9721 {
    std::string Client = "15", ClientName = "Алфа ООД", Number = "1500", Date = "10.03.2024";
    std::string Article = "100", Settlement = "3043";
    double Quantity = 5, Price = 10;
};

// The header (20), the goods row (22) and the VAT ledger row of the invoice, numbered from 1.
std::vector<ScreenRow> Invoice9721Rows(const Invoice9721& invoice);

} // namespace testkit
