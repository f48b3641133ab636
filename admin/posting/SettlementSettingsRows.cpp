// The pages of the customs declarations and of the special settlements with customers and
// suppliers; their account parameters are buttons of the pages, not rows.
#include "admin/posting/SettingsTable.h"

namespace admin {

namespace {

using K = SettingKind;

} // namespace

// Supplies the rows of four pages as plain data, which SettingsPages collects through the function
// pointers in kPages. Each row gives control, caption, key and kind in that order, and the fields
// left out take the defaults of SettingRow. The key ties a row to its stored value, so changing it
// leaves the old value behind under the old key. A changed caption reaches ASYS only for settings
// whose description is still empty, because NameChangedSettings does not overwrite one.
std::vector<SettingRow> CustomsSettingsRows() {
    // The check boxes of this page are Bool01, written "1"/"0", while the other three pages use
    // Bool, written "True"/"False". Changing the kind of a row changes the text written for it, so
    // whatever reads the setting has to know both forms.
    return {
        {"BezmSmSkladE", "Безмитни сметка/склад:", {1, 704, 736, 1}, K::Text},
        {"ValutnaBezmitnaSmetka", "Безмитната сметка е във валута", {1, 704, 736, 15}, K::Bool01},
        {"IzvSchetZad",
         "Сметка за задължения по извънсчетоводни доставки",
         {1, 704, 736, 13},
         K::Text},
        {"ZadDostVal",
         "Сметка за задължения към доставчици във валута",
         {1, 704, 736, 14},
         K::Text},
        {"TretoNivoFaktura", "Трето АН - Номер фактура", {1, 704, 736, 12}, K::Bool01},
        {"FixNivaDDS", "Фиксирани АН на сметка за ДДС", {1, 704, 736, 16}, K::Bool01},
    };
}

// The rows share 1.971 but fall under three values of Nomer: 9711, 9723 and 9716. Their order here
// is not that of the numbers, and the lookup by key does not depend on it.
std::vector<SettingRow> CustomerSettlementSettingsRows() {
    return {
        {"R1NProtCB", "Без следене по N прот.", {1, 971, 9711, 10}, K::Bool},
        {"PrnExtProto",
         "Отпечатване на протокол с фаб. № и гар. карта",
         {1, 971, 9711, 555},
         K::Bool},
        {"maxlen", "Максимален брой символи", {1, 971, 9723, 100}, K::Text},
        {"PrnName", "Наименование на разпечатката", {1, 971, 9716, 1}, K::Text},
        {"ExtCustSpr",
         "Допълнителна проверка за клиент при справки (400.XX.XXX)",
         {1, 971, 9716, 5},
         K::Bool},
        {"PrnNoProtPrice",
         "Без продажни цени при отпечатване на протокол",
         {1, 971, 9716, 7},
         K::Bool},
        {"ProdStat9716", "Спец. статии(продажба) при 9716", {1, 971, 9716, 8}, K::Bool},
        {"DtKtSt9716", "Статия Дт/Кт при протокол 9716", {1, 971, 9716, 6}, K::Bool},
    };
}

std::vector<SettingRow> CustomerSettlement2SettingsRows() {
    return {
        {"AvEnb", "Авансово фактуриране", {4, 972, 1, 1}, K::Bool},
    };
}

// Apart from the first row, everything is under 1.973.9713, where 50 and the whole run 55 to 72
// are taken. A new row needs another last number, since FindSettingRow would stop at the earlier
// row of the same key. Some switches have their value in the next row, as 67 with 68, 70 with 71
// and 64 with 65; each is a setting of its own, and the table holds no link between them.
std::vector<SettingRow> SupplierSettlementSettingsRows() {
    return {
        {"RDNProtCB", "Без следене по N протокол", {1, 973, 725, 10}, K::Bool},
        {"DefDostSkl", "Склад по подразбиране (= на № клиент)", {1, 973, 9713, 50}, K::Bool},
        {"ChDost", "Ръчно избиране на скада", {1, 973, 9713, 55}, K::Bool},
        {"BtnStoka_OldStyle", "Стандартен режим за бутон \"стока\"", {1, 973, 9713, 56}, K::Bool},
        {"PLstDost", "Остойностяване по ценова листа", {1, 973, 9713, 59}, K::Bool},
        {"PrnDostPrtLikeSkl",
         "Разпечатка за НЕД9713 във формат НЕД301",
         {1, 973, 9713, 62},
         K::Bool},
        {"ShowTransport9713",
         "Активиране на поле \"Превозвач \" в НЕД9713",
         {1, 973, 9713, 63},
         K::Bool},
        {"RecalcKoef",
         "Преизчисляване на коеф. м/у 1-ва и 2-ра мярка  за група мат./стоки :",
         {1, 973, 9713, 67},
         K::Bool},
        {"RecalcGr", "Група мат./стоки", {1, 973, 9713, 68}, K::Text},
        {"ShowBranchID_9713",
         "Активиране на поле \"Поделение\" в НЕД9713",
         {1, 973, 9713, 72},
         K::Bool},
        {"DefBlockMat_9713",
         "Блокиране на всички доставени материали",
         {1, 973, 9713, 66},
         K::Bool},
        {"SmallFont9713_ID", "Намален шрифт за код при печат НЕД9713", {1, 973, 9713, 69}, K::Bool},
        {"ChOtbivi", "Изчисляване на отбиви / Сметка", {1, 973, 9713, 70}, K::Bool},
        {"SmOtbivi", "Сметка на отбивите", {1, 973, 9713, 71}, K::Text},
        {"ProtSklName",
         "Наименование на разпечатката (скл. разписка)",
         {1, 973, 9713, 57},
         K::Text},
        {"VOPStatText", "Постоянен текст при печат на ВОП протокол ", {1, 973, 9713, 60}, K::Text},
        {"ExcludeSM", "Сметки които не се разпределят ", {1, 973, 9713, 61}, K::List},
        {"RazpGPSpec",
         "При разпределяне в/у продукция разхода се отнася в :",
         {1, 973, 9713, 64},
         K::Bool},
        {"RazpGPSpecSmetka", "Сметка на разхода", {1, 973, 9713, 65}, K::Text},
        {"No30155", "Статии без междинна сметка 30155", {1, 973, 9713, 58}, K::Bool},
    };
}

} // namespace admin
