// The postings of a stored document as short texts with both sides' quantities, for the tests of
// documents that move stock.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Format.h"
#include "testing/SavedDocuments.h"

namespace testkit {

// "Dt path Kt path amount xDt/xKt" of each posting, in order; the quantities in `quantityPattern`.
inline std::vector<std::string> PostingMoves(const std::vector<StoredPosting>& postings,
                                             std::string_view quantityPattern = "0.###") {
    std::vector<std::string> out;
    for (const StoredPosting& p : postings)
        out.push_back("Dt " + AccountPath(p.Debit) + " Kt " + AccountPath(p.Credit) + " " +
                      core::FormatFloat("0.00", p.SumDt) + " x" +
                      core::FormatFloat(quantityPattern, p.KolDt) + "/" +
                      core::FormatFloat(quantityPattern, p.KolKt));
    return out;
}

} // namespace testkit
