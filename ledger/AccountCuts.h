// Readers of the accumulated turnovers for other features: the turnovers of a list of accounts
// cut by one analytic level (Temp.RazrezA), the sum of an account's debit or credit balances by
// first analytic, and the average price table of a material account (Temp.HLPSrSt). The rows
// come from bound reads of both arrays through the server.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace ledger {

// Temp.RazrezA: Smetka, the level field, DtNach, KtNach, DtM1 .. KtM12, DtKraj, KtKraj summed by
// account and level code over both arrays (quantities from S_AMK, values from S_AMS, rows of
// mark 0). An1..An5: the codes the levels must have (empty: any); Mask: a part of the level's
// code (empty: any); with OneLevel and a mask of at most one ".", codes one level deeper than
// the mask ("7.1" for "7") are left out. An empty account list is warned of ("Липсва сметка ")
// and gives false.
bool BuildAccountsCut(int Year, const std::vector<std::string>& Accounts,
                      const std::array<std::string, 5>& An, const std::string& Level,
                      const std::string& Mask, bool Quantities, bool OneLevel);

// The sum of the debit (Kind 1) or credit (Kind 2) balances of the account per first analytic,
// from the journal of both arrays up to the month of the year.
double SumAccountBalancesByAn1(int Year, int Month, const std::string& Account, int Kind);

// Temp.HLPSrSt: Smetka, the two levels, Sng and Kng (the opening value and quantity), SlSum
// and SlKol (the movements before the month and the receipts of the month) of every material
// of the account in both arrays; the material with the codes A and B gets its quantity, value
// and price (value / quantity, 0 without quantity). LevelA and LevelB are "1" .. "5".
void CalcAverageStockPrice(int Year, int Month, const std::string& Account,
                           const std::string& LevelA, const std::string& LevelB,
                           const std::string& CodeA, const std::string& CodeB, double& Quantity,
                           double& Value, double& Price);

} // namespace ledger
