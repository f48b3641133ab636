// What the shop documents' row editors look up: a material's card, its markup table rows, the
// warehouse account of a row by the material's scheme, and the shop's balances at its levels.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "shop/DeliveryRowAmounts.h"
#include "shop/posting/ShopBalances.h"

namespace shop {

// The fields of a material card the shop documents use; the account and scheme of goods (kind
// 0, Smetka304/Vari304), of finished products (kind 1, Smetka303/Vari303) or the goods' revenue
// account of a sale (kind 2, Smetka304_pr/Vari304_pr).
struct MaterialCard {
    std::string Name, Unit, Group, Account, Scheme;
    double Rate = 0;
};
std::optional<MaterialCard> ReadMaterial(const std::string& code, int matKind);

// The markup table's row of the code (mag_procenti by Stoka, mag_Gr_Stoki by Gr).
std::optional<MarkupRow> ReadMarkupRow(const char* table, const char* key, const std::string& code);

// The row's warehouse account and levels: level 1 the warehouse, level 2 the material, then the
// scheme code, or the posting-method dialog without one.
struct RowPostingAccount {
    std::string Smetka;
    std::array<std::string, 5> An;
};
RowPostingAccount ResolveRowPostingAccount(const std::string& account, const std::string& scheme,
                                           const std::string& warehouse,
                                           const std::string& material);

// The shop's accounts as the workstation reads them; none while they are not set.
std::optional<ShopAccounts> ReadShopAccountsOfFirm();

// The shop's balances to the accounting date's month through the server; all 0 when the server
// refuses (the shop's accounts not set).
ShopBalanceFigures FetchShopBalances(core::DateTime accounting, const ShopLevels& levels);

} // namespace shop
