// The production settings (6, 30, 311, kind) and the two account tables of the cost calculation
// (SmOsnPro, SmSpomPro) as the settings window reads and saves them, through the server on
// either road: one reader, and one save that writes everything in one transaction.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/data/MemTable.h"

namespace production {

// Kinds of the settings under (6, 30, 311).
enum ProductionSettingKind {
    kAuxInUse = 1,
    kIssue = 11,
    kProductionAccount = 12,
    kReceipt = 13,
    kAutoIssue = 14,
    kFinishedGoods = 15,
    kAuxIssue = 21,
    kAuxProductionAccount = 22,
    kAuxReceipt = 23,
    kAuxAutoIssue = 24,
    kCorrectAfterFill = 25,
    kSpreadByCode1 = 99,
    kNoRecipeProductCheck = 525,
    kWorkInProgress = 611,
    kItemFilter = 5555,
};

// The value an issue or receipt group stores for "сметка в картотеката".
inline constexpr const char* kCatalogueAccount = "_30";
// The item filter shown when none is stored.
inline constexpr const char* kDefaultItemFilter = "30%";

std::string ReadProductionSetting(int kind);
bool ReadProductionFlag(int kind);

// An empty table of the account rows (Smetka, Text1, ZakrivaSe).
void MakeAccountRows(data::MemTable& rows);
// The rows of DBProd.SmOsnPro or SmSpomPro in account order; false when the server refused.
bool ReadAccountRows(const std::string& table, data::MemTable& rows);

// Whether the item filter is a LIKE pattern of digits, "%" and "_" (empty allowed).
bool ValidItemFilter(const std::string& filter);

struct ProductionSettingsChange {
    std::vector<std::pair<int, std::string>> Settings;
    data::MemTable* Main = nullptr;
    data::MemTable* Aux = nullptr; // null: SmSpomPro stays as it is
};

// SaveProductionSettings; Msg the server's refusal. The keys written are read again here.
bool SaveProductionSettings(const ProductionSettingsChange& change, std::string& Msg);

// The production operation of this workstation (its data module's ProdOperation), 0 without one.
int WorkstationOperation();

} // namespace production
