// What every shop row editor reads when it opens: the session's number masks as decimals, the
// firm's VAT state and the VAT account.
#pragma once
#include <string>

#include "shop/ShopVatState.h"

namespace shop {

struct RowEditorSetup {
    int AmountDecimals = 2, QuantityDecimals = 3, PriceDecimals = 2;
    FirmVatState Vat;
    std::string VatAccount;
};

RowEditorSetup ReadRowEditorSetup();

} // namespace shop
