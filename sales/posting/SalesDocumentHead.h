// The head that the sales documents read alike from their header rows.
#pragma once
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingCollector.h"
#include "ledger/posting/PostingTypes.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Value.h"

namespace sales {

// The accounting date, the document's date and its number from the header row; DocumentError for
// an accounting date that does not read or a missing number (naming the row).
template <class Header> void ReadDatesAndNumber(ledger::DocumentHead& head, const Header& header) {
    head.DataSch = ledger::ParseDocumentDate(header.SchDate());
    if (!head.DataSch)
        throw ledger::DocumentError("Невалидна счетоводна дата \"" + header.SchDate() + "\"");
    head.DataDoc = ledger::ParseDocumentDate(header.DocDate());
    head.NDoc = core::Trim(header.ENDoc());
    if (head.NDoc.empty())
        throw ledger::DocumentError("Липсва номер на документа" + ledger::OnRow(header.RowNo()));
}

// A date typed in a header as the stored date (yyyy-mm-dd); null when it does not read.
inline data::Value DateValue(const std::string& text) {
    const auto d = ledger::ParseDocumentDate(core::Trim(text));
    return d ? data::Value(core::ToIsoDate(*d)) : data::Value();
}

} // namespace sales
