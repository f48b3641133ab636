// "Корекция на разхода за Сметка/Склад": the steps that ask the month, the stock account and the
// warehouse, and the run that has the server correct the month's cost of the issues.
#pragma once
#include <string>

namespace warehouse {

// The chain of steps with its summary window; NoSmFilt goes to the server unchanged.
void AskStockCostCorrection(int NoSmFilt);

// Asks before replacing the month's earlier records of kind 147, then runs the correction on the
// server and says how it ended.
void RunStockCostCorrection(int Year, int Month, const std::string& Account,
                            const std::string& Warehouse, int NoSmFilt);

// Registers the feature targets of the correction.
void RegisterStockCostCorrection();

} // namespace warehouse
