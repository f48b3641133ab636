// The trade reports under their feature targets.
#include "reports/trade/TradeReportFeatures.h"

#include <string>

#include "features/FeatureRegistry.h"
#include "reports/trade/AdvancesReport.h"
#include "reports/trade/BalanceConfirmationLetters.h"
#include "reports/trade/InvoiceRegisterReport.h"
#include "reports/trade/OrdersForPeriodReport.h"
#include "reports/trade/PaymentHistoryReport.h"
#include "reports/trade/UncompensatedReceivables.h"

namespace trade {

namespace {

std::string Arg(const features::FeatureCall& call, std::size_t i) {
    return i < call.Args.size() ? call.Args[i].AsString() : std::string();
}

} // namespace

void RegisterTradeReportFeatures() {
    using features::FeatureCall;
    features::RegisterFeatureProcedure("ReportAdvancesReceived",
                                       [](FeatureCall& c) { ReportAdvancesReceived(Arg(c, 0)); });
    features::RegisterFeatureProcedure("ReportCustomerSupplierBalances", [](FeatureCall& c) {
        ReportCustomerSupplierBalances(Arg(c, 0));
    });
    features::RegisterFeatureProcedure("ReportUncompensatedReceivables",
                                       [](FeatureCall&) { ReportUncompensatedReceivables(); });
    // 3/313/3134 passes 0 (customers), 3/330/3350 passes 1 (suppliers).
    features::RegisterFeatureProcedure("ReportPaymentHistory", [](FeatureCall& c) {
        ReportPaymentHistory(Arg(c, 0), Arg(c, 1) == "1" ? 1 : 0);
    });
    // 3/313/797 passes 1 (sales), 3/330/345 passes 0 (purchases).
    features::RegisterFeatureProcedure("ReportInvoiceRegister", [](FeatureCall& c) {
        ReportInvoiceRegister(Arg(c, 0), Arg(c, 1) == "1");
    });
    features::RegisterFeatureProcedure("ReportOrdersForPeriod",
                                       [](FeatureCall& c) { ReportOrdersForPeriod(Arg(c, 0)); });
    features::RegisterFeatureProcedure("ReportIssuedInvoices",
                                       [](FeatureCall& c) { ReportIssuedInvoices(Arg(c, 0)); });
}

} // namespace trade
