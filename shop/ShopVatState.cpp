// The firm's VAT state as the shop documents read it.
#include "shop/ShopVatState.h"

#include <string>

#include "common/ClientSession.h"
#include "common/SettingChecks.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Text.h"
#include "shop/DeliveryRowAmounts.h"

namespace shop {

namespace {

// Reads the firm's VAT registration and its dates, and decides by them whether a document of a
// given accounting date carries VAT. `ReadFirmVatState` gathers the state and `CarriesVat` passes
// it to `VatApplies`.
std::optional<core::DateTime> FirmDate(const char* key) {
    const std::string text = core::Trim(common::FirmText(key));
    return ledger::ParseDocumentDate(text);
}

} // namespace

FirmVatState ReadFirmVatState() {
    FirmVatState s;
    s.Registered = common::IsFirmVatRegistered();
    // For an unregistered firm the dates are not read and both stay empty.
    if (s.Registered) {
        s.RegisteredOn = FirmDate("fddsposlreg");
        s.DeregisteredOn = FirmDate("fddsposlprekr");
    }
    return s;
}

bool CarriesVat(const FirmVatState& state, core::DateTime accounting) {
    return VatApplies(state.Registered, accounting, state.RegisteredOn, state.DeregisteredOn);
}

} // namespace shop
