// The pages of the main window's extra icons ("Допълнителни икони"), the monthly statements'
// layouts ("Месечни отчети"), leasing, the FTP server of the data exchange, the cutting of
// chipboard semi-products ("Разширени настройки") and the service contracts.
#include "admin/posting/SettingsTable.h"

namespace admin {

namespace {

using K = SettingKind;

} // namespace

// PotrFlt is the only row of this page whose first number is 0 and the only one that names a
// further field, PotrCap, after two empty texts. Those empty texts hold the places before it and
// cannot be dropped.
std::vector<SettingRow> ExtraIconSettingsRows() {
    return {
        {"ExtIcoEnabled", "Разрешена лента с допълнителни икони", {1, 50, 50, 500}, K::Bool},
        {"PotrFlt", "Потребител", {0, 50, 50, 1}, K::Code, "", "", "PotrCap"},
    };
}

// The last number does not identify a row here: IRZNME, IRZNGE and NewOPP all end in 1 and differ
// in the third number, 831, 832 and 822. The three rows under 700 are told apart by their last
// numbers, 16 to 18. NastrBox is the one row of kind Own.
std::vector<SettingRow> MonthlyReportSettingsRows() {
    return {
        {"IRZNME", "Настройка за ИРЗМ:", {4, 802, 831, 1}, K::Text},
        {"IRZNGE", "Настройка за ИРЗГ:", {4, 802, 832, 1}, K::Text},
        {"NewOPP", "Текуща настройка на ОПП(нов):", {4, 802, 822, 1}, K::Text},
        {"NastrBox", "Активна настройка :", {4, 802, 827, 10}, K::Own},
        {"MesBal", "Таблица на баланса", {4, 802, 700, 16}, K::Text},
        {"MesOpr", "Таблица на ОПР", {4, 802, 700, 17}, K::Text},
        {"MesOPP", "Настройка на ОПП:", {4, 802, 700, 18}, K::Text},
    };
}

// A single row, still returned as a list like the other pages.
std::vector<SettingRow> LeasingSettingsRows() {
    return {
        {"ManuaKart_Leasingl",
         "Ръчно попълване на картотека \"Договори\"",
         {4, 700, 7001, 1},
         K::Bool},
    };
}

// The password is no setting of the firm: the page keeps it in the user's own settings.
std::vector<SettingRow> FtpSettingsRows() {
    // The password row starts with 0 where all the others start with 5, which sets it apart from
    // the firm's settings. The rows are not in the order of their last numbers, since
    // FTPExp_Nofilter with 8 comes before FTPExport_GrFilter with 7; sorting them by number would
    // change the sequence.
    return {
        {"FtpServer", "Server addres:", {5, 50, 558, 1}, K::Text},
        {"FtpPort", "Port:", {5, 50, 558, 2}, K::Text},
        {"FtpUserName", "User Namer:", {5, 50, 558, 3}, K::Text},
        {"FtpPassword", " Password:", {0, 558, 558, 4}, K::Text},
        {"FTPDebugFlag", "Трасиране на процеса", {5, 50, 558, 5}, K::Bool},
        {"FTPExp_NalType", "NalType", {5, 50, 558, 6}, K::Text},
        {"FTPExp_Nofilter", "Nofilter", {5, 50, 558, 8}, K::Bool},
        {"FTPExport_GrFilter", "Филтриране по групи", {5, 50, 558, 7}, K::List},
        {"FTPExp_MatTronvela", "Формат 'Тронвела'", {5, 50, 558, 9}, K::Bool},
    };
}

// The first thirteen rows count from 500 to 512 under 1, 300, 333. The last two belong to another
// group, 1, 390, 3910, and go together: the label of MatLimitExcludeUSR, "does not apply to
// users", refers to the limit in the row above it. The keys mix "Skl" and "SKl", so a search for
// them has to ignore case.
std::vector<SettingRow> CuttingSettingsRows() {
    return {
        {"K0", "ПДЧ/ПДВ/Шперплат", {1, 300, 333, 500}, K::Text},
        {"K1", "МДФ", {1, 300, 333, 501}, K::Text},
        {"K2", "Чам", {1, 300, 333, 502}, K::Text},
        {"K3", "Вата", {1, 300, 333, 503}, K::Text},
        {"K4", "Дунапрен", {1, 300, 333, 504}, K::Text},
        {"K5", "Задънка и плат", {1, 300, 333, 505}, K::Text},
        {"SklMat_PDCh", "Склад материали ПДЧ", {1, 300, 333, 506}, K::Text},
        {"SklSemiFree_PDCh", "Склад ПДЧ - Свободни", {1, 300, 333, 507}, K::Text},
        {"SklSemiRedy_PDCh", "Склад готово ПДЧ", {1, 300, 333, 508}, K::Text},
        {"SklMasiv_Mat", "Склад материали Масив", {1, 300, 333, 509}, K::Text},
        {"SKlMasiv_Ready", "Склад готов Масив", {1, 300, 333, 510}, K::Text},
        {"SklRamki", "Склад рамки", {1, 300, 333, 511}, K::Text},
        {"SKlKorpus", "Склад Корпуси", {1, 300, 333, 512}, K::Text},
        {"LimitVloMatDif_3912",
         "Лимитиране на максималното отклонение от рецептата",
         {1, 390, 3910, 1},
         K::Bool},
        {"MatLimitExcludeUSR", "Не важи за потребители:", {1, 390, 3910, 2}, K::List},
    };
}

// Both rows share 767, 1, 1 and are told apart by the last number; the first is a switch, the
// second takes the text of an account.
std::vector<SettingRow> ServiceContractSettingsRows() {
    return {
        {"PrnUslNomDog_789",
         "Добавяне на №  договор при печат на фактура",
         {767, 1, 1, 1},
         K::Bool},
        {"SmFutureIncome", "Сметка \"Приходи за бъдещи периоди\"", {767, 1, 1, 2}, K::Text},
    };
}

} // namespace admin
