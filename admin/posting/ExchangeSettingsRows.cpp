// The pages of the data exchange: "Импорт / Експорт" (the daily-data export and import between
// sites; the catalogue list and the firm's export flag are kept by the page's own handlers) and
// "Импорт от текстови файлове" (the accounts and options of the text-file imports; the accounts
// of the contracts and of the cash receipts name their import, so that each caption is once on
// its page).
#include "admin/posting/SettingsTable.h"

namespace admin {

// Builds the row tables behind two settings pages, one row per setting: a name, a caption, a
// four-part key and the kind of value. Nothing is read or stored here; each call returns a new
// vector by value. The key is the link to storage: its numbers are, in order, the VidRab, SubRab,
// Nomer and VidNastr by which FirmSeed.cpp finds a setting in DBSys.ASYS. The text-import page is
// joined from two batches, the contracts and invoices first and the remaining imports after them.
std::vector<SettingRow> ImportExportSettingsRows() {
    using K = SettingKind;
    // The shared start of the keys, so that AutoExport, for example, is 1.805.848/508;
    // ExportEnabled stands apart with 0.0.40/1. The last numbers cover 500 to 523 without a
    // repeat, but ApplayFilt (511) comes before ResEmail (510), so a number does not follow from a
    // row's place. A new row needs a number not used yet, and changing the number of an existing
    // row makes it point to another stored value.
    constexpr int A = 1, B = 805, C = 848;
    return {
        {"ExportEnabled", "Фирмата експортира дневни данни", {0, 0, 40, 1}, K::Bool},
        {"ArhNumCheck", "Проверка за дублирани арх. номера преди  импорт", {A, B, C, 500}, K::Bool},
        {"RealDTImp", "Реални дата и час при импорт", {A, B, C, 501}, K::Bool},
        {"KVList", "Генериране на списък с разликите", {A, B, C, 502}, K::Bool},
        {"ExportWithStorno", "Включване на сторната при 5.50.551 ", {A, B, C, 503}, K::Bool},
        {"NoDayObrImp", "Без всекидневни обработки при импорт", {A, B, C, 504}, K::Bool},
        {"CompresExport", "Автоматично компресиране на експорта", {A, B, C, 505}, K::Bool},
        {"SendExport", "Изпращане на email", {A, B, C, 506}, K::Bool},
        {"SendExportToMail", "Email адрес за експорта", {A, B, C, 507}, K::Text},
        {"AutoExport", "Автоматичен експорт склед 2.890.831", {A, B, C, 508}, K::Bool},
        {"AutoExportKart",
         "Автоматичен експорт на картотеки (от настройката)",
         {A, B, C, 509},
         K::Bool},
        {"ApplayFilt", "Филтър (префикс)", {A, B, C, 511}, K::Bool},
        {"ResEmail", "Префикс на филтъра", {A, B, C, 510}, K::Text},
        {"AutoCheckMail", "Авт. проверка за чакащи данни", {A, B, C, 512}, K::Bool},
        {"TrackMailImport", "Трасиране при импот на данни  от email", {A, B, C, 513}, K::Bool},
        {"AutoSendNed",
         "Експорт след всеки записан НЕД включен в списъка   ----->>>",
         {A, B, C, 514},
         K::Bool},
        {"AutoNedMail", "НЕД в списъка", {A, B, C, 515}, K::List},
        {"NormalCompresion", "Нормална компресия при експорт", {A, B, C, 516}, K::Bool},
        {"AddRepairRec", "Добавяне на инф. за съзстановяване на архива", {A, B, C, 517}, K::Bool},
        {"TestAndRepair",
         "Тестване на получените данни и  опит за възстановяване",
         {A, B, C, 518},
         K::Bool},
        {"ReadMailUseNagle", "Без буфериране при изтегляне", {A, B, C, 519}, K::Bool},
        {"WinRarPath", "Път до архиватора", {A, B, C, 520}, K::Text},
        {"XMLExport", "Импорт / Експорт на картотеки в *.xml", {A, B, C, 521}, K::Bool},
        {"ImpNAP_CutZeros", "Без водещите нули при импорт от НАП", {A, B, C, 522}, K::Bool},
        {"MailSenders", "Приемане на данни само от адресите", {A, B, C, 523}, K::List},
    };
}

namespace {

// Appends to the caller's vector instead of returning one, so rows already there stay in front.
// The third key number tells the groups apart: 0 for the contracts and 1 for the invoices, while
// the caller goes on with 2, 3 and 4.
void AddContractAndInvoiceRows(std::vector<SettingRow>& rows) {
    using K = SettingKind;
    // The last number counts from 1 within each group: ImpDogDt is 262.0.0/1 and ImpFaktDt1 is
    // 262.0.1/1, two separate settings although both end in 1. The contracts use 1 to 4 and the
    // invoices 1 to 28, so within this list the next free invoice number is 29.
    const std::vector<SettingRow> more = {
        {"ImpDogDt", "Сметка Дебит (договори)", {262, 0, 0, 1}, K::Text},
        {"ImpDogKt1", "Сметка Кредит 1 (договори)", {262, 0, 0, 2}, K::Text},
        {"ImpDogKt2", "Сметка Кредит 2 (договори)", {262, 0, 0, 3}, K::Text},
        {"NomDogFlag", "Определяне на сметката по ном. договор", {262, 0, 0, 4}, K::Bool},
        {"ImpFaktDt1", "Сметка Дебит 1", {262, 0, 1, 1}, K::Text},
        {"ImpFaktKt1", "Сметка Кредит 1", {262, 0, 1, 2}, K::Text},
        {"ImpFaktDt2", "Сметка Дебит 2", {262, 0, 1, 3}, K::Text},
        {"ImpFaktKt2", "Сметка Кредит 2", {262, 0, 1, 4}, K::Text},
        {"ImpFaktKt3", "Сметка Кредит 3", {262, 0, 1, 5}, K::Text},
        {"ImpFaktKt4", "Сметка Кредит 4", {262, 0, 1, 6}, K::Text},
        {"ImpDDStxt", "Текст опр. за ДДС днев.", {262, 0, 1, 7}, K::Text},
        {"txtseparator", "Разделител ", {262, 0, 1, 8}, K::Text},
        {"TxtCUBULST", "Номер на клиент = БУЛСТАТ", {262, 0, 1, 9}, K::Bool},
        {"ImpFaktMiastoSD", "Място на сделката", {262, 0, 1, 10}, K::Text},
        {"ImpSmKasa", "Доп. см. каса", {262, 0, 1, 11}, K::Text},
        {"ImpRevCalc", "Реверсивно изчисл. на валутата", {262, 0, 1, 12}, K::Bool},
        {"OneRowDDS", "Обобщен запис в дневниците по ДДС", {262, 0, 1, 13}, K::Bool},
        {"ImpDDSKolona", "Код на колоната за дневника по  ДДС", {262, 0, 1, 14}, K::Text},
        {"ImpTotalDiscount", "Файлът съдържа неразпределена отстъпка", {262, 0, 1, 15}, K::Bool},
        {"ImpCol11VidDoc", "Колона 11 съдържа вида на документа", {262, 0, 1, 16}, K::Bool},
        {"ImpEnableZeroKol", "Импортиране на нулево кол-во за стоки/мат", {262, 0, 1, 17}, K::Bool},
        {"ImpBezObediniavane", "Без обединяване на еднакви позиции", {262, 0, 1, 18}, K::Bool},
        {"ImpSrokPl", "Срок за плащане от картотеката", {262, 0, 1, 19}, K::Bool},
        {"ImpCol21DataDanSabitie", "Колона 21 = Дата на Дан-то събитие", {262, 0, 1, 20}, K::Bool},
        {"ImpCol22OtchSt", "Колона 22 съдържа отчетна стойност", {262, 0, 1, 21}, K::Bool},
        {"ImpRealSeb", "Изписване по реална себестойност", {262, 0, 1, 22}, K::Bool},
        {"ImpCol23AsSrokPL", "Колона 23 = Срок за плащане", {262, 0, 1, 23}, K::Bool},
        {"ImpAutoCorDDS", "Автоматична корекция на ДДС ", {262, 0, 1, 24}, K::Bool},
        {"ImpNOCashStat", "Без закриване 501/411 при пл. в брой", {262, 0, 1, 25}, K::Bool},
        {"ImpSklad2Dealer", "Колона 24 = Дилър = Склад", {262, 0, 1, 26}, K::Bool},
        {"ImpDogKlon", "Кол. 22 и 23 = Договор/Клон", {262, 0, 1, 27}, K::Bool},
        {"ImpRefNomAndFiscalKod",
         "Колона 25 и 26 = реф. № ф-ра и код фискал",
         {262, 0, 1, 28},
         K::Bool},
    };
    // The rows are copied, as the elements of a const vector cannot be moved out, and they keep
    // their order. The insert may reallocate, so references or iterators into rows taken before
    // this call must not be used after it.
    rows.insert(rows.end(), more.begin(), more.end());
}

} // namespace

// Joins 32 contract and invoice rows with the 18 rows listed here, 50 in all. The same 262.0 start
// serves the whole page, so the third and fourth numbers together must stay unique across both
// batches.
std::vector<SettingRow> TextImportSettingsRows() {
    using K = SettingKind;
    std::vector<SettingRow> rows;
    // Called while the vector is still empty, which is what puts the contract and invoice rows at
    // its head.
    AddContractAndInvoiceRows(rows);
    // Group 2 holds the cash receipts' rows, group 3 the price list and the options around the
    // sales files, group 4 the XML import. NewImpArtType alone goes on after its kind with two
    // more texts, the last being its four choices divided by "|"; as its kind is Int, the setting
    // is a number and not the chosen word.
    const std::vector<SettingRow> more = {
        {"ImpPKOSmDt", "Сметка Дебит (ПКО)", {262, 0, 2, 1}, K::Text},
        {"ImpPKOSmKt", "Сметка Кредит 1 (ПКО)", {262, 0, 2, 2}, K::Text},
        {"ImpPKOSmKt2", "Сметка Кредит 2 (ПКО)", {262, 0, 2, 3}, K::Text},
        {"ImpTxtPKOSpecial", "Специални статии за (Дорнабис)", {262, 0, 2, 4}, K::Bool},
        {"PriceLstPPC", "Ценова Листа", {262, 0, 3, 1}, K::Text},
        {"NewImportFormat_Sales",
         "Нов формат на файл продажби (sales.txt)",
         {262, 0, 3, 2},
         K::Bool},
        {"NoImpCalcDiscount", "Импортиране без пресмятане на отстъпки", {262, 0, 3, 3}, K::Bool},
        {"NewImpConvert789To610",
         "Импортиране на sales.txt като заявки (610)",
         {262, 0, 3, 4},
         K::Bool},
        {"NewImpGenNewDocNom", "Преномериране на документите", {262, 0, 3, 5}, K::Bool},
        {"NoExpPartidi_MatKart",
         "Без партиди при експорт на карт. Мат./Стоки",
         {262, 0, 3, 6},
         K::Bool},
        {"NewImpSpecData", "Импорт по дата на издаване  (колона - 3/0)", {262, 0, 3, 7}, K::Bool},
        {"NewImpArtType",
         "Импортиране като",
         {262, 0, 3, 8},
         K::Int,
         "",
         "Стоки|Материали|Готова Продукция|Определя се от файла"},
        {"NewImpSpecStorno", "Специален режим при сторниране на (610)", {262, 0, 3, 9}, K::Bool},
        {"NewImpUseFirmAsCounter",
         "Използване на поле Фирма като ном. брояч",
         {262, 0, 3, 10},
         K::Bool},
        {"NewImpGrpToStok", "Импортиране като стока за групи", {262, 0, 3, 11}, K::List},
        {"DirectFTPImport",
         "Директен импорт (без конвертиране на sales_*.csv)",
         {262, 0, 3, 12},
         K::Bool},
        {"XMLImp_NED301poXML",
         "НЕД 301 се остойностява по данни от xml файла",
         {262, 0, 4, 1},
         K::Bool},
        {"XMLImp_NED301SkipNoNal",
         "При липса на наличност реда се прескача",
         {262, 0, 4, 2},
         K::Bool},
    };
    // The order of the two batches affects only the order of the rows: their keys cannot meet,
    // since the first uses groups 0 and 1 and this one 2 to 4.
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

} // namespace admin
