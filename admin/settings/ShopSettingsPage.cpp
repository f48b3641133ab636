// The page "Магазин": the shop's one row of accounts (Mag_params) shown with the accounts' names
// and written through the shop's operation, which checks every account against the chart.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "admin/settings/BusinessSettingsPages.h"
#include "admin/settings/SettingsPageView.h"
#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

// The five account edits in the order of the row's fields.
constexpr const char* kAccounts[] = {"MagSm", "NadSm", "DDSSm", "ZadSm", "PrihodiSm"};

struct ShopPage {
    SettingsPageView& page;
    bool KolStoin = false; // kept as stored

    ui::Edit& Account(std::size_t i) { return static_cast<ui::Edit&>(*page.Find(kAccounts[i])); }
    ui::Label* Name(std::size_t i) { return page.NameOf(kAccounts[i]); }
    ui::ComboBox& Layout() { return static_cast<ui::ComboBox&>(*page.Find("MagSmVid")); }

    void Load() {
        std::string res;
        if (!common::ServerSqlFields(
                "SELECT MagSmetka, NadcSmetka, DDSSmetka, ZadSmetka, PrihodiSmetka, MagSmetkaVID, "
                "KolStoin FROM DBSys.Mag_params ORDER BY rowid LIMIT 1",
                {}, "MagSmetka,NadcSmetka,DDSSmetka,ZadSmetka,PrihodiSmetka,MagSmetkaVID,KolStoin",
                res))
            res.clear();
        std::vector<std::string> f =
            res.empty() ? std::vector<std::string>{} : core::Split(res, '\0');
        f.resize(7);
        for (std::size_t i = 0; i < 5; ++i) {
            Account(i).SetText(core::Trim(f[i]));
            if (ui::Label* name = Name(i))
                name->SetCaption(ChartAccountName(f[i]));
        }
        // Without the row yet the shop works with layout 1, the table's default.
        const auto layout =
            res.empty() ? std::optional<int>(1) : core::TryStrToInt(core::Trim(f[5]));
        Layout().SetItemIndex(layout && *layout >= 1 && *layout <= 4 ? *layout - 1 : -1);
        const std::string kol = core::Trim(f[6]);
        KolStoin = !kol.empty() && kol != "0" && !core::SameText(kol, "False");
    }

    // The row written first: a refused account keeps the whole page unsaved, the focus on the
    // first account the chart lacks.
    bool Save() {
        std::string msg;
        if (common::ConnectedServer().SetShopAccounts(
                Account(0).Text(), Layout().ItemIndex() + 1, Account(1).Text(), Account(2).Text(),
                Account(3).Text(), Account(4).Text(), KolStoin, msg))
            return true;
        ui::ShowMessageDialog(msg.empty() ? "Нямате право да променяте настройките!" : msg,
                              ui::mtWarning, kSettingsCaption, {ui::mbOK});
        for (std::size_t i = 0; i < 5; ++i)
            if (!core::Trim(Account(i).Text()).empty() &&
                ChartAccountName(Account(i).Text()).empty()) {
                Account(i).SetFocus();
                break;
            }
        return false;
    }
};

} // namespace

void WireShopSettingsPage(SettingsPageView& page) {
    if (page.Caption() != "Магазин")
        return;
    auto shop = std::make_shared<ShopPage>(ShopPage{page});
    const auto afterLoad = page.AfterLoad;
    page.AfterLoad = [shop, afterLoad] {
        shop->Load();
        if (afterLoad)
            afterLoad();
    };
    page.BeforeSave = [shop] { return shop->Save(); };
}

} // namespace admin
