// The installed order-line variant dialog.
#include "documents/OrderLineVariantHook.h"

#include <utility>

namespace documents {

namespace {

// Holds one dialog for the whole program, empty until set; callers must test it, since calling an
// empty std::function throws std::bad_function_call.
OrderLineVariantDialog& Slot() {
    static OrderLineVariantDialog dialog;
    return dialog;
}

} // namespace

void SetOrderLineVariantDialog(OrderLineVariantDialog dialog) {
    Slot() = std::move(dialog);
}

const OrderLineVariantDialog& GetOrderLineVariantDialog() {
    return Slot();
}

} // namespace documents
