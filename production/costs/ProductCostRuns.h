// The cost price of the month's products by departments (2/360/363), the cost-price run of a
// production account with its stage-transfer chain (2/360/366..368), the semi-product correction
// (2/360/393) and the standard times of the main recipes as consumption norms of an item
// (2/360/390) on the workstation: their steps, the questions before stored data are replaced,
// and the server's runs.
#pragma once
#include <string>

namespace production {

// Year, month and "Старт на обработката" under the summary window, then the calculation; a
// failure leaves the summary window open.
void RunProductCostCalculationLocal();
// Features 366, 367 and 368: the production account, year, month (for 368 the next production
// account) and "Старт на обработката", the month's earlier data cleared after their questions,
// the server's calculation and its answer; for 368 after a calculation done, the stage-transfer
// corrections.
void RunProductCostCalculation(int feature);
// Feature 393: the semi-product correction of a month after the daily processing.
void CalcSemiProductCostCorrection();
// The production account, an item of that account and "Старт на обработката", then the transfer.
void TransferStandardTimesToNorms();

// A production account of SmOsnPro and an item of that account under the summary window; with
// untilGiven each is asked again while it comes back empty. False when a step was left.
bool AskAccountAndCalcItem(std::string& account, std::string& item, bool untilGiven);

void RegisterProductCostRuns();

} // namespace production
