// The ledger's operations of the application server: account balances and turnovers, account
// expressions, the document store (posting, extraction, reversal, lookup), the stock checks of a
// document's rows, the monthly postings, the purge of reversal pairs, the daily accumulation and
// the year closing.
#pragma once
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"

namespace ledger {

// Registers every ledger operation, and the ledger tables the workstation writes with the
// rights that allow it; the application server calls it at start.
void RegisterLedgerOperations(server::TServerMethods1Registry& registry,
                              server::TableWriteRights& writes);

// Whether the user may read posted documents of the type: the type's right, when the type is
// registered. Every operation that hands out a posted document by its type asks it.
bool MayReadDocumentType(server::FirmSession& firm, int ned);

// The parts RegisterLedgerOperations registers, one per source file.
void RegisterBalanceOperations(server::TServerMethods1Registry& registry);
void RegisterDocumentOperations(server::TServerMethods1Registry& registry);
void RegisterStornoOperations(server::TServerMethods1Registry& registry);
// Also the tables the daily processing drops, makes anew or empties (server::TableGuard).
void RegisterDailyAccumulation(server::TServerMethods1Registry& registry,
                               server::TableWriteRights& writes);
void RegisterDocumentRangeExport(server::TServerMethods1Registry& registry);
void RegisterYearEnd(server::TServerMethods1Registry& registry);
void RegisterDayState(server::TServerMethods1Registry& registry);
void RegisterStockAvailability(server::TServerMethods1Registry& registry);
void RegisterTurnoverSheetOperations(server::TServerMethods1Registry& registry);
void RegisterDocumentJournalOperations(server::TServerMethods1Registry& registry);
void RegisterAnalyticCutOperations(server::TServerMethods1Registry& registry);
void RegisterMonthPostingOperations(server::TServerMethods1Registry& registry);
void RegisterDebtReportOperations(server::TServerMethods1Registry& registry);
void RegisterFinancialStatementOperations(server::TServerMethods1Registry& registry);
void RegisterChronoListOperations(server::TServerMethods1Registry& registry);
void RegisterStatementDefinitionTables(server::TServerMethods1Registry& registry,
                                       server::TableWriteRights& writes);
void RegisterEmptiedLedgerTables(server::TableWriteRights& writes);

} // namespace ledger
