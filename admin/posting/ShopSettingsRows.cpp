// The page "Магазин": the shop module's switches and the shop's accounts, which the shop keeps in
// its one row of DBSys.Mag_params (loaded and saved by the page's own handlers).
#include "admin/posting/SettingsTable.h"

namespace admin {

std::vector<SettingRow> ShopSettingsRows() {
    using K = SettingKind;
    return {
        {"MagAktiveCB", "Активиран модул", {1, 706, 306, 0}, K::Bool01},
        {"MagRedProd", "Изписване на червено от склада", {1, 706, 306, 1}, K::Bool01},
        {"MagCeniKontrol", "Контрол за продажни цени", {1, 706, 306, 2}, K::Bool01},
        {"MagSm", "Сметка", {0, 0, 1, 1}, K::Text, "", "", "MagSmName"},
        {"NadSm", "Сметка за надценка", {0, 0, 1, 2}, K::Text, "", "", "NadSmName"},
        {"DDSSm", "Сметка за ДДС", {0, 0, 1, 3}, K::Text, "", "", "DDSSmName"},
        {"ZadSm", "Сметка за задължения", {0, 0, 1, 4}, K::Text, "", "", "ZadSmName"},
        {"PrihodiSm",
         "Сметка за приходи от магазина",
         {0, 0, 1, 5},
         K::Text,
         "",
         "",
         "PrihodiSmName"},
        {"MagSmVid",
         "Настройка на сметките",
         {0, 0, 1, 6},
         K::Int,
         "",
         "Магазин , Стока|МОЛ , Стока|Магазин , МОЛ , Стока|МОЛ"},
    };
}

} // namespace admin
