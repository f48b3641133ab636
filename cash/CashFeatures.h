// The cash windows' one-time registration in the program.
#pragma once

namespace cash {

// Installs the open-item pickers behind the account dialogs' F9, the unpaid-invoice picker of
// the documents' services, and the cash order windows in leva with their extraction loaders.
void RegisterCashFeatures();

} // namespace cash
