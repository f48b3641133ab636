// Writes a document's postings into its array: the postings (SYS_VS), the chronological
// journal (S_MST, each posting under its debit and under its credit account) and the
// turnovers of the posting month (S_AMS, S_AMK, S_GK, S_OV). Runs inside the caller's
// transaction.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/posting/ArchiveNumbers.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/data/Value.h"

namespace ledger {

// What every posting of the document carries from its head.
struct PostingContext {
    DocumentArray Array = DocumentArray::Daily;
    int Godina = 0, Mesec = 0, Ned = 0;
    ArchiveNumbers Arh;
    core::DateTime DataSch{};
    std::optional<core::DateTime> DataDoc;
    core::DateTime WrittenAt{};
    std::string NDoc;
    int KWidDoc = 0;
    std::string KStopOp, StopOp;
    int Spot = 0;
    int BelStorno = 0;
};

// The firm's decimal places of amounts and quantities (settings 4/802/700 1 and 2).
struct Decimals {
    int Amount = 2;
    int Quantity = 3;
};
Decimals ReadDecimals(data::Session& db);
// One of those settings as stored: 0 to 6, else the default.
int DecimalsSetting(std::string_view text, int def);

// "HH:MM:SS", the time a document was written.
std::string TimeOfDayText(core::DateTime t);

// Numbers the postings 1, 2, ... in order (NStat) and writes them; amounts and quantities are
// rounded to the firm's decimals.
void WritePostings(data::Session& db, const PostingContext& ctx,
                   const std::vector<PostingLine>& postings);

// Adds one posting's amounts and quantities to the turnovers of the context's month (negated
// values take a posting off again).
// The key of a path's row in the turnover tables: year, account, five codes, the value kind.
std::vector<data::Value> TurnoverRowKey(int godina, const AccountPath& p, int bel);

void AddPostingTurnovers(data::Session& db, const PostingContext& ctx, const PostingLine& p);

} // namespace ledger
