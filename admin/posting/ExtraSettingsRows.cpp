// The smaller pages of additional settings: export marks, buyers' codes, the main window's colour
// and the mixed work of server and local mode ("Допълнителни Глобални настройки"), the fixed-asset
// card file ("Дълготрайни активи"), the processing of orders into invoices ("Обработки") and the
// account of currency reports ("Валутен отчет").
#include "admin/posting/SettingsTable.h"

namespace admin {

namespace {

using K = SettingKind;

} // namespace

std::vector<SettingRow> GlobalExtraSettingsRows() {
    return {
        {"ExpMarkFl", "Активиране на маркер за експорт", {4, 802, 900, 1}, K::Bool},
        {"ExpImpUsr", "Потребители на маркера за експорт", {4, 802, 900, 2}, K::List},
        {"HideOkBtn", "Скриване на бутон \"ОК\"", {4, 802, 900, 3}, K::Bool},
        {"SAPCod", "SAP код", {4, 802, 900, 4}, K::Text},
        {"VedrinNastr", "Настройка  -  Ведрин Калустеков", {4, 802, 900, 5}, K::Bool},
        {"ColorMainFrm", "Цвят за осн. прозорец", {4, 802, 900, 6}, K::Color},
        {"NoAnSpeedUp_CH", "Без оптимизация в ан. справка", {4, 802, 900, 7}, K::Bool},
        {"CompatibilityModeWaitWrite",
         "Съвместимост при паралелна работа м/у Клиент-Сървър и Локален режим",
         {4, 802, 900, 100},
         K::Bool},
        {"UseDedicatedSAVAR", "Използва се самостоятелен SAVAR", {4, 802, 900, 101}, K::Bool},
        {"BATVendor", "BAT Vendor", {4, 802, 900, 102}, K::Text},
        {"KauflandVendor", "Kaufland Vendor", {4, 802, 900, 103}, K::Text},
    };
}

std::vector<SettingRow> FixedAssetSettingsRows() {
    return {
        {"DAFiltID", "Филтриране по номер на фирмата", {4, 802, 881, 100}, K::Bool},
    };
}

std::vector<SettingRow> ProcessingSettingsRows() {
    return {
        {"Z2FaktSmEnabled", "Изписване само от сметка", {2, 810, 604, 100}, K::Bool},
        {"Z2FaktSm", "Сметка за изписване", {2, 810, 604, 101}, K::Text},
        {"ClearKol", "Изчистване на кол-ва", {2, 810, 604, 102}, K::Bool},
        {"Z2FaktSkl", "Изписва се от склад", {2, 810, 604, 103}, K::Text},
        {"Z2FaktGetNal", "Изписва се по текуща нал-ст (себестойност)", {2, 810, 604, 104}, K::Bool},
        {"Obra605_KtAn", "Изравняване на аналитичностите ", {2, 810, 604, 105}, K::Bool},
        {"Z2FaktSkipCust", "Изключени клиенти", {2, 810, 604, 106}, K::List},
        {"Ned_2810605", "НЕД учавтващи в 2.810.605 ", {2, 810, 605, 100}, K::List, "789"},
    };
}

std::vector<SettingRow> CurrencyReportSettingsRows() {
    return {
        {"ValOtchSmetka", "Сметка за инвентаризация", {4, 702, 7078, 1}, K::Text},
        {"ValAvansMOLVV", "Настройка - МОЛ, Вид Валута", {4, 702, 7078, 2}, K::Bool},
    };
}

} // namespace admin
