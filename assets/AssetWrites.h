// The workstation's side of the register's write operations: the rows as the server reads them.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace data {
class DataSet;
class MemTable;
} // namespace data

namespace assets {

struct AssetRateRow {
    std::string InvN;
    std::vector<double> Lines;
};

// Each asset's Srok and Danni in one transaction; False with the server's reason in msg.
bool WriteAssetRates(const std::vector<AssetRateRow>& rows, std::string& msg);

// Drops the accessories entered for asset invN when the asset is not stored (its adding was
// cancelled); False with the server's reason in msg.
bool DropAccessoriesOfUnstoredAsset(const std::string& invN, std::string& msg);

// The tax data of assets (rows INV_N, PStoin, Amort, PRezerv, Likvid, Dan_Grupa, RealDatePV) by
// their numbers; one asset's tax data deleted.
bool WriteAssetTaxData(data::DataSet& rows, std::string& msg);
bool DeleteAssetTaxData(const std::string& invN, std::string& msg);
// The year's tax groups (rows Grupa, Ime, Procent) in place of those it had.
bool WriteAssetTaxGroups(int year, data::DataSet& rows, std::string& msg);
// The value increases (rows Godina, Inv_N, M1..M12) by their keys, and the keys removed
// ("year;number" a line) deleted.
bool WriteAssetIncreases(data::DataSet& rows, const std::string& removed, std::string& msg);

// The revaluation's assets of the year (the fields of DA_Preoc) and the group transfer's assets
// of the month (the fields of DADanni) as the server collects them; False with the reason in msg.
bool LoadRevaluationRows(int year, std::unique_ptr<data::MemTable>& rows, std::string& msg);
bool LoadGroupTransferRows(int year, int month, std::unique_ptr<data::MemTable>& rows,
                           std::string& msg);
// The groups' new accounts (rows GR, BalSm, AmSm, RezSm) in place of those stored.
bool SaveGroupNewAccounts(data::DataSet& rows, std::string& msg);

} // namespace assets
