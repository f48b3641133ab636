// Installs the import of goods lines from a file into the sales windows ("Импортиране" of the
// invoice, the proforma, the offer and the order) and of a spreadsheet's lines into the purchase
// protocol.
#pragma once

namespace exchange {

void InstallDocumentRowImport();

} // namespace exchange
