// The document-row imports installed: the sales windows' import of lines from a file and the
// purchase protocol's import of lines from a spreadsheet.
#include "exchange/DocumentRowImportHook.h"

#include <string>
#include <utility>

#include "documents/DocumentServices.h"
#include "exchange/TDocImport_Frm.h"
#include "exchange/gridimport/ProformaSizeGrid.h"
#include "exchange/gridimport/TImportVOPPrt_Frm.h"
#include "platform/data/MemTable.h"
#include "sales/ProformaHooks.h"

namespace exchange {

void InstallDocumentRowImport() {
    auto hooks = sales::GetProformaHooks();
    hooks.ImportDocumentRowsFromFile = [](const std::string& customer, const std::string& priceList,
                                          const std::string& currency, const std::string& date,
                                          bool vat, data::MemTable& lines, int docType,
                                          documents::GoodsLineHost* owner) {
        ImportDocumentRowsFromFile(customer, priceList, currency, date, vat, lines, docType, owner);
    };
    hooks.ImportProformaRowsFromXls = [](const std::string& priceList, const std::string& currency,
                                         bool vat, const std::string& date, data::MemTable& lines,
                                         int /*docType*/) {
        ImportProformaRowsFromXls(priceList, currency, vat, date, lines);
    };
    sales::SetProformaHooks(std::move(hooks));
    documents::Services().ImportProtocolLinesFromSpreadsheet =
        [](data::DataSet& lines, double rate) { ShowProtocolLineImport(lines, rate); };
}

} // namespace exchange
