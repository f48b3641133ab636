// The document-row import installed as the sales windows' import of lines from a file.
#include "exchange/DocumentRowImportHook.h"

#include <string>
#include <utility>

#include "exchange/TDocImport_Frm.h"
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
    sales::SetProformaHooks(std::move(hooks));
}

} // namespace exchange
