// The rows of a screen document as the store reads and keeps them: row number, row kind and
// values, the record-set stream they come in, and the "@@" form in which a row's values are
// stored.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace ledger {

struct DocumentRow {
    std::int64_t No = 0;
    std::int64_t TipRec = 0;
    std::vector<std::string> Values;
};

// How SUD holds the values: one per line, or possibly joined by "@@" as stored.
enum class SudForm { Lines, LinesOrStored };

// The rows of a record-set stream (fields No, TipRec and SUD), in the stream's order. Throws
// DocumentError for a stream that is not such a record set.
std::vector<DocumentRow> ReadRecordSet(const data::Bytes& stream, SudForm form = SudForm::Lines);

// The values of a row joined by "@@". Throws DocumentError naming the row and the value when
// the stored text would not read back as the same values (a value holding "@@", or ending in
// "@" where a separator follows).
std::string JoinStoredValues(const DocumentRow& row);

// The values of a stored text, as a reader of stored rows takes them: "@@" turned into line
// breaks, then one value per line.
std::vector<std::string> SplitStoredValues(const std::string& stored);

// The one row of the kind (a document's header). Throws DocumentError when there is none or
// more than one.
const DocumentRow& HeaderRow(const std::vector<DocumentRow>& rows, std::int64_t kind);

// Value k of a row (counted from 0); "" past the last.
const std::string& ValueAt(const DocumentRow& row, std::size_t k);

} // namespace ledger
