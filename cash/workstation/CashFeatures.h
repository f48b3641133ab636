// The cash windows' one-time registration in the program.
#pragma once

namespace cash {

// Installs the open-item pickers behind the account dialogs' F9 and the unpaid-invoice picker
// of the documents' services.
void RegisterCashFeatures();

} // namespace cash
