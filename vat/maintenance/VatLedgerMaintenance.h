// The VAT ledger procedures of the server that read posted sales and purchase documents: the
// marking of the sales ledger rows of invoices to private persons (ObrabHalvedorne) and the
// completion of the purchase register and ledger from old purchase invoices
// (CompleteVatFromOldPurchases).
#pragma once
#include <string>
#include <vector>

#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace vat {

// The sales invoices (789) of the year and month (both arrays) whose customer is Customer: the
// identification number of the buyer, when not blank, goes to VATIN of the invoice's sales
// ledger row of that period, with SFL 1. False, nothing changed, for a blank customer or a
// closed period. Rows marked in `marked` when given.
bool MarkPrivatePersonSales(data::Session& db, int Year, int Period, const std::string& Customer,
                            int* marked = nullptr);

// A purchase invoice whose ledger row could not be appended: its number, date, supplier number
// and name as its head gives them.
struct UnappendedPurchase {
    std::string NDoc, DocDate, NDost, DostName;
};

struct OldPurchasesResult {
    int Registers = 0; // rows of F_Dost completed
    int Rows = 0;      // purchase ledger rows appended
    std::vector<UnappendedPurchase> Unappended;
};

// The heads of the purchase invoices (725) of the years before 2006 that are not reversed, both
// arrays, in one transaction: each completes its F_Dost row; one dated after 2006 whose
// document has no ledger row appends its purchase ledger row.
OldPurchasesResult CompleteFromOldPurchases(data::Session& db);

// Registers ObrabHalvedorne and CompleteVatFromOldPurchases; the server calls it at start.
void RegisterVatMaintenanceOperations(server::TServerMethods1Registry& registry);

} // namespace vat
