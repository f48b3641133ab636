// The data exchange settings that act as permissions: written by administrators only.
#pragma once
#include <string>

namespace server {
class ProtectedSettings;
}

namespace exchange {

// 1.805.848/523: the addresses (separated by commas) the data exchange takes data from by mail.
inline constexpr int kSenderListVidNastr = 523;

// Whether the text has the form name@domain (a dot inside the domain, no blanks or separators).
bool MailAddress(const std::string& text);
// Each address of a comma list of the form name@domain; throws core::Error "Невалиден адрес:
// <text>" for the first that is not. Empty entries are passed over.
void CheckSenderList(const std::string& list);

void RegisterExchangeSettings(server::ProtectedSettings& settings);

} // namespace exchange
