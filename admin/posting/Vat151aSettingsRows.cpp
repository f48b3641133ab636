// The page "Регистрация по чл. 151а ЗДДС": the registration for cash accounting of VAT and its
// dates; its two accounts are account parameter rows, kept by the page's own buttons.
#include "admin/posting/SettingsTable.h"

namespace admin {

std::vector<SettingRow> Vat151aSettingsRows() {
    using K = SettingKind;
    return {
        {"RegCashDDS",
         "Фирмата е регистрирана по ЗДДС и чл.151А от ЗДДС",
         {4, 802, 453, 1},
         K::Bool},
        {"DataReg151a", "Дата на регистрация", {4, 802, 453, 2}, K::Date},
        {"Reg151a_Ot", "Период на регистрация:", {4, 802, 453, 3}, K::Date},
        {"Reg151a_do", "До", {4, 802, 453, 4}, K::Date},
    };
}

} // namespace admin
