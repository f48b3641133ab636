// The reprint procedures registered under their feature targets.
#include "printing/PrintingFeatures.h"

#include "features/FeatureRegistry.h"
#include "printing/CashOrderPrints.h"
#include "printing/Reprints.h"

namespace printing {

void RegisterPrintingFeatures() {
    using features::FeatureCall;
    using features::RegisterFeatureProcedure;
    using features::TextArg;
    InstallCashOrderPrints();
    RegisterFeatureProcedure("ReprintSalesInvoiceByNumber", [](FeatureCall& call) {
        ReprintSalesInvoiceByNumber(TextArg(call, 0));
    });
    RegisterFeatureProcedure("ReprintSalesProtocolByNumber", [](FeatureCall& call) {
        ReprintSalesProtocolByNumber(TextArg(call, 0));
    });
    RegisterFeatureProcedure("ReprintIssueProtocolByNumber",
                             [](FeatureCall&) { ReprintIssueProtocolByNumber(); });
    RegisterFeatureProcedure("ReprintReturnProtocolByNumber", [](FeatureCall& call) {
        ReprintReturnProtocolByNumber(TextArg(call, 0));
    });
    RegisterFeatureProcedure("ReprintCashPaymentOrderByNumber", [](FeatureCall& call) {
        ReprintCashPaymentOrderByNumber(TextArg(call, 0));
    });
    RegisterFeatureProcedure("ReprintConsignmentProtocolByNumber", [](FeatureCall& call) {
        ReprintConsignmentProtocolByNumber(TextArg(call, 0));
    });
    RegisterFeatureProcedure("ReprintConsignmentReturnByNumber", [](FeatureCall& call) {
        ReprintConsignmentReturnByNumber(TextArg(call, 0));
    });
}

} // namespace printing
