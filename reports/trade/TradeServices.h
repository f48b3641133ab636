// The trade services the sales documents reach through their hooks.
#pragma once

namespace trade {

// Fills every hook the trade services serve; the program calls it once at start.
void InstallTradeServices();

// The parts InstallTradeServices runs, one per source file.
void InstallExtractionWindow();
void InstallCustomerDebt();
void InstallConsignmentTables();
void InstallOrderCompletion();
void InstallDocumentPicks();
void InstallContractPick();

} // namespace trade
