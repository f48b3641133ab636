// The base document form with the sales invoice's own controls and its customer and header
// handlers in place of the base's, as the invoice window binds them.
#pragma once
#include "documents/TFmCust_M.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "sales/InvoiceCustomer.h"
#include "sales/InvoiceHeaderFields.h"

namespace sales::invoicetest {

// Puts the shared invoice handlers on a bare form, so that they can run without the invoice
// window. The overridden exits and the control events forward to free functions, which work on
// this form and, for most of them, on the one Ctx that the constructor binds. Steps that would
// lead further, such as asking for a new line, only raise a counter for a test to read.
class TInvoiceDoc : public documents::TFmCust_M {
public:
    explicit TInvoiceDoc(ui::Component* owner) : TFmCust_M(owner, "InvoiceDoc") {
        // The base and all members, Ctx included, are built before this body runs, so the controls
        // can be bound here.
        BindInvoiceControls(Ctx, *this, SDelLB);
        // The handlers capture this, so the form must stay at its address while they can still
        // fire.
        OtsPoKlient.OnClick = [this](ui::Component&) { ++DiscountClicks; };
        PoStoki.OnClick = [this](ui::Component&) { ++GroupClicks; };
        EdDiler.OnExit = [this](ui::Component&) { InvoiceDealerExit(*this, Ctx); };
        edPoluEGN.OnExit = [this](ui::Component&) { InvoiceContractExit(*this, Ctx); };
        TransportPan.Hide();
        // Assigned after the binding, so these counting callbacks are the ones Ctx holds when the
        // constructor ends.
        Ctx.NaprExit = [this] { ++NaprExits; };
        Ctx.WidDocExit = [this] { ++WidDocExits; };
    }
    void edIDExit(ui::Component* = nullptr) override { InvoiceCustomerExit(*this, Ctx); }
    void SchDateExit() override { InvoiceSchDateExit(*this, Ctx); }
    void MaskEditdExit() override { InvoiceMaskEditdExit(*this, Ctx); }
    void edValutaExit() override { InvoiceValutaExit(*this); }
    void LValExit() override { InvoiceLValExit(*this); }
    void NachPlExit() override { InvoiceNachPlExit(*this, Ctx); }
    void edpriceExit() override { InvoicePriceExit(*this); }
    // The base's handler is not called, so a click leaves only the count.
    void btnnewClick() override { ++LineAsks; }

    ui::Edit Strana{this, "Strana"};
    ui::Label StranaCap{this, "StranaCap"};
    ui::Label EULB{this, "EULB"};
    ui::RadioButton OtsPoKlient{this, "OtsPoKlient"};
    ui::Edit KlOts{this, "KlOts"};
    ui::RadioButton PoStoki{this, "PoStoki"};
    ui::Edit EdDiler{this, "EdDiler"};
    ui::Label DilerLb{this, "DilerLb"};
    ui::Panel TransportPan{this, "TransportPan"};
    // Takes the panel's address, so TransportPan is declared above it and is already constructed
    // here.
    ui::Edit EdTruck{this, "EdTruck", &TransportPan};
    ui::Edit SDMiasto{this, "SDMiasto"};
    ui::Edit WidDoc{this, "WidDoc"};
    ui::Edit Napr{this, "Napr"};
    ui::Label DanL{this, "DanL"};
    ui::SpeedButton DanSD{this, "DanSD"};
    ui::MaskEdit DataDanS{this, "DataDanS"};
    ui::Label RejOblaganeCap{this, "RejOblaganeCap"};
    ui::Edit DDSRejimEd{this, "DDSRejimEd"};
    ui::Label RejimName{this, "RejimName"};
    ui::Label SDelLB{this, "SDelLB"};
    ui::Label TegloCap{this, "TegloCap"};
    InvoiceFieldContext Ctx;
    int DiscountClicks = 0, GroupClicks = 0, NaprExits = 0, WidDocExits = 0, LineAsks = 0;
};

} // namespace sales::invoicetest
