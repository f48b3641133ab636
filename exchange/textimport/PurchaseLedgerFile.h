// Import kind 10 of the text import: the revenue agency's purchase ledger of one tax period.
#pragma once
#include "exchange/textimport/TextImport.h"

namespace exchange {

// The title checked against the firm's identification number and read for the period (the
// question before the period's rows are replaced, No ending the import); each data line read
// into a row, a line that cannot be read refusing the file; the rows sent to the server at the
// end in one call, which writes all of them or none.
TextImportHandler PurchaseLedgerHandler();

} // namespace exchange
