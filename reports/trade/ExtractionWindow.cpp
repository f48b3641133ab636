// The extraction window of posted documents: the ledger's dialog behind every "Извличане".
#include "documents/ExtractedDocuments.h"
#include "ledger/TIzvlForm.h"
#include "reports/trade/TradeServices.h"

namespace trade {

void InstallExtractionWindow() {
    documents::SetExtractWindowFactory([](documents::ExtractWindowValues& values) {
        return ledger::AskExtractedDocumentNumbers(values.NED, values.Year, values.Month,
                                                   values.Sar1, values.Sar2);
    });
}

} // namespace trade
