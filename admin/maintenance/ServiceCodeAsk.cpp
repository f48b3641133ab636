// The service access code checked against its stored hash.
#include "admin/maintenance/ServiceCodeAsk.h"

#include "admin/posting/ServiceAccessCode.h"
#include "admin/settings/SettingsServiceCode.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "server/TServerMethods1Client.h"

namespace admin {

bool AskServiceAccessCode(const std::string& prompt, const std::string& prefill) {
    // An administrator of a firm without a code sets it first (as the settings dialog asks).
    bool isAdmin = false;
    if (!common::ConnectedServer().ServiceCodeState(isAdmin) && isAdmin)
        return AskSettingsServiceCode(prompt, prefill);
    std::string typed;
    if (!AskServiceCodeText(prompt, prefill, typed))
        return false;
    return TypedServiceCodeMatches(typed);
}

bool TypedServiceCodeMatches(const std::string& typed) {
    return ServiceCodeMatches(common::GetNastr(kServiceCodeVidRab, kServiceCodeSubRab,
                                               kServiceCodeNomer, kServiceCodeVidNastr),
                              typed);
}

} // namespace admin
