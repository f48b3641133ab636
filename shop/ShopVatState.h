// Whether a shop document's rows carry VAT: the firm's registration (setting 4/802/700/3) and its
// VAT window (Firma's FDDSPoslReg and FDDSPoslPrekr), read from this one place by every shop
// document.
#pragma once
#include <optional>

#include "platform/core/DateTime.h"

namespace shop {

struct FirmVatState {
    bool Registered = false;
    std::optional<core::DateTime> RegisteredOn, DeregisteredOn;
};

// The logged-in firm's state.
FirmVatState ReadFirmVatState();
// The rows of a document of that accounting date carry VAT.
bool CarriesVat(const FirmVatState& state, core::DateTime accounting);

} // namespace shop
