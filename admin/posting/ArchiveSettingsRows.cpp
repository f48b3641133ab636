// The page of the automatic archiving: the archiver, its options and the schedule. The module's
// state, the start mode and the weekdays are kept by the page's own handlers.
#include "admin/posting/SettingsTable.h"

namespace admin {

std::vector<SettingRow> ArchiveSettingsRows() {
    using K = SettingKind;
    return {
        {"RarPath", "Път до архиватора", {700, 1, 1, 1}, K::Text},
        {"ROption", "Опции ", {700, 1, 1, 8}, K::Text},
        {"AddToName", "Име на архива ", {700, 1, 1, 3}, K::Text},
        {"ArhDir", "Дир-я на архива", {700, 1, 1, 4}, K::Text},
        {"Per", "На всеки .... ", {700, 1, 1, 2}, K::Bool},
        {"DP", "-ти ден", {700, 1, 1, 5}, K::Int},
        {"AStart", "считано от ", {700, 1, 1, 7}, K::Date},
    };
}

} // namespace admin
