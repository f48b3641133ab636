// The account paths of postings taken from the rows of a document.
#include "ledger/posting/PostingTypes.h"

#include "platform/core/Text.h"
#include "platform/data/RowView.h"

namespace ledger {

AccountPath TrimmedPath(const data::RowAccount& account) {
    AccountPath p;
    p.Sm = core::Trim(account.Sm);
    for (std::size_t i = 0; i < p.An.size(); ++i)
        p.An[i] = core::Trim(account.An[i]);
    return p;
}

} // namespace ledger
