// The pages of the system-wide switches: who reverses documents, the automatic lock of an idle
// workstation, and the system settings (the users of the second and third archive counter, the
// batches, the forced commits, the session length, the closing year).
#include "admin/posting/SettingsTable.h"

namespace admin {

namespace {

using K = SettingKind;

} // namespace

// Both rows share the first three numbers and differ only in the last, 55 and 56, so it is the
// fourth number alone that tells the administrators' list from the switch.
std::vector<SettingRow> StornoSettingsRows() {
    return {
        {"STAdmins", "Сторно администратори", {55, 55, 55, 55}, K::List},
        {"StMode", "Ръчно въвежане на година и месец", {55, 55, 55, 56}, K::Bool},
    };
}

// The labels of the first two rows form one sentence, "lock the system after" and then "min.", so
// the number row has to stay directly behind the switch. The last numbers run 10, 11, 12 in the
// order of the rows. Only AutoLockPer gives a text after its kind, "15".
std::vector<SettingRow> AutoLockSettingsRows() {
    return {
        {"LockCh", "Автоматинчо заключване на системата след ", {6, 100, 100, 10}, K::Bool},
        {"AutoLockPer", "мин.  ", {6, 100, 100, 11}, K::Int, "15"},
        {"LMin", "Минимизиране", {6, 100, 100, 12}, K::Bool},
    };
}

// Most rows carry 955, 0, 0 and a last number that runs from 1 to 23 without a gap, so the next
// free one in that run is 24. NRDostDan, StopParadox and GroupFaktCounters stand outside the run
// with numbers of their own. No two rows share all four numbers.
std::vector<SettingRow> SystemSettingsRows() {
    // Two places depend on more than their own row. SaldiraneKamGodina, labelled "year", finishes
    // the label of BazataESaldirana above it, which ends in "31.12.", so the two must stay
    // together. STimeCombo is an Int although its last text lists four choices parted by "|"; its
    // "0" is none of those four texts.
    return {
        {"Noreg", "Без запомняне на пътя до Pelva98.exe", {955, 0, 0, 1}, K::Bool},
        {"DostAutoGenPart",
         "Генериране на партиди при доставки (725) - формат (YMMDD0)",
         {955, 0, 0, 2},
         K::Bool},
        {"GenProt82_5",
         "Генериране на протокол по чл.82 ал.5 при НЕД 725 вид док.:9",
         {955, 0, 0, 3},
         K::Bool},
        {"UsrSeccondCounter", " Потребители използващи арх. брояч №2 ", {955, 0, 0, 4}, K::List},
        {"BDEFrcCommit_ForDBSysD",
         "Принудителен запис (forced commit) за всеки ред на таблиците от масив DBSysD",
         {955, 0, 0, 5},
         K::Bool},
        {"BDEFrcCommit_ForSAVAR",
         "Принудителен запис (forced commit) за всеки ред на таблица SAVAR",
         {955, 0, 0, 6},
         K::Bool},
        {"UsrThirdCounter", " Потребители използващи арх. брояч №3 ", {955, 0, 0, 7}, K::List},
        {"BazataESaldirana", "Базата е салдирана към 31.12.", {955, 0, 0, 8}, K::Bool},
        {"SaldiraneKamGodina", "година", {955, 0, 0, 9}, K::Int},
        {"Add2Zero", "Партидата е с 3 нуили 000", {955, 0, 0, 10}, K::Bool},
        {"GetDostPart9713", "Попълване на доставна партида в 9713 ", {955, 0, 0, 11}, K::Bool},
        {"PrintBC_9713", "Печат на баркодове в 9713", {955, 0, 0, 12}, K::Bool},
        {"MiastoSD_UG2", "Място на сделката (брояч №2)", {955, 0, 0, 13}, K::Text},
        {"MiastoSD_UG3", "Място на сделката (брояч №3)", {955, 0, 0, 14}, K::Text},
        {"DefCust_UG2", "№ Клиент по подразбиране (брояч №2)", {955, 0, 0, 15}, K::Text},
        {"DefCust_UG3", "№ Клиент по подразбиране (брояч №3)", {955, 0, 0, 16}, K::Text},
        {"UsrGr2_ResidentFPrint", "Инверт FPrint Статус", {955, 0, 0, 17}, K::Bool},
        {"UsrGr3_ResidentFPrint", "Инверт FPrint  Статус", {955, 0, 0, 18}, K::Bool},
        {"PromoPrices", "Активиране на промо цени", {955, 0, 0, 19}, K::Bool},
        {"STimeCombo",
         "Времетраене на сесията",
         {955, 0, 0, 20},
         K::Int,
         "0",
         "15 min.|20 min.|25 min.|30 min."},
        {"NoMSTIndex", "Без индекс при запис в S_MST_D (Paradox)", {955, 0, 0, 21}, K::Bool},
        {"EnableFaktoring", "Активиране на Факторинг", {955, 0, 0, 22}, K::Bool},
        {"GenPart_2SymbYear", "GenPart_2SymbYear", {955, 0, 0, 23}, K::Bool},
        {"NRDostDan",
         "Процент на дължимият данък при доставка от нерегистрирани лица",
         {955, 0, 1, 1},
         K::Amount},
        {"StopParadox", "БЕЗ ЗАПИС В PARADOX", {955, 55, 55, 55}, K::Bool},
        {"GroupFaktCounters",
         "Обвъзване на бройячи фактури с бройячите на архивните номера",
         {1, 703, 789, 4019},
         K::Bool},
    };
}

} // namespace admin
