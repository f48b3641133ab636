// The cash account of the settings, or the one the user picks from those they list.
#include "cash/ChooseCashAccount.h"

#include <vector>

#include "common/ChoiceDialog.h"
#include "common/KartLookup.h"
#include "common/Settings.h"
#include "platform/core/Text.h"

namespace cash {

void ChooseCashAccount(std::string& Account) {
    const std::string listed = core::Trim(common::GetNastr(1, 707, 7073, 0));
    std::vector<std::string> accounts;
    for (const auto& part : core::Split(listed, ','))
        if (!core::Trim(part).empty())
            accounts.push_back(core::Trim(part));
    // Without the choice the first account listed: the whole list is no account.
    if (!common::ReadBoolSetting(1, 707, 7073, 10) || accounts.size() < 2) {
        Account = accounts.empty() ? std::string() : accounts.front();
        return;
    }
    std::string items;
    for (const auto& a : accounts) {
        std::string name;
        common::KartNoToName("FBDATA", "MS", "Ms_Text", a, name, true);
        // The list is joined by ",": a comma inside a name would split its item.
        for (char& c : name)
            if (c == ',')
                c = ' ';
        items += (items.empty() ? "" : ",") + a + " - " + name;
    }
    int index = 0;
    if (common::ChooseFromList("Избор на сметка !", "Посочете касова сметка за справката", items,
                               index, false, 0) != 1 ||
        index < 0 || index >= static_cast<int>(accounts.size())) {
        Account.clear();
        return;
    }
    Account = accounts[static_cast<std::size_t>(index)];
}

} // namespace cash
