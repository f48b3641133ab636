// Registers the data exchange settings only administrators write.
#include "exchange/posting/ExchangeSettings.h"

#include <string>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "server/api/ProtectedSettings.h"

namespace exchange {

bool MailAddress(const std::string& text) {
    const auto at = text.find('@');
    if (at == std::string::npos || at == 0 || text.find('@', at + 1) != std::string::npos)
        return false;
    const std::string domain = text.substr(at + 1);
    const auto dot = domain.find('.');
    if (dot == std::string::npos || dot == 0 || domain.back() == '.')
        return false;
    for (unsigned char c : text)
        if (c <= ' ' || c == ',' || c == ';' || c == '<' || c == '>' || c == '"')
            return false;
    return true;
}

void CheckSenderList(const std::string& list) {
    for (const std::string& part : core::Split(list, ',')) {
        const std::string address = core::Trim(part);
        if (!address.empty() && !MailAddress(address))
            throw core::Error("Невалиден адрес: " + address);
    }
}

void RegisterExchangeSettings(server::ProtectedSettings& settings) {
    settings.Protect({
        // The users with the limited export of the journal of entered documents, its personal
        // mode and the users it does not apply to, and its filtering by document type.
        {5, 50, 555, 100},
        {5, 50, 555, 101},
        {5, 50, 555, 102},
        {5, 50, 555, 105},
        // The archiver's path, kept but never run.
        {1, 805, 848, 520},
    });
    // The addresses the data exchange takes data from.
    server::ProtectedSetting senders;
    senders.Key = {1, 805, 848, kSenderListVidNastr};
    senders.Check = &CheckSenderList;
    settings.Add(std::move(senders));
}

} // namespace exchange
