// The openers of the cash order windows in leva and their extraction loaders.
#include "cash/OpenLevaCashOrder.h"

#include "cash/TPKO1Form.h"
#include "cash/TRKO1Form.h"
#include "documents/DocumentKinds.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"

namespace cash {

namespace {

int IntArg(const features::FeatureCall& call, std::size_t i) {
    return core::TryStrToInt(features::TextArg(call, i)).value_or(0);
}

// A new window of the kind with its settings loaded; nullptr when they are missing.
CashOrderWindow* CreateOrderWindow(bool payment) {
    ui::Form* main = ui::App().MainForm();
    ui::Component& owner = main != nullptr ? static_cast<ui::Component&>(*main) : ui::App();
    CashOrderWindow* f = payment ? static_cast<CashOrderWindow*>(&ui::CreateForm<TRKO1Form>(owner))
                                 : &ui::CreateForm<TPKO1Form>(owner);
    if (main != nullptr)
        f->SetFormStyle(ui::FormStyle::MDIChild);
    if (!f->LoadKasaSettings()) {
        f->Release();
        return nullptr;
    }
    if (payment)
        static_cast<TRKO1Form*>(f)->SetUpTwoPasses();
    // The cashier comes first where the user enters one.
    if (f->MOLE.Enabled())
        f->SetActiveControl(&f->MOLE);
    return f;
}

} // namespace

CashOrderWindow* OpenLevaCashOrder(bool payment, const std::string& caption, int menu1, int menu2,
                                   int feature) {
    CashOrderWindow* f = CreateOrderWindow(payment);
    if (f == nullptr)
        return nullptr;
    f->SetTag(feature != 0 ? feature : (payment ? 7077 : 7073));
    f->menu1 = menu1;
    f->menu2 = menu2;
    f->menu3 = feature;
    if (!caption.empty())
        f->SetCaption(caption);
    f->Show();
    return f;
}

bool LoadExtractedLevaCashOrder(const documents::ExtractedDocument& doc) {
    const bool payment = doc.NED == 7077;
    CashOrderWindow* f = CreateOrderWindow(payment);
    if (f == nullptr)
        return false;
    f->SetTag(static_cast<int>(doc.NED));
    if (doc.Records == nullptr || !f->LoadStoredOrder(*doc.Records)) {
        f->Release();
        return false;
    }
    f->Show();
    f->ViewKasaNapr();
    if (!core::Trim(f->NaprE.Text()).empty())
        f->NaprEExit();
    f->EOSumExit();
    if (f->OkBtn.Enabled())
        f->SetActiveControl(&f->OkBtn);
    return true;
}

void RegisterLevaCashOrders() {
    for (const bool payment : {false, true})
        features::RegisterFeatureProcedure(
            payment ? "OpenCashPaymentOrder" : "OpenCashReceiptOrder",
            [payment](features::FeatureCall& call) {
                call.Form = OpenLevaCashOrder(payment, features::TextArg(call, 0), IntArg(call, 1),
                                              IntArg(call, 2), IntArg(call, 3));
            });
    for (const int ned : {7073, 7077}) {
        documents::DocumentKind kind;
        kind.Ned = ned;
        kind.Extraction = {1, 707, ned, &LoadExtractedLevaCashOrder};
        documents::RegisterDocumentKind(kind);
    }
}

} // namespace cash
