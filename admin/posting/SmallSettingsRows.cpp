// The small pages: the interactive analyses and their sales and purchases pages, the budget,
// the chief accountant's reports, the ISO form codes, the writing-off procedure УПИ, the
// titles of two purchase prints, the logos' switch, the warehouse application Tuvrodex and the
// packaging.
#include "admin/posting/SettingsTable.h"

namespace admin {

namespace {

using K = SettingKind;

} // namespace

// Supplies the rows of the small pages, one function for each page, every call returning a new
// list. SettingsPages calls them through kPages, and the order there, not the order here, places
// the pages. The keys are literals except in the ISO page, where a small helper builds most of
// them from a document number. Number fields with items are combo boxes that store the index of
// the item.
std::vector<SettingRow> AnalysisSettingsRows() {
    // Most rows have 0 as Nomer and are still stored settings, because IsStoredSetting looks at
    // VidRab alone. ArrayDMLSize_ED is an Int without items, so IsComboRow is false for it and it
    // is a plain number.
    return {
        {"LockColumnOrder", "Запомняне на  подредбата на колоните", {3, 310, 0, 100}, K::Bool},
        {"FixNastr100", "Фиксирани форми  на настойки до №100", {3, 310, 0, 101}, K::Bool},
        {"ArrayDML_NoLimit", "Анализ продажби FetchAll VR", {3, 310, 0, 104}, K::Bool},
        {"OpenDocPersonalMode",
         "Персонален режим за датата на отваряне на док.",
         {3, 310, 0, 105},
         K::Bool},
        {"ArrayDMLSize_ED", "Анализ продажби ArrayDML Size", {3, 310, 0, 106}, K::Int},
        {"ArrayDML_CommitOnEachDML", "Анализ продажби Commit each DML", {3, 310, 0, 107}, K::Bool},
        {"SmetkiZaAnalizRazhodi", "Сметки за анализ на разходите", {3, 310, 0, 108}, K::List},
        {"UserSklFilt3104",
         "Филтриране на документите на база достъпни складове за потребител ",
         {3, 310, 3104, 1},
         K::Bool},
        {"IntAn_ProdPrices_NoLotnum",
         "Без партиди в анализ \"Продажни цени\"",
         {3, 310, 3111, 100},
         K::Bool},
    };
}

std::vector<SettingRow> SalesAnalysisSettingsRows() {
    // IntProdAddr stores 0 for "Адрес по регистрация" and 1 for "Адрес получател на фактури";
    // without a stored value it shows item 0. A new item belongs at the end of the list, since one
    // put in front would shift the meaning of the indexes already stored.
    return {
        {"IntProdAddr",
         " Адрес за разрез по клиенти ",
         {3, 310, 3102, 100},
         K::Int,
         "0",
         "Адрес по регистрация|Адрес получател на фактури"},
        {"InterProdExpAddBonus",
         "Срок за плащане се пресмята като се добавят бонус дните от картотеката (контрагенти)",
         {3, 310, 3102, 101},
         K::Bool},
        {"InterProd_NoSkladFilter", "Без филтриране по складове за ", {3, 310, 3102, 102}, K::List},
        {"InterProd_PersonalMode", "Потребители с персонален режим", {3, 310, 3102, 103}, K::List},
    };
}

// The analysis pages share 3.310 and differ in Nomer: 3102 for sales, 3103 for purchases.
std::vector<SettingRow> PurchaseAnalysisSettingsRows() {
    return {
        {"IntPurchase_PrintDostLabel",
         "Печат на партиден етикет при доставка",
         {3, 310, 3103, 100},
         K::Bool},
    };
}

std::vector<SettingRow> BudgetSettingsRows() {
    return {
        {"Buj_DifCalc", "Разлика = Отчет - Бюджет", {950, 1, 1, 1}, K::Bool},
    };
}

// Rows 3 and 4, and rows 5 and 6, are a switch followed by its value, each under its own key.
std::vector<SettingRow> ChiefAccountantSettingsRows() {
    return {
        {"GS_EditMode", "Корекция на справката", {3, 315, 1, 1}, K::Bool},
        {"GS_OVAppSrvCalc", "Изчисленията се извършват от OVAppServer", {3, 315, 1, 2}, K::Bool},
        {"LocalSpr_ConfirmLetter",
         "Използване на локална настр. за спр. \"Потрвърдително писмо\" ",
         {3, 315, 1, 3},
         K::Bool},
        {"LocalSpr_ConfirmLetterNom", "Номер на локалната настройка", {3, 315, 1, 4}, K::Text},
        {"CopyGSRep", "Копиране на генерираните файлове в папка:", {3, 315, 1, 5}, K::Bool},
        {"CopyGSRepTo", "Папка", {3, 315, 1, 6}, K::Text},
    };
}

std::vector<SettingRow> IsoSettingsRows() {
    // Builds a Text row under {900, document, 1, 1}, so 609 gives 900.609.1/1. SettingRow is named
    // in the return because a lambda cannot deduce its type from a bare braced list.
    const auto iso = [](const char* control, const char* caption, int document) {
        return SettingRow{control, caption, {900, document, 1, 1}, K::Text};
    };
    // The two check boxes for 609 are written out in full, as the helper fixes both the kind and
    // the last number; they take 2 and 3 beside its 1. The number passed makes the key, whatever
    // the caption says: the row captioned "3x11" is kept under 3911. Each document may appear in
    // the helper only once, or two rows would share a key.
    return {
        iso("Iso609", "Оферта към клиент (1.703.609)", 609),
        {"NoSrokDostNED609",
         "Без срок на доставка при оферта към клиент (НЕД 609)",
         {900, 609, 1, 2},
         K::Bool},
        {"NoPrnBicIban609",
         "Без IBAN/BIC в антетката при оферта към клиент (НЕД 609)",
         {900, 609, 1, 3},
         K::Bool},
        iso("Iso610", "Поръчка от клиент - Заявка (1.703.610)", 610),
        iso("ISO709", "Оферта от доставчик (1.704.709)", 709),
        iso("ISO710", "Поръчка към доставчик (1.704.710)", 710),
        iso("ISOIskane789", "Искане за разход след факт.  789", 789),
        iso("ISOSklRazp725", "Сладова р-ка след фактура дост. 725", 725),
        iso("ISO302", "Искане за разход  (1.705.302)", 302),
        iso("ISOZapoved", "Заяпвед за производство (344)", 344),
        iso("ISOZasklGP", "Засклаждане на г. продукция (3818)", 3818),
        iso("ISOOPPF", "Отчет за производство (3x11)", 3911),
        iso("ISOOPIzd", "Отчет за производство (3x12)", 3912),
        iso("ISODnevnik", "Дневвник за входящ контрол", 3103),
    };
}

// All four are Text, stored as typed and not trimmed, so a reader of these settings may meet
// blanks around a number.
std::vector<SettingRow> UpiSettingsRows() {
    return {
        {"UpiSmetka", "Разходна сметка:", {3, 330, 3382, 1}, K::Text},
        {"UpiRazhod", "Ниво код разход:", {3, 330, 3382, 2}, K::Text},
        {"UpiGr", "Група мат. за УПИ", {3, 330, 3382, 3}, K::Text},
        {"UpiSkl", "Склад №", {3, 330, 3382, 4}, K::Text},
    };
}

// The captions are only document numbers; the page caption in front gives them their sense in the
// protocol, as in "Наименования на разпечатките: НЕД 709".
std::vector<SettingRow> PrintTitleSettingsRows() {
    return {
        {"NED709", "НЕД 709", {1, 704, 709, 1}, K::Text},
        {"NED710", "НЕД 710", {1, 704, 710, 1}, K::Text},
    };
}

// The key differs from that of the VAT levels, 1.703.789/411, only in its last number.
std::vector<SettingRow> LogoSettingsRows() {
    return {
        {"SwichLogoAndFName_789P",
         "Дясно подравняване на логото при Протокол",
         {1, 703, 789, 700},
         K::Bool},
    };
}

// Zeros in the middle of the key are allowed, as VidRab is 750. The stored index is 0 for the
// application's date and 1 for the request's accounting date, with 0 shown when nothing is stored.
std::vector<SettingRow> TuvrodexSettingsRows() {
    return {
        {"SklApp_DocDate",
         " Дата на преместването  ",
         {750, 0, 0, 1},
         K::Int,
         "0",
         "Реална дата от приложението|Счетоводна дата на заявката"},
    };
}

// The keys run from 100 to 106 under 1.703.615. PackMatsSKL holds the warehouse that the caption
// of the check box before it asks for. SSCCPrefix is Text, which keeps leading zeros that a whole
// number would lose.
std::vector<SettingRow> PackagingSettingsRows() {
    return {
        {"Pack_Dunovarta", "Dunovarta", {1, 703, 615, 100}, K::Bool},
        {"PackLst_GenStat", "Генериране на статии дт303/кт611", {1, 703, 615, 101}, K::Bool},
        {"ZapovedPrnBoth", "Последователен печат", {1, 703, 615, 102}, K::Bool},
        {"AddPackMaterials",
         "Влагане на необходимите материали за пакетажа (по рецепта)  от склад:",
         {1, 703, 615, 103},
         K::Bool},
        {"PackMatsSKL", "Склад на материалите", {1, 703, 615, 104}, K::Text},
        {"SSCCPrefix", "SSCC Prefix", {1, 703, 615, 105}, K::Text},
        {"UsePackOrder", " Пакетиране по заповед за пакетаж", {1, 703, 615, 106}, K::Bool},
    };
}

} // namespace admin
