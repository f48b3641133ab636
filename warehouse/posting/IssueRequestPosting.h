// The issue requests on the server: of materials (302), of samples for a customer (3021) and in
// two measures (3025); their postings built from their rows and the register MIsk written in the
// same transaction once one is stored.
#pragma once
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace data {
class Session;
}

namespace warehouse {

inline constexpr int kIssueRequestNed = 302;
inline constexpr int kSamplesIssueNed = 3021;
inline constexpr int kTwoMeasureIssueNed = 3025;

// The three types, each posted with the right of its feature (1/705/302, /3021, /3025). A reversal
// takes the postings off and keeps the register row: the number stays used.
void RegisterIssueRequestTypes();

// The postings of a request of 302 or 3021: a material line (3022) Dt its expense path, Kt its
// stock path, its value with its quantity on the stock side; when the line carries the path the
// expense is carried to (Mej_smetka60), a second posting Dt that path, Kt the expense path, the
// same value. A low-value row (3024) Dt its low-value path, Kt its corresponding account, its
// value with its quantity on the debit side. The head and the free-text lines post nothing.
ledger::BuiltDocument BuildIssueRequest(data::Session& db,
                                        const std::vector<ledger::DocumentRow>& rows);
// The same for 3025, where a line in the second measure (30225) posts its second quantity (Kol2)
// in the second unit on the correspondence of its line, with no value.
ledger::BuiltDocument BuildTwoMeasureIssueRequest(data::Session& db,
                                                  const std::vector<ledger::DocumentRow>& rows);

// The row of MIsk of the stored request, after the user's right to its warehouse is checked;
// DocumentError when one is refused or the number is used.
void StoreIssueRequest(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);

// Whether MIsk holds the number.
bool IssueRequestNumberUsed(data::Session& db, const std::string& number);

} // namespace warehouse
