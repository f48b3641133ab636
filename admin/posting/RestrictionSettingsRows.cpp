// The pages of the users' restrictions: "Филтри (Потребител - складове)" (its grid of the users'
// filters is kept by the page's own handlers) and "Ограничения" (the limited export of the
// journal of entered documents and the zeroing of values at import and export).
#include "admin/posting/SettingsTable.h"

namespace admin {

std::vector<SettingRow> UserFilterSettingsRows() {
    return {
        {"NoFSklZaiavki",
         "Филтрирането не важи за заявките (НЕД610)",
         {1, 703, 610, 200},
         SettingKind::Bool},
    };
}

std::vector<SettingRow> RestrictionSettingsRows() {
    using K = SettingKind;
    return {
        {"NedExportFlt",
         "Потребители с ограничен  експорт (само НЕД 610)",
         {5, 50, 555, 100},
         K::List},
        {"PersonalExportExp", "Прсонален режим за  НЕД 5.50.555", {5, 50, 555, 101}, K::Bool},
        {"FullExportExp", "Не важи за", {5, 50, 555, 102}, K::List},
        {"ExportKolOnly",
         "Нулиране за всички материални ресурси (материали,стоки,продукция)",
         {5, 50, 555, 103},
         K::Bool},
        {"ExportKolProductionOnly",
         "Нулиране само за продукцията (303/701)",
         {5, 50, 555, 104},
         K::Bool},
        {"FilteringByNED", "Филтриране по НЕД (не е по потребители)", {5, 50, 555, 105}, K::Bool},
    };
}

} // namespace admin
