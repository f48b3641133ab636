// The VAT ledger maintenance procedures of the workstation: the automatic removal of the older
// ledger's storno pairs, the completion from old purchase documents (2/810/996), the marking of
// the sales rows of invoices to private persons (2/810/995) and the regeneration of a period's
// ledger (2/850/862); the work itself is the server's.
#pragma once
#include <string>

#include "platform/ui/MessageDialog.h"

namespace vat {

// A message of the VAT ledger procedures: the program box, caption "PELVA '98", OK only.
void ShowLedgerMessage(const std::string& text, ui::MsgDlgType type = ui::mtInformation);

// Removes the storno pairs of a period of the older ledger (Kind 1 sales, 2 purchases) and says
// how many rows went.
void RemoveStornoPairs(int Year, int Period, int Kind);

// Feature 2/810/996.
void ConvertOldDocumentsToVatLedger();

// Feature 2/810/995: year, period, the customer of private persons, confirmation, the server's
// marking.
void MarkPrivatePersonSalesRows();

// Feature 2/850/862 (its access code asked before, by the feature's handler): the warning, year,
// period and ledger, then the server's regeneration.
void RegenerateVatLedgers();

} // namespace vat
