// The print data of the Metro invoice, built on the server from the stored invoice, the chain's
// order data (tbMetro) and the customer card: a head of one row and a body of one row per
// printed line.
#pragma once
#include "ledger/posting/ArchiveNumbers.h"
#include "printing/posting/DocumentTypeRight.h"

namespace data {
class MemTable;
class Session;
} // namespace data

namespace printing {

// False, with nothing filled, when there is no such document or it is no sales invoice (787,
// 788, 789, 799). original chooses the "ОРИГИНАЛ" or "КОПИЕ" of the head's Info. Throws
// core::Error for a document of a type mayRead refuses.
bool BuildMetroPrintData(data::Session& db, ledger::ArchiveNumbers arh, bool original,
                         const DocumentTypeRight& mayRead, data::MemTable& head,
                         data::MemTable& body);

// The head and body datasets of the print data, with their fields and no row.
void MakeMetroPrintTables(data::MemTable& head, data::MemTable& body);

} // namespace printing
