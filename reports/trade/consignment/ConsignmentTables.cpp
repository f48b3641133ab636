// The consigned goods tables and their picker, installed into the sales windows' hooks.
#include <string>
#include <utility>

#include "reports/trade/TradeServices.h"
#include "reports/trade/consignment/ConsignedGoodsInvoicing.h"
#include "reports/trade/consignment/ConsignmentBalances.h"
#include "sales/ProformaHooks.h"
#include "sales/TradeHooks.h"

namespace trade {

// Connects the consignment functions of this module to the sales windows through two sets of
// hooks, one for proformas and one for trade. Each set is read, changed and written back, so the
// hooks not assigned here keep what was installed before. The lambdas mainly reorder arguments
// between the two signatures.
void InstallConsignmentTables() {
    auto proforma = sales::GetProformaHooks();
    proforma.FillConsignmentProtocolTable = [](const std::string& customer, int year, int month,
                                               const std::string& level3, const std::string& level4,
                                               bool includeZero) {
        // The hook gives the customer first, the function wants year and month first.
        FillConsignmentProtocolTable(year, month, customer, level3, level4, includeZero);
    };
    sales::SetProformaHooks(std::move(proforma));

    auto hooks = sales::GetTradeHooks();
    hooks.FillConsignedGoodsTable = [](int year, int month, const std::string& customer,
                                       const std::string& level3, const std::string& level4) {
        FillConsigneeGoodsBalances(year, month, customer, level3, level4, false);
    };
    hooks.ChooseConsignedGoodsForInvoice = [](int feature, const std::string& customerName,
                                              data::DataSet& lines, bool resolveAccounts, bool vat,
                                              core::DateTime date) {
        // The two flags change places here: vat goes before resolveAccounts. Both are bool, so a
        // swap would compile without a warning.
        return ChooseConsignedGoodsForInvoice(feature, customerName, lines, date, vat,
                                              resolveAccounts);
    };
    sales::SetTradeHooks(std::move(hooks));
}

} // namespace trade
