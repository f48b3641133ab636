// The slot through which a customer feature composes the variant of an order line's article: F11
// in the article field of a customer order's goods line, with the variant setting on, calls what
// is installed here instead of the article's pictures.
#pragma once
#include <functional>
#include <string>

#include "platform/core/DateTime.h"

namespace ui {
class Form;
}

namespace documents {

struct OrderLineVariant {
    // In: the line's article, the stock kind, the customer, the document date and the recipe
    // the line carries (empty: none). Out with Saved: the article, the recipe and, where the
    // feature gives them, the cushion count and the main colour.
    std::string MatID;
    int RType = 0;
    std::string CustID;
    core::DateTime ZaData{};
    std::string RecID;
    bool Saved = false;
    int NrPilow = 0, RColor = 0;
};

using OrderLineVariantDialog = std::function<void(ui::Form& owner, OrderLineVariant& variant)>;

// Installs the dialog (an empty function removes it).
void SetOrderLineVariantDialog(OrderLineVariantDialog dialog);
const OrderLineVariantDialog& GetOrderLineVariantDialog();

} // namespace documents
