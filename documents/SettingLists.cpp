// Whole-item matches in setting lists.
#include "documents/SettingLists.h"

#include <string>

#include "common/Tokens.h"
#include "platform/core/Text.h"

namespace documents {

// Both tests look for the number's decimal text among the list's items. DocumentTypeListed first
// unifies separators and trims items, so "301; 789" becomes "301,789"; UserListed passes its list
// on untrimmed.
bool DocumentTypeListed(std::string_view List, std::int64_t NED) {
    std::string items;
    for (const auto& item : core::Split(core::StringReplace(List, ";", ","), ','))
        items += (items.empty() ? "" : ",") + core::Trim(item);
    return common::IsListItem(std::to_string(NED), items, U',');
}

bool UserListed(std::string_view List, int UserNo) {
    return common::IsListItem(core::LowerCase(std::to_string(UserNo)), core::LowerCase(List), U',');
}

} // namespace documents
