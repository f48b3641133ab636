// The page "Глобални": the number precisions, the base currency, the euro, the optional analytic
// elements and the switches of the whole workstation.
#include "admin/posting/SettingsTable.h"

namespace admin {

namespace {

// Builds the rows of one settings page as a new vector on each call, keeping no state. The two
// choice lists declared first feed the five precision rows, and every other row stands by itself.
// A row is identified by its four numbers taken together: the last number 1 occurs under 700, 837
// and 888 alike. LongShiffCB and IsMoPrint are the two rows whose numbers do not begin with 4,
// 802, although they are shown on this page.
constexpr const char* kDecimals5 = "0|1|2|3|4|5";
// The longer list serves the unit price and the exchange rate; sums, quantities and currency sums
// stop at five decimals.
constexpr const char* kDecimals9 = "0|1|2|3|4|5|6|7|8|9";
using K = SettingKind;

} // namespace

// The initialisers are positional, so a row that needs a later member must fill the earlier ones:
// EdValuta writes an empty fifth value only to reach its sixth and seventh. The kind belongs to
// the setting and must not be copied from a neighbour: AlarmZvenoCB is Bool while AlarmPapkaCB
// beside it is Bool01, and ExtElements0 alone is BoolStrict.
std::vector<SettingRow> GlobalSettingsRows() {
    // The rows with "error" as fifth value are the five precisions and the branch element.
    // VidZadSuma and edKursEuro are plain Text although their captions speak of an amount and a
    // rate.
    return {
        {"SumCB", "стойност", {4, 802, 700, 1}, K::Int, "error", kDecimals5, "SumL"},
        {"KolCB", "количество", {4, 802, 700, 2}, K::Int, "error", kDecimals5, "KolL"},
        {"EdCenaCB", "единична цена", {4, 802, 700, 7}, K::Int, "error", kDecimals9, "EdcenaL"},
        {"ValKCB", "валутен курс", {4, 802, 700, 8}, K::Int, "error", kDecimals9, "ValKL"},
        {"ValSumCB", "валутна стойност", {4, 802, 700, 13}, K::Int, "error", kDecimals5, "valSumL"},
        {"EdValuta", "Основна валута", {4, 802, 700, 5}, K::Code, "", "BaseCurrency", "EdValutaL"},
        {"ExtElements0", "клон", {4, 802, 700, 15}, K::BoolStrict, "error"},
        {"ExtElements1", "звено", {4, 802, 880, 301}, K::Bool},
        {"ExtElements2", "№ папка", {4, 802, 880, 302}, K::Bool},
        {"EKlonN", "Клон - номекл. №:", {4, 802, 880, 100}, K::Text},
        {"AlarmZvenoCB", "Напомняне (звено)", {4, 802, 880, 303}, K::Bool},
        {"AlarmPapkaCB", "Напомняне (№ папка)", {4, 802, 880, 304}, K::Bool01},
        {"ExtendData", "Допълнителни данни", {4, 802, 880, 300}, K::Bool},
        {"LongShiffCB", "Дълги шифри в справките", {3, 308, 837, 1}, K::Bool},
        {"IsMoPrint", "Печат на счетоводна справка след 888", {1, 888, 888, 1}, K::Bool},
        {"edKodEuro", "Код", {4, 802, 880, 10}, K::Text},
        {"edKursEuro", "Фикс. вал.курс ", {4, 802, 880, 11}, K::Text},
        {"QuickHelpCB", "Панел \"Бързи справки\"", {4, 802, 880, 307}, K::Bool01},
        {"NoSaldoCalc", "Функция  - обороти в хронология", {4, 802, 880, 310}, K::Bool},
        {"LastImportCB", "Запазване датата на последния Import", {4, 802, 880, 771}, K::Bool01},
        {"DogCB", "Фирмата работи с договори", {4, 802, 880, 800}, K::Bool},
        {"TmpSession", "Временна директоря за всяка сесия", {4, 802, 880, 801}, K::Bool},
        {"SaldaHelp", "F9 при избор на сметка", {4, 802, 880, 802}, K::Bool},
        {"DDSTextInAn", "Предмет на сделката в аналитична", {4, 802, 880, 803}, K::Bool},
        {"AnFaktKod", "Код за \"Номер фактура\"", {4, 802, 880, 804}, K::Text},
        {"AdvancedExport", "Разширен диалог при експорт на справки", {4, 802, 880, 805}, K::Bool},
        {"EkopakID", "Идентификационен №", {4, 802, 880, 806}, K::Text},
        {"EkoKontakt", "Лице за контакти", {4, 802, 880, 807}, K::Text},
        {"ErrLogCH", "Без разширен диалог при грешка", {4, 802, 880, 808}, K::Bool},
        {"FirmID", "Идентификационнен № на фирмата", {4, 802, 880, 809}, K::Text},
        {"ArhNomNoBlink", "Статичен \"Архивен номер\"", {4, 802, 880, 810}, K::Bool},
        {"ArchColor", "Цвят на \"Архивен номер\"", {4, 802, 880, 811}, K::Color},
        {"AutoSearch", "Автоматично активиране на \"търсене\" ", {4, 802, 880, 812}, K::Bool},
        {"NewSearchFrm", "Стара форма за търсене", {4, 802, 880, 813}, K::Bool},
        {"IBAN", "IBAN формат", {4, 802, 880, 815}, K::Bool},
        {"LocalKey", "Идентификатор за локалната група", {4, 802, 880, 816}, K::Text},
        {"LocalKeyActive", "Активен идентификатор", {4, 802, 880, 820}, K::Bool},
        {"NoIntra", "Деактивиране на Интрастат", {4, 802, 880, 817}, K::Bool},
        {"AutoPoint888", "Автоматично попълване на \".\" в 888", {4, 802, 880, 818}, K::Bool},
        {"OldPrnKind",
         "Печатна вс. документи с текущ номер потребител",
         {4, 802, 880, 819},
         K::Bool},
        {"Prn855_AsDeclar", "Печат на 3.308.855 като декларация", {4, 802, 880, 821}, K::Bool},
        {"VidZadCB", "Наблюдение по \"Вид задължение\"", {4, 802, 880, 862}, K::Bool01},
        {"VidZadSuma", "Над сума ДДС", {4, 802, 880, 863}, K::Text},
        {"SmartWait", "Специален режим при изчакване", {4, 802, 880, 864}, K::Bool01},
    };
}

} // namespace admin
