// Registers the data exchange settings only administrators write.
#include "exchange/posting/ExchangeSettings.h"

#include "server/api/ProtectedSettings.h"

namespace exchange {

void RegisterExchangeSettings(server::ProtectedSettings& settings) {
    // The users with the limited export of the journal of entered documents.
    settings.Protect({{5, 50, 555, 100}});
}

} // namespace exchange
