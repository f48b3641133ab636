// The line-dialog launchers and the factories they use.
#include "common/LineDialogLaunchers.h"

#include "common/Hooks.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/ui/Controls.h"

namespace common {

namespace {

// Shared by all launchers and empty until the program installs its set; each launcher takes its
// factory from here at the moment of the call.
LineDialogFactories g_factories;

// Controls are found by name at run time, so renaming one in a dialog shows up as this error and
// not at compile time. The reference is valid as long as the form lives.
ui::Control& ControlOf(ui::Form& form, const char* name) {
    ui::Control* c = form.FindControl(name);
    if (!c)
        throw core::Error(form.ClassName() + " няма контрола " + name);
    return *c;
}

// Shows the VAT-ledger column with its value ("0" when none) and runs the edit's exit handler
// once with the dialog's messages off, so that the column's name appears.
void ShowVatColumn(ui::Form& dialog, bool& silent, const char* label, const char* edit,
                   const std::string& column) {
    ControlOf(dialog, label).SetVisible(true);
    ui::Control& e = ControlOf(dialog, edit);
    e.SetVisible(true);
    e.SetText(column.empty() ? "0" : column);
    // The former value is kept and put back, so a dialog that was already silent stays so. The
    // text must be set before the handler runs, since the handler works on the edit's content.
    const bool was = silent;
    silent = true;
    if (e.OnExit)
        e.OnExit(e);
    silent = was;
}

// One item is only the currency of a new line: it goes to VVal and the line starts empty.
// An existing line (more items) is shown.
template <class D> void HandOverLine(D& dialog, const ui::StringList& lines, std::string& vval) {
    dialog.RetSud.Assign(lines.Strings());
    if (lines.Count() == 1) {
        vval = lines[0];
        dialog.RetSud.Clear();
    }
}

// Blocks until the dialog closes; any result other than mrOk counts as a cancel.
bool Confirmed(ui::Form& dialog) {
    return dialog.ShowModal() == ui::mrOk;
}

} // namespace

// Replaces the whole set, so a factory left empty in the new set is no longer available even if an
// earlier call supplied it.
void SetLineDialogFactories(LineDialogFactories factories) {
    g_factories = std::move(factories);
}

const LineDialogFactories& GetLineDialogFactories() {
    return g_factories;
}

// The comparison is strict: "31.12.2006" gives false and "01.01.2007" gives true. The empty text
// is tested first so that it never reaches StrToDate.
bool ShowsVatLedgerColumn(const std::string& DocDate) {
    return !DocDate.empty() && core::StrToDate(DocDate) > core::StrToDate("31.12.2006");
}

// Prepares the goods dialog in the order its parts depend on: document context, VAT column,
// layout, then the line itself. Lines is written after OK alone.
bool ShowPurchaseLineDialog(const std::string& VariOp, int No, ui::StringList& Lines,
                            const std::string& Supplier, int ByContract, bool ShowIntrastat,
                            const std::string& DocDate, int KorFl, int /*Unused*/,
                            const std::string& VatColumn, PurchaseInvoiceWindow& Owner) {
    auto dialog = RequireHook(g_factories.Goods, "прозорецът за стоки и материали")(&Owner);
    PurchaseGoodsLineDialog& d = *dialog;
    d.KorFL = KorFl;
    // Centres the dialog over the invoice: an owner at 100 with width 800 and a dialog 600 wide
    // give 100 + 200 / 2 = 200.
    d.SetLeft(Owner.Left() + (Owner.Width() - d.Width()) / 2);
    d.SetTop(Owner.Top() + (Owner.Height() - d.Height()) / 2);
    d.DocumentNumber = ControlOf(Owner, "NDocE").Text();
    d.Warehouse = Owner.TmpSkl;
    d.ZaData = DocDate;
    if (ShowsVatLedgerColumn(DocDate))
        ShowVatColumn(d, d.SilentFL, "DDSOsnLB", "DDSOsn", VatColumn);
    ui::Control& intrastat = ControlOf(d, "IntrPan");
    intrastat.SetVisible(ShowIntrastat);
    ui::Control& ok = ControlOf(d, "OKBitBtn");
    ui::Control& exit = ControlOf(d, "BitBtn1");
    // The buttons are stacked upwards from the Intrastat panel with gaps of 5, so exit must be
    // placed before ok, which is measured from it. With the panel at 400 and buttons 25 high, exit
    // goes to 370 and ok to 340.
    if (ShowIntrastat) {
        exit.SetTop(intrastat.Top() - exit.Height() - 5);
        ok.SetTop(exit.Top() - ok.Height() - 5);
    } else {
        // Without the panel the form becomes 100 shorter, and the note with its caption rises by
        // the same 100, keeping its distance from the lower edge.
        d.SetHeight(d.Height() - 100);
        for (const char* name : {"NoteCap", "Note"}) {
            ui::Control& c = ControlOf(d, name);
            c.SetTop(c.Top() - 100);
        }
    }
    d.ADostaw4ik = Supplier;
    d.VariOp = VariOp;
    ControlOf(d, "NRL").SetCaption(std::to_string(No));
    d.APoDogowor = ByContract;
    // Fills RetSud, which FillFields displays, so it must run before it. A new line, with no items
    // or just the currency, skips FillFields.
    HandOverLine(d, Lines, d.VVal);
    if (Lines.Count() > 1) {
        d.ChangesFlag = 0;
        d.FillFields();
    }
    if (!Confirmed(d))
        return false;
    Lines.Assign(d.RetSud.Strings());
    return true;
}

bool ShowPurchaseAssetLineDialog(const std::string& VariOp, int No, ui::StringList& Lines,
                                 const std::string& DocDate, int /*Unused*/,
                                 const std::string& VatColumn) {
    auto dialog = RequireHook(g_factories.Asset, "прозорецът за дълготрайни активи")();
    PurchaseAssetLineDialog& d = *dialog;
    d.VariOp = VariOp;
    ControlOf(d, "NRL").SetCaption(std::to_string(No));
    if (ShowsVatLedgerColumn(DocDate))
        ShowVatColumn(d, d.SilentFL, "DOSLb", "DOS", VatColumn);
    // The asset dialog has no VVal, so the line goes to RetSud as it is and any non-empty Lines is
    // displayed.
    d.RetSud.Assign(Lines.Strings());
    if (!Lines.Empty()) {
        d.ChangesFlag = 0;
        d.FillFields();
    }
    if (!Confirmed(d))
        return false;
    Lines.Assign(d.RetSud.Strings());
    return true;
}

bool ShowPurchaseServiceLineDialog(int No, ui::StringList& Lines, const std::string& DocKind,
                                   const std::string& DealKind, const std::string& CurrencyMask,
                                   const std::string& DocDate, const std::string& VatColumn,
                                   const std::string& Customer, int /*Unused*/) {
    auto dialog = RequireHook(g_factories.Service, "прозорецът за услуги")();
    PurchaseServiceLineDialog& d = *dialog;
    d.DostVidDoc = DocKind;
    d.DostVidSdelka = DealKind;
    d.MaskaVal = CurrencyMask;
    ControlOf(d, "NRL").SetCaption(std::to_string(No));
    // An empty date leaves the dialog's own PassSDT in place.
    if (!DocDate.empty())
        d.PassSDT = DocDate;
    d.UslCust = Customer;
    if (ShowsVatLedgerColumn(DocDate))
        ShowVatColumn(d, d.SilentFL, "DOSLb", "DDSCod", VatColumn);
    HandOverLine(d, Lines, d.VVal);
    if (Lines.Count() > 1) {
        d.ChangesFlag = 0;
        // FormShow has to come before FillFields, which then puts the line's values over whatever
        // FormShow set up.
        d.FormShow();
        d.FillFields();
    }
    if (!Confirmed(d))
        return false;
    Lines.Assign(d.RetSud.Strings());
    return true;
}

bool ShowFreeTextLineDialog(int No, ui::StringList& Lines) {
    auto dialog = RequireHook(g_factories.FreeText, "прозорецът за свободен текст")();
    FreeTextLineDialog& d = *dialog;
    d.RNum = No;
    ui::Control& edit = ControlOf(d, "edtext");
    // Item 0 is the row number and item 1 the text, the same layout that is returned on OK, for
    // example "3" and the typed text.
    if (Lines.Count() >= 2)
        edit.SetText(Lines[1]);
    if (!Confirmed(d))
        return false;
    Lines.Assign({std::to_string(No), edit.Text()});
    return true;
}

// Runs the resource dialog for one recipe line. LastIdx travels both ways: it goes in as LastRCIdx
// and comes back with the line after OK, while a cancel leaves both Lines and LastIdx alone.
bool ShowRecipeResourceDialog(int No, int& LastIdx, ui::StringList& Lines, const std::string& DFRes,
                              const std::string& IzdelieID, const std::string& RecNom,
                              bool NeedOne) {
    auto dialog = RequireHook(g_factories.RecipeResource, "прозорецът за ресурси")();
    RecipeResourceDialog& d = *dialog;
    // The exit handler is called by hand so that what depends on the quantity follows the preset
    // 1. This comes before FillFields, so an existing line is loaded over it.
    if (NeedOne) {
        ui::Control& need = ControlOf(d, "NeedIDE");
        need.SetText("1");
        if (need.OnExit)
            need.OnExit(need);
    }
    // Empty arguments do not overwrite the values the dialog was created with.
    if (!IzdelieID.empty())
        d.IzdelieID = IzdelieID;
    if (!RecNom.empty())
        d.RecNom = RecNom;
    ControlOf(d, "NRL").SetCaption(std::to_string(No));
    d.DFRes = DFRes;
    d.LastRCIdx = LastIdx;
    d.RetSud.Assign(Lines.Strings());
    if (!Lines.Empty())
        d.FillFields();
    if (!Confirmed(d))
        return false;
    Lines.Assign(d.RetSud.Strings());
    LastIdx = d.LastRCIdx;
    // Lines and LastIdx are already set here, so a failure in this last step cannot lose the
    // confirmed line. The hook is optional and is tested directly instead of going through
    // RequireHook.
    try {
        if (g_factories.SetRecipeResourceText)
            g_factories.SetRecipeResourceText(ControlOf(d, "NResE").Text());
    } catch (const std::exception&) {
        // The recipe window may be gone; the line is confirmed all the same.
    }
    return true;
}

// Sends the line through the dialog's controls and back: FillFields loads it, FillRetSud writes it
// out again. With empty Lines the result is built from the controls of a freshly created dialog.
bool RecalcRecipeResourceLine(int No, ui::StringList& Lines) {
    auto dialog = RequireHook(g_factories.RecipeResource, "прозорецът за ресурси")();
    RecipeResourceDialog& d = *dialog;
    ControlOf(d, "NRL").SetCaption(std::to_string(No));
    d.RetSud.Assign(Lines.Strings());
    if (!Lines.Empty())
        d.FillFields();
    d.FillRetSud();
    Lines.Assign(d.RetSud.Strings());
    return true;
}

// Returns a reference to a window the launcher does not own or free; the caller must not keep it
// beyond the window's life.
PurchaseInvoiceWindow& OpenPurchaseInvoiceForm() {
    PurchaseInvoiceWindow& w =
        RequireHook(g_factories.PurchaseInvoice, "прозорецът на фактурата")();
    w.SetTag(725);
    return w;
}

// Builds on the invoice window, so a protocol carries the same Tag, and then switches the controls
// over to the protocol.
PurchaseInvoiceWindow& OpenPurchaseProtocolForm() {
    PurchaseInvoiceWindow& w = OpenPurchaseInvoiceForm();
    ControlOf(w, "ChP").SetVisible(false);
    ui::Control& panel = ControlOf(w, "ProtPanel");
    panel.SetVisible(true);
    panel.SetTabOrder(4);
    ui::Control& protocol = ControlOf(w, "ProtFakt");
    // FindControl yields a plain Control, while SetChecked belongs to CheckBox, hence the cast; a
    // control of another type is reported as an error.
    if (auto* box = dynamic_cast<ui::CheckBox*>(&protocol))
        box->SetChecked(true);
    else
        throw core::Error("ProtFakt не е поле за отметка");
    return w;
}

// The chooser works directly on the caller's Lines, without a copy in between.
bool ShowProtocolGoodsChoice(const ProtocolGoodsRequest& Request, ui::StringList& Lines) {
    return RequireHook(g_factories.ChooseSupplierProtocolGoods, "изборът от протоколи")(Request,
                                                                                        Lines);
}

// The callback gets a copy, so whatever it does to the list before a cancel does not reach Lines.
bool EditDeliveryProtocolLine(const DeliveredGoodsLineRequest& Request, ui::StringList& Lines) {
    ui::StringList edited;
    edited.Assign(Lines.Strings());
    if (!RequireHook(g_factories.DeliveredGoodsLine,
                     "прозорецът за доставени стоки по протокол")(Request, edited))
        return false;
    Lines.Assign(edited.Strings());
    return true;
}

} // namespace common
