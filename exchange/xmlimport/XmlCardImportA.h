// The card tables of the first XML import file: articles into Mat, clients into Klienty, each
// table sent to the server in one call, counted, and closed with its summary question.
#pragma once
#include <string>

#include "exchange/xmlimport/ImportFileA.h"
#include "exchange/xmlimport/XmlImportRun.h"

namespace exchange {

struct CardTableCounts {
    int Imported = 0, Duplicates = 0, WrongTypes = 0;
};

// "Импортирането на картотека \"Mat\" завърши!" with the three counts and the question whether
// to go on.
std::string CardTableSummary(const std::string& table, const CardTableCounts& counts);

// One card table: every item of the list read, the good rows written, the others counted as
// wrong data types; each fault logged and, without quiet mode, shown.
CardTableCounts ImportCardTableA(const ImportCardTable& table, const XmlNode& list,
                                 XmlImportRun& run);

// The card tables in file order, each with its summary; false when the user ended the run.
bool ImportCardTablesA(const ImportFileA& file, XmlImportRun& run);

} // namespace exchange
