// The monthly accounting depreciation of the assets in service, computed from the register, the
// rates of DA_Amortiz and the ledger balances of the asset accounts; and the balance of an asset
// account at a date.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
class Session;
} // namespace data

namespace assets {

// One row of the run's result.
struct DepreciationRow {
    std::string Smetka, I_N, Ime;
    double Otch = 0, Natrup = 0, Mes_st = 0, Obsto = 0;
    std::string Zveno, Mol;
    std::string AmSmetka, AmMSmetka, AmVari, RazSmetka, RazMSmetka, RazVari, Zveno_raz;
    double Procent = 0;
    // The date of putting into service (ISO), and whether the month's amount is the last rest.
    std::string DataPV;
    bool EndAm = false;
};

// The rows of the month ordered by (Smetka, I_N). Excluded assets and assets of excluded units
// get rate and amounts 0. An asset whose rate line for the year cannot be read stops the run
// with "Грешка при обработка на инв.№ <number>". statements, when given, counts the statements.
std::vector<DepreciationRow> ComputeMonthlyDepreciation(data::Session& db, int year, int month,
                                                        int* statements = nullptr);

// The run's result dataset (the fields of the rows, in their order).
std::unique_ptr<data::MemTable> DepreciationTable(const std::vector<DepreciationRow>& rows);
// The rows of such a dataset (the fields read by name).
std::vector<DepreciationRow> ReadDepreciationRows(data::MemTable& table);

// A balance (debit minus credit) of an account path on its first three levels.
struct AssetBalance {
    std::string Smetka, An1, An2, An3;
    double Saldo = 0;
};
// The balances of the asset accounts (20 to 29) of the year: the opening and the months up to
// lastMonth, both arrays, grouped by account and first three levels, ordered by the path.
std::vector<AssetBalance> AssetAccountBalances(data::Session& db, int year, int lastMonth);
// The same for one account of any class.
std::vector<AssetBalance> AccountBalancesOf(data::Session& db, int year, int lastMonth,
                                            const std::string& account);

// The balance (debit minus credit, the opening and the months up to the date's) of the account
// with the given first three levels (empty: any) in the year of the date; zveno and mol are the
// second and third levels of the last row with a balance. The magnitude with doAbs.
double AssetSaldoAtDate(data::Session& db, core::DateTime date, const std::string& smetka,
                        const std::string& an1, const std::string& an2, const std::string& an3,
                        std::string& zveno, std::string& mol, bool doAbs);

// The tax data of the assets put into service before 2003 (balances at the end of 2002) and in
// 2003 (balances at the end of 2003, no accumulated depreciation) written into DA_DanDanni by
// the whole inventory number.
void ConvertTaxData2003(data::Session& db);

} // namespace assets
