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
    const common::ClientSession* s = common::InstalledSession();
    return common::KartNoToName("DBPelva", "Spotr",
                                "SpotrNm" + (s ? s->LanguageSuffix : std::string("_Text")),
                                std::to_string(userId), name, true);
}

} // namespace admin
