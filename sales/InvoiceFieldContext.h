// What the sales invoice window adds to the base document form for its customer and header
// handlers: its own controls, a few values of its own and the handlers of its other fields.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace ui {
class CheckBox;
class Control;
class Edit;
class Label;
class MaskEdit;
class Panel;
class RadioButton;
} // namespace ui

namespace sales {

struct InvoiceFieldContext {
    // Controls of the invoice window; every one must be set before a handler runs.
    ui::Edit* Strana = nullptr;
    ui::Label* StranaCap = nullptr;
    ui::Label* EULB = nullptr;
    ui::RadioButton* OtsPoKlient = nullptr;
    ui::Edit* KlOts = nullptr;
    ui::RadioButton* PoStoki = nullptr;
    ui::Edit* EdDiler = nullptr;
    ui::Label* DilerLb = nullptr;
    ui::Panel* TransportPan = nullptr;
    ui::Edit* EdTruck = nullptr;
    ui::Edit* SDMiasto = nullptr;
    ui::Edit* WidDoc = nullptr;
    ui::Edit* Napr = nullptr;
    ui::Label* DanL = nullptr;
    ui::Control* DanSD = nullptr;
    ui::MaskEdit* DataDanS = nullptr;
    ui::Label* RejOblaganeCap = nullptr;
    ui::Edit* DDSRejimEd = nullptr;
    ui::Label* RejimName = nullptr;
    ui::Label* SDelLB = nullptr;
    ui::Label* TegloCap = nullptr;

    // The customer's country is in the EU and Intrastat data applies.
    bool intrastatfl = false;
    // The customer has overdue invoices (set by the accounting date's check).
    bool ExpiredFaktFL = false;
    // The due date is fixed by the payment way (the document date); the document date's
    // handler then leaves it alone.
    bool DueDateFixed = false;
    // The discount percent of the customer's card.
    double CustDiscount = 0;
    // The accounting date the goods lines' book values were last taken at.
    std::optional<double> LinesValuedAt;

    // Handlers of the invoice's other fields; an empty one does nothing.
    std::function<void()> NaprExit;
    std::function<void()> WidDocExit;
    std::function<void()> zaDostClick;

    // Set while the customer's or the document date's exit runs (moving the focus on fires the
    // same exit again).
    bool InCustomerExit = false;
    bool InDateExit = false;

    // Throws core::Error naming the first control that is not set.
    void Require() const;
};

// The context's controls bound to the window's controls of the same names, the deal's caption
// given.
template <class Window>
void BindInvoiceControls(InvoiceFieldContext& ctx, Window& f, ui::Label& dealCaption) {
    ctx.Strana = &f.Strana;
    ctx.StranaCap = &f.StranaCap;
    ctx.EULB = &f.EULB;
    ctx.OtsPoKlient = &f.OtsPoKlient;
    ctx.KlOts = &f.KlOts;
    ctx.PoStoki = &f.PoStoki;
    ctx.EdDiler = &f.EdDiler;
    ctx.DilerLb = &f.DilerLb;
    ctx.TransportPan = &f.TransportPan;
    ctx.EdTruck = &f.EdTruck;
    ctx.SDMiasto = &f.SDMiasto;
    ctx.WidDoc = &f.WidDoc;
    ctx.Napr = &f.Napr;
    ctx.DanL = &f.DanL;
    ctx.DanSD = &f.DanSD;
    ctx.DataDanS = &f.DataDanS;
    ctx.RejOblaganeCap = &f.RejOblaganeCap;
    ctx.DDSRejimEd = &f.DDSRejimEd;
    ctx.RejimName = &f.RejimName;
    ctx.SDelLB = &dealCaption;
    ctx.TegloCap = &f.TegloCap;
}

} // namespace sales
