// The ledger's consistency checks: the dates of both arrays, the unbalanced documents, the
// journal against the analytic and trial-balance turnovers, the journal against the general
// ledger, and the opening of the data repair window. Nothing in the firm is changed by them.
#pragma once
#include <functional>
#include <string>

namespace data {
class Session;
}

namespace ledger {

// Builders of the checks' work tables in Temp (each table replaced), from the server's tables
// read with the year, months and account bound. Account empty: all accounts. Step, when set,
// is called after each stage (the check's progress window).
using CheckStep = std::function<void()>;

// BadDocs: per document of the year in the archive journal its debit and credit sums, the
// difference, NStat 1 for an odd line count, and the posting totals (VD, VK, VC, Vdif).
// OnlyDifferences keeps the documents whose journal sums differ and drops those whose
// journal and postings agree.
void BuildBadDocs(data::Session& Temp, int Year, bool OnlyDifferences, const std::string& Mask,
                  const CheckStep& Step = {});
// Hron (journal sums of the months), an (analytic turnovers; S_AMK for quantities, S_AMS for
// values) and oborotna (trial-balance turnovers), the months folded into the first month.
void BuildTurnoverCheck(data::Session& Temp, int Year, int MonthFrom, int MonthTo,
                        const std::string& Account, bool Quantities, const std::string& Mask,
                        const CheckStep& Step = {});
// GkHron (journal per account and corresponding account up to the month), GKAn (analytic
// values per account) and GkCheck (the general ledger), the months folded into the first.
void BuildGeneralLedgerCheck(data::Session& Temp, int Year, int Month, const std::string& Account,
                             const CheckStep& Step = {});

// The features of menu 2/850.
void CheckArrayDates();
void CheckUnbalancedDocuments(const std::string& Caption, int Year, bool Interactive);
void CheckTurnoversConsistency();
void CheckGeneralLedgerConsistency(const std::string& Caption);
void ShowRepairForm();

// The repair window, installed by the subsystem that builds it; shown modally.
std::function<void()>& RepairFormHook();

} // namespace ledger
