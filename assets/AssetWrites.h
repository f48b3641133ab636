// The workstation's side of the register's write operations: the rows as the server reads them.
#pragma once
#include <string>
#include <vector>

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

} // namespace assets
