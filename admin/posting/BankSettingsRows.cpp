// The bank pages: the bank account in leva or in currency, its analytic layout and the
// off-balance accounts of the bank statements ("Банка", "Валутна банка").
#include "admin/posting/SettingsTable.h"

namespace admin {

namespace {

using K = SettingKind;

} // namespace

// Builds the rows of the two bank pages, a fresh list on each call and with no state shared
// between them. Each row ties a named field and its caption to a key of four numbers and a kind;
// the account rows also carry a second name in the last place.
std::vector<SettingRow> BankSettingsRows() {
    return {
        {"EBankLv", "Сметка \"Банка в лева\":", {1, 709, 7091, 0}, K::Account, "", "", "LBankLv"},
        {"RGBankLv",
         " Настройка на сметка \"Банка в лева\": ",
         {1, 709, 7091, 3},
         K::Int,
         "-1",
         "С-ка / банка / банк.сметка  |С-ка #"},
        {"EBankZLv",
         "левова: С-ка/банка/б.сметка/извлечение",
         {1, 709, 7091, 2},
         K::Account,
         "",
         "",
         "LBankZLv"},
        {"EBankOLv",
         "обща левова кореспондираща:",
         {1, 709, 7091, 1},
         K::Account,
         "",
         "",
         "LBankOLv"},
        {"NoDoublePaymentCheck", "Без проверка за дублирано плащане", {1, 709, 7098, 5}, K::Bool},
    };
}

// The keys mirror those of the leva page, with 7092 for 7091 and the same last number for the same
// role: 0 the account, 1 the corresponding one, 2 the statement one, 3 the layout. The two layouts
// offered differ in whether the currency stands last or right after the account.
std::vector<SettingRow> CurrencyBankSettingsRows() {
    return {
        {"EValBank",
         "Банкова сметка във валута:",
         {1, 709, 7092, 0},
         K::Account,
         "",
         "",
         "LValBanka"},
        {"RGValBank",
         " Настройка на сметка валутна банка: ",
         {1, 709, 7092, 3},
         K::Int,
         "-1",
         "С-ка / банка / банк.сметка / вид валута|С-ка / вид валута / банка / банк.сметка"},
        {"EValIzvl",
         "валутнa: С-ка/банка/б.сметка/валута/извлечение",
         {1, 709, 7092, 2},
         K::Account,
         "",
         "",
         "LValIzvl"},
        {"EVObIzvl",
         "обща валутна кореспондираща:",
         {1, 709, 7092, 1},
         K::Account,
         "",
         "",
         "LVObIzvl"},
    };
}

} // namespace admin
