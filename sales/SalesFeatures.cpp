// The sales subsystem's windows: the sales invoice, the proforma, offer and order window, the
// clients' credit limits and discounts by goods groups, and the line-kind menu of the sales
// documents.
#include "sales/SalesFeatures.h"

#include "features/FeatureRegistry.h"
#include "sales/InvoiceFromSource.h"
#include "sales/ProformaExtraction.h"
#include "sales/ProformaPull.h"
#include "sales/SecondInvoiceProforma.h"
#include "sales/TFAFakt.h"
#include "sales/TFAFaktAkciz.h"
#include "sales/TFAFaktBilla.h"
#include "sales/TFManipProf.h"
#include "sales/TFmCust_Fakt.h"
#include "sales/TFmCust_FaktNew.h"
#include "sales/TFmCust_FaktPlus.h"
#include "sales/TFmCust_ProtVal.h"
#include "sales/TFmMenuForFakt.h"
#include "sales/TLimit_Kart.h"
#include "sales/TNewOtsFAFakt.h"
#include "sales/TOtsPoStoki_Frm.h"
#include "sales/TProforma.h"
#include "sales/TfmStok_BILLA.h"

namespace sales {

// Makes the sales windows and pulls known to the rest of the program by running each part's own
// registration once, in a fixed sequence and without conditions. A new sales window needs its call
// added here. The two forms at the end have no registration function of their own, so they are
// registered directly by class name.
void RegisterSalesFeatures() {
    InstallLineKindMenu();
    RegisterInvoiceWindow();
    RegisterSecondInvoiceWindow();
    RegisterConsignmentProtocolWindows();
    RegisterDirectionInvoiceWindow();
    RegisterTypedTotalsInvoiceWindow();
    RegisterInvoice9721Window();
    RegisterExciseInvoiceWindow();
    RegisterBillaInvoiceWindow();
    RegisterGoodsReceiptWindow();
    RegisterProformaWindow();
    RegisterProformaExtraction();
    RegisterProformaPulls();
    RegisterProformaLinesPull();
    RegisterInvoiceSourcePulls();
    RegisterProformaRegisterWindow();
    InstallProformaPrompt();
    features::RegisterFeatureForm("TLimit_Kart",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // With an owner the form is created under it, and only a
                                      // reference goes back to the dispatcher.
                                      if (owner != nullptr)
                                          return ui::CreateForm<TLimit_Kart>(*owner);
                                      // Without an owner the smart pointer must give the form up
                                      // with release. Otherwise the form would be destroyed as the
                                      // lambda returns, and the reference handed back would point
                                      // at nothing.
                                      return *ui::MakeForm<TLimit_Kart>().release();
                                  });
    features::RegisterFeatureForm("TOtsPoStoki_Frm",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // The same two ways as for the form above: created under the
                                      // owner when there is one, otherwise released from its smart
                                      // pointer so that it outlives this call.
                                      if (owner != nullptr)
                                          return ui::CreateForm<TOtsPoStoki_Frm>(*owner);
                                      return *ui::MakeForm<TOtsPoStoki_Frm>().release();
                                  });
}

} // namespace sales
