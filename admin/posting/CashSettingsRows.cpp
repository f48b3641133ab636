// The cash pages: the cash account in leva with its layout and the cash book's switches ("Каса
// II"), the currency cash ("Валутна каса", its values kept through the currency cash settings),
// the older cash module ("Каса /стара/"), the advance reports ("Авансов отчет") and the fiscal
// receipts and their printer ("Касови бележки").
#include "admin/posting/SettingsTable.h"

namespace admin {

namespace {

using K = SettingKind;

} // namespace

// Builds the rows of the cash pages, one function for each page, as plain data without shared
// state. A row joins a field's name and caption to a key of four numbers and a kind, and where
// needed to a fifth value, a list of choices parted by "|" and a second name. Most rows hold their
// own key; those beginning with 0, 0 stand for values that the page handles itself, so their
// numbers must not be taken for the place where the value is kept.
std::vector<SettingRow> CashSettingsRows() {
    // Keys differ as a whole, not by their last number: PrnRKOstat and PrnPKOstat both end in 12
    // and are told apart by 7077 and 7073, so a new row has to be checked against all four
    // numbers. RG501 offers five choices in two adjacent literals that the language joins into
    // one; without the "|" that ends the first, the fourth and fifth choices would become one.
    // StornoKKCB is the one inverted switch here, its caption speaking of orders left out, so its
    // kind must stay with it.
    return {
        {"ESmKasa", "Сметка \"Каса в лева\":", {1, 707, 7073, 0}, K::Account, "", "", "LSmKasa"},
        {"MnogoSmetkiKasaCB", "Повече от една сметка", {1, 707, 7073, 10}, K::Bool01},
        {"StoreSmetkaCB", "Запомняне на последната сметка", {1, 707, 7073, 11}, K::Bool01},
        {"RG501",
         " Настройка на сметка \"Каса в лева\": ",
         {1, 707, 7073, 1},
         K::Int,
         "-1",
         "Синтетична сметка|С-ка / касиер|С-ка / касиер / клон|С-ка / клон / касиер|"
         "С-ка / свободна настройка"},
        {"EKasierName", "Касиер:", {1, 707, 7073, 2}, K::Text},
        {"EKasZv", "№ командировка:", {1, 707, 7073, 8}, K::Code},
        {"StornoKKCB",
         "Без сторнирани ордери в касовата книга",
         {3, 350, 360, 100},
         K::BoolInverted},
        {"APodrobnaKasa",
         "Подробна касова книга II  и каса за период",
         {3, 350, 360, 444},
         K::Bool01},
        {"TwoOrdersCB", "Отложено осчетоводяване в разходен ордер", {1, 707, 7077, 1}, K::Bool01},
        {"OLD_CASH_MOD", "Използва се нов вариант 108", {1, 707, 7077, 2}, K::Bool},
        {"PrnRKOstat", "Отпечатаване на сч. статии при РКО", {1, 707, 7077, 12}, K::Bool},
        {"AutoCashList", "Автоматичен старт на касов опис", {1, 707, 7077, 13}, K::Bool},
        {"RKOAltNum", "Алтернативен брояч за РКО", {1, 707, 7077, 14}, K::Bool},
        {"PrnPIS_RKO", "Печат на ПИС за РКО", {1, 707, 7077, 15}, K::Bool},
        {"PrnPKOstat", "Отпечатаване на сч. статии при ПКО", {1, 707, 7073, 12}, K::Bool},
        {"SMNocheck", "Сметки без контол за аналитични нива", {1, 707, 7073, 13}, K::List},
        {"NoCashData", "Без отпечатване на дата", {1, 707, 7073, 14}, K::Bool},
        {"DifMolHelp", "Филтриране на МОЛ в ПКО и РКО", {1, 707, 7073, 15}, K::Bool},
        {"GenRuvixNDoc", "Генериране на съставни номера за ПКО и РКО", {1, 707, 7073, 16}, K::Bool},
        {"CashRep_VidDoc", "Касова книга за период по вид документ", {1, 707, 7073, 17}, K::Bool},
        {"ValKasovOpis", "Валутен касов опис", {1, 707, 7073, 18}, K::Bool},
        {"PKOAltNum", "Алтернативен брояч за ПКО", {1, 707, 7073, 19}, K::Bool},
    };
}

// The layouts and accounts are kept under no key of their own here: the page reads and writes
// them through the currency cash settings, which also rewrite the posting schemes.
std::vector<SettingRow> CurrencyCashSettingsRows() {
    // Only the two Bool01 switches have ordinary keys, under 7076 with the same last numbers, 10
    // and 11, as their counterparts for leva under 7073. The accounts and layouts, 0, 0, 2 and
    // then 1 to 4, belong to the currency cash settings. The layouts are of kind Int with an empty
    // fifth value, where the leva layout has -1. RG502 offers four choices and RG422Val two;
    // moving a choice changes which number stands for it.
    return {
        {"SMValKasa", "Сметка \"Валутна каса\":", {0, 0, 2, 1}, K::Account, "", "", "L502"},
        {"MnogoSmetkiKasaValCB", "Повече от една сметка", {1, 707, 7076, 10}, K::Bool01},
        {"StoreSmetkaValCB", "Запомняне на последната сметка", {1, 707, 7076, 11}, K::Bool01},
        {"RG502",
         " Настройка на сметка \"Каса във валута\": ",
         {0, 0, 2, 2},
         K::Int,
         "",
         "Сметка / Вид валута|Сметка / Касиер / Вид валута|Сметка / Касиер / Вид валута / Клон|"
         "Сметка / ниво 1 / ниво 2 / ниво 3 / Вид валута"},
        {"SM422Val",
         "Сметка \"Подотч. лица - валута\":",
         {0, 0, 2, 3},
         K::Account,
         "",
         "",
         "L422Val"},
        {"RG422Val",
         " Настройка на \"Подотчетни лица - валута\": ",
         {0, 0, 2, 4},
         K::Int,
         "",
         "Сметка / МОЛ / Вид валута|Сметка / Вид валута / МОЛ"},
    };
}

// T501 and edit6 share their key: the page writes the one its panel shows.
std::vector<SettingRow> OldCashSettingsRows() {
    // The row of edit6 carries 0, 0, 3, 1 rather than the 4, 802, 700, 10 of T501, so no two rows
    // of this list show the same key although the two fields share one.
    return {
        {"A501", "Сметка 501 е синтетична", {4, 802, 700, 9}, K::BoolStrict, "error"},
        {"T501", "Име на касиера", {4, 802, 700, 10}, K::Text},
        {"edit6", "Начин на осчетоводяване", {0, 0, 3, 1}, K::Code, "", "", "Text2"},
    };
}

// The account is of kind Text here, not Account as on the other cash pages, and so has no second
// name beside it. The layout's fifth value is 0, where that of the cash account in leva is -1.
std::vector<SettingRow> AdvanceReportSettingsRows() {
    return {
        {"avOtchSmetka", "Счетоводна сметка", {4, 702, 7079, 1}, K::Text},
        {"MnogoSmetkiAvans", "Повече от една сметка", {4, 702, 7079, 2}, K::Bool01},
        {"AvSmetkaVid",
         " Настройка на сметката",
         {4, 702, 7079, 3},
         K::Int,
         "0",
         "С-ка / МОЛ |С-ка / МОЛ / № аванс|С-ка / свободна настройка"},
    };
}

// The keys fall into three groups under 1, 703. Group 800 uses each last number from 1 to 35 once,
// though the rows do not follow that order, so 36 is the first one free in this list. The same
// last number may return in another group: KasBelCb is 788, 8 and NoDLG is 800, 8.
std::vector<SettingRow> FiscalReceiptSettingsRows() {
    // Numbers such as the printer's speed, the characters on a line and the empty rows are of kind
    // Text, as no row here is Int, so a reader of these settings has to expect any text.
    // DFO_AlarmTime has a fifth value of two blanks, a colon and two blanks, the shape of a time
    // not yet filled in; it is not an empty text, and a test for emptiness would not catch it.
    return {
        {"KBEdit1", "Код на клиент за КБ", {1, 703, 800, 1}, K::Text},
        {"KBEdit2", "Вид цена", {1, 703, 800, 2}, K::Text},
        {"KBEdit3", "Вид сделка", {1, 703, 800, 3}, K::Text},
        {"KBEdit5", "Счет. напр.", {1, 703, 800, 5}, K::Text},
        {"KBEdit4", "Вид док.", {1, 703, 800, 4}, K::Text},
        {"KBEdit6", "Име на разпечатката", {1, 703, 800, 6}, K::Text},
        {"CashAutoCust", "Автоматично избиране на клиент", {1, 703, 800, 16}, K::Bool},
        {"KasBelCb", "Печат на касови бележки", {1, 703, 788, 8}, K::Bool},
        {"PrnFiskFakt", "Отпечатване на фактури в/у фискален принтер", {1, 703, 789, 958}, K::Bool},
        {"PrnFiskZaiavki",
         "Отпечатване на заявки в/у фискален принтер",
         {1, 703, 789, 959},
         K::Bool},
        {"CheckCashSatus_Afterprint", "Проверка за отпечатана бележка", {1, 703, 800, 29}, K::Bool},
        {"DtCash", "Печат на подробна касова бележка", {1, 703, 788, 888}, K::Bool},
        {"RestoDLG", "Диалог за ресто при касова бележка ", {1, 703, 789, 887}, K::Bool},
        {"CyrConvert", "Конвертиране в DOS кирилица", {1, 703, 788, 85}, K::Bool},
        {"NoArhPan", "Без панел \"Архивен номер\" ", {1, 703, 800, 11}, K::Bool},
        {"PrnToDatecsDislay", "Изобразяване на артикулите в/у дисплей", {1, 703, 800, 14}, K::Bool},
        {"PrnToDatecsLoop", "PrnToDatecsLoop", {1, 703, 800, 28}, K::Bool},
        {"PrnSumNotUsedZ", "Сумиране на неизпълнените заявки", {1, 703, 800, 19}, K::Bool},
        {"Cash301", "Касова бележка при НЕД 301", {1, 703, 800, 9}, K::Bool},
        {"SellPrice", "Касова бележка по ценова листа", {1, 703, 800, 10}, K::Bool},
        {"NoCashPKO", "Без касова бележка при ПКО", {1, 703, 800, 12}, K::Bool},
        {"CashForSCounter", "Касова бележка за 2ри брояч", {1, 703, 800, 13}, K::Bool},
        {"CashPrinterSpeed", "Скорост за свързване към Ф.П", {1, 703, 800, 27}, K::Text},
        {"PrnPort", "Порт:", {1, 703, 800, 25}, K::Text},
        {"AscUSR", "Потребители с диалог", {1, 703, 788, 88}, K::List},
        {"NoDLG", "Потребители БЕЗ диалог", {1, 703, 800, 8}, K::List},
        {"MaxS", "Максимален брой символи на ред", {1, 703, 800, 7}, K::Text},
        {"CashDDSPrc", "Данъчна ставка при фактура Ф.П", {1, 703, 800, 15}, K::Text},
        {"DOtchet", "Команда \"Дневен отчет\"", {1, 703, 788, 86}, K::Text},
        {"MOtchet", "Команда \"Месечен отчет\"", {1, 703, 788, 87}, K::Text},
        {"PrnOperName", "Текст за оператор", {1, 703, 800, 17}, K::Text},
        {"PrnCustName", "Текст за клиент", {1, 703, 800, 18}, K::Text},
        {"NameBtnStok", "Име на бутон \"Стоки\" (Продажби 789)", {1, 703, 800, 20}, K::Text},
        {"NameBtnGP", "Име на бутон \"ГП\" (Продажби 789)", {1, 703, 800, 21}, K::Text},
        {"NameBtnStok725", "Име на бутон \"Стоки\" (Покупки 725)", {1, 703, 800, 22}, K::Text},
        {"NameBtnMat725", "бутон \"Материали\" (Покупки 725)", {1, 703, 800, 23}, K::Text},
        {"PrnCashConvertStoP",
         "Конвертиране на S към P при стойност = 0-ла",
         {1, 703, 800, 30},
         K::Bool},
        {"EmptyRows", "Празни редове за край", {1, 703, 800, 26}, K::Text},
        {"DirectPrint", "Директен печат (без Fprint)", {1, 703, 800, 24}, K::Bool},
        {"AutoUpdateDataDoc_789",
         "Авт. зареждане на счет. и дата док. в НЕД789",
         {1, 703, 800, 31},
         K::Bool},
        {"DFO_Alarm", "Звуково напомняне за ДФО", {1, 703, 800, 32}, K::Bool},
        {"DFO_AlarmTime", "Час на напомнянето", {1, 703, 800, 33}, K::Text, "  :  "},
        {"ResidentFPrint", "Резидентен FPrint", {1, 703, 800, 34}, K::Bool},
        {"UseFPCOMSrv", "FP3530 COM Server", {1, 703, 800, 35}, K::Bool},
        {"CBEXEE", "Име на EXE файлa:", {1, 703, 788, 81}, K::Text},
        {"CBINPE", "Име на INP файла:", {1, 703, 788, 82}, K::Text},
    };
}

} // namespace admin
