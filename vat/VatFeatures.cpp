// The VAT subsystem's registrations on the workstation.
#include "vat/VatFeatures.h"

#include "documents/DocumentServices.h"
#include "platform/ui/Form.h"
#include "vat/TDDSForm.h"
#include "vat/TNewDDSForm.h"

namespace vat {

const std::set<std::string>& BuiltVatTargets() {
    // The ledger tables and their writer have no window of their own; the windows join here.
    static const std::set<std::string> targets;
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
}

} // namespace vat
