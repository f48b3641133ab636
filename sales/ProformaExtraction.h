// A stored offer, order, export note or proforma loaded back into the proforma window: the
// window of its kind filled in silent mode from its stored rows, registered as the extraction
// loader of the six kinds.
#pragma once
#include <vector>

#include "ledger/posting/DocumentRows.h"

namespace data {
class DataSet;
}

namespace sales {

class TProforma;

// The rows of a stored record set (No, TipRec, SUD in the stored "@@" form or one value a line),
// in its order. Throws std::invalid_argument for a row with more values than its kind has.
std::vector<ledger::DocumentRow> ReadProformaRows(data::DataSet& records);

// Fills the window's header and lines from the rows (the closing and cash rows are made again
// at saving); the lines are appended to the window's line dataset.
void FillProformaFromRows(TProforma& form, const std::vector<ledger::DocumentRow>& rows);

// The extraction loaders of the six kinds; each needs the kind's right.
void RegisterProformaExtraction();

} // namespace sales
