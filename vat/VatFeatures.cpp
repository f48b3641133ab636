// The VAT subsystem's registrations on the workstation.
#include "vat/VatFeatures.h"

namespace vat {

const std::set<std::string>& BuiltVatTargets() {
    // The ledger tables and their writer have no window of their own; the windows join here.
    static const std::set<std::string> targets;
    return targets;
}

void RegisterVatFeatures() {}

} // namespace vat
