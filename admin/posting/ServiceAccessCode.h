// The service access code that guards the service commands changing posted data: an
// administrator setting kept only as an argon2id hash, in the settings only administrators read
// (never in ASYS), and never built into the program.
#pragma once
#include <string>
#include <string_view>

namespace server {
class ProtectedSettings;
}

namespace admin {

// The settings key of the code's hash.
inline constexpr int kServiceCodeVidRab = 6;
inline constexpr int kServiceCodeSubRab = 999;
inline constexpr int kServiceCodeNomer = 9990;
inline constexpr int kServiceCodeVidNastr = 1;

bool IsServiceCodeKey(int vidRab, int subRab, int nomer, int vidNastr);

// The text to store for a new code; throws core::Error for an empty code.
std::string HashServiceCode(std::string_view code);
// Whether the typed code matches the stored hash; false when no code is set.
bool ServiceCodeMatches(std::string_view storedHash, std::string_view typed);

// The code's hash: written by administrators only and only as a hash, read by administrators only.
void RegisterServiceCodeSetting(server::ProtectedSettings& settings);
// The additional VAT levels (1.703.789/411): written only by the users of the list 55.55.55/55
// (an administrator's setting) while it names any.
void RegisterVatLevelsSetting(server::ProtectedSettings& settings);

} // namespace admin
