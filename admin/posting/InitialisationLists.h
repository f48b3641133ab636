// The lists of the initialisation before going live (TbEmpt, TbNumInit) and the catalogue list
// KARTMAS with its marks, read and saved whole by the administrator, and the erasing of the
// marked catalogues.
#pragma once
#include <functional>
#include <string>

#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"

namespace data {
class DataSet;
class Session;
} // namespace data

namespace admin {

// Throws core::Error for a list entry that names no table of the firm ("Няма такава таблица:
// <alias>.<table>") or a table that is never erased (users, rights, settings, the lists).
void CheckListedTable(data::Session& db, const std::string& alias, const std::string& table);

enum class InitList { Erased = 0, Counters = 1, Catalogues = 2 };

// Replaces the list with the rows (of the catalogue list only the marks DelFlag, by ID), in one
// transaction. Throws core::Error naming the first row
// that cannot be kept (a table the firm does not have, one never erased, a table mayEmpty
// throws for); then nothing changed.
void SaveInitList(
    data::Session& db, InitList list, data::DataSet& rows,
    const std::function<void(const std::string& alias, const std::string& table)>& mayEmpty);

// Empties the catalogues of DBKart that KARTMAS marks, and with fixedAssets the asset cards
// (their depreciation and accessories go with them), in one transaction; mayErase throws for a
// catalogue that may not be erased. Throws core::Error naming the table; then nothing changed.
void EraseMarkedCatalogues(data::Session& db, bool fixedAssets,
                           const std::function<void(const std::string& table)>& mayErase);

void RegisterInitialisationLists(server::TServerMethods1Registry& registry,
                                 server::TableWriteRights& writes);

} // namespace admin
