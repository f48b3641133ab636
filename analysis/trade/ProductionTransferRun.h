// The monthly production transfer 5520 of the menu (2/360/556): the year, the month and the
// confirmation asked, then the server's ObraDerkuvista.
#pragma once

namespace analysis {

// Asks the year, the month and the confirmation (cancel ends it) and runs the transfer; a
// refusal is shown.
void RunMonthlyTransfer5520();

// The feature procedure RunMonthlyTransfer5520.
void InstallMonthlyTransfer5520();

} // namespace analysis
