// The cost price of the month's products by departments (2/360/363) and the standard times of
// the main recipes as consumption norms of an item (2/360/390) on the workstation: their steps,
// the question before a stored month is replaced, and the server's run.
#pragma once

namespace production {

// Year, month and "Старт на обработката" under the summary window, then the calculation; a
// failure leaves the summary window open.
void RunProductCostCalculationLocal();
// The production account, an item of that account and "Старт на обработката", then the transfer.
void TransferStandardTimesToNorms();

void RegisterProductCostRuns();

} // namespace production
