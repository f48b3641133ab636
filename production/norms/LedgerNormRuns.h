// The workstation's side of the norms from the ledger (2/360/391, 392, 381), the group transfer
// of balances (2/810/910) and the additional-cost distribution (2/360/555): their steps under
// the summary window and the server's runs with their messages.
#pragma once

namespace production {

// Kind 1 (391) writes the item's values of NormRazh, kind 2 (392) of NormiRN.
void AskGroupValuesIntoNorms(int kind);
void AskTransferWipToNorms();
// A step-by-step dialog: "Назад" returns to the previous step, "Изход" ends.
void AskGroupBalanceTransfer();
void RunAdditionalCostDistribution();

void RegisterLedgerNormRuns();

} // namespace production
