// The installed session object.
#include "common/ClientSession.h"

#include "platform/core/Error.h"
#include "platform/ui/Application.h"

namespace common {

// Gives the rest of the program its way to the installed session and the data held there. The free
// functions all reach it through InstalledSession, so a session of another type counts as none and
// ends in CurrentSession's error.
std::string ClientSession::FirmText(const std::string& key) const {
    auto it = FirmData.find(key);
    return it == FirmData.end() ? std::string() : it->second;
}

ClientSession* InstalledSession() {
    return dynamic_cast<ClientSession*>(ui::App().Session());
}

ClientSession& CurrentSession() {
    if (ClientSession* s = InstalledSession())
        return *s;
    throw core::Error("Няма открита работна сесия.");
}

PostingContext& CurrentPostingContext() {
    return CurrentSession().Posting;
}

std::string FirmText(const std::string& key) {
    return CurrentSession().FirmText(key);
}

} // namespace common
