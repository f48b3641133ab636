// The card tables of the second XML import file: each row's values put under the file's column
// names, only the columns an import may write; a record that cannot be filled is not written.
#pragma once
#include "exchange/xmlimport/ImportFileB.h"
#include "exchange/xmlimport/XmlCardImportA.h"
#include "exchange/xmlimport/XmlImportRun.h"

namespace exchange {

// One card table: "Колона <name> не се импортира" logged for each column outside the
// allow-list, the rows sent in one call, counted; each refused record reported.
CardTableCounts ImportCardTableB(const ImportFileB& file, const ImportCardTable& table,
                                 const XmlNode& node, XmlImportRun& run);

// The card tables in file order, each with its summary; false when the user ended the run.
bool ImportCardTablesB(const ImportFileB& file, XmlImportRun& run);

} // namespace exchange
