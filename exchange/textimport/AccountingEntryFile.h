// Import kind 11 of the text import: accounting entries 889 from posting lines.
#pragma once
#include <string>

#include "exchange/textimport/TextImport.h"

namespace exchange {

// The whole import of the file: every line checked before anything is posted (at least 18
// fields; the debit amount equal to the credit amount in ten-thousandths), one document per run
// of consecutive lines with the same number, each posted line logged, the count shown and
// returned.
int ImportAccountingEntries(const std::string& fileName, const ImportLog& log);

// Kind 11's handler: the import above in the preparation step, which then ends the run.
TextImportHandler AccountingEntryHandler();

} // namespace exchange
