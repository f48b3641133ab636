// The check of a VAT number against the EU VIES service (checkVat over SOAP 1.1), and the
// customer card's use of it. The service's address is a per-user setting of the VAT area.
#pragma once
#include <string>

namespace catalogs {
class TFmKart_Customer;
}

namespace vat {

// The base address of the service (scheme and host): the setting "Address" under the key
// "VIES", by default "https://ec.europa.eu".
std::string ViesServiceAddress();
inline constexpr const char* kViesServicePath = "/taxation_customs/vies/services/checkVatService";

// The time-outs of one call in milliseconds: to connect, and in all.
struct ViesTimeouts {
    long ConnectMs = 10000;
    long TotalMs = 30000;
};
// Replaces the time-outs (tests shorten them).
void SetViesTimeouts(ViesTimeouts Timeouts);

// Valid: true, Full the country as passed followed by the returned number, the holder's name
// and address (every CR and LF a blank). Not valid: false and Full "Невалиден VAT номер!".
// A fault of the service: false and "Error: " with the fault's text; a network failure: false
// and "Няма връзка с услугата VIES: " with the reason. Never throws.
bool CheckVatNumberVies(const std::string& Country, const std::string& Number, std::string& Full,
                        std::string& Address, std::string& Name);

// The card's "VIES" button: the VAT number field split into its letters and number, the
// BULSTAT check of a Bulgarian number, the check, and the card filled or the text shown.
void CheckViesOnCustomerCard(catalogs::TFmKart_Customer& Card);

} // namespace vat
