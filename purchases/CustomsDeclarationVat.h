// What the customs declarations read of the firm's VAT standing when they open: whether it pays
// VAT, its VAT account with five levels and its registration dates; and the counterparty details
// their VAT-ledger rows carry.
#pragma once
#include <array>
#include <string>

#include "platform/core/DateTime.h"

namespace purchases {

struct DeclarationVat {
    bool Payer = false;
    std::array<std::string, 6> Account; // ParamAcc 3: the account and levels 1 to 5
    core::DateTime Registered{}, Deregistered{};
    // Registered at the date: a payer, strictly after the registration and before the
    // de-registration.
    bool RegisteredAt(core::DateTime date) const;
};

// With `payer` on, the VAT account and the firm's registration dates are read (a missing or zero
// de-registration date counts as 01.01.2100).
DeclarationVat LoadDeclarationVat(bool payer);
// The flag DDS of the first row of ParamSK.
bool TemporaryDeclarationVatPayer();

struct Counterparty {
    std::string Name, City, Address, VatNo;
};
// Klienty's Text_Text, Sity, Addr and DanN of the number; all empty when it is not found.
Counterparty CounterpartyOf(const std::string& number);

// "1" from 01.01.2014 on, "333" before: the VAT-ledger regime of a customs declaration.
std::string DeclarationVatRegime(core::DateTime date);

} // namespace purchases
