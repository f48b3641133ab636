// The page "За ДДС и акцизи": the excise, the VAT registration, how the counterparty is found in
// the VAT ledgers, the split of the VAT account and the VAT switches. The accounts of the VAT
// ledgers are account parameter rows, kept by the page's own buttons.
#include "admin/posting/SettingsTable.h"

namespace admin {

namespace {

using K = SettingKind;

} // namespace

std::vector<SettingRow> VatSettingsRows() {
    return {
        {"size", "Размер на наименованието в справка ДДС", {1, 703, 789, 253}, K::Text, "14"},
        {"DDSY", "Фирмата е регистрирана по ДДС", {4, 802, 700, 3}, K::BoolStrict, "error"},
        {"AN", "шифри на аналитично ниво", {4, 802, 700, 4}, K::Text},
        {"DDSNastr",
         " Настройка на сметка ДДС: ",
         {1, 703, 788, 45},
         K::Int,
         "3",
         "синтетична|сметка/клон|сметка/звено|сметка/звено/клон"},
        {"useAcc", "Фирмата работи с акцизи", {4, 802, 880, 504}, K::Bool},
        {"SmetkaAkcizE", "Сметка акциз:", {1, 703, 787, 1}, K::Account, "", "", "SmetkaAkcizL"},
        {"VariantAkcizE", "Вариант:", {1, 703, 787, 2}, K::Text, "", "", "VariantAkcizL"},
        {"TipRG", "Вид на акциза", {1, 703, 787, 3}, K::Int, "none", "Фиксиран|Процент"},
        {"Koef73al5", "Коефицент по чл.73, ал.5 от ЗДДС", {4, 802, 881, 800}, K::Text},
        {"DDSSmetkaB",
         "Банкова сметка за ДДС:",
         {4, 802, 880, 500},
         K::Account,
         "",
         "",
         "DDSSmetkaBL"},
        {"CheckDDS", "Контрол за приключен ДДС период", {4, 802, 880, 501}, K::Bool},
        {"NewDDS", "Нов формат на ДДС дневниците", {4, 802, 880, 502}, K::Bool},
        {"DelBulstatChars", "Премахване на символите от поле БУЛСТАТ", {4, 802, 880, 503}, K::Bool},
        {"NewDDS888", "Нов екран за ДДС в НЕД 888", {4, 802, 880, 505}, K::Bool},
        {"GlobalDDSPrc", "ДДС процент:", {4, 802, 880, 506}, K::Text},
        {"AutoCalcPartDDS",
         "Автоматично изчисляване на ДДС при частичен дан.кредит",
         {4, 802, 880, 507},
         K::Bool},
        {"DirectVOP", "Специален режим при ВОП", {4, 802, 880, 508}, K::Bool},
    };
}

} // namespace admin
