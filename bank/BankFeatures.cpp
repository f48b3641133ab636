// The bank subsystem's windows: each registers here under its feature target.
#include "bank/BankFeatures.h"

#include "bank/BudgetCatalogCards.h"
#include "bank/BudgetPrint.h"
#include "bank/OpenStatementEntry.h"
#include "bank/OpenStatementProcessing.h"
#include "bank/TBUJET_FRM.h"
#include "bank/TBankCodes_FRM.h"
#include "bank/TBudjPlatejno_Frm.h"
#include "bank/TFBank1Lv.h"
#include "bank/TFBank2Lv.h"
#include "bank/TFBankNastr.h"
#include "bank/TPlatejnoCreditVal_Frm.h"
#include "bank/TPlatejno_Frm.h"
#include "bank/TfmIzvechenie.h"
#include "bank/posting/OneStepPosting.h"
#include "documents/DocumentKinds.h"
#include "documents/EntryWrappers.h"
#include "features/FeatureForms.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"

namespace bank {

namespace {

int IntArg(const features::FeatureCall& call, std::size_t i) {
    return core::TryStrToInt(features::TextArg(call, i)).value_or(0);
}

} // namespace

void RegisterBankFeatures() {
    RegisterBudgetWindow();
    RegisterBudgetPrint();
    for (const bool currency : {false, true})
        features::RegisterFeatureProcedure(
            currency ? "OpenBankStatementEntryCurrency" : "OpenBankStatementEntryLeva",
            [currency](features::FeatureCall& call) {
                call.Form =
                    OpenBankStatementEntry(currency, features::TextArg(call, 0), IntArg(call, 1),
                                           IntArg(call, 2), IntArg(call, 3));
            });
    for (const bool currency : {false, true})
        features::RegisterFeatureProcedure(
            currency ? "OpenBankStatementProcessingCurrency" : "OpenBankStatementProcessingLeva",
            [currency](features::FeatureCall& call) {
                call.Form =
                    OpenBankStatementProcessing(currency, features::TextArg(call, 0),
                                                IntArg(call, 1), IntArg(call, 2), IntArg(call, 3));
            });
    features::RegisterFeatureForm("TfmIzvechenie",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TfmIzvechenie>().release();
                                      auto& f = ui::CreateForm<TfmIzvechenie>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
    features::RegisterFeatureForm("TfmIzvechenieVal",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TfmIzvechenieVal>().release();
                                      auto& f = ui::CreateForm<TfmIzvechenieVal>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
    features::RegisterFeatureForm("TPlatejno_Frm",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TPlatejno_Frm>().release();
                                      auto& f = ui::CreateForm<TPlatejno_Frm>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
    RegisterBudgetCatalogCards();
    features::RegisterFeatureWindow<TBankCodes_FRM>("TBankCodes_FRM");
    features::RegisterFeatureForm("TBudjPlatejno_Frm",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TBudjPlatejno_Frm>().release();
                                      auto& f = ui::CreateForm<TBudjPlatejno_Frm>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
    features::RegisterFeatureForm("TPlatejnoCreditVal_Frm",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TPlatejnoCreditVal_Frm>().release();
                                      return ui::CreateForm<TPlatejnoCreditVal_Frm>(*owner);
                                  });
    for (const int ned : {kOneStepLevaNed, kOneStepCurrencyNed}) {
        documents::DocumentKind kind;
        kind.Ned = ned;
        kind.Extraction = {
            1, 709, ned, [ned](const documents::ExtractedDocument& doc) {
                ui::Form* main = ui::App().MainForm();
                ui::Component& owner =
                    main != nullptr ? static_cast<ui::Component&>(*main) : ui::App();
                TfmIzvechenie& f =
                    ned == kOneStepLevaNed
                        ? ui::CreateForm<TfmIzvechenie>(owner)
                        : static_cast<TfmIzvechenie&>(ui::CreateForm<TfmIzvechenieVal>(owner));
                if (main != nullptr)
                    f.SetFormStyle(ui::FormStyle::MDIChild);
                if (doc.Records == nullptr || !f.LoadStored(*doc.Records, doc.Sar1, doc.Sar2)) {
                    f.Release();
                    return false;
                }
                f.Show();
                return true;
            }};
        documents::RegisterDocumentKind(kind);
    }
    documents::EntryTargets().OpenBankSettings = [](const std::string& caption, int, int, int) {
        OpenBankSettings(caption);
    };
}

} // namespace bank
