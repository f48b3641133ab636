// The services the proforma window reaches in other subsystems.
#include "sales/ProformaHooks.h"

#include <utility>

namespace sales {

namespace {
ProformaHooks g_proformaHooks;
}

void SetProformaHooks(ProformaHooks hooks) {
    g_proformaHooks = std::move(hooks);
}

const ProformaHooks& GetProformaHooks() {
    return g_proformaHooks;
}

} // namespace sales
