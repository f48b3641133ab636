// The shop account's analytic layouts and the read of the shop's accounts.
#include "shop/posting/ShopAnalytics.h"

#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace shop {

// Places the shop, MOL and material codes at the levels the layout gives them. With shop "5", MOL
// "12" and material "100", layout 3 gives 5, 12, 100, 0, 0 and layout 2 gives 12, 100, 0, 0, 0.
// The order must match the paths the documents posted under, or a balance is read from other
// levels.
ShopLevels ResolveShopAnalytics(int kind, const std::string& shopCode, const std::string& mol,
                                const std::string& material) {
    ShopLevels levels{"0", "0", "0", "0", "0"};
    switch (kind) {
    case 1:
        levels[0] = shopCode;
        levels[1] = material;
        break;
    case 2:
        levels[0] = mol;
        levels[1] = material;
        break;
    case 3:
        levels[0] = shopCode;
        levels[1] = mol;
        levels[2] = material;
        break;
    // The material is left out here, so balances at these levels can't be split by material.
    // ShopRevaluationRecords refuses this layout.
    case 4:
        levels[0] = mol;
        break;
    default:
        break;
    }
    return levels;
}

std::optional<ShopAccounts> ReadShopAccounts(data::Session& db) {
    auto st =
        db.Db().Prepare("SELECT MagSmetka, MagSmetkaVID, NadcSmetka, DDSSmetka, ZadSmetka, "
                        "PrihodiSmetka, KolStoin FROM DBSys.Mag_params ORDER BY rowid LIMIT 1");
    // No row is told apart from a row with empty accounts: the document builders refuse on the
    // first, while the second comes back as a filled structure.
    if (!st.Step())
        return std::nullopt;
    ShopAccounts a;
    // The column numbers follow the SELECT list above, so a column added in the middle shifts all
    // that come after it.
    a.MagSmetka = core::Trim(st.ColumnText(0));
    a.MagSmetkaVID = static_cast<int>(st.ColumnInt(1));
    a.NadcSmetka = core::Trim(st.ColumnText(2));
    a.DDSSmetka = core::Trim(st.ColumnText(3));
    a.ZadSmetka = core::Trim(st.ColumnText(4));
    a.PrihodiSmetka = core::Trim(st.ColumnText(5));
    a.KolStoin = st.ColumnInt(6) != 0;
    return a;
}

} // namespace shop
