// The contract pick list.
#include "reports/trade/orders/ContractPick.h"

#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "platform/core/Text.h"
#include "reporting/CatalogCodeAsks.h"
#include "reports/trade/TradeServices.h"

namespace trade {

// Asks for a contract and leaves the answer both in the caller's string and in the session;
// InstallContractPick offers it to the document windows through the service table.
void PickContract(std::string& ContractId) {
    std::string code;
    const bool chosen =
        reporting::AskCatalogCodeEx(code, "N Договор", "DBKart", "Dogovori", "ID", "Text_text", "",
                                    "№ договор@Наименование", "", 4, 702, 793);
    code = core::Trim(code);
    // Cancelling and a blank code both give "0"; " 15 " gives "15".
    ContractId = chosen && !code.empty() ? code : std::string(1, '0');
    common::CurrentSession().LastContractId = ContractId;
}

void InstallContractPick() {
    documents::Services().PickContract = &PickContract;
}

} // namespace trade
