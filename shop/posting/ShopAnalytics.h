// The analytic levels of the shop, markup and VAT accounts of one material, by the shop
// account's layout (Mag_params.MagSmetkaVID), and the shop's accounts as the firm keeps them.
#pragma once
#include <array>
#include <optional>
#include <string>

namespace data {
class Session;
}

namespace shop {

using ShopLevels = std::array<std::string, 5>;

// Layout 1: shop, material; 2: MOL, material; 3: shop, MOL, material; 4: MOL only. Unused levels
// are "0"; any other layout leaves all five "0".
ShopLevels ResolveShopAnalytics(int kind, const std::string& shopCode, const std::string& mol,
                                const std::string& material);

// The one row of DBSys.Mag_params.
struct ShopAccounts {
    std::string MagSmetka;
    int MagSmetkaVID = 1;
    std::string NadcSmetka, DDSSmetka, ZadSmetka, PrihodiSmetka;
    bool KolStoin = false;
};

// The firm's shop accounts; none while the table has no row.
std::optional<ShopAccounts> ReadShopAccounts(data::Session& db);

// The refusal of a shop document while the shop's accounts are not set, naming where they are.
inline constexpr const char* kShopAccountsMissing =
    "Не са зададени сметките на магазина! (Настройки: 4/802/881 Настройка на системата, "
    "страница \"Магазин\")";

// The refusal of a sales report while the accounts its cash is posted to are not set.
inline constexpr const char* kShopCashAccountsMissing =
    "Не са зададени \"Сметка за задължения\" и \"Сметка за приходи от магазина\"! (Настройки: "
    "4/802/881 Настройка на системата, страница \"Магазин\")";

} // namespace shop
