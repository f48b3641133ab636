// The catalogues' operations of the application server: the card arrays (numbered cursors
// over catalogues kept per session), the lookups by key and by name, the document counters,
// the first free codes and batch articles, and the import of catalogue files.
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"

namespace data {
class Session;
}

namespace catalogs {

// Registers every catalogue operation, and the catalogue tables the workstation writes with the
// rights that allow it; the application server calls it at start.
void RegisterCatalogOperations(server::TServerMethods1Registry& registry,
                               server::TableWriteRights& writes);

// A card array of the session over Alias.Table (see RemKartArray_OpenKart); throws
// core::Error for a catalogue the user may not read.
int OpenCardArray(const server::CallContext& ctx, server::FirmSession& firm,
                  const std::string& alias, const std::string& table, bool newInstance);

// The price of the article in the price list at the day (the promotion's price while it runs),
// converted to the currency ToValuta (empty: the firm's); -1 when the list has no price for it.
// PromoFL tells whether the promotion applied and PLOts is the list's discount. Codes longer
// than the catalogues allow are refused with core::Error.
double ArticleListPrice(data::Session& db, core::DateTime day, const std::string& MatID,
                        const std::string& PriceList, const std::string& ToValuta, bool& PromoFL,
                        double& PLOts);

// The parts RegisterCatalogOperations registers, one per source file.
void RegisterCardImport(server::TServerMethods1Registry& registry);
void RegisterCardNumbering(server::TServerMethods1Registry& registry);
void RegisterPriceOperations(server::TServerMethods1Registry& registry);
void RegisterCatalogTableWrites(server::TableWriteRights& writes);
// A card file: a catalogue table written under a right of the card files (4/701, 4/702).
bool IsCardFileTable(const server::TableWriteRights& writes, const std::string& schema,
                     const std::string& table);
// The list of the users who may not change card files (4.702.755/606), and whether it names one.
std::string ReadCardLockedUsers(data::Session& db);
bool CardEditingLockedFor(const std::string& list, int userId);

} // namespace catalogs
