// What the invoice windows with a document kind and an accounting direction share (the typed
// totals invoice 729 and the invoice 9721): the direction's card row, the posting of the
// direction with the client, the number and the currency as levels, the check of a document
// kind against the deal type, and the values of their screen-document rows that they write alike.
#pragma once
#include <string>

#include "platform/core/Currency.h"

namespace data {
class DataSet;
}
namespace documents {
class TFmCust_M;
}
namespace data {
struct RowAccount;
}

namespace sales::direction_parts {

// The direction's account, posting variant and name in Napr_Prod; false when there is none.
struct Direction {
    std::string Account, Variant, Name;
};
bool ReadDirection(const std::string& code, Direction& out);

// The document kind's name in MD; false when there is none.
bool DocumentKindName(const std::string& kind, std::string& name);
// Whether the pair (deal type, document kind) is a row of Sdelki_Fakt.
bool KindFitsDeal(const std::string& deal, const std::string& kind);

// The posting registers set to the form's GSmetka with the client, the number and the currency
// as levels 1 to 3, the variant resolved (asked when empty, askFlag handed to the question), and
// GSmetka..GAn5 taken back. keepFixedLevels: a "FIX_" variant keeps the form's levels 3 to 5.
void ResolveDirectionPosting(documents::TFmCust_M& f, bool askFlag = false,
                             bool keepFixedLevels = false);

// The i-th of the #0-separated values of a lookup.
std::string Token(const std::string& joined, std::size_t i);

// A line field's text ("" for null; numbers in the general form), and a line field as a number
// (0 when empty); a text that is no number throws std::runtime_error("Невалиден тип на данните!").
std::string LineText(data::DataSet& lines, const char* field);
std::string LineNumber(data::DataSet& lines, const char* field);

// An account and its levels from six line fields.
data::RowAccount LinePath(data::DataSet& lines, const char* account, const char* an1,
                          const char* an2, const char* an3, const char* an4, const char* an5);

// The header values the two layouts share: all up to PoluEGN but the totals and the description,
// which are the caller's. For the header writers of 729 and 9721.
template <class Header>
void FillHeader(documents::TFmCust_M& f, const std::string& kind, Header& h);
// The VAT-ledger row with the given totals; description: the last line's text. For the
// VAT-ledger writers of 729 and 9721.
template <class VatLedger>
void FillVatLedger(documents::TFmCust_M& f, const std::string& kind, const std::string& description,
                   const std::string& sum, const std::string& dds, const std::string& sumDds,
                   VatLedger& v);
// A service line's values up to MSmetka. For the service writers of 729 and 9721.
template <class Service> void FillServiceStart(data::DataSet& lines, Service& r);

} // namespace sales::direction_parts
