// The manipulation of the older VAT ledger S_DDDS (years up to 2006) on the server: the changes
// of one row or a pair of rows by their numbers, and the automatic removal of the storno rows
// with the rows they cancel.
#pragma once
#include <string>

#include "platform/data/DataForward.h"
#include "server/api/TServerMethods1Ops.h"

namespace vat {

// The changes ChangeOlderDDS makes, by its Action.
inline constexpr int kDeleteOlderRows = 5;
inline constexpr int kAnnulOlderRows = 6;
inline constexpr int kOlderTaxNumber = 7;
inline constexpr int kOlderClient = 10;
inline constexpr int kOlderSubject = 20;

inline constexpr const char* kNoSuchOlderRows = "Няма редове с такива номера";
inline constexpr const char* kOlderPairDoesNotCancel =
    "Сумата от полетата \"Общa сума\" на двата реда не е нула.";
// What an annulled row says in place of its subject.
inline constexpr const char* kAnnulledSubject = " А Н У Л И Р А Н А";

// Two totals cancel when their sum lies within half a unit of the last of `decimals` places.
bool TotalsCancel(double first, double second, int decimals);

// Action (above) on rows FirstRow and SecondRow (0: none) of one period and ledger (Kind 1 sales,
// 2 purchases), in one transaction. Throws core::Error with the refusal, nothing changed: rows
// missing or deleted, a pair whose totals do not cancel, a closed period, a bad action.
void ChangeOlderLedgerRows(data::Session& db, int Year, int Period, int Kind, int Action,
                           int FirstRow, int SecondRow, const std::string& Text);

// Deletes each storno row (FlagStorno 9) of the period and ledger together with the row it
// cancels (found through the storno's document), in one transaction; the number of rows deleted.
int RemoveOlderLedgerStornoPairs(data::Session& db, int Year, int Period, int Kind);

void RegisterOlderLedgerChanges(server::TServerMethods1Registry& registry);

} // namespace vat
