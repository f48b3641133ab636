// What every shop row editor reads when it opens.
#include "shop/RowEditorSetup.h"

#include "common/ClientSession.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Text.h"
#include "shop/DeliveryRowAmounts.h"

namespace shop {

// Gathers the session's decimals, the firm's VAT state and the trimmed VAT account into one value
// for a row editor. A mask without a "." sets its decimals to 0, replacing the struct's default of
// 2 or 3.
RowEditorSetup ReadRowEditorSetup() {
    const common::ClientSession& s = common::CurrentSession();
    RowEditorSetup setup;
    setup.AmountDecimals = MaskDecimals(s.AmountMask);
    setup.QuantityDecimals = MaskDecimals(s.QuantityMask);
    setup.PriceDecimals = MaskDecimals(s.PriceMask);
    setup.Vat = ReadFirmVatState();
    ledger::GetParamAccount(1, false, setup.VatAccount);
    setup.VatAccount = core::Trim(setup.VatAccount);
    return setup;
}

} // namespace shop
