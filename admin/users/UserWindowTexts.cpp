// The company texts and the user lookups of the users and rights windows.
#include "admin/users/UserWindowTexts.h"

#include "admin/posting/UserAdministration.h"
#include "common/CatalogTexts.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "platform/core/Text.h"

namespace admin {

std::string CompanyTextOr(int no, const std::string& fallback) {
    std::string text;
    common::GetCompanyText(no, text);
    return core::Trim(text).empty() ? fallback : text;
}

int TypedUserId(const std::string& text) {
    const auto n = core::TryStrToInt(core::Trim(text));
    return n && *n >= 1 && *n <= kMaxUserId ? *n : 0;
}

bool UserName(int userId, std::string& name) {
    name.clear();
    // The name in the login's language first, then in the others.
    const common::ClientSession* s = common::InstalledSession();
    const bool english = s != nullptr && core::SameText(s->LanguageSuffix, "_TextGB");
    const std::string fields = english ? "SpotrNm_TextGb,SpotrNm_Text,SpotrNm_TextAlt"
                                       : "SpotrNm_Text,SpotrNm_TextGb,SpotrNm_TextAlt";
    std::string found;
    if (!common::KartNoToName("DBPelva", "Spotr", fields, std::to_string(userId), found, true))
        return false;
    for (const std::string& n : core::Split(found, '\0'))
        if (!core::Trim(n).empty()) {
            name = core::Trim(n);
            break;
        }
    return true;
}

} // namespace admin
