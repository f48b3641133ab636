// The VAT subsystem's registrations on the workstation.
#include "vat/VatFeatures.h"

#include "documents/DocumentServices.h"
#include "features/FeatureRegistry.h"
#include "platform/ui/Form.h"
#include "vat/TDDSForm.h"
#include "vat/TNewDDSForm.h"
#include "vat/VatLedgerBackups.h"
#include "vat/VatMonthFeatures.h"
#include "vat/VatReturnChain.h"

namespace vat {

const std::set<std::string>& BuiltVatTargets() {
    static const std::set<std::string> targets = [] {
        std::set<std::string> t = {"AskVatReturn", "BackupVatLedgers", "RestoreVatLedgers"};
        t.insert(BuiltVatMonthTargets().begin(), BuiltVatMonthTargets().end());
        return t;
    }();
    return targets;
}

void RegisterVatFeatures() {
    // The VAT row dialogs of the manual posting, owned by its window.
    documents::Services().CreateNewVatRegisterDialog = [](ui::Form& form888) -> ui::Form& {
        return ui::CreateForm<TNewDDSForm>(form888);
    };
    documents::Services().CreateVatRegisterDialog = [](ui::Form& form888) -> ui::Form& {
        return ui::CreateForm<TDDSForm>(form888);
    };
    features::RegisterFeatureProcedure("AskVatReturn", [](features::FeatureCall& call) {
        AskVatReturn(features::TextArg(call, 0),
                     call.Args.size() > 1 ? call.Args[1].AsInteger() : 0);
    });
    features::RegisterFeatureProcedure("BackupVatLedgers",
                                       [](features::FeatureCall&) { BackupVatLedgers(); });
    features::RegisterFeatureProcedure("RestoreVatLedgers",
                                       [](features::FeatureCall&) { RestoreVatLedgers(); });
    RegisterVatMonthFeatures();
}

} // namespace vat
