// The trade analyses' windows under their feature targets.
#include "analysis/trade/AnalysisTradeFeatures.h"

#include "analysis/trade/AccountingDocumentList.h"
#include "analysis/trade/LatePaymentsReport.h"
#include "analysis/trade/ProductionTransferRun.h"
#include "analysis/trade/SalesRankings.h"
#include "analysis/trade/StockBySupplier.h"
#include "analysis/trade/TInterCeni_Frm.h"
#include "analysis/trade/TInteraktivNal_frm.h"
#include "analysis/trade/TInteraktivProd_frm.h"
#include "analysis/trade/TInteraktivRealiz_frm.h"
#include "analysis/trade/TInteraktivZadal_frm.h"
#include "analysis/trade/TInteraktivZaiavka_frm.h"
#include "features/FeatureForms.h"
#include "reports/stock/StockList.h"

namespace analysis {

namespace {

// An MDI child under the main window; `setUp` gives it the menu's caption and argument.
template <class W, class SetUp> void RegisterAnalysisWindow(const char* target, SetUp setUp) {
    features::RegisterFeatureForm(
        target, [setUp](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            auto& f = features::CreateFeatureForm<W>(owner);
            if (owner != nullptr)
                f.SetFormStyle(ui::FormStyle::MDIChild);
            setUp(f, call);
            return f;
        });
}

// A window of several kinds, the kind named by the menu row's word.
template <class W> void RegisterKindWindow(const char* target) {
    RegisterAnalysisWindow<W>(target, [](W& f, features::FeatureCall& call) {
        f.SetCaption(call.Caption);
        f.SetVidSpr(features::TextArg(call, 0));
    });
}

// A window of one kind, its levels' captions starting with the menu's caption.
template <class W> void RegisterTitledWindow(const char* target) {
    RegisterAnalysisWindow<W>(target,
                              [](W& f, features::FeatureCall& call) { f.SetTitl(call.Caption); });
}

} // namespace

void RegisterAnalysisTradeFeatures() {
    RegisterKindWindow<TInteraktivProd_frm>("TInteraktivProd_frm");
    RegisterKindWindow<TInteraktivZaiavka_frm>("TInteraktivZaiavka_frm");
    RegisterKindWindow<TInteraktivZadal_frm>("TInteraktivZadal_frm");
    RegisterTitledWindow<TInteraktivNal_frm>("TInteraktivNal_frm");
    RegisterTitledWindow<TInteraktivRealiz_frm>("TInteraktivRealiz_frm");
    RegisterTitledWindow<TInterCeni_Frm>("TInterCeni_Frm");
    InstallLatePaymentsReport();
    InstallAccountingDocumentList();
    InstallMonthlyTransfer5520();
    InstallSalesRankings();
    stock::SetStockBySupplierReport(&ReportStockBySupplier);
}

} // namespace analysis
